// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPrinter>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/error.h"
#include "gui/printedtext.h"
#include "gui/safefile.h"
#include "gui/textoutput.h"
#include "support/errorof.h"
#include "support/faults.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLines = {"P1: (1 ;0 ;0)", "P2: (1 ;0 ;0)", "P1 = P2"};
const std::string kOldBytes = "old bytes\r\n";

// Saving and printing onto one file, as the file menu does.
struct Writer {
    const char* what;
    std::function<void(const std::string&)> write;
};

void SaveReport(const std::string& path) {
    SaveTextLines(path, kLines);
}

void PrintPdf(const std::string& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString name = QString::fromStdString(path);
    printer.setOutputFileName(name);
    PrintedText text;
    text.page = QStringLiteral("Vektorrechnung");
    text.lines = kLines;
    PrintText(printer, text, nullptr);
    // The printer keeps the user's file name, however the job ended.
    EXPECT_EQ(printer.outputFileName(), name);
}

const Writer kWriters[] = {{"save", SaveReport}, {"print", PrintPdf}};

class SafeFile : public ScratchFolderTest {
protected:
    SafeFile() : ScratchFolderTest("quadrel-safefile") {}
    // The message of writing path, or "" when it succeeded.
    static std::string WriteError(const Writer& w, const std::string& path) {
        return ErrorOf([&] { w.write(path); });
    }
};

bool IsPdf(const std::string& bytes) {
    return bytes.rfind("%PDF", 0) == 0 && bytes.find("%%EOF") != std::string::npos;
}

TEST_F(SafeFile, ReplacesAnOldFileAndWritesThroughLinks) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.what);
        WriteBytes(dir_ / "old", kOldBytes);
        fs::create_directory(dir_ / "real");
        fs::create_symlink("real/file", dir_ / "dangling");
        EXPECT_EQ(WriteError(w, (dir_ / "old").string()), "");
        EXPECT_EQ(WriteError(w, (dir_ / "dangling").string()), "");
        for (const fs::path& written : {dir_ / "old", dir_ / "real" / "file"}) {
            const std::string bytes = ReadBytes(written);
            if (std::string(w.what) == "save")
                EXPECT_EQ(bytes, "P1: (1 ;0 ;0)\r\nP2: (1 ;0 ;0)\r\nP1 = P2\r\n");
            else
                EXPECT_TRUE(IsPdf(bytes)) << written;
        }
        EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
        EXPECT_EQ(FileNames(dir_), (std::set<std::string>{"old", "real", "dangling"}));
        RemoveTempDir(dir_);
        fs::create_directory(dir_);
    }
}

// Each refused target gets the message and stays as it was; a FIFO does not
// block the program (nothing opens it).
TEST_F(SafeFile, RefusesReadOnlyFilesFifosAndFolders) {
    WriteBytes(dir_ / "ro", kOldBytes);
    ASSERT_EQ(::chmod((dir_ / "ro").c_str(), 0444), 0);
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder");
    fs::create_symlink("/dev/null", dir_ / "null");
    const std::set<std::string> before = FileNames(dir_);
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.what);
        for (const char* name : {"ro", "fifo", "folder", "null", "nodir/file"}) {
            const std::string path = (dir_ / name).string();
            EXPECT_EQ(WriteError(w, path), Refused(path));
        }
        EXPECT_EQ(ReadBytes(dir_ / "ro"), kOldBytes);
        struct stat st {};
        ASSERT_EQ(::lstat((dir_ / "fifo").c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
        EXPECT_EQ(FileNames(dir_), before);
    }
}

// A full disk: the write fails at its start, early or at its very end (the
// PDF engine does not tell, the file's end does), and the old file stays
// byte for byte.
TEST_F(SafeFile, FullDiskKeepsTheOldFile) {
    const std::string path = (dir_ / "old").string();
    for (const Writer& w : kWriters) {
        w.write((dir_ / "probe").string());
        const rlim_t size = fs::file_size(dir_ / "probe");
        fs::remove(dir_ / "probe");
        for (const rlim_t limit : {rlim_t{0}, rlim_t{20}, size / 2, size - 1}) {
            SCOPED_TRACE(std::string(w.what) + " " + std::to_string(limit));
            WriteBytes(path, kOldBytes);
            {
                const ScopedFileSizeLimit full(limit);
                EXPECT_EQ(WriteError(w, path), Refused(path));
            }
            EXPECT_EQ(ReadBytes(path), kOldBytes);
            EXPECT_EQ(FileNames(dir_), std::set<std::string>{"old"});
        }
    }
}

// The same on a real full file system, where the test may mount a small one.
TEST_F(SafeFile, FullTmpfsKeepsTheOldFile) {
    const fs::path disk = dir_ / "disk";
    fs::create_directory(disk);
    mounted_ = MountPrivateTmpfs(disk.string(), 64 * 1024);
    if (!mounted_)
        GTEST_SKIP() << "no tmpfs can be mounted here; FullDiskKeepsTheOldFile covers it";
    const std::string path = (disk / "old").string();
    WriteBytes(path, kOldBytes);
    FillFileSystem(disk.string());
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.what);
        EXPECT_EQ(WriteError(w, path), Refused(path));
        EXPECT_EQ(ReadBytes(path), kOldBytes);
        EXPECT_EQ(FileNames(disk), (std::set<std::string>{"old", "filler"}));
    }
}

// Other windows save pictures as bytes: the same rules.
TEST_F(SafeFile, SavesBytes) {
    const QString path = QString::fromStdString((dir_ / "view.png").string());
    SaveFileSafely(path, QByteArray("\x89PNG\r\n", 6));
    EXPECT_EQ(ReadBytes(dir_ / "view.png"), std::string("\x89PNG\r\n", 6));
    ASSERT_EQ(::chmod((dir_ / "view.png").c_str(), 0444), 0);
    EXPECT_THROW(SaveFileSafely(path, QByteArray("new")), QuadrelError);
    EXPECT_EQ(ReadBytes(dir_ / "view.png"), std::string("\x89PNG\r\n", 6));
}

} // namespace

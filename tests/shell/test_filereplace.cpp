// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/filereplace.h"
#include "support/errorof.h"
#include "support/faults.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

class FileReplace : public ScratchFolderTest {
protected:
    FileReplace() : ScratchFolderTest("quadrel-replace") {}
    std::string At(const std::string& name) const { return (dir_ / name).string(); }
    // The message of ReplaceFile, or "" when it succeeded.
    static std::string ReplaceError(const std::string& path, const std::string& bytes) {
        return ErrorOf([&] { ReplaceFile(path, bytes); });
    }
};

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

TEST_F(FileReplace, WritesRegularFilesAndThroughLinks) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> setUp;
        const char* path;    // written
        const char* written; // the file that holds the new bytes afterwards
    };
    const Case cases[] = {
        {"a new file", [](const fs::path&) {}, "new.txt", "new.txt"},
        {"an old file", [](const fs::path& d) { WriteBytes(d / "old.txt", "old"); }, "old.txt",
         "old.txt"},
        {"a link to a file",
         [](const fs::path& d) {
             WriteBytes(d / "real.txt", "old");
             fs::create_symlink("real.txt", d / "link.txt");
         },
         "link.txt", "real.txt"},
        {"a chain of links",
         [](const fs::path& d) {
             WriteBytes(d / "real.txt", "old");
             fs::create_symlink(d / "real.txt", d / "one.txt");
             fs::create_symlink("one.txt", d / "two.txt");
         },
         "two.txt", "real.txt"},
        // A dangling link creates the file it names: a link the user made
        // to keep the file elsewhere (a folder of dotfiles, say) means that
        // place, and the link stays a link.
        {"a dangling link",
         [](const fs::path& d) {
             fs::create_directory(d / "elsewhere");
             fs::create_symlink("elsewhere/real.txt", d / "link.txt");
         },
         "link.txt", "elsewhere/real.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveTempDir(dir_);
        fs::create_directory(dir_);
        c.setUp(dir_);
        std::set<std::string> before = FileNames(dir_);
        before.insert(fs::path(c.path).filename().string());
        EXPECT_EQ(ReplaceError(At(c.path), "new\r\n"), "");
        EXPECT_EQ(ReadBytes(dir_ / c.written), "new\r\n");
        if (std::string(c.path) != c.written) {
            EXPECT_TRUE(fs::is_symlink(dir_ / c.path));
        }
        EXPECT_EQ(FileNames(dir_), before);
    }
}

TEST_F(FileReplace, KeepsModeAndOwner) {
    WriteBytes(dir_ / "old.txt", "old");
    ASSERT_EQ(::chmod(At("old.txt").c_str(), 0640), 0);
    // Root replaces a user's file as the user's (nobody's here).
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(At("old.txt").c_str(), 65534, 65534), 0);
    }
    EXPECT_EQ(ReplaceError(At("old.txt"), "new"), "");
    struct stat st {};
    ASSERT_EQ(::stat(At("old.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 65534u);
    }
    EXPECT_EQ(ReadBytes(dir_ / "old.txt"), "new");
}

// What must not be replaced is refused and stays as it was. The read-only
// file is refused by its mode bits, so for root as well (the system would
// let root write it).
TEST_F(FileReplace, RefusesWhatItMustNotReplace) {
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> setUp;
        std::string path;
        std::function<void(const fs::path&)> check; // the target as it was
    };
    const auto readOnly = [](const fs::path& d) {
        WriteBytes(d / "ro.txt", "old");
        ::chmod((d / "ro.txt").c_str(), 0444);
    };
    const auto readOnlyKept = [](const fs::path& d) {
        EXPECT_EQ(ReadBytes(d / "ro.txt"), "old");
        EXPECT_EQ(ModeOf((d / "ro.txt").string()) & 0777, 0444u);
    };
    const Case cases[] = {
        {"a read-only file", readOnly, At("ro.txt"), readOnlyKept},
        {"a link to a read-only file",
         [&](const fs::path& d) {
             readOnly(d);
             fs::create_symlink("ro.txt", d / "link.txt");
         },
         At("link.txt"), readOnlyKept},
        {"a file without any permission",
         [](const fs::path& d) {
             WriteBytes(d / "none.txt", "old");
             ::chmod((d / "none.txt").c_str(), 0);
         },
         At("none.txt"),
         [](const fs::path& d) { EXPECT_EQ(ModeOf((d / "none.txt").string()) & 0777, 0u); }},
        {"a FIFO", [](const fs::path& d) { ::mkfifo((d / "fifo").c_str(), 0600); }, At("fifo"),
         [](const fs::path& d) { EXPECT_TRUE(S_ISFIFO(ModeOf((d / "fifo").string()))); }},
        {"a link to a device",
         [](const fs::path& d) { fs::create_symlink("/dev/null", d / "null"); }, At("null"),
         [](const fs::path&) { EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null"))); }},
        {"a folder",
         [](const fs::path& d) {
             fs::create_directory(d / "folder");
             WriteBytes(d / "folder" / "inside", "x");
         },
         At("folder"),
         [](const fs::path& d) { EXPECT_EQ(ReadBytes(d / "folder" / "inside"), "x"); }},
        {"a link loop",
         [](const fs::path& d) {
             fs::create_symlink("b", d / "a");
             fs::create_symlink("a", d / "b");
         },
         At("a"), [](const fs::path& d) { EXPECT_TRUE(fs::is_symlink(d / "a")); }},
        {"a dangling link into a missing folder",
         [](const fs::path& d) { fs::create_symlink("nowhere/real.txt", d / "link.txt"); },
         At("link.txt"), [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "nowhere")); }},
        {"a missing folder", [](const fs::path&) {}, At("nodir/x.txt"),
         [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "nodir")); }},
        {"a file as folder", [](const fs::path& d) { WriteBytes(d / "file", "x"); },
         At("file/x.txt"), [](const fs::path& d) { EXPECT_EQ(ReadBytes(d / "file"), "x"); }},
        {"a name ending in a slash", [](const fs::path&) {}, At("new.txt/"),
         [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "new.txt")); }},
        {"no name", [](const fs::path&) {}, "", [](const fs::path&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveTempDir(dir_);
        fs::create_directory(dir_);
        c.setUp(dir_);
        const std::set<std::string> before = FileNames(dir_);
        EXPECT_EQ(ReplaceError(c.path, "new"), Refused(c.path));
        c.check(dir_);
        EXPECT_EQ(FileNames(dir_), before);
    }
    // A device node itself, where the test may make one.
    if (root && ::mknod(At("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        EXPECT_EQ(ReplaceError(At("device"), "new"), Refused(At("device")));
        EXPECT_TRUE(S_ISCHR(ModeOf(At("device"))));
    }
}

// A write that fails on the way (the disk is full) leaves the old file byte
// for byte, also when the failure comes only after the first bytes.
TEST_F(FileReplace, FullDiskKeepsTheOldFile) {
    const std::string old = "old bytes\r\n\xFF\r\n";
    const std::string bigger(5000, 'n');
    WriteBytes(dir_ / "old.txt", old);
    for (const rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{4096}, rlim_t{4999}}) {
        SCOPED_TRACE(limit);
        const std::string path = At("old.txt");
        {
            const ScopedFileSizeLimit full(limit);
            EXPECT_EQ(ReplaceError(path, bigger), Refused(path));
        }
        EXPECT_EQ(ReadBytes(dir_ / "old.txt"), old);
        EXPECT_EQ(FileNames(dir_), std::set<std::string>{"old.txt"});
    }
}

// The same on a real full file system, where the test may mount a small one.
TEST_F(FileReplace, FullTmpfsKeepsTheOldFile) {
    const fs::path disk = dir_ / "disk";
    fs::create_directory(disk);
    mounted_ = MountPrivateTmpfs(disk.string(), 64 * 1024);
    if (!mounted_)
        GTEST_SKIP() << "no tmpfs can be mounted here; FullDiskKeepsTheOldFile covers it";
    const std::string old = "old bytes\r\n";
    WriteBytes(disk / "old.txt", old);
    FillFileSystem(disk.string());
    const std::string path = (disk / "old.txt").string();
    EXPECT_EQ(ReplaceError(path, std::string(8192, 'n')), Refused(path));
    EXPECT_EQ(ReadBytes(disk / "old.txt"), old);
    EXPECT_EQ(FileNames(disk), (std::set<std::string>{"old.txt", "filler"}));
    // With room again, the same write succeeds.
    fs::remove(disk / "filler");
    EXPECT_EQ(ReplaceError(path, std::string(8192, 'n')), "");
    EXPECT_EQ(ReadBytes(disk / "old.txt"), std::string(8192, 'n'));
}

// A run killed while it wrote left its temporary file; the next start
// removes exactly those of processes that are gone.
TEST_F(FileReplace, RemovesTheStaleTemporariesOfGoneProcesses) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string gone = std::to_string(child);
    const std::string live = std::to_string(::getpid());
    WriteBytes(dir_ / "Quadrel.ini", "[Main]\r\n");
    WriteBytes(dir_ / "victim", "kept");
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".Quadrel.ini." + gone + ".0.tmp", true},    {".Quadrel.ini." + gone + ".99.tmp", true},
        {".Quadrel.ini." + live + ".0.tmp", false},   // a writer at work
        {".Quadrel.ini.0" + gone + ".0.tmp", false},  // not a name the writer makes
        {".Quadrel.ini." + gone + ".100.tmp", false}, // nor this
        {".Quadrel.ini." + gone + ".0.tmp~", false},  {".Other.ini." + gone + ".0.tmp", false},
        {"Quadrel.ini." + gone + ".0.tmp", false},
    };
    for (const auto& c : cases)
        WriteBytes(dir_ / c.name, "partial");
    // Names of the pattern that are no regular file stay, and a link's target too.
    const std::string link = ".Quadrel.ini." + gone + ".1.tmp";
    fs::create_symlink("victim", dir_ / link);
    const std::string folder = ".Quadrel.ini." + gone + ".2.tmp";
    fs::create_directory(dir_ / folder);

    RemoveStaleTemporaries(At("Quadrel.ini"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::exists(dir_ / c.name), !c.removed);
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / link));
    EXPECT_EQ(ReadBytes(dir_ / "victim"), "kept");
    EXPECT_TRUE(fs::is_directory(dir_ / folder));
    EXPECT_EQ(ReadBytes(dir_ / "Quadrel.ini"), "[Main]\r\n");
}

} // namespace

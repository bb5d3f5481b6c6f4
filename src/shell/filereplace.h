// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <sys/stat.h>

#include "shell/filedescriptor.h"

// Replaces a file so that a failure leaves the old one byte for byte: the new
// content goes to a temporary file in the target's folder, is synced to disk,
// and only then renamed over the target. Every file the program writes goes
// through here (the windows through gui/safefile.h).
//
// The target may be missing (it is created, mode 0666 less the umask) or a
// regular file the user may write (its mode, and its owner where the system
// allows, carry over). A symbolic link is followed to the file it finally
// names, which is written while the link stays; a dangling link creates that
// file, in a folder that must exist. Refused: an empty path, a folder, FIFO,
// device or socket, a link loop, a missing folder (unless createFolders), and
// a file the user may not write. Write permission is read from the mode bits
// as well as asked of the system, so that a read-only file (mode 444) is
// refused for root too, who may write anything.
//
// Every failure throws QuadrelError "nach <path> kann nicht geschrieben
// werden" (kMsgCannotWrite, the path as given) and leaves no temporary file.
class FileReplacement {
public:
    // Checks the target and creates the empty temporary file. With
    // createFolders, missing folders of path are made first (mode 0700).
    explicit FileReplacement(const std::string& path, bool createFolders = false);
    // Removes the temporary file unless Commit succeeded.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The temporary file, for a writer that opens a file by name (a PDF
    // printer). It must write into that file, not replace it, and check its
    // own result before Commit.
    const std::string& TempPath() const { return tempPath_; }

    // Appends to the temporary file, unbuffered.
    void Write(std::string_view bytes);

    // Syncs the temporary file, renames it over the target and syncs the
    // folder. After a failure the old file is untouched.
    void Commit();

    // The message every failure throws.
    [[noreturn]] void Fail() const;

private:
    bool CreateTemporary(const struct stat* old);

    std::string path_;   // as given, for the message
    std::string target_; // the file replaced: path with its links followed
    std::string tempPath_;
    FileDescriptor fd_;
    bool committed_ = false;
};

// The file at path holds exactly `bytes` afterwards; or it is as it was and
// QuadrelError is thrown (see FileReplacement).
void ReplaceFile(const std::string& path, std::string_view bytes, bool createFolders = false);

// Removes what writers of `path` left behind when their process ended before
// it committed (a kill during the write): the temporary files
// ".<name>.<pid>.<n>.tmp" beside the file that path finally names, exactly as
// FileReplacement names them, whose process is gone. Only the user's own
// regular files go; a link, a folder or another user's file of that name
// stays, and so does the file of a live process (this one included). Never
// fails: a file that cannot be removed stays.
void RemoveStaleTemporaries(const std::string& path);

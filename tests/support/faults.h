// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

#include "support/files.h"

// File-system faults for tests of writers: a full disk, for real (a small
// tmpfs) where the system lets a test mount one, and everywhere as a file
// size limit, which makes a write fail as a full disk does, for root too.

// While it lives, a file may grow to `bytes` at most in this process: a
// write beyond fails with EFBIG, as one on a full disk fails with ENOSPC
// (SIGXFSZ is ignored meanwhile). Only the soft limit is lowered, so the old
// one comes back at the end.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// Mounts a tmpfs of `bytes` on the folder dir, seen by this process only: it
// enters a mount namespace of its own first (as root; otherwise inside a user
// namespace in which it is root), so the mount ends with the process. False
// where the system allows neither; the caller skips its full-disk variant.
inline bool MountPrivateTmpfs(const std::string& dir, std::size_t bytes) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return false;
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        WriteBytes("/proc/self/setgroups", "deny");
        WriteBytes("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        WriteBytes("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    // Nothing mounted here reaches the namespace the test came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("quadrel-test", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// Fills the file system of dir: a file there grows until no byte is left.
inline void FillFileSystem(const std::string& dir) {
    const int fd = ::open((dir + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

// The fixture of the writers' tests: a scratch folder dir_ (its name begins
// with the prefix), removed after the test, and the tmpfs a test may mount
// on dir_/"disk" (mounted_ says so), taken away before.
class ScratchFolderTest : public ::testing::Test {
protected:
    explicit ScratchFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}
    void SetUp() override {
        dir_ = MakeTempDir(prefix_);
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override {
        if (mounted_) ::umount2((dir_ / "disk").c_str(), MNT_DETACH);
        RemoveTempDir(dir_);
    }
    std::filesystem::path dir_;
    bool mounted_ = false;

private:
    std::string prefix_;
};

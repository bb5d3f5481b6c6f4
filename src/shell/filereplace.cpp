// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/filereplace.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "core/error.h"

namespace {

// As many links as the system itself follows before it reports a loop.
constexpr int kMaxLinkHops = 40;
// The target's name is cut to this many bytes in the temporary file's name,
// so that the latter stays within the system's limit on names.
constexpr std::size_t kMaxTempBaseBytes = 200;
// The attempts at a free temporary name.
constexpr int kTempAttempts = 100;

std::string ParentFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The start of every temporary file's name for the target: ".<name>.".
std::string TempPrefix(const std::string& target) {
    return "." + BaseName(target).substr(0, kMaxTempBaseBytes) + ".";
}

// A number as std::to_string writes it (no sign, no leading zero), below limit.
std::optional<long long> CanonicalNumber(std::string_view digits, long long limit) {
    if (digits.empty() || digits.size() > 18 || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    long long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value >= limit) return std::nullopt;
    return value;
}

// The process of a temporary file's name "<prefix><pid>.<n>.tmp"; nullopt
// for any other name.
std::optional<pid_t> TempFileProcess(std::string_view name, std::string_view prefix) {
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() <= prefix.size() + kSuffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - kSuffix.size()) != kSuffix)
        return std::nullopt;
    name.remove_prefix(prefix.size());
    name.remove_suffix(kSuffix.size());
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const auto pid = CanonicalNumber(name.substr(0, dot), 1LL << 31);
    const auto attempt = CanonicalNumber(name.substr(dot + 1), kTempAttempts);
    if (!pid || !attempt || *pid == 0) return std::nullopt;
    return static_cast<pid_t>(*pid);
}

bool ProcessIsGone(pid_t pid) {
    // EPERM: it runs, as another user.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// mkdir -p; new folders are private to the user, as configuration folders should be.
bool MakeFolders(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    if (errno != ENOENT) return false;
    const std::string parent = ParentFolder(folder);
    if (parent != folder && !MakeFolders(parent)) return false;
    if (::mkdir(folder.c_str(), 0700) == 0) return true;
    return errno == EEXIST && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The file that path finally names, its symbolic links followed (a relative
// link from its own folder); false for a loop or a link that cannot be read.
bool FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(target.c_str(), buffer.data(), buffer.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return false;
        const std::string link(buffer.data(), static_cast<std::size_t>(n));
        target = link[0] == '/' ? link : ParentFolder(target) + "/" + link;
    }
    return false;
}

// Write permission by the mode bits and by the system: root may write
// anything, but a file without any write bit is meant to stay as it is.
bool MayWrite(const std::string& path, const struct stat& st) {
    return (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get()); // the rename is done; this only hardens it
}

} // namespace

FileReplacement::FileReplacement(const std::string& path, bool createFolders) : path_(path) {
    if (path.empty() || path.back() == '/') Fail();
    if (createFolders && !MakeFolders(ParentFolder(path))) Fail();
    if (!FollowLinks(path, target_)) Fail();
    struct stat st {};
    const bool exists = ::lstat(target_.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) Fail();
    if (exists && (!S_ISREG(st.st_mode) || !MayWrite(target_, st))) Fail();
    if (!CreateTemporary(exists ? &st : nullptr)) Fail();
}

FileReplacement::~FileReplacement() {
    if (!committed_ && !tempPath_.empty()) ::unlink(tempPath_.c_str());
}

void FileReplacement::Fail() const {
    throw QuadrelError(ErrorId::CannotWrite, kMsgCannotWrite, {path_});
}

bool FileReplacement::CreateTemporary(const struct stat* old) {
    const std::string stem =
        ParentFolder(target_) + "/" + TempPrefix(target_) + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        const std::string name = stem + std::to_string(attempt) + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        fd_.Reset(fd);
        tempPath_ = name; // from here the destructor removes it
        if (old == nullptr) return true;
        if (::fchmod(fd, old->st_mode & 0777) != 0) {
            // The constructor fails: no destructor runs to remove the file.
            fd_.Close();
            ::unlink(name.c_str());
            tempPath_.clear();
            return false;
        }
        // The owner carries over where the system allows it (root, or another
        // group of the user); otherwise the new file is the user's own.
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
            ::fchown(fd, old->st_uid, old->st_gid) != 0) {
            // kept as the user's own file
        }
        return true;
    }
    return false;
}

void FileReplacement::Write(std::string_view bytes) {
    if (committed_ || !WriteAll(fd_.get(), bytes)) Fail();
}

void FileReplacement::Commit() {
    if (committed_) return;
    // The file named TempPath must still be the one opened here.
    struct stat own {
    }, named{};
    bool ok = ::fsync(fd_.get()) == 0 && ::fstat(fd_.get(), &own) == 0 &&
              ::stat(tempPath_.c_str(), &named) == 0 && own.st_dev == named.st_dev &&
              own.st_ino == named.st_ino;
    ok = fd_.Close() && ok;
    if (!ok || ::rename(tempPath_.c_str(), target_.c_str()) != 0) Fail();
    committed_ = true;
    SyncFolder(ParentFolder(target_));
}

void ReplaceFile(const std::string& path, std::string_view bytes, bool createFolders) {
    FileReplacement file(path, createFolders);
    file.Write(bytes);
    file.Commit();
}

void RemoveStaleTemporaries(const std::string& path) {
    std::string target;
    if (path.empty() || !FollowLinks(path, target)) return;
    const std::string prefix = TempPrefix(target);
    DIR* folder = ::opendir(ParentFolder(target).c_str());
    if (folder == nullptr) return;
    const int fd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        const std::optional<pid_t> pid = TempFileProcess(entry->d_name, prefix);
        if (!pid || !ProcessIsGone(*pid)) continue;
        struct stat st {};
        // The name itself, never what a link there points to.
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(folder);
}

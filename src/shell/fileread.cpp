// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fileread.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/filedescriptor.h"

// Opens the path once and checks type and size on that descriptor, then collects the content in a
// local string handed over only at end of file, so a failure midway leaves `bytes` empty.
FileRead ReadRegularFile(const std::string& path, std::string& bytes, std::size_t most) {
    bytes.clear();
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? FileRead::Missing : FileRead::Unreadable;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) > most)
        return FileRead::Unreadable;
    std::string read;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before it transferred data, so repeating it loses
            // nothing.
            if (errno == EINTR) continue;
            return FileRead::Unreadable;
        }
        if (n == 0) break;
        // Tested before appending: with most = 10, 8 bytes held and 3 arriving make 11, refused.
        if (read.size() + static_cast<std::size_t>(n) > most) return FileRead::Unreadable;
        read.append(buffer, static_cast<std::size_t>(n));
    }
    bytes = std::move(read);
    return FileRead::Read;
}

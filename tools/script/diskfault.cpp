// SPDX-License-Identifier: GPL-3.0-or-later
#include "diskfault.h"

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "scripterror.h"

namespace {

bool IsRegularFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

void DiskFault::Full() {
    // A second call would save the limit of 0 in old_, and Free() could not restore the real one.
    if (full_) return;
    if (IsRegularFile(STDOUT_FILENO) || IsRegularFile(STDERR_FILENO))
        throw ScriptError("disk full needs standard output and error on a pipe or terminal");
    if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) throw ScriptError("no file size limit here");
    // The hard limit stays as it is, since an unprivileged process could not raise it again in
    // Free().
    const rlimit none{0, old_.rlim_max};
    // Ignored before the limit drops, as the signal's default action ends the process.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) {
        ::signal(SIGXFSZ, oldHandler_);
        throw ScriptError("no file size limit here");
    }
    full_ = true;
}

void DiskFault::Free() {
    if (!full_) return;
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
    full_ = false;
}

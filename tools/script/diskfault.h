// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

// The driver's full disk (`disk full`, `disk free`): while it is on, no file
// of the process can grow, so every write fails as on a full disk (with
// EFBIG, for root too), while files can still be opened, made and renamed.
// It lowers the soft file size limit to 0 and ignores SIGXFSZ; Free() and the
// destructor restore both. Standard output and error must not be regular
// files then (their writes would fail too): Full() refuses that.
class DiskFault {
public:
    DiskFault() = default;
    ~DiskFault() { Free(); }
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    // Throws ScriptError when the limit cannot be set or an output is a file.
    void Full();
    void Free();

private:
    bool full_ = false;
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

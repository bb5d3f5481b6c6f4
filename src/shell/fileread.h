// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <limits>
#include <string>

// What ReadRegularFile found.
enum class FileRead {
    Missing,    // no file (or its folder is missing)
    Read,       // a regular file, read completely
    Unreadable, // something is there but it cannot be read as a regular file
};

// Reads the regular file at path into `bytes` (empty unless the result is
// Read). Opened without blocking, so that a FIFO in the file's place cannot
// hang the caller. A file of more than `most` bytes, also one that grows
// beyond them while it is read, is Unreadable.
FileRead ReadRegularFile(const std::string& path, std::string& bytes,
                         std::size_t most = std::numeric_limits<std::size_t>::max());

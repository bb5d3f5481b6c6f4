// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// A command that cannot be carried out; the runner adds the line number.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& reason) : std::runtime_error(reason) {}
};

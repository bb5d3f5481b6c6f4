// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "core/error.h"
#include "text/textnames.h"

// An error's message in the user's language. The core raises its errors with
// German texts and a message identity (ErrorId); this floor tells them in the
// language of the text table.

// The text-table entry of a message identity; nullopt for ErrorId::None and
// ErrorId::Count.
std::optional<Txt> ErrorEntry(ErrorId id);

// The message in the current language: the identity's entry filled with the
// error's arguments (FillMessage), which the thrower has already shortened
// where they are long. An error without an identity reads as what() says.
std::string LocalMessage(const QuadrelError& error);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box's two addresses without widgets: the user guide page of the
// current language and the mail message to the contact address.

#include <string>

// The file name of the user guide page that WWW_Button opens: the language's
// page of the language table (German for an offset that is none of it).
std::string UserGuideFileName(int langOffset);

// The mailto: address of Mail_Button: a new message with the subject
// "Quadrel" to `address` (the setting, as the user wrote it), or to no one
// when it is empty or only blanks. The address is percent-encoded, so that a
// setting can name recipients only and never add fields of its own
// ("?attach=..."); "mailto:?subject=Quadrel" without one.
std::string MailAddressUrl(const std::string& address);

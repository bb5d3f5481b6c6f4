// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every edit field of the program holds the texts the formula parser takes.
// A QLineEdit keeps only 32767 characters and cuts a longer text without a
// word, so "1" + 32770 blanks + "+1" would read as 1. The limit becomes
// kEditMaxLength, one more than the parser's (core/parser.h): a longer text
// is still cut, but to one the parser refuses as too long, never to a
// shorter formula it would take.
//
// The limit is set by an event filter on the application when a line edit
// is polished, which Qt does before the edit is first shown (for the edits
// of a window, when the window is shown). So it covers every window, page
// and dialog, Qt's own and those added later, without a call in their
// builders, and the editable combo boxes' edits too. An edit whose limit was
// set on purpose (anything but Qt's default) keeps it.
inline constexpr int kEditMaxLength = 100001;

// Installs the filter on the running application, once; later calls do
// nothing. Edits that exist already get the limit at once.
void LetEditsHoldLongTexts();

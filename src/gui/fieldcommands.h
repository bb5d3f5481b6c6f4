// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

class QLineEdit;

// Copy in full: Ctrl+Shift+C in `field`, and the entry of its context menu
// (text entry Txt::CopyInFullItem), run `copy`, which puts the whole group
// of the field on the clipboard (the page's logic makes the text).
void OfferCopyInFull(QLineEdit* field, std::function<void()> copy);

// A paste into `field` (its paste key or its context menu's Paste) first
// offers the clipboard's text to `take`, which returns true when it filled
// the field's group with it; otherwise the field pastes as always. A
// read-only field pastes nothing.
void OfferPasteInFull(QLineEdit* field, std::function<bool(const std::string&)> take);

// Ctrl+Z in `field` takes back its typing while there is typing to take
// back; otherwise the key goes on to the window's Edit > Undo.
void PassUndoKeyWithoutTyping(QLineEdit* field);

// The text on the clipboard, and putting one there (UTF-8).
std::string ClipboardText();
void SetClipboardText(const std::string& text);

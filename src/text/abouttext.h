// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box's texts that are not entries of the text table: each
// language has a memo and a label of its own (Memo_german ...,
// Label_english ...), shown only in that language.

// The notice memo of language number lang (text/languages.h), lines
// separated by "\n" and short enough for the memo without word wrap; "" for
// another number.
const char* AboutNotice(int lang);

// The translation credit line of language number lang; "" for German, which
// has none, and for another number.
const char* AboutTranslationCredit(int lang);

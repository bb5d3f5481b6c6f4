// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/errortext.h"

#include "text/alltext.h"

// Turns an error into a message in the current language. LocalMessage asks ErrorEntry for the text
// table entry of the error's id, reads that entry with LangText and has FillMessage put in the
// error's arguments. Where there is no entry, or its text is empty, the error's own what() is
// used. The table must therefore be filled, and the language set, before translated messages can
// appear.
std::optional<Txt> ErrorEntry(ErrorId id) {
    // No default: a new identity must be given its entry here.
    switch (id) {
    // Listed although they have no message, so that the switch names them and a compiler that
    // warns about unhandled enumerators stays quiet about these two.
    case ErrorId::None:
    case ErrorId::Count:
        return std::nullopt;
    case ErrorId::InvalidOp:
        return Txt::MsgInvalidOp;
    case ErrorId::DivByZero:
        return Txt::MsgDivByZero;
    case ErrorId::Overflow:
        return Txt::MsgOverflow;
    case ErrorId::NotAFloat:
        return Txt::MsgNotAFloat;
    case ErrorId::NotAnInteger:
        return Txt::MsgNotAnInteger;
    case ErrorId::NotADate:
        return Txt::MsgNotADate;
    case ErrorId::CannotWrite:
        return Txt::MsgCannotWrite;
    case ErrorId::FileNotFound:
        return Txt::MsgFileNotFound;
    case ErrorId::PrinterError:
        return Txt::MsgPrinterError;
    case ErrorId::EmptyFormula:
        return Txt::MsgEmptyFormula;
    case ErrorId::NotAFormula:
        return Txt::MsgNotAFormula;
    case ErrorId::MissingOperand:
        return Txt::MsgMissingOperand;
    case ErrorId::EmptyParentheses:
        return Txt::MsgEmptyParentheses;
    case ErrorId::MissingArgument:
        return Txt::MsgMissingArgument;
    case ErrorId::Unbalanced:
        return Txt::MsgUnbalanced;
    case ErrorId::UnknownFunction:
        return Txt::MsgUnknownFunction;
    case ErrorId::HashSign:
        return Txt::MsgHashSign;
    case ErrorId::TooLong:
        return Txt::MsgTooLong;
    case ErrorId::TooDeep:
        return Txt::MsgTooDeep;
    case ErrorId::StackFull:
        return Txt::MsgStackFull;
    case ErrorId::BadCode:
        return Txt::MsgBadCode;
    case ErrorId::MisplacedDegree:
        return Txt::MsgMisplacedDegree;
    case ErrorId::VectorMemoryFull:
        return Txt::MsgVectorMemoryFull;
    case ErrorId::NoGuideViewer:
        return Txt::MsgNoGuideViewer;
    case ErrorId::NoAddressViewer:
        return Txt::MsgNoAddressViewer;
    }
    return std::nullopt; // an id outside the enumeration
}

// Returns a string of its own, so the message stays valid after the error object is gone.
std::string LocalMessage(const QuadrelError& error) {
    const std::optional<Txt> entry = ErrorEntry(error.Id());
    if (!entry) return error.what();
    const std::string& pattern = LangText(*entry);
    // An entry not filled in this language, or a table not yet filled by AllTextInit, would
    // otherwise show a blank message.
    if (pattern.empty()) return error.what();
    return FillMessage(pattern.c_str(), error.Args());
}

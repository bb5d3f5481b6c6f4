// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/complexpage.h"

#include <initializer_list>

#include "core/anglefield.h"
#include "core/fieldinput.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "text/errortext.h"

namespace {

// The functions of Z1 alone, with the name their status texts give them and,
// where the library answers a singular argument with a stand-in instead of
// the value, the test for it.
struct FunctionEntry {
    ComplexOperation op;
    const char* name;
    TComplex (*f)(TComplex);
    bool (*singular)(TComplex);
};

bool ModulusNotPositive(TComplex z) {
    return !(z.r > 0);
}

constexpr FunctionEntry kFunctions[] = {
    {ComplexOperation::Ln, "Ln", CLn, ModulusNotPositive},
    {ComplexOperation::Exp, "Exp", CExp, nullptr},
    {ComplexOperation::Sqrt, "Sqrt", CSqrt, nullptr},
    {ComplexOperation::Sin, "Sin", CSin, nullptr},
    {ComplexOperation::Cos, "Cos", CCos, nullptr},
    {ComplexOperation::Tan, "Tan", CTan, CIsTanSingular},
    {ComplexOperation::CoTan, "CoTan", CCot, CIsCotSingular},
    {ComplexOperation::Sinh, "Sinh", CSinh, nullptr},
    {ComplexOperation::Cosh, "Cosh", CCosh, nullptr},
    {ComplexOperation::Tanh, "Tanh", CTanh, nullptr},
    {ComplexOperation::Coth, "CoTanh", CCoth, CIsCothSingular},
    {ComplexOperation::ArcSin, "ArcSin", CArcSin, nullptr},
    {ComplexOperation::ArcCos, "ArcCos", CArcCos, nullptr},
    {ComplexOperation::ArcTan, "ArcTan", CArcTan, CIsArcTanSingular},
    {ComplexOperation::ArcCot, "ArcCot", CArcCot, CIsArcCotSingular},
    {ComplexOperation::ArSinh, "ArcSinh", CArSinh, nullptr},
    {ComplexOperation::ArCosh, "ArcCosh", CArCosh, nullptr},
    {ComplexOperation::ArTanh, "ArTanh", CArTanh, CIsArTanhSingular},
    {ComplexOperation::ArCoth, "ArCoth", CArCoth, CIsArCothSingular},
};

const FunctionEntry* FunctionOf(ComplexOperation op) {
    for (const FunctionEntry& entry : kFunctions)
        if (entry.op == op) return &entry;
    return nullptr;
}

// A singular argument as a refusal names it: the simple numbers where the
// functions have their singularities, otherwise Z1 itself.
std::string SingularArgumentText(const TComplex& z) {
    if (!(z.r > 0)) return "0";
    if (z.Im == 0 && z.Re == 1) return "1";
    if (z.Im == 0 && z.Re == -1) return "-1";
    if (z.Re == 0 && z.Im == 1) return "i";
    if (z.Re == 0 && z.Im == -1) return "-i";
    return "Z1";
}

// A number typed with a negative modulus takes part as the number its
// cartesian parts show: the polar formulas assume r >= 0 (CDiv by it would
// give the dividend, CLn the argument itself).
TComplex Operand(const TComplex& z) {
    if (z.r >= 0) return z;
    return ComplexFromCartesian(z.Re, z.Im);
}

TComplex Result(ComplexOperation op, const TComplex& z1, const TComplex& z2, Extended p) {
    switch (op) {
    case ComplexOperation::Plus:
        return CAdd(z1, z2);
    case ComplexOperation::Minus:
        return CSub(z1, z2);
    case ComplexOperation::Mult:
        return CMul(z1, z2);
    case ComplexOperation::Div:
        return CDiv(z1, z2);
    case ComplexOperation::Kehrwert:
        return CDiv(COne, z1);
    case ComplexOperation::Power:
        return CPowReal(z1, p);
    default:
        return FunctionOf(op)->f(z1);
    }
}

// The write of all four fields of each number listed, which then holds no
// typed text any more.
ComplexPageWrite Showing(ComplexPageState& s, std::initializer_list<int> numbers, int precision,
                         AngleUnit unit) {
    ComplexPageWrite w;
    for (const int n : numbers) {
        w.numbers[n] = WriteComplexInput(s.Cz[n], kCAllParts, precision, unit);
        s.typed[n] = {};
    }
    return w;
}

// Number n as its typed text makes it, as typing does: the fields to write,
// the typed one left alone and marked with the reason when its text cannot
// be read (the number then stays as it was). Leaves the float flags clear.
ComplexFieldWrite ReadTyped(ComplexPageState& s, int n, int precision, AngleUnit unit) {
    const ComplexTypedText& typed = s.typed[n];
    std::string mark;
    try {
        const FloatErrorScope floats;
        const TComplex c = ReadComplexInput(typed.text, typed.part, s.Cz[n], unit);
        floats.Check(c);
        s.Cz[n] = c;
    } catch (const QuadrelError& e) {
        ClearFloatFlags();
        mark = LocalMessage(e);
    }
    ComplexFieldWrite w = WriteComplexInput(s.Cz[n], typed.part, precision, unit);
    w.marks[typed.part] = mark;
    return w;
}

// Whether phi's text reads in `unit`.
bool Reads(const std::string& phiText, const TComplex& c, AngleUnit unit) {
    try {
        const FloatErrorScope floats;
        floats.Check(ReadComplexInput(phiText, 3, c, unit));
        return true;
    } catch (const QuadrelError&) {
        ClearFloatFlags();
        return false;
    }
}

bool IsPart(int part) {
    return part >= 0 && part < kCPartCount;
}

bool IsNumber(int n) {
    return n >= 0 && n < 3;
}

} // namespace

std::string ComplexStatusText(ComplexOperation op, Extended p, int precision) {
    switch (op) {
    case ComplexOperation::Plus:
        return "Z1+Z2=Z3";
    case ComplexOperation::Minus:
        return "Z1-Z2=Z3";
    case ComplexOperation::Mult:
        return "Z1*Z2=Z3";
    case ComplexOperation::Div:
        return "Z1/Z2=Z3";
    case ComplexOperation::Kehrwert:
        return "1/(Z1)=Z3";
    case ComplexOperation::Power:
        return "Power(Z1," + NumText(p, precision) + ")=Z3";
    default:
        return std::string(FunctionOf(op)->name) + "(Z1)=Z3";
    }
}

std::optional<std::string> ComplexRefusal(ComplexOperation op, const TComplex& z1,
                                          const TComplex& z2) {
    switch (op) {
    case ComplexOperation::Div:
        if (z2.r != 0) return std::nullopt;
        return "Z1/0 ?";
    case ComplexOperation::Kehrwert:
        if (z1.r > 0) return std::nullopt;
        return "1/0=?";
    default:
        break;
    }
    const FunctionEntry* entry = FunctionOf(op);
    if (entry == nullptr || entry->singular == nullptr || !entry->singular(z1)) return std::nullopt;
    return std::string(entry->name) + "(" + SingularArgumentText(z1) + ")=?";
}

std::optional<ComplexPageWrite> C_FieldChanged(ComplexPageState& s, int n, int part,
                                               const std::string& text, int precision,
                                               AngleUnit unit) {
    if (!s.ComplexEditEvents || !IsNumber(n) || !IsPart(part)) return std::nullopt;
    s.typed[n] = {part, text};
    ComplexPageWrite w;
    w.numbers[n] = ReadTyped(s, n, precision, unit);
    w.status = "";
    return w;
}

ComplexPageWrite C_RetellMarks(ComplexPageState& s, int precision, AngleUnit unit) {
    ComplexPageWrite w;
    if (!s.ComplexEditEvents) return w;
    for (int n = 0; n < 3; ++n) {
        if (!IsPart(s.typed[n].part)) continue;
        // Reading the text again changes nothing but the reason's language.
        ComplexFieldWrite fields = ReadTyped(s, n, precision, unit);
        if (!fields.marks[s.typed[n].part].empty()) w.numbers[n] = std::move(fields);
    }
    return w;
}

void C_PowerChanged(ComplexPageState& s, const std::string& text) {
    if (s.ComplexEditEvents) s.powerText = text;
}

ComplexPageWrite C_Operation(ComplexPageState& s, ComplexOperation op, const std::string& powerText,
                             int precision, AngleUnit unit) {
    const FloatErrorScope floats;
    const TComplex z1 = Operand(s.Cz[0]);
    const TComplex z2 = Operand(s.Cz[1]);
    if (std::optional<std::string> refusal = ComplexRefusal(op, z1, z2)) {
        ComplexPageWrite w;
        w.status = std::move(refusal);
        return w;
    }
    const Extended p = op == ComplexOperation::Power ? FormulaValue(powerText, unit) : 1;
    const TComplex z3 = Result(op, z1, z2, p);
    floats.Check(z3);
    ComplexPageWrite w;
    w.numbers[2] = WriteComplexInput(z3, kCAllParts, precision, unit);
    w.status = ComplexStatusText(op, p, precision);
    s.Cz[2] = z3;
    s.typed[2] = {};
    return w;
}

ComplexPageWrite C_Copy(ComplexPageState& s, int from, int to, int precision, AngleUnit unit) {
    if (!IsNumber(from) || !IsNumber(to)) return {};
    s.Cz[to] = s.Cz[from];
    ComplexPageWrite w = Showing(s, {to}, precision, unit);
    w.status = "Z" + std::to_string(to + 1) + "=Z" + std::to_string(from + 1);
    return w;
}

ComplexPageWrite C_Reset(ComplexPageState& s, ComplexResetValue value, int precision,
                         AngleUnit unit) {
    const TComplex values[3] = {CZero, COne, CI};
    const char* const names[3] = {"0", "1", "i"};
    const int k = static_cast<int>(value);
    for (TComplex& z : s.Cz)
        z = values[k];
    ComplexPageWrite w = Showing(s, {0, 1, 2}, precision, unit);
    w.status = std::string("Z1=Z2=Z3=") + names[k];
    return w;
}

ComplexPageWrite C_Conjugate(ComplexPageState& s, int n, int precision, AngleUnit unit) {
    if (!IsNumber(n)) return {};
    const FloatErrorScope floats;
    const TComplex c = CConj(s.Cz[n]);
    floats.Check(c);
    ComplexPageWrite w;
    w.numbers[n] = WriteComplexInput(c, kCAllParts, precision, unit);
    s.Cz[n] = c;
    s.typed[n] = {};
    return w;
}

ComplexPageWrite C_FieldEntered(ComplexPageState& s, int n, int precision, AngleUnit unit) {
    if (!IsNumber(n)) return {};
    return Showing(s, {n}, precision, unit);
}

ComplexPageWrite C_Startup(ComplexPageState& s, int precision, AngleUnit unit) {
    ComplexPageWrite w;
    for (int n = 0; n < 3; ++n) {
        s.Cz[n] = ComplexFromStored(s.Cz[n]);
        // A negative modulus never agrees: the number is taken from Re and Im.
        if (!HasAngleNumber(s.Cz[n].phi, unit))
            s.Cz[n] = ComplexFromStored({s.Cz[n].Re, s.Cz[n].Im, -1, 0});
        if (IsPart(s.typed[n].part)) {
            w.numbers[n] = ReadTyped(s, n, precision, unit);
            w.numbers[n]->texts[s.typed[n].part] = s.typed[n].text;
        } else {
            s.typed[n] = {};
            w.numbers[n] = WriteComplexInput(s.Cz[n], kCAllParts, precision, unit);
        }
    }
    s.ComplexEditEvents = true;
    return w;
}

ComplexPageWrite C_AngleUnitChange(ComplexPageState& s, AngleUnit from, AngleUnit to,
                                   int precision) {
    ComplexPageWrite w;
    for (int n = 0; n < 3; ++n) {
        const ComplexTypedText& typed = s.typed[n];
        if (!IsPart(typed.part)) {
            w.numbers[n] = WriteComplexInput(s.Cz[n], kCAllParts, precision, to);
        } else if (typed.part == 3 && Reads(typed.text, s.Cz[n], from)) {
            // An angle typed in the old unit: its value shown in the new one.
            w.numbers[n] = Showing(s, {n}, precision, to).numbers[n];
        } else {
            // Another part's formula, or a text that did not read: as typed now.
            w.numbers[n] = ReadTyped(s, n, precision, to);
        }
    }
    return w;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/complexpage.h"

#include <initializer_list>

#include "core/anglefield.h"
#include "core/fieldinput.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "exact/closedformformula.h"
#include "pages/complexclosedform.h"
#include "pages/exactvalues.h"
#include "text/alltext.h"
#include "text/errortext.h"

namespace {

// The functions of Z1 alone, with the name their status texts give them and,
// where the library answers a singular argument with a stand-in instead of
// the value, the test for it.
struct FunctionEntry {
    ComplexOperation op;
    const char* name;
    TComplex (*f)(TComplex);
    // With nullptr the function is not refused for any argument.
    bool (*singular)(TComplex);
};

bool ModulusNotPositive(TComplex z) {
    // Written as a negation so that a NaN modulus counts as singular too.
    return !(z.r > 0);
}

// Result and ComplexStatusText use the entry found here without a null test, so an operation that
// has no case of its own in their switches needs a row. The names are the ones shown to the user
// and can differ from the enumerator, as "CoTanh" does for Coth.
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
    // Reached for the operations that have no row: the four arithmetic ones, Kehrwert and Power.
    return nullptr;
}

// A singular argument as a refusal names it: the simple numbers where the
// functions have their singularities, otherwise Z1 itself.
std::string SingularArgumentText(const TComplex& z) {
    // The modulus is tested first; the comparisons after it are exact, so a number merely close to
    // 1 or i is reported as "Z1".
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
    // Example: r = -2 with phi = 0 shows Re = -2, and the number rebuilt from that has the modulus
    // 2.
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

// The fields of c with its exact parts where known: the angle's text in
// the unit from its exact value, the hints of the exact values.
ComplexFieldWrite WriteExact(const TComplex& c, const ComplexExactParts& e, int which,
                             int precision, AngleUnit unit) {
    ComplexFieldWrite w = WriteComplexInput(c, which, precision, unit);
    for (int part = 0; part < kCPartCount; ++part) {
        const ClosedForm& x = ExactPart(e, part);
        if (!x.Known()) continue;
        const Extended value = ComplexPart(c, part);
        if (part == 3) {
            if (part != which)
                if (const std::optional<std::string> text = ExactAngleText(x, unit, precision))
                    w.texts[part] = *text;
            w.hints[part] = ExactAngleHint(value, x, unit);
        } else {
            w.hints[part] = ExactHint(false, value, x);
        }
    }
    return w;
}

// The number's fields: with the exact values on, with its exact parts.
ComplexFieldWrite WriteNumber(const ComplexPageState& s, int n, int which, int precision,
                              AngleUnit unit, const ExactMode& exact) {
    if (!exact.on) return WriteComplexInput(s.Cz[n], which, precision, unit);
    return WriteExact(s.Cz[n], s.exact[n], which, precision, unit);
}

// c with each part replaced by its exact value's nearest where known,
// checked against the decimal part.
TComplex ShownNumber(const TComplex& c, const ComplexExactParts& e, const ExactMode& mode,
                     const std::string& what) {
    TComplex shown = c;
    const char* const names[kCPartCount] = {" Re", " Im", " r", " phi"};
    for (int part = 0; part < kCPartCount; ++part) {
        const ClosedForm& x = ExactPart(e, part);
        Extended& value = ComplexPart(shown, part);
        if (part == 3)
            ShowNearestAngle(mode, what + names[part], value, x);
        else
            ShowNearest(mode, what + names[part], value, x);
    }
    return shown;
}

void Unbudget(ComplexExactParts& e) {
    for (int part = 0; part < kCPartCount; ++part)
        ::Unbudget(ExactPart(e, part));
}

// The exact parts of number n as they stand: where the page knows none, a
// part whose shown text reads exactly as its value is that text's (a
// number from the settings file, "3", "0").
ComplexExactParts PartsOf(const ComplexPageState& s, int n, int precision, AngleUnit unit,
                          const ExactBudget* budget) {
    ComplexExactParts e = s.exact[n];
    for (int part = 0; part < kCPartCount; ++part) {
        ClosedForm& x = ExactPart(e, part);
        const Extended value = ComplexPart(s.Cz[n], part);
        if (!x.Known()) {
            const bool angle = part == 3;
            if (!angle || HasAngleNumber(value, unit)) {
                const std::string text =
                    angle ? AngleFieldText(value, unit, precision) : NumText(value, precision);
                x = FieldExact({}, text, false, {}, value, unit, angle, budget);
            }
        }
        x.WithBudget(budget);
    }
    return e;
}

// An operand as the operations take it (Operand): a number typed with a
// negative modulus from its cartesian parts.
ComplexExactParts OperandParts(const ComplexExactParts& e, const TComplex& z) {
    if (z.r >= 0) return e;
    return ExactFromCartesian(e.re, e.im);
}

// The write of all four fields of each number listed, which then holds no
// typed text any more.
ComplexPageWrite Showing(ComplexPageState& s, std::initializer_list<int> numbers, int precision,
                         AngleUnit unit, const ExactMode& exact = {}) {
    ComplexPageWrite w;
    for (const int n : numbers) {
        w.numbers[n] = WriteNumber(s, n, kCAllParts, precision, unit, exact);
        s.typed[n] = {};
    }
    return w;
}

// Number n as its typed text makes it, as typing does: the fields to write,
// the typed one left alone and marked with the reason when its text cannot
// be read (the number then stays as it was). Leaves the float flags clear.
// With the exact values on, its exact parts too (the note set when they
// decide otherwise).
ComplexFieldWrite ReadTyped(ComplexPageState& s, int n, int precision, AngleUnit unit,
                            const ExactMode& exact = {},
                            std::optional<std::string>* note = nullptr) {
    const ComplexTypedText& typed = s.typed[n];
    std::string mark;
    bool read = false;
    TComplex c = s.Cz[n];
    try {
        const FloatErrorScope floats;
        c = ReadComplexInput(typed.text, typed.part, s.Cz[n], unit);
        floats.Check(c);
        read = true;
    } catch (const QuadrelError& e) {
        ClearFloatFlags();
        mark = LocalMessage(e);
    }
    if (read && exact.on) {
        ComplexExactParts e;
        bool agree = true;
        const bool known = RunExactPart(exact, [&](const ExactBudget& budget) {
            const ClosedForm value = ClosedFormOfField(typed.text, unit, typed.part == 3, &budget);
            e = ExactTyped(PartsOf(s, n, precision, unit, &budget), typed.part, value);
            // From the cartesian parts, 0 takes the convention's argument.
            if (typed.part < 2 && e.re.Known() && e.im.Known())
                agree = (e.re.IsZero() && e.im.IsZero()) == (c.Re == 0 && c.Im == 0);
            Unbudget(e);
        });
        if (known && agree) {
            c = ShownNumber(c, e, exact, "complex Z" + std::to_string(n + 1));
            s.exact[n] = e;
        } else {
            s.exact[n] = {};
        }
        if (note) *note = known && !agree ? LangText(Txt::ExactRoundingNote) : "";
    }
    if (read) s.Cz[n] = c;
    ComplexFieldWrite w = WriteNumber(s, n, typed.part, precision, unit, exact);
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
        // Shows the exponent that was used, not the text that was typed: an unreadable one appears
        // as 1.
        return "Power(Z1," + NumText(p, precision) + ")=Z3";
    default:
        return std::string(FunctionOf(op)->name) + "(Z1)=Z3";
    }
}

std::optional<std::string> ComplexRefusal(ComplexOperation op, const TComplex& z1,
                                          const TComplex& z2) {
    switch (op) {
    case ComplexOperation::Div:
        // C_Operation passes its operands through Operand first, so a negative modulus has already
        // been replaced here.
        if (z2.r != 0) return std::nullopt;
        return "Z1/0 ?";
    case ComplexOperation::Kehrwert:
        if (z1.r > 0) return std::nullopt;
        return "1/0=?";
    default:
        break;
    }
    const FunctionEntry* entry = FunctionOf(op);
    // Plus, Minus, Mult and Power have no entry and are not refused here; a power of 0 with a
    // negative exponent ends in an exception instead.
    if (entry == nullptr || entry->singular == nullptr || !entry->singular(z1)) return std::nullopt;
    return std::string(entry->name) + "(" + SingularArgumentText(z1) + ")=?";
}

std::optional<ComplexPageWrite> C_FieldChanged(ComplexPageState& s, int n, int part,
                                               const std::string& text, int precision,
                                               AngleUnit unit, const ExactMode& exact) {
    if (!s.ComplexEditEvents || !IsNumber(n) || !IsPart(part)) return std::nullopt;
    s.typed[n] = {part, text};
    ComplexPageWrite w;
    w.numbers[n] = ReadTyped(s, n, precision, unit, exact, &w.note);
    w.status = "";
    return w;
}

ComplexPageWrite C_RetellMarks(ComplexPageState& s, int precision, AngleUnit unit,
                               const ExactMode& exact) {
    ComplexPageWrite w;
    if (!s.ComplexEditEvents) return w;
    for (int n = 0; n < 3; ++n) {
        if (!IsPart(s.typed[n].part)) continue;
        // Reading the text again changes nothing but the reason's language.
        ComplexFieldWrite fields = ReadTyped(s, n, precision, unit, exact);
        if (!fields.marks[s.typed[n].part].empty()) w.numbers[n] = std::move(fields);
    }
    return w;
}

void C_PowerChanged(ComplexPageState& s, const std::string& text) {
    if (s.ComplexEditEvents) s.powerText = text;
}

ComplexPageWrite C_Operation(ComplexPageState& s, ComplexOperation op, const std::string& powerText,
                             int precision, AngleUnit unit, const ExactMode& exact) {
    const FloatErrorScope floats;
    const TComplex z1 = Operand(s.Cz[0]);
    const TComplex z2 = Operand(s.Cz[1]);
    if (std::optional<std::string> refusal = ComplexRefusal(op, z1, z2)) {
        ComplexPageWrite w;
        w.status = std::move(refusal);
        return w;
    }
    const Extended p = op == ComplexOperation::Power ? FormulaValue(powerText, unit) : 1;
    TComplex z3 = Result(op, z1, z2, p);
    floats.Check(z3);

    // The same operation over the exact parts of the operands.
    ComplexExactResult e;
    const bool known = RunExactPart(exact, [&](const ExactBudget& budget) {
        const ClosedForm ep = op == ComplexOperation::Power
                                  ? ClosedFormOfFormula(powerText, unit, &budget)
                                  : ClosedForm(1);
        e = ExactComplexOperation(
            static_cast<int>(op), OperandParts(PartsOf(s, 0, precision, unit, &budget), s.Cz[0]),
            OperandParts(PartsOf(s, 1, precision, unit, &budget), s.Cz[1]), ep, z1, z2, z3);
        Unbudget(e.z);
    });
    const bool shown = known && !e.disagrees;
    if (shown) z3 = ShownNumber(z3, e.z, exact, "complex Z3");

    ComplexPageWrite w;
    s.Cz[2] = z3;
    s.typed[2] = {};
    s.exact[2] = shown ? e.z : ComplexExactParts{};
    w.numbers[2] = WriteNumber(s, 2, kCAllParts, precision, unit, exact);
    w.status = ComplexStatusText(op, p, precision);
    if (exact.on) w.note = known && e.disagrees ? LangText(Txt::ExactRoundingNote) : "";
    return w;
}

ComplexPageWrite C_Copy(ComplexPageState& s, int from, int to, int precision, AngleUnit unit,
                        const ExactMode& exact) {
    if (!IsNumber(from) || !IsNumber(to)) return {};
    s.Cz[to] = s.Cz[from];
    s.exact[to] = s.exact[from];
    ComplexPageWrite w = Showing(s, {to}, precision, unit, exact);
    w.status = "Z" + std::to_string(to + 1) + "=Z" + std::to_string(from + 1);
    return w;
}

ComplexPageWrite C_Reset(ComplexPageState& s, ComplexResetValue value, int precision,
                         AngleUnit unit, const ExactMode& exact) {
    const TComplex values[3] = {CZero, COne, CI};
    const char* const names[3] = {"0", "1", "i"};
    const int k = static_cast<int>(value);
    for (TComplex& z : s.Cz)
        z = values[k];
    for (ComplexExactParts& e : s.exact)
        e = exact.on ? ExactOfReset(k) : ComplexExactParts{};
    ComplexPageWrite w = Showing(s, {0, 1, 2}, precision, unit, exact);
    w.status = std::string("Z1=Z2=Z3=") + names[k];
    return w;
}

ComplexPageWrite C_Conjugate(ComplexPageState& s, int n, int precision, AngleUnit unit,
                             const ExactMode& exact) {
    if (!IsNumber(n)) return {};
    const FloatErrorScope floats;
    TComplex c = CConj(s.Cz[n]);
    floats.Check(c);
    ComplexExactParts e;
    bool agree = true;
    const bool known = RunExactPart(exact, [&](const ExactBudget& budget) {
        const ComplexExactParts z = PartsOf(s, n, precision, unit, &budget);
        e = ExactFromCartesian(z.re, -z.im);
        if (e.re.Known() && e.im.Known())
            agree = (e.re.IsZero() && e.im.IsZero()) == (c.Re == 0 && c.Im == 0);
        Unbudget(e);
    });
    if (known && agree) c = ShownNumber(c, e, exact, "complex Z" + std::to_string(n + 1));
    s.Cz[n] = c;
    s.typed[n] = {};
    s.exact[n] = known && agree ? e : ComplexExactParts{};
    ComplexPageWrite w;
    w.numbers[n] = WriteNumber(s, n, kCAllParts, precision, unit, exact);
    if (exact.on) w.note = known && !agree ? LangText(Txt::ExactRoundingNote) : "";
    return w;
}

ComplexPageWrite C_FieldEntered(ComplexPageState& s, int n, int precision, AngleUnit unit,
                                const ExactMode& exact) {
    if (!IsNumber(n)) return {};
    return Showing(s, {n}, precision, unit, exact);
}

ComplexPageWrite C_Startup(ComplexPageState& s, int precision, AngleUnit unit,
                           const ExactMode& exact) {
    ComplexPageWrite w;
    for (int n = 0; n < 3; ++n) {
        s.Cz[n] = ComplexFromStored(s.Cz[n]);
        // A negative modulus never agrees: the number is taken from Re and Im.
        if (!HasAngleNumber(s.Cz[n].phi, unit))
            s.Cz[n] = ComplexFromStored({s.Cz[n].Re, s.Cz[n].Im, -1, 0});
        if (IsPart(s.typed[n].part)) {
            w.numbers[n] = ReadTyped(s, n, precision, unit, exact);
            w.numbers[n]->texts[s.typed[n].part] = s.typed[n].text;
        } else {
            s.typed[n] = {};
            w.numbers[n] = WriteComplexInput(s.Cz[n], kCAllParts, precision, unit);
        }
    }
    s.ComplexEditEvents = true;
    return w;
}

ComplexPageWrite C_AngleUnitChange(ComplexPageState& s, AngleUnit from, AngleUnit to, int precision,
                                   const ExactMode& exact) {
    ComplexPageWrite w;
    for (int n = 0; n < 3; ++n) {
        const ComplexTypedText& typed = s.typed[n];
        if (!IsPart(typed.part)) {
            w.numbers[n] = WriteNumber(s, n, kCAllParts, precision, to, exact);
        } else if (typed.part == 3 && Reads(typed.text, s.Cz[n], from)) {
            // An angle typed in the old unit: its value shown in the new one.
            w.numbers[n] = Showing(s, {n}, precision, to, exact).numbers[n];
        } else {
            // Another part's formula, or a text that did not read: as typed now.
            w.numbers[n] = ReadTyped(s, n, precision, to, exact);
        }
    }
    return w;
}

void C_ForgetExact(ComplexPageState& s) {
    s.exact = {};
}

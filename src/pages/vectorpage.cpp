// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/vectorpage.h"

#include <algorithm>
#include <cmath>

#include "core/anglefield.h"
#include "core/error.h"
#include "core/fieldinput.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "core/realfuncs.h"
#include "core/vektor.h"
#include "pages/copytext.h"
#include "pages/exactvalues.h"
#include "pages/vectorclosedform.h"
#include "text/alltext.h"

namespace {

// The memory line of MS is always written with this many digits.
constexpr int kMSPrecision = 5;

// Guards the uses of k as an index and operation number; kVCopyXA is handled apart in V_Select.
bool IsOperation(int k) {
    return k >= 0 && k < kVOperationCount;
}

// Mean and sample deviation of the stored vectors, with the sum kept by the
// page (the running sum, not a new one). Checks the float flags; clearing
// them is left to the caller.
struct StatValues {
    TVektor mean;
    TVektor dev;
};

// An empty memory divides by 0, for which VDivScalar gives the zero vector, so the mean is (0, 0,
// 0). The deviation needs two vectors: x values 1 and 3 with sum 4 give mean 2, squares 1 + 1 over
// divisor 1, and a deviation of about 1.414.
StatValues StatisticsValues(const std::vector<TVektor>& memory, const TVektor& sum) {
    const int n = static_cast<int>(memory.size());
    const TVektor mean = VDivScalar(sum, static_cast<Extended>(n));
    TVektor dev = ZeroVektor;
    if (n >= 2) {
        const Extended divisor = static_cast<Extended>(n - 1);
        TVektor squares = ZeroVektor;
        for (const TVektor& e : memory) {
            const TVektor d = VSub(e, mean);
            // Divided term by term; VectorExactStats keeps the same order.
            squares.x += d.x * d.x / divisor;
            squares.y += d.y * d.y / divisor;
            squares.z += d.z * d.z / divisor;
        }
        dev = {std::sqrt(squares.x), std::sqrt(squares.y), std::sqrt(squares.z)};
    }
    // The flags are checked last, once both results are settled, so that the check covers the mean
    // as well as the deviation.
    SettleValue(mean);
    SettleValue(dev);
    CheckFloatFlags();
    return {mean, dev};
}

// The exact memory where it holds: as many vectors as the memory.
bool ExactMemoryHolds(const std::vector<TVektor>& memory, const VectorExactState& e) {
    // The size is the whole test. Adding a vector with the exact values off, or restoring a
    // memory, leaves the exact list shorter, and it then counts as lost until V_MS or V_MC starts
    // afresh.
    return e.memory.size() == memory.size();
}

// Works on its own copy, so the stored value gets no pointer to a budget that lives only during
// the exact part. Results that outlive that part go through Unbudget.
ClosedFormVector Budgeted(ClosedFormVector v, const ExactBudget* budget) {
    for (int i = 0; i < 3; ++i)
        Component(v, i).WithBudget(budget);
    return v;
}

// The labels' texts of v, its coordinates replaced by their exact values'
// nearest where known (checked against the decimal ones), with the hints.
void ShowExactVector(const ExactMode& mode, const char* what, TVektor& v, const ClosedFormVector& e,
                     std::array<std::string, 3>& hints, int precision) {
    // The coordinate letter is appended to what, so "vector d." becomes "vector d.x". A hint is
    // written only where ShowNearest accepts the exact value; elsewhere it stays as passed in.
    for (int i = 0; i < 3; ++i)
        if (ShowNearest(mode, std::string(what) + "xyz"[i], Component(v, i), Component(e, i)))
            hints[i] = ExactTextBeside(Component(e, i), precision);
}

// The decimal statistics come first and stand alone if the exact part is missing or fails. The
// exact part may then replace the numbers to be shown and add hints, before the texts are made.
VectorStatTexts Statistics(const std::vector<TVektor>& memory, const TVektor& sum, int precision,
                           const ExactMode& mode = {}, const VectorExactState* exact = nullptr) {
    StatValues v = StatisticsValues(memory, sum);
    // A copy, because the exact value may replace the shown sum while the caller's running sum
    // must stay as it is.
    TVektor shownSum = sum;
    VectorStatTexts t;
    VectorExactStatistics e;
    // The order of the conditions matters: the pointer and the sizes are tested before the exact
    // calculation uses them, and nothing is shown from it unless it finished.
    if (exact != nullptr && ExactMemoryHolds(memory, *exact) &&
        RunExactPart(mode, [&](const ExactBudget& budget) {
            e = VectorExactStats(exact->memory, Budgeted(exact->memSum, &budget));
            Unbudget(e.mean);
            Unbudget(e.dev);
        })) {
        ShowExactVector(mode, "memory sum ", shownSum, exact->memSum, t.sumHints, precision);
        ShowExactVector(mode, "memory mean ", v.mean, e.mean, t.meanHints, precision);
        ShowExactVector(mode, "memory deviation ", v.dev, e.dev, t.devHints, precision);
    }
    t.count = std::to_string(memory.size());
    t.sum = VektorInputTexts(shownSum, precision);
    t.mean = VektorInputTexts(v.mean, precision);
    t.dev = VektorInputTexts(v.dev, precision);
    return t;
}

// The changed flags of the vector fields before a reading.
std::array<bool, 3> FlagsOf(const TVektorInput& v) {
    return {v.changedX, v.changedY, v.changedZ};
}

// The exact values of a group of fields after their reading (FieldExact).
ClosedFormVector ExactFields(const TVektorInput& input,
                             const std::array<ExactCompanion, 3>& companions,
                             const std::array<std::string, 3>& texts,
                             const std::array<bool, 3>& flags, AngleUnit unit,
                             const ExactBudget* budget) {
    ClosedFormVector v;
    for (int i = 0; i < 3; ++i)
        Component(v, i) = FieldExact(companions[i], texts[i], flags[i], input.typed[i],
                                     Component(input.value, i), unit, false, budget);
    return v;
}

// Taken before V_ReadInputs, because the exact reading comes after the decimal one and still needs
// to know which fields had been edited.
struct InputFlags {
    std::array<bool, 3> a, b, c;
    bool cc = false;
};

InputFlags InputFlagsOf(const VectorPageState& s) {
    return {FlagsOf(s.Va), FlagsOf(s.Vb), FlagsOf(s.Vc), s.Vcc.changed};
}

// With the exact values on, a copied result takes its exact value's nearest.
void TakeCompanions(VectorPageState& s, const VectorFieldTexts& t) {
    for (int i = 0; i < 3; ++i)
        TakeCompanion(s.exact.a[i], t.a[i], Component(s.Va.value, i));
}

// Only a is given companions, since V_Copy writes a result into a and into no other input. The
// other fields pass empty ones and rely on their texts, flags and typed formulas.
VectorExactInputs ExactInputs(const VectorPageState& s, const VectorFieldTexts& t,
                              const InputFlags& flags, AngleUnit unit, const ExactBudget* budget) {
    const std::array<ExactCompanion, 3> none{};
    VectorExactInputs in;
    in.a = ExactFields(s.Va, s.exact.a, t.a, flags.a, unit, budget);
    in.b = ExactFields(s.Vb, none, t.b, flags.b, unit, budget);
    in.c = ExactFields(s.Vc, none, t.c, flags.c, unit, budget);
    in.cc = FieldExact({}, t.cc, flags.cc, s.Vcc.typed, s.Vcc.value, unit, false, budget);
    return in;
}

// The exact value of a, to store and show: its nearest where known.
TVektor StoredVector(const TVektor& decimal, const ClosedFormVector& e) {
    // Starts from the decimal vector, so a coordinate without a known exact value keeps its
    // decimal one while its neighbours may be replaced.
    TVektor v = decimal;
    for (int i = 0; i < 3; ++i)
        if (const std::optional<Extended> nearest = NearestOf(Component(e, i)))
            Component(v, i) = *nearest;
    return v;
}

} // namespace

// Decides where a result goes: these operations write the number field and Vdd, the others the
// vector fields and Vd.
bool VIsNumberOperation(int k) {
    return k == kVDot || k == kVTriple || k == kVAngle || k == kVLength;
}

// Computes the arrangement from k alone and changes no state. A k out of range is laid out as
// kVPlus, so that one button is down and the image is valid.
VectorLayout VectorLayoutFor(int k) {
    if (!IsOperation(k)) k = kVPlus;
    VectorLayout l;
    l.image = k;
    for (int i = 0; i < kVOperationCount; ++i)
        l.down[i] = (i == k);

    const bool withB = k == kVPlus || k == kVMinus || k == kVDot || k == kVMulComp ||
                       k == kVCross || k == kVTriple || k == kVAngle;
    l.aShown = true;
    // Scaling puts the number first, so cc takes the left column and a moves to the middle.
    // Division keeps a on the left and puts cc in the middle, where b stands in other operations.
    l.aLeft = (k == kVScale) ? kVColumnMiddle : kVColumnLeft;
    l.aImageLeft = l.aLeft + 16;
    l.bShown = withB;
    l.bLeft = kVColumnMiddle;
    l.bImageLeft = l.bLeft + 16;
    l.cShown = (k == kVTriple);
    l.cLeft = kVColumnC;
    l.ccShown = (k == kVScale || k == kVDivide);
    if (k == kVScale) l.ccLeft = kVColumnLeft;
    if (k == kVDivide) l.ccLeft = kVColumnMiddle;
    // The label follows the field, so it gets a place only for the two operations that set one.
    if (l.ccLeft) l.ccLabelLeft = *l.ccLeft + 40;
    l.dNumberShown = VIsNumberOperation(k);
    l.dVectorShown = !l.dNumberShown;
    l.dLeft = kVColumnD;
    l.angleShown = (k == kVAngle);
    return l;
}

// The copy button toggles on its own and leaves the operation and the layout alone, while an
// operation button does the reverse. An unknown k changes nothing, but the copy state is reported
// in each case.
VectorSelection V_Select(VectorPageState& s, int k) {
    VectorSelection sel;
    if (k == kVCopyXA) {
        s.V_XACopy = !s.V_XACopy;
    } else if (IsOperation(k)) {
        s.V_Status = k;
        sel.layout = VectorLayoutFor(k);
    }
    sel.copyXADown = s.V_XACopy;
    return sel;
}

VectorSelection V_Startup(VectorPageState& s) {
    // The state itself is corrected and not just the layout; otherwise V_Calc would read the
    // fields and return without a result.
    if (!IsOperation(s.V_Status)) s.V_Status = kVPlus;
    VectorSelection sel;
    sel.layout = VectorLayoutFor(s.V_Status);
    sel.copyXADown = s.V_XACopy;
    return sel;
}

// Positions run through a, b, c and d in threes, then cc at 12 and dd at 13. Position 7 is group
// 2, coordinate 1, which is c.y. Other positions are ignored.
void V_FieldChanged(VectorPageState& s, int position, const std::string& text) {
    TVektorInput* groups[4] = {&s.Va, &s.Vb, &s.Vc, &s.Vd};
    if (position >= 0 && position < 12) {
        TVektorInput& group = *groups[position / 3];
        ChangedFlag(group, position % 3) = true;
        // The result d is not kept across a restart.
        if (&group != &s.Vd) group.typed[position % 3] = text;
    } else if (position == 12) {
        s.Vcc.changed = true;
        s.Vcc.typed = text;
    } else if (position == 13) {
        // Like d, the number result is flagged without storing a typed text.
        s.Vdd.changed = true;
    }
}

// Only the inputs are filled; the texts of d and dd stay at their defaults.
VectorFieldTexts V_ShowStored(VectorPageState& s, int precision) {
    VectorFieldTexts t;
    t.a = StartVektorInput(s.Va, precision);
    t.b = StartVektorInput(s.Vb, precision);
    t.c = StartVektorInput(s.Vc, precision);
    t.cc = StartValueInput(s.Vcc, precision);
    return t;
}

// Reads the inputs in position order, where 0, 3 and 6 are the first fields of their groups. Vd is
// not read here; V_Copy reads it when it needs it.
void V_ReadInputs(VectorPageState& s, const VectorFieldTexts& t, AngleUnit unit) {
    ReadVektorFields(t.a, s.Va, 0, unit);
    ReadVektorFields(t.b, s.Vb, 3, unit);
    ReadVektorFields(t.c, s.Vc, 6, unit);
    ReadValueField(t.cc, s.Vcc, kVccPosition, unit);
    // The number field is read as an angle only while the angle operation is selected, since its
    // text then depends on unit.
    InField(kVddPosition, [&] { ReadInputValue(t.dd, s.Vdd, unit, s.V_Status == kVAngle); });
}

// Reads the fields, calculates in decimals, repeats the calculation exactly, then stores and
// formats the result. An exception from the decimal part comes before any result is written, so
// the old one remains, though the inputs have already been read.
VectorCalcResult V_Calc(VectorPageState& s, const VectorFieldTexts& t, int precision,
                        AngleUnit unit, const ExactMode& exact) {
    const InputFlags flags = InputFlagsOf(s);
    V_ReadInputs(s, t, unit);
    const int k = s.V_Status;
    VectorCalcResult r;
    if (!IsOperation(k)) return r;
    // Must come before the copies below, so that the decimal calculation uses the values taken
    // from the companions.
    if (exact.on) TakeCompanions(s, t);

    const TVektor a = s.Va.value, b = s.Vb.value, c = s.Vc.value;
    const Extended cc = s.Vcc.value;
    TVektor d = ZeroVektor;
    Extended dd = 0;
    Extended degrees = 0;

    // Opened after the reading, so that the check further down concerns only the operation itself.
    const FloatErrorScope floats;
    switch (k) {
    case kVPlus:
        d = VAdd(a, b);
        break;
    case kVMinus:
        d = VSub(a, b);
        break;
    case kVScale:
        d = VScale(a, cc);
        break;
    case kVDot:
        dd = VDot(a, b);
        break;
    case kVMulComp:
        d = VMulComp(a, b);
        break;
    case kVCross:
        d = VCross(a, b);
        break;
    case kVTriple:
        dd = VTriple(a, b, c);
        break;
    case kVAngle:
        dd = VAngle(a, b);
        // dd stays in radians and is converted only for the extra label: pi / 2 gives 90.
        degrees = dd / kPi * 180;
        break;
    case kVLength:
        dd = VLength(a);
        break;
    case kVUnit:
        d = VUnit(a);
        break;
    case kVDivide:
        // VDivScalar gives the zero vector here, for its other callers; the
        // page refuses and leaves d as it is.
        if (cc == 0) throw QuadrelError(ErrorId::DivByZero, kMsgDivByZero);
        d = VDivScalar(a, cc);
        break;
    }
    floats.Check(d, dd, degrees);

    // The same calculation over the exact values of the inputs.
    VectorExactResult e;
    const bool known = RunExactPart(exact, [&](const ExactBudget& budget) {
        // The decisions of VUnit and VAngle, on the values they took.
        const VectorDecisions decided{VIsZero(a), VIsZero(b)};
        e = VectorExactCalc(k, ExactInputs(s, t, flags, unit, &budget), decided);
        Unbudget(e.d);
        Unbudget(e.dd);
        Unbudget(e.degrees);
    });
    // The exact result is used only when it was computed and took the same decisions. Otherwise
    // the decimal result stands, and a disagreement also sets the note: for example, a coordinate
    // that is exactly 0 but was rounded to a tiny nonzero number.
    const bool shown = known && !e.disagrees;
    if (exact.on) r.note = known && e.disagrees ? LangText(Txt::ExactRoundingNote) : "";
    std::array<std::string, 3> dHints;
    std::string ddHint;
    if (shown) {
        // Both kinds of result can be passed on without asking for k, because VectorExactCalc
        // leaves the one that k does not produce unknown.
        ShowExactVector(exact, "vector d.", d, e.d, dHints, precision);
        if (k == kVAngle ? ShowNearestAngle(exact, "vector angle", dd, e.dd)
                         : ShowNearest(exact, "vector d", dd, e.dd))
            ddHint = ExactTextBeside(e.dd, precision);
        ShowNearest(exact, "vector angle in degrees", degrees, e.degrees);
    }

    // Writing a result field raises its change event, which sets its flag.
    if (VIsNumberOperation(k)) {
        // The exact text, if there is one for this unit, replaces the decimal angle text just
        // below.
        r.dd = k == kVAngle ? AngleFieldText(dd, unit, precision) : ValueInputText(dd, precision);
        if (k == kVAngle && shown)
            if (const std::optional<std::string> text = ExactAngleText(e.dd, unit, precision))
                r.dd = *text;
        // An angle is stored in radians whatever unit the text shows, which lets V_AngleUnitText
        // write it again in another unit.
        s.Vdd.value = dd;
        s.Vdd.changed = true;
        if (k == kVAngle) r.angle = "= " + NumText(degrees, precision) + "\u00B0";
        if (exact.on) r.ddHint = ddHint;
    } else {
        s.Vd.value = d;
        SetFlags(s.Vd, true);
        r.d = VektorInputTexts(d, precision);
        // Each companion pairs an exact value with the text just written. Without a usable exact
        // result it is set to unknown, so that one from an earlier calculation cannot stick to the
        // new text.
        if (exact.on) {
            r.dHints = dHints;
            for (int i = 0; i < 3; ++i)
                s.exact.d[i] =
                    CompanionOf(shown ? Component(e.d, i) : ClosedForm::Unknown(), (*r.d)[i]);
        }
        // Has to follow the storing of Vd, its flags and its companions, since V_Copy reads all
        // three.
        if (s.V_XACopy) r.a = V_Copy(s, *r.d, precision, unit, exact);
    }
    return r;
}

// Reads d back from its texts, so edits made there are copied too, then hands value and exact
// companions over to a. Returns the new texts of a, or nothing for an operation whose result is a
// number.
std::optional<std::array<std::string, 3>> V_Copy(VectorPageState& s,
                                                 const std::array<std::string, 3>& dTexts,
                                                 int precision, AngleUnit unit,
                                                 const ExactMode& exact) {
    // Only a vector result can be copied into a (a is always shown).
    if (VIsNumberOperation(s.V_Status)) return std::nullopt;
    // Saved before the reading, as the exact reading below still needs to know which fields of d
    // had been edited.
    const std::array<bool, 3> flags = FlagsOf(s.Vd);
    ReadVektorFields(dTexts, s.Vd, kVdPosition, unit);
    // Stays unknown if the exact values are off or the exact part does not finish, so a never
    // inherits a doubtful exact value.
    ClosedFormVector copied = UnknownVector();
    if (exact.on) {
        for (int i = 0; i < 3; ++i)
            TakeCompanion(s.exact.d[i], dTexts[i], Component(s.Vd.value, i));
        RunExactPart(exact, [&](const ExactBudget& budget) {
            copied = ExactFields(s.Vd, s.exact.d, dTexts, flags, unit, &budget);
            Unbudget(copied);
        });
    }
    s.Va = s.Vd;
    // The written texts set the flags of a, so the next reading takes them.
    SetFlags(s.Va, true);
    // The companions of a are tied to these texts and not to those of d, because the next reading
    // of a will find these.
    const std::array<std::string, 3> texts = VektorInputTexts(s.Va.value, precision);
    if (exact.on)
        for (int i = 0; i < 3; ++i)
            s.exact.a[i] = CompanionOf(Component(copied, i), texts[i]);
    return texts;
}

// Only the angle depends on the unit; for other operations nothing is returned and the number
// field can stay. The stored radians are the source, so repeated switching does not add up
// rounding.
std::optional<std::string> V_AngleUnitText(const VectorPageState& s, AngleUnit to, int precision) {
    if (s.V_Status != kVAngle) return std::nullopt;
    return AngleFieldText(s.Vdd.value, to, precision);
}

// A field needs a new reading only if its formula depends on the angle unit; plain numbers keep
// their values and flags. Flagging makes the next V_ReadInputs evaluate the text in the new unit.
void V_AngleUnitChanged(VectorPageState& s, const VectorFieldTexts& t) {
    const std::array<std::string, 3>* groups[4] = {&t.a, &t.b, &t.c, &t.d};
    // Position 5, for example, is group 1, coordinate 2: the z of b.
    for (int position = 0; position < 12; ++position) {
        const std::string& text = (*groups[position / 3])[position % 3];
        if (FormulaUsesAngleUnit(text)) V_FieldChanged(s, position, text);
    }
    if (FormulaUsesAngleUnit(t.cc)) V_FieldChanged(s, 12, t.cc);
    // d_Edit gets a new text when it shows the angle: a written result.
    if (s.V_Status == kVAngle || FormulaUsesAngleUnit(t.dd)) s.Vdd.changed = true;
}

// Clears the fields only; the memory, its sum and its exact vectors stay.
void V_Clear(VectorPageState& s) {
    // The values change without exact ones.
    s.exact.a = s.exact.d = {};
    for (TVektorInput* v : {&s.Va, &s.Vb, &s.Vc, &s.Vd}) {
        v->value = ZeroVektor;
        SetFlags(*v, false);
    }
    for (TValueInput* v : {&s.Vcc, &s.Vdd}) {
        v->value = 0;
        v->changed = false;
    }
}

std::string VectorMemoryLine(const TVektor& v, int precision) {
    return NumText(v.x, precision) + ";" + NumText(v.y, precision) + ";" + NumText(v.z, precision);
}

VectorStatTexts VectorStatistics(const VectorPageState& s, int precision, const ExactMode& exact) {
    // StatisticsValues checks the flags but leaves clearing them to its caller.
    ClearFloatFlags();
    return Statistics(s.memory, s.MemSum, precision, exact, &s.exact);
}

namespace {

// The vector a as the memory stores it: with the exact values on, the
// nearest of its exact value where known; its exact value beside.
TVektor MemoryInput(VectorPageState& s, const VectorFieldTexts& t, AngleUnit unit,
                    const ExactMode& exact, ClosedFormVector& e) {
    // Must be taken before V_ReadInputs, for the same reason as in V_Calc.
    const InputFlags flags = InputFlagsOf(s);
    V_ReadInputs(s, t, unit);
    e = UnknownVector();
    // With the exact values off, e is returned as unknown and the plain decimal vector is stored.
    if (!exact.on) return s.Va.value;
    TakeCompanions(s, t);
    RunExactPart(exact, [&](const ExactBudget& budget) {
        e = ExactFields(s.Va, s.exact.a, t.a, flags.a, unit, &budget);
        Unbudget(e);
    });
    return StoredVector(s.Va.value, e);
}

} // namespace

// Replaces the whole memory with the vector a. The new memory, sum and exact state are built in
// locals and stored only after the statistics succeed, so a calculation error keeps the old
// memory. With one vector the mean is a itself and the deviation (0, 0, 0).
VectorMemoryResult V_MS(VectorPageState& s, const VectorFieldTexts& t, int precision,
                        AngleUnit unit, const ExactMode& exact) {
    ClosedFormVector e;
    const TVektor a = MemoryInput(s, t, unit, exact, e);
    std::vector<TVektor> memory{a};
    // Copied after the fields are read, so the companions of a and d are kept and only the memory
    // part is replaced.
    VectorExactState exactMemory = s.exact;
    exactMemory.memory = {e};
    exactMemory.memSum = e;
    ClearFloatFlags();
    VectorMemoryResult r;
    r.stats = Statistics(memory, a, precision, exact, &exactMemory);
    r.lines = {VectorMemoryLine(a, kMSPrecision)};

    s.memory = std::move(memory);
    s.MemSum = a;
    s.MemLines = r.lines;
    s.exact = std::move(exactMemory);
    return r;
}

VectorMemoryResult V_MPlus(VectorPageState& s, const VectorFieldTexts& t, int precision,
                           AngleUnit unit, const ExactMode& exact) {
    // Tested before the fields are read, so a full memory leaves values and flags untouched.
    if (s.memory.size() >= static_cast<size_t>(kVectorMemoryCapacity))
        throw QuadrelError(ErrorId::VectorMemoryFull, kMsgVectorMemoryFull);
    ClosedFormVector e;
    const TVektor a = MemoryInput(s, t, unit, exact, e);

    ClearFloatFlags();
    // One addition to the running sum, checked at once; an overflow ends here with the old memory
    // still in place.
    const TVektor sum = CheckedResult([&] { return VAdd(s.MemSum, a); });
    // Extended as a copy, because the statistics of the new memory can still fail.
    std::vector<TVektor> memory = s.memory;
    memory.push_back(a);
    // The exact memory grows with it while it holds (and the values are on).
    VectorExactState exactMemory = s.exact;
    // Both lists must match before the addition. After one vector is stored with the exact values
    // off, the exact list is too short and is not extended again, so no later vector can be paired
    // with the wrong one.
    if (exact.on && ExactMemoryHolds(s.memory, s.exact)) {
        exactMemory.memory.push_back(e);
        exactMemory.memSum = exactMemory.memSum + e;
    }
    VectorMemoryResult r;
    r.stats = Statistics(memory, sum, precision, exact, &exactMemory);
    // Earlier lines keep the precision they were written with; only the new line uses the present
    // one.
    r.lines = s.MemLines;
    r.lines.push_back(VectorMemoryLine(a, precision));

    // The commit: the vectors, sum, lines and exact values change together, after the last check.
    s.memory = std::move(memory);
    s.MemSum = sum;
    s.MemLines = r.lines;
    s.exact = std::move(exactMemory);
    return r;
}

VectorMemoryResult V_RestoreMemory(VectorPageState& s, const std::vector<TVektor>& values,
                                   const std::vector<std::string>& lines, int precision) {
    // Checked before anything changes. Values and lines must pair up one to one, and a mismatch is
    // refused with the same error as too many vectors.
    if (values.size() > static_cast<size_t>(kVectorMemoryCapacity) || values.size() != lines.size())
        throw QuadrelError(ErrorId::VectorMemoryFull, kMsgVectorMemoryFull);
    // The steps below start from values[0], so an empty list is handled as a cleared memory.
    if (values.empty()) return V_MC(s, precision);
    ClearFloatFlags();
    // The sum is rebuilt from left to right, each step checked, in the order in which V_MS and
    // V_MPlus would have formed it.
    TVektor sum = values[0];
    for (size_t i = 1; i < values.size(); ++i)
        sum = CheckedResult([&] { return VAdd(sum, values[i]); });
    VectorMemoryResult r;
    // Called without an exact state, so the texts come from the decimals alone.
    r.stats = Statistics(values, sum, precision);
    r.lines = lines;

    s.memory = values;
    s.MemSum = sum;
    s.MemLines = lines;
    // Its values come without exact ones.
    s.exact.memory.clear();
    // With the exact list empty and the memory not, ExactMemoryHolds fails and later additions
    // stay decimal.
    s.exact.memSum = {};
    return r;
}

VectorMemoryResult V_MC(VectorPageState& s, int precision) {
    s.memory.clear();
    s.MemSum = ZeroVektor;
    s.MemLines.clear();
    // An empty memory is exactly (0, 0, 0).
    s.exact.memory.clear();
    s.exact.memSum = {};
    VectorMemoryResult r;
    // Computed after the clearing, so the texts show a count of 0 and zero vectors; this is also
    // what V_RestoreMemory returns for an empty list.
    r.stats = VectorStatistics(s, precision);
    return r;
}

// Drops the companions of a and d as well as the exact memory. The decimal values remain, and a
// memory that is not empty then goes on without exact statistics.
void V_ForgetExact(VectorPageState& s) {
    s.exact = {};
}

const std::vector<std::string>& VectorMemoryLines(const VectorPageState& s) {
    return s.MemLines;
}

// A number position copies that one field, any other position its whole vector. The number result
// is treated as an angle only while that operation is selected.
std::string V_CopyText(const VectorPageState& s, const VectorFieldTexts& t, int position,
                       int precision, AngleUnit unit) {
    if (position == kVccPosition)
        return NumberCopyText(CopiedValue(s.Vcc.value, t.cc, precision, position, unit));
    if (position == kVddPosition)
        return NumberCopyText(
            CopiedValue(s.Vdd.value, t.dd, precision, position, unit, s.V_Status == kVAngle));
    const TVektorInput* groups[4] = {&s.Va, &s.Vb, &s.Vc, &s.Vd};
    const std::array<std::string, 3>* texts[4] = {&t.a, &t.b, &t.c, &t.d};
    // The clamp keeps the index within the four groups: a negative position counts as a, and one
    // beyond the vector fields as d. Position 7 gives group 2, so c is copied and 3 * g = 6 names
    // its first field.
    const int g = std::clamp(position, 0, kVccPosition - 1) / 3;
    return VectorCopyText(CopiedVektor(groups[g]->value, *texts[g], precision, 3 * g, unit));
}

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

namespace {

// The memory line of MS is always written with this many digits.
constexpr int kMSPrecision = 5;

bool IsOperation(int k) {
    return k >= 0 && k < kVOperationCount;
}

// Mean and sample deviation of the stored vectors, with the sum kept by the
// page (the running sum, not a new one). Checks the float flags; clearing
// them is left to the caller.
VectorStatTexts Statistics(const std::vector<TVektor>& memory, const TVektor& sum, int precision) {
    const int n = static_cast<int>(memory.size());
    const TVektor mean = VDivScalar(sum, static_cast<Extended>(n));
    TVektor dev = ZeroVektor;
    if (n >= 2) {
        const Extended divisor = static_cast<Extended>(n - 1);
        TVektor squares = ZeroVektor;
        for (const TVektor& e : memory) {
            const TVektor d = VSub(e, mean);
            squares.x += d.x * d.x / divisor;
            squares.y += d.y * d.y / divisor;
            squares.z += d.z * d.z / divisor;
        }
        dev = {std::sqrt(squares.x), std::sqrt(squares.y), std::sqrt(squares.z)};
    }
    SettleValue(mean);
    SettleValue(dev);
    CheckFloatFlags();

    VectorStatTexts t;
    t.count = std::to_string(n);
    t.sum = VektorInputTexts(sum, precision);
    t.mean = VektorInputTexts(mean, precision);
    t.dev = VektorInputTexts(dev, precision);
    return t;
}

} // namespace

bool VIsNumberOperation(int k) {
    return k == kVDot || k == kVTriple || k == kVAngle || k == kVLength;
}

VectorLayout VectorLayoutFor(int k) {
    if (!IsOperation(k)) k = kVPlus;
    VectorLayout l;
    l.image = k;
    for (int i = 0; i < kVOperationCount; ++i)
        l.down[i] = (i == k);

    const bool withB = k == kVPlus || k == kVMinus || k == kVDot || k == kVMulComp ||
                       k == kVCross || k == kVTriple || k == kVAngle;
    l.aShown = true;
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
    if (l.ccLeft) l.ccLabelLeft = *l.ccLeft + 40;
    l.dNumberShown = VIsNumberOperation(k);
    l.dVectorShown = !l.dNumberShown;
    l.dLeft = kVColumnD;
    l.angleShown = (k == kVAngle);
    return l;
}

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
    if (!IsOperation(s.V_Status)) s.V_Status = kVPlus;
    VectorSelection sel;
    sel.layout = VectorLayoutFor(s.V_Status);
    sel.copyXADown = s.V_XACopy;
    return sel;
}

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
        s.Vdd.changed = true;
    }
}

VectorFieldTexts V_ShowStored(VectorPageState& s, int precision) {
    VectorFieldTexts t;
    t.a = StartVektorInput(s.Va, precision);
    t.b = StartVektorInput(s.Vb, precision);
    t.c = StartVektorInput(s.Vc, precision);
    t.cc = StartValueInput(s.Vcc, precision);
    return t;
}

void V_ReadInputs(VectorPageState& s, const VectorFieldTexts& t, AngleUnit unit) {
    ReadVektorFields(t.a, s.Va, 0, unit);
    ReadVektorFields(t.b, s.Vb, 3, unit);
    ReadVektorFields(t.c, s.Vc, 6, unit);
    ReadValueField(t.cc, s.Vcc, kVccPosition, unit);
    InField(kVddPosition, [&] { ReadInputValue(t.dd, s.Vdd, unit, s.V_Status == kVAngle); });
}

VectorCalcResult V_Calc(VectorPageState& s, const VectorFieldTexts& t, int precision,
                        AngleUnit unit) {
    V_ReadInputs(s, t, unit);
    const int k = s.V_Status;
    VectorCalcResult r;
    if (!IsOperation(k)) return r;

    const TVektor a = s.Va.value, b = s.Vb.value, c = s.Vc.value;
    const Extended cc = s.Vcc.value;
    TVektor d = ZeroVektor;
    Extended dd = 0;
    Extended degrees = 0;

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

    // Writing a result field raises its change event, which sets its flag.
    if (VIsNumberOperation(k)) {
        r.dd = k == kVAngle ? AngleFieldText(dd, unit, precision) : ValueInputText(dd, precision);
        s.Vdd.value = dd;
        s.Vdd.changed = true;
        if (k == kVAngle) r.angle = "= " + NumText(degrees, precision) + "\u00B0";
    } else {
        s.Vd.value = d;
        SetFlags(s.Vd, true);
        r.d = VektorInputTexts(d, precision);
        if (s.V_XACopy) r.a = V_Copy(s, *r.d, precision, unit);
    }
    return r;
}

std::optional<std::array<std::string, 3>> V_Copy(VectorPageState& s,
                                                 const std::array<std::string, 3>& dTexts,
                                                 int precision, AngleUnit unit) {
    // Only a vector result can be copied into a (a is always shown).
    if (VIsNumberOperation(s.V_Status)) return std::nullopt;
    ReadVektorFields(dTexts, s.Vd, kVdPosition, unit);
    s.Va = s.Vd;
    // The written texts set the flags of a, so the next reading takes them.
    SetFlags(s.Va, true);
    return VektorInputTexts(s.Va.value, precision);
}

std::optional<std::string> V_AngleUnitText(const VectorPageState& s, AngleUnit to, int precision) {
    if (s.V_Status != kVAngle) return std::nullopt;
    return AngleFieldText(s.Vdd.value, to, precision);
}

void V_AngleUnitChanged(VectorPageState& s, const VectorFieldTexts& t) {
    const std::array<std::string, 3>* groups[4] = {&t.a, &t.b, &t.c, &t.d};
    for (int position = 0; position < 12; ++position) {
        const std::string& text = (*groups[position / 3])[position % 3];
        if (FormulaUsesAngleUnit(text)) V_FieldChanged(s, position, text);
    }
    if (FormulaUsesAngleUnit(t.cc)) V_FieldChanged(s, 12, t.cc);
    // d_Edit gets a new text when it shows the angle: a written result.
    if (s.V_Status == kVAngle || FormulaUsesAngleUnit(t.dd)) s.Vdd.changed = true;
}

void V_Clear(VectorPageState& s) {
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

VectorStatTexts VectorStatistics(const VectorPageState& s, int precision) {
    ClearFloatFlags();
    return Statistics(s.memory, s.MemSum, precision);
}

VectorMemoryResult V_MS(VectorPageState& s, const VectorFieldTexts& t, int precision,
                        AngleUnit unit) {
    V_ReadInputs(s, t, unit);
    const TVektor a = s.Va.value;
    std::vector<TVektor> memory{a};
    ClearFloatFlags();
    VectorMemoryResult r;
    r.stats = Statistics(memory, a, precision);
    r.lines = {VectorMemoryLine(a, kMSPrecision)};

    s.memory = std::move(memory);
    s.MemSum = a;
    s.MemLines = r.lines;
    return r;
}

VectorMemoryResult V_MPlus(VectorPageState& s, const VectorFieldTexts& t, int precision,
                           AngleUnit unit) {
    if (s.memory.size() >= static_cast<size_t>(kVectorMemoryCapacity))
        throw QuadrelError(ErrorId::VectorMemoryFull, kMsgVectorMemoryFull);
    V_ReadInputs(s, t, unit);
    const TVektor a = s.Va.value;

    ClearFloatFlags();
    const TVektor sum = CheckedResult([&] { return VAdd(s.MemSum, a); });
    std::vector<TVektor> memory = s.memory;
    memory.push_back(a);
    VectorMemoryResult r;
    r.stats = Statistics(memory, sum, precision);
    r.lines = s.MemLines;
    r.lines.push_back(VectorMemoryLine(a, precision));

    s.memory = std::move(memory);
    s.MemSum = sum;
    s.MemLines = r.lines;
    return r;
}

VectorMemoryResult V_RestoreMemory(VectorPageState& s, const std::vector<TVektor>& values,
                                   const std::vector<std::string>& lines, int precision) {
    if (values.size() > static_cast<size_t>(kVectorMemoryCapacity) || values.size() != lines.size())
        throw QuadrelError(ErrorId::VectorMemoryFull, kMsgVectorMemoryFull);
    if (values.empty()) return V_MC(s, precision);
    ClearFloatFlags();
    TVektor sum = values[0];
    for (size_t i = 1; i < values.size(); ++i)
        sum = CheckedResult([&] { return VAdd(sum, values[i]); });
    VectorMemoryResult r;
    r.stats = Statistics(values, sum, precision);
    r.lines = lines;

    s.memory = values;
    s.MemSum = sum;
    s.MemLines = lines;
    return r;
}

VectorMemoryResult V_MC(VectorPageState& s, int precision) {
    s.memory.clear();
    s.MemSum = ZeroVektor;
    s.MemLines.clear();
    VectorMemoryResult r;
    r.stats = VectorStatistics(s, precision);
    return r;
}

const std::vector<std::string>& VectorMemoryLines(const VectorPageState& s) {
    return s.MemLines;
}

std::string V_CopyText(const VectorPageState& s, const VectorFieldTexts& t, int position,
                       int precision, AngleUnit unit) {
    if (position == kVccPosition)
        return NumberCopyText(CopiedValue(s.Vcc.value, t.cc, precision, position, unit));
    if (position == kVddPosition)
        return NumberCopyText(
            CopiedValue(s.Vdd.value, t.dd, precision, position, unit, s.V_Status == kVAngle));
    const TVektorInput* groups[4] = {&s.Va, &s.Vb, &s.Vc, &s.Vd};
    const std::array<std::string, 3>* texts[4] = {&t.a, &t.b, &t.c, &t.d};
    const int g = std::clamp(position, 0, kVccPosition - 1) / 3;
    return VectorCopyText(CopiedVektor(groups[g]->value, *texts[g], precision, 3 * g, unit));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/matrixpage.h"

#include <algorithm>
#include <utility>

#include "core/anglefield.h"
#include "core/error.h"
#include "core/fieldinput.h"
#include "core/fpcheck.h"
#include "core/numconv.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "core/vektor.h"
#include "pages/copytext.h"
#include "pages/exactvalues.h"
#include "pages/matrix.h"
#include "pages/matrixclosedform.h"
#include "pages/matrixdet.h"
#include "pages/matrixexact.h"
#include "pages/matrixreport.h"
#include "text/alltext.h"

namespace {

// The unit matrix on the reset button is written with this many digits,
// whatever the output precision.
constexpr int kUnitPrecision = 15;

// Must follow the order of kMatrixA, kMatrixB and kMatrixC, since M_Info uses the matrix number as
// the index.
constexpr const char* kMatrixNames[3] = {"A", "B", "C"};

// A template so that a const state gives a const matrix and a mutable one a matrix to write to. A
// number other than kMatrixA and kMatrixB gives C.
template <class State> auto& MatrixOf(State& s, int matrix) {
    return matrix == kMatrixA ? s.A : matrix == kMatrixB ? s.B : s.C;
}

void SetMatrixFlags(TMatrixInput& m, bool changed) {
    for (auto& row : m.changed)
        std::fill(std::begin(row), std::end(row), changed);
}

// The texts lie row by row, element (i, j) at 3 * i + j, whereas field positions run down the
// columns. Row 1, column 2, counted from 0, has the text index 5 but the position 7 within its
// matrix.
MatrixFieldGroup MatrixFieldTextsOf(const TMatrix& m, int precision) {
    MatrixFieldGroup t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t[3 * i + j] = NumText(m.m[i][j], precision);
    return t;
}

// The exact entries of a matrix field group.
ExactMatrix ExactOf(const TMatrixInput& m) {
    ExactReal e[3][3];
    // An exact entry counts only while its rounded value is still the stored one. M_Calc, Reset
    // and TakeCompanions change values without touching the exact entries, and such an element
    // falls back to the number its stored value stands for.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            e[i][j] = m.exact[i][j].value == m.value.m[i][j] ? m.exact[i][j]
                                                             : ExactOfValue(m.value.m[i][j]);
    const auto row = [&](int i) { return MakeExactVec3(e[i][0], e[i][1], e[i][2]); };
    return {row(0), row(1), row(2)};
}

// The initializers follow the member order of MatrixValues.
MatrixValues ValuesOf(const MatrixPageState& s) {
    return {s.A.value, s.B.value, s.C.value, s.x.value, s.b.value, s.d.value};
}

void AppendLines(ReportLines& report, const std::vector<std::string>& lines) {
    report.lines.insert(report.lines.end(), lines.begin(), lines.end());
}

bool DIsAngle(const MatrixPageState& s) {
    return s.m_Status == kMRotation;
}

// The values of a reset and the texts of all fields.
MatrixFieldTexts Reset(MatrixPageState& s, const TMatrix& m, Extended v, int precision,
                       AngleUnit unit) {
    for (TMatrixInput* input : {&s.A, &s.B}) {
        input->value = m;
        SetMatrixFlags(*input, false);
    }
    // C keeps its value until its new texts are read.
    SetMatrixFlags(s.C, true);
    for (TVektorInput* input : {&s.x, &s.b}) {
        input->value = {v, v, v};
        SetFlags(*input, false);
    }
    // d shows v: as the rotation's angle, v in the unit in force.
    s.d = {false, DIsAngle(s) ? AngleFromUnit(v, unit) : v, {}};

    MatrixFieldTexts t;
    // C's fields get these texts as well, and its flags set above make the next reading store them
    // as its value.
    t.m.fill(MatrixFieldTextsOf(m, kUnitPrecision));
    t.x = t.b = VektorInputTexts(s.x.value, precision);
    // The text is v itself even where the stored number differs: after M_Unit with the rotation in
    // degrees the field shows 1 while s.d holds pi/180, about 0.01745.
    t.d = ValueInputText(v, precision);
    return t;
}

// The changed flags before a reading, as the page holds them.
struct MatrixFlags {
    bool m[3][3][3] = {}; // matrix, row, column
    std::array<bool, 3> x{}, b{};
    bool d = false;
};

// Has to be called before M_ReadInputs, which clears the flags; FieldExact still needs to know
// which fields had been changed.
MatrixFlags FlagsOf(const MatrixPageState& s) {
    MatrixFlags f;
    const TMatrixInput* inputs[3] = {&s.A, &s.B, &s.C};
    for (int matrix = 0; matrix < 3; ++matrix)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                f.m[matrix][i][j] = inputs[matrix]->changed[i][j];
    f.x = {s.x.changedX, s.x.changedY, s.x.changedZ};
    f.b = {s.b.changedX, s.b.changedY, s.b.changedZ};
    f.d = s.d.changed;
    return f;
}

// The companions of matrix `matrix` (none for B).
const std::array<std::array<ExactCompanion, 3>, 3>& CompanionsOf(const MatrixPageState& s,
                                                                 int matrix) {
    // Static because a reference to it is returned. No operation writes a result into B, so it has
    // no companions of its own.
    static const std::array<std::array<ExactCompanion, 3>, 3> none{};
    return matrix == kMatrixA ? s.exact.A : matrix == kMatrixC ? s.exact.C : none;
}

// With the exact values on, a written value whose field still shows it
// takes its exact value's nearest.
void TakeCompanions(MatrixPageState& s, const MatrixFieldTexts& t) {
    // Has to run after M_ReadInputs, which stores the number the text spells. If C shows 0.3333
    // for an exact 1/3, a reading alone would store 0.3333; this step then puts back the value
    // nearest to 1/3.
    for (int matrix : {kMatrixA, kMatrixC}) {
        TMatrixInput& input = MatrixOf(s, matrix);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                TakeCompanion(CompanionsOf(s, matrix)[i][j], t.m[matrix][3 * i + j],
                              input.value.m[i][j]);
    }
    for (int i = 0; i < 3; ++i) {
        TakeCompanion(s.exact.x[i], t.x[i], Component(s.x.value, i));
        TakeCompanion(s.exact.b[i], t.b[i], Component(s.b.value, i));
    }
    TakeCompanion(s.exact.d, t.d, s.d.value);
}

// Builds the exact matrix element by element from the companion, the text, the flag before the
// reading, the typed text and the stored value. The argument false says that an element is not an
// angle, in contrast to d in ExactInputs.
ClosedFormMatrix ClosedFormMatrixOf(const MatrixPageState& s, int matrix, const MatrixFieldTexts& t,
                                    const MatrixFlags& flags, AngleUnit unit,
                                    const ExactBudget* budget) {
    const TMatrixInput& input = MatrixOf(s, matrix);
    ClosedFormMatrix e;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            e.m[i][j] = FieldExact(CompanionsOf(s, matrix)[i][j], t.m[matrix][3 * i + j],
                                   flags.m[matrix][i][j], input.typed[i][j], input.value.m[i][j],
                                   unit, false, budget);
    return e;
}

ClosedFormVector ExactVectorOf(const TVektorInput& input, const std::array<ExactCompanion, 3>& c,
                               const std::array<std::string, 3>& texts,
                               const std::array<bool, 3>& flags, AngleUnit unit,
                               const ExactBudget* budget) {
    ClosedFormVector v;
    for (int i = 0; i < 3; ++i)
        Component(v, i) = FieldExact(c[i], texts[i], flags[i], input.typed[i],
                                     Component(input.value, i), unit, false, budget);
    return v;
}

// Expects s after the reading and after TakeCompanions, but the flags from before it. Besides the
// operands it fills in the fields that operation k does not use, because ShownValues goes through
// them all.
MatrixExactValues ExactInputs(const MatrixPageState& s, const MatrixFieldTexts& t,
                              const MatrixFlags& flags, AngleUnit unit, const ExactBudget* budget) {
    MatrixExactValues e;
    e.A = ClosedFormMatrixOf(s, kMatrixA, t, flags, unit, budget);
    e.B = ClosedFormMatrixOf(s, kMatrixB, t, flags, unit, budget);
    e.C = ClosedFormMatrixOf(s, kMatrixC, t, flags, unit, budget);
    e.x = ExactVectorOf(s.x, s.exact.x, t.x, flags.x, unit, budget);
    e.b = ExactVectorOf(s.b, s.exact.b, t.b, flags.b, unit, budget);
    e.d = FieldExact(s.exact.d, t.d, flags.d, s.d.typed, s.d.value, unit, DIsAngle(s), budget);
    return e;
}

// Applied to exact values before they leave a RunExactPart callback, since the budget was handed
// to their making by pointer.
void Unbudget(ClosedFormMatrix& m) {
    for (auto& row : m.m)
        for (ClosedForm& x : row)
            Unbudget(x);
}

void Unbudget(MatrixExactValues& e) {
    for (ClosedFormMatrix* m : {&e.A, &e.B, &e.C})
        Unbudget(*m);
    Unbudget(e.x);
    Unbudget(e.b);
    Unbudget(e.d);
}

// Starts from the decimal results and lets ShowNearest adjust each number that has an exact
// counterpart. The names passed here are the beginnings of the element names it is given, such as
// "matrix C(2,1)".
MatrixValues ShownValues(int k, const MatrixValues& v, const MatrixExactValues& e,
                         const ExactMode& mode) {
    MatrixValues shown = v;
    ShowNearest(mode, "matrix A", shown.A, e.A);
    ShowNearest(mode, "matrix B", shown.B, e.B);
    ShowNearest(mode, "matrix C", shown.C, e.C);
    ShowNearest(mode, "vector x.", shown.x, e.x);
    ShowNearest(mode, "vector b.", shown.b, e.b);
    // The rotation's angle is drawn as typed, in the unit.
    if (k != kMRotation) ShowNearest(mode, "number d", shown.d, e.d);
    return shown;
}

// Pairs each exact value with the text just written for it. TakeCompanion later compares that text
// with the field to tell whether the field still shows the value.
void SetCompanions(std::array<std::array<ExactCompanion, 3>, 3>& c, const ClosedFormMatrix& e,
                   const MatrixFieldGroup& texts) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c[i][j] = CompanionOf(e.m[i][j], texts[3 * i + j]);
}

void SetCompanions(std::array<ExactCompanion, 3>& c, const ClosedFormVector& e,
                   const std::array<std::string, 3>& texts) {
    for (int i = 0; i < 3; ++i)
        c[i] = CompanionOf(Component(e, i), texts[i]);
}

} // namespace

bool MIsOperation(int k) {
    return std::find(kMOperations.begin(), kMOperations.end(), k) != kMOperations.end();
}

// Positions run through A, B and C with nine fields each, column by column. Position 14 is in
// matrix 14 / 9 = 1 (B), with 5 left over: row 5 % 3 = 2, column 5 / 3 = 1, counted from 0.
// Expects a position below kMMatrixFieldCount and not negative.
MatrixField MatrixFieldAt(int tabOrder) {
    const int within = tabOrder % 9;
    return {tabOrder / 9, within % 3, within / 3};
}

// The inverse of MatrixFieldAt: matrix 1, row 2, column 1 gives 9 + 3 + 2 = 14.
int MatrixFieldPosition(int matrix, int row, int col) {
    return 9 * matrix + 3 * col + row;
}

MatrixLayout MatrixLayoutFor(int k) {
    // An unknown number gets the layout of the addition, so the caller receives a usable layout in
    // every case.
    if (!MIsOperation(k)) k = kMAdd;
    MatrixLayout l;
    l.image = k;
    for (int i = 0; i < kMImageCount; ++i)
        l.down[i] = (i == k);

    const bool withB = k == kMAdd || k == kMSub || k == kMMul;
    const bool vectors = k == kMVecMul || k == kMSolve;
    l.aShown = k != kMRotation;
    // For x*A the number stands on the left, so A moves to the place of B and d takes the place of
    // A.
    if (l.aShown) l.aLeft = (k == kMScale) ? kMBLeft : kMLeftA;
    l.bShown = withB;
    l.cShown = !vectors && k != kMDeterminant;
    l.dShown = k == kMScale || k == kMDivide || k == kMRotation || k == kMDeterminant;
    if (k == kMScale) l.dLeft = kMLeftA;
    if (k == kMDivide || k == kMDeterminant) l.dLeft = kMBLeft;
    // The rotation hides A: the axis x stands where A begins, and the angle two column steps to
    // its right.
    if (k == kMRotation) l.dLeft = kMLeftA + 2 * kMColumnStep;
    l.xShown = vectors || k == kMRotation;
    if (vectors) l.xLeft = kMBLeft;
    if (k == kMRotation) l.xLeft = kMLeftA;
    l.bFieldsShown = vectors;
    // Copying C to A makes sense just where both are on the page: the sum, difference, product,
    // both operations with a number, and the inverse.
    l.copyShown = l.aShown && l.cShown;
    // The vector that receives the result is disabled: b for A*x here, and x for the solution on
    // the next line.
    l.bEnabled = k != kMVecMul;
    l.xEnabled = k != kMSolve;
    l.alpha = k == kMRotation;
    return l;
}

std::optional<MatrixLayout> M_Select(MatrixPageState& s, int k, AngleUnit unit) {
    // An unknown operation leaves the state untouched.
    if (!MIsOperation(k)) return std::nullopt;
    // In radians the angle is its number; in degrees the number it shows
    // becomes an angle, or the angle's number a plain number.
    if (unit == AngleUnit::Degrees && (k == kMRotation) != DIsAngle(s)) s.d.changed = true;
    // Assigned after the test above, because DIsAngle reads the old operation from m_Status. Going
    // from x*A to the rotation in degrees with 90 in the field sets the flag, so the next reading
    // turns that 90 into pi/2.
    s.m_Status = k;
    return MatrixLayoutFor(k);
}

MatrixLayout M_Startup(MatrixPageState& s) {
    // Replaces a stored operation that is not one of the page's by the addition, so that M_Calc
    // finds a valid one.
    if (!MIsOperation(s.m_Status)) s.m_Status = kMAdd;
    return MatrixLayoutFor(s.m_Status);
}

// Takes positions in tab order: first the matrices, then x, b and d. A position outside these
// ranges gives the text of d, whereas M_FieldChanged ignores it.
const std::string& MatrixFieldText(const MatrixFieldTexts& t, int position) {
    if (position >= 0 && position < kMMatrixFieldCount) {
        const MatrixField f = MatrixFieldAt(position);
        return t.m[f.matrix][3 * f.row + f.col];
    }
    if (position >= kMxPosition && position < kMbPosition) return t.x[position - kMxPosition];
    if (position >= kMbPosition && position < kMdPosition) return t.b[position - kMbPosition];
    return t.d;
}

// Records that the text differs from the stored value, without reading it. An incomplete formula
// is therefore no error while typing; M_ReadInputs evaluates the text when a value is needed.
void M_FieldChanged(MatrixPageState& s, int position, const std::string& text) {
    if (position >= 0 && position < kMMatrixFieldCount) {
        const MatrixField f = MatrixFieldAt(position);
        TMatrixInput& input = MatrixOf(s, f.matrix);
        input.changed[f.row][f.col] = true;
        // The result C is not kept across a restart.
        if (f.matrix != kMatrixC) input.typed[f.row][f.col] = text;
    } else if (position >= kMxPosition && position < kMbPosition) {
        ChangedFlag(s.x, position - kMxPosition) = true;
        s.x.typed[position - kMxPosition] = text;
    } else if (position >= kMbPosition && position < kMdPosition) {
        ChangedFlag(s.b, position - kMbPosition) = true;
        s.b.typed[position - kMbPosition] = text;
    } else if (position == kMdPosition) {
        s.d.changed = true;
        s.d.typed = text;
    }
}

MatrixFieldTexts M_ShowStored(MatrixPageState& s, int precision, AngleUnit unit) {
    MatrixFieldTexts t;
    for (int matrix = kMatrixA; matrix <= kMatrixC; ++matrix)
        t.m[matrix] = MatrixFieldTextsOf(MatrixOf(s, matrix).value, precision);
    // Fields of A and B show their typed text where StartField gives one back, in place of the
    // stored number written above. C is left out because M_FieldChanged keeps no text for it.
    for (TMatrixInput* input : {&s.A, &s.B})
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (const TypedText& typed = StartField(input->typed[i][j], input->changed[i][j]))
                    t.m[input == &s.A ? kMatrixA : kMatrixB][3 * i + j] = *typed;
    t.x = StartVektorInput(s.x, precision);
    t.b = StartVektorInput(s.b, precision);
    t.d = StartValueInput(s.d, precision);
    // The rotation's angle shows its value in the unit. Start-up must not
    // fail: an angle too large for degrees (only a file edited by hand holds
    // one) shows its number, which is read as typed.
    if (!s.d.typed && DIsAngle(s) && HasAngleNumber(s.d.value, unit))
        t.d = AngleFieldText(s.d.value, unit, precision);
    return t;
}

// Reads the changed fields and leaves the others alone, so a stored 1/3 shown as 0.3333 keeps all
// its digits. If a field fails by an exception, those before it are stored with their flags
// cleared, and it and the rest stay flagged for the next reading.
void M_ReadInputs(MatrixPageState& s, const MatrixFieldTexts& t, AngleUnit unit) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int matrix = kMatrixA; matrix <= kMatrixC; ++matrix) {
                TMatrixInput& input = MatrixOf(s, matrix);
                if (!input.changed[i][j]) continue;
                // The flag is cleared only once the value is stored.
                ExactReal e = InField(MatrixFieldPosition(matrix, i, j), [&] {
                    return ExactFieldValue(t.m[matrix][3 * i + j], unit);
                });
                // Copied before e is moved from on the next line.
                input.value.m[i][j] = e.value;
                input.exact[i][j] = std::move(e);
                input.changed[i][j] = false;
            }
        }
    }
    ReadVektorFields(t.x, s.x, kMxPosition, unit);
    ReadVektorFields(t.b, s.b, kMbPosition, unit);
    InField(kMdPosition, [&] { ReadInputValue(t.d, s.d, unit, DIsAngle(s)); });
}

// Reads the fields, computes in decimals, repeats the operation over exact values if they are on,
// builds the report lines and only then writes the results into s. An exception before that point
// leaves the result values and the report as they were, though the inputs read by then stay
// stored. The returned texts are set just for the field that got a result.
MatrixCalcResult M_Calc(MatrixPageState& s, const MatrixFieldTexts& t, int precision,
                        AngleUnit unit, const ExactMode& exact) {
    // Taken now because the reading on the next line clears the flags that ExactInputs needs.
    const MatrixFlags flags = FlagsOf(s);
    M_ReadInputs(s, t, unit);
    const int k = s.m_Status;
    MatrixCalcResult r;
    // Without a valid operation the fields have still been read, but nothing is computed and no
    // text is returned.
    if (!MIsOperation(k)) return r;
    if (exact.on) TakeCompanions(s, t);

    MatrixValues v = ValuesOf(s);
    // Built after TakeCompanions, so that it describes the same values as v, which the decimal
    // operations use.
    const ExactMatrix exactA = ExactOf(s.A);
    const FloatErrorScope floats;
    // A singular A is neither inverted nor solved with: its result fields
    // keep what they show, the report says why.
    const bool singular = (k == kMInverse || k == kMSolve) && MatIsSingular(exactA);
    switch (k) {
    case kMAdd:
        v.C = MatAdd(v.A, v.B);
        break;
    case kMSub:
        v.C = MatSub(v.A, v.B);
        break;
    case kMMul:
        v.C = MatMul(v.A, v.B);
        break;
    case kMScale:
        v.C = MatScale(v.A, v.d);
        break;
    case kMDivide:
        // MatDivNum gives A here, for its other callers; the page refuses
        // and leaves C and the report as they are.
        if (v.d == 0) throw QuadrelError(ErrorId::DivByZero, kMsgDivByZero);
        v.C = MatDivNum(v.A, v.d);
        break;
    case kMInverse:
        // The determinant is passed in from MatDetOf, so that one which cancellation in MatDet
        // turned into 0 is replaced by its exact value; given 0, MatInverse would hand back A
        // itself as the inverse.
        if (!singular) v.C = MatInverse(v.A, MatDetOf(exactA));
        break;
    case kMVecMul:
        v.b = MatVecMul(v.A, v.x);
        break;
    case kMSolve:
        // Solves A*x = b as inverse times b, with the same determinant as for the inverse.
        if (!singular) v.x = MatVecMul(MatInverse(v.A, MatDetOf(exactA)), v.b);
        break;
    case kMRotation:
        v.C = MatRotation(v.x, v.d);
        break;
    case kMDeterminant:
        v.d = MatDetOf(exactA);
        break;
    }
    // Checked before the exact part runs and before a result is stored, so that the check concerns
    // the decimal operation above.
    floats.Check(v);

    // The same operation over the exact values of the inputs.
    MatrixExactResult e;
    // The result tells whether the exact part came to an end. If not, e is not used below and the
    // decimals are shown.
    const bool known = RunExactPart(exact, [&](const ExactBudget& budget) {
        // MatRotation's: the zero axis gives cos(alpha) times the unit matrix.
        const MatrixDecisions decided{singular, k == kMRotation && VIsZero(v.x)};
        e = MatrixExactCalc(k, ExactInputs(s, t, flags, unit, &budget), decided);
        Unbudget(e.values);
    });
    // When the exact values decide otherwise than the decimals, for instance on det A = 0, they
    // are withheld: the decimals are drawn and the report gets an extra line about it.
    const bool shown = known && !e.disagrees;
    MatrixValues drawn = v;
    if (shown) {
        // A determinant that may be spoilt by rounding is no case for the
        // check: its decimals are known to be unreliable.
        ExactMode checked = exact;
        if ((k == kMInverse || k == kMSolve || k == kMDeterminant) && MatDetIsUncertain(v.A))
            checked.check = nullptr;
        drawn = ShownValues(k, v, e.values, checked);
    }
    // Built before the report is touched: an overflow in the picture leaves
    // everything as it was.
    std::vector<std::string> lines =
        shown ? MatrixReportLinesExact(k, exactA, drawn, e.values, precision, unit)
              : MatrixReportLines(k, v, exactA, precision, unit);
    if (known && e.disagrees) lines.push_back(LangText(Txt::ExactRoundingNote));

    // Writing a result field raises its change event, which sets its flag.
    if (singular) {
        // Nothing was computed.
    } else if (k == kMVecMul) {
        s.b.value = drawn.b;
        SetFlags(s.b, true);
        r.b = VektorInputTexts(drawn.b, precision);
        // Companions are written even when no exact value is shown, as unknown ones; otherwise
        // those of an earlier result would stay attached to the new texts.
        if (exact.on) SetCompanions(s.exact.b, shown ? e.values.b : UnknownVector(), *r.b);
    } else if (k == kMSolve) {
        s.x.value = drawn.x;
        SetFlags(s.x, true);
        r.x = VektorInputTexts(drawn.x, precision);
        if (exact.on) SetCompanions(s.exact.x, shown ? e.values.x : UnknownVector(), *r.x);
    } else if (k == kMDeterminant) {
        // The members not listed are reset as well, which drops the typed text: the field now
        // shows a result and not what was typed.
        s.d = {true, drawn.d};
        r.d = ValueInputText(drawn.d, precision);
        if (exact.on) s.exact.d = CompanionOf(shown ? e.values.d : ClosedForm::Unknown(), *r.d);
    } else {
        // The remaining operations, from the sum to the rotation, have their result in C.
        s.C.value = drawn.C;
        SetMatrixFlags(s.C, true);
        r.C = MatrixFieldTextsOf(drawn.C, precision);
        if (exact.on) SetCompanions(s.exact.C, shown ? e.values.C : UnknownMatrix(), *r.C);
    }
    // Comes last, when the lines are complete. A singular A gets here too, so its report is
    // written although no result field changes.
    StartReport(s.report, s.options.Matrix_Clear, s.options.Matrix_Trennstrich);
    AppendLines(s.report, lines);
    return r;
}

MatrixFieldTexts M_Clear(MatrixPageState& s, int precision, AngleUnit unit) {
    return Reset(s, ZeroMatrix, 0, precision, unit);
}

MatrixFieldTexts M_Unit(MatrixPageState& s, int precision, AngleUnit unit) {
    return Reset(s, UnitMatrix, 1, precision, unit);
}

// Reads C's changed fields as plain numbers, not as formulas, then copies values and exact entries
// to A and returns A's new texts. With exact values on, A's companions are built from the exact
// values of C.
MatrixFieldGroup M_CopyCA(MatrixPageState& s, const MatrixFieldGroup& cTexts, int precision,
                          const ExactMode& exact) {
    bool flagged[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Kept because the flag is cleared below, while FieldExact asks for it afterwards.
            flagged[i][j] = s.C.changed[i][j];
            if (!s.C.changed[i][j]) continue;
            const std::string& text = cTexts[3 * i + j];
            s.C.value.m[i][j] = InField(MatrixFieldPosition(kMatrixC, i, j),
                                        [&] { return PlainNumber(text, DecimalSeparator()); });
            // Needs the value stored just before, which it takes as its second argument.
            s.C.exact[i][j] = ExactOfText(text, s.C.value.m[i][j]);
            s.C.changed[i][j] = false;
        }
    }
    // Stays unknown unless the callback below reaches its last line, so an exact part that breaks
    // off leaves no half-filled matrix.
    ClosedFormMatrix copied = UnknownMatrix();
    if (exact.on) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                TakeCompanion(s.exact.C[i][j], cTexts[3 * i + j], s.C.value.m[i][j]);
        RunExactPart(exact, [&](const ExactBudget& budget) {
            ClosedFormMatrix e;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    e.m[i][j] = FieldExact(s.exact.C[i][j], cTexts[3 * i + j], flagged[i][j], {},
                                           s.C.value.m[i][j], AngleUnit::Radians, false, &budget);
            Unbudget(e);
            copied = e;
        });
    }
    // Written after all changed fields of C have been read: an exception from one of them leaves A
    // as it was.
    s.A.value = s.C.value;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            s.A.exact[i][j] = s.C.exact[i][j];
    // The written texts set A's flags: A is what its fields show.
    SetMatrixFlags(s.A, true);
    const MatrixFieldGroup texts = MatrixFieldTextsOf(s.A.value, precision);
    // Also done when copied is unknown, so that companions of A's former contents do not stay
    // behind.
    if (exact.on) SetCompanions(s.exact.A, copied, texts);
    return texts;
}

// Writes the information report on one matrix without changing a result field. The fields of the
// whole page are read first, so a bad text in another matrix also prevents the report.
void M_Info(MatrixPageState& s, int which, const MatrixFieldTexts& t, int precision, AngleUnit unit,
            const ExactMode& exact) {
    const MatrixFlags flags = FlagsOf(s);
    M_ReadInputs(s, t, unit);
    if (exact.on) TakeCompanions(s, t);
    // Reading the fields may have left floating-point flags, which would otherwise be taken for
    // errors of the report.
    ClearFloatFlags();
    // A number out of range is moved to the nearest matrix: below kMatrixA gives A, above kMatrixC
    // gives C.
    const int matrix = std::clamp(which, kMatrixA, kMatrixC);
    const ExactMatrix m = ExactOf(MatrixOf(s, matrix));
    std::vector<std::string> lines;
    if (exact.on) {
        // Stays empty when the exact part breaks off or MatrixExactInfoOf cannot decide; the
        // report then shows the decimals.
        std::optional<MatrixExactInfo> info;
        RunExactPart(exact, [&](const ExactBudget& budget) {
            std::optional<MatrixExactInfo> e =
                MatrixExactInfoOf(ClosedFormMatrixOf(s, matrix, t, flags, unit, &budget));
            if (e) {
                // The matrix, its inverse and the five numbers below are all the exact values in
                // the info; one added to MatrixExactInfo has to be listed here too.
                for (ClosedFormMatrix* x : {&e->m, &e->inverse})
                    Unbudget(*x);
                for (ClosedForm* x : {&e->det, &e->trace, &e->poly.c2, &e->poly.c1, &e->poly.c0})
                    Unbudget(*x);
            }
            info = std::move(e);
        });
        // Cleared a second time, so that flags raised in the exact part do not count against the
        // lines built next.
        ClearFloatFlags();
        lines = MatrixInfoLinesExact(m, kMatrixNames[matrix], precision, info, exact);
    } else {
        lines = MatrixInfoLines(m, kMatrixNames[matrix], precision);
    }
    // Only a complete report touches the memo: a failed one leaves it as it was.
    StartReport(s.report, s.options.Matrix_Clear, s.options.Matrix_Trennstrich);
    AppendLines(s.report, lines);
}

// Gives the text of the rotation's angle in the new unit. The field is read in the old unit first:
// 180 in degrees is stored as pi, and in radians the text is then the digits of pi. For the other
// operations d is a plain number, and nothing is returned.
std::optional<std::string> M_AngleUnitText(MatrixPageState& s, const MatrixFieldTexts& t,
                                           AngleUnit from, AngleUnit to, int precision,
                                           const ExactMode& exact) {
    if (!DIsAngle(s)) return std::nullopt;
    // Saved before ReadInputValue, since FieldExact needs the flag as it was before the reading.
    const bool flagged = s.d.changed;
    ReadInputValue(t.d, s.d, from, true);
    std::string text = AngleFieldText(s.d.value, to, precision);
    if (exact.on) {
        ClosedForm angle = ClosedForm::Unknown();
        RunExactPart(exact, [&](const ExactBudget& budget) {
            angle = FieldExact(s.exact.d, t.d, flagged, s.d.typed, s.d.value, from, true, &budget);
            Unbudget(angle);
        });
        // The decimal text made above stands unless the exact angle has a text of its own in the
        // new unit.
        if (const std::optional<std::string> shown = ExactAngleText(angle, to, precision))
            text = *shown;
        // The field shows its angle anew, with its exact value.
        s.exact.d = CompanionOf(angle, text);
    }
    return text;
}

void M_ForgetExact(MatrixPageState& s) {
    // Empties just the companions; the stored values, the exact entries of the inputs and the
    // typed texts stay.
    s.exact = {};
}

// Flags the fields whose text means another number in the new unit, so that the next reading
// evaluates them again. The other fields keep their stored values.
void M_AngleUnitChanged(MatrixPageState& s, const MatrixFieldTexts& t) {
    for (int position = 0; position < kMFieldCount; ++position) {
        const std::string& text = MatrixFieldText(t, position);
        if (position == kMdPosition && DIsAngle(s))
            // It shows its angle anew: no typed text is its source any more.
            s.d.typed.reset();
        else if (FormulaUsesAngleUnit(text))
            M_FieldChanged(s, position, text);
    }
}

// Copies the whole matrix or vector that the position belongs to, and d for a position outside
// their ranges. The state is const: values are worked out for the copy alone, and changed fields
// stay flagged for the next reading.
std::string M_CopyText(const MatrixPageState& s, const MatrixFieldTexts& t, int position,
                       int precision, AngleUnit unit) {
    if (position >= 0 && position < kMMatrixFieldCount) {
        const int matrix = MatrixFieldAt(position).matrix;
        const TMatrix& stored = MatrixOf(s, matrix).value;
        TMatrix m;
        // The text is found by its row-wise index, while the position handed over for the same
        // element counts by columns.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m.m[i][j] = CopiedValue(stored.m[i][j], t.m[matrix][3 * i + j], precision,
                                        MatrixFieldPosition(matrix, i, j), unit);
        return MatrixCopyText(m);
    }
    if (position >= kMxPosition && position < kMbPosition)
        return VectorCopyText(CopiedVektor(s.x.value, t.x, precision, kMxPosition, unit));
    if (position >= kMbPosition && position < kMdPosition)
        return VectorCopyText(CopiedVektor(s.b.value, t.b, precision, kMbPosition, unit));
    return NumberCopyText(CopiedValue(s.d.value, t.d, precision, kMdPosition, unit, DIsAngle(s)));
}

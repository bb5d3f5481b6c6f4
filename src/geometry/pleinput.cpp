/*
 * Moves the two objects between the page's edit texts and one common set of value slots, whatever
 * form they are entered in. Reading evaluates flagged edits, turns points into differences from A,
 * keeps coefficients and vectors of a plane in step, and then clears the flags; showing reverses
 * the conversion and leaves the slots alone. A calculation therefore reads first and runs the
 * degeneracy check on the slots afterwards. The sphere radius is stored as a radius even while its
 * edit shows a volume or surface, so the selector functions convert at that border.
 */
#include "geometry/pleinput.h"

#include "core/error.h"
#include "core/fpcheck.h"
#include "core/numconv.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "core/vektor.h"
#include "geometry/globals.h"
#include "text/alltext.h"

namespace {

// The volume and surface items of each selector.
constexpr Txt kVolumeEntry[2] = {Txt::Volume1, Txt::Volume2};
// Indexed by object number minus 1, like the volume items.
constexpr Txt kSurfaceEntry[2] = {Txt::Surface1, Txt::Surface2};

// One object's side of PleEditTexts. The members refer to the caller's texts and copy nothing, so
// a value of this type must not outlive them.
struct ObjectTexts {
    const std::array<std::string, 3>& a;
    const std::array<std::string, 3>& b;
    const std::array<std::string, 3>& c;
    const std::string* k[4];
    const std::string& r;
    const std::string& kug;
};

// The matching view of PleEditWrites. Assigning through it fills the caller's record, even when
// the view itself is const, because constness does not reach through references and pointers.
struct ObjectWrites {
    std::array<std::optional<std::string>, 3>& a;
    std::array<std::optional<std::string>, 3>& b;
    std::array<std::optional<std::string>, 3>& c;
    std::optional<std::string>* k[4];
    std::optional<std::string>& r;
};

// Any number other than 2 selects object 1; WritesOf follows the same rule.
ObjectTexts TextsOf(const PleEditTexts& t, int object) {
    if (object == 2) return {t.a2, t.b2, t.c2, {&t.ka2, &t.kb2, &t.kc2, &t.kd2}, t.r2, t.kug2};
    return {t.a1, t.b1, t.c1, {&t.ka1, &t.kb1, &t.kc1, &t.kd1}, t.r1, t.kug1};
}

ObjectWrites WritesOf(PleEditWrites& w, int object) {
    if (object == 2) return {w.a2, w.b2, w.c2, {&w.ka2, &w.kb2, &w.kc2, &w.kd2}, w.r2};
    return {w.a1, w.b1, w.c1, {&w.ka1, &w.kb1, &w.kc1, &w.kd1}, w.r1};
}

// The reading below needs no clearing of its own: the reading functions
// start from clear flags, and FormulaValue returns only with the error flags
// clear (it clears and tests every step).

// Point form: the point's component i and, behind it, the component of the
// other point, stored as the difference to the first. aKnown: component i of
// a has been read from textA already (it is not evaluated twice).
void ReadPointComponent(const std::array<std::string, 3>& textA,
                        const std::array<std::string, 3>& textB, int i, bool aKnown,
                        TVektorInput& a, TVektorInput& b) {
    // Both texts are evaluated and subtracted before anything is stored, so a failure in this call
    // leaves both components as they were. A of 1 and B of 4 are stored as a = 1 and b = 3.
    const Extended na = aKnown ? Component(a.value, i) : FormulaValue(textA[i]);
    const Extended nb = FormulaValue(textB[i]);
    const Extended diff = CheckedResult([&] { return nb - na; });
    Component(a.value, i) = na;
    Component(b.value, i) = diff;
}

// Derives the coefficients from the current vectors, so that a plane entered by vectors can be
// shown and checked in the normal and coordinate forms. The result is complete before the first
// slot is written, and the changed flags of the coefficients stay untouched.
void StoreNormalForm(const PleObjectSlots& o) {
    const TKoordForm k =
        CheckedResult([&] { return PlaneNormalForm(o.a.value, o.b.value, o.c.value); });
    o.k[0]->value = k.n.x;
    o.k[1]->value = k.n.y;
    o.k[2]->value = k.n.z;
    o.k[3]->value = k.d;
}

// The radius behind value v of the quantity named by selectorText.
Extended RadiusOfQuantity(Extended v, const std::string& selectorText, int object) {
    // The comparison is with the items of this object's own selector in the current language. A
    // text that matches neither item means the number is a radius already and is returned
    // unconverted.
    const int idx = object == 2 ? 1 : 0;
    const bool volume = selectorText == LangText(kVolumeEntry[idx]);
    const bool surface = !volume && selectorText == LangText(kSurfaceEntry[idx]);
    if (!volume && !surface) return v;
    return CheckedResult([&] { return volume ? RadiusFromVolume(v) : RadiusFromSurface(v); });
}

// Each form reads just the edits it uses, so flags of fields outside the form survive until a form
// that uses them is read or the flags are cleared.
void ReadObject(GeometryPageState& s, const PleEditTexts& edits, int kind, int object) {
    const PleObjectSlots o = PleSlotsOf(s, object);
    const ObjectTexts t = TextsOf(edits, object);
    switch (kind) {
    case 0:
        ReadVektorInput(t.a[0], t.a[1], t.a[2], o.a);
        break;
    case 1:
        ReadVektorInput(t.a[0], t.a[1], t.a[2], o.a);
        ReadVektorInput(t.b[0], t.b[1], t.b[2], o.b);
        break;
    case 2:
    case 4: {
        bool changed = false;
        bool aRead[3] = {false, false, false};
        // A stored difference depends on both points, so a change of either one needs both texts.
        // If A goes from 1 to 2 while B stays 4, b must fall from 3 to 2; otherwise B would move
        // along with A.
        for (int i = 0; i < 3; ++i)
            if (ChangedFlag(o.a, i) || ChangedFlag(o.b, i)) {
                ReadPointComponent(t.a, t.b, i, false, o.a, o.b);
                aRead[i] = changed = true;
            }
        if (kind == 4)
            for (int i = 0; i < 3; ++i)
                if (ChangedFlag(o.a, i) || ChangedFlag(o.c, i)) {
                    ReadPointComponent(t.a, t.c, i, aRead[i], o.a, o.c);
                    changed = true;
                }
        // The flags fall only after all components have been read. If a text fails, they are still
        // set and the next reading computes the affected components again.
        SetFlags(o.a, false);
        SetFlags(o.b, false);
        if (kind == 4) {
            SetFlags(o.c, false);
            if (changed) StoreNormalForm(o);
        }
        break;
    }
    case 3: {
        // Taken before the three reads, because they work on the same flags and the answer is
        // still needed afterwards.
        const bool changed = AnyFlag(o.a) || AnyFlag(o.b) || AnyFlag(o.c);
        ReadVektorInput(t.a[0], t.a[1], t.a[2], o.a);
        ReadVektorInput(t.b[0], t.b[1], t.b[2], o.b);
        ReadVektorInput(t.c[0], t.c[1], t.c[2], o.c);
        if (changed) StoreNormalForm(o);
        break;
    }
    case 5: // the normal form is shown only
        break;
    case 6: {
        bool changed = false;
        for (TValueInput* k : o.k)
            changed = changed || k->changed;
        // Without a new coefficient the vectors stay as they are. Converting anyway could replace
        // the point and directions the user entered by others that describe the same plane.
        if (!changed) break;
        for (int i = 0; i < 4; ++i)
            ReadValueInput(*t.k[i], *o.k[i]);
        // The vectors are replaced together once the conversion has succeeded, so a, b and c do
        // not mix two planes.
        const TEbene e = CheckedResult([&] {
            return CoordToParamForm({o.k[0]->value, o.k[1]->value, o.k[2]->value}, o.k[3]->value);
        });
        o.a.value = e.a;
        o.b.value = e.b;
        o.c.value = e.c;
        break;
    }
    case 7:
        ReadVektorInput(t.a[0], t.a[1], t.a[2], o.a);
        // The number is read under the quantity the selector shows now, and it may be a formula.
        // The flag is cleared last, so a failed evaluation or conversion leaves the edit pending.
        if (o.r.changed) {
            o.r.value = RadiusOfQuantity(FormulaValue(t.r), t.kug, object);
            o.r.changed = false;
        }
        break;
    default: // an unknown code reads nothing
        break;
    }
}

// Drops pending edits without reading them; the values stay.
void ClearObjectFlags(GeometryPageState& s, int object) {
    const PleObjectSlots o = PleSlotsOf(s, object);
    SetFlags(o.a, false);
    SetFlags(o.b, false);
    SetFlags(o.c, false);
    for (TValueInput* k : o.k)
        k->changed = false;
    o.r.changed = false;
}

void WriteVektor(std::array<std::optional<std::string>, 3>& w, const TVektor& v, int precision) {
    const std::array<std::string, 3> texts = VektorInputTexts(v, precision);
    for (int i = 0; i < 3; ++i)
        w[i] = texts[i];
}

// Fills just the edits that belong to the form. The others stay empty optionals, so the page
// leaves their texts alone.
void ShowObject(const GeometryPageState& s, PleEditWrites& writes, int kind, int object,
                int precision) {
    const PleConstObjectSlots o = PleSlotsOf(s, object);
    const ObjectWrites w = WritesOf(writes, object);
    const TVektor a = o.a.value;
    switch (kind) {
    case 0:
        WriteVektor(w.a, a, precision);
        break;
    case 1:
    case 3:
        WriteVektor(w.a, a, precision);
        WriteVektor(w.b, o.b.value, precision);
        if (kind == 3) WriteVektor(w.c, o.c.value, precision);
        break;
    case 2:
    case 4: {
        // Starts from clear flags so that an earlier error is not blamed on these sums. They undo
        // the subtraction made when reading: a = 1 and b = 3 show B as 4.
        ClearFloatFlags();
        const TVektor pb = CheckedResult([&] { return VAdd(a, o.b.value); });
        const TVektor pc =
            kind == 4 ? CheckedResult([&] { return VAdd(a, o.c.value); }) : ZeroVektor;
        WriteVektor(w.a, a, precision);
        WriteVektor(w.b, pb, precision);
        if (kind == 4) WriteVektor(w.c, pc, precision);
        break;
    }
    // Shows the coefficients divided by the length of the normal, while the slots keep the
    // undivided values. Coefficients 0, 3, 4, 10 have length 5 and appear as 0, 0.6, 0.8, 2.
    case 5: {
        Extended k[4] = {0, 0, 0, 0};
        ClearFloatFlags();
        Extended len = VLength({o.k[0]->value, o.k[1]->value, o.k[2]->value});
        SettleValue(len);
        // A zero normal cannot be scaled; the four zeros set above are shown instead of dividing
        // by zero.
        if (len > 0)
            for (int i = 0; i < 4; ++i) {
                k[i] = o.k[i]->value / len;
                SettleValue(k[i]);
            }
        // One test covers the length and all quotients, and it comes before any of the texts is
        // made.
        CheckFloatFlags();
        for (int i = 0; i < 4; ++i)
            *w.k[i] = ValueInputText(k[i], precision);
        break;
    }
    // Shown as stored, without scaling, so the numbers can differ from those of the normal form
    // for the same plane.
    case 6:
        for (int i = 0; i < 4; ++i)
            *w.k[i] = ValueInputText(o.k[i]->value, precision);
        break;
    case 7:
        WriteVektor(w.a, a, precision);
        w.r = SphereQuantityText(o.r.value, o.kugIndex, precision);
        break;
    default:
        break;
    }
}

} // namespace

void ReadPLEValues(GeometryPageState& s, const PleEditTexts& t, int kind1, int kind2,
                   bool startupDone) {
    ClearFloatFlags();
    // The flags are dropped here, so texts changed before this point are not read later unless
    // they are flagged again.
    if (!startupDone) {
        ClearObjectFlags(s, 1);
        ClearObjectFlags(s, 2);
        return;
    }
    // Object 1 comes first: if one of its edits fails, object 2 is not read and its flags remain
    // set.
    ReadObject(s, t, kind1, 1);
    ReadObject(s, t, kind2, 2);
}

PleEditWrites ShowPLEValues(const GeometryPageState& s, int kind1, int kind2, int precision) {
    PleEditWrites w;
    ShowObject(s, w, kind1, 1, precision);
    ShowObject(s, w, kind2, 2, precision);
    return w;
}

// Judges the slots, not the texts, so pending edits must have been read before. The state is not
// changed: a plane that counts as a line here keeps its type code and vectors.
int CheckBody(const GeometryPageState& s, int kind, int object, std::vector<std::string>& memo) {
    const PleConstObjectSlots o = PleSlotsOf(s, object);
    const std::string d = object == 2 ? "2" : "1";
    const TVektor a = o.a.value;
    const TVektor b = o.b.value;
    const TVektor c = o.c.value;
    const std::string line = "G" + d + LangText(Txt::NotALine);
    const std::string plane = "E" + d + LangText(Txt::NotAPlane);
    switch (kind) {
    case 1:
        if (VIsZero(b)) {
            memo.push_back(line + "b" + d + "=0 !");
            return kBodyPoint;
        }
        return kBodyLineAB;
    case 2: {
        // An overflow here must stop the calculation before any message line.
        const TVektor p = CheckedResult([&] { return VSub(a, b); });
        // Compares A with its mirror image a - b, which equals A when the difference b is zero or
        // too small to alter a.
        if (VEqual(p, a)) {
            memo.push_back(line + "a" + d + " = b" + d + "!");
            return kBodyPoint;
        }
        return kBodyLineAB;
    }
    case 3:
        if (VIsZero(b) && VIsZero(c)) {
            memo.push_back(plane + "b" + d + " = c" + d + " = 0 !");
            return kBodyPoint;
        }
        // With b gone the line runs along c, which is why this case has its own kind; the cases
        // below can all use b.
        if (VIsZero(b)) {
            memo.push_back(plane + "b" + d + " = 0 !");
            return kBodyLineAC;
        }
        if (VIsZero(c)) {
            memo.push_back(plane + "c" + d + " = 0 !");
            return kBodyLineAB;
        }
        if (VEqual(b, c)) {
            memo.push_back(plane + "b" + d + " = c" + d + "!");
            return kBodyLineAB;
        }
        return kBodyPlane;
    case 4: {
        // Subtraction can only overflow: one test each gives the same message.
        const TVektor p = CheckedResult([&] { return VSub(a, b); });
        const TVektor q = CheckedResult([&] { return VSub(a, c); });
        // Here all three points coincide. It has to precede the pair tests, since the first of
        // them would also hold and return a line without a direction.
        if (VEqual(a, p) && VEqual(p, q)) {
            memo.push_back(plane + "a" + d + " = b" + d + " = c" + d + "!");
            return kBodyPoint;
        }
        if (VEqual(a, p)) {
            memo.push_back(plane + "a" + d + " = b" + d + "!");
            return kBodyLineAC;
        }
        if (VEqual(p, q)) {
            memo.push_back(plane + "b" + d + " = c" + d + "!");
            return kBodyLineAB;
        }
        // C falls on A, so c is useless as a direction and the line through A and B remains.
        if (VEqual(a, q)) {
            memo.push_back(plane + "a" + d + " = c" + d + "!");
            return kBodyLineAB;
        }
        return kBodyPlane;
    }
    // Both forms test the coefficients, which reading keeps in step with the vectors. The constant
    // k[3] is ignored because it cannot make up for a zero normal.
    case 5:
    case 6:
        if (o.k[0]->value == 0 && o.k[1]->value == 0 && o.k[2]->value == 0) {
            memo.push_back(plane + "a" + d + " = b" + d + " = c" + d + " = 0 !");
            return kBodyPoint;
        }
        return kBodyPlane;
    case 7:
        if (o.r.value == 0) {
            memo.push_back("K" + d + LangText(Txt::NotASphere) + d + " = 0 !");
            return kBodyPoint;
        }
        return kBodySphere;
    default: // 0 and unknown codes: the point a
        return kBodyPoint;
    }
}

// Fresh records reset value and flag together. The chosen sphere quantity and the remembered
// selector text are kept; "0" fits any quantity, as a sphere of radius 0 has no volume or surface.
PleEditWrites ClearPLEValues(GeometryPageState& s) {
    PleEditWrites w;
    for (int object = 1; object <= 2; ++object) {
        const PleObjectSlots o = PleSlotsOf(s, object);
        for (TVektorInput* v : {&o.a, &o.b, &o.c})
            *v = TVektorInput{};
        for (TValueInput* k : o.k)
            *k = TValueInput{};
        o.r = TValueInput{};
        const ObjectWrites ow = WritesOf(w, object);
        for (auto* g : {&ow.a, &ow.b, &ow.c})
            for (auto& e : *g)
                e = "0";
        for (auto* k : ow.k)
            *k = "0";
        ow.r = "0";
    }
    return w;
}

std::string SphereQuantityText(Extended r, int index, int precision) {
    // Any index but 1 and 2 shows the radius itself, which needs no arithmetic and so cannot fail
    // by overflow here. For radius 1, index 1 gives about 4.18879 and index 2 about 12.56637.
    if (index != 1 && index != 2) return NumText(r, precision);
    ClearFloatFlags();
    const Extended q =
        CheckedResult([&] { return index == 1 ? SphereVolume(r) : SphereSurface(r); });
    return NumText(q, precision);
}

void PleKugEnter(GeometryPageState& s, int object, const std::string& selectorText,
                 const std::string& radiusText) {
    const PleObjectSlots o = PleSlotsOf(s, object);
    // Remembered before the number is examined, so the text is stored even when the conversion
    // below throws.
    o.enterText = selectorText;
    // An unflagged edit already agrees with the slot. Reading its rounded text back would cost
    // digits of the stored radius.
    if (!o.r.changed) return;
    ClearFloatFlags();
    Extended v = 0;
    if (!TextToExtended(radiusText, DecimalSeparator(), v))
        throw QuadrelError(FormatMessage(kMsgNotAFloat, radiusText));
    // The pending number was typed under the quantity selected so far, so it must be converted
    // before the selection moves on.
    o.r.value = RadiusOfQuantity(v, o.enterText, object);
    o.r.changed = false;
}

// Works from the stored radius and drops the flag, so a number still pending in the edit would be
// lost. PleKugEnter has to take it first.
std::string PleKugChange(GeometryPageState& s, int object, int index, int precision) {
    const PleObjectSlots o = PleSlotsOf(s, object);
    // The text first: when it cannot be computed the state stays as it was.
    std::string text = SphereQuantityText(o.r.value, index, precision);
    o.kugIndex = index;
    o.r.changed = false;
    return text;
}

PleObject PleObjectOfCode(int kind) {
    if (kind == 1 || kind == 2) return PleObject::Line;
    if (kind >= 3 && kind <= 6) return PleObject::Plane;
    if (kind == 7) return PleObject::Sphere;
    return PleObject::Point;
}

// The members start as false, and each type switches on what it needs. The form index matters to
// the field groups of planes only; a line shows a and b in either of its forms.
PleLayout SetPLELayout(PleObject type1, PleObject type2, int curFormIndex) {
    PleLayout l;
    const PleObject types[2] = {type1, type2};
    for (int i = 0; i < 2; ++i) {
        PleObjectLayout& o = l.object[i];
        switch (types[i]) {
        case PleObject::Point:
            o.aEdits = o.aImage = true;
            break;
        case PleObject::Line:
            o.aEdits = o.aImage = o.b = true;
            break;
        case PleObject::Plane:
            if (curFormIndex < 2)
                o.aEdits = o.aImage = o.b = o.c = true;
            else
                o.coefficients = true;
            break;
        case PleObject::Sphere:
            o.aEdits = o.sphere = true;
            break;
        }
    }
    // Form 2 is the normal form, whose coefficients are calculated and not entered.
    l.coefficientsEnabled = curFormIndex != 2;
    l.ppnkVisible = type1 == PleObject::Plane || type2 == PleObject::Plane;
    // One radio group is shown at most, and planes take precedence: a line beside a plane follows
    // the plane's group.
    l.papuVisible = (type1 == PleObject::Line || type2 == PleObject::Line) && !l.ppnkVisible;
    return l;
}

/*
 * Follows the numbers of two geometric objects from the edit texts into the page state and back.
 * ReadPLEValues parses the texts of flagged edits into the slots of GeometryPageState, CheckBody
 * judges the stored body, and ShowPLEValues returns the texts to write, with unset entries for
 * edits to leave alone. Point forms store differences from A but show points, so reading subtracts
 * and showing adds. The sphere slot holds a radius, whichever quantity the selector shows. Failed
 * reads must leave value and flag as they were. Language offset and decimal separator are global,
 * so the fixture sets them before each test that uses it.
 */
#include "geometry/pleinput.h"

#include <functional>

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/fpcheck.h"
#include "core/numtext.h"
#include "core/separator.h"
#include "geometry/globals.h"
#include "text/alltext.h"

namespace {

// Counts significant digits, not decimals: 4*pi appears below as 12.5663706143592, with 15 digits
// in all.
constexpr int kPrec = 15;

class PleInput : public ::testing::Test {
protected:
    // The texts are set up once for the suite. The tests only switch LangOffset, which picks the
    // language on lookup.
    static void SetUpTestSuite() { AllTextInit(); }
    void SetUp() override {
        LangOffset = 0;
        // Number texts in the tests are written with a point, whatever the machine's locale says.
        // A test that switches to a comma need not switch back, because the next SetUp does.
        OverrideDecimalSeparator('.');
        ClearFloatFlags(); // a handler starts with clear flags
    }
    void TearDown() override { OverrideDecimalSeparator(0); }
};

// Sets the three flags as well as the value, so a test that flags a single component has to do it
// after this call. With the default the slot looks stored but not typed.
void SetVektor(TVektorInput& v, TVektor value, bool flag = false) {
    v.value = value;
    v.changedX = v.changedY = v.changedZ = flag;
}

// Compares without tolerance, so the tests use inputs whose results are exact. 0 and -0 count as
// equal, and a NaN component makes the result false.
bool Same(const TVektor& a, const TVektor& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

::testing::AssertionResult VektorIs(const TVektor& v, const TVektor& expected) {
    if (Same(v, expected)) return ::testing::AssertionSuccess();
    // Narrowing to double is for the printout only. Values that differ just in the last extended
    // digits can therefore look the same in the failure text although the comparison told them
    // apart.
    return ::testing::AssertionFailure()
           << "(" << static_cast<double>(v.x) << ", " << static_cast<double>(v.y) << ", "
           << static_cast<double>(v.z) << ") expected (" << static_cast<double>(expected.x) << ", "
           << static_cast<double>(expected.y) << ", " << static_cast<double>(expected.z) << ")";
}

bool NoFlag(const TVektorInput& v) {
    return !v.changedX && !v.changedY && !v.changedZ;
}

// What the page does with the writes: set the edit texts, and each write
// raises the edit's change event, which flags the slot behind the edit.
void Apply(const PleEditWrites& w, PleEditTexts& t, GeometryPageState& s) {
    // An empty optional skips both the text and the flag, so edits outside the shown form keep
    // what they had. A written entry raises its flag even if the new text equals the old one.
    auto group = [](const std::array<std::optional<std::string>, 3>& src,
                    std::array<std::string, 3>& dst, TVektorInput& slot) {
        bool* flags[3] = {&slot.changedX, &slot.changedY, &slot.changedZ};
        for (int i = 0; i < 3; ++i)
            if (src[i]) {
                dst[i] = *src[i];
                *flags[i] = true;
            }
    };
    auto one = [](const std::optional<std::string>& src, std::string& dst, TValueInput& slot) {
        if (src) {
            dst = *src;
            slot.changed = true;
        }
    };
    group(w.a1, t.a1, s.Pa1);
    group(w.b1, t.b1, s.Pb1);
    group(w.c1, t.c1, s.Pc1);
    group(w.a2, t.a2, s.Pa2);
    group(w.b2, t.b2, s.Pb2);
    group(w.c2, t.c2, s.Pc2);
    one(w.ka1, t.ka1, s.Pka1);
    one(w.kb1, t.kb1, s.Pkb1);
    one(w.kc1, t.kc1, s.Pkc1);
    one(w.kd1, t.kd1, s.Pkd1);
    one(w.ka2, t.ka2, s.Pka2);
    one(w.kb2, t.kb2, s.Pkb2);
    one(w.kc2, t.kc2, s.Pkc2);
    one(w.kd2, t.kd2, s.Pkd2);
    one(w.r1, t.r1, s.PKugR1);
    one(w.r2, t.r2, s.PKugR2);
}

// An empty result means that nothing was thrown, so comparing with a non-empty message also proves
// the throw. Exceptions of other types are not caught and fail the test by themselves.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const QuadrelError& e) {
        return e.what();
    }
    return "";
}

// ---- CheckBody ----

struct BodyCase {
    int kind;
    // Objects count from 1 here: 1 stands for the slots ending in 1, 2 for those ending in 2.
    int object;
    TVektor a, b, c;
    // Coefficients in the order ka, kb, kc, kd; the first three form the normal and the last is
    // the right-hand side.
    Extended k[4];
    Extended r;
    int expected;
    const char* message; // "" for none
};

// Kinds 2 and 4 take b and c as differences, so a zero b means that B equals A and the message
// reads a1 = b1 instead of b1 = 0. For example a = (1, 1, 1), b = 0 and c = (0, 1, 0) stand for A
// = B = (1, 1, 1) and C = (1, 2, 1), which leaves the line AC.
const BodyCase kBodyCases[] = {
    {0, 1, {1, 2, 3}, {}, {}, {}, 1, kBodyPoint, ""},
    {1, 1, {1, 2, 3}, {0, 0, 0}, {}, {}, 1, kBodyPoint, "G1 ist keine Gerade, weil b1=0 !"},
    {1, 2, {1, 2, 3}, {0, 0, 1}, {}, {}, 1, kBodyLineAB, ""},
    // point form: b holds B - A
    {2, 1, {1, 2, 3}, {0, 0, 0}, {}, {}, 1, kBodyPoint, "G1 ist keine Gerade, weil a1 = b1!"},
    {2, 2, {1, 2, 3}, {0, 1, 0}, {}, {}, 1, kBodyLineAB, ""},
    {3, 1, {1, 1, 1}, {}, {}, {}, 1, kBodyPoint, "E1 ist keine Ebene, weil b1 = c1 = 0 !"},
    {3, 1, {1, 1, 1}, {}, {0, 0, 2}, {}, 1, kBodyLineAC, "E1 ist keine Ebene, weil b1 = 0 !"},
    {3, 2, {1, 1, 1}, {1, 0, 0}, {}, {}, 1, kBodyLineAB, "E2 ist keine Ebene, weil c2 = 0 !"},
    {3,
     1,
     {1, 1, 1},
     {1, 2, 3},
     {1, 2, 3},
     {},
     1,
     kBodyLineAB,
     "E1 ist keine Ebene, weil b1 = c1!"},
    // parallel but not equal directions pass
    {3, 1, {1, 1, 1}, {2, 4, 6}, {1, 2, 3}, {}, 1, kBodyPlane, ""},
    {3, 2, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {}, 1, kBodyPlane, ""},
    // plane point form: b = B - A, c = C - A
    {4, 2, {1, 1, 1}, {}, {}, {}, 1, kBodyPoint, "E2 ist keine Ebene, weil a2 = b2 = c2!"},
    {4, 1, {1, 1, 1}, {}, {0, 1, 0}, {}, 1, kBodyLineAC, "E1 ist keine Ebene, weil a1 = b1!"},
    {4,
     1,
     {1, 1, 1},
     {0, 1, 0},
     {0, 1, 0},
     {},
     1,
     kBodyLineAB,
     "E1 ist keine Ebene, weil b1 = c1!"},
    {4, 1, {1, 1, 1}, {0, 1, 0}, {}, {}, 1, kBodyLineAB, "E1 ist keine Ebene, weil a1 = c1!"},
    {4, 2, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}, {}, 1, kBodyPlane, ""},
    {5, 1, {}, {}, {}, {0, 0, 0, 4}, 1, kBodyPoint, "E1 ist keine Ebene, weil a1 = b1 = c1 = 0 !"},
    {5, 2, {}, {}, {}, {0, 0, 1, 4}, 1, kBodyPlane, ""},
    {6, 2, {}, {}, {}, {0, 0, 0, 0}, 1, kBodyPoint, "E2 ist keine Ebene, weil a2 = b2 = c2 = 0 !"},
    {6, 1, {}, {}, {}, {1, 0, 0, 0}, 1, kBodyPlane, ""},
    {7, 2, {1, 2, 3}, {}, {}, {}, 0, kBodyPoint, "K2 ist keine Kugel, weil r2 = 0 !"},
    {7, 1, {1, 2, 3}, {}, {}, {}, -0.0L, kBodyPoint, "K1 ist keine Kugel, weil r1 = 0 !"},
    {7, 1, {1, 2, 3}, {}, {}, {}, -2, kBodySphere, ""},
    {7, 2, {1, 2, 3}, {}, {}, {}, 0.5L, kBodySphere, ""},
    {9, 1, {1, 2, 3}, {}, {}, {}, 1, kBodyPoint, ""}, // unknown code
};

TEST_F(PleInput, CheckBodyTable) {
    for (const BodyCase& c : kBodyCases) {
        GeometryPageState s;
        // Only the tested object gets the row's values. The other one keeps its defaults, so a
        // check that looked at the wrong slots would give a different result.
        const bool two = c.object == 2;
        SetVektor(two ? s.Pa2 : s.Pa1, c.a);
        SetVektor(two ? s.Pb2 : s.Pb1, c.b);
        SetVektor(two ? s.Pc2 : s.Pc1, c.c);
        TValueInput* k[4] = {&s.Pka1, &s.Pkb1, &s.Pkc1, &s.Pkd1};
        if (two) {
            k[0] = &s.Pka2;
            k[1] = &s.Pkb2;
            k[2] = &s.Pkc2;
            k[3] = &s.Pkd2;
        }
        for (int i = 0; i < 4; ++i)
            k[i]->value = c.k[i];
        (two ? s.PKugR2 : s.PKugR1).value = c.r;
        // A list that is not empty at the start reveals whether the message is appended or the
        // earlier entries are lost.
        std::vector<std::string> memo{"before"};
        EXPECT_EQ(CheckBody(s, c.kind, c.object, memo), c.expected) << c.message;
        std::vector<std::string> expected{"before"};
        if (*c.message) expected.push_back(c.message);
        EXPECT_EQ(memo, expected) << "kind " << c.kind;
    }
}

TEST_F(PleInput, CheckBodyMessageInEnglish) {
    LangOffset = 1000;
    GeometryPageState s;
    std::vector<std::string> memo;
    // A fresh state does not have a zero radius to offer for granted: the second sphere's starts
    // at 1, as a later test expects. The message for r1 needs the zero set here.
    s.PKugR1.value = 0;
    EXPECT_EQ(CheckBody(s, 1, 1, memo), kBodyPoint);
    EXPECT_EQ(CheckBody(s, 3, 2, memo), kBodyPoint);
    EXPECT_EQ(CheckBody(s, 7, 1, memo), kBodyPoint);
    EXPECT_EQ(memo, (std::vector<std::string>{"G1 is not a line, because b1=0 !",
                                              "E2 is not a plane, because b2 = c2 = 0 !",
                                              "K1 is not a sphere, because r1 = 0 !"}));
}

TEST_F(PleInput, CheckBodyOverflowRaisesBeforeAnyMessage) {
    // Point forms store B - A; testing A - (B - A) can overflow.
    for (int kind : {2, 4}) {
        GeometryPageState s;
        SetVektor(s.Pa1, {5e4931L, 0, 0});
        SetVektor(s.Pb1, {-1e4932L, 0, 0});
        SetVektor(s.Pc1, {-1e4932L, 0, 0});
        std::vector<std::string> memo;
        ClearFloatFlags();
        // The inner handler checks the text and throws again, so that EXPECT_THROW still sees the
        // exception and can check its type.
        EXPECT_THROW(
            try { CheckBody(s, kind, 1, memo); } catch (const QuadrelError& e) {
                EXPECT_STREQ(e.what(), kMsgOverflow);
                throw;
            },
            QuadrelError)
            << "kind " << kind;
        // The overflow has to surface before a message is added; otherwise the user would get a
        // verdict drawn from a meaningless sum.
        EXPECT_TRUE(memo.empty());
    }
}

// ---- ReadPLEValues ----

TEST_F(PleInput, BeforeStartupNothingIsReadAndFlagsAreCleared) {
    GeometryPageState s;
    SetVektor(s.Pa1, {1, 2, 3}, true);
    SetVektor(s.Pb2, {4, 5, 6}, true);
    s.Pkd1.changed = s.Pka2.changed = s.PKugR2.changed = true;
    PleEditTexts t;
    // Had these texts been read, the slots could not still hold 1, 2, 3 and 4, 5, 6 afterwards.
    t.a1 = {"bad", "bad", "bad"};
    t.b2 = {"bad", "bad", "bad"};
    // The last argument says that start-up is not finished. Reading is then skipped for both
    // objects, yet the flags are dropped, including those of fields that do not belong to kinds 2
    // and 7.
    ReadPLEValues(s, t, 2, 7, false);
    EXPECT_TRUE(VektorIs(s.Pa1.value, {1, 2, 3}));
    EXPECT_TRUE(VektorIs(s.Pb2.value, {4, 5, 6}));
    EXPECT_TRUE(NoFlag(s.Pa1) && NoFlag(s.Pb2));
    EXPECT_FALSE(s.Pkd1.changed || s.Pka2.changed || s.PKugR2.changed);
    EXPECT_EQ(s.PKugR2.value, 1);
}

TEST_F(PleInput, PointAndParameterFormLine) {
    GeometryPageState s;
    PleEditTexts t;
    // Edit texts are expressions, not just numbers: "2*3" must arrive as 6.
    t.a1 = {"1", "2", "2*3"};
    t.b1 = {"0", "0", "1"};
    t.a2 = {"7", "8", "9"};
    SetVektor(s.Pa1, {}, true);
    SetVektor(s.Pb1, {}, true);
    SetVektor(s.Pa2, {}, true);
    // Object 2 is read as a point, kind 0, so its b slot has to come through unchanged.
    SetVektor(s.Pb2, {5, 5, 5}, false);
    ReadPLEValues(s, t, 1, 0, true);
    EXPECT_TRUE(VektorIs(s.Pa1.value, {1, 2, 6}));
    EXPECT_TRUE(VektorIs(s.Pb1.value, {0, 0, 1}));
    EXPECT_TRUE(VektorIs(s.Pa2.value, {7, 8, 9}));
    EXPECT_TRUE(VektorIs(s.Pb2.value, {5, 5, 5}));
    EXPECT_TRUE(NoFlag(s.Pa1) && NoFlag(s.Pb1) && NoFlag(s.Pa2));
}

TEST_F(PleInput, PointFormRecomputesOnlyFlaggedComponents) {
    GeometryPageState s;
    SetVektor(s.Pa1, {1, 2, 3});
    SetVektor(s.Pb1, {1, 1, 1}); // B = (2, 3, 4)
    PleEditTexts t;
    t.a1 = {"5", "2", "3"};
    t.b1 = {"2", "10", "4"};
    s.Pa1.changedX = true; // only A.x was typed
    s.Pb1.changedY = true; // and B.y
    // A component is recomputed if A or B is flagged there, and then both texts are read. For x
    // this gives b.x = 2 - 5 = -3, although B.x was not typed; for y it gives b.y = 10 - 2 = 8; z
    // has no flag and stays 1.
    ReadPLEValues(s, t, 2, 0, true);
    EXPECT_TRUE(VektorIs(s.Pa1.value, {5, 2, 3}));
    EXPECT_TRUE(VektorIs(s.Pb1.value, {-3, 8, 1}));
    EXPECT_TRUE(NoFlag(s.Pa1) && NoFlag(s.Pb1));

    // stale texts of unflagged components are not read
    t.b1[2] = "100";
    // With A.x = 0 and the text of B.x still 2, b.x becomes 2 - 0 = 2. The z component keeps 1
    // despite the text "100".
    s.Pa1.changedX = true;
    t.a1[0] = "0";
    ReadPLEValues(s, t, 2, 0, true);
    EXPECT_TRUE(VektorIs(s.Pb1.value, {2, 8, 1}));
}

TEST_F(PleInput, PlaneParameterFormKeepsCoordinateForm) {
    GeometryPageState s;
    PleEditTexts t;
    t.a2 = {"0", "0", "1"};
    t.b2 = {"1", "0", "0"};
    t.c2 = {"0", "1", "0"};
    s.Pa2.changedZ = true;
    s.Pb2.changedX = true;
    s.Pc2.changedY = true;
    ReadPLEValues(s, t, 0, 3, true);
    EXPECT_TRUE(VektorIs(s.Pa2.value, {0, 0, 1}));
    // The coordinate form follows from the vectors: the normal is b x c = (1, 0, 0) x (0, 1, 0) =
    // (0, 0, 1), and the right-hand side is its product with a = (0, 0, 1), which is 1.
    EXPECT_EQ(s.Pka2.value, 0);
    EXPECT_EQ(s.Pkb2.value, 0);
    EXPECT_EQ(s.Pkc2.value, 1);
    EXPECT_EQ(s.Pkd2.value, 1);

    // nothing flagged: the coordinate form is left alone
    s.Pkd2.value = 99;
    ReadPLEValues(s, t, 0, 3, true);
    EXPECT_EQ(s.Pkd2.value, 99);
}

TEST_F(PleInput, PlanePointFormStoresDifferencesAndCoordinateForm) {
    GeometryPageState s;
    PleEditTexts t;
    t.a1 = {"1", "0", "0"};
    t.b1 = {"0", "1", "0"};
    t.c1 = {"0", "0", "1"};
    SetVektor(s.Pa1, {}, true);
    SetVektor(s.Pb1, {}, true);
    SetVektor(s.Pc1, {}, true);
    ReadPLEValues(s, t, 4, 0, true);
    EXPECT_TRUE(VektorIs(s.Pa1.value, {1, 0, 0}));
    // b = B - A = (0 - 1, 1 - 0, 0 - 0), and c is formed the same way from C. Their cross product
    // is (1, 1, 1), and its product with A = (1, 0, 0) gives the right-hand side 1.
    EXPECT_TRUE(VektorIs(s.Pb1.value, {-1, 1, 0}));
    EXPECT_TRUE(VektorIs(s.Pc1.value, {-1, 0, 1}));
    EXPECT_TRUE(NoFlag(s.Pa1) && NoFlag(s.Pb1) && NoFlag(s.Pc1));
    EXPECT_EQ(s.Pka1.value, 1);
    EXPECT_EQ(s.Pkb1.value, 1);
    EXPECT_EQ(s.Pkc1.value, 1);
    EXPECT_EQ(s.Pkd1.value, 1);

    // changing A.x alone moves b.x and c.x, the shown B and C stay
    t.a1[0] = "2";
    s.Pa1.changedX = true;
    ReadPLEValues(s, t, 4, 0, true);
    // The text of B.x is still 0, so the stored difference must become 0 - 2 = -2 to keep B where
    // it is shown. The same holds for C.x.
    EXPECT_TRUE(VektorIs(s.Pb1.value, {-2, 1, 0}));
    EXPECT_TRUE(VektorIs(s.Pc1.value, {-2, 0, 1}));
    EXPECT_EQ(s.Pkd1.value, 2); // x + 2y + 2z = 2
}

// Component i of A is read once for B and C alike, or for C alone when only
// C's field is flagged.
TEST_F(PleInput, PlanePointFormReadsEachFlaggedComponent) {
    GeometryPageState s;
    PleEditTexts t;
    // The text "1/0" for A.z must do no harm in the first read, because no z field is flagged
    // there.
    t.a1 = {"5", "7", "1/0"};
    t.b1 = {"6", "0", "0"};
    t.c1 = {"8", "10", "0"};
    SetVektor(s.Pa1, {1, 2, 3});
    SetVektor(s.Pb1, {4, 4, 4});
    SetVektor(s.Pc1, {9, 9, 9});
    s.Pb1.changedX = true; // A.x for B and C
    s.Pc1.changedX = true;
    s.Pc1.changedY = true; // A.y for C only
    ReadPLEValues(s, t, 4, 0, true);
    // x gives b.x = 6 - 5 = 1 and c.x = 8 - 5 = 3. For y the flag of C alone is enough to store
    // A.y = 7 and c.y = 10 - 7 = 3, while b.y stays 4.
    EXPECT_TRUE(VektorIs(s.Pa1.value, {5, 7, 3}));
    EXPECT_TRUE(VektorIs(s.Pb1.value, {1, 4, 4}));
    EXPECT_TRUE(VektorIs(s.Pc1.value, {3, 3, 9}));
    EXPECT_TRUE(NoFlag(s.Pa1) && NoFlag(s.Pb1) && NoFlag(s.Pc1));

    // A failing A.z, flagged through C only, leaves the slots as they were.
    s.Pc1.changedZ = true;
    EXPECT_EQ(ErrorOf([&] { ReadPLEValues(s, t, 4, 0, true); }), kMsgDivByZero);
    EXPECT_TRUE(VektorIs(s.Pa1.value, {5, 7, 3}));
    EXPECT_TRUE(VektorIs(s.Pc1.value, {3, 3, 9}));
    // The flag survives the failure, so the next read tries the field again instead of taking the
    // old value for the typed one.
    EXPECT_TRUE(s.Pc1.changedZ);
}

TEST_F(PleInput, NormalFormIsNeverRead) {
    GeometryPageState s;
    // The braces give the flag first, then the value: the field counts as typed, and even so kind
    // 5 leaves the stored 2 alone.
    s.Pka1 = {true, 2};
    PleEditTexts t;
    t.ka1 = "7";
    ReadPLEValues(s, t, 5, 0, true);
    EXPECT_EQ(s.Pka1.value, 2);
}

TEST_F(PleInput, CoordinateFormGivesParameterForm) {
    GeometryPageState s;
    PleEditTexts t;
    t.ka1 = "0";
    t.kb1 = "0";
    t.kc1 = "5";
    t.kd1 = "10";
    s.Pka1.changed = s.Pkb1.changed = s.Pkc1.changed = s.Pkd1.changed = true;
    // The equation 5z = 10 meets the z axis at 10 / 5 = 2, which gives the point a. The directions
    // b and c then span the plane z = 2.
    ReadPLEValues(s, t, 6, 0, true);
    EXPECT_TRUE(VektorIs(s.Pa1.value, {0, 0, 2}));
    EXPECT_TRUE(VektorIs(s.Pb1.value, {1, 0, 0}));
    EXPECT_TRUE(VektorIs(s.Pc1.value, {0, 1, 0}));
    EXPECT_FALSE(s.Pka1.changed || s.Pkb1.changed || s.Pkc1.changed || s.Pkd1.changed);

    // With all three normal coefficients zero, 0 = 3 describes no plane. The vectors are then set
    // to zero instead of keeping the previous plane, and no error is raised; it is CheckBody that
    // reports the problem.
    t.kc1 = "0";
    t.kd1 = "3";
    s.Pkc1.changed = s.Pkd1.changed = true;
    ReadPLEValues(s, t, 6, 0, true);
    EXPECT_TRUE(VektorIs(s.Pa1.value, {}));
    EXPECT_TRUE(VektorIs(s.Pb1.value, {}));
    EXPECT_TRUE(VektorIs(s.Pc1.value, {}));
    std::vector<std::string> memo;
    EXPECT_EQ(CheckBody(s, 6, 1, memo), kBodyPoint);
    EXPECT_EQ(memo, std::vector<std::string>{"E1 ist keine Ebene, weil a1 = b1 = c1 = 0 !"});
}

TEST_F(PleInput, SphereQuantityIsReadAsRadius) {
    struct Case {
        int object;
        Txt entry; // selector text
        const char* text;
        Extended radius;
    };
    // The radius is solved from V = 4*pi*r^3/3 or O = 4*pi*r^2, so a surface of 16*pi gives r = 2.
    // A radius typed directly may be negative, and a quantity of 0 gives radius 0 without an
    // error.
    const Case cases[] = {
        {1, Txt::Radius1, "2.5", 2.5L}, {2, Txt::Radius1, "-3", -3},
        {1, Txt::Volume1, "4*pi/3", 1}, {2, Txt::Volume2, "4*pi/3", 1},
        {1, Txt::Surface1, "4*pi", 1},  {2, Txt::Surface2, "16*pi", 2},
        {1, Txt::Surface1, "0", 0},     {2, Txt::Volume2, "0", 0},
    };
    for (const Case& c : cases) {
        GeometryPageState s;
        PleEditTexts t;
        (c.object == 2 ? t.r2 : t.r1) = c.text;
        (c.object == 2 ? t.kug2 : t.kug1) = LangText(c.entry);
        TValueInput& r = c.object == 2 ? s.PKugR2 : s.PKugR1;
        r.changed = true;
        // Both objects are read as spheres, but only the one under test is flagged, so the other
        // one's texts play no part.
        ReadPLEValues(s, t, 7, 7, true);
        EXPECT_EQ(r.value, c.radius) << c.text;
        EXPECT_FALSE(r.changed);
    }
    // The next test writes selector texts as literals, so the German wording is pinned here for
    // one volume and one surface.
    EXPECT_EQ(LangText(Txt::Volume1), "Volumen V1");
    EXPECT_EQ(LangText(Txt::Surface2), "Oberfläche O2");
}

TEST_F(PleInput, ReadErrorsKeepValueAndFlag) {
    struct Case {
        int kind;
        const char* text;
        const char* kugText;
        std::string message;
    };
    // A negative volume is refused just like a negative surface, even though -1 has a real cube
    // root. The product 1e4000*1e4000 = 1e8000 lies far beyond the extended range, which ends near
    // 1.19e4932.
    const Case cases[] = {
        {7, "-1", "Volumen V1", kMsgInvalidOp}, {7, "-1", "Oberfläche O1", kMsgInvalidOp},
        {7, "1e4000*1e4000", "", kMsgOverflow}, {0, "1e4000*1e4000", "", kMsgOverflow},
        {2, "1/0", "", kMsgDivByZero},
    };
    for (const Case& c : cases) {
        GeometryPageState s;
        s.PKugR1 = {true, 5};
        SetVektor(s.Pa1, {1, 2, 3});
        s.Pa1.changedX = true;
        PleEditTexts t;
        t.a1 = {"1", "2", "3"};
        t.b1 = {"1", "2", "3"};
        t.kug1 = c.kugText;
        // The failing text goes into the one flagged field that the kind reads: the radius for a
        // sphere, A.x otherwise.
        if (c.kind == 7)
            t.r1 = c.text;
        else
            t.a1[0] = c.text;
        EXPECT_EQ(ErrorOf([&] { ReadPLEValues(s, t, c.kind, 0, true); }), c.message) << c.text;
        if (c.kind == 7) {
            EXPECT_EQ(s.PKugR1.value, 5);
            EXPECT_TRUE(s.PKugR1.changed);
        } else {
            EXPECT_EQ(s.Pa1.value.x, 1);
            EXPECT_TRUE(s.Pa1.changedX);
        }
    }
}

TEST_F(PleInput, PointFormOverflowKeepsSlots) {
    GeometryPageState s;
    SetVektor(s.Pa1, {1, 2, 3});
    SetVektor(s.Pb1, {1, 1, 1});
    s.Pb1.changedX = true;
    PleEditTexts t;
    t.a1 = {"-1e4932", "2", "3"};
    t.b1 = {"1e4932", "3", "4"};
    // Each text fits the range on its own; it is the difference 1e4932 - (-1e4932) = 2e4932 that
    // overflows. A must not be stored before the difference is known, or a.x would change while
    // b.x keeps its old value.
    EXPECT_EQ(ErrorOf([&] { ReadPLEValues(s, t, 2, 0, true); }), kMsgOverflow);
    EXPECT_TRUE(VektorIs(s.Pa1.value, {1, 2, 3}));
    EXPECT_TRUE(VektorIs(s.Pb1.value, {1, 1, 1}));
    EXPECT_TRUE(s.Pb1.changedX);
}

// ---- ShowPLEValues ----

TEST_F(PleInput, ShowWritesOnlyTheFieldsOfTheForm) {
    GeometryPageState s;
    SetVektor(s.Pa1, {1, 2, 3});
    SetVektor(s.Pb1, {1, 1, 1});
    SetVektor(s.Pc1, {0, 0, -3});
    s.Pka2 = {false, 2};
    s.Pkb2 = {false, -1};
    s.Pkc2 = {false, 0.5L};
    s.Pkd2 = {false, 6};

    // Object 1 is a line in point form, so the second point is shown as a + b = (1, 2, 3) + (1, 1,
    // 1) = (2, 3, 4). Object 2 shows just its four coefficients.
    PleEditWrites w = ShowPLEValues(s, 2, 6, kPrec);
    EXPECT_EQ(w.a1, (std::array<std::optional<std::string>, 3>{"1", "2", "3"}));
    EXPECT_EQ(w.b1, (std::array<std::optional<std::string>, 3>{"2", "3", "4"}));
    EXPECT_FALSE(w.c1[0] || w.ka1 || w.r1 || w.a2[0] || w.b2[0] || w.r2);
    EXPECT_EQ(w.ka2, "2");
    EXPECT_EQ(w.kb2, "-1");
    EXPECT_EQ(w.kc2, NumText(0.5L, kPrec));
    EXPECT_EQ(w.kd2, "6");

    w = ShowPLEValues(s, 4, 0, kPrec);
    EXPECT_EQ(w.b1, (std::array<std::optional<std::string>, 3>{"2", "3", "4"}));
    // C is shown as a + c = (1 + 0, 2 + 0, 3 - 3).
    EXPECT_EQ(w.c1, (std::array<std::optional<std::string>, 3>{"1", "2", "0"}));
    EXPECT_TRUE(w.a2[0] && !w.b2[0] && !w.ka2);

    // Parameter forms show b and c as stored, without adding a, so the same slots now give other
    // texts than under kind 4.
    w = ShowPLEValues(s, 3, 1, kPrec);
    EXPECT_EQ(w.b1, (std::array<std::optional<std::string>, 3>{"1", "1", "1"}));
    EXPECT_EQ(w.c1, (std::array<std::optional<std::string>, 3>{"0", "0", "-3"}));
    EXPECT_TRUE(w.b2[0] && !w.c2[0]);
}

TEST_F(PleInput, NormalFormShownNormalised) {
    GeometryPageState s;
    PleEditTexts t;
    t.ka2 = "2";
    t.kb2 = "2";
    t.kc2 = "1";
    t.kd2 = "6";
    s.Pka2.changed = s.Pkb2.changed = s.Pkc2.changed = s.Pkd2.changed = true;
    ReadPLEValues(s, t, 0, 6, true);
    const PleEditWrites w = ShowPLEValues(s, 0, 5, kPrec);
    // The normal (2, 2, 1) has length 3, so the shown values are 2/3, 2/3, 1/3 and 6/3 = 2.
    EXPECT_EQ(w.ka2, "0.666666666666667");
    EXPECT_EQ(w.kb2, "0.666666666666667");
    EXPECT_EQ(w.kc2, "0.333333333333333");
    EXPECT_EQ(w.kd2, "2");
    // the stored form is untouched
    EXPECT_EQ(s.Pkd2.value, 6);

    // A zero normal has length 0 and cannot be divided by. Zeros are shown for the whole form
    // then, and the stored right-hand side 5 does not appear.
    s.Pka1 = s.Pkb1 = s.Pkc1 = {false, 0};
    s.Pkd1 = {false, 5};
    const PleEditWrites z = ShowPLEValues(s, 5, 0, kPrec);
    EXPECT_EQ(z.ka1, "0");
    EXPECT_EQ(z.kd1, "0");
}

TEST_F(PleInput, SphereShownByQuantity) {
    GeometryPageState s;
    SetVektor(s.Pa2, {1, 0, 0});
    s.PKugR2 = {false, 1};
    // The selector index picks the quantity for the radius 1: 0 shows the radius, 1 the volume
    // 4*pi/3 and 2 the surface 4*pi.
    const std::string expected[3] = {"1", "4.18879020478639", "12.5663706143592"};
    for (int index = 0; index < 3; ++index) {
        s.PLE_Kug2Index = index;
        const PleEditWrites w = ShowPLEValues(s, 0, 7, kPrec);
        EXPECT_EQ(w.r2, expected[index]);
        EXPECT_EQ(w.a2, (std::array<std::optional<std::string>, 3>{"1", "0", "0"}));
        EXPECT_FALSE(w.r1 || w.b2[0]);
    }
    // The volume needs the cube, 1e6000, which overflows. The surface would not do for this case,
    // since the square, 1e4000, still fits.
    s.PKugR2.value = 1e2000L;
    s.PLE_Kug2Index = 1;
    EXPECT_EQ(ErrorOf([&] { ShowPLEValues(s, 0, 7, kPrec); }), kMsgOverflow);
}

// What is shown is what is read back, for every form.
TEST_F(PleInput, ShowThenReadKeepsTheSlots) {
    for (int kind = 0; kind <= 7; ++kind)
        for (int object = 1; object <= 2; ++object) {
            GeometryPageState s;
            // Sphere 1 goes through its surface, 16*pi for r = 2, and comes back rounded. Rounding
            // to 15 digits shifts that number by at most 5e-14, and the radius by about 1e-15,
            // well within the tolerance of 1e-13. Sphere 2 is shown as a plain radius and must
            // come back exactly.
            s.PLE_Kug1Index = 2;
            s.PLE_Kug2Index = 0;
            TVektorInput& a = object == 2 ? s.Pa2 : s.Pa1;
            TVektorInput& b = object == 2 ? s.Pb2 : s.Pb1;
            TVektorInput& c = object == 2 ? s.Pc2 : s.Pc1;
            SetVektor(a, {1, 2, 3});
            SetVektor(b, {1, -1, 0});
            SetVektor(c, {0, 2, 4});
            s.PKugR1.value = s.PKugR2.value = 2;
            if (object == 2) {
                s.Pka2.value = 0;
                s.Pkb2.value = 0;
                s.Pkc2.value = 4;
                s.Pkd2.value = 8;
            } else {
                s.Pka1.value = 0;
                s.Pkb1.value = 0;
                s.Pkc1.value = 4;
                s.Pkd1.value = 8;
            }
            if (kind == 6) { // a, b, c are derived from the coefficients
                // Reading kind 6 overwrites the vectors with those derived from 4z = 8, so the
                // slots must start with that result, a.z = 8 / 4 = 2, or the comparison would
                // fail.
                SetVektor(a, {0, 0, 2});
                SetVektor(b, {1, 0, 0});
                SetVektor(c, {0, 1, 0});
            }
            // A copy by value is needed because a, b and c refer to the slots that the read is
            // about to change.
            const GeometryPageState before = s;
            PleEditTexts t;
            // These texts have to agree with the indices set above: showing goes by the index,
            // reading by the text. A mismatch would, for instance, take a surface of 50.27 for a
            // radius.
            t.kug1 = LangText(Txt::Surface1);
            t.kug2 = LangText(Txt::Radius1);
            const int k1 = object == 1 ? kind : 0;
            const int k2 = object == 2 ? kind : 0;
            // Apply raises the flags of the written fields. Without that step the read would parse
            // nothing, and the comparison would hold for the wrong reason.
            Apply(ShowPLEValues(s, k1, k2, kPrec), t, s);
            ReadPLEValues(s, t, k1, k2, true);
            const std::string where =
                "kind " + std::to_string(kind) + " object " + std::to_string(object);
            EXPECT_TRUE(VektorIs(a.value, object == 2 ? before.Pa2.value : before.Pa1.value))
                << where;
            EXPECT_TRUE(VektorIs(b.value, object == 2 ? before.Pb2.value : before.Pb1.value))
                << where;
            EXPECT_TRUE(VektorIs(c.value, object == 2 ? before.Pc2.value : before.Pc1.value))
                << where;
            // a surface shown with the output precision comes back rounded
            EXPECT_NEAR(static_cast<double>(s.PKugR1.value), 2.0, 1e-13) << where;
            EXPECT_EQ(s.PKugR2.value, before.PKugR2.value) << where;
            // For kinds 3 and 4 the normal becomes (1, -1, 0) x (0, 2, 4) = (-4, -4, 2), and the
            // right-hand side -6 replaces the stored 8.
            if (kind != 3 && kind != 4) { // those recompute the coordinate form
                EXPECT_EQ(s.Pkd1.value, before.Pkd1.value) << where;
                EXPECT_EQ(s.Pkd2.value, before.Pkd2.value) << where;
            }
        }
}

// Start-up writes the raw slots into the edits (which flags them); they must
// not be taken as input, and the second point shown is a + b.
TEST_F(PleInput, PointFormLineSurvivesRestart) {
    GeometryPageState s;
    SetVektor(s.Pa1, {1, 1, 1});
    SetVektor(s.Pb1, {1, 0, 0});
    PleEditTexts t;
    PleEditWrites raw;
    raw.a1 = {"1", "1", "1"};
    // The raw b is a direction, but kind 2 reads the field as a point. Taken as input it would
    // turn b into (1, 0, 0) - (1, 1, 1) = (0, -1, -1).
    raw.b1 = {"1", "0", "0"};
    Apply(raw, t, s);
    ReadPLEValues(s, t, 2, 0, false);
    EXPECT_TRUE(NoFlag(s.Pa1) && NoFlag(s.Pb1));
    const PleEditWrites shown = ShowPLEValues(s, 2, 0, kPrec);
    EXPECT_EQ(shown.b1, (std::array<std::optional<std::string>, 3>{"2", "1", "1"}));
    // Once the sum a + b = (2, 1, 1) stands in the edits, a normal read is harmless: subtracting A
    // gives (1, 0, 0) again.
    Apply(shown, t, s);
    ReadPLEValues(s, t, 2, 0, true);
    EXPECT_TRUE(VektorIs(s.Pa1.value, {1, 1, 1}));
    EXPECT_TRUE(VektorIs(s.Pb1.value, {1, 0, 0}));
}

// ---- quantity selector ----

TEST_F(PleInput, SelectorEnterReadsPlainNumber) {
    GeometryPageState s;
    s.PKugR1 = {true, 7};
    // The text passed with the call names the quantity of the typed number, here the surface. 4*pi
    // therefore becomes the radius 1, and the old 7 is replaced.
    PleKugEnter(s, 1, LangText(Txt::Surface1), "12.566370614359172954");
    EXPECT_EQ(s.PLE_Kug1EnterText, LangText(Txt::Surface1));
    EXPECT_EQ(s.PKugR1.value, 1);
    EXPECT_FALSE(s.PKugR1.changed);

    // not flagged: only the text is remembered
    PleKugEnter(s, 1, LangText(Txt::Volume1), "junk");
    EXPECT_EQ(s.PLE_Kug1EnterText, LangText(Txt::Volume1));
    EXPECT_EQ(s.PKugR1.value, 1);

    // Set only now, because the surface number above is written with a point. The radius text
    // "2,5" must follow the new separator.
    OverrideDecimalSeparator(',');
    s.PKugR2 = {true, 7};
    PleKugEnter(s, 2, LangText(Txt::Radius2), "2,5");
    EXPECT_EQ(s.PKugR2.value, 2.5L);
    EXPECT_EQ(s.PLE_Kug2EnterText, LangText(Txt::Radius2));
}

TEST_F(PleInput, SelectorEnterErrorsKeepRadius) {
    struct Case {
        Txt entry;
        const char* text;
        std::string message;
    };
    // Unlike ReadPLEValues, this path takes a plain number and no expression, so "2*pi" is refused
    // with the typed text quoted in the message. The negative volume and surface do parse, and
    // fail only when the radius is computed.
    const Case cases[] = {
        {Txt::Volume1, "2*pi", "'2*pi' ist kein gültiger Gleitkommawert"},
        {Txt::Radius1, "", "'' ist kein gültiger Gleitkommawert"},
        {Txt::Volume1, "-1", kMsgInvalidOp},
        {Txt::Surface1, "-4", kMsgInvalidOp},
    };
    for (const Case& c : cases) {
        GeometryPageState s;
        s.PKugR1 = {true, 3};
        EXPECT_EQ(ErrorOf([&] { PleKugEnter(s, 1, LangText(c.entry), c.text); }), c.message);
        EXPECT_EQ(s.PKugR1.value, 3);
        EXPECT_TRUE(s.PKugR1.changed);
    }
}

TEST_F(PleInput, SelectorChangeRewritesFromRadius) {
    GeometryPageState s;
    s.PKugR2 = {true, 1};
    // No typed text is handed in: the new text comes from the stored radius alone, and the pending
    // flag is dropped. Going through volume and surface back to index 0 gives 1 again, because the
    // radius itself is not rewritten.
    EXPECT_EQ(PleKugChange(s, 2, 1, kPrec), "4.18879020478639");
    EXPECT_EQ(s.PLE_Kug2Index, 1);
    EXPECT_FALSE(s.PKugR2.changed);
    EXPECT_EQ(PleKugChange(s, 2, 2, kPrec), "12.5663706143592");
    EXPECT_EQ(PleKugChange(s, 2, 0, kPrec), "1");
    EXPECT_EQ(s.PLE_Kug2Index, 0);
    EXPECT_EQ(s.PLE_Kug1Index, 0);
}

TEST_F(PleInput, SelectorChangeThatFailsKeepsState) {
    GeometryPageState s;
    s.PKugR1 = {true, 1e2000L}; // its volume overflows
    // The index starts at 2 so that an unchanged index can be told from the requested 1. The text
    // must therefore be computed before index and flag are touched.
    s.PLE_Kug1Index = 2;
    EXPECT_EQ(ErrorOf([&] { PleKugChange(s, 1, 1, kPrec); }), kMsgOverflow);
    EXPECT_EQ(s.PLE_Kug1Index, 2);
    EXPECT_TRUE(s.PKugR1.changed);
    EXPECT_EQ(s.PKugR1.value, 1e2000L);
}

TEST(PleSlots, ObjectOneOrTwo) {
    GeometryPageState s;
    const GeometryPageState& cs = s;
    // Any number other than 2 in this list selects the first object, including 0 and 3.
    for (int object : {1, 2, 0, 3}) {
        const PleObjectSlots o = PleSlotsOf(s, object);
        const PleConstObjectSlots c = PleSlotsOf(cs, object);
        const bool two = object == 2;
        // Addresses are compared, since two fresh slots may hold equal values and a view of the
        // wrong object would go unnoticed.
        EXPECT_EQ(&o.a, two ? &s.Pa2 : &s.Pa1);
        EXPECT_EQ(&o.b, two ? &s.Pb2 : &s.Pb1);
        EXPECT_EQ(&o.c, two ? &s.Pc2 : &s.Pc1);
        EXPECT_EQ(o.k[0], two ? &s.Pka2 : &s.Pka1);
        EXPECT_EQ(o.k[3], two ? &s.Pkd2 : &s.Pkd1);
        EXPECT_EQ(&o.r, two ? &s.PKugR2 : &s.PKugR1);
        EXPECT_EQ(&o.kugIndex, two ? &s.PLE_Kug2Index : &s.PLE_Kug1Index);
        EXPECT_EQ(&o.enterText, two ? &s.PLE_Kug2EnterText : &s.PLE_Kug1EnterText);
        // The view of the constant state is compared with the writable one, so the two overloads
        // cannot drift apart in the members checked here.
        EXPECT_EQ(&c.a, &o.a);
        EXPECT_EQ(&c.c, &o.c);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.k[i], o.k[i]);
        EXPECT_EQ(&c.r, &o.r);
        EXPECT_EQ(&c.kugIndex, &o.kugIndex);
        EXPECT_EQ(&c.enterText, &o.enterText);
    }
}

// ---- ClearPLEValues ----

TEST_F(PleInput, ClearSetsEverythingToZero) {
    GeometryPageState s;
    for (TVektorInput* v : {&s.Pa1, &s.Pb1, &s.Pc1, &s.Pa2, &s.Pb2, &s.Pc2})
        SetVektor(*v, {1, 2, 3}, true);
    for (TValueInput* v : {&s.Pka1, &s.Pkb1, &s.Pkc1, &s.Pkd1, &s.Pka2, &s.Pkb2, &s.Pkc2, &s.Pkd2,
                           &s.PKugR1, &s.PKugR2})
        *v = {true, 4};
    s.PLE_Kug1Index = 1;
    // The state is cleared at once, but the edits change only when the caller writes the returned
    // texts. Those writes raise change events, which flag the slots again.
    const PleEditWrites w = ClearPLEValues(s);
    for (const TVektorInput* v : {&s.Pa1, &s.Pb1, &s.Pc1, &s.Pa2, &s.Pb2, &s.Pc2}) {
        EXPECT_TRUE(VektorIs(v->value, {}));
        EXPECT_TRUE(NoFlag(*v));
    }
    for (const TValueInput* v : {&s.Pka1, &s.Pkb1, &s.Pkc1, &s.Pkd1, &s.Pka2, &s.Pkb2, &s.Pkc2,
                                 &s.Pkd2, &s.PKugR1, &s.PKugR2}) {
        EXPECT_EQ(v->value, 0);
        EXPECT_FALSE(v->changed);
    }
    // The selector keeps its quantity, which is harmless because radius, volume and surface are
    // all 0 for a cleared sphere.
    EXPECT_EQ(s.PLE_Kug1Index, 1);
    for (const auto* g : {&w.a1, &w.b1, &w.c1, &w.a2, &w.b2, &w.c2})
        for (const auto& e : *g)
            EXPECT_EQ(e, "0");
    for (const auto* e :
         {&w.ka1, &w.kb1, &w.kc1, &w.kd1, &w.ka2, &w.kb2, &w.kc2, &w.kd2, &w.r1, &w.r2})
        EXPECT_EQ(*e, "0");
}

// ---- layout ----

TEST(PleLayoutTest, ObjectOfCode) {
    const PleObject expected[] = {PleObject::Point, PleObject::Line,  PleObject::Line,
                                  PleObject::Plane, PleObject::Plane, PleObject::Plane,
                                  PleObject::Plane, PleObject::Sphere};
    for (int kind = 0; kind < 8; ++kind)
        EXPECT_EQ(PleObjectOfCode(kind), expected[kind]) << kind;
    // Codes outside 0 to 7 fall back to a point, in line with the unknown code 9 in the CheckBody
    // table.
    EXPECT_EQ(PleObjectOfCode(-1), PleObject::Point);
    EXPECT_EQ(PleObjectOfCode(8), PleObject::Point);
}

// aEdits aImage b c coefficients sphere, as one string of 0/1
std::string Groups(const PleObjectLayout& o) {
    std::string r;
    // The order of this list fixes the meaning of the strings in the table below: "111100" shows
    // the a edits with their image, b and c, while "100001" shows the a edits and the sphere
    // fields.
    for (bool f : {o.aEdits, o.aImage, o.b, o.c, o.coefficients, o.sphere})
        r += f ? '1' : '0';
    return r;
}

TEST(PleLayoutTest, Table) {
    using P = PleObject;
    struct Case {
        P t1, t2;
        int form;
        const char* groups1;
        const char* groups2;
        bool enabled, ppnk, papu;
    };
    // The form number changes the groups of planes only: 0 and 1 show the vectors, 2 and 3 the
    // coefficients. Form 2 also disables the coefficients, even in the row without a plane. In
    // these rows ppnk goes with a plane, and papu with a line when no plane is present.
    const Case cases[] = {
        {P::Point, P::Point, 0, "110000", "110000", true, false, false},
        {P::Point, P::Line, 1, "110000", "111000", true, false, true},
        {P::Line, P::Sphere, 0, "111000", "100001", true, false, true},
        {P::Sphere, P::Sphere, 0, "100001", "100001", true, false, false},
        {P::Plane, P::Point, 0, "111100", "110000", true, true, false},
        {P::Line, P::Plane, 1, "111000", "111100", true, true, false},
        {P::Line, P::Plane, 2, "111000", "000010", false, true, false},
        {P::Plane, P::Plane, 3, "000010", "000010", true, true, false},
        {P::Sphere, P::Plane, 2, "100001", "000010", false, true, false},
        {P::Point, P::Sphere, 2, "110000", "100001", false, false, false},
    };
    for (const Case& c : cases) {
        // Each row is also run with the two objects exchanged. The groups must then change places,
        // while the three common switches stay the same.
        for (bool swap : {false, true}) {
            const PleLayout l =
                swap ? SetPLELayout(c.t2, c.t1, c.form) : SetPLELayout(c.t1, c.t2, c.form);
            EXPECT_EQ(Groups(l.object[swap ? 1 : 0]), c.groups1);
            EXPECT_EQ(Groups(l.object[swap ? 0 : 1]), c.groups2);
            EXPECT_EQ(l.coefficientsEnabled, c.enabled);
            EXPECT_EQ(l.ppnkVisible, c.ppnk);
            EXPECT_EQ(l.papuVisible, c.papu);
        }
    }
}

} // namespace

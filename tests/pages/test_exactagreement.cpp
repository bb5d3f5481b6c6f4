// SPDX-License-Identifier: GPL-3.0-or-later
// Every page's exact values checked against their decimal results on many
// calculations of random inputs, among them roots, multiples of pi, their
// sines and cosines, and inexact values: no exact value shown may disagree
// (the self-check of pages/exactvalues.h).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/error.h"
#include "core/fpcheck.h"
#include "pages/complexpage.h"
#include "pages/coordpage.h"
#include "pages/exactvalues.h"
#include "pages/matrixpage.h"
#include "pages/vectorpage.h"
#include "support/germantexttest.h"

namespace {

// The 0 brings about the divisions by zero that the tests below catch, and ln(2) is an input
// without an exact value. Adding or reordering entries changes the inputs drawn in every test
// here.
const char* const kInputs[] = {"0",         "1",          "-2",        "1/3",   "0.1",
                               "sqrt(2)",   "-sqrt(3)/2", "pi/6",      "3*pi",  "sin(pi/4)",
                               "cos(pi/3)", "2^3",        "1+sqrt(5)", "ln(2)", "1e-3"};

// Each calculation gets a mode from Checked() that points to this fixture's log, and
// ExpectNoDisagreement then reads and empties that log. GoogleTest builds a new fixture for each
// test, so every test starts from the same seed and a failure can be repeated.
class ExactAgreementTest : public GermanTextTest {
protected:
    std::string Input() { return kInputs[pick(random)]; }
    // Both settings are needed: on makes the exact part run, and without a log nothing is
    // compared.
    ExactMode Checked() {
        ExactMode mode;
        mode.on = true;
        mode.check = &log;
        return mode;
    }
    void ExpectNoDisagreement(const std::string& what) {
        // The message is evaluated only when the expectation fails, so element 0 is never read
        // from an empty list.
        EXPECT_TRUE(log.disagreements.empty()) << what << ": " << log.disagreements[0];
        // Emptying the log keeps one calculation's disagreement from failing the rounds after it.
        log.disagreements.clear();
    }

    std::mt19937 random{28};
    // Both bounds of the distribution are inclusive, hence the size minus one.
    std::uniform_int_distribution<int> pick{0, std::size(kInputs) - 1};
    ExactCheckLog log;
};

TEST_F(ExactAgreementTest, VectorPage) {
    for (int n = 0; n < 400; ++n) {
        VectorPageState s;
        VectorFieldTexts t;
        for (auto* group : {&t.a, &t.b, &t.c})
            for (std::string& text : *group)
                text = Input();
        t.cc = Input();
        // Positions 0 to 2 are a, 3 to 5 are b and 6 to 8 are c, so position 7 is c[1].
        for (int p = 0; p < 9; ++p)
            V_FieldChanged(s, p, (p < 3 ? t.a : p < 6 ? t.b : t.c)[p % 3]);
        V_FieldChanged(s, kVccPosition, t.cc);
        const int k = n % kVOperationCount;
        V_Select(s, k);
        // The three calls share one try, so a throw in V_Calc skips the other two for this round.
        // What was logged before the throw is still checked below.
        try {
            V_Calc(s, t, 18, AngleUnit::Radians, Checked());
            V_MS(s, t, 18, AngleUnit::Radians, Checked());
            V_MPlus(s, t, 18, AngleUnit::Radians, Checked());
        } catch (const QuadrelError&) {
            ClearFloatFlags(); // a / 0
        }
        ExpectNoDisagreement("operation " + std::to_string(k) + " on " + t.a[0] + ", " + t.b[0]);
    }
}

TEST_F(ExactAgreementTest, MatrixPage) {
    for (int n = 0; n < 400; ++n) {
        MatrixPageState s;
        MatrixFieldTexts t;
        for (int matrix = 0; matrix < 3; ++matrix)
            for (std::string& text : t.m[matrix])
                text = Input();
        for (std::string& text : t.x)
            text = Input();
        for (std::string& text : t.b)
            text = Input();
        t.d = Input();
        // The status is taken from the table by index, so the rounds cycle through all its
        // operations.
        s.m_Status = kMOperations[n % kMOperations.size()];
        for (int p = 0; p < kMFieldCount; ++p)
            M_FieldChanged(s, p, MatrixFieldText(t, p));
        try {
            M_Calc(s, t, 18, AngleUnit::Radians, Checked());
            M_Info(s, n % 3, t, 18, AngleUnit::Radians, Checked());
        } catch (const QuadrelError&) {
            ClearFloatFlags(); // A / 0
        }
        ExpectNoDisagreement("operation " + std::to_string(s.m_Status));
    }
}

TEST_F(ExactAgreementTest, CoordinatePage) {
    // The remainders by 2, 3 and 5 are independent, so 30 rounds meet every mix of convention,
    // source system and unit. Round 15, for example, has convention 1, system 0 and degrees.
    for (int n = 0; n < 400; ++n) {
        CoordPageState s;
        s.KKugelZ_ItemIndex = n % 2;
        CoordFieldTexts t;
        for (int p = 0; p < kKFieldCount; ++p) {
            t[p] = Input();
            K_FieldChanged(s, p, t[p]);
        }
        const auto from = static_cast<CoordSystem>(n % 3);
        const AngleUnit unit = n % 5 == 0 ? AngleUnit::Degrees : AngleUnit::Radians;
        const CoordWrite w = K_Convert(s, from, t, 18, unit, Checked());
        // This switches to the other convention and works on the texts K_Convert just wrote, so a
        // conversion's output is checked as input too.
        K_ConventionChange(s, 1 - s.KKugelZ_ItemIndex, w.texts, 18, unit, Checked());
        // Each system owns three consecutive fields; the message names those converted from, such
        // as t[6] to t[8] for system 2.
        ExpectNoDisagreement("from " + std::to_string(n % 3) + ": " + t[3 * (n % 3)] + ", " +
                             t[3 * (n % 3) + 1] + ", " + t[3 * (n % 3) + 2]);
    }
}

TEST_F(ExactAgreementTest, ComplexPage) {
    const ComplexOperation kOps[] = {
        ComplexOperation::Plus, ComplexOperation::Minus,   ComplexOperation::Mult,
        ComplexOperation::Div,  ComplexOperation::Power,   ComplexOperation::Sqrt,
        ComplexOperation::Exp,  ComplexOperation::Ln,      ComplexOperation::Sin,
        ComplexOperation::Cos,  ComplexOperation::Kehrwert};
    for (int n = 0; n < 400; ++n) {
        ComplexPageState s;
        s.ComplexEditEvents = true;
        for (int z = 0; z < 2; ++z) {
            // Even rounds fill parts 0 and 1 of both numbers, odd rounds parts 2 and 3.
            const int first = n % 2 == 0 ? 0 : 2; // cartesian or polar parts
            C_FieldChanged(s, z, first, Input(), 18, AngleUnit::Radians, Checked());
            C_FieldChanged(s, z, first + 1, Input(), 18, AngleUnit::Radians, Checked());
        }
        const ComplexOperation op = kOps[n % std::size(kOps)];
        try {
            // The number passed runs from -3 to 3. As 7 and 11 share no factor, each operation
            // meets each of these numbers within 77 rounds; round 15 is Power with -2.
            C_Operation(s, op, std::to_string(n % 7 - 3), 18, AngleUnit::Radians, Checked());
        } catch (const QuadrelError&) {
            ClearFloatFlags(); // 0 to a negative power
        }
        ExpectNoDisagreement("operation " + std::to_string(static_cast<int>(op)));
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "core/records.h"

// The one number formatter: general format with `precision` significant
// digits (CalcPrecision, clamped to 2..18), decimal separator from
// DecimalSeparator().
std::string NumText(Extended x, int precision);

// CalcPrecision as the formatters use it: below 2 counts as 2, above 18 as 18.
int ClampedPrecision(int precision);

// Exact-value hint of a number (multiples of Pi/4, square roots); never throws.
std::string AngleHint(bool isAngle, Extended x);

// Hint of an angle in degrees: its value in 15 digits with the degree sign,
// and for a negative angle also its equivalent in 0 .. 360 ("-90° -> 270°").
// Never throws and raises no floating-point flag.
std::string DegreeHint(Extended degrees);

std::string VektorText(const TVektor& v, int precision);
std::string LineText(const TGerade& g, int precision);
std::string PlaneText(const TEbene& e, int precision);
std::string SphereText(const TKugel& k, int precision);
std::string CoordFormText(const TVektor& n, Extended d, int precision);
std::string CoordFormText(const TKoordForm& k, int precision);

// Index 3i + j (i row, j column, 0-based); each column padded on the right.
std::array<std::string, 9> MatrixTexts(const TMatrix& m, int precision);

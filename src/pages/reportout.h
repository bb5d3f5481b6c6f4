// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "pages/reportoptions.h"

class ReportExact;

// Where a geometry report writes: its options, the precision of its numbers
// and the memo it appends to. Every number is checked before it becomes
// text, so an overflow or invalid operation is raised as a QuadrelError
// and never reaches the memo as "inf" or "nan"; lines appended before stay.
// analysisErrors: the error flags of the analysis the report renders.
class ReportOut {
public:
    ReportOut(const PleReportOptions& options, int precision, std::vector<std::string>& memo,
              int analysisErrors = 0)
        : opt(options), precision_(precision), memo_(memo), analysisErrors_(analysisErrors) {}

    const PleReportOptions& opt;

    // With the exact values of the analysis it writes (pages/plereportexact.h):
    // a number or vector of the analysis is written as its exact value's
    // nearest Extended (checked against the decimal one, as the mode says)
    // and followed by its exact value where the decimal text does not say
    // it, " (= 3*sqrt(2)/2)", " (= (1/3 ; 2/3 ; 0))"; lines, planes and
    // spheres part by part. Without, everything is as the decimals have it.
    void UseExact(const ReportExact* exact) { exact_ = exact; }

    std::string Num(const Extended& x) const;
    std::string Vec(const TVektor& v) const;
    std::string Line(const TGerade& g) const;
    std::string Plane(const TEbene& e) const;
    std::string Sphere(const TKugel& k) const;
    std::string Coord(const TKoordForm& k) const;
    // The coordinate form of plane e (PlaneNormalForm), exact where e is.
    std::string CoordOf(const TEbene& e) const;

    // Appends one memo line, after checking the status of the arithmetic
    // that led to it.
    void Add(const std::string& line);

    // Called between the input lines and the results: raises the error of
    // the analysis, if it had one.
    void StartResults() const;

private:
    int precision_;
    std::vector<std::string>& memo_;
    int analysisErrors_;
    const ReportExact* exact_ = nullptr;
};

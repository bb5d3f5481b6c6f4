// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/reportout.h"

#include <cmath>

#include "core/error.h"
#include "core/fpcheck.h"
#include "core/numtext.h"

namespace {

Extended Checked(Extended x) {
    SettleValue(x);
    CheckFloatFlags();
    // A NaN or infinity that came in without raising a flag is still an error.
    if (std::isnan(x)) throw QuadrelError(ErrorId::InvalidOp, kMsgInvalidOp);
    if (std::isinf(x)) throw QuadrelError(ErrorId::Overflow, kMsgOverflow);
    return x;
}

TVektor Checked(const TVektor& v) {
    return {Checked(v.x), Checked(v.y), Checked(v.z)};
}

} // namespace

std::string ReportOut::Num(Extended x) const {
    return NumText(Checked(x), precision_);
}

std::string ReportOut::Vec(const TVektor& v) const {
    return VektorText(Checked(v), precision_);
}

std::string ReportOut::Line(const TGerade& g) const {
    return LineText({Checked(g.a), Checked(g.b)}, precision_);
}

std::string ReportOut::Plane(const TEbene& e) const {
    return PlaneText({Checked(e.a), Checked(e.b), Checked(e.c)}, precision_);
}

std::string ReportOut::Sphere(const TKugel& k) const {
    return SphereText({Checked(k.m), Checked(k.r)}, precision_);
}

std::string ReportOut::Coord(const TKoordForm& k) const {
    return CoordFormText(Checked(k.n), Checked(k.d), precision_);
}

void ReportOut::Add(const std::string& line) {
    CheckFloatFlags();
    memo_.push_back(line);
}

void ReportOut::StartResults() const {
    if (analysisErrors_ != 0) RaiseFloatError(analysisErrors_);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trigfuncs.h"

#include <cmath>

#include "core/extendedpair.h"
#include "core/trigpairs.h"
#include "core/trigreduction.h"

namespace {

// Below this size sin x = tan x = x and cos x = 1 to within 2^-67.
constexpr Extended kTiny = 0x1p-33L;

// Pi as an unevaluated sum: hi is Pi rounded up to 64 mantissa bits, so lo is negative.
constexpr ExtendedPair kPiPair = {0xc90fdaa22168c235p-62L, -0xece675d1fc8f8cbbp-128L};

// sin and cos of k/64, k = 0..51.
struct SinCosEntry {
    ExtendedPair s;
    ExtendedPair c;
};
// At r = Pi/4, k = lrint(50.27) = 50, so entry 51 leaves room for a reduction that lands slightly
// past Pi/4. A wider range of r needs more entries.
constexpr SinCosEntry kSinCosTable[] = {
    {{0.0L, 0.0L}, {0x8000000000000000p-63L, 0.0L}}, // 0/64
    {{0xfffd55577776a76bp-70L, -0xb639a9f077611acfp-135L},
     {0xfff8000aaaa4fa51p-64L, 0x8a280e97bcd59c8ap-129L}}, // 1/64
    {{0xfff5557777437465p-69L, 0xfe41376d47919579p-134L},
     {0xffe000aaa93e9589p-64L, 0xaedb49d92928df73p-129L}}, // 2/64
    {{0xbfee008197dd454dp-68L, -0xdefa374cbccee2a3p-134L},
     {0xffb8035fefccf675p-64L, -0xed58192357af9f27p-130L}}, // 3/64
    {{0xffd557776a76d5a6p-68L, -0xb6993425b4ad4d41p-134L},
     {0xff800aaa4fa69a65p-64L, 0xe1ee6509bc42b71fp-133L}}, // 4/64
    {{0x9fd658968baad4dcp-67L, -0xc8a94ca345b0e6dfp-133L},
     {0xff381a094f7b771ap-64L, 0xbcc83690697c0c57p-133L}}, // 5/64
    {{0xbfb808192a8720d8p-67L, -0xf4b9ffebf97bfe07p-134L},
     {0xfee035fbf35cda63p-64L, 0x815a9afc6daca37fp-130L}}, // 6/64
    {{0xdf8dbc2b41c8ebd2p-67L, 0xc20ef52663e52b02p-133L},
     {0xfe78640074cd88f5p-64L, 0xf5e1b461ab08d957p-131L}}, // 7/64
    {{0xff5577743771ae50p-67L, 0xd350ce43f13f0b4bp-133L},
     {0xfe00aa93eade9b6dp-64L, 0xf35094efb78c672bp-131L}}, // 8/64
    {{0x8f869ebd7e757522p-66L, 0xd5ecd12cb6945e90p-134L},
     {0xfd791131e25e97abp-64L, 0xa98f662ec4ba5983p-129L}}, // 9/64
    {{0x9f598962eb365a90p-66L, -0xa665264d1bc1535ep-131L},
     {0xfce1a053e621438bp-64L, 0xdac18edd188b7e15p-129L}}, // 10/64
    {{0xaf227e7d09379521p-66L, 0xef3e701d928a4a96p-131L},
     {0xfc3a6170f767ac73p-64L, 0xbac7b3353a873c3bp-129L}}, // 11/64
    {{0xbee0817dd795a8adp-66L, 0xb50e23c97c2b12c4p-131L},
     {0xfb835efcf670dd2dp-64L, -0xc80c36dcb408af61p-131L}}, // 12/64
    {{0xce9296867618919cp-66L, 0x87b016226fa7d28ap-131L},
     {0xfabca467fb3cb8f2p-64L, -0xbe583f89c5731487p-130L}}, // 13/64
    {{0xde37c276e30ccb38p-66L, 0xd2b53d865582e452p-132L},
     {0xf9e63e1d9e8b6f6fp-64L, 0xb8a5aeb96d7b6704p-130L}}, // 14/64
    {{0xedcf0afdad2e7d9ap-66L, 0xef9499c81f0d9651p-132L},
     {0xf90039843324f9b9p-64L, 0x8082d833096d97dap-129L}}, // 15/64
    {{0xfd5776a798abb5d4p-66L, 0x9debdc7351e8b1afp-131L},
     {0xf80aa4fbef750ba8p-64L, -0xf859868d40d60eb8p-129L}}, // 16/64
    {{0x866806779b21acc1p-65L, -0xc28324f8ad1eeeb9p-130L},
     {0xf7058fde0788dfc8p-64L, 0xb71fd10f13c9e84ap-133L}}, // 17/64
    {{0x8e1beb2635c3b28cp-65L, 0xedfc1b9fe8ffc637p-133L},
     {0xf5f10a7bb77d3dfap-64L, 0xc1da8b5784278328p-132L}}, // 18/64
    {{0x95c6ee21f5a4f915p-65L, 0xa7133e5b00d466e7p-130L},
     {0xf4cd261d3e6c15bbp-64L, 0xda721d618c34ab00p-130L}}, // 19/64
    {{0x9d6894bb4e9ec004p-65L, 0xf554121e0e69c511p-133L},
     {0xf399f500c9e9fd38p-64L, -0xa2cd51b384a8ef12p-129L}}, // 20/64
    {{0xa50064d879e90304p-65L, 0xee9aec23ab20b082p-130L},
     {0xf2578a595224dd2ep-64L, 0xd7f45d65f3398ceap-129L}}, // 21/64
    {{0xac8de4fd17acb97cp-65L, 0xe97587fc195c8a44p-130L},
     {0xf105fa4d66b607a6p-64L, 0xfa89c084e4a40887p-129L}}, // 22/64
    {{0xb4109c51c6bfb44fp-65L, -0x9202444aace28b31p-132L},
     {0xefa559f5ec3aec3ap-64L, 0x9d6066324f145a84p-129L}}, // 23/64
    {{0xbb8812abb2109e91p-65L, 0xa519d68926379761p-130L},
     {0xee35bf5ccac89053p-64L, -0xc9b889232cb16e07p-130L}}, // 24/64
    {{0xc2f3d094134a4b15p-65L, -0xfc592814c7f06b68p-130L},
     {0xecb7417b8d4ee3ffp-64L, -0xf21516fe3156dc38p-130L}}, // 25/64
    {{0xca535f4faa36252cp-65L, 0xc7b065f02a102847p-130L},
     {0xeb29f839f201fd14p-64L, -0x8d90d2fb0dd2b0e2p-129L}}, // 26/64
    {{0xd1a648e628664f2ep-65L, 0xef1c4af313337712p-130L},
     {0xe98dfc6c6be031e6p-64L, 0xdd3089cbdd18a75bp-132L}}, // 27/64
    {{0xd8ec182990b0b4a4p-65L, -0x90b2e67d464eb54ep-130L},
     {0xe7e367d2956cfb17p-64L, -0x92abdc357cc65ff5p-129L}}, // 28/64
    {{0xe02458bd8a05191ap-65L, -0xcc540b02cbf333c8p-136L},
     {0xe62a551594b970a7p-64L, 0xe162ba83a981c908p-129L}}, // 29/64
    {{0xe74e971ea528f6d0p-65L, 0xdd7b494759fd810cp-131L},
     {0xe462dfc670d421abp-64L, 0xf468564048a3c51bp-130L}}, // 30/64
    {{0xee6a60a994e4d21bp-65L, -0xce47a38099865318p-130L},
     {0xe28d245c58baef72p-64L, 0x89788caaf000f10ep-130L}}, // 31/64
    {{0xf57743a2582f7f44p-65L, -0x9b43c9b027c8499ap-130L},
     {0xe0a94032dbea7ceep-64L, -0x8444c4ba0a0a4cf5p-129L}}, // 32/64
    {{0xfc74cf3b55e4b8cfp-65L, -0xd5ea1a5feb97b4dfp-131L},
     {0xdeb7518814a7a932p-64L, -0x8866ee7dec657c76p-129L}}, // 33/64
    {{0x81b149ce34caa5a5p-64L, -0xcd78397b01594aacp-131L},
     {0xdcb7777ac4207051p-64L, 0xd1e63c7d6f019d39p-129L}}, // 34/64
    {{0x852010f4f0800521p-64L, 0xde2f6375851d4f42p-130L},
     {0xdaa9d20860827064p-64L, -0x86b8fd85ea859b34p-134L}}, // 35/64
    {{0x88868625b4e1dbb2p-64L, 0xc4cc404cc08949c8p-130L},
     {0xd88e820b1526311ep-64L, -0xaa78410fcf9596b2p-130L}}, // 36/64
    {{0x8be472f9776d809bp-64L, -0xd477e8edbc29c299p-132L},
     {0xd665a937b4ef2b1fp-64L, 0xdaa375adb3114883p-129L}}, // 37/64
    {{0x8f39a191b2ba6123p-64L, -0xb80b617c54b80058p-129L},
     {0xd42f6a1b9f0168cep-64L, -0xfce3d09c3726cfb2p-132L}}, // 38/64
    {{0x9285dc9bc45dd9eap-64L, 0xf40915ef33967106p-130L},
     {0xd1ebe81a95ee752ep-64L, 0x9144d79a65add246p-129L}}, // 39/64
    {{0x95c8ef544210ec0cp-64L, -0xdc76c85aabec2f5dp-129L},
     {0xcf9b476c897c25c6p-64L, -0x80315e45819ee2a1p-129L}}, // 40/64
    {{0x9902a58a45e27bedp-64L, 0xd0825684d6cebdaap-129L},
     {0xcd3dad1b5328a2e4p-64L, 0xb3f327e9ea211034p-129L}}, // 41/64
    {{0x9c32cba2b14156efp-64L, 0xa4ad89f0af32394dp-133L},
     {0xcad33f00658fe5e8p-64L, 0x812ef03ce99a839bp-130L}}, // 42/64
    {{0x9f592e9b66a9cf90p-64L, 0xd478f54782033309p-129L},
     {0xc85c23c26ed7b6f0p-64L, 0xa77aa3623c94b411p-131L}}, // 43/64
    {{0xa2759c0e79c35582p-64L, 0xa4f8656abea80b83p-129L},
     {0xc5d882d2ee48030cp-64L, 0xf80fa51d303c6901p-129L}}, // 44/64
    {{0xa587e23555bb0808p-64L, 0xda05738cc59ba526p-129L},
     {0xc348846bbd363134p-64L, -0xe003a802c45d8fccp-129L}}, // 45/64
    {{0xa88fcfebd9a8dd48p-64L, -0xe861c48830ede337p-131L},
     {0xc0ac518c8b6ae711p-64L, -0x8b90b8228de69d4ap-129L}}, // 46/64
    {{0xab8d34b36acd9872p-64L, 0x8769a1f632ebf1d7p-131L},
     {0xbe0413f84f2a771cp-64L, 0xc2928d51197e9b44p-129L}}, // 47/64
    {{0xae7fe0b5fc786b2ep-64L, -0xd323c52a1d7eb6efp-129L},
     {0xbb4ff632a908f73fp-64L, -0xfab9f18d1899b12cp-130L}}, // 48/64
    {{0xb167a4c90d63c424p-64L, 0x99ea9276f98477a8p-129L},
     {0xb890237d3bb3c285p-64L, -0x93d6bf58dfd280bep-129L}}, // 49/64
    {{0xb44452709a597529p-64L, 0xb226eca8694b3a22p-133L},
     {0xb5c4c7d4f7dae916p-64L, -0xa70f266169cb6ce6p-129L}}, // 50/64
    {{0xb715bbe205ef06f2p-64L, -0xe530aff5aa62ddb6p-129L},
     {0xb2ee0fef5c65cf9ap-64L, 0xf92e3320e22d00ecp-132L}}, // 51/64
};

// sin and cos of r.hi + r.lo, |r| <= Pi/4, to about 2^-70: with a = k/64
// nearest to |r| and b = |r| - a (|b| <= 1/128),
// sin |r| = sin a + sin a (cos b - 1) + cos a b + cos a (sin b - b),
// cos r = cos a + cos a (cos b - 1) - sin a b - sin a (sin b - b).
class Kernel {
public:
    // Works on |r| and remembers the sign, so the table needs only angles from 0 up. r.hi must
    // stay below 51.5/64, about 0.8047, since k is used directly as the table index.
    explicit Kernel(ExtendedPair r) : negative_(r.hi < 0) {
        if (negative_) r = Negated(r);
        // Example: r.hi = 0.3 gives 19.2, so k = 19 and b = 0.3 - 0.296875 = 0.003125. Rounding to
        // nearest is what holds |b| to 1/128; truncation would double that bound and weaken the
        // short series below.
        const int k = static_cast<int>(std::lrint(r.hi * 64));
        t_ = &kSinCosTable[k];
        // r.hi - k/64 is exact (Sterbenz, or k = 0).
        b_ = QuickTwoSum(r.hi - k / 64.0L, r.lo);
        // The polynomials see only the high part of b. Its low part matters in the linear term
        // alone, where Sin and Cos multiply b_ as a pair.
        const Extended h = b_.hi;
        const Extended w = h * h;
        // cos b - 1 and sin b - b, small enough for Extended arithmetic.
        cosMinusOne_ = w * (-0.5L + w * (1.0L / 24 + w * (-1.0L / 720 + w * (1.0L / 40320))));
        // The first term left out is h^9/362880, below 2^-81 for h = 1/128, so more terms would
        // gain nothing against the 2^-70 goal.
        sinMinusB_ = h * w * (-1.0L / 6 + w * (1.0L / 120 + w * (-1.0L / 5040)));
    }

    // The two large terms are added as pairs, the two small ones in plain Extended arithmetic. For
    // k = 0 the table gives sin a = 0 and cos a = 1, which leaves b + (sin b - b). The sign folded
    // away by the constructor comes back last, as sine is odd.
    ExtendedPair Sin() const {
        const ExtendedPair s =
            Add(Add(t_->s, Mul(t_->c, b_)), t_->s.hi * cosMinusOne_ + t_->c.hi * sinMinusB_);
        return negative_ ? Negated(s) : s;
    }

    // Cosine is even, so negative_ plays no part here.
    ExtendedPair Cos() const {
        return Add(Add(t_->c, Negated(Mul(t_->s, b_))),
                   t_->c.hi * cosMinusOne_ - t_->s.hi * sinMinusB_);
    }

private:
    bool negative_;
    const SinCosEntry* t_;
    ExtendedPair b_;
    Extended cosMinusOne_;
    Extended sinMinusB_;
};

// x = quadrant Pi/2 + r: the kernel of r and the quadrant.
struct Reduced {
    // Must stay declared before kernel. Members are initialised in declaration order, so this 0 is
    // written first and ReduceByHalfPi then stores the real quadrant while kernel is being built;
    // the other way round, the 0 would overwrite it.
    int quadrant = 0;
    Kernel kernel;
    explicit Reduced(Extended x) : kernel(ReduceByHalfPi(x, quadrant)) {}
};

// sin(q Pi/2 + r) = sin r, cos r, -sin r, -cos r for q = 0, 1, 2, 3.
ExtendedPair SinOf(const Reduced& a) {
    switch (a.quadrant) {
    case 0:
        return a.kernel.Sin();
    case 1:
        return a.kernel.Cos();
    case 2:
        return Negated(a.kernel.Sin());
    // Anything but 0, 1 and 2 lands here, so the quadrant must arrive reduced modulo 4. Example: x
    // = -1 is -Pi/2 + 0.5708, which is quadrant 3 and gives -cos 0.5708 = -0.8415.
    default:
        return Negated(a.kernel.Cos());
    }
}

// cos(q Pi/2 + r) = cos r, -sin r, -cos r, sin r.
ExtendedPair CosOf(const Reduced& a) {
    switch (a.quadrant) {
    case 0:
        return a.kernel.Cos();
    case 1:
        return Negated(a.kernel.Sin());
    case 2:
        return Negated(a.kernel.Cos());
    default:
        return a.kernel.Sin();
    }
}

// arcsin of s.hi + s.lo for |s| <= 1/2: asinl refined by one Newton step
// on the sine kernel, as a pair (the slope cos y needs no precision).
ExtendedPair ArcSinePair(ExtendedPair s) {
    const Extended y = std::asin(s.hi);
    // s and sin y agree in nearly all their leading bits, so the difference is taken between
    // pairs; in plain Extended it would be mostly rounding error.
    const Extended residual = Rounded(Add(s, Negated(Kernel({y, 0}).Sin())));
    // The slope cos y = sqrt(1 - s^2) is written as a product to avoid rounding s^2 before the
    // subtraction. With |s| <= 1/2 it is at least about 0.866, so the division hardly magnifies
    // the residual.
    return QuickTwoSum(y, residual / std::sqrt((1 - s.hi) * (1 + s.hi)));
}

// arcsin sqrt((1 - y) / 2) for 1/2 <= y <= 1, the half angle of arccos y;
// 1 - y is exact.
ExtendedPair HalfArcCosine(Extended y) {
    // y = 1/2 gives sqrt(1/4) = 1/2, the largest argument ArcSinePair takes, and y = 1 gives 0.
    return ArcSinePair(Sqrt({(1 - y) / 2, 0}));
}

} // namespace

Extended Sine(Extended x) {
    if (std::fabs(x) < kTiny) return x;
    return Rounded(SinOf(Reduced(x)));
}

Extended Cosine(Extended x) {
    if (std::fabs(x) < kTiny) return 1;
    return Rounded(CosOf(Reduced(x)));
}

void SineCosine(Extended x, Extended& s, Extended& c) {
    if (std::fabs(x) < kTiny) {
        s = x;
        c = 1;
        return;
    }
    // One reduction and one kernel serve both results. x is a copy, so s or c may be the caller's
    // variable that supplied it.
    const Reduced a(x);
    s = Rounded(SinOf(a));
    c = Rounded(CosOf(a));
}

Extended Tangent(Extended x) {
    if (std::fabs(x) < kTiny) return x;
    const Reduced a(x);
    // Dividing the pairs and rounding once avoids the three roundings of Sine(x) / Cosine(x). A
    // nonzero Extended is no exact multiple of Pi/2, so the true cosine is not zero here.
    return Rounded(Div(SinOf(a), CosOf(a)));
}

Extended Cotangent(Extended x) {
    if (std::fabs(x) < kTiny) return 1 / x; // the pole at 0 divides by zero
    const Reduced a(x);
    return Rounded(Div(CosOf(a), SinOf(a)));
}

// Skips the reduction, so the caller must supply |r| <= Pi/4 and account for the quadrant itself.
// Both results stay unrounded pairs for further arithmetic.
void SineCosineOfReduced(ExtendedPair r, ExtendedPair& s, ExtendedPair& c) {
    const Kernel k(r);
    s = k.Sin();
    c = k.Cos();
}

ExtendedPair ArcSineAsPair(Extended x) {
    // Beyond 1/2 the half angle takes over, because the slope in ArcSinePair shrinks to zero as
    // |x| nears 1. Needs |x| <= 1; past that the root would be of a negative number.
    if (std::fabs(x) <= 0.5L) return ArcSinePair({x, 0});
    // Pi/2 - 2 arcsin sqrt((1 - |x|) / 2).
    const ExtendedPair h = HalfArcCosine(std::fabs(x));
    // Example: x = 0.8 gives h = arcsin sqrt(0.1) = 0.32175 and r = 1.5708 - 0.6435 = 0.9273.
    const ExtendedPair r = Add(kHalfPiPair, Negated(Add(h, h)));
    return x < 0 ? Negated(r) : r;
}

ExtendedPair ArcCosineAsPair(Extended x) {
    // Near 1 the result is close to 0, and Pi/2 - arcsin x would lose its leading digits by
    // cancellation. Doubling the half angle needs no such subtraction: x = 0.98 gives 2 arcsin 0.1
    // = 0.2003.
    if (x > 0.5L) {
        const ExtendedPair h = HalfArcCosine(x);
        return {2 * h.hi, 2 * h.lo};
    }
    if (x < -0.5L) {
        // Pi - 2 arcsin sqrt((1 + x) / 2).
        const ExtendedPair h = HalfArcCosine(-x);
        return Add(kPiPair, Negated(Add(h, h)));
    }
    // Pi/2 - arcsin x.
    return Add(kHalfPiPair, Negated(ArcSinePair({x, 0})));
}

// Drops the extra bits in one final rounding; ArcSineAsPair keeps them for further computing.
Extended ArcSine(Extended x) {
    return Rounded(ArcSineAsPair(x));
}

Extended ArcCosine(Extended x) {
    return Rounded(ArcCosineAsPair(x));
}

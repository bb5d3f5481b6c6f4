// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/explog.h"

#include <cfloat>

#include "core/fpcheck.h"

namespace {

// Computes exponentials, logarithms and real powers in pair arithmetic, so that rounding to one
// Extended comes last. An exponential splits its argument into a multiple of ln2/64 and a small
// rest, and joins a table of 2^(j/64) with a short series. A logarithm takes out a power of two
// and a nearby c = j/128 whose logarithm is tabulated, leaving a series in a small g. Power
// settles its special cases first, then either multiplies repeatedly or chains LogOf, a pair
// product and ExpKernel. Apart from the floating-point flags, no state outlives a call.
constexpr Extended kSixtyFourOverLn2 = 0xb8aa3b295c17f0bcp-57L;
// ln2/64 in three parts; the first two have 43 bits, so that n times them is
// exact for |n| < 2^21.
constexpr Extended kLn2By64[3] = {0xb17217f7d1c00000p-70L, 0xf79abc9e3b400000p-114L,
                                  -0xcff81a12a17e197ap-159L};
// ln2 with a 49-bit head: e * head is exact for every exponent e.
constexpr Extended kLn2Head = 0xb17217f7d1cf8000p-64L;
// The rest of ln2 is negative because the head is rounded up. Its product with e is rounded, but
// at about 2^-53 it is so small that the error lies far below the last bit of the result.
constexpr Extended kLn2Tail = -0xca86c3898cff81a1p-117L;

// 2^(j/64), j = 0..63.
constexpr ExtendedPair kTwoToJBy64[64] = {
    {0x8000000000000000p-63L, 0.0L},
    {0x8164d1f3bc030773p-63L, 0xf7caca4f7a29bde9p-128L},
    {0x82cd8698ac2ba1d7p-63L, 0xf8a91d6d19482ffdp-129L},
    {0x843a28c3acde4046p-63L, 0xd7c976509fe8ac10p-130L},
    {0x85aac367cc487b15p-63L, -0xe8da91cf7aacf938p-129L},
    {0x871f61969e8d1010p-63L, 0xe85c9f15ed4aa559p-129L},
    {0x88980e8092da8527p-63L, 0xbbf1aed9318ceac6p-128L},
    {0x8a14d575496efd9ap-63L, 0x80ca1d92c3680c22p-131L},
    {0x8b95c1e3ea8bd6e7p-63L, -0x8373af14eb586dfdp-132L},
    {0x8d1adf5b7e5ba9e6p-63L, -0x967096d2e37ca594p-128L},
    {0x8ea4398b45cd53c0p-63L, 0xb70051321e0f5317p-129L},
    {0x9031dc431466b1dcp-63L, 0xeeb02950929d0fc5p-128L},
    {0x91c3d373ab11c336p-63L, 0xfd6d8e0ae5ac9d82p-131L},
    {0x935a2b2f13e6e92cp-63L, -0xb319afc589b6c463p-129L},
    {0x94f4efa8fef70961p-63L, 0xba2beb4495477951p-129L},
    {0x96942d3720185a00p-63L, 0x91d536d07538458ap-128L},
    {0x9837f0518db8a96fp-63L, 0x8d5a46305c85ededp-128L},
    {0x99e0459320b7fa65p-63L, -0xde7bc9a65a501a8cp-130L},
    {0x9b8d39b9d54e5539p-63L, -0xbaafd0bab86781c2p-128L},
    {0x9d3ed9a72cffb751p-63L, -0x86dacc3ebc5993d4p-129L},
    {0x9ef5326091a111aep-63L, -0xbeddc1ec288c045dp-128L},
    {0xa0b0510fb9714fc2p-63L, 0xc96e3cf6d87ecd4cp-130L},
    {0xa27043030c496819p-63L, -0xc90bf620fe6042b1p-128L},
    {0xa43515ae09e6809ep-63L, 0xd1db4831781e1eecp-131L},
    {0xa5fed6a9b15138eap-63L, 0xe5ebfb10b88380d9p-130L},
    {0xa7cd93b4e965356ap-63L, -0xc2749655f8c11aa2p-128L},
    {0xa9a15ab4ea7c0ef8p-63L, 0xa83c49d86a63f4e6p-128L},
    {0xab7a39b5a93ed337p-63L, 0xcb004764eb3c00f3p-128L},
    {0xad583eea42a14ac6p-63L, 0x93015191eb345d89p-128L},
    {0xaf3b78ad690a4375p-63L, -0x8367bf8cd132bf35p-129L},
    {0xb123f581d2ac2590p-63L, -0xf05f902d25bd44e3p-128L},
    {0xb311c412a9112489p-63L, 0xfb3c5371e6294670p-129L},
    {0xb504f333f9de6484p-63L, 0xb2fb1366ea957d3ep-128L},
    {0xb6fd91e328d17791p-63L, 0xe2cbe1bbaa834b3fp-132L},
    {0xb8fbaf4762fb9ee9p-63L, 0xdc3cbbc2b35b2d0dp-130L},
    {0xbaff5ab2133e45fbp-63L, 0xe9aa33a48b270718p-128L},
    {0xbd08a39f580c36bfp-63L, -0xaefdc09325e0a10cp-128L},
    {0xbf1799b67a731083p-63L, -0xbf517aa1a07a3d7bp-130L},
    {0xc12c4cca66709456p-63L, 0xf88afab34a010f6bp-128L},
    {0xc346ccda24976407p-63L, 0x83b21584a2e0e90ap-129L},
    {0xc5672a115506daddp-63L, 0xf8ab432593767cdep-129L},
    {0xc78d74c8abb9b15dp-63L, -0xfb17471a24ff6207p-129L},
    {0xc9b9bd866e2f27a3p-63L, -0xfe3c0dabf5dd2d04p-128L},
    {0xcbec14fef2727c5dp-63L, -0xb6f8370ba1409231p-131L},
    {0xce248c151f8480e4p-63L, -0xee53e3835069c895p-130L},
    {0xd06333daef2b2595p-63L, -0xa4ae8e6a996cabf8p-129L},
    {0xd2a81d91f12ae45ap-63L, 0x912472be1ef20143p-130L},
    {0xd4f35aabcfedfa1fp-63L, 0xb243bdff4c4c58b5p-128L},
    {0xd744fccad69d6af4p-63L, 0xe69a2ee640b4ff78p-129L},
    {0xd99d15c278afd7b6p-63L, -0xbc6109ae0f6a2a20p-134L},
    {0xdbfbb797daf23755p-63L, 0xf610356a78a6a991p-129L},
    {0xde60f4825e0e9124p-63L, -0x8be174985ee65e9cp-129L},
    {0xe0ccdeec2a94e111p-63L, 0xcb12a091ba667944p-132L},
    {0xe33f8972be8a5a51p-63L, 0x9bfe90795980eecfp-131L},
    {0xe5b906e77c8348a8p-63L, 0xf2f47a5276dd8765p-130L},
    {0xe8396a503c4bdc68p-63L, 0xf22f21a158e18fbcp-128L},
    {0xeac0c6e7dd24392fp-63L, -0xbf4a29323e46ac15p-129L},
    {0xed4f301ed9942b84p-63L, 0xc01a5b6d4c97f624p-128L},
    {0xefe4b99bdcdaf5cbp-63L, 0x8cac39ed291b7226p-128L},
    {0xf281773c59ffb13ap-63L, -0xbb3fab19b85c2da7p-130L},
    {0xf5257d152486cc2cp-63L, 0xf73a18f5db301f87p-128L},
    {0xf7d0df730ad13bb9p-63L, -0xb795b494f8248a8bp-134L},
    {0xfa83b2db722a033ap-63L, 0xf84b762862baff99p-128L},
    {0xfd3e0c0cf486c175p-63L, -0xf5818b4d9c3e23fap-128L},
};

// ln(j/128), j = 90..182.
constexpr int kLogTableFirst = 90;
// Indexed by j - kLogTableFirst. LogOf's m lies between about 0.7071 and 1.4143, so j runs from 91
// to 181 and one entry is spare at either end. The entry for 128 must stay exactly zero: it lets
// arguments near 1 keep their full relative accuracy.
constexpr ExtendedPair kLogTable[] = {
    {-0xb45641f4e350a0d3p-65L, -0x9d5bae802f0ce5dep-131L}, // 90/128
    {-0xaeadeefacaf97d35p-65L, -0xfbadcd11d7627605p-130L}, // 91/128
    {-0xa9157039c51ebe71p-65L, 0xfd36714d2f2bbbeep-130L},  // 92/128
    {-0xa38c6e138e20d832p-65L, 0x967d675222280cd9p-133L},  // 93/128
    {-0x9e1293b9998c1daap-65L, -0xb606bd5c4e750abep-130L}, // 94/128
    {-0x98a78f0e9ae71d85p-65L, -0xb37b0d1e11c1e0e5p-131L}, // 95/128
    {-0x934b1089a6dc93c2p-65L, 0x82913127eaac7abap-131L},  // 96/128
    {-0x8dfccb1ad35ca6edp-65L, -0xa28f7b6dbb95eb39p-130L}, // 97/128
    {-0x88bc74113f23def2p-65L, 0xc74be038d217e1c4p-130L},  // 98/128
    {-0x8389c3026ac3139bp-65L, -0xc5bb53a44e1f43e8p-130L}, // 99/128
    {-0xfcc8e3659d9bcbedp-66L, 0xd7cc833faf3927c5p-132L},  // 100/128
    {-0xf29877ff38809091p-66L, -0xec083e8608325249p-132L}, // 101/128
    {-0xe881bf932af3dac1p-66L, 0xeb6dedc72ef07f01p-132L},  // 102/128
    {-0xde8439c1dec56877p-66L, -0x9aafb528b6ba1555p-131L}, // 103/128
    {-0xd49f69e456cf1b79p-66L, -0xbea77a5c80dccdcfp-131L}, // 104/128
    {-0xcad2d6e7b80bf914p-66L, -0xb141fede8f42fda7p-132L}, // 105/128
    {-0xc11e0b2a8d1e0ddcp-66L, 0xcb39c2f9e059edf8p-131L},  // 106/128
    {-0xb780945bab55dce4p-66L, -0xd31ef0f4c9d43f7ap-132L}, // 107/128
    {-0xadfa035aa1ed8fdcp-66L, -0xa4bb3f20818b6961p-133L}, // 108/128
    {-0xa489ec199dab06f3p-66L, 0xac09261e2697dc91p-131L},  // 109/128
    {-0x9b2fe580ac80b17dp-66L, -0x8234b72895950e10p-131L}, // 110/128
    {-0x91eb89524e100d24p-66L, 0xe05841475a53030ap-131L},  // 111/128
    {-0x88bc74113f23def2p-66L, 0xc74be038d217e1c4p-131L},  // 112/128
    {-0xff4489cedeab2ca7p-67L, 0xfa10afc9c9b5b84fp-133L},  // 113/128
    {-0xed393b1c22351280p-67L, -0xfd38b9980c5f557ep-133L}, // 114/128
    {-0xdb56446d6ad8df00p-67L, 0xafdda394b3e33916p-132L},  // 115/128
    {-0xc99af2eaca4c4571p-67L, 0xa85704ccb6bdda33p-134L},  // 116/128
    {-0xb8069857560707a3p-67L, -0xd4cef69917d845c2p-132L}, // 117/128
    {-0xa6988ae903f562edp-67L, -0xfa163c2165ece9a5p-133L}, // 118/128
    {-0x9550252238bd245dp-67L, -0x8b1cb4170238b2eap-132L}, // 119/128
    {-0x842cc5acf1d03445p-67L, -0xff66fd40cdcb04bfp-134L}, // 120/128
    {-0xe65b9e6eed965c37p-68L, 0xfb0500efd394ffd2p-135L},  // 121/128
    {-0xc4a550a4fd9a19a9p-68L, 0x82d133ebb86757e6p-133L},  // 122/128
    {-0xa33576a16f1f4c64p-68L, -0xa4202d7b209b92d0p-133L}, // 123/128
    {-0x820aec4f3a222381p-68L, 0x8c38a2b2777621f2p-133L},  // 124/128
    {-0xc24929464655f45dp-69L, 0x96830cfd336b890bp-135L},  // 125/128
    {-0x8102b2c49ac23a50p-69L, 0xdc5efa4638446591p-134L},  // 126/128
    {-0x8080abac46f38946p-70L, -0xcc5a82f9da00f48cp-135L}, // 127/128
    {0.0L, 0.0L},                                          // 128/128
    {0xff015358833c47e2p-71L, -0x896fc6e23d7d2d4cp-136L},  // 129/128
    {0xfe054587e01f1e7dp-70L, -0x92c59642a1549054p-138L},  // 130/128
    {0xbdc8d83ead88d549p-69L, 0xfea98e2d7803b9aap-135L},   // 131/128
    {0xfc14d873c1980268p-69L, -0xe07d87086eb028a9p-135L},  // 132/128
    {0x9cf43dcff5eafd48p-68L, 0xad90155c8a72355fp-136L},   // 133/128
    {0xbba2c7b196e7e232p-68L, -0xb0d5e11b5a7d386dp-133L},  // 134/128
    {0xda16eb88cb8df614p-68L, 0xd14c7d9f6cdd2958p-133L},   // 135/128
    {0xf85186008b15330cp-68L, -0xcda3a4453343b396p-135L},  // 136/128
    {0x8b29b7751bd70743p-67L, 0x9705cf74c9791b69p-134L},   // 137/128
    {0x9a0ebcb0de8e8495p-67L, -0xcf913df65d915fbdp-133L},  // 138/128
    {0xa8d839f830c1fb49p-67L, 0xf1cd0d45f22b0979p-133L},   // 139/128
    {0xb78694572b5a5cdfp-67L, 0x93373da336c819cap-133L},   // 140/128
    {0xc61a2eb18cd907adp-67L, 0xcb42a65edab43570p-132L},   // 141/128
    {0xd49369d256ab1b28p-67L, 0xbd22a9c3aa4c79aap-132L},   // 142/128
    {0xe2f2a47ade3a18afp-67L, -0x9e8107e9e4e89627p-132L},  // 143/128
    {0xf1383b7157972f4fp-67L, 0xa87ffe1fe9e155dcp-132L},   // 144/128
    {0xff64898edf55d551p-67L, 0xe5199f9324e3bfe9p-132L},   // 145/128
    {0x86bbf3e68472cb35p-66L, -0x88e85bf3d5171dbep-131L},  // 146/128
    {0x8db956a97b3d0148p-66L, 0xc08d1cb35ce7e779p-132L},   // 147/128
    {0x94aa97c0ffa91a60p-66L, 0xbb8e203edf4d10a0p-132L},   // 148/128
    {0x9b8fe100f47ba1dep-66L, 0xd96c55e313f97410p-131L},   // 149/128
    {0xa2695b665be8f33fp-66L, -0xc26af0781e1f3beap-131L},  // 150/128
    {0xa9372f1d0da1bd17p-66L, 0x803adc796334db7ap-132L},   // 151/128
    {0xaff983853c9e9e44p-66L, -0xc1df5f8dedc45019p-131L},  // 152/128
    {0xb6b07f38ce90e46bp-66L, -0xb89a3b345e43904cp-131L},  // 153/128
    {0xbd5c481086c848dfp-66L, 0xdacb5a8182019200p-133L},   // 154/128
    {0xc3fd032906488481p-66L, 0x9017dc9977ad2ab8p-139L},   // 155/128
    {0xca92d4e7a2b5a3b2p-66L, 0x983a9c5c4b3b1328p-134L},   // 156/128
    {0xd11de0ff15ab18cap-66L, -0x8ee4f856673d81c1p-131L},  // 157/128
    {0xd79e4a7405ff96c6p-66L, 0xe601937ccf5cbb3bp-131L},   // 158/128
    {0xde1433a16c66b150p-66L, -0xc62ede3c2ac3c3a8p-132L},  // 159/128
    {0xe47fbe3cd4d10d61p-66L, 0xbb03de5ff734495cp-132L},   // 160/128
    {0xeae10b5a7ddc8addp-66L, -0xef29a06caff8f0e5p-131L},  // 161/128
    {0xf1383b7157972f4fp-66L, 0xa87ffe1fe9e155dcp-131L},   // 162/128
    {0xf7856e5ee2c9b291p-66L, -0xe435791ef9bd60a6p-132L},  // 163/128
    {0xfdc8c36af1f1546bp-66L, -0xab993c86b2d35f6ep-131L},  // 164/128
    {0x82012ca5a68206d7p-65L, 0x9ef42d7ee95e4447p-132L},   // 165/128
    {0x851927139c871afcp-65L, -0xc085fe78ff3c75c8p-130L},  // 166/128
    {0x882c5fcd7256a8c5p-65L, -0xbea96699c60f598dp-135L},  // 167/128
    {0x8b3ae55d5d30701dp-65L, -0xce0aa3be4747dc10p-132L},  // 168/128
    {0x8e44c60b4ccfd7dep-65L, 0xd1cea8071dde19dcp-131L},   // 169/128
    {0x914a0fde7bcb2d12p-65L, 0xa14f69d750cbd2eap-132L},   // 170/128
    {0x944ad09ef4351af6p-65L, -0xb6cfb03efc69d296p-130L},  // 171/128
    {0x974715d708e984e1p-65L, 0xcc91a85081b3cdeep-130L},   // 172/128
    {0x9a3eecd4c3eaa6b2p-65L, 0xace9fdb9821ee511p-131L},   // 173/128
    {0x9d3262ab4a2f4e39p-65L, 0xf35cd740d08df5bdp-130L},   // 174/128
    {0xa0218434353f1de8p-65L, 0xc127df4c64a61590p-130L},   // 175/128
    {0xa30c5e10e2f613e8p-65L, 0xb7b37b33c734415ep-130L},   // 176/128
    {0xa5f2fcabbbc506dap-65L, 0xc9949f6fd8647ae5p-130L},   // 177/128
    {0xa8d56c396fc1684ep-65L, 0x93d60cfaaf188ea8p-130L},   // 178/128
    {0xabb3b8ba2ad362a5p-65L, -0xa926be4cfa17f83ap-131L},  // 179/128
    {0xae8dedfac04e5284p-65L, 0xd8e0f71ff84567cep-130L},   // 180/128
    {0xb1641795ce3ca97bp-65L, 0xf5f22a601ca2e722p-130L},   // 181/128
    {0xb43640f4d8a57622p-65L, 0xaf840538e1a592dfp-132L},   // 182/128
};

// One third as a pair, because g^3/3 is summed in pair arithmetic and a 64-bit third would limit
// that term to 64 bits.
constexpr ExtendedPair kThird = {0xaaaaaaaaaaaaaaabp-65L, -0xaaaaaaaaaaaaaaabp-130L};

constexpr Extended kSqrt2 = 1.41421356237309504880168872420969807857L;

} // namespace

// The multiplication has to be carried out at run time, since it is what raises the flag;
// returning a constant infinity would raise none.
Extended Overflowed() {
    return OpaqueValue(LDBL_MAX) * 2;
}

// The product is about 2^-32764, far below the smallest denormal 2^-16445, so it rounds to 0.
Extended Underflowed() {
    return OpaqueValue(LDBL_MIN) * LDBL_MIN;
}

// The caller must keep |h| within kExpKernelLimit: 11400 * 64/ln2 is about 1.05 million, which
// stays below the 2^21 that the split of ln2/64 allows. The pair l carries the low bits of an
// argument that is itself a rounded product, as in Power.
ScaledPair ExpKernel(Extended h, Extended l) {
    // h + l = n ln2/64 + r, |r| <= ln2/128; e^(h + l) = 2^(n/64) e^r.
    const long n = std::lrint(h * kSixtyFourOverLn2);
    const Extended nf = static_cast<Extended>(n);
    // Subtracting the parts from the largest down lets the leading bits of h cancel without
    // rounding. TwoSum catches what the second step rounds off, and l joins with the third part,
    // where the magnitudes are comparable.
    const ExtendedPair head = TwoSum(h - nf * kLn2By64[0], -nf * kLn2By64[1]);
    const ExtendedPair r = QuickTwoSum(head.hi, head.lo + (l - nf * kLn2By64[2]));
    // e^r - 1 = r + r^2/2 + ... + r^9/9!, the tail in Extended.
    const Extended z = r.hi;
    // The series starts at r^2/2 and uses r.hi alone; the linear term is added afterwards as a
    // pair, since it needs the extra bits. With |r| below 0.0055 the first term left out,
    // r^10/10!, is under 2^-97.
    const Extended tail =
        z * z *
        (1.0L / 2 +
         z * (1.0L / 6 +
              z * (1.0L / 24 +
                   z * (1.0L / 120 +
                        z * (1.0L / 720 +
                             z * (1.0L / 5040 + z * (1.0L / 40320 + z * (1.0L / 362880))))))));
    const ExtendedPair em1 = QuickTwoSum(r.hi, r.lo + tail);
    // The mask gives j in 0..63 for negative n too, so n - j is a multiple of 64 and the division
    // below is exact. For n = -1, j is 63 and k is (-1 - 63) / 64 = -1, and 2^-1 * 2^(63/64) is
    // 2^(-1/64) as wanted.
    const int j = static_cast<int>(n & 63);
    const ExtendedPair t = kTwoToJBy64[j];
    ScaledPair s;
    // t + t * em1 rather than t * (1 + em1): adding 1 first would push the low bits of a small em1
    // out of the pair.
    s.m = Add(t, Mul(t, em1));
    s.k = static_cast<int>((n - j) / 64);
    return s;
}

// The 1 is subtracted from the pair, not from a rounded value. For x = 1e-30 the kernel gives hi =
// 1 and lo = 1e-30; the high parts cancel exactly and lo remains as the result.
ExtendedPair ExpMinusOne(Extended x) {
    const ScaledPair s = ExpKernel(x, 0);
    return Add(Scaled(s.m, s.k), -1.0L);
}

// The result is e ln2 + ln c + ln(1 + g). For a = 3, m starts as 1.5 with e = 1 and is halved to
// 0.75 with e = 2; then j = 96, g = 0, and 2 ln2 + ln(96/128) = 1.0986.
ExtendedPair LogOf(ExtendedPair a) {
    // a = 2^e m, m in [sqrt(1/2), sqrt(2)]; m = c (1 + g) with c = j/128.
    int e = 0;
    // frexp returns a fraction in [0.5, 1), so doubling it and lowering e gives m in [1, 2).
    Extended m = 2 * std::frexp(a.hi, &e);
    --e;
    // Centring m on 1 gives e = 0 for arguments just below 1 as well as just above. Without it
    // 0.999 would become 1.998 with e = -1, and ln2 would cancel against the table value.
    if (m > kSqrt2) {
        m /= 2;
        ++e;
    }
    // The nearest j keeps |m - c| within 1/256, and with c at least 91/128 that bounds g by 1/182.
    const int j = static_cast<int>(std::lrint(m * 128));
    const Extended c = j / 128.0L;
    // m - c is exact (Sterbenz).
    const ExtendedPair g = Div(TwoSum(m - c, TimesPowerOfTwo(a.lo, -e)), ExtendedPair{c, 0});
    // ln(1 + g) = g - g^2/2 + g^3/3 - ... - g^14/14 for |g| < 1/180; the
    // first three terms as pairs, so that the sum keeps about 90 bits (a
    // power multiplies the logarithm by up to 11400 / |ln a|).
    const ExtendedPair g2 = Mul(g, g);
    const ExtendedPair g3 = Mul(g2, g);
    const Extended z = g.hi;
    // The terms from g^4 on are small enough for plain Extended and g.hi. The first one left out,
    // g^15/15, is below 2^-116.
    const Extended tail =
        z * z * z * z *
        (-1.0L / 4 +
         z * (1.0L / 5 +
              z * (-1.0L / 6 +
                   z * (1.0L / 7 +
                        z * (-1.0L / 8 +
                             z * (1.0L / 9 +
                                  z * (-1.0L / 10 +
                                       z * (1.0L / 11 +
                                            z * (-1.0L / 12 +
                                                 z * (1.0L / 13 + z * (-1.0L / 14)))))))))));
    const ExtendedPair log1pg = Add(Add(g, Negated(Scaled(g2, -1))), Add(Mul(g3, kThird), tail));
    // QuickTwoSum needs the larger operand first or a zero one; both hold here, as e = 0 makes
    // both products zero.
    const ExtendedPair scale = QuickTwoSum(e * kLn2Head, e * kLn2Tail);
    // The large terms are added first. For a near 1 both scale and the table entry are zero, so
    // the result is log1pg itself and nothing cancels.
    return Add(Add(scale, kLogTable[j - kLogTableFirst]), log1pg);
}

// TwoSum keeps the part of a that 1 + a.hi rounds away: a = 1e-25 becomes {1, 1e-25}, from which
// LogOf obtains g = 1e-25. QuickTwoSum would not do for the first sum, because a.hi may exceed 1.
ExtendedPair LogOnePlus(ExtendedPair a) {
    const ExtendedPair u = TwoSum(1, a.hi);
    return LogOf(QuickTwoSum(u.hi, u.lo + a.lo));
}

Extended Exponential(Extended x) {
    // The limits are coarse guards for the kernel, not the exact edge of the range. Overflow
    // starts near x = 11356.5, so arguments from there to 11400 pass through the kernel and
    // overflow in TimesPowerOfTwo. Below -11400, e^x is less than half the smallest denormal.
    if (x > kExpKernelLimit) return Overflowed();
    if (x < -kExpKernelLimit) return Underflowed();
    const ScaledPair s = ExpKernel(x, 0);
    return TimesPowerOfTwo(Rounded(s.m), s.k);
}

namespace {

// Integral exponents up to this size take IntegralPower ...
constexpr Extended kSmallExponent = 1024;
// ... when |n| log2 |a| stays below this, so that every partial product and
// its rounding error are normal numbers.
constexpr Extended kPairRange = 16000;

// a^n for a > 0, n != 0, to about 2^-110.
ExtendedPair IntegralPower(Extended a, int n) {
    // Binary powering on |n|, lowest bit first. For n = 10 (binary 1010) p runs through a, a^2,
    // a^4, a^8, and r becomes a^2 and then a^2 * a^8.
    unsigned int k = static_cast<unsigned int>(n < 0 ? -n : n);
    ExtendedPair p{a, 0};
    ExtendedPair r{1, 0};
    bool first = true;
    for (;;) {
        if ((k & 1) != 0) {
            r = first ? p : Mul(r, p);
            first = false;
        }
        k >>= 1;
        // Leaving before the next squaring matters for the range too: that square would go unused,
        // yet could overflow.
        if (k == 0) break;
        p = Mul(p, p);
    }
    // Inverting once at the end costs a single pair division, instead of carrying the error of 1/a
    // through every product.
    return n < 0 ? Div({1, 0}, r) : r;
}

} // namespace

Extended Power(Extended a, Extended b) {
    // These cases come before the tests on a, so 0^0 is 1. Together with the return for a = -1
    // they also keep ln |a| away from 0, by which the range test further down divides.
    if (b == 0 || a == 1) return 1;
    const bool integral = std::trunc(b) == b;
    // An odd integer: below 2^64 its last bit, beyond every Extended is even.
    const bool odd = integral && std::fabs(b) < 0x1p64L && std::fmod(b, 2) != 0;
    if (a == 0) {
        // 0 for b > 0, the division by zero for b < 0; -0 keeps its sign for odd b.
        const Extended zero = odd ? a : 0;
        // The division raises the flag and passes on the sign: (-0)^-3 gives minus infinity,
        // (-0)^-2 plus infinity.
        return b > 0 ? zero : 1 / zero;
    }
    if (a < 0 && !integral) return std::sqrt(OpaqueValue(-1.0L)); // the invalid operation
    if (a == -1) return odd ? -1 : 1;
    const Extended m = std::fabs(a);
    // |ilogb(m)| + 1 bounds |log2 m| from above. For m = 10 it is 4, so exponents up to 1024
    // qualify; for m = 1e10 it is 34, and the last one is 470 (34 * 470 = 15980). The first test
    // also ensures that b fits the int it is cast to.
    if (integral && std::fabs(b) <= kSmallExponent &&
        std::fabs(b) * (std::abs(std::ilogb(m)) + 1) < kPairRange) {
        // |a|^n by squaring in pair arithmetic: faster than the logarithm
        // for the common small exponents, and well inside the range.
        const Extended r = Rounded(IntegralPower(m, static_cast<int>(b)));
        return a < 0 && odd ? -r : r;
    }
    // |a|^b = e^(b ln |a|); ln |a| is not 0 here.
    const ExtendedPair l = LogOf({m, 0});
    Extended r;
    // Dividing the limit avoids forming b * ln |a|, which could itself overflow for a huge b.
    if (std::fabs(b) > kExpKernelLimit / std::fabs(l.hi)) {
        // Equal signs mean a positive exponent of e: 0.5^-20000 overflows, 0.5^20000 underflows.
        r = (b > 0) == (l.hi > 0) ? Overflowed() : Underflowed();
    } else {
        // The low part must reach the kernel, because an absolute error in the exponent becomes a
        // relative error of the result. Near 11400 one ulp is 2^-50, so p.hi alone would leave
        // only about 50 good bits.
        const ExtendedPair p = Mul(l, b);
        const ScaledPair s = ExpKernel(p.hi, p.lo);
        r = TimesPowerOfTwo(Rounded(s.m), s.k);
    }
    return a < 0 && odd ? -r : r;
}

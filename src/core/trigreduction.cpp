// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/trigreduction.h"

#include <cstdint>

namespace {

using Word = std::uint64_t;
using Wide = unsigned __int128;

// 2/Pi = sum of kTwoOverPi[i] * 2^(-64 (i + 1)): enough words for the
// largest exponent of an Extended.
constexpr Word kTwoOverPi[] = {
    0xa2f9836e4e441529ULL, 0xfc2757d1f534ddc0ULL, 0xdb6295993c439041ULL, 0xfe5163abdebbc561ULL,
    0xb7246e3a424dd2e0ULL, 0x06492eea09d1921cULL, 0xfe1deb1cb129a73eULL, 0xe88235f52ebb4484ULL,
    0xe99c7026b45f7e41ULL, 0x3991d639835339f4ULL, 0x9c845f8bbdf9283bULL, 0x1ff897ffde05980fULL,
    0xef2f118b5a0a6d1fULL, 0x6d367ecf27cb09b7ULL, 0x4f463f669e5fea2dULL, 0x7527bac7ebe5f17bULL,
    0x3d0739f78a5292eaULL, 0x6bfb5fb11f8d5d08ULL, 0x56033046fc7b6babULL, 0xf0cfbc209af4361dULL,
    0xa9e391615ee61b08ULL, 0x6599855f14a06840ULL, 0x8dffd8804d732731ULL, 0x06061556ca73a8c9ULL,
    0x60e27bc08c6b47c4ULL, 0x19c367cddce8092aULL, 0x8359c4768b961ca6ULL, 0xddaf44d15719053eULL,
    0xa5ff07053f7e33e8ULL, 0x32c2de4f98327dbbULL, 0xc33d26ef6b1e5ef8ULL, 0x9f3a1f35caf27f1dULL,
    0x87f121907c7c246aULL, 0xfa6ed5772d30433bULL, 0x15c614b59d19c3c2ULL, 0xc4ad414d2c5d000cULL,
    0x467d862d71e39ac6ULL, 0x9b0062337cd2b497ULL, 0xa7b4d55537f63ed7ULL, 0x1810a3fc764d2a9dULL,
    0x64abd770f87c6357ULL, 0xb07ae715175649c0ULL, 0xd9d63b3884a7cb23ULL, 0x24778ad623545ab9ULL,
    0x1f001b0af1dfce19ULL, 0xff319f6a1e666157ULL, 0x9947fbacd87f7eb7ULL, 0x652289e83260bfe6ULL,
    0xcdc4ef09366cd43fULL, 0x5dd7de16de3b5892ULL, 0x9bde2822d2e88628ULL, 0x4d58e232cac616e3ULL,
    0x08cb7de050c017a7ULL, 0x1df35be01834132eULL, 0x6212830148835b8eULL, 0xf57fb0adf2e91e43ULL,
    0x4a48d36710d8ddaaULL, 0x425faece616aa428ULL, 0x0ab499d3f2a6067fULL, 0x775c83c2a3883c61ULL,
    0x78738a5a8cafbdd7ULL, 0x6f63a62dcbbff4efULL, 0x818d67c12645ca55ULL, 0x36d9cad2a8288d61ULL,
    0xc277c9121426049bULL, 0x4612c459c444c5c8ULL, 0x91b24df31700ad43ULL, 0xd4e5492910d5fdfcULL,
    0xbe00cc941eeece70ULL, 0xf53e1380f1ecc3e7ULL, 0xb328f8c79405933eULL, 0x71c1b3092ef3450bULL,
    0x9c12887b20ab9fb5ULL, 0x2ec292472f327b6dULL, 0x550c90a7721fe76bULL, 0x96cb314a1679e279ULL,
    0x4189dff49794e884ULL, 0xe6e29731996bed88ULL, 0x365f5f0efdbbb49aULL, 0x486ca46742727132ULL,
    0x5d8db8159f09e5bcULL, 0x25318d3974f71c05ULL, 0x30010c0d68084b58ULL, 0xee2c90aa4702e774ULL,
    0x24d6bda67df77248ULL, 0x6eef169fa6948ef6ULL, 0x91b45153d1f20acfULL, 0x3398207e4bf56863ULL,
    0xb25f3edd035d407fULL, 0x8985295255c06437ULL, 0x10d86d324832754cULL, 0x5bd4714e6e5445c1ULL,
    0x090b69f52ad56614ULL, 0x9d072750045ddb3bULL, 0xb4c576ea17f9877dULL, 0x6b49ba271d296996ULL,
    0xacccc65414ad6ae2ULL, 0x9089d98850722cbeULL, 0xa4049407777030f3ULL, 0x27fc00a871ea49c2ULL,
    0x663de06483dd9797ULL, 0x3fa3fd94438c860dULL, 0xde41319d39928c70ULL, 0xdde7b7173bdf082bULL,
    0x3715a0805c93805aULL, 0x921110d8e80faf80ULL, 0x6c4bffdb0f903876ULL, 0x185915a562bbcb61ULL,
    0xb989c7bd401004f2ULL, 0xd2277549f6b6ebbbULL, 0x22dbaa140a2f2689ULL, 0x768364333b091a94ULL,
    0x0eaa3a51c2a31daeULL, 0xedaf12265c4dc26dULL, 0x9c7a2d9756c0833fULL, 0x03f6f0098c402b99ULL,
    0x316d07b43915200cULL, 0x5bc3d8c492f54badULL, 0xc6a5ca4ecd37a736ULL, 0xa9e69492ab6842ddULL,
    0xde6319ef8c76528bULL, 0x6837dbfcaba1ae31ULL, 0x15dfa1ae00dafb0cULL, 0x664d64b705ed3065ULL,
    0x29bf56573aff47b9ULL, 0xf96af3be75df9328ULL, 0x3080abf68c6615cbULL, 0x040622fa1de4d9a4ULL,
    0xb33d8f1b5709cd36ULL, 0xe9424ea4be13b523ULL, 0x331aaaf0a8654fa5ULL, 0xc1d20f3f0bcd785bULL,
    0x76f923048b7b7217ULL, 0x8953a6c6e26e6f00ULL, 0xebef584a9bb7dac4ULL, 0xba66aacfcf761d02ULL,
    0xd12df1b1c1998c77ULL, 0xadc3da4886a05df7ULL, 0xf480c62ff0ac9aecULL, 0xddbc5c3f6dded01fULL,
    0xc790b6db2a3a25a3ULL, 0x9aaf009353ad0457ULL, 0xb6b42d297e804ba7ULL, 0x07da0eaa76a1597bULL,
    0x2a12162db7dcfde5ULL, 0xfafedb89fdbe896cULL, 0x76e4fca90670803eULL, 0x156e85ff87fd073eULL,
    0x2833676186182aeaULL, 0xbd4dafe7b36e6d8fULL, 0x3967955bbf3148d7ULL, 0x8416df30432dc735ULL,
    0x6125ce70c9b8cb30ULL, 0xfd6cbfa200a4e46cULL, 0x05a0dd5a476f21d2ULL, 0x1262845cb9496170ULL,
    0xe0566b0152993755ULL, 0x50b7d51ec4f1335fULL, 0x6e13e4305da92e85ULL, 0xc3b21d3632a1a4b7ULL,
    0x08d4b1ea21f716e4ULL, 0x698f77ff2780030cULL, 0x2d408da0cd4f99a5ULL, 0x20d3a2b30a5d2f42ULL,
    0xf9b4cbda11d0be7dULL, 0xc1db9bbd17ab81a2ULL, 0xca5c6a0817552e55ULL, 0x0027f0147f8607e1ULL,
    0x640b148d4196debeULL, 0x872afddab6256b34ULL, 0x897bfef3059ebfb9ULL, 0x4f6a68a82a4a5ac4ULL,
    0x4fbcf82d985ad795ULL, 0xc7f48d4d0da63a20ULL, 0x5f57a4b13f149538ULL, 0x800120cc86dd71b6ULL,
    0xdec9f560bf11654dULL, 0x6b0701acb08cd0c0ULL, 0xb24855510efb1ec3ULL, 0x72953b06a33540c0ULL,
    0x7bdc06cc45e0fa29ULL, 0x4ec8cad641f3e8deULL, 0x647cd8649b31bed9ULL, 0xc397a4d45877c5e3ULL,
    0x6913daf03c3aba46ULL, 0x18465f7555f5bdd2ULL, 0xc6926e5d2eaced44ULL, 0x0e423e1c87c461e9ULL,
    0xfd29f3d6e7ca7c22ULL, 0x35916fc5e0088dd7ULL, 0xffe26a6ec6fdb0c1ULL, 0x0893745d7cb2ad6bULL,
    0x9d6ecd7b723e6a11ULL, 0xc6a9cff7df7329baULL, 0xc9b55100b70db2e2ULL, 0x24ba74607de58ad8ULL,
    0x742c150d0c188194ULL, 0x667e162901767a9fULL, 0xbefdfdef4556367eULL, 0xd913d9ecb9ba8bfcULL,
    0x97c427a831c36ef1ULL, 0x36c59456a8d8b5a8ULL, 0xb40ecccf2d891234ULL, 0x576f89562ce3ce99ULL,
    0xb920d6aa5e6b9c2aULL, 0x3ecc5f114a0bfdfbULL, 0xf4e16d3b8e2c86e2ULL, 0x84d4e9a9b4fcd1eeULL,
    0xefc9352e61392f44ULL, 0x2138c8d91b0afc81ULL, 0x6a4afbd81c2f84b4ULL, 0x538c994ecc2254dcULL,
    0x552ad6c6c096190bULL, 0xb8701a649569605aULL, 0x26ee523f0f117f11ULL, 0xb5f4f5cbfc2dbc34ULL,
    0xeebc34cc5de8605eULL, 0xdd9b8e67ef3392b8ULL, 0x17c99b5861bc57e1ULL, 0xc68351103ed84871ULL,
    0xdddd1c2da118af46ULL, 0x2c21d7f359987ad9ULL, 0xc0549efa864ffc06ULL, 0x56ae79e536228922ULL,
    0xad38dc9367aae855ULL, 0x3826829be7caa40dULL, 0x51b133990ed7a948ULL, 0x0569f0b265a7887fULL,
    0x974c8836d1f9b392ULL, 0x214a827b21cf98dcULL, 0x9f405547dc3a74e1ULL, 0x42eb67df9dfe5fd4ULL,
    0x5ea4677b7aacbaa2ULL, 0xf65523882b55ba41ULL, 0x086e59862a218347ULL, 0x39e6e389d49ee540ULL,
    0xfb49e956ffca0f1cULL, 0x8a59c52bfa94c5c1ULL, 0xd3cfc50fae5adb86ULL, 0xc5476243853b8621ULL,
    0x94792c8761107b4cULL, 0x2a1a2c8012bf4390ULL, 0x2688893c78e4c4a8ULL, 0x7bdbe5c23ac4eaf4ULL,
    0x268a67f7bf920d2bULL, 0xa365b1933d0b7cbdULL, 0xdc51a463dd27dde1ULL, 0x6919949a9529a828ULL,
    0xce68b4ed09209f44ULL, 0xca984e638270237cULL, 0x7e32b90f8ef5a7e7ULL, 0x561408f1212a9db5ULL,
    0x4d7e6f5119a5abf9ULL, 0xb5d6df8261dd9602ULL, 0x36169f3ac4a1a283ULL, 0x6ded727a8d39a9b8ULL,
    0x825c326b5b2746edULL, 0x34007700d255f4fcULL, 0x4d59018071e0e13fULL, 0x89b295f364a8f1aeULL,
};
// For the largest finite Extended, ReduceByHalfPi gets e = 16320 and w0 = 254, so the last word it
// wants is 258, still inside the table; an index from kWords up would count as 0.
constexpr int kWords = sizeof kTwoOverPi / sizeof kTwoOverPi[0];

// Pi/2 as an unevaluated sum: hi is the nearest Extended and lo the correction, negative because
// hi was rounded up. Half of hi is also the limit below which no reduction takes place.
constexpr ExtendedPair kHalfPi = {0xc90fdaa22168c235p-63L, -0xece675d1fc8f8cbbp-129L};

// Below this size the quotient by Pi/2 has at most 30 bits, and Pi/2 in
// 34-bit parts (then a 64-bit one) reduces without rounding error where it
// matters (Cody and Waite).
constexpr Extended kShortReductionBelow = 0x1p30L;
// The first word of the table rounded up by the word after it. One Extended is enough here, since
// it only has to pick the nearest integer n.
constexpr Extended kTwoOverPiValue = 0xa2f9836e4e44152ap-64L;
// The parts add up to Pi/2. The first four have at most 34 significant bits, so a factor n of at
// most 30 bits gives a product that fits the 64-bit mantissa.
constexpr Extended kHalfPiParts[5] = {0xc90fdaa240000000p-63L, -0xf4b9ee59c0000000p-98L,
                                      -0xce675d1fc0000000p-133L, -0x8f8cbb5c00000000p-169L,
                                      0x93822299f31d0083p-205L};

// Takes n as the integer nearest to x * 2/Pi and subtracts n * Pi/2 part by part. For x = 10 the
// quotient is 6.366, so n = 6, quadrant = 2 and r = 10 - 9.4248 = 0.5752.
ExtendedPair ShortReduction(Extended x, int& quadrant) {
    // A quotient close to a half may round to the neighbouring n. That does no harm: r then lies
    // slightly beyond Pi/4 and still belongs to the quadrant returned.
    const long n = std::lrint(x * kTwoOverPiValue);
    const Extended nf = static_cast<Extended>(n);
    // Every product n * part is exact, x - n * part[0] too (Sterbenz).
    ExtendedPair r = TwoSum(x - nf * kHalfPiParts[0], -nf * kHalfPiParts[1]);
    // The parts go from large to small, because the leading ones cancel most of x and the later
    // ones restore the digits lost by that.
    r = Add(r, -nf * kHalfPiParts[2]);
    r = Add(r, -nf * kHalfPiParts[3]);
    // This part has a full 64-bit mantissa, so its product with n may round. It stays below
    // 2^-112, and its rounding error is far smaller still.
    r = QuickTwoSum(r.hi, r.lo - nf * kHalfPiParts[4]);
    // The mask also gives 0..3 for a negative n in two's complement: -1 becomes 3 and -6 becomes
    // 2.
    quadrant = static_cast<int>(n & 3);
    return r;
}

// Bits [pos, pos + 64) of the little-endian number n[0..count), zeros outside.
Word BitsAt(const Word* n, int count, int pos) {
    // ReduceByHalfPi does read past the top: with e = -33 the unit bit is at 353, and a 64-bit
    // window from there reaches into word 6 of a six-word product.
    const auto word = [&](int i) -> Word { return i >= 0 && i < count ? n[i] : 0; };
    // Division rounding down, so that s is within 0..63 for a negative pos too: pos = -1 gives q =
    // -1 and s = 63.
    const int q = pos >= 0 ? pos / 64 : -((63 - pos) / 64);
    const int s = pos - 64 * q;
    // Must return here, as the shift by 64 - s below would be a shift by the full width, which is
    // undefined.
    if (s == 0) return word(q);
    return (word(q) >> s) | (word(q + 1) << (64 - s));
}

// The builtin is undefined for 0, hence the separate answer of 64.
int LeadingZeros(Word w) {
    return w == 0 ? 64 : __builtin_clzll(w);
}

} // namespace

// Small arguments come back unchanged, middle ones take ShortReduction, and the rest are
// multiplied by a window of 2/Pi in integers: the integer part gives the quadrant, the fraction
// times Pi/2 the remainder.
ExtendedPair ReduceByHalfPi(Extended x, int& quadrant) {
    const Extended a = std::fabs(x);
    // Written as a negation so that a NaN also ends here and is passed on as r. A zero keeps its
    // sign.
    if (!(a > kHalfPi.hi / 2)) {
        quadrant = 0;
        return {x, 0};
    }
    if (a < kShortReductionBelow) return ShortReduction(x, quadrant);
    if (std::isinf(a)) {
        // No angle: NaN with the invalid-operation flag, as the C library's sin.
        quadrant = 0;
        return {x - x, 0};
    }
    // a = m * 2^e with a 64-bit integer m; e >= -64 here.
    int e = 0;
    // frexp yields a fraction in [1/2, 1), so m has its top bit set and lies below 2^64. For a =
    // 2^30 it is m = 2^63 with e = -33 after the subtraction.
    const Word m = static_cast<Word>(std::ldexp(std::frexp(a, &e), 64));
    e -= 64;
    // Words of 2/Pi before w0 contribute multiples of 4 to a * 2/Pi: skipped.
    const int w0 = e >= 2 ? (e - 2) / 64 : 0;
    // x = m * (five words) as a 384-bit number; its unit bit is at p0.
    Word product[6] = {};
    Word carry = 0;
    for (int t = 0; t < 5; ++t) {
        // Runs from the least significant of the five words upwards, so that the carry moves the
        // right way and product[0] is the lowest word.
        const int i = w0 + 4 - t;
        // Cannot overflow: (2^64 - 1)^2 plus a 64-bit carry is below 2^128.
        const Wide p = static_cast<Wide>(m) * (i < kWords ? kTwoOverPi[i] : 0) + carry;
        product[t] = static_cast<Word>(p);
        carry = static_cast<Word>(p >> 64);
    }
    product[5] = carry;
    // Bit 0 of the product weighs 2^(e - 64 (w0 + 5)), which puts weight 1 at this position; e =
    // 130 gives 448 - 130 = 318.
    const int p0 = 64 * (w0 + 5) - e;
    int n = static_cast<int>(BitsAt(product, 6, p0) & 3);
    // The 192 fraction bits, most significant word first.
    Word f[3] = {BitsAt(product, 6, p0 - 64), BitsAt(product, 6, p0 - 128),
                 BitsAt(product, 6, p0 - 192)};
    bool negative = false;
    if ((f[0] >> 63) != 0) {
        // Fraction >= 1/2: take the next quadrant and the negative remainder.
        ++n;
        negative = true;
        // Negates the 192-bit number, giving 1 - fraction. The lowest word must go first, since a
        // carry passes upwards only out of words that became 0. A fraction of 0.75 turns into
        // 0.25.
        f[2] = ~f[2] + 1;
        f[1] = ~f[1] + (f[2] == 0 ? 1 : 0);
        f[0] = ~f[0] + (f[2] == 0 && f[1] == 0 ? 1 : 0);
    }
    // Normalise so that the top word carries 64 significant bits.
    int shift = 0;
    // Near a multiple of Pi/2 the leading fraction bits are 0. Two moves at most bring f[2] to the
    // top; shift records how far the value was scaled up.
    while (f[0] == 0 && shift < 128) {
        f[0] = f[1];
        f[1] = f[2];
        f[2] = 0;
        shift += 64;
    }
    const int z = LeadingZeros(f[0]);
    // z = 64 means that the whole fraction is 0, and z = 0 needs no move; both would lead to a
    // shift by 64. f[2] is left as it is because it is not read again.
    if (z > 0 && z < 64) {
        f[0] = (f[0] << z) | (f[1] >> (64 - z));
        f[1] = (f[1] << z) | (f[2] >> (64 - z));
        shift += z;
    }
    // Both conversions are exact: a 64-bit integer fits the mantissa.
    const ExtendedPair fraction =
        QuickTwoSum(std::ldexp(static_cast<Extended>(f[0]), -64 - shift),
                    std::ldexp(static_cast<Extended>(f[1]), -128 - shift));
    // The fraction counts quarter turns; this turns it into radians.
    ExtendedPair r = Mul(fraction, kHalfPi);
    if (negative) r = Negated(r);
    // From a = n Pi/2 + r follows x = -n Pi/2 - r, so both parts change sign. The mask then brings
    // n = 1 to quadrant 3, and n = 4 to 0.
    if (x < 0) {
        r = Negated(r);
        n = -n;
    }
    quadrant = n & 3;
    return r;
}

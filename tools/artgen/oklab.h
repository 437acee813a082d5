// OKLab, a perceptual colour space: equal distances look about equally different,
// so the palette is chosen and matched in it.
#pragma once

#include <cmath>
#include <cstdint>

namespace artgen {

// L runs from 0 for black to about 1 for white; a and b are signed and near 0 for greys.
struct Lab {
    double L = 0, a = 0, b = 0;
};

inline double SrgbToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Inverse of SrgbToLinear; the thresholds match, since 0.04045 / 12.92 is about 0.0031308.
inline double LinearToSrgb(double c) {
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

// Bits above the low 24 are ignored, so 0xFF121E42 and 0x121E42 give the same result.
inline Lab ToLab(uint32_t rgb) {
    const double r = SrgbToLinear(((rgb >> 16) & 255) / 255.0);
    const double g = SrgbToLinear(((rgb >> 8) & 255) / 255.0);
    const double b = SrgbToLinear((rgb & 255) / 255.0);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// Back to 0xRRGGBB, rounded and clamped into the sRGB cube.
inline uint32_t ToRgb(const Lab& c) {
    // Cubing undoes the cube root in ToLab and keeps the sign of a negative base.
    const double l = std::pow(c.L + 0.3963377774 * c.a + 0.2158037573 * c.b, 3);
    const double m = std::pow(c.L - 0.1055613458 * c.a - 0.0638541728 * c.b, 3);
    const double s = std::pow(c.L - 0.0894841775 * c.a - 1.2914855480 * c.b, 3);
    const double linear[3] = {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
                              -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
                              -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
    uint32_t rgb = 0;
    for (double v : linear) {
        // Clamping has to come before the cast: a negative channel would turn into a huge unsigned
        // value and overwrite its neighbours' bits.
        const double srgb = LinearToSrgb(v < 0 ? 0 : (v > 1 ? 1 : v));
        rgb = (rgb << 8) | static_cast<uint32_t>(std::lround(srgb * 255.0));
    }
    return rgb;
}

// Left squared, which is enough to rank distances without a square root: differences of 0.03 and
// 0.04 give 0.0025, not 0.05.
inline double Distance2(const Lab& p, const Lab& q) {
    const double dL = p.L - q.L, da = p.a - q.a, db = p.b - q.b;
    return dL * dL + da * da + db * db;
}

}  // namespace artgen

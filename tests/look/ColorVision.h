// Color as people see it, for the palette tests: sRGB to CIELAB (D65), the CIEDE2000 color
// difference (Sharma, Wu and Dalal, 2005), and the simulations of the three dichromacies by
// the matrices of Machado, Oliveira and Fernandes (2009) at full severity, applied to linear
// RGB. Test code only; doubles and libm are fine here, nothing of it feeds the game.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace ColorVision {

// L runs from 0 for black to 100 for white. a and b are signed, green to red and blue to yellow,
// and both are about 0 for a gray.
struct Lab {
    double L, a, b;
};
using Rgb = std::array<double, 3>;  // sRGB, 0..1
using Matrix = std::array<std::array<double, 3>, 3>;

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

// The palette test compares a message built from these names, so a changed spelling breaks it. The
// last return serves only values outside the enum.
inline const char* NameOf(Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return "normal";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    return "?";
}

// Rows give the red, green and blue that are seen, columns the linear input. Each row adds up to 1
// within rounding, so grays and white stay as they are under every vision. The matrices are
// function statics, which keeps the returned reference valid.
inline const Matrix& MatrixOf(Vision vision) {
    static const Matrix normal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix protan = {{{0.152286, 1.052583, -0.204868},
                                   {0.114503, 0.786281, 0.099216},
                                   {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deutan = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritan = {{{1.255528, -0.076749, -0.178779},
                                   {-0.078411, 0.930809, 0.147602},
                                   {0.004733, 0.691367, 0.303900}}};
    switch (vision) {
        case Vision::Protanopia:
            return protan;
        case Vision::Deuteranopia:
            return deutan;
        case Vision::Tritanopia:
            return tritan;
        case Vision::Normal:
            break;
    }
    return normal;
}

// Undoes the sRGB encoding, with a straight piece near black: 0.5 becomes about 0.214. The
// matrices and the XYZ weights are only right for linear values.
inline double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The color as a viewer with `vision` sees it, in CIELAB.
inline Lab Seen(Rgb srgb, Vision vision) {
    const Matrix& m = MatrixOf(vision);
    Rgb l{};
    for (int i = 0; i < 3; ++i) {
        double sum = 0.0;
        for (int j = 0; j < 3; ++j) {
            sum += m[i][j] * Linear(srgb[j]);
        }
        // The matrices can leave the range: under protanopia pure green gives a red of 1.052583,
        // cut to 1, and pure blue gives -0.204868, raised to 0.
        l[i] = std::clamp(sum, 0.0, 1.0);
    }
    const double x = 0.4124564 * l[0] + 0.3575761 * l[1] + 0.1804375 * l[2];
    const double y = 0.2126729 * l[0] + 0.7151522 * l[1] + 0.0721750 * l[2];
    const double z = 0.0193339 * l[0] + 0.1191920 * l[1] + 0.9503041 * l[2];
    // Cube root above (6/29)^3, about 0.0089, and a line below it that meets the root with the
    // same slope, so dark colors do not run into the root's infinite slope at zero.
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3.0 * d * d) + 4.0 / 29.0;
    };
    // Dividing by the D65 white point makes all three values 1 for white, which gives L = 116 - 16
    // = 100 and a = b = 0.
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

inline double Degrees(double radians) {
    return radians * 180.0 / M_PI;
}
inline double Radians(double degrees) {
    return degrees * M_PI / 180.0;
}

// The order of the two colors does not matter: swapping them flips the signs of dL, dC and dH
// together, and these enter only as squares or as a product.
inline double CIEDE2000(Lab p, Lab q) {
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches a for dull colors: g is 0.5 at zero chroma, about 0.146 at a mean chroma of 25,
    // and close to 0 for vivid colors.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * p.a, a2 = (1.0 + g) * q.a;
    const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    // Brings atan2's -180 to 180 into 0 to 360. A gray has no hue and gets 0, which the mean hue
    // below relies on.
    const auto hue = [](double b, double a) {
        if (a == 0.0 && b == 0.0) {
            return 0.0;
        }
        const double h = Degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    const double dL = q.L - p.L, dC = c2p - c1p;
    double dh = 0.0;
    if (c1p * c2p != 0.0) {
        dh = h2 - h1;
        // Takes the short way round the circle: from 350 to 10 the raw difference is -340, which
        // becomes 20.
        dh += dh > 180.0 ? -360.0 : dh < -180.0 ? 360.0 : 0.0;
    }
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));
    const double lMean = (p.L + q.L) / 2.0, cpMean = (c1p + c2p) / 2.0;
    double hMean = h1 + h2;
    if (c1p * c2p != 0.0) {
        // The mean also lies on the short arc: 340 and 10 give (350 + 360) / 2 = 355, not 175. If
        // one color is gray its hue is 0, so the plain sum is already the other's hue.
        hMean = std::abs(h1 - h2) <= 180.0 ? (h1 + h2) / 2.0
                : h1 + h2 < 360.0          ? (h1 + h2 + 360.0) / 2.0
                                           : (h1 + h2 - 360.0) / 2.0;
    }
    const double t =
        1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
        0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cp7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    // Couples chroma and hue around 275 degrees, the blues, and fades out elsewhere. It stays
    // between -2 and 0, so the sum under the final root cannot turn negative beyond rounding.
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

}  // namespace ColorVision

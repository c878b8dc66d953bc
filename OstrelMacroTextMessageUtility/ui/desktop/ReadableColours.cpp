/*
 * Measures the contrast of colours and picks readable ones with it: contrastRatio compares the
 * luminances of two colours, and readableBackground and readableOn each test a candidate against a
 * threshold with it.
 */
#include "ReadableColours.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace OstrelMacroTextMessageUtility::ReadableColours {

namespace {

constexpr double kReadable = 4.5;

double luminance(const QColor &colour)
{
    const auto channel = [](double v) {
        // Each channel, 0 to 1, is made linear before weighting: values up to 0.03928 scale down
        // linearly, the rest follow a 2.4 power curve.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: white and
    // black give (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableBackground(const QPalette &palette, const QColor &preferred)
{
    const QColor text = palette.color(QPalette::Text);
    if (contrastRatio(preferred, text) >= kReadable)
        return preferred;
    return palette.color(QPalette::Base);
}

QColor readableOn(const QColor &preferred, const QColor &background, const QColor &fallback,
                  double least)
{
    constexpr int kSteps = 10;
    // Ten steps, from t = 0 (preferred as it is) to t = 0.9; if none of them reaches least,
    // fallback is returned without a test.
    for (int step = 0; step < kSteps; ++step) {
        const double t = double(step) / kSteps;
        const auto blend = [t](double own, double other) {
            return own + (other - own) * t;
        };
        const QColor colour = QColor::fromRgbF(float(blend(preferred.redF(), fallback.redF())),
                                               float(blend(preferred.greenF(), fallback.greenF())),
                                               float(blend(preferred.blueF(), fallback.blueF())));
        if (contrastRatio(colour, background) >= least)
            return colour;
    }
    return fallback;
}

} // namespace OstrelMacroTextMessageUtility::ReadableColours

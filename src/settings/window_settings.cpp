#include "settings/window_settings.h"

#include "settings/profile_file.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double kMinimumWidth = 7000;
constexpr double kMinimumHeight = 5300;

// Significant digits of a single-precision number's text, and the exponents outside which the text
// switches to the exponent form.
constexpr int kSingleDigits = 7;
constexpr int kLargestPlainExponent = 6;
constexpr int kSmallestPlainExponent = -4;

// A number that a window property can take: the locale's conversion succeeds and the result is finite
// and within single precision.
bool toNumber(const QString& text, const QLocale& locale, double* out) {
    bool ok = false;
    const double v = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
    *out = v;
    return true;
}

// A double as a single; clamped first, since a double outside the single range has no single value.
float toSingle(double v) {
    return static_cast<float>(std::isnan(v) ? v : std::clamp<double>(v, -FLT_MAX, FLT_MAX));
}

double readNumber(const QString& iniPath, const QString& key, const QString& defaultText, double current,
                  const QLocale& locale) {
    double v = current;
    return toNumber(Moduleini::ReadIni(iniPath, Moduleini::kSettingsSection, key, defaultText), locale, &v)
               ? v
               : current;
}

// A size is never negative: a negative saved size is not taken, like any other value that does not fit.
double readSize(const QString& iniPath, const QString& key, const QString& defaultText, double current,
                double minimum, const QLocale& locale) {
    double v = readNumber(iniPath, key, defaultText, current, locale);
    if (v < 0) v = current;
    return std::max(v, minimum);
}

} // namespace

namespace Moduleini {

WindowPlacement LoadWindowSettings(const QString& iniPath, WindowPlacement current, QString* textSizeSetting,
                                   const QLocale& locale) {
    WindowPlacement p = current;
    p.width = readSize(iniPath, QStringLiteral("Form1W"), QStringLiteral("12000"), current.width,
                       kMinimumWidth, locale);
    p.height = readSize(iniPath, QStringLiteral("Form1H"), QStringLiteral("8364"), current.height,
                        kMinimumHeight, locale);
    p.left = readNumber(iniPath, QStringLiteral("Form1L"), singleToText(toSingle(current.left), locale),
                        current.left, locale);
    p.top = readNumber(iniPath, QStringLiteral("Form1T"), singleToText(toSingle(current.top), locale),
                       current.top, locale);
    if (textSizeSetting)
        *textSizeSetting = ReadIni(iniPath, kSettingsSection, kTextSizeKey, QStringLiteral("Small"));
    return p;
}

WindowPlacement FitOnScreen(WindowPlacement p, QRectF availableTwips) {
    const QRectF& area = availableTwips;
    if (!area.isValid()) return p;
    p.width = std::min(p.width, area.width());
    p.height = std::min(p.height, area.height());
    p.left = std::clamp(p.left, area.x(), area.x() + area.width() - p.width);
    p.top = std::clamp(p.top, area.y(), area.y() + area.height() - p.height);
    return p;
}

WindowPlacement CentredOnScreen(double width, double height, QRectF screenTwips, QRectF availableTwips) {
    const WindowPlacement p{width, height, screenTwips.x() + screenTwips.width() / 2 - width / 2,
                            screenTwips.y() + screenTwips.height() / 2 - height / 2};
    return FitOnScreen(p, availableTwips);
}

bool HasWindowPlacement(const QString& iniPath) {
    for (const char* key : {"Form1W", "Form1H", "Form1L", "Form1T"})
        if (ReadIni(iniPath, kSettingsSection, QString::fromLatin1(key), QString()).isEmpty()) return false;
    return true;
}

void SaveWindowSettings(const QString& iniPath, double width, double height, double screenWidth,
                        double screenHeight, const QLocale& locale) {
    const auto text = [&](double v) { return singleToText(toSingle(v), locale); };
    WriteIniValues(iniPath, kSettingsSection,
                   {{QStringLiteral("Form1W"), text(width)},
                    {QStringLiteral("Form1H"), text(height)},
                    {QStringLiteral("Form1L"), text(std::floor(screenWidth / 2 - width / 2))},
                    {QStringLiteral("Form1T"), text(std::floor(screenHeight / 2 - height / 2))}});
}

QString singleToText(float v, const QLocale& locale) {
    if (!std::isfinite(v)) return locale.toString(v);
    if (v == 0) return QStringLiteral("0");

    // "%.6e" rounds to 7 significant digits: "-d.dddddde+XX".
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", kSingleDigits - 1, static_cast<double>(std::fabs(v)));
    QString digits;
    for (const char* c = text; *c != 'e'; ++c) {
        if (*c != '.') digits += QLatin1Char(*c);
    }
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    // The ASCII minus, not the locale's own sign: some locales use U+2212, which the file's code page
    // lacks, and every locale's conversion reads the ASCII one back.
    const QString point = locale.decimalPoint();
    QString result = v < 0 ? QStringLiteral("-") : QString();
    if (exponent > kLargestPlainExponent || exponent < kSmallestPlainExponent) {
        result += digits.left(1);
        if (digits.size() > 1) result += point + digits.mid(1);
        result += u'E';
        result += exponent < 0 ? u'-' : u'+';
        result += QString::number(std::abs(exponent)).rightJustified(2, u'0');
    } else if (exponent >= 0) {
        const qsizetype wholeDigits = exponent + 1;
        result += digits.left(wholeDigits).leftJustified(wholeDigits, u'0');
        if (digits.size() > wholeDigits) result += point + digits.mid(wholeDigits);
    } else {
        result += u'0' + point + QString(-exponent - 1, u'0') + digits;
    }
    return result;
}

} // namespace Moduleini

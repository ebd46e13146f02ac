#include "settings/window_settings.h"

#include "settings/profile_file.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

constexpr double kMinimumWidth = 7000;
constexpr double kMinimumHeight = 5300;

// Significant digits of a single-precision number's text, and the exponents outside which the text
// switches to the exponent form.
constexpr int kSingleDigits = 7;
constexpr int kLargestPlainExponent = 6;
constexpr int kSmallestPlainExponent = -4;

// The file's own number form: the C locale's, with no thousands separator ("12,000" is not twelve thousand).
const QLocale& fileNumbers() {
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return l;
    }();
    return c;
}

// A value that an earlier version wrote under a decimal-comma locale: its number writer took the C
// library's comma as one of the digits, so 11784 came out as "1,178,4" and 3802.5 as "3,80,25". Such a text
// is the digits d,A,B with the first comma after the first digit: the whole part "d,A" stood for
// len(A) + 2 digits. Forms that could mean two numbers ("7,00", "1,,5") are not taken.
std::optional<double> commaDigitsNumber(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(-?)([1-9]),([0-9]+),([0-9]+)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QString a = m.captured(3);
    const QString b = m.captured(4);
    // d.AB times ten to the power len(A) + 1, built as text so that the C conversion rounds it once.
    const QString plain = m.captured(1) + m.captured(2) + u'.' + a + b + u'E' + QString::number(a.size() + 1);
    bool ok = false;
    const double v = fileNumbers().toDouble(plain, &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// A single comma that can only be a decimal comma ("9000,5", "-0,5"): the file of a program that wrote
// the user's decimal separator. One comma after a first digit other than 0 ("1,5") may be that or a
// damaged whole number, and a fraction ending in 0 ("12,000") is no writer's form: neither is taken.
std::optional<double> decimalCommaNumber(const QString& text) {
    if (text.count(u',') != 1 || text.endsWith(u'0')) return std::nullopt;
    const qsizetype unsignedStart = text.startsWith(u'-') ? 1 : 0;
    const qsizetype comma = text.indexOf(u',');
    if (comma == unsignedStart + 1 && text[unsignedStart] != u'0') return std::nullopt;
    bool ok = false;
    const double v = fileNumbers().toDouble(QString(text).replace(u',', u'.'), &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// A number that a window property can take: the file's form (the C conversion, '.' for a fraction), or
// one of the comma forms above; finite and within single precision.
bool toNumber(const QString& text, double* out) {
    bool ok = false;
    double v = fileNumbers().toDouble(text, &ok);
    if (!ok) {
        std::optional<double> comma = commaDigitsNumber(text);
        if (!comma) comma = decimalCommaNumber(text);
        if (!comma) return false;
        v = *comma;
    }
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
    *out = v;
    return true;
}

// A double as a single; clamped first, since a double outside the single range has no single value.
float toSingle(double v) {
    return static_cast<float>(std::isnan(v) ? v : std::clamp<double>(v, -FLT_MAX, FLT_MAX));
}

double readNumber(const QString& iniPath, const QString& key, const QString& defaultText, double current) {
    double v = current;
    return toNumber(Moduleini::ReadIni(iniPath, Moduleini::kSettingsSection, key, defaultText), &v) ? v
                                                                                                    : current;
}

// A size is never negative: a negative saved size is not taken, like any other value that does not fit.
double readSize(const QString& iniPath, const QString& key, const QString& defaultText, double current,
                double minimum) {
    double v = readNumber(iniPath, key, defaultText, current);
    if (v < 0) v = current;
    return std::max(v, minimum);
}

} // namespace

namespace Moduleini {

WindowPlacement LoadWindowSettings(const QString& iniPath, WindowPlacement current,
                                   QString* textSizeSetting) {
    WindowPlacement p = current;
    p.width =
        readSize(iniPath, QStringLiteral("Form1W"), QStringLiteral("12000"), current.width, kMinimumWidth);
    p.height =
        readSize(iniPath, QStringLiteral("Form1H"), QStringLiteral("8364"), current.height, kMinimumHeight);
    p.left =
        readNumber(iniPath, QStringLiteral("Form1L"), singleToText(toSingle(current.left)), current.left);
    p.top = readNumber(iniPath, QStringLiteral("Form1T"), singleToText(toSingle(current.top)), current.top);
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
                        double screenHeight) {
    const auto text = [](double v) { return singleToText(toSingle(v)); };
    WriteIniValues(iniPath, kSettingsSection,
                   {{QStringLiteral("Form1W"), text(width)},
                    {QStringLiteral("Form1H"), text(height)},
                    {QStringLiteral("Form1L"), text(std::floor(screenWidth / 2 - width / 2))},
                    {QStringLiteral("Form1T"), text(std::floor(screenHeight / 2 - height / 2))}});
}

QString singleToText(float v) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (v == 0) return QStringLiteral("0");

    // Seven significant digits, "d.dddddde+XX", from the C++ conversion, which no locale changes (the C
    // library's printf takes the desktop's decimal comma once the application has started).
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<double>(std::fabs(v)),
                                            std::chars_format::scientific, kSingleDigits - 1);
    if (error != std::errc()) return QStringLiteral("0");
    const char* const e = std::find(text, end, 'e');
    QString digits;
    for (const char* c = text; c != e; ++c) {
        if (*c >= '0' && *c <= '9') digits += QLatin1Char(*c);
    }
    int exponent = 0;
    const char* expStart = e + 1;
    if (expStart != end && *expStart == '+') ++expStart;
    std::from_chars(expStart, end, exponent);
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    const QString point = QStringLiteral(".");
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

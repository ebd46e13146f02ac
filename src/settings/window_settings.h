#pragma once
// The reader window's size and position, and its text size, kept in the settings file between runs.
// Plain functions over numbers: the reader window applies the results to itself.
#include <QRectF>
#include <QString>

namespace Moduleini {

// The settings file in the app folder, its one section and the key of the text size.
inline const QString kIniFileName = QStringLiteral("KesvMesgs.ini");
inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kTextSizeKey = QStringLiteral("TxtSze");

// A window's outer size and position, in twips.
struct WindowPlacement {
    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
    bool operator==(const WindowPlacement&) const = default;
};

// The saved placement over the current one: the width ("Form1W", 12000 when missing) at least 7000, the
// height ("Form1H", 8364) at least 5300, left ("Form1L") and top ("Form1T") kept when missing. Numbers
// are read in the file's own form, the same under every locale ('.' before a fraction); a decimal comma, and
// the damaged forms an earlier version wrote under decimal-comma locales ("1,178,4" for 11784), are read
// as the numbers meant where that is unambiguous. A value that is not a number (or a negative size, or an
// ambiguous comma form such as "7,00") keeps the current value, and the minimums still apply.
// *textSizeSetting, when given, gets "TxtSze" ("Small").
WindowPlacement LoadWindowSettings(const QString& iniPath, WindowPlacement current, QString* textSizeSetting);

// Keeps a window usable on this screen: a size larger than the available area is limited to it, and the
// window is moved, as little as needed, to lie inside the area. An empty area changes nothing.
WindowPlacement FitOnScreen(WindowPlacement p, QRectF availableTwips);

// A window of this outer size centred on the whole screen, as the saved left and top centre it (see
// SaveWindowSettings), then kept inside the available area (FitOnScreen): the first start and every later
// one place a window of the same size alike, whatever panels the desktop has.
WindowPlacement CentredOnScreen(double width, double height, QRectF screenTwips, QRectF availableTwips);

// Whether the file holds all four of "Form1W", "Form1H", "Form1L" and "Form1T", each with a value.
bool HasWindowPlacement(const QString& iniPath);

// Writes "Form1W", "Form1H", then the left and top that centre a window of that size on the screen
// ("Form1L", "Form1T", whole twips: never half of one), all four in one write of the file. A failed
// write is ignored.
void SaveWindowSettings(const QString& iniPath, double width, double height, double screenWidth,
                        double screenHeight);

// The text form of a single-precision number: up to 7 significant digits, no trailing zeros, no thousands
// separator, '.' before a fraction whatever the locale; an exponent ("1.234568E+07", "1E-05") only for
// numbers from 10,000,000 up or below 0.0001.
QString singleToText(float v);

} // namespace Moduleini

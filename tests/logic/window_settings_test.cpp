/*
 * Tests how a window placement is loaded from and saved to the [Settings] section of an ini file
 * through Moduleini, and how it is placed on screen. LoadWindowSettings falls back on the current
 * placement for each value it cannot read, and raises sizes to their minimums. SaveWindowSettings
 * writes the width, the height and a position centred on the whole screen. CentredOnScreen and
 * FitOnScreen keep a placement inside the available area. Many tests repeat under several C
 * library locales, because the numbers in the file must be written and read the same way under
 * every desktop.
 */
#include "logic/ini_file_fixture.h"
#include "settings/window_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace Moduleini {
// gtest finds this PrintTo by argument-dependent lookup in Moduleini, and uses it to show a
// WindowPlacement in failure messages instead of raw bytes.
void PrintTo(const WindowPlacement& p, std::ostream* os) {
    *os << "{w " << p.width << ", h " << p.height << ", l " << p.left << ", t " << p.top << "}";
}
} // namespace Moduleini

namespace {

using Moduleini::WindowPlacement;

// The C library's locales a desktop sets (as the application does with setlocale(LC_ALL, "") at its
// start): the file's numbers must not follow them. Two with a decimal comma, one without.
const char* const kDesktopLocales[] = {"C", "fr_FR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"};

// Sets the C library's locale for the life of the object, and fails the test when the system lacks it
// (the install step generates these locales).
class CLocale {
public:
    // Saves the current locale name first. setlocale with nullptr only queries, and its result
    // must be copied because the next setlocale call may overwrite it.
    explicit CLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
        const bool ok = std::setlocale(LC_ALL, name) != nullptr;
        // If setting the locale fails, it stays as it was, and the test is marked failed but goes
        // on.
        EXPECT_TRUE(ok) << "the locale " << name << " is not installed";
    }
    // Restores the saved name on every exit from the scope, so one case's locale never leaks into
    // the next.
    ~CLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    // A copy would restore the same locale a second time, from another object.
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    std::string saved_;
};

// Inherits from IniFileFixture, which gives these tests path(), put(), contents() and dir.
class WindowSettings : public IniFileFixture {};

TEST_F(WindowSettings, LoadTakesTheSavedPlacementWithinTheMinimums) {
    // The current placement for most cases, given as width, height, left and top, the same order
    // the brace lists below use.
    const WindowPlacement design{11784, 7824, 1500, 900};
    // A file with no value means no file exists. want is the placement expected back, and textSize
    // is what the out parameter should hold afterwards.
    struct Case {
        const char* what;
        std::optional<QByteArray> file;
        WindowPlacement current;
        WindowPlacement want;
        QString textSize;
    } cases[] = {
        {"no file: the defaults", std::nullopt, design, {12000, 8364, 1500, 900}, "Small"},
        {"a saved placement",
         "[Settings]\r\nForm1W=9000\r\nForm1H=6000\r\nForm1L=120\r\nForm1T=-30\r\nTxtSze=Medium\r\n",
         design,
         {9000, 6000, 120, -30},
         "Medium"},
        {"only the text size: default size, current position",
         "[Settings]\r\nTxtSze=Large\r\n",
         design,
         {12000, 8364, 1500, 900},
         "Large"},
        {"below the minimums",
         "[Settings]\r\nForm1W=6999\r\nForm1H=100\r\n",
         design,
         {7000, 5300, 1500, 900},
         "Small"},
        {"exactly the minimums",
         "[Settings]\r\nForm1W=7000\r\nForm1H=5300\r\n",
         design,
         {7000, 5300, 1500, 900},
         "Small"},
        {"not numbers: the current values stay",
         "[Settings]\r\nForm1W=wide\r\nForm1H=12000abc\r\nForm1L=\r\nForm1T=left\r\n", design, design,
         "Small"},
        {"not numbers, and the current size below the minimums",
         "[Settings]\r\nForm1W=x\r\nForm1H=y\r\n",
         {5000, 4000, 10, 20},
         {7000, 5300, 10, 20},
         "Small"},
        {"no upper limit",
         "[Settings]\r\nForm1W=1000000\r\nForm1H=250000.5\r\nForm1L=-90000\r\nForm1T=3E+07\r\n",
         design,
         {1000000, 250000.5, -90000, 3e7},
         "Small"},
        {"beyond single precision, infinite or negative sizes: the current values stay",
         "[Settings]\r\nForm1W=1E+39\r\nForm1H=-9000\r\nForm1L=inf\r\nForm1T=nan\r\n", design, design,
         "Small"},
        {"spaces and quotes around the numbers",
         "[Settings]\r\nForm1W=  9000 \r\nForm1H=\" 6000\"\r\n",
         design,
         {9000, 6000, 1500, 900},
         "Small"},
        {"a decimal comma, as a decimal-comma desktop wrote it",
         "[Settings]\r\nForm1W=9000,5\r\nForm1L=1234,5\r\nForm1T=-0,5\r\n",
         design,
         {9000.5, 8364, 1234.5, -0.5},
         "Small"},
        {"the damaged forms of an earlier version under a French desktop",
         "[Settings]\r\nForm1W=1,178,4\r\nForm1H=7,82,4\r\nForm1L=3,70,8\r\nForm1T=3,80,25\r\n",
         design,
         {11784, 7824, 3708, 3802.5},
         "Small"},
        {"comma forms that could mean two numbers are not taken",
         "[Settings]\r\nForm1W=7,00\r\nForm1H=1,5\r\nForm1L=1,,5\r\nForm1T=12,000\r\n", design, design,
         "Small"},
        {"no thousands separators", "[Settings]\r\nForm1W=12,000,000\r\nForm1H=1,000\r\nForm1L=1 500\r\n",
         design, design, "Small"},
        {"a text size is taken as it is",
         "[Settings]\r\nTxtSze=  large \r\n",
         design,
         {12000, 8364, 1500, 900},
         "large"},
        {"keys in another section are not taken",
         "[Other]\r\nForm1W=9000\r\nTxtSze=Large\r\n",
         design,
         {12000, 8364, 1500, 900},
         "Small"},
    };
    // The cases show the rules the loader follows. Without a file, the size defaults to 12000 x
    // 8364 and the position stays the current one. A width under 7000 or a height under 5300 is
    // raised to that minimum. A value that is not wholly a number, is not finite, is beyond single
    // precision, or is a negative size leaves the current value in place. Keys outside [Settings]
    // are ignored.
    for (const Case& c : cases) {
        // A decimal comma is read, and the damaged comma forms are recovered. Any comma form that
        // could mean two numbers, or uses thousands separators, is refused.
        SCOPED_TRACE(c.what);
        // Removes the file left by the previous case, so a case with no file really starts from
        // none.
        QFile::remove(path());
        if (c.file) put(*c.file);
        // A marker value. The expectations show it becomes Small when the file names no text size.
        QString textSize = "unset";
        EXPECT_EQ(Moduleini::LoadWindowSettings(path(), c.current, &textSize), c.want);
        EXPECT_EQ(textSize, c.textSize);
    }
}

TEST_F(WindowSettings, LoadKeepsAFractionalCurrentPositionWhenTheFileHasNone) {
    // The file names no position, so the fractional current left and top must come back unchanged
    // under every locale, while the size takes the default.
    put("[Settings]\r\nTxtSze=Small\r\n");
    for (const char* name : kDesktopLocales) {
        const CLocale locale(name);
        const WindowPlacement current{9000, 6000, 1234.5, -7.25};
        const WindowPlacement got = Moduleini::LoadWindowSettings(path(), current, nullptr);
        EXPECT_EQ(got, (WindowPlacement{12000, 8364, 1234.5, -7.25})) << name;
    }
}

TEST_F(WindowSettings, SaveWritesTheSizeAndTheCentredPositionInOrder) {
    struct Case {
        const char* what;
        // The position written is half the difference between the screen and the window on each
        // axis.
        double width, height, screenWidth, screenHeight;
        QByteArray file;
    } cases[] = {
        {"whole numbers", 12000, 8364, 28800, 16200,
         "[Settings]\r\nForm1W=12000\r\nForm1H=8364\r\nForm1L=8400\r\nForm1T=3918\r\n"},
        {"the design size", 11784, 7824, 19200, 15360,
         "[Settings]\r\nForm1W=11784\r\nForm1H=7824\r\nForm1L=3708\r\nForm1T=3768\r\n"},
        // An odd size would centre at half a twip: the position is the whole twip below it.
        {"no half twips", 11775, 8355, 28800, 16200,
         "[Settings]\r\nForm1W=11775\r\nForm1H=8355\r\nForm1L=8512\r\nForm1T=3922\r\n"},
        {"the smallest width", 7000, 5300, 19200, 15360,
         "[Settings]\r\nForm1W=7000\r\nForm1H=5300\r\nForm1L=6100\r\nForm1T=5030\r\n"},
        {"larger than the screen: a negative position", 30000, 17000, 28800, 16200,
         "[Settings]\r\nForm1W=30000\r\nForm1H=17000\r\nForm1L=-600\r\nForm1T=-400\r\n"},
    };
    for (const char* name : kDesktopLocales) {
        const CLocale locale(name);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            QFile::remove(path());
            // For 11775 x 8355 on 28800 x 16200, the centre falls at (28800 - 11775) / 2 = 8512.5
            // and (16200 - 8355) / 2 = 3922.5, which are written as 8512 and 3922. A window larger
            // than the screen gives (28800 - 30000) / 2 = -600.
            Moduleini::SaveWindowSettings(path(), c.width, c.height, c.screenWidth, c.screenHeight);
            EXPECT_EQ(contents(), c.file);
        }
    }
}

// A file written by hand that holds the four values already is not written again; once one value
// changes, all four are written, and the file takes the program's form.
TEST_F(WindowSettings, SaveLeavesAFileThatHoldsTheValuesAsItIs) {
    // 12000 x 8364 on a screen of 28800 x 16200: left 14400 - 6000, top 8100 - 4182.
    const QByteArray byHand = "; my settings\n[Settings]\nTxtSze = Large\nForm1W = 12000\nForm1H = 8364\n"
                              "Form1L = 8400\nForm1T = \"3918\"\n";
    // The hand-written file has LF line ends, spaces around =, a comment line and a quoted value.
    // The byte-for-byte check shows the save leaves it alone when all four values already match.
    put(byHand);
    Moduleini::SaveWindowSettings(path(), 12000, 8364, 28800, 16200);
    EXPECT_EQ(contents(), byHand);
    // A height of 9000 moves the top to (16200 - 9000) / 2 = 3600. The whole file is then
    // rewritten with CRLF, keeping the comment and the TxtSze line as they were and writing the
    // four keys without spaces.
    Moduleini::SaveWindowSettings(path(), 12000, 9000, 28800, 16200);
    EXPECT_EQ(contents(), QByteArray("; my settings\r\n[Settings]\r\nTxtSze = Large\r\nForm1W=12000\r\n"
                                     "Form1H=9000\r\nForm1L=8400\r\nForm1T=3600\r\n"));
}

TEST_F(WindowSettings, SaveKeepsTheTextSizeAndTheOrderOfFirstWriting) {
    // Form1H already exists, so it is updated where it stands, and the missing keys follow it in
    // the order the save writes them.
    put("[Settings]\r\nTxtSze=Medium\r\nForm1H=1\r\n");
    // The centre is (28800 - 9000) / 2 = 9900 and (16200 - 6000) / 2 = 5100.
    Moduleini::SaveWindowSettings(path(), 9000, 6000, 28800, 16200);
    const QByteArray once =
        "[Settings]\r\nTxtSze=Medium\r\nForm1H=6000\r\nForm1W=9000\r\nForm1L=9900\r\nForm1T=5100\r\n";
    EXPECT_EQ(contents(), once);
    // A second identical save must leave the file byte for byte as it was.
    Moduleini::SaveWindowSettings(path(), 9000, 6000, 28800, 16200);
    EXPECT_EQ(contents(), once);
}

TEST_F(WindowSettings, WhatIsSavedIsLoadedBackCentred) {
    for (const char* name : kDesktopLocales) {
        const CLocale locale(name);
        SCOPED_TRACE(name);
        QFile::remove(path());
        // A screen width of 28815 makes the left exactly (28815 - 11775) / 2 = 8520. The top of
        // 3922.5 is written as 3922, and the loaded placement replaces all of the current {1, 2,
        // 3, 4}.
        Moduleini::SaveWindowSettings(path(), 11775, 8355, 28815, 16200);
        const WindowPlacement got = Moduleini::LoadWindowSettings(path(), {1, 2, 3, 4}, nullptr);
        EXPECT_EQ(got, (WindowPlacement{11775, 8355, 8520, 3922}));
    }
}

TEST_F(WindowSettings, AFailedSaveIsIgnored) {
    // The folder named missing does not exist, so the file cannot be created. The call must still
    // return normally and leave no file behind.
    const QString nowhere = dir.filePath("missing/KesvMesgs.ini");
    Moduleini::SaveWindowSettings(nowhere, 12000, 8364, 28800, 16200);
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(SingleToText, WritesASingleAsItsShortTextForm) {
    struct Case {
        float v;
        const char* c;
    } cases[] = {
        {12000, "12000"},
        {0, "0"},
        {-0.0f, "0"},
        {-600, "-600"},
        {1234.5f, "1234.5"},
        {0.5f, "0.5"},
        {-0.25f, "-0.25"},
        {0.1f, "0.1"},           // not the binary value's 0.100000001
        {1.0f / 3, "0.3333333"}, // seven significant digits
        {2.0f / 3, "0.6666667"}, // rounded
        {123456.7f, "123456.7"},
        {9999999, "9999999"},
        {10000000, "1E+07"},
        {12345678, "1.234568E+07"},
        {99999999.0f, "1E+08"}, // the nearest single is 100000000
        {1e20f, "1E+20"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-1.5e-7f, "-1.5E-07"},
    };
    // The cases show the text form. It has at most seven significant digits, rounded, and no
    // trailing zeros, and -0 is written as 0. From 1E+07 upward and below 0.0001, it uses exponent
    // form with a sign and at least two digits. Under each locale tried, it uses a point and never
    // a comma.
    for (const char* name : kDesktopLocales) {
        const CLocale locale(name);
        for (const Case& c : cases)
            EXPECT_EQ(Moduleini::singleToText(c.v), QString::fromLatin1(c.c)) << name << " " << c.v;
    }
}

TEST_F(WindowSettings, WhatIsWrittenUnderOneDesktopIsReadUnderAnother) {
    // The values are a whole number, a half, a negative fraction, a repeating fraction, a number
    // that needs exponent form, a tiny number and one near the single-precision maximum.
    const float values[] = {12000, 8512.5f, -0.75f, 1.0f / 3, 12345678, 1.5e-7f, 3.4e38f};
    for (const char* writer : kDesktopLocales) {
        for (const char* reader : kDesktopLocales) {
            for (float v : values) {
                QFile::remove(path());
                {
                    // The writer's locale lives only inside this block, so the text is made under
                    // it and the load below runs under the reader's locale.
                    const CLocale locale(writer);
                    put("[Settings]\r\nForm1L=" + Moduleini::singleToText(v).toLatin1() + "\r\n");
                }
                const CLocale locale(reader);
                // Only left is compared. The current size of 9000 x 6000 already meets the
                // minimums, so only the position value is under test.
                const double back = Moduleini::LoadWindowSettings(path(), {9000, 6000, 1, 1}, nullptr).left;
                // Within half a unit of the seventh significant digit.
                EXPECT_NEAR(back, v, std::fabs(v) * 5e-7) << writer << " -> " << reader << " " << v;
            }
        }
    }
}

// The first start centres the window on the whole screen, as the position saved at closing does, so a
// desktop panel (which only shrinks the available area) does not move the window between the first start
// and the next one. A 1280 x 1024 screen in twips, with a task bar of 26 px (390 twips).
TEST_F(WindowSettings, TheFirstPlacementIsTheOneASaveGivesBack) {
    // A width of 19200 for 1280 pixels is 15 twips per pixel, the same rate as the 390 twips given
    // for 26 px.
    const QRectF screen(0, 0, 19200, 15360);
    struct Case {
        const char* what;
        QRectF area;
        double width, height;
        WindowPlacement want;
    } cases[] = {
        {"no panel", screen, 11784, 7824, {11784, 7824, 3708, 3768}},
        {"a task bar at the bottom", QRectF(0, 0, 19200, 14970), 11784, 7824, {11784, 7824, 3708, 3768}},
        {"a panel at the top", QRectF(0, 390, 19200, 14970), 11784, 7824, {11784, 7824, 3708, 3768}},
        {"a panel on the left", QRectF(600, 0, 18600, 15360), 11784, 7824, {11784, 7824, 3708, 3768}},
        // A window that would reach under the panel is kept in the available area, either way.
        {"tall, with a task bar", QRectF(0, 0, 19200, 14970), 11784, 14900, {11784, 14900, 3708, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // CentredOnScreen centres the window on the whole screen, then keeps it inside the
        // available area. In the tall case, a top of (15360 - 14900) / 2 = 230 would put the
        // bottom at 15130, past the area's 14970, so the top moves up to 14970 - 14900 = 70.
        const WindowPlacement first = Moduleini::CentredOnScreen(c.width, c.height, screen, c.area);
        EXPECT_EQ(first, c.want);
        QFile::remove(path());
        Moduleini::SaveWindowSettings(path(), c.width, c.height, screen.width(), screen.height());
        // The save centres on the screen size alone, and FitOnScreen then applies the same
        // correction to the loaded placement, so both paths must give the same placement.
        const WindowPlacement saved =
            Moduleini::FitOnScreen(Moduleini::LoadWindowSettings(path(), {1, 2, 3, 4}, nullptr), c.area);
        EXPECT_EQ(first, saved);
    }
}

TEST(FitOnScreen, KeepsTheWindowOnTheAvailableArea) {
    // The second screen begins at x 28800, and its available area starts 450 below the top.
    const QRectF screen(0, 0, 28800, 16200);
    const QRectF secondScreen(28800, 450, 19200, 15750);
    struct Case {
        const char* what;
        WindowPlacement p;
        QRectF area;
        WindowPlacement want;
    } cases[] = {
        {"on screen: unchanged", {12000, 8364, 8400, 3918}, screen, {12000, 8364, 8400, 3918}},
        {"filling the screen exactly", {28800, 16200, 0, 0}, screen, {28800, 16200, 0, 0}},
        {"larger than the screen", {40000, 20000, -5000, -1900}, screen, {28800, 16200, 0, 0}},
        {"wider only", {30000, 8364, 8400, 3918}, screen, {28800, 8364, 0, 3918}},
        {"off to the right and below", {12000, 8364, 25000, 15000}, screen, {12000, 8364, 16800, 7836}},
        {"off to the left and above", {12000, 8364, -300, -20}, screen, {12000, 8364, 0, 0}},
        {"on a second screen with a panel at its top",
         {12000, 8364, 30000, 0},
         secondScreen,
         {12000, 8364, 30000, 450}},
        {"larger than the second screen", {20000, 16000, 0, 0}, secondScreen, {19200, 15750, 28800, 450}},
        {"no area known: unchanged", {40000, 20000, -5000, -1900}, QRectF(), {40000, 20000, -5000, -1900}},
    };
    // The cases show how FitOnScreen places a window. One larger than the area shrinks to it and
    // moves to the area's corner. One that sticks out is moved back inside: left 25000 plus width
    // 12000 passes 28800, so left becomes 28800 - 12000 = 16800, and top becomes 16200 - 8364 =
    // 7836. An empty QRectF leaves the placement unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(Moduleini::FitOnScreen(c.p, c.area), c.want) << c.what;
}

} // namespace

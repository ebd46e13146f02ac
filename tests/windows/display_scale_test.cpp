// The program on screens of several scales: two screens side by side, the second at twice the device
// pixel ratio of the first (QT_SCALE_FACTOR, when set, scales both). Geometry and measures are logical
// and the same on both; what is drawn is kept in device pixels, at the screen's real resolution.
#include "platform/auto_label.h"
#include "platform/device_scale.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "shared/globals.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/menu_driver.h"
#include "windows/page_layout.h"
#include "windows/reader_fixture.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <cmath>

namespace {

QScreen* screenAt(int index) {
    return QGuiApplication::screens().at(index);
}

void showOn(QWidget* window, QScreen* screen) {
    window->move(screen->geometry().topLeft() + QPoint(40, 40));
    window->show();
}

bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// Of the aligned 2 x 2 blocks of device pixels that hold ink, the share that are not of one colour. A
// picture drawn at one ratio and then enlarged twice has none; text drawn at the finer ratio has many,
// since its edges fall inside the blocks.
double mixedBlocks(const QImage& image, const QRect& area) {
    int inked = 0, mixed = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb a = image.pixel(x, y), b = image.pixel(x + 1, y), c = image.pixel(x, y + 1),
                       d = image.pixel(x + 1, y + 1);
            if (!isInk(a) && !isInk(b) && !isInk(c) && !isInk(d)) continue;
            ++inked;
            if (a != b || b != c || c != d) ++mixed;
        }
    return inked ? double(mixed) / inked : 0;
}

// The bands of logical rows that hold ink left of `width` logical pixels: one band per line of text.
QList<QPair<int, int>> inkBands(const QImage& image, int width) {
    const qreal r = image.devicePixelRatio();
    const QSize logical = devicescale::logicalSize(image);
    QList<QPair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < logical.height(); ++y) {
        bool ink = false;
        for (int dy = devicescale::devicePixels(y, r); !ink && dy < devicescale::devicePixels(y + 1, r); ++dy)
            for (int dx = 0; !ink && dx < devicescale::devicePixels(width, r); ++dx)
                ink = isInk(image.pixel(dx, dy));
        if (ink && !inBand) bands.append({y, y});
        if (ink) bands.last().second = y;
        inBand = ink;
    }
    return bands;
}

// Whether the bands of ink of a page drawn again at a finer ratio lie where they lay, each within a
// logical pixel. Two lines one empty row apart may touch at the finer ratio, where the glyphs' edges are
// drawn more exactly (at 125 % then 250 %): such a band of the finer page covers both. Empty when they do.
QString linesMoved(const QList<QPair<int, int>>& before, const QList<QPair<int, int>>& after) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    int i = 0;
    for (const auto& band : after) {
        if (i >= before.size() || !near(band.first, before[i].first))
            return QStringLiteral("a line of the finer page begins at %1").arg(band.first);
        int last = i;
        while (!near(band.second, before[last].second) && last + 1 < before.size() &&
               before[last + 1].first - before[last].second <= 2 && band.second > before[last].second)
            ++last;
        if (!near(band.second, before[last].second))
            return QStringLiteral("the line of the finer page at %1 ends at %2, not at %3")
                .arg(band.first)
                .arg(band.second)
                .arg(before[last].second);
        i = last + 1;
    }
    if (i != before.size()) return QStringLiteral("the finer page lacks the line at %1").arg(before[i].first);
    return {};
}

// The box's frame as it shows at 100 %: the colour of each side's middle, drawn at a ratio of 1.
struct FrameColours {
    QRgb left, right, top, bottom;
};
FrameColours frameAtFullSize(QWidget* box) {
    QImage image(box->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    box->render(&image);
    const int w = image.width(), h = image.height();
    return {image.pixel(0, h / 2), image.pixel(w - 1, h / 2), image.pixel(w / 2, 0),
            image.pixel(w / 2, h - 1)};
}

// Whether a side of a box shows its frame in a window's picture: of the device pixels that show the
// box's outermost logical pixel on that side, one line shows the side's colour all along the middle
// half of the side (clear of the corners and of the scroll bar's arrows).
enum class Side { Left, Right, Top, Bottom };
bool showsSide(const QImage& shot, const QRect& box, Side side, QRgb colour) {
    const qreal r = shot.devicePixelRatio();
    const bool vertical = side == Side::Left || side == Side::Right;
    const int edge = side == Side::Left    ? box.left()
                     : side == Side::Right ? box.right()
                     : side == Side::Top   ? box.top()
                                           : box.bottom();
    const int along0 = vertical ? box.top() + box.height() / 4 : box.left() + box.width() / 4;
    const int along1 = vertical ? box.top() + 3 * box.height() / 4 : box.left() + 3 * box.width() / 4;
    for (int line = static_cast<int>(std::floor(edge * r));
         line < static_cast<int>(std::ceil((edge + 1) * r)); ++line) {
        bool whole = true;
        for (int a = devicescale::devicePixels(along0, r); whole && a < devicescale::devicePixels(along1, r);
             ++a)
            whole = (vertical ? shot.pixel(line, a) : shot.pixel(a, line)) == colour;
        if (whole) return true;
    }
    return false;
}

QString framesMissing(const QImage& shot, QWidget* window, QWidget* box) {
    const QRect inWindow(box->mapTo(window, QPoint(0, 0)), box->size());
    const FrameColours c = frameAtFullSize(box);
    QString missing;
    const std::pair<Side, QRgb> sides[] = {
        {Side::Left, c.left}, {Side::Right, c.right}, {Side::Top, c.top}, {Side::Bottom, c.bottom}};
    const char* names[] = {"left", "right", "top", "bottom"};
    for (int i = 0; i < 4; ++i)
        if (!showsSide(shot, inWindow, sides[i].first, sides[i].second))
            missing += QStringLiteral(" %1 of %2").arg(QString::fromLatin1(names[i]), box->objectName());
    return missing;
}

// The colour the menu bar shows at (10, y) twips, worked out from its gradient: lines one twip apart
// from the bar's foot (375) up to its top, line k at level v = 100 + 0.7 (k + 1) in red = green = 0.75 v,
// blue = v (rounded halves to even, at most 255); of the lines that fall on one device pixel the last
// drawn shows, the highest of them.
QColor menuBarColourAt(double y, qreal ratio) {
    const double twipsPerDevicePixel = 15 / ratio;
    const int row = static_cast<int>(std::floor(y / twipsPerDevicePixel + 0.5));
    const int highestTwip = static_cast<int>(std::ceil((row - 0.5) * twipsPerDevicePixel));
    const double v = 100 + 0.7 * (375 - highestTwip + 1);
    const int redGreen = std::min(255, static_cast<int>(std::nearbyint(0.75 * v)));
    return {redGreen, redGreen, std::min(255, static_cast<int>(std::nearbyint(v)))};
}

} // namespace

class DisplayScaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void surfaceKeepsDevicePixelsAndLogicalPositions_data();
    void surfaceKeepsDevicePixelsAndLogicalPositions();
    void readerMovedToAFinerScreenDrawsCrispWithTheSameLines();
    void fieldsKeepTheirFramesAndWholeRows_data();
    void fieldsKeepTheirFramesAndWholeRows();
};

void DisplayScaleTest::initTestCase() {
    QCOMPARE(QGuiApplication::screens().size(), 2);
    const double factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                              : 1.0;
    QCOMPARE(screenAt(0)->devicePixelRatio(), factor);
    QCOMPARE(screenAt(1)->devicePixelRatio(), 2 * factor);
    QCOMPARE(twips::perPixelY(), 15.0); // twips stay logical at every scale
}

void DisplayScaleTest::surfaceKeepsDevicePixelsAndLogicalPositions_data() {
    QTest::addColumn<int>("screen");
    QTest::newRow("first screen") << 0;
    QTest::newRow("second screen, twice as fine") << 1;
}

void DisplayScaleTest::surfaceKeepsDevicePixelsAndLogicalPositions() {
    QFETCH(int, screen);
    QWidget holder;
    new ScaleWatch(&holder, nullptr);
    auto* box = new PictureBox(&holder);
    box->resize(200, 100);
    holder.resize(220, 120);
    showOn(&holder, screenAt(screen));
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    const qreal r = screenAt(screen)->devicePixelRatio();
    QCOMPARE(holder.devicePixelRatioF(), r);
    const QColor back(0xED, 0xED, 0xFF);
    box->setBackColor(back);

    // The image: device pixels, the ratio set, and memory in proportion to the device pixels.
    QCOMPARE(box->image().devicePixelRatio(), r);
    QCOMPARE(box->image().size(), QSize(qRound(200 * r), qRound(100 * r)));
    QCOMPARE(box->image().sizeInBytes(), qsizetype(qRound(200 * r) * qRound(100 * r) * 4));

    // A rule at 300 twips covers logical pixel row 20, all of its device rows and no others.
    box->Line(150, 300, 1500, 300, Qt::red);
    const int x = qRound(40 * r);
    QCOMPARE(box->Point(600, 300), QColor(Qt::red));
    for (int d = qRound(20 * r); d < qRound(21 * r); ++d)
        QCOMPARE(box->image().pixelColor(x, d), QColor(Qt::red));
    QCOMPARE(box->image().pixelColor(x, qRound(20 * r) - 1), back);
    QCOMPARE(box->image().pixelColor(x, qRound(21 * r)), back);
    // A box's edge at 300 twips: logical pixel column 20; its inside keeps the back colour.
    box->Line(300, 600, 900, 1200, Qt::blue, PictureBox::LineKind::Box);
    const int y = qRound(60 * r);
    QCOMPARE(box->Point(300, 900), QColor(Qt::blue));
    QCOMPARE(box->image().pixelColor(qRound(21 * r) - 1, y), QColor(Qt::blue));
    QCOMPARE(box->image().pixelColor(qRound(21 * r), y), back);
    QCOMPARE(box->image().pixelColor(qRound(20 * r) - 1, y), back);
    QCOMPARE(box->Point(600, 900), back);
    // The mask pen ANDs device pixel by device pixel.
    box->MaskRect(1500, 0, 300, 300, QColor(210, 223, 242));
    QCOMPARE(box->Point(1650, 150), QColor(0xED & 210, 0xED & 223, 0xFF & 242));

    // A gradient of lines one twip apart: of the lines on one device pixel the last shows, so each
    // device row shows its own line, twice as many rows at twice the ratio.
    box->Cls();
    box->GradientLines(true, 0, 300, 0, 3000, [](int k) { return QColor(k & 0xFF, k >> 8, 0x80); });
    const double twipsPerDevicePixel = 15 / r;
    const int lastRow = static_cast<int>(std::floor(300 / twipsPerDevicePixel + 0.5));
    QSet<QRgb> distinct;
    for (int d = 0; d <= lastRow; ++d) {
        const int k = std::min(300, static_cast<int>(std::ceil((d + 0.5) * twipsPerDevicePixel)) - 1);
        QCOMPARE(box->image().pixelColor(x, d), QColor(k & 0xFF, k >> 8, 0x80));
        distinct.insert(box->image().pixel(x, d));
    }
    QCOMPARE(distinct.size(), qRound(20 * r) + 1);

    // Text: measured in logical pixels alike at every ratio, drawn at the device pixels.
    box->Cls();
    box->setFontName(QStringLiteral("Times New Roman"));
    box->setFontSize(12);
    box->setForeColor(QColor(0, 0, 0x40));
    const QFontMetrics fm(box->drawFont());
    box->Print(QStringLiteral("Kestrava Messages"));
    QCOMPARE(box->currentY, twips::fromPixelsY(fm.height()));
    const QRect text(0, 0, qRound(fm.horizontalAdvance(QStringLiteral("Kestrava Messages")) * r),
                     qRound(fm.height() * r));
    if (r >= 2) QVERIFY2(mixedBlocks(box->image(), text) > 0.3, "text drawn coarser than the device pixels");

    // A saved picture has the surface's logical size at every scale.
    box->Line(0, 0, 3000, 300, Qt::red, PictureBox::LineKind::FilledBox);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("surface.bmp"));
    QVERIFY(box->SavePicture(path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(200, 100));
    QCOMPARE(saved.pixelColor(100, 10), QColor(Qt::red));
    QCOMPARE(saved.pixelColor(100, 30), back);
}

void DisplayScaleTest::readerMovedToAFinerScreenDrawsCrispWithTheSameLines() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const qreal r1 = screenAt(0)->devicePixelRatio();
    const qreal r2 = screenAt(1)->devicePixelRatio();
    QCOMPARE(f->devicePixelRatioF(), r1);
    // Born at its screen's ratio; the two colours read back from the menu bar are the bar's at the
    // places the design names.
    QCOMPARE(control<PictureBox>(f, "PictureMessages")->scale(), r1);
    QCOMPARE(globals::windowBackgroundColour, menuBarColourAt(70, r1));
    QCOMPARE(globals::fieldColour, menuBarColourAt(60, r1));

    f->ShowLineAtTop(250);
    QTest::mouseClick(control<PictureBox>(f, "PictureMessages"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(200, twips::toPixelsY(1.5 * f->pageState().lineHeight)));
    QVERIFY(control<ShapeControl>(f, "Shape1")->isVisible());
    const QImage pageBefore = control<PictureBox>(f, "PictureMessages")->image();
    const int lineHeight = f->pageState().lineHeight, linesPerPage = f->pageState().linesPerPage,
              pageCount = f->pageState().pageCount;
    const int trackLength = f->pageState().trackLength, count = messageStore().count;
    QMap<QWidget*, QRect> layout;
    for (QWidget* w : f->findChildren<QWidget*>())
        layout.insert(w, w->geometry());

    showOn(f, screenAt(1));
    QTRY_COMPARE(f->devicePixelRatioF(), r2);
    QTRY_COMPARE(control<PictureBox>(f, "PictureMessages")->scale(), r2);

    // Every surface keeps device pixels at the new ratio; every picture drawn in code is drawn again.
    for (PictureBox* b : f->findChildren<PictureBox*>()) {
        QCOMPARE(b->image().devicePixelRatio(), r2);
        QCOMPARE(b->image().size(), devicescale::devicePixels(b->size().expandedTo(QSize(1, 1)), r2));
        if (b->hasPicture()) QVERIFY2(b->picture().devicePixelRatio() == r2, qPrintable(b->objectName()));
    }
    for (ImageControl* c : f->findChildren<ImageControl*>())
        if (!c->picture().isNull() && !c->objectName().startsWith(QStringLiteral("Image2")))
            QVERIFY2(c->picture().devicePixelRatio() == r2, qPrintable(c->objectName()));
    QCOMPARE(control<PictureBox>(f, "Picture1")->pictureSize(),
             QSize(twips::toPixelsX(1680), twips::toPixelsY(2316)));

    // The same layout in logical pixels, the same measures, the same page and its selection.
    for (auto it = layout.cbegin(); it != layout.cend(); ++it)
        QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));
    QCOMPARE(f->pageState().lineHeight, lineHeight);
    QCOMPARE(f->pageState().linesPerPage, linesPerPage);
    QCOMPARE(f->pageState().pageCount, pageCount);
    QCOMPARE(f->pageState().trackLength, trackLength);
    QCOMPARE(messageStore().count, count);
    QCOMPARE(f->pageState().topLine, 250);
    QVERIFY(control<ShapeControl>(f, "Shape1")->isVisible());
    const QImage pageAfter = control<PictureBox>(f, "PictureMessages")->image();
    const int textWidth = static_cast<int>(pagelayout::textAreaWidth(f) / 15);
    const QList<QPair<int, int>> linesBefore = inkBands(pageBefore, textWidth);
    const QList<QPair<int, int>> linesAfter = inkBands(pageAfter, textWidth);
    QVERIFY(linesBefore.size() > linesPerPage / 2);
    const QString moved = linesMoved(linesBefore, linesAfter);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    // The highlight still tints what lies beneath it, device pixel by device pixel.
    const QImage shot =
        control<PictureBox>(f, "PictureMessages")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb fill = control<ShapeControl>(f, "Shape1")->fillColor().rgb() & 0xFFFFFF;
    const QRect highlight =
        control<ShapeControl>(f, "Shape1")->geometry() & control<PictureBox>(f, "PictureMessages")->rect();
    QVERIFY(!highlight.isEmpty());
    for (int y = devicescale::devicePixels(highlight.top(), r2);
         y < devicescale::devicePixels(highlight.bottom() + 1, r2); ++y)
        for (int x = devicescale::devicePixels(highlight.left(), r2);
             x < devicescale::devicePixels(highlight.right() + 1, r2); ++x)
            QCOMPARE(shot.pixel(x, y) & 0xFFFFFF, pageAfter.pixel(x, y) & fill);

    // The text is drawn at the finer pixels, not enlarged from the coarser page.
    const QRect text(0, devicescale::devicePixels(linesBefore.first().first, r2),
                     devicescale::devicePixels(textWidth, r2),
                     devicescale::devicePixels(linesBefore.last().second - linesBefore.first().first, r2));
    QVERIFY2(mixedBlocks(pageAfter, text) > 0.3,
             "the page text is enlarged, not drawn at the screen's pixels");

    // The menu bar is drawn at the new ratio too; a menu opened now shows its icons at it.
    PictureBox* bar = menudriver::panel(f, QStringLiteral("PictureMenu"));
    QCOMPARE(bar->Point(10, 70), menuBarColourAt(70, r2));
    QCOMPARE(bar->Point(10, 60), menuBarColourAt(60, r2));
    menudriver::openMenu(f, menudriver::kFile);
    QVERIFY(menudriver::menuShown(f));
    auto* icon = f->findChild<ImageControl*>(QStringLiteral("Image20"));
    QCOMPARE(icon->picture().devicePixelRatio(), r2);
}

void DisplayScaleTest::fieldsKeepTheirFramesAndWholeRows_data() {
    QTest::addColumn<int>("screen");
    QTest::newRow("first screen") << 0;
    QTest::newRow("second screen, twice as fine") << 1;
}

// The search history, the bookmark list and the year list show their one-pixel frame on all four sides,
// and the year list its whole rows and nothing of the next one, wherever the window's size puts them on
// the device pixels.
void DisplayScaleTest::fieldsKeepTheirFramesAndWholeRows() {
    QFETCH(int, screen);
    ReaderFixture reader;
    Form1* f = reader.form();
    showOn(f, screenAt(screen));
    const qreal r = screenAt(screen)->devicePixelRatio();
    QTRY_COMPARE(f->devicePixelRatioF(), r);
    const QSize size = f->size();
    QListWidget* years = control<QListWidget>(f, "ListYears");
    // At a ratio of 1.25 a logical pixel begins on a device pixel's edge only every fourth pixel: four
    // sizes a pixel apart put the boxes on each of the ways they can lie.
    for (int d = 0; d < 4; ++d) {
        f->resize(size + QSize(d, d));
        QTRY_COMPARE(f->size(), size + QSize(d, d));
        QCoreApplication::processEvents();
        const QString where =
            QStringLiteral(" at ratio %1, window %2 x %3").arg(r).arg(f->width()).arg(f->height());
        QVERIFY(years->isHidden());
        QImage shot = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QString missing = framesMissing(shot, f, control<QPlainTextEdit>(f, "Text2")) +
                          framesMissing(shot, f, control<QListWidget>(f, "List2"));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing:") + missing + where));

        QTest::mouseClick(control<ImageControl>(f, "PictureYears"), Qt::LeftButton);
        QVERIFY(years->isVisible());
        shot = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
        missing = framesMissing(shot, f, years);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing:") + missing + where));

        // Rows of the same height as at 100 %, the first row at the top: as many whole rows as the list's
        // inside holds, each showing its year, and below them no ink of the next row.
        const int rowHeight = years->visualItemRect(years->item(0)).height();
        QCOMPARE(rowHeight, QFontMetrics(years->font()).height());
        const QRect inside(years->viewport()->mapTo(f, QPoint(0, 0)), years->viewport()->size());
        const int wholeRows = inside.height() / rowHeight;
        QVERIFY(wholeRows < years->count());
        const QList<QPair<int, int>> bands =
            inkBands(shot.copy(devicescale::devicePixels(inside.left(), r), 0,
                               devicescale::devicePixels(inside.width(), r),
                               devicescale::devicePixels(inside.bottom() + 1, r)),
                     inside.width());
        QList<QPair<int, int>> rows; // the bands inside the list, in its own logical rows
        for (const auto& band : bands)
            if (band.first >= inside.top())
                rows.append({band.first - inside.top(), band.second - inside.top()});
        QCOMPARE(rows.size(), wholeRows);
        for (int i = 0; i < wholeRows; ++i) {
            QVERIFY2(
                rows[i].first >= i * rowHeight && rows[i].second < (i + 1) * rowHeight,
                qPrintable(
                    QStringLiteral("row %1 lies at %2 to %3").arg(i).arg(rows[i].first).arg(rows[i].second) +
                    where));
        }
        QTest::mouseClick(control<ImageControl>(f, "PictureYears"), Qt::LeftButton);
        QVERIFY(years->isHidden());
    }
}

int main(int argc, char** argv) {
    // The platform's screens come from a configuration file, written before the application starts.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(R"({"screens": [
            {"name": "first", "x": 0, "y": 0, "width": 2560, "height": 2048, "logicalDpi": 96,
             "logicalBaseDpi": 96, "dpr": 1},
            {"name": "second", "x": 2560, "y": 0, "width": 2560, "height": 2048, "logicalDpi": 96,
             "logicalBaseDpi": 96, "dpr": 2}]})");
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    DisplayScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "display_scale_test.moc"

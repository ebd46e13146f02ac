// The program on screens of several scales: two screens side by side, the second at twice the device
// pixel ratio of the first (QT_SCALE_FACTOR, when set, scales both). Geometry and measures are logical
// and the same on both; what is drawn is kept in device pixels, at the screen's real resolution.
#include "app/globals.h"
#include "app/message_store.h"
#include "platform/device_scale.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "windows/reader_fixture.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QMap>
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
    QCOMPARE(f->PictureMessages->scale(), r1);
    QCOMPARE(globals::windowBackgroundColour, menuBarColourAt(70, r1));
    QCOMPARE(globals::fieldColour, menuBarColourAt(60, r1));

    f->topLine = 250;
    f->DrawPage();
    QTest::mouseClick(f->PictureMessages, Qt::LeftButton, Qt::NoModifier,
                      QPoint(200, twips::toPixelsY(1.5 * f->lineHeight)));
    QVERIFY(f->Shape1->isVisible());
    const QImage pageBefore = f->PictureMessages->image();
    const int lineHeight = f->lineHeight, linesPerPage = f->linesPerPage, pageCount = f->pageCount;
    const int trackLength = f->trackLength, count = messageStore().count;
    QMap<QWidget*, QRect> layout;
    for (QWidget* w : f->findChildren<QWidget*>())
        layout.insert(w, w->geometry());

    showOn(f, screenAt(1));
    QTRY_COMPARE(f->devicePixelRatioF(), r2);
    QTRY_COMPARE(f->PictureMessages->scale(), r2);

    // Every surface keeps device pixels at the new ratio; every picture drawn in code is drawn again.
    for (PictureBox* b : f->findChildren<PictureBox*>()) {
        QCOMPARE(b->image().devicePixelRatio(), r2);
        QCOMPARE(b->image().size(), devicescale::devicePixels(b->size().expandedTo(QSize(1, 1)), r2));
        if (b->hasPicture()) QVERIFY2(b->picture().devicePixelRatio() == r2, qPrintable(b->objectName()));
    }
    for (ImageControl* c : f->findChildren<ImageControl*>())
        if (!c->picture().isNull() && !c->objectName().startsWith(QStringLiteral("Image2")))
            QVERIFY2(c->picture().devicePixelRatio() == r2, qPrintable(c->objectName()));
    QCOMPARE(f->Picture1->pictureSize(), QSize(twips::toPixelsX(1680), twips::toPixelsY(2316)));

    // The same layout in logical pixels, the same measures, the same page and its selection.
    for (auto it = layout.cbegin(); it != layout.cend(); ++it)
        QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));
    QCOMPARE(f->lineHeight, lineHeight);
    QCOMPARE(f->linesPerPage, linesPerPage);
    QCOMPARE(f->pageCount, pageCount);
    QCOMPARE(f->trackLength, trackLength);
    QCOMPARE(messageStore().count, count);
    QCOMPARE(f->topLine, 250);
    QVERIFY(f->Shape1->isVisible());
    const QImage pageAfter = f->PictureMessages->image();
    const int textWidth = static_cast<int>(f->textAreaWidth() / 15);
    const QList<QPair<int, int>> linesBefore = inkBands(pageBefore, textWidth);
    const QList<QPair<int, int>> linesAfter = inkBands(pageAfter, textWidth);
    QVERIFY(linesBefore.size() > linesPerPage / 2);
    QCOMPARE(linesAfter.size(), linesBefore.size());
    for (int i = 0; i < linesBefore.size(); ++i) {
        QVERIFY(std::abs(linesAfter[i].first - linesBefore[i].first) <= 1);
        QVERIFY(std::abs(linesAfter[i].second - linesBefore[i].second) <= 1);
    }

    // The highlight still tints what lies beneath it, device pixel by device pixel.
    const QImage shot = f->PictureMessages->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb fill = f->Shape1->fillColor().rgb() & 0xFFFFFF;
    const QRect highlight = f->Shape1->geometry() & f->PictureMessages->rect();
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
    QCOMPARE(f->PictureMenu->Point(10, 70), menuBarColourAt(70, r2));
    QCOMPARE(f->PictureMenu->Point(10, 60), menuBarColourAt(60, r2));
    f->LabelMenu_MouseMove(0);
    QCOMPARE(f->Image2[0]->picture().devicePixelRatio(), r2);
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

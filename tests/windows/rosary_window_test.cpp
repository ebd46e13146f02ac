// The Holy Rosary window, opened from the View menu of a running reader window.
#include "features/rosary/rosary_window.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/shell_open.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "shared/globals.h"
#include "shared/web_site.h"
#include "windows/reader_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {
// Index of the View menu in the reader window's menu bar, passed to chooseMenuRow.
constexpr int kView = 1;
// Row of "Holy Rosary" within the View menu.
constexpr int kHolyRosaryRow = 2;

// The exact text the window's read-only box must hold, compared whole, so any change to the
// window's wording must be made here too.
const QString kText = QStringLiteral(
    "Our Lady has always asked us to read the Holy Bible, pray the Rosary, and read Sacred Writings and "
    "Saints Lives and imitate them. She told us about their effects on changing our lives. To learn how "
    "to pray The Rosary, go to the Web Site or Click on the Rosary picture. Click on the Holy Bible "
    "picture to download the New Testament.");

// Finds a named descendant of the given type. A missing or wrongly typed control stops the run
// through qFatal, so callers may dereference the result without a check.
template <typename T> T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// Replaces the shell opener for its lifetime and records each target asked for, so link clicks can
// be checked without opening anything.
struct Opener {
    QStringList opened;
    Opener() {
        // Returning true reports each open as having succeeded.
        shell::setOpener([this](const QString& target) {
            opened << target;
            return true;
        });
    }
    // Clears the opener so the lambda, which captures this, is not called after the Opener is
    // destroyed.
    ~Opener() { shell::setOpener({}); }
};
} // namespace

class RosaryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensModallyWithItsPanelTextAndPictures();
    void theLinksOpenTheSiteAndItsBiblePage();
    void aSecondOpeningShowsTheSameWindow();
};

void RosaryWindowTest::opensModallyWithItsPanelTextAndPictures() {
    ReaderFixture reader;
    bool checked = false;
    // The callback runs while the dialog is up. The checked flag proves it ran before
    // chooseMenuRow returned.
    ScriptedModals modals([&](QDialog* window) {
        QCOMPARE(window->windowTitle(), QStringLiteral("The Holy Rosary"));
        QVERIFY(window->isVisible());
        // Being the active modal widget shows it was opened modally, not merely shown.
        QCOMPARE(QApplication::activeModalWidget(), window);
        // It belongs to the reader window.
        QCOMPARE(window->parentWidget(), reader.form());
        QVERIFY(window->isWindow());

        QCOMPARE(window->palette().color(QPalette::Window), globals::windowBackgroundColour);
        auto* text = child<QPlainTextEdit>(window, "Text1");
        QCOMPARE(text->palette().color(QPalette::Base), globals::windowBackgroundColour);
        QCOMPARE(text->toPlainText(), kText);
        // Read-only: typing changes nothing.
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("xyz"));
        QCOMPARE(text->toPlainText(), kText);

        // The panel's gradient runs from (228, 228, 255) at its top to (248, 248, 255) at its foot.
        auto* panel = child<PictureBox>(window, "Picture3");
        // Samples the top row and the foot. The mid-height red value lying strictly between the
        // two ends shows a blend rather than two flat bands.
        QCOMPARE(panel->Point(1000, 0), QColor(228, 228, 255));
        QCOMPARE(panel->Point(1000, 2990), QColor(248, 248, 255));
        QVERIFY(panel->Point(1000, 1500).red() > 228 && panel->Point(1000, 1500).red() < 248);

        // The Bible picture is centred in the panel, under its heading.
        auto* bible = child<ImageControl>(window, "Image4");
        QVERIFY(!bible->picture().isNull());
        // geometry() is in the parent's coordinates, so comparing it with panel->rect() assumes
        // Image4 sits inside Picture3. The one-pixel slack allows for rounding when a size is odd.
        QVERIFY(qAbs(bible->geometry().center().x() - panel->rect().center().x()) <= 1);
        QVERIFY(qAbs(bible->geometry().center().y() - panel->rect().center().y()) <= 1);
        auto* heading = child<QLabel>(window, "Label2");
        QCOMPARE(heading->text(), QStringLiteral("The Holy Bible"));
        QVERIFY(heading->geometry().bottom() < bible->geometry().top());

        // The rosary fills its place; its frame lies fully inside the window.
        auto* rosary = child<ImageControl>(window, "Image1");
        QVERIFY(!rosary->picture().isNull());
        // Width and height are converted from twips by separate X and Y conversions, since the
        // horizontal and vertical scales can differ.
        QCOMPARE(rosary->size(), QSize(twips::toPixelsX(3270), twips::toPixelsY(4890)));
        QVERIFY(window->rect().contains(child<QWidget>(window, "Shape2")->geometry()));
        QVERIFY(window->rect().contains(text->geometry()));
        checked = true;
    });
    // This call returns only after the modal window has closed.
    reader.chooseMenuRow(kView, kHolyRosaryRow);
    QVERIFY(checked);
    QCOMPARE(modals.shown, QStringList{QStringLiteral("The Holy Rosary")});
    // Destroyed when it closes.
    QVERIFY(reader.form()->findChildren<Form5*>().isEmpty());
}

void RosaryWindowTest::theLinksOpenTheSiteAndItsBiblePage() {
    ReaderFixture reader;
    Opener opener;
    const QString home = website::home();
    const QString bible = home + QStringLiteral("/HolyBible.html");
    // Each entry gives a control to click, where to click it, and the exact list of targets that
    // click must open.
    struct Click {
        const char* control;
        QPoint (*where)(QWidget*);
        QStringList opens;
    };
    const auto centre = [](QWidget* w) { return w->rect().center(); };
    // Four pixels in from the bottom-left corner, a spot on the panel clear of both the heading
    // and the Bible picture.
    const auto panelCorner = [](QWidget* w) { return QPoint(4, w->height() - 4); };
    const Click clicks[] = {
        {"Image1", centre, {home}},
        {"Picture3", panelCorner, {bible}}, // anywhere on the panel away from the heading
        {"Image4", centre, {bible}},
        {"Label2", centre, {}}, // the heading is no link
    };
    ScriptedModals modals([&](QDialog* window) {
        for (const Click& c : clicks) {
            // Cleared before each click so each comparison sees only that click's opens. This is
            // what lets the heading expect an empty list.
            opener.opened.clear();
            QWidget* control = child<QWidget>(window, c.control);
            QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, c.where(control));
            QCOMPARE(opener.opened, c.opens);
            // The control's name is the failure message, showing which click closed the window.
            QVERIFY2(window->isVisible(), c.control); // the window stays open after a link
        }
        QCOMPARE(child<QWidget>(window, "Image1")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(child<QWidget>(window, "Picture3")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(child<QWidget>(window, "Label2")->cursor().shape(), Qt::ArrowCursor);
    });
    reader.chooseMenuRow(kView, kHolyRosaryRow);
    QCOMPARE(modals.shown.size(), 1);
}

void RosaryWindowTest::aSecondOpeningShowsTheSameWindow() {
    ReaderFixture reader;
    QList<QImage> panels;
    QList<QImage> rosaries;
    QStringList texts;
    ScriptedModals modals([&](QDialog* window) {
        panels << child<PictureBox>(window, "Picture3")->image();
        rosaries << child<ImageControl>(window, "Image1")->picture();
        texts << child<QPlainTextEdit>(window, "Text1")->toPlainText();
    });
    reader.chooseMenuRow(kView, kHolyRosaryRow);
    // The second choice starts only after the first window has closed, so each callback sees its
    // own window.
    reader.chooseMenuRow(kView, kHolyRosaryRow);
    QCOMPARE(modals.shown.size(), 2);
    QCOMPARE(panels.size(), 2);
    // QImage equality compares pixels, so a second build of the window must draw the panel and the
    // rosary exactly as the first did.
    QCOMPARE(panels[0], panels[1]);
    QCOMPARE(rosaries[0], rosaries[1]);
    QCOMPARE(texts[0], texts[1]);
    // Neither opening leaves a window behind under the reader form.
    QVERIFY(reader.form()->findChildren<Form5*>().isEmpty());
}

// Builds the application object and runs each private slot as a test in declared order.
QTEST_MAIN(RosaryWindowTest)
#include "rosary_window_test.moc"

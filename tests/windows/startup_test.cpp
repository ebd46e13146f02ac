#include "app/module1.h"
#include "app/splash_window.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/picture_box.h"
#include "platform/shell_open.h"
#include "platform/text_file.h"
#include "reader/reader_window.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/test_support.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void splashStaysTwoSecondsThenTheReaderOpens();
    void theLinkTurnsBoldUnderTheMouseAndOpensTheSite();
    void closingTheSplashEarlyStillOpensTheReader();
    void theReadersPixelBufferIsReadyBeforeItShows_data();
    void theReadersPixelBufferIsReadyBeforeItShows();
};

namespace {
// Notes the moment (on a clock) when a reader window is first shown.
class ReaderShowWatch : public QObject {
public:
    explicit ReaderShowWatch(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
    ~ReaderShowWatch() override { qApp->removeEventFilter(this); }
    qint64 shownAt = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && shownAt < 0 && qobject_cast<Form1*>(o)) shownAt = clock_.elapsed();
        return false;
    }

private:
    const QElapsedTimer& clock_;
};
} // namespace

void StartupTest::splashStaysTwoSecondsThenTheReaderOpens() {
    QTemporaryDir exeFolder;
    const QString stale = exeFolder.filePath(QStringLiteral("~KesvMessages"));
    {
        QFile f(stale);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("left over from a crash");
    }
    ScriptedDialogs boxes;
    QElapsedTimer clock;
    clock.start();
    ReaderShowWatch watch(clock);
    Module1::Main(exeFolder.path());
    QCOMPARE(appfolder::path(), QDir::cleanPath(exeFolder.path()));

    Form4* splash = Module1::splashWindow();
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->windowTitle(), QStringLiteral("Messages de Kestrava"));
    QCOMPARE(splash->Label2->text(), QStringLiteral("Dédié pour"));
    QCOMPARE(splash->Label10->text(), QStringLiteral("Notre Dame Messages - Kestrava"));
    QVERIFY(splash->Label1->text().startsWith(QStringLiteral("V 2022.1")));
    // The splash picture is there when the window shows, at its own size (1680 x 2316 twips).
    QVERIFY(splash->Picture1->hasPicture());
    QCOMPARE(splash->Picture1->size(), QSize(1680 / 15, 2316 / 15));
    QCOMPARE(splash->Picture1->pictureSize(), splash->Picture1->size());
    // The gradient runs from dark at the bottom to light at the top of the window: Shade(v) with v from
    // 280 at the bottom growing by 0.008 a twip upwards; red and green are three quarters of the level.
    const double outerHeight = 5268;
    for (const double y : {100.0, 2000.0, 4000.0}) {
        const double v = 280 + 0.008 * (outerHeight - y);
        const QColor c = splash->Surface->Point(100, y);
        QVERIFY2(qAbs(c.red() - 0.75 * v) <= 3 && qAbs(c.green() - 0.75 * v) <= 3,
                 qPrintable(QStringLiteral("y %1: %2").arg(y).arg(c.name())));
        QCOMPARE(c.blue(), 255);
    }

    // The build replaces the stale file; after the hand-over none is left.
    QTRY_VERIFY_WITH_TIMEOUT(Module1::splashDone, 10000);
    const qint64 shownAfter = clock.elapsed();
    QVERIFY2(shownAfter >= 1900, qPrintable(QString::number(shownAfter)));
    // Two seconds from the end of the splash's Load handler, then the 50 ms pause: the reader shows no
    // sooner than 2050 ms after the start.
    QVERIFY2(watch.shownAt >= 2050, qPrintable(QString::number(watch.shownAt)));
    QVERIFY(!QFile::exists(stale));

    Form1* reader = Module1::readerWindow();
    QVERIFY(reader->isVisible());
    QCOMPARE(reader->windowTitle(), QStringLiteral("Messages de Kestrava"));
    QTRY_VERIFY(!Module1::splashLoaded());
    QCOMPARE(control<QListWidget>(reader, "ListYears")->count(), 39);
    QCOMPARE(control<QListWidget>(reader, "ListYears")->item(38)->text(), QStringLiteral("2022"));
    QVERIFY(messageStore().count > 1420);
    QVERIFY(control<AutoLabel>(reader, "LabelWidth")->caption().startsWith(QStringLiteral("Label3d")));
    QVERIFY(!control<PictureBox>(reader, "Picture1")->picture().isNull());
    QCOMPARE(boxes.unexpected, 0);
    delete reader;
}

void StartupTest::theLinkTurnsBoldUnderTheMouseAndOpensTheSite() {
    Module1::splashDone = true; // the window's timer must not build the store again
    QStringList opened;
    shell::setOpener([&opened](const QString& target) {
        opened << target;
        return true;
    });
    Form4 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(window.Label9, window.Label9->rect().center());
    QTRY_VERIFY(window.Label9->font().bold());
    QTest::mouseMove(window.Label1, window.Label1->rect().center());
    QTRY_VERIFY(!window.Label9->font().bold());
    QTest::mouseClick(window.Label9, Qt::LeftButton);
    QCOMPARE(opened, QStringList{Form4::webSite()});
    shell::setOpener({});
}

// A user who closes the splash window during the wait still gets the reader, and no temporary file
// is left; the stale temporary files of interrupted writes are gone too, in the app folder and in a
// search log folder that is a link to a folder elsewhere, and the user's own files there stay.
void StartupTest::closingTheSplashEarlyStillOpensTheReader() {
    Module1::splashDone = false;
    QTemporaryDir exeFolder;
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), exeFolder.filePath(QStringLiteral("SearchLogsKesv"))));
    const QStringList stale = {
        exeFolder.filePath(textfile::temporaryFileName(QStringLiteral("KesvMesgs.ini"))),
        exeFolder.filePath(textfile::temporaryFileName(QStringLiteral("~KesvMessages"))),
        elsewhere.filePath(textfile::temporaryFileName(QStringLiteral("mes paix.html")))};
    const QStringList users = {exeFolder.filePath(QStringLiteral("Notes.Dat.backup")),
                               exeFolder.filePath(QStringLiteral("KesvMesgs.ini.backup")),
                               exeFolder.filePath(QStringLiteral("~KesvMessages.aB3xY9")),
                               exeFolder.filePath(QStringLiteral("Handout.bmp.2024v1")),
                               elsewhere.filePath(QStringLiteral("mes paix.html.backup"))};
    for (const QString& path : stale + users) {
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    }
    ScriptedDialogs boxes;
    Module1::Main(exeFolder.path());
    for (const QString& path : stale)
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    for (const QString& path : users)
        QVERIFY2(QFile::exists(path), qPrintable(path));
    Form4* splash = Module1::splashWindow();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->close());
    // Until the reader window is up, closing the last window must not end the program.
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());

    QTRY_VERIFY_WITH_TIMEOUT(Module1::splashDone, 10000);
    Form1* reader = Module1::readerWindow();
    QVERIFY(reader->isVisible());
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QVERIFY(!QFile::exists(exeFolder.filePath(QStringLiteral("~KesvMessages"))));
    QCOMPARE(boxes.unexpected, 0);
    delete reader;
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"

// While the program pauses before the reader shows, the reader's pixel buffer is made as large as the
// whole frame its first activation gives the window: the design's 11784 x 7824 twips, or the saved size
// fitted to the screen (15 twips a pixel here).
void StartupTest::theReadersPixelBufferIsReadyBeforeItShows_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("no settings: the design size") << QByteArray() << QSize(786, 522);
    QTest::newRow("a saved size") << QByteArray("[Settings]\r\nForm1W=9000\r\nForm1H=7500\r\n")
                                  << QSize(600, 500);
    QTest::newRow("a saved size larger than the screen")
        << QByteArray("[Settings]\r\nForm1W=99999\r\nForm1H=88888\r\n")
        << QGuiApplication::primaryScreen()->availableGeometry().size();
}

void StartupTest::theReadersPixelBufferIsReadyBeforeItShows() {
    QFETCH(QByteArray, settings);
    QFETCH(QSize, expected);
    TempAppFolder folder;
    if (!settings.isEmpty())
        QVERIFY(textfile::writeBytes(folder.file(QStringLiteral("KesvMesgs.ini")), settings));
    Form1 reader;
    reader.PrepareToShow();
    QVERIFY(!reader.isVisible());
    QVERIFY(reader.backingStore());
    QCOMPARE(reader.backingStore()->size(), expected);
}

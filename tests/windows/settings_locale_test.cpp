// The settings file under the desktop's locale. The application sets the C library's locale from the
// desktop when it starts (setlocale(LC_ALL, "")), so that under a French or German desktop printf and
// strtod take a decimal comma. The file's numbers must come out the same under every locale, and a
// window closed under one desktop reopens at its size under another. CTest runs this under C, fr_FR and
// de_DE, with KESTRAVA_TEST_DECIMAL saying which decimal separator the C library must then have.
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "windows/reader_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <clocale>
#include <cstdio>

class SettingsLocaleTest : public QObject {
    Q_OBJECT
private slots:
    void theDesktopLocaleIsInForce();
    void aResizedWindowIsSavedInTheFilesFormAndComesBack();
    void aFileDamagedByAnEarlierVersionOpensAtTheSizeMeant();
};

namespace {

QByteArray settingsBytes(const ReaderFixture& reader) {
    QFile ini(reader.folder().file(QStringLiteral("KesvMesgs.ini")));
    return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
}

} // namespace

// Without this the test would prove nothing: the locale must be installed and set as the program sets it.
void SettingsLocaleTest::theDesktopLocaleIsInForce() {
    const QByteArray wanted = qgetenv("KESTRAVA_TEST_DECIMAL");
    QVERIFY2(!wanted.isEmpty(), "KESTRAVA_TEST_DECIMAL is not set");
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    QVERIFY2(QByteArray(text) == "1" + wanted + "5",
             qPrintable(QStringLiteral("the C library writes %1 under %2 (is the locale installed?)")
                            .arg(QString::fromLatin1(text),
                                 QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)))));
}

void SettingsLocaleTest::aResizedWindowIsSavedInTheFilesFormAndComesBack() {
    ReaderFixture reader;
    Form1* f = reader.form();
    // The user drags the window to 700 x 500 pixels (the test's screen is 800 x 600): 10500 x 7500 twips.
    twips::setWindowSize(f, 10500, 7500);
    QTRY_COMPARE(twips::windowWidth(f), 10500.0);
    const QRect screen = f->screen()->geometry();
    reader.restart();

    const QByteArray want =
        "[Settings]\r\nForm1W=10500\r\nForm1H=7500\r\nForm1L=" +
        QByteArray::number(twips::fromPixelsX(screen.width()) / 2 - 5250) +
        "\r\nForm1T=" + QByteArray::number(twips::fromPixelsY(screen.height()) / 2 - 3750) + "\r\n";
    const QByteArray saved = settingsBytes(reader);
    QVERIFY2(saved == want, saved.constData());
    f = reader.form();
    QCOMPARE(twips::windowWidth(f), 10500.0);
    QCOMPARE(twips::windowHeight(f), 7500.0);

    // The user drags the window larger: written again, in the file's form, and reopened at that size.
    const QSize larger = f->size() + QSize(41, 21);
    f->resize(larger);
    QTRY_COMPARE(f->size(), larger);
    QTest::qWait(400); // the new size holds
    reader.restart();
    const QByteArray again = settingsBytes(reader);
    static const QRegularExpression fileForm(
        QStringLiteral("^\\[Settings\\]\r\n(Form1[WHLT]=-?[0-9]+\r\n){4}$"));
    QVERIFY2(fileForm.match(QString::fromLatin1(again)).hasMatch(), again.constData());
    QVERIFY2(again != saved, "the new size was not written");
    QCOMPARE(reader.form()->size(), larger);
}

// "1,178,4" and "7,82,4" are what an earlier version wrote for 11784 x 7824 under a French desktop.
void SettingsLocaleTest::aFileDamagedByAnEarlierVersionOpensAtTheSizeMeant() {
    ReaderFixture reader;
    reader.restart([&reader] {
        QFile ini(reader.folder().file(QStringLiteral("KesvMesgs.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Settings]\r\nForm1W=1,178,4\r\nForm1H=7,82,4\r\nForm1L=3,70,8\r\nForm1T=3,76,8\r\n");
    });
    Form1* f = reader.form();
    QCOMPARE(twips::windowWidth(f), 11784.0);
    QCOMPARE(twips::windowHeight(f), 7824.0);
}

QTEST_MAIN(SettingsLocaleTest)
#include "settings_locale_test.moc"

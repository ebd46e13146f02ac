// The Documents menu: the overview page with its two pictures and the web archive of messages in other
// languages, written into the app folder and shown in the document window.
#include "features/documents/document_pictures.h"
#include "features/documents/document_window.h"
#include "platform/app_folder.h"
#include "platform/browser_control.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/twips.h"
#include "platform/web_archive.h"
#include "reader/reader_window.h"
#include "windows/find_control.h"
#include "windows/reader_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

using testsupport::bytesOf;

namespace {
constexpr int kDocuments = 2;
constexpr int kOverviewRow = 0;
constexpr int kOtherLanguagesRow = 1;

QImage fileImage(const QString& name) {
    return QImage(appfolder::file(name)).convertToFormat(QImage::Format_RGB32);
}

QList<Form2*> documentWindows() {
    QList<Form2*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form2*>(w); form && form->isVisible()) open << form;
    return open;
}

QImage pictureOnPage(BrowserControl* browser, const QString& name) {
    return browser->document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
}

// The names of the pictures the page shows, as its image elements give them.
QStringList picturesShown(QTextDocument* document) {
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

// The cells of the page's tables whose background is a picture.
int cellsWithPicture(QTextDocument* document) {
    int cells = 0;
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c)
                    if (table->cellAt(r, c).format().background().style() == Qt::TexturePattern) ++cells;
    return cells;
}
} // namespace

class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void theOverviewShowsItsPageAndBothPictures();
    void theOverviewTwiceLeavesOneWindowAndTheSameFiles();
    void theOtherLanguagesReplaceTheOverview();
    void aFileThatCannotBeWrittenIsNamedAndNoWindowOpens();
};

// A test that fails half-way leaves no window behind for the next one.
void DocumentsTest::cleanup() {
    for (Form2* window : documentWindows())
        window->close();
}

void DocumentsTest::theOverviewShowsItsPageAndBothPictures() {
    ReaderFixture reader;
    // The panel's own picture, which is not the same mirrored (so a file left unmirrored shows).
    const QImage picture =
        control<PictureBox>(reader.form(), "PictureStMary")->picture().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    QVERIFY(picture != picture.mirrored(true, false));

    reader.chooseMenuRow(kDocuments, kOverviewRow);

    // The page, byte for byte as the program carries it.
    bool found = false;
    const QByteArray page = resources::custom(102, &found);
    QVERIFY(found);
    QCOMPARE(bytesOf(appfolder::file(QStringLiteral("KesvOverview.html"))), page);
    // The panel picture mirrored left to right; the picture itself unchanged.
    QCOMPARE(fileImage(QStringLiteral("StMaryKesv.bmp")), picture.mirrored(true, false));
    QCOMPARE(
        control<PictureBox>(reader.form(), "PictureStMary")->picture().convertToFormat(QImage::Format_RGB32),
        picture);
    // The cell background, at its design size of 2112 x 1152 twips.
    const QImage background = fileImage(QStringLiteral("BackGround.bmp"));
    QCOMPARE(background, documentpictures::background().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(background.size(), QSize(twips::toPixelsX(2112), twips::toPixelsY(1152)));

    const QList<Form2*> windows = documentWindows();
    QCOMPARE(windows.size(), 1);
    Form2* window = windows.first();
    QCOMPARE(window->windowTitle(), QStringLiteral(" Overview of Kestrava"));
    BrowserControl* browser = window->findChild<BrowserControl*>(QStringLiteral("WebBrowser1"));
    QVERIFY(browser);
    QCOMPARE(browser->LocationPath(),
             QDir::toNativeSeparators(appfolder::file(QStringLiteral("KesvOverview.html"))));
    // Read in its code page: the accents and the ligature of Windows-1252 come out right.
    const QString text = browser->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Messages de Kestrava")));
    QVERIFY(text.contains(QStringLiteral("défilement")));
    QVERIFY(text.contains(QStringLiteral("cœur")));
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    // The pictures next to the page are the ones it shows.
    QCOMPARE(pictureOnPage(browser, QStringLiteral("StMaryKesv.bmp")).convertToFormat(QImage::Format_RGB32),
             picture.mirrored(true, false));
    QVERIFY(!pictureOnPage(browser, QStringLiteral("BackGround.bmp")).isNull());
    QVERIFY(cellsWithPicture(browser->document()) >= 5);

    // The browser lies inside the window, 90 twips from its edges.
    QVERIFY(window->rect().contains(browser->geometry()));
    QCOMPARE(browser->pos(), twips::toPixels(90, 90));
    window->close();
}

void DocumentsTest::theOverviewTwiceLeavesOneWindowAndTheSameFiles() {
    ReaderFixture reader;
    const QStringList names{QStringLiteral("StMaryKesv.bmp"), QStringLiteral("BackGround.bmp"),
                            QStringLiteral("KesvOverview.html")};
    reader.chooseMenuRow(kDocuments, kOverviewRow);
    QList<QByteArray> first;
    for (const QString& name : names)
        first << bytesOf(appfolder::file(name));
    QPointer<Form2> firstWindow = documentWindows().value(0);
    QVERIFY(firstWindow);

    reader.chooseMenuRow(kDocuments, kOverviewRow);
    for (int i = 0; i < names.size(); ++i) {
        QVERIFY2(!first[i].isEmpty(), qPrintable(names[i]));
        QVERIFY2(bytesOf(appfolder::file(names[i])) == first[i], qPrintable(names[i]));
    }
    QTRY_VERIFY(!firstWindow); // closed and gone
    const QList<Form2*> windows = documentWindows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->windowTitle(), QStringLiteral(" Overview of Kestrava"));
    windows.first()->close();
}

void DocumentsTest::theOtherLanguagesReplaceTheOverview() {
    ReaderFixture reader;
    reader.chooseMenuRow(kDocuments, kOverviewRow);
    reader.chooseMenuRow(kDocuments, kOtherLanguagesRow);

    bool found = false;
    const QByteArray archive = resources::custom(104, &found);
    QVERIFY(found);
    QCOMPARE(bytesOf(appfolder::file(QStringLiteral("OurLadyMessages.mht"))), archive);

    QTRY_COMPARE(documentWindows().size(), 1);
    Form2* window = documentWindows().first();
    QCOMPARE(window->windowTitle(), QStringLiteral(" Other Languages Messages"));
    BrowserControl* browser = window->findChild<BrowserControl*>(QStringLiteral("WebBrowser1"));
    QCOMPARE(browser->LocationPath(),
             QDir::toNativeSeparators(appfolder::file(QStringLiteral("OurLadyMessages.mht"))));
    // The archive's page, decoded from quoted-printable Windows-1252, and the picture it carries.
    const QString text = browser->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Messages in Other Languages")));
    QVERIFY(text.contains(QStringLiteral("¡Queridos hijos!")));
    QVERIFY(text.contains(QStringLiteral("Öffnet eure Herzen")));
    QVERIFY(text.contains(QStringLiteral("Obrigada por terem respondido")));
    QVERIFY(!text.contains(QStringLiteral("=3D")));
    // The one picture the page shows is the archive's own, found by the reference the page gives.
    const QStringList shown = picturesShown(browser->document());
    QCOMPARE(shown.size(), 1);
    const QImage globe = pictureOnPage(browser, shown.first());
    QCOMPARE(globe.size(), QSize(120, 120));
    webarchive::Archive parsed;
    QVERIFY(webarchive::parse(archive, &parsed, nullptr));
    QCOMPARE(globe.convertToFormat(QImage::Format_RGB32),
             QImage::fromData(parsed.parts.at(1).body).convertToFormat(QImage::Format_RGB32));
    window->close();
}

void DocumentsTest::aFileThatCannotBeWrittenIsNamedAndNoWindowOpens() {
    struct Case {
        const char* file;
        int row;
    };
    const Case cases[] = {
        {"StMaryKesv.bmp", kOverviewRow},
        {"BackGround.bmp", kOverviewRow},
        {"KesvOverview.html", kOverviewRow},
        {"OurLadyMessages.mht", kOtherLanguagesRow},
    };
    for (const Case& c : cases) {
        ReaderFixture reader;
        const QString name = QString::fromLatin1(c.file);
        // A folder of that name cannot be replaced by a file.
        QVERIFY(QDir(appfolder::path()).mkdir(name));
        ScriptedDialogs boxes;
        boxes.expectMessage(dialogs::Answer::Ok);
        reader.chooseMenuRow(kDocuments, c.row);
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY2(boxes.messages[0].text.contains(QDir::toNativeSeparators(appfolder::file(name))),
                 qPrintable(boxes.messages[0].text));
        QVERIFY(documentWindows().isEmpty());
    }
}

QTEST_MAIN(DocumentsTest)
#include "documents_test.moc"

// The interface in the desktop's language. The same test runs twice (see tests/CMakeLists.txt): under a
// French desktop (LANGUAGE=fr, LANG=fr_FR.UTF-8) and under LANG=C, with KESTRAVA_TEST_LANGUAGE telling which
// column of the tables to expect. The translation is installed by the program's own loader for the
// desktop's locale, as the program does at start, after the files of the first half were written without it.
#include "features/notes/notes_window.h"
#include "features/rosary/rosary_window.h"
#include "features/viewer/viewer_window.h"
#include "platform/auto_label.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/shell_open.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "windows/find_control.h"
#include "windows/reader_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

bool expectFrench() {
    return qEnvironmentVariable("KESTRAVA_TEST_LANGUAGE") == QLatin1String("fr");
}

// The English of the design or its French, by the run.
QString expected(const char* english, const char* french) {
    return expectFrench() ? QString::fromUtf8(french) : QString::fromUtf8(english);
}

void installOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    QCOMPARE(translation::install(QLocale::system()), expectFrench());
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void hover(QWidget* w, QPoint at = {}) {
    if (at.isNull()) at = w->rect().center();
    if (QCursor::pos() == w->mapToGlobal(at)) {
        const QPoint outside = w->window()->geometry().bottomRight() + QPoint(20, 20);
        QTest::mouseMove(w, w->mapFromGlobal(outside));
    }
    QTest::mouseMove(w, at);
}

// Opens the File menu and clicks the row with the caption.
bool clickFileRow(Form1* f, const QString& caption) {
    hover(control<AutoLabel>(f, "LabelMenu", 0));
    for (int r = 0; f->findChild<QLabel*>(QStringLiteral("Label7%1").arg(r)); ++r) {
        if (control<QLabel>(f, "Label7", r)->isHidden() || control<QLabel>(f, "Label7", r)->text() != caption)
            continue;
        hover(control<ImageControl>(f, "ImageMenu", r),
              QPoint(4, control<ImageControl>(f, "ImageMenu", r)->height() / 2));
        QTest::mouseClick(control<ImageControl>(f, "ImageMenu", r), Qt::LeftButton);
        return true;
    }
    return false;
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// A button's text as shown, without its mnemonic mark.
QString shownText(const QAbstractButton* b) {
    QString t = b->text();
    return t.remove(QLatin1Char('&'));
}

} // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void filesAreTheSameWithAndWithoutTheTranslation();
    void controlsShowTheirTextsInTheLanguage();
    void theProgramsBoxesSpeakTheLanguage();
    void theStandardButtonsSpeakTheLanguage();
};

// Runs first: the exports and the files written at closing (settings, bookmarks, search history) are
// written once before the translation is installed and once after, byte for byte the same.
void InterfaceLanguageTest::filesAreTheSameWithAndWithoutTheTranslation() {
    ReaderFixture reader;
    ScriptedDialogs boxes;
    shell::setOpener([](const QString&) { return true; });
    const QStringList exports = {QStringLiteral("KesvMessages.html"), QStringLiteral("KesvMessages.txt")};
    const QStringList closing = {QStringLiteral("KesvMesgs.ini"), QStringLiteral("Bookmarks.dat"),
                                 QStringLiteral("Search.dat")};
    const QStringList written = {QStringLiteral("SearchLog.html"),
                                 QStringLiteral("SearchLogsKesv/essai.html")};
    auto writeAll = [&] {
        QMap<QString, QByteArray> files;
        Form1* f = reader.form();
        // A bookmark on the first row of the page, and a search saved under a name.
        f->ShowLineAtTop(40);
        QTest::mouseClick(control<QWidget>(f, "PictureMessages"), Qt::LeftButton, {},
                          QPoint(twips::toPixelsX(1500), twips::toPixelsY(0.5 * f->pageState().lineHeight)));
        QTest::mouseClick(control<QPushButton>(f, "CommandBookmark"), Qt::LeftButton);
        auto* searchBox = control<QLineEdit>(f, "Text1");
        QTest::mouseClick(searchBox, Qt::LeftButton);
        QTest::keyClicks(searchBox, QStringLiteral("paix"));
        boxes.expectMessage(dialogs::Answer::Yes);
        boxes.expectInput(QStringLiteral("essai"));
        QTest::mouseClick(control<QPushButton>(f, "Command2"), Qt::LeftButton);
        delete viewer::viewerWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QString& row :
             {QStringLiteral("Save Messages to HTML File"), QStringLiteral("Save Messages to Text File")}) {
            boxes.expectMessage(dialogs::Answer::Cancel);
            if (!clickFileRow(reader.form(), row)) QTest::qFail("no such menu row", __FILE__, __LINE__);
        }
        // Closing writes the settings, the bookmarks and the search history; they are taken away before
        // the next run reads them, so that both halves start from the same nothing.
        reader.restart([&] {
            for (const QString& name : exports + closing + written) {
                files[name] = bytesOf(reader.folder().file(name));
                QFile::remove(reader.folder().file(name));
            }
        });
        return files;
    };
    const QMap<QString, QByteArray> before = writeAll();
    installOnce();
    const QMap<QString, QByteArray> after = writeAll();
    for (const QString& name : exports + closing + written) {
        QVERIFY2(before[name] != "<missing>", qPrintable(name));
        QVERIFY2(before[name] == after[name], qPrintable(name));
    }
    // The box that reports the export did change language: the translation was in force.
    // Each half: the search's question, then the two exports' reports.
    QCOMPARE(boxes.messages.size(), 6);
    const QString shownPath = QDir::toNativeSeparators(reader.folder().file(exports[0]));
    QCOMPARE(
        boxes.messages[1].text,
        QStringLiteral("Messages Saved to:  %1\n\nClick OK to View File or Cancel to Close.").arg(shownPath));
    QCOMPARE(
        boxes.messages[4].text,
        expected("Messages Saved to:  %1\n\nClick OK to View File or Cancel to Close.",
                 "Messages enregistrés dans\u00a0:  %1\n\nCliquez sur OK pour afficher le fichier ou sur "
                 "Annuler pour fermer.")
            .arg(shownPath));
    QCOMPARE(boxes.unexpected, 0);
    shell::setOpener({});
}

void InterfaceLanguageTest::controlsShowTheirTextsInTheLanguage() {
    installOnce();
    ReaderFixture reader;
    Form1* f = reader.form();
    struct Case {
        const char* control;
        std::function<QString()> shown;
        const char* english;
        const char* french;
    } cases[] = {
        {"ImageCopy tip", [&] { return control<ImageControl>(f, "ImageCopy")->toolTip(); }, "Copy", "Copier"},
        {"ImagePaste tip", [&] { return control<ImageControl>(f, "ImagePaste")->toolTip(); }, "Paste",
         "Coller"},
        {"ImageHandout tip", [&] { return control<ImageControl>(f, "ImageHandout")->toolTip(); },
         "Create Handout - must select One Complete Message",
         "Créer une fiche – sélectionnez un message complet"},
        {"PictureYears tip", [&] { return control<ImageControl>(f, "PictureYears")->toolTip(); },
         "Select by Year", "Choisir par année"},
        {"LabelButtom", [&] { return control<AutoLabel>(f, "LabelButtom")->caption(); },
         "Our Lady of Kestrava Messages", "Messages de Notre-Dame de Kestrava"},
        {"PictureMessages", [&] { return accessibleName(control<QWidget>(f, "PictureMessages")); }, "Page",
         "Page"},
        {"ListYears", [&] { return accessibleName(control<QWidget>(f, "ListYears")); }, "Years", "Années"},
        {"Text2", [&] { return accessibleName(control<QWidget>(f, "Text2")); }, "Search history",
         "Historique de recherche"},
        {"List2", [&] { return accessibleName(control<QWidget>(f, "List2")); }, "Bookmarks", "Signets"},
        {"CommandBookmark", [&] { return accessibleName(control<QWidget>(f, "CommandBookmark")); },
         "Add Bookmark", "Ajouter un signet"},
        {"CommandDelete", [&] { return accessibleName(control<QWidget>(f, "CommandDelete")); },
         "Delete Bookmark", "Supprimer le signet"},
    };
    for (const Case& c : cases)
        QVERIFY2(c.shown() == expected(c.english, c.french),
                 qPrintable(QString::fromLatin1(c.control) + QStringLiteral(": ") + c.shown()));

    // The notes window and the viewer's list, by their captions.
    notes::NotesCommand();
    Form3* notesWindow = notes::notesWindow();
    QVERIFY(notesWindow);
    QCOMPARE(notesWindow->windowTitle(), expected("Notes", "Notes"));
    QVERIFY(notesWindow->close());
    Form7* viewerWindow = viewer::touchViewer();
    QCOMPARE(viewerWindow->windowTitle(), expected("View", "Affichage"));
    QCOMPARE(control<QLabel>(viewerWindow, "Label1")->text(), expected(" Files", " Fichiers"));
    QCOMPARE(control<QWidget>(viewerWindow, "CommandToolBar0")->toolTip(), expected("Back", "Précédent"));
    QCOMPARE(control<QWidget>(viewerWindow, "CommandToolBar1")->toolTip(), expected("Forward", "Suivant"));
    delete viewerWindow;

    // The Rosary window, modal over the reader.
    bool checked = false;
    ScriptedModals modals([&](QDialog* window) {
        QCOMPARE(window->windowTitle(), expected("The Holy Rosary", "Le Saint Rosaire"));
        QCOMPARE(control<QLabel>(window, "Label2")->text(), expected("The Holy Bible", "La Sainte Bible"));
        QVERIFY(
            control<QPlainTextEdit>(window, "Text1")
                ->toPlainText()
                .startsWith(expected("Our Lady has always asked us", "Notre-Dame nous a toujours demandé")));
        checked = true;
    });
    rosary::HolyRosaryCommand(f);
    QVERIFY(checked);
}

// A box of the program's own, as the user meets it: the list of saved search logs when there is none.
void InterfaceLanguageTest::theProgramsBoxesSpeakTheLanguage() {
    installOnce();
    ReaderFixture reader;
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::Ok);
    viewer::ShowSearchLogs();
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(boxes.messages[0].text,
             expected("No Search Logs Found. Make a Search then Save it first.",
                      "Aucun journal de recherche. Enregistrez d’abord une recherche."));
    QCOMPARE(boxes.unexpected, 0);
}

// Real message boxes of every kind the program shows: their buttons are Qt's own, translated by Qt's
// translation of the desktop's language.
void InterfaceLanguageTest::theStandardButtonsSpeakTheLanguage() {
    installOnce();
    using dialogs::Buttons;
    struct Case {
        Buttons buttons;
        QList<QMessageBox::StandardButton> shown;
        QStringList english;
        QStringList french;
    } cases[] = {
        {Buttons::Ok, {QMessageBox::Ok}, {QStringLiteral("OK")}, {QStringLiteral("OK")}},
        {Buttons::OkCancel,
         {QMessageBox::Ok, QMessageBox::Cancel},
         {QStringLiteral("OK"), QStringLiteral("Cancel")},
         {QStringLiteral("OK"), QStringLiteral("Annuler")}},
        {Buttons::YesNo,
         {QMessageBox::Yes, QMessageBox::No},
         {QStringLiteral("Yes"), QStringLiteral("No")},
         {QStringLiteral("Oui"), QStringLiteral("Non")}},
        {Buttons::YesNoCancel,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")},
         {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annuler")}},
        {Buttons::RetryCancel,
         {QMessageBox::Retry, QMessageBox::Cancel},
         {QStringLiteral("Retry"), QStringLiteral("Cancel")},
         {QStringLiteral("Réessayer"), QStringLiteral("Annuler")}},
    };
    const dialogs::Handlers previous = dialogs::handlers();
    dialogs::setHandlers({}, {}); // the real boxes
    for (const Case& c : cases) {
        QStringList seen;
        bool acted = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QMessageBox::StandardButton which : c.shown)
                seen.append(box->button(which) ? shownText(box->button(which)) : QStringLiteral("<none>"));
            QTest::mouseClick(box->button(c.shown.first()), Qt::LeftButton);
            acted = true;
        });
        dialogs::messageBox(QStringLiteral("?"), c.buttons, dialogs::Icon::Question);
        QVERIFY(acted);
        QCOMPARE(seen, expectFrench() ? c.french : c.english);
    }
    dialogs::setHandlers(previous.messages, previous.inputs);
}

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"

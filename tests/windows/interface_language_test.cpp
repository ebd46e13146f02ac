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
#include "windows/menu_driver.h"
#include "windows/reader_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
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
        // File > Save Messages to HTML File, then to Text File (rows 1 and 2, whatever their captions).
        for (int row : {1, 2}) {
            boxes.expectMessage(dialogs::Answer::Cancel);
            reader.chooseMenuRow(menudriver::kFile, row);
        }
        // View > Text Size > Medium: the settings file keeps the size's English name.
        menudriver::chooseSize(f, 1);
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
    // The window of the second half is built under the translation, as the program builds it after
    // installing it at start; what the restart wrote is taken away again.
    reader.restart([&] {
        for (const QString& name : exports + closing + written)
            QFile::remove(reader.folder().file(name));
    });
    QCOMPARE(control<AutoLabel>(reader.form(), "LabelMenu", 0)->caption(), expected(" File", " Fichier"));
    QCOMPARE(control<QLabel>(reader.form(), "Label8", 1)->text(), expected("Medium", "Moyenne"));
    const QMap<QString, QByteArray> after = writeAll();
    for (const QString& name : exports + closing + written) {
        QVERIFY2(before[name] != "<missing>", qPrintable(name));
        QVERIFY2(before[name] == after[name], qPrintable(name));
    }
    QVERIFY(after[QStringLiteral("KesvMesgs.ini")].contains("TxtSze=Medium\r\n"));
    // The box that reports the export did change language: the translation was in force.
    // Each half: the search's question, then the two exports' reports.
    QCOMPARE(boxes.messages.size(), 6);
    const QString shownPath = QDir::toNativeSeparators(reader.folder().file(exports[0]));
    QCOMPARE(
        boxes.messages[1].text,
        QStringLiteral("Messages Saved to:  %1\n\nClick OK to View File or Cancel to Close.").arg(shownPath));
    QCOMPARE(boxes.messages[4].text,
             expected("Messages Saved to:  %1\n\nClick OK to View File or Cancel to Close.",
                      "Messages enregistrés dans\u00a0: %1\n\nCliquez sur OK pour afficher le fichier ou sur "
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
        {"LabelMenu0", [&] { return control<AutoLabel>(f, "LabelMenu", 0)->caption(); }, " File", " Fichier"},
        {"LabelMenu1", [&] { return control<AutoLabel>(f, "LabelMenu", 1)->caption(); }, " View",
         " Affichage"},
        {"LabelMenu2", [&] { return control<AutoLabel>(f, "LabelMenu", 2)->caption(); }, " Documents",
         " Documents"},
        {"Label80", [&] { return control<QLabel>(f, "Label8", 0)->text(); }, "Small", "Petite"},
        {"Label81", [&] { return control<QLabel>(f, "Label8", 1)->text(); }, "Medium", "Moyenne"},
        {"Label82", [&] { return control<QLabel>(f, "Label8", 2)->text(); }, "Large", "Grande"},
        {"Label1", [&] { return control<QLabel>(f, "Label1")->text(); }, "Search", "Recherche"},
        {"Command2 tip", [&] { return control<QWidget>(f, "Command2")->toolTip(); }, " Search",
         " Rechercher"},
        {"Label4", [&] { return control<QLabel>(f, "Label4")->text(); }, "Bookmarks", "Signets"},
        {"Text3 tip", [&] { return control<QWidget>(f, "Text3")->toolTip(); },
         "Enter Text to Find then Click Find",
         "Tapez le nouveau nom du signet, puis cliquez sur Renommer le signet"},
        {"CommandBookmark tip", [&] { return control<QWidget>(f, "CommandBookmark")->toolTip(); },
         "  Add Bookmark  ", "  Ajouter un signet  "},
        {"CommandRename tip", [&] { return control<QWidget>(f, "CommandRename")->toolTip(); },
         " Rename Bookmark", " Renommer le signet"},
        {"CommandDelete tip", [&] { return control<QWidget>(f, "CommandDelete")->toolTip(); },
         "Delete Bookmark", "Supprimer le signet"},
        {"PictureList2Move1 tip", [&] { return control<QWidget>(f, "PictureList2Move", 1)->toolTip(); },
         "Move Up", "Monter"},
        {"PictureList2Move2 tip", [&] { return control<QWidget>(f, "PictureList2Move", 2)->toolTip(); },
         "Move Down", "Descendre"},
        {"mDeleteSelected", [&] { return f->findChild<QAction*>(QStringLiteral("mDeleteSelected"))->text(); },
         "Delete Selected", "Supprimer la sélection"},
        {"mClearList", [&] { return f->findChild<QAction*>(QStringLiteral("mClearList"))->text(); },
         "Clear List", "Vider la liste"},
    };
    for (const Case& c : cases)
        QVERIFY2(c.shown() == expected(c.english, c.french),
                 qPrintable(QString::fromLatin1(c.control) + QStringLiteral(": ") + c.shown()));

    // The rows of each menu as the open menu shows them, and the names a screen reader reads for them.
    struct Menu {
        int title;
        QStringList english;
        QStringList french;
    } menus[] = {
        {menudriver::kFile,
         {"Copy Text to Clipboard", "Save Messages to HTML File", "Save Messages to Text File", "Print…",
          "Notes", "About"},
         {"Copier vers le presse-papiers", "Enregistrer au format HTML", "Enregistrer au format texte",
          "Imprimer…", "Notes", "À propos"}},
        {menudriver::kView,
         {"Text Size", "Hide/Show Picture", "Holy Rosary", "Search Logs"},
         {"Taille du texte", "Cacher/montrer l’image", "Saint Rosaire", "Journaux de recherche"}},
        {menudriver::kDocuments,
         {"Overview of Kestrava", "Other Languages Messages"},
         {"Présentation de Kestrava", "Messages en d’autres langues"}},
    };
    for (const Menu& m : menus) {
        menudriver::openMenu(f, m.title);
        QVERIFY(menudriver::menuShown(f));
        // The rows that lie whole inside the panel as it is drawn for this menu.
        const int panelHeight = menudriver::panel(f, QStringLiteral("Picture4"))->height();
        QStringList rows;
        for (int r = 0; r < 6; ++r)
            if (menudriver::rowCaption(f, r)->geometry().bottom() < panelHeight)
                rows.append(menudriver::rowCaption(f, r)->text());
        QCOMPARE(rows, expectFrench() ? m.french : m.english);
        QAccessibleInterface* title = QAccessible::queryAccessibleInterface(menudriver::title(f, m.title));
        QStringList names;
        for (int r = 0; r < title->childCount(); ++r)
            names.append(title->child(r)->text(QAccessible::Name));
        QCOMPARE(names, expectFrench() ? m.french : m.english);
        // The Text Size row, and only it, holds the three sizes, whatever its caption.
        for (int r = 0; r < title->childCount(); ++r)
            QCOMPARE(title->child(r)->childCount(), m.title == menudriver::kView && r == 0 ? 3 : 0);
    }
    QTest::keyClick(f, Qt::Key_Escape);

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

// Boxes of the program's own, as the user meets them: the list of saved search logs when there is none,
// the bookmark panel's and the search's, and the search's status caption.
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

    // The bookmark panel's box: Add with no line of text chosen.
    Form1* f = reader.form();
    boxes.expectMessage(dialogs::Answer::Ok);
    QTest::mouseClick(control<QPushButton>(f, "CommandBookmark"), Qt::LeftButton);
    QCOMPARE(boxes.messages.size(), 2);
    QCOMPARE(boxes.messages[1].text, expected("Click Text First", "Cliquez d’abord sur le texte"));

    // The search's boxes: a text found nowhere, then one found, and the status caption of its hits.
    auto search = [&](const QString& text) {
        auto* box = control<QLineEdit>(f, "Text1");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::mouseClick(control<QPushButton>(f, "Command2"), Qt::LeftButton);
    };
    boxes.expectMessage(dialogs::Answer::Ok);
    search(QStringLiteral("qzxwv"));
    QCOMPARE(boxes.messages.size(), 3);
    QCOMPARE(boxes.messages[2].text,
             expected("No Match Found for your Search", "Aucun résultat pour votre recherche"));
    boxes.expectMessage(dialogs::Answer::No);
    search(QStringLiteral("paix"));
    QCOMPARE(boxes.messages.size(), 4);
    QCOMPARE(boxes.messages[3].text,
             expected("Search Completed. Do you want to Save it to a File?",
                      "Recherche terminée. Voulez-vous l’enregistrer dans un fichier\u00a0?"));
    QCOMPARE(boxes.messages[3].title, expected("Search", "Recherche"));
    QCOMPARE(boxes.messages[3].buttons, dialogs::Buttons::YesNo);
    delete viewer::viewerWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* searchBox = control<QLineEdit>(f, "Text1");
    auto* status = control<AutoLabel>(f, "LabelButtom");
    QTest::keyClick(searchBox, Qt::Key_F3);
    const QRegularExpression first(
        QString::fromUtf8(expectFrench() ? "^Résultats\u00a0: 1 sur (\\d+)$" : "^Search hits: 1 of (\\d+)$"));
    const QRegularExpressionMatch m = first.match(status->caption());
    QVERIFY2(m.hasMatch(), qPrintable(status->caption()));
    QVERIFY(m.captured(1).toInt() > 1);
    // Back from the first hit goes round to the last one, and the caption says so.
    QTest::keyClick(searchBox, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(status->caption(), expected("Search hits: %1 of %1 (from the last again)",
                                         "Résultats\u00a0: %1 sur %1 (reprise au dernier)")
                                    .arg(m.captured(1)));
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

// Performs one kind of the program's saves over and over through the program's own save functions, so
// that a script can kill it at random moments and look at what is left in the folder.
//
//   kestrava_save_driver write KIND FOLDER A|B   one save of content A or B (the expected files)
//   kestrava_save_driver loop KIND FOLDER READY  saves A, B, A, B... until killed; once the first save is
//                                                done, writes into the file READY how long it took (ms)
//   kestrava_save_driver clean FOLDER            the start-up's removal of interrupted writes
//   kestrava_save_driver kinds                   lists the kinds: the name, the file it changes, and
//                                                the other files the same save writes
#include "app/module1.h"
#include "features/bookmarks/bookmark_list.h"
#include "features/documents/document_window.h"
#include "features/export/export_writer.h"
#include "features/notes/notes_file.h"
#include "features/search/search_command.h"
#include "features/search/search_files.h"
#include "features/search/search_history.h"
#include "platform/app_folder.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/text_file.h"
#include "settings/profile_file.h"
#include "settings/window_settings.h"
#include "store/message_store.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

// One kind of save: the file it writes and the save itself, given A (false) or B (true); the other
// files the same save writes (the same for A and B, or A and B as the first one is).
struct Kind {
    QString file;
    std::function<bool(const QString& path, bool b)> save;
    QStringList others = {};
};

QString repeated(const QString& piece, int times) {
    QString s;
    for (int i = 0; i < times; ++i)
        s += piece + QString::number(i) + u'\n';
    return s;
}

const MessageStore& store() {
    static const MessageStore built = [] {
        const QByteArray text = resources::custom(101);
        return buildStoreFromLines(textfile::splitLines(cp1252::decode(text)), 100);
    }();
    return built;
}

// The collection's title, and another one for B: the whole collection either way.
QString title(bool b) {
    return b ? resources::string(101) + QStringLiteral(" (B)") : resources::string(101);
}

// The handout picture: about the size of a real one, A and B drawn differently.
// Made on first use, and gone before the application object.
std::unique_ptr<PictureBox> surface;

PictureBox& handoutSurface(bool b) {
    if (!surface) surface = std::make_unique<PictureBox>(nullptr, QStringLiteral("PictureExportMessage"));
    QImage picture(640, 900, QImage::Format_RGB32);
    picture.fill(b ? Qt::black : Qt::white);
    QPainter(&picture).fillRect(10, 10, 300, 400, b ? Qt::yellow : Qt::blue);
    surface->setPicture(picture);
    return *surface;
}

// The reader's panel picture that the overview mirrors into StMaryKesv.bmp: A and B differ.
std::unique_ptr<PictureBox> panelPicture;

PictureBox& stMaryBox(bool b) {
    if (!panelPicture) {
        panelPicture = std::make_unique<PictureBox>(nullptr, QStringLiteral("PictureStMary"));
        panelPicture->resize(120, 160);
    }
    QImage picture(120, 160, QImage::Format_RGB32);
    picture.fill(b ? Qt::darkGreen : Qt::white);
    QPainter(&picture).fillRect(0, 0, 40, 160, b ? Qt::red : Qt::blue);
    panelPicture->setPicture(picture);
    return *panelPicture;
}

// A search of the whole collection: a word found in many messages for A, another for B.
QString searchText(bool b) {
    return b ? QStringLiteral("ciel") : QStringLiteral("amour");
}

// The user's answers to the search: Yes, save it, under the name "saved".
void answerSearchBoxes() {
    dialogs::setHandlers(
        [](const dialogs::MessageRequest& request) {
            if (request.buttons == dialogs::Buttons::YesNo) return dialogs::Answer::Yes;
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
            std::exit(1);
        },
        [](const dialogs::InputRequest&) { return QStringLiteral("saved"); });
}

std::map<QString, Kind> kinds() {
    using namespace Moduleini;
    return {
        // A text-size click: the one key, into a file that holds the window's keys already.
        {QStringLiteral("textsize"),
         {kIniFileName,
          [](const QString& path, bool b) {
              if (!QFile::exists(path)) SaveWindowSettings(path, 12000, 8364, 19200, 15360);
              return WriteIni(path, kSettingsSection, kTextSizeKey,
                              b ? QStringLiteral("Large") : QStringLiteral("Small"));
          }}},
        // The reader window's close: its size and the centred place for it.
        {QStringLiteral("settings"),
         {kIniFileName,
          [](const QString& path, bool b) {
              SaveWindowSettings(path, b ? 15000 : 12000, b ? 9000 : 8364, 19200, 15360);
              return true;
          }}},
        {QStringLiteral("notes"),
         {notesfile::kFileName,
          [](const QString& path, bool b) {
              return notesfile::WriteNotes(
                  path, repeated(b ? QStringLiteral("second notes ") : QStringLiteral("first notes "),
                                 b ? 3000 : 2000));
          }}},
        {QStringLiteral("bookmarks"),
         {bookmarks::kFileName,
          [](const QString& path, bool b) {
              QStringList items;
              for (int i = 0; i < (b ? 400 : 300); ++i)
                  items.append(QStringLiteral("%1~bookmark %2").arg(QString(100, b ? u'b' : u'a')).arg(i));
              return bookmarks::SaveBookmarks(path, items);
          }}},
        {QStringLiteral("history"),
         {QStringLiteral("Search.dat"),
          [](const QString& path, bool b) {
              return search::SaveHistory(
                  path, repeated(b ? QStringLiteral("searched later ") : QStringLiteral("searched "), 1500)
                            .replace(u'\n', QStringLiteral("\r\n")));
          }}},
        {QStringLiteral("export-html"),
         {exportfile::kHtmlFileName,
          [](const QString& path, bool b) {
              return exportfile::WriteHtmlExport(path, store().paragraphs, store().count, title(b));
          }}},
        {QStringLiteral("export-text"),
         {exportfile::kTextFileName,
          [](const QString& path, bool b) {
              return exportfile::WriteTextExport(path, store().paragraphs, store().count, title(b));
          }}},
        // The message text written out during start-up, which a kill then may interrupt.
        {QStringLiteral("message-text"),
         {QStringLiteral("~KesvMessages"),
          [](const QString& path, bool b) {
              QByteArray text = resources::custom(101);
              if (b) text += "\r\nB\r\n";
              return textfile::writeScratchBytes(path, text);
          }}},
        {QStringLiteral("handout"),
         {QStringLiteral("1986-03-25.bmp"),
          [](const QString& path, bool b) { return handoutSurface(b).SavePicture(path); }}},
        // The search button: the search page of the whole collection, into the app folder.
        {QStringLiteral("search-page"),
         {search::kSearchPageName,
          [](const QString&, bool b) {
              return search::WriteSearchPage(searchText(b), store().paragraphs, store().count).written;
          }}},
        // A search saved as a search log: the page, then its copy into the log folder.
        {QStringLiteral("search-log"),
         {search::kSearchLogFolderName + QStringLiteral("/saved.html"),
          [](const QString&, bool b) {
              answerSearchBoxes();
              const search::SearchRun run =
                  search::WriteSearchPage(searchText(b), store().paragraphs, store().count);
              if (!run.written) return false;
              search::PresentSearchPage(searchText(b), run.matches);
              return true;
          },
          {search::kSearchPageName}}},
        // The two documents: the overview's picture (mirrored from the panel's, A or B), its background
        // and page, then the archive of the other languages; each opens its window, closed again.
        {QStringLiteral("documents"),
         {documents::kStMaryFile,
          [](const QString&, bool b) {
              documents::OverviewCommand(&stMaryBox(b));
              documents::CloseDocumentWindow();
              documents::OtherLanguagesCommand();
              documents::CloseDocumentWindow();
              return QFile::exists(appfolder::file(documents::kOtherLanguagesFile));
          },
          {documents::kBackgroundFile, documents::kOverviewFile, documents::kOtherLanguagesFile}}},
    };
}

int usage() {
    std::fputs("usage: kestrava_save_driver write KIND FOLDER A|B | loop KIND FOLDER READY | clean FOLDER "
               "| kinds\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QStringLiteral("kinds")) {
        for (const auto& [name, kind] : kinds())
            std::printf("%s %s %s\n", qPrintable(name), qPrintable(kind.file),
                        qPrintable(kind.others.join(u' ')));
        return 0;
    }
    if (args.value(0) == QStringLiteral("clean") && args.size() == 2) {
        Module1::RemoveInterruptedWrites(args[1]);
        return 0;
    }
    if (args.size() != 4) return usage();
    const auto all = kinds();
    const auto found = all.find(args[1]);
    if (found == all.end()) return usage();
    const Kind& kind = found->second;
    const QString path = QDir(args[2]).filePath(kind.file);
    // The saves that address their files through the app folder write into this one.
    appfolder::set(args[2]);

    if (args[0] == QStringLiteral("write")) {
        const bool saved = kind.save(path, args[3] == QStringLiteral("B"));
        surface.reset();
        panelPicture.reset();
        return saved ? 0 : 1;
    }
    if (args[0] != QStringLiteral("loop")) return usage();
    // Everything a save needs is made before the first one, so the kills fall on saves, not on set-up.
    // The ready file tells how long that save took, in milliseconds.
    QElapsedTimer timer;
    timer.start();
    if (!kind.save(path, false)) return 1;
    const QByteArray took = QByteArray::number(timer.elapsed()) + '\n';
    QFile ready(args[3] + QStringLiteral(".part"));
    if (!ready.open(QIODevice::WriteOnly) || ready.write(took) != took.size()) return 1;
    ready.close();
    if (!ready.rename(args[3])) return 1;
    for (bool b = true;; b = !b)
        if (!kind.save(path, b)) return 1;
}

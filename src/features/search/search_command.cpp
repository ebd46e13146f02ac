/*
 * Turns a finished search into what the user sees. writePage writes a built SearchPage to the
 * search page file and returns the run, or reports the failure and returns an empty run.
 * OfferAccentFreeSearch builds the folded page, asks about it and writes it only on Yes.
 * PresentSearchPage reports that nothing was found or offers to save. saveAsSearchLog asks for a
 * name until CheckLogName accepts one or the answer is empty, then copies the page file's bytes
 * into the log folder. The path each function returns is the page the caller shows.
 */
#include "features/search/search_command.h"

#include "features/search/search_files.h"
#include "features/search/search_log_name.h"
#include "features/search/search_page.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBoundaryFinder>

namespace {

// Paths in messages use the platform's separators, so on Windows they appear with backslashes.
QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The search page copied whole and safely under its new name; an older log of that name is replaced.
bool copySearchPage(const QString& target, QString* error) {
    QByteArray bytes;
    // The copy is taken from the page file on disk, so it holds whatever the last writePage put
    // there.
    if (!textfile::readBytes(search::searchPagePath(), &bytes, error)) return false;
    // mkpath also succeeds when the folder already exists, so the copy stops here only when the
    // folder cannot be made.
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        *error = QCoreApplication::translate("Kestrava", "The search log folder cannot be created.");
        return false;
    }
    return textfile::writeBytes(target, bytes, error);
}

// A name as a box shows it between its quotes, read as one piece: its spaces do not break, and a word
// joiner holds together the places where a line could break (after '/' or '-', say).
QString unbrokenName(const QString& name) {
    // Spaces become no-break spaces first, so the boundary finder no longer treats them as break
    // places.
    const QString spaced = QString(name).replace(u' ', QChar(0x00A0));
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, spaced);
    QString out;
    // Each character gains at most one joiner, so twice the length is enough.
    out.reserve(spaced.size() * 2);
    for (qsizetype i = 0; i < spaced.size(); ++i) {
        // Position 0 is skipped because a break before the first character needs no joiner. The
        // loop stops before the end, so no joiner is added there either.
        if (i > 0) {
            breaks.setPosition(i);
            // For example, if a break is allowed after '/', then "a/b" becomes "a/", a word
            // joiner, then "b".
            if (breaks.isAtBoundary()) out += QChar(0x2060);
        }
        out += spaced[i];
    }
    return out;
}

// The page to show after the question: a saved copy, or the search page when nothing was saved.
QString saveAsSearchLog(const QString& text) {
    // The box first proposes the search text. After a refused name it proposes the refused answer,
    // so the user can edit it.
    QString proposal = text;
    for (;;) {
        const QString answer = dialogs::inputBox(QCoreApplication::translate("Kestrava", "Enter File Name"),
                                                 QCoreApplication::translate("Kestrava", "Save"), proposal);
        // An empty answer ends the question, and the unsaved search page is shown.
        if (answer.isEmpty()) return search::searchPagePath();
        const search::LogName name = search::CheckLogName(answer);
        if (!name.ok) {
            const QString unbroken = unbrokenName(answer);
            dialogs::messageBox(QCoreApplication::translate(
                                    "Kestrava",
                                    "The search log cannot be saved under the name \"%1\".\n\n%2\n\n"
                                    "Enter another name, or Cancel to see the search without saving it.")
                                    .arg(unbroken, name.reason),
                                dialogs::Buttons::Ok, dialogs::Icon::Exclamation,
                                QCoreApplication::translate("Kestrava", "Save"));
            proposal = answer;
            continue;
        }
        // The file name comes from CheckLogName, not from the typed answer.
        const QString target = QDir(search::searchLogFolder()).filePath(name.fileName);
        QString error;
        // After a failed copy the name is not asked again; the unsaved page is shown instead.
        if (copySearchPage(target, &error)) return target;
        dialogs::messageBox(QCoreApplication::translate(
                                "Kestrava", "The search log could not be saved in the file\n%1\n\n%2\n\n"
                                            "The search is shown without being saved.")
                                .arg(shown(target), error),
                            dialogs::Buttons::Ok, dialogs::Icon::Exclamation,
                            QCoreApplication::translate("Kestrava", "Save"));
        return search::searchPagePath();
    }
}

} // namespace

namespace search {

namespace {

SearchRun writePage(SearchPage page) {
    QString error;
    if (!textfile::writeScratchBytes(searchPagePath(), page.bytes, &error)) {
        dialogs::messageBox(
            QCoreApplication::translate("Kestrava", "The search could not be written to the file\n%1\n\n%2")
                .arg(shown(searchPagePath()), error),
            dialogs::Buttons::Ok, dialogs::Icon::Exclamation,
            QCoreApplication::translate("Kestrava", "Search", "the title of a box"));
        // The default run has written false and no hits.
        return {};
    }
    return {true, page.matches, std::move(page.hits)};
}

} // namespace

SearchRun WriteSearchPage(const QString& text, const QStringList& paragraphs, int count) {
    return writePage(BuildSearchPage(text, paragraphs, count));
}

SearchRun OfferAccentFreeSearch(const QString& text, const QStringList& paragraphs, int count, bool* asked) {
    *asked = false;
    SearchPage page = BuildFoldedSearchPage(text, paragraphs, count);
    if (page.matches == 0) return {};
    const ParagraphHit& first = page.hits.front();
    // The example is cut from the paragraph itself using the first hit's start and length, so it
    // shows the accented spelling the user did not type.
    const QString example = paragraphs[first.entry].mid(first.start, first.length);
    // With one match the singular sentence is used; otherwise the count fills %1 and the text
    // fills %2.
    const QString found = page.matches == 1
                              ? QCoreApplication::translate("Kestrava", "1 message contains \"%1\"").arg(text)
                              : QCoreApplication::translate("Kestrava", "%1 messages contain \"%2\"")
                                    .arg(page.matches)
                                    .arg(text);
    *asked = true;
    const dialogs::Answer answer = dialogs::messageBox(
        QCoreApplication::translate(
            "Kestrava",
            "No Match Found for your Search.\n\n%1 when accents are ignored (for example \"%2\"). "
            "Show them?")
            .arg(found, example),
        dialogs::Buttons::YesNo, dialogs::Icon::Question, QString(), dialogs::Answer::No);
    // Any answer other than Yes returns an unwritten run, even though asked is already true.
    if (answer != dialogs::Answer::Yes) return {};
    return writePage(std::move(page));
}

QString PresentSearchPage(const QString& text, int matches) {
    if (matches == 0) {
        dialogs::messageBox(QCoreApplication::translate("Kestrava", "No Match Found for your Search"));
        // The empty path tells the caller there is no page to show.
        return {};
    }
    // The search page is the default. On Yes, saveAsSearchLog may still return it, on Cancel or
    // when the copy fails.
    QString page = searchPagePath();
    if (dialogs::messageBox(
            QCoreApplication::translate("Kestrava", "Search Completed. Do you want to Save it to a File?"),
            dialogs::Buttons::YesNo, dialogs::Icon::Information,
            QCoreApplication::translate("Kestrava", "Search", "the title of a box")) == dialogs::Answer::Yes)
        page = saveAsSearchLog(text);
    return page;
}

} // namespace search

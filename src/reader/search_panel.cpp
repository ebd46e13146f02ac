// The search panel: the search box, its button and the search history.
#include "features/search/search_command.h"
#include "features/search/search_files.h"
#include "features/search/search_history.h"
#include "features/search/search_page.h"
#include "features/viewer/viewer_window.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/design_look.h"
#include "platform/device_frame.h"
#include "platform/dialogs.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/page_text.h"
#include "reader/reader_controls.h"
#include "reader/reader_pictures.h"
#include "reader/reader_window.h"
#include "store/message_store.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>

using readercontrols::arial9;
using readercontrols::inkLabel;

void Form1::createSearchPanel() {
    Label1 = new QLabel(QStringLiteral("Search"), PictureFinfBookmark);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial9());
    inkLabel(Label1, design::kInk);
    twips::setGeometry(Label1, 300, 3260, 1500, 240);
    Text1 = new QLineEdit(PictureFinfBookmark);
    Text1->setObjectName(QStringLiteral("Text1"));
    twips::setGeometry(Text1, 300, 3500, 1960, 315);
    Command2 = new QPushButton(PictureFinfBookmark);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(readerpictures::iconSet("search"));
    Command2->setToolTip(QStringLiteral(" Search"));
    twips::setGeometry(Command2, 2300, 3500, 330, 315);
    Text2 = new QPlainTextEdit(PictureFinfBookmark);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in every box of the panel; the history holds no tabs.
    Text2->setTabChangesFocus(true);
    twips::setGeometry(Text2, 300, 3900, 2328, 1000);
    deviceframe::keep(Text2);
}

void Form1::wireSearchPanel() {
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &Form1::Command2_Click);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    viewer::SetMessageOpener([reader = QPointer<Form1>(this)](const QString& shown) {
        if (reader) reader->OpenShownMessage(shown);
    });
    // F3 and Shift+F3 work wherever the focus is in the window, the search box included.
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(next, &QShortcut::activated, this, [this] { StepSearchHit(true); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(previous, &QShortcut::activated, this, [this] { StepSearchHit(false); });
}

void Form1::OpenShownMessage(const QString& shown) {
    const MessageStore& store = messageStore();
    const int line = search::FindShownParagraph(shown, store.paragraphs, store.count);
    if (!line) return; // the page's heading, its count line, or a message this text does not hold
    pageState_.clickedLine = 1;
    if (const search::ParagraphHit* hit = searchHits_.chooseEntry(line))
        ShowSearchHit(*hit); // F3 goes on from this hit
    else
        ShowLineAtTop(line);
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void Form1::MakeSearchLogFolder() {
    QDir(appfolder::path()).mkpath(search::kSearchLogFolderName);
}

QString Form1::historyText() const {
    // The raw text keeps non-breaking spaces; blocks are separated by paragraph separators.
    QString text = Text2->document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    }
    return text;
}

void Form1::LoadSearchHistory() {
    const search::HistoryFile file = search::ReadHistory(search::historyPath());
    historyFileUnreadable = file.state == search::HistoryFile::State::Unreadable;
    if (file.state == search::HistoryFile::State::Read) Text2->setPlainText(file.history);
    historyRead = historyText();
}

// The file is written only when the history is no longer the one it gave (or the file has gone
// meanwhile), as the bookmark list is. A history that could not be read at load is left as it is,
// unless the user changed the box since and agrees to replace the file.
void Form1::SaveSearchHistory() {
    pageState_.searchLogFlag = false;
    const QString history = historyText();
    const QString path = search::historyPath();
    const bool fileThere = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    if (history == historyRead && (history.isEmpty() || fileThere)) return;
    if (historyFileUnreadable &&
        dialogs::messageBox(
            QStringLiteral("The search history file\n%1\ncould not be read when the program started, so "
                           "the history began empty.\n\nReplace that file with the searches of this "
                           "session?")
                .arg(QDir::toNativeSeparators(search::historyPath())),
            dialogs::Buttons::YesNo, dialogs::Icon::Exclamation) != dialogs::Answer::Yes)
        return;
    QString error;
    if (!search::SaveHistory(search::historyPath(), history, &error))
        dialogs::messageBox(QStringLiteral("The search history could not be saved in the file\n%1\n\n%2")
                                .arg(QDir::toNativeSeparators(search::historyPath()), error),
                            dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
}

void Form1::Text1_Change() {
    // A pasted text with line breaks is shown on one line with spaces: what the box shows is what is
    // searched and recorded.
    const QString typed = Text1->text();
    const QString oneLine = search::OneLineSearchText(typed);
    if (oneLine != typed) {
        const int cursor = Text1->cursorPosition();
        Text1->setText(oneLine); // runs this handler again, with the text on one line
        Text1->setCursorPosition(cursor);
        return;
    }
    HideSelection();
    pageState_.clickedLine = 1;
    pageState_.searchLogFlag = false;
    EndSearchHits();
}

void Form1::Command2_Click() {
    const QString text = Text1->text();
    if (text.isEmpty()) return;
    setCursor(Qt::WaitCursor);
    pageState_.searchLogFlag = true;
    EndSearchHits();
    const MessageStore& store = messageStore();
    search::SearchRun run = search::WriteSearchPage(text, store.paragraphs, store.count);

    // The text joins the history whatever was found; the box shows its end.
    QString history = historyText();
    const qsizetype before = history.size();
    if (search::RecordSearch(&history, text)) {
        QTextCursor end(Text2->document());
        end.movePosition(QTextCursor::End);
        end.insertText(history.mid(before));
        Text2->setTextCursor(end);
        Text2->ensureCursorVisible();
    }

    // Nothing found as typed: the same text without accents may be in the messages ("priere" for
    // "prière"); the question says so in place of the plain "No Match Found".
    if (run.written && run.matches == 0) {
        bool asked = false;
        search::SearchRun folded = search::OfferAccentFreeSearch(text, store.paragraphs, store.count, &asked);
        if (asked) {
            if (!folded.written) {
                unsetCursor();
                return;
            }
            run = std::move(folded);
        }
    }
    if (run.written) searchHits_.start(run.hits);
    if (run.written) search::PresentSearchPage(text, run.matches);
    unsetCursor();
}

void Form1::StepSearchHit(bool forward) {
    if (!searchHits_.active()) return;
    const int before = searchHits_.position();
    const search::ParagraphHit* hit = forward ? searchHits_.next() : searchHits_.previous();
    const int now = searchHits_.position();
    // Going round from one end to the other is said, once a hit has been shown.
    QString note;
    if (before >= 0 && forward && now < before) note = QStringLiteral(" (from the first again)");
    if (before >= 0 && !forward && now > before) note = QStringLiteral(" (from the last again)");
    ShowSearchHit(*hit, note);
}

void Form1::ShowSearchHit(const search::ParagraphHit& hit, const QString& note) {
    const MessageStore& store = messageStore();
    const search::HitPlace place = search::PlaceHit(store.displayLines, store.paragraphs, store.count, hit);
    // The message heads the page; in a message longer than the page, the hit's row does.
    int top = hit.entry;
    if (place.line > 0 && place.line - hit.entry >= pageState_.linesPerPage) top = place.line;
    pageState_.topLine = top;
    PictureMessages->Cls();
    DrawPage();
    if (!TintHit(hit)) MarkFirstRow();
    pageState_.clickedLine = pageState_.pPic4LineNoStartSelect;
    LabelButtom->setCaption(QStringLiteral("Search hits: %1 of %2%3")
                                .arg(searchHits_.position() + 1)
                                .arg(searchHits_.size())
                                .arg(note));
}

bool Form1::TintHit(const search::ParagraphHit& hit) {
    const MessageStore& store = messageStore();
    const search::HitPlace place = search::PlaceHit(store.displayLines, store.paragraphs, store.count, hit);
    if (place.line < pageState_.topLine || place.line > pageState_.topLine + pageState_.linesPerPage ||
        place.length <= 0)
        return false;
    const QString& line = store.line(place.line);
    const CopyRuler ruler = CopyRulerFor(line);
    const double left = ruler(line.left(place.column));
    const double right = ruler(line.left(place.column + place.length));
    twips::setGeometry(Shape1, kTextLeft + left,
                       static_cast<double>(place.line - pageState_.topLine) * pageState_.lineHeight,
                       right - left, pageState_.lineHeight);
    Shape1->show();
    PlaceSelectionTools();
    pageState_.pPic4LineNoStartSelect = place.line;
    pageState_.pPic4LineNoEndSelect = place.line;
    hitOnPage_ = hit;
    return true;
}

void Form1::RedrawPageKeepingHit() {
    const std::optional<search::ParagraphHit> hit = hitOnPage_;
    DrawPage();
    if (hit) TintHit(*hit);
}

void Form1::EndSearchHits() {
    if (!searchHits_.active()) return;
    searchHits_.clear();
    LabelButtom->setCaption(readercontrols::statusCaption());
}

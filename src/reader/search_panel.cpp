// The search panel: the search box, its button and the search history.
#include "app/message_store.h"
#include "features/search/search_command.h"
#include "features/search/search_files.h"
#include "features/search/search_history.h"
#include "features/search/search_page.h"
#include "features/viewer/viewer_window.h"
#include "platform/app_folder.h"
#include "platform/design_look.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_controls.h"
#include "reader/reader_pictures.h"
#include "reader/reader_window.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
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
}

void Form1::wireSearchPanel() {
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &Form1::Command2_Click);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    viewer::SetMessageOpener([reader = QPointer<Form1>(this)](const QString& shown) {
        if (reader) reader->OpenShownMessage(shown);
    });
}

void Form1::OpenShownMessage(const QString& shown) {
    const MessageStore& store = messageStore();
    const int line = search::FindShownParagraph(shown, store.paragraphs, store.count);
    if (!line) return; // the page's heading, its count line, or a message this text does not hold
    clickedLine = 1;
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
    searchLogFlag = false;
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
    clickedLine = 1;
    searchLogFlag = false;
}

void Form1::Command2_Click() {
    const QString text = Text1->text();
    if (text.isEmpty()) return;
    setCursor(Qt::WaitCursor);
    searchLogFlag = true;
    const MessageStore& store = messageStore();
    const search::SearchRun run = search::WriteSearchPage(text, store.paragraphs, store.count);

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

    if (run.written) search::PresentSearchPage(text, run.matches);
    unsetCursor();
}

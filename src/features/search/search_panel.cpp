#include "features/search/search_panel.h"

#include "features/search/search_command.h"
#include "features/search/search_files.h"
#include "features/search/search_history.h"
#include "features/search/search_page.h"
#include "features/viewer/viewer_window.h"
#include "platform/design_look.h"
#include "platform/device_frame.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "shared/reader_controls.h"
#include "shared/reader_pictures.h"
#include "store/message_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

namespace {

// Runs an action right after a widget has handled a double click in its own way (a text box selects
// the word under the mouse first).
class AfterDoubleClick : public QObject {
public:
    AfterDoubleClick(QObject* target, std::function<void()> action)
        : QObject(target), target_(target), action_(std::move(action)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != target_ || event->type() != QEvent::MouseButtonDblClick || inside_) return false;
        inside_ = true;
        QCoreApplication::sendEvent(target_, event);
        inside_ = false;
        action_();
        return true;
    }

private:
    QObject* target_;
    std::function<void()> action_;
    bool inside_ = false;
};

} // namespace

SearchPanel::SearchPanel(QWidget* panel, QWidget* window)
    : QObject(panel), window_(window),
      historyGuard_(QCoreApplication::translate(
          "Kestrava", "The search history file\n%1\ncould not be read when the program started, "
                      "so the history began empty.\n\nReplace that file with the searches of "
                      "this session?")) {
    createControls(panel);
    wireControls(window);
}

void SearchPanel::createControls(QWidget* panel) {
    Label1 = new QLabel(QCoreApplication::translate("Kestrava", "Search", "the caption of the search panel"),
                        panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(readercontrols::arial9());
    Label1->setStyleSheet(design::inkStyle(design::kInk));
    twips::setGeometry(Label1, 300, 3260, 1500, 240);
    Text1 = new QLineEdit(panel);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QCoreApplication::translate("Kestrava", "Search"));
    twips::setGeometry(Text1, 300, 3500, 1960, 315);
    Command2 = new QPushButton(panel);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(readerpictures::iconSet("search"));
    Command2->setToolTip(QCoreApplication::translate("Kestrava", " Search"));
    Command2->setAccessibleName(QCoreApplication::translate("Kestrava", "Search"));
    twips::setGeometry(Command2, 2300, 3500, 330, 315);
    Text2 = new QPlainTextEdit(panel);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QCoreApplication::translate("Kestrava", "Search history"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in every box of the panel; the history holds no tabs.
    Text2->setTabChangesFocus(true);
    // The history's text is the ink of the design; the handout prints in the same colour.
    QPalette palette = Text2->palette();
    palette.setColor(QPalette::Text, design::kInk);
    Text2->setPalette(palette);
    twips::setGeometry(Text2, 300, 3900, 2328, 1000);
    deviceframe::keep(Text2);
}

void SearchPanel::wireControls(QWidget* window) {
    connect(Command2, &QPushButton::clicked, this, &SearchPanel::Command2_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &SearchPanel::Command2_Click);
    connect(Text1, &QLineEdit::textChanged, this, &SearchPanel::Text1_Change);
    new AfterDoubleClick(Text2->viewport(), [this] { Text2_DblClick(); });
    // F3 and Shift+F3 work wherever the focus is in the window, the search box included.
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), window);
    connect(next, &QShortcut::activated, this, [this] { StepSearchHit(true); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), window);
    connect(previous, &QShortcut::activated, this, [this] { StepSearchHit(false); });
}

void SearchPanel::focusSearchBox() {
    Text1->setFocus(Qt::ShortcutFocusReason);
    Text1->selectAll();
}

void SearchPanel::setFieldColour(const QColor& colour) {
    const QString field = QStringLiteral("background: %1;").arg(colour.name());
    Text1->setStyleSheet(field);
    Text2->setStyleSheet(field);
}

QRectF SearchPanel::historyBox() const {
    return {twips::left(Text2), twips::top(Text2), twips::width(Text2), twips::height(Text2)};
}

void SearchPanel::setHistoryHeight(double twipsHeight) {
    twips::setHeight(Text2, twipsHeight);
}

double SearchPanel::historyHeightFor(int lines) const {
    const QMargins m = Text2->contentsMargins();
    const double px = lines * Text2->fontMetrics().lineSpacing() + 2 * Text2->document()->documentMargin() +
                      m.top() + m.bottom() + 2;
    return twips::fromPixelsY(px);
}

QColor SearchPanel::historyColour() const {
    return Text2->palette().color(QPalette::Text);
}

QList<QWidget*> SearchPanel::tabOrder() const {
    return {Text1, Command2, Text2};
}

void SearchPanel::MakeSearchLogFolder() {
    QDir(appfolder::path()).mkpath(search::kSearchLogFolderName);
}

QString SearchPanel::historyText() const {
    // The raw text keeps non-breaking spaces; blocks are separated by paragraph separators.
    QString text = Text2->document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    }
    return text;
}

void SearchPanel::LoadSearchHistory() {
    const search::HistoryFile file = search::ReadHistory(search::historyPath());
    historyGuard_.loaded(file.state == search::HistoryFile::State::Unreadable);
    if (file.state == search::HistoryFile::State::Read) Text2->setPlainText(file.history);
    historyRead = historyText();
}

// The file is written only when the history is no longer the one it gave (or the file has gone
// meanwhile), as the bookmark list is. A history that could not be read at load is left as it is,
// unless the user changed the box since and agrees to replace the file.
void SearchPanel::SaveSearchHistory() {
    const QString history = historyText();
    const QString path = search::historyPath();
    const bool fileThere = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    if (history == historyRead && (history.isEmpty() || fileThere)) return;
    if (!historyGuard_.mayReplace(path)) return;
    QString error;
    if (!search::SaveHistory(path, history, &error))
        dialogs::messageBox(QCoreApplication::translate(
                                "Kestrava", "The search history could not be saved in the file\n%1\n\n%2")
                                .arg(QDir::toNativeSeparators(path), error),
                            dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
}

void SearchPanel::Text1_Change() {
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
    emit searchTextChanged();
    endHits();
}

// The history box has just selected the word under the mouse; it becomes the search text.
void SearchPanel::Text2_DblClick() {
    Text1->setText(Text2->textCursor().selectedText());
}

void SearchPanel::Command2_Click() {
    const QString text = Text1->text();
    if (text.isEmpty()) return;
    window_->setCursor(Qt::WaitCursor);
    emit searchRan();
    endHits();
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
                window_->unsetCursor();
                return;
            }
            run = std::move(folded);
        }
    }
    if (run.written) {
        searchHits_.start(run.hits);
        const QString page = search::PresentSearchPage(text, run.matches);
        if (!page.isEmpty()) listenTo(viewer::ShowPage(page));
    }
    window_->unsetCursor();
}

void SearchPanel::ShowSearchLogs(bool afterSearch) {
    if (afterSearch) Label1->setStyleSheet(design::inkStyle(Qt::black));
    if (Form7* w = viewer::ShowSearchLogs()) listenTo(w);
}

void SearchPanel::listenTo(Form7* viewer) {
    connect(viewer, &Form7::messageChosen, this, &SearchPanel::OpenShownMessage, Qt::UniqueConnection);
}

void SearchPanel::OpenShownMessage(const QString& shown) {
    const MessageStore& store = messageStore();
    const int line = search::FindShownParagraph(shown, store.paragraphs, store.count);
    if (!line) return; // the page's heading, its count line, or a message this text does not hold
    if (const search::ParagraphHit* hit = searchHits_.chooseEntry(line))
        showHit(*hit, QString()); // F3 goes on from this hit
    else
        emit lineChosen(line);
    if (window_->isMinimized()) window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

void SearchPanel::StepSearchHit(bool forward) {
    if (!searchHits_.active()) return;
    const int before = searchHits_.position();
    const search::ParagraphHit* hit = forward ? searchHits_.next() : searchHits_.previous();
    const int now = searchHits_.position();
    // Going round from one end to the other is said, once a hit has been shown.
    QString note;
    if (before >= 0 && forward && now < before)
        note = QCoreApplication::translate("Kestrava", " (from the first again)");
    if (before >= 0 && !forward && now > before)
        note = QCoreApplication::translate("Kestrava", " (from the last again)");
    showHit(*hit, note);
}

void SearchPanel::showHit(const search::ParagraphHit& hit, const QString& note) {
    emit hitChosen(hit);
    emit statusCaption(QCoreApplication::translate("Kestrava", "Search hits: %1 of %2%3")
                           .arg(searchHits_.position() + 1)
                           .arg(searchHits_.size())
                           .arg(note));
}

void SearchPanel::endHits() {
    if (!searchHits_.active()) return;
    searchHits_.clear();
    emit statusCaption(QString());
}

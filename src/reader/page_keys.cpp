// The page by keyboard and wheel, and for screen readers: what every reader's users expect beyond the
// mouse. Nothing here changes what the mouse does; the keys and the wheel go through the same routines
// as the scroll bar and the Text Size panel.
#include "features/accessibility/announcer.h"
#include "features/search/search_panel.h"
#include "menu/text_size_panel.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/vb_math.h"
#include "reader/page_text.h"
#include "reader/reader_accessible.h"
#include "reader/reader_window.h"
#include "reader/scroll_math.h"
#include "store/message_store.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QTimer>
#include <QWheelEvent>

#include <utility>

namespace {
// One notch of a common wheel, in eighths of a degree.
constexpr int kNotch = 120;
constexpr int kSizePoints[] = {12, 13, 14};
} // namespace

void Form1::createPageKeys() {
    // Clicking the page gives it the keyboard.
    PictureMessages->setFocusPolicy(Qt::ClickFocus);
    readeraccessible::install();
}

void Form1::wirePage() {
    PictureMessages->installEventFilter(this);
    PictureScrollContainer->installEventFilter(this);
    // A screen reader hears the page's new lines whenever the page has been drawn anew, and follows the
    // drawn menus.
    connect(&pageState_, &PageState::changed, this, &Form1::AnnouncePageText);
    connect(searchPanel_, &SearchPanel::statusCaption, this, [this](const QString& caption) {
        if (caption.isEmpty() || !announcer::listening()) return;
        statusToSay_ = caption;
        if (!std::exchange(speechPending_, true)) QTimer::singleShot(0, this, &Form1::SayPageMove);
    });
    readeraccessible::followMenus(this, menuBar_, textSize_);
}

bool Form1::eventFilter(QObject* watched, QEvent* e) {
    if (watched == PictureMessages && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        ShowPageFocusMark(e->type() == QEvent::FocusIn &&
                          (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason));
    }
    if (watched == PictureMessages && e->type() == QEvent::KeyPress)
        return pageKeyPress(static_cast<QKeyEvent*>(e));
    if ((watched == PictureMessages || watched == PictureScrollContainer) && e->type() == QEvent::Wheel)
        return pageWheel(static_cast<QWheelEvent*>(e));
    return QWidget::eventFilter(watched, e);
}

void Form1::ScrollLines(int delta) {
    if (delta == 0) return;
    const long long next = static_cast<long long>(pageState_.topLine) + delta;
    // DrawPage clamps to the text; this only keeps the sum within an int.
    pageState_.topLine = static_cast<int>(std::clamp<long long>(next, 0, messageStore().count + 1LL));
    DrawPage();
}

void Form1::SetPageFontSize(int points) {
    pageState_.fontSize = points;
    PictureMessages->setFontSize(points);
    RewrapPage();
    MeasureLines();
    RedrawPageKeepingHit();
}

void Form1::ScrollPage(bool down) {
    if (const std::optional<int> next =
            scrollmath::pageStep(pageState_.topLine, pageState_.linesPerPage, down, pageState_.endShown)) {
        pageState_.topLine = *next;
        DrawPage();
    }
}

void Form1::StepTextSize(int direction) {
    int current = 0;
    for (int k = 0; k < 3; ++k)
        if (kSizePoints[k] == pageState_.fontSize) current = k;
    const int next = std::clamp(current + direction, 0, 2);
    if (next != current) textSize_->chooseRow(next);
}

bool Form1::pageKeyPress(QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Ctrl and the key that holds "+" (with or without Shift, as keyboards differ), or the keypad's.
    if (e->matches(QKeySequence::ZoomIn) ||
        (ctrl && (e->key() == Qt::Key_Equal || e->key() == Qt::Key_Plus))) {
        StepTextSize(+1);
        return true;
    }
    if (e->matches(QKeySequence::ZoomOut) || (ctrl && e->key() == Qt::Key_Minus)) {
        StepTextSize(-1);
        return true;
    }
    if (e->matches(QKeySequence::Copy)) {
        mCopySelectedTexttoClipboard_Click();
        return true;
    }
    if (e->matches(QKeySequence::Find)) {
        searchPanel_->focusSearchBox();
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Up:
        ScrollLines(-1);
        return true;
    case Qt::Key_Down:
        ScrollLines(+1);
        return true;
    case Qt::Key_PageUp:
        ScrollPage(false);
        return true;
    case Qt::Key_PageDown:
        ScrollPage(true);
        return true;
    case Qt::Key_Home:
        pageState_.topLine = 1;
        DrawPage();
        return true;
    case Qt::Key_End:
        pageState_.topLine = messageStore().count;
        DrawPage();
        return true;
    default:
        return false;
    }
}

bool Form1::pageWheel(QWheelEvent* e) {
    const int delta = e->angleDelta().y();
    if (delta == 0) return false;
    // Turns smaller than a notch (high-resolution wheels, touchpads) add up until they make one.
    wheelRemainder_ += delta;
    const int notches = wheelRemainder_ / kNotch;
    if (e->modifiers() & Qt::ControlModifier) {
        wheelRemainder_ -= notches * kNotch;
        if (notches != 0) StepTextSize(notches > 0 ? +1 : -1);
        return true;
    }
    const int perNotch = QApplication::styleHints()->wheelScrollLines();
    // Whole lines only: the part of a notch that makes less than a line waits for the next event.
    const int lines = wheelRemainder_ * perNotch / kNotch;
    if (lines == 0) return true;
    wheelRemainder_ -= lines * kNotch / perNotch;
    ScrollLines(-lines); // turning the wheel away from the user moves up the text
    return true;
}

void Form1::AnnouncePageText() {
    if (!announcer::listening()) return; // nobody listens: nothing to tell
    const QString now = visiblePageText();
    if (now == announcedPageText_) return;
    QAccessibleTextUpdateEvent update(PictureMessages, 0, announcedPageText_, now);
    QAccessible::updateAccessibility(&update);
    // The caret stays on the page's first line, so that reading goes on from there.
    QAccessibleTextCursorEvent caret(PictureMessages, 0);
    QAccessible::updateAccessibility(&caret);
    announcedPageText_ = now;
    // Said once the move is done: a search hit is marked only after its page is drawn. The first page
    // is read with the window.
    if (firstActivationDone_ && !std::exchange(speechPending_, true))
        QTimer::singleShot(0, this, &Form1::SayPageMove);
}

void Form1::SayPageMove() {
    speechPending_ = false;
    QString said;
    const QString page = visiblePageText();
    if (page != spokenPageText_) {
        spokenPageText_ = page;
        // A search hit marked on the page: its row; otherwise the page's new first row.
        const MessageStore& store = messageStore();
        const int hitRow = pageState_.pPic4LineNoStartSelect;
        if (!statusToSay_.isEmpty() && hitOnPage_ && !Shape1->isHidden() && hitRow >= 1 &&
            hitRow <= store.count)
            said = pagetext::printable(vbmath::trimSpaces(store.line(hitRow)));
        else
            said = page.section(u'\n', 0, 0);
    }
    if (!statusToSay_.isEmpty()) said += (said.isEmpty() ? QString() : QStringLiteral(". ")) + statusToSay_;
    statusToSay_.clear();
    announcer::announce(said);
}

QString Form1::visiblePageText() const {
    const MessageStore& store = messageStore();
    QStringList rows;
    const int last = std::min(pageState_.topLine + pageState_.linesPerPage, store.count);
    for (int i = std::max(1, pageState_.topLine); i <= last; ++i)
        rows.append(pagetext::printable(vbmath::trimSpaces(store.line(i))));
    return rows.join(u'\n');
}

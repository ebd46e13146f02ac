/*
 * Answers a screen reader's questions about text, and gives each QLineEdit its own accessible view
 * through a factory that Qt asks when it makes the view for a control. A query for a word, line or
 * other piece goes from LineEditAccessible through pieceAt, pieceBefore or pieceAfter: offsetIn
 * turns -1 into the text's end, kindOf maps Qt's boundary type onto textsegments' kinds, and
 * answer copies the found bounds out. Passwords give their marks as the shown text but nothing to
 * read piece by piece. install registers the factory once, guarded by g_installed.
 */
#include "features/accessibility/accessible_text.h"

#include "features/accessibility/text_segments.h"
#include "features/accessibility/window_access.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace accessibletext {
namespace {

// NoBoundary, and any boundary not listed here, falls through to the whole text.
textsegments::Kind kindOf(QAccessible::TextBoundaryType kind) {
    switch (kind) {
    case QAccessible::CharBoundary:
        return textsegments::Kind::Character;
    case QAccessible::WordBoundary:
        return textsegments::Kind::Word;
    case QAccessible::SentenceBoundary:
        return textsegments::Kind::Sentence;
    case QAccessible::ParagraphBoundary:
        return textsegments::Kind::Paragraph;
    case QAccessible::LineBoundary:
        return textsegments::Kind::Line;
    case QAccessible::NoBoundary:
        break;
    }
    return textsegments::Kind::Whole;
}

// A negative start means no piece: the bounds still go out and the text is empty. Otherwise, for
// example, segment {4, 9} of "the quick fox" gives "quick".
QString answer(const QString& text, textsegments::Segment s, int* start, int* end) {
    *start = s.start;
    *end = s.end;
    return s.start < 0 ? QString() : text.mid(s.start, s.end - s.start);
}

// Only -1 is rewritten; for "hello" it becomes 5. Every other offset passes unchanged.
int offsetIn(const QString& text, int offset) {
    return offset == -1 ? static_cast<int>(text.size()) : offset;
}

// A QLineEdit as a screen reader reads and edits it.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // Casting to each interface base yields the pointer that the caller expects for that
    // interface; other types go to the widget's own answer.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // An empty Name falls back to the placeholder text, so an unlabelled box is still announced.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = box()->placeholderText();
        return s;
    }
    // A read-only box keeps its value: the write goes to the base class instead.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    // Read from the box on every call, so the flags follow a change of read-only or echo mode at
    // once.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    // The text interface.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Only one selection, index 0, exists; without it both bounds are 0.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText()) return;
        *start = box()->selectionStart();
        *end = *start + static_cast<int>(box()->selectedText().size());
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void removeSelection(int index) override {
        if (index == 0) box()->deselect();
    }
    // The index is ignored, and QLineEdit wants a length: start 2 and end 5 select three
    // characters.
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // Going through slice keeps out-of-range bounds inside the text.
    QString text(int start, int end) const override { return slice(shown(), start, end); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    // Measured from the caret, whose place the box tells, in the box's font.
    QRect characterRect(int offset) const override {
        const QString all = shown();
        if (offset < 0 || offset >= all.size()) return {};
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(box()->font());
        const int caretAt = box()->cursorPosition();
        // Offset 5 with the caret at 3 puts x two characters' width right of the caret.
        const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(caretAt));
        // At least one pixel, so a character of no width still gets a box.
        const int width = std::max(1, metrics.horizontalAdvance(all.mid(offset, 1)));
        return {box()->mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = box()->mapFromGlobal(point);
        // Points outside the box answer -1, not the nearest position.
        if (!box()->rect().contains(at)) return -1;
        return box()->cursorPositionAt(at);
    }
    // The caret goes to the end first and then to the start, so the start of the substring is in
    // view last.
    void scrollToSubstring(int start, int end) override {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }
    // One run of plain text over the whole box, so that its last character is read with the rest.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                         int* end) const override {
        // readable() is empty for a password, so every piece query on one answers nothing.
        return pieceAt(readable(), caretFor(offset), kind, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                             int* end) const override {
        return pieceBefore(readable(), caretFor(offset), kind, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                            int* end) const override {
        return pieceAfter(readable(), caretFor(offset), kind, start, end);
    }

    // The editable text interface.
    void deleteText(int start, int end) override {
        // The range is selected first, so that del() removes exactly that range.
        box()->setSelection(start, end - start);
        box()->del();
    }
    void insertText(int offset, const QString& text) override {
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void replaceText(int start, int end, const QString& text) override {
        // insert() replaces the selection just made.
        box()->setSelection(start, end - start);
        box()->insert(text);
    }

private:
    // The object is always the QLineEdit the constructor was given, so the cast holds.
    QLineEdit* box() const { return static_cast<QLineEdit*>(object()); }
    // What the box shows (a hidden password shows as its marks).
    QString shown() const {
        return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText();
    }
    // What may be read piece by piece: nothing of a password.
    QString readable() const { return box()->echoMode() == QLineEdit::Normal ? box()->text() : QString(); }
    // -2 stands for the caret.
    int caretFor(int offset) const { return offset == -2 ? box()->cursorPosition() : offset; }
};

// nullptr leaves every other kind of control to Qt's own view.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* box = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(box);
    return nullptr;
}

bool g_installed = false;

} // namespace

QString pieceAt(const QString& text, int offset, QAccessible::TextBoundaryType kind, int* start, int* end) {
    return answer(text, textsegments::at(text, offsetIn(text, offset), kindOf(kind)), start, end);
}

QString pieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType kind, int* start,
                    int* end) {
    return answer(text, textsegments::before(text, offsetIn(text, offset), kindOf(kind)), start, end);
}

QString pieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType kind, int* start,
                   int* end) {
    return answer(text, textsegments::after(text, offsetIn(text, offset), kindOf(kind)), start, end);
}

// For "hello": start -3 and end 2 give "he"; end -1 gives up to the end; an end before the start
// gives an empty string.
QString slice(const QString& text, int start, int end) {
    const int size = static_cast<int>(text.size());
    start = std::clamp(start, 0, size);
    end = end < 0 ? size : std::clamp(end, start, size);
    return text.mid(start, end - start);
}

void install() {
    if (g_installed) return;
    // The flag is set before the work, so a call made during installation returns at once.
    g_installed = true;
    windowaccess::install();
    QAccessible::installFactory(factory);
}

} // namespace accessibletext

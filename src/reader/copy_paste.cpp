// Copy and paste: the selected text of the page to the clipboard, the clipboard's text into the paste
// view, and a word of the search history into the search box.
#include "app/message_store.h"
#include "features/notes/notes_window.h"
#include "platform/auto_label.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/copy_text.h"
#include "reader/page_text.h"
#include "reader/reader_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>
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

void Form1::wireCopyPaste() {
    connect(ImageCopy, &ImageControl::clicked, this, [this] { mCopySelectedTexttoClipboard_Click(); });
    connect(ImageCopy, &ImageControl::mouseDown, this, [this] { ImageCopy->setBorderSingle(true); });
    connect(ImageCopy, &ImageControl::mouseUp, this, [this] { ImageCopy->setBorderSingle(false); });
    connect(ImagePaste, &ImageControl::clicked, this, [this] { mPasteSelectedText_Click(); });
    connect(ImagePaste, &ImageControl::mouseDown, this, [this] { ImagePaste->setBorderSingle(true); });
    connect(ImagePaste, &ImageControl::mouseUp, this, [this] { ImagePaste->setBorderSingle(false); });
    new AfterDoubleClick(Text2->viewport(), [this] { Text2_DblClick(); });
}

// Copies what the highlight marks. Its rows are taken from its own geometry rather than from the
// selected line numbers: the year and bookmark jumps mark the page's first row without touching those
// numbers, and the user expects the marked line, not an earlier selection that is no longer on screen.
// For a mouse selection both agree. The highlight is read once: nothing else runs during the copy.
void Form1::mCopySelectedTexttoClipboard_Click() {
    if (Shape1->isHidden()) {
        dialogs::messageBox(QCoreApplication::translate("Kestrava", "Select Text First"),
                            dialogs::Buttons::Ok, dialogs::Icon::Information,
                            QCoreApplication::translate("Kestrava", "Copy Selected Text"));
        return;
    }
    if (pageState_.lineHeight <= 0) return;

    const double top = twips::top(Shape1);
    const double height = twips::height(Shape1);
    const int firstRow = static_cast<int>(std::lround(top / pageState_.lineHeight));
    // A highlight left part-way down a row (a release off every row) covers that row too.
    const int rows = std::max(1, static_cast<int>(std::ceil(height / pageState_.lineHeight)));
    CopySelection selection;
    selection.startLine = pageState_.topLine + firstRow;
    selection.endLine = selection.startLine + rows - 1;
    // The ruler measures from the line's first character, which the page prints at x = 100.
    selection.highlightLeft = twips::left(Shape1) - kTextLeft;
    selection.highlightWidth = twips::width(Shape1);
    selection.highlightHeight = height;

    const QStringList& lines = messageStore().displayLines;
    const QString line = selection.startLine >= 1 && selection.startLine < lines.size()
                             ? lines.at(selection.startLine)
                             : QString();
    const QString text =
        CopyResult(lines, selection, pageState_.lineHeight, pageState_.rightLimit, CopyRulerFor(line));
    clipboard::clear();
    clipboard::setText(text);
}

// Measures in the font the page printed the line in: its name and size, bold for a year line, never
// the italics the closing text leaves behind.
CopyRuler Form1::CopyRulerFor(const QString& line) {
    QFont font = PictureMessages->drawFont();
    font.setPointSizeF(pageState_.fontSize);
    font.setItalic(false);
    font.setBold(vbmath::isYearLine(line));
    LabelFontSize->setLabelFont(font);
    // The label's own metrics, as its caption would be measured, without setting the caption for every
    // width: a copy measures a line a dozen times.
    return [metrics = QFontMetrics(LabelFontSize->font())](const QString& caption) {
        // Measured as the page draws it: a control character takes no room there.
        return twips::fromPixelsX(metrics.horizontalAdvance(pagetext::printable(caption)));
    };
}

void Form1::mPasteSelectedText_Click() {
    if (!clipboard::hasText()) {
        dialogs::messageBox(
            QCoreApplication::translate("Kestrava", "Clipboard Empty. Select Text then Click Copy."));
        return;
    }
    notes::PasteView(clipboard::text());
}

// The history box has just selected the word under the mouse; it becomes the search text.
void Form1::Text2_DblClick() {
    Text1->setText(Text2->textCursor().selectedText());
}

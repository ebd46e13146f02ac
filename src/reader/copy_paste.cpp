// Copy and paste: the selected text of the page to the clipboard, and the clipboard's text into the paste
// view. (A word of the search history into the search box is the search panel's.)
#include "features/notes/notes_window.h"
#include "platform/auto_label.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/copy_ruler.h"
#include "reader/copy_text.h"
#include "reader/page_text.h"
#include "reader/reader_window.h"
#include "store/message_store.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

void Form1::wireCopyPaste() {
    connect(ImageCopy, &ImageControl::clicked, this, [this] { mCopySelectedTexttoClipboard_Click(); });
    connect(ImageCopy, &ImageControl::mouseDown, this, [this] { ImageCopy->setBorderSingle(true); });
    connect(ImageCopy, &ImageControl::mouseUp, this, [this] { ImageCopy->setBorderSingle(false); });
    connect(ImagePaste, &ImageControl::clicked, this, [this] { mPasteSelectedText_Click(); });
    connect(ImagePaste, &ImageControl::mouseDown, this, [this] { ImagePaste->setBorderSingle(true); });
    connect(ImagePaste, &ImageControl::mouseUp, this, [this] { ImagePaste->setBorderSingle(false); });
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
    // A search hit shown on the page is its letters, also where it runs on over the next row.
    if (hitOnPage_) {
        clipboard::setText(vbmath::trimSpaces(HitText(*hitOnPage_)));
        return;
    }

    const CopySelection selection = SelectionUnderHighlight();

    const QStringList& lines = messageStore().displayLines;
    const QString line = selection.startLine >= 1 && selection.startLine < lines.size()
                             ? lines.at(selection.startLine)
                             : QString();
    const QString text =
        CopyResult(lines, selection, pageState_.lineHeight, pageState_.rightLimit, CopyRulerFor(line));
    clipboard::clear();
    clipboard::setText(text);
}

CopySelection Form1::SelectionUnderHighlight() const {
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
    return selection;
}

// Measures in the font the page printed the line in: its name and size, bold for a year line, never
// the italics the closing text leaves behind.
CopyRuler Form1::CopyRulerFor(const QString& line) {
    QFont font = PictureMessages->drawFont();
    font.setPointSizeF(pageState_.fontSize);
    font.setItalic(false);
    font.setBold(vbmath::isYearLine(line));
    LabelFontSize->setLabelFont(font);
    // The label's own font, as its caption would be measured.
    const CopyRuler ruler = copyRuler(LabelFontSize->font());
    // A line a little wider than the page is drawn condensed to fit it: it is measured as drawn.
    const double whole = ruler(vbmath::trimSpaces(line));
    const double room = textRoom();
    if (whole <= room || room <= 0) return ruler;
    return [ruler, squeeze = room / whole](const QString& caption) { return ruler(caption) * squeeze; };
}

void Form1::mPasteSelectedText_Click() {
    if (!clipboard::hasText()) {
        dialogs::messageBox(
            QCoreApplication::translate("Kestrava", "Clipboard Empty. Select Text then Click Copy."));
        return;
    }
    notes::PasteView(clipboard::text());
}

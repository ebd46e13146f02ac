// Printing from the reader: Ctrl+P anywhere in the window and the File menu's "Print…" open the Print
// window on what the page shows now (features/print/print_window.h).
#include "features/print/print_window.h"
#include "features/search/search_panel.h"
#include "platform/image_control.h"
#include "platform/resources.h"
#include "reader/copy_text.h"
#include "reader/reader_window.h"
#include "store/message_store.h"

#include <QShortcut>

void Form1::createPrint() {
    auto* shortcut = new QShortcut(QKeySequence::Print, this);
    shortcut->setObjectName(QStringLiteral("ShortcutPrint"));
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { mPrint_Click(); });
}

print::Source Form1::PrintSource() {
    const MessageStore& store = messageStore();
    print::Source source;
    source.table = {store.displayLines, store.paragraphs, store.count};
    source.title = resources::string(102);
    source.fontPoints = pageState_.fontSize;
    source.topLine = pageState_.topLine;
    source.clickedLine = pageState_.clickedLine;
    source.hits = searchPanel_->lastSearchHits();
    // The selection as Copy takes it: the lines the highlight covers, or the stretch of one line.
    source.selection.shown = !Shape1->isHidden() && pageState_.lineHeight > 0;
    if (source.selection.shown) {
        const CopySelection copied = SelectionUnderHighlight();
        source.selection.startLine = copied.startLine;
        source.selection.endLine = copied.endLine;
        source.clickedLine = copied.startLine;
        if (IsPartialSelection(copied.highlightHeight, copied.highlightWidth, pageState_.lineHeight,
                               pageState_.rightLimit)) {
            const QString line = store.displayLines.value(copied.startLine);
            source.selection.partialText = CopyResult(store.displayLines, copied, pageState_.lineHeight,
                                                      pageState_.rightLimit, CopyRulerFor(line));
        }
    }
    return source;
}

void Form1::mPrint_Click() {
    print::PrintCommand([this] { return PrintSource(); }, this);
}

// The search panel in the reader window: where its controls go, and what its searches do to the page
// (a hit brought up and its letters tinted, the status bar's count of hits).
#include "features/search/search_panel.h"
#include "platform/auto_label.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "shared/reader_controls.h"
#include "store/message_store.h"

void Form1::createSearchPanel() {
    searchPanel_ = new SearchPanel(PictureFinfBookmark, this);
}

void Form1::wireSearchPanel() {
    connect(searchPanel_, &SearchPanel::searchTextChanged, this, [this] {
        HideSelection();
        pageState_.clickedLine = 1;
        pageState_.searchLogFlag = false;
    });
    connect(searchPanel_, &SearchPanel::searchRan, this, [this] { pageState_.searchLogFlag = true; });
    connect(searchPanel_, &SearchPanel::hitChosen, this, &Form1::ShowSearchHit);
    connect(searchPanel_, &SearchPanel::lineChosen, this, [this](int line) {
        pageState_.clickedLine = 1;
        ShowLineAtTop(line);
    });
    connect(searchPanel_, &SearchPanel::statusCaption, this, [this](const QString& caption) {
        LabelButtom->setCaption(caption.isEmpty() ? readercontrols::statusCaption() : caption);
    });
}

void Form1::ShowSearchHit(const search::ParagraphHit& hit) {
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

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

#include <algorithm>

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
    RecordJump();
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

ShapeControl* Form1::HitRowShape(int k) {
    if (k == 0) return Shape1;
    while (hitRows_.size() < k) {
        auto* shape =
            new ShapeControl(PictureMessages, QStringLiteral("ShapeHit%1").arg(hitRows_.size() + 1));
        shape->setFillColor(Shape1->fillColor());
        shape->setMaskOver(PictureMessages);
        shape->hide();
        hitRows_.append(shape);
    }
    return hitRows_.at(k - 1);
}

bool Form1::TintHit(const search::ParagraphHit& hit) {
    const MessageStore& store = messageStore();
    const QList<search::HitPlace> rows =
        search::PlaceHitRows(store.displayLines, store.paragraphs, store.count, hit);
    const int lastShown = pageState_.topLine + pageState_.linesPerPage;
    if (rows.isEmpty() || rows.first().line < pageState_.topLine || rows.first().line > lastShown ||
        rows.first().length <= 0)
        return false;
    // Every row the hit runs over that the page shows is tinted over the hit's letters.
    QList<QRectF> tinted;
    int lastLine = rows.first().line;
    for (qsizetype k = 0; k < rows.size() && rows[k].line <= lastShown; ++k) {
        const search::HitPlace& row = rows[k];
        const QString& line = store.line(row.line);
        const CopyRuler ruler = CopyRulerFor(line);
        const double left = ruler(line.left(row.column));
        const double right = ruler(line.left(row.column + row.length));
        const QRectF rect(kTextLeft + left,
                          static_cast<double>(row.line - pageState_.topLine) * pageState_.lineHeight,
                          right - left, pageState_.lineHeight);
        ShapeControl* shape = HitRowShape(static_cast<int>(k));
        twips::setGeometry(shape, rect.left(), rect.top(), rect.width(), rect.height());
        shape->show();
        tinted.append(rect);
        lastLine = row.line;
    }
    PlaceSelectionTools();
    // The tools cover none of the tinted letters: where they would, they go to the row under the hit
    // (over it, at the foot of the page).
    const auto tools = [this] {
        return QRectF(twips::left(ImageCopy), twips::top(ImageCopy),
                      twips::left(ImagePaste) + twips::width(ImagePaste) - twips::left(ImageCopy),
                      twips::height(ImagePaste));
    };
    if (std::any_of(tinted.begin(), tinted.end(), [&](const QRectF& r) { return r.intersects(tools()); })) {
        double top = tinted.last().bottom() + 10;
        if (top + twips::height(ImagePaste) > twips::height(PictureMessages))
            top = tinted.first().top() - pageState_.lineHeight + 10;
        for (ImageControl* icon : {ImageCopy, ImageHandout, ImagePaste})
            twips::setTop(icon, top);
    }
    pageState_.pPic4LineNoStartSelect = rows.first().line;
    pageState_.pPic4LineNoEndSelect = lastLine;
    hitOnPage_ = hit;
    return true;
}

QString Form1::HitText(const search::ParagraphHit& hit) {
    const MessageStore& store = messageStore();
    if (hit.entry < 1 || hit.entry >= store.paragraphs.size()) return QString();
    return store.paragraphs.at(hit.entry).mid(hit.start, hit.length);
}

void Form1::RedrawPageKeepingHit() {
    const std::optional<search::ParagraphHit> hit = hitOnPage_;
    DrawPage();
    if (hit) TintHit(*hit);
}

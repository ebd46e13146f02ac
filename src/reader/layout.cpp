// Placing the reader window's panels from its client size, and the gradients of its frame.
#include "features/bookmarks/bookmarks_panel.h"
#include "features/search/search_panel.h"
#include "menu/menu_bar.h"
#include "platform/auto_label.h"
#include "platform/design_look.h"
#include "platform/device_scale.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "shared/reader_controls.h"
#include "shared/reader_pictures.h"
#include "shared/splash_picture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using readercontrols::arial9;
using readercontrols::inkLabel;

// The window's surface and the title banner.
void Form1::createLayout() {
    new ScaleWatch(this, [this] { RedrawAtNewScale(); });
    Surface = new PictureBox(this, QStringLiteral("Form1Surface"));
    Surface->setGeometry(rect());
    Surface->setBackColor(design::kBack);

    PictureTitle = new PictureBox(this, QStringLiteral("PictureTitle"));
    PictureTitle->setBackColor(design::kBack);
    PictureTitle->setDrawnPicture(readerpictures::titleBanner);
    twips::setGeometry(PictureTitle, 2400, 450, 6624, 648);
    LabelTitle = new AutoLabel(PictureTitle, QStringLiteral("LabelTitle"));
    QFont title(QStringLiteral("Times New Roman"));
    title.setPointSizeF(12);
    LabelTitle->setLabelFont(title);
}

// The right-hand panel lies over the page, which runs on under it.
void Form1::createRightPanel() {
    PictureFinfBookmark = new PictureBox(this, QStringLiteral("PictureFinfBookmark"));
    PictureFinfBookmark->setKeepsDrawingCalls(true); // as tall as the window: no image of its own
    PictureFinfBookmark->setBackColor(design::kBack);
    twips::setGeometry(PictureFinfBookmark, 0, 0, 2890, 6000);
    PictureFinfBookmark->hide();
    Picture2 = new PictureBox(PictureFinfBookmark, QStringLiteral("Picture2"));
    Picture2->setBackColor(design::kBack);
    Picture2->setDrawWidth(2);
    twips::setGeometry(Picture2, 300, 756, 2328, 2400);
    PictureStMary = new PictureBox(this, QStringLiteral("PictureStMary"));
    PictureStMary->setDrawnPicture(readerpictures::panelPicture);
    PictureStMary->autoSizeToPicture();
    PictureStMary->hide();
    Shape7 = new ShapeControl(this, QStringLiteral("Shape7"));
    Shape7->setFillColor(design::kLilac);
    Shape7->hide();
}

void Form1::createStatusBar() {
    PictureButtom = new PictureBox(this, QStringLiteral("PictureButtom"));
    PictureButtom->setKeepsDrawingCalls(true); // as wide as the window: no image of its own
    twips::setGeometry(PictureButtom, 0, twips::clientHeight(this) - 300, twips::clientWidth(this), 300);
    LabelButtom = new AutoLabel(PictureButtom, QStringLiteral("LabelButtom"));
    LabelButtom->setLabelFont(arial9());
    inkLabel(LabelButtom, design::kInk);
    LabelButtom->setCaption(readercontrols::statusCaption());
    connect(PictureButtom, &PictureBox::resized, this, [this] {
        PaintStatusBar();
        PaintFrameLeftStrip();
    });
}

void Form1::LoadTitle() {
    LabelTitle->setStyleSheet(QStringLiteral("color: #000051; background: transparent;"));
    LabelTitle->setCaption(resources::string(101));
    twips::setLeft(LabelTitle, twips::width(PictureTitle) / 2 - LabelTitle->widthTwips() / 2);
    twips::setTop(LabelTitle, twips::height(PictureTitle) / 2 - LabelTitle->heightTwips() / 2);
}

// The panel picture, scaled into Picture2, framed.
void Form1::PaintPanelPicture() {
    Picture2->PaintPicture(PictureStMary->picture(), twips::width(Picture2) * 0.065, 0,
                           twips::width(Picture2) * 0.87, twips::height(Picture2));
    Picture2->setDrawWidth(1);
    Picture2->Line(0, 0, twips::width(Picture2), twips::height(Picture2), design::kLilac,
                   PictureBox::LineKind::Box);
}

void Form1::PaintStatusBar() {
    const double h = twips::height(PictureButtom);
    PictureButtom->Cls(); // the gradient covers the whole bar: what was drawn before is not kept
    PictureButtom->GradientLines(true, h, 0, 0, twips::width(PictureButtom),
                                 [](int k) { return Shade(150 + 0.7 * (k + 1)); });
}

void Form1::PaintFrameLeftStrip() {
    const double pageTop = twips::top(PictureMessages);
    Surface->GradientLines(false, 0, 250, pageTop, twips::top(PictureButtom) - 75,
                           [](int k) { return Shade(50 + 2.0 * (k + 1)); });
}

void Form1::PaintFrame() {
    Surface->Cls();
    PaintFrameLeftStrip();
    const double containerLeft = twips::left(PictureScrollContainer);
    if (containerLeft <= 0) return;
    const double step = 215 / containerLeft;
    const double pageTop = twips::top(PictureMessages);
    Surface->GradientLines(false, 0, containerLeft, pageTop - 100, pageTop,
                           [step](int k) { return Shade(100 + step * k); });
}

// The page background picture, centred in the text area, becomes the page's background.
void Form1::PaintPageBackground() {
    const QImage& picture = Picture9->image();
    PictureMessages->PaintPicture(picture, textAreaWidth() / 2 - twips::width(Picture9) / 2,
                                  twips::height(PictureMessages) / 2 - twips::height(Picture9) / 2);
    PictureMessages->keepDrawingAsPicture();
}

void Form1::LayoutPanels() {
    const double scaleWidth = twips::clientWidth(this);
    const double scaleHeight = twips::clientHeight(this);

    twips::setLeft(LabelButtom, 150);
    twips::setGeometry(PictureButtom, 0, scaleHeight - 300, scaleWidth, 300);
    twips::setTop(LabelButtom, twips::height(PictureButtom) / 2 - LabelButtom->heightTwips() / 2);
    menuBar_->placeAcross(scaleWidth);
    menuBar_->CloseMenus();

    // Placing stops at the first size that comes out negative (a window too small for its panels);
    // the panel, the page and the scroll bar are shown in any case.
    [&] {
        const double panelTop = menuBar_->barHeight() + 50;
        const double panelHeight = scaleHeight - twips::height(PictureButtom) - panelTop - 40;
        if (panelHeight < 0) return;
        twips::setGeometry(PictureFinfBookmark, scaleWidth - twips::width(PictureFinfBookmark), panelTop,
                           twips::width(PictureFinfBookmark), panelHeight);
        PictureFinfBookmark_Resize();
        twips::setTop(PictureTitle, menuBar_->barHeight() + 75);

        const double pageTop = twips::top(PictureTitle) + twips::height(PictureTitle) + 175;
        const double pageHeight = scaleHeight - pageTop - twips::height(PictureButtom);
        if (pageHeight < 0) return;
        twips::setGeometry(PictureMessages, 100, pageTop, scaleWidth, pageHeight);

        const double containerWidth = twips::left(PictureScroll[1]) + twips::width(PictureScroll[1]);
        const double containerHeight = pageHeight - 100;
        if (containerHeight < 0) return;
        twips::setGeometry(PictureScrollContainer, twips::left(PictureFinfBookmark) - containerWidth, pageTop,
                           containerWidth, containerHeight);
        PictureScrollContainer_Resize();
        PictureScrollContainer->raise();

        twips::setLeft(PictureTitle,
                       (twips::left(PictureScrollContainer) + twips::width(PictureScrollContainer)) / 2 -
                           twips::width(PictureTitle) / 2);
        twips::setTop(PictureYears, pageTop - 100 - twips::height(PictureYears));
        twips::setLeft(PictureYears, twips::left(PictureScrollContainer) +
                                         twips::width(PictureScrollContainer) - twips::width(PictureYears));

        const double text2Height = (twips::height(PictureFinfBookmark) - searchPanel_->historyBox().top() -
                                    2 * bookmarksPanel_->renameBoxHeight() - 120) /
                                   2;
        if (text2Height < 0) return;
        searchPanel_->setHistoryHeight(text2Height);
        bookmarksPanel_->placeFrom(searchPanel_->historyBox().bottom() + 80);
    }();

    PictureFinfBookmark->show();
    PictureMessages->show();
    PictureScrollContainer->show();
    menuBar_->raiseBar();
}

void Form1::RedrawAtNewScale() {
    // The pictures that the program draws are drawn again already. The closing picture is a copy of the
    // splash picture, made at the splash window's scale: it is drawn anew at this one.
    if (Picture1->hasPicture()) Picture1->setDrawnPicture(drawSplashPicture);
    if (!firstActivationDone_) return; // the first activation draws everything
    menuBar_->CloseMenus();
    ApplySmallestSize();
    // Glyphs may take other widths at this scale: the lines are wrapped for it.
    if (RewrapPage()) MeasureLines();
    menuBar_->PaintMenuBar();
    PaintStatusBar();
    Picture2->Cls();
    PaintPanelPicture();
    // A page that showed its background picture shows it again; one that had lost it stays without.
    const bool background = PictureMessages->hasPicture();
    PictureMessages->clearPicture();
    PictureMessages->Cls();
    if (background) PaintPageBackground();
    // Redrawing the page takes the selection's highlight and tools away; a change of scale keeps them.
    QList<QWidget*> shown;
    for (QWidget* w : std::initializer_list<QWidget*>{Shape1, ImageCopy, ImageHandout, ImagePaste})
        if (!w->isHidden()) shown.append(w);
    DrawPage();
    for (QWidget* w : shown)
        w->show();
    PaintFrame();
    PaintScrollTrack();
}

void Form1::PictureFinfBookmark_Resize() {
    const double h = twips::height(PictureFinfBookmark) - searchPanel_->historyBox().top();
    if (h >= 0) searchPanel_->setHistoryHeight(h);
}

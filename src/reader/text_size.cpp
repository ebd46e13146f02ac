// The three text sizes of the page, chosen on the Text Size panel of the drawn menu bar, written to the
// settings file at once and restored at the first activation. Only the size changes: the font stays
// Times New Roman and the wrap of the display lines stays as it was built.
#include "platform/app_folder.h"
#include "platform/design_look.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_controls.h"
#include "reader/reader_pictures.h"
#include "reader/reader_window.h"
#include "settings/profile_file.h"
#include "settings/window_settings.h"
#include "shared/globals.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace {

// Hover and click of a panel label; a plain label reports neither.
class LabelMouse : public QObject {
public:
    LabelMouse(QObject* parent, std::function<void()> moved, std::function<void()> clicked)
        : QObject(parent), moved_(std::move(moved)), clicked_(std::move(clicked)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* label = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::MouseMove:
            moved_();
            break;
        case QEvent::MouseButtonPress:
            // Taking the press keeps the release on this label.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) return true;
            break;
        case QEvent::MouseButtonRelease: {
            const auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && label->rect().contains(m->position().toPoint())) {
                clicked_();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> moved_;
    std::function<void()> clicked_;
};

struct TextSize {
    const char* caption;
    int points;
    void (Form1::*command)();
};
constexpr TextSize kSizes[] = {{"Small", 12, &Form1::mSmall_Click},
                               {"Medium", 13, &Form1::mMedium_Click},
                               {"Large", 14, &Form1::mLarge_Click}};

// The size whose caption is exactly this text (letter case counts), or -1.
int sizeOf(const QString& caption) {
    for (int k = 0; k <= 2; ++k)
        if (caption == QLatin1String(kSizes[k].caption)) return k;
    return -1;
}

// Sets the page to size k of kSizes; the check marks follow.
void applySize(Form1& f, int k) {
    f.mSmallChecked = k == 0;
    f.mMediumChecked = k == 1;
    f.mLargeChecked = k == 2;
    f.SetPageFontSize(kSizes[k].points);
}

// Puts the check mark beside label k, centred on the height of the first label.
void placeMarker(Form1& f, int k) {
    ImageControl* mark = f.Image3[0];
    twips::setTop(mark, twips::top(f.Label8[k]) + twips::height(f.Label8[0]) / 2 - twips::height(mark) / 2);
}

} // namespace

using readercontrols::arial9;
using readercontrols::inkLabel;

void Form1::createTextSize() {
    Picture7 = new PictureBox(this, QStringLiteral("Picture7"));
    Picture7->setBackColor(design::kShadow);
    Picture7->hide();
    Picture5 = new PictureBox(this, QStringLiteral("Picture5"));
    Picture5->setBackColor(Qt::white);
    Picture5->setBorderSingle(true);
    twips::setGeometry(Picture5, 3300, 375, 1560, 1050);
    Picture5->hide();
    Shape4 = new ShapeControl(Picture5, QStringLiteral("Shape4"));
    // The strip lies inside the panel's one-pixel border, which a child would otherwise paint over.
    twips::setGeometry(Shape4, 15, twips::perPixelY(), 380, 1050 - 2 * twips::perPixelY());
    const char* sizes[] = {"Small", "Medium", "Large"};
    const double labelTops[] = {90, 400, 730};
    const double barTops[] = {30, 350, 680};
    const QColor bars[] = {QColor(185, 204, 232), QColor(185, 204, 232), QColor(193, 210, 238)};
    for (int i = 0; i <= 2; ++i) {
        auto* bar = new ShapeControl(Picture5, QStringLiteral("ShapeMenu1%1").arg(i));
        bar->setFillColor(bars[i]);
        twips::setGeometry(bar, 20, barTops[i], 1500, 330);
        bar->hide();
        ShapeMenu1.add(i, bar);
    }
    for (int i = 0; i <= 2; ++i) {
        auto* label = new QLabel(QString::fromLatin1(sizes[i]), Picture5);
        label->setObjectName(QStringLiteral("Label8%1").arg(i));
        label->setFont(arial9());
        inkLabel(label, design::kMenuInk);
        label->setMouseTracking(true);
        twips::setGeometry(label, 450, labelTops[i], 1200, 240);
        Label8.add(i, label);
    }
    auto* check = new ImageControl(Picture5, QStringLiteral("Image30"));
    check->setDrawnPicture(readerpictures::checkMark);
    check->autoSize();
    twips::setLeft(check, 60);
    Image3.add(0, check);
}

void Form1::wireTextSize() {
    for (int i = 0; i <= 2; ++i)
        Label8[i]->installEventFilter(new LabelMouse(
            Label8[i], [this, i] { Label8_MouseMove(i); }, [this, i] { Label8_Click(i); }));
}

void Form1::Label8_MouseMove(int index) {
    if (!ShapeMenu1[index]->isHidden()) return;
    for (int i = 0; i < Label8.count(); ++i)
        ShapeMenu1[i]->hide();
    ShapeMenu1[index]->show();
}

void Form1::Label8_Click(int index) {
    PlainMenuTitles();
    Picture5->hide();
    Picture7->hide();
    placeMarker(*this, index);
    const QString caption = Label8[index]->text();
    if (firstActivationDone)
        Moduleini::WriteIni(appfolder::file(Moduleini::kIniFileName), Moduleini::kSettingsSection,
                            Moduleini::kTextSizeKey, caption);
    if (const int k = sizeOf(caption); k >= 0) (this->*kSizes[k].command)();
}

QString Form1::textSizeCaption(int index) const {
    return index >= 0 && index <= 2 ? Label8[index]->text() : QString();
}

void Form1::mSmall_Click() {
    applySize(*this, 0);
}
void Form1::mMedium_Click() {
    applySize(*this, 1);
}
void Form1::mLarge_Click() {
    applySize(*this, 2);
}

void Form1::RestoreTextSize() {
    int row = 0;
    if (!QFile::exists(appfolder::file(Moduleini::kIniFileName))) {
        mSmall_Click();
    } else {
        // Only the exact captions count: "large" is not a size.
        if (const int k = sizeOf(globals::textSizeSetting); k >= 0) {
            (this->*kSizes[k].command)();
            row = k;
        } else {
            // No size command runs and the page keeps the size it was loaded with; it is still drawn, or
            // the first page would stay empty until something else redraws it.
            DrawPage();
        }
    }
    placeMarker(*this, row);
}

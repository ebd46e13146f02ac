// The three text sizes of the page. Only the size changes: the font stays Times New Roman and the wrap of
// the display lines stays as it was built.
#include "menu/text_size_panel.h"

#include "platform/app_folder.h"
#include "platform/design_look.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "settings/profile_file.h"
#include "settings/window_settings.h"
#include "shared/globals.h"
#include "shared/reader_controls.h"
#include "shared/reader_pictures.h"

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
};
// The captions are also the settings file's values: the file keeps them in English, and only the shown
// labels follow the interface's language.
constexpr TextSize kSizes[] = {{QT_TRANSLATE_NOOP("Kestrava", "Small"), 12},
                               {QT_TRANSLATE_NOOP("Kestrava", "Medium"), 13},
                               {QT_TRANSLATE_NOOP("Kestrava", "Large"), 14}};

// The size whose settings value is exactly this text (letter case counts), or -1.
int sizeOf(const QString& caption) {
    for (int k = 0; k <= 2; ++k)
        if (caption == QLatin1String(kSizes[k].caption)) return k;
    return -1;
}

constexpr double kPanelHeight = 1050;

} // namespace

using readercontrols::arial9;
using readercontrols::inkLabel;

TextSizePanel::TextSizePanel(QWidget* window)
    : QObject(window),
      // The strip lies inside the panel's one-pixel border, which a child would otherwise paint over.
      panel_(window, QStringLiteral("Picture5"), QStringLiteral("Picture7"), QStringLiteral("Shape4"),
             QRectF(3300, 375, 1560, kPanelHeight),
             QRectF(15, twips::perPixelY(), 380, kPanelHeight - 2 * twips::perPixelY())) {
    PictureBox* panel = panel_.panel();
    const double labelTops[] = {90, 400, 730};
    const double barTops[] = {30, 350, 680};
    const QColor bars[] = {QColor(185, 204, 232), QColor(185, 204, 232), QColor(193, 210, 238)};
    for (int i = 0; i <= 2; ++i) {
        auto* bar = new ShapeControl(panel, QStringLiteral("ShapeMenu1%1").arg(i));
        bar->setFillColor(bars[i]);
        twips::setGeometry(bar, 20, barTops[i], 1500, 330);
        bar->hide();
        ShapeMenu1.add(i, bar);
    }
    for (int i = 0; i <= 2; ++i) {
        auto* label = new QLabel(translation::shown(kSizes[i].caption), panel);
        label->setObjectName(QStringLiteral("Label8%1").arg(i));
        label->setFont(arial9());
        inkLabel(label, design::kMenuInk);
        label->setMouseTracking(true);
        twips::setGeometry(label, 450, labelTops[i], 1200, 240);
        Label8.add(i, label);
    }
    auto* check = new ImageControl(panel, QStringLiteral("Image30"));
    check->setDrawnPicture(readerpictures::checkMark);
    check->autoSize();
    twips::setLeft(check, 60);
    Image3.add(0, check);

    for (int i = 0; i <= 2; ++i)
        Label8[i]->installEventFilter(new LabelMouse(
            Label8[i], [this, i] { Label8_MouseMove(i); }, [this, i] { Label8_Click(i); }));
}

void TextSizePanel::setFieldColour(const QColor& colour) {
    panel_.setStripColour(colour);
}

void TextSizePanel::openAt(double left, double top, double shadowRight, double shadowBelow) {
    PictureBox* panel = panel_.panel();
    panel_.showAt(QRectF(left, top, twips::width(panel), twips::height(panel)), shadowRight, shadowBelow);
}

void TextSizePanel::unlightRows() {
    for (int i = 0; i <= 2; ++i)
        ShapeMenu1[i]->hide();
}

// The View menu opens with the size captions in their plain weight.
void TextSizePanel::plainCaptions() {
    for (int i = 0; i <= 2; ++i) {
        QFont f = Label8[i]->font();
        f.setBold(false);
        Label8[i]->setFont(f);
    }
}

void TextSizePanel::Label8_MouseMove(int index) {
    if (!ShapeMenu1[index]->isHidden()) return;
    for (int i = 0; i < Label8.count(); ++i)
        ShapeMenu1[i]->hide();
    ShapeMenu1[index]->show();
    emit rowLit(index);
}

int TextSizePanel::litRow() const {
    if (!isOpen()) return -1;
    for (int i = 0; i <= 2; ++i)
        if (!ShapeMenu1[i]->isHidden()) return i;
    return -1;
}

QRect TextSizePanel::rowRect(int index) const {
    if (!isOpen() || index < 0 || index > 2) return {};
    const QWidget* bar = ShapeMenu1[index];
    return {bar->mapToGlobal(QPoint(0, 0)), bar->size()};
}

bool TextSizePanel::isChecked(int index) const {
    return (index == 0 && mSmallChecked) || (index == 1 && mMediumChecked) || (index == 2 && mLargeChecked);
}

void TextSizePanel::chooseRow(int index) {
    if (index >= 0 && index <= 2) Label8_Click(index);
}

void TextSizePanel::Label8_Click(int index) {
    emit rowClicked();
    panel_.hide();
    placeMarker(index);
    // The settings file keeps the English caption whatever the language of the shown one.
    if (restored_)
        Moduleini::WriteIni(appfolder::file(Moduleini::kIniFileName), Moduleini::kSettingsSection,
                            Moduleini::kTextSizeKey, QString::fromLatin1(kSizes[index].caption));
    runSizeCommand(index);
}

// The command of size k, as the size items were named.
void TextSizePanel::runSizeCommand(int k) {
    switch (k) {
    case 0:
        mSmall_Click();
        break;
    case 1:
        mMedium_Click();
        break;
    default:
        mLarge_Click();
        break;
    }
}

QString TextSizePanel::textSizeCaption(int index) const {
    return index >= 0 && index <= 2 ? Label8[index]->text() : QString();
}

void TextSizePanel::mSmall_Click() {
    applySize(0);
}
void TextSizePanel::mMedium_Click() {
    applySize(1);
}
void TextSizePanel::mLarge_Click() {
    applySize(2);
}

// Sets the page to size k; the check marks follow.
void TextSizePanel::applySize(int k) {
    mSmallChecked = k == 0;
    mMediumChecked = k == 1;
    mLargeChecked = k == 2;
    emit sizeChosen(kSizes[k].points);
}

// Puts the check mark beside label k, centred on the height of the first label.
void TextSizePanel::placeMarker(int k) {
    ImageControl* mark = Image3[0];
    twips::setTop(mark, twips::top(Label8[k]) + twips::height(Label8[0]) / 2 - twips::height(mark) / 2);
}

bool TextSizePanel::RestoreTextSize(bool settingsFileExists, const QString& saved) {
    int row = 0;
    bool applied = true;
    if (!settingsFileExists) {
        mSmall_Click();
    } else if (const int k = sizeOf(saved); k >= 0) {
        // Only the exact captions count: "large" is not a size.
        runSizeCommand(k);
        row = k;
    } else {
        applied = false;
    }
    placeMarker(row);
    restored_ = true;
    return applied;
}

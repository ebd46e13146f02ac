#include "reader/reader_window.h"

#include "app/module1.h"
#include "platform/auto_label.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/twips.h"

#include <QEvent>
#include <QListWidget>
#include <QTimer>

namespace {
constexpr double kDesignWidth = 11784;
constexpr double kDesignHeight = 7824;
} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    twips::setWindowSize(this, kDesignWidth, kDesignHeight);
    twips::centreOnScreen(this);

    LabelWidth = new AutoLabel(this, QStringLiteral("LabelWidth"));
    QFont ruler(QStringLiteral("Times New Roman"));
    ruler.setPointSizeF(14.4);
    LabelWidth->setLabelFont(ruler);
    LabelWidth->setCaption(QStringLiteral("Label3"));
    LabelWidth->hide();

    ListYears = new QListWidget(this);
    ListYears->setObjectName(QStringLiteral("ListYears"));
    ListYears->hide();

    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Picture1->hide();

    Form_Load();
}

void Form1::Form_Load() { setWindowTitle(resources::string(102)); }

void Form1::Form_Activate() {
    if (firstActivationDone) return;
    Module1::closeSplash();
    firstActivationDone = true;
}

void Form1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window manager may not activate a new window (or there may be none): the first activation
    // runs once the window is on screen in any case.
    if (!firstActivationDone) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void Form1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QWidget::changeEvent(e);
}

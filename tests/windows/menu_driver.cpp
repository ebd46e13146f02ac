/*
 * Finds the reader window's menu controls by their object names and drives them with QTest mouse
 * moves and clicks, as a user would. It also reports what the window shows: which panels are
 * visible, which row is lit and where the check mark stands. The helpers build on one another.
 * chooseSize opens View, hovers row 0 so that the size panel appears, then hovers and clicks a
 * caption.
 */
#include "windows/menu_driver.h"

#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "reader/reader_window.h"

#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QWindow>

namespace menudriver {

QWidget* named(Form1* f, const QString& name) {
    return f->findChild<QWidget*>(name);
}
PictureBox* panel(Form1* f, const QString& name) {
    return f->findChild<PictureBox*>(name);
}
QWidget* title(Form1* f, int t) {
    return named(f, QStringLiteral("LabelMenu%1").arg(t));
}
ImageControl* row(Form1* f, int r) {
    return f->findChild<ImageControl*>(QStringLiteral("ImageMenu%1").arg(r));
}
QLabel* rowCaption(Form1* f, int r) {
    return f->findChild<QLabel*>(QStringLiteral("Label7%1").arg(r));
}
QWidget* rowHighlight(Form1* f, int r) {
    return named(f, QStringLiteral("ShapeMenu%1").arg(r));
}
QLabel* sizeCaption(Form1* f, int k) {
    return f->findChild<QLabel*>(QStringLiteral("Label8%1").arg(k));
}
QWidget* sizeHighlight(Form1* f, int k) {
    return named(f, QStringLiteral("ShapeMenu1%1").arg(k));
}

void hover(QWidget* w, QPoint at) {
    // A null point, including an explicit QPoint(0, 0), means the control's centre.
    if (at.isNull()) at = w->rect().center();
    // Sent to the control's window: the offscreen platform would hand a bare cursor move to the first
    // window under the cursor, which may be another one.
    QWindow* window = w->window()->windowHandle();
    // A move to where the cursor already is reports nothing, so the cursor first goes to a point
    // outside the window.
    if (QCursor::pos() == w->mapToGlobal(at)) QTest::mouseMove(window, QPoint(-20, -20));
    QTest::mouseMove(window, w->mapTo(w->window(), at));
}

void openMenu(Form1* f, int t) {
    hover(title(f, t));
}
void hoverRow(Form1* f, int r) {
    // Four pixels in from the left lies over the row's icon, at half the row's height.
    hover(row(f, r), QPoint(4, row(f, r)->height() / 2));
}
void clickRow(Form1* f, int r) {
    hoverRow(f, r);
    QTest::mouseClick(row(f, r), Qt::LeftButton, Qt::NoModifier, QPoint(4, row(f, r)->height() / 2));
}
void openTextSizePanel(Form1* f) {
    openMenu(f, kView);
    hoverRow(f, 0);
}
void chooseSize(Form1* f, int k) {
    openTextSizePanel(f);
    hover(sizeCaption(f, k));
    QTest::mouseClick(sizeCaption(f, k), Qt::LeftButton);
}

bool menuShown(Form1* f) {
    return named(f, QStringLiteral("Picture4"))->isVisible();
}
bool sizesShown(Form1* f) {
    return named(f, QStringLiteral("Picture5"))->isVisible();
}

namespace {
int lit(Form1* f, QWidget* (*highlight)(Form1*, int), int count) {
    int found = -1;
    for (int i = 0; i < count; ++i)
        if (highlight(f, i)->isVisible()) found = found < 0 ? i : -2;
    return found;
}
} // namespace

int litRow(Form1* f) {
    // A hidden panel gives -1 without looking at the highlights.
    return menuShown(f) ? lit(f, rowHighlight, 6) : -1;
}
int litSize(Form1* f) {
    return sizesShown(f) ? lit(f, sizeHighlight, 3) : -1;
}

int checkedSize(Form1* f) {
    QWidget* mark = named(f, QStringLiteral("Image30"));
    // Matches the mark's vertical centre against each caption's top and bottom, both inclusive: a
    // centre at 50 against a caption spanning 40 to 60 gives that caption.
    const int middle = mark->geometry().center().y();
    for (int k = 0; k <= 2; ++k) {
        const QRect caption = sizeCaption(f, k)->geometry();
        if (middle >= caption.top() && middle <= caption.bottom()) return k;
    }
    return -1;
}

bool clickRowCaptioned(Form1* f, int t, const QString& caption) {
    openMenu(f, t);
    for (int r = 0; r < 6; ++r) {
        // Hidden rows are skipped, so an unused row's leftover caption never matches; the first
        // matching row wins.
        if (rowCaption(f, r)->isHidden() || rowCaption(f, r)->text() != caption) continue;
        clickRow(f, r);
        return true;
    }
    return false;
}

} // namespace menudriver

#pragma once
// The drawn menus as a user reaches them: the titles, rows and size captions found by their names, the
// mouse moved and clicked on them, and what the window shows of them.
#include <QPoint>
#include <QString>

class Form1;
class ImageControl;
class PictureBox;
class QLabel;
class QWidget;

namespace menudriver {

constexpr int kFile = 0, kView = 1, kDocuments = 2;

// The controls, by name: title t (LabelMenu), row r of the open menu (ImageMenu, its caption Label7 and
// its highlight ShapeMenu), size k of the Text Size panel (Label8, its highlight ShapeMenu1).
QWidget* title(Form1* f, int t);
ImageControl* row(Form1* f, int r);
QLabel* rowCaption(Form1* f, int r);
QWidget* rowHighlight(Form1* f, int r);
QLabel* sizeCaption(Form1* f, int k);
QWidget* sizeHighlight(Form1* f, int k);
// A control of the window by its name (nullptr when there is none).
QWidget* named(Form1* f, const QString& name);
PictureBox* panel(Form1* f, const QString& name);

// A mouse move onto a point of a control (its middle by default), routed by the window to whatever lies
// there. A move to where the cursor already is reports nothing, so the cursor leaves the window first in
// that case.
void hover(QWidget* w, QPoint at = {});
void openMenu(Form1* f, int t);
// Hovers a row of the open panel near its left end, over the icon; clicks it there.
void hoverRow(Form1* f, int r);
void clickRow(Form1* f, int r);
// Opens title t and clicks its row with this caption; false when it has none.
bool clickRowCaptioned(Form1* f, int t, const QString& caption);
void openTextSizePanel(Form1* f);
void chooseSize(Form1* f, int k);

// The menu panel (Picture4) and the Text Size panel (Picture5) as shown.
bool menuShown(Form1* f);
bool sizesShown(Form1* f);
// The lit row of the open menu and of the Text Size panel, -1 for none; more than one lit gives -2.
int litRow(Form1* f);
int litSize(Form1* f);
// The size row the check mark stands beside (0 Small, 1 Medium, 2 Large), -1 when it stands beside
// none of them.
int checkedSize(Form1* f);

} // namespace menudriver

#pragma once
// The Text Size panel beside the View menu's first row: Small, Medium and Large, the chosen one checked.
// A choice is written to the settings file at once (from the first activation on) and goes out as
// sizeChosen; the saved one is restored at the first activation.
#include "menu/drop_panel.h"
#include "platform/control_array.h"

#include <QObject>
#include <QRect>
#include <QString>

class ImageControl;
class QLabel;
class QWidget;
class ShapeControl;

class TextSizePanel : public QObject {
    Q_OBJECT
public:
    // Makes the panel, hidden, on `window`, above the controls made before it.
    explicit TextSizePanel(QWidget* window);

    void setFieldColour(const QColor& colour);
    // Row `index` chosen as a click on it chooses it (0 Small, 1 Medium, 2 Large).
    void chooseRow(int index);
    // The caption of size row `index` (Small, Medium, Large), for screen readers.
    QString textSizeCaption(int index) const;
    // The first activation's restoring of the saved text size (`saved`, read from the settings file when
    // it exists) and its check mark. False when no size was applied: the page keeps its size.
    bool RestoreTextSize(bool settingsFileExists, const QString& saved);

    // What screen readers are told of the panel: its lit row while it shows (-1 for none), where a row
    // is on the screen, and whether a row is the checked size.
    int litRow() const;
    QRect rowRect(int index) const;
    bool isChecked(int index) const;

signals:
    // A row lit while the panel shows, by the mouse or the keys.
    void rowLit(int index);
    // The page's text size in points.
    void sizeChosen(int points);
    // A row was clicked; the menus close.
    void rowClicked();

private:
    friend class MenuBar; // opens, closes and lights the rows from the View menu and its keys
    bool isOpen() const { return panel_.isOpen(); }
    void openAt(double left, double top, double shadowRight, double shadowBelow);
    void close() { panel_.hide(); }
    void unlightRows();
    void plainCaptions();

    void Label8_MouseMove(int index);
    void Label8_Click(int index);
    void mSmall_Click();
    void mMedium_Click();
    void mLarge_Click();
    void runSizeCommand(int k);
    void applySize(int k);
    void placeMarker(int k);

    DropPanel panel_; // Picture5, its shadow Picture7 and its icon strip Shape4
    ControlArray<ShapeControl> ShapeMenu1;
    ControlArray<QLabel> Label8;       // Small, Medium, Large
    ControlArray<ImageControl> Image3; // the check mark
    // The check marks of the size items.
    bool mSmallChecked = true;
    bool mMediumChecked = false;
    bool mLargeChecked = false;
    bool restored_ = false; // the saved size has been restored: choices are written from now on
};

#pragma once
// Form5: "The Holy Rosary" window. A rosary picture that links to the program's web site, a panel with
// the Holy Bible that links to the site's Bible page, and a short text. It is modal and keeps no state:
// each opening makes a new window.
#include <QColor>
#include <QDialog>

class ImageControl;
class PictureBox;
class QLabel;
class QPlainTextEdit;
class ShapeControl;

class Form5 : public QDialog {
    Q_OBJECT
public:
    explicit Form5(QWidget* owner = nullptr);

    // The gradient of the Bible panel, the pictures and the text.
    void Form_Load();
    void PaintBiblePanel();
    void Image1_Click();
    void Picture3_Click();
    void Image4_Click();

    // The window's back colour and Text1's.
    void setBackColour(const QColor& colour);

    // The colour of the Bible panel's line at the running value c.
    static QColor panelShade(double c);

    ImageControl* Image1 = nullptr; // the rosary
    ShapeControl* Shape2 = nullptr; // its frame
    PictureBox* Picture2 = nullptr; // the frame of the Bible panel
    PictureBox* Picture3 = nullptr; // the Bible panel
    QLabel* Label2 = nullptr;       // "The Holy Bible"
    ImageControl* Image4 = nullptr; // the Bible
    QPlainTextEdit* Text1 = nullptr;
};

namespace rosary {

// The "Holy Rosary" command: the window opens over its owner in the window background colour and the
// call returns once it has closed.
void HolyRosaryCommand(QWidget* owner);

} // namespace rosary

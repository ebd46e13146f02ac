#pragma once
// Form8: the Handout window. One complete message selected on the reader page becomes a picture: a
// small devotional picture, the bold title and the message's text in the reader's font. Its icons save
// the picture as a BMP file in the app folder (named after the message's date), compose it again from
// the reader's current selection, and open the saved file with the system's program.
#include "features/handout/handout_rules.h"
#include "platform/control_array.h"
#include "platform/design_look.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class AutoLabel;
class ImageControl;
class PictureBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace handout {

// Everything a composition reads of the reader window, gathered once when it starts.
struct Source {
    Selection selection;
    QString fontName = QStringLiteral("Times New Roman"); // the page's font
    double fontSize = 12;
    QColor textColour = design::kInk; // the colour of the reader's Text2
    double highlightHeight = 0;       // twips
    QImage picture;                   // the reader's PictureStMaryMsg; the program's own when null
};

// Gathers the reader's current selection: called by the handout button and by Refresh.
using Gatherer = std::function<Source()>;

} // namespace handout

class Form8 : public QWidget {
    Q_OBJECT
public:
    explicit Form8(handout::Gatherer gather, QWidget* parent = nullptr);

    void Form_Load();
    // Composes the handout from the reader's current selection (the window's Command1). False when the
    // selection is refused; then the window and its handout stay as they were.
    bool ComposeHandout();
    // The same from a source already gathered.
    bool ComposeHandout(const handout::Source& source);
    void setGatherer(handout::Gatherer gather) { gather_ = std::move(gather); }

    void ImageMenu_Click(int index);
    void ImageMenu_MouseDown(int index);
    void ImageMenu_MouseUp(int index);
    void Timer1_Timer();

    // Save: the picture as a BMP file in the app folder. False (after telling the user why) when the
    // file could not be written.
    bool SaveHandout();
    // Open: the saved file with the system's program, saving it first when there is none yet.
    void OpenHandout();
    // Print: the picture on paper, centred and scaled to it with its proportions.
    void PrintHandout();

    ControlArray<ImageControl> ImageMenu; // 0 Save, 1 Refresh, 2 Open
    ImageControl* ImagePrint = nullptr;
    QLineEdit* TextPopup = nullptr;
    PictureBox* PictureExportMessage = nullptr;
    AutoLabel* LabelMsgWidth = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* Command1 = nullptr;

    QString handoutFileName;
    QString restoreText;
    std::array<QPointF, 3> iconHomePositions;

private:
    void drawHandout(const handout::Source& source, const handout::Check& check);
    void showComposed();
    handout::Gatherer gather_;
};

namespace handout {

// The reader's handout button. With a selection showing, the Handout window (created on first use)
// composes it; otherwise the user is asked to select text first.
void ImageHandout_Click(const Gatherer& gather);

// The Handout window while it is open; nullptr once it has been closed.
Form8* handoutWindow();

} // namespace handout

#pragma once
// Form7: the viewer window. It lists the saved search logs (the HTML pages in the search log folder)
// and shows the chosen page in the program's browser, with Back and Forward buttons. The search opens
// it on a fresh search page; the "Search Logs" command of the View menu opens it on the list.
#include "platform/control_array.h"

#include <QCoreApplication>
#include <QWidget>

class BrowserControl;
class FileListBox;
class ImageControl;
class PictureBox;
class QLabel;
class QPushButton;

class Form7 : public QWidget {
    Q_OBJECT
public:
    explicit Form7(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Resize();
    void Form_Activate();
    void Form_Paint();
    // Places the list, the browser, the buttons and the picture from the client size.
    void ArrangeViewer();

    void File1_Click();
    void File1_MouseMove();
    void Command1_Click();
    void PictureFilScrollH_Click(int index);
    void CommandToolBar_Click(int index);
    void WebBrowser1_CommandStateChange(int command, bool enable);
    // A double click on a paragraph of the page: said to whoever shows the messages (messageChosen).
    void WebBrowser1_ParagraphDoubleClick(const QString& text);

    // ---- controls
    PictureBox* PictureMenu = nullptr;            // the menu strip with its gradient
    QLabel* Label1 = nullptr;                     // " Files"
    QPushButton* Command1 = nullptr;              // deletes the selected file
    ControlArray<QPushButton> CommandToolBar;     // 0 Back, 1 Forward
    FileListBox* File1 = nullptr;                 // the saved search logs
    ControlArray<ImageControl> PictureFilScrollH; // 0 shifts the list back, 1 shifts it left
    PictureBox* Picture3 = nullptr;               // frame of the picture
    ImageControl* Image4 = nullptr;               // the decorative picture
    BrowserControl* WebBrowser1 = nullptr;

    // The width ArrangeViewer last gave the list; the sideways shift works from it.
    double normalListWidth = 0;

signals:
    // The user double-clicked a paragraph of the shown page; `shown` is its text as the page shows it.
    void messageChosen(const QString& shown);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void createControls();
    void wireControls();
};

namespace viewer {

// The caption of the viewer while it is shown.
inline QString searchLogsCaption() {
    return QCoreApplication::translate("Kestrava", "Search Logs");
}

// The viewer window while it exists; nullptr once it has been closed.
Form7* viewerWindow();

// The viewer, created (and loaded, hidden) when it does not exist yet.
Form7* touchViewer();

// The View menu's "Search Logs": the viewer on the list of saved logs, or a message when there is none.
// A viewer already shown is only restored to its normal size and brought to the front. Returns the viewer
// when it is shown, nullptr when there was nothing to list.
Form7* ShowSearchLogs();

// The search's opener: the viewer shows the page (a full path), its list the saved logs, and the
// browser with its Back and Forward buttons. A viewer minimised or behind other windows comes to the front.
// Returns the viewer.
Form7* ShowPage(const QString& path);

} // namespace viewer

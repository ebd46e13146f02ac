#pragma once
// Form2: the document window. It shows one of the two documents the program carries, the overview
// page or the messages in other languages, in its browser control. Each document command writes its
// files into the app folder and opens a new window on them.
#include <QString>
#include <QWidget>

class BrowserControl;
class PictureBox;

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    BrowserControl* WebBrowser1 = nullptr;
};

namespace documents {

// The files written into the app folder.
inline const QString kStMaryFile = QStringLiteral("StMaryKesv.bmp");
inline const QString kBackgroundFile = QStringLiteral("BackGround.bmp");
inline const QString kOverviewFile = QStringLiteral("KesvOverview.html");
inline const QString kOtherLanguagesFile = QStringLiteral("OurLadyMessages.mht");

// Closes the document window if it is open.
void CloseDocumentWindow();

// "Overview of Kestrava": the reader window's panel picture, mirrored, as StMaryKesv.bmp, the cell
// background as BackGround.bmp and the overview page beside them, then the page in a new window. The
// picture is mirrored on the box's own drawing; the box's picture stays as it is.
void OverviewCommand(PictureBox* pictureStMary);

// "Other Languages Messages": the web archive, then the archive in a new window.
void OtherLanguagesCommand();

// The document window while it is open; nullptr once it has been closed.
Form2* documentWindow();

} // namespace documents

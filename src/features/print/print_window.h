#pragma once
// The Print window (Ctrl+P, File > Print…): what to print (the selection, the message, a year, the
// messages of the last search, the whole collection), on which paper, and then the system's print box,
// the preview, or a PDF file saved whole. It reads the page only through the Source it is given.
#include "features/print/print_layout.h"
#include "features/print/print_range.h"

#include <QDialog>
#include <QImage>
#include <QPageSize>

#include <functional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace print {

// What printing reads of the reader, gathered when the window opens.
struct Source {
    ParagraphTable table;
    PageSelection selection;
    int clickedLine = 0;                    // the message of the selection holds it
    int topLine = 1;                        // without a selection, the message at the top of the page
    std::vector<search::ParagraphHit> hits; // the last search's
    QString title;                          // the collection's title, at the head of every page
    qreal fontPoints = 12;
};

// The message at the top of the page: the paragraph the top line belongs to, or the first one below it
// when the top line is a blank line or a year line.
Range messageAtTop(const ParagraphTable& table, int topLine);

// The margins of the printed page, in millimetres.
QMarginsF paperMargins();

// Sets a printer or PDF writer up for the paper: its size, portrait, the margins.
void setUpPaper(QPagedPaintDevice* device, QPageSize::PageSizeId paper);

// Writes the range as a PDF file, whole: the file appears only complete, and a failure leaves no file
// (nor a part of one). False with *error (the reason) when it could not be written.
bool savePdf(const QString& path, const Range& range, const QString& title, QPageSize::PageSizeId paper,
             qreal fontPoints, QString* error);

// A picture (a handout) on one page, centred and scaled to the printable area with its proportions,
// never larger than its own size at the screen's resolution. False when nothing could be drawn.
bool printPicture(QPagedPaintDevice* device, const QImage& picture);
// The handout's Print button: the system's print box, then the picture on the printer chosen.
void PrintPictureCommand(const QImage& picture, QWidget* parent);

class PrintWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintWindow(Source source, QWidget* parent = nullptr);
    ~PrintWindow() override;

    // The range the window's choice stands for now.
    Range chosenRange() const;
    QPageSize::PageSizeId chosenPaper() const;

    void CommandPrint_Click();
    void CommandPreview_Click();
    void CommandPdf_Click();

private:
    // The name a PDF file of the chosen range is proposed under.
    QString proposedPdfName() const;
    void ComboYears_Changed();

    Source source_;
    QButtonGroup* choices_ = nullptr;
    QRadioButton* OptionSelection = nullptr;
    QRadioButton* OptionMessage = nullptr;
    QRadioButton* OptionYear = nullptr;
    QComboBox* ComboYears = nullptr;
    QRadioButton* OptionHits = nullptr;
    QRadioButton* OptionWhole = nullptr;
    QComboBox* ComboPaper = nullptr;
    QPushButton* CommandPrint = nullptr;
    QPushButton* CommandPreview = nullptr;
    QPushButton* CommandPdf = nullptr;
    QPushButton* CommandClose = nullptr;
    QLabel* LabelStatus = nullptr;
};

using Gatherer = std::function<Source()>;

// Ctrl+P and File > Print…: the Print window over `parent`, modal, with what the page shows now.
void PrintCommand(const Gatherer& gather, QWidget* parent);

} // namespace print

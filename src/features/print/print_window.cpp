/*
 * Builds the Print dialog and the functions behind it. The radio buttons in one group each pick a
 * Range out of the Source kept by the window, and a combo picks the paper. Each command lays the
 * range out with PrintLayout and draws it with printPages, on a printer, a preview or a PDF writer
 * in memory. chosenRange and chosenPaper are read only when a command runs, so the choice in force
 * at that moment is what gets printed. printPicture puts one image on a single page, and
 * PrintCommand builds the window from the gatherer and runs it modally.
 */
#include "features/print/print_window.h"

#include "features/print/print_prompts.h"
#include "platform/app_folder.h"
#include "platform/dialogs.h"
#include "platform/modal.h"
#include "platform/text_file.h"
#include "platform/vb_math.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace print {

namespace {

// The longest a message's beginning is shown beside its choice when it has no date.
constexpr qsizetype kShownBeginning = 40;
// The resolution of a saved PDF: fine enough for the text's widths to be those of the font.
constexpr int kPdfResolution = 1200;

// The text beside the message choice: the date dateOf finds in the range's first piece, or else
// that piece's printed text cut to kShownBeginning characters plus an ellipsis. A 55-character
// beginning shows as its first 40 and "…". An empty range gives an empty string, and the
// constructor disables the choice for it.
QString shownBeginning(const Range& range) {
    if (range.pieces.empty()) return {};
    const Piece& piece = range.pieces.front();
    if (const QString date = dateOf(piece.text); !date.isEmpty()) return date;
    QString text = printedText(piece).text;
    if (text.size() > kShownBeginning) text = text.left(kShownBeginning) + QStringLiteral("…");
    return text;
}

// The year the message at the top of the page belongs to.
QString yearAt(const ParagraphTable& table, int line) {
    QString year;
    for (int i = 1; i <= std::min(line, table.count) && i < table.paragraphs.size(); ++i)
        if (vbmath::isYearLine(table.paragraphs.at(i))) year = vbmath::trimSpaces(table.paragraphs.at(i));
    return year;
}

// A file name's stem from a text: the characters a file name may hold.
QString fileStem(const QString& text) {
    QString stem;
    // Letters, digits, spaces and hyphens are kept, and each other character becomes a space.
    // simplified then trims the ends and folds runs of spaces, so "Letters: 2001/02" gives
    // "Letters 2001 02".
    for (const QChar c : text)
        stem += (c.isLetterOrNumber() || c == u' ' || c == u'-') ? c : QChar(u' ');
    return stem.simplified();
}

} // namespace

Range messageAtTop(const ParagraphTable& table, int topLine) {
    for (int line = std::max(1, topLine); line <= table.count; ++line) {
        const int entry = entryHolding(table, line);
        if (entry == 0) continue;
        const bool blank = vbmath::trimSpaces(table.displayLines.value(line)).isEmpty();
        if (blank || vbmath::isYearLine(table.paragraphs.at(entry))) continue;
        return messageAt(table, line);
    }
    // Every line to the end was skipped: the message at the top line itself is used.
    return messageAt(table, topLine);
}

QMarginsF paperMargins() {
    return {20, 15, 20, 15};
}

void setUpPaper(QPagedPaintDevice* device, QPageSize::PageSizeId paper) {
    device->setPageLayout(
        QPageLayout(QPageSize(paper), QPageLayout::Portrait, paperMargins(), QPageLayout::Millimeter));
}

bool savePdf(const QString& path, const Range& range, const QString& title, QPageSize::PageSizeId paper,
             qreal fontPoints, QString* error) {
    // The whole PDF is drawn into memory first, so a drawing failure returns before the path is
    // touched. The writer lives in the inner block and is gone before its bytes are written.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("Kestrava Messages"));
        writer.setTitle(title);
        setUpPaper(&writer, paper);
        PaperLook look;
        look.bodyPoints = fontPoints;
        const PrintLayout layout(range, title, &writer, printableArea(&writer), look);
        // On failure no file is written, and *error is set only when a pointer was given.
        if (!printPages(&writer, layout)) {
            if (error) *error = QCoreApplication::translate("Kestrava", "The pages could not be drawn.");
            return false;
        }
    }
    // Written whole: a temporary file beside it, then a rename.
    return textfile::writeBytes(path, bytes.data(), error);
}

bool printPicture(QPagedPaintDevice* device, const QImage& picture) {
    if (picture.isNull()) return false;
    QPainter painter;
    if (!painter.begin(device)) return false;
    const QSizeF area = printableArea(device);
    // Its size on the screen, in the device's units, is the largest it is printed at.
    const qreal perPixel = device->logicalDpiX() / 96.0;
    // The logical size is the pixel size over the device pixel ratio, and logicalDpiX/96 turns it
    // into device units. A 1200×800 image at ratio 2 is 600×400, which is 7500×5000 on a device of
    // 1200 logical dpi.
    QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatio() * perPixel;
    // Only a picture larger than the area is scaled, down and keeping its proportions; a smaller
    // one is never enlarged.
    if (size.width() > area.width() || size.height() > area.height()) size.scale(area, Qt::KeepAspectRatio);
    // Centred by splitting the spare width and height equally on both sides.
    const QRectF target(QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
                        size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    return painter.end();
}

void PrintPictureCommand(const QImage& picture, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QCoreApplication::translate("Kestrava", "Handout"));
    // A cancelled print box prints nothing and shows no message.
    if (!choosePrinter(&printer, parent)) return;
    if (!printPicture(&printer, picture))
        dialogs::messageBox(QCoreApplication::translate("Kestrava", "The pages could not be printed."),
                            dialogs::Buttons::Ok, dialogs::Icon::Exclamation,
                            QCoreApplication::translate("Kestrava", "Print"));
}

PrintWindow::PrintWindow(Source source, QWidget* parent) : QDialog(parent), source_(std::move(source)) {
    setObjectName(QStringLiteral("FormPrint"));
    setWindowTitle(QCoreApplication::translate("Kestrava", "Print"));
    auto* layout = new QVBoxLayout(this);

    auto* what = new QLabel(QCoreApplication::translate("Kestrava", "What to print:"), this);
    layout->addWidget(what);
    choices_ = new QButtonGroup(this);
    // Adds a radio button to the group, which allows one checked at a time, and to the column, in
    // call order.
    const auto option = [this, layout](const QString& name, const QString& caption) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(name);
        choices_->addButton(button);
        layout->addWidget(button);
        return button;
    };
    const Range selected = selection(source_.table, source_.selection);
    // chosenRange makes the same choice between the clicked line and the top line, so the caption
    // names the range that will be printed.
    const Range message = source_.selection.shown ? messageAt(source_.table, source_.clickedLine)
                                                  : messageAtTop(source_.table, source_.topLine);
    OptionSelection =
        option(QStringLiteral("OptionSelection"), QCoreApplication::translate("Kestrava", "The selection"));
    OptionSelection->setEnabled(!selected.pieces.empty());
    OptionMessage =
        option(QStringLiteral("OptionMessage"),
               QCoreApplication::translate("Kestrava", "The message: %1").arg(shownBeginning(message)));
    OptionMessage->setEnabled(!message.pieces.empty());

    auto* yearRow = new QHBoxLayout;
    OptionYear = new QRadioButton(QCoreApplication::translate("Kestrava", "The year:"), this);
    OptionYear->setObjectName(QStringLiteral("OptionYear"));
    choices_->addButton(OptionYear);
    ComboYears = new QComboBox(this);
    ComboYears->setObjectName(QStringLiteral("ComboYears"));
    ComboYears->addItems(years(source_.table));
    // The year first shown is the one above the clicked line when a selection is shown, and above
    // the top line otherwise.
    ComboYears->setCurrentText(
        yearAt(source_.table, source_.selection.shown ? source_.clickedLine : source_.topLine));
    OptionYear->setEnabled(ComboYears->count() > 0);
    yearRow->addWidget(OptionYear);
    yearRow->addWidget(ComboYears);
    yearRow->addStretch();
    layout->addLayout(yearRow);
    // activated comes only from the user's choice, not from the setCurrentText above, so picking a
    // year checks the year choice without opening on it.
    connect(ComboYears, &QComboBox::activated, this, [this] { ComboYears_Changed(); });

    OptionHits = option(QStringLiteral("OptionHits"),
                        QCoreApplication::translate("Kestrava", "The messages of the last search (%1)")
                            .arg(source_.hits.size()));
    OptionHits->setEnabled(!source_.hits.empty());
    // The whole collection is never disabled, which makes it the last fallback for the first
    // choice.
    OptionWhole = option(QStringLiteral("OptionWhole"),
                         QCoreApplication::translate("Kestrava", "The whole collection"));

    auto* paperRow = new QHBoxLayout;
    auto* paperCaption = new QLabel(QCoreApplication::translate("Kestrava", "Paper:"), this);
    ComboPaper = new QComboBox(this);
    ComboPaper->setObjectName(QStringLiteral("ComboPaper"));
    ComboPaper->addItem(QCoreApplication::translate("Kestrava", "A4"), static_cast<int>(QPageSize::A4));
    ComboPaper->addItem(QCoreApplication::translate("Kestrava", "Letter"),
                        static_cast<int>(QPageSize::Letter));
    // Letter, at index 1, opens under a US measurement locale, and A4 otherwise. Each item's data
    // is the QPageSize id that chosenPaper reads back.
    ComboPaper->setCurrentIndex(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? 1 : 0);
    paperCaption->setBuddy(ComboPaper);
    paperRow->addWidget(paperCaption);
    paperRow->addWidget(ComboPaper);
    paperRow->addStretch();
    layout->addLayout(paperRow);

    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setWordWrap(true);
    layout->addWidget(LabelStatus);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // With auto-default off, focusing a button doesn't make it the default, so Enter presses
        // Print wherever the focus is.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    CommandPrint = button(QStringLiteral("CommandPrint"), QCoreApplication::translate("Kestrava", "Print…"));
    CommandPreview =
        button(QStringLiteral("CommandPreview"), QCoreApplication::translate("Kestrava", "Preview…"));
    CommandPdf =
        button(QStringLiteral("CommandPdf"), QCoreApplication::translate("Kestrava", "Save as PDF…"));
    CommandClose = button(QStringLiteral("CommandClose"), QCoreApplication::translate("Kestrava", "Close"));
    CommandPrint->setDefault(true);
    layout->addLayout(buttons);
    connect(CommandPrint, &QPushButton::clicked, this, [this] { CommandPrint_Click(); });
    connect(CommandPreview, &QPushButton::clicked, this, [this] { CommandPreview_Click(); });
    connect(CommandPdf, &QPushButton::clicked, this, [this] { CommandPdf_Click(); });
    // Close rejects the dialog; Print accepts it only after a success; Preview and Save as PDF
    // leave it open.
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);

    // The choice that fits opens first: the selection when there is one, else the message.
    QRadioButton* first = OptionSelection->isEnabled() ? OptionSelection
                          : OptionMessage->isEnabled() ? OptionMessage
                                                       : OptionWhole;
    first->setChecked(true);
    first->setFocus();
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::ComboYears_Changed() {
    // A year picked in the combo also checks its choice.
    OptionYear->setChecked(true);
}

Range PrintWindow::chosenRange() const {
    // Worked out again on each call from the kept Source. Whole collection, and no checked button
    // at all, both fall through to the whole text.
    QAbstractButton* chosen = choices_->checkedButton();
    if (chosen == OptionSelection) return selection(source_.table, source_.selection);
    if (chosen == OptionMessage)
        return source_.selection.shown ? messageAt(source_.table, source_.clickedLine)
                                       : messageAtTop(source_.table, source_.topLine);
    if (chosen == OptionYear) return yearOf(source_.table, ComboYears->currentText());
    if (chosen == OptionHits) return searchHits(source_.table, source_.hits);
    return wholeText(source_.table);
}

QPageSize::PageSizeId PrintWindow::chosenPaper() const {
    // The int stored as item data when the combo was filled.
    return static_cast<QPageSize::PageSizeId>(ComboPaper->currentData().toInt());
}

// The stem is the title plus what tells the choice apart: the year, the range's first date, or the
// translated word for search. The whole collection adds nothing. Title "Letters" with year 1998
// gives "Letters 1998.pdf" in the program's folder.
QString PrintWindow::proposedPdfName() const {
    const Range range = chosenRange();
    QString stem = fileStem(source_.title);
    QAbstractButton* chosen = choices_->checkedButton();
    if (chosen == OptionYear) stem += u' ' + ComboYears->currentText();
    if (chosen == OptionMessage || chosen == OptionSelection) {
        // The date goes through fileStem as well, so its slashes and colons become spaces.
        if (const QString date = fileStem(firstDate(range)); !date.isEmpty()) stem += u' ' + date;
    }
    if (chosen == OptionHits) stem += u' ' + fileStem(QCoreApplication::translate("Kestrava", "Search"));
    return appfolder::file(stem + QStringLiteral(".pdf"));
}

void PrintWindow::CommandPrint_Click() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(source_.title);
    // The paper is set before the print box, so the box opens on it.
    setUpPaper(&printer, chosenPaper());
    if (!choosePrinter(&printer, this)) return; // cancelled: nothing printed, nothing written
    PaperLook look;
    look.bodyPoints = source_.fontPoints;
    // The layout is made only after the print box, because the user may change printer, paper or
    // margins there, and printableArea reads the printer as it stands now.
    const PrintLayout layout(chosenRange(), source_.title, &printer, printableArea(&printer), look);
    if (!printPages(&printer, layout)) {
        dialogs::messageBox(QCoreApplication::translate("Kestrava", "The pages could not be printed."),
                            dialogs::Buttons::Ok, dialogs::Icon::Exclamation,
                            QCoreApplication::translate("Kestrava", "Print"));
        return;
    }
    accept();
}

void PrintWindow::CommandPreview_Click() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(source_.title);
    setUpPaper(&printer, chosenPaper());
    PaperLook look;
    look.bodyPoints = source_.fontPoints;
    // The range is taken once, so a rebuilt layout in the preview shows the same messages.
    const Range range = chosenRange();
    // Made before the preview opens; made again only when the preview's paper or margins change.
    auto layout =
        std::make_unique<PrintLayout>(range, source_.title, &printer, printableArea(&printer), look);
    // Captures layout by reference and replaces it in place, so a layout rebuilt for a new area
    // serves the draws after it.
    showPreview(&printer, this, [&](QPrinter* shown) {
        if (printableArea(shown) != layout->area())
            layout = std::make_unique<PrintLayout>(range, source_.title, shown, printableArea(shown), look);
        printPages(shown, *layout);
    });
    // Frees the layout before the trim below, so its memory is among what goes back.
    layout.reset();
#if defined(__GLIBC__)
    // The preview's pages of a whole collection are tens of megabytes, freed in pieces that the C library
    // would keep for itself: they go back to the system once the preview has closed.
    malloc_trim(0);
#endif
}

void PrintWindow::CommandPdf_Click() {
    QString path = pdfFileName(this, proposedPdfName());
    if (path.isEmpty()) return; // cancelled: no file
    // ".pdf" is added unless the name already ends in it in any case: "notes" becomes "notes.pdf",
    // and "notes.PDF" is kept.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    QString error;
    const QString shown = QDir::toNativeSeparators(path);
    if (!savePdf(path, chosenRange(), source_.title, chosenPaper(), source_.fontPoints, &error)) {
        dialogs::messageBox(
            QCoreApplication::translate("Kestrava", "The messages could not be saved to the file\n%1\n\n%2")
                .arg(shown, error),
            dialogs::Buttons::Ok, dialogs::Icon::Exclamation, QFileInfo(path).fileName());
        return;
    }
    // After a save the window stays open, and the status line names the file.
    LabelStatus->setText(QCoreApplication::translate("Kestrava", "Saved to %1").arg(shown));
}

void PrintCommand(const Gatherer& gather, QWidget* parent) {
    // gather runs once, when the window opens, and the window is destroyed when modal::exec
    // returns.
    PrintWindow window(gather(), parent);
    modal::exec(&window);
}

} // namespace print

/*
 * Routes printing's questions to the system's print box, PDF save box and preview, unless
 * functions installed through setPrompts answer the print and save questions instead. g_prompts is
 * the state they share: an empty function there means the real box is shown. The preview is always
 * the real dialog, run through modal::exec.
 */
#include "features/print/print_prompts.h"

#include "platform/modal.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
// Starts with both functions empty, so the real boxes are used until setPrompts installs answers.
print::Prompts g_prompts;
}

namespace print {

bool choosePrinter(QPrinter* printer, QWidget* parent) {
    if (g_prompts.choosePrinter) return g_prompts.choosePrinter(printer, parent);
    QPrintDialog box(printer, parent);
    box.setWindowTitle(QCoreApplication::translate("Kestrava", "Print"));
    return box.exec() == QDialog::Accepted;
}

QString pdfFileName(QWidget* parent, const QString& proposed) {
    if (g_prompts.pdfFileName) return g_prompts.pdfFileName(parent, proposed);
    QFileDialog box(parent, QCoreApplication::translate("Kestrava", "Save as PDF"), proposed,
                    QCoreApplication::translate("Kestrava", "PDF files (*.pdf)"));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setDefaultSuffix(QStringLiteral("pdf"));
    box.selectFile(proposed);
    // Empty both when the box is cancelled and when it is accepted with no file chosen, so callers
    // treat either as a cancel.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
    return box.selectedFiles().constFirst();
}

void showPreview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog preview(printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(QCoreApplication::translate("Kestrava", "Print Preview"));
    // The preview may call `paint` many times, each time it needs the pages. The connection has
    // the dialog as its context, so it ends with the dialog.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    modal::exec(&preview);
}

Prompts setPrompts(Prompts prompts) {
    // Swapping hands back what was installed before. Passing a default Prompts restores the real
    // boxes.
    std::swap(g_prompts, prompts);
    return prompts;
}

} // namespace print

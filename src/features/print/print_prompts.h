#pragma once
// The boxes printing asks its questions in: the system's print box (which printer, which pages), the
// preview and the save box for a PDF file. Tests put their own answers in place of the first and the
// last; the preview is a modal window like any other (platform/modal.h).
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace print {

struct Prompts {
    // Sets up the printer as the user chooses; false when the user cancels.
    std::function<bool(QPrinter* printer, QWidget* parent)> choosePrinter;
    // The file to save a PDF as, proposed as `proposed`; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& proposed)> pdfFileName;
};

bool choosePrinter(QPrinter* printer, QWidget* parent);
QString pdfFileName(QWidget* parent, const QString& proposed);
// Shows the preview of the printer's pages, drawn by `paint` whenever the preview needs them.
void showPreview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint);

// Installs answers in place of the real boxes (an empty function: the real box); returns those that
// were installed before.
Prompts setPrompts(Prompts prompts);

} // namespace print

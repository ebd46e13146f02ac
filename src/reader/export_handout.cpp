// The exports of the whole collection (the HTML page and the text file of the File menu) and the
// handout of one selected message.
#include "features/export/export_writer.h"
#include "features/handout/handout_pictures.h"
#include "features/handout/handout_window.h"
#include "features/search/search_panel.h"
#include "platform/app_folder.h"
#include "platform/design_look.h"
#include "platform/dialogs.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/shell_open.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "store/message_store.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

using ExportWriter = bool (*)(const QString&, const QStringList&, int, const QString&, QString*);

// Writes one export into the app folder, tells the user where it is and, on OK, opens it with the
// system's program. A file that cannot be written is reported as such, never as saved.
void exportMessages(const QString& fileName, ExportWriter write) {
    const MessageStore& store = messageStore();
    const QString path = appfolder::file(fileName);
    const QString shown = QDir::toNativeSeparators(path);
    QString error;
    if (!write(path, store.paragraphs, store.count, resources::string(101), &error)) {
        dialogs::messageBox(
            QCoreApplication::translate("Kestrava", "The messages could not be saved to the file\n%1\n\n%2")
                .arg(shown, error),
            dialogs::Buttons::Ok, dialogs::Icon::Exclamation, fileName);
        return;
    }
    if (dialogs::messageBox(exportfile::SavedMessage(shown), dialogs::Buttons::OkCancel,
                            dialogs::Icon::Information, fileName) == dialogs::Answer::Ok)
        shell::open(path);
}

} // namespace

void Form1::createExportHandout() {
    PictureStMaryMsg = new PictureBox(this, QStringLiteral("PictureStMaryMsg"));
    PictureStMaryMsg->setDrawnPicture(handoutpictures::stMaryMsg);
    PictureStMaryMsg->autoSizeToPicture();
    PictureStMaryMsg->hide();
}

void Form1::wireExportHandout() {
    connect(ImageHandout, &ImageControl::clicked, this, [this] { ImageHandout_Click(); });
}

void Form1::mSaveMessagestoHTMLFile_Click() {
    exportMessages(exportfile::kHtmlFileName, &exportfile::WriteHtmlExport);
}

void Form1::mSaveMessagestoTextFile_Click() {
    exportMessages(exportfile::kTextFileName, &exportfile::WriteTextExport);
}

handout::Source Form1::HandoutSource() const {
    handout::Source source;
    const MessageStore& store = messageStore();
    source.selection.highlightVisible = !Shape1->isHidden();
    source.selection.start = pageState_.pPic4LineNoStartSelect;
    source.selection.end = pageState_.pPic4LineNoEndSelect;
    source.selection.displayLines = store.displayLines;
    source.selection.paragraphs = store.paragraphs;
    source.selection.count = store.count;
    source.fontName = PictureMessages->drawFont().family();
    source.fontSize = pageState_.fontSize;
    source.textColour = searchPanel_->historyColour();
    source.highlightHeight = twips::height(Shape1);
    source.picture = PictureStMaryMsg->picture();
    return source;
}

// The Handout window keeps the way back to this window for its Refresh icon; should it outlive the
// reader, it finds no selection there.
void Form1::ImageHandout_Click() {
    const QPointer<const Form1> reader(this);
    handout::ImageHandout_Click([reader] { return reader ? reader->HandoutSource() : handout::Source(); });
}

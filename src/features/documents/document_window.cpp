#include "features/documents/document_window.h"

#include "features/accessibility/window_access.h"
#include "features/documents/document_pictures.h"
#include "platform/app_folder.h"
#include "platform/browser_control.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "platform/twips.h"

#include <QBuffer>
#include <QDir>
#include <QPointer>

#include <algorithm>

namespace {
constexpr double kOuterWidth = 9360;
constexpr double kOuterHeight = 7740;
constexpr double kMargin = 90; // around the browser
const QColor kBackColour(0xE0, 0xF1, 0xFF);
const char* const kOverviewCaption = QT_TRANSLATE_NOOP("Kestrava", " Overview of Kestrava");
const char* const kOtherLanguagesCaption = QT_TRANSLATE_NOOP("Kestrava", " Other Languages Messages");
constexpr int kOverviewResource = 102;
constexpr int kOtherLanguagesResource = 104;

QPointer<Form2> g_window;

// A file that cannot be written leaves no window: the user learns which file and why instead.
void reportUnwritten(const QString& path, const QString& reason, const QString& caption) {
    dialogs::messageBox(QCoreApplication::translate(
                            "Kestrava", "The file\n%1\ncould not be written, so the document cannot be shown."
                                        "\n\n%2")
                            .arg(QDir::toNativeSeparators(path), reason),
                        dialogs::Buttons::Ok, dialogs::Icon::Exclamation, caption.trimmed());
}

// Writes a custom resource's bytes to a file of the app folder, whole.
bool writeResource(int id, const QString& path, QString* error) {
    bool found = false;
    const QByteArray bytes = resources::custom(id, &found);
    if (!found) {
        *error = QCoreApplication::translate("Kestrava", "The program carries no document %1.").arg(id);
        return false;
    }
    return textfile::writeBytes(path, bytes, error);
}

// Writes a picture as a bitmap file, whole.
bool writeBitmap(const QImage& picture, const QString& path, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP")) {
        *error = QCoreApplication::translate("Kestrava", "The picture could not be made into a bitmap.");
        return false;
    }
    return textfile::writeBytes(path, bytes, error);
}

void showDocument(const QString& path, const QString& caption) {
    auto* window = new Form2();
    g_window = window;
    window->WebBrowser1->Navigate(path);
    window->setWindowTitle(caption);
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

Form2::Form2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette own = palette();
    own.setColor(QPalette::Window, kBackColour);
    setPalette(own);
    setAutoFillBackground(true);
    twips::setWindowSize(this, kOuterWidth, kOuterHeight);
    setFixedSize(size());

    // The browser as designed, but inside the client area with the same margin on every side: today's
    // title bars leave less room than the design's window had, and its foot would be cut off.
    WebBrowser1 = new BrowserControl(this, QStringLiteral("WebBrowser1"));
    twips::setGeometry(WebBrowser1, kMargin, kMargin,
                       std::min(9195.0, twips::clientWidth(this) - 2 * kMargin),
                       std::min(7485.0, twips::clientHeight(this) - 2 * kMargin));
    twips::centreOnScreen(this);
    windowaccess::closeOnEscape(this);
}

namespace documents {

Form2* documentWindow() {
    return g_window;
}

void CloseDocumentWindow() {
    if (Form2* open = g_window) {
        open->close();
        g_window = nullptr;
    }
}

void OverviewCommand(PictureBox* pictureStMary) {
    // Every file is replaced whole (a temporary file, then a rename), so none is deleted first: a
    // browser never finds half a page or a missing picture, and a failed write leaves the old file.
    const double width = twips::width(pictureStMary);
    pictureStMary->PaintPicture(pictureStMary->picture(), width, 0, -width, twips::height(pictureStMary));
    QString error;
    const QString stMary = appfolder::file(kStMaryFile);
    if (!pictureStMary->SavePicture(stMary, &error))
        return reportUnwritten(stMary, error, translation::shown(kOverviewCaption));
    const QString background = appfolder::file(kBackgroundFile);
    if (!writeBitmap(documentpictures::background(), background, &error))
        return reportUnwritten(background, error, translation::shown(kOverviewCaption));
    const QString page = appfolder::file(kOverviewFile);
    if (!writeResource(kOverviewResource, page, &error))
        return reportUnwritten(page, error, translation::shown(kOverviewCaption));
    showDocument(page, translation::shown(kOverviewCaption));
}

void OtherLanguagesCommand() {
    QString error;
    const QString archive = appfolder::file(kOtherLanguagesFile);
    if (!writeResource(kOtherLanguagesResource, archive, &error))
        return reportUnwritten(archive, error, translation::shown(kOtherLanguagesCaption));
    showDocument(archive, translation::shown(kOtherLanguagesCaption));
}

} // namespace documents

#include "platform/browser_control.h"

#include "platform/html_text.h"
#include "platform/shell_open.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

const QString kBlank = QStringLiteral("about:blank");

// Reads a regular file of a bounded size; a device, a pipe or a folder named by a page is not read.
bool readRegularFile(const QString& path, QByteArray* bytes, QString* error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QCoreApplication::translate("Kestrava", "The file does not exist.");
        return false;
    }
    if (!info.isFile()) {
        *error = QCoreApplication::translate("Kestrava", "This is not a file.");
        return false;
    }
    if (info.size() > BrowserControl::kMaxFileBytes) {
        *error = QCoreApplication::translate("Kestrava", "The file is too large to be shown.");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // One byte more than the file's size shows a file that grew past the limit meanwhile, without
    // reserving the limit's worth of memory for every page.
    *bytes = file.read(std::min<qint64>(info.size(), BrowserControl::kMaxFileBytes) + 1);
    if (bytes->size() > info.size() && file.error() == QFileDevice::NoError)
        bytes->append(file.read(BrowserControl::kMaxFileBytes + 1 - bytes->size()));
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    if (bytes->size() > BrowserControl::kMaxFileBytes) {
        *error = QCoreApplication::translate("Kestrava", "The file is too large to be shown.");
        return false;
    }
    return true;
}

bool isArchive(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"mht" || suffix == u"mhtml";
}

// The local files a link may lead to inside the control: pages and web archives.
bool isPage(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"html" || suffix == u"htm" || isArchive(path);
}

QString failurePage(const QString& path, const QString& reason) {
    return QStringLiteral("<html><body><p><b>%1</b></p><p>%2</p><p>%3</p></body></html>")
        .arg(QCoreApplication::translate("Kestrava", "This page cannot be shown."))
        .arg(htmltext::escape(QDir::toNativeSeparators(path)), htmltext::escape(reason));
}

// A page as the control shows it: its rules in their colours, and no box for a control character.
QString shownPage(const QString& html) {
    return htmltext::colourRules(htmltext::withoutControls(html));
}

QUrl withoutFragment(const QUrl& url) {
    return url.adjusted(QUrl::RemoveFragment);
}

} // namespace

BrowserControl::BrowserControl(QWidget* parent, const QString& name) : QTextBrowser(parent) {
    setObjectName(name);
    // Every link comes to followLink: local pages are followed here, web addresses leave the program.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    setFont(font);
    document()->setDefaultFont(font);
    connect(this, &QTextBrowser::anchorClicked, this, &BrowserControl::followLink);
    connect(this, &QTextBrowser::forwardAvailable, this,
            [this](bool on) { emit CommandStateChange(NavigateForward, on); });
    connect(this, &QTextBrowser::backwardAvailable, this,
            [this](bool on) { emit CommandStateChange(NavigateBack, on); });
}

void BrowserControl::Navigate(const QString& path) {
    const QUrl url = path == kBlank ? QUrl(kBlank) : QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // The same address again would be skipped as unchanged: it is read again in place.
    if (withoutFragment(url) == withoutFragment(source()))
        reload();
    else
        setSource(url);
}

void BrowserControl::GoBack() {
    backward();
}

void BrowserControl::GoForward() {
    forward();
}

QString BrowserControl::LocationPath() const {
    const QUrl url = source();
    if (url.isEmpty()) return {};
    if (url.isLocalFile()) return QDir::toNativeSeparators(url.toLocalFile());
    return url.toString();
}

void BrowserControl::followLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto") {
        shell::open(url.toString(QUrl::FullyEncoded));
        return;
    }
    if (withoutFragment(url) == withoutFragment(source()) && url.hasFragment()) {
        scrollToAnchor(url.fragment());
        return;
    }
    if (url.isLocalFile() && isPage(url.toLocalFile())) setSource(url);
    // Anything else (other schemes, local files that are not pages) is not followed.
}

void BrowserControl::mouseDoubleClickEvent(QMouseEvent* e) {
    QTextBrowser::mouseDoubleClickEvent(e); // selects the word, as before
    if (e->button() != Qt::LeftButton) return;
    const QTextBlock block = cursorForPosition(e->position().toPoint()).block();
    if (block.isValid()) emit ParagraphDoubleClick(block.text());
}

QVariant BrowserControl::loadResource(int type, const QUrl& name) {
    // A reference may arrive as the page wrote it or resolved against the page's address.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (type == QTextDocument::HtmlResource) return loadPage(url);
    const webarchive::Part* part = archivePart(name);
    if (!part && url != name) part = archivePart(url);
    if (type == QTextDocument::ImageResource) return loadPicture(url, part);
    if (type == QTextDocument::StyleSheetResource) {
        if (part) return htmltext::decodePage(part->body, part->charset);
        QByteArray bytes;
        QString error;
        if (url.isLocalFile() && readRegularFile(url.toLocalFile(), &bytes, &error))
            return htmltext::decodePage(bytes);
    }
    return {};
}

QVariant BrowserControl::loadPage(const QUrl& url) {
    archive_ = webarchive::Archive();
    archiveFolder_.clear();
    if (url == QUrl(kBlank)) return QStringLiteral("<html><body></body></html>");
    if (!url.isLocalFile())
        return failurePage(url.toString(),
                           QCoreApplication::translate("Kestrava", "Only local pages are shown here."));

    const QString path = url.toLocalFile();
    QByteArray bytes;
    QString error;
    if (!readRegularFile(path, &bytes, &error)) return failurePage(path, error);
    if (!isArchive(path)) return shownPage(htmltext::decodePage(bytes));

    webarchive::Archive archive;
    if (!webarchive::parse(bytes, &archive, &error)) return failurePage(path, error);
    archive_ = archive;
    archiveFolder_ = QFileInfo(path).absolutePath();
    const webarchive::Part* page = archive_.page();
    return shownPage(htmltext::decodePage(page->body, page->charset));
}

// The part of the archive shown that a resolved address names. The renderer resolves the page's
// references against the archive file's folder; the reference as the page wrote it is what the archive
// knows.
const webarchive::Part* BrowserControl::archivePart(const QUrl& url) const {
    if (archive_.parts.isEmpty()) return nullptr;
    if (const webarchive::Part* part = archive_.find(url.toString())) return part;
    if (url.isLocalFile() && !archiveFolder_.isEmpty()) {
        const QString relative = QDir(archiveFolder_).relativeFilePath(url.toLocalFile());
        if (const webarchive::Part* part = archive_.find(relative)) return part;
    }
    return nullptr;
}

QVariant BrowserControl::loadPicture(const QUrl& url, const webarchive::Part* part) {
    QImage picture;
    if (part) {
        picture = QImage::fromData(part->body);
    } else if (url.isLocalFile()) {
        QByteArray bytes;
        QString error;
        if (readRegularFile(url.toLocalFile(), &bytes, &error)) picture = QImage::fromData(bytes);
    }
    if (picture.isNull()) return {};
    return picture;
}

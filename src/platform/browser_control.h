#pragma once
// The program's HTML browser: shows local pages (HTML files and single-file web archives) inside a
// window, with its own history of visited pages. It reads every file itself: pages without a declared
// character set are Windows-1252, pictures are found next to the page or inside the archive. Web
// addresses go to the system's browser; the program itself never reaches the network.
#include "platform/web_archive.h"

#include <QTextBrowser>

class BrowserControl : public QTextBrowser {
    Q_OBJECT
public:
    // Commands whose availability the command-state signal reports.
    enum Command { NavigateForward = 1, NavigateBack = 2 };
    // Larger files are not read: a page can name any path, and nothing the program shows comes near it.
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;

    explicit BrowserControl(QWidget* parent = nullptr, const QString& name = QString());

    // Loads and shows a local file given by its full path, or the empty page "about:blank". The page is
    // always read again, also when it is the one already shown (it may have been rewritten since).
    void Navigate(const QString& path);
    void GoBack();
    void GoForward();
    // The full path of the page shown, or "about:blank"; empty before the first navigation.
    QString LocationPath() const;

signals:
    // The availability of going forward (command 1) or back (command 2) changed.
    void CommandStateChange(int command, bool enable);
    // A double click on the page, with the text of the paragraph under the mouse as the page shows it.
    void ParagraphDoubleClick(const QString& text);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void followLink(const QUrl& url);
    QVariant loadPage(const QUrl& url);
    QVariant loadPicture(const QUrl& url, const webarchive::Part* part);
    const webarchive::Part* archivePart(const QUrl& url) const;

    // The archive of the page shown when it is a web archive; its pictures come from here.
    webarchive::Archive archive_;
    QString archiveFolder_;
};

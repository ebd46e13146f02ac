// The yardstick of the memory and start-up scripts: a plain Qt window holding a QTextBrowser with the
// whole message text, in the page's font, at the reader's first size. It uses the same Qt, the same
// style and the same fonts as the reader, and nothing else.
#include "platform/code_page.h"
#include "platform/first_paint.h"
#include "platform/resources.h"

#include <QApplication>
#include <QTextBrowser>

int main(int argc, char* argv[]) {
    firstpaint::stage("main");
    QApplication app(argc, argv);
    firstpaint::stage("application");
    QTextBrowser browser;
    browser.setWindowTitle(QStringLiteral("Kestrava bare window"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    browser.setFont(font);
    browser.setPlainText(cp1252::decode(resources::custom(101)));
    browser.resize(785, 521); // the reader's first client size, in pixels at 96 DPI
    firstpaint::markOnce(browser.viewport(), "bare");
    browser.show();
    return QApplication::exec();
}

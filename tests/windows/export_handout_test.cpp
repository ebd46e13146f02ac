// The exports of the File menu and the handout button, driven with mouse events on the reader window.
#include "features/handout/handout_window.h"
#include "platform/auto_label.h"
#include "platform/clipboard.h"
#include "platform/code_page.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/shell_open.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/reader_window.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/menu_driver.h"
#include "windows/reader_fixture.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>

using testsupport::bytesOf;

namespace {

QPoint at(const Form1* f, int row, double x = 1500, double within = 0.5) {
    return {twips::toPixelsX(x), twips::toPixelsY((row + within) * f->pageState().lineHeight)};
}

// Selects display lines first..last with the mouse: the page shows them from its top row, a press on
// the first, a drag down, a release on the row after the last.
void selectLines(Form1* f, int first, int last) {
    f->ShowLineAtTop(first);
    QWidget* page = control<PictureBox>(f, "PictureMessages");
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, at(f, 0, 900));
    for (int row = 0; row <= last - first + 1; ++row) {
        const QPointF p(at(f, row));
        QMouseEvent e(QEvent::MouseMove, p, page->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(page, &e);
    }
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, at(f, last - first + 1));
}

struct Message {
    int first = 0;
    int last = 0;
};

// A message of the shipped text of at least `lines` display lines, every line longer than four
// characters, whose first line is a date, a blank and the quoted text.
Message messageOf(int lines, int from = 1) {
    const MessageStore& s = messageStore();
    for (int i = from; i <= s.count; ++i) {
        if (s.paragraphs.at(i).isEmpty() || !s.line(i).contains(QStringLiteral(" \""))) continue;
        const qsizetype period = s.line(i).indexOf(u'.');
        if (period >= 0 && period < s.line(i).indexOf(u'"')) continue;
        int last = i;
        while (last < s.count && !s.line(last + 1).isEmpty() && s.paragraphs.at(last + 1).isEmpty())
            ++last;
        bool longLines = true;
        for (int j = i; j <= last; ++j)
            longLines = longLines && s.line(j).size() > 4;
        if (last - i + 1 >= lines && longLines) return {i, last};
    }
    return {};
}

// A message of the shipped text whose first line is a date, a blank and the quoted text, and whose last
// display line, as the store wrapped it, holds four characters or fewer.
Message messageEndingShort() {
    const MessageStore& s = messageStore();
    for (int i = 1; i <= s.count; ++i) {
        if (s.paragraphs.at(i).isEmpty() || !s.line(i).contains(QStringLiteral(" \""))) continue;
        const qsizetype period = s.line(i).indexOf(u'.');
        if (period >= 0 && period < s.line(i).indexOf(u'"')) continue;
        int last = i;
        while (last < s.count && !s.line(last + 1).isEmpty() && s.paragraphs.at(last + 1).isEmpty())
            ++last;
        if (last > i && s.line(last).size() <= 4) return {i, last};
    }
    return {};
}

} // namespace

class ExportHandoutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theExportsOfTheFileMenuWriteTheCollectionAndOpenItOnOk();
    void anExportThatCannotBeWrittenIsReported();
    void aSelectedMessageBecomesAHandoutSavedUnderItsDate();
    void aMessageEndingInAShortPieceBecomesAHandout();
    void aSelectionThatIsNotOneMessageIsRefused();

private:
    std::unique_ptr<ReaderFixture> reader_;
    std::unique_ptr<ScriptedDialogs> boxes_;
    QStringList opened_;
    Form1* f = nullptr;
};

void ExportHandoutTest::init() {
    reader_ = std::make_unique<ReaderFixture>();
    boxes_ = std::make_unique<ScriptedDialogs>();
    f = reader_->form();
    opened_.clear();
    shell::setOpener([this](const QString& target) {
        opened_.append(target);
        return true;
    });
}

void ExportHandoutTest::cleanup() {
    QCOMPARE(boxes_->unexpected, 0);
    delete handout::handoutWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::setOpener({});
    boxes_.reset();
    reader_.reset();
}

void ExportHandoutTest::theExportsOfTheFileMenuWriteTheCollectionAndOpenItOnOk() {
    const MessageStore& store = messageStore();
    QString lastMessage;
    for (int i = store.count; i >= 1 && lastMessage.isEmpty(); --i)
        lastMessage = store.paragraphs.at(i);
    QVERIFY2(lastMessage.endsWith(QChar(0)), "the shipped text ends with a NUL");
    lastMessage.chop(1);
    struct Case {
        QString row;
        QString file;
        QByteArray head;
        QByteArray tail; // after the last paragraph's text
    } cases[] = {
        {QStringLiteral("Save Messages to HTML File"), QStringLiteral("KesvMessages.html"),
         "<html>\r\n<head>\r\n<title>Kestrava - Messages de la Sainte Vierge au Monde</title>\r\n</head>\r\n"
         "<body bgcolor=\"#E0F1FF\">\r\n"
         "<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">&nbsp;</p>\r\n"
         "<p align=\"center\"style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"><font color=\"#000051\">"
         "<font size=\"5\">Kestrava - Messages de la Sainte Vierge au Monde</font></p>\r\n"
         "&nbsp;\r\n"
         "<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"><b><font "
         "color=\"#000051\">1984</font></b></p>\r\n"
         "<hr color=\"#C7C4EE\">\r\n",
         "</font></p>\r\n<hr color=\"#C7C4EE\">\r\n</body>\r\n</html>\r\n"},
        {QStringLiteral("Save Messages to Text File"), QStringLiteral("KesvMessages.txt"),
         " \r\nKestrava - Messages de la Sainte Vierge au Monde\r\n \r\n1984\r\n"
         "______________________________\r\n\r\n",
         "\r\n\r\n______________________________\r\n"},
    };
    for (const Case& c : cases) {
        const QString path = reader_->folder().file(c.file);
        QByteArray first;
        for (dialogs::Answer answer : {dialogs::Answer::Cancel, dialogs::Answer::Ok}) {
            boxes_->expectMessage(answer);
            QVERIFY(menudriver::clickRowCaptioned(f, menudriver::kFile, c.row));
            const dialogs::MessageRequest box = boxes_->messages.last();
            QCOMPARE(box.title, c.file);
            QCOMPARE(box.icon, dialogs::Icon::Information);
            QCOMPARE(box.buttons, dialogs::Buttons::OkCancel);
            QCOMPARE(box.text, QStringLiteral("Messages Saved to:  ") + QDir::toNativeSeparators(path) +
                                   QStringLiteral("\n\nClick OK to View File or Cancel to Close."));
            const QByteArray bytes = bytesOf(path);
            QVERIFY2(bytes.startsWith(c.head), bytes.left(600).constData());
            // The last message ends the file without the NUL that ends the text: no control character
            // but TAB, CR and LF is in it (grep reads it as text).
            QVERIFY2(bytes.endsWith(cp1252::encode(lastMessage) + c.tail), bytes.right(100).constData());
            const auto control = [](char b) {
                const auto u = static_cast<unsigned char>(b);
                return (u < 0x20 && b != '\t' && b != '\r' && b != '\n') || u == 0x7F;
            };
            QVERIFY2(std::none_of(bytes.begin(), bytes.end(), control), qPrintable(c.file));
            if (first.isEmpty())
                first = bytes;
            else
                QVERIFY2(bytes == first, "a second export writes the same file");
            // Cancel leaves it there; OK opens it with the system's program.
            QCOMPARE(opened_, answer == dialogs::Answer::Ok ? QStringList{path} : QStringList());
        }
        opened_.clear();

        // Every paragraph (year lines included) is written once, whole, in Windows-1252, on a line of its
        // own.
        int paragraphs = 0;
        for (int i = 1; i <= store.count; ++i) {
            const QString p = store.paragraphs.at(i);
            if (p.isEmpty()) continue;
            ++paragraphs;
            if (paragraphs % 97 != 1) continue; // a sample keeps the test quick
            const bool html = c.file.endsWith(QStringLiteral(".html"));
            const QByteArray whole = (html ? QByteArray(">") : QByteArray("\n")) +
                                     cp1252::encode(QString(p).remove(QChar(0))) +
                                     (html ? QByteArray("</font>") : QByteArray("\r\n"));
            QCOMPARE(first.count(whole), qsizetype(1));
        }
        // A lone LF is an ordinary character of its line: lines end at CR LF only.
        const QStringList lines = QString::fromLatin1(first).split(QStringLiteral("\r\n"));
        const qsizetype rules = c.file.endsWith(QStringLiteral(".html"))
                                    ? first.count("<hr color=\"#C7C4EE\">\r\n")
                                    : lines.count(QString()) - 1; // the split leaves one after the last CR LF
        // One rule (one empty line) after each year line and each paragraph: the last paragraph of the
        // shipped text spans several display lines, so it has one too.
        QCOMPARE(rules, paragraphs);
    }
    QCOMPARE(boxes_->unexpected, 0);
}

void ExportHandoutTest::anExportThatCannotBeWrittenIsReported() {
    QVERIFY(QDir(reader_->folder().path()).mkdir(QStringLiteral("KesvMessages.txt")));
    boxes_->expectMessage(dialogs::Answer::Ok);
    QVERIFY(
        menudriver::clickRowCaptioned(f, menudriver::kFile, QStringLiteral("Save Messages to Text File")));
    QCOMPARE(boxes_->messages.size(), 1);
    const dialogs::MessageRequest box = boxes_->messages[0];
    QCOMPARE(box.icon, dialogs::Icon::Exclamation);
    QCOMPARE(box.buttons, dialogs::Buttons::Ok);
    QVERIFY2(box.text.contains(
                 QDir::toNativeSeparators(reader_->folder().file(QStringLiteral("KesvMessages.txt")))),
             qPrintable(box.text));
    QVERIFY(!box.text.contains(QStringLiteral("Saved to")));
    QVERIFY(opened_.isEmpty());
}

void ExportHandoutTest::aSelectedMessageBecomesAHandoutSavedUnderItsDate() {
    const MessageStore& store = messageStore();
    const Message m = messageOf(3);
    QVERIFY(m.first > 0);
    const QString line = store.line(m.first);
    const QString date = line.left(line.indexOf(QStringLiteral(" \"")));

    clipboard::setText(QStringLiteral("before"));
    // The history box's text colour is the ink of the design, #51517D; the handout prints in it.
    auto* history = f->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    QVERIFY(history);
    QCOMPARE(history->palette().color(QPalette::Text), QColor(0x51, 0x51, 0x7D));
    selectLines(f, m.first, m.last);
    QCOMPARE(f->pageState().pPic4LineNoStartSelect, m.first);
    QCOMPARE(f->pageState().pPic4LineNoEndSelect, m.last);
    QVERIFY(!control<ImageControl>(f, "ImageHandout")->isHidden());
    QCOMPARE(control<ImageControl>(f, "ImageHandout")->toolTip(),
             QStringLiteral("Create Handout - must select One Complete Message"));
    QTest::mouseClick(control<ImageControl>(f, "ImageHandout"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    Form8* w = handout::handoutWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->TextPopup->text(), date);
    // The clipboard is the user's: selecting and composing leave what another program put there.
    QCOMPARE(clipboard::text(), QStringLiteral("before"));
    // Printed in the page's font at its size, in Text2's colour.
    QCOMPARE(w->PictureExportMessage->drawFont().family(),
             control<PictureBox>(f, "PictureMessages")->drawFont().family());
    QCOMPARE(w->PictureExportMessage->fontSize(), double(f->pageState().fontSize));
    QCOMPARE(w->PictureExportMessage->foreColor(), QColor(0x51, 0x51, 0x7D));
    // The reader's own small picture heads the handout.
    QCOMPARE(w->PictureExportMessage->image().copy(QRect(twips::toPixels(200, 100), QSize(20, 20))),
             control<PictureBox>(f, "PictureStMaryMsg")->picture().copy(0, 0, 20, 20));

    auto* save = w->findChild<ImageControl*>(QStringLiteral("ImageMenu0"));
    QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    const QString path = reader_->folder().file(date + QStringLiteral(".bmp"));
    QImageReader bmp(path);
    QCOMPARE(bmp.format(), QByteArray("bmp"));
    QCOMPARE(bmp.read().convertToFormat(QImage::Format_RGB32),
             w->PictureExportMessage->image().convertToFormat(QImage::Format_RGB32));

    // Refresh composes what the reader has selected since.
    const Message next = messageOf(2, m.last + 1);
    QVERIFY(next.first > 0);
    selectLines(f, next.first, next.last);
    QTest::mouseClick(w->findChild<ImageControl*>(QStringLiteral("ImageMenu1")), Qt::LeftButton,
                      Qt::NoModifier, QPoint(5, 5));
    const QString nextLine = store.line(next.first);
    QCOMPARE(w->TextPopup->text(), nextLine.left(nextLine.indexOf(QStringLiteral(" \""))));
}

// A message whose wrapped last piece is short (its closing `!"`, say) is still one complete message.
void ExportHandoutTest::aMessageEndingInAShortPieceBecomesAHandout() {
    const MessageStore& store = messageStore();
    const Message m = messageEndingShort();
    QVERIFY2(m.first > 0, "the shipped text has a message whose last display line is short");
    const QString line = store.line(m.first);
    const QString last = store.line(m.last);
    QVERIFY2(!last.isEmpty() && last.size() <= 4, qPrintable(last));

    selectLines(f, m.first, m.last);
    QCOMPARE(f->pageState().pPic4LineNoStartSelect, m.first);
    QCOMPARE(f->pageState().pPic4LineNoEndSelect, m.last);
    QTest::mouseClick(control<ImageControl>(f, "ImageHandout"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(boxes_->messages.size(), 0);
    Form8* w = handout::handoutWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->TextPopup->text(), line.left(line.indexOf(QStringLiteral(" \""))));
}

void ExportHandoutTest::aSelectionThatIsNotOneMessageIsRefused() {
    const Message m = messageOf(3);
    QVERIFY(m.first > 0);
    struct Case {
        const char* what;
        int first, last;
    } cases[] = {
        {"cut short", m.first, m.last - 1},
        {"with the blank line after it", m.first, m.last + 1},
        {"starting inside it", m.first + 1, m.last},
    };
    for (const Case& c : cases) {
        clipboard::setText(QStringLiteral("before"));
        selectLines(f, c.first, c.last);
        boxes_->expectMessage(dialogs::Answer::Ok);
        QTest::mouseClick(control<ImageControl>(f, "ImageHandout"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(5, 5));
        QCOMPARE(boxes_->messages.last().text, QStringLiteral("Select one complete message (without lines)"));
        // Neither the selection nor the refusal touches the user's clipboard.
        QVERIFY2(clipboard::text() == QStringLiteral("before"), c.what);
        QVERIFY2(!handout::handoutWindow() || handout::handoutWindow()->isHidden(), c.what);
    }
}

QTEST_MAIN(ExportHandoutTest)
#include "export_handout_test.moc"

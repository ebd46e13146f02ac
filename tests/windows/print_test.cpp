// Printing as a reader sees the result: PDF files made through the Print window and the layout, read back
// with poppler's tools (pdftotext for the text of each page, pdftoppm for its pixels) against a reading
// of the message text of this test's own. A missing poppler fails these tests: they cannot be judged.
#include "features/handout/handout_window.h"
#include "features/print/print_layout.h"
#include "features/print/print_prompts.h"
#include "features/print/print_window.h"
#include "platform/code_page.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "reader/reader_window.h"
#include "store/message_store.h"
#include "windows/menu_driver.h"
#include "windows/reader_fixture.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// ---- poppler

QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QByteArray run(const char* name, const QStringList& arguments) {
    QProcess p;
    p.start(tool(name), arguments);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// The text of each page, as pdftotext -layout gives it.
QStringList pagesOf(const QString& pdf) {
    QString text = QString::fromUtf8(run("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

int pageCountOf(const QString& pdf) {
    const QString info = QString::fromUtf8(run("pdfinfo", {pdf}));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList nonEmptyLines(const QString& page) {
    QStringList lines;
    for (const QString& l : page.split(u'\n'))
        if (!l.trimmed().isEmpty()) lines.append(l);
    return lines;
}

// White space as single spaces. A line may end after a hyphen ("Marie-" then "Madeleine"), which gives
// a space after it once the lines are joined: a space after a hyphen is dropped on both sides.
QString collapsed(QString text) {
    return text.simplified().replace(QStringLiteral("- "), QStringLiteral("-"));
}

// A page rendered at `dpi`.
QImage pictureOf(const QString& pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run("pdftoppm", {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                     QStringLiteral("-singlefile"), QStringLiteral("-png"), QStringLiteral("-r"),
                     QString::number(dpi), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

struct Word {
    QRectF box; // points
    QString text;
};

// The words of a page with their boxes, as pdftotext -bbox gives them.
QList<Word> wordsOf(const QString& pdf, int page) {
    const QString html = QString::fromUtf8(
        run("pdftotext", {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")}));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                      m.captured(5)});
    }
    return words;
}

int darkPixels(const QImage& image, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
}

// ---- the message text, read here on its own: its lines, trimmed of spaces; the non-empty ones are the
// paragraphs; a year line is four characters that begin with a number above 0.

QStringList shippedParagraphs() {
    QFile file(QStringLiteral(KESTRAVA_MESSAGE_TEXT_PATH));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = cp1252::decode(file.readAll());
    QStringList paragraphs;
    for (QString line : text.split(QStringLiteral("\r\n"))) {
        while (line.startsWith(u' '))
            line.remove(0, 1);
        while (line.endsWith(u' '))
            line.chop(1);
        if (!line.isEmpty()) paragraphs.append(line);
    }
    return paragraphs;
}

bool isYear(const QString& p) {
    return p.size() == 4 && p.at(0).isDigit() && p.toInt() > 0;
}

// The paragraphs of a year: its line and what follows up to the next year.
QStringList yearParagraphs(const QString& year) {
    QStringList out;
    bool inside = false;
    for (const QString& p : shippedParagraphs()) {
        if (isYear(p)) inside = p == year;
        if (inside) out.append(p);
    }
    return out;
}

// A paragraph as print shows it: a TAB or line feed as a space, no other control character.
QString shown(const QStringList& paragraphs) {
    QString all;
    for (const QString& p : paragraphs) {
        for (const QChar c : p)
            if (c == u'\t' || c == u'\n')
                all += u' ';
            else if (c.category() != QChar::Other_Control)
                all += c;
        all += u' ';
    }
    return collapsed(all);
}

QString dateBeforeQuote(const QString& p) {
    const qsizetype q = p.indexOf(u'"');
    if (q <= 0) return {};
    QString d = p.left(q).trimmed();
    while (d.endsWith(u'.') || d.endsWith(u','))
        d = d.chopped(1).trimmed();
    return d;
}

// The body of the PDF: every page without its head (first line) and its page number (last line).
QString bodyOf(const QStringList& pages) {
    QString body;
    for (const QString& page : pages) {
        QStringList lines = nonEmptyLines(page);
        if (lines.size() >= 2) {
            lines.removeFirst();
            lines.removeLast();
        }
        body += lines.join(u' ') + u' ';
    }
    return collapsed(body);
}

print::ParagraphTable storeTable() {
    const MessageStore& store = messageStore();
    return {store.displayLines, store.paragraphs, store.count};
}

// The display line where paragraph `p` (text) begins.
int lineOf(const QString& paragraph) {
    const MessageStore& store = messageStore();
    for (int i = 1; i <= store.count; ++i)
        if (store.paragraphs.at(i) == paragraph) return i;
    return 0;
}

const QString kTitle = QStringLiteral("Messages de Kestrava");

// Where two texts part, with some of each around it; empty when they are the same.
QString difference(const QString& actual, const QString& expected) {
    if (actual == expected) return {};
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual.at(i) == expected.at(i))
        ++i;
    return QStringLiteral("at %1 of %2/%3:\n actual   ...%4\n expected ...%5")
        .arg(i)
        .arg(actual.size())
        .arg(expected.size())
        .arg(actual.mid(std::max<qsizetype>(0, i - 40), 100),
             expected.mid(std::max<qsizetype>(0, i - 40), 100));
}
#define COMPARE_TEXT(actual, expected)                                                                       \
    do {                                                                                                     \
        const QString d = difference((actual), (expected));                                                  \
        QVERIFY2(d.isEmpty(), qPrintable(d));                                                                \
    } while (false)

} // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rangesReadBackWholeAndInOrder_data();
    void rangesReadBackWholeAndInOrder();
    void pagesAndHeads_data();
    void pagesAndHeads();
    void noLoneLineAtAPageEdge_data();
    void noLoneLineAtAPageEdge();
    void boldYearLinesAndRulesInThePixels();
    void searchHitsMarkedInRed();
    void ctrlPPrintsTheSelection();
    void fileRowFromTheKeyboardSavesAPdf();
    void cancelledPrintAndPdfWriteNothing();
    void failedPdfLeavesNoFile();
    void previewShowsThePagesMadeBeforeItOpens();
    void handoutPrintsItsPictureCentred();

private:
    std::unique_ptr<ReaderFixture> reader_;
    QTemporaryDir out_;
};

void PrintTest::initTestCase() {
    // PRINT_TEST_KEEP=1 keeps the PDF files made, to look at them.
    if (qEnvironmentVariableIsSet("PRINT_TEST_KEEP")) {
        out_.setAutoRemove(false);
        qInfo("PDF files in %s", qPrintable(out_.path()));
    }
    for (const char* t : {"pdftotext", "pdftoppm", "pdfinfo"})
        if (tool(t).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing: install poppler-utils (scripts/install-deps.sh)")
                                 .arg(QString::fromLatin1(t))));
    QVERIFY(!shippedParagraphs().isEmpty());
}

void PrintTest::init() {
    reader_ = std::make_unique<ReaderFixture>();
}

void PrintTest::cleanup() {
    reader_.reset();
}

void PrintTest::rangesReadBackWholeAndInOrder_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("expected");
    const QStringList all = shippedParagraphs();
    const QStringList y2003 = yearParagraphs(QStringLiteral("2003"));
    QTest::newRow("the year 2003") << "year" << y2003;
    QTest::newRow("one message of 2003") << "message" << QStringList{y2003.at(2)};
    // Every paragraph that holds "rosaire", letter case ignored, in text order.
    QStringList found;
    for (const QString& p : all)
        if (p.contains(QStringLiteral("rosaire"), Qt::CaseInsensitive)) found.append(p);
    QTest::newRow("the hits of a search") << "hits" << found;
}

void PrintTest::rangesReadBackWholeAndInOrder() {
    QFETCH(QString, kind);
    QFETCH(QStringList, expected);
    QVERIFY(!expected.isEmpty());
    const print::ParagraphTable table = storeTable();
    print::Range range;
    if (kind == u"year") range = print::yearOf(table, QStringLiteral("2003"));
    if (kind == u"message") range = print::messageAt(table, lineOf(expected.first()) + 1);
    if (kind == u"hits") {
        const search::SearchPage page =
            search::BuildSearchPage(QStringLiteral("rosaire"), table.paragraphs, table.count);
        range = print::searchHits(table, page.hits);
    }
    const QString pdf = out_.filePath(kind + QStringLiteral(".pdf"));
    QString error;
    QVERIFY2(print::savePdf(pdf, range, kTitle, QPageSize::A4, 12, &error), qPrintable(error));
    const QStringList pages = pagesOf(pdf);
    QVERIFY(!pages.isEmpty());
    // Every paragraph of the range once, in order, and nothing else: no line lost at a page's foot.
    COMPARE_TEXT(bodyOf(pages), shown(expected));
}

void PrintTest::pagesAndHeads_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    for (const auto& [name, paper] :
         {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}}) {
        QTest::addRow("one message, %s", name) << "message" << int(paper) << 1 << 1;
        QTest::addRow("the year 2003, %s", name) << "year" << int(paper) << 2 << 20;
        QTest::addRow("the whole text, %s", name) << "whole" << int(paper) << 60 << 400;
    }
}

void PrintTest::pagesAndHeads() {
    QFETCH(QString, kind);
    QFETCH(int, paper);
    QFETCH(int, fewest);
    QFETCH(int, most);
    const QStringList all = shippedParagraphs();
    const QStringList y2003 = yearParagraphs(QStringLiteral("2003"));
    const print::ParagraphTable table = storeTable();
    print::Range range;
    QStringList paragraphs;
    if (kind == u"message") {
        paragraphs = {y2003.at(3)};
        range = print::messageAt(table, lineOf(paragraphs.first()));
    } else if (kind == u"year") {
        paragraphs = y2003;
        range = print::yearOf(table, QStringLiteral("2003"));
    } else {
        paragraphs = all;
        range = print::wholeText(table);
    }
    const QString pdf = out_.filePath(QStringLiteral("%1-%2.pdf").arg(kind).arg(paper));
    QString error;
    QVERIFY2(print::savePdf(pdf, range, kTitle, QPageSize::PageSizeId(paper), 12, &error), qPrintable(error));

    const int count = pageCountOf(pdf);
    QVERIFY2(count >= fewest && count <= most, qPrintable(QString::number(count)));
    // The dates of the head: the first and the last paragraph of the range that begin with one.
    QStringList dates;
    for (const QString& p : paragraphs)
        if (const QString d = dateBeforeQuote(p);
            !d.isEmpty() && d.size() <= 40 && d.contains(QRegularExpression(QStringLiteral("\\d"))))
            dates.append(d);
    QVERIFY(!dates.isEmpty());
    const QString head = dates.first() == dates.last()
                             ? dates.first()
                             : dates.first() + QStringLiteral(" \u2013 ") + dates.last();
    const QStringList pages = pagesOf(pdf);
    QCOMPARE(pages.size(), count);
    for (int k = 0; k < count; ++k) {
        const QStringList lines = nonEmptyLines(pages.at(k));
        QVERIFY(lines.size() >= 3);
        QVERIFY2(lines.first().trimmed().startsWith(kTitle), qPrintable(lines.first()));
        QVERIFY2(lines.first().trimmed().endsWith(head),
                 qPrintable(lines.first() + QStringLiteral(" / ") + head));
        // pdftotext gives the small spaces of "n / N" as none.
        QCOMPARE(QString(lines.last()).remove(u' '), QStringLiteral("%1/%2").arg(k + 1).arg(count));
    }
    // A4 is longer and narrower than Letter: the same text takes other pages, each full to its foot.
    if (kind == u"whole") COMPARE_TEXT(bodyOf(pages), shown(paragraphs));
}

void PrintTest::noLoneLineAtAPageEdge_data() {
    QTest::addColumn<int>("paper");
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("Letter") << int(QPageSize::Letter);
}

// The layout's pages: no paragraph cut so that one line stands alone at a page's foot or head (the text
// has no paragraph too short to be cut so), a year line never last on its page, and nothing below the
// text's area.
void PrintTest::noLoneLineAtAPageEdge() {
    QFETCH(int, paper);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setResolution(1200);
    print::setUpPaper(&writer, QPageSize::PageSizeId(paper));
    const print::Range range = print::wholeText(storeTable());
    const print::PrintLayout layout(range, kTitle, &writer, print::printableArea(&writer));
    int cuts = 0;
    std::vector<int> printedLines(range.pieces.size(), 0);
    for (int k = 0; k < layout.pageCount(); ++k) {
        const auto& slices = layout.page(k);
        QVERIFY(!slices.empty());
        for (const auto& s : slices) {
            printedLines[static_cast<size_t>(s.piece)] += s.lines;
            QVERIFY(s.top + s.lines * layout.lineSpacing() <= layout.textHeight() + 0.01);
            if (s.lines < layout.linesOf(s.piece)) {
                ++cuts;
                QVERIFY2(s.lines >= 2,
                         qPrintable(QStringLiteral("page %1, paragraph %2").arg(k + 1).arg(s.piece)));
            }
        }
        if (k + 1 < layout.pageCount()) QVERIFY(!range.pieces[static_cast<size_t>(slices.back().piece)].year);
    }
    QVERIFY(cuts > 0); // the rule was met where it mattered
    for (size_t i = 0; i < range.pieces.size(); ++i)
        QCOMPARE(printedLines[i], layout.linesOf(static_cast<int>(i)));
}

// The first page of 2003 at 150 dots an inch: the year line's "2003" has more ink than the same digits
// in a message's date, and a thin rule in the separators' colour runs under it, across the text.
void PrintTest::boldYearLinesAndRulesInThePixels() {
    const QString pdf = out_.filePath(QStringLiteral("2003.pdf"));
    QString error;
    QVERIFY(print::savePdf(pdf, print::yearOf(storeTable(), QStringLiteral("2003")), kTitle, QPageSize::A4,
                           12, &error));
    const QList<Word> words = wordsOf(pdf, 1);
    QVERIFY(words.size() > 20);
    const qreal headBottom = words.first().box.bottom();
    const Word* year = nullptr;
    const Word* inDate = nullptr;
    for (const Word& w : words) {
        if (w.text != u"2003" || w.box.top() <= headBottom) continue;
        (year ? inDate : year) = &w;
        if (inDate) break;
    }
    QVERIFY(year && inDate);
    constexpr int dpi = 150;
    const qreal scale = dpi / 72.0;
    const QImage page = pictureOf(pdf, 1, dpi);
    QVERIFY(!page.isNull());
    const auto px = [scale](const QRectF& r) {
        return QRect(QPoint(int(r.left() * scale), int(r.top() * scale)),
                     QPoint(int(r.right() * scale), int(r.bottom() * scale)));
    };
    const int bold = darkPixels(page, px(year->box));
    const int regular = darkPixels(page, px(inDate->box));
    QVERIFY2(bold > regular * 1.2, qPrintable(QStringLiteral("%1 against %2").arg(bold).arg(regular)));

    // The rule: between the year line and the next line, a row of the separators' colour (#C7C4EE, softened
    // at the edges) over most of the text's width.
    const Word* next = nullptr;
    for (const Word& w : words)
        if (w.box.top() > year->box.bottom()) {
            next = &w;
            break;
        }
    QVERIFY(next);
    const int left = int(year->box.left() * scale);
    const int right = page.width() - left;
    bool ruled = false;
    for (int y = int(year->box.bottom() * scale); y < int(next->box.top() * scale) && !ruled; ++y) {
        int tinted = 0;
        for (int x = left; x < right; ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.blue() > c.red() + 12 && c.blue() >= 200 && c.red() < 245) ++tinted;
        }
        ruled = tinted > (right - left) * 8 / 10;
    }
    QVERIFY(ruled);
}

// The hits of a search in red, as the search page marks them; the same messages printed as a year have none.
void PrintTest::searchHitsMarkedInRed() {
    const print::ParagraphTable table = storeTable();
    const search::SearchPage found =
        search::BuildSearchPage(QStringLiteral("rosaire"), table.paragraphs, table.count);
    QVERIFY(found.matches > 0);
    const QString hits = out_.filePath(QStringLiteral("hits.pdf"));
    const QString plain = out_.filePath(QStringLiteral("plain.pdf"));
    QString error;
    QVERIFY(print::savePdf(hits, print::searchHits(table, found.hits), kTitle, QPageSize::A4, 12, &error));
    print::Range same = print::searchHits(table, found.hits);
    for (print::Piece& p : same.pieces)
        p.hitStart = -1;
    QVERIFY(print::savePdf(plain, same, kTitle, QPageSize::A4, 12, &error));
    const auto red = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
            }
        return n;
    };
    QVERIFY(red(pictureOf(hits, 1, 100)) > 50);
    QCOMPARE(red(pictureOf(plain, 1, 100)), 0);
}

namespace {

// The system's print box answered as a user who chose to print into a PDF file.
print::Prompts printInto(const QString& pdf, int* asked) {
    print::Prompts p;
    p.choosePrinter = [pdf, asked](QPrinter* printer, QWidget*) {
        ++*asked;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    };
    return p;
}

struct PromptsInstalled {
    explicit PromptsInstalled(print::Prompts p) : previous(print::setPrompts(std::move(p))) {}
    ~PromptsInstalled() { print::setPrompts(previous); }
    print::Prompts previous;
};

template <typename T> T* in(QDialog* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

// Ctrl+P with a line marked: the Print window opens on the selection, and Print prints that line.
void PrintTest::ctrlPPrintsTheSelection() {
    Form1* f = reader_->form();
    const QStringList y2003 = yearParagraphs(QStringLiteral("2003"));
    const int line = lineOf(y2003.at(2)) + 1; // the message's second display line
    testsupport::showFrom(f, line);
    const QString shownLine = messageStore().line(line).trimmed();
    QVERIFY(y2003.at(2).contains(shownLine));

    const QString pdf = out_.filePath(QStringLiteral("selection.pdf"));
    int asked = 0;
    PromptsInstalled prompts(printInto(pdf, &asked));
    bool selectionFirst = false;
    ScriptedModals modals([&](QDialog* window) {
        selectionFirst = in<QRadioButton>(window, "OptionSelection")->isChecked();
        QTest::mouseClick(in<QPushButton>(window, "CommandPrint"), Qt::LeftButton);
    });
    QTest::keyClick(f, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(modals.shown, QStringList{QStringLiteral("Print")});
    QVERIFY(selectionFirst);
    QCOMPARE(asked, 1);
    QCOMPARE(bodyOf(pagesOf(pdf)), collapsed(shownLine));
}

// F10, down to "Print…", Enter: the Print window, where the keys choose the year 2003 and Save as PDF.
void PrintTest::fileRowFromTheKeyboardSavesAPdf() {
    Form1* f = reader_->form();
    const QString pdf = out_.filePath(QStringLiteral("keys.pdf"));
    print::Prompts p;
    QString proposed;
    p.pdfFileName = [&](QWidget*, const QString& name) {
        proposed = name;
        return pdf;
    };
    PromptsInstalled prompts(p);
    ScriptedModals modals([&](QDialog* window) {
        // The window manager gives the new window the keyboard.
        QApplication::setActiveWindow(window);
        auto* year = in<QRadioButton>(window, "OptionYear");
        auto* years = in<QComboBox>(window, "ComboYears");
        // Tab moves from the first choice through the window; the arrows move among the choices.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == window);
        for (int i = 0; i < 5 && QApplication::focusWidget() != year; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(year->isChecked());
        QTest::keyClick(year, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), years);
        while (years->currentText() != u"2003")
            QTest::keyClick(years, years->currentText() < u"2003" ? Qt::Key_Down : Qt::Key_Up);
        auto* save = in<QPushButton>(window, "CommandPdf");
        for (int i = 0; i < 10 && QApplication::focusWidget() != save; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), save);
        QTest::keyClick(save, Qt::Key_Space);
    });
    QTest::keyClick(f, Qt::Key_F10); // the File menu opens with its first row lit; Print… is the fourth
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Return);
    QCOMPARE(modals.shown, QStringList{QStringLiteral("Print")});
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("Messages de Kestrava 2003.pdf"));
    QVERIFY(QFileInfo::exists(pdf));
    COMPARE_TEXT(bodyOf(pagesOf(pdf)), shown(yearParagraphs(QStringLiteral("2003"))));
}

// Cancelling the print box prints nothing; cancelling the save box writes no file.
void PrintTest::cancelledPrintAndPdfWriteNothing() {
    Form1* f = reader_->form();
    const QString pdf = out_.filePath(QStringLiteral("cancelled.pdf"));
    print::Prompts p;
    int asked = 0;
    p.choosePrinter = [&](QPrinter* printer, QWidget*) {
        ++asked;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return false;
    };
    p.pdfFileName = [&](QWidget*, const QString&) {
        ++asked;
        return QString();
    };
    PromptsInstalled prompts(p);
    const QStringList before = QDir(reader_->folder().path()).entryList(QDir::AllEntries | QDir::Hidden);
    ScriptedModals modals([&](QDialog* window) {
        in<QRadioButton>(window, "OptionWhole")->click();
        QTest::mouseClick(in<QPushButton>(window, "CommandPrint"), Qt::LeftButton);
        QTest::mouseClick(in<QPushButton>(window, "CommandPdf"), Qt::LeftButton);
    });
    QTest::keyClick(f, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(asked, 2);
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(QDir(reader_->folder().path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

// A PDF that cannot be written (its folder is gone) says so and leaves nothing behind.
void PrintTest::failedPdfLeavesNoFile() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("gone/year.pdf"));
    print::Prompts p;
    p.pdfFileName = [&](QWidget*, const QString&) { return pdf; };
    PromptsInstalled prompts(p);
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::Ok);
    ScriptedModals modals(
        [&](QDialog* window) { QTest::mouseClick(in<QPushButton>(window, "CommandPdf"), Qt::LeftButton); });
    QTest::keyClick(reader_->form(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(boxes.messages.size(), 1);
    QVERIFY(boxes.messages.first().text.contains(QDir::toNativeSeparators(pdf)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QDir(reader_->folder().path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

// The preview shows the pages of the chosen range, laid out before it opened.
void PrintTest::previewShowsThePagesMadeBeforeItOpens() {
    int pages = -1;
    ScriptedModals modals([&](QDialog* window) {
        if (window->objectName() == u"FormPrint") {
            in<QRadioButton>(window, "OptionYear")->click();
            in<QComboBox>(window, "ComboYears")->setCurrentText(QStringLiteral("2003"));
            QTest::mouseClick(in<QPushButton>(window, "CommandPreview"), Qt::LeftButton);
        } else {
            auto* preview = window->findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            pages = preview->pageCount();
        }
    });
    QTest::keyClick(reader_->form(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(modals.shown.size(), 2);
    // As many pages as the same year saved as a PDF on the same paper.
    const QString pdf = out_.filePath(QStringLiteral("preview.pdf"));
    QString error;
    QVERIFY(print::savePdf(pdf, print::yearOf(storeTable(), QStringLiteral("2003")), kTitle, QPageSize::A4,
                           12, &error));
    QCOMPARE(pages, pageCountOf(pdf));
}

// The handout's Print icon prints its picture: centred on the paper, with its proportions.
void PrintTest::handoutPrintsItsPictureCentred() {
    const MessageStore& store = messageStore();
    const int first = lineOf(yearParagraphs(QStringLiteral("2003")).at(2));
    int last = first;
    while (!store.line(last + 1).trimmed().isEmpty())
        ++last;
    handout::Source source;
    source.selection = {true, first, last, store.displayLines, store.paragraphs, store.count};
    source.highlightHeight = (last - first + 1) * 285;
    Form8 window([source] { return source; });
    QVERIFY(window.ComposeHandout());
    const QImage picture = window.PictureExportMessage->image();

    const QString pdf = out_.filePath(QStringLiteral("handout.pdf"));
    int asked = 0;
    PromptsInstalled prompts(printInto(pdf, &asked));
    QTest::mouseClick(window.findChild<ImageControl*>(QStringLiteral("ImagePrint")), Qt::LeftButton);
    QCOMPARE(asked, 1);
    const QImage page = pictureOf(pdf, 1, 72);
    QVERIFY(!page.isNull());
    // The picture's white ground is not told from the paper's: its text and small picture are.
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
    QImage alone = picture.convertToFormat(QImage::Format_RGB32);
    QRect inkAlone;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (qGray(alone.pixel(x, y)) < 200) inkAlone |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty() && !inkAlone.isEmpty());
    // The same proportions, and the picture's middle at the page's middle.
    QVERIFY(std::abs(double(ink.width()) / ink.height() - double(inkAlone.width()) / inkAlone.height()) <
            0.05);
    const double scale = double(ink.width()) / inkAlone.width();
    const QPointF pictureMiddle(ink.left() - inkAlone.left() * scale + picture.width() * scale / 2,
                                ink.top() - inkAlone.top() * scale + picture.height() * scale / 2);
    QVERIFY2(std::abs(pictureMiddle.x() - page.width() / 2.0) < 4 &&
                 std::abs(pictureMiddle.y() - page.height() / 2.0) < 4,
             qPrintable(QStringLiteral("%1,%2 on %3x%4")
                            .arg(pictureMiddle.x())
                            .arg(pictureMiddle.y())
                            .arg(page.width())
                            .arg(page.height())));
}

QTEST_MAIN(PrintTest)
#include "print_test.moc"

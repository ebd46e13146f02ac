// Speed of the work that must feel instant: building the store at start-up, drawing the page, copying,
// exporting, the handout and the search.
#include "features/export/export_writer.h"
#include "features/handout/handout_window.h"
#include "features/print/print_layout.h"
#include "features/print/print_window.h"
#include "features/search/search_command.h"
#include "features/search/search_page.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/text_file.h"
#include "reader/copy_ruler.h"
#include "reader/copy_text.h"
#include "reader/reader_window.h"
#include "store/build_message_store.h"
#include "store/message_store.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The page's own share of a resize, which the window keeps to itself.
struct ReaderBench {
    static void measureAndDraw(Form1& form) {
        form.MeasureLines();
        form.DrawPage();
    }
    // The wrap of the whole text made anew for another text size (the page's share of a size change
    // before it is measured and drawn).
    static bool rewrapAt(Form1& form, int points) {
        form.pageState_.fontSize = points;
        form.PictureMessages->setFontSize(points);
        return form.RewrapPage();
    }
};

namespace {

// The reader's page, found by its name as a user finds it on the screen.
PictureBox* pageOf(const Form1& form) {
    return form.findChild<PictureBox*>(QStringLiteral("PictureMessages"));
}

// A reader window in an app folder of its own, with the message store built for it.
struct ReaderWithStore {
    QTemporaryDir dir;
    bool inFolder = (appfolder::set(dir.path()), true); // before the window, which reads the folder
    Form1 form;
    QString error; // why the store could not be built, if it could not

    ReaderWithStore() {
        form.buildMessageStore(&error);
        finishMessageStore(messageTempFile());
    }
};

void StoreBuild(benchmark::State& state) {
    QTemporaryDir dir;
    appfolder::set(dir.path());
    for (auto _ : state) {
        state.PauseTiming();
        Form1 form; // a fresh window: its ruler label starts from its design caption
        state.ResumeTiming();
        QString error;
        if (!form.buildMessageStore(&error)) state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        finishMessageStore(messageTempFile());
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(messageStore().count) + " display lines");
}
BENCHMARK(StoreBuild)->Unit(benchmark::kMillisecond);

// The reader's start in an app folder whose Bookmarks.dat and Search.dat are each of the largest size the
// program reads, filled with random bytes (from a fixed seed): the window made (it reads both files),
// its store built, shown and through its first activation (the list and the history box laid out).
// Beside it the same start without the two files: the files may add at most a second.
void startReader(benchmark::State& state, bool withFiles) {
    QTemporaryDir dir;
    appfolder::set(dir.path());
    if (withFiles) {
        QRandomGenerator random(34);
        for (const char* name : {"Bookmarks.dat", "Search.dat"}) {
            QByteArray bytes(16 * 1024 * 1024, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            QFile f(dir.filePath(QString::fromLatin1(name)));
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                state.SkipWithError("cannot write the files");
        }
    }
    for (auto _ : state) {
        auto form = std::make_unique<Form1>();
        QString error;
        if (!form->buildMessageStore(&error)) state.SkipWithError(qPrintable(error));
        form->show();
        while (!form->firstActivationDone())
            QApplication::processEvents();
        state.PauseTiming();
        finishMessageStore(messageTempFile());
        form->hide();
        form.reset();
        state.ResumeTiming();
    }
}
void StartWithFilesAtTheirLimits(benchmark::State& state) {
    startReader(state, true);
}
BENCHMARK(StartWithFilesAtTheirLimits)->Unit(benchmark::kMillisecond);
void StartWithoutFiles(benchmark::State& state) {
    startReader(state, false);
}
BENCHMARK(StartWithoutFiles)->Unit(benchmark::kMillisecond);

// One redraw of a full 1920 x 1080 window at the largest text size, as every arrow step and drag does:
// the page drawn and painted into the window (the page keeps its drawing calls and paints from them).
void DrawPageLarge1920x1080(benchmark::State& state) {
    ReaderWithStore reader;
    if (!reader.error.isEmpty()) state.SkipWithError(qPrintable(reader.error));
    Form1& form = reader.form;
    form.show();
    form.resize(1920, 1080);
    QApplication::processEvents();
    form.SetPageFontSize(14);
    int top = 1;
    for (auto _ : state) {
        form.ScrollLines(top - form.pageState().topLine);
        pageOf(form)->repaint();
        top = top % 1000 + 7;
    }
    state.SetLabel(std::to_string(form.pageState().linesPerPage + 1) + " lines a page");
}
BENCHMARK(DrawPageLarge1920x1080)->Unit(benchmark::kMillisecond);

// Its floor: QPainter drawing the same lines in the same font into an image of the page's size, row
// under row, and nothing else (no background, no rules, no window).
void drawLinesFloor(benchmark::State& state, QSize pageSize, int firstTop) {
    const MessageStore& store = messageStore();
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(14);
    const QFontMetrics metrics(font);
    const int perPage = pageSize.height() / metrics.height();
    QImage image(pageSize, QImage::Format_RGB32);
    int top = firstTop;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        for (int i = 0; i <= perPage && top + i <= store.count; ++i)
            p.drawText(7, metrics.ascent() + i * metrics.height(), store.line(top + i));
        p.end();
        benchmark::DoNotOptimize(image.bits());
        top = top % 1000 + 7;
    }
}

void FloorDrawPageLarge1920x1080(benchmark::State& state) {
    ReaderWithStore reader;
    Form1& form = reader.form;
    form.show();
    form.resize(1920, 1080);
    QApplication::processEvents();
    drawLinesFloor(state, pageOf(form)->size(), 1);
}
BENCHMARK(FloorDrawPageLarge1920x1080)->Unit(benchmark::kMillisecond);

// The first redraw after the window is resized: the lines measured again and the page drawn, the window
// going back and forth between a 1280 x 1024 and a full 1920 x 1080 screen at the largest text size.
// The resize itself (placing the panels) is not counted; painting the page into the window is.
void ResizeRedraw(benchmark::State& state) {
    ReaderWithStore reader;
    if (!reader.error.isEmpty()) state.SkipWithError(qPrintable(reader.error));
    Form1& form = reader.form;
    form.show();
    form.SetPageFontSize(14);
    const QSize sizes[] = {{1280, 1024}, {1920, 1080}};
    int k = 0;
    form.ShowLineAtTop(500);
    for (auto _ : state) {
        state.PauseTiming();
        const QSize size = sizes[k];
        k = 1 - k;
        form.resize(size);
        QApplication::processEvents();
        if (form.size() != size) state.SkipWithError("the window kept its size");
        state.ResumeTiming();
        ReaderBench::measureAndDraw(form);
        pageOf(form)->repaint();
    }
    state.SetLabel(std::to_string(form.pageState().linesPerPage + 1) + " lines a page");
}
BENCHMARK(ResizeRedraw)->Unit(benchmark::kMillisecond);

// Its floor: the same lines drawn into a new image of the page's size, the size going back and forth
// between the page's sizes in the two windows, as a resize makes the page anew.
void FloorResizeRedraw(benchmark::State& state) {
    ReaderWithStore reader;
    Form1& form = reader.form;
    form.show();
    QSize pages[2];
    const QSize sizes[] = {{1280, 1024}, {1920, 1080}};
    for (int k = 0; k < 2; ++k) {
        form.resize(sizes[k]);
        QApplication::processEvents();
        pages[k] = pageOf(form)->size();
    }
    const MessageStore& store = messageStore();
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(14);
    const QFontMetrics metrics(font);
    int k = 0;
    for (auto _ : state) {
        QImage image(pages[k], QImage::Format_RGB32);
        k = 1 - k;
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        const int perPage = image.height() / metrics.height();
        for (int i = 0; i <= perPage && 500 + i <= store.count; ++i)
            p.drawText(7, metrics.ascent() + i * metrics.height(), store.line(500 + i));
        p.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(FloorResizeRedraw)->Unit(benchmark::kMillisecond);

// The wrap in memory: the text taken from the program, decoded, cut into lines and wrapped, without the
// message file the build goes through.
void FloorStoreBuild(benchmark::State& state) {
    QTemporaryDir dir;
    appfolder::set(dir.path());
    Form1 form;
    QString error;
    if (!form.buildMessageStore(&error)) state.SkipWithError(qPrintable(error));
    finishMessageStore(messageTempFile());
    const int wrapWidth =
        static_cast<int>(form.findChild<AutoLabel*>(QStringLiteral("LabelWidth"))->caption().size());
    for (auto _ : state) {
        const QStringList lines = cp1252::decode(resources::custom(101)).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(buildStoreFromLines(lines, wrapWidth));
    }
}
BENCHMARK(FloorStoreBuild)->Unit(benchmark::kMillisecond);

// The whole text wrapped anew, as a change of text size or width does, in a 1280 x 1024 window going
// between the Small and the Large size. Its floor is the store build's: the same wrap in memory.
void Rewrap(benchmark::State& state) {
    ReaderWithStore reader;
    if (!reader.error.isEmpty()) state.SkipWithError(qPrintable(reader.error));
    Form1& form = reader.form;
    form.show();
    form.resize(1280, 1024);
    QApplication::processEvents();
    int points = 12;
    for (auto _ : state) {
        points = points == 12 ? 14 : 12;
        if (!ReaderBench::rewrapAt(form, points)) state.SkipWithError("the text was not wrapped anew");
    }
    state.SetLabel(std::to_string(messageStore().count) + " display lines");
}
BENCHMARK(Rewrap)->Unit(benchmark::kMillisecond);

// The store of the shipped text, built once for the benchmarks that read it.
const MessageStore& shippedStore() {
    static bool built = false;
    if (!built) {
        static QTemporaryDir dir;
        appfolder::set(dir.path());
        Form1 form;
        QString error;
        if (!form.buildMessageStore(&error)) qFatal("%s", qPrintable(error));
        finishMessageStore(messageTempFile());
        built = true;
    }
    return messageStore();
}

// Each export of the whole collection, the file written.
void ExportHtml(benchmark::State& state) {
    const MessageStore& store = shippedStore();
    QTemporaryDir dir;
    const QString path = dir.filePath(exportfile::kHtmlFileName);
    for (auto _ : state)
        if (!exportfile::WriteHtmlExport(path, store.paragraphs, store.count, resources::string(101)))
            state.SkipWithError("not written");
}
BENCHMARK(ExportHtml)->Unit(benchmark::kMillisecond);

void ExportText(benchmark::State& state) {
    const MessageStore& store = shippedStore();
    QTemporaryDir dir;
    const QString path = dir.filePath(exportfile::kTextFileName);
    for (auto _ : state)
        if (!exportfile::WriteTextExport(path, store.paragraphs, store.count, resources::string(101)))
            state.SkipWithError("not written");
}
BENCHMARK(ExportText)->Unit(benchmark::kMillisecond);

// The floor of an export: the same bytes made from the paragraphs in the plainest way (each paragraph's
// characters put through the code page one by one, between its markup copied as it is, with no entity
// to look for) and written with the same whole-file writer.
void exportFloor(benchmark::State& state, const QByteArray& bytes, const QStringList& paragraphs, int count) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.out"));
    qsizetype textBytes = 0;
    for (int i = 1; i <= count; ++i)
        textBytes += paragraphs.at(i).size();
    // What the file holds besides the text, in pieces of the size a paragraph's markup has.
    const QByteArray markup = bytes.left(std::max<qsizetype>(0, bytes.size() - textBytes));
    const qsizetype piece = std::max<qsizetype>(1, markup.size() / std::max(1, count));
    for (auto _ : state) {
        QByteArray out;
        out.reserve(bytes.size());
        for (int i = 1; i <= count; ++i) {
            out.append(markup.constData() + std::min(markup.size(), (i - 1) * piece),
                       std::min(piece, std::max<qsizetype>(0, markup.size() - (i - 1) * piece)));
            cp1252::appendEncoded(&out, paragraphs.at(i));
        }
        if (!textfile::writeBytes(path, out)) state.SkipWithError("not written");
    }
}

void FloorExportHtml(benchmark::State& state) {
    const MessageStore& store = shippedStore();
    exportFloor(state, exportfile::HtmlBytes(store.paragraphs, store.count, resources::string(101)),
                store.paragraphs, store.count);
}
BENCHMARK(FloorExportHtml)->Unit(benchmark::kMillisecond);

void FloorExportText(benchmark::State& state) {
    const MessageStore& store = shippedStore();
    exportFloor(state, exportfile::TextBytes(store.paragraphs, store.count, resources::string(101)),
                store.paragraphs, store.count);
}
BENCHMARK(FloorExportText)->Unit(benchmark::kMillisecond);

// A copy of part of a line: the ruler finds the characters under a highlight that covers the whole of
// the longest display line, at the largest text size.
void PartialCopyLongestLine(benchmark::State& state) {
    const MessageStore& store = shippedStore();
    QString longest;
    for (int i = 1; i <= store.count; ++i)
        if (store.line(i).size() > longest.size()) longest = store.line(i);
    // The page's font at the largest size; the longest line is no year line, so not bold.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(14);
    const double width = copyRuler(font)(longest);
    QString copied;
    for (auto _ : state) {
        copied = PartialCopyText(longest, 1, width, copyRuler(font));
        benchmark::DoNotOptimize(copied);
    }
    if (copied != longest) state.SkipWithError("the copy is not the whole line");
    state.SetLabel(std::to_string(longest.size()) + " characters");
}
BENCHMARK(PartialCopyLongestLine)->Unit(benchmark::kMillisecond);

// Its floor: the same cut found by halving over the line's beginnings, measured with font metrics.
void FloorPartialCopyLongestLine(benchmark::State& state) {
    const MessageStore& store = shippedStore();
    QString longest;
    for (int i = 1; i <= store.count; ++i)
        if (store.line(i).size() > longest.size()) longest = store.line(i);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(14);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(longest);
    for (auto _ : state) {
        // The first length that reaches the left edge, then the first that covers the width.
        qsizetype lo = 0, hi = longest.size();
        while (lo < hi) {
            const qsizetype mid = (lo + hi) / 2;
            if (metrics.horizontalAdvance(longest.left(mid)) >= 1)
                hi = mid;
            else
                lo = mid + 1;
        }
        qsizetype lo2 = lo, hi2 = longest.size();
        while (lo2 < hi2) {
            const qsizetype mid = (lo2 + hi2) / 2;
            if (metrics.horizontalAdvance(longest.left(mid)) >= width)
                hi2 = mid;
            else
                lo2 = mid + 1;
        }
        benchmark::DoNotOptimize(longest.mid(lo, lo2 - lo));
    }
}
BENCHMARK(FloorPartialCopyLongestLine)->Unit(benchmark::kMillisecond);

// A handout of the longest message, composed in its window at the largest text size.
void HandoutLongest(benchmark::State& state) {
    const MessageStore& store = shippedStore();
    handout::Source source;
    source.selection.highlightVisible = true;
    source.selection.displayLines = store.displayLines;
    source.selection.paragraphs = store.paragraphs;
    source.selection.count = store.count;
    source.fontSize = 14;
    for (int i = 1; i <= store.count; ++i) {
        if (store.paragraphs.at(i).size() <= store.paragraphs.value(source.selection.start).size()) continue;
        source.selection.start = i;
    }
    int end = source.selection.start;
    while (end < store.count && store.paragraphs.at(end + 1).isEmpty() && !store.line(end + 1).isEmpty())
        ++end;
    source.selection.end = end;
    // A refusal would wait for a click on its box: it counts as an error instead.
    bool refused = false;
    dialogs::setHandlers(
        [&refused](const dialogs::MessageRequest&) {
            refused = true;
            return dialogs::Answer::Ok;
        },
        {});
    Form8 window(nullptr);
    for (auto _ : state) {
        if (!window.ComposeHandout(source) || refused) state.SkipWithError("refused");
        window.PictureExportMessage->repaint(); // composed and painted on the screen
    }
    dialogs::setHandlers({}, {});
    state.SetLabel(std::to_string(end - source.selection.start + 1) + " display lines");
}
BENCHMARK(HandoutLongest)->Unit(benchmark::kMillisecond);

// A search of the whole collection with its page written, for a word found in many messages and for
// one found nowhere: the search command's own step, which writes the page into the app folder.
void SearchWholeCollection(benchmark::State& state, const char* word) {
    const MessageStore& store = shippedStore();
    QTemporaryDir dir;
    appfolder::set(dir.path());
    const QString text = QString::fromUtf8(word);
    search::SearchRun run;
    dialogs::setHandlers([](const dialogs::MessageRequest&) { return dialogs::Answer::Ok; }, {});
    for (auto _ : state) {
        run = search::WriteSearchPage(text, store.paragraphs, store.count);
        if (!run.written) state.SkipWithError("the page could not be written");
    }
    dialogs::setHandlers({}, {});
    state.SetLabel(std::to_string(run.matches) + " messages");
}
BENCHMARK_CAPTURE(SearchWholeCollection, CommonWord, "paix")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchWholeCollection, FoundNowhere, "introuvable-xyz")->Unit(benchmark::kMillisecond);

// A word typed without its accents: the search as typed finds nothing, then the page of the messages
// that hold it with accents is written (the user said Yes to the offer).
void SearchAccentsIgnored(benchmark::State& state) {
    const MessageStore& store = shippedStore();
    QTemporaryDir dir;
    appfolder::set(dir.path());
    const QString text = QStringLiteral("priere");
    search::SearchRun run;
    dialogs::setHandlers([](const dialogs::MessageRequest&) { return dialogs::Answer::Yes; }, {});
    for (auto _ : state) {
        run = search::WriteSearchPage(text, store.paragraphs, store.count);
        bool asked = false;
        if (run.matches == 0)
            run = search::OfferAccentFreeSearch(text, store.paragraphs, store.count, &asked);
        if (!asked || !run.written) state.SkipWithError("no accent-free page");
    }
    dialogs::setHandlers({}, {});
    state.SetLabel(std::to_string(run.matches) + " messages");
}
BENCHMARK(SearchAccentsIgnored)->Unit(benchmark::kMillisecond);

// F3 over the hits of a common word in a full 1920 x 1080 window at the largest text size: the
// message brought up, the page drawn with the hit tinted, and painted.
void NextSearchHit(benchmark::State& state) {
    ReaderWithStore reader;
    if (!reader.error.isEmpty()) state.SkipWithError(qPrintable(reader.error));
    Form1& form = reader.form;
    form.show();
    form.resize(1920, 1080);
    QApplication::processEvents();
    form.SetPageFontSize(14);
    dialogs::setHandlers([](const dialogs::MessageRequest&) { return dialogs::Answer::No; }, {});
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    box->setText(QStringLiteral("paix"));
    QTest::keyClick(box, Qt::Key_Return);
    dialogs::setHandlers({}, {});
    for (auto _ : state) {
        QTest::keyClick(box, Qt::Key_F3);
        pageOf(form)->repaint();
    }
}
BENCHMARK(NextSearchHit)->Unit(benchmark::kMillisecond);

// The floor of a search: a skipping scan (Horspool) over a lower-cased copy of the whole text made
// beforehand, each paragraph's first hit taken; with the page, the same page's bytes written as the
// search writes them.
struct FoldedCollection {
    std::u16string text;        // the paragraphs lower-cased, one after the other
    std::vector<size_t> starts; // where each entry begins in text
};
FoldedCollection foldedCollection(const QStringList& paragraphs, int count) {
    FoldedCollection c;
    for (int i = 0; i <= count && i < paragraphs.size(); ++i) {
        c.starts.push_back(c.text.size());
        const QString lower = paragraphs.at(i).toLower();
        c.text.append(lower.utf16(), lower.utf16() + lower.size());
        c.text.push_back(u'\n');
    }
    c.starts.push_back(c.text.size());
    return c;
}

int scanFloor(const FoldedCollection& c, const std::u16string& word) {
    const std::boyer_moore_horspool_searcher searcher(word.begin(), word.end());
    int found = 0;
    auto from = c.text.begin();
    while (true) {
        const auto at = std::search(from, c.text.end(), searcher);
        if (at == c.text.end()) break;
        ++found;
        // On to the next paragraph: only the first hit of each counts.
        const auto entry = std::upper_bound(c.starts.begin(), c.starts.end(), size_t(at - c.text.begin()));
        from = c.text.begin() + static_cast<std::ptrdiff_t>(*entry);
    }
    return found;
}

void FloorSearchPageOnly(benchmark::State& state, const char* word) {
    const MessageStore& store = shippedStore();
    const FoldedCollection c = foldedCollection(store.paragraphs, store.count);
    const QString lower = QString::fromUtf8(word).toLower();
    const std::u16string wanted(lower.utf16(), lower.utf16() + lower.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(scanFloor(c, wanted));
}
BENCHMARK_CAPTURE(FloorSearchPageOnly, FoundNowhere, "introuvable-xyz")->Unit(benchmark::kMillisecond);

void FloorSearchWholeCollection(benchmark::State& state, const char* word) {
    const MessageStore& store = shippedStore();
    const FoldedCollection c = foldedCollection(store.paragraphs, store.count);
    const QString text = QString::fromUtf8(word);
    const QString lower = text.toLower();
    const std::u16string wanted(lower.utf16(), lower.utf16() + lower.size());
    const QByteArray page = search::BuildSearchPage(text, store.paragraphs, store.count).bytes;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SearchLog.html"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(scanFloor(c, wanted));
        if (!textfile::writeScratchBytes(path, page)) state.SkipWithError("not written");
    }
}
BENCHMARK_CAPTURE(FloorSearchWholeCollection, CommonWord, "paix")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FloorSearchWholeCollection, FoundNowhere, "introuvable-xyz")->Unit(benchmark::kMillisecond);

// A collection sixteen times the shipped one (its paragraphs over and over): the search with its page
// written must still fit in one frame.
void SearchSixteenTimesTheText(benchmark::State& state, const char* word) {
    const MessageStore& store = shippedStore();
    QStringList paragraphs{QString()};
    for (int copy = 0; copy < 16; ++copy)
        paragraphs.append(store.paragraphs.mid(1, store.count));
    const int count = static_cast<int>(paragraphs.size()) - 1;
    QTemporaryDir dir;
    appfolder::set(dir.path());
    const QString text = QString::fromUtf8(word);
    search::SearchRun run;
    dialogs::setHandlers([](const dialogs::MessageRequest&) { return dialogs::Answer::Ok; }, {});
    for (auto _ : state) {
        run = search::WriteSearchPage(text, paragraphs, count);
        if (!run.written) state.SkipWithError("the page could not be written");
    }
    dialogs::setHandlers({}, {});
    state.SetLabel(std::to_string(run.matches) + " messages");
}
BENCHMARK_CAPTURE(SearchSixteenTimesTheText, CommonWord, "paix")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchSixteenTimesTheText, FoundNowhere, "introuvable-xyz")->Unit(benchmark::kMillisecond);

// The same searches without the file: the work of the search itself.
void SearchPageOnly(benchmark::State& state, const char* word) {
    const MessageStore& store = shippedStore();
    const QString text = QString::fromUtf8(word);
    for (auto _ : state)
        benchmark::DoNotOptimize(search::BuildSearchPage(text, store.paragraphs, store.count));
}
BENCHMARK_CAPTURE(SearchPageOnly, CommonWord, "paix")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchPageOnly, FoundNowhere, "introuvable-xyz")->Unit(benchmark::kMillisecond);

// ---- printing

print::ParagraphTable shippedTable() {
    const MessageStore& store = shippedStore();
    return {store.displayLines, store.paragraphs, store.count};
}

// A4 as printing sets it up, on a PDF writer at a printer's resolution (the fonts are measured there).
struct A4Paper {
    QBuffer sink;
    QPdfWriter writer{&sink};
    A4Paper() {
        writer.setResolution(1200);
        print::setUpPaper(&writer, QPageSize::A4);
    }
    QSizeF area() const { return print::printableArea(&writer); }
};

// The whole collection laid out for A4: every paragraph wrapped to the paper's width, cut into pages.
void PrintLayoutWholeA4(benchmark::State& state) {
    const print::Range range = print::wholeText(shippedTable());
    A4Paper paper;
    int pages = 0;
    for (auto _ : state) {
        const print::PrintLayout layout(range, resources::string(102), &paper.writer, paper.area());
        pages = layout.pageCount();
    }
    state.SetLabel(std::to_string(pages) + " pages");
}
BENCHMARK(PrintLayoutWholeA4)->Unit(benchmark::kMillisecond);

// Its floor: QTextDocument's own layout of the same paragraphs (year lines bold) in the same font, at the
// same width and page height, measured on the same device.
void FloorPrintLayoutWholeA4(benchmark::State& state) {
    const print::Range range = print::wholeText(shippedTable());
    A4Paper paper;
    QFont body(QStringLiteral("Times New Roman"));
    body.setPointSizeF(12);
    body.setHintingPreference(QFont::PreferNoHinting);
    QTextCharFormat plain;
    plain.setFont(body);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    int pages = 0;
    for (auto _ : state) {
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&paper.writer);
        document.setDefaultFont(body);
        document.setPageSize(paper.area());
        QTextCursor cursor(&document);
        bool first = true;
        for (const print::Piece& piece : range.pieces) {
            if (!first) cursor.insertBlock();
            first = false;
            cursor.insertText(print::printedText(piece).text, piece.year ? bold : plain);
        }
        pages = document.pageCount(); // lays the whole document out
    }
    state.SetLabel(std::to_string(pages) + " pages");
}
BENCHMARK(FloorPrintLayoutWholeA4)->Unit(benchmark::kMillisecond);

// One message to the preview: the longest message laid out for A4 and its pages drawn at the screen's
// resolution, as the preview shows them.
void PrintPreviewOneMessage(benchmark::State& state) {
    const print::ParagraphTable table = shippedTable();
    int longest = 1;
    for (int i = 1; i <= table.count; ++i)
        if (table.paragraphs.at(i).size() > table.paragraphs.at(longest).size()) longest = i;
    const print::Range range = print::messageAt(table, longest);
    A4Paper paper;
    const QSizeF area = paper.area();
    const qreal toScreen = 96.0 / paper.writer.logicalDpiX();
    QImage page((area * toScreen).toSize(), QImage::Format_RGB32);
    for (auto _ : state) {
        const print::PrintLayout layout(range, resources::string(102), &paper.writer, area);
        for (int k = 0; k < layout.pageCount(); ++k) {
            page.fill(Qt::white);
            QPainter painter(&page);
            painter.scale(toScreen, toScreen);
            layout.paintPage(&painter, k);
        }
    }
    state.SetLabel(std::to_string(table.paragraphs.at(longest).size()) + " characters");
}
BENCHMARK(PrintPreviewOneMessage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Speed of the work that must feel instant: building the store at start-up, drawing the page, copying,
// exporting, the handout and the search.
#include "app/build_message_store.h"
#include "app/message_store.h"
#include "features/export/export_writer.h"
#include "features/handout/handout_window.h"
#include "features/search/search_command.h"
#include "features/search/search_page.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/text_file.h"
#include "reader/copy_text.h"
#include "reader/reader_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// A reader window in an app folder of its own, with the message store built for it.
struct ReaderWithStore {
    QTemporaryDir dir;
    bool inFolder = (appfolder::set(dir.path()), true); // before the window, which reads the folder
    Form1 form;
    QString error; // why the store could not be built, if it could not

    ReaderWithStore() {
        BuildMessageStore(form, &error);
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
        if (!BuildMessageStore(form, &error)) state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        finishMessageStore(messageTempFile());
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(messageStore().count) + " display lines");
}
BENCHMARK(StoreBuild)->Unit(benchmark::kMillisecond);

// One redraw of a full 1920 x 1080 window at the largest text size, as every arrow step and drag does:
// the page drawn and painted into the window (the page keeps its drawing calls and paints from them).
void DrawPageLarge1920x1080(benchmark::State& state) {
    ReaderWithStore reader;
    if (!reader.error.isEmpty()) state.SkipWithError(qPrintable(reader.error));
    Form1& form = reader.form;
    form.show();
    form.resize(1920, 1080);
    QApplication::processEvents();
    form.fontSize = 14;
    form.PictureMessages->setFontSize(14);
    form.MeasureLines();
    int top = 1;
    for (auto _ : state) {
        form.topLine = top;
        form.DrawPage();
        form.PictureMessages->repaint();
        top = top % 1000 + 7;
    }
    state.SetLabel(std::to_string(form.linesPerPage + 1) + " lines a page");
}
BENCHMARK(DrawPageLarge1920x1080)->Unit(benchmark::kMillisecond);

// The first redraw after the window is resized: the lines measured again and the page drawn, the window
// going back and forth between a 1280 x 1024 and a full 1920 x 1080 screen at the largest text size.
// The resize itself (placing the panels) is not counted; painting the page into the window is.
void ResizeRedraw(benchmark::State& state) {
    ReaderWithStore reader;
    if (!reader.error.isEmpty()) state.SkipWithError(qPrintable(reader.error));
    Form1& form = reader.form;
    form.show();
    form.fontSize = 14;
    form.PictureMessages->setFontSize(14);
    const QSize sizes[] = {{1280, 1024}, {1920, 1080}};
    int k = 0;
    form.topLine = 500;
    for (auto _ : state) {
        state.PauseTiming();
        const QSize size = sizes[k];
        k = 1 - k;
        form.resize(size);
        QApplication::processEvents();
        if (form.size() != size) state.SkipWithError("the window kept its size");
        state.ResumeTiming();
        form.MeasureLines();
        form.DrawPage();
        form.PictureMessages->repaint();
    }
    state.SetLabel(std::to_string(form.linesPerPage + 1) + " lines a page");
}
BENCHMARK(ResizeRedraw)->Unit(benchmark::kMillisecond);

// The store of the shipped text, built once for the benchmarks that read it.
const MessageStore& shippedStore() {
    static bool built = false;
    if (!built) {
        static QTemporaryDir dir;
        appfolder::set(dir.path());
        Form1 form;
        QString error;
        if (!BuildMessageStore(form, &error)) qFatal("%s", qPrintable(error));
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

// A copy of part of a line: the ruler finds the characters under a highlight that covers the whole of
// the longest display line, at the largest text size.
void PartialCopyLongestLine(benchmark::State& state) {
    const MessageStore& store = shippedStore();
    Form1 form;
    form.fontSize = 14;
    form.PictureMessages->setFontSize(14);
    QString longest;
    for (int i = 1; i <= store.count; ++i)
        if (store.line(i).size() > longest.size()) longest = store.line(i);
    const double width = form.CopyRulerFor(longest)(longest);
    QString copied;
    for (auto _ : state) {
        copied = PartialCopyText(longest, 1, width, form.CopyRulerFor(longest));
        benchmark::DoNotOptimize(copied);
    }
    if (copied != longest) state.SkipWithError("the copy is not the whole line");
    state.SetLabel(std::to_string(longest.size()) + " characters");
}
BENCHMARK(PartialCopyLongestLine)->Unit(benchmark::kMillisecond);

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
    form.fontSize = 14;
    form.PictureMessages->setFontSize(14);
    form.MeasureLines();
    dialogs::setHandlers([](const dialogs::MessageRequest&) { return dialogs::Answer::No; }, {});
    form.Text1->setText(QStringLiteral("paix"));
    form.Command2_Click();
    dialogs::setHandlers({}, {});
    for (auto _ : state) {
        form.StepSearchHit(true);
        form.PictureMessages->repaint();
    }
}
BENCHMARK(NextSearchHit)->Unit(benchmark::kMillisecond);

// The same searches without the file: the work of the search itself.
void SearchPageOnly(benchmark::State& state, const char* word) {
    const MessageStore& store = shippedStore();
    const QString text = QString::fromUtf8(word);
    for (auto _ : state)
        benchmark::DoNotOptimize(search::BuildSearchPage(text, store.paragraphs, store.count));
}
BENCHMARK_CAPTURE(SearchPageOnly, CommonWord, "paix")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchPageOnly, FoundNowhere, "introuvable-xyz")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

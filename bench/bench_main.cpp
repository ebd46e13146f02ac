// Speed of the work that must feel instant: building the store at start-up.
#include "app/build_message_store.h"
#include "app/message_store.h"
#include "features/export/export_writer.h"
#include "features/handout/handout_window.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "reader/reader_window.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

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

// One redraw of a full 1920 x 1080 window at the largest text size, as every arrow step and drag does.
void DrawPageLarge1920x1080(benchmark::State& state) {
    QTemporaryDir dir;
    appfolder::set(dir.path());
    Form1 form;
    QString error;
    if (!BuildMessageStore(form, &error)) state.SkipWithError(qPrintable(error));
    finishMessageStore(messageTempFile());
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
        top = top % 1000 + 7;
    }
    state.SetLabel(std::to_string(form.linesPerPage + 1) + " lines a page");
}
BENCHMARK(DrawPageLarge1920x1080)->Unit(benchmark::kMillisecond);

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
    for (auto _ : state)
        if (!window.ComposeHandout(source) || refused) state.SkipWithError("refused");
    dialogs::setHandlers({}, {});
    state.SetLabel(std::to_string(end - source.selection.start + 1) + " display lines");
}
BENCHMARK(HandoutLongest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

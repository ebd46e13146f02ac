// Speed of the work that must feel instant: building the store at start-up.
#include "app/build_message_store.h"
#include "app/message_store.h"
#include "features/search/search_page.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/picture_box.h"
#include "platform/text_file.h"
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

// A search of the whole collection with its page written, for a word found in many messages and for
// one found nowhere. The page is written as every file of the program is, through a temporary file
// that is synced and renamed.
void SearchWholeCollection(benchmark::State& state, const char* word) {
    QTemporaryDir dir;
    appfolder::set(dir.path());
    {
        Form1 form;
        QString error;
        if (!BuildMessageStore(form, &error)) state.SkipWithError(qPrintable(error));
        finishMessageStore(messageTempFile());
    }
    const MessageStore& store = messageStore();
    const QString text = QString::fromUtf8(word);
    const QString page = dir.filePath(QStringLiteral("SearchLog.html"));
    int matches = 0;
    for (auto _ : state) {
        const search::SearchPage result = search::BuildSearchPage(text, store.paragraphs, store.count);
        if (!textfile::writeBytes(page, result.bytes)) state.SkipWithError("the page could not be written");
        matches = result.matches;
    }
    state.SetLabel(std::to_string(matches) + " messages");
}
BENCHMARK_CAPTURE(SearchWholeCollection, CommonWord, "paix")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchWholeCollection, FoundNowhere, "introuvable-xyz")->Unit(benchmark::kMillisecond);

// The same searches without the file: the work of the search itself.
void SearchPageOnly(benchmark::State& state, const char* word) {
    QTemporaryDir dir;
    appfolder::set(dir.path());
    {
        Form1 form;
        QString error;
        if (!BuildMessageStore(form, &error)) state.SkipWithError(qPrintable(error));
        finishMessageStore(messageTempFile());
    }
    const MessageStore& store = messageStore();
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

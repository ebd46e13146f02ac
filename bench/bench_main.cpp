// Speed of the work that must feel instant: building the store at start-up.
#include "app/build_message_store.h"
#include "app/message_store.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "reader/reader_window.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
    state.counters["display_lines"] = messageStore().count;
}
BENCHMARK(StoreBuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

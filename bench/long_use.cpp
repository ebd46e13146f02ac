// The reader in long use: the same search made over and over (each one opens the viewer with its page,
// which is then closed), then each window opened and closed over and over, all through the reader's own
// controls. After given rounds it prints the resident memory (VmRSS) and the heap in use (the C library's
// count of allocated bytes), so that bench/memory.sh can tell memory kept by each round from the noise.
//
//   long_use SEARCHES OPENINGS [CHECKPOINT...]
//
// Prints one line per checkpoint reached: "STAGE ROUND rss KB heap KB". Stages: "search", then one per
// window ("notes", "about", "rosary", "search-logs", "overview", "other-languages"). Run it under a real
// display (bench/memory.sh gives it a private Xvfb with a window manager), from a folder of its own: it
// writes its files (the search page, the documents) into a temporary app folder. With LONG_USE_EXIT_NOW set
// it ends at once after the last round, without closing anything, so that a heap profiler run over it
// (heaptrack) lists what the rounds left behind as never freed: two runs of different lengths, compared,
// show what each round keeps.
#include "app/module1.h"
#include "features/search/search_files.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/style_cache.h"
#include "reader/reader_window.h"
#include "shared/splash_picture.h"
#include "store/build_message_store.h"
#include "store/message_store.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray wanted = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(wanted)) return line.mid(wanted.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

long heapKb() {
#ifdef __GLIBC__
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
#else
    return -1;
#endif
}

// Lets every pending event run, deferred deletions included, as the event loop does between two clicks.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void hover(QWidget* w, QPoint at) {
    QWindow* window = w->window()->windowHandle();
    const QPoint inWindow = w->mapTo(w->window(), at);
    if (QCursor::pos() == w->mapToGlobal(at)) QTest::mouseMove(window, QPoint(-20, -20));
    QTest::mouseMove(window, inWindow);
}

// A row of the drawn menu bar, chosen as the mouse does: over the title, over the row, a click.
void chooseMenuRow(Form1* reader, int title, int row) {
    auto* caption = reader->findChild<QWidget*>(QStringLiteral("LabelMenu%1").arg(title));
    hover(caption, caption->rect().center());
    auto* item = reader->findChild<ImageControl*>(QStringLiteral("ImageMenu%1").arg(row));
    const QPoint onRow(4, item->height() / 2);
    hover(item, onRow);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, onRow);
}

// Closes every visible window but the reader, as their close buttons do; returns how many.
int closeOthers(Form1* reader) {
    int closed = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == reader || !w->isVisible()) continue;
        w->close();
        ++closed;
    }
    settle();
    return closed;
}

// Counts the windows shown (message boxes included), so that a round whose window never came is told
// from one whose window came and went.
class ShownWindows : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            ++count;
        return false;
    }
};

struct Checkpoints {
    std::set<int> rounds;
    void maybePrint(const char* stage, int round) const {
        if (!rounds.count(round)) return;
        settle();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        std::printf("%s %d rss %ld heap %ld\n", stage, round, statusKb("VmRSS"), heapKb());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024); // as the program does
#endif
    QApplication app(argc, argv);
    stylecache::keepNone(); // as the program does
    if (argc < 3) {
        std::fprintf(stderr, "usage: long_use SEARCHES OPENINGS [CHECKPOINT...]\n");
        return 2;
    }
    const int searches = std::atoi(argv[1]);
    const int openings = std::atoi(argv[2]);
    Checkpoints checkpoints;
    for (int i = 3; i < argc; ++i)
        checkpoints.rounds.insert(std::atoi(argv[i]));
    if (checkpoints.rounds.empty()) checkpoints.rounds = {searches, openings};

    QTemporaryDir folder;
    appfolder::set(folder.path());
    QDir(folder.path()).mkpath(search::kSearchLogFolderName);
    // The user's answers, given in the real boxes: the search is not saved ("No"), every other box is
    // acknowledged, and the modal Holy Rosary is closed once it is on the screen.
    int unexpected = 0;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&unexpected] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* no = box->button(QMessageBox::No)) {
                no->click();
                return;
            }
            if (!box->text().startsWith(QStringLiteral("No Search Logs Found"))) {
                std::fprintf(stderr, "unexpected box: %s\n", qPrintable(box->text()));
                ++unexpected;
            }
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    answerer.start(10);
    ShownWindows shown;
    app.installEventFilter(&shown);

    Module1::splashDone = true;
    Module1::setEndProgram([] {});
    auto reader = std::make_unique<Form1>();
    Module1::connectReader(reader.get());
    QString error;
    if (!reader->buildMessageStore(&error)) {
        std::fprintf(stderr, "store build failed: %s\n", qPrintable(error));
        return 1;
    }
    finishMessageStore(messageTempFile());
    reader->setClosingPicture(drawSplashPicture(reader->devicePixelRatioF()));
    reader->show();
    if (!QTest::qWaitFor([&] { return reader->firstActivationDone(); }, 10000)) {
        std::fprintf(stderr, "the reader window's first activation did not run\n");
        return 1;
    }

    // The same search each time: the history keeps one line for it, so only what a search leaves
    // behind can grow.
    QTest::keyClicks(reader->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("Marie"));
    int missing = 0;
    for (int i = 1; i <= searches; ++i) {
        const int before = shown.count;
        QTest::mouseClick(reader->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        settle();
        // The question and the viewer; the viewer stays.
        if (shown.count - before < 2 || closeOthers(reader.get()) != 1) ++missing;
        checkpoints.maybePrint("search", i);
    }

    // Each window of the menus, opened and closed. A Search Logs command finds no log (the searches
    // were not saved) and says so: the viewer is loaded and unloaded each time.
    struct Window {
        const char* stage;
        int title, row;
        bool stays; // the window stays on the screen until it is closed (the others close themselves)
    };
    const Window windows[] = {
        {"notes", 0, 3, true},        {"about", 0, 4, true},    {"rosary", 1, 2, false},
        {"search-logs", 1, 3, false}, {"overview", 2, 0, true}, {"other-languages", 2, 1, true},
    };
    for (const Window& w : windows) {
        for (int i = 1; i <= openings; ++i) {
            const int before = shown.count;
            chooseMenuRow(reader.get(), w.title, w.row);
            settle();
            if (shown.count == before || closeOthers(reader.get()) != (w.stays ? 1 : 0)) ++missing;
            checkpoints.maybePrint(w.stage, i);
        }
    }
    if (qEnvironmentVariableIsSet("LONG_USE_EXIT_NOW")) std::_Exit(0);
    reader->close();
    reader.reset();
    settle();
    if (missing || unexpected) {
        std::fprintf(stderr, "%d rounds without their window, %d unexpected boxes\n", missing, unexpected);
        return 1;
    }
    return 0;
}

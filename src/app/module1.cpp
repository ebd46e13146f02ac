#include "app/module1.h"

#include "app/build_folders.h"
#include "app/splash_window.h"
#include "features/search/search_files.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/first_paint.h"
#include "platform/picture_box.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "store/build_message_store.h"
#include "store/message_store.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace {
QPointer<Form1> g_reader;
QPointer<Form4> g_splash;
bool g_ticking = false;
double g_minimumSplashSeconds = 2.0;

void handOver();

// Waits on a timer, not in a loop: the splash repaints and can be moved meanwhile. The clock decides,
// so the wait ends also when it passes midnight.
void waitForMinimumSplash() {
    const double elapsed =
        vbclock::elapsedSince(g_splash ? g_splash->splashStartTime : 0, vbclock::secondsSinceMidnight());
    const double remaining = g_minimumSplashSeconds - elapsed;
    if (remaining <= 0 || !g_splash) {
        handOver();
        return;
    }
    // A precise timer: a coarse one may fire a few milliseconds late, and the reader would show that much
    // later.
    QTimer::singleShot(static_cast<int>(remaining * 1000) + 1, Qt::PreciseTimer, waitForMinimumSplash);
}

void handOver() {
    firstpaint::stage("hand-over");
    finishMessageStore(messageTempFile());
    Form1* reader = Module1::readerWindow();
    // The pause before the reader shows. What showing it will need and what changes nothing on the
    // screen is prepared meanwhile, so that the reader comes sooner after it; the pause still lasts its
    // full time.
    constexpr int kPauseMs = 50;
    QElapsedTimer pause;
    pause.start();
    reader->PrepareToShow();
    events::sleepMs(std::max(0, kPauseMs - static_cast<int>(pause.elapsed())));
    firstpaint::stage("pause-done");
    reader->show();
    firstpaint::stage("reader-shown");
    // From here the reader window is the program: closing it (as the last window) ends the run.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    if (g_splash) reader->setClosingPicture(g_splash->Picture1->picture());
    if (g_splash) g_splash->Timer1->stop();
    Module1::splashDone = true;
    g_ticking = false;
}
} // namespace

namespace Module1 {

bool splashDone = false;

void Main(const QString& executableFolder) {
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The executable's folder comes with its links resolved; so must the folders it is compared with.
    const auto resolved = [](const QString& folder) {
        const QString canonical = QDir(folder).canonicalPath();
        return canonical.isEmpty() ? folder : canonical;
    };
    const appfolder::BuildFolders folders{resolved(QStringLiteral(KESTRAVA_BUILD_BIN_FOLDER)),
                                          resolved(QStringLiteral(KESTRAVA_INSTALL_BIN_FOLDER))};
    appfolder::set(appfolder::choose(executableFolder, userData, folders));
    RemoveInterruptedWrites(appfolder::path());
    // Closing the splash window must not end the start-up: until the reader window is shown, no window
    // closing ends the program. Every way out removes the temporary message file.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { finishMessageStore(messageTempFile()); });
    Form4* splash = splashWindow();
    firstpaint::stage("splash-built");
    splash->show();
}

void RemoveInterruptedWrites(const QString& appFolder) {
    textfile::removeStaleTemporaries(appFolder);
    textfile::removeStaleTemporaries(QDir(appFolder).filePath(search::kSearchLogFolderName));
}

Form1* readerWindow() {
    if (!g_reader) {
        g_reader = new Form1();
        connectReader(g_reader);
    }
    return g_reader;
}

void connectReader(Form1* reader) {
    QObject::connect(reader, &Form1::firstActivated, reader, [] { closeSplash(); });
    QObject::connect(reader, &Form1::aboutRequested, reader, [reader] { AboutCommand(reader); });
    QObject::connect(reader, &Form1::unloaded, reader, [] { endProgram(); });
}

Form4* splashWindow() {
    if (!g_splash) g_splash = new Form4();
    return g_splash;
}

bool splashLoaded() {
    return !g_splash.isNull();
}

void splashTick() {
    if (splashDone || g_ticking) return;
    g_ticking = true;
    if (g_splash) g_splash->Timer1->stop(); // one build only; the hand-over finishes the tick
    Form1* reader = readerWindow();
    QString error;
    if (!reader->buildMessageStore(&error)) fail(error);
    waitForMinimumSplash();
}

void closeSplash() {
    if (!g_splash) return;
    g_splash->hide();
    g_splash->deleteLater();
    g_splash = nullptr;
}

void splashUnloaded() {
    if (g_reader) g_reader->setEnabled(true);
}

void AboutCommand(QWidget* reader) {
    splashDone = true;
    Form4* about = splashWindow(); // loads it when it is not loaded: captions, gradients, start time
    about->Timer1->stop();
    about->setOwner(reader);
    // About left minimised comes back as it was shown.
    if (about->isMinimized()) about->setWindowState(about->windowState() & ~Qt::WindowMinimized);
    about->show();
    about->raise();
    about->activateWindow();
    if (reader) reader->setEnabled(false);
}

void fail(const QString& what) {
    finishMessageStore(messageTempFile());
    dialogs::messageBox(
        QCoreApplication::translate("Kestrava", "Kestrava Messages cannot start.\n\n%1").arg(what),
        dialogs::Buttons::Ok, dialogs::Icon::Critical);
    std::exit(1);
}

namespace {
std::function<void()> g_endProgram;
}

void endProgram() {
    if (g_endProgram)
        g_endProgram();
    else
        QApplication::quit();
}

void setEndProgram(std::function<void()> end) {
    g_endProgram = std::move(end);
}

void setMinimumSplashSeconds(double seconds) {
    g_minimumSplashSeconds = seconds;
}

} // namespace Module1

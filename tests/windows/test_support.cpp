/*
 * Test help shared by the window tests. The default responder below is built during static
 * initialisation, before QTEST_MAIN runs any test, so an unscripted message box, input box or
 * modal window fails the running test instead of waiting. ScriptedDialogs and ScriptedModals each
 * save the handler in force, install their own, and put the saved one back when destroyed. They
 * must therefore end in reverse order of creation, as stack objects do. TempAppFolder only
 * redirects the app folder.
 */
#include "windows/test_support.h"

#include "platform/app_folder.h"
#include "reader/reader_window.h"

#include <QDialog>
#include <QTest>

namespace {
// Installed before any test function runs: a box that nobody scripted fails the running test at once.
struct DefaultResponder {
    DefaultResponder() {
        dialogs::setHandlers(
            [](const dialogs::MessageRequest& r) {
                QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + r.text), __FILE__,
                             __LINE__);
                // qFail records the failure and returns, so the box still needs an answer; Cancel
                // lets the code under test run on to its end.
                return dialogs::Answer::Cancel;
            },
            [](const dialogs::InputRequest& r) {
                QTest::qFail(qPrintable(QStringLiteral("unexpected input box: ") + r.prompt), __FILE__,
                             __LINE__);
                return QString();
            });
        modal::setHandler([](QDialog* window) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected modal window: ") + window->windowTitle()),
                         __FILE__, __LINE__);
        });
    }
};
const DefaultResponder g_defaultResponder;
} // namespace

// previous_ is read in the member initialiser, before the body installs the new handlers, so the
// destructor restores whichever responder was in force: the default one or an outer
// ScriptedDialogs.
ScriptedDialogs::ScriptedDialogs() : previous_(dialogs::handlers()) {
    dialogs::setHandlers(
        [this](const dialogs::MessageRequest& r) {
            messages.append(r);
            if (answers_.isEmpty()) {
                ++unexpected;
                QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + r.text), __FILE__,
                             __LINE__);
                return dialogs::Answer::Cancel;
            }
            // Answers are used in the order they were queued: the first expectMessage answers the
            // first box, the second answers the next.
            return answers_.takeFirst();
        },
        [this](const dialogs::InputRequest& r) {
            prompts.append(r);
            if (inputs_.isEmpty()) {
                ++unexpected;
                QTest::qFail(qPrintable(QStringLiteral("unexpected input box: ") + r.prompt), __FILE__,
                             __LINE__);
                return QString();
            }
            return inputs_.takeFirst();
        });
}

ScriptedDialogs::~ScriptedDialogs() {
    dialogs::setHandlers(previous_.messages, previous_.inputs);
}

ScriptedModals::ScriptedModals(std::function<void(QDialog*)> onShown) : previous_(modal::handler()) {
    modal::setHandler([this, onShown = std::move(onShown)](QDialog* window) {
        // The caption is recorded before the test's function runs, so it appears in shown even if
        // that function fails.
        shown.append(window->windowTitle());
        onShown(window);
    });
}

ScriptedModals::~ScriptedModals() {
    modal::setHandler(previous_);
}

TempAppFolder::TempAppFolder() {
    appfolder::set(dir_.path());
}

QString TempAppFolder::file(const QString& name) const {
    return appfolder::file(name);
}

namespace testsupport {

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void showFrom(Form1* f, int top) {
    f->ShowLineAtTop(top);
}

} // namespace testsupport

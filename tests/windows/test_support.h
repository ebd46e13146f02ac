#pragma once
// Shared help for window tests: scripted message and input boxes, a temporary app folder.
#include "platform/dialogs.h"
#include "platform/modal.h"
#include "support/test_files.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class Form1;
class QWidget;

// Records every message and input box and answers from a queue; a box that no test expected fails the
// test that is running, naming its text. Responders nest: each one puts back the one it replaced. Every
// window test runs under a default responder that expects nothing, so no box ever waits for a click.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();

    void expectMessage(dialogs::Answer answer) { answers_.append(answer); }
    void expectInput(const QString& text) { inputs_.append(text); }

    QList<dialogs::MessageRequest> messages;
    QList<dialogs::InputRequest> prompts;
    // Boxes that came with no answer queued.
    int unexpected = 0;

private:
    QList<dialogs::Answer> answers_;
    QList<QString> inputs_;
    dialogs::Handlers previous_;
};

// Takes the user's place at modal windows: each one that opens is handed to the test's function while it
// is open and modal, and is closed when the function returns. Nests like ScriptedDialogs. Without one, a
// modal window fails the running test (and is closed), so no test waits for a click that never comes.
class ScriptedModals {
public:
    explicit ScriptedModals(std::function<void(QDialog*)> onShown);
    ~ScriptedModals();
    // The windows shown so far, by their captions.
    QStringList shown;

private:
    modal::Handler previous_;
};

// Points the app folder at a fresh temporary folder for the lifetime of the object.
class TempAppFolder {
public:
    TempAppFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const;

private:
    QTemporaryDir dir_;
};

namespace testsupport {

// A left click in the middle of a control, as the user gives it.
void click(QWidget* w);

// The reader's page shown from a line at the top, as a jump there shows it (its first row marked).
void showFrom(Form1* f, int top);

} // namespace testsupport

/*
 * Sends each message box and input box either to a handler installed through setHandlers or to a
 * real Qt dialog. messageBox and inputBox build a request, put the application title in when the
 * caller gives none, then call the installed handler if it is set and the real dialog otherwise.
 * Both handlers live in function-local statics that handlers() and setHandlers share, so a caller
 * can read the current pair and put it back later.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// Made on first use, so that a handler installed while the program's statics are made (as tests do) is
// never overwritten by their construction.
dialogs::MessageHandler& messagesHandler() {
    static dialogs::MessageHandler handler;
    return handler;
}
dialogs::InputHandler& inputsHandler() {
    static dialogs::InputHandler handler;
    return handler;
}

// Maps the request's enums onto a modal QMessageBox, parented to the active window (possibly
// none), then maps the pressed button back to an Answer.
dialogs::Answer showMessage(const dialogs::MessageRequest& r) {
    using dialogs::Answer;
    using dialogs::Buttons;
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(r.title);
    box.setText(r.text);
    switch (r.icon) {
    case dialogs::Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case dialogs::Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case dialogs::Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case dialogs::Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case dialogs::Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (r.buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    // Without a default answer, the box keeps its own default button.
    if (r.defaultAnswer) {
        switch (*r.defaultAnswer) {
        case Answer::Ok:
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case Answer::Cancel:
            box.setDefaultButton(QMessageBox::Cancel);
            break;
        case Answer::Yes:
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case Answer::No:
            box.setDefaultButton(QMessageBox::No);
            break;
        case Answer::Retry:
            box.setDefaultButton(QMessageBox::Retry);
            break;
        }
    }
    // exec blocks in a local event loop until the box closes.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default: // closed without a button (Escape, the window's close button)
        // The answer is the least committing button the box offers: Ok when Ok is its only button,
        // No for YesNo (which has no Cancel), and Cancel otherwise.
        return r.buttons == Buttons::Ok ? Answer::Ok
                                        : (r.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
    }
}
} // namespace

namespace dialogs {

QString applicationTitle() {
    return QStringLiteral("Kestrava Messages");
}

Answer messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                  std::optional<Answer> defaultAnswer) {
    const MessageRequest r{text, title.isEmpty() ? applicationTitle() : title, buttons, icon, defaultAnswer};
    // An installed handler replaces the box entirely, and no window is shown.
    return messagesHandler() ? messagesHandler()(r) : showMessage(r);
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const InputRequest r{prompt, title.isEmpty() ? applicationTitle() : title, defaultText};
    if (inputsHandler()) return inputsHandler()(r);
    bool ok = false;
    // ok is false when the user cancels, so a cancel gives an empty text even when a default text
    // was offered.
    const QString text = QInputDialog::getText(QApplication::activeWindow(), r.title, r.prompt,
                                               QLineEdit::Normal, r.defaultText, &ok);
    return ok ? text : QString();
}

Handlers handlers() {
    return {messagesHandler(), inputsHandler()};
}

// Both are replaced together: an empty function for one restores its real box while the other
// stays scripted.
void setHandlers(MessageHandler messages, InputHandler inputs) {
    messagesHandler() = std::move(messages);
    inputsHandler() = std::move(inputs);
}

} // namespace dialogs

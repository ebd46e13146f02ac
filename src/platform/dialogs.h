#pragma once
// Every message box and input box of the program goes through here, so that tests can script them:
// a handler installed by a test sees each request and gives the answer.
#include <QString>
#include <functional>
#include <optional>

namespace dialogs {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;
    QString title; // the application's title when the caller gives none
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    // The button that Enter presses; none given: the box's own choice (its first button).
    std::optional<Answer> defaultAnswer;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// The application's title, shown by a message box without a title of its own.
QString applicationTitle();

Answer messageBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                  const QString& title = QString(), std::optional<Answer> defaultAnswer = std::nullopt);
// The typed text; an empty text when the user cancels.
QString inputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

using MessageHandler = std::function<Answer(const MessageRequest&)>;
using InputHandler = std::function<QString(const InputRequest&)>;
// Installs handlers in place of the real boxes; empty functions restore them.
void setHandlers(MessageHandler messages, InputHandler inputs);
// The handlers installed now (empty: the real boxes), so that a caller can put them back.
struct Handlers {
    MessageHandler messages;
    InputHandler inputs;
};
Handlers handlers();

} // namespace dialogs

#include "windows/test_support.h"

#include "platform/app_folder.h"

#include <QTest>

ScriptedDialogs::ScriptedDialogs() {
    dialogs::setHandlers(
        [this](const dialogs::MessageRequest& r) {
            messages.append(r);
            if (answers_.isEmpty()) {
                ++unexpected;
                qWarning("unexpected message box: %s", qPrintable(r.text));
                return dialogs::Answer::Cancel;
            }
            return answers_.takeFirst();
        },
        [this](const dialogs::InputRequest& r) {
            prompts.append(r);
            if (inputs_.isEmpty()) {
                ++unexpected;
                qWarning("unexpected input box: %s", qPrintable(r.prompt));
                return QString();
            }
            return inputs_.takeFirst();
        });
}

ScriptedDialogs::~ScriptedDialogs() {
    dialogs::setHandlers({}, {});
}

TempAppFolder::TempAppFolder() {
    appfolder::set(dir_.path());
}

QString TempAppFolder::file(const QString& name) const {
    return appfolder::file(name);
}

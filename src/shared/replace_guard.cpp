/*
 * Decides whether a file may be overwritten, asking the user only when its start-up read failed.
 */
#include "shared/replace_guard.h"

#include "platform/dialogs.h"

#include <QDir>

bool ReplaceGuard::mayReplace(const QString& path) const {
    if (!unreadable_) return true;
    return dialogs::messageBox(question_.arg(QDir::toNativeSeparators(path)), dialogs::Buttons::YesNo,
                               dialogs::Icon::Exclamation, QString(),
                               dialogs::Answer::No) == dialogs::Answer::Yes;
}

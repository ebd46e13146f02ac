/*
 * Reads the message text from program resource 101, fits the width label's caption to the window
 * to get a wrap width, builds the store through a temporary file, then installs it as the shared
 * store and lists its years.
 */
#include "app/build_message_store.h"

#include "app/message_store.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/resources.h"
#include "platform/twips.h"
#include "reader/reader_window.h"

#include <QListWidget>

QString messageTempFile() {
    return appfolder::file(QStringLiteral("~KesvMessages"));
}

bool BuildMessageStore(Form1& form, QString* error) {
    bool found = false;
    const QByteArray text = resources::custom(101, &found);
    if (!found) {
        if (error) *error = QStringLiteral("The message text (resource 101) is missing from the program.");
        return false;
    }
    // The window's width in twips less 700 and 500: a 12000-twip window gives a target of 10800.
    const int target = static_cast<int>((twips::windowWidth(&form) - 700) - 500);
    QString caption = form.LabelWidth->caption();
    const int wrapWidth = measureWrapWidth(&caption, target, [&form](const QString& c) {
        return static_cast<int>(form.LabelWidth->measure(c));
    });
    form.LabelWidth->setCaption(caption);

    MessageStore store;
    // A failed build returns before the shared store is replaced, so the previous store stays in
    // place.
    if (!buildMessageStoreThroughFile(text, messageTempFile(), wrapWidth, &store, error)) return false;
    messageStore() = std::move(store);
    form.ListYears->addItems(messageStore().years);
    return true;
}

/*
 * Reads the embedded message text, measures the wrap width for the reader window, and builds the
 * program's message store through a temporary file.
 */
#include "store/build_message_store.h"

#include "platform/app_folder.h"
#include "platform/resources.h"

#include <QCoreApplication>

QString messageTempFile() {
    return appfolder::file(QStringLiteral("~KesvMessages"));
}

bool BuildMessageStore(double windowWidthTwips, QString* rulerCaption, const TextRuler& ruler,
                       QString* error) {
    bool found = false;
    const QByteArray text = resources::custom(101, &found);
    if (!found) {
        if (error)
            *error = QCoreApplication::translate(
                "Kestrava", "The message text (resource 101) is missing from the program.");
        return false;
    }
    // The target leaves 1200 twips of the window's width unused: a window 12000 twips wide gives a
    // target of 10800.
    const int target = static_cast<int>((windowWidthTwips - 700) - 500);
    const int wrapWidth = measureWrapWidth(rulerCaption, target, ruler);

    MessageStore store;
    if (!buildMessageStoreThroughFile(text, messageTempFile(), wrapWidth, &store, error)) return false;
    messageStore() = std::move(store);
    return true;
}

#pragma once
#include "store/message_store.h"

#include <QString>

// Builds the program's message store through the temporary message file in the app folder. The wrap
// width is measured with the ruler (the reader window's hidden wrap label) against the reader window's
// width in twips; *rulerCaption is the ruler's caption and keeps its growth. Returns false with *error
// naming the file and the reason when the build fails.
bool BuildMessageStore(double windowWidthTwips, QString* rulerCaption, const TextRuler& ruler,
                       QString* error);

// The name of the temporary message file.
QString messageTempFile();

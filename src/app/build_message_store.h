#pragma once
#include <QString>

class Form1;

// Builds the program's message store through the temporary message file in the app folder, measuring
// the wrap width with the reader window's LabelWidth against its width, and fills its year list.
// Returns false with *error naming the file and the reason when the build fails.
bool BuildMessageStore(Form1& form, QString* error);

// The name of the temporary message file.
QString messageTempFile();

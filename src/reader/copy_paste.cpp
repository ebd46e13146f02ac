// Copy and paste.
#include "reader/reader_window.h"

void Form1::wireCopyPaste() {}

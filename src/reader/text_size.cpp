// The three text sizes of the page.
#include "reader/reader_window.h"

void Form1::wireTextSize() {}
void Form1::mSmall_Click() {
    MeasureLines();
    DrawPage();
}
void Form1::mMedium_Click() {}
void Form1::mLarge_Click() {}

void Form1::RestoreTextSize() { mSmall_Click(); }

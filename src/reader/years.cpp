// The year button and the list of years.
#include "reader/reader_window.h"

void Form1::wireYears() {}
void Form1::PictureYears_Click() {}
void Form1::ListYears_Click() {}

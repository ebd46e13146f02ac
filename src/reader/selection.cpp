// Selecting lines of the page with the mouse.
#include "platform/image_control.h"
#include "reader/reader_window.h"

void Form1::wireSelection() {}

void Form1::HideSelection() {
    Shape1->hide();
    ImageCopy->hide();
    ImageHandout->hide();
    ImagePaste->hide();
}

void Form1::PlaceSelectionTools() {}

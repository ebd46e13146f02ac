// The hand-made scroll bar of the page.
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_window.h"

void Form1::wireScrollBar() {}

void Form1::PictureScrollContainer_Resize() {
    const double h = twips::height(PictureScrollContainer);
    twips::setTop(PictureScroll[3], h - twips::height(PictureScroll[3]));
    twips::setHeight(CommandScroll, h + 100);
}

void Form1::PaintScrollTrack() {}
void Form1::CommandScroll_MouseDown(int, int, double, double) {}
void Form1::CommandScroll_MouseUp(int, int, double, double) {}
void Form1::PictureScroll_MouseDown(int, int, int, double, double) {}
void Form1::PictureScroll_MouseMove(int, int, int, double, double) {}
void Form1::PictureScroll_MouseUp(int, int, int, double, double) {}

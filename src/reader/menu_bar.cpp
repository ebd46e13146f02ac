// The drawn menu bar.
#include "platform/auto_label.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "reader/reader_window.h"

void Form1::wireMenuBar() {}

void Form1::CloseMenus() {
    for (int i = 0; i <= lastMenuLabel; ++i)
        if (LabelMenu[i]) LabelMenu[i]->setStyleSheet(QStringLiteral("color: #51517D; background: transparent;"));
    for (PictureBox* panel : {Picture4, Picture6, Picture5, Picture7})
        if (panel) panel->hide();
    openMenu = 999;
}

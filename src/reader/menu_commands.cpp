// The commands of the drawn menu's rows, run by the window when the menu says a row was chosen, and the
// Text Size panel's sizes applied to the page.
#include "features/documents/document_window.h"
#include "features/notes/notes_window.h"
#include "features/rosary/rosary_window.h"
#include "features/search/search_panel.h"
#include "menu/menu_bar.h"
#include "menu/text_size_panel.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "reader/reader_window.h"
#include "shared/reader_controls.h"

#include <QLabel>

void Form1::wireMenus() {
    menuBar_->attach(textSize_);
    connect(menuBar_, &MenuBar::rowChosen, this, [this](MenuCommand command) { menuRowChosen(command); });
    connect(textSize_, &TextSizePanel::sizeChosen, this, [this](int points) { SetPageFontSize(points); });
    // Moving over the window's background or the title closes the menus.
    connect(Surface, &PictureBox::mouseMove, this, [this] { menuBar_->CloseMenus(); });
    connect(PictureTitle, &PictureBox::mouseMove, this, [this] { menuBar_->CloseMenus(); });
}

void Form1::menuRowChosen(MenuCommand command) {
    // Any row but Copy takes the selection's highlight away; every row hides its tools.
    if (command != MenuCommand::Copy) Shape1->hide();
    ImageCopy->hide();
    ImageHandout->hide();
    ImagePaste->hide();
    switch (command) {
    case MenuCommand::Copy:
        mCopySelectedTexttoClipboard_Click();
        break;
    case MenuCommand::SaveHtml:
        mSaveMessagestoHTMLFile_Click();
        break;
    case MenuCommand::SaveText:
        mSaveMessagestoTextFile_Click();
        break;
    case MenuCommand::Print:
        mPrint_Click();
        break;
    case MenuCommand::Notes:
        mNotes_Click();
        break;
    case MenuCommand::About:
        mAbout_Click();
        break;
    case MenuCommand::TextSize:
        break; // its row only opens the Text Size panel
    case MenuCommand::HideShowPicture:
        mHideShowPicture_Click();
        break;
    case MenuCommand::HolyRosary:
        mHolyRosary_Click();
        break;
    case MenuCommand::SearchLogs:
        mSearchLogs_Click();
        break;
    case MenuCommand::Overview:
        mOverviewofKestrava_Click();
        break;
    case MenuCommand::OtherLanguages:
        mOtherLanguagesMessages_Click();
        break;
    }
}

void Form1::mNotes_Click() {
    notes::NotesCommand();
}

void Form1::mHideShowPicture_Click() {
    if (!PictureMessages->hasPicture()) {
        PictureMessages->Cls();
        PaintPageBackground();
    } else {
        PictureMessages->clearPicture();
        PictureMessages->Cls();
    }
    DrawPage();
}

void Form1::mAbout_Click() {
    emit aboutRequested();
}

void Form1::mHolyRosary_Click() {
    rosary::HolyRosaryCommand(this);
}

// Each document command starts with a fresh window.
void Form1::mOverviewofKestrava_Click() {
    documents::CloseDocumentWindow();
    documents::OverviewCommand(PictureStMary);
}

void Form1::mOtherLanguagesMessages_Click() {
    documents::CloseDocumentWindow();
    documents::OtherLanguagesCommand();
}

// The viewer on the saved search logs. After a search the "Search" caption turns black.
void Form1::mSearchLogs_Click() {
    // After a search the "Search" caption turns black.
    const bool afterSearch = pageState_.searchLogFlag;
    pageState_.searchLogFlag = false;
    searchPanel_->ShowSearchLogs(afterSearch);
}

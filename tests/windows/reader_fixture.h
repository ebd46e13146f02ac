#pragma once
// A reader window as the program starts it: the message store built from the shipped text, the window
// shown at its design size and its first activation done. The app folder is a fresh temporary folder.
#include "windows/test_support.h"

#include <functional>
#include <memory>

class Form1;

class ReaderFixture {
public:
    ReaderFixture();
    ~ReaderFixture();
    Form1* form() const { return form_.get(); }
    const TempAppFolder& folder() const { return folder_; }
    // Builds and shows a fresh window over the same app folder (as a restart does). `whileClosed` runs
    // between the two runs, as the user editing the program's files while it is not running.
    void restart(const std::function<void()>& whileClosed = {});
    // Chooses a row of the drawn menu bar as the mouse does: over the title, over the row, a click.
    // Titles: 0 File, 1 View, 2 Documents.
    void chooseMenuRow(int title, int row);

private:
    void start();
    TempAppFolder folder_;
    std::unique_ptr<Form1> form_;
};

// Where the reader is in the text, kept: the reading point (the place at the top of the page) written to
// the settings file a moment after the page comes to rest and at the close, and brought back at the next
// start; and back and forward over the jumps (Alt+Left, Alt+Right), as in a web browser.
#include "features/reading/reading_point.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "reader/reader_window.h"
#include "settings/window_settings.h"
#include "shared/reader_controls.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QTimer>

namespace {
// How long the page must rest before its place is written: scrolling writes nothing, a pause does.
constexpr int kReadingPointRestMs = 2000;
// How long a note about going back or forward stays in the status bar.
constexpr int kNoteMs = 4000;
} // namespace

void Form1::createReadingPlace() {
    readingPointTimer_ = new QTimer(this);
    readingPointTimer_->setSingleShot(true);
    readingPointTimer_->setInterval(kReadingPointRestMs);
    connect(readingPointTimer_, &QTimer::timeout, this, &Form1::SaveReadingPoint);
    connect(&pageState_, &PageState::changed, this, [this] {
        if (firstActivationDone_) readingPointTimer_->start();
    });
    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(back, &QShortcut::activated, this, [this] { GoBackOrForward(true); });
    auto* forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(forward, &QShortcut::activated, this, [this] { GoBackOrForward(false); });
}

void Form1::SaveReadingPoint() {
    readingPointTimer_->stop();
    if (!firstActivationDone_ || messageStore().count < 1) return;
    const TextPosition point = TopPlace();
    const QString ini = appfolder::file(Moduleini::kIniFileName);
    // The top of the text is where a file without a point opens: no file is made just to say so.
    if (point == TextPosition{} && !readingpoint::Load(ini)) return;
    readingpoint::Save(ini, point);
}

void Form1::RestoreReadingPoint() {
    if (const std::optional<TextPosition> point =
            readingpoint::Load(appfolder::file(Moduleini::kIniFileName)))
        ShowPlaceAtTop(*point);
}

void Form1::ShowPlaceAtTop(const TextPosition& place) {
    const MessageStore& store = messageStore();
    pageState_.topLine = store.lineAt(place);
    DrawPage();
    // The place itself is kept (not the start of its line), so that a later rewrap finds it again.
    if (place.text >= 0 && place.text < store.texts.size()) {
        topPlace_ = place;
        topPlaceLine_ = pageState_.topLine;
    }
}

void Form1::RecordJump() {
    jumps_.recordJump(TopPlace());
}

void Form1::GoBackOrForward(bool back) {
    const TextPosition here = TopPlace();
    const std::optional<TextPosition> to = back ? jumps_.back(here) : jumps_.forward(here);
    if (to) ShowPlaceAtTop(*to);
    QString note;
    if (back)
        note = to ? QCoreApplication::translate("Kestrava",
                                                "Back to where the jump started (Alt+Right goes forward)")
                  : QCoreApplication::translate("Kestrava", "No earlier place to go back to");
    else
        note = to ? QCoreApplication::translate("Kestrava", "Forward again (Alt+Left goes back)")
                  : QCoreApplication::translate("Kestrava", "No later place to go forward to");
    ShowStatusNote(note);
}

void Form1::ShowStatusNote(const QString& note) {
    const QString before =
        LabelButtom->caption() == statusNote_ ? statusNoteReplaced_ : LabelButtom->caption();
    statusNoteReplaced_ = before;
    statusNote_ = note;
    LabelButtom->setCaption(note);
    QTimer::singleShot(kNoteMs, this, [this, note] {
        if (LabelButtom->caption() == note) LabelButtom->setCaption(statusNoteReplaced_);
    });
}

#include "windows/reader_fixture.h"

#include "windows/menu_driver.h"

#include "app/module1.h"
#include "platform/auto_label.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "reader/reader_window.h"
#include "shared/splash_picture.h"
#include "store/build_message_store.h"
#include "store/message_store.h"

#include <QCursor>
#include <QTest>
#include <QWindow>

namespace {
// A mouse move onto a point of a control, sent to the control's window (the offscreen platform would
// hand a bare cursor move to the first window under the cursor, which may be another one). A move to
// where the cursor already is reports nothing, so the cursor leaves the window first in that case.
void hover(QWidget* w, QPoint at) {
    QWindow* window = w->window()->windowHandle();
    const QPoint inWindow = w->mapTo(w->window(), at);
    if (QCursor::pos() == w->mapToGlobal(at)) QTest::mouseMove(window, QPoint(-20, -20));
    QTest::mouseMove(window, inWindow);
}
} // namespace

ReaderFixture::ReaderFixture() {
    start();
}

ReaderFixture::~ReaderFixture() = default;

void ReaderFixture::start() {
    Module1::splashDone = true;
    Module1::setEndProgram([] {}); // closing the window must not end the test run
    form_ = std::make_unique<Form1>();
    Module1::connectReader(form_.get());
    QString error;
    if (!form_->buildMessageStore(&error)) qFatal("store build failed: %s", qPrintable(error));
    finishMessageStore(messageTempFile());
    form_->setClosingPicture(drawSplashPicture(form_->devicePixelRatioF()));
    form_->show();
    if (!QTest::qWaitFor([this] { return form_->firstActivationDone(); }, 5000))
        qFatal("the reader window's first activation did not run");
}

void ReaderFixture::chooseMenuRow(int title, int row) {
    QWidget* caption = menudriver::title(form_.get(), title);
    hover(caption, caption->rect().center());
    ImageControl* item = menudriver::row(form_.get(), row);
    const QPoint onRow(4, item->height() / 2);
    hover(item, onRow);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, onRow);
}

void ReaderFixture::restart(const std::function<void()>& whileClosed) {
    form_->close();
    form_.reset();
    if (whileClosed) whileClosed();
    start();
}

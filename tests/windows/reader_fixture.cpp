#include "windows/reader_fixture.h"

#include "app/build_message_store.h"
#include "app/message_store.h"
#include "app/module1.h"
#include "app/splash_picture.h"
#include "platform/picture_box.h"
#include "reader/reader_window.h"

#include <QTest>

ReaderFixture::ReaderFixture() {
    start();
}

ReaderFixture::~ReaderFixture() = default;

void ReaderFixture::start() {
    Module1::splashDone = true;
    Module1::setEndProgram([] {}); // closing the window must not end the test run
    form_ = std::make_unique<Form1>();
    QString error;
    if (!BuildMessageStore(*form_, &error)) qFatal("store build failed: %s", qPrintable(error));
    finishMessageStore(messageTempFile());
    form_->Picture1->setPicture(drawSplashPicture(form_->devicePixelRatioF()));
    form_->Picture1->autoSizeToPicture();
    form_->show();
    if (!QTest::qWaitFor([this] { return form_->firstActivationDone; }, 5000))
        qFatal("the reader window's first activation did not run");
}

void ReaderFixture::restart(const std::function<void()>& whileClosed) {
    form_->close();
    form_.reset();
    if (whileClosed) whileClosed();
    start();
}

// The real message box behind the program's dialog seam, clicked as a user clicks it: every button of
// every kind of box the program shows gives its own answer.
#include "platform/dialogs.h"
#include "windows/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Checks that each kind of box maps clicks, Escape and Return to the expected answer.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void eachButtonOfEachBoxGivesItsAnswer();
    void aBoxClosedWithEscapeGivesTheSafeAnswer();
    void enterPressesTheDefaultButton();
};

namespace {

using dialogs::Answer;
using dialogs::Buttons;

// Shows a real box through the seam and, once it is up, lets `act` work on it as the user.
Answer showAndAct(Buttons buttons, const std::function<void(QMessageBox*)>& act,
                  std::optional<Answer> defaultAnswer = std::nullopt) {
    // Saves the current handlers and restores them after the box, so any substitutes installed by
    // the fixture are back for later code.
    const dialogs::Handlers previous = dialogs::handlers();
    dialogs::setHandlers({}, {}); // the real boxes
    bool acted = false;
    // The zero timer runs once events are processed while the box is up. If no modal message box
    // is found, qFail fails the case and act is not called.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTest::qFail("no message box is shown", __FILE__, __LINE__);
            return;
        }
        act(box);
        acted = true;
    });
    // Every box uses the same title and icon; only the button set and optional default change
    // between cases.
    const Answer answer = dialogs::messageBox(QStringLiteral("Question?"), buttons, dialogs::Icon::Question,
                                              QString(), defaultAnswer);
    dialogs::setHandlers(previous.messages, previous.inputs);
    // acted stays false if the timer never ran while the box was shown.
    if (!acted) QTest::qFail("the box was never shown", __FILE__, __LINE__);
    return answer;
}

} // namespace

// Each case clicks one standard button, and the answer must match that button one to one.
void DialogsTest::eachButtonOfEachBoxGivesItsAnswer() {
    struct Case {
        Buttons buttons;
        QMessageBox::StandardButton click;
        Answer answer;
    } cases[] = {
        {Buttons::Ok, QMessageBox::Ok, Answer::Ok},
        {Buttons::OkCancel, QMessageBox::Ok, Answer::Ok},
        {Buttons::OkCancel, QMessageBox::Cancel, Answer::Cancel},
        {Buttons::YesNo, QMessageBox::Yes, Answer::Yes},
        {Buttons::YesNo, QMessageBox::No, Answer::No},
        {Buttons::YesNoCancel, QMessageBox::Yes, Answer::Yes},
        {Buttons::YesNoCancel, QMessageBox::No, Answer::No},
        {Buttons::YesNoCancel, QMessageBox::Cancel, Answer::Cancel},
        {Buttons::RetryCancel, QMessageBox::Retry, Answer::Retry},
        {Buttons::RetryCancel, QMessageBox::Cancel, Answer::Cancel},
    };
    for (const Case& c : cases) {
        const Answer answer = showAndAct(c.buttons, [&](QMessageBox* box) {
            QAbstractButton* button = box->button(c.click);
            // The button for the expected answer must exist and be visible in this kind of box.
            QVERIFY(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        });
        // Compared as integers so QCOMPARE needs no printing support for the enum.
        QCOMPARE(static_cast<int>(answer), static_cast<int>(c.answer));
    }
}

// Escape gives Cancel where the box has one, No for Yes/No, and Ok for a box with only Ok.
void DialogsTest::aBoxClosedWithEscapeGivesTheSafeAnswer() {
    struct Case {
        Buttons buttons;
        Answer answer;
    } cases[] = {
        {Buttons::Ok, Answer::Ok},
        {Buttons::OkCancel, Answer::Cancel},
        {Buttons::YesNo, Answer::No},
        {Buttons::YesNoCancel, Answer::Cancel},
        {Buttons::RetryCancel, Answer::Cancel},
    };
    for (const Case& c : cases) {
        const Answer answer =
            showAndAct(c.buttons, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(static_cast<int>(answer), static_cast<int>(c.answer));
    }
}

// Return must press the button named by defaultAnswer; with no default, an Ok-only box still
// answers Ok.
void DialogsTest::enterPressesTheDefaultButton() {
    struct Case {
        Buttons buttons;
        std::optional<Answer> defaultAnswer;
        Answer answer;
    } cases[] = {
        {Buttons::YesNo, Answer::No, Answer::No},
        {Buttons::YesNo, Answer::Yes, Answer::Yes},
        {Buttons::OkCancel, Answer::Cancel, Answer::Cancel},
        {Buttons::YesNoCancel, Answer::No, Answer::No},
        {Buttons::Ok, std::nullopt, Answer::Ok},
    };
    for (const Case& c : cases) {
        const Answer answer = showAndAct(
            c.buttons, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, c.defaultAnswer);
        QCOMPARE(static_cast<int>(answer), static_cast<int>(c.answer));
    }
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"

// Every text a screen reader can read in the program answers for every kind of piece (character, word,
// sentence, line, paragraph) at the start, inside, at the end and past the end, at once. A query that
// never returns would hang the program for good: a watchdog ends this test run instead, naming the text.
#include "features/documents/document_window.h"
#include "platform/picture_box.h"
#include "reader/reader_window.h"
#include "windows/find_control.h"
#include "windows/reader_fixture.h"
#include "windows/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// Ends the process when the main thread has not come back within the limit: a hang fails in seconds.
class HangWatchdog {
public:
    explicit HangWatchdog(int seconds) : thread_([this, seconds] { run(seconds); }) {}
    ~HangWatchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // What is being asked, printed if it never answers.
    void asking(const QByteArray& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
    }

private:
    void run(int seconds) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!wake_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
            std::fprintf(stderr, "FAIL: no answer within %d s to %s\n", seconds, what_.constData());
            std::fflush(stderr);
            std::_Exit(3);
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    QByteArray what_;
    std::thread thread_;
};

const QAccessible::TextBoundaryType kKinds[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                                QAccessible::SentenceBoundary,  QAccessible::LineBoundary,
                                                QAccessible::ParagraphBoundary, QAccessible::NoBoundary};

// The texts of a window and its controls, by the names a test can tell them by.
QList<QPair<QString, QAccessibleInterface*>> textsOf(QWidget* window) {
    QList<QPair<QString, QAccessibleInterface*>> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (a && a->textInterface())
            texts.append({window->objectName() + u'/' + w->objectName() + u'/' +
                              QString::fromLatin1(w->metaObject()->className()),
                          a});
    }
    return texts;
}

QByteArray where(const QString& name, const char* call, int offset, QAccessible::TextBoundaryType kind) {
    return QStringLiteral("%1: %2 at %3, boundary %4")
        .arg(name, QString::fromLatin1(call))
        .arg(offset)
        .arg(int(kind))
        .toUtf8();
}

// Asks one text every piece at every kind of offset; each answer within a quarter of a second, bounds
// inside the text, and the piece's text the text between its bounds.
void askEverything(HangWatchdog& watchdog, const QString& name, QAccessibleInterface* a) {
    QAccessibleTextInterface* t = a->textInterface();
    const int size = t->characterCount();
    const QString all = t->text(0, size);
    QCOMPARE(all.size(), size);
    for (int offset : {0, size / 2, std::max(0, size - 1), size, size + 1, size + 40, -1, -2}) {
        for (QAccessible::TextBoundaryType kind : kKinds) {
            for (int call = 0; call < 3; ++call) {
                const char* calls[] = {"textAtOffset", "textBeforeOffset", "textAfterOffset"};
                watchdog.asking(QStringLiteral("%1 of %2 (%3 characters) at %4, boundary %5")
                                    .arg(QString::fromLatin1(calls[call]), name)
                                    .arg(size)
                                    .arg(offset)
                                    .arg(int(kind))
                                    .toUtf8());
                int start = -5, end = -5;
                QElapsedTimer clock;
                clock.start();
                const QString piece = call == 0   ? t->textAtOffset(offset, kind, &start, &end)
                                      : call == 1 ? t->textBeforeOffset(offset, kind, &start, &end)
                                                  : t->textAfterOffset(offset, kind, &start, &end);
                const QByteArray place = where(name, calls[call], offset, kind);
                QVERIFY2(clock.elapsed() < 250, place.constData());
                if (start < 0) {
                    QVERIFY2(piece.isEmpty(), place.constData());
                    continue;
                }
                QVERIFY2(start <= end && end <= size, place.constData());
                QVERIFY2(piece == all.mid(start, end - start), place.constData());
            }
        }
    }
    // One run of attributes covers the last character too (a reader that finds an empty run there
    // leaves the character out).
    if (size > 0) {
        int start = -1, end = -1;
        t->attributes(size - 1, &start, &end);
        QVERIFY2(
            start <= size - 1 && end >= size,
            qPrintable(name + QStringLiteral(": attributes %1 to %2 of %3").arg(start).arg(end).arg(size)));
    }
}

} // namespace

class AccessibleTextTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextOfTheReaderAnswers();
    void theOtherWindowsTextsAnswer();
};

void AccessibleTextTest::everyTextOfTheReaderAnswers() {
    ReaderFixture reader;
    Form1* f = reader.form();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    // As the user left it: "paix de" typed in the search box, the caret moved back a word.
    QTest::keyClick(control<PictureBox>(f, "PictureMessages"), Qt::Key_F, Qt::ControlModifier);
    auto* search = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QCOMPARE(QApplication::focusWidget(), search);
    QTest::keyClicks(search, QStringLiteral("paix de"));
    QTest::keyClick(search, Qt::Key_Left, Qt::ControlModifier);

    const auto texts = textsOf(f);
    QStringList names;
    for (const auto& [name, a] : texts)
        names.append(name.section(u'/', 1, 1));
    // The page, the search box, its history and the rename box at least.
    for (const char* expected : {"PictureMessages", "Text1", "Text2", "Text3"})
        QVERIFY2(names.contains(QString::fromLatin1(expected)), qPrintable(names.join(u' ')));
    HangWatchdog watchdog(20);
    for (const auto& [name, a] : texts)
        askEverything(watchdog, name, a);
    // The page at its end, as the text ends.
    QTest::keyClick(control<PictureBox>(f, "PictureMessages"), Qt::Key_End);
    askEverything(watchdog, QStringLiteral("the page at the end of the text"),
                  QAccessible::queryAccessibleInterface(control<PictureBox>(f, "PictureMessages")));
}

void AccessibleTextTest::theOtherWindowsTextsAnswer() {
    ReaderFixture reader;
    HangWatchdog watchdog(30);
    // The boxes that ask for a name (the search log's, a bookmark's) are input boxes.
    QInputDialog box;
    box.setObjectName(QStringLiteral("InputBox"));
    box.setTextValue(QStringLiteral("paix"));
    box.show();
    for (const auto& [name, a] : textsOf(&box))
        askEverything(watchdog, name, a);
    box.hide();
    // Notes, the overview document, the Rosary.
    reader.chooseMenuRow(0, 4); // Notes
    reader.chooseMenuRow(2, 0);
    int checked = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == reader.form() || !w->isVisible()) continue;
        for (const auto& [name, a] : textsOf(w)) {
            askEverything(watchdog, name, a);
            ++checked;
        }
    }
    QVERIFY2(checked >= 2, "the notes and the document");
    documents::CloseDocumentWindow();
    ScriptedModals modals([&](QDialog* window) {
        for (const auto& [name, a] : textsOf(window)) {
            askEverything(watchdog, name, a);
            ++checked;
        }
    });
    reader.chooseMenuRow(1, 2);
    QCOMPARE(modals.shown.size(), 1);
}

QTEST_MAIN(AccessibleTextTest)
#include "accessible_text_test.moc"

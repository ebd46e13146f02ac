// The reader from the keyboard alone: the drawn menus, the zoom keys.
#include "features/documents/document_window.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "reader/reader_window.h"
#include "windows/find_control.h"
#include "windows/reader_fixture.h"
#include "windows/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <vector>

namespace {

// Keys as the user presses them: to whatever has the keyboard in the window.
void press(Form1* f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == f ? target : f, key, modifiers);
}

// Alt pressed and released with nothing between.
void altAlone(Form1* f) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : f;
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
}

QWidget* child(Form1* f, const QString& name) {
    return f->findChild<QWidget*>(name);
}

// What the window shows of its menus: the open menu's first row, its lit row, and the Text Size
// panel's lit row ("" for none).
struct MenuShown {
    QString firstRow;
    QString litRow;
    QString litSize;
};
MenuShown menuShown(Form1* f) {
    MenuShown shown;
    if (!child(f, QStringLiteral("Picture4"))->isVisible()) return shown;
    shown.firstRow = f->findChild<QLabel*>(QStringLiteral("Label70"))->text();
    for (int i = 0; i < 6; ++i) {
        QWidget* bar = child(f, QStringLiteral("ShapeMenu%1").arg(i));
        if (bar && bar->isVisible())
            shown.litRow = f->findChild<QLabel*>(QStringLiteral("Label7%1").arg(i))->text();
    }
    if (child(f, QStringLiteral("Picture5"))->isVisible())
        for (int i = 0; i <= 2; ++i)
            if (child(f, QStringLiteral("ShapeMenu1%1").arg(i))->isVisible())
                shown.litSize = f->findChild<QLabel*>(QStringLiteral("Label8%1").arg(i))->text();
    return shown;
}

// From the page, Tab to the bookmark list and to its first bookmark by keys, as the user reaches it.
void toFirstBookmark(Form1* f) {
    QTest::mouseClick(control<PictureBox>(f, "PictureMessages"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 5));
    for (int i = 0; i < 5; ++i)
        press(f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("List2"));
    press(f, Qt::Key_End); // a move the list's keys make, whatever row was current
    press(f, Qt::Key_Home);
}

// Holds back every key press and release, as the accessibility bridge does while a screen reader runs,
// until let go; then posts copies of them, as the bridge does once the reader has seen them.
class HeldKeys : public QObject {
public:
    HeldKeys() { qApp->installEventFilter(this); }
    void letGo() {
        qApp->removeEventFilter(this);
        for (auto& [target, key] : held_)
            if (target) QCoreApplication::postEvent(target, key.release());
        held_.clear();
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        if (!e->spontaneous() || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease))
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        held_.emplace_back(target, std::make_unique<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->text(),
                                                               k->isAutoRepeat(), k->count()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held_;
};

QString iniText(const ReaderFixture& reader) {
    QFile file(reader.folder().file(QStringLiteral("KesvMesgs.ini")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theMenusOpenAndMoveByKeys_data();
    void theMenusOpenAndMoveByKeys();
    void altLetterLeavesItsMenuOpenUnderAScreenReader_data();
    void altLetterLeavesItsMenuOpenUnderAScreenReader();
    void enterRunsTheLitRow();
    void aTextSizeIsChosenByKeys();
    void anOpenMenuTakesTheKeysFromTheBoxes();
    void zoomKeysOfEveryKeyboard_data();
    void zoomKeysOfEveryKeyboard();
    void thePageHasTheKeyboardAndTabGoesRoundThePanel();
    void theYearListByKeys();
    void escapeClosesTheYearListOpenedWithTheMouse();
    void digitsTypedInTheYearListMakeOneYear();
    void theBookmarkListByKeys();
    void aScreenReaderFindsNamedButtons();
    void aScreenReaderFindsThePagesCharactersWhereTheyAreDrawn();

private:
    std::unique_ptr<ReaderFixture> reader_;
    Form1* f = nullptr;
};

void KeyboardTest::init() {
    reader_ = std::make_unique<ReaderFixture>();
    f = reader_->form();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
}

void KeyboardTest::cleanup() {
    reader_.reset();
}

using Keys = QList<QPair<int, int>>; // key, modifiers; Qt::Key_Alt alone stands for Alt pressed and released

void KeyboardTest::theMenusOpenAndMoveByKeys_data() {
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("firstRow"); // of the open menu; "" when none is open
    QTest::addColumn<QString>("litRow");
    QTest::addColumn<QString>("litSize");
    const QString file = QStringLiteral("Copy Text to Clipboard");
    const QString view = QStringLiteral("Text Size");
    const QString documents = QStringLiteral("Overview of Kestrava");
    const int none = Qt::NoModifier;
    // A menu opened from the keyboard lights its first row.
    QTest::newRow("F10 opens File") << Keys{{Qt::Key_F10, none}} << file << file << "";
    QTest::newRow("F10 again closes it") << Keys{{Qt::Key_F10, none}, {Qt::Key_F10, none}} << ""
                                         << ""
                                         << "";
    QTest::newRow("Alt alone opens File") << Keys{{Qt::Key_Alt, none}} << file << file << "";
    QTest::newRow("Alt alone twice closes it") << Keys{{Qt::Key_Alt, none}, {Qt::Key_Alt, none}} << ""
                                               << ""
                                               << "";
    QTest::newRow("Alt+V") << Keys{{Qt::Key_V, Qt::AltModifier}} << view << view << "";
    QTest::newRow("Alt+D") << Keys{{Qt::Key_D, Qt::AltModifier}} << documents << documents << "";
    QTest::newRow("Right to View") << Keys{{Qt::Key_F10, none}, {Qt::Key_Right, none}} << view << view << "";
    QTest::newRow("Left round to Documents")
        << Keys{{Qt::Key_F10, none}, {Qt::Key_Left, none}} << documents << documents << "";
    QTest::newRow("Down lights the second row")
        << Keys{{Qt::Key_F10, none}, {Qt::Key_Down, none}} << file << "Save Messages to HTML File"
        << "";
    QTest::newRow("Up round to the last row")
        << Keys{{Qt::Key_F10, none}, {Qt::Key_Up, none}} << file << "About"
        << "";
    QTest::newRow("Down three times")
        << Keys{{Qt::Key_F10, none}, {Qt::Key_Down, none}, {Qt::Key_Down, none}, {Qt::Key_Down, none}} << file
        << "Print\u2026"
        << "";
    QTest::newRow("Text Size, Enter goes into its panel")
        << Keys{{Qt::Key_V, Qt::AltModifier}, {Qt::Key_Return, none}} << view << view << "Small";
    QTest::newRow("F10, Right, Enter goes into Text Size, Down moves in it")
        << Keys{{Qt::Key_F10, none}, {Qt::Key_Right, none}, {Qt::Key_Return, none}, {Qt::Key_Down, none}}
        << view << view << "Medium";
    QTest::newRow("Text Size, Right goes into its panel, Up round to Large")
        << Keys{{Qt::Key_V, Qt::AltModifier}, {Qt::Key_Right, none}, {Qt::Key_Up, none}} << view << view
        << "Large";
    QTest::newRow("Left leaves the panel")
        << Keys{{Qt::Key_V, Qt::AltModifier}, {Qt::Key_Right, none}, {Qt::Key_Left, none}} << view << view
        << "";
    QTest::newRow("Escape closes") << Keys{{Qt::Key_V, Qt::AltModifier},
                                           {Qt::Key_Down, none},
                                           {Qt::Key_Escape, none}}
                                   << ""
                                   << ""
                                   << "";
}

void KeyboardTest::theMenusOpenAndMoveByKeys() {
    QFETCH(Keys, keys);
    QFETCH(QString, firstRow);
    QFETCH(QString, litRow);
    QFETCH(QString, litSize);
    for (const auto& [key, modifiers] : keys) {
        if (key == Qt::Key_Alt)
            altAlone(f);
        else
            press(f, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    }
    const MenuShown shown = menuShown(f);
    QCOMPARE(shown.firstRow, firstRow);
    QCOMPARE(shown.litRow, litRow);
    QCOMPARE(shown.litSize, litSize);
}

void KeyboardTest::altLetterLeavesItsMenuOpenUnderAScreenReader_data() {
    QTest::addColumn<bool>("bridgeFirst"); // whether the bridge holds the keys before the menus see them
    QTest::addColumn<bool>("altAlone");
    QTest::newRow("Alt+F, the menus see the keys first") << false << false;
    QTest::newRow("Alt+F, the bridge holds them first") << true << false;
    QTest::newRow("Alt alone, the menus see the keys first") << false << true;
    QTest::newRow("Alt alone, the bridge holds them first") << true << true;
}

void KeyboardTest::altLetterLeavesItsMenuOpenUnderAScreenReader() {
    QFETCH(bool, bridgeFirst);
    QFETCH(bool, altAlone);
    // The order of the two watchers is the order they were installed in: the later one sees keys first.
    std::unique_ptr<HeldKeys> held;
    if (!bridgeFirst) {
        reader_.reset();
        held = std::make_unique<HeldKeys>();
        reader_ = std::make_unique<ReaderFixture>();
        f = reader_->form();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    } else {
        held = std::make_unique<HeldKeys>();
    }
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    if (!altAlone) {
        QTest::keyPress(target, Qt::Key_F, Qt::AltModifier);
        QTest::keyRelease(target, Qt::Key_F, Qt::AltModifier);
    }
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
    held->letGo();
    QCOMPARE(menuShown(f).firstRow, QStringLiteral("Copy Text to Clipboard"));
}

void KeyboardTest::enterRunsTheLitRow() {
    // View > Hide/Show Picture: the page's background picture goes, and the menu closes.
    const QImage before = control<PictureBox>(f, "PictureMessages")->grab().toImage();
    press(f, Qt::Key_V, Qt::AltModifier);
    press(f, Qt::Key_Down);
    QCOMPARE(menuShown(f).litRow, QStringLiteral("Hide/Show Picture"));
    press(f, Qt::Key_Return);
    QCOMPARE(menuShown(f).firstRow, QString());
    QVERIFY(control<PictureBox>(f, "PictureMessages")->grab().toImage() != before);

    // Documents > Overview of Kestrava opens its window.
    press(f, Qt::Key_D, Qt::AltModifier);
    press(f, Qt::Key_Return);
    QWidget* overview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != f && w->isVisible() && w->windowTitle().contains(QStringLiteral("Kestrava"))) overview = w;
    QVERIFY(overview);
    documents::CloseDocumentWindow();
}

void KeyboardTest::aTextSizeIsChosenByKeys() {
    press(f, Qt::Key_V, Qt::AltModifier);
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        press(f, k);
    QCOMPARE(menuShown(f).firstRow, QString());
    QVERIFY(iniText(*reader_).contains(QStringLiteral("TxtSze=Large")));
}

void KeyboardTest::anOpenMenuTakesTheKeysFromTheBoxes() {
    auto* box = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QTest::mouseClick(box, Qt::LeftButton); // the search box takes the keyboard as the user clicks it
    press(f, Qt::Key_F10);
    QTest::keyClicks(box, QStringLiteral("paix"));
    QCOMPARE(box->text(), QString());
    press(f, Qt::Key_Escape);
    QTest::keyClicks(box, QStringLiteral("paix"));
    QCOMPARE(box->text(), QStringLiteral("paix"));
}

void KeyboardTest::zoomKeysOfEveryKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("size");
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << "Medium";
    QTest::newRow("Ctrl++ typed with Shift")
        << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::ShiftModifier) << "Medium";
    QTest::newRow("Ctrl and the keypad's +")
        << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::KeypadModifier) << "Medium";
    QTest::newRow("Ctrl and the keypad's -")
        << int(Qt::Key_Minus) << int(Qt::ControlModifier | Qt::KeypadModifier) << "Small";
}

void KeyboardTest::zoomKeysOfEveryKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, size);
    // From Medium, so that a step down shows too.
    QTest::keyClick(control<PictureBox>(f, "PictureMessages"), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(control<PictureBox>(f, "PictureMessages"), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(iniText(*reader_).contains(QStringLiteral("TxtSze=Small")));
    if (size == QStringLiteral("Small"))
        QTest::keyClick(control<PictureBox>(f, "PictureMessages"), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(control<PictureBox>(f, "PictureMessages"), static_cast<Qt::Key>(key),
                    Qt::KeyboardModifiers(modifiers));
    QVERIFY2(iniText(*reader_).contains(QStringLiteral("TxtSze=") + size), qPrintable(iniText(*reader_)));
}

void KeyboardTest::thePageHasTheKeyboardAndTabGoesRoundThePanel() {
    QCOMPARE(QApplication::focusWidget(), child(f, QStringLiteral("PictureMessages")));
    QVERIFY(child(f, QStringLiteral("PageFocusMark"))->isHidden()); // the start shows no mark
    const QStringList round = {QStringLiteral("PictureYears"),
                               QStringLiteral("Text1"),
                               QStringLiteral("Command2"),
                               QStringLiteral("Text2"),
                               QStringLiteral("List2"),
                               QStringLiteral("CommandBookmark"),
                               QStringLiteral("CommandRename"),
                               QStringLiteral("CommandDelete"),
                               QStringLiteral("PictureList2Move1"),
                               QStringLiteral("PictureList2Move2"),
                               QStringLiteral("PictureMessages")};
    QStringList seen;
    for (int i = 0; i < round.size(); ++i) {
        press(f, Qt::Key_Tab);
        seen.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(seen, round);
    // Back from the page, and the page's mark shows only while the keyboard brought the focus there.
    QVERIFY(child(f, QStringLiteral("PageFocusMark"))->isVisible());
    press(f, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("PictureList2Move2"));
    QVERIFY(child(f, QStringLiteral("PageFocusMark"))->isHidden());

    // A drawn button shows the keyboard's focus with a mark of its own.
    QWidget* down = child(f, QStringLiteral("PictureList2Move2"));
    const QImage marked = down->grab().toImage();
    press(f, Qt::Key_Backtab);
    QVERIFY(down->grab().toImage() != marked);
}

void KeyboardTest::theYearListByKeys() {
    auto* years = f->findChild<QListWidget*>(QStringLiteral("ListYears"));
    const QString firstLine = [&] {
        return QAccessible::queryAccessibleInterface(control<PictureBox>(f, "PictureMessages"))
            ->text(QAccessible::Value)
            .section(u'\n', 0, 0);
    }();
    press(f, Qt::Key_Tab); // the year button
    press(f, Qt::Key_Space);
    QVERIFY(years->isVisible());
    QCOMPARE(QApplication::focusWidget(), years);
    // The arrows move through the years; the page stays until Enter.
    press(f, Qt::Key_Down);
    press(f, Qt::Key_Down);
    press(f, Qt::Key_Down);
    QVERIFY(years->isVisible());
    auto pageFirstLine = [&] {
        return QAccessible::queryAccessibleInterface(control<PictureBox>(f, "PictureMessages"))
            ->text(QAccessible::Value)
            .section(u'\n', 0, 0);
    };
    QCOMPARE(pageFirstLine(), firstLine);
    const QString third = years->item(2)->text().left(4);
    press(f, Qt::Key_Return);
    QVERIFY(years->isHidden());
    QCOMPARE(pageFirstLine(), third);
    QCOMPARE(QApplication::focusWidget(), child(f, QStringLiteral("PictureMessages")));
    QVERIFY(child(f, QStringLiteral("PageFocusMark"))->isHidden()); // a jump, not a Tab, brought it there

    // Escape closes the list and goes back to its button, the page where it was.
    press(f, Qt::Key_Tab);
    press(f, Qt::Key_Return);
    QVERIFY(years->isVisible());
    press(f, Qt::Key_End);
    press(f, Qt::Key_Escape);
    QVERIFY(years->isHidden());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("PictureYears"));
    QCOMPARE(pageFirstLine(), third);
}

void KeyboardTest::escapeClosesTheYearListOpenedWithTheMouse() {
    auto* years = f->findChild<QListWidget*>(QStringLiteral("ListYears"));
    QTest::mouseClick(child(f, QStringLiteral("PictureYears")), Qt::LeftButton);
    QVERIFY(years->isVisible());
    press(f, Qt::Key_Escape);
    QVERIFY(years->isHidden());
    // Also while the keyboard is in the search box.
    auto* box = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(child(f, QStringLiteral("PictureYears")), Qt::LeftButton);
    QVERIFY(years->isVisible());
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(years->isHidden());
}

void KeyboardTest::digitsTypedInTheYearListMakeOneYear() {
    auto* years = f->findChild<QListWidget*>(QStringLiteral("ListYears"));
    auto firstLine = [&] {
        return QAccessible::queryAccessibleInterface(control<PictureBox>(f, "PictureMessages"))
            ->text(QAccessible::Value)
            .section(u'\n', 0, 0);
    };
    QCOMPARE(firstLine(), QStringLiteral("1984"));
    press(f, Qt::Key_Tab); // the year button
    press(f, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), years);
    // "2" alone would find 2000; typed on, the digits make 2003, and the page goes there once.
    QTest::keyClicks(years, QStringLiteral("2003"));
    QVERIFY(years->isVisible());
    QCOMPARE(firstLine(), QStringLiteral("1984"));
    QTRY_COMPARE_WITH_TIMEOUT(firstLine(), QStringLiteral("2003"), 3000);
    QVERIFY(years->isHidden());
    QCOMPARE(QApplication::focusWidget(), child(f, QStringLiteral("PictureMessages")));
}

void KeyboardTest::theBookmarkListByKeys() {
    ScriptedDialogs dialogs;
    // Two bookmarks, made as the mouse makes them: a line of text clicked, then Add.
    auto addAtRow = [&](int row) {
        const int height = control<PictureBox>(f, "PictureMessages")->height() / 20;
        const QPoint at(control<PictureBox>(f, "PictureMessages")->width() / 3, row * height + height / 2);
        QTest::mouseClick(control<PictureBox>(f, "PictureMessages"), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseClick(child(f, QStringLiteral("CommandBookmark")), Qt::LeftButton);
    };
    auto* list = f->findChild<QListWidget*>(QStringLiteral("List2"));
    addAtRow(2);
    QTest::keyClick(control<PictureBox>(f, "PictureMessages"), Qt::Key_PageDown);
    addAtRow(3);
    QCOMPARE(list->count(), 2);
    // A screen reader reads the names alone: not the blanks that pad them to 100 characters, nor the "~"
    // and the hidden key after them.
    QAccessibleInterface* listView = QAccessible::queryAccessibleInterface(list);
    QStringList read;
    for (int i = 0; i < listView->childCount(); ++i)
        read.append(listView->child(i)->text(QAccessible::Name));
    QVERIFY(list->item(0)->text().size() > 101); // the item itself is padded and holds the key
    for (int i = 0; i < list->count(); ++i)
        QVERIFY2(read.contains(list->item(i)->text().left(100).trimmed()), qPrintable(read.join(u'|')));
    for (const QString& name : read)
        QVERIFY2(!name.endsWith(u' ') && !name.contains(u'~'), qPrintable(name));
    const QString first = list->item(0)->text();
    const QString second = list->item(1)->text();

    toFirstBookmark(f);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(QApplication::focusWidget(), list);
    // Alt+Down moves the bookmark down the list.
    press(f, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(list->item(0)->text(), second);
    QCOMPARE(list->item(1)->text(), first);
    // F2 starts a rename; Escape ends it with the name as it was.
    QVERIFY(list->currentItem());
    press(f, Qt::Key_F2);
    auto* box = f->findChild<QLineEdit*>(QStringLiteral("Text3"));
    QVERIFY(box->isVisible());
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(box->isHidden());
    // Enter opens the current bookmark: its paragraph heads the page.
    toFirstBookmark(f);
    auto pageFirstRow = [&] {
        return QAccessible::queryAccessibleInterface(child(f, QStringLiteral("PictureMessages")))
            ->text(QAccessible::Value)
            .section(u'\n', 0, 0);
    };
    const QString key = list->item(0)->text().mid(101).trimmed();
    QVERIFY(!key.isEmpty());
    f->ShowLineAtTop(2000);
    QVERIFY(!pageFirstRow().startsWith(key));
    press(f, Qt::Key_Return);
    QVERIFY2(pageFirstRow().startsWith(key), qPrintable(pageFirstRow()));
    // Delete offers the delete menu rather than deleting at once, at the bookmark's name inside the list
    // (the window dragged left first, so that a menu put past the list is not pushed back by the screen's
    // edge); Escape leaves the list whole.
    QCOMPARE(QApplication::focusWidget(), list);
    f->move(-f->width() / 2, f->y());
    QTRY_COMPARE(f->x(), -f->width() / 2);
    press(f, Qt::Key_Delete);
    auto* menu = f->findChild<QMenu*>();
    QVERIFY(menu && menu->isVisible());
    const QRect listOnScreen(list->mapToGlobal(QPoint(0, 0)), list->size());
    const QRect rowOnScreen(
        list->viewport()->mapToGlobal(list->visualItemRect(list->currentItem()).topLeft()),
        list->visualItemRect(list->currentItem()).size());
    QVERIFY2(listOnScreen.contains(menu->pos()) && menu->pos().y() >= rowOnScreen.top() &&
                 menu->pos().y() <= rowOnScreen.bottom(),
             qPrintable(QStringLiteral("menu at %1,%2; list from %3 to %4")
                            .arg(menu->pos().x())
                            .arg(menu->pos().y())
                            .arg(listOnScreen.left())
                            .arg(listOnScreen.right())));
    QTest::keyClick(menu, Qt::Key_Escape);
    QCOMPARE(list->count(), 2);
    QCOMPARE(dialogs.unexpected, 0);
}

void KeyboardTest::aScreenReaderFindsNamedButtons() {
    struct Button {
        const char* object;
        const char* name;
    } buttons[] = {{"PictureYears", "Select by Year"},
                   {"PictureList2Move1", "Move Up"},
                   {"PictureList2Move2", "Move Down"}};
    for (const Button& b : buttons) {
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(child(f, QString::fromLatin1(b.object)));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QString::fromLatin1(b.name));
        QVERIFY(a->actionInterface() &&
                a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // Pressing the year button by its action opens the list.
    QAccessibleInterface* year =
        QAccessible::queryAccessibleInterface(child(f, QStringLiteral("PictureYears")));
    year->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(child(f, QStringLiteral("ListYears"))->isVisible());
    press(f, Qt::Key_Escape);

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Messages de Kestrava"));
    for (const char* name :
         {"Text1", "Command2", "Text2", "List2", "CommandBookmark", "CommandRename", "CommandDelete"})
        QVERIFY2(!QAccessible::queryAccessibleInterface(child(f, QString::fromLatin1(name)))
                      ->text(QAccessible::Name)
                      .isEmpty(),
                 name);
}

void KeyboardTest::aScreenReaderFindsThePagesCharactersWhereTheyAreDrawn() {
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(control<PictureBox>(f, "PictureMessages"))->textInterface();
    QVERIFY(text);
    const QString all = text->text(0, text->characterCount());
    // The first row of message text: its first letter at the page's text margin (100 twips), as many
    // rows of Times New Roman 12 below the top as rows come before it.
    const QStringList rows = all.split(u'\n');
    int row = 1;
    while (row < rows.size() && rows[row].size() < 25)
        ++row;
    QVERIFY(row < rows.size());
    int rowStart = 0;
    for (int i = 0; i < row; ++i)
        rowStart += static_cast<int>(rows[i].size()) + 1;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    const QFontMetrics metrics(font);
    const QRect first = text->characterRect(rowStart);
    const QPoint expected =
        control<PictureBox>(f, "PictureMessages")->mapToGlobal(QPoint(100 / 15, row * metrics.height()));
    QVERIFY2(std::abs(first.left() - expected.x()) <= 1 && std::abs(first.top() - expected.y()) <= row + 1,
             qPrintable(QStringLiteral("at %1,%2; expected %3,%4")
                            .arg(first.left())
                            .arg(first.top())
                            .arg(expected.x())
                            .arg(expected.y())));
    QVERIFY(std::abs(first.height() - metrics.height()) <= 2);
    // Each character is found again at its own place.
    for (int offset : {0, 2, rowStart, rowStart + 5, rowStart + 20}) {
        const QRect r = text->characterRect(offset);
        QVERIFY(!r.isEmpty());
        QCOMPARE(text->offsetAtPoint(r.center()), offset);
    }
    // One run of attributes covers the whole text, so no character is left unread.
    int start = -1, end = -1;
    text->attributes(3, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, text->characterCount());
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

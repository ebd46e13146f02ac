// The search beyond exact letters: a text typed without accents is offered the messages that hold it
// with accents, and F3 / Shift+F3 bring the hits of the last search up on the reader page.
#include "features/viewer/viewer_window.h"
#include "platform/auto_label.h"
#include "platform/browser_control.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/reader_window.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/reader_fixture.h"
#include "windows/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using testsupport::click;

namespace {

const QString kStatus = QStringLiteral("Our Lady of Kestrava Messages");

QLineEdit* searchBox(Form1* f) {
    return control<QLineEdit>(f, "Text1");
}
// What the status bar says.
QString status(Form1* f) {
    return control<AutoLabel>(f, "LabelButtom")->caption();
}
bool highlightShown(Form1* f) {
    return !control<QWidget>(f, "Shape1")->isHidden();
}
PictureBox* page(Form1* f) {
    return control<PictureBox>(f, "PictureMessages");
}

// Types the text into the search box, replacing what it held, and clicks the search button. Letters
// beyond ASCII come as a keyboard layout gives them: a key event carrying the letter.
void runSearch(Form1* f, const QString& text) {
    QLineEdit* box = searchBox(f);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    click(control<QPushButton>(f, "Command2"));
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The text without accents, ligatures or capitals, written here with Unicode's decomposition: the
// marks a letter decomposes into are dropped.
QString folded(const QString& text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == u'\u0153' || c == u'\u0152')
            out += QStringLiteral("oe");
        else if (c == u'\u00E6' || c == u'\u00C6')
            out += QStringLiteral("ae");
        else
            out += c.toLower();
    }
    return out;
}

// The first hit of each paragraph holding `text` (letter case ignored), in the order of the text.
struct ExpectedHit {
    int entry;        // the paragraph's first display line
    int line;         // the display line the hit's first letter is on
    qsizetype column; // where it begins on that line
};
QList<ExpectedHit> hitsOf(const QString& text) {
    const MessageStore& store = messageStore();
    QList<ExpectedHit> hits;
    for (int i = 1; i <= store.count; ++i) {
        const qsizetype at = store.paragraphs[i].indexOf(text, 0, Qt::CaseInsensitive);
        if (at < 0) continue;
        // Display lines are the paragraph's pieces in order.
        qsizetype start = store.paragraphs[i].indexOf(store.line(i));
        int line = i;
        while (start + store.line(line).size() <= at) {
            start = store.paragraphs[i].indexOf(store.line(line + 1), start + store.line(line).size());
            ++line;
        }
        hits.append({i, line, at - start});
    }
    return hits;
}

QString pageText(Form1* f) {
    return QAccessible::queryAccessibleInterface(page(f))->text(QAccessible::Value);
}

void pressF3(Form1* f, bool back = false) {
    QTest::keyClick(searchBox(f), Qt::Key_F3, back ? Qt::ShiftModifier : Qt::NoModifier);
}

BrowserControl* viewerBrowser() {
    Form7* w = viewer::viewerWindow();
    return w ? w->findChild<BrowserControl*>(QStringLiteral("WebBrowser1")) : nullptr;
}

} // namespace

class SearchHitsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aTextWithoutItsAccentsIsOfferedTheMessagesThatHoldIt();
    void declinedTheOfferLeavesTheDesignsNoMatchPage();
    void anExactHitAsksNothing();
    void f3WalksTheHitsAndWrapsRoundBothWays();
    void theHitsLettersAreTintedAndCopiedAtEveryTextSize_data();
    void theHitsLettersAreTintedAndCopiedAtEveryTextSize();
    void aDoubleClickInTheViewerSetsWhereF3GoesOn();
    void changingTheSearchTextEndsTheWalk();

private:
    std::unique_ptr<ReaderFixture> reader_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    Form1* f = nullptr;
    QString file(const char* name) const { return reader_->folder().file(QString::fromLatin1(name)); }
};

void SearchHitsTest::init() {
    reader_ = std::make_unique<ReaderFixture>();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    f = reader_->form();
}

void SearchHitsTest::cleanup() {
    QCOMPARE(dialogs_->unexpected, 0);
    delete viewer::viewerWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs_.reset();
    reader_.reset();
}

void SearchHitsTest::aTextWithoutItsAccentsIsOfferedTheMessagesThatHoldIt() {
    const MessageStore& store = messageStore();
    int holding = 0;
    for (int i = 1; i <= store.count; ++i)
        if (folded(store.paragraphs[i]).contains(QStringLiteral("priere"))) ++holding;
    QVERIFY(holding > 1);
    QCOMPARE(hitsOf(QStringLiteral("priere")).size(), 0);

    dialogs_->expectMessage(dialogs::Answer::Yes); // the offer
    dialogs_->expectMessage(dialogs::Answer::No);  // "Do you want to Save it to a File?"
    runSearch(f, QStringLiteral("priere"));

    QCOMPARE(dialogs_->messages.size(), 2);
    const dialogs::MessageRequest& offer = dialogs_->messages[0];
    const QRegularExpression wording(
        QStringLiteral("^No Match Found for your Search\\.\n\n(\\d+) messages contain \"priere\" when "
                       "accents are ignored \\(for example \"(.+)\"\\)\\. Show them\\?$"));
    const QRegularExpressionMatch m = wording.match(offer.text);
    QVERIFY2(m.hasMatch(), qPrintable(offer.text));
    QCOMPARE(m.captured(1).toInt(), holding);
    QCOMPARE(folded(m.captured(2)), QStringLiteral("priere"));
    QVERIFY(m.captured(2) != QStringLiteral("priere"));
    QCOMPARE(offer.buttons, dialogs::Buttons::YesNo);
    QCOMPARE(offer.defaultAnswer, std::optional<dialogs::Answer>(dialogs::Answer::No));

    // The page of a search that found them: the typed text in its heading, the hit marked in the
    // message's own letters, the count at the end; the viewer shows it.
    const QByteArray page = bytesOf(file("SearchLog.html"));
    QVERIFY(page.contains("Search Text: <font color=\"#FF0000\">priere</font>\r\n"));
    QVERIFY(page.contains("<font color=\"#FF0000\"><b>pri\xE8re</font></b>") ||
            page.contains("<font color=\"#FF0000\"><b>Pri\xE8re</font></b>"));
    QVERIFY(page.contains(
        QStringLiteral("<p><b>Search Text Found in %1 Messages</b></p>\r\n").arg(holding).toLatin1()));
    QCOMPARE(page.count("<hr color="), holding);
    QVERIFY(viewerBrowser() && viewerBrowser()->isVisible());
}

void SearchHitsTest::declinedTheOfferLeavesTheDesignsNoMatchPage() {
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("priere"));
    QCOMPARE(dialogs_->messages.size(), 1); // no second "No Match Found", no save question
    QVERIFY(bytesOf(file("SearchLog.html")).contains("<p><b>Search Text Found in 0 Messages</b></p>"));
    QVERIFY(viewer::viewerWindow() == nullptr || !viewer::viewerWindow()->isVisible());
    // Nothing to walk.
    const QString before = pageText(f);
    pressF3(f);
    QCOMPARE(pageText(f), before);
    QCOMPARE(status(f), kStatus);
}

void SearchHitsTest::anExactHitAsksNothing() {
    // "prière" is in the text as typed: the search is the usual one, with its save question only.
    QVERIFY(!hitsOf(QStringLiteral("pri\u00E8re")).isEmpty());
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("pri\u00E8re"));
    QCOMPARE(dialogs_->messages.size(), 1);
    QVERIFY(dialogs_->messages[0].text.contains(QStringLiteral("Save")));
}

void SearchHitsTest::f3WalksTheHitsAndWrapsRoundBothWays() {
    const QList<ExpectedHit> hits = hitsOf(QStringLiteral("paix"));
    QVERIFY(hits.size() > 3);
    // The first three hits lie near the top of short messages, so each message heads the page.
    for (int k = 0; k < 3; ++k)
        QVERIFY(hits[k].line - hits[k].entry < 5);
    const MessageStore& store = messageStore();
    auto firstRow = [&](int line) { return vbmath::trimSpaces(store.line(line)); };
    const QString n = QString::number(hits.size());

    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("paix"));
    const struct Step {
        bool back;
        int hit;
        QString status;
    } steps[] = {
        {false, 0, QStringLiteral("Search hits: 1 of ") + n},
        {false, 1, QStringLiteral("Search hits: 2 of ") + n},
        {false, 2, QStringLiteral("Search hits: 3 of ") + n},
        {true, 1, QStringLiteral("Search hits: 2 of ") + n},
        {true, 0, QStringLiteral("Search hits: 1 of ") + n},
        {true, static_cast<int>(hits.size()) - 1,
         QStringLiteral("Search hits: %1 of %1 (from the last again)").arg(n)},
        {false, 0, QStringLiteral("Search hits: 1 of %1 (from the first again)").arg(n)},
    };
    for (const Step& s : steps) {
        pressF3(f, s.back);
        const ExpectedHit& h = hits[s.hit];
        QCOMPARE(status(f), s.status);
        // The hit's row is on the page; a short message heads it.
        const QStringList rows = pageText(f).split(u'\n');
        if (h.line - h.entry < 5) QCOMPARE(rows.value(0), firstRow(h.entry));
        QVERIFY(rows.contains(firstRow(h.line)));
        QVERIFY(highlightShown(f));
    }
}

void SearchHitsTest::theHitsLettersAreTintedAndCopiedAtEveryTextSize_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("chosenAfterF3"); // the size changed while the hit is shown
    QTest::newRow("Small") << 0 << 12 << false;
    QTest::newRow("Large") << 2 << 14 << false;
    QTest::newRow("Large, chosen while the hit is shown") << 2 << 14 << true;
}

void SearchHitsTest::theHitsLettersAreTintedAndCopiedAtEveryTextSize() {
    QFETCH(int, size);
    QFETCH(int, points);
    QFETCH(bool, chosenAfterF3);
    // A hit in the middle of its row, followed by a space, so that the copy takes the word alone.
    const MessageStore& store = messageStore();
    const QList<ExpectedHit> hits = hitsOf(QStringLiteral("paix"));
    int k = 0;
    while (k < hits.size() && (hits[k].column < 5 ||
                               store.line(hits[k].line).mid(hits[k].column + 4, 1) != QStringLiteral(" ") ||
                               hits[k].line - hits[k].entry > 3))
        ++k;
    QVERIFY(k < hits.size());

    // The text size from the View menu's panel, as the user chooses it.
    auto chooseSize = [&] {
        reader_->chooseMenuRow(1, 0);
        QLabel* sizeLabel = f->findChild<QLabel*>(QStringLiteral("Label8%1").arg(size));
        QVERIFY(sizeLabel && sizeLabel->isVisible());
        QTest::mouseMove(sizeLabel);
        QTest::mouseClick(sizeLabel, Qt::LeftButton);
    };
    if (!chosenAfterF3) chooseSize();
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("paix"));
    for (int i = 0; i <= k; ++i)
        pressF3(f);
    if (chosenAfterF3) chooseSize();
    // The text is wrapped for the size: the hit is where the new wrap put it.
    const ExpectedHit h = hitsOf(QStringLiteral("paix"))[k];
    const QString line = store.line(h.line);

    // The letters as the page prints them: Times New Roman at the size's points, from x = 100 twips,
    // one row per line height from the page's top.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    const QFontMetrics fm(font);
    const int textLeft = twips::toPixelsX(100);
    const int expectedLeft = textLeft + fm.horizontalAdvance(line.left(h.column));
    const int expectedRight = textLeft + fm.horizontalAdvance(line.left(h.column + 4));
    const int row = h.line - f->pageState().topLine;

    const QImage drawn = page(f)->image();
    const QImage shot = page(f)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int left = shot.width(), right = -1, top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < std::min(shot.width(), drawn.width()); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) != (drawn.pixel(x, y) & 0xFFFFFF)) {
                // The tools beside the selection are drawn over the page too: only the text area counts.
                if (x > expectedRight + 40) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QVERIFY2(right >= 0, "nothing tinted");
    QVERIFY2(std::abs(left - expectedLeft) <= 1,
             qPrintable(QStringLiteral("left %1, expected %2").arg(left).arg(expectedLeft)));
    QVERIFY2(std::abs(right + 1 - expectedRight) <= 1,
             qPrintable(QStringLiteral("right %1, expected %2").arg(right + 1).arg(expectedRight)));
    QVERIFY(top >= row * fm.height() - 4 && bottom <= (row + 1) * fm.height() + 4);

    // The tinted letters are the selection: Copy puts them on the clipboard.
    ImageControl* copy = f->findChild<ImageControl*>(QStringLiteral("ImageCopy"));
    QVERIFY(copy && copy->isVisible());
    QTest::mouseClick(copy, Qt::LeftButton, Qt::NoModifier, copy->rect().center());
    QCOMPARE(QApplication::clipboard()->text(), line.mid(h.column, 4));
}

void SearchHitsTest::aDoubleClickInTheViewerSetsWhereF3GoesOn() {
    const QList<ExpectedHit> hits = hitsOf(QStringLiteral("paix"));
    QVERIFY(hits.size() > 4 && hits[2].line - hits[2].entry < 5);
    const MessageStore& store = messageStore();
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("paix"));

    // A double click on the third hit's marked word, as the viewer shows it.
    BrowserControl* b = viewerBrowser();
    QVERIFY(b);
    QTextCursor hit = b->document()->find(QStringLiteral("Search Text: paix"));
    for (int n = 0; n < 3; ++n) {
        do
            hit = b->document()->find(QStringLiteral("paix"), hit);
        while (!hit.isNull() && !hit.charFormat().font().bold());
    }
    QVERIFY(!hit.isNull());
    b->setTextCursor(hit);
    b->ensureCursorVisible();
    QTest::mouseDClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->cursorRect(hit).center());
    QCOMPARE(status(f), QStringLiteral("Search hits: 3 of %1").arg(hits.size()));
    QCOMPARE(pageText(f).split(u'\n').value(0), vbmath::trimSpaces(store.line(hits[2].entry)));

    pressF3(f);
    QCOMPARE(status(f), QStringLiteral("Search hits: 4 of %1").arg(hits.size()));
    QVERIFY(pageText(f).split(u'\n').contains(vbmath::trimSpaces(store.line(hits[3].line))));
}

void SearchHitsTest::changingTheSearchTextEndsTheWalk() {
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("paix"));
    pressF3(f);
    QVERIFY(status(f).startsWith(QStringLiteral("Search hits: 1 of")));
    QTest::keyClicks(searchBox(f), QStringLiteral("x"));
    QCOMPARE(status(f), kStatus);
    const QString before = pageText(f);
    pressF3(f);
    QCOMPARE(pageText(f), before);
}

QTEST_MAIN(SearchHitsTest)
#include "search_hits_test.moc"

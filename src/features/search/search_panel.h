#pragma once
// The search panel of the reader window: the "Search" caption, the search box, its button and the search
// history under them. It owns its controls and what it remembers between events (the history as the
// file gave it, the hits of the last search); what it does to the page it says through its signals, which
// the reader window connects.
#include "features/search/search_hits.h"
#include "shared/replace_guard.h"

#include <QObject>
#include <QRectF>
#include <QString>

class Form7;
class QColor;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class SearchPanel : public QObject {
    Q_OBJECT
public:
    // Makes the controls on `panel` (the right-hand panel) at their design places. `window` is the reader
    // window: F3 and Shift+F3 work anywhere in it, and it comes to the front when the viewer chooses a
    // message.
    SearchPanel(QWidget* panel, QWidget* window);

    void MakeSearchLogFolder(); // a step of Form_Load
    void LoadSearchHistory();   // a step of Form_Load
    void SaveSearchHistory();   // a step of Form_Unload

    // The View menu's "Search Logs": the viewer on the saved logs. `afterSearch`: the page was last
    // reached through a search, and the "Search" caption turns black.
    void ShowSearchLogs(bool afterSearch);

    // The search box takes the keyboard with its text selected (Ctrl+F on the page).
    void focusSearchBox();
    // The back colour of the two boxes (the field colour read from the menu bar).
    void setFieldColour(const QColor& colour);
    // The history box's place on the panel, in twips, and its height (the panel's layout fits the
    // bookmarks under it); the height as the box took it is read back.
    QRectF historyBox() const;
    void setHistoryHeight(double twipsHeight);
    // The history box's height, in twips, that shows this many whole lines.
    double historyHeightFor(int lines) const;
    // The history box's text colour, in which a handout is printed.
    QColor historyColour() const;
    // The hits of the last search (none once its text has changed).
    const std::vector<search::ParagraphHit>& lastSearchHits() const { return searchHits_.hits(); }
    // The page's text was wrapped anew: the hits of the last search follow their paragraphs, whose first
    // display lines are now newLine(old first line).
    void followRewrap(const std::function<int(int)>& newLine) { searchHits_.followRewrap(newLine); }
    // The controls in the order Tab reaches them.
    QList<QWidget*> tabOrder() const;

signals:
    // The search text changed: the page drops its selection and forgets that a search brought it there.
    void searchTextChanged();
    // A search wrote its page.
    void searchRan();
    // A hit of the last search to show on the page (F3, Shift+F3, or a double click in the viewer).
    void hitChosen(const search::ParagraphHit& hit);
    // A message double-clicked in the viewer that holds no hit of the last search: its first display line.
    void lineChosen(int line);
    // What the status bar says; empty: its usual caption.
    void statusCaption(const QString& caption);

private:
    void createControls(QWidget* panel);
    void wireControls(QWidget* window);
    void Command2_Click();
    void Text1_Change();
    void Text2_DblClick();
    // F3 (forward) and Shift+F3: the next or previous hit of the last search, round from end to end.
    void StepSearchHit(bool forward);
    // The viewer's double click: the message whose paragraph the page shows as `shown`.
    void OpenShownMessage(const QString& shown);
    // The viewer, shown by the search or the menu, tells this panel which message the user chose.
    void listenTo(Form7* viewer);
    void showHit(const search::ParagraphHit& hit, const QString& note);
    void endHits();
    // The history box's text, its line breaks as LF and every other character as typed.
    QString historyText() const;

    QWidget* window_ = nullptr;
    // The controls.
    QLabel* Label1 = nullptr;        // "Search"
    QLineEdit* Text1 = nullptr;      // the search box
    QPushButton* Command2 = nullptr; // the search button
    QPlainTextEdit* Text2 = nullptr; // the search history
    // The history as Search.dat gave it: unchanged, it is not written.
    QString historyRead;
    // Search.dat could not be read: it is replaced only when the user agrees.
    ReplaceGuard historyGuard_;
    // The hits of the last search, walked with F3 and Shift+F3.
    search::HitWalk searchHits_;
};

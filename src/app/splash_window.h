#pragma once
// Form4: the splash window at start-up, and the About window later.
#include <QPointer>
#include <QWidget>

class PictureBox;
class QLabel;
class QTimer;

class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);
    ~Form4() override;

    // Runs whenever the window is loaded: captions, gradients, the splash start time.
    void Form_Load();
    void Form_Activate();
    void Timer1_Timer();
    void ResetLinkEmphasis();
    void Label9_Click();

    PictureBox* Surface = nullptr; // the window's own drawing surface
    PictureBox* Picture1 = nullptr;
    PictureBox* PictureButtom = nullptr;
    PictureBox* Picture2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label9 = nullptr; // element 0 of the link labels
    QTimer* Timer1 = nullptr;
    double splashStartTime = 0;

    // The web site the link label opens.
    static QString webSite();

    // As the About window: the reader window it belongs to. It stays above that window, and that window
    // is enabled again when this one goes away.
    void setOwner(QWidget* reader);
    // The Unload handler: enables the reader window.
    void Form_Unload();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPointer<QWidget> owner_;
};

#pragma once
// Form1: the reader window.
#include <QWidget>

class AutoLabel;
class PictureBox;
class QListWidget;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();

    // Hidden holders and rulers.
    AutoLabel* LabelWidth = nullptr;   // ruler for the wrap width (Times New Roman 14.4)
    QListWidget* ListYears = nullptr;  // the year list, filled by the store build
    PictureBox* Picture1 = nullptr;    // the closing picture, copied from the splash window

    bool firstActivationDone = false;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
};

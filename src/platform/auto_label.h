#pragma once
// A label that takes the size of its caption in its own font (its widest line, when the caption has
// several). Used as a ruler: its width in twips is the width of the text. It must be a child of a
// window; a top-level label would be limited to part of the screen.
#include <QLabel>

class AutoLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoLabel(QWidget* parent, const QString& name = QString());

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setLabelFont(const QFont& font);

    // Size of the caption in twips.
    double widthTwips() const;
    double heightTwips() const;

    // Width in twips that a caption would have in this label's font.
    double measure(const QString& caption) const;

signals:
    void mouseMoved(int button, int shift, double x, double y);
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void fit();
};

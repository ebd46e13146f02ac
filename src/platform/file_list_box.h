#pragma once
// A file list box: the files of one folder that match a pattern, by name, in alphabetical order.
// Setting the folder or the pattern reads the folder again; Refresh does so on request.
#include <QListWidget>

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent, const QString& name = QString());

    // The folder, as given (a trailing separator is allowed); the list is read again.
    void setPath(const QString& folder);
    QString path() const { return path_; }
    // A wildcard pattern such as "*.html"; letter case is ignored, as on the system the program was made for.
    void setPattern(const QString& pattern);
    QString pattern() const { return pattern_; }
    // Reads the folder again; no entry is selected afterwards.
    void Refresh();

    // The selected entry's file name, or an empty text when none is selected.
    QString selectedFileName() const;
    // The folder joined with a file name of the list.
    QString filePath(const QString& fileName) const;

signals:
    // The list's Click: every mouse click on an entry (also on the one already selected) and every
    // change of the selected entry made with the keyboard.
    void Click();
    // The mouse moved over the list (with or without a button held).
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

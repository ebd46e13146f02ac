#pragma once
// A window's controls found by their names: a test reaches them as a user does, by what is on the
// screen, never through the window's members.
#include <QCursor>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

template <typename T = QWidget> T* control(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control named %s", name);
    return found;
}

// An element of a control array: the array's name followed by its index.
template <typename T = QWidget> T* control(const QObject* window, const char* name, int index) {
    const QByteArray full = QByteArray(name) + QByteArray::number(index);
    return control<T>(window, full.constData());
}

// A mouse move onto a point of a control. A move to where the cursor already is reports nothing, so
// the cursor leaves the window first in that case.
inline void hoverOver(QWidget* w, QPoint at) {
    if (QCursor::pos() == w->mapToGlobal(at)) {
        const QPoint outside = w->window()->geometry().bottomRight() + QPoint(20, 20);
        QTest::mouseMove(w, w->mapFromGlobal(outside));
    }
    QTest::mouseMove(w, at);
}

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

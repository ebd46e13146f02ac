#include "app/module1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KestravaMessages"));
    QApplication::setDesktopFileName(QStringLiteral("org.kestrava.messages"));
    Module1::Main(QApplication::applicationDirPath());
    return QApplication::exec();
}

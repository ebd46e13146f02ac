#pragma once
// A settings file in a fresh temporary folder, for tests that write it by hand and read it back.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class IniFileFixture : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("KesvMesgs.ini"); }

    void put(const QByteArray& content) const {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(content), content.size());
    }

    QByteArray contents() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }

    QTemporaryDir dir;
};

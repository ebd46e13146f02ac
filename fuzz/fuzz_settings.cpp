// KesvMesgs.ini: any bytes as the settings file. The profile reader and the window settings built on it
// give a usable window and text size setting; saving the window's place keeps the other settings and is
// read back as saved; the profile text itself survives a change and a write.
#include "fuzz_check.h"
#include "platform/code_page.h"
#include "platform/vb_math.h"
#include "settings/profile_file.h"
#include "settings/window_settings.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

const QString& iniPath() {
    static const QString path = QDir(fuzzFolder()).filePath(Moduleini::kIniFileName);
    return path;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

bool usableNumber(double v) {
    return std::isfinite(v) && std::fabs(v) <= FLT_MAX;
}

// A saved number keeps seven significant digits.
bool sameSingle(double saved, double read) {
    return std::fabs(saved - read) <= 1e-6 * std::max(1.0, std::fabs(saved));
}

bool isProfileValue(const QString& text) {
    return text.size() <= 254 && !text.startsWith(u' ') && !text.endsWith(u' ');
}

void checkWindowSettings(const QByteArray& bytes, const QRectF& screen) {
    const QString& path = iniPath();
    writeFile(path, bytes);
    const Moduleini::WindowPlacement design{11784, 8364, 600, 400};
    QString textSize;
    const Moduleini::WindowPlacement loaded = Moduleini::LoadWindowSettings(path, design, &textSize);
    FUZZ_CHECK(usableNumber(loaded.width) && usableNumber(loaded.height));
    FUZZ_CHECK(usableNumber(loaded.left) && usableNumber(loaded.top));
    FUZZ_CHECK(loaded.width >= 7000 && loaded.height >= 5300);
    FUZZ_CHECK(isProfileValue(textSize));

    const Moduleini::WindowPlacement p = Moduleini::FitOnScreen(loaded, screen);
    FUZZ_CHECK(p.width <= screen.width() && p.height <= screen.height());
    FUZZ_CHECK(p.left >= screen.left() && p.left + p.width <= screen.right() + 1e-6);
    FUZZ_CHECK(p.top >= screen.top() && p.top + p.height <= screen.bottom() + 1e-6);

    // The program's exit: the window's size saved, centred on the screen; the text size stays.
    Moduleini::SaveWindowSettings(path, p.width, p.height, screen.width(), screen.height());
    QString textSizeAgain;
    const Moduleini::WindowPlacement again =
        Moduleini::LoadWindowSettings(path, {1, 1, 1, 1}, &textSizeAgain);
    FUZZ_CHECK(textSizeAgain == textSize);
    FUZZ_CHECK(sameSingle(std::max(p.width, 7000.0), again.width));
    FUZZ_CHECK(sameSingle(std::max(p.height, 5300.0), again.height));
    FUZZ_CHECK(sameSingle(std::floor(screen.width() / 2 - p.width / 2), again.left));
    FUZZ_CHECK(sameSingle(std::floor(screen.height() / 2 - p.height / 2), again.top));

    // Nothing else was lost: every line of the file read is still there, apart from the four entries the
    // save replaced; at most a section header and four entries were added.
    const QStringList before = profile::ProfileText::parse(cp1252::decode(bytes)).lines();
    const QStringList after = profile::ProfileText::parse(cp1252::decode(readFile(path))).lines();
    FUZZ_CHECK(after.size() >= before.size() && after.size() <= before.size() + 5);
    QHash<QString, int> kept;
    for (const QString& line : after)
        ++kept[line];
    int lost = 0;
    for (const QString& line : before)
        if (--kept[line] < 0) ++lost;
    FUZZ_CHECK(lost <= 4);
}

void checkProfileText(const QByteArray& bytes) {
    profile::ProfileText text = profile::ProfileText::parse(cp1252::decode(bytes));
    const QString section = QStringLiteral("Settings");
    const QString key = QStringLiteral("TxtSze");
    const std::optional<QString> other = text.value(QStringLiteral("Other"), QStringLiteral("Key"));
    text.setValue(section, key, QStringLiteral("Large"));
    FUZZ_CHECK(text.value(section, key) == QStringLiteral("Large"));
    FUZZ_CHECK(text.value(QStringLiteral("Other"), QStringLiteral("Key")) == other);
    const profile::ProfileText reread = profile::ProfileText::parse(cp1252::decode(text.toBytes()));
    FUZZ_CHECK(reread.lines() == text.lines());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    checkProfileText(bytes);
    checkWindowSettings(bytes, QRectF(0, 0, 28800, 15600));
    checkWindowSettings(bytes, QRectF(150, 300, 6000, 4500));
    return 0;
}

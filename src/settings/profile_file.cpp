#include "settings/profile_file.h"

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "platform/vb_math.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The profile read hands back at most this many characters (a 255-character buffer and its NUL).
constexpr qsizetype kBufferChars = 254;

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && isBlank(s[first]))
        ++first;
    while (last > first && isBlank(s[last - 1]))
        --last;
    return s.mid(first, last - first);
}

qsizetype skipBlanks(QStringView s, qsizetype i) {
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i;
}

enum class LineKind { Blank, Comment, Header, Entry, Other };

struct Line {
    LineKind kind = LineKind::Other;
    QStringView name;         // section name of a header, key name of an entry
    qsizetype valueStart = 0; // entry: where its value begins (after '=' and the blanks that follow)
};

Line classify(QStringView line) {
    const qsizetype start = skipBlanks(line, 0);
    if (start == line.size()) return {LineKind::Blank, {}, 0};
    if (line[start] == u';') return {LineKind::Comment, {}, 0};
    if (line[start] == u'[') {
        const qsizetype close = line.indexOf(u']', start + 1);
        if (close >= 0) return {LineKind::Header, trimBlanks(line.mid(start + 1, close - start - 1)), 0};
    }
    const qsizetype equals = line.indexOf(u'=', start);
    if (equals >= 0) {
        return {LineKind::Entry, trimBlanks(line.mid(start, equals - start)), skipBlanks(line, equals + 1)};
    }
    return {LineKind::Other, {}, 0};
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Every line end the profile calls know: CR LF, a lone LF, a lone CR.
QStringList splitProfileLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

// What the single-byte profile calls see of a text: the code page's characters, up to the first NUL.
QString asCString(const QString& text) {
    const QString narrowed = cp1252::decode(cp1252::encode(text));
    const qsizetype nul = narrowed.indexOf(QChar(0));
    return nul < 0 ? narrowed : narrowed.left(nul);
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

} // namespace

namespace profile {

ProfileText ProfileText::parse(const QString& text) {
    ProfileText profile;
    profile.lines_ = splitProfileLines(text);
    return profile;
}

qsizetype ProfileText::findSection(const QString& section) const {
    const QStringView wanted = trimBlanks(section);
    if (wanted.isEmpty()) return -1;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const Line line = classify(lines_[i]);
        if (line.kind == LineKind::Header && sameName(line.name, wanted)) return i;
    }
    return -1;
}

qsizetype ProfileText::sectionEnd(qsizetype header) const {
    for (qsizetype i = header + 1; i < lines_.size(); ++i) {
        if (classify(lines_[i]).kind == LineKind::Header) return i;
    }
    return lines_.size();
}

qsizetype ProfileText::findKey(qsizetype header, qsizetype end, const QString& key) const {
    const QStringView wanted = trimBlanks(key);
    if (wanted.isEmpty()) return -1;
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line line = classify(lines_[i]);
        if (line.kind == LineKind::Entry && sameName(line.name, wanted)) return i;
    }
    return -1;
}

std::optional<QString> ProfileText::value(const QString& section, const QString& key) const {
    const qsizetype header = findSection(section);
    if (header < 0) return std::nullopt;
    const qsizetype at = findKey(header, sectionEnd(header), key);
    if (at < 0) return std::nullopt;
    const QString& line = lines_[at];
    QStringView v = trimBlanks(QStringView(line).mid(classify(line).valueStart));
    if (v.size() >= 2 && v.front() == u'"' && v.back() == u'"') v = v.mid(1, v.size() - 2);
    return v.toString();
}

void ProfileText::setValue(const QString& section, const QString& key, const QString& value) {
    const QString entry = trimBlanks(key).toString() + u'=' + value;
    const qsizetype header = findSection(section);
    if (header < 0) {
        lines_.append(u'[' + trimBlanks(section).toString() + u']');
        lines_.append(entry);
        return;
    }
    const qsizetype end = sectionEnd(header);
    const qsizetype at = findKey(header, end, key);
    if (at >= 0) {
        // The key keeps its spelling in the file; the line is written again as "key=value", so that what
        // follows '=' is exactly the value given.
        lines_[at] = classify(lines_[at]).name.toString() + u'=' + value;
        return;
    }
    // After the section's last entry, so that blank lines and comments before the next section stay
    // with that section.
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < end; ++i) {
        const LineKind kind = classify(lines_[i]).kind;
        if (kind != LineKind::Blank && kind != LineKind::Comment) insertAt = i + 1;
    }
    lines_.insert(insertAt, entry);
}

QByteArray ProfileText::toBytes() const {
    return textfile::joinLinesCrLf(lines_);
}

} // namespace profile

namespace Moduleini {

QString ReadIni(const QString& path, const QString& section, const QString& key,
                const QString& defaultValue) {
    QString result = defaultValue;
    QByteArray bytes;
    if (textfile::readBytes(path, &bytes, nullptr, kMaxIniFileBytes)) {
        const profile::ProfileText file = profile::ProfileText::parse(cp1252::decode(bytes));
        if (const auto found = file.value(asCString(section), asCString(key))) result = *found;
    }
    return vbmath::trimSpaces(asCString(result).left(kBufferChars));
}

bool WriteIni(const QString& path, const QString& section, const QString& key, const QString& value) {
    return WriteIniValues(path, section, {{key, value}});
}

bool WriteIniValues(const QString& path, const QString& section, const QList<IniValue>& values) {
    const QString sectionName = asCString(section);
    if (trimBlanks(sectionName).isEmpty() || hasLineBreak(sectionName) || values.isEmpty()) return false;
    QList<IniValue> entries;
    for (const IniValue& v : values) {
        const QString keyName = asCString(v.key);
        const QString valueText = asCString(v.value);
        if (trimBlanks(keyName).isEmpty() || hasLineBreak(keyName) || hasLineBreak(valueText)) return false;
        entries.append({keyName, valueText});
    }

    // A file that exists but cannot be read is left alone: writing would lose what it holds.
    QByteArray bytes;
    if (QFileInfo::exists(path) && !textfile::readBytes(path, &bytes, nullptr, kMaxIniFileBytes))
        return false;
    profile::ProfileText file = profile::ProfileText::parse(cp1252::decode(bytes));
    // A file that holds every value already is not written again: it keeps its bytes, whatever form
    // the user wrote it in.
    const bool holdsAll = std::all_of(entries.begin(), entries.end(), [&](const IniValue& e) {
        return file.value(sectionName, e.key) == e.value;
    });
    if (holdsAll) return true;
    for (const IniValue& e : entries)
        file.setValue(sectionName, e.key, e.value);
    return textfile::writeBytes(path, file.toBytes());
}

} // namespace Moduleini

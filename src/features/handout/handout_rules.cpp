#include "features/handout/handout_rules.h"

#include "platform/vb_math.h"

#include <algorithm>

namespace {

const QString kIndent = QStringLiteral("   ");
const QString kLineEnd = QStringLiteral("\r\n");

// The longest name kept: 80 characters stay under the 255 bytes a file name may take, however its
// characters are encoded, with ".bmp" after them.
constexpr qsizetype kLongestName = 80;

QString entry(const QStringList& table, int i) {
    return i >= 0 && i < table.size() ? table.at(i) : QString();
}

handout::Check refuse(QString text = QString(), QString measured = {}) {
    handout::Check c;
    c.message = handout::kNotOneMessage;
    c.text = std::move(text);
    c.measured = std::move(measured);
    return c;
}

bool forbiddenInFileName(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) return true;
    return QStringView(u"/\\:*?\"<>|").contains(c);
}

// Names Windows keeps for devices, whatever follows them after a dot and with spaces after them.
bool isDeviceName(const QString& stem) {
    QStringView name = QStringView(stem);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name = name.left(dot);
    while (name.endsWith(u' '))
        name.chop(1);
    for (const char16_t* device : {u"CON", u"PRN", u"AUX", u"NUL"})
        if (name.compare(QStringView(device), Qt::CaseInsensitive) == 0) return true;
    return name.size() == 4 &&
           (name.left(3).compare(u"COM", Qt::CaseInsensitive) == 0 ||
            name.left(3).compare(u"LPT", Qt::CaseInsensitive) == 0) &&
           name[3] >= u'0' && name[3] <= u'9';
}

} // namespace

namespace handout {

Check CheckHandoutButton(const Selection& s) {
    if (s.highlightVisible) return CheckSelection(s);
    Check c;
    c.message = QString::fromLatin1(QT_TRANSLATE_NOOP("Kestrava", "Select Text First"));
    c.title = QString::fromLatin1(QT_TRANSLATE_NOOP("Kestrava", "Copy Selected Text"));
    c.icon = dialogs::Icon::Information;
    return c;
}

Check CheckSelection(const Selection& s) {
    const auto line = [&s](int i) { return i <= s.count ? entry(s.displayLines, i) : QString(); };
    if (s.start < 1 || s.end < s.start) return refuse();

    QString gathered;
    for (int i = s.start; i <= s.end; ++i) {
        const QString l = line(i);
        // A blank line or a year line is not part of a message; a short wrapped piece such as the
        // closing `!"` of a message is.
        if (l.isEmpty() || vbmath::isYearLine(l)) return refuse();
        gathered += kIndent + l + kLineEnd;
    }
    // The selection must end on the message's last display line and begin on its first.
    if (!line(s.end + 1).isEmpty()) return refuse();
    if (entry(s.paragraphs, s.start).isEmpty()) return refuse();

    // From here on the text is gathered: the refusals below carry it.
    const QString text = vbmath::trimSpaces(gathered);
    static const QString marks[] = {QStringLiteral("198"), QStringLiteral("199"), QStringLiteral("200"),
                                    QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("Annual")};
    if (std::none_of(std::begin(marks), std::end(marks),
                     [&text](const QString& m) { return text.contains(m); }))
        return refuse(text, gathered);
    if (s.start == s.end && !line(s.start).contains(u'"')) return refuse(text, gathered);

    Check c;
    c.accepted = true;
    c.text = text;
    c.measured = gathered;
    return c;
}

QString SafeFileStem(const QString& name) {
    QString stem = name;
    for (QChar& c : stem)
        if (forbiddenInFileName(c)) c = u'-';
    stem = vbmath::trimSpaces(stem);
    if (stem.size() > kLongestName) stem = vbmath::trimSpaces(stem.left(kLongestName));
    return stem;
}

bool IsProgramFile(const QString& fileName) {
    static const QString files[] = {
        QStringLiteral("KesvMesgs.ini"),       QStringLiteral("Notes.Dat"),
        QStringLiteral("Bookmarks.dat"),       QStringLiteral("Search.dat"),
        QStringLiteral("SearchLog.html"),      QStringLiteral("SearchLogsKesv"),
        QStringLiteral("KesvMessages.html"),   QStringLiteral("KesvMessages.txt"),
        QStringLiteral("~KesvMessages"),       QStringLiteral("StMaryKesv.bmp"),
        QStringLiteral("BackGround.bmp"),      QStringLiteral("KesvOverview.html"),
        QStringLiteral("OurLadyMessages.mht"), QStringLiteral("KestravaMessages"),
        QStringLiteral("KestravaMessages.exe")};
    return std::any_of(std::begin(files), std::end(files), [&fileName](const QString& f) {
        return f.compare(fileName, Qt::CaseInsensitive) == 0;
    });
}

Name NameFor(const QString& firstLine) {
    const qsizetype q = firstLine.indexOf(u'"') + 1; // 1-based; 0 when absent
    const qsizetype d = firstLine.indexOf(u'.') + 1;
    qsizetype length = -1; // -1: the line gives no name
    if (d > 0 &&
        (firstLine.contains(QStringLiteral("annual")) || firstLine.contains(QStringLiteral("annuelle"))))
        length = d - 1;
    else if (q > 0 && (d == 0 || d > q))
        length = q - 2; // the text before the quote and the blank before it; none when the quote is first
    else if (d > 0)
        length = d - 1;

    QString stem = length >= 0 ? SafeFileStem(firstLine.left(length)) : QString();
    if (stem.isEmpty() || stem.count(u'.') == stem.size()) stem = kFallbackName;
    if (isDeviceName(stem) || IsProgramFile(stem + QStringLiteral(".bmp")))
        stem += QStringLiteral(" handout");
    return {stem, stem + QStringLiteral(".bmp")};
}

} // namespace handout

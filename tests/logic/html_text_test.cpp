/*
 * Tests the page-text helpers: finding the character set a page declares, decoding page bytes into
 * text, giving coloured horizontal rules a background style, escaping markup and dropping control
 * characters. Each test runs a table of cases through one helper and compares the result with the
 * expected text. The last test checks the hand-written tag scanners against two regular-expression
 * references. It does so over 20000 inputs generated from a fixed seed, so every run sees the same
 * inputs.
 */
#include "platform/html_text.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdint>

using namespace htmltext;

// An empty expected charset means none was declared. The result comes back lowercased, as "UTF-8"
// gives "utf-8". The 5000-space case shows that a declaration past the first bytes of the page is
// not seen.
TEST(HtmlText, FindsTheCharacterSetAPageDeclares) {
    struct Case {
        QByteArray bytes;
        const char* charset;
    } cases[] = {
        {"<html><head><title>x</title></head><body>caf\xE9</body></html>", ""},
        {"<head><meta charset=\"UTF-8\"></head>", "utf-8"},
        {"<head><META http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head>",
         "iso-8859-1"},
        {"<meta http-equiv=Content-Type content='text/html;charset=windows-1252'>", "windows-1252"},
        {"<meta charset = 'utf-8' />", "utf-8"},
        {"<meta name=\"description\" content=\"x\"><meta charset=utf-8>", "utf-8"},
        // Only a meta tag declares: the same words in the text or far down the page do not.
        {"<p>charset=utf-8</p>", ""},
        {QByteArray(5000, ' ') + "<meta charset=\"utf-8\">", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(declaredCharset(c.bytes), QString::fromLatin1(c.charset)) << c.bytes.toStdString();
}

// Each case gives the raw bytes, the charset the container reports (empty for none) and the
// expected text. The order of precedence is: byte-order mark, then the container's charset, then
// the page's own declaration, then Windows-1252.
TEST(HtmlText, ReadsAPageInTheRightCharacterSet) {
    struct Case {
        QByteArray bytes;
        QString container;
        QString text;
    } cases[] = {
        // Nothing declared: Windows-1252, including the bytes 0x80 to 0x9F.
        {"<p>Pri\xE8re \x93"
         "ave\x94 \x80</p>",
         {},
         QStringLiteral("<p>Prière “ave” €</p>")},
        {"<meta charset=\"utf-8\"><p>Pri\xC3\xA8re</p>",
         {},
         QStringLiteral("<meta charset=\"utf-8\"><p>Prière</p>")},
        {"<meta charset=\"iso-8859-1\">\x93", {}, QStringLiteral("<meta charset=\"iso-8859-1\">“")},
        {"<meta charset=\"koi8-r\">\xE9", {}, QStringLiteral("<meta charset=\"koi8-r\">é")},
        // A byte-order mark wins over everything, the container's charset over the page's own.
        {"\xEF\xBB\xBF<p>\xC3\xA9</p>", QStringLiteral("windows-1252"), QStringLiteral("<p>é</p>")},
        {QByteArray("\xFF\xFE<\0p\0>\0\xE9\0", 10), {}, QStringLiteral("<p>é")},
        {"<meta charset=\"windows-1252\">\xC3\xA9", QStringLiteral("utf-8"),
         QStringLiteral("<meta charset=\"windows-1252\">é")},
        // UTF-16 declared in bytes that could be read as ASCII is a mistake: UTF-8.
        {"<meta charset=\"utf-16\">\xC3\xA9", {}, QStringLiteral("<meta charset=\"utf-16\">é")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodePage(c.bytes, c.container), c.text) << c.bytes.toStdString();
}

// The value of the color attribute becomes a background-color declaration. It goes at the front of
// an existing style value; otherwise a new style attribute goes before ">" or before "/>", which
// is why the self-closing case ends in two spaces.
TEST(HtmlText, GivesColouredRulesTheirColourAsABackground) {
    struct Case {
        const char* html;
        const char* result;
    } cases[] = {
        {"<hr color=\"#C7C4EE\">", "<hr color=\"#C7C4EE\" style=\"background-color:#C7C4EE;\">"},
        {"a<HR COLOR=red>b<hr color='#00FF00' />c",
         "a<HR COLOR=red style=\"background-color:red;\">b<hr color='#00FF00'  "
         "style=\"background-color:#00FF00;\"/>c"},
        {"<hr width=\"50%\" style=\"margin:0\" color=\"#123456\">",
         "<hr width=\"50%\" style=\"background-color:#123456;margin:0\" color=\"#123456\">"},
        // Rules without a colour, and colours of other tags, are left alone.
        {"<hr><font color=\"#FF0000\">x</font><hr size=2>",
         "<hr><font color=\"#FF0000\">x</font><hr size=2>"},
        {"<hr color=\"\">", "<hr color=\"\">"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colourRules(QString::fromLatin1(c.html)), QString::fromLatin1(c.result)) << c.html;
}

// Only <, > and & are replaced; double quotes pass through unchanged.
TEST(HtmlText, EscapesMarkupCharacters) {
    EXPECT_EQ(escape(QStringLiteral("a < b && c > \"d\"")),
              QStringLiteral("a &lt; b &amp;&amp; c &gt; \"d\""));
}

// Control characters have no glyph: a page drops them, but keeps the white space it reads (TAB, LF, FF,
// CR). C1 controls (from the code page's unassigned bytes) and DEL go too; other characters stay.
TEST(HtmlText, DropsControlCharactersButKeepsWhiteSpace) {
    struct Case {
        QString html;
        QString shown;
    } cases[] = {
        {QStringLiteral("tranquille.\"") + QChar(0) + QStringLiteral("</p>"),
         QStringLiteral("tranquille.\"</p>")},
        {QStringLiteral("a\tb\nc\fd\re"), QStringLiteral("a\tb\nc\fd\re")},
        {QStringLiteral("a\u0001\u000B\u001F\u007F\u0081\u009Db"), QStringLiteral("ab")},
        {QStringLiteral("\u00A0c\u0153ur \u20AC"), QStringLiteral("\u00A0c\u0153ur \u20AC")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withoutControls(c.html), c.shown) << c.html.toStdString();
}

namespace {
// The rules as patterns: the reference the hand-written scanners must agree with.
QString charsetByPattern(const QByteArray& bytes) {
    // Only the first 4096 bytes are searched. They are read as Latin-1, so each byte becomes
    // exactly one character and positions match the bytes.
    const QString head = QString::fromLatin1(bytes.left(4096));
    const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?\\s*([^\"'\\s;>/]+)"),
                                     QRegularExpression::CaseInsensitiveOption);
    // The first meta tag that carries a charset decides, and later declarations are ignored.
    for (auto it = meta.globalMatch(head); it.hasNext();) {
        const QRegularExpressionMatch found = charset.match(it.next().captured(0));
        if (found.hasMatch()) return found.captured(1).toLower();
    }
    return {};
}

QString rulesByPattern(const QString& html) {
    const QRegularExpression rule(QStringLiteral("<hr\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    // A colour is # and word characters, in double quotes, single quotes or bare, with spaces
    // inside the quotes trimmed. An empty value such as color="" does not match, so that rule is
    // left alone.
    const QRegularExpression colour(
        QStringLiteral("\\bcolor\\s*=\\s*(?:\"\\s*([#\\w]+)\\s*\"|'\\s*([#\\w]+)\\s*'|([#\\w]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression style(QStringLiteral("\\bstyle\\s*=\\s*([\"'])"),
                                   QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype done = 0;
    for (auto it = rule.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        const QRegularExpressionMatch c = colour.match(tag.captured(0));
        if (!c.hasMatch()) continue;
        // Only one of the three alternatives captures, so joining all three groups gives the
        // value.
        const QString value = c.captured(1) + c.captured(2) + c.captured(3);
        const QString background = QStringLiteral("background-color:%1;").arg(value);
        QString newTag = tag.captured(0);
        const QRegularExpressionMatch s = style.match(newTag);
        // With a style attribute present, the background is inserted just after its opening quote,
        // ahead of the declarations already there.
        if (s.hasMatch()) {
            newTag.insert(s.capturedEnd(0), background);
        } else {
            // The index starts at the closing ">" and steps back one for "/>". For <hr color=red>
            // (14 characters) it is 13, just before ">".
            qsizetype end = newTag.size() - 1;
            if (end > 0 && newTag[end - 1] == u'/') --end;
            newTag.insert(end, QStringLiteral(" style=\"%1\"").arg(background));
        }
        out += QStringView(html).mid(done, tag.capturedStart(0) - done);
        out += newTag;
        done = tag.capturedEnd(0);
    }
    // done stays 0 only when no rule was rewritten, because any rewritten tag ends past position
    // 0; the input is then returned as it is.
    if (done == 0) return html;
    out += QStringView(html).mid(done);
    return out;
}
} // namespace

// Thousands of tags put together from the pieces that make the rules hard (case, spacing, quotes, keys
// inside longer words, values that stop early, tags left open, other tags) read the same as the patterns
// read them.
TEST(HtmlText, TagScannersAgreeWithTheRulesAsPatterns) {
    // A fixed seed keeps the generated inputs identical from run to run, so a failure can be
    // reproduced.
    std::uint32_t state = 12345;
    auto pick = [&state](std::initializer_list<const char*> from) {
        // Linear congruential step; bits 16 to 30 of the new state choose the piece, which avoids
        // the weak low bits.
        state = state * 1103515245u + 12345u;
        return QByteArray(from.begin()[((state >> 16) & 0x7FFF) % from.size()]);
    };
    // Keys include near misses such as "xcharset", "bgcolor" and "xstyle", which must not count as
    // the real attribute. Separators, quotes and values may be missing or unbalanced.
    auto attribute = [&] {
        return pick({"charset", "CharSet", "xcharset", "color", "COLOR", "bgcolor", "_color", "style",
                     "xstyle", "size"}) +
               pick({"", " ", "\t", "\n "}) + pick({"=", "=", "=", ":", ""}) + pick({"", " ", "  "}) +
               pick({"", "\"", "'", "\"", "'"}) + pick({"", " ", "\n"}) +
               pick({"utf-8", "ISO-8859-1", "#C7C4EE", "red", "red blue", "", "\xE9", "a_1", "/x", ";x"}) +
               pick({"", " ", "\t"}) + pick({"", "\"", "'", "\"", "'", ";"});
    };
    int charsetsFound = 0;
    int rulesColoured = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray input;
        // Each round builds 1 to 3 tags with 1 to 3 attributes each, sometimes without their
        // closing ">".
        const int tags = 1 + int(state % 3);
        for (int t = 0; t < tags; ++t) {
            input += pick({"", "x", "<p>", "\xE9 "}) +
                     pick({"<meta", "<META", "<metax", "<hr", "<HR", "<hre"}) + pick({" ", "\t", "/", ""});
            const int attributes = int(state % 3);
            for (int a = 0; a <= attributes; ++a)
                input += attribute() + pick({" ", "", "\n"});
            input += pick({">", "/>", ">", ""});
        }
        const QString charset = charsetByPattern(input);
        // ASSERT stops at the first disagreement and prints the input that caused it.
        ASSERT_EQ(declaredCharset(input), charset) << input.toStdString();
        const QString html = QString::fromLatin1(input);
        const QString coloured = rulesByPattern(html);
        ASSERT_EQ(colourRules(html), coloured) << input.toStdString();
        charsetsFound += charset.isEmpty() ? 0 : 1;
        rulesColoured += coloured == html ? 0 : 1;
    }
    // The inputs reach both rules often.
    EXPECT_GT(charsetsFound, 300);
    EXPECT_GT(rulesColoured, 300);
}

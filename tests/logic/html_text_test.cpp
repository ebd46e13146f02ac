#include "platform/html_text.h"

#include <gtest/gtest.h>

using namespace htmltext;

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

TEST(HtmlText, EscapesMarkupCharacters) {
    EXPECT_EQ(escape(QStringLiteral("a < b && c > \"d\"")),
              QStringLiteral("a &lt; b &amp;&amp; c &gt; \"d\""));
}

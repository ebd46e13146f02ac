/*
 * Tests the webarchive reader, which turns a saved web page in MIME multipart form into an Archive
 * of parts, each with its type, charset, location, Content-ID and decoded body. parse fills the
 * Archive and reports failure through an optional error string. page() then picks the part that
 * holds the page, and find() resolves a reference made from that page to one of the parts. Further
 * tests cover how boundaries split the parts, a message that is not multipart, inputs that must be
 * refused, and decodeQuotedPrintable on its own.
 */
#include "platform/web_archive.h"

#include <gtest/gtest.h>

using namespace webarchive;

namespace {

// A page as a word processor saves it: a preamble, the page in quoted-printable with soft line breaks and
// padding blanks, a picture by location and one by Content-ID, both in base64 over several lines, and an
// epilogue after the closing delimiter.
const QByteArray kArchive = "From: <Saved by a word processor>\r\n"
                            "Subject: Messages\r\n"
                            "MIME-Version: 1.0\r\n"
                            "Content-Type: multipart/related;\r\n"
                            "\tboundary=\"----=_NextPart_01D8.5A\";\r\n"
                            "\ttype=\"text/html\"\r\n"
                            "\r\n"
                            "This is a multi-part message in MIME format.\r\n"
                            "\r\n"
                            "------=_NextPart_01D8.5A\r\n"
                            "Content-Location: file:///C:/Site/Messages.htm\r\n"
                            "Content-Transfer-Encoding: quoted-printable\r\n"
                            "Content-Type: text/html; charset=\"windows-1252\"\r\n"
                            "\r\n"
                            "<html><body bgcolor=3D\"#EDEDFF\">   \r\n"
                            "<p>Pri=E8re de la Vierge, tr=\r\n"
                            "=E8s longue ligne coup=E9e =3D soft</p>\r\n"
                            "<img src=3D\"Messages_files/image001.gif\"><img src=3D\"cid:logo@site\">\r\n"
                            "</body></html>\r\n"
                            "\r\n"
                            "------=_NextPart_01D8.5A\r\n"
                            "Content-Location: file:///C:/Site/Messages_files/image001.gif\r\n"
                            "Content-Transfer-Encoding: base64\r\n"
                            "Content-Type: image/gif\r\n"
                            "\r\n"
                            "R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAA\r\n"
                            "LAAAAAABAAEAAAICRAEAOw==\r\n"
                            "\r\n"
                            "------=_NextPart_01D8.5A\r\n"
                            "Content-ID: <logo@site>\r\n"
                            "Content-Transfer-Encoding: base64\r\n"
                            "Content-Type: IMAGE/BMP\r\n"
                            "\r\n"
                            "Qk0A\r\n"
                            "Af7/\r\n"
                            "\r\n"
                            "------=_NextPart_01D8.5A--\r\n"
                            "epilogue that is no part\r\n";

// Holds the bytes that the base64 picture part must decode to. fromRawData with an explicit length
// of 43 keeps the embedded zero bytes, which construction from a plain C string would stop at.
const QByteArray kGif = QByteArray::fromRawData(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00"
    "\x00\x00\x01\x00\x01\x00\x00\x02\x02"
    "D\x01\x00;",
    43);

} // namespace

TEST(WebArchive, ReadsThePageAndItsPicturesFromAMultipartMessage) {
    Archive a;
    QString error;
    // The error text is streamed only when parse fails, so a failing run shows the reader's own
    // reason.
    ASSERT_TRUE(parse(kArchive, &a, &error)) << error.toStdString();
    ASSERT_EQ(a.parts.size(), 3);

    // The message has no start parameter, and page() yields the first part, which is the HTML one.
    const Part* page = a.page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page, &a.parts[0]);
    EXPECT_EQ(page->mimeType, QStringLiteral("text/html"));
    // The charset comes from the header's quoted parameter, with the quotes removed.
    EXPECT_EQ(page->charset, QStringLiteral("windows-1252"));
    EXPECT_EQ(page->location, QStringLiteral("file:///C:/Site/Messages.htm"));
    // The soft break joins "tr" and "ès"; the padding blanks after the first line are gone; the line end
    // before the next delimiter belongs to the delimiter.
    EXPECT_EQ(page->body,
              QByteArray("<html><body bgcolor=\"#EDEDFF\">\r\n"
                         "<p>Pri\xE8re de la Vierge, tr\xE8s longue ligne coup\xE9"
                         "e = soft</p>\r\n"
                         "<img src=\"Messages_files/image001.gif\"><img src=\"cid:logo@site\">\r\n"
                         "</body></html>\r\n"));

    EXPECT_EQ(a.parts[1].mimeType, QStringLiteral("image/gif"));
    EXPECT_EQ(a.parts[1].body, kGif);
    // The type is lower-cased, since the header gives IMAGE/BMP.
    EXPECT_EQ(a.parts[2].mimeType, QStringLiteral("image/bmp"));
    EXPECT_EQ(a.parts[2].contentId, QStringLiteral("logo@site"));
    EXPECT_EQ(a.parts[2].body, QByteArray("BM\x00\x01\xFE\xFF", 6));
    // A part whose Content-Type names no charset leaves charset empty.
    EXPECT_TRUE(a.parts[2].charset.isEmpty());
}

TEST(WebArchive, FindsPartsByLocationAndByContentId) {
    Archive a;
    ASSERT_TRUE(parse(kArchive, &a));
    // Each reference is resolved against the archive from kArchive. part is the index into a.parts
    // that find should return, or -1 when it must return null.
    struct Case {
        const char* reference;
        int part; // -1: none
    } cases[] = {
        {"Messages_files/image001.gif", 1},                 // relative to the page's location
        {"file:///C:/Site/Messages_files/image001.gif", 1}, // as the part names itself
        {"./Messages_files/../Messages_files/image001.gif", 1},
        {"messages_files/IMAGE001.GIF", 1}, // archives made on Windows mix letter case
        {"cid:logo@site", 2},
        {"CID:logo%40site", 2},
        {"Messages.htm", 0},
        {"cid:other@site", -1},
        {"Messages_files/image002.gif", -1},
        {"image001.gif", -1},
        {"", -1},
    };
    // The cases show the rules find follows. Relative paths are resolved against the page's
    // location, and dot segments are folded. Letter case in paths is ignored. cid: references
    // match the Content-ID whatever the case of the scheme, and after percent-decoding. A bare
    // file name without its folder, or an empty reference, matches nothing.
    for (const Case& c : cases) {
        const Part* found = a.find(QString::fromLatin1(c.reference));
        // Maps -1 to nullptr, so one comparison checks both a found part and a missing one.
        const Part* expected = c.part < 0 ? nullptr : &a.parts[c.part];
        EXPECT_EQ(found, expected) << c.reference;
    }
}

TEST(WebArchive, TheStartParameterNamesThePage) {
    // The message uses LF-only line ends and an unquoted boundary, and has a start parameter that
    // points at the second part by its Content-ID.
    const QByteArray bytes = "Content-Type: multipart/related; boundary=b1; start=\"<page@x>\"\n"
                             "\n"
                             "--b1\n"
                             "Content-Type: text/css\n"
                             "\n"
                             "p { color: red }\n"
                             "--b1\n"
                             "Content-Type: text/html; charset=UTF-8\n"
                             "Content-ID: <page@x>\n"
                             "\n"
                             "<p>caf\xC3\xA9</p>\n"
                             "--b1--\n";
    Archive a;
    ASSERT_TRUE(parse(bytes, &a));
    ASSERT_EQ(a.parts.size(), 2);
    // start overrides position: the HTML part comes second, yet page() returns it.
    ASSERT_EQ(a.page(), &a.parts[1]);
    // The charset is lower-cased, since the header gives UTF-8.
    EXPECT_EQ(a.page()->charset, QStringLiteral("utf-8"));
    // Lines ended by LF alone are read as well; the body keeps its bytes.
    EXPECT_EQ(a.page()->body, QByteArray("<p>caf\xC3\xA9</p>"));
    // The LF before the delimiter is dropped from the CSS body as well.
    EXPECT_EQ(a.parts[0].body, QByteArray("p { color: red }"));
}

TEST(WebArchive, OnlyWholeDelimiterLinesSplitTheParts) {
    // Text that resembles the boundary inside a part, a part cut short without its closing delimiter, a
    // nested multipart part whose parts join the list, and a part without headers.
    const QByteArray bytes = "Content-Type: multipart/related; boundary=\"xyz\"\r\n"
                             "\r\n"
                             "--xyz\r\n"
                             "Content-Type: text/html\r\n"
                             "\r\n"
                             "a --xyz in the text\r\n"
                             "--xyzz is another boundary\r\n"
                             "--xyz\r\n"
                             "Content-Type: multipart/alternative; boundary=inner\r\n"
                             "\r\n"
                             "--inner\r\n"
                             "Content-Type: text/plain\r\n"
                             "\r\n"
                             "plain\r\n"
                             "--inner--\r\n"
                             "--xyz  \r\n"
                             "\r\n"
                             "no headers\r\n"
                             "--xyz\r\n"
                             "Content-Type: image/png\r\n"
                             "Content-Location: cut.png\r\n"
                             "\r\n"
                             "cut short";
    Archive a;
    ASSERT_TRUE(parse(bytes, &a));
    // There are four parts: the HTML part, the text/plain part from inside the nested multipart
    // (its container is not listed), the part without headers, and the part that is cut short.
    ASSERT_EQ(a.parts.size(), 4);
    // A boundary string inside a line does not end the part, and neither does one followed by more
    // letters ("--xyzz"). Only the CRLF before the real delimiter is removed.
    EXPECT_EQ(a.parts[0].body, QByteArray("a --xyz in the text\r\n--xyzz is another boundary"));
    EXPECT_EQ(a.parts[1].body, QByteArray("plain"));
    // A part without headers is typed text/plain. The delimiter line "--xyz" followed by blanks
    // still split it off.
    EXPECT_EQ(a.parts[2].mimeType, QStringLiteral("text/plain"));
    EXPECT_EQ(a.parts[2].body, QByteArray("no headers"));
    // With no closing delimiter, the part runs to the end of the bytes.
    EXPECT_EQ(a.parts[3].body, QByteArray("cut short"));
    // There is no start parameter, so page() takes parts[0], the text/html part.
    EXPECT_EQ(a.page(), &a.parts[0]);
}

TEST(WebArchive, AMessageThatIsNotMultipartIsOnePage) {
    Archive a;
    // Without multipart, the message's own headers describe the only part, and its transfer
    // encoding is applied to the whole body.
    ASSERT_TRUE(parse("Content-Type: text/html; charset=iso-8859-1\r\n"
                      "Content-Transfer-Encoding: quoted-printable\r\n"
                      "\r\n"
                      "<p>=C0 bient=F4t</p>",
                      &a));
    ASSERT_EQ(a.parts.size(), 1);
    EXPECT_EQ(a.page()->charset, QStringLiteral("iso-8859-1"));
    EXPECT_EQ(a.page()->body, QByteArray("<p>\xC0 bient\xF4t</p>"));
}

TEST(WebArchive, RefusesBytesThatHoldNoPage) {
    const QByteArray cases[] = {
        "", " \r\n\r\n",
        "Content-Type: multipart/related\r\n\r\n--b\r\n\r\nx\r\n--b--\r\n", // no boundary named
    };
    for (const QByteArray& bytes : cases) {
        Archive a;
        QString error;
        EXPECT_FALSE(parse(bytes, &a, &error)) << bytes.toStdString();
        EXPECT_FALSE(error.isEmpty());
        // A refused parse leaves the Archive without a page, not with a partly filled one.
        EXPECT_EQ(a.page(), nullptr);
    }
}

TEST(WebArchive, DecodesQuotedPrintable) {
    // The cases show how decodeQuotedPrintable treats each form. Soft breaks vanish, whether they
    // end with CRLF or LF and even with blanks before them. Blanks at the end of a hard line are
    // dropped. Malformed escapes are copied unchanged, and a lone = at the very end is dropped.
    // =00 yields a real zero byte.
    struct Case {
        QByteArray encoded;
        QByteArray decoded;
    } cases[] = {
        {"plain text", "plain text"},
        {"=E9t=e9", "\xE9t\xE9"}, // lower-case hex is accepted
        {"soft=\r\nbreak", "softbreak"},
        {"soft=\nbreak with LF", "softbreak with LF"},
        {"soft with padding=  \r\nend", "soft with paddingend"},
        {"hard\r\nbreak", "hard\r\nbreak"},
        {"padding   \r\ngone\t", "padding\r\ngone"},
        {"=3D=3d", "=="},
        {"bad =ZZ and =4", "bad =ZZ and =4"}, // malformed escapes stay as they are
        {"ends with =", "ends with "},
        {"=00nul", QByteArray("\0nul", 4)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeQuotedPrintable(c.encoded), c.decoded) << c.encoded.toStdString();
}

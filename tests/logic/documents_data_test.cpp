// The two documents the program carries, as its browser control reads them.
#include "platform/html_text.h"
#include "platform/resources.h"
#include "platform/web_archive.h"

#include <gtest/gtest.h>

namespace {

QByteArray document(int id) {
    bool found = false;
    QByteArray bytes = resources::custom(id, &found);
    EXPECT_TRUE(found) << id;
    return bytes;
}

// Width and height from a PNG picture's header.
std::pair<int, int> pngSize(const QByteArray& png) {
    auto be32 = [&png](int at) {
        return (uchar(png[at]) << 24) | (uchar(png[at + 1]) << 16) | (uchar(png[at + 2]) << 8) |
               uchar(png[at + 3]);
    };
    return {int(be32(16)), int(be32(20))};
}

} // namespace

TEST(ShippedDocuments, TheOverviewDeclaresItsCodePageAndShowsBothPicturesBesideIt) {
    const QByteArray page = document(102);
    EXPECT_EQ(htmltext::declaredCharset(page), QStringLiteral("windows-1252"));
    EXPECT_TRUE(page.contains("<img src=\"StMaryKesv.bmp\""));
    EXPECT_TRUE(page.contains("background=\"BackGround.bmp\""));
    // Windows-1252 bytes: "é" is E9 and the ligature of "cœur" is 9C (no UTF-8 sequences).
    EXPECT_TRUE(page.contains("d\xE9"
                              "filement"));
    EXPECT_TRUE(page.contains("c\x9C"
                              "ur"));
    EXPECT_FALSE(page.contains("\xC3\xA9"));
    const QString text = htmltext::decodePage(page);
    EXPECT_TRUE(text.contains(QStringLiteral("Présentation de la collection")));
    // Every line ends in CR LF.
    EXPECT_EQ(page.count("\n"), page.count("\r\n"));
    EXPECT_TRUE(page.endsWith("</html>\r\n"));
}

TEST(ShippedDocuments, TheArchiveHoldsItsPageAndThePictureThePageShows) {
    webarchive::Archive archive;
    QString error;
    ASSERT_TRUE(webarchive::parse(document(104), &archive, &error)) << error.toStdString();
    ASSERT_EQ(archive.parts.size(), 2);
    ASSERT_EQ(archive.page(), &archive.parts[0]);

    const webarchive::Part& page = archive.parts[0];
    EXPECT_EQ(page.mimeType, QStringLiteral("text/html"));
    EXPECT_EQ(page.charset, QStringLiteral("windows-1252"));
    // Quoted-printable undone: no escapes left, the soft line breaks joined, the bytes Windows-1252.
    EXPECT_FALSE(page.body.contains("=3D"));
    EXPECT_FALSE(page.body.contains("=\r\n"));
    // The page names its picture by Content-ID; no part is located at a file: address, which browsers
    // refuse inside an archive.
    EXPECT_TRUE(page.body.contains("<img src=\"cid:OurLadyGlobe.png@kestrava.messages\""));
    for (const webarchive::Part& part : archive.parts)
        EXPECT_FALSE(part.location.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
            << part.location.toStdString();
    EXPECT_FALSE(page.body.contains("file:"));
    EXPECT_TRUE(page.body.contains("\xA1Queridos hijos!"));
    EXPECT_TRUE(page.body.contains("\xD6"
                                   "ffnet eure Herzen"));
    const QString text = htmltext::decodePage(page.body, page.charset);
    EXPECT_TRUE(text.contains(QStringLiteral("Liebe Kinder! Öffnet eure Herzen")));

    // The page's reference finds the picture.
    const webarchive::Part* picture = archive.find(QStringLiteral("cid:OurLadyGlobe.png@kestrava.messages"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture, &archive.parts[1]);
    EXPECT_EQ(picture->mimeType, QStringLiteral("image/png"));
    ASSERT_GT(picture->body.size(), 24);
    EXPECT_TRUE(picture->body.startsWith("\x89PNG\r\n\x1A\n"));
    EXPECT_EQ(pngSize(picture->body), std::make_pair(120, 120));
}

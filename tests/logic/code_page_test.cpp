/*
 * Checks the Windows-1252 conversion in both directions, then the lookup of the program's built-in
 * texts by number. Together, the round trip over all 256 byte values and the reports for
 * characters outside the code page pin the mapping down.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryByteSurvivesDecodeAndEncode) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    bool ok = false;
    EXPECT_EQ(cp1252::encode(text, &ok), all);
    EXPECT_TRUE(ok);
}

TEST(CodePage, MapsTheSpecialCharactersOfTheHighControls) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {{0x80, 0x20AC}, {0x8C, 0x0152}, {0x9C, 0x0153}, {0x92, 0x2019}, {0x85, 0x2026},
                 {0x81, 0x0081}, {0x9D, 0x009D}, {0xE9, 0x00E9}, {0x00, 0x0000}};
    // Bytes that the code page leaves unassigned, such as 0x81 and 0x9D, decode to the code point
    // of the same number. This is what lets every byte come back unchanged in the round trip
    // above.
    for (const Case& c : cases) {
        const QString decoded = cp1252::decode(QByteArray(1, static_cast<char>(c.byte)));
        EXPECT_EQ(decoded.at(0).unicode(), c.unicode) << int(c.byte);
    }
}

TEST(CodePage, ReportsCharactersOutsideTheCodePage) {
    bool ok = true;
    // A character with no byte becomes '?' and clears ok, while the characters around it are still
    // written.
    EXPECT_EQ(cp1252::encode(QStringLiteral("a\u0101b"), &ok), QByteArray("a?b"));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(cp1252::canEncode(QStringLiteral("\u4e2d")));
    EXPECT_TRUE(cp1252::canEncode(QStringLiteral("Œuvre « été » …")));
}

#include "platform/resources.h"

TEST(Resources, StringTableHoldsTheProgramsTexts) {
    EXPECT_EQ(resources::string(102), QStringLiteral("Messages de Kestrava"));
    EXPECT_EQ(resources::string(104), QStringLiteral("Dédié pour"));
    EXPECT_EQ(resources::string(108), QStringLiteral("Je Suis  Le Chemin  La Vérité  et La Vie"));
    EXPECT_TRUE(resources::string(999).isEmpty());
    bool found = true;
    EXPECT_TRUE(resources::custom(999, &found).isEmpty());
    EXPECT_FALSE(found);
}

#include "features/reading/jump_history.h"
#include "features/reading/reading_point.h"
#include "logic/ini_file_fixture.h"

#include <clocale>

class ReadingPointFile : public IniFileFixture {};

TEST_F(ReadingPointFile, IsReadBackAsWrittenAmongTheOtherSettings) {
    put("[Settings]\r\nForm1W=12000\r\nTxtSze=Large\r\n");
    ASSERT_TRUE(readingpoint::Save(path(), {412, 1987}));
    EXPECT_EQ(contents(),
              QByteArray("[Settings]\r\nForm1W=12000\r\nTxtSze=Large\r\nReadTxt=412\r\nReadChr=1987\r\n"));
    EXPECT_EQ(readingpoint::Load(path()), (TextPosition{412, 1987}));
}

TEST_F(ReadingPointFile, IsWrittenAlikeUnderADesktopLocaleWithDigitGroups) {
    // As the program runs: the C library's locale is the desktop's (French groups thousands with a
    // space, German with a dot).
    for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8"}) {
        const char* set = std::setlocale(LC_ALL, name);
        if (!set) continue; // the locale is not installed here
        ASSERT_TRUE(readingpoint::Save(path(), {1234, 12345}));
        EXPECT_EQ(contents(), QByteArray("[Settings]\r\nReadTxt=1234\r\nReadChr=12345\r\n")) << name;
        EXPECT_EQ(readingpoint::Load(path()), (TextPosition{1234, 12345}));
        std::setlocale(LC_ALL, "C");
    }
}

TEST_F(ReadingPointFile, MissingOrUnreadableValuesGiveNoPoint) {
    const char* files[] = {
        "", // no file at all (written below only when not empty)
        "[Settings]\r\nTxtSze=Small\r\n",
        "[Settings]\r\nReadTxt=12\r\n",
        "[Settings]\r\nReadTxt=12\r\nReadChr=\r\n",
        "[Settings]\r\nReadTxt=-1\r\nReadChr=4\r\n",
        "[Settings]\r\nReadTxt=1,5\r\nReadChr=4\r\n",
        "[Settings]\r\nReadTxt=12\r\nReadChr=4x\r\n",
        "[Settings]\r\nReadTxt=99999999999\r\nReadChr=4\r\n",
    };
    for (const char* f : files) {
        if (*f) put(f);
        EXPECT_EQ(readingpoint::Load(path()), std::nullopt) << f;
    }
    put("[Settings]\r\nReadTxt= 12 \r\nReadChr=0\r\n");
    EXPECT_EQ(readingpoint::Load(path()), (TextPosition{12, 0}));
}

TEST(JumpHistory, GoesBackAndForwardLikeABrowser) {
    JumpHistory h;
    EXPECT_EQ(h.back({5, 0}), std::nullopt);
    EXPECT_EQ(h.forward({5, 0}), std::nullopt);
    h.recordJump({1, 0}); // jumped from 1 to 2
    h.recordJump({2, 0}); // from 2 to 3
    EXPECT_EQ(h.back({3, 7}), (TextPosition{2, 0}));
    EXPECT_EQ(h.back({2, 0}), (TextPosition{1, 0}));
    EXPECT_EQ(h.back({1, 0}), std::nullopt);
    EXPECT_EQ(h.forward({1, 0}), (TextPosition{2, 0}));
    EXPECT_EQ(h.forward({2, 0}), (TextPosition{3, 7})); // where going back started, read on since
    EXPECT_EQ(h.forward({3, 7}), std::nullopt);
    // A new jump after going back leaves nothing forward.
    EXPECT_EQ(h.back({3, 7}), (TextPosition{2, 0}));
    h.recordJump({2, 0});
    EXPECT_EQ(h.forward({9, 0}), std::nullopt);
}

TEST(JumpHistory, KeepsTheLastPlacesOnly) {
    JumpHistory h;
    for (int i = 0; i < JumpHistory::kKept + 20; ++i)
        h.recordJump({i, 0});
    int backs = 0;
    while (h.back({0, 0}))
        ++backs;
    EXPECT_EQ(backs, JumpHistory::kKept);
}

#pragma once
// Back and forward over the reader's jumps, as in a web browser: each jump (a year, a bookmark, a
// search hit) remembers where it started; going back returns there, and going forward goes to where
// going back started.
#include "store/message_store.h"

#include <QList>
#include <optional>

class JumpHistory {
public:
    // A jump is made from `from`: it becomes the place to go back to, and nothing is forward any more.
    void recordJump(const TextPosition& from);
    // The place to go back to, from `current` (which going forward then returns to); nothing when no
    // jump was made before.
    std::optional<TextPosition> back(const TextPosition& current);
    // The place going back left, from `current`; nothing when none.
    std::optional<TextPosition> forward(const TextPosition& current);

    // The places kept each way are the last ones: a long reading session keeps a bounded history.
    static constexpr qsizetype kKept = 100;

private:
    QList<TextPosition> back_;
    QList<TextPosition> forward_;
};

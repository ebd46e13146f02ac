/*
 * Keeps two bounded stacks of text positions. A jump pushes onto back_ and clears forward_. Each
 * step back or forward pushes the current position onto the opposite stack before taking the last
 * entry.
 */
#include "features/reading/jump_history.h"

namespace {
void push(QList<TextPosition>* stack, const TextPosition& p) {
    stack->append(p);
    // At kKept + 1 entries the oldest, at the front, is dropped.
    if (stack->size() > JumpHistory::kKept) stack->removeFirst();
}
} // namespace

void JumpHistory::recordJump(const TextPosition& from) {
    push(&back_, from);
    forward_.clear();
}

std::optional<TextPosition> JumpHistory::back(const TextPosition& current) {
    if (back_.isEmpty()) return std::nullopt;
    push(&forward_, current);
    return back_.takeLast();
}

std::optional<TextPosition> JumpHistory::forward(const TextPosition& current) {
    if (forward_.isEmpty()) return std::nullopt;
    push(&back_, current);
    return forward_.takeLast();
}

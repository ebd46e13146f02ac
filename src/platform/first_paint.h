#pragma once
// An opt-in marker for start-up measures taken from outside: when the environment variable
// KESTRAVA_MARK_FIRST_PAINT is set, the first paint of a widget prints one line to stderr,
//   first-paint LABEL WALL_US CPU_US
// with the wall clock (microseconds since the epoch, comparable with the shell's $EPOCHREALTIME) and
// the process's CPU time so far. Without the variable nothing is installed.
class QWidget;

namespace firstpaint {
void markOnce(QWidget* widget, const char* label);
// Prints "stage LABEL WALL_US CPU_US" now, under the same variable: the steps of the start-up between.
void stage(const char* label);
} // namespace firstpaint

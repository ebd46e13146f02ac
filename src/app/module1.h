#pragma once
// Module1: the program's start-up, the hand-over from the splash window to the reader window, and the
// windows that live for the whole run.
#include <QString>
#include <functional>

class Form1;
class Form4;
class QWidget;

namespace Module1 {

// Set once the hand-over is done (and whenever the About window opens): the splash timer then does nothing.
extern bool splashDone;

// The start-up routine: fixes the app folder and shows the splash window.
void Main(const QString& executableFolder);

// Removes what writes cut short in an earlier run left in the app folder and the search log folder:
// the files named in the form that only the program's whole-file writes give their temporary files.
void RemoveInterruptedWrites(const QString& appFolder);

// The reader window, loaded on first use and connected to the program's start-up and end.
Form1* readerWindow();
// Connects a reader window to the program: its first activation closes the splash window, its About
// command shows the About window over it, its unloading ends the program.
void connectReader(Form1* reader);
// The splash (About) window, loaded on first use.
Form4* splashWindow();
bool splashLoaded();

// The splash timer's tick: builds the store, waits out the minimum splash time, hands over.
void splashTick();
// Done at the reader window's first activation.
void closeSplash();
// The splash window's Unload handler.
void splashUnloaded();

// The About command: the splash window shown again over the reader window, which stays disabled until
// the window goes away. The store is not built again.
void AboutCommand(QWidget* reader);

// Ends the program with an error report naming the file and the reason.
[[noreturn]] void fail(const QString& what);

// Ends the program at once, as closing the reader window does; tests replace it.
void endProgram();
void setEndProgram(std::function<void()> end);

// Replaces the minimum splash time (tests shorten it).
void setMinimumSplashSeconds(double seconds);

} // namespace Module1

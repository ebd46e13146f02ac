#pragma once
// Showing a window modally: the call returns once the window has closed, and meanwhile the rest of the
// program takes no input. Tests put a handler in the user's place: it sees the window while it is open
// and modal, and whatever it leaves open is closed when it returns, so no test waits on a window.
#include <functional>

class QDialog;

namespace modal {

// Shows the window modally and returns when it has closed.
void exec(QDialog* window);

using Handler = std::function<void(QDialog*)>;
// Installs a handler in place of the user; an empty function restores the user.
void setHandler(Handler handler);
// The handler installed now (empty: the user), so that a caller can put it back.
Handler handler();

} // namespace modal

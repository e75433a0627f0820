#pragma once
// What a screen reader is told about the window beyond Qt's own account of its widgets:
// the window is a frame, the divider lines are separators, a single-line box gives its
// text as one run from the first character to the last, and the turn announcer is a
// notification.

namespace dorvalin {

// Call once the application object exists: Qt asks the factory installed last first, and
// the application installs its own, for every widget Qt knows, when it is built.
void describeWindowToScreenReaders();

}  // namespace dorvalin

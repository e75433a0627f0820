#pragma once
// What the program says about itself: its name, version and the author's note, word for
// word (the note's spelling included). DORVALIN_VERSION and
// DORVALIN_COMMENTS come from CMake's project(), see ui/window/CMakeLists.txt.

#define DORVALIN_NAME "Дорвалин"

class QApplication;

namespace dorvalin {

// Name, version, desktop entry and window icon of the application.
void describeApplication(QApplication& app);

}  // namespace dorvalin

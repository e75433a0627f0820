#pragma once
// What the program says about itself: its name, version and the author's note, as the
// game has always carried them (the note's spelling included).

#define DORVALIN_NAME "Дорвалин"
#define DORVALIN_VERSION "1.00.0002"
#define DORVALIN_COMMENTS "Эта програма написана для отдыха и развличения"

class QApplication;

namespace dorvalin {

// Name, version, desktop entry and window icon of the application.
void describeApplication(QApplication& app);

}  // namespace dorvalin

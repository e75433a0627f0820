#pragma once
// Qt's own words (the narration box's right-click menu, standard buttons) in Russian, like
// the rest of the game, when the system has Qt's Russian translation installed.

class QApplication;

namespace dorvalin {

// Returns false, and changes nothing, where the translation is not installed.
bool speakRussianInQtsOwnWords(QApplication& app);

}  // namespace dorvalin

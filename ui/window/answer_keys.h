#pragma once
// The window's answer keys, the terminal's as far as a window allows: Д or D for да, Н or
// N for нет, whichever layout is on (no key means two things between the Russian and the
// Latin layout), and Alt with an arrow for the ways. The bare arrows stay with focus
// movement and a screen reader's review, Ctrl with an arrow with moving by word in the
// story; Alt with an arrow means nothing to the window's controls nor to a screen
// reader's usual keys, and no layout moves the arrows.

#include <QString>

#include <optional>

#include "core/choice_button.h"

class QKeyEvent;

namespace dorvalin {

// The answer a key gives; nothing for every other key.
std::optional<ChoiceButton> answerOfKey(const QKeyEvent& key);
// How the key is written in a button's tooltip: "Д/D", "Alt+←".
QString answerKeyName(ChoiceButton button);

}  // namespace dorvalin

#pragma once
// The window's letter keys, the edition's (session/edition_keys.h): да and нет, mute and
// the odds, whichever layout is on; and Alt with an arrow for the ways. The bare arrows
// stay with focus movement and a screen reader's review, Ctrl with an arrow with moving
// by word in the story; Alt with an arrow means nothing to the window's controls nor to a
// screen reader's usual keys, and no layout moves the arrows.

#include <QString>

#include <optional>

#include "core/choice_button.h"

class QKeyEvent;

namespace dorvalin {

// The answer a key gives; nothing for every other key.
std::optional<ChoiceButton> answerOfKey(const QKeyEvent& key);
// M, or Ь on its key: the cues off and on.
bool isMuteKey(const QKeyEvent& key);
// I, or Ш on its key: the odds.
bool isOddsKey(const QKeyEvent& key);
// How the key is written in a button's tooltip: "Д/D", "Y", "Alt+←".
QString answerKeyName(ChoiceButton button);
// The mute key as its tooltip writes it: "Ь/M", or "M" in the English edition.
QString muteKeyName();

}  // namespace dorvalin

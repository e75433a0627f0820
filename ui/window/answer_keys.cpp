/*
 * Maps key presses to the answers, mute and the odds, and names those keys for tooltips. The
 * letters come from the chosen language's edition keys, fetched anew through spokenKeys on each
 * call. The ways come from kWayKeys: Alt with an arrow.
 */
#include "ui/window/answer_keys.h"

#include <QKeyEvent>

#include <array>

#include "i18n/translation.h"
#include "session/edition_keys.h"

namespace dorvalin {

namespace {

// The ways, with Alt.
struct WayKey {
  ChoiceButton button;
  Qt::Key arrow;
  const char16_t* name;
};

// answerOfKey and answerKeyName both read this one table, so a way's key and its tooltip name stay
// together.
constexpr std::array kWayKeys = {
    WayKey{ChoiceButton::Left, Qt::Key_Left, u"Alt+←"},
    WayKey{ChoiceButton::Right, Qt::Key_Right, u"Alt+→"},
    WayKey{ChoiceButton::Straight, Qt::Key_Up, u"Alt+↑"},
};

const EditionKeys& spokenKeys() { return editionKeys(i18n::chosenLanguage()); }

// One of the letters, with no modifier but Shift.
bool isLetterKey(const QKeyEvent& key, const KeyLetters& letters) {
  // Only presses count; a key release never gives a letter.
  if (key.type() != QEvent::KeyPress) return false;
  const QByteArray text = key.text().toUtf8();
  // Shift and the keypad flag are ignored, so a capital letter or a keypad key still counts. Any
  // other modifier, such as Ctrl or Alt, rules the key out. The key's text, as UTF-8, is what the
  // letters are matched against.
  return (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier &&
         letters.sent({text.constData(), std::size_t(text.size())});
}

}  // namespace

std::optional<ChoiceButton> answerOfKey(const QKeyEvent& key) {
  if (key.type() != QEvent::KeyPress) return std::nullopt;
  // Only the keypad flag is dropped, so Alt must be the only modifier: Alt+Shift with an arrow
  // gives no way.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  for (const WayKey& way : kWayKeys) {
    if (modifiers == Qt::AltModifier && key.key() == way.arrow) return way.button;
  }
  // Only Yes and No are answered by letters; the ways were settled by the loop above.
  for (const ChoiceButton button : {ChoiceButton::Yes, ChoiceButton::No}) {
    if (isLetterKey(key, *answerLetters(spokenKeys(), button))) return button;
  }
  return std::nullopt;
}

bool isMuteKey(const QKeyEvent& key) { return isLetterKey(key, spokenKeys().mute); }

bool isOddsKey(const QKeyEvent& key) { return isLetterKey(key, spokenKeys().odds); }

// Buttons with letters are named from the edition's keys first; the ways fall back to the table. A
// button found in neither gets an empty name.
QString answerKeyName(ChoiceButton button) {
  if (const KeyLetters* letters = answerLetters(spokenKeys(), button)) {
    return QString::fromStdString(keyName(*letters, i18n::chosenLanguage()));
  }
  for (const WayKey& way : kWayKeys) {
    if (way.button == button) return QString::fromUtf16(way.name);
  }
  return {};
}

QString muteKeyName() {
  return QString::fromStdString(keyName(spokenKeys().mute, i18n::chosenLanguage()));
}

}  // namespace dorvalin

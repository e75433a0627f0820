#include "ui/window/answer_keys.h"

#include <QKeyEvent>

#include <array>

#include "i18n/translation.h"

namespace dorvalin {

namespace {

struct AnswerKey {
  ChoiceButton button;
  Qt::Key arrow;          // with Alt; Qt::Key_unknown for a letter
  const char16_t* letters;  // the Russian and the Latin letter, lower case
  const char16_t* name;
  // The English edition names only the Latin letter: its player has no Cyrillic keys.
  const char16_t* latinName;
};

constexpr std::array kAnswerKeys = {
    AnswerKey{ChoiceButton::Yes, Qt::Key_unknown, u"дd", u"Д/D", u"D"},
    AnswerKey{ChoiceButton::No, Qt::Key_unknown, u"нn", u"Н/N", u"N"},
    AnswerKey{ChoiceButton::Left, Qt::Key_Left, u"", u"Alt+←", u"Alt+←"},
    AnswerKey{ChoiceButton::Right, Qt::Key_Right, u"", u"Alt+→", u"Alt+→"},
    AnswerKey{ChoiceButton::Straight, Qt::Key_Up, u"", u"Alt+↑", u"Alt+↑"},
};

}  // namespace

std::optional<ChoiceButton> answerOfKey(const QKeyEvent& key) {
  if (key.type() != QEvent::KeyPress) return std::nullopt;
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const QString text = key.text().toLower();
  for (const AnswerKey& answer : kAnswerKeys) {
    if (answer.arrow != Qt::Key_unknown) {
      if (modifiers == Qt::AltModifier && key.key() == answer.arrow) return answer.button;
    } else if ((modifiers & ~Qt::ShiftModifier) == Qt::NoModifier && text.size() == 1 &&
               QStringView(answer.letters).contains(text.front())) {
      return answer.button;
    }
  }
  return std::nullopt;
}

QString answerKeyName(ChoiceButton button) {
  for (const AnswerKey& answer : kAnswerKeys) {
    if (answer.button == button) {
      const bool english = i18n::chosenLanguage() == i18n::Language::English;
      return QString::fromUtf16(english ? answer.latinName : answer.name);
    }
  }
  return {};
}

}  // namespace dorvalin

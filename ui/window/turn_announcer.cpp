#include "ui/window/turn_announcer.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>

namespace dorvalin {

QString turnAnnouncement(const QString& passage, const std::vector<ChangedNumber>& changed,
                         const QString& closing) {
  // The blanks that set a sign-off apart on screen mean nothing when spoken.
  QStringList sentences{passage.simplified()};
  for (const ChangedNumber& number : changed) {
    sentences << QStringLiteral("%1 %2.").arg(number.name, number.value);
  }
  // Each line of what closes the turn stays a line of its own: the tally has no full
  // stop to end it before the verdict.
  for (const QString& line : closing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    sentences << line.simplified();
  }
  return sentences.join(QLatin1Char('\n'));
}

TurnAnnouncer::TurnAnnouncer(QWidget& window, const QTextEdit& story,
                             std::vector<const QLineEdit*> numbers)
    : QWidget(&window), story_(story), numbers_(std::move(numbers)) {
  setObjectName(QStringLiteral("announcer"));
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TurnAnnouncer::turnStarts() {
  before_.clear();
  for (const QLineEdit* number : numbers_) before_.push_back(number->text());
}

void TurnAnnouncer::turnEnded(const QString& closing) {
  if (!QAccessible::isActive()) return;
  std::vector<ChangedNumber> changed;
  for (std::size_t i = 0; i < numbers_.size() && i < before_.size(); ++i) {
    if (numbers_[i]->text() != before_[i]) {
      changed.push_back({numbers_[i]->accessibleName(), numbers_[i]->text()});
    }
  }
  announce(turnAnnouncement(story_.toPlainText(), changed, closing));
}

void TurnAnnouncer::announce(const QString& text) {
  if (!QAccessible::isActive()) return;
  // A reader speaks a notification as it appears, not when its text changes.
  hide();
  setAccessibleName(text);
  show();
}

}  // namespace dorvalin

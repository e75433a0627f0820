#pragma once
// Tells a screen reader what a turn brought without moving the player's focus: the passage,
// then each number that changed ("Здоровье 62."). Readers speak an object of the
// notification kind when it appears, so the announcer is a child of the window that takes
// no room, draws nothing and shows itself again with every announcement.
//
// Nothing is done while no reader is listening, so a turn without one costs nothing more.

#include <QString>
#include <QWidget>

#include <vector>

class QLineEdit;
class QTextEdit;

namespace dorvalin {

struct ChangedNumber {
  QString name;
  QString value;
};

// What is said after a turn: the passage with its runs of blanks and line breaks closed up,
// then each changed number as a sentence of its own, then each line of what closes the
// turn (the end of the night, the tally, how the night went), if anything.
QString turnAnnouncement(const QString& passage, const std::vector<ChangedNumber>& changed,
                         const QString& closing = {});

class TurnAnnouncer : public QWidget {
 public:
  // `numbers` are read by their accessible names ("Здоровье", "Деньги").
  TurnAnnouncer(QWidget& window, const QTextEdit& story, std::vector<const QLineEdit*> numbers);

  // Called as a turn starts and after it: the numbers shown before it are the ones the
  // announcement compares with.
  void turnStarts();
  void turnEnded(const QString& closing = {});
  // Says `text` alone: what a turn that changed nothing brought.
  void announce(const QString& text);

 private:
  const QTextEdit& story_;
  std::vector<const QLineEdit*> numbers_;
  std::vector<QString> before_;
};

}  // namespace dorvalin

#pragma once
// Holds back the player's clicks and keys while a turn runs and hands them on after it,
// oldest first, none lost. A turn may play sounds for seconds; the window keeps painting
// meanwhile, but a click must not start a second turn inside the first.
//
// Qt already keeps window-system input queued while the cue loop excludes user input;
// the gate also catches input that reaches the window's widgets by any other path, and
// queues presses that are no input events at all (a screen reader's action).

#include <QObject>

#include <deque>
#include <functional>

class QEvent;
class QWidget;

namespace dorvalin {

class InputGate : public QObject {
 public:
  explicit InputGate(QWidget& window);
  ~InputGate() override;

  void hold() { holding_ = true; }
  void release() { holding_ = false; }
  bool holding() const { return holding_; }
  // Runs `press` after the input held so far, in its turn.
  void defer(std::function<void()> press) { held_.push_back(std::move(press)); }

  // Delivers the held input in order. A held click that starts a turn holds new input
  // behind the rest; a call made while an outer one is delivering leaves it to the outer
  // one. `stop` is asked before each event (the program may have ended).
  void deliverHeld(const std::function<bool()>& stop);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool inWindow(const QObject* object) const;

  QWidget& window_;
  bool holding_ = false;
  bool delivering_ = false;
  std::deque<std::function<void()>> held_;
};

}  // namespace dorvalin

#pragma once
// Holds back the player's clicks and keys while a turn runs and hands them on after it,
// oldest first, none lost. A turn may play sounds for seconds; the window keeps painting
// and taking input meanwhile, but a click must not start a second turn inside the first.
// The way out is never held: leaving takes effect at once.
//
// The gate catches input on its way to the window's widgets, and also queues presses
// that are no input events at all (a screen reader's action).

#include <QObject>

#include <deque>
#include <functional>

class QEvent;
class QWidget;

namespace dorvalin {

class InputGate : public QObject {
 public:
  // Input to `target` for which `actsAtOnce` holds goes through even during a turn.
  using ActsAtOnce = std::function<bool(const QObject& target, const QEvent& event)>;
  InputGate(QWidget& window, ActsAtOnce actsAtOnce);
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
  ActsAtOnce actsAtOnce_;
  bool holding_ = false;
  bool delivering_ = false;
  std::deque<std::function<void()>> held_;
};

}  // namespace dorvalin

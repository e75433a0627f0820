/*
 * An application-wide event filter that, while holding, swallows input bound for the window or any
 * of its descendants and queues a clone of each event to be sent later to its original target.
 * Presses queued through defer share that same queue, and deliverHeld runs the queue oldest first
 * until it is empty or told to stop.
 */
#include "ui/window/input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace dorvalin {

namespace {

// Pointer movement only changes highlighting; it is let through rather than replayed.
bool isPointerMotion(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Leave:
      return true;
    default:
      return false;
  }
}

// Only input events are held, and pointer motion is let through even during a hold so that
// highlighting keeps up.
bool isHeldInput(const QEvent& event) {
  return event.isInputEvent() && !isPointerMotion(event.type());
}

}  // namespace

InputGate::InputGate(QWidget& window, ActsAtOnce actsAtOnce)
    : window_(window), actsAtOnce_(std::move(actsAtOnce)) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputGate::~InputGate() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputGate::inWindow(const QObject* object) const {
  for (; object != nullptr; object = object->parent()) {
    if (object == &window_) return true;
  }
  return false;
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets Qt deliver the event as usual; actsAtOnce is asked last, only about
  // window input during a hold.
  if (!holding_ || !isHeldInput(*event) || !inWindow(watched) || actsAtOnce_(*watched, *event)) {
    return false;
  }
  // A clone is queued because Qt reuses or destroys the original once the filter returns; the
  // QPointer turns a send to a widget deleted meanwhile into nothing.
  held_.push_back([target = QPointer<QObject>(watched),
                   copy = std::shared_ptr<QEvent>(event->clone())] {
    if (target) QCoreApplication::sendEvent(target, copy.get());
  });
  return true;
}

void InputGate::deliverHeld(const std::function<bool()>& stop) {
  // A held event can lead back here; the outer loop is already draining the queue, so the inner
  // call returns and leaves the work to it.
  if (delivering_) return;
  delivering_ = true;
  while (!held_.empty() && !stop()) {
    // Each item is taken off the queue before it runs, so anything queued while it runs goes
    // behind the items already waiting.
    const std::function<void()> next = std::move(held_.front());
    held_.pop_front();
    next();
  }
  delivering_ = false;
}

}  // namespace dorvalin

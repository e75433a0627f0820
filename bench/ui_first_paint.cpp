/*
 * Filters the widget's events through an object the widget owns; the first paint queues a
 * zero-delay timer that prints the monotonic time in nanoseconds and ends the process at once,
 * with no cleanup.
 */
#include "ui_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // A zero timer fires after the whole paint has been flushed to the screen.
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    // Returning false lets every event, the paint included, go on to the window.
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

void exitAfterFirstPaint(QWidget& window) { window.installEventFilter(new FirstPaint(&window)); }

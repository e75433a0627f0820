#include "ui/window/focus_ring.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

namespace dorvalin {

namespace {

// The page's own focus colour, strong against the window's grey and the boxes' white.
constexpr QColor kRingColour(0x16, 0x55, 0xc0);
constexpr int kRingWidth = 2;

}  // namespace

// A focus frame is already out of the focus chain and transparent to the mouse. It follows
// the focus itself rather than one control, and draws its own ring, not the style's.
FocusRing::FocusRing(QWidget& window) : QFocusFrame(&window), window_(window) {
  setObjectName(QStringLiteral("focusRing"));
  hide();
  QApplication::instance()->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  const auto* control = qobject_cast<const QWidget*>(watched);
  if (control == nullptr || control->window() != &window_ || control == &window_) return false;
  if (event->type() == QEvent::FocusIn) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    surround(reason == Qt::MouseFocusReason ? nullptr : control);
  } else if (event->type() == QEvent::Hide && control == QApplication::focusWidget()) {
    // Until the focus lands on the next control, which places the ring again.
    surround(nullptr);
  }
  return false;
}

void FocusRing::surround(const QWidget* control) {
  if (control == nullptr) {
    hide();
    return;
  }
  const QRect box(control->mapTo(&window_, QPoint(0, 0)), control->size());
  setGeometry(box.adjusted(-kOutset, -kOutset, kOutset, kOutset));
  raise();
  show();
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QPen pen(kRingColour, kRingWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  const qreal half = kRingWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

}  // namespace dorvalin

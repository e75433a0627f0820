#pragma once
// A clear ring around the control that has the keyboard's focus, drawn over the window:
// the style's own focus hint is too faint to find at a glance in keyboard play. It follows
// the focus moved by Tab, by a key or by the game, not a click, where the pointer already
// shows the place; it draws nothing else and lets clicks through. A focus frame to Qt, so
// that a screen reader is not told of it as one more control.

#include <QFocusFrame>

namespace dorvalin {

class FocusRing : public QFocusFrame {
 public:
  explicit FocusRing(QWidget& window);

  // Logical pixels between a control's edge and the ring's outer edge.
  static constexpr int kOutset = 3;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Around `control`, or out of sight when there is none.
  void surround(const QWidget* control);

  QWidget& window_;
};

}  // namespace dorvalin

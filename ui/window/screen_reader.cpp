#include "ui/window/screen_reader.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/window/turn_announcer.h"

namespace dorvalin {

namespace {

// Qt's own single-line box reports the text attributes at an offset as an empty run there;
// a reader that builds the line out of those runs loses the last character and speaks
// "6" for 62. This one reports one run over the whole text and otherwise tells what Qt's
// does, on the box's public face.
class WholeTextLineEdit : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit WholeTextLineEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit().isReadOnly();
    state.editable = !edit().isReadOnly();
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? edit().text() : QAccessibleWidget::text(t);
  }

  // Selection and cursor.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !edit().hasSelectedText()) return;
    *start = edit().selectionStart();
    *end = *start + static_cast<int>(edit().selectedText().size());
  }
  int selectionCount() const override { return edit().hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) edit().deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) edit().setSelection(start, end - start);
  }
  int cursorPosition() const override { return edit().cursorPosition(); }
  void setCursorPosition(int position) override { edit().setCursorPosition(position); }

  // Text.
  QString text(int start, int end) const override {
    return edit().text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(edit().text().size()); }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // Geometry, on the screen.
  QRect characterRect(int offset) const override {
    const QString shown = edit().text();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics = edit().fontMetrics();
    const QRect line = textLine();
    const QRect box(line.left() + metrics.horizontalAdvance(shown.left(offset)),
                    line.top() + (line.height() - metrics.height() + 1) / 2,
                    metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return {edit().mapToGlobal(box.topLeft()), box.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit().cursorPositionAt(edit().mapFromGlobal(point));
  }
  // A number always fits its box: there is nothing to scroll.
  void scrollToSubstring(int, int) override {}

 private:
  QLineEdit& edit() const { return *static_cast<QLineEdit*>(widget()); }

  // Where the box draws its text, as Qt lays it out: the style's contents rectangle less
  // the text margins and the two pixels Qt keeps on either side.
  QRect textLine() const {
    QStyleOptionFrame frame;
    frame.initFrom(&edit());
    frame.lineWidth = edit().hasFrame() ? edit().style()->pixelMetric(
                                              QStyle::PM_DefaultFrameWidth, &frame, &edit())
                                        : 0;
    const QRect contents =
        edit().style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit());
    return contents.marginsRemoved(edit().textMargins()).adjusted(2, 0, -2, 0);
  }
};

bool isDividerLine(const QFrame& frame) {
  return frame.frameShape() == QFrame::VLine || frame.frameShape() == QFrame::HLine;
}

// Asked for each class of a widget, the most derived first; Qt's factory answers for the
// classes this one leaves alone.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (auto* announcer = dynamic_cast<TurnAnnouncer*>(widget)) {
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  }
  if (className == QLatin1String("QLineEdit")) {
    return new WholeTextLineEdit(static_cast<QLineEdit*>(widget));
  }
  if (className == QLatin1String("QFrame") && isDividerLine(*static_cast<QFrame*>(widget))) {
    return new QAccessibleWidget(widget, QAccessible::Separator);
  }
  // Qt calls a plain top-level widget a filler; the game's window is a frame.
  if (className == QLatin1String("QWidget") && widget->isWindow()) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void describeWindowToScreenReaders() { QAccessible::installFactory(&windowInterface); }

}  // namespace dorvalin

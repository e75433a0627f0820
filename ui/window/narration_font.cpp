#include "ui/window/narration_font.h"

namespace dorvalin {

// Ten pixels of the sans face every Debian desktop has: the longest passages then take
// six lines of the box's six. Pixels, not points, since the box is laid out in pixels.
QFont narrationFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(10);
  return font;
}

}  // namespace dorvalin

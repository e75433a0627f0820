#include "ui/narration_font.h"

namespace dorvalin {

QFont narrationFont() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  // Pixels, not points: the box is laid out in logical pixels.
  font.setPixelSize(11);
  return font;
}

}  // namespace dorvalin

#include "ui/window/sound_sign.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace dorvalin {

namespace {

constexpr qreal kScale = 2.0;

QPixmap drawnSign(bool muted) {
  QPixmap pixmap(kSoundSignSize * kScale);
  pixmap.setDevicePixelRatio(kScale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The speaker: a box and its cone, in the window's text colour.
  QPainterPath speaker;
  speaker.addPolygon(QPolygonF({{1, 5}, {4, 5}, {8, 1.5}, {8, 12.5}, {4, 9}, {1, 9}}));
  speaker.closeSubpath();
  painter.fillPath(speaker, QColor(0x20, 0x20, 0x20));
  if (muted) {
    painter.setPen(QPen(QColor(0xc0, 0x10, 0x10), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12, 3.5), QPointF(19, 10.5));
    painter.drawLine(QPointF(19, 3.5), QPointF(12, 10.5));
  } else {
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Two waves, arcs about the cone's mouth; angles in sixteenths of a degree.
    painter.drawArc(QRectF(5, 3, 8, 8), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(3, 0, 14, 14), -50 * 16, 100 * 16);
  }
  return pixmap;
}

}  // namespace

QIcon soundSign() {
  QIcon icon;
  icon.addPixmap(drawnSign(false), QIcon::Normal, QIcon::Off);
  icon.addPixmap(drawnSign(true), QIcon::Normal, QIcon::On);
  return icon;
}

}  // namespace dorvalin

#include "ui/window/built_in_pictures.h"

#include <QImage>
#include <QPixmap>

#include <cstdlib>

#include "ui/window/baked_picture.h"

namespace dorvalin {

namespace {

// The pixels are used where they lie in the program: no decoding and no copy, so the
// double-size ones cost next to nothing on a screen that never draws them.
QImage bakedImage(const QString& name, int scale) {
  const QString wanted = scale == 2 ? name + QStringLiteral("@2x") : name;
  for (std::size_t i = 0; i < kBakedPictureCount; ++i) {
    const BakedPicture& p = kBakedPictures[i];
    if (wanted != QLatin1String(p.name)) continue;
    QImage image(p.pixels, p.width, p.height, p.bytesPerLine, static_cast<QImage::Format>(p.format));
    image.setDevicePixelRatio(scale);
    return image;
  }
  // Every name the window asks for is compiled in; anything else is a slip in this file.
  std::abort();
}

}  // namespace

QIcon builtInPicture(const QString& name) {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(bakedImage(name, 1)));
  icon.addPixmap(QPixmap::fromImage(bakedImage(name, 2)));
  return icon;
}

QSize builtInPictureSize(const QString& name) { return bakedImage(name, 1).size(); }

// icon16@2x is left out: it has as many pixels as icon32, which is drawn for that size.
QIcon windowIcon() {
  QIcon icon = builtInPicture(QStringLiteral("icon32"));
  icon.addPixmap(QPixmap::fromImage(bakedImage(QStringLiteral("icon16"), 1)));
  return icon;
}

}  // namespace dorvalin

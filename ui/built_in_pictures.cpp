#include "ui/built_in_pictures.h"

#include <QImageReader>
#include <QPixmap>

// Outside any namespace, as Qt's resource macro requires.
static void loadPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace dorvalin {

namespace {

QString resourcePath(const QString& name, const char* suffix = "") {
  [[maybe_unused]] static const bool registered = [] {
    loadPictureResources();
    return true;
  }();
  return QStringLiteral(":/pictures/") + name + QLatin1String(suffix) + QStringLiteral(".png");
}

// Read as PNG outright: letting Qt guess the format would load every image plugin on
// the machine first, a few milliseconds of the window's start.
QImage readPicture(const QString& path, qreal scale) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  QImage picture = reader.read();
  picture.setDevicePixelRatio(scale);
  return picture;
}

}  // namespace

QIcon builtInPicture(const QString& name) {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(readPicture(resourcePath(name), 1.0)));
  icon.addPixmap(QPixmap::fromImage(readPicture(resourcePath(name, "@2x"), 2.0)));
  return icon;
}

QSize builtInPictureSize(const QString& name) {
  QImageReader reader(resourcePath(name), "png");
  reader.setAutoDetectImageFormat(false);
  return reader.size();
}

// icon16@2x is left out: it has as many pixels as icon32, which is drawn for that size.
QIcon windowIcon() {
  QIcon icon = builtInPicture(QStringLiteral("icon32"));
  icon.addPixmap(QPixmap::fromImage(readPicture(resourcePath(QStringLiteral("icon16")), 1.0)));
  return icon;
}

}  // namespace dorvalin

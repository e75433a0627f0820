#include "ui/built_in_pictures.h"

#include <QImageReader>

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

}  // namespace

QIcon builtInPicture(const QString& name) {
  QIcon icon;
  icon.addFile(resourcePath(name));
  icon.addFile(resourcePath(name, "@2x"));
  return icon;
}

QSize builtInPictureSize(const QString& name) { return QImageReader(resourcePath(name)).size(); }

// icon16@2x is left out: it has as many pixels as icon32, which is drawn for that size.
QIcon windowIcon() {
  QIcon icon = builtInPicture(QStringLiteral("icon32"));
  icon.addFile(resourcePath(QStringLiteral("icon16")));
  return icon;
}

}  // namespace dorvalin

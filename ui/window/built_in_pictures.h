#pragma once
// The window's own pictures (button faces, the two status marks, the icon), compiled in
// from ui/window/pictures. Each comes in its own size and at double size, so that it stays sharp
// on a screen that scales by two.

#include <QIcon>
#include <QSize>
#include <QString>

namespace dorvalin {

// Both sizes of one picture, e.g. "up" for up.png and up@2x.png.
QIcon builtInPicture(const QString& name);
// The picture's own size in logical pixels (the size of its single-size file).
QSize builtInPictureSize(const QString& name);
// The window icon: 16 and 32 pixels, and 32 at double size.
QIcon windowIcon();

}  // namespace dorvalin

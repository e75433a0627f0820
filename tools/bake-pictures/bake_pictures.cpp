// bake_pictures OUTPUT.cpp PNG...: decodes every PNG given and writes their pixels as C++
// arrays (see ui/window/baked_picture.h). Run while the program is built, on every PNG in
// ui/window/pictures/.

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>
#include <fstream>

namespace {

int fail(const QString& why) {
  std::fprintf(stderr, "bake_pictures: %s\n", qPrintable(why));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return fail(QStringLiteral("usage: bake_pictures OUTPUT.cpp PNG..."));
  // No screen is needed, only the pixmap format the window would use.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  std::ofstream out(argv[1], std::ios::binary);
  out << "// Written by bake_pictures; do not edit.\n#include \"ui/window/baked_picture.h\"\n\n"
         "namespace dorvalin {\nnamespace {\n";
  std::string table;
  int count = 0;
  for (int arg = 2; arg < argc; ++arg) {
    const QString path = QString::fromLocal8Bit(argv[arg]);
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage decoded = reader.read();
    if (decoded.isNull()) return fail(path + ": " + reader.errorString());
    // The pixels exactly as the window's pixmap held them when it decoded the PNG itself.
    const QImage kept = QPixmap::fromImage(decoded).toImage();
    const auto* bytes = kept.constBits();
    out << "alignas(16) const unsigned char picture" << count << "[] = {";
    for (qsizetype i = 0; i < kept.sizeInBytes(); ++i) {
      out << (i % 24 == 0 ? "\n" : "") << static_cast<int>(bytes[i]) << ',';
    }
    out << "\n};\n";
    table += "    {\"" + QFileInfo(path).completeBaseName().toStdString() + "\", " +
             std::to_string(kept.width()) + ", " + std::to_string(kept.height()) + ", " +
             std::to_string(kept.bytesPerLine()) + ", " + std::to_string(kept.format()) +
             ", picture" + std::to_string(count) + "},\n";
    ++count;
  }
  out << "}  // namespace\n\nconst BakedPicture kBakedPictures[] = {\n"
      << table << "};\nconst std::size_t kBakedPictureCount = " << count
      << ";\n\n}  // namespace dorvalin\n";
  out.close();
  return out ? 0 : fail(QStringLiteral("cannot write ") + QString::fromLocal8Bit(argv[1]));
}

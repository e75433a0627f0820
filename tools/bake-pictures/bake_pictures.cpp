// bake_pictures QRC OUTPUT.cpp: decodes every PNG that the resource list QRC names and
// writes their pixels as C++ arrays (see baked_picture.h). Run while the program is built.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>

#include <cstdio>
#include <fstream>

namespace {

int fail(const QString& why) {
  std::fprintf(stderr, "bake_pictures: %s\n", qPrintable(why));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail(QStringLiteral("usage: bake_pictures QRC OUTPUT.cpp"));
  // No screen is needed, only the pixmap format the window would use.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QFile qrc(QString::fromLocal8Bit(argv[1]));
  if (!qrc.open(QIODevice::ReadOnly)) return fail(qrc.fileName() + ": " + qrc.errorString());
  const QString list = QString::fromUtf8(qrc.readAll());
  const QDir folder = QFileInfo(qrc.fileName()).dir();

  std::ofstream out(argv[2], std::ios::binary);
  out << "// Written by bake_pictures from " << QFileInfo(qrc.fileName()).fileName().toStdString()
      << "; do not edit.\n#include \"ui/window/baked_picture.h\"\n\nnamespace dorvalin {\nnamespace {\n";
  std::string table;
  int count = 0;
  static const QRegularExpression file(QStringLiteral("<file>([^<]+)</file>"));
  for (const QRegularExpressionMatch& match : file.globalMatch(list)) {
    const QString path = folder.filePath(match.captured(1));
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
  if (count == 0) return fail(qrc.fileName() + ": names no pictures");
  out << "}  // namespace\n\nconst BakedPicture kBakedPictures[] = {\n"
      << table << "};\nconst std::size_t kBakedPictureCount = " << count
      << ";\n\n}  // namespace dorvalin\n";
  out.close();
  return out ? 0 : fail(QStringLiteral("cannot write ") + QString::fromLocal8Bit(argv[2]));
}

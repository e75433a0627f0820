// What the program says about itself: to Qt (name, version, desktop entry, icon) and in
// the version record carried by the program file.

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ui/window/app_info.h"

namespace dorvalin {
namespace {

// project()'s MAJOR.MINOR.PATCH as players are shown it: the minor number in two digits,
// the patch in four (1.0.2 is 1.00.0002).
std::string shownVersion() {
  std::istringstream parts(DORVALIN_PROJECT_VERSION);
  int major = 0, minor = 0, patch = 0;
  char dot = 0;
  parts >> major >> dot >> minor >> dot >> patch;
  char shown[32];
  std::snprintf(shown, sizeof shown, "%d.%02d.%04d", major, minor, patch);
  return shown;
}

TEST(ApplicationInfo, NameVersionDesktopEntryAndIcon) {
  describeApplication(*qApp);
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Дорвалин"));
  EXPECT_EQ(QApplication::applicationVersion().toStdString(), shownVersion());
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("ru.dorvalin.Dorvalin"));
  const QIcon icon = QApplication::windowIcon();
  EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
  EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
  EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
}

TEST(ApplicationInfo, TheProgramFileCarriesItsVersionRecord) {
  std::ifstream file(DORVALIN_EXECUTABLE, std::ios::binary);
  ASSERT_TRUE(file) << DORVALIN_EXECUTABLE;
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const std::string version = shownVersion();
  for (const std::string& entry :
       {"FileVersion=" + version + "\n", "ProductVersion=" + version + "\n",
        std::string("ProductName=Дорвалин\n"), std::string("InternalName=Дорвалин\n"),
        "Comments=" + std::string(DORVALIN_PROJECT_DESCRIPTION) + "\n"}) {
    EXPECT_NE(bytes.find(entry), std::string::npos) << entry;
  }
}

}  // namespace
}  // namespace dorvalin

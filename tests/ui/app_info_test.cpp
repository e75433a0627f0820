// What the program says about itself: to Qt (name, version, desktop entry, icon) and in
// the version record carried by the program file.

#include <QApplication>
#include <QIcon>

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "ui/window/app_info.h"

namespace dorvalin {
namespace {

TEST(ApplicationInfo, NameVersionDesktopEntryAndIcon) {
  describeApplication(*qApp);
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Дорвалин"));
  EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral("1.00.0002"));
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
  for (const char* entry :
       {"FileVersion=1.00.0002\n", "ProductVersion=1.00.0002\n", "ProductName=Дорвалин\n",
        "InternalName=Дорвалин\n", "Comments=Эта програма написана для отдыха и развличения\n"}) {
    EXPECT_NE(bytes.find(entry), std::string::npos) << entry;
  }
}

}  // namespace
}  // namespace dorvalin

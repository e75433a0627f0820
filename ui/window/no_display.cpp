#include "ui/window/no_display.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/exit_status.h"
#include "i18n/translation.h"

namespace dorvalin {

namespace {

namespace fs = std::filesystem;

QtMessageHandler qtsOwnHandler = nullptr;
const char* windowAsStarted = "";

// A fatal error while Qt connects means that no display it tried could be opened.
void noDisplayOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) std::_Exit(reportNoDisplay(windowAsStarted));
  qtsOwnHandler(type, context, message);
}

}  // namespace

bool noDisplayNamed() {
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

std::string terminalGameCommand(const char* windowAsStarted) {
  std::error_code error;
  const fs::path window = fs::read_symlink("/proc/self/exe", error);
  const fs::path fromWindow = TERMINAL_GAME_FROM_WINDOW;
  // Installed, the terminal game is on the PATH beside the window.
  if (error || !fs::exists(window.parent_path() / fromWindow, error)) return TERMINAL_GAME;
  // From a build: the path the player can type, starting from the one they typed.
  const fs::path started = windowAsStarted;
  const fs::path folder = started.has_parent_path() ? started.parent_path() : window.parent_path();
  return (folder / fromWindow).lexically_normal().string();
}

int reportNoDisplay(const char* windowAsStarted) {
  const std::string told = i18n::formatted(
      i18n::translated(N_("Дорвалин: нет графического экрана, окну игры негде открыться.\n"
                          "Сыграть можно и в терминале: %s.\n")),
      {terminalGameCommand(windowAsStarted)});
  std::fputs(told.c_str(), stderr);
  return kExitFailure;
}

std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv) {
  windowAsStarted = argv[0];
  qtsOwnHandler = qInstallMessageHandler(&noDisplayOnFatal);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(qtsOwnHandler);
  return app;
}

}  // namespace dorvalin

#include "ui/window/no_display.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "core/exit_status.h"

namespace dorvalin {

namespace {

QtMessageHandler qtsOwnHandler = nullptr;

// A fatal error while Qt connects means that no display it tried could be opened.
void noDisplayOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) std::_Exit(reportNoDisplay());
  qtsOwnHandler(type, context, message);
}

}  // namespace

bool noDisplayNamed() {
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int reportNoDisplay() {
  std::fputs("Дорвалин: нет графического экрана, окну игры негде открыться.\n"
             "Сыграть можно и в терминале: " TERMINAL_GAME ".\n",
             stderr);
  return kExitFailure;
}

std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv) {
  qtsOwnHandler = qInstallMessageHandler(&noDisplayOnFatal);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(qtsOwnHandler);
  return app;
}

}  // namespace dorvalin

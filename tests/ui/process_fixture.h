#pragma once
// The real program in a process of its own, on a virtual X server (Xvfb) when it needs a
// display: starting it with a changed environment, waiting for it, asking xdotool.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dorvalin::ui_test {

// Variables to set, or to remove when given no value.
using Environment = std::map<std::string, std::optional<std::string>>;

// Starts `argv` with the environment changed; its standard error goes to `errorFd`
// when one is given, and it runs in `folder` when one is given.
pid_t startProcess(const std::vector<std::string>& argv, const Environment& changes, int errorFd = -1,
                   const std::filesystem::path& folder = {});

// The child's wait status once it has ended; empty, and the child killed, when it is
// still running after `bound`.
std::optional<int> waitForEnd(pid_t child, std::chrono::seconds bound);

// Polls `condition` until it holds; false if it still does not after `bound`.
bool waitFor(const std::function<bool()>& condition, std::chrono::seconds bound);

// The first line a shell command writes.
std::string firstLineOf(const std::string& command);

// Runs a shell command; true if it succeeded.
bool run(const std::string& command);

// The X id of the window the game process `game` shows, once it is on screen; empty after
// twenty seconds. Found by its process, not its title: with no locale (LANG unset, as on
// a fresh system) Qt writes the Cyrillic title's legacy copy in bytes that xdotool reads
// as Latin-1, and "Дорвалин" matches nothing.
std::string gameWindow(pid_t game);

// An Xvfb server of `screen` size (WIDTHxHEIGHTxDEPTH) for as long as this lives;
// DISPLAY names it meanwhile.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& screen);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  bool started() const { return started_; }

 private:
  pid_t server_ = -1;
  bool started_ = false;
};

// A parameterised suite on an Xvfb screen of its own, WIDTH×HEIGHT, started once for it.
template <class Param, int kWidth, int kHeight>
class OnVirtualDisplay : public ::testing::TestWithParam<Param> {
 protected:
  static void SetUpTestSuite() {
    display_ = std::make_unique<VirtualDisplay>(std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                                                "x24");
    ASSERT_TRUE(display_->started()) << "Xvfb did not start (tools/setup-debian.sh installs it)";
  }
  static void TearDownTestSuite() { display_.reset(); }

 private:
  static inline std::unique_ptr<VirtualDisplay> display_;
};

}  // namespace dorvalin::ui_test

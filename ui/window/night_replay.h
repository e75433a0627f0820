#pragma once
// A replay played back in the window at reading pace: each night begun on its seed, then
// a press every few seconds, or at once when the player asks for the next one. It presses
// through the window's own answers, as a click does.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "script/replay_nights.h"

class QKeyEvent;

namespace dorvalin {

// Time enough to read a passage of a line or two before the next press.
inline constexpr std::chrono::milliseconds kReplayPace{3000};

struct ReplayMoves {
  std::function<void(std::uint32_t seed)> startNight;
  std::function<void(ChoiceButton button)> press;
  // The last press has been made.
  std::function<void()> finished;
};

class NightReplay : public QObject {
 public:
  // Owned by `parent`, which the moves act on.
  NightReplay(QObject* parent, std::vector<script::ReplayNight> nights,
              std::chrono::milliseconds pace, ReplayMoves moves);

  // The first night at once, its first press a pace later.
  void start();
  bool playing() const { return timer_.isActive(); }
  // Space or →: the next press now. True for a key the replay took, which goes no further
  // while it plays; every answer's key is taken too, so that none cuts into the night.
  bool takeKey(const QKeyEvent& key);

 private:
  void step();

  std::vector<script::ReplayNight> nights_;
  ReplayMoves moves_;
  QTimer timer_;
  std::size_t night_ = 0;
  std::size_t press_ = 0;
};

}  // namespace dorvalin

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
  // The window is still playing a turn (its sounds): the next press waits for its end.
  std::function<bool()> busy;
};

class NightReplay : public QObject {
 public:
  // Owned by `parent`, which the moves act on.
  NightReplay(QObject* parent, std::vector<script::ReplayNight> nights,
              std::chrono::milliseconds pace, ReplayMoves moves);

  // The first night at once, its first press a pace later.
  void start();
  bool playing() const { return timer_.isActive(); }
  // Space or →: the next press now, or as soon as the turn that plays its sounds is over;
  // keys pressed meanwhile ask for that one press, so that presses never pile up behind a
  // turn. True for a key the replay took, which goes no further while it plays; every
  // answer's key is taken too, so that none cuts into the night.
  bool takeKey(const QKeyEvent& key);

 private:
  void step();

  std::vector<script::ReplayNight> nights_;
  ReplayMoves moves_;
  // The pace, and a short wait for the end of a turn when the reader is in a hurry.
  QTimer timer_;
  QTimer soon_;
  bool hurried_ = false;
  std::size_t night_ = 0;
  std::size_t press_ = 0;
};

}  // namespace dorvalin

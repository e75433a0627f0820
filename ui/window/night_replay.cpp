/*
 * Plays the nights one move per step, driven by two timers. timer_ ticks once per pace, and soon_
 * retries 50 ms after a hurried step found a turn still running. Each step presses the current
 * night's next answer, or else starts the next night on its seed, or else stops and reports
 * finished. playing() is true only while the pace timer runs.
 */
#include "ui/window/night_replay.h"

#include <QKeyEvent>

#include <utility>

#include "ui/window/answer_keys.h"

namespace dorvalin {

NightReplay::NightReplay(QObject* parent, std::vector<script::ReplayNight> nights,
                         std::chrono::milliseconds pace, ReplayMoves moves)
    : QObject(parent), nights_(std::move(nights)), moves_(std::move(moves)) {
  timer_.setInterval(pace);
  connect(&timer_, &QTimer::timeout, this, [this] { step(); });
  soon_.setSingleShot(true);
  soon_.setInterval(std::chrono::milliseconds(50));
  connect(&soon_, &QTimer::timeout, this, [this] { step(); });
}

void NightReplay::start() {
  night_ = 0;
  press_ = 0;
  // With no nights it finishes at once and never starts the timer, so playing() stays false.
  if (nights_.empty()) {
    moves_.finished();
    return;
  }
  timer_.start();
  moves_.startNight(nights_.front().seed);
}

bool NightReplay::takeKey(const QKeyEvent& key) {
  if (!playing()) return false;
  const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (key.key() == Qt::Key_Space || key.key() == Qt::Key_Right)) {
    hurried_ = true;
    step();
    return true;
  }
  // While playing, answer keys are swallowed without pressing anything, so the player cannot
  // answer in place of the script.
  return answerOfKey(key).has_value();
}

void NightReplay::step() {
  // A plain tick simply waits for the next pace, and a hurried step keeps retrying every 50 ms
  // until the turn ends.
  if (moves_.busy()) {
    // The pace comes round again; a hurried press looks again shortly.
    if (hurried_) soon_.start();
    return;
  }
  // Restarting the pace timer makes the next automatic press come a whole pace after the hurried
  // one rather than at the old tick.
  if (std::exchange(hurried_, false)) {
    soon_.stop();
    timer_.start();  // the next one a whole pace after this
  }
  if (press_ < nights_[night_].presses.size()) {
    moves_.press(nights_[night_].presses[press_++]);
    return;
  }
  if (++night_ < nights_.size()) {
    press_ = 0;
    moves_.startNight(nights_[night_].seed);
    return;
  }
  timer_.stop();
  moves_.finished();
}

}  // namespace dorvalin

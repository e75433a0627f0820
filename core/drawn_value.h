#pragma once
// Turn::drawn, the value of the latest draw point. It reads as a Single in every place a
// rule uses it, and tells the press's observer which draws went into it each time it is
// read, so that an analysis can tell the draws that decide a press from those that do not.

#include "core/numbers.h"
#include "core/press_observer.h"

namespace dorvalin {

class DrawnValue {
 public:
  explicit DrawnValue(PressObserver* observer) : observer_(observer) {}
  DrawnValue(const DrawnValue&) = delete;
  DrawnValue& operator=(const DrawnValue&) = delete;

  // A value set by hand (a test's), made of no draw.
  DrawnValue& operator=(Single value) {
    set(value, 0, 0);
    return *this;
  }
  // The value of a draw point that took the press's draws first..end-1.
  void set(Single value, int first, int end) {
    value_ = value;
    firstDraw_ = first;
    endDraw_ = end;
  }

  Single read() const {
    if (observer_ != nullptr) {
      for (int draw = firstDraw_; draw < endDraw_; ++draw) observer_->drawRead(draw);
    }
    return value_;
  }
  operator Single() const { return read(); }  // NOLINT(google-explicit-constructor)
  // Stored into a field, as `t.state.cash = t.drawn` reads.
  operator Int16() const { return Int16(read()); }  // NOLINT(google-explicit-constructor)
  float value() const { return read().value(); }

  friend bool operator==(Int16 a, const DrawnValue& b) { return a == b.read(); }
  friend auto operator<=>(Int16 a, const DrawnValue& b) { return a <=> b.read(); }
  friend bool operator==(const DrawnValue& a, Single b) { return a.read() == b; }
  friend Single operator-(Int16 a, const DrawnValue& b) { return a - b.read(); }
  friend Single operator+(Int16 a, const DrawnValue& b) { return a + b.read(); }

 private:
  PressObserver* observer_;
  Single value_{0.0F};
  int firstDraw_ = 0;
  int endDraw_ = 0;
};

}  // namespace dorvalin

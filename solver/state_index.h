#pragma once
// States numbered densely, 0, 1, 2… in the order they are first met, so that what a
// solver keeps of each lives in plain arrays indexed by the number. The numbers are found
// in one open-addressed table of keys: a look-up is a hash and, nearly always, one probe.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/state_key.h"

namespace dorvalin::odds {

class StateIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // Room for `expected` states before the table first grows.
  explicit StateIndex(std::size_t expected = 0);

  // The key's number, or kNone when it has none.
  std::uint32_t find(const StateKey& key) const {
    for (std::size_t at = StateKeyHash{}(key) & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.number == kNone || slot.key == key) return slot.number;
    }
  }
  // The key's number, the next one when it has none yet.
  std::uint32_t add(const StateKey& key);
  std::size_t size() const { return size_; }

 private:
  struct Slot {
    StateKey key;
    std::uint32_t number;  // in what would be StateKey's padding
  };
  void grow();

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
};

}  // namespace dorvalin::odds

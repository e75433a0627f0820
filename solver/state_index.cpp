#include "solver/state_index.h"

namespace dorvalin::odds {

namespace {

// At most half full, so that a miss ends at an empty slot within a probe or two.
std::size_t slotsFor(std::size_t states) {
  std::size_t slots = 16;
  while (slots < 2 * states) slots *= 2;
  return slots;
}

}  // namespace

StateIndex::StateIndex(std::size_t expected)
    : slots_(slotsFor(expected), Slot{{}, kNone}), mask_(slots_.size() - 1) {}

std::uint32_t StateIndex::add(const StateKey& key) {
  if (2 * (size_ + 1) > slots_.size()) grow();
  std::size_t at = StateKeyHash{}(key) & mask_;
  for (; slots_[at].number != kNone; at = (at + 1) & mask_) {
    if (slots_[at].key == key) return slots_[at].number;
  }
  slots_[at] = {key, static_cast<std::uint32_t>(size_)};
  return static_cast<std::uint32_t>(size_++);
}

void StateIndex::grow() {
  std::vector<Slot> old(2 * slots_.size(), Slot{{}, kNone});
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.number == kNone) continue;
    std::size_t at = StateKeyHash{}(slot.key) & mask_;
    while (slots_[at].number != kNone) at = (at + 1) & mask_;
    slots_[at] = slot;
  }
}

}  // namespace dorvalin::odds

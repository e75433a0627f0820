/*
 * Writes and reads the table of a solved night and answers chance queries from it.
 * solvedNightTable packs each solved state into a 64-bit key, numbers the distinct chances by how
 * often they occur, and writes runs of consecutive keys that share a chance as varints.
 * SolvedNight's constructor parses those runs into a vector sorted by key, and tabled
 * binary-searches it. chance applies the end-of-night rule first, then the table, then a
 * NightSolver built on the first miss.
 */
#include "solver/solved_night.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "core/cxx20_fallbacks.h"

namespace dorvalin::odds {

namespace {

constexpr char kMagic[4] = {'D', 'N', 'O', '1'};

// Shifts -32768..32767 to 0..65535, so packed keys sort in the same order as the signed values.
std::uint64_t offset(Int16 v) { return static_cast<std::uint64_t>(v.value() + 32768); }

// Nothing for a state no table holds: a weapon count outside 0..255 or a flag outside 0..15.
std::optional<std::uint64_t> packedKey(const GameState& s) {
  const int weapons = s.weaponCount.value();
  const int rockers = s.rockersFriend.value();
  const int shocker = s.hasShocker.value();
  if (weapons < 0 || weapons > 255 || rockers < 0 || rockers > 15 || shocker < 0 ||
      shocker > 15) {
    return std::nullopt;
  }
  // Bit layout: scene 48–63, weapons 40–47, rockersFriend 36–39, hasShocker 32–35, health 16–31,
  // cash 0–15; this is why the checks above cap weapons at 255 and the flags at 15.
  return offset(s.scene) << 48 | std::uint64_t(weapons) << 40 | std::uint64_t(rockers) << 36 |
         std::uint64_t(shocker) << 32 | offset(s.health) << 16 | offset(s.cash);
}

// Writes seven bits per byte, lowest first, with the high bit set on every byte but the last: 300
// becomes 0xAC 0x02.
void putVarint(std::uint64_t n, std::vector<std::uint8_t>& out) {
  while (n >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(n));
}

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool atEnd() const { return at_ == bytes_.size(); }
  std::uint64_t varint() {
    std::uint64_t n = 0;
    // Ten bytes cover all 64 bits; a tenth byte that still sets the high bit cannot end a valid
    // number.
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t byte = take();
      n |= std::uint64_t(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return n;
    }
    throw SpoiltTable("a number in the night's table runs on");
  }
  std::uint8_t take() {
    if (atEnd()) throw SpoiltTable("the night's table ends early");
    return bytes_[at_++];
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> solvedNightTable(NightSolver& solver) {
  std::vector<std::pair<std::uint64_t, double>> states;
  std::map<std::uint64_t, std::size_t> uses;  // by a chance's bits
  for (const StateKey& key : solver.solvedInOrder()) {
    const GameState state = stateOf(key);
    const std::optional<std::uint64_t> packed = packedKey(state);
    if (!packed) throw SpoiltTable("a state the night's table cannot hold");
    const double chance = solver.chance(state);
    states.emplace_back(*packed, chance);
    // Counted by the double's bit pattern, the same key `number` uses when the runs are written.
    ++uses[bitCast<std::uint64_t>(chance)];
  }
  std::sort(states.begin(), states.end());
  // The most frequent chances take the smallest numbers, one byte each.
  std::vector<std::pair<std::size_t, std::uint64_t>> byUse;
  for (const auto& [bits, count] : uses) byUse.emplace_back(count, bits);
  // Stable, so chances used equally often keep the map's ascending-bits order, and the same solver
  // gives the same bytes every time.
  std::stable_sort(byUse.begin(), byUse.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::map<std::uint64_t, std::size_t> number;
  std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
  putVarint(byUse.size(), out);
  for (const auto& [count, bits] : byUse) {
    // Numbers go 0, 1, 2… in byUse order, so the 128 most used chances each fit in a one-byte
    // varint.
    number[bits] = number.size();
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  std::uint64_t end = 0;  // the key after the last run's
  for (std::size_t i = 0; i < states.size();) {
    std::size_t j = i + 1;
    // Example: keys 10, 11 and 12 sharing one chance, then key 20, are written as gap 10, length
    // 3, number; then gap 7, counted from the end 13.
    while (j < states.size() && states[j].first == states[j - 1].first + 1 &&
           states[j].second == states[i].second) {
      ++j;
    }
    putVarint(states[i].first - end, out);
    putVarint(j - i, out);
    putVarint(number.at(bitCast<std::uint64_t>(states[i].second)), out);
    end = states[j - 1].first + 1;
    i = j;
  }
  return out;
}

SolvedNight::SolvedNight(const Story& story, bool (*nightIsOver)(int scene),
                         std::span<const std::uint8_t> table)
    : NightOdds(story, nightIsOver) {
  if (table.size() < sizeof kMagic || std::memcmp(table.data(), kMagic, sizeof kMagic) != 0) {
    throw SpoiltTable("not a table of the night");
  }
  Reader in(table.subspan(sizeof kMagic));
  const std::uint64_t count = in.varint();
  // Every chance takes 8 bytes, so a count above size/8 cannot fit, and a spoilt count is refused
  // before the loop runs.
  if (count > table.size() / 8) throw SpoiltTable("the night's table ends early");
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t bits = 0;
    for (int b = 0; b < 8; ++b) bits |= std::uint64_t(in.take()) << (8 * b);
    values_.push_back(bitCast<double>(bits));
  }
  std::uint64_t end = 0;
  while (!in.atEnd()) {
    const std::uint64_t first = end + in.varint();
    const std::uint64_t length = in.varint();
    const std::uint64_t value = in.varint();
    // Gaps are never negative, so first < end happens only when end plus the gap wrapped; a length
    // must be nonzero and fit Run's 32-bit field, and a number must index values_.
    if (first < end || length == 0 || length > UINT32_MAX || value >= values_.size() ||
        first + length < first) {
      throw SpoiltTable("a run of the night's table is out of order");
    }
    // Runs arrive in ascending key order, which the binary search in tabled depends on.
    runs_.push_back({first, static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(value)});
    states_ += length;
    end = first + length;
  }
}

SolvedNight::~SolvedNight() = default;

std::optional<double> SolvedNight::tabled(const GameState& state) const {
  const std::optional<std::uint64_t> key = packedKey(state);
  if (!key) return std::nullopt;
  // The last run that starts at or before the key.
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), *key,
                                      [](std::uint64_t k, const Run& r) { return k < r.first; });
  if (after == runs_.begin()) return std::nullopt;
  const Run& run = *std::prev(after);
  // Example: a run starting at 10 with length 3 answers keys 10 to 12; key 13 lies in the gap
  // after it and misses.
  if (*key - run.first >= run.length) return std::nullopt;
  return values_[run.value];
}

double SolvedNight::chance(const GameState& state) {
  if (nightIsOver(state)) return endChance(state);
  if (const std::optional<double> found = tabled(state)) return *found;
  // Built on the first miss and kept, so later misses reuse its work.
  if (!outside_) outside_ = std::make_unique<NightSolver>(story(), endsNight());
  return outside_->chance(state);
}

}  // namespace dorvalin::odds

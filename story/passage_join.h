#pragma once
// Passages that share an opening or a middle are glued together at compile time, so the
// shared words are written once and each passage is still one constant string:
//   inline constexpr std::string_view shot = join<policeOpening, shotEnding>;

#include <array>
#include <cstddef>
#include <string_view>

namespace dorvalin::passage {

namespace detail {

template <const std::string_view&... Pieces>
struct Joined {
  static constexpr std::size_t size = (Pieces.size() + ... + 0);
  static constexpr std::array<char, size> chars = [] {
    std::array<char, size> out{};
    std::size_t at = 0;
    for (std::string_view piece : {Pieces...}) {
      for (char c : piece) out[at++] = c;
    }
    return out;
  }();
};

}  // namespace detail

template <const std::string_view&... Pieces>
inline constexpr std::string_view join{detail::Joined<Pieces...>::chars.data(),
                                       detail::Joined<Pieces...>::size};

}  // namespace dorvalin::passage

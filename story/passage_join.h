#pragma once
// Passages that share an opening or a middle are glued together at compile time, so the
// shared words are written once and each passage is still one constant string:
//   inline constexpr std::string_view shot = join<policeOpening, shotEnding>;

#include <array>
#include <cstddef>
#include <string_view>

namespace dorvalin::passage {

namespace detail {

template <const std::string_view&... Parts>
struct Joined {
  static constexpr std::size_t size = (Parts.size() + ... + 0);
  static constexpr std::array<char, size> chars = [] {
    std::array<char, size> out{};
    std::size_t at = 0;
    for (std::string_view part : {Parts...}) {
      for (char c : part) out[at++] = c;
    }
    return out;
  }();
};

}  // namespace detail

template <const std::string_view&... Parts>
inline constexpr std::string_view join{detail::Joined<Parts...>::chars.data(),
                                       detail::Joined<Parts...>::size};

}  // namespace dorvalin::passage

#pragma once
// UTF-8, the one encoding of every passage and media name. The readers here never throw:
// a byte that does not start a well-formed sequence decodes with length 0, and the caller
// decides whether to step over it or stop.

#include <cstddef>
#include <string>
#include <string_view>

namespace dorvalin::utf8 {

struct Decoded {
  char32_t codePoint;
  std::size_t length;  // bytes taken; 0 when the bytes at `at` are not well-formed UTF-8
};

// Decodes the sequence that starts at byte `at` (at < s.size()). Overlong forms,
// surrogates and values past U+10FFFF are refused.
constexpr Decoded decode(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
  const auto continuation = [&](std::size_t i) {
    return at + i < s.size() && (byte(i) & 0xC0) == 0x80;
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF && continuation(1)) {
    return {static_cast<char32_t>(((lead & 0x1F) << 6) | (byte(1) & 0x3F)), 2};
  }
  if ((lead & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
    const char32_t cp = ((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) return {cp, 3};
  }
  if (lead >= 0xF0 && lead <= 0xF4 && continuation(1) && continuation(2) && continuation(3)) {
    const char32_t cp = ((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) |
                        ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    if (cp >= 0x10000 && cp <= 0x10FFFF) return {cp, 4};
  }
  return {0, 0};
}

// How many bytes the sequence that starts with this byte takes; 0 for a byte that cannot
// start one. For a reader that takes bytes one at a time and must know when to stop.
constexpr std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Appends the UTF-8 form of a code point (a scalar value, not a surrogate).
inline void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// How many characters a terminal or a text box shows for the text: each well-formed
// sequence counts once, each stray byte once.
constexpr std::size_t codePointCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t at = 0; at < s.size(); ++n) {
    const std::size_t length = decode(s, at).length;
    at += length == 0 ? 1 : length;
  }
  return n;
}

}  // namespace dorvalin::utf8

/*
 * Copies the format, putting the next value at each %d or %s and one % for %%.
 */
#include "i18n/formatted.h"

namespace dorvalin::i18n {

std::string formatted(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string out;
  const std::string_view* next = values.begin();
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    if (c != '%' || at + 1 == format.size()) {
      out += c;
      continue;
    }
    const char kind = format[++at];
    // Once the values run out, %d and %s stay as written; an unknown pair and a final lone % are
    // kept too.
    if ((kind == 'd' || kind == 's') && next != values.end()) {
      out += *next++;
    } else if (kind == '%') {
      out += '%';
    } else {
      out.append(1, '%').append(1, kind);
    }
  }
  return out;
}

}  // namespace dorvalin::i18n

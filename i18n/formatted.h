#pragma once
// Texts with values inside, for either edition: the format is looked up whole, then the
// values go in where it says.

#include <initializer_list>
#include <string>
#include <string_view>

#include "i18n/marker.h"

namespace dorvalin::i18n {

// `format` with each %d or %s replaced by the next of `values`, in order, and %% by %.
// The values are already text: a translation moves only words, never a value's type.
std::string formatted(std::string_view format, std::initializer_list<std::string_view> values);

}  // namespace dorvalin::i18n

#pragma once

#include <cstddef>

namespace dorvalin {

// The five answer buttons: Yes (da), No (net), Left (levo), Right (pravo), Straight (Прямо).
enum class ChoiceButton { Yes, No, Left, Right, Straight };

inline constexpr std::size_t kChoiceButtonCount = 5;

}  // namespace dorvalin

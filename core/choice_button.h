#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace dorvalin {

// The five answer buttons: Yes (da), No (net), Left (levo), Right (pravo), Straight (Прямо).
enum class ChoiceButton { Yes, No, Left, Right, Straight };

inline constexpr std::size_t kChoiceButtonCount = 5;

// Each button's name in replay scripts, transcripts and test reports.
struct ChoiceButtonName {
  ChoiceButton button;
  std::string_view name;
};

inline constexpr std::array<ChoiceButtonName, kChoiceButtonCount> kChoiceButtonNames = {{
    {ChoiceButton::Yes, "yes"},
    {ChoiceButton::No, "no"},
    {ChoiceButton::Left, "left"},
    {ChoiceButton::Right, "right"},
    {ChoiceButton::Straight, "straight"},
}};

constexpr std::string_view choiceButtonName(ChoiceButton button) {
  for (const auto& [b, name] : kChoiceButtonNames) {
    if (b == button) return name;
  }
  return "?";
}

constexpr std::optional<ChoiceButton> choiceButtonByName(std::string_view name) {
  for (const auto& [b, n] : kChoiceButtonNames) {
    if (n == name) return b;
  }
  return std::nullopt;
}

}  // namespace dorvalin

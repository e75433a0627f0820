#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "i18n/marker.h"

namespace dorvalin {

enum class ChoiceButton { Yes, No, Left, Right, Straight };

// Everything every front end knows of an answer button, read from here alone.
struct ChoiceButtonRow {
  ChoiceButton button;
  std::string_view scriptName;  // in replay scripts, transcripts and test reports
  std::string_view control;     // the window's and the page's name for the control
  std::string_view tooltip;     // also what a screen reader calls it; in Russian
  std::string_view picture;     // the built-in picture on its face
  int tabIndex;                 // 1 to 5: Straight sits between Left and Right
};

// In the enum's order.
inline constexpr std::array kChoiceButtons = {
    ChoiceButtonRow{ChoiceButton::Yes, "yes", "da", N_("Да"), "tick", 1},
    ChoiceButtonRow{ChoiceButton::No, "no", "net", N_("Нет"), "cross", 2},
    ChoiceButtonRow{ChoiceButton::Left, "left", "levo", N_("Влево"), "left", 3},
    ChoiceButtonRow{ChoiceButton::Right, "right", "pravo", N_("Вправо"), "right", 5},
    ChoiceButtonRow{ChoiceButton::Straight, "straight", "Прямо", N_("Вперёд"), "up", 4},
};

inline constexpr std::size_t kChoiceButtonCount = kChoiceButtons.size();

constexpr const ChoiceButtonRow& choiceButtonRow(ChoiceButton button) {
  return kChoiceButtons[static_cast<std::size_t>(button)];
}

// The rows as the player tabs through them.
constexpr std::array<ChoiceButtonRow, kChoiceButtonCount> choiceButtonsInTabOrder() {
  std::array<ChoiceButtonRow, kChoiceButtonCount> rows = kChoiceButtons;
  for (const ChoiceButtonRow& row : kChoiceButtons) rows[row.tabIndex - 1] = row;
  return rows;
}

constexpr std::string_view choiceButtonName(ChoiceButton button) {
  return choiceButtonRow(button).scriptName;
}

constexpr std::optional<ChoiceButton> choiceButtonByName(std::string_view name) {
  for (const ChoiceButtonRow& row : kChoiceButtons) {
    if (row.scriptName == name) return row.button;
  }
  return std::nullopt;
}

// Row i is the button numbered i, and the tab indexes are 1 to 5, each once.
static_assert([] {
  std::array<bool, kChoiceButtonCount> tabbed{};
  for (std::size_t i = 0; i < kChoiceButtonCount; ++i) {
    const ChoiceButtonRow& row = kChoiceButtons[i];
    const auto tab = static_cast<std::size_t>(row.tabIndex - 1);
    if (static_cast<std::size_t>(row.button) != i || tab >= tabbed.size() || tabbed[tab]) {
      return false;
    }
    tabbed[tab] = true;
  }
  return true;
}());

}  // namespace dorvalin

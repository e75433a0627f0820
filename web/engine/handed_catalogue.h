#pragma once
// The English catalogue as the page hands it to its modules, read in one place: entries
// "russian\x1fenglish", each ended by "\x1e" (web/catalogue_json.mjs writes the site's
// catalogue; the page joins it so). Empty: Russian.

#include <string>
#include <string_view>
#include <unordered_map>

#include "i18n/translation.h"

namespace dorvalin::web {

inline void chooseHandedCatalogue(std::string_view text) {
  if (text.empty()) {
    i18n::chooseCatalogue(i18n::Language::Russian, {});
    return;
  }
  std::unordered_map<std::string, std::string> entries;
  while (!text.empty()) {
    const std::size_t end = text.find('\x1e');
    const std::string_view entry = text.substr(0, end);
    const std::size_t split = entry.find('\x1f');
    if (split != std::string_view::npos) {
      entries.emplace(entry.substr(0, split), entry.substr(split + 1));
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  i18n::chooseCatalogueFrom(std::move(entries));
}

}  // namespace dorvalin::web

#pragma once
// The odds as the window shows them in their panel and as a screen reader hears them.

#include <QString>

#include "odds_text/odds_words.h"

namespace dorvalin {

// The chance under the best play, a row for each answer, the best one in bold and named
// under them.
QString oddsPanelText(const odds::Odds& odds);
// The same as sentences, one a line.
QString oddsSpoken(const odds::Odds& odds);

}  // namespace dorvalin

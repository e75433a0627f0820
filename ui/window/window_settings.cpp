#include "ui/window/window_settings.h"

#include <QSettings>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>

#include "session/tally_file.h"

namespace dorvalin {

namespace {

// Where the window kept its tally before it shared the terminal's.
constexpr auto kOldTallyKey = "nights/tally";
constexpr auto kMutedKey = "sound/muted";

// In the INI form under the player's configuration folder, whatever the platform's native
// store is, so the file is one a player can find and delete.
class WindowSettings : public QSettings {
 public:
  WindowSettings()
      : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("dorvalin"),
                  QStringLiteral("dorvalin")) {}
};

std::optional<std::filesystem::path> tallyFile() {
  return tallyFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

// Both counts, each night once: the window's old nights and the terminal's were others.
// They stop at their largest, as counting does.
NightTally added(NightTally tally, const NightTally& more) {
  const std::uint32_t nights =
      std::min(more.nights, std::numeric_limits<std::uint32_t>::max() - tally.nights);
  tally.nights += nights;
  tally.home += std::min(more.home, nights);
  return tally;
}

// The old settings' tally moves into the state file; the key goes once the file holds it.
void takeOverOldTally(const std::filesystem::path& file) {
  WindowSettings settings;
  if (!settings.contains(QLatin1String(kOldTallyKey))) return;
  const QByteArray stored = settings.value(QLatin1String(kOldTallyKey)).toString().toUtf8();
  const std::optional<NightTally> old =
      parseStoredTally({stored.constData(), std::size_t(stored.size())});
  if (old && !writeTallyFile(file, added(readTallyFile(file), *old))) return;
  settings.remove(QLatin1String(kOldTallyKey));
}

}  // namespace

NightTally loadTally() {
  const std::optional<std::filesystem::path> file = tallyFile();
  if (!file) return {};
  takeOverOldTally(*file);
  return readTallyFile(*file);
}

void saveTally(const NightTally& tally) {
  if (const std::optional<std::filesystem::path> file = tallyFile()) writeTallyFile(*file, tally);
}

bool loadMuted() {
  return WindowSettings().value(QLatin1String(kMutedKey)).toString() == QLatin1String("true");
}

void saveMuted(bool muted) {
  WindowSettings().setValue(QLatin1String(kMutedKey),
                            muted ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace dorvalin

#include "ui/window/window_settings.h"

#include <QSettings>

namespace dorvalin {

namespace {

constexpr auto kTallyKey = "nights/tally";
constexpr auto kMutedKey = "sound/muted";

// In the INI form under the player's configuration folder, whatever the platform's native
// store is, so the file is one a player can find and delete.
class WindowSettings : public QSettings {
 public:
  WindowSettings()
      : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("dorvalin"),
                  QStringLiteral("dorvalin")) {}
};

}  // namespace

NightTally loadTally() {
  WindowSettings settings;
  if (!settings.contains(QLatin1String(kTallyKey))) return {};
  const QByteArray stored = settings.value(QLatin1String(kTallyKey)).toString().toUtf8();
  if (const auto tally = parseStoredTally({stored.constData(), std::size_t(stored.size())})) {
    return *tally;
  }
  saveTally({});
  return {};
}

void saveTally(const NightTally& tally) {
  WindowSettings settings;
  settings.setValue(QLatin1String(kTallyKey), QString::fromStdString(storedTally(tally)));
}

}  // namespace dorvalin

namespace dorvalin {

bool loadMuted() {
  return WindowSettings().value(QLatin1String(kMutedKey)).toString() == QLatin1String("true");
}

void saveMuted(bool muted) {
  WindowSettings().setValue(QLatin1String(kMutedKey),
                            muted ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace dorvalin

#pragma once
// Every sound cue and picture name the story uses, spelled as the rules spell them.
// Two pairs differ only in letter case and name one file each: blow/blowLower and
// gun/gunLower; the rules keep their own spelling because the names are matched
// without regard to case.

#include <array>
#include <string_view>

#include "core/mood_picture.h"

namespace dorvalin::cue {

inline constexpr std::string_view blow = "wav\\Удар.wav";
inline constexpr std::string_view blowLower = "wav\\удар.wav";
inline constexpr std::string_view bye = "wav\\Пока.wav";
inline constexpr std::string_view good = "wav\\good.wav";
inline constexpr std::string_view drive2 = "wav\\drive2.wav";
inline constexpr std::string_view choke = "wav\\choke.wav";
inline constexpr std::string_view okHack = "wav\\Ok_hack.wav";
inline constexpr std::string_view saw = "wav\\Пила.wav";
inline constexpr std::string_view cheer = "wav\\ООее.wav";
inline constexpr std::string_view poison = "wav\\poison.wav";
inline constexpr std::string_view music2 = "wav\\Музыка2.wav";
inline constexpr std::string_view nuclear = "wav\\nuclear.wav";
inline constexpr std::string_view phaser = "wav\\Phaser.wav";
inline constexpr std::string_view gun = "wav\\Gun.wav";
inline constexpr std::string_view gunLower = "wav\\gun.wav";
inline constexpr std::string_view ricochet = "wav\\Ricochet.wav";
inline constexpr std::string_view brokenWindow = "wav\\Разбитое окно.wav";
inline constexpr std::string_view laugh = "wav\\laugh.wav";
inline constexpr std::string_view dog = "wav\\dog.wav";
inline constexpr std::string_view glass = "wav\\Glass.wav";
// No rule plays it: the night's session does, when a night ends at home.
inline constexpr std::string_view home = "wav\\Дом.wav";

// Every cue with the word a player who cannot hear it is shown instead: what the sound
// is, in the story's language, never the file's name.
struct Cue {
  std::string_view path;
  std::string_view heard;
};

inline constexpr std::array all = {
    Cue{blow, N_("удар")},          Cue{blowLower, N_("удар")},
    Cue{bye, N_("«Пока!»")},        Cue{good, N_("звон удачи")},
    Cue{drive2, N_("мотор")},       Cue{choke, N_("кашель")},
    Cue{okHack, N_("«Окей!»")},     Cue{saw, N_("пила")},
    Cue{cheer, N_("«О-е-е!»")},     Cue{poison, N_("отрава")},
    Cue{music2, N_("музыка")},      Cue{nuclear, N_("сирена")},
    Cue{phaser, N_("разряд")},      Cue{gun, N_("выстрел")},
    Cue{gunLower, N_("выстрел")},   Cue{ricochet, N_("рикошет")},
    Cue{brokenWindow, N_("разбитое окно")}, Cue{laugh, N_("смех")},
    Cue{dog, N_("лай")},            Cue{glass, N_("звон стекла")},
    Cue{home, N_("ключ в замке")},
};

// The word for a cue the game plays; nothing for a path it never plays.
constexpr std::string_view heardAs(std::string_view path) {
  for (const Cue& c : all) {
    if (c.path == path) return c.heard;
  }
  return {};
}

}  // namespace dorvalin::cue

namespace dorvalin::picture {

// The dead mood picture, which some rules show themselves before the end-of-turn update.
inline constexpr std::string_view dead = kMoodPictures.back();

}  // namespace dorvalin::picture

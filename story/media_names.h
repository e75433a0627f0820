#pragma once
// Every sound cue and picture name the story uses, spelled as the rules spell them.
// Two pairs differ only in letter case and name one file each: blow/blowLower and
// gun/gunLower; the rules keep their own spelling because the names are matched
// without regard to case.

#include <array>
#include <string_view>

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

inline constexpr std::array all = {blow,   blowLower, bye,     good,     drive2,       choke,
                                   okHack, saw,       cheer,   poison,   music2,       nuclear,
                                   phaser, gun,       gunLower, ricochet, brokenWindow, laugh,
                                   dog,    glass};

}  // namespace dorvalin::cue

namespace dorvalin::picture {

// The dead mood picture, which some rules show themselves before the end-of-turn update.
inline constexpr std::string_view dead = "bmp\\5.bmp";

}  // namespace dorvalin::picture

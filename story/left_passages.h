/*
 * Holds every passage the Left button's rules narrate, as compile-time string_view constants. A
 * fight or a knife with two outcomes keeps its shared opening and each ending as separate pieces,
 * and join assembles them into the full passages, so the common text is written once. A piece that
 * follows another carries its own leading space or comma, and an opening that is followed by a new
 * sentence carries a trailing space; the pieces themselves supply every separator.
 */
#pragma once
// What the Left button tells the player, one constant per rule.

#include <string_view>

#include "story/passage_join.h"

namespace dorvalin::passage::left {

// A whole passage with no join, for the rule where the player has the stun gun.
inline constexpr std::string_view policeStunned =
    "Вы проходите мимо ментовки, из неё выбегают трое и пытаются скрутить вас, но вы "
    "раскидываете всех шокером и идёте дальше";

// The police fight without a stun gun: one struggle, two endings.
inline constexpr std::string_view policeFight =
    "Вы проходите мимо ментовки. И из неё выбегают трое и пытаются вас скрутить. "
    "Сдаваться без боя вы не намерены и отбиваетесь всем, что попадается под руку. ";
// Attached after policeFight, whose trailing space separates the two sentences.
inline constexpr std::string_view policeBeatenEnding =
    "Скоро три мента штабелем валяются на обочине.";
inline constexpr std::string_view policeShotEnding = "Но вас пристреливают при сопротивлении.";
inline constexpr std::string_view policeBeaten = join<policeFight, policeBeatenEnding>;
inline constexpr std::string_view policeShot = join<policeFight, policeShotEnding>;

inline constexpr std::string_view motorway =
    "Вы забыли, что перед вашим домом проходит автомагистраль. Последнее, что вы помните, "
    "— огромный ревущий трейлер. Отскребать вас потом от лобового стекла было, надо "
    "сказать, занятием не из лёгких.";

// The rocker on the motorbike: a pass for a friend, a fight for anyone else.
inline constexpr std::string_view rockerOpening =
    "Вы уже подходите к своему району и вдруг слышите сзади звук ревущего мотоцикла.";
// Ends on the prompt for the next move, so only the passages where the player is still on their
// feet close with it.
inline constexpr std::string_view houseOnTheRight =
    " Справа уже виднеется ваш дом. Куда дальше?(Право, прямо)";
// Ends without punctuation; each middle that follows begins with a space or a comma and finishes
// the sentence.
inline constexpr std::string_view rockerKnocksDown = " Рокер сбивает вас мотоциклом";
inline constexpr std::string_view rockerHelps =
    " Вы выручили рокеров, теперь они выручают вас: с ментами у них всё схвачено, и рокер "
    "вручает вам пропуск.";
inline constexpr std::string_view rockerBeatenMiddle =
    " и лезет в драку в своей бронированной косухе, но вам везёт, и вы его одолеваете.";
inline constexpr std::string_view rockerWinsMiddle =
    ", а потом для верности ещё и избивает до беспамятства. Неспокойно нынче на улицах нашего города.";
// A friend of the rockers skips the knock-down piece entirely.
inline constexpr std::string_view rockersPass = join<rockerOpening, rockerHelps, houseOnTheRight>;
inline constexpr std::string_view rockerBeaten =
    join<rockerOpening, rockerKnocksDown, rockerBeatenMiddle, houseOnTheRight>;
// No closing prompt follows this one, unlike the other two rocker passages.
inline constexpr std::string_view rockerWins =
    join<rockerOpening, rockerKnocksDown, rockerWinsMiddle>;

// The knife on the rubbish dump.
inline constexpr std::string_view knifeOpening =
    "Идя по мусорке, вы вдруг чувствуете, что кто-то всадил вам нож под лопатку.";
// Both knife endings begin with a space, since knifeOpening ends on its own full stop.
inline constexpr std::string_view knifeFatalEnding =
    " Недолгие судороги, падение в канаву, и на этом ваша прогулка внезапно заканчивается.";
inline constexpr std::string_view knifeKeptEnding =
    " Немного подумав, вы выдёргиваете его: в хозяйстве пригодится. Куда пойдёте "
    "теперь?(Право, прямо)";
inline constexpr std::string_view knifeFatal = join<knifeOpening, knifeFatalEnding>;
inline constexpr std::string_view knifeKept = join<knifeOpening, knifeKeptEnding>;

// A whole passage that ends on a yes-or-no question, naming the stake in the text itself.
inline constexpr std::string_view armWrestler =
    "Вы идёте вперёд и видите сидящего верзилу. Он предлагает вам померятся силами на руках. "
    "Ставка 30$.Согласитесь?";
inline constexpr std::string_view strangersOffer =
    "К вам подошёл какой-то странный мужичёк и предложил хорошую вещицу всего за 200 баксов, "
    "купите?";

// The thug from the manhole: one fight, two endings.
inline constexpr std::string_view thugFight =
    "Из люка вылез какой-то бомж и стрелой понёсся по улице. Следом вылез здоровенный амбал, "
    "бомжа в упор не заметил, зато заметил вас: подбежал и от души двинул кулаком в лицо. "
    "Драки было не избежать. ";
// Both endings attach to thugFight, which closes on a trailing space.
inline constexpr std::string_view thugWinsEnding = "И вы из неё не вышли победителем.";
inline constexpr std::string_view thugBeatenEnding = "Переступив через тело вы решили пойти...";
inline constexpr std::string_view thugWins = join<thugFight, thugWinsEnding>;
inline constexpr std::string_view thugBeaten = join<thugFight, thugBeatenEnding>;

// These remaining constants stand alone, each the full text of a single rule.
inline constexpr std::string_view hotel =
    "Перед вами огромная гостиница зайдёте в неё или пойдёте да или нет?";
inline constexpr std::string_view streetFight =
    "Вы спокойно идёте по улице и видите уличную драку. Дерутся триады и рокеры. Станете на "
    "сторону триад? Да, нет?";

// Narrated by the rule that also sets health to 0 and ends the turn at once.
inline constexpr std::string_view rockersDen =
    "Вы попали в притон рокеров. Им как раз нужна была мишень. Место мишени, разумеется, "
    "досталось вам, и пара метких выстрелов решила дело. Теперь вам ничего не остается, как "
    "нажать клавишу END.";

// Narrated for a Left press from the start scene.
inline constexpr std::string_view firstMove =
    "Решив, что тишина залог здоровья сворачиваете на лево и попадаете в тёмный, хоть глаз "
    "выколи, переулок. Навстречу вам неспешно идёт какой-то мужик. Ударите его? Да, нет.";

}  // namespace dorvalin::passage::left

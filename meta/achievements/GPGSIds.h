/*
 * Names each achievement identifier as a compile-time constant and repeats them all in one table
 * of name and value pairs. Code that needs a single achievement uses its constant; code that must
 * walk through them uses ALL. A new achievement needs three matching edits: the constant, its row
 * in the table and the table's size. The identifiers are opaque keys compared as exact text, so
 * they must be copied unchanged, including letter case.
 */
#pragma once

#include <array>
#include <string_view>

// The identifiers of the achievements on the play-games service.
namespace GPGSIds {

// The constants share a long common beginning and differ only in their last two characters, so a
// shortened or truncated identifier would no longer tell them apart. This one and
// achievement_firestarter differ only in the case of the final letter, which means a lookup that
// ignores case would mix them up.
inline constexpr std::string_view achievement_days_of_fire = "CgkIt5rMbLsTEAIQBA";
// Ends in two capital letters B; achievement_ballerang ends in B and the digit 8, which is easy to
// misread when comparing by eye.
inline constexpr std::string_view achievement_perfect_polished = "CgkIt5rMbLsTEAIQBB";
inline constexpr std::string_view achievement_you_cant_hide_from_me = "CgkIt5rMbLsTEAIQBC";
inline constexpr std::string_view achievement_perfect_efficiency = "CgkIt5rMbLsTEAIQBD";
inline constexpr std::string_view achievement_cpu_overheat = "CgkIt5rMbLsTEAIQBE";
inline constexpr std::string_view achievement_crowds_lover = "CgkIt5rMbLsTEAIQBF";
inline constexpr std::string_view achievement_sower_of_death = "CgkIt5rMbLsTEAIQBG";
inline constexpr std::string_view achievement_destructive_hobby = "CgkIt5rMbLsTEAIQBH";
// The last character is a capital i. achievement_air_ace ends in a lowercase L and
// achievement_faithful_fan in the digit one, so many fonts show the three almost alike; copy these
// values rather than retyping them.
inline constexpr std::string_view achievement_throwin_master = "CgkIt5rMbLsTEAIQBI";
inline constexpr std::string_view achievement_u19_team_member = "CgkIt5rMbLsTEAIQBJ";
inline constexpr std::string_view achievement_a_good_start = "CgkIt5rMbLsTEAIQBK";
inline constexpr std::string_view achievement_pinocchio = "CgkIt5rMbLsTEAIQBL";
inline constexpr std::string_view achievement_skip_replay = "CgkIt5rMbLsTEAIQBM";
inline constexpr std::string_view achievement_ranking_up = "CgkIt5rMbLsTEAIQBN";
// The last character is the capital letter O, while achievement_clickbot ends in the digit zero.
// Swapping them still compiles, and would silently address the other achievement.
inline constexpr std::string_view achievement_sharpshooter = "CgkIt5rMbLsTEAIQBO";
inline constexpr std::string_view achievement_tough_nut = "CgkIt5rMbLsTEAIQBP";
inline constexpr std::string_view achievement_billionaire = "CgkIt5rMbLsTEAIQBQ";
inline constexpr std::string_view achievement_die_hard = "CgkIt5rMbLsTEAIQBR";
// Ends in a capital S, where achievement_masochist has the digit 5 and achievement_puzzle_master a
// lowercase s.
inline constexpr std::string_view achievement_unstoppable = "CgkIt5rMbLsTEAIQBS";
inline constexpr std::string_view achievement_something_went_wrong = "CgkIt5rMbLsTEAIQBT";
inline constexpr std::string_view achievement_sniper = "CgkIt5rMbLsTEAIQBU";
inline constexpr std::string_view achievement_tactical_foul = "CgkIt5rMbLsTEAIQBV";
inline constexpr std::string_view achievement_training_finished = "CgkIt5rMbLsTEAIQBW";
inline constexpr std::string_view achievement_between_eyes = "CgkIt5rMbLsTEAIQBX";
inline constexpr std::string_view achievement_master_of_disaster = "CgkIt5rMbLsTEAIQBY";
// Ends in a capital Z, the last of the capital endings; achievement_addicted_to_football has the
// lowercase z and achievement_well_paid the digit 2.
inline constexpr std::string_view achievement_bowels_kick = "CgkIt5rMbLsTEAIQBZ";
// From here to achievement_addicted_to_football the final letter is lowercase, and each value
// matches one of the 26 above in everything but that letter's case. Equality tests such as the one
// in AchievementsManager::GetAchievementSaveData are case-sensitive and keep the two groups apart.
inline constexpr std::string_view achievement_firestarter = "CgkIt5rMbLsTEAIQBa";
inline constexpr std::string_view achievement_storeroom_key = "CgkIt5rMbLsTEAIQBb";
inline constexpr std::string_view achievement_trendsetter = "CgkIt5rMbLsTEAIQBc";
inline constexpr std::string_view achievement_welcome_to_the_puzzles = "CgkIt5rMbLsTEAIQBd";
inline constexpr std::string_view achievement_throwin_fanatic = "CgkIt5rMbLsTEAIQBe";
inline constexpr std::string_view achievement_ricochet = "CgkIt5rMbLsTEAIQBf";
inline constexpr std::string_view achievement_journey = "CgkIt5rMbLsTEAIQBg";
inline constexpr std::string_view achievement_master_of_sabotage = "CgkIt5rMbLsTEAIQBh";
inline constexpr std::string_view achievement_selfshots = "CgkIt5rMbLsTEAIQBi";
inline constexpr std::string_view achievement_movie_enthusiast = "CgkIt5rMbLsTEAIQBj";
inline constexpr std::string_view achievement_deal_with_it = "CgkIt5rMbLsTEAIQBk";
inline constexpr std::string_view achievement_air_ace = "CgkIt5rMbLsTEAIQBl";
inline constexpr std::string_view achievement_bad_tactics = "CgkIt5rMbLsTEAIQBm";
inline constexpr std::string_view achievement_burn_them_all = "CgkIt5rMbLsTEAIQBn";
inline constexpr std::string_view achievement_keep_your_nose_clean = "CgkIt5rMbLsTEAIQBo";
inline constexpr std::string_view achievement_perfect_killer = "CgkIt5rMbLsTEAIQBp";
inline constexpr std::string_view achievement_pulled_into_the_game = "CgkIt5rMbLsTEAIQBq";
inline constexpr std::string_view achievement_hard_foul = "CgkIt5rMbLsTEAIQBr";
inline constexpr std::string_view achievement_puzzle_master = "CgkIt5rMbLsTEAIQBs";
inline constexpr std::string_view achievement_strongman = "CgkIt5rMbLsTEAIQBt";
inline constexpr std::string_view achievement_big_shopping = "CgkIt5rMbLsTEAIQBu";
inline constexpr std::string_view achievement_scorer_of_the_week = "CgkIt5rMbLsTEAIQBv";
inline constexpr std::string_view achievement_the_great_master = "CgkIt5rMbLsTEAIQBw";
inline constexpr std::string_view achievement_good_attacker = "CgkIt5rMbLsTEAIQBx";
inline constexpr std::string_view achievement_natural_talent = "CgkIt5rMbLsTEAIQBy";
inline constexpr std::string_view achievement_addicted_to_football = "CgkIt5rMbLsTEAIQBz";
// From here to achievement_target_practice the final character is a digit, running from 0 to 9 in
// declaration order.
inline constexpr std::string_view achievement_clickbot = "CgkIt5rMbLsTEAIQB0";
inline constexpr std::string_view achievement_faithful_fan = "CgkIt5rMbLsTEAIQB1";
inline constexpr std::string_view achievement_well_paid = "CgkIt5rMbLsTEAIQB2";
inline constexpr std::string_view achievement_might_hurt_someone_with_that = "CgkIt5rMbLsTEAIQB3";
inline constexpr std::string_view achievement_carpenters_son = "CgkIt5rMbLsTEAIQB4";
inline constexpr std::string_view achievement_masochist = "CgkIt5rMbLsTEAIQB5";
inline constexpr std::string_view achievement_pyromaniac_expert = "CgkIt5rMbLsTEAIQB6";
inline constexpr std::string_view achievement_headhunter = "CgkIt5rMbLsTEAIQB7";
inline constexpr std::string_view achievement_ballerang = "CgkIt5rMbLsTEAIQB8";
inline constexpr std::string_view achievement_target_practice = "CgkIt5rMbLsTEAIQB9";
// From here on the last but one character is C instead of B, and the final letter starts again at
// A. The last letter alone therefore does not identify an achievement: this value and that of
// achievement_days_of_fire both end in A.
inline constexpr std::string_view achievement_hattrick = "CgkIt5rMbLsTEAIQCA";
// This name is also the beginning of achievement_throwin_master and achievement_throwin_fanatic,
// so a search by name has to compare the whole name and not just a prefix.
inline constexpr std::string_view achievement_throwin = "CgkIt5rMbLsTEAIQCB";
// EnemiesShotWithOneBullet passes this one to the manager when its kill count reaches the
// threshold.
inline constexpr std::string_view achievement_hitman = "CgkIt5rMbLsTEAIQCC";
inline constexpr std::string_view achievement_top_scorer = "CgkIt5rMbLsTEAIQCD";
inline constexpr std::string_view achievement_profligate = "CgkIt5rMbLsTEAIQCE";
inline constexpr std::string_view achievement_the_collector = "CgkIt5rMbLsTEAIQCF";
inline constexpr std::string_view achievement_dronehunter = "CgkIt5rMbLsTEAIQCG";
inline constexpr std::string_view achievement_better_than_creators = "CgkIt5rMbLsTEAIQCH";
inline constexpr std::string_view achievement_terrain_destroyer = "CgkIt5rMbLsTEAIQCI";
inline constexpr std::string_view achievement_empty_ball_machine = "CgkIt5rMbLsTEAIQCJ";
inline constexpr std::string_view achievement_football_killer = "CgkIt5rMbLsTEAIQCK";
inline constexpr std::string_view achievement_wood_on_the_pitch = "CgkIt5rMbLsTEAIQCL";
// The 75th constant, matching the table's declared size. A constant added after it but left out of
// the table still works by name, yet stays invisible to code that walks through ALL.
inline constexpr std::string_view achievement_always_hungry = "CgkIt5rMbLsTEAIQCM";

// One row of ALL. It pairs the constant's own name, as text, with its identifier, because C++
// offers no way here to recover a variable's name at run time. If the array is declared larger
// than its list of rows, the remaining rows are filled with empty views without a compile error;
// too many rows do fail to compile.
struct Constant {
  // Typed by hand as a literal, so the compiler does not check it against the constant beside it.
  // Renaming a constant means changing this text too.
  std::string_view name;
  // Taken from the constant itself, so a changed identifier reaches the table without a second
  // edit. Both views refer to string literals, which live for the whole program, so rows can be
  // copied freely without owning any text.
  std::string_view value;
};

// Every constant, in declaration order: what the library synchronises with.
inline constexpr std::array<Constant, 75> ALL = {{
    {"achievement_days_of_fire", achievement_days_of_fire},
    {"achievement_perfect_polished", achievement_perfect_polished},
    {"achievement_you_cant_hide_from_me", achievement_you_cant_hide_from_me},
    {"achievement_perfect_efficiency", achievement_perfect_efficiency},
    {"achievement_cpu_overheat", achievement_cpu_overheat},
    {"achievement_crowds_lover", achievement_crowds_lover},
    {"achievement_sower_of_death", achievement_sower_of_death},
    {"achievement_destructive_hobby", achievement_destructive_hobby},
    {"achievement_throwin_master", achievement_throwin_master},
    {"achievement_u19_team_member", achievement_u19_team_member},
    {"achievement_a_good_start", achievement_a_good_start},
    {"achievement_pinocchio", achievement_pinocchio},
    {"achievement_skip_replay", achievement_skip_replay},
    {"achievement_ranking_up", achievement_ranking_up},
    {"achievement_sharpshooter", achievement_sharpshooter},
    {"achievement_tough_nut", achievement_tough_nut},
    {"achievement_billionaire", achievement_billionaire},
    {"achievement_die_hard", achievement_die_hard},
    {"achievement_unstoppable", achievement_unstoppable},
    {"achievement_something_went_wrong", achievement_something_went_wrong},
    {"achievement_sniper", achievement_sniper},
    {"achievement_tactical_foul", achievement_tactical_foul},
    {"achievement_training_finished", achievement_training_finished},
    {"achievement_between_eyes", achievement_between_eyes},
    {"achievement_master_of_disaster", achievement_master_of_disaster},
    {"achievement_bowels_kick", achievement_bowels_kick},
    {"achievement_firestarter", achievement_firestarter},
    {"achievement_storeroom_key", achievement_storeroom_key},
    {"achievement_trendsetter", achievement_trendsetter},
    {"achievement_welcome_to_the_puzzles", achievement_welcome_to_the_puzzles},
    {"achievement_throwin_fanatic", achievement_throwin_fanatic},
    {"achievement_ricochet", achievement_ricochet},
    {"achievement_journey", achievement_journey},
    {"achievement_master_of_sabotage", achievement_master_of_sabotage},
    {"achievement_selfshots", achievement_selfshots},
    {"achievement_movie_enthusiast", achievement_movie_enthusiast},
    {"achievement_deal_with_it", achievement_deal_with_it},
    {"achievement_air_ace", achievement_air_ace},
    {"achievement_bad_tactics", achievement_bad_tactics},
    {"achievement_burn_them_all", achievement_burn_them_all},
    {"achievement_keep_your_nose_clean", achievement_keep_your_nose_clean},
    {"achievement_perfect_killer", achievement_perfect_killer},
    {"achievement_pulled_into_the_game", achievement_pulled_into_the_game},
    {"achievement_hard_foul", achievement_hard_foul},
    {"achievement_puzzle_master", achievement_puzzle_master},
    {"achievement_strongman", achievement_strongman},
    {"achievement_big_shopping", achievement_big_shopping},
    {"achievement_scorer_of_the_week", achievement_scorer_of_the_week},
    {"achievement_the_great_master", achievement_the_great_master},
    {"achievement_good_attacker", achievement_good_attacker},
    {"achievement_natural_talent", achievement_natural_talent},
    {"achievement_addicted_to_football", achievement_addicted_to_football},
    {"achievement_clickbot", achievement_clickbot},
    {"achievement_faithful_fan", achievement_faithful_fan},
    {"achievement_well_paid", achievement_well_paid},
    {"achievement_might_hurt_someone_with_that", achievement_might_hurt_someone_with_that},
    {"achievement_carpenters_son", achievement_carpenters_son},
    {"achievement_masochist", achievement_masochist},
    {"achievement_pyromaniac_expert", achievement_pyromaniac_expert},
    {"achievement_headhunter", achievement_headhunter},
    {"achievement_ballerang", achievement_ballerang},
    {"achievement_target_practice", achievement_target_practice},
    {"achievement_hattrick", achievement_hattrick},
    {"achievement_throwin", achievement_throwin},
    {"achievement_hitman", achievement_hitman},
    {"achievement_top_scorer", achievement_top_scorer},
    {"achievement_profligate", achievement_profligate},
    {"achievement_the_collector", achievement_the_collector},
    {"achievement_dronehunter", achievement_dronehunter},
    {"achievement_better_than_creators", achievement_better_than_creators},
    {"achievement_terrain_destroyer", achievement_terrain_destroyer},
    {"achievement_empty_ball_machine", achievement_empty_ball_machine},
    {"achievement_football_killer", achievement_football_killer},
    {"achievement_wood_on_the_pitch", achievement_wood_on_the_pitch},
    {"achievement_always_hungry", achievement_always_hungry},
}};

}  // namespace GPGSIds

// A short descriptive phrase for a player ("pacy goalscorer", "veteran international",
// "<%comp#1-short> star"), inserted through "player_description" placeholders. It is
// judged once from the player's ratings, attributes, statistics and age and kept as two
// 32-bit flag words, plus the competition he starred in; the words travel as one 64-bit
// value (word A the low half), the competition never.
#pragma once

#include "foundation/text_template.h"

#include <cstdint>

class CLUB;
class ACTUAL_COMP;
class PERSON;

// The flags of the two words: A the position and weakness flags, B the position and
// strength flags.
namespace description_flags {
// Word A.
constexpr uint32_t goalkeeper = 1u << 24;
constexpr uint32_t full_back = 1u << 25;
// Set instead of B's versatile flag by the weakness judgement.
constexpr uint32_t versatile_weakness = 1u << 23;
// Word B.
constexpr uint32_t central_defender = 1u << 2;
constexpr uint32_t holding_midfielder = 1u << 3;
constexpr uint32_t central_midfielder = 1u << 4;
constexpr uint32_t attacking_midfielder = 1u << 5;
constexpr uint32_t attacker = 1u << 6;
constexpr uint32_t versatile = 1u << 7;
constexpr uint32_t stamina = 1u << 8;
constexpr uint32_t passer = 1u << 9;
constexpr uint32_t tackler = 1u << 10;
constexpr uint32_t strong = 1u << 11;
constexpr uint32_t technical = 1u << 12;
constexpr uint32_t hard_worker = 1u << 13;
constexpr uint32_t anticipation = 1u << 14;
constexpr uint32_t exciting = 1u << 16;
constexpr uint32_t flair = 1u << 17;
constexpr uint32_t scorer = 1u << 18;
constexpr uint32_t poacher = 1u << 19;
constexpr uint32_t mobile = 1u << 20;
constexpr uint32_t pacy = 1u << 21;
constexpr uint32_t acceleration = 1u << 22;
constexpr uint32_t ball_winner = 1u << 23;
constexpr uint32_t known_player = 1u << 24;
constexpr uint32_t central = 1u << 25;
constexpr uint32_t veteran = 1u << 26;
constexpr uint32_t experienced = 1u << 27;
constexpr uint32_t international = 1u << 28;
constexpr uint32_t youngster = 1u << 29;
constexpr uint32_t star = 1u << 30;
} // namespace description_flags

class PLAYER_DESCRIPTION : public STRING_CLIENT
{
public:
    PLAYER_DESCRIPTION() = default;
    PLAYER_DESCRIPTION(uint32_t word_a, uint32_t word_b) : word_a(word_a), word_b(word_b) {}
    // The two words as they are streamed; no star competition.
    explicit PLAYER_DESCRIPTION(uint64_t flags)
        : word_a(static_cast<uint32_t>(flags)), word_b(static_cast<uint32_t>(flags >> 32))
    {
    }
    PLAYER_DESCRIPTION(const PLAYER_DESCRIPTION &) = default;
    PLAYER_DESCRIPTION &operator=(const PLAYER_DESCRIPTION &) = default;

    // The phrase, translated; the answer is its grammatical class for the languages that
    // inflect. A format holding "default" turns an empty phrase into "player".
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "player_description"; }

    // The strengths the media see in a real player with playing data and statistics
    // (nothing for anyone else, or while there are no media).
    void describe_player(const PERSON *person, const PERSON *viewer);
    // The phrase flags that the player's record alone gives the club, for a player whom
    // no one there rates highly enough to look closer.
    void describe_player_by_record(const PERSON *person, const CLUB *club);
    // His weaknesses, as a coach's unfavourable report reads them, in word A.
    void describe_player_weaknesses(const PERSON *person, const PERSON *viewer);

    // Both words as one value, word A the low half: the stream form.
    uint64_t get_flags() const { return (static_cast<uint64_t>(word_b) << 32) | word_a; }
    uint32_t get_word_a() const { return word_a; }
    uint32_t get_word_b() const { return word_b; }
    ACTUAL_COMP *get_star_comp() const { return star_comp; }
    void set_star_comp(ACTUAL_COMP *comp) { star_comp = comp; }

private:
    uint32_t word_a = 0;
    uint32_t word_b = 0;
    ACTUAL_COMP *star_comp = nullptr;
};

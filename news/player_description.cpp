/*
 * Judges a player from his ratings, statistics, age and caps, and turns the result into a short
 * translated phrase. A describe call fills the flag words word_a and word_b through a JUDGEMENT
 * built for that call, with many thresholds shifted by random draws. The strengths pass may also
 * set star_comp, the competition the star phrase names. get_text draws nothing: it reads the
 * stored flags in a fixed priority, so a describe call has to come first. Cleared flags give the
 * plain word "player".
 */
#include "news/player_description.h"

#include "competitions/actual_comp.h"
#include "competitions/player_stats_info.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/playing_data.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "managers/media_manager.h"

#include <cstring>

namespace {

using namespace description_flags;

// The playing-data items the judgements read: position and side ratings, then attributes.
namespace items {
// Several names here, such as stamina, flair and central, also exist as flags in
// description_flags. The items:: prefix selects the index into the playing data; the bare name is
// a flag bit.
constexpr int32_t goalkeeper = 0;
constexpr int32_t sweeper = 1;
constexpr int32_t defender = 2;
constexpr int32_t defensive_midfielder = 3;
constexpr int32_t midfielder = 4;
constexpr int32_t attacking_midfielder = 5;
constexpr int32_t attacker = 6;
constexpr int32_t right_side = 9;
constexpr int32_t left_side = 10;
constexpr int32_t central = 11;
constexpr int32_t dribbling = 13;
constexpr int32_t movement = 18;
constexpr int32_t passing = 19;
constexpr int32_t tackling = 21;
constexpr int32_t anticipation = 29;
constexpr int32_t positioning = 32;
constexpr int32_t technique = 36;
constexpr int32_t flair = 39;
constexpr int32_t work_rate = 42;
constexpr int32_t acceleration = 47;
constexpr int32_t stamina = 50;
constexpr int32_t pace = 51;
constexpr int32_t jumping = 52;
constexpr int32_t dirtiness = 54;
constexpr int32_t consistency = 57;
constexpr int32_t aggression = 58;
constexpr int32_t natural_fitness = 63;
} // namespace items

// Compared for equality by rated_top, so a position rated 19 sets no position flag.
constexpr int32_t top_rating = 20;
constexpr int32_t side_rating = 15;
// The rating sum over the outfield positions and sides that makes a player versatile.
constexpr int32_t versatile_sum = 110;
constexpr double default_rating = 6.5;
// The statistics categories the judgements read: the season's and the whole record.
constexpr int32_t season = 1;
constexpr int32_t career = 5;

// What one judgement reads of a player, and its own generator.
class JUDGEMENT
{
public:
    // Keeps references only, so a judgement must not outlive the player and statistics it was
    // given.
    JUDGEMENT(const ACTUAL_PLAYER &player, const PLAYER_STATS_INFO &stats) : player(player), stats(stats) {}

    int32_t value(int32_t item) const { return player.get_data_value(item); }
    bool rated_top(int32_t item) const { return value(item) == top_rating; }
    double stat(int32_t index, int32_t category = season) const
    {
        return stats.get_stat(index, category, default_rating);
    }
    // A draw from 0 to n-1; none, and 0, for n of 0 or below.
    int32_t draw(int32_t n) { return n > 0 ? random.get_number(n) : 0; }
    // A draw from -50 to 0.
    int32_t draw_negative() { return random.get_number(-50); }
    // The player's fitness on a scale of 1,000.
    int32_t fitness() const { return player.get_fitness(false) / 10; }

    // The position flags both judgements set; the goalkeeper and central flags only when
    // strengths are judged.
    void set_positions(uint32_t &word_a, uint32_t &word_b, bool strengths) const
    {
        // A player with either side at 15 or more is not narrow: a midfielder rated 20 with a
        // right side of 15 gets no central_midfielder flag.
        const bool narrow = value(items::left_side) < side_rating && value(items::right_side) < side_rating;
        if (strengths && rated_top(items::goalkeeper))
            word_a |= goalkeeper;
        // One top side is enough. A defender with top ratings both on a side and in the centre
        // gets this flag and central_defender; get_text then prefers the central one.
        if (rated_top(items::defender) && (rated_top(items::right_side) || rated_top(items::left_side)))
            word_a |= full_back;
        if (rated_top(items::defender) && rated_top(items::central))
            word_b |= central_defender;
        if (rated_top(items::defensive_midfielder) && narrow)
            word_b |= holding_midfielder;
        if (rated_top(items::midfielder) && narrow)
            word_b |= central_midfielder;
        if (rated_top(items::attacking_midfielder))
            word_b |= attacking_midfielder;
        if (rated_top(items::attacker))
            word_b |= attacker;
        if (strengths && rated_top(items::central) && narrow)
            word_b |= central;
        // Nine ratings are added, so the average must exceed about 12.2: nine ratings of 13 make
        // 117 and pass, nine of 12 make 108 and do not.
        int32_t sum = 0;
        for (const int32_t item : {items::sweeper, items::defender, items::defensive_midfielder,
                                   items::midfielder, items::attacking_midfielder, items::attacker,
                                   items::right_side, items::left_side, items::central})
            sum += value(item);
        if (sum > versatile_sum) {
            if (strengths)
                word_b |= versatile;
            else
                word_a |= versatile_weakness;
        }
    }

    const ACTUAL_PLAYER &player;
    const PLAYER_STATS_INFO &stats;
    RANDOM random;
};

// Gives a player only when he has both playing data and statistics, so callers need to test just
// the returned pointer before using stats.
const ACTUAL_PLAYER *described_player(const PERSON *person, const PLAYER_STATS_INFO *&stats)
{
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(const_cast<PERSON *>(person));
    stats = player && player->get_playing_data() ? player->get_stats_info() : nullptr;
    return stats ? player : nullptr;
}

// The language number that decides how the phrase's class is given.
int32_t language_number()
{
    // Without a database or language the number is 0, which matches neither language get_text
    // treats specially, so the class stays 0.
    const DATABASE *database = get_database();
    const LANGUAGE *language = database ? database->get_current_language() : nullptr;
    return language ? language->get_unique_id() : 0;
}

} // namespace

// Clears the old description before anything can fail, so an early return leaves a valid empty
// one. The order inside matters: positions come first because the age limits depend on the
// goalkeeper flag, and the caps test comes last because it depends on the age flags.
void PLAYER_DESCRIPTION::describe_player(const PERSON *person, const PERSON *viewer)
{
    word_a = 0;
    word_b = 0;
    star_comp = nullptr;
    const PLAYER_STATS_INFO *stats = nullptr;
    const ACTUAL_PLAYER *player = described_player(person, stats);
    MEDIA_MANAGER *media = get_media_manager();
    if (!player || !media)
        return;
    JUDGEMENT j(*player, *stats);
    j.set_positions(word_a, word_b, true);

    // Not read by any phrase: a capped scorer who is fit.
    if (player->get_international_goals() > j.draw(3) && !player->is_injured())
        word_b |= known_player;
    // The draw adds 0 to 2, so 18 always passes, 16 passes only on a draw of 0, and 15 never does.
    if (j.value(items::stamina) > 15 + j.draw(3))
        word_b |= stamina;
    {
        // The bonus counts only once statistic 25 exceeds 180. With statistic 15 at 80 and
        // statistic 36 at 0.2 it is 15 + 10 = 25, so passing of 15 gives 40 and beats draws of 0
        // to 39. With statistic 15 at 40 the first part is -25 and lowers the chance instead.
        const int32_t whole_15 = static_cast<int32_t>(j.stat(15));
        double bonus = 0;
        if (j.stat(25) > 180)
            bonus = (whole_15 > 10 ? whole_15 - 65 : 0) + j.stat(36) * 50;
        if (j.value(items::passing) + bonus > j.draw(50))
            word_b |= passer;
    }
    if (j.stat(43) > 8)
        word_b |= ball_winner;
    // Two separate draws from 0 to 49 must both be beaten, so even ratings of 20 often fail here.
    if (j.value(items::positioning) > j.draw(50) && j.value(items::tackling) > j.draw(50)) {
        // With a positive statistic 43, its whole part must beat 5 to 14: 15 always passes, 5
        // never. Without one, positioning and a statistic 25 above 150 times statistic 8 decide
        // instead.
        const double wins = j.stat(43);
        const bool tackles =
            wins > 0 ? static_cast<int32_t>(wins) > 5 + j.draw(10)
                     : j.value(items::positioning) > 15 + j.draw(5) && j.stat(25) > 150 * j.stat(8);
        if (tackles)
            word_b |= tackler;
    }
    if (j.value(items::jumping) > 15 + j.draw(5))
        word_b |= strong;
    // The attributes share one threshold but each takes its own draw of 0 to 4, so the flags are
    // independent: 20 always passes, 16 only on a draw of 0.
    const struct
    {
        int32_t item;
        uint32_t flag;
    } attributes[] = {{items::technique, technical},       {items::work_rate, hard_worker},
                      {items::anticipation, anticipation}, {items::flair, flair},
                      {items::movement, mobile},           {items::pace, pacy},
                      {items::acceleration, acceleration}};
    for (const auto &attribute : attributes)
        if (j.value(attribute.item) > 15 + j.draw(5))
            word_b |= attribute.flag;
    // A player who is no jumper may still be strong by his consistency.
    if (!(word_b & strong) && j.value(items::consistency) > 16 + j.draw(3))
        word_b |= strong;
    // The rating must beat 14 to 17 and statistic 46 must beat 7.5 to 9.4, so dribbling alone is
    // not enough.
    if (j.value(items::dribbling) > 14 + j.draw(4) && j.stat(46) > 7.5 + j.draw(20) * 0.1)
        word_b |= exciting;
    // Reputation lowers the bar: at 8,000, statistic 25 must exceed 1400 - 800 = 600. Career
    // statistic 2 must also exceed 50 to 70 per cent of career statistic 0, so 100 in the latter
    // needs more than 50, 60 or 70 in the former.
    if (j.stat(25) > 1400 - player->get_current_reputation() / 10 &&
        j.stat(0, career) * (0.5 + j.draw(3) * 0.1) < j.stat(2, career))
        word_b |= scorer;
    if (j.stat(47) < 3 && j.stat(51) > 50 && j.stat(0) > 3 * j.stat(2))
        word_b |= poacher;
    // The flag and the competition are set together, because get_text names star_comp in the star
    // phrase.
    if (ACTUAL_COMP *comp = media->get_starring_tournament(const_cast<PERSON *>(person))) {
        word_b |= star;
        star_comp = comp;
    }

    // Keepers age later: they are experienced from 33 to 38 and veterans from 39, against 30 to 34
    // and from 35 for others. The two flags exclude each other, and no keeper is called a
    // youngster.
    const int32_t age = person->get_age(nullptr);
    const bool keeper = (word_a & goalkeeper) != 0;
    if (keeper ? age > 38 : age > 34)
        word_b |= veteran;
    else if (keeper ? age >= 33 : age >= 30)
        word_b |= experienced;
    if (!keeper && age < 23)
        word_b |= youngster;
    if ((word_b & (veteran | experienced)) && person->get_international_caps() > 10)
        word_b |= international;
}

// The counterpart of describe_player: it replaces the same two words, so one object holds either
// strengths or weaknesses. Most weaknesses are numbered bits of word_a, while word_b receives
// position flags. It needs no media manager.
void PLAYER_DESCRIPTION::describe_player_weaknesses(const PERSON *person, const PERSON *viewer)
{
    word_a = 0;
    word_b = 0;
    const PLAYER_STATS_INFO *stats = nullptr;
    const ACTUAL_PLAYER *player = described_player(person, stats);
    if (!player)
        return;
    JUDGEMENT j(*player, *stats);
    j.set_positions(word_a, word_b, false);
    // Read from the rating itself, since set_positions leaves the goalkeeper flag unset when
    // weaknesses are judged.
    const bool outfield = j.value(items::goalkeeper) < top_rating;

    // All three parts must hold. With statistic 0 at 20, the last needs three times statistic 12
    // plus statistic 11 to exceed 10: 3 and 2 give 11 and pass.
    if (j.value(items::technique) < 5 + j.draw(4) &&
        (j.value(items::aggression) > 15 || j.value(items::dirtiness) < 6) &&
        j.stat(0) * 0.5 < j.stat(12) * 3 + j.stat(11))
        word_a |= 1u << 0;
    {
        // The span sets how far the stamina bar can rise above 8. It is 4, 7, 8 or 11, so stamina
        // of 7 or less always counts for an outfield player, and 18 or more never does.
        int32_t span = j.fitness() > 500 + j.draw(1000) ? 8 : 4;
        if (j.value(items::natural_fitness) < j.draw(12))
            span += 3;
        if (j.value(items::stamina) < 8 + j.draw(span) && outfield)
            word_a |= 1u << 1;
    }
    {
        // Mirrors the passer bonus with the sign turned, then lowers the bar by 0 to 50. With
        // statistic 15 at 40 and statistic 36 at 0, expected is 30, and passing of 10 is flagged
        // on draws from -19 to 0. With expected at 0, a passing rating of 1 or more is never
        // flagged.
        const int32_t whole_15 = static_cast<int32_t>(j.stat(15));
        int32_t expected = 0;
        if (j.stat(25) > 180)
            expected = (whole_15 > 10 ? 70 - whole_15 : 0) + static_cast<int32_t>(j.stat(36)) * -50;
        if (j.value(items::passing) < expected + j.draw_negative())
            word_a |= 1u << 10;
    }
    if (j.value(items::positioning) < j.draw_negative() && j.value(items::tackling) < j.draw_negative() &&
        j.stat(43) > 0 && static_cast<int32_t>(j.stat(43)) < j.draw(10))
        word_a |= 1u << 11;
    if (j.fitness() > 750 + j.draw(500))
        word_a |= 1u << 3;
    // The draw runs from 0 to 14, so jumping of 14 or more is never a weakness, while 5 is one on
    // draws of 6 to 14.
    if (j.value(items::jumping) < j.draw(15))
        word_a |= 1u << 12;
    if (outfield && j.value(items::technique) < j.draw(10))
        word_a |= 1u << 13;
    if (outfield && j.value(items::work_rate) < j.draw(12))
        word_a |= 1u << 14;
    if (j.value(items::anticipation) < j.draw_negative())
        word_a |= 1u << 15;
    // The two ratings are added against a bar of 25 to 44: a sum of 45 always counts, one of 25
    // never.
    if (outfield && j.value(items::dirtiness) + j.value(items::aggression) > 25 + j.draw(20))
        word_a |= 1u << 16;
    // The draw lowers the bar to between 3 and 12, so a rating of 2 or less always counts and 12
    // or more never does.
    if (j.value(items::consistency) < 12 - j.draw(10))
        word_a |= 1u << 17;
    // A good dribbler whose statistic 46 falls short of his rating: dribbling of 20 expects 5.6. A
    // statistic of 0 is left out, so a player without a record is not blamed.
    if (j.value(items::defender) <= 14 && j.value(items::dribbling) > 14 + j.draw(4) && j.stat(46) > 0 &&
        j.value(items::dribbling) * 0.28 > j.stat(46))
        word_a |= 1u << 18;
    if (j.value(items::flair) > 13 + j.draw(5))
        word_a |= 1u << 19;
    // With dribbling 10 and statistic 51 at 30 the right side is 30, so draws of 11 to 19 pass.
    // Career statistic 2 must also stay below 35 per cent of career statistic 0.
    if (j.stat(25) > 180 && 20 + j.draw(20) > j.value(items::dribbling) + j.stat(51) - 10 &&
        j.stat(0, career) * 0.35 > j.stat(2, career))
        word_a |= 1u << 20;
    if (j.stat(47) < 3 && j.stat(51) > 50)
        word_a |= 1u << 21;
    // The second test scales with ability: at 150 the limit is 10, so movement of 9 counts
    // although it is above 6.
    if (j.value(items::movement) <= 6 || j.value(items::movement) < player->get_current_ability() / 15)
        word_a |= 1u << 22;
}

// Picks one phrase by the first test that matches, so the order of the branches is the priority:
// star, goalkeeper, attacker, midfielder, full-back, central defender, then age and caps. Returns
// the class for the phrase: language 24 starts at 1, language 15 takes the phrase's own, and
// others get 0.
uint8_t PLAYER_DESCRIPTION::get_text(RAW_STRING &output, const char *format) const
{
    const int32_t language = language_number();
    // The class the phrase starts with, and the one a phrase sets for the language that
    // inflects by it.
    uint8_t answer = language == 24 ? 1 : 0;
    const auto with_class = [&answer, language](uint8_t k) {
        if (language == 15)
            answer = k;
    };
    // True only when all the given flags are set, so a combined mask asks for every one of them.
    const auto has_b = [this](uint32_t flags) { return (word_b & flags) == flags; };
    const uint64_t value = get_flags();
    const char *phrase = nullptr;

    if (has_b(star)) {
        // The translated text carries a slot numbered 1, which insert_client fills with the
        // competition, so the translation has to come first.
        output.translate("<%comp#1-short> star", 0);
        if (star_comp)
            output.insert_client(1, star_comp, 0);
        return answer;
    }
    if (word_a & goalkeeper) {
        // A keeper of 39 or more carries veteran instead of experienced, so he is plainly a
        // "goalkeeper".
        phrase = has_b(experienced) ? "experienced goalkeeper" : "goalkeeper";
    } else if (has_b(attacker)) {
        // Combinations are tested before their parts: with scorer alone tried first, the pacy and
        // poacher phrases could never be reached.
        if (has_b(pacy | poacher | scorer)) {
            phrase = "deadly attacker";
            with_class(1);
        } else if (has_b(pacy | scorer)) {
            // The variant comes from the remainder of the flags, not a draw, so an unchanged
            // description keeps its wording each time it is printed.
            phrase = value % 3 == 1 ? "pacy hitman" : "pacy goalscorer";
            with_class(1);
        } else if (has_b(poacher | scorer)) {
            phrase = "goalpoacher";
            with_class(4);
        } else if (has_b(scorer)) {
            const bool hitman = value % 4 == 1;
            phrase = hitman ? "hitman" : "prolific striker";
            with_class(hitman ? 1 : 3);
        } else if (has_b(mobile | hard_worker)) {
            phrase = "dynamic forward";
            with_class(4);
        } else if (has_b(pacy | strong)) {
            phrase = "powerhouse forward";
            with_class(4);
        } else if (has_b(strong)) {
            phrase = "powerful forward";
            with_class(4);
        } else if (has_b(technical | passer)) {
            phrase = "creative forward";
            with_class(4);
        } else if (has_b(exciting)) {
            phrase = "exciting forward";
            with_class(4);
        } else if (has_b(technical)) {
            phrase = "skilful attacker";
            with_class(1);
        } else {
            phrase = "striker";
        }
    } else if (word_b & (holding_midfielder | central_midfielder | attacking_midfielder)) {
        // Any one of the three midfield flags leads here, unlike the has_b tests, which need every
        // flag.
        if (has_b(scorer)) {
            phrase = has_b(passer | ball_winner) ? "inspirational midfielder" : "free-scoring midfielder";
            // Assigned directly instead of through with_class, so it also replaces the 1 that
            // language 24 started with.
            answer = 0;
        } else if (has_b(passer | central)) {
            phrase = "playmaker";
            with_class(1);
        } else if (has_b(ball_winner)) {
            phrase = "ball-winner";
            with_class(1);
        } else if (has_b(mobile | hard_worker | stamina)) {
            phrase = "dynamic midfielder";
            with_class(1);
        } else if (has_b(hard_worker)) {
            phrase = "hard working midfielder";
            with_class(1);
        } else if (has_b(strong)) {
            phrase = "reliable midfielder";
            with_class(1);
        } else if (has_b(pacy)) {
            phrase = "pacy midfielder";
            with_class(1);
        } else {
            phrase = "midfielder";
        }
    } else if ((word_a & full_back) && !has_b(central_defender)) {
        // Reached only without the central_defender flag; a player with both is described by the
        // next branch.
        if (has_b(pacy)) {
            phrase = "pacy full-back";
            with_class(1);
        } else if (has_b(exciting)) {
            phrase = "exciting full-back";
            with_class(1);
        } else {
            phrase = "full-back";
        }
    } else if (has_b(central_defender)) {
        if (has_b(pacy)) {
            phrase = "pacy defender";
            with_class(1);
        } else if (has_b(technical | passer)) {
            phrase = "cultured defender";
            with_class(1);
        } else {
            phrase = "defender";
        }
    } else if (has_b(youngster)) {
        // No position phrase applied, as for a player whose only top rating is sweeper. Age and
        // caps decide, and the pairs with international come before the single flags so that they
        // are not hidden.
        phrase = "youngster";
    } else if (has_b(international | veteran)) {
        phrase = "veteran international";
    } else if (has_b(international | experienced)) {
        phrase = "experienced international";
    } else if (has_b(international)) {
        phrase = "international";
    } else if (has_b(veteran)) {
        phrase = "veteran player";
    } else if (has_b(experienced)) {
        phrase = "experienced player";
    } else {
        phrase = "player";
    }
    output.translate(phrase, 0);
    // If the translation is empty, a format containing "default" asks for the plain word instead.
    // The null test must come before strstr, which needs a valid string.
    if (output.is_empty() && format && std::strstr(format, "default"))
        output.translate("player", 0);
    return answer;
}

void PLAYER_DESCRIPTION::describe_player_by_record(const PERSON *person, const CLUB *club)
{
    word_a = 0;
    word_b = 0;
    star_comp = nullptr;
}

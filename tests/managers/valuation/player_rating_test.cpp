#include "managers/valuation/player_rating.h"

#include "competitions/player_stats_info.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "managers/player_valuation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using namespace position_flags;
namespace vc = value_criteria;
namespace pi = playing_items;

// A real player whose ratings, fitness and statistics the test sets. Every rating and
// attribute is 10 until a test says otherwise, but for goal: at 10 there he would count as
// a goalkeeper wherever he is rated.
class TEST_PLAYER : public ACTUAL_PLAYER
{
public:
    TEST_PLAYER()
    {
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            data.set_item(item, 10);
        data.set_item(playing_items::goalkeeper, 1);
        set_fitness(10000);
        set_match_fitness(10000);
    }

    uint8_t get_data_value(int32_t item) const override { return static_cast<uint8_t>(data.get_item(item)); }
    PLAYING_DATA *get_playing_data() const override { return with_data ? &data : nullptr; }
    int16_t get_fatigue() const override { return fatigue; }
    const PLAYER_STATS_INFO *get_stats_info() const override { return stats; }
    uint8_t get_language_level(const LANGUAGE *language, bool use_kept_value) const override
    {
        return language_level;
    }

    void set_ratings(std::initializer_list<std::pair<int32_t, int8_t>> ratings)
    {
        for (const auto &[item, value] : ratings)
            data.set_item(item, value);
    }
    // Every position and side rating at once.
    void set_all_ratings(int8_t value)
    {
        for (int32_t item = pi::goalkeeper; item <= pi::central; ++item)
            data.set_item(item, value);
    }
    // Today is 1 July 2000.
    void set_age(int32_t years)
    {
        QV_SHORT_DATE birth;
        birth.set_date(1, 0, static_cast<uint16_t>(2000 - years), 0);
        set_date_of_birth(birth);
    }

    mutable PLAYING_DATA data;
    bool with_data = true;
    int16_t fatigue = 0;
    const PLAYER_STATS_INFO *stats = nullptr;
    uint8_t language_level = 10;
};

class PlayerRating : public testing::Test
{
protected:
    PlayerRating()
    {
        QV_DATE today;
        today.set_date(1, 6, 2000, 0);
        database.set_current_date(today);
        player.set_age(25);
    }

    int32_t rate(uint16_t position, uint32_t criteria) const
    {
        return as_player().get_value_to_club(position, criteria, nullptr, nullptr, nullptr, -1, 0, 0, 0, 0,
                                             0);
    }
    int32_t score(uint16_t position, uint32_t criteria, uint16_t alt_position = 0) const
    {
        return get_position_score(player, position, criteria, alt_position, false);
    }

    // The player view: the real person has a valuation of the same name.
    const PLAYER &as_player() const { return player; }

    DATABASE database;
    TEST_PLAYER player;
};

} // namespace

TEST_F(PlayerRating, PositionScoresFollowTheRatingsOfTheSlot)
{
    // Under 0x200 the side term is a flat 50.
    const struct
    {
        const char *name;
        std::initializer_list<std::pair<int32_t, int8_t>> ratings;
        uint16_t position;
        int32_t score;
    } cases[] = {
        {"keeper rated 20 in goal", {{pi::goalkeeper, 20}}, goalkeeper, 100 + 50},
        {"keeper rated 10 in goal", {{pi::goalkeeper, 10}}, goalkeeper, -200 + 50},
        {"natural keeper up front", {{pi::goalkeeper, 20}}, attacker, -200 + 50},
        {"sweeper 9, able elsewhere", {{pi::sweeper, 9}, {pi::attacker, 15}}, sweeper, -10 + 50},
        {"sweeper 9, no natural position", {{pi::sweeper, 9}}, sweeper, -100 - 10 + 50},
        // Pulled five below his own midfield rating, the index is held at the table's end.
        {"midfielder far better behind",
         {{pi::midfielder, 2}, {pi::attacking_midfielder, 10}, {pi::defensive_midfielder, 1}},
         midfielder | centre,
         -150 + 50},
        {"wide attacker on the right",
         {{pi::attacker, 12},
          {pi::attacking_midfielder, 10},
          {pi::midfielder, 20},
          {pi::right_side, 20},
          {pi::left_side, 20}},
         attacker | right,
         100 + 50},
        {"wide attacker on the left",
         {{pi::attacker, 12},
          {pi::attacking_midfielder, 10},
          {pi::midfielder, 20},
          {pi::right_side, 20},
          {pi::left_side, 20}},
         attacker | left,
         50 + 50},
        // A damaged world's rating above 20 reads the top of the table.
        {"rating out of range", {{pi::defender, 40}, {pi::attacker, 15}}, defender, 100 + 50},
    };
    for (const auto &c : cases) {
        player.set_all_ratings(5);
        player.set_ratings(c.ratings);
        EXPECT_EQ(score(c.position, vc::plain_side), c.score) << c.name;
    }
}

TEST_F(PlayerRating, SecondPositionIsBlendedOnlyWhenItDiffers)
{
    player.set_ratings({{pi::attacker, 12},
                        {pi::attacking_midfielder, 10},
                        {pi::midfielder, 20},
                        {pi::right_side, 20},
                        {pi::left_side, 20}});
    // On the right: T[20] + Right Side 20 × 10 - 100; on the left T[15] + 100.
    EXPECT_EQ(score(attacker | right, 0), 200);
    EXPECT_EQ(score(attacker | right, 0, attacker | right), 200);
    EXPECT_EQ(score(attacker | right, 0, attacker | left), (150 + 2 * 200) / 3);
    // The flat side terms leave the second position out.
    EXPECT_EQ(score(attacker | right, vc::plain_side, attacker | left), 150);
    // Criteria of exactly 0x800 answer the position score and nothing else; one more bit
    // brings the quality in.
    player.set_current_reputation(5000);
    EXPECT_EQ(rate(attacker | right, vc::position_score_only), 200);
    EXPECT_EQ(rate(attacker | right, vc::position_score_only | vc::national_reputation), 200 * 100);
}

TEST_F(PlayerRating, FitnessAfterFatigueDecidesTheFitnessTerm)
{
    // Position 0: 100 for the position and 100 for the side; no quality components.
    const struct
    {
        int16_t fitness;
        int16_t fatigue;
        int32_t age;
        int32_t value;
    } cases[] = {
        {10000, 500, 25, 200},
        {5750, 0, 25, 200 + 5750 * 3 / 100 - 280},
        {5749, 0, 25, 5749 + 100 * 200 - 25000},
        {3500, 0, 25, 3500 + 100 * 200 - 25000},
        {3499, 0, 25, 3499 + 100 * 200 - 25000 - 500000},
        // Past 900 fatigue tells by age: 300² / (625 / -12) at 25.
        {10000, 1200, 25, 200 + (9300 - 1730) * 3 / 100 - 280},
        // A child of three has no such term (its divisor would be 0).
        {10000, 1200, 3, 200 + (9300 - 10000) / 100},
    };
    for (const auto &c : cases) {
        player.set_fitness(c.fitness);
        player.set_match_fitness(c.fitness);
        player.fatigue = c.fatigue;
        player.set_age(c.age);
        EXPECT_EQ(rate(0, 0), c.value) << c.fitness << " " << c.fatigue << " " << c.age;
    }
}

TEST_F(PlayerRating, FixedRefusalsComeFirst)
{
    player.set_current_reputation(1000);
    const struct
    {
        const char *name;
        bool with_data;
        int32_t age;
        uint32_t criteria;
        int32_t min_value;
        int32_t strict;
        int32_t refusal;
    } cases[] = {
        {"no playing data", false, 25, 0, -1, 0, value_refusals::unusable},
        {"43 for a senior judgement", true, 43, vc::senior_judgement, -1, 0, value_refusals::too_old},
        {"42 for a senior judgement", true, 42, vc::senior_judgement, -1, 0, 0},
        {"24 when under 24 is asked", true, 24, vc::under_24_only, -1, 0, value_refusals::unusable},
        {"23 when under 24 is asked", true, 23, vc::under_24_only, -1, 0, 0},
        // National reputation 1000 runs at 20 × 200 = 4000.
        {"below the floor", true, 25, vc::national_reputation, 4001, 0, value_refusals::unusable},
        {"at the floor", true, 25, vc::national_reputation, 4000, 0, 0},
        {"strict floor of 0", true, 25, vc::national_reputation, -1, 1, 0},
    };
    for (const auto &c : cases) {
        player.with_data = c.with_data;
        player.set_age(c.age);
        const int32_t value = as_player().get_value_to_club(0, c.criteria, nullptr, nullptr, nullptr,
                                                            c.min_value, 0, 0, 0, 0, c.strict);
        if (c.refusal != 0)
            EXPECT_EQ(value, c.refusal) << c.name;
        else
            EXPECT_GT(value, 0) << c.name;
        if (c.min_value < 0 && c.strict == 0) {
            const int32_t quick =
                player.get_quick_value_to_club(0, c.criteria, nullptr, nullptr, nullptr, -1, 0, 0, 0, 0, 0);
            EXPECT_EQ(quick < 0 ? quick : 0, c.refusal) << c.name << " (quick)";
        }
    }
}

TEST_F(PlayerRating, QuickFormWeighsTheSlotByCurrentAbility)
{
    player.set_current_ability(150);
    player.set_ratings({{pi::goalkeeper, 20}});
    const auto quick = [this](uint16_t position, uint32_t criteria) {
        return player.get_quick_value_to_club(position, criteria, nullptr, nullptr, nullptr, -1, 0, 0, 0, 0,
                                              0);
    };
    EXPECT_EQ(quick(goalkeeper, vc::plain_side), 150 * 150);
    EXPECT_EQ(quick(goalkeeper, vc::position_score_only), 100 + 100);
    player.set_ratings({{pi::goalkeeper, 10}});
    EXPECT_EQ(quick(goalkeeper, vc::plain_side), (500 - 150) * -150);
    // The wide attacker is looked up by his Attacker rating alone.
    player.set_all_ratings(5);
    player.set_ratings({{pi::attacker, 12}, {pi::midfielder, 20}, {pi::right_side, 20}});
    EXPECT_EQ(get_position_score(player, attacker | right, vc::plain_side, 0, true), 20 + 50);
}

TEST_F(PlayerRating, VersatileYoungPlayersEarnABonus)
{
    player.set_current_reputation(5000);
    const uint32_t base = vc::national_reputation | vc::no_fitness;
    // Eight halved ratings: four of 10 and four of 9 make 36, one fewer 10 makes 35.
    const struct
    {
        int8_t fourth;
        int32_t age;
        int32_t bonus;
    } cases[] = {{10, 25, 200}, {9, 25, 0}, {10, 30, 0}};
    for (const auto &c : cases) {
        player.set_all_ratings(9);
        player.set_ratings(
            {{pi::sweeper, 10}, {pi::defender, 10}, {pi::midfielder, 10}, {pi::wing_back, c.fourth}});
        player.set_age(c.age);
        EXPECT_EQ(rate(0, base | vc::judge_and_age) - rate(0, base), c.bonus)
            << int(c.fourth) << " " << c.age;
    }
}

TEST_F(PlayerRating, FormTermsAreHeldWithinASignedByte)
{
    // Three components of 100 each; five ratings of 25 make a form value of 125, whose
    // term (25 × 20 / 6.8 - 20) × 3 = 160 is held at 127.
    NATION nation;
    player.set_nationality(&nation);
    player.set_current_reputation(5000);
    player.set_home_reputation(5000);
    player.set_world_reputation(10000);
    PLAYER_STATS_INFO stats;
    for (int8_t &rating : stats.ratings)
        rating = 25;
    player.stats = &stats;
    const uint32_t criteria =
        vc::national_reputation | vc::local_reputation | vc::world_reputation | vc::no_fitness;
    EXPECT_EQ(rate(0, criteria), 200 * 100);
    EXPECT_EQ(rate(0, criteria | vc::recent_form), 200 * ((300 + 127) / 3));
    // The person's own variation needs a divisor of his id; an unregistered person has
    // none and keeps his quality.
    const int32_t choices[5] = {0, 0, 0, 0, 7};
    for (const auto &[id, quality] : {std::pair{-1, 100}, std::pair{5, 100 + 7 % 6 - 10}}) {
        player.set_unique_id(id);
        EXPECT_EQ(as_player().get_value_to_club(0, criteria, nullptr, nullptr, choices, -1, 0, 0, 0, 0, 0),
                  200 * quality)
            << id;
    }
}

TEST_F(PlayerRating, LanguageScalesByTheFinalSkill)
{
    LANGUAGE club_language;
    club_language.set_unique_id(40);
    LANGUAGE own_language;
    NATION club_nation;
    club_nation.get_languages().add(&club_language);
    NATION own_nation;
    own_nation.get_languages().add(&own_language);
    CLUB club;
    club.set_nation(&club_nation);
    player.set_nationality(&own_nation);
    // At 40 a player picks no language up.
    player.set_age(40);
    const struct
    {
        uint8_t skill;
        int32_t language_id;
        int32_t rating;
        int32_t scaled;
    } cases[] = {
        {10, 1, 1000, 1000}, {0, 1, 1000, 540}, {0, 14, 1000, 450},
        {0, 1, 40, -6},      {0, 14, 40, -15},  {9, 1, 1000, 990},
    };
    for (const auto &c : cases) {
        player.language_level = c.skill;
        own_language.set_unique_id(c.language_id);
        int32_t rating = c.rating;
        const int32_t answer = player.adjust_value_for_language(&club, rating, 0);
        EXPECT_EQ(rating, c.scaled) << int(c.skill) << " " << c.language_id << " " << c.rating;
        EXPECT_EQ(answer, c.skill == 10 ? 10 : c.scaled)
            << int(c.skill) << " " << c.language_id << " " << c.rating;
    }
}

TEST_F(PlayerRating, ShortlistEvaluationIsThePlainComparison)
{
    CLUB club;
    TEAM first_team{0, &club, 1};
    club.get_teams().add(&first_team);
    player.set_current_reputation(5000);
    EXPECT_EQ(evaluate_person_for_club(nullptr, &club, nullptr, nullptr, 3, 1), 0);
    EXPECT_EQ(evaluate_person_for_club(&player, &club, nullptr, nullptr, 3, 1),
              as_player().get_value_to_club(0, 0x1F0, &first_team, nullptr, nullptr, -1, 0, 0, 0, 0, 0));
    EXPECT_GT(evaluate_person_for_club(&player, &club, nullptr, nullptr, 0, 0), 0);
}

TEST_F(PlayerRating, KeptStartsServeOnlyTheRequestAndTheScopeTheyWereWorkedOutFor)
{
    const uint32_t by_reputation = vc::national_reputation;
    const uint32_t by_both = vc::national_reputation | vc::local_reputation;
    player.set_ratings({{pi::defender, 16}, {pi::attacker, 8}});
    player.set_current_reputation(5000);
    player.set_home_reputation(2000);
    const int32_t back = rate(defender, by_reputation);
    const int32_t front = rate(attacker, by_reputation);
    const int32_t both = rate(defender, by_both);
    ASSERT_NE(back, front);
    ASSERT_NE(back, both);
    {
        KEPT_RATING_STARTS kept;
        EXPECT_EQ(KEPT_RATING_STARTS::get_active(), &kept);
        // Each position of one request from one start; another request, however it
        // alternates with the first, is worked out for itself.
        EXPECT_EQ(rate(defender, by_reputation), back);
        EXPECT_EQ(rate(attacker, by_reputation), front);
        EXPECT_EQ(rate(defender, by_both), both);
        EXPECT_EQ(rate(attacker, by_reputation), front);
        {
            KEPT_RATING_STARTS inner;
            EXPECT_EQ(KEPT_RATING_STARTS::get_active(), &inner);
            EXPECT_EQ(rate(defender, by_both), both);
        }
        EXPECT_EQ(KEPT_RATING_STARTS::get_active(), &kept);
    }
    // Once the pass is over a changed player is rated as he is now, and the next pass
    // starts from him as he is.
    EXPECT_EQ(KEPT_RATING_STARTS::get_active(), nullptr);
    player.set_current_reputation(9000);
    const int32_t now = rate(defender, by_reputation);
    EXPECT_GT(now, back);
    KEPT_RATING_STARTS next;
    EXPECT_EQ(rate(defender, by_reputation), now);
}

TEST_F(PlayerRating, KeptTailsFollowTheChoicesAndRolesOfEachRequest)
{
    // One start serves requests that differ in the holder, the earlier choices and the
    // roles; the finish after the position score reads those, so each must be answered as
    // it would be with nothing kept, however they alternate. A reserve side: short of
    // match practice, an outfield slot's score is blended and a keeper's is not.
    CLUB club;
    TEAM reserves{1, &club, 1};
    club.get_teams().add(&reserves);
    player.set_unique_id(77);
    // Item 36 is his technique, which the passing role reads.
    player.set_ratings({{pi::defender, 16}, {pi::attacker, 8}, {pi::goalkeeper, 12}, {36, 18}});
    player.set_match_fitness(8000);
    const uint32_t criteria = vc::national_reputation | vc::team_influence | vc::earlier_choices |
                              vc::tactic_roles | vc::match_practice;
    const int32_t holder[5] = {77, 0, 0, 0, 0};
    const int32_t first_choice[5] = {0, 77, 0, 0, 0};
    const int32_t third_choice[5] = {0, 0, 0, 77, 0};
    const struct
    {
        uint16_t position;
        const int32_t *choices;
        int64_t role_bits;
    } requests[] = {
        {defender, nullptr, 0},      {attacker, nullptr, 0},       {defender, holder, 0},
        {defender, first_choice, 0}, {attacker, third_choice, 0},  {defender, nullptr, 1 << 2},
        {goalkeeper, nullptr, 0},    {goalkeeper, holder, 1 << 2}, {attacker, nullptr, 1 << 10},
    };
    const auto rate_request = [&](const auto &r) {
        return as_player().get_value_to_club(r.position, criteria, &reserves, nullptr, r.choices, -1,
                                             r.role_bits, 0, 0, 0, 0);
    };
    std::vector<int32_t> plain;
    for (const auto &r : requests)
        plain.push_back(rate_request(r));
    // The choices and the roles each move the answer, or the kept check shows nothing.
    ASSERT_NE(plain[0], plain[2]);
    ASSERT_NE(plain[2], plain[3]);
    ASSERT_NE(plain[0], plain[5]);
    ASSERT_NE(plain[1], plain[8]);
    KEPT_RATING_STARTS kept;
    const size_t count = std::size(requests);
    for (int32_t round = 0; round < 2; ++round)
        for (size_t i = 0; i < count; ++i) {
            const size_t at = round == 0 ? i : count - 1 - i;
            EXPECT_EQ(rate_request(requests[at]), plain[at]) << "round " << round << ", request " << at;
        }
}

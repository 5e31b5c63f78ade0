// The form pass: how often a player's ability modifier swings, how it drifts back, the
// steadier positions, the mentor chosen among his team-mates, and a player abroad
// learning the local language.
#include "managers/morale/morale_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/reference_records.h"
#include "database/persons/person_language_table.h"
#include "database/persons/player_injury.h"
#include "morale_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace morale_test;

constexpr int32_t adaptable = 1;
constexpr int32_t ambitious = 2;
constexpr int32_t loyal = 3;
constexpr int32_t pressured = 4;
constexpr int32_t professional = 5;

// A league team of reputation 5000 and a player of 25 in it, ability 100 of a potential
// 150, every personal value 10; the player statistics exist.
struct FORM_FIXTURE
{
    FORM_FIXTURE()
    {
        rule_groups.set_comp_manager(new COMP_MANAGER);
        team = world.add_club(5000, world.league);
        player = add(1);
        contract = player->get_contract(0);
    }

    ACTUAL_PLAYER *add(int32_t unique_id)
    {
        ACTUAL_PLAYER *p = world.add_player(team);
        p->set_unique_id(unique_id);
        p->set_potential_ability(150);
        p->set_current_ability(100);
        p->set_club_job(1);
        return p;
    }
    // A team-mate fit to be looked up to: well known, able, calm under pressure.
    ACTUAL_PLAYER *add_candidate(int32_t unique_id, int16_t reputation = 5000)
    {
        ACTUAL_PLAYER *c = add(unique_id);
        c->set_current_ability(150);
        c->set_current_reputation(reputation);
        set(c, pressured, 15);
        return c;
    }
    void set(ACTUAL_PLAYER *p, int32_t number, int32_t value)
    {
        p->get_person_data()->set_attribute(number, static_cast<int8_t>(value));
    }
    // The pass with a generator of a known state.
    void swing(uint32_t seed)
    {
        world.morale.get_random().set_seed(RANDOM_SEED(1, seed));
        world.morale.swing_form(player);
    }

    MORALE_WORLD world;
    RULE_GROUP_MANAGER rule_groups;
    TEAM *team = nullptr;
    ACTUAL_PLAYER *player = nullptr;
    CONTRACT *contract = nullptr;
};

TEST(FormSwings, ProfessionalismSetsHowOftenThePassSwings)
{
    // A settled modifier does not drift and takes no draw beyond the swing's own, so a
    // pass swung exactly when the generator has moved on further than that one draw.
    const struct { int32_t professionalism; int32_t one_in; } cases[] = {{20, 7}, {1, 2}};
    for (const auto &c : cases) {
        FORM_FIXTURE f;
        f.set(f.player, professional, c.professionalism);
        // Out of the youth and job rules, so a swing changes nothing either.
        f.player->set_club_job(0);
        int32_t swings = 0;
        const int32_t passes = 2100;
        for (int32_t pass = 0; pass < passes; ++pass) {
            f.swing(static_cast<uint32_t>(pass));
            RANDOM shadow;
            shadow.set_seed(RANDOM_SEED(1, static_cast<uint32_t>(pass)));
            const bool swung = shadow.get_number(c.professionalism / 4 + 2) == 0;
            swings += swung;
            EXPECT_EQ(f.world.morale.get_random().get_number(1 << 30) != shadow.get_number(1 << 30), swung)
                << c.professionalism << " " << pass;
        }
        const int32_t expected = passes / c.one_in;
        EXPECT_NEAR(swings, expected, expected / 6) << c.professionalism;
    }
}

TEST(FormSwings, SquadMoodSpeedsTheDriftBackTowardNothing)
{
    // Professionalism 20 lets most passes drift; the moves are counted over the same seeds.
    const struct { int8_t modifier; } cases[] = {{-10}, {10}};
    for (const auto &c : cases) {
        int32_t moves[2] = {};
        for (const uint8_t mood : {0, 20}) {
            FORM_FIXTURE f;
            f.set(f.player, professional, 20);
            f.player->set_club_job(0);
            f.player->set_form(mood);
            for (uint32_t pass = 0; pass < 400; ++pass) {
                f.player->set_ability_modifier(c.modifier);
                f.swing(pass);
                const int32_t now = f.player->get_ability_modifier();
                // Toward nothing, never past it.
                EXPECT_LE(std::abs(now), std::abs(c.modifier));
                EXPECT_GE(now * c.modifier, 0);
                moves[mood == 20] += now != c.modifier;
            }
        }
        if (c.modifier < 0)
            EXPECT_GT(moves[1], 3 * moves[0]) << moves[0] << " " << moves[1];
        else
            EXPECT_GT(moves[0], 3 * moves[1]) << moves[0] << " " << moves[1];
    }
}

TEST(FormSwings, AnInjuredPlayerBeforeLightTrainingLosesHisDip)
{
    for (const bool injured : {false, true}) {
        FORM_FIXTURE f;
        f.set(f.player, professional, 20);
        f.player->set_club_job(0);
        if (injured) {
            auto *injury = new PLAYER_INJURY;
            injury->injury_date = QV_SHORT_DATE(f.world.database.get_current_date());
            injury->light_training_day = 20;
            injury->days_out = 30;
            ASSERT_TRUE(f.player->add_injury(injury));
            ASSERT_EQ(f.player->get_injury_state(), 2);
        }
        f.player->set_ability_modifier(-10);
        uint32_t pass = 0;
        while (f.player->get_ability_modifier() == -10 && pass < 500)
            f.swing(pass++);
        // The injured one's first move wipes it out; the fit one's only recovers a little.
        if (injured)
            EXPECT_EQ(f.player->get_ability_modifier(), 0);
        else
            EXPECT_LT(f.player->get_ability_modifier(), 0);
    }
}

TEST(FormSwings, TheSwingChanceFollowsCharacterAndPosition)
{
    // Professionalism, loyalty, pressure and determination 10; id 3 (mod 20 and mod 15: 3).
    const struct { int16_t ability; uint32_t low; uint32_t high; uint8_t keeper; uint8_t defender; int32_t base; int32_t h; } cases[] = {
        // Ability below p + 80, within, above p + 140.
        {60, 0, 0, 1, 1, int32_t((3 + 30 + 10) * 2.5), int32_t((3 + 30 + 10) * 2.5)},
        {120, 0, 0, 1, 1, (30 + 3 + 5) * 2, (30 + 3 + 5) * 2},
        {160, 0, 0, 1, 1, 30 + 3 + 5, 30 + 3 + 5},
        // Wanting away: by loyalty and professionalism, above p + 125 already.
        {60, 0x1, 0, 1, 1, int32_t((10 + 20 + 3 + 10) * 2.5), int32_t((10 + 20 + 3 + 10) * 2.5)},
        {136, 0x20000, 0, 1, 1, 10 + 10 + 3 + 5, 10 + 10 + 3 + 5},
        // The sting of the last match: h + pressure - 25, at least 1.
        {160, 0, 0x40000, 1, 1, 38, 38 + 10 - 25},
        // A goalkeeper and a defender are steadier.
        {160, 0, 0, 15, 1, 38, 2 * 38 + 10},
        {160, 0, 0, 14, 1, 38, 38},
        {160, 0, 0, 1, 15, 38, int32_t(1.25 * 38 + 5)},
        {160, 0, 0, 15, 15, 38, 2 * 38 + 10},
    };
    for (const auto &c : cases) {
        FORM_FIXTURE f;
        f.player->set_unique_id(3);
        f.player->set_potential_ability(200);
        f.player->set_current_ability(c.ability);
        f.contract->happiness_reasons = uint64_t(c.high) << 32 | c.low;
        f.player->get_playing_data()->set_item(0, c.keeper);
        f.player->get_playing_data()->set_item(2, c.defender);
        const int row = int(&c - cases);
        const int32_t base = MORALE_MANAGER::get_swing_chance(f.player, f.contract);
        EXPECT_EQ(base, c.base) << row;
        EXPECT_EQ(MORALE_MANAGER::finish_swing_chance(f.player, f.contract, base), c.h) << row;
    }
}

TEST(FormSwings, TheModifierStaysWithinItsLimits)
{
    // An unprofessional, troubled player swings down hard, but never further than 30% of
    // his ability below it.
    FORM_FIXTURE f;
    f.set(f.player, professional, 1);
    f.set(f.player, pressured, 1);
    f.contract->happiness = -100;
    f.contract->happiness_reasons = 0x3FFF;
    int32_t lowest = 0;
    for (uint32_t pass = 0; pass < 300; ++pass) {
        f.swing(pass);
        lowest = std::min<int32_t>(lowest, f.player->get_ability_modifier());
    }
    EXPECT_EQ(lowest, -30);
}

TEST(Mentors, WhoMayHaveOneAndWhoIsChosen)
{
    // The player's id 1: loyalty at least 7 and ambition at most 14 needed (id mod 6 is 1),
    // and 15 days at the club (id mod 28 + 14).
    {
        FORM_FIXTURE f;
        f.add_candidate(10);
        EXPECT_NE(f.world.morale.choose_mentor(f.player, f.team, f.contract), nullptr);
        for (const auto &c : std::initializer_list<std::pair<int32_t, int32_t>>{{loyal, 6}, {loyal, 5}, {ambitious, 15}}) {
            FORM_FIXTURE g;
            g.add_candidate(10);
            g.set(g.player, c.first, c.second);
            EXPECT_EQ(g.world.morale.choose_mentor(g.player, g.team, g.contract), nullptr) << c.first << " " << c.second;
        }
    }
    {
        // Loyalty below 6 never has one, whatever his id.
        FORM_FIXTURE f;
        f.add_candidate(10);
        f.set(f.player, loyal, 5);
        f.set(f.player, ambitious, 1);
        for (int32_t id = 0; id < 60; ++id) {
            f.player->set_unique_id(id);
            EXPECT_EQ(f.world.morale.choose_mentor(f.player, f.team, f.contract), nullptr) << id;
        }
    }
    {
        // New at the club, or without the statistics of the world.
        FORM_FIXTURE f;
        f.add_candidate(10);
        QV_SHORT_DATE joined(f.world.database.get_current_date());
        joined = joined.subtract_days(14);
        f.player->set_club_team_date(joined);
        EXPECT_EQ(f.world.morale.choose_mentor(f.player, f.team, f.contract), nullptr);
        f.player->set_club_team_date(joined.subtract_days(1));
        EXPECT_NE(f.world.morale.choose_mentor(f.player, f.team, f.contract), nullptr);
        f.rule_groups.set_comp_manager(nullptr);
        EXPECT_EQ(f.world.morale.choose_mentor(f.player, f.team, f.contract), nullptr);
    }
}

TEST(Mentors, CandidatesAreSkippedAndScored)
{
    {
        // (1 + 11) mod 3 is 0: skipped, though better known.
        FORM_FIXTURE f;
        f.add_candidate(11, 9000);
        ACTUAL_PLAYER *other = f.add_candidate(10);
        EXPECT_EQ(f.world.morale.choose_mentor(f.player, f.team, f.contract), other);
    }
    {
        // Equal scores: ids 13 and 513 add the same (1 + id) mod 500; the earlier stays.
        FORM_FIXTURE f;
        ACTUAL_PLAYER *first = f.add_candidate(513);
        f.add_candidate(13);
        EXPECT_EQ(f.world.morale.choose_mentor(f.player, f.team, f.contract), first);
    }
    {
        // The one he dislikes, a listed one and one not known enough are passed over, and
        // none of them is given the statistics record that asking for it would make.
        FORM_FIXTURE f;
        ACTUAL_PLAYER *disliked = f.add_candidate(10, 9000);
        f.player->raise_relation_kind2(disliked, 5);
        ACTUAL_PLAYER *listed = f.add_candidate(13, 9000);
        listed->get_contract(0)->transfer_status = 1;
        ACTUAL_PLAYER *unknown = f.add_candidate(16, 4250);
        ACTUAL_PLAYER *kept = f.add_candidate(19, 4251);
        EXPECT_EQ(f.world.morale.choose_mentor(f.player, f.team, f.contract), kept);
        for (const ACTUAL_PLAYER *passed : {disliked, listed, unknown})
            EXPECT_EQ(passed->statistics_entry, nullptr) << passed->get_unique_id();
        EXPECT_NE(kept->statistics_entry, nullptr);
    }
    {
        // Outside a form pass each choice reads the squad as it stands: one listed since
        // the last choice is passed over.
        FORM_FIXTURE f;
        ACTUAL_PLAYER *best = f.add_candidate(10, 9000);
        ACTUAL_PLAYER *other = f.add_candidate(19, 6000);
        EXPECT_EQ(f.world.morale.choose_mentor(f.player, f.team, f.contract), best);
        best->get_contract(0)->transfer_status = 1;
        EXPECT_EQ(f.world.morale.choose_mentor(f.player, f.team, f.contract), other);
    }
    {
        // Abroad and not settled in the country: a countryman outscores a far better
        // known local (+1750); without the grievance only +125 for one long at the club.
        for (const bool unsettled : {true, false}) {
            FORM_FIXTURE f;
            NATION *home = f.world.foreign_nation();
            f.player->set_nationality(home);
            ACTUAL_PLAYER *local = f.add_candidate(10, 6500);
            local->set_nationality(f.world.nation);
            ACTUAL_PLAYER *countryman = f.add_candidate(13, 5000);
            countryman->set_nationality(home);
            if (unsettled)
                f.contract->happiness_reasons = 0x20;
            EXPECT_EQ(f.world.morale.choose_mentor(f.player, f.team, f.contract), unsettled ? countryman : local);
        }
    }
}

TEST(Mentors, ATeamMateInLeagueFormScoresMore)
{
    // The league's average stands at 6.8 while few ratings are counted. A (id 10, 5000)
    // against B (id 13, the reputation given): + 500 for more than 0.2 above it, + 250
    // for more than 0.1, only after more than five league matches.
    const struct { int32_t matches; int32_t rating_sum; int16_t b_reputation; bool a_chosen; } cases[] = {
        {6, 43, 5300, true},   // 7.17: + 500
        {6, 42, 5300, false},  // 7.0: + 250 only
        {6, 42, 5200, true},
        {6, 41, 5200, false},  // 6.83: nothing
        {5, 43, 5200, false},  // too few matches
    };
    for (const auto &c : cases) {
        FORM_FIXTURE f;
        ACTUAL_PLAYER *a = f.add_candidate(10);
        f.add_candidate(13, c.b_reputation);
        PLAYER_STATS_INFO *stats = get_player_stats_manager()->ensure_player_stats(a);
        stats->add_value(player_stat_ids::appearances, stat_categories::league, c.matches);
        stats->add_value(player_stat_ids::total_rating, stat_categories::league, c.rating_sum);
        EXPECT_EQ(f.world.morale.choose_mentor(f.player, f.team, f.contract) == a, c.a_chosen)
            << c.matches << " " << c.rating_sum << " " << c.b_reputation;
    }
}

TEST(Languages, APlayerAbroadLearnsTheLocalLanguageStepByStep)
{
    FORM_FIXTURE f;
    auto *local = new LANGUAGE;
    f.world.add(table_ids::languages, local, f.world.next_id++);
    f.world.nation->set_first_language(local);
    auto *own = new LANGUAGE;
    f.world.add(table_ids::languages, own, f.world.next_id++);
    NATION *home = f.world.foreign_nation();
    home->set_first_language(own);
    f.player->set_nationality(home);
    f.set(f.player, adaptable, 20);
    ASSERT_EQ(f.player->update_club_language_level(), 0);
    PERSON_LANGUAGE_TABLE &links = f.world.database.get_person_language_links();

    // Adaptability 20: one chance in 30 a day, so within a season.
    int32_t day = 0;
    for (; day < 300 && f.player->get_club_language_level() == 0; ++day) {
        f.world.morale.get_random().set_seed(RANDOM_SEED(1, static_cast<uint32_t>(day)));
        f.world.morale.learn_language(f.player);
    }
    ASSERT_EQ(f.player->get_club_language_level(), 1) << day;
    const PERSON_LANGUAGE_LINK *link = links.find_link(f.player, local);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->level, 1);
    for (; day < 20000 && f.player->get_club_language_level() < 10; ++day) {
        f.world.morale.get_random().set_seed(RANDOM_SEED(1, static_cast<uint32_t>(day)));
        f.world.morale.learn_language(f.player);
        EXPECT_EQ(links.find_link(f.player, local)->level, f.player->get_club_language_level());
    }
    EXPECT_EQ(f.player->get_club_language_level(), 10);
    // At 10 he has nothing left to learn.
    f.world.morale.learn_language(f.player);
    EXPECT_EQ(f.player->get_club_language_level(), 10);
    EXPECT_EQ(links.find_link(f.player, local)->level, 10);

    // A player at home whose kept level is behind never gets a link for his own language.
    ACTUAL_PLAYER *native = f.add(2);
    native->set_nationality(f.world.nation);
    native->set_club_language_level(0);
    f.set(native, adaptable, 20);
    for (uint32_t d = 0; d < 600; ++d) {
        f.world.morale.get_random().set_seed(RANDOM_SEED(1, d));
        f.world.morale.learn_language(native);
    }
    EXPECT_EQ(links.find_link(native, local), nullptr);
}

TEST(FormPass, WalksThePersonWindowOfTheSlot)
{
    // One person, so each slot's window holds at most him: the form pass of slot 72 walks
    // the window of slot 0, the only one that holds him. A modifier that drifts back on
    // many passes moves on no other slot.
    FORM_FIXTURE f;
    f.set(f.player, professional, 20);
    f.player->set_club_job(0);
    f.player->set_form(20);
    f.player->set_ability_modifier(-20);
    for (int32_t slot = 0; slot < MORALE_MANAGER::slots_per_day - 1; ++slot)
        f.world.tick(slot);
    EXPECT_EQ(f.player->get_ability_modifier(), -20);
    for (int32_t day = 0; day < 40 && f.player->get_ability_modifier() == -20; ++day)
        f.world.tick(MORALE_MANAGER::slots_per_day - 1);
    EXPECT_GT(f.player->get_ability_modifier(), -20);
}

} // namespace

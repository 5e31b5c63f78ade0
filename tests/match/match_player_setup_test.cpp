/*
 * Checks what MATCH_PLAYER::setup_for_match leaves in a player before a match. Three tests run on
 * BARE_MATCH, a hand-built match with one man, writing the inputs into his fields, calling set-up
 * and reading the results back. The last test builds a whole fixture from a MATCH_WORLD twice and
 * compares the values of every listed man. The order matters throughout: fields, links and the
 * random seed have to be in place before set-up reads them.
 */
#include "match/match_player.h"

#include "match_world.h"

#include "database/persons/person.h"
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Two bare sides: the set-up reads the side, its manager and the opposition only.
struct BARE_MATCH
{
    BARE_MATCH()
    {
        match.quick_simulation = 1;
        // Taken by reference to the pointer, so that the new sides land in match.teams itself.
        for (MATCH_TEAM *&side : match.teams) {
            side = new MATCH_TEAM;
            side->match = &match;
            side->manager = new MATCH_MANAGER;
            // The manager's ability is not blended in.
            side->manager->selection_flags = 0x1;
        }
        // He stays in slot 0 of the first side whatever place a test passes to set-up, so the
        // place argument alone decides his list index and formation slot.
        player = match.teams[0]->players[0] = new MATCH_PLAYER;
    }

    // Both sides keep the address of this member, so a BARE_MATCH has to stay where it was built:
    // a copy's sides would still point into the first one.
    MATCH match;
    MATCH_PLAYER *player = nullptr;
};

TEST(MatchPlayerSetUp, InfluenceTakesHappinessLikesAndIsHeld)
{
    MATCH_WORLD world;
    PERSON *boss = world.add_person(person_kinds::actual_non_player);
    const struct
    {
        int32_t influence;
        int16_t happiness;
        uint8_t kind;
        uint8_t value;
        int32_t person_byte_16;
        // Held between 1 and 30. The last row would reach 29 + 4 + 3 = 36 and comes out as 30; the
        // second loses 100 / 25 and gives 10.
        int32_t result;
    } cases[] = {
        {14, 100, 1, 50, 10, 21},  // + 4 for happiness, + 50 / 25 + 1 for the liking
        {14, -100, 0, 0, 10, 10},
        {14, 0, 2, 30, 10, 11},    // - 30 / 10
        {14, 0, 2, 30, 0, 1},      // a 0 from the person counts as 1: - 30, held at 1
        {29, 100, 1, 50, 10, 30},
    };
    for (const auto &c : cases) {
        BARE_MATCH bare;
        // The manager as set-up links him: his person and the id the match keeps of him.
        bare.match.teams[0]->manager->manager_person = PERSON::as_non_player(boss);
        bare.match.teams[0]->manager->person_id = boss->get_unique_id();
        ASSERT_NE(bare.match.teams[0]->manager->manager_person, nullptr);
        MATCH_PLAYER &player = *bare.player;
        player.match_influence = c.influence;
        player.contract_happiness = c.happiness;
        player.personal_attributes[0] = c.person_byte_16;
        // Kind 0 stands for a man without relationships: the count is 0, so the entry filled in
        // below is not among those counted.
        player.relationship_count = c.kind ? 1 : 0;
        player.relations[0].kind = c.kind;
        player.relations[0].value = c.value;
        // The same id as the manager's person_id above, which ties this relationship to the boss
        // and not to some other person.
        player.relations[0].other_id = boss->get_unique_id();
        player.setup_for_match(&bare.match, 0, true);
        EXPECT_EQ(player.match_influence, c.result) << c.influence << " " << c.happiness << " " << int(c.kind);
        // A value of kind 2 is expected in slot 5, one of kind 1 in slot 4. Without a relationship
        // slot 4 has to read 0.
        EXPECT_EQ(player.relationship_values[c.kind == 2 ? 5 : 4], c.kind ? c.value : 0);
    }
}

TEST(MatchPlayerSetUp, PlacesShirtsStartValuesAndTheQuickVenueTerm)
{
    const struct
    {
        uint8_t place;
        int32_t shirt;
        uint8_t at_home;
        int16_t own;
        int16_t opposing;
        int8_t formation_slot;
        uint8_t pitch_status;
        int32_t rating_points;
        int32_t shirt_after;
        // Falls as the side's own reputation rises against the opposition's. At home the rows run
        // from -3 (1000 against 5000) to -30 (9000 against 5000), away from 20 to 0.
        int32_t venue_term;
    } cases[] = {
        {0, 7, 1, 5000, 5000, 0, 1, 6000, 7, -20},
        {10, -5, 1, 9000, 5000, 10, 1, 6000, 3, -30},
        {11, 12, 1, 1000, 5000, -1, 8, 6250, 12, -3},
        {22, 24, 0, 5000, 5000, -1, 8, 6250, 24, 10},
        {3, 4, 0, 7000, 5000, 3, 1, 6000, 4, 0},
        {4, 5, 0, 1000, 5000, 4, 1, 6000, 5, 20},
    };
    for (const auto &c : cases) {
        BARE_MATCH bare;
        MATCH_PLAYER &player = *bare.player;
        bare.match.teams[0]->at_home = c.at_home;
        bare.match.teams[0]->reputation = c.own;
        bare.match.teams[1]->reputation = c.opposing;
        player.shirt_number = c.shirt;
        player.confidence = 10;
        player.setup_for_match(&bare.match, c.place, true);
        EXPECT_EQ(player.team_list_index, c.place);
        // Places 0 to 10 take the slot of the same number; the rows from 11 on have none, shown as
        // -1, and start with 6250 rating points instead of 6000.
        EXPECT_EQ(player.formation_slot, c.formation_slot) << int(c.place);
        EXPECT_EQ(player.pitch_status, c.pitch_status) << int(c.place);
        EXPECT_EQ(player.rating_points, c.rating_points) << int(c.place);
        // A positive shirt number is kept, while the -5 of the second row is replaced and comes
        // out as 3.
        EXPECT_EQ(player.shirt_number, c.shirt_after) << c.shirt;
        EXPECT_EQ(player.venue_term, c.venue_term) << c.own << " " << int(c.at_home);
        EXPECT_EQ(player.confidence_term, 0);
        EXPECT_EQ(player.work_rate_bias, 2 * (25 - 10));
        EXPECT_EQ(player.decision.mark_index, -1);
        EXPECT_EQ(player.last_action.code, 255);
        EXPECT_EQ(player.previous_possession_tick, -1000);
        EXPECT_EQ(player.wall_rank, -1);
        EXPECT_EQ(player.side, 0);
        EXPECT_EQ(player.opposition, bare.match.teams[1]);
    }
}

TEST(MatchPlayerSetUp, ConsistencyDecidesTheOffDay)
{
    int32_t off_days = 0;
    for (uint32_t first = 1; first <= 20; ++first) {
        // Both men of a pair get the same seed, so only their consistency differs.
        for (const int8_t consistency : {26, 0}) {
            BARE_MATCH bare;
            bare.match.random.set_seed(RANDOM_SEED(first, 11));
            bare.player->playing_data.set_item(57, consistency);
            bare.player->setup_for_match(&bare.match, 0, true);
            if (consistency == 26)
                EXPECT_EQ(bare.player->inconsistency, 0) << first;
            else
                off_days += bare.player->inconsistency > 0 ? 1 : 0;
        }
    }
    // At most 20 can be counted, one a seed, as the man with 26 never adds to it. More than half
    // must have an off day.
    EXPECT_GT(off_days, 10);
}

// A full match of the tiny world set up twice from one seed gives every player the same
// form of the day and the same match values.
TEST(MatchPlayerSetUp, ATinyWorldSetUpTwiceFromASeedGivesTheSameValues)
{
    MATCH_WORLD world;
    STADIUM *grounds[2] = {world.add_ground(world.cities[0], 170), world.add_ground(world.cities[1], 171)};
    TEAM *sides[2] = {world.add_club_side(world.nations[0], grounds[0], 18, 5000),
                      world.add_club_side(world.nations[1], grounds[1], 18, 6500)};
    sides[0]->set_division(world.league);
    // Each call makes its own MATCH and returns plain numbers, so nothing of the first match is
    // left for the second except the shared world, sides and grounds.
    const auto values = [&]() {
        MATCH match;
        match.setup_from_fixture(MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]),
                                 RANDOM_SEED(31, 41), false, false);
        match.prepare_kick_off(0, false);
        std::vector<int32_t> all;
        int32_t starters = 0;
        for (const MATCH_TEAM *side : match.teams)
            for (int32_t place = 0; place < match.list_size && place < MATCH_TEAM::player_slots; ++place) {
                const MATCH_PLAYER *p = side->players[place];
                if (!p)
                    continue;
                starters += p->pitch_status == 1 ? 1 : 0;
                const int32_t some[] = {p->inconsistency,      p->motivation,     p->nerves,
                                        p->venue_term,         p->captain_effect, p->unfamiliarity,
                                        p->match_anticipation, p->match_passing,  p->match_jumping,
                                        p->match_work_rate,    p->pace,           p->match_influence,
                                        p->form_term,          p->current_ability};
                all.insert(all.end(), std::begin(some), std::end(some));
            }
        // Goes in last, so that back() below reads the number of starters.
        all.push_back(starters);
        return all;
    };
    const std::vector<int32_t> first = values();
    // With 14 values a man and the starters' count, this takes at least 8 men (8 x 14 + 1 = 113).
    // It stops two nearly empty lists from passing as equal.
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(first.back(), 22);
    EXPECT_EQ(values(), first);
}

} // namespace

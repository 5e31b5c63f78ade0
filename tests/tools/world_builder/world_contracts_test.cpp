#include "tools/world_builder/world_contracts.h"

#include "tiny_world.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "tools/world_builder/world_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

WORLD_BUILDER::OPTIONS tiny(uint32_t seed)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::tiny;
    options.seed = seed;
    return options;
}

// The world's first day, from which contracts run.
const QV_SHORT_DATE world_today(1, 6, 2002, 0);

} // namespace

TEST(WorldContracts, StatusFollowsTheRankAndTheWageTheAbilityAndTheClub)
{
    const struct
    {
        int32_t rank;
        int32_t age;
        int32_t ability;
        int32_t potential;
        int8_t status;
    } statuses[] = {
        {0, 30, 150, 150, 1},  {2, 18, 150, 190, 1}, {3, 25, 140, 140, 2}, {10, 25, 130, 130, 2},
        {11, 25, 120, 120, 3}, {15, 19, 110, 160, 3}, {16, 30, 100, 100, 4}, {16, 20, 100, 120, 5},
        {20, 20, 100, 119, 6}, {20, 21, 100, 140, 4},
    };
    for (const auto &c : statuses)
        EXPECT_EQ(world_contracts::squad_status(c.rank, c.age, c.ability, c.potential), c.status)
            << c.rank << " " << c.age << " " << c.ability << " " << c.potential;

    const struct
    {
        int32_t ability;
        int32_t age;
        int32_t reputation;
        int32_t standing;
        bool in_league;
        int32_t wage;
    } wages[] = {
        // On the table's points (a lower row's lie higher), between them along both lines,
        // and beyond them at the nearest; the young and the old earn less, a club outside
        // the leagues half; a small nation's club pays the cube of its standing over 16.
        {104, 25, 6000, 16, true, 800},   {200, 27, 9000, 16, true, 20000}, {250, 27, 9900, 16, true, 20000},
        {100, 25, 7500, 16, true, 1580},  {100, 18, 7500, 16, true, 790},   {100, 20, 7500, 16, true, 1185},
        {193, 34, 3500, 16, true, 1275},  {102, 25, 500, 16, true, 70},     {102, 25, 500, 16, false, 35},
        {10, 25, 500, 16, false, 20},
        {200, 27, 9000, 8, true, 2500},   {200, 27, 9000, 11, true, 6499}, {200, 27, 9000, 18, true, 20000},
    };
    for (const auto &c : wages)
        EXPECT_EQ(world_contracts::player_wage(c.ability, c.age, c.reputation, c.standing, c.in_league), c.wage)
            << c.ability << " " << c.age << " " << c.reputation << " " << c.standing << " " << c.in_league;

    const uint8_t codes[] = {0x02, 0x04, 0x08, 0x10, 0x20};
    for (int32_t years = 1; years <= 5; ++years) {
        EXPECT_EQ(world_contracts::length_code(years), codes[years - 1]);
        EXPECT_EQ(length_code_years(world_contracts::length_code(years)), years);
    }
}

// A club's squad signs with its club, each player for his job from the day he joined; his
// status is his rank in the squad. Players of no club (the free players and the pools of
// nations without clubs) and the staff out of work sign nothing, and every other member of
// staff is under contract with his club or his nation.
TEST(WorldBuilderTiny, EveryClubPlayerSignsOneContractWithHisClubAndNoOtherPlayerAny)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(tiny(3)).build(database));
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    int32_t free_players = 0;
    int32_t staff = 0;
    int32_t older_players = 0;
    int32_t longest_older = 0;
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        PERSON *person = dynamic_cast<PERSON *>(persons->get_record(i));
        ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
        if (!actual || PERSON::as_official(person))
            continue;
        TEAM_BASE *team = person->get_club_team();
        if (!team && !person->get_national_team()) {
            // Free players and the staff out of work.
            EXPECT_EQ(actual->get_contract_count(), 0) << person->get_unique_id();
            free_players += person->is_player();
            continue;
        }
        ASSERT_EQ(actual->get_contract_count(), 1) << person->get_unique_id();
        const CONTRACT *contract = actual->get_contract(0);
        const TEAM_BASE *employed_by = team ? team : person->get_national_team();
        ASSERT_NE(employed_by, nullptr) << person->get_unique_id();
        EXPECT_EQ(contract->get_kind(), contract_kinds::full);
        EXPECT_EQ(contract->get_employer(), employed_by->get_owner()) << person->get_unique_id();
        EXPECT_EQ(contract->employer_kind, team ? 0 : 1);
        EXPECT_EQ(contract->get_job(), team ? person->get_club_job() : person->get_national_job());
        // Until the end of June, one to five years on, a length its code says: a player
        // under 21 for three years at most, one of 30 for two, one of 33 for one.
        const QV_SHORT_DATE end = contract->get_end_date();
        const int32_t years = end.get_year() - 2002;
        const int32_t age = person->get_age(&world_today);
        EXPECT_EQ(end.get_month(), 5);
        EXPECT_EQ(end.get_day_of_month(), 30);
        EXPECT_GE(years, 1);
        const int32_t most = !person->is_player() ? 5 : age < 21 ? 3 : age < 30 ? 5 : age < 33 ? 2 : 1;
        EXPECT_LE(years, most) << person->get_unique_id();
        if (person->is_player() && age >= 30) {
            ++older_players;
            longest_older = std::max(longest_older, years);
        }
        EXPECT_EQ(length_code_years(contract->get_length_code()), years);
        EXPECT_EQ(contract->status_standing, 25);
        EXPECT_EQ(contract->contract_band, 2);
        EXPECT_EQ(contract->happiness, 0);
        EXPECT_TRUE(contract->is_full_time());
        EXPECT_EQ(contract->get_clause_count(), 0);
        EXPECT_EQ(contract->get_signing_on_fee(), 0);
        if (!person->is_player()) {
            // The game works out a member of staff's wage and start.
            EXPECT_EQ(contract->weekly_wage, 0);
            ++staff;
            continue;
        }
        EXPECT_GE(contract->weekly_wage, 20);
        EXPECT_EQ(contract->get_start_date().get_value(), person->get_club_team_date().get_value());
        EXPECT_EQ(contract->get_start_date().get_value(), QV_SHORT_DATE(0, 2001).get_value());
    }
    EXPECT_GT(free_players, 0);
    EXPECT_GT(staff, 0);
    EXPECT_GT(older_players, 0);
    EXPECT_EQ(longest_older, 2);

    // In each squad three key players, eight of the first team and five in rotation, each
    // group abler than the next; the rest are backups or, under 21, prospects.
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
        ASSERT_NE(team, nullptr);
        std::map<int32_t, int32_t> counts;
        // Per group (the rest as one) its weakest and its ablest.
        std::map<int32_t, int32_t> weakest;
        std::map<int32_t, int32_t> ablest;
        for (int32_t p = 0; p < team->get_players().get_count(); ++p) {
            PLAYER *player = team->get_players().get(p).get();
            const CONTRACT *contract = PERSON::as_actual_person(player)->get_contract(0);
            const int32_t status = contract->get_squad_status();
            const int32_t group = std::min(status, 4);
            const int32_t ability = player->get_current_ability();
            ++counts[status];
            weakest[group] = weakest.count(group) ? std::min(weakest[group], ability) : ability;
            ablest[group] = std::max(ablest[group], ability);
            const bool young = player->get_age(&world_today) < 21;
            if (status == 5 || status == 6) {
                EXPECT_TRUE(young) << player->get_unique_id();
                EXPECT_EQ(status == 5, player->get_potential_ability() >= player->get_current_ability() + 20);
            }
            if (status == 4) {
                EXPECT_FALSE(young) << player->get_unique_id();
            }
        }
        EXPECT_EQ(counts[1], 3) << club->get_unique_id();
        EXPECT_EQ(counts[2], 8) << club->get_unique_id();
        EXPECT_EQ(counts[3], 5) << club->get_unique_id();
        for (int32_t group = 1; group < 4; ++group)
            if (ablest.count(group + 1)) {
                EXPECT_GE(weakest[group], ablest[group + 1]) << club->get_unique_id();
            }
    }
}

// The people file carries each player's contract whole, and his club stays its employer.
TEST(WorldBuilderTiny, ContractsLoadBackWithTheirPlayers)
{
    TINY_WORLD world(21);
    ASSERT_TRUE(world.written);
    DATABASE built;
    ASSERT_TRUE(WORLD_BUILDER(tiny(21)).build(built));
    // The same world again without its persons stands in for the loaded world file.
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(tiny(21)).build(database));
    for (const int32_t table_id : {table_ids::persons, table_ids::person_data, table_ids::playing_data,
                                   table_ids::non_playing_data, table_ids::playing_histories})
        database.get_table(table_id)->clear();
    ASSERT_TRUE(database.load_people(world.get_folder(), false));

    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    const DATABASE_TABLE *built_persons = built.get_table(table_ids::persons);
    ASSERT_EQ(persons->get_count(), built_persons->get_count());
    int32_t compared = 0;
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        auto *loaded = PERSON::as_actual_person(dynamic_cast<PERSON *>(persons->get_record(i)));
        auto *made = PERSON::as_actual_person(dynamic_cast<PERSON *>(built_persons->get_record(i)));
        if (!made)
            continue;
        ASSERT_NE(loaded, nullptr) << i;
        ASSERT_EQ(loaded->get_unique_id(), made->get_unique_id());
        ASSERT_EQ(loaded->get_contract_count(), made->get_contract_count()) << made->get_unique_id();
        for (int32_t c = 0; c < made->get_contract_count(); ++c) {
            const CONTRACT *was = made->get_contract(c);
            const CONTRACT *is = loaded->get_contract(c);
            ASSERT_NE(is->get_employer(), nullptr) << made->get_unique_id();
            EXPECT_EQ(is->get_employer()->get_unique_id(), was->get_employer()->get_unique_id());
            EXPECT_EQ(is->get_kind(), was->get_kind());
            EXPECT_EQ(is->employer_kind, was->employer_kind);
            EXPECT_EQ(is->get_job(), was->get_job());
            EXPECT_EQ(is->weekly_wage, was->weekly_wage);
            EXPECT_EQ(is->get_start_date().get_value(), was->get_start_date().get_value());
            EXPECT_EQ(is->get_end_date().get_value(), was->get_end_date().get_value());
            EXPECT_EQ(is->get_length_code(), was->get_length_code());
            EXPECT_EQ(is->get_squad_status(), was->get_squad_status());
            EXPECT_EQ(is->status_standing, was->status_standing);
            EXPECT_EQ(is->contract_band, was->contract_band);
            EXPECT_EQ(is->happiness, was->happiness);
            EXPECT_EQ(is->is_full_time(), was->is_full_time());
            ++compared;
        }
    }
    EXPECT_GT(compared, 200);
}

#include "tools/world_builder/world_builder.h"

#include "scoped_variable.h"
#include "tiny_world.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"
#include "database/persons/person_name.h"
#include "database/persons/playing_data.h"
#include "database/persons/job.h"
#include "foundation/qv_date.h"
#include "managers/people/regeneration_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "tools/world_builder/world_manifest.h"
#include "tools/world_builder/world_nations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

WORLD_BUILDER::OPTIONS options_of(WORLD_BUILDER::PRESET preset, uint32_t seed, int32_t size = 1)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = preset;
    options.seed = seed;
    options.size = size;
    return options;
}

// Every table's records in strictly ascending unique-id order, each at its own index.
void expect_tables_in_id_order(const DATABASE &database)
{
    for (int32_t position = 0; position < DATABASE::table_count; ++position) {
        const DATABASE_TABLE *table = database.get_table_at(position);
        if (!table)
            continue;
        for (int32_t i = 0; i < table->get_count(); ++i) {
            const DATABASE_RECORD *record = table->get_record(i);
            ASSERT_NE(record, nullptr) << table->get_name() << " slot " << i;
            EXPECT_EQ(record->get_index(), i) << table->get_name();
            if (i > 0) {
                EXPECT_LT(table->get_record(i - 1)->get_unique_id(), record->get_unique_id()) << table->get_name();
            }
        }
    }
}

template <class T> T *find(const DATABASE &database, int32_t table_id, int32_t unique_id)
{
    return dynamic_cast<T *>(database.get_table(table_id)->find_by_id(unique_id));
}

// The first teams in each division, by the division's unique id; 0 for none.
std::map<int32_t, int32_t> count_first_teams(const DATABASE &database, int32_t nation_id)
{
    std::map<int32_t, int32_t> counts;
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        const TEAM *team = club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
        if (!team || (nation_id && club->get_nation()->get_unique_id() != nation_id))
            continue;
        ++counts[team->get_division() ? team->get_division()->get_unique_id() : 0];
    }
    return counts;
}

} // namespace

TEST(WorldBuilderTiny, HoldsTheRecordsTheLoadAndTheTestsName)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::tiny, 3)).build(database));
    expect_tables_in_id_order(database);

    for (const int32_t comp : {40, 1301432})
        EXPECT_NE(find<COMP>(database, table_ids::competitions, comp), nullptr) << comp;
    EXPECT_TRUE(find<COMP>(database, table_ids::competitions, 40)->get_transfer_flags() & comp_flags::league_contracts);
    ASSERT_NE(find<NATION>(database, table_ids::nations, 390), nullptr);
    // The nation the test rule group binds by its code.
    int32_t coded = 0;
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i)
        coded += dynamic_cast<const NATION *>(nations->get_record(i))->three_letter_code.equals("TST");
    EXPECT_EQ(coded, 1);
    EXPECT_EQ(nations->get_count(), 3);
    // Each nation is named, as the screens list it by its short name.
    for (const auto &[code, name] : {std::pair<const char *, const char *>{"USA", "United States"},
                                     {"ENG", "England"},
                                     {"TST", "Testland"}}) {
        const NATION *named = nullptr;
        for (int32_t i = 0; i < nations->get_count() && !named; ++i) {
            const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            if (nation && nation->three_letter_code.equals(code))
                named = nation;
        }
        ASSERT_NE(named, nullptr) << code;
        RAW_STRING text;
        named->get_text(text, "short");
        EXPECT_STREQ(text.get_text(), name) << code;
        named->get_text(text, "long");
        EXPECT_STREQ(text.get_text(), name) << code;
    }
    EXPECT_NE(find<CLUB>(database, table_ids::clubs, 738), nullptr);
    for (const int32_t club : {1903, 2307, 2279})
        EXPECT_NE(find<CLUB>(database, table_ids::clubs, club), nullptr) << club;
    const TEAM *team = find<TEAM>(database, table_ids::teams, 765);
    ASSERT_NE(team, nullptr);
    ASSERT_NE(team->get_stadium(), nullptr);
    EXPECT_EQ(team->get_stadium()->get_unique_id(), 102969);
    for (int32_t i = 1; i <= 68; ++i)
        EXPECT_EQ(find<LANGUAGE>(database, table_ids::languages, i) != nullptr, i != 34) << i;
    EXPECT_STREQ(find<LANGUAGE>(database, table_ids::languages, 8)->name.get_text(), "English");
    for (int32_t i = 1; i <= 6; ++i)
        EXPECT_NE(find<CONTINENT>(database, table_ids::continents, i), nullptr) << i;
    // The stage names of a cup tie's further matches, by the ids the cups use.
    const char *legs[] = {"Replay", "Second Replay", "First Leg", "Second Leg", "Play-off"};
    for (int32_t id = 1; id <= 5; ++id) {
        const STAGE_NAME *name = find<STAGE_NAME>(database, table_ids::stage_names, id);
        ASSERT_NE(name, nullptr) << id;
        EXPECT_STREQ(name->long_name.get_text(), legs[id - 1]);
    }

    // A dozen clubs, each with a full squad; the United States' pool waits for the load
    // to give its sides their division.
    EXPECT_EQ(database.get_table(table_ids::clubs)->get_count(), 12);
    const std::map<int32_t, int32_t> usa = count_first_teams(database, 390);
    EXPECT_EQ(usa, (std::map<int32_t, int32_t>{{0, 2}, {40, 4}}));
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        EXPECT_LT(club->get_unique_id(), 10000000);
        const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
        ASSERT_NE(first, nullptr);
        EXPECT_GE(const_cast<TEAM *>(first)->get_players().get_count(), 16) << club->get_unique_id();
        EXPECT_NE(first->get_manager(), nullptr) << club->get_unique_id();
    }
}

TEST(WorldBuilderTiny, ContinentsWeighTheRankingAndNationsAreRatedInTheOrderOfTheirReputations)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::tiny, 3)).build(database));
    const DATABASE_TABLE *continents = database.get_table(table_ids::continents);
    for (int32_t i = 0; i < continents->get_count(); ++i) {
        const auto *continent = dynamic_cast<const CONTINENT *>(continents->get_record(i));
        ASSERT_NE(continent, nullptr);
        EXPECT_GE(continent->weight, 0.5f) << continent->get_unique_id();
        EXPECT_LE(continent->weight, 1.0f) << continent->get_unique_id();
        // Whole eighths keep the ranking's points exact.
        EXPECT_EQ(continent->weight * 8, static_cast<float>(static_cast<int32_t>(continent->weight * 8)));
    }
    EXPECT_EQ(find<CONTINENT>(database, table_ids::continents, 3)->weight, 1.0f);
    std::vector<const NATION *> nations;
    const DATABASE_TABLE *table = database.get_table(table_ids::nations);
    for (int32_t i = 0; i < table->get_count(); ++i)
        nations.push_back(dynamic_cast<const NATION *>(table->get_record(i)));
    std::stable_sort(nations.begin(), nations.end(), [](const NATION *a, const NATION *b) {
        return a->get_nation_reputation() > b->get_nation_reputation();
    });
    ASSERT_EQ(nations.size(), 3u);
    EXPECT_EQ(nations[0]->ranking_points, 900);
    for (size_t i = 1; i < nations.size(); ++i) {
        EXPECT_GT(nations[i]->ranking_points, 0);
        EXPECT_LT(nations[i]->ranking_points, nations[i - 1]->ranking_points) << i;
        EXPECT_EQ(nations[i]->ranking_position, 0) << "the game ranks them";
    }
}

TEST(WorldBuilderTiny, EveryClubPlaysAtAGroundInACityOnTheMap)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::tiny, 7)).build(database));
    const DATABASE_TABLE *cities = database.get_table(table_ids::cities);
    ASSERT_GT(cities->get_count(), 0);
    for (int32_t i = 0; i < cities->get_count(); ++i) {
        const CITY *city = dynamic_cast<const CITY *>(cities->get_record(i));
        EXPECT_NE(city->location_x, 0.0f) << i;
        EXPECT_NE(city->location_y, 0.0f) << i;
        // Every city has a climate, for the weather of its fixtures.
        EXPECT_NE(city->get_weather(), nullptr) << i;
    }
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        const CLUB *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const TEAM *team = dynamic_cast<const TEAM *>(club->get_first_team());
        ASSERT_NE(team, nullptr) << i;
        ASSERT_NE(team->get_stadium(), nullptr) << i;
        const CITY *city = team->get_stadium()->get_city();
        ASSERT_NE(city, nullptr) << i;
        EXPECT_EQ(city->get_nation(), club->get_nation()) << i;
    }
}

TEST(WorldBuilderTiny, GroupsPersonsAndNamesByNation)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::tiny, 5)).build(database));

    // Persons: one run per nationality, every person with both names of his own nation.
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    ASSERT_GT(persons->get_count(), 300);
    std::set<const NATION *> finished;
    const NATION *current = nullptr;
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const PERSON *person = dynamic_cast<const PERSON *>(persons->get_record(i));
        ASSERT_NE(person, nullptr);
        // A retired person keeps nothing but his name texts and last job.
        if (person->is_retired()) {
            PERSON_NAME scratch;
            EXPECT_NE(person->get_second_name(&scratch), nullptr) << i;
            continue;
        }
        const NATION *nation = person->get_nationality();
        ASSERT_NE(nation, nullptr);
        if (nation != current) {
            EXPECT_TRUE(finished.insert(nation).second) << "nationality comes back at " << i;
            current = nation;
        }
        const PERSON_NAME *first = person->get_first_name(nullptr);
        const PERSON_NAME *second = person->get_second_name(nullptr);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->get_nation(), nation);
        EXPECT_EQ(second->get_nation(), nation);
    }

    // Names: each nation's block lies where the nation says, with weights.
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (const int32_t table_id : {table_ids::first_names, table_ids::second_names, table_ids::common_names}) {
        const DATABASE_TABLE *names = database.get_table(table_id);
        int32_t covered = 0;
        for (int32_t n = 0; n < nations->get_count(); ++n) {
            const NATION *nation = dynamic_cast<const NATION *>(nations->get_record(n));
            const int32_t first = nation->get_first_name_position(table_id);
            const int32_t count = nation->get_name_count(table_id);
            ASSERT_GT(count, 0) << table_id;
            for (int32_t i = first; i < first + count; ++i) {
                const PERSON_NAME *name = dynamic_cast<const PERSON_NAME *>(names->get_record(i));
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->get_nation(), nation);
                EXPECT_GT(name->get_weight(), 0);
                EXPECT_FALSE(name->get_text().is_empty());
            }
            covered += count;
        }
        EXPECT_EQ(covered, names->get_count()) << table_id;
    }
}

TEST(WorldBuilderTiny, SameSeedWritesTheSameBytesAndAnotherSeedOtherPersons)
{
    // Each world built anew, none copied from the test program's cache.
    const SCOPED_VARIABLE uncached("BW4_TEST_WORLD_CACHE", nullptr);
    const auto files_of = [](uint32_t seed) {
        TINY_WORLD world(seed);
        EXPECT_TRUE(world.written);
        return std::vector<std::string>{read_file(world.data / "server_db.dat"), read_file(world.data / "client_db.dat"),
                                        read_file(world.data / "people_db.dat"), read_file(world.data / "lang_db.dat")};
    };
    const std::vector<std::string> first = files_of(11);
    for (const std::string &file : first)
        ASSERT_FALSE(file.empty());
    EXPECT_TRUE(files_of(11) == first);
    const std::vector<std::string> other = files_of(12);
    EXPECT_TRUE(other[2] != first[2]);
    // The competitions' invented names are drawn from the seed.
    EXPECT_TRUE(other[3] != first[3]);
}

TEST(WorldBuilderTiny, PeopleFileLoadsAgainstItsWorld)
{
    TINY_WORLD world(21);
    ASSERT_TRUE(world.written);

    // The same world again without its persons stands in for the loaded world file.
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::tiny, 21)).build(database));
    const int32_t persons = database.get_table(table_ids::persons)->get_count();
    for (const int32_t table_id : {table_ids::persons, table_ids::person_data, table_ids::playing_data,
                                   table_ids::non_playing_data, table_ids::playing_histories})
        database.get_table(table_id)->clear();
    ASSERT_TRUE(database.load_people(world.get_folder(), false));
    EXPECT_EQ(database.get_table(table_ids::persons)->get_count(), persons);
    // Without selection no data record stays; with it every kept person's does.
    EXPECT_EQ(database.get_table(table_ids::person_data)->get_count(), 0);

    for (const int32_t table_id : {table_ids::persons, table_ids::playing_histories})
        database.get_table(table_id)->clear();
    database.set_database_size(2);
    ASSERT_TRUE(database.load_people(world.get_folder(), true));
    const DATABASE_TABLE *kept = database.get_table(table_ids::persons);
    ASSERT_GT(kept->get_count(), 0);
    int32_t players = 0;
    for (int32_t i = 0; i < kept->get_count(); ++i) {
        PERSON *person = dynamic_cast<PERSON *>(kept->get_record(i));
        ASSERT_NE(person, nullptr);
        EXPECT_NE(person->get_person_data(), nullptr) << i;
        // Every kept player keeps his playing data too (a small club's player-coach has none).
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
        if (!player || PERSON::as_actual_non_player(person))
            continue;
        ++players;
        const PLAYING_DATA *data = player->get_playing_data();
        ASSERT_NE(data, nullptr) << i;
        EXPECT_EQ(data->get_item(63), player->get_data_value(63)) << i;
        EXPECT_GE(data->get_item(63), 1) << i;
    }
    EXPECT_GT(players, 0);
}

TEST(WorldBuilderWorld, EveryAssociationHoldsItsLeaguesAtTheirCounts)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::world, 1, 0)).build(database));
    expect_tables_in_id_order(database);

    // Counts as the associations' rules state them, at the smallest size; the United States'
    // clubs outside the leagues are its pool's six and the all-star sides' two clubs, and
    // Israel's its five first teams that its cups enrol in the pool.
    const struct
    {
        int32_t nation;
        int32_t division;
        int32_t teams;
    } cases[] = {
        {765, 11, 20},          {765, 14, 24},         {765, 109201, 22},    {765, 1301432, 90},
        {793, 45, 12},          {793, 1301432, 16},    {769, 20, 125},       {784, 1301432, 140},
        {785, 130025, 44},      {771, 27, 19},         {1651, 107192, 128},  {1651, 107191, 24},
        {390, 40, 10},          {390, 42, 18},         {390, 0, 8},          {802, 132323, 80},
        {797, 6400100, 12},     {1435, 129985, 13},    {112, 1301432, 10},   {758, 3, 16},
        {775, 7860000, 12},     {775, 7860001, 7},     {775, 0, 5},
    };
    std::map<int32_t, std::map<int32_t, int32_t>> by_nation;
    for (const auto &c : cases) {
        if (!by_nation.count(c.nation))
            by_nation[c.nation] = count_first_teams(database, c.nation);
        EXPECT_EQ(by_nation[c.nation][c.division], c.teams) << c.nation << " " << c.division;
    }

    // Nations per continent as the continental and world competitions assume them.
    std::map<int32_t, int32_t> per_continent;
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        const NATION *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        ASSERT_NE(nation->get_continent(), nullptr) << nation->get_unique_id();
        ++per_continent[nation->get_continent()->get_unique_id()];
    }
    EXPECT_GE(per_continent[1], 55);
    EXPECT_GE(per_continent[2], 40);
    EXPECT_EQ(per_continent[3], 52);
    EXPECT_GE(per_continent[4], 37);
    EXPECT_GE(per_continent[5], 13);
    EXPECT_EQ(per_continent[6], 10);
    for (const int32_t id : {1649, 1650, 1651, 1652, 1653, 1654, 1655, 1656, 1657, 1658, 1435, 1438, 379, 390, 119})
        EXPECT_NE(find<NATION>(database, table_ids::nations, id), nullptr) << id;

    // Nations stand as football ranks them: the great sides above the lesser associations,
    // whose clubs' money follows, and a great side without an association above a minor one.
    const auto reputation_of = [&database](int32_t id) {
        const NATION *nation = find<NATION>(database, table_ids::nations, id);
        return nation ? int32_t(nation->get_nation_reputation()) : -1;
    };
    const int32_t ordered[] = {1651, 776, 765, 1657, 801, 110, 131012, 109};
    for (size_t i = 1; i < std::size(ordered); ++i)
        EXPECT_GT(reputation_of(ordered[i - 1]), reputation_of(ordered[i])) << ordered[i - 1] << " " << ordered[i];

    // Every fixed id of the manifest is in its table, except the club the load builds.
    int32_t count = 0;
    const world_manifest::FIXED_ID *fixed = world_manifest::get_fixed_ids(count);
    for (int32_t i = 0; i < count; ++i) {
        const bool expected = fixed[i].unique_id != 10000000;
        EXPECT_EQ(database.get_table(fixed[i].table_id)->find_by_id(fixed[i].unique_id) != nullptr, expected)
            << fixed[i].table_id << " " << fixed[i].unique_id << " " << fixed[i].stands_for;
    }
}

// The world's players by the role they are at home in, as a table of each role's mean of
// every attribute kept relative to the ability, taken from each player's own level (his
// mean over the attributes but the goalkeeping ones), so that players of every ability
// count alike: each role stands out in football's attributes for it and back in those it
// hardly needs, a keeper's handling and reflexes stand six and more above an outfield
// player's, and every role of the table has its players.
TEST(WorldBuilderWorld, PlayersFollowTheirRolesProfiles)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::world, 1, 0)).build(database));
    using namespace playing_items;
    enum { handling = 23, reflexes = 33, crossing = 12, dribbling = 13, finishing = 14, heading = 15,
           marking = 17, movement = 18, passing = 19, tackling = 21, vision = 22, positioning = 32 };
    const auto goalkeeping = [](int32_t item) { return (item >= 23 && item <= 28) || item == 31 || item == 33; };
    const struct
    {
        const char *role;
        // The player's naturals: his position, and the side (-1 any) when that is all.
        int32_t position;
        int32_t side;
        std::vector<int32_t> strong; // a mean 1 or more above his level
        std::vector<int32_t> weak;   // a mean below his level
    } roles[] = {
        {"goalkeeper", goalkeeper, -1, {handling, reflexes, 24, 25, 31}, {}},
        {"centre back", defender, central, {heading, marking, tackling}, {finishing}},
        {"full-back", defender, right_side, {tackling, marking, crossing}, {finishing}},
        {"wing-back", wing_back, -1, {crossing, dribbling, tackling}, {handling}},
        {"sweeper", sweeper, -1, {positioning, marking, tackling}, {handling}},
        {"defensive midfielder", defensive_midfielder, -1, {tackling, passing, positioning}, {finishing}},
        {"central midfielder", midfielder, central, {passing, vision}, {finishing}},
        {"wide midfielder", midfielder, left_side, {crossing, dribbling, passing}, {marking}},
        {"attacking midfielder", attacking_midfielder, -1, {vision, passing, dribbling}, {tackling}},
        {"forward", attacker, -1, {finishing, movement}, {tackling}},
        {"free role", free_role, -1, {dribbling, vision, movement}, {marking}},
    };
    constexpr size_t role_count = std::size(roles);
    // Per role the players and per item the sum of his value less his level.
    std::vector<int32_t> players(role_count);
    std::vector<std::map<int32_t, double>> sums(role_count);
    std::map<bool, std::pair<double, int32_t>> handling_reflexes; // by keeper
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        const PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
        if (!data || !player->get_club_team())
            continue;
        const auto natural = [data](int32_t item) { return data->get_item(item) == PLAYING_DATA::natural_rating; };
        double level = 0;
        int32_t counted = 0;
        for (int32_t item = 12; item <= 36; ++item)
            if (!goalkeeping(item) && item != 34 && item != 35) {
                level += data->get_item(item);
                ++counted;
            }
        level /= counted;
        std::vector<int32_t> positions;
        for (int32_t item = goalkeeper; item <= free_role; ++item)
            if (natural(item))
                positions.push_back(item);
        const bool keeper = natural(goalkeeper);
        auto &[gap_sum, gap_count] = handling_reflexes[keeper];
        gap_sum += (data->get_item(handling) + data->get_item(reflexes)) / 2.0 - level;
        ++gap_count;
        for (size_t r = 0; r < role_count; ++r) {
            const auto &role = roles[r];
            // A line's role alone takes the players at home in nothing but that line.
            const bool line = role.position == defender || role.position == midfielder;
            const bool is_role = line ? positions.size() == 1 && positions[0] == role.position &&
                                            (role.side == central ? natural(central)
                                                                  : !natural(central))
                                      : std::find(positions.begin(), positions.end(), role.position) != positions.end() &&
                                            (role.position != attacker || positions.size() == 1);
            if (!is_role)
                continue;
            ++players[r];
            for (int32_t item = 12; item <= 36; ++item)
                sums[r][item] += data->get_item(item) - level;
        }
    }
    std::string table = "role: players, mean of each attribute 12-36 less the player's level\n";
    for (size_t r = 0; r < role_count; ++r) {
        table += std::string(roles[r].role) + ": " + std::to_string(players[r]);
        for (int32_t item = 12; item <= 36; ++item) {
            char cell[16];
            std::snprintf(cell, sizeof cell, " %+.1f", players[r] > 0 ? sums[r][item] / players[r] : 0.0);
            table += cell;
        }
        table += "\n";
    }
    SCOPED_TRACE(table);
    for (size_t r = 0; r < role_count; ++r) {
        const auto &role = roles[r];
        ASSERT_GT(players[r], 200) << role.role;
        for (const int32_t item : role.strong)
            EXPECT_GE(sums[r][item] / players[r], 1.0) << role.role << " item " << item;
        for (const int32_t item : role.weak)
            EXPECT_LT(sums[r][item] / players[r], 0.0) << role.role << " item " << item;
    }
    const double keepers = handling_reflexes[true].first / handling_reflexes[true].second;
    const double outfield = handling_reflexes[false].first / handling_reflexes[false].second;
    EXPECT_GE(keepers - outfield, 6.0) << table;
}

TEST(WorldBuilderWorld, SizeGrowsOnlyWhatNoRuleFixes)
{
    DATABASE small;
    DATABASE large;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::world, 1, 0)).build(small));
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::world, 1, 2)).build(large));
    const std::map<int32_t, int32_t> english_small = count_first_teams(small, 765);
    const std::map<int32_t, int32_t> english_large = count_first_teams(large, 765);
    EXPECT_EQ(english_large.at(11), english_small.at(11));
    EXPECT_EQ(english_large.at(109201), english_small.at(109201));
    EXPECT_GT(english_large.at(1301432), english_small.at(1301432));
    EXPECT_GT(large.get_table(table_ids::persons)->get_count(), small.get_table(table_ids::persons)->get_count());
}

TEST(WorldBuilderWorld, EachNationDrawsFromItsOwnGenerator)
{
    // England draws the same first names whatever other nations the world holds.
    const auto english_first_names = [](WORLD_BUILDER::PRESET preset) {
        DATABASE database;
        EXPECT_TRUE(WORLD_BUILDER(options_of(preset, 77, 0)).build(database));
        const NATION *england = find<NATION>(database, table_ids::nations, 765);
        std::vector<std::string> texts;
        const DATABASE_TABLE *names = database.get_table(table_ids::first_names);
        const int32_t first = england->get_first_name_position(table_ids::first_names);
        for (int32_t i = first; i < first + england->get_name_count(table_ids::first_names); ++i)
            texts.push_back(dynamic_cast<const PERSON_NAME *>(names->get_record(i))->get_text().get_text());
        return texts;
    };
    const std::vector<std::string> tiny = english_first_names(WORLD_BUILDER::PRESET::tiny);
    std::vector<std::string> world = english_first_names(WORLD_BUILDER::PRESET::world);
    ASSERT_GE(world.size(), tiny.size());
    ASSERT_GT(tiny.size(), 10u);
    world.resize(tiny.size());
    EXPECT_EQ(world, tiny);
}

TEST(WorldBuilderTiny, UnionMembersCountAsEuPlayersAndSomePlayersHoldTwoNationalities)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::tiny, 3)).build(database));
    // England is a member; the United States are not, nor is Europe's test nation.
    const struct
    {
        int32_t nation;
        uint8_t status;
    } cases[] = {{world_ids::england, 2}, {world_ids::united_states, 0}};
    for (const auto &c : cases) {
        const NATION *nation = find<NATION>(database, table_ids::nations, c.nation);
        ASSERT_NE(nation, nullptr) << c.nation;
        EXPECT_EQ(nation->domestic_status, c.status) << c.nation;
    }
    int32_t players = 0;
    int32_t doubles = 0;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const PERSON *person = dynamic_cast<const PERSON *>(persons->get_record(i));
        if (!person || !person->is_player())
            continue;
        ++players;
        if (person->list_other_nationalities(nullptr) > 0) {
            ++doubles;
            EXPECT_FALSE(person->has_other_nationality(person->get_nationality())) << person->get_unique_id();
        }
    }
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        const NATION *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        if (nation && nation->three_letter_code.equals(RAW_STRING(world_ids::test_nation_code))) {
            EXPECT_EQ(nation->domestic_status, 0);
        }
    }
    EXPECT_GT(doubles, 0);
    EXPECT_LT(doubles * 6, players);
}

// Every generated player comes with his absolute attributes, which the injury, fitness and
// condition processes read, each within the scale; his feet and the attributes kept
// relative to his ability stay open for the new game. The body's attributes follow his
// class: the better half of the players is the fitter and faster.
TEST(WorldBuilderTiny, PlayersHoldTheirAbsoluteAttributesAndTheBetterOnesTheStrongerBodies)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::tiny, 5)).build(database));
    constexpr int32_t natural_fitness = 63;
    constexpr int32_t injury_proneness = 61;
    constexpr int32_t pace = 51;
    std::vector<std::pair<int32_t, int32_t>> ability_and_pace;
    std::set<int32_t> fitness_values;
    std::set<int32_t> proneness_values;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (!player)
            continue;
        // A small club's player-coach plays without playing data.
        const PLAYING_DATA *data = player->get_playing_data();
        if (!data)
            continue;
        for (int32_t item = 39; item < PLAYING_DATA::item_count; ++item) {
            EXPECT_GE(data->get_item(item), 1) << player->get_unique_id() << " item " << item;
            EXPECT_LE(data->get_item(item), 20) << player->get_unique_id() << " item " << item;
        }
        for (const int32_t item : {37, 38})
            EXPECT_EQ(data->get_item(item), 0) << player->get_unique_id() << " item " << item;
        fitness_values.insert(data->get_item(natural_fitness));
        proneness_values.insert(data->get_item(injury_proneness));
        ability_and_pace.emplace_back(player->get_current_ability(), data->get_item(pace));
    }
    EXPECT_GE(fitness_values.size(), 5u);
    EXPECT_GE(proneness_values.size(), 5u);
    ASSERT_GE(ability_and_pace.size(), 20u);
    std::sort(ability_and_pace.begin(), ability_and_pace.end());
    const size_t half = ability_and_pace.size() / 2;
    int64_t lower = 0;
    int64_t upper = 0;
    for (size_t i = 0; i < half; ++i) {
        lower += ability_and_pace[i].second;
        upper += ability_and_pace[ability_and_pace.size() - 1 - i].second;
    }
    EXPECT_LT(lower, upper);
}

namespace {

// Spearman's rank correlation of two lists of the same length, ties by list order.
double rank_correlation(const std::vector<int32_t> &first, const std::vector<int32_t> &second)
{
    const auto ranks = [](const std::vector<int32_t> &values) {
        std::vector<size_t> order(values.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&values](size_t a, size_t b) { return values[a] > values[b]; });
        std::vector<double> rank(values.size());
        for (size_t i = 0; i < order.size(); ++i)
            rank[order[i]] = static_cast<double>(i);
        return rank;
    };
    const std::vector<double> a = ranks(first);
    const std::vector<double> b = ranks(second);
    const double n = static_cast<double>(a.size());
    double squares = 0;
    for (size_t i = 0; i < a.size(); ++i)
        squares += (a[i] - b[i]) * (a[i] - b[i]);
    return 1.0 - 6.0 * squares / (n * (n * n - 1.0));
}

// A side's best eleven: the ability of its best goalkeeper and its ten best outfield players.
int32_t best_eleven(const std::vector<std::pair<bool, int32_t>> &squad)
{
    std::vector<int32_t> keepers;
    std::vector<int32_t> outfield;
    for (const auto &[keeper, ability] : squad)
        (keeper ? keepers : outfield).push_back(ability);
    std::sort(keepers.rbegin(), keepers.rend());
    std::sort(outfield.rbegin(), outfield.rend());
    int32_t sum = keepers.empty() ? 0 : keepers.front();
    for (size_t i = 0; i < outfield.size() && i < 10; ++i)
        sum += outfield[i];
    return sum;
}

} // namespace

// With transfers off no club can rebuild, so the squads must not grow old together: their
// ages spread as real squads' do, the young stand below their grown ability and the
// prime-aged carry the sides. The second divisions' reputations lie below the top ones', so that
// a promoted club, raised by 1,000 at the season turn, still ranks among the least known of
// its new division, and within a top division the reputations run evenly from its best-known
// side to its least known and their order follows the best elevens.
TEST(WorldBuilderWorld, SquadsAgeAsRealOnesAndReputationsFollowTheirStrength)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::world, 1, 0)).build(database));
    const QV_SHORT_DATE today(1, 6, 2002, 0);

    std::map<const TEAM *, std::vector<std::pair<bool, int32_t>>> squads;
    std::map<int32_t, int32_t> by_age;
    std::map<int32_t, std::pair<int64_t, int32_t>> ability_by_age;
    int32_t players = 0;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        const auto *team = player ? dynamic_cast<const TEAM *>(player->get_club_team()) : nullptr;
        const PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
        if (!team || !data || !team->get_division())
            continue;
        const int32_t age = player->get_age(&today);
        ++players;
        ++by_age[age];
        const bool keeper = data->get_item(playing_items::goalkeeper) == PLAYING_DATA::natural_rating;
        squads[team].push_back({keeper, player->get_current_ability()});
        if (!keeper) {
            ability_by_age[age].first += player->get_current_ability();
            ++ability_by_age[age].second;
        }
    }
    ASSERT_GT(players, 10000);
    int32_t prime = 0;
    int32_t veterans = 0;
    for (const auto &[age, count] : by_age) {
        EXPECT_GE(age, 16);
        EXPECT_LE(age, 35);
        prime += age >= 21 && age <= 31 ? count : 0;
        veterans += age >= 34 ? count : 0;
    }
    EXPECT_GE(prime * 100, players * 75);
    EXPECT_LE(veterans * 100, players * 5);
    const auto mean_ability = [&ability_by_age](int32_t from, int32_t to) {
        int64_t sum = 0;
        int32_t count = 0;
        for (int32_t age = from; age <= to; ++age) {
            sum += ability_by_age[age].first;
            count += ability_by_age[age].second;
        }
        return count > 0 ? static_cast<double>(sum) / count : 0.0;
    };
    EXPECT_LT(mean_ability(16, 19) * 1.1, mean_ability(24, 29));
    EXPECT_LT(mean_ability(33, 35), mean_ability(24, 29));

    int32_t count = 0;
    const world_nations::ASSOCIATION_ROW *associations = world_nations::get_associations(count);
    int32_t top_divisions = 0;
    for (int32_t a = 0; a < count; ++a) {
        const world_nations::ASSOCIATION_ROW &association = associations[a];
        std::vector<std::vector<const TEAM *>> divisions(static_cast<size_t>(association.division_count));
        for (const auto &[team, squad] : squads)
            for (int32_t d = 0; d < association.division_count; ++d)
                if (team->get_division()->get_unique_id() == association.divisions[d].comp_id)
                    divisions[static_cast<size_t>(d)].push_back(team);
        if (divisions.size() >= 2) {
            int32_t lowest_top = 10000;
            for (const TEAM *team : divisions[0])
                lowest_top = std::min<int32_t>(lowest_top, team->get_reputation());
            for (const TEAM *team : divisions[1])
                EXPECT_LE(team->get_reputation(), lowest_top) << association.code;
        }
        // Each of the five levels whose reputations are spaced down their spreads fields
        // elevens a small step below the level above's, and a lower division's order
        // follows its elevens as a top one's does.
        double level_above = 0;
        for (size_t d = 0; d < divisions.size() && d < 5 && divisions[d].size() >= 8; ++d) {
            std::vector<int32_t> reputations;
            std::vector<int32_t> strengths;
            double sum = 0;
            for (const TEAM *team : divisions[d]) {
                reputations.push_back(team->get_reputation());
                strengths.push_back(best_eleven(squads[team]));
                sum += strengths.back();
            }
            const double mean = sum / static_cast<double>(strengths.size());
            if (d > 0) {
                EXPECT_LT(mean, level_above) << association.code << " level " << d;
                EXPECT_GT(mean, 0.9 * level_above) << association.code << " level " << d;
                EXPECT_GE(rank_correlation(reputations, strengths), 0.7) << association.code << " level " << d;
            }
            level_above = mean;
        }
        if (divisions.empty() || divisions[0].size() < 8)
            continue;
        ++top_divisions;
        std::vector<int32_t> reputations;
        std::vector<int32_t> strengths;
        for (const TEAM *team : divisions[0]) {
            reputations.push_back(team->get_reputation());
            strengths.push_back(best_eleven(squads[team]));
        }
        EXPECT_GE(rank_correlation(reputations, strengths), 0.7) << association.code;
        // Spaced down the division's 3,000 points, so that no part of it is of one strength:
        // neighbours in the order lie less than two of its steps apart.
        std::sort(reputations.rbegin(), reputations.rend());
        const int32_t sides = static_cast<int32_t>(reputations.size());
        EXPECT_GE(reputations.front() - reputations.back(), 3000 * (sides - 2) / sides - 1)
            << association.code;
        for (size_t i = 1; i < reputations.size(); ++i)
            EXPECT_LE(reputations[i - 1] - reputations[i], 2 * 3000 / sides + 1)
                << association.code << " " << i;
    }
    EXPECT_GE(top_divisions, 12);
}

namespace {

// A list of staff holds each person once.
bool each_once(ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &list)
{
    std::set<const NON_PLAYER *> seen;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!seen.insert(list.get(i).get()).second)
            return false;
    return true;
}

} // namespace

// A small club's staff are known at home no more than the club itself, so that they, and
// the men out of work drawn at its level, are within the reach of a club like it (its
// search passes over a man better known than 1.4 times the club). Before, a fifth-level
// club's coach was known as well as a mid-table top-division club's.
TEST(WorldBuilder, ASmallClubsStaffAreKnownNoMoreThanTheClub)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::world, 4, 0)).build(database));
    const int32_t scale = ACTUAL_NON_PLAYER::people_file_reputation_scale;
    int32_t small = 0;
    int32_t big = 0;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const auto *staff = dynamic_cast<const ACTUAL_NON_PLAYER *>(persons->get_record(i));
        const auto *team = staff && !staff->is_player() ? dynamic_cast<const TEAM *>(staff->get_club_team()) : nullptr;
        if (!team)
            continue;
        const int32_t reputation = team->get_reputation();
        const int32_t home = staff->get_home_reputation() * scale;
        EXPECT_GE(home + scale, reputation / 2) << staff->get_unique_id();
        if (reputation < 4000) {
            ++small;
            EXPECT_LE(home, reputation) << staff->get_unique_id();
        } else {
            ++big;
        }
    }
    EXPECT_GT(small, 100);
    EXPECT_GT(big, 100);
}

// Beside the manager of a club below 2,500, in the leagues or outside them, and out of work
// at such a club's level, the staff are men of 26 to 46: a small club can interest them
// once they are out of work, as it cannot a man in his fifties (a year out of work, no one
// out of work was still interested in an Italian fifth-level club's post of assistant or
// coach). Managers, and the staff of bigger clubs, stay 31 to 61.
TEST(WorldBuilder, ASmallClubsStaffBesideItsManagerAreYoung)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::world, 4, 0)).build(database));
    const int32_t scale = ACTUAL_NON_PLAYER::people_file_reputation_scale;
    int32_t young = 0;
    int32_t young_out_of_work = 0;
    int32_t older = 0;
    int32_t under_40 = 0;
    const QV_SHORT_DATE today(1, 6, 2002, 0);
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const auto *staff = dynamic_cast<const ACTUAL_NON_PLAYER *>(persons->get_record(i));
        if (!staff || staff->is_player() || staff->get_national_team())
            continue;
        const auto *team = dynamic_cast<const TEAM *>(staff->get_club_team());
        const int32_t age = staff->get_age(&today);
        const bool manager = staff->get_club_job() == job_codes::manager;
        // A man out of work known at home below 600 was made at the level of a club below
        // 2,400: his reputation is at least a quarter of it.
        const bool small = team ? team->get_reputation() < 2500 : staff->get_home_reputation() * scale < 600;
        if (!manager && small) {
            ++young;
            young_out_of_work += team ? 0 : 1;
            under_40 += age < 40 ? 1 : 0;
            EXPECT_GE(age, 26) << staff->get_unique_id();
            EXPECT_LE(age, 46) << staff->get_unique_id();
        } else if (team && (manager || !small)) {
            ++older;
            EXPECT_GE(age, 31) << staff->get_unique_id();
            EXPECT_LE(age, 61) << staff->get_unique_id();
        }
    }
    EXPECT_GT(young_out_of_work, 50);
    EXPECT_GT(young, 500);
    EXPECT_GT(under_40, young / 2);
    EXPECT_GT(older, 500);
}

// Every league club keeps full books in proportion to its standing, the staff its
// reputation asks for and a squad that came from it; each nation holds staff out of work,
// managers among them. Wages follow the club's level: a top side's stars earn tens of
// thousands a week, a small club's whole squad a few thousand.
TEST(WorldBuilder, EveryLeagueClubKeepsBooksStaffAndItsOwnPlayersAndEachNationStaffOutOfWork)
{
    for (const WORLD_BUILDER::PRESET preset : {WORLD_BUILDER::PRESET::tiny, WORLD_BUILDER::PRESET::world}) {
        SCOPED_TRACE(static_cast<int>(preset));
        DATABASE database;
        ASSERT_TRUE(WORLD_BUILDER(options_of(preset, 4, 0)).build(database));
        std::map<const NATION *, int32_t> league_clubs;
        // The nation's league clubs of the smallest level (a player-coach among their
        // coaches), and the best known of them.
        std::map<const NATION *, int32_t> smallest_clubs;
        std::map<const NATION *, int32_t> smallest_level;
        int32_t outside = 0;
        int32_t outside_with_staff = 0;
        int32_t highest_wage = 0;
        int32_t smallest_bill = INT32_MAX;
        std::vector<std::pair<int32_t, int32_t>> reputation_and_balance;
        std::vector<std::pair<int32_t, int32_t>> reputation_and_sponsorship;
        const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
        for (int32_t i = 0; i < clubs->get_count(); ++i) {
            CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i));
            TEAM *team = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
            ASSERT_NE(team, nullptr);
            const int32_t id = club->get_unique_id();
            // Every squad player came from his club.
            int32_t bill = 0;
            for (int32_t p = 0; p < team->get_players().get_count(); ++p) {
                ACTUAL_PLAYER *player = PERSON::as_actual_player(team->get_players().get(p).get());
                ASSERT_NE(player, nullptr) << id;
                EXPECT_EQ(get_origin_club_id(*player), id) << player->get_unique_id();
                const CONTRACT *contract = player->get_contract(0);
                ASSERT_NE(contract, nullptr) << player->get_unique_id();
                bill += contract->weekly_wage;
                highest_wage = std::max(highest_wage, contract->weekly_wage);
            }
            if (club->get_status() == 3) {
                EXPECT_EQ(club->get_finance(), nullptr) << id;
                ++outside;
                // A pool club holds besides its manager the staff a league club looks for
                // at the least, as little known as the club and under contract with it, so
                // that one brought up has someone to stand in for its manager and others
                // can hire them. A club kept without a manager keeps no staff either.
                if (!team->get_appointed_manager())
                    continue;
                ++outside_with_staff;
                const PERSON *assistant = team->get_assistant_manager();
                ASSERT_NE(assistant, nullptr) << id;
                const auto &coaches = team->get_coaching_staff();
                const auto &physios = team->get_physio_staff();
                const auto &scouts = club->get_scouts();
                ASSERT_TRUE(coaches.get_count() > 0 && physios.get_count() > 0 && scouts.get_count() > 0) << id;
                // Below 2,500 two coaches besides the assistant, as at a small league club:
                // each caretaker made manager takes one of them from his post for good.
                int32_t staff_coaches = 0;
                for (int32_t c = 0; c < coaches.get_count(); ++c) {
                    const PERSON *member = coaches.get(c).get();
                    staff_coaches += member && member->get_club_job() == job_codes::coach ? 1 : 0;
                }
                if (team->get_reputation() < 2500) {
                    EXPECT_GE(staff_coaches, 2) << id;
                }
                // The last of each list joined last.
                const PERSON *members[] = {assistant, coaches.get(coaches.get_count() - 1).get(),
                                           physios.get(physios.get_count() - 1).get(),
                                           scouts.get(scouts.get_count() - 1).get()};
                for (const PERSON *person : members) {
                    const ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(const_cast<PERSON *>(person));
                    ASSERT_NE(staff, nullptr) << id;
                    EXPECT_EQ(staff->get_club_team(), team);
                    EXPECT_EQ(staff->get_contract_count(), 1) << staff->get_unique_id();
                    EXPECT_LE(staff->get_home_reputation() * ACTUAL_NON_PLAYER::people_file_reputation_scale,
                              std::max<int32_t>(team->get_reputation(), ACTUAL_NON_PLAYER::people_file_reputation_scale))
                        << staff->get_unique_id();
                }
                continue;
            }
            EXPECT_TRUE(club->get_status() == 1 || club->get_status() == 2) << id;
            ++league_clubs[club->get_nation()];
            const CLUB_FINANCE_BASE *books = club->get_finance();
            ASSERT_NE(books, nullptr) << id;
            ASSERT_TRUE(books->is_full_finance()) << id;
            EXPECT_GT(books->get_money(), 0) << id;
            EXPECT_GT(books->get_wage_benchmark(), 0) << id;
            EXPECT_GE(books->get_revenue_share(), 50) << id;
            EXPECT_LE(books->get_revenue_share(), 100) << id;
            reputation_and_balance.emplace_back(team->get_reputation(), books->get_money());
            // A shirt sponsor's deal that runs into a season to come.
            ASSERT_NE(club->sponsorship, nullptr) << id;
            EXPECT_GE(club->sponsorship->amount, 12500) << id;
            EXPECT_GE(club->sponsorship->length, 2) << id;
            EXPECT_GT(club->sponsorship->end_date.get_year(), 2002) << id;
            reputation_and_sponsorship.emplace_back(team->get_reputation(), club->sponsorship->amount);
            if (team->get_reputation() < 2500) {
                ++smallest_clubs[club->get_nation()];
                auto [level, first] = smallest_level.emplace(club->get_nation(), team->get_reputation());
                if (!first)
                    level->second = std::max<int32_t>(level->second, team->get_reputation());
            }
            if (team->get_reputation() < 1500)
                smallest_bill = std::min(smallest_bill, bill);

            // A manager, an assistant manager and the quotas of coaches (a player-coach
            // besides at the smallest clubs, and two coaches of staff at the least),
            // physiotherapists and scouts, each listed once.
            const STAFF_QUOTAS quotas = SHORTLIST_MAN::get_staff_quotas(team->get_reputation());
            ASSERT_NE(team->get_appointed_manager(), nullptr) << id;
            const PERSON *assistant = team->get_assistant_manager();
            ASSERT_NE(assistant, nullptr) << id;
            EXPECT_EQ(assistant->get_club_job(), job_codes::assistant_manager);
            const bool smallest = team->get_reputation() < 2500;
            const int32_t coaches = smallest ? std::max<int32_t>(quotas.coaches, 2) : quotas.coaches;
            EXPECT_EQ(team->get_coaching_staff().get_count(), coaches + 1 + (smallest ? 1 : 0)) << id;
            // Coaches who are staff only, as many as the quota or two at a small club: a
            // player-coach who leaves as a player leaves the club its coaches.
            int32_t staff_coaches = 0;
            for (int32_t c = 0; c < team->get_coaching_staff().get_count(); ++c) {
                const PERSON *member = team->get_coaching_staff().get(c).get();
                staff_coaches += member && member->get_club_job() == job_codes::coach && !member->is_player() ? 1 : 0;
            }
            EXPECT_EQ(staff_coaches, coaches) << id;
            EXPECT_EQ(team->get_physio_staff().get_count(), quotas.physios) << id;
            EXPECT_EQ(club->get_scouts().get_count(), quotas.scouts) << id;
            EXPECT_TRUE(each_once(team->get_coaching_staff()) && each_once(team->get_physio_staff()) &&
                        each_once(club->get_scouts()))
                << id;
            for (int32_t c = 0; c < team->get_coaching_staff().get_count(); ++c) {
                const ACTUAL_PERSON *coach = PERSON::as_actual_person(team->get_coaching_staff().get(c).get());
                ASSERT_NE(coach, nullptr) << id;
                EXPECT_EQ(coach->get_club_team(), team);
                EXPECT_GE(coach->get_contract_count(), 1) << coach->get_unique_id();
            }
        }
        ASSERT_FALSE(league_clubs.empty());
        EXPECT_GT(outside, 0);
        EXPECT_GT(outside_with_staff, 0);
        if (preset == WORLD_BUILDER::PRESET::world) {
            EXPECT_GT(highest_wage, 10000);
            EXPECT_LT(smallest_bill, 10000);
        }
        // The better known half of the clubs holds more money than the rest.
        std::sort(reputation_and_balance.begin(), reputation_and_balance.end());
        const size_t half = reputation_and_balance.size() / 2;
        int64_t lower = 0;
        int64_t upper = 0;
        for (size_t i = 0; i < half; ++i) {
            lower += reputation_and_balance[i].second;
            upper += reputation_and_balance[reputation_and_balance.size() - 1 - i].second;
        }
        EXPECT_GT(upper, lower);
        // And, where its leagues are ranked, is paid more by its sponsors.
        std::sort(reputation_and_sponsorship.begin(), reputation_and_sponsorship.end());
        int64_t lower_deals = 0;
        int64_t upper_deals = 0;
        for (size_t i = 0; i < half; ++i) {
            lower_deals += reputation_and_sponsorship[i].second;
            upper_deals += reputation_and_sponsorship[reputation_and_sponsorship.size() - 1 - i].second;
        }
        if (preset == WORLD_BUILDER::PRESET::world) {
            EXPECT_GT(upper_deals, 2 * lower_deals);
        }

        // Each nation's staff out of work, of no side and under no contract: a manager for
        // about every four league clubs, a coach for every three, an assistant for every
        // five, and where it has leagues the other jobs. None of them is yet so long out of
        // work that a club passes him over once the game has run a few weeks.
        std::map<const NATION *, std::map<uint8_t, int32_t>> free_staff;
        // Of them, the assistants and coaches a club of the nation's smallest level can
        // have: known at home no more than 1.4 times such a club, and at all no more than
        // it, so that his interest in its post is not spent on his own name.
        std::map<const NATION *, int32_t> within_small_reach;
        const int32_t scale = ACTUAL_NON_PLAYER::people_file_reputation_scale;
        const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i) {
            const ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(dynamic_cast<PERSON *>(persons->get_record(i)));
            if (!staff || staff->get_club_team() || staff->get_national_team() || staff->is_player())
                continue;
            EXPECT_EQ(staff->get_contract_count(), 0) << staff->get_unique_id();
            const int32_t days_out = staff->get_days_at_club(false);
            EXPECT_GE(days_out, 0) << staff->get_unique_id();
            EXPECT_LT(days_out, 180) << staff->get_unique_id();
            const uint8_t job = staff->get_club_job();
            ++free_staff[staff->get_nationality()][job];
            const NATION *nation = staff->get_nationality();
            if ((job == job_codes::assistant_manager || job == job_codes::coach) && smallest_level.count(nation) &&
                staff->get_home_reputation() * scale <= 1.4 * smallest_level[nation] &&
                staff->get_current_reputation() * scale <= smallest_level[nation])
                ++within_small_reach[nation];
        }
        int32_t small_nations = 0;
        const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
        for (int32_t i = 0; i < nations->get_count(); ++i) {
            const NATION *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            const int32_t count = league_clubs[nation];
            auto &jobs = free_staff[nation];
            EXPECT_GE(jobs[job_codes::manager], std::max(count / 4, 1)) << nation->get_unique_id();
            EXPECT_GE(jobs[job_codes::coach], std::max(count / 3, 1)) << nation->get_unique_id();
            EXPECT_GE(jobs[job_codes::assistant_manager], count / 5) << nation->get_unique_id();
            for (const uint8_t job : {job_codes::assistant_manager, job_codes::physiotherapist, job_codes::scout})
                EXPECT_EQ(jobs[job] > 0, count > 0) << nation->get_unique_id() << " job " << int(job);
            // The smallest clubs lose their assistants and coaches most often: half a man
            // of each for every one of them.
            if (smallest_clubs[nation] >= 4) {
                ++small_nations;
                EXPECT_GE(within_small_reach[nation], smallest_clubs[nation]) << nation->get_unique_id();
            }
        }
        if (preset == WORLD_BUILDER::PRESET::world) {
            EXPECT_GT(small_nations, 5);
        }
    }
}

// Most outfield players rate a second position or side, some at home there too, and every
// attribute kept relative to the ability lies on the 1-20 scale.
TEST(WorldBuilderTiny, PlayersPlayASecondPositionAndStandOutInTheirLinesAttributes)
{
    DATABASE database;
    ASSERT_TRUE(WORLD_BUILDER(options_of(WORLD_BUILDER::PRESET::tiny, 6)).build(database));
    int32_t outfield = 0;
    int32_t with_second = 0;
    int32_t at_home_twice = 0;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        const PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
        if (!data)
            continue;
        for (int32_t item = 12; item <= 36; ++item) {
            EXPECT_GE(data->get_item(item), 1) << player->get_unique_id() << " item " << item;
            EXPECT_LE(data->get_item(item), 20) << player->get_unique_id() << " item " << item;
        }
        int32_t naturals = 0;
        bool second = false;
        for (int32_t item = 0; item <= 11; ++item) {
            const int32_t rating = data->get_item(item);
            EXPECT_TRUE(rating == 0 || rating == 20 || (rating >= 10 && rating <= 18)) << player->get_unique_id();
            naturals += item <= 8 && rating == 20;
            second = second || (rating >= 10 && rating <= 18);
        }
        ASSERT_GE(naturals, 1) << player->get_unique_id();
        EXPECT_LE(naturals, 2) << player->get_unique_id();
        if (data->get_item(playing_items::goalkeeper) != PLAYING_DATA::natural_rating) {
            ++outfield;
            with_second += second || naturals == 2;
            at_home_twice += naturals == 2;
        } else {
            EXPECT_FALSE(second) << player->get_unique_id();
            EXPECT_EQ(naturals, 1) << player->get_unique_id();
        }
    }
    ASSERT_GT(outfield, 40);
    EXPECT_GT(with_second * 10, outfield * 6);
    EXPECT_LT(with_second * 10, outfield * 9);
    EXPECT_GT(at_home_twice, 0);
    EXPECT_LT(at_home_twice * 4, outfield);
}

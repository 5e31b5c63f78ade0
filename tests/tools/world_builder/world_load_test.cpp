// Generated worlds read back through the database's own loaders.
#include "tools/world_builder/world_builder.h"
#include "tools/world_builder/world_names.h"

#include "tiny_world.h"

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/people_selection.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/injury.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/playing_data.h"
#include "database/persons/starting_records.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void expect_tables_in_id_order(const DATABASE &database)
{
    for (int32_t position = 0; position < DATABASE::table_count; ++position) {
        const DATABASE_TABLE *table = database.get_table_at(position);
        for (int32_t i = 1; table && i < table->get_count(); ++i) {
            const DATABASE_RECORD *before = table->get_record(i - 1);
            const DATABASE_RECORD *record = table->get_record(i);
            ASSERT_TRUE(before && record) << table->get_name() << " slot " << i;
            EXPECT_LT(before->get_unique_id(), record->get_unique_id()) << table->get_name() << " slot " << i;
        }
    }
}

template <class T> T *find(const DATABASE &database, int32_t table_id, int32_t unique_id)
{
    return dynamic_cast<T *>(database.get_table(table_id)->find_by_id(unique_id));
}

// A loaded side knows its owner; the owner's list of sides is not read from the file.
const TEAM *first_team_of(const DATABASE &database, int32_t club_id)
{
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const TEAM *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() && team->get_club() &&
            team->get_club()->get_unique_id() == club_id)
            return team;
    }
    return nullptr;
}

int32_t count_first_teams(const DATABASE &database, int32_t nation_id, int32_t division_id)
{
    int32_t count = 0;
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const TEAM *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        const CLUB *club = team && !team->is_national() ? team->get_club() : nullptr;
        if (club && team->get_kind() == TEAM_BASE::first_team && club->get_nation() &&
            club->get_nation()->get_unique_id() == nation_id && team->get_division() &&
            team->get_division()->get_unique_id() == division_id)
            ++count;
    }
    return count;
}

void set_all_playable(DATABASE &database)
{
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count(); ++i)
        dynamic_cast<NATION *>(nations->get_record(i))->set_playable(true);
}

// The world's folder read as a host reads it, every nation playable and every person of
// the people file kept.
bool load_world_and_people(DATABASE &database, const FOLDER &folder)
{
    int32_t steps = 0;
    if (!database.load_world(folder, false, false, steps, nullptr))
        return false;
    set_all_playable(database);
    database.set_database_size(2);
    return database.load_people(folder, true);
}

// The world's folder read as load_world_and_people reads it, and its persons made ready
// for a new game on 1 June 2002 with a generator of the world's seed.
bool load_new_game_persons(DATABASE &database, const TINY_WORLD &world, uint32_t seed)
{
    if (!load_world_and_people(database, world.get_folder()))
        return false;
    QV_SHORT_DATE start;
    start.set_date(1, 6, 2002, 0);
    RANDOM random(RANDOM_SEED(seed, 1));
    database.prepare_persons(start, random);
    return true;
}

// A sub-folder of the folder, made when missing.
FOLDER subfolder(const FOLDER &folder, const char *name)
{
    FOLDER inside(folder);
    EXPECT_TRUE(inside.create_subfolder(name, true));
    return inside;
}

} // namespace

TEST(WorldBuilderLoad, TinyWorldLoadsWithTheBuiltInRecordsOnTheirTargets)
{
    TINY_WORLD world(31);
    ASSERT_TRUE(world.written);
    DATABASE database;
    int32_t steps = 0;
    ASSERT_TRUE(database.load_world(world.get_folder(), false, false, steps, nullptr));
    EXPECT_EQ(database.get_host_flag(), 1);
    expect_tables_in_id_order(database);

    // The league body of the United States' top league, and its pool's sides in the pool.
    const CLUB *body = find<CLUB>(database, table_ids::clubs, 10000000);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->is_league_body());
    EXPECT_EQ(find<COMP>(database, table_ids::competitions, 40)->get_league_body_club(), body);
    for (const int32_t club : {2307, 2279}) {
        const TEAM *team = first_team_of(database, club);
        ASSERT_NE(team, nullptr) << club;
        ASSERT_NE(team->get_division(), nullptr) << club;
        EXPECT_EQ(team->get_division()->get_unique_id(), 1301432) << club;
    }
    // Club 1903 is linked with both pool clubs; the ground of each side passes to its
    // club, except club 738's; the stadium change names side 765 and ground 102969.
    EXPECT_EQ(find<CLUB>(database, table_ids::clubs, 1903)->get_club_link_count(), 2);
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        const TEAM *team = club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
        if (!team || !team->get_stadium())
            continue;
        EXPECT_EQ(team->get_stadium()->get_owner() == club, club->get_unique_id() != 738) << club->get_unique_id();
    }
    const DATABASE_TABLE *changes = database.get_table(table_ids::stadium_changes);
    ASSERT_EQ(changes->get_count(), 1);
    const STADIUM_CHANGE *change = dynamic_cast<const STADIUM_CHANGE *>(changes->get_record(0));
    ASSERT_TRUE(change && change->team.get() && change->old_stadium.get());
    EXPECT_EQ(change->team.get()->get_unique_id(), 765);
    EXPECT_EQ(change->old_stadium.get()->get_unique_id(), 102969);
    EXPECT_NE(find<LANGUAGE>(database, table_ids::languages, 8)->text_offset, -1);

    // The persons of the people file: with every nation playable, as a new game of all of
    // them would make it, each person is kept at the largest size.
    DATABASE built;
    WORLD_BUILDER::OPTIONS options = TINY_WORLD::tiny_options(31, 1);
    ASSERT_TRUE(WORLD_BUILDER(options).build(built));
    set_all_playable(database);
    database.set_database_size(2);
    ASSERT_TRUE(database.load_people(world.get_folder(), true));
    // Only the retired persons, who belong to no nation, are left out.
    const DATABASE_TABLE *built_persons = built.get_table(table_ids::persons);
    int32_t retired = 0;
    for (int32_t i = 0; i < built_persons->get_count(); ++i)
        if (dynamic_cast<const PERSON *>(built_persons->get_record(i))->is_retired())
            ++retired;
    EXPECT_GT(retired, 0);
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    EXPECT_EQ(persons->get_count(), built_persons->get_count() - retired);
    EXPECT_EQ(database.get_table(table_ids::person_data)->get_count(), persons->get_count());
    // Each kept staff member keeps his staff data, and nothing else stays of that table.
    int32_t staff = 0;
    for (int32_t i = 0; i < persons->get_count(); ++i)
        if (const NON_PLAYER *member = dynamic_cast<const NON_PLAYER *>(persons->get_record(i))) {
            EXPECT_NE(member->get_staff_data(), nullptr) << i;
            ++staff;
        }
    EXPECT_GT(staff, 12);
    EXPECT_EQ(database.get_table(table_ids::non_playing_data)->get_count(), staff);
    expect_tables_in_id_order(database);
    const TEAM *team = first_team_of(database, 1903);
    ASSERT_NE(team, nullptr);
    EXPECT_NE(team->get_manager(), nullptr);

    DATABASE client;
    int32_t client_steps = 0;
    ASSERT_TRUE(client.load_world(world.get_folder(), true, false, client_steps, nullptr));
    EXPECT_EQ(client.get_host_flag(), 0);
    EXPECT_EQ(client.get_table(table_ids::clubs)->get_count(), database.get_table(table_ids::clubs)->get_count());
}

// The language file names every city and every ground of the world, so that no news or
// screen names an empty place.
TEST(WorldBuilderLoad, TinyWorldsCitiesAndGroundsTakeTheirNamesFromTheLanguageFile)
{
    TINY_WORLD world(32);
    ASSERT_TRUE(world.written);
    DATABASE built;
    ASSERT_TRUE(WORLD_BUILDER(TINY_WORLD::tiny_options(32, 1)).build(built));
    DATABASE database;
    int32_t steps = 0;
    ASSERT_TRUE(database.load_world(world.get_folder(), false, false, steps, nullptr));
    std::map<std::pair<int32_t, int32_t>, std::string> names;
    for (const int32_t table_id : {table_ids::cities, table_ids::stadiums}) {
        const DATABASE_TABLE *table = database.get_table(table_id);
        ASSERT_EQ(table->get_count(), built.get_table(table_id)->get_count());
        ASSERT_GT(table->get_count(), 10);
        for (int32_t i = 0; i < table->get_count(); ++i) {
            DATABASE_RECORD *record = table->get_record(i);
            const DATABASE_RECORD *source = built.get_table(table_id)->find_by_id(record->get_unique_id());
            ASSERT_NE(source, nullptr) << record->get_unique_id();
            RAW_STRING *name = table_id == table_ids::cities ? &dynamic_cast<CITY *>(record)->name
                                                             : &dynamic_cast<STADIUM *>(record)->name;
            const RAW_STRING &built_name = table_id == table_ids::cities ? dynamic_cast<const CITY *>(source)->name
                                                                         : dynamic_cast<const STADIUM *>(source)->name;
            ASSERT_FALSE(built_name.is_empty()) << record->get_unique_id();
            names[{table_id, record->get_unique_id()}] = built_name.get_text();
            *name = "";
        }
    }
    ASSERT_TRUE(database.set_language(database.get_current_language(), nullptr));
    for (const auto &[key, name] : names) {
        const DATABASE_RECORD *record = database.get_table(key.first)->find_by_id(key.second);
        const RAW_STRING &loaded = key.first == table_ids::cities ? dynamic_cast<const CITY *>(record)->name
                                                                  : dynamic_cast<const STADIUM *>(record)->name;
        EXPECT_EQ(name, loaded.get_text()) << key.first << " " << key.second;
    }
}

// The people file holds a member of staff's reputations in fifties: a new game gives each
// the reputations the builder drew, not his team's reputation in place of one out of range.
TEST(WorldBuilderLoad, StaffKeepTheReputationsTheBuilderDrewIntoANewGame)
{
    TINY_WORLD world(33);
    ASSERT_TRUE(world.written);
    DATABASE database;
    ASSERT_TRUE(load_new_game_persons(database, world, 33));

    DATABASE built;
    ASSERT_TRUE(WORLD_BUILDER(TINY_WORLD::tiny_options(33, 1)).build(built));
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    int32_t staff = 0;
    int32_t apart_from_team = 0;
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const auto *member = dynamic_cast<const ACTUAL_NON_PLAYER *>(persons->get_record(i));
        if (!member || member->is_player())
            continue;
        const auto *drawn = find<ACTUAL_NON_PLAYER>(built, table_ids::persons, member->get_unique_id());
        ASSERT_NE(drawn, nullptr) << member->get_unique_id();
        const int32_t scale = ACTUAL_NON_PLAYER::people_file_reputation_scale;
        EXPECT_EQ(member->get_home_reputation(), drawn->get_home_reputation() * scale) << member->get_unique_id();
        EXPECT_EQ(member->get_world_reputation(), drawn->get_world_reputation() * scale) << member->get_unique_id();
        EXPECT_GE(member->get_home_reputation(), scale) << member->get_unique_id();
        const auto *team = dynamic_cast<const TEAM *>(member->get_club_team());
        if (team && member->get_home_reputation() != team->get_reputation())
            ++apart_from_team;
        ++staff;
    }
    EXPECT_GT(staff, 12);
    EXPECT_GT(apart_from_team, staff / 2);
}

// Through the new game's completion a keeper keeps his goalkeeping: against outfield
// players of about his ability he reads higher in each goalkeeping attribute, one on ones
// among them, which once came from his ability alone as an outfield player's does.
TEST(WorldBuilderLoad, ANewGamesKeepersOutdoOutfieldPlayersOfTheirAbilityInGoal)
{
    TINY_WORLD world(34);
    ASSERT_TRUE(world.written);
    DATABASE database;
    ASSERT_TRUE(load_new_game_persons(database, world, 34));

    struct GOALKEEPING
    {
        const char *name;
        int32_t attribute;
    };
    constexpr GOALKEEPING goalkeeping[] = {{"aerial ability", 0}, {"command of area", 1}, {"communication", 2},
                                           {"handling", 4},       {"kicking", 5},         {"reflexes", 6},
                                           {"throwing", 9},       {"one on ones", 10}};
    std::vector<const PLAYER *> keepers;
    std::vector<const PLAYER *> outfield;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (!player || !player->get_playing_data())
            continue;
        (player->get_goalkeeper_rating() == PLAYING_DATA::natural_rating ? keepers : outfield).push_back(player);
    }
    // Each keeper against the mean of the outfield players within five of his ability.
    int32_t compared = 0;
    double margins[std::size(goalkeeping)] = {};
    for (const PLAYER *keeper : keepers) {
        int64_t sums[std::size(goalkeeping)] = {};
        int32_t peers = 0;
        for (const PLAYER *player : outfield) {
            if (std::abs(player->get_current_ability() - keeper->get_current_ability()) > 5)
                continue;
            ++peers;
            for (size_t a = 0; a < std::size(goalkeeping); ++a)
                sums[a] += player->get_attribute(goalkeeping[a].attribute);
        }
        if (peers == 0)
            continue;
        ++compared;
        for (size_t a = 0; a < std::size(goalkeeping); ++a)
            margins[a] += keeper->get_attribute(goalkeeping[a].attribute) - double(sums[a]) / peers;
    }
    ASSERT_GT(compared, 10);
    for (size_t a = 0; a < std::size(goalkeeping); ++a)
        EXPECT_GT(margins[a] / compared, 1.0) << goalkeeping[a].name;
}

// A new game of the usual size keeps every member of a played nation's staff who is out of
// work, as it keeps its players without a club: the clubs that lose their staff hire from
// them. Before, the load let all of them go, and a small club that lost its manager, its
// assistant and its coach to bigger clubs in turn found nobody.
TEST(WorldBuilderLoad, ANewGameKeepsThePlayedNationsStaffOutOfWork)
{
    TINY_WORLD world(33);
    ASSERT_TRUE(world.written);
    DATABASE database;
    int32_t steps = 0;
    ASSERT_TRUE(database.load_world(world.get_folder(), false, false, steps, nullptr));
    set_all_playable(database);
    database.set_database_size(people_selection::normal);
    ASSERT_TRUE(database.load_people(world.get_folder(), true));

    DATABASE built;
    ASSERT_TRUE(WORLD_BUILDER(TINY_WORLD::tiny_options(33, 1)).build(built));
    const auto out_of_work = [](const DATABASE &of) {
        std::set<int32_t> ids;
        const DATABASE_TABLE *persons = of.get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i) {
            const auto *staff = dynamic_cast<const ACTUAL_NON_PLAYER *>(persons->get_record(i));
            if (staff && !staff->is_player() && !staff->get_club_team() && !staff->get_national_team())
                ids.insert(staff->get_unique_id());
        }
        return ids;
    };
    const std::set<int32_t> drawn = out_of_work(built);
    ASSERT_GT(drawn.size(), 3u);
    EXPECT_EQ(out_of_work(database), drawn);
}

TEST(WorldBuilderLoad, SavedGameDatabaseSavesTheSameBytesAfterALoad)
{
    TINY_WORLD world(32);
    ASSERT_TRUE(world.written);
    DATABASE database;
    ASSERT_TRUE(load_world_and_people(database, world.get_folder()));
    ASSERT_TRUE(database.save_game_database(subfolder(world.get_folder(), "first")));

    DATABASE again;
    int32_t steps = 0;
    ASSERT_TRUE(again.load_game_database(subfolder(world.get_folder(), "first"), false, steps, nullptr));
    ASSERT_TRUE(again.save_game_database(subfolder(world.get_folder(), "second")));
    const std::string first = read_file(world.data / "first" / "game_db.dat");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == read_file(world.data / "second" / "game_db.dat"));
}

TEST(WorldBuilderLoad, WorldPresetLoadsWithEachAssociationsTeamCounts)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 5;
    options.size = 0;
    GENERATED_WORLD world(options);
    ASSERT_TRUE(world.written);
    DATABASE database;
    int32_t steps = 0;
    ASSERT_TRUE(database.load_world(world.get_folder(), false, false, steps, nullptr));
    // The United States' pool holds its six clubs and the all-star sides' two clubs.
    const struct
    {
        int32_t nation;
        int32_t division;
        int32_t teams;
    } cases[] = {
        {765, 11, 20},        {765, 109201, 22},  {765, 1301432, 90}, {796, 68, 22},   {796, 115064, 50},
        {1651, 107192, 128},  {390, 40, 10},      {390, 1301432, 8},  {776, 33, 20},  {1435, 129985, 13},
    };
    for (const auto &c : cases)
        EXPECT_EQ(count_first_teams(database, c.nation, c.division), c.teams) << c.nation << " " << c.division;
    // The nations name their regions after the load, and a nation without one names none.
    for (const auto &[nation, region] : std::map<int32_t, int32_t>{{390, 9}, {366, 4}, {377, 3}, {765, 14}, {771, -1}}) {
        const REGION *named = find<NATION>(database, table_ids::nations, nation)->get_region();
        EXPECT_EQ(named ? named->get_unique_id() : -1, region) << nation;
    }
    // A new game of England keeps English persons up to its quota, far more than of any
    // nation the game does not play.
    find<NATION>(database, table_ids::nations, 765)->set_playable(true);
    database.set_database_size(1);
    ASSERT_TRUE(database.load_people(world.get_folder(), true));
    std::map<int32_t, int32_t> kept;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const PERSON *person = dynamic_cast<const PERSON *>(persons->get_record(i));
        ASSERT_TRUE(person && person->get_nationality()) << i;
        ++kept[person->get_nationality()->get_unique_id()];
    }
    EXPECT_GT(kept[765], 500);
    for (const auto &[nation, count] : kept)
        if (nation != 765) {
            EXPECT_LT(count, kept[765]) << nation;
        }
}

TEST(WorldBuilderLoad, WorldPresetCompetitionsAndClubsTakeTheirInventedNamesFromTheLanguageFile)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = 7;
    options.size = 0;
    GENERATED_WORLD world(options);
    ASSERT_TRUE(world.written);
    DATABASE built;
    ASSERT_TRUE(WORLD_BUILDER(options).build(built));
    DATABASE database;
    int32_t steps = 0;
    ASSERT_TRUE(database.load_world(world.get_folder(), false, false, steps, nullptr));

    // Every competition a table or news can name has the names the builder gave it: an
    // invented word before what it is, that as its short name, and the initials of its
    // words, three at most.
    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    ASSERT_EQ(comps->get_count(), built.get_table(table_ids::competitions)->get_count());
    int32_t named = 0;
    for (int32_t i = 0; i < comps->get_count(); ++i) {
        const COMP *comp = dynamic_cast<const COMP *>(comps->get_record(i));
        ASSERT_NE(comp, nullptr) << i;
        const COMP *source = find<COMP>(built, table_ids::competitions, comp->get_unique_id());
        ASSERT_NE(source, nullptr) << comp->get_unique_id();
        const std::string long_name = comp->get_long_name().get_text();
        const std::string short_name = comp->get_short_name().get_text();
        EXPECT_EQ(long_name, source->get_long_name().get_text()) << comp->get_unique_id();
        EXPECT_EQ(short_name, source->get_short_name().get_text()) << comp->get_unique_id();
        EXPECT_STREQ(comp->get_three_letter_name().get_text(), source->get_three_letter_name().get_text());
        if (comp->is_non_competitive())
            continue;
        ++named;
        ASSERT_FALSE(short_name.empty()) << comp->get_unique_id();
        ASSERT_GT(long_name.size(), short_name.size() + 1) << comp->get_unique_id();
        EXPECT_EQ(long_name.substr(long_name.size() - short_name.size() - 1), " " + short_name) << long_name;
        EXPECT_FALSE(world_names::is_reserved_name(long_name)) << long_name;
        const size_t letters = std::strlen(comp->get_three_letter_name().get_text());
        EXPECT_TRUE(letters == 2 || letters == 3) << long_name;
    }
    EXPECT_GT(named, 100);
    const struct
    {
        int32_t id;
        const char *short_name;
    } cases[] = {{11, "Premier League"}, {1301426, "Challenge Cup"}, {1301394, "Champions Cup"},
                 {1301412, "Coppa Nazionale"}, {1301432, "Non-League"}};
    for (const auto &c : cases)
        EXPECT_STREQ(find<COMP>(database, table_ids::competitions, c.id)->get_short_name().get_text(), c.short_name)
            << c.id;

    // Every club the builder made has its invented name, its city's name in it for short,
    // and its first team answers it (the league body the load adds goes by its league's).
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    std::map<int32_t, std::string> names;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        ASSERT_NE(club, nullptr) << i;
        const CLUB *source = find<CLUB>(built, table_ids::clubs, club->get_unique_id());
        if (!source)
            continue;
        const std::string long_name = club->long_name.get_text();
        const std::string short_name = club->short_name.get_text();
        EXPECT_EQ(long_name, source->long_name.get_text()) << club->get_unique_id();
        ASSERT_FALSE(short_name.empty()) << club->get_unique_id();
        EXPECT_NE(long_name.find(short_name), std::string::npos) << long_name;
        EXPECT_FALSE(world_names::is_reserved_name(long_name)) << long_name;
        const TEAM *team = first_team_of(database, club->get_unique_id());
        ASSERT_NE(team, nullptr) << club->get_unique_id();
        RAW_STRING text;
        team->get_text(text, "");
        EXPECT_EQ(std::string(text.get_text()), long_name);
        names[club->get_unique_id()] = long_name;
        // The world file holds the names too: the language file's entries are what
        // bring them back here.
        club->long_name = "";
        club->short_name = "";
    }
    ASSERT_EQ(names.size(), size_t(built.get_table(table_ids::clubs)->get_count()));
    ASSERT_TRUE(database.set_language(database.get_current_language(), nullptr));
    for (const auto &[id, name] : names) {
        const CLUB *club = find<CLUB>(database, table_ids::clubs, id);
        EXPECT_EQ(name, club->long_name.get_text()) << id;
        EXPECT_FALSE(club->short_name.is_empty()) << id;
    }
}

TEST(WorldBuilderLoad, TinyWorldLoadsWithItsStartingTables)
{
    TINY_WORLD world(33);
    ASSERT_TRUE(world.written);
    DATABASE built;
    ASSERT_TRUE(WORLD_BUILDER(TINY_WORLD::tiny_options(33, 1)).build(built));
    DATABASE database;
    int32_t steps = 0;
    ASSERT_TRUE(database.load_world(world.get_folder(), false, false, steps, nullptr));

    // One of each for every association with two clubs or more.
    const int32_t count = built.get_table(table_ids::starting_loans)->get_count();
    EXPECT_GE(count, 2);
    const int32_t tables[] = {table_ids::starting_loans, table_ids::starting_confidence,
                              table_ids::starting_club_debts};
    for (const int32_t table : tables) {
        EXPECT_EQ(built.get_table(table)->get_count(), count) << table;
        EXPECT_EQ(database.get_table(table)->get_count(), count) << table;
    }
    for (int32_t i = 0; i < count; ++i) {
        const auto *built_loan = dynamic_cast<const STARTING_LOAN *>(built.get_table(table_ids::starting_loans)->get_record(i));
        const auto *loan = dynamic_cast<const STARTING_LOAN *>(database.get_table(table_ids::starting_loans)->get_record(i));
        ASSERT_TRUE(built_loan && loan) << i;
        ASSERT_NE(loan->team.get(), nullptr) << i;
        EXPECT_EQ(loan->team.get()->get_unique_id(), built_loan->team.get()->get_unique_id()) << i;
        EXPECT_EQ(loan->start_date.get_year(), 1900) << i;
        EXPECT_EQ(loan->start_date.get_day_of_year(), 0) << i;
        EXPECT_EQ(loan->end_date.get_year(), 2003) << i;
        // The player is loaned away from his own club.
        EXPECT_NE(built_loan->person.get()->get_club_team(), built_loan->team.get()) << i;

        const auto *built_debt =
            dynamic_cast<const STARTING_CLUB_DEBT *>(built.get_table(table_ids::starting_club_debts)->get_record(i));
        const auto *debt =
            dynamic_cast<const STARTING_CLUB_DEBT *>(database.get_table(table_ids::starting_club_debts)->get_record(i));
        ASSERT_TRUE(built_debt && debt && debt->team.get()) << i;
        EXPECT_EQ(debt->team.get()->get_unique_id(), built_debt->team.get()->get_unique_id()) << i;
        EXPECT_GT(debt->debt_amount, 0) << i;
        EXPECT_EQ(debt->debt_amount, built_debt->debt_amount) << i;
        EXPECT_EQ(debt->repayment_months, built_debt->repayment_months) << i;
        EXPECT_EQ(debt->starting_transfer_budget, built_debt->starting_transfer_budget) << i;

        const auto *built_confidence =
            dynamic_cast<const STARTING_CONFIDENCE *>(built.get_table(table_ids::starting_confidence)->get_record(i));
        const auto *confidence =
            dynamic_cast<const STARTING_CONFIDENCE *>(database.get_table(table_ids::starting_confidence)->get_record(i));
        ASSERT_TRUE(built_confidence && confidence) << i;
        EXPECT_EQ(confidence->confidence_a, built_confidence->confidence_a) << i;
        EXPECT_EQ(confidence->confidence_b, built_confidence->confidence_b) << i;
    }

    // Once the people file is read, the loans and confidences name the persons they were
    // built for, though the retired have left the person table.
    set_all_playable(database);
    database.set_database_size(2);
    ASSERT_TRUE(database.load_people(world.get_folder(), true));
    for (int32_t i = 0; i < count; ++i) {
        const auto *built_loan = dynamic_cast<const STARTING_LOAN *>(built.get_table(table_ids::starting_loans)->get_record(i));
        const auto *loan = dynamic_cast<const STARTING_LOAN *>(database.get_table(table_ids::starting_loans)->get_record(i));
        ASSERT_NE(loan->person.get(), nullptr) << i;
        EXPECT_EQ(loan->person.get()->get_unique_id(), built_loan->person.get()->get_unique_id()) << i;
        const auto *confidence =
            dynamic_cast<const STARTING_CONFIDENCE *>(database.get_table(table_ids::starting_confidence)->get_record(i));
        ASSERT_NE(confidence->person.get(), nullptr) << i;
        EXPECT_EQ(confidence->person.get()->get_unique_id(), built_loan->person.get()->get_unique_id()) << i;
    }

    // The league body stays the load's own: one club of its kind, on the league's id.
    int32_t bodies = 0;
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i)
        if (const CLUB *club = dynamic_cast<const CLUB *>(clubs->get_record(i)); club && club->is_league_body())
            ++bodies;
    EXPECT_EQ(bodies, 1);
}

TEST(WorldBuilderLoad, TinyWorldLoadsItsInjuryCatalogueWithTheIdsTheNewsWordsBy)
{
    TINY_WORLD world(31);
    ASSERT_TRUE(world.written);
    DATABASE database;
    int32_t steps = 0;
    ASSERT_TRUE(database.load_world(world.get_folder(), false, false, steps, nullptr));
    // The illnesses and the absences keep their ids and areas; every body area has a kind,
    // and each has its name from the language file.
    const std::pair<int32_t, int8_t> fixed[] = {{1, 0},   {2, 0},   {3, 0},   {78, 12}, {79, 12},
                                                {80, 12}, {81, 12}, {82, 12}, {83, 12}};
    for (const auto &[id, area] : fixed) {
        const INJURY *injury = find<INJURY>(database, table_ids::injuries, id);
        ASSERT_NE(injury, nullptr) << id;
        EXPECT_EQ(injury->type, area) << id;
    }
    std::set<int32_t> areas;
    const DATABASE_TABLE *injuries = database.get_table(table_ids::injuries);
    for (int32_t i = 0; i < injuries->get_count(); ++i) {
        const INJURY *injury = dynamic_cast<const INJURY *>(injuries->get_record(i));
        ASSERT_NE(injury, nullptr);
        EXPECT_FALSE(injury->name.is_empty()) << injury->get_unique_id();
        areas.insert(injury->type);
    }
    for (int32_t area = 1; area <= 11; ++area)
        EXPECT_EQ(areas.count(area), 1u) << area;
    // The injury process finds the spreading illnesses at places 1 to 3 and the courses of
    // treatment at places 78 to 80, and names these types by their ids.
    const std::pair<int32_t, int32_t> places[] = {{1, 1}, {2, 2}, {3, 3}, {78, 78}, {79, 79}, {80, 80}};
    for (const auto &[place, id] : places) {
        ASSERT_GT(injuries->get_count(), place);
        EXPECT_EQ(injuries->get_record(place)->get_unique_id(), id) << place;
    }
    for (int32_t id : {12, 13, 14, 18, 19, 21, 24, 26, 27, 28, 29, 31, 32, 36, 37, 38, 42, 45, 46, 47, 60})
        EXPECT_NE(find<INJURY>(database, table_ids::injuries, id), nullptr) << id;
}

/*
 * Exercises how generated players are turned into full ones through a small cache, and how a side
 * short of players is topped up with them. WORLD builds a database in memory with names, a nation,
 * a league and a VIRTUAL_MANAGER, and the tests add sides, real players and template data to it. A
 * generated player's getters fill or reuse a cache entry of that manager, so many tests watch its
 * cursor to tell a hit from a fill. The squad tests call pick_squad or its parts and compare
 * position codes, whose high bits carry marks such as young or unavailable. Ids, the date and the
 * side's reputation decide what a player comes out as, so the order in which a test changes them
 * matters.
 */
#include "managers/virtual_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/generated_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person_data.h"
#include "database/persons/person_name.h"
#include "database/persons/playing_data.h"
#include "database/persons/relationship.h"
#include "foundation/raw_string.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "match/tactics_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A league that can stand in the competitions table without any stages being built, as
// create_first_stages does nothing. Giving it to a side as its division is what makes that side
// count as playing in a running division.
class RUNNING_LEAGUE : public ACTUAL_COMP
{
public:
    RUNNING_LEAGUE() : ACTUAL_COMP(900, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

// A real player the competition's rules keep out of every fixture.
class SUSPENDED_PLAYER : public ACTUAL_PLAYER
{
public:
    bool get_availability(const TEAM_BASE *, const QV_SHORT_DATE &, const FIXTURE *, uint8_t &reason,
                          const FIXTURE_LIST *) const override
    {
        // The answer is the same with or without a fixture. When a later test finds such a player
        // usable because no fixture was passed, that result therefore comes from the caller and
        // not from this override.
        reason = unavailable_reasons::suspended;
        return false;
    }
};

// The ratings that put a real player in each position group.
const std::vector<int32_t> group_ratings[VIRTUAL_MANAGER::group_count] = {
    {playing_items::goalkeeper},
    {playing_items::defender, playing_items::left_side},
    {playing_items::defender, playing_items::right_side},
    {playing_items::defender, playing_items::central},
    {playing_items::midfielder, playing_items::left_side},
    {playing_items::midfielder, playing_items::right_side},
    {playing_items::midfielder, playing_items::central},
    {playing_items::attacker, playing_items::central},
};

// A small world on 10 September 2003: a nation with names, clubs and their sides.
class WORLD
{
public:
    WORLD()
    {
        // Generated players draw their names from these two lists. They fill records 0 to 6 of
        // each table, which leaves 7 as the next free index for the test that adds a name.
        const char *firsts[] = {"Orvel", "Tamsin", "Brenn", "Idris", "Cawl", "Pellam", "Ystrad"};
        const char *seconds[] = {"Quarrie", "Hollin", "Marrow", "Tessaly", "Vantrip", "Oddwell", "Crane"};
        for (int32_t i = 0; i < 7; ++i) {
            add_name(table_ids::first_names, i, firsts[i]);
            add_name(table_ids::second_names, i, seconds[i]);
        }
        nation = add_nation(700);
        nation->set_modelled(true);
        database.get_table(table_ids::competitions)->add_record(league);
        // Months count from 0, so 8 is September. The date also fixes the reference year 2001 from
        // which the ages of generated players are counted.
        set_date(10, 8, 2003);
    }

    void set_date(int32_t day, int32_t month, int32_t year)
    {
        QV_DATE today;
        today.set_date(day, month, year, 0);
        database.set_current_date(today);
    }

    void add_name(int32_t table_id, int32_t index, const char *text)
    {
        PERSON_NAME *name = new PERSON_NAME;
        name->set_text(RAW_STRING(text));
        database.get_table(table_id)->set_record(name, index, true);
    }

    NATION *add_nation(int32_t unique_id)
    {
        // The nation is left unmodelled here; the constructor turns that on for its own nation
        // alone. A nation added by a test only lends its id and its record.
        NATION *added = new NATION;
        added->set_unique_id(unique_id);
        database.get_table(table_ids::nations)->add_record(added);
        return added;
    }

    // A club of the nation with a side of the kind and reputation, in the running league
    // when asked.
    TEAM *add_club_side(int32_t club_id, int32_t kind, int16_t reputation, bool running, NATION *of = nullptr)
    {
        CLUB *club = new CLUB;
        club->set_unique_id(club_id);
        club->set_nation(of ? of : nation);
        database.get_table(table_ids::clubs)->add_record(club);
        // The team is entered twice, in the teams table and in its club's own list, and it names
        // the club as its owner. add_filler and add_real rely on that owner, because they join the
        // squad through get_owner.
        TEAM *team = new TEAM(kind, club, 1);
        team->set_reputation(reputation);
        if (running)
            team->set_division(league);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    NATIONAL_TEAM *add_national_side(int16_t reputation)
    {
        // The owner is the nation and no division is set, so a player of this side answers with a
        // national team and without a club team.
        NATIONAL_TEAM *team = new NATIONAL_TEAM(TEAM_BASE::first_team, nation, 1);
        team->set_reputation(reputation);
        database.get_table(table_ids::teams)->add_record(team);
        nation->get_teams().add(team);
        return team;
    }

    // A generated player of the team, on its squad.
    VIRTUAL_PLAYER *add_filler(TEAM *team, uint8_t code)
    {
        VIRTUAL_PLAYER *filler = new VIRTUAL_PLAYER;
        filler->set_position_code(code);
        filler->set_team(team);
        // The player goes into the persons table as well as onto the squad. Tests compare the
        // count of that table before and after a top-up, and they write his index into selection
        // sheets, so being on the squad alone would not do.
        EXPECT_TRUE(database.add_person(filler));
        EXPECT_TRUE(team->get_owner()->add_person(filler, job_codes::player, team, nullptr, 255));
        return filler;
    }

    // A real player of the group, of the age on 1 January 2003, on the team's squad.
    ACTUAL_PLAYER *add_real(TEAM *team, int32_t group, int32_t age = 25, bool suspended = false)
    {
        ACTUAL_PLAYER *player = suspended ? new SUSPENDED_PLAYER : new ACTUAL_PLAYER;
        // The world's ratings vector owns the playing data, so it lives as long as the world and
        // the player can be given a plain pointer to it.
        auto &data = ratings.emplace_back(std::make_unique<PLAYING_DATA>());
        for (const int32_t item : group_ratings[group])
            data->set_item(item, PLAYING_DATA::natural_rating);
        player->set_playing_data(data.get());
        // Day 0 of the year is 1 January. An age of 25 gives 1978 and an age of 15 gives 1988, and
        // with today in September 2003 the birthday of that year has already passed.
        player->set_date_of_birth(QV_SHORT_DATE(0, static_cast<uint16_t>(2003 - age)));
        EXPECT_TRUE(database.add_person(player));
        EXPECT_TRUE(team->get_owner()->add_person(player, job_codes::player, team, nullptr, 255));
        return player;
    }

    // A database player's data that fits the position (line rating and side rating).
    void add_template(int32_t line_item, int32_t side_item, int8_t marker)
    {
        PLAYING_DATA *data = new PLAYING_DATA;
        data->set_item(line_item, 20);
        if (side_item >= 0)
            data->set_item(side_item, 20);
        // Item 40 serves as a marker here. It has no part in whether the template fits a position,
        // so reading it back from a generated player tells which template he was drawn from.
        data->set_item(40, marker);
        database.get_table(table_ids::playing_data)->add_record(data);
    }

    // A fixture of the team in the league at the current date and slot.
    FIXTURE fixture_today(TEAM *team)
    {
        FIXTURE fixture;
        fixture.competition = league;
        fixture.home_team = team;
        fixture.date = database.get_current_date();
        return fixture;
    }

    // The generated players of the team in squad order.
    static std::vector<VIRTUAL_PLAYER *> fillers_of(TEAM *team)
    {
        std::vector<VIRTUAL_PLAYER *> fillers;
        // The cast drops real players from the result. The pointers are those held by the squad,
        // so a test can tell new players from earlier ones by comparing addresses.
        for (int32_t i = 0; i < team->get_players().get_count(); ++i)
            if (auto *filler = dynamic_cast<VIRTUAL_PLAYER *>(team->get_players().get(i).get()))
                fillers.push_back(filler);
        return fillers;
    }

    DATABASE database;
    NATION *nation = nullptr;
    RUNNING_LEAGUE *league = new RUNNING_LEAGUE;
    std::vector<std::unique_ptr<PLAYING_DATA>> ratings;
    // Persons are not handed this object, yet their requests move its cursor, so it has to exist
    // before a full player is asked for. Being declared after the database, it is built later and
    // destroyed earlier.
    VIRTUAL_MANAGER manager;
};

// What the full player answers, as one text.
std::string values_of(const VIRTUAL_PLAYER &player)
{
    // Joining the name, birth date, data items, three attributes and ability into one string lets
    // a single comparison catch a change in any of them. The getters go through the cache, so
    // calling this for a person who has lost his entry refills him and moves the cursor.
    RAW_STRING name;
    player.get_text(name, "full");
    std::string values = name.get_text();
    values += " " + std::to_string(player.get_date_of_birth().get_value());
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        values += " " + std::to_string(player.get_data_value(item));
    for (uint8_t a : {player.get_attribute_1(), player.get_attribute_2(), player.get_attribute_7()})
        values += " " + std::to_string(a);
    values += " " + std::to_string(player.get_current_ability());
    return values;
}

std::unique_ptr<VIRTUAL_PLAYER> person(TEAM_BASE *team, int32_t unique_id, uint8_t code = 10)
{
    // This person is in neither the persons table nor a squad. Calling it twice with the same
    // side, id and code gives two objects that stand for the same man, which is how tests compare
    // a refill with a fresh derivation. The default code 10 is a central defender.
    auto player = std::make_unique<VIRTUAL_PLAYER>();
    player->set_unique_id(unique_id);
    player->set_index(unique_id % 1000);
    player->set_position_code(code);
    player->set_team(team);
    return player;
}

std::vector<int32_t> sorted_codes(const std::vector<VIRTUAL_PLAYER *> &fillers)
{
    // Sorting makes the comparison independent of the order in which groups are filled. The whole
    // byte is sorted, marks included, so expected lists must ascend by full value: 0x20 | 9 comes
    // before 0x80 | 4.
    std::vector<int32_t> codes;
    for (const VIRTUAL_PLAYER *filler : fillers)
        codes.push_back(filler->get_position_code());
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace

TEST(FullPlayers, ARequestAnsweredFromTheCacheFillsNothingAgain)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
    world.add_template(playing_items::defender, playing_items::central, 7);
    const auto player = person(team, 500);
    ACTUAL_PLAYER *full = player->get_full_player();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->get_unique_id(), 500);
    // The first request took slot 0 and left the cursor on the next slot to hand out.
    EXPECT_EQ(world.manager.get_cache_cursor(), 1);
    // A hit is the same object as it stands: the cursor stays and a change made to it
    // since is still there.
    full->set_current_ability(3);
    EXPECT_EQ(player->get_full_player(), full);
    // A side of reputation 6000 gives an ability of 116, so a 3 can only be the value written into
    // the entry above. A refill would have put 116 back.
    EXPECT_EQ(player->get_current_ability(), 3);
    EXPECT_EQ(world.manager.get_cache_cursor(), 1);

    // His names are the full player's name records; as one text he stays unnamed.
    EXPECT_NE(player->get_first_name(nullptr), nullptr);
    EXPECT_EQ(player->get_club_team(), team);
    EXPECT_EQ(player->get_club_job(), job_codes::player);
    EXPECT_EQ(player->get_national_team(), nullptr);
    EXPECT_EQ(player->get_nationality(), world.nation);
    // With a single template in the world its marker, 7, must turn up in the player.
    EXPECT_EQ(player->get_data_value(40), 7);
    RAW_STRING label;
    player->get_label_text(label);
    EXPECT_STREQ(label.get_text(), "Virtual non player");
}

// His reputations are answered without the cache, so they must be what any fill of his
// full player holds: on a fresh entry and on one refilled from another person.
TEST(FullPlayers, ReputationsAreTheFullPlayersAndTakeNoSlot)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 9000, true);
    world.add_template(playing_items::attacker, playing_items::central, 18);
    std::vector<std::unique_ptr<VIRTUAL_PLAYER>> players;
    // Three persons more than the cache holds: the first cache_size of them get fresh entries,
    // then the last three take over slots 0 to 2. Both kinds of fill are thus compared with the
    // uncached answers.
    for (int32_t i = 0; i < VIRTUAL_MANAGER::cache_size + 3; ++i)
        players.push_back(person(team, 500 + i));
    EXPECT_EQ(players[0]->get_current_reputation(), 0);
    EXPECT_EQ(players[0]->get_world_reputation(), 0);
    EXPECT_EQ(players[0]->get_home_reputation(), 0);
    // The cursor is still 0 after three reputations were read, which shows that those getters made
    // no fill.
    EXPECT_EQ(world.manager.get_cache_cursor(), 0);
    for (const auto &player : players) {
        const ACTUAL_PLAYER *full = player->get_full_player();
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(full->get_current_reputation(), player->get_current_reputation());
        EXPECT_EQ(full->get_world_reputation(), player->get_world_reputation());
        EXPECT_EQ(full->get_home_reputation(), player->get_home_reputation());
    }
    // One fill for each person, cache_size + 3 in all, brings the cursor once round and on to 3.
    EXPECT_EQ(world.manager.get_cache_cursor(), 3);
}

// A side's reputation moves with its results, and a loaded game derives its generated
// players afresh: the cache must not go on answering with the ability of an older day.
TEST(FullPlayers, AChangeOfTheSidesReputationFillsThePlayerAgain)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 5000, true);
    world.add_template(playing_items::defender, playing_items::central, 7);
    const auto player = person(team, 500);
    EXPECT_EQ(player->get_current_ability(), 100);
    team->set_reputation(10000);
    // The text is taken before the cache is emptied, so it shows what a running game answers after
    // the reputation changed. The new person with the same id below then stands for the loaded
    // game, and the two must agree.
    const std::string played_on = values_of(*player);
    EXPECT_EQ(player->get_current_ability(), 180);
    world.manager.clear();
    EXPECT_EQ(values_of(*person(team, 500)), played_on);
}

// The templates are real players' data, which move on with their development; a loaded
// game derives its generated players from the data as it is then, so the cache must not
// go on answering with a copy of an older day's template.
TEST(FullPlayers, AChangeOfTheTemplatesDataFillsThePlayerAgain)
{
    const struct
    {
        const char *what;
        // The template's line rating, and an item with its new value (-1 as it was), after
        // the player was first derived.
        int8_t line;
        // Item 0 and the last item are among the cases so that a comparison of the template which
        // stops short of either end would be noticed.
        int32_t item;
        int8_t marker;
    } cases[] = {{"an attribute moved", 20, 40, 9},
                 {"the first item moved", 20, 0, 12},
                 {"the last item moved", 20, PLAYING_DATA::item_count - 1, 11},
                 {"the template no longer fits", 5, 40, -1}};
    for (const auto &c : cases) {
        WORLD world;
        TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 5000, true);
        world.add_template(playing_items::defender, playing_items::central, 7);
        world.add_template(playing_items::defender, playing_items::central, 8);
        const auto player = person(team, 500);
        // Two templates fit, and which one is drawn depends on the person. The marker tells: 7 is
        // record 0 and 8 is record 1. The change below must go to the one actually taken, or the
        // entry would have no reason to be refilled.
        const int32_t first = player->get_data_value(40);
        ASSERT_TRUE(first == 7 || first == 8) << c.what;
        auto *taken = dynamic_cast<PLAYING_DATA *>(
            world.database.get_table(table_ids::playing_data)->get_record(first == 7 ? 0 : 1));
        ASSERT_NE(taken, nullptr);
        taken->set_item(playing_items::defender, c.line);
        if (c.marker >= 0)
            taken->set_item(c.item, c.marker);
        const std::string played_on = values_of(*player);
        world.manager.clear();
        EXPECT_EQ(values_of(*person(team, 500)), played_on) << c.what;
        // When only the line rating falls to 5 the taken template stops fitting and the other is
        // drawn, so a player who first showed 7 now shows 8, and the other way round. In the
        // remaining cases the same template is kept and its new value shows through.
        EXPECT_EQ(player->get_data_value(c.item), c.marker >= 0 ? c.marker : first == 7 ? 8 : 7) << c.what;
    }
}

// A person refilled after his entry went to others takes his names, birth day and draws
// as they were, unless something they were drawn from moved since: in every case he comes
// out as a fill of an emptied cache would make him.
TEST(FullPlayers, ARefillComesOutAsAFreshFillWhateverMovedSinceTheFirst)
{
    const struct
    {
        const char *what;
        int32_t change;
    } cases[] = {{"nothing moved", 0},           {"the template taken no longer fits", 1},
                 {"every record fits now", 2},   {"the table of templates grew", 3},
                 {"a name was added", 4},        {"the reference period moved on", 5},
                 {"the side's reputation moved", 6}};
    for (const auto &c : cases) {
        WORLD world;
        // A reserve side draws both of a young player's ability cuts.
        TEAM *team = world.add_club_side(100, 1, 6000, true);
        // Odd markers are central defenders and even ones attackers, so a person of code 10 first
        // takes 1, 3 or 5. The records he cannot use give the second case something to turn into
        // fitting ones.
        for (int8_t marker = 1; marker <= 6; ++marker) {
            if (marker % 2)
                world.add_template(playing_items::defender, playing_items::central, marker);
            else
                world.add_template(playing_items::attacker, playing_items::central, marker);
        }
        const auto player = person(team, 500, static_cast<uint8_t>(10 | VIRTUAL_PLAYER::born_19_before));
        const std::string first = values_of(*player);
        const int32_t taken = player->get_data_value(40);

        std::vector<std::unique_ptr<VIRTUAL_PLAYER>> others;
        // The person under test holds slot 0. These cache_size others take the slots after it and
        // finally slot 0 itself, so his next request has to refill him.
        for (int32_t i = 1; i <= VIRTUAL_MANAGER::cache_size; ++i) {
            others.push_back(person(team, 6000 + i));
            ASSERT_NE(others.back()->get_full_player(), nullptr);
        }
        DATABASE_TABLE *templates = world.database.get_table(table_ids::playing_data);
        switch (c.change) {
        case 1:
            // Markers start at 1 and records at 0, hence the subtraction. With the defender rating
            // down to 5 this record no longer fits and another must be drawn.
            dynamic_cast<PLAYING_DATA *>(templates->get_record(taken - 1))->set_item(playing_items::defender, 5);
            break;
        case 2:
            for (int32_t i = 0; i < templates->get_count(); ++i)
                dynamic_cast<PLAYING_DATA *>(templates->get_record(i))->set_item(playing_items::defender, 20);
            break;
        case 3:
            world.add_template(playing_items::defender, playing_items::central, 9);
            break;
        case 4:
            world.add_name(table_ids::first_names, 7, "Harrowby");
            break;
        case 5:
            // This is 1 February 2004. It moves the reference year from 2001 to 2004, so the birth
            // year has to move although the id and names do not.
            world.set_date(1, 1, 2004);
            break;
        case 6:
            team->set_reputation(9000);
            break;
        default:
            break;
        }
        const int16_t cursor = world.manager.get_cache_cursor();
        const std::string refilled = values_of(*player);
        // A cursor that moved proves that the text came from a refill. Without this check an entry
        // that had survived would pass the comparison with its old contents.
        EXPECT_NE(world.manager.get_cache_cursor(), cursor) << c.what;
        // The first text is a fair yardstick only when nothing changed. In the other cases the
        // refill is held against a person derived after the cache is emptied.
        if (c.change == 0) {
            EXPECT_EQ(refilled, first) << c.what;
        }
        world.manager.clear();
        EXPECT_EQ(values_of(*person(team, 500, static_cast<uint8_t>(10 | VIRTUAL_PLAYER::born_19_before))),
                  refilled)
            << c.what;
    }
}

// While a squad is picked no player's data moves, and an entry is checked against its
// template once; outside that time every request checks it again.
TEST(FullPlayers, AnEntryIsTrustedWithoutACheckOnlyWhileTheDataStandStill)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
    world.add_template(playing_items::defender, playing_items::central, 7);
    const auto player = person(team, 500);
    auto *data = dynamic_cast<PLAYING_DATA *>(world.database.get_table(table_ids::playing_data)->get_record(0));
    ASSERT_NE(data, nullptr);
    {
        // The period lasts as long as this object lives. The first request inside it checks the
        // entry against the template, and later ones skip that check.
        const VIRTUAL_MANAGER::STEADY_DATA steady;
        EXPECT_EQ(player->get_data_value(40), 7);
        {
            const VIRTUAL_MANAGER::STEADY_DATA inner;
            data->set_item(40, 8);
            // The template already says 8, but the entry was checked once in this period and still
            // answers 7. The inner object neither starts a new period nor, as the 8 held against a
            // 9 further down shows, ends the outer one when it goes.
            EXPECT_EQ(player->get_data_value(40), 7);
        }
        // The side's reputation is still asked at every request.
        team->set_reputation(9000);
        EXPECT_EQ(player->get_current_ability(), 164);
        // The changed reputation forced a refill, and a refill reads the template as it now
        // stands, so the 8 set earlier appears. The 9 set next stays hidden until the period is
        // over.
        EXPECT_EQ(player->get_data_value(40), 8);
        data->set_item(40, 9);
        EXPECT_EQ(player->get_data_value(40), 8);
    }
    // With the period over, the request compares the entry with the template again and finds the
    // 9.
    EXPECT_EQ(player->get_data_value(40), 9);
    {
        // A new period checks again.
        const VIRTUAL_MANAGER::STEADY_DATA steady;
        data->set_item(40, 10);
        EXPECT_EQ(player->get_data_value(40), 10);
    }
}

TEST(FullPlayers, TheCacheHandsOutItsSlotsInTurnAndRefillsAPersonAlike)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
    world.add_template(playing_items::defender, playing_items::central, 1);
    world.add_template(playing_items::defender, playing_items::central, 2);
    world.add_template(playing_items::attacker, playing_items::central, 3);
    const auto first = person(team, 5000);
    const std::string before = values_of(*first);
    EXPECT_EQ(world.manager.get_cache_entry(0)->get_unique_id(), 5000);

    // Two hundred more persons: the last of them takes slot 0 again.
    std::vector<std::unique_ptr<VIRTUAL_PLAYER>> others;
    for (int32_t i = 1; i <= VIRTUAL_MANAGER::cache_size; ++i) {
        // Attackers alternate with young central defenders (0x2A is 0x20 | 10), so the entry taken
        // over later has held a quite different kind of player. Anything left behind from him
        // would show in the comparison.
        others.push_back(person(team, 6000 + i, static_cast<uint8_t>(i % 2 ? 16 : 0x2A)));
        ASSERT_NE(others.back()->get_full_player(), nullptr);
    }
    // The first person used slot 0, so the others run from slot 1 to the last slot, and the final
    // one wraps round to 0 and leaves the cursor at 1.
    EXPECT_EQ(world.manager.get_cache_entry(0)->get_unique_id(), 6000 + VIRTUAL_MANAGER::cache_size);
    EXPECT_EQ(world.manager.get_cache_cursor(), 1);
    // The first person's pointer now leads to another's entry: he takes slot 1 and comes
    // out as he was.
    EXPECT_EQ(values_of(*first), before);
    EXPECT_EQ(world.manager.get_cache_entry(1)->get_unique_id(), 5000);
    EXPECT_EQ(first->get_full_player(), world.manager.get_cache_entry(1));

    // Two persons asked in turn keep their own forms while a third moves the cursor on:
    // each request checks the id in the object, never a slot number.
    const auto a = person(team, 7001, 4);
    const auto b = person(team, 7002, 14);
    const std::string a_values = values_of(*a);
    const std::string b_values = values_of(*b);
    for (int32_t round = 0; round < 5; ++round) {
        const auto third = person(team, 8000 + round);
        third->get_full_player();
        EXPECT_EQ(values_of(*a), a_values);
        EXPECT_EQ(values_of(*b), b_values);
    }
    // The two persons must differ, otherwise the loop above could not tell if one had been given
    // the other's entry.
    EXPECT_NE(a_values, b_values);
}

TEST(FullPlayers, AReferencePeriodOfThreeYearsMovesTheBirthDateOnly)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
    const auto player = person(team, 4321, 10);
    QV_SHORT_DATE born;
    std::string first_name;
    std::string second_name;
    // Reference periods are three years long: 2001 to 2003 count from 2001, while 2004 and 2006
    // count from 2004. The year 2001 has to come first because its results are the baseline for
    // the rest.
    for (const int32_t year : {2001, 2002, 2003, 2004, 2006}) {
        world.set_date(10, 5, year);
        // Emptying the cache makes each year derive the player afresh, so equal names come from
        // his seed and not from an entry that was kept.
        world.manager.clear();
        const QV_SHORT_DATE now = player->get_date_of_birth();
        const std::string first = player->get_first_name(nullptr)->get_text().get_text();
        const std::string second = player->get_second_name(nullptr)->get_text().get_text();
        if (year == 2001) {
            born = now;
            first_name = first;
            second_name = second;
            EXPECT_GE(now.get_year(), 2001 - 30);
            EXPECT_LE(now.get_year(), 2001 - 17);
        }
        EXPECT_EQ(now.get_day_of_year(), born.get_day_of_year()) << year;
        // A man born in 1980 under the first period is born in 1983 under the second. He keeps the
        // day of the year and stays as old relative to the reference year.
        EXPECT_EQ(now.get_year(), born.get_year() + (year >= 2004 ? 3 : 0)) << year;
        EXPECT_EQ(first, first_name) << year;
        EXPECT_EQ(second, second_name) << year;
    }
    // A reference year of his own holds whatever the game year.
    player->set_reference_year(1990);
    // The world's date is in 2006 by now, so the birth year at or before 1973 can only come from
    // the reference year set on the person. Emptying the cache makes sure he is filled with it.
    world.manager.clear();
    EXPECT_LE(player->get_date_of_birth().get_year(), 1990 - 17);
}

TEST(FullPlayers, AbilityFollowsTheSidesReputationCurve)
{
    WORLD world;
    // For a club the ability climbs from 0 at 2500 through 20 at 3000 to 100 at 5000, then more
    // slowly to 180 at 10000. A national side has a step instead: 110 at 5000 but 90 at 5001. The
    // cases stand on both sides of these bends.
    const struct
    {
        bool national;
        int16_t reputation;
        int16_t ability;
    } cases[] = {
        {false, 5000, 100}, {false, 10000, 180}, {false, 2500, 0},  {false, 3000, 20},
        {false, 0, 0},      {true, 5000, 110},   {true, 5001, 90},  {true, 0, 0},
        {true, 10000, 140},
    };
    int32_t id = 20000;
    for (const auto &c : cases) {
        TEAM *team = c.national ? static_cast<TEAM *>(world.add_national_side(c.reputation))
                                : world.add_club_side(id, TEAM_BASE::first_team, c.reputation, false);
        const auto player = person(team, ++id);
        EXPECT_EQ(player->get_current_ability(), c.ability) << c.national << " " << c.reputation;
        EXPECT_EQ(player->get_potential_ability(), c.ability) << c.national << " " << c.reputation;
        if (c.national) {
            EXPECT_EQ(player->get_national_team(), team);
            EXPECT_EQ(player->get_club_team(), nullptr);
        }
    }

    // A 19-year-old of a reserve side loses 60 to 140 in all, never going below 0.
    TEAM *reserves = world.add_club_side(30000, 1, 8000, true);
    TEAM *weak = world.add_club_side(30001, 1, 100, true);
    std::vector<int32_t> losses;
    for (int32_t n = 0; n < 60; ++n) {
        const auto young = person(reserves, 31000 + n, 0x20 | 10);
        // A reputation of 8000 gives 148 before the cuts: 100 at 5000 and 16 for each further
        // thousand. With losses of 60 to 140 the young players end between 8 and 88.
        const int32_t loss = 148 - young->get_current_ability();
        EXPECT_GE(loss, 60);
        EXPECT_LE(loss, 140);
        losses.push_back(loss);
        EXPECT_EQ(young->get_date_of_birth().get_year(), 2001 - 19);
        // This side's reputation of 100 already gives 0, so the cuts have nothing to take and the
        // result must stay at 0 rather than turn negative.
        EXPECT_EQ(person(weak, 32000 + n, 0x20 | 10)->get_current_ability(), 0);
    }
    // The losses must vary from person to person. A fixed cut within the range would satisfy the
    // two bounds above but not this line.
    EXPECT_GT(*std::max_element(losses.begin(), losses.end()), *std::min_element(losses.begin(), losses.end()));
}

TEST(FullPlayers, TheTemplateFitsThePositionAndAWorldWithoutOneKeepsNeutralData)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
    // Without any playing data no template is drawn: the entry keeps what it was given.
    const auto bare = person(team, 900, 9);
    ASSERT_NE(bare->get_playing_data(), nullptr);
    EXPECT_EQ(bare->get_data_value(playing_items::defender), 0);
    EXPECT_EQ(bare->get_kind_attribute(), 10);
    EXPECT_EQ(bare->get_attribute_2(), 10);
    EXPECT_EQ(bare->get_attribute_7(), 10);
    EXPECT_GE(bare->get_attribute_1(), 1);
    EXPECT_LE(bare->get_attribute_1(), 10);
    EXPECT_EQ(bare->get_international_caps(), 0);
    EXPECT_EQ(bare->get_home_reputation(), 0);

    world.add_template(playing_items::goalkeeper, -1, 1);
    world.add_template(playing_items::defender, playing_items::left_side, 2);
    world.add_template(playing_items::defender, playing_items::right_side, 3);
    world.add_template(playing_items::midfielder, playing_items::central, 4);
    world.add_template(playing_items::attacker, playing_items::central, 5);
    // Codes 4, 9, 11, 14 and 16 ask for a goalkeeper, a left defender, a right defender, a central
    // midfielder and an attacker, and the world holds one template for each. The last code is a
    // left midfielder with two high bits set, which are not part of the position.
    const struct
    {
        uint8_t code;
        int8_t marker;
    } cases[] = {{4, 1}, {9, 2}, {11, 3}, {14, 4}, {16, 5}, {0x80 | 0x40 | 13, -1}};
    int32_t id = 1000;
    for (const auto &c : cases) {
        const auto player = person(team, ++id, c.code);
        if (c.marker >= 0) {
            EXPECT_EQ(player->get_data_value(40), c.marker) << int(c.code);
        } else {
            // No left midfielder in the world: the last of a thousand draws stands.
            EXPECT_GE(player->get_data_value(40), 1);
        }
    }
}

TEST(FullPlayers, BasqueClubsGiveTheirPlayersTheBasqueNationalityToo)
{
    WORLD world;
    // The ids matter here, not the names: the club with id 1664 is the one whose players get a
    // link, and its target is the nation with id 114502. Club 1665 of the same nation is the
    // counterpart that gives none.
    NATION *spain = world.add_nation(796);
    NATION *basque = world.add_nation(114502);
    TEAM *basque_side = world.add_club_side(1664, TEAM_BASE::first_team, 6000, true, spain);
    TEAM *other_side = world.add_club_side(1665, TEAM_BASE::first_team, 6000, true, spain);
    const auto first = person(basque_side, 50);
    ACTUAL_PLAYER *entry = first->get_full_player();
    ASSERT_EQ(entry->get_relationship_count(), 1);
    const RELATIONSHIP *link = entry->get_relationship(0);
    EXPECT_EQ(link->kind, 9);
    EXPECT_EQ(link->target, basque);
    EXPECT_EQ(link->level, 15);
    // The entry that held the Basque keeps no link once refilled for another club's man.
    for (int32_t i = 1; i < VIRTUAL_MANAGER::cache_size; ++i)
        person(other_side, 60 + i)->get_full_player();
    // The Basque took slot 0 and the loop filled the other slots, so this request reuses his
    // entry. The temporary person is gone after the statement, but the entry belongs to the
    // manager and can still be read.
    ACTUAL_PLAYER *refilled = person(other_side, 59)->get_full_player();
    EXPECT_EQ(refilled, entry);
    EXPECT_EQ(refilled->get_relationship_count(), 0);
}

TEST(FullPlayers, LargeIdentitiesSeedWithoutOverflowAndAnEmptiedCacheStartsAgain)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
    // The id lies 15 below the largest 32-bit signed number, and the index is then raised far
    // above the remainder that person() gives. Arithmetic on them while seeding has very little
    // headroom, and the player must still come out the same twice.
    const auto big = person(team, 0x7FFFFFF0);
    big->set_index(0x7FFFFFF);
    const std::string before = values_of(*big);
    ACTUAL_PLAYER *entry = world.manager.get_cache_entry(0);
    ASSERT_NE(entry, nullptr);
    // Entries are created when their slot is first handed out, so slot 1 is still null.
    EXPECT_EQ(world.manager.get_cache_entry(1), nullptr);
    // An emptied cache keeps its objects, which answer for no one and name nothing of the
    // closed game, so a person still pointing at one finds it is not his.
    world.manager.clear();
    EXPECT_EQ(world.manager.get_cache_cursor(), 0);
    EXPECT_EQ(world.manager.get_cache_entry(0), entry);
    EXPECT_NE(entry->get_unique_id(), big->get_unique_id());
    EXPECT_EQ(entry->get_club_team(), nullptr);
    EXPECT_EQ(entry->get_first_name(nullptr), nullptr);
    EXPECT_EQ(values_of(*big), before);
    // The refill puts him in slot 0 again and in the very object he had before, because emptying
    // resets the entries without deleting them.
    EXPECT_EQ(big->get_full_player(), entry);
    EXPECT_EQ(world.manager.get_cache_cursor(), 1);
    // An index below 0 or at cache_size gives null instead of reading outside the cache.
    EXPECT_EQ(world.manager.get_cache_entry(-1), nullptr);
    EXPECT_EQ(world.manager.get_cache_entry(VIRTUAL_MANAGER::cache_size), nullptr);
}

// Each case builds a side, runs pick_squad and checks three things: the players made, the marks
// left on the generated players who were there before, and that a second run makes no one.
TEST(SquadTopUp, EverySideIsFilledByPositionAsItsKindAsks)
{
    constexpr uint8_t young = 0x20;
    constexpr uint8_t out = 0x80;
    enum SIDE
    {
        league_first_team,
        human_first_team,
        national_side,
        reserve_side,
        first_team_outside_league,
    };
    const struct
    {
        const char *what;
        SIDE side;
        bool fixture;
        // Real players per position group, in the order of group_ratings. {2, 0, 0, 4, 0, 0, 4, 4}
        // is 14 men with no left or right defenders and no wide midfielders.
        std::vector<int32_t> reals;
        std::vector<uint8_t> existing;
        // Codes of the new players, ascending by whole byte. In the case with gaps a side of 22
        // wants two men in each wide position. The existing 9 covers one left defender, so one
        // more is made there, and two each for 11, 13 and 15: 14 real, 1 kept and 7 made.
        std::vector<int32_t> made;
        // Codes of the earlier generated players after the run. One who is needed is kept and may
        // gain the young mark, as the 9 does. One whose group real players already fill is marked
        // out, as the 4 is beside two real goalkeepers.
        std::vector<int32_t> existing_after;
        // Size of the nation's squad pool. The limit lies between the two cases: at 41 no one is
        // made, while at 40 a full squad of 25 is.
        int32_t pool;
    } cases[] = {
        {"22 usable real players on a fixture day", league_first_team, true, {2, 2, 2, 6, 2, 2, 2, 4}, {16, 4},
         {}, {out | 4, out | 16}, 0},
        {"a first team with gaps on a fixture day", league_first_team, true, {2, 0, 0, 4, 0, 0, 4, 4}, {9, 4},
         {young | 9, young | 11, young | 11, young | 13, young | 13, young | 15, young | 15},
         {young | 9, out | 4}, 0},
        {"a human-managed club of 10 without a goalkeeper", human_first_team, false, {0, 0, 0, 0, 2, 2, 4, 2},
         {4}, {out | young | 4, out | young | 9, out | young | 10, out | young | 10, out | young | 11},
         {out | young | 4}, 0},
        {"a national side whose pool holds 41", national_side, false, {}, {16}, {}, {16}, 41},
        {"a national side whose pool holds 40", national_side, false, {}, {},
         {4, 4, 4, 9, 9, 10, 10, 10, 10, 10, 10, 11, 11, 13, 13, 14, 14, 14, 14, 15, 15, 16, 16, 16, 16}, {}, 40},
        {"a reserve side", reserve_side, true, {2, 2, 2, 4, 2, 2, 4, 2}, {},
         {young | 16, young | 16}, {}, 0},
        {"a first team outside a running division", first_team_outside_league, false, {2, 2, 2, 4, 2, 2, 4, 2},
         {}, {16, 16}, {}, 0},
    };
    for (const auto &c : cases) {
        WORLD world;
        HUMAN_NON_PLAYER human;
        TACTICS_MANAGER tactics;
        TACTICS_INFO *selection = nullptr;
        TEAM *team = nullptr;
        switch (c.side) {
        case national_side: {
            NATIONAL_TEAM *national = world.add_national_side(5000);
            national->spare_byte = 1;
            // The entries are default-made references, spread over the pools of group 0 in turn.
            // What the case turns on is how many there are, not whom they name.
            for (int32_t n = 0; n < c.pool; ++n) {
                STORED_REFERENCE<PERSON> entry;
                world.nation->get_squad_pool(0, n % NATION::pools_per_group).add(entry);
            }
            team = national;
            break;
        }
        case reserve_side:
            team = world.add_club_side(100, 1, 6000, true);
            break;
        case first_team_outside_league:
            team = world.add_club_side(100, TEAM_BASE::first_team, 6000, false);
            break;
        default:
            team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
            break;
        }
        ACTUAL_PLAYER *last_real = nullptr;
        for (size_t group = 0; group < c.reals.size(); ++group)
            for (int32_t n = 0; n < c.reals[group]; ++n)
                last_real = world.add_real(team, static_cast<int32_t>(group));
        std::vector<VIRTUAL_PLAYER *> existing;
        for (const uint8_t code : c.existing)
            existing.push_back(world.add_filler(team, code));
        // The human is registered with the tactics manager before his selection sheet is fetched.
        // Slot 0 then names a generated player whom the run will mark out and slot 1 a real one,
        // so one must be emptied and the other kept.
        if (c.side == human_first_team) {
            human.client_id = HUMAN_NON_PLAYER::local_client;
            team->set_manager(&human);
            tactics.add_human(&human);
            selection = tactics.get_human_tactics_info(&human, 0);
            ASSERT_NE(selection, nullptr);
            selection->set_selected_player(0, existing[0]->get_index());
            selection->set_selected_player(1, last_real->get_index());
        }
        const int32_t persons_before = world.database.get_table(table_ids::persons)->get_count();

        const FIXTURE fixture = world.fixture_today(team);
        world.manager.pick_squad(team, c.fixture ? &fixture : nullptr);

        std::vector<VIRTUAL_PLAYER *> made;
        for (VIRTUAL_PLAYER *filler : WORLD::fillers_of(team))
            if (std::find(existing.begin(), existing.end(), filler) == existing.end())
                made.push_back(filler);
        EXPECT_EQ(sorted_codes(made), c.made) << c.what;
        EXPECT_EQ(sorted_codes(existing), c.existing_after) << c.what;
        // The table grows by exactly the number of new players. Those marked out are therefore
        // still in it: standing a player down does not delete him.
        EXPECT_EQ(world.database.get_table(table_ids::persons)->get_count(), persons_before + int32_t(made.size()))
            << c.what;
        for (const VIRTUAL_PLAYER *filler : made) {
            EXPECT_EQ(filler->get_team(), team) << c.what;
            // A reference year of 0 means he has none of his own, so his age follows the period of
            // the game date.
            EXPECT_EQ(filler->get_reference_year(), 0) << c.what;
            EXPECT_GE(filler->get_index(), 0) << c.what;
        }
        if (c.side == human_first_team) {
            EXPECT_EQ(selection->get_selected_player(0), -1);
            EXPECT_EQ(selection->get_selected_player(1), last_real->get_index());
        }
        // The same call again makes no one: every group is filled from the side's own, in
        // the same positions. (A national side of more than 16 now stands them down.)
        const int32_t persons_after = world.database.get_table(table_ids::persons)->get_count();
        world.manager.pick_squad(team, c.fixture ? &fixture : nullptr);
        EXPECT_EQ(world.database.get_table(table_ids::persons)->get_count(), persons_after) << c.what;
        // The list still points at the players made by the first run, so their codes are read
        // again after the second run has had its chance to change them.
        std::vector<int32_t> again = sorted_codes(made);
        std::vector<int32_t> expected = c.made;
        for (std::vector<int32_t> *codes : {&again, &expected})
            for (int32_t &code : *codes)
                code &= ~out;
        EXPECT_EQ(again, expected) << c.what;
    }
}

TEST(SquadTopUp, GeneratedPlayersTakeTheAgeAndStrengthOfTheirSide)
{
    WORLD world;
    TEAM *reserves = world.add_club_side(100, 1, 6000, true);
    TEAM *outside = world.add_club_side(101, TEAM_BASE::first_team, 6000, false);
    world.manager.pick_squad(reserves, nullptr);
    world.manager.pick_squad(outside, nullptr);
    const std::vector<VIRTUAL_PLAYER *> young = WORLD::fillers_of(reserves);
    const std::vector<VIRTUAL_PLAYER *> grown = WORLD::fillers_of(outside);
    ASSERT_EQ(young.size(), 22u);
    ASSERT_EQ(grown.size(), 22u);
    for (const VIRTUAL_PLAYER *filler : young) {
        EXPECT_EQ(filler->get_date_of_birth().get_year(), 2001 - 19);
        // 116 is the ability for a reputation of 6000, less the young player's loss of 60 to 140.
        // This lower bound is -24, so the weakest are in fact held at 0.
        EXPECT_GE(filler->get_current_ability(), 116 - 140);
        EXPECT_LE(filler->get_current_ability(), 116 - 60);
        // Reserve sides never stand their generated players down.
        EXPECT_FALSE(filler->is_unavailable());
    }
    for (const VIRTUAL_PLAYER *filler : grown) {
        // Births lie 17 to 30 years before the reference year 2001. By September 2003 such a
        // player is a little older, which the upper bound leaves room for.
        EXPECT_GE(filler->get_age(nullptr), 17);
        EXPECT_LE(filler->get_age(nullptr), 33);
        EXPECT_EQ(filler->get_current_ability(), 116);
    }
}

TEST(SquadTopUp, RealPlayersWhoCannotPlayDoNotCount)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
    world.add_real(team, 0, 15);
    world.add_real(team, 0, 25, true);
    // Counts for groups 1 to 7, which add up to 20. With the two goalkeepers above, one too young
    // and one suspended, the squad has 22 real players.
    const int32_t others[] = {2, 2, 4, 2, 2, 4, 4};
    for (int32_t group = 1; group < VIRTUAL_MANAGER::group_count; ++group)
        for (int32_t n = 0; n < others[group - 1]; ++n)
            world.add_real(team, group);

    int32_t counts[VIRTUAL_MANAGER::group_count];
    int32_t usable = 0;
    int32_t real = 0;
    STEP_ARRAY<VIRTUAL_PLAYER *, int16_t, 4> generated;
    const FIXTURE fixture = world.fixture_today(team);
    world.manager.count_squad_by_group(*team, counts, usable, real, generated, &fixture);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(usable, 20);
    // The boy and the suspended man still count as real players, though not as usable ones or in
    // their group.
    EXPECT_EQ(real, 22);
    // Without a fixture the suspension does not count; the boy still does not.
    world.manager.count_squad_by_group(*team, counts, usable, real, generated, nullptr);
    EXPECT_EQ(counts[0], 1);
    // The result is 21 and not 41, so the count starts from nothing on each call although the same
    // variables are passed in again.
    EXPECT_EQ(usable, 21);

    // Two goalkeepers are found for the day of the fixture, and they play.
    world.manager.pick_squad(team, &fixture);
    const std::vector<VIRTUAL_PLAYER *> fillers = WORLD::fillers_of(team);
    // Both goalkeepers have to be generated, as neither real one is usable on the day. Their code
    // 0x20 | 4 lacks the 0x80 mark, so they are available for the match.
    ASSERT_EQ(fillers.size(), 2u);
    for (const VIRTUAL_PLAYER *filler : fillers)
        EXPECT_EQ(filler->get_position_code(), 0x20 | 4);
}

TEST(SquadTopUp, PositionGroupsComeFromTheCodeOrTheRatings)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
    // The unused code 0 and the code 8 both fall to the attackers. The last case shows that the
    // bits 0x80 and 0x40 are stripped before the position is read.
    const struct
    {
        uint8_t code;
        int32_t group;
    } codes[] = {{4, 0}, {5, 0}, {9, 1}, {11, 2}, {10, 3}, {8, 7}, {13, 4}, {15, 5}, {14, 6}, {16, 7}, {0, 7},
                 {0x80 | 0x40 | 9, 1}};
    for (const auto &c : codes)
        EXPECT_EQ(VIRTUAL_MANAGER::get_position_group(*person(team, 1, c.code)), c.group) << int(c.code);

    // The order of the questions decides where ratings overlap. A goalkeeper rating wins over a
    // defender's, then left is asked before right and right before central. A sweeper counts as a
    // defender, and the attacking and defensive midfielders count as midfielders. A player without
    // ratings ends up as an attacker.
    const struct
    {
        std::vector<int32_t> items;
        int32_t group;
    } ratings[] = {
        {{playing_items::goalkeeper, playing_items::defender}, 0},
        {{playing_items::sweeper, playing_items::right_side}, 2},
        {{playing_items::defender, playing_items::left_side, playing_items::right_side}, 1},
        {{playing_items::defender, playing_items::right_side, playing_items::central}, 2},
        // A defender or midfielder without a side is an attacker.
        {{playing_items::defender, playing_items::midfielder}, 7},
        {{playing_items::defender, playing_items::attacker}, 7},
        {{playing_items::attacking_midfielder, playing_items::central}, 6},
        {{playing_items::defensive_midfielder, playing_items::left_side}, 4},
        {{playing_items::attacker, playing_items::left_side}, 7},
        {{}, 7},
    };
    for (const auto &r : ratings) {
        ACTUAL_PLAYER player;
        PLAYING_DATA data;
        for (const int32_t item : r.items)
            data.set_item(item, PLAYING_DATA::can_play_rating);
        player.set_playing_data(&data);
        EXPECT_EQ(VIRTUAL_MANAGER::get_position_group(player), r.group) << r.items.size();
    }
}

TEST(SquadTopUp, FillersStandDownOnlyForAFirstTeamInARunningDivisionThatDoesNotPlayToday)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
    // Seventeen is one more than the 16 at which generated players are still needed. Removing a
    // single man below turns the answer round.
    for (int32_t n = 0; n < 17; ++n)
        world.add_real(team, n % 8);
    EXPECT_TRUE(world.manager.are_fillers_unavailable(*team, false));
    EXPECT_FALSE(world.manager.are_fillers_unavailable(*team, true));
    team->get_players().remove(0, false, true);
    EXPECT_FALSE(world.manager.are_fillers_unavailable(*team, false));

    // A human-managed or detached club stands them down at any squad size.
    HUMAN_NON_PLAYER human;
    human.client_id = HUMAN_NON_PLAYER::local_client;
    team->set_manager(&human);
    EXPECT_TRUE(world.manager.are_fillers_unavailable(*team, false));
    // The human is a local object destroyed before the world, so the side must not be left
    // pointing at him.
    team->set_manager(nullptr);
    // This club's id is what marks it as detached. It has no players at all, so the answer cannot
    // come from the size of its squad.
    TEAM *detached = world.add_club_side(109132, TEAM_BASE::first_team, 6000, true);
    EXPECT_TRUE(world.manager.are_fillers_unavailable(*detached, false));

    // Not in a nation whose competitions are played, nor outside a running division.
    world.nation->set_modelled(false);
    EXPECT_FALSE(world.manager.are_fillers_unavailable(*detached, false));
    // The nation is set back so that the next answer depends on the missing division alone.
    world.nation->set_modelled(true);
    detached->set_division(nullptr);
    EXPECT_FALSE(world.manager.are_fillers_unavailable(*detached, false));
}

TEST(HumanTactics, ASelectionLosesTheGeneratedPlayersMarkedUnavailable)
{
    WORLD world;
    TEAM *team = world.add_club_side(100, TEAM_BASE::first_team, 6000, true);
    VIRTUAL_PLAYER *kept = world.add_filler(team, 10);
    VIRTUAL_PLAYER *dropped = world.add_filler(team, 0x80 | 10);
    ACTUAL_PLAYER *real = world.add_real(team, 3);
    HUMAN_TACTICS_DATA selections;
    // Adding a sheet returns its index, 1, because the data already holds one at 0. The loops
    // below work on both.
    ASSERT_EQ(selections.add_tactics_info(TACTICS_INFO()), 1);
    for (int16_t set = 0; set < 2; ++set) {
        TACTICS_INFO *sheet = selections.get_tactics_info(set);
        sheet->set_selected_player(0, dropped->get_index());
        sheet->set_selected_player(21, kept->get_index());
        sheet->set_selected_player(22, real->get_index());
    }
    // A slot naming no person of the table stays as it is.
    selections.get_tactics_info(1)->set_selected_player(5, 99999);
    // The dropped player sits in one slot of each of the two sheets, so two slots are emptied. The
    // number counts slots, not players.
    EXPECT_EQ(selections.drop_marked_virtual_players(), 2);
    for (int16_t set = 0; set < 2; ++set) {
        const TACTICS_INFO *sheet = selections.get_tactics_info(set);
        // An emptied slot becomes -1 and the others do not move up: slots 21 and 22 still hold the
        // same men.
        EXPECT_EQ(sheet->get_selected_player(0), -1);
        EXPECT_EQ(sheet->get_selected_player(21), kept->get_index());
        EXPECT_EQ(sheet->get_selected_player(22), real->get_index());
    }
    EXPECT_EQ(selections.get_tactics_info(1)->get_selected_player(5), 99999);
}

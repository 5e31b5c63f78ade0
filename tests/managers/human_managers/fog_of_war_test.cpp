// What a human manager knows of people: the level his ties start him at and keep him at,
// knowledge fading, national-team members and scouting; which attributes each level
// shows; the saved file and fog of war switched off by it.
#include "managers/human_managers/fog_of_war.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/random.h"
#include "managers/human_managers/manager_fog.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The 1st of July of the year.
QV_SHORT_DATE first_of_july(uint16_t year)
{
    // Months count from 0 and days from 1, so 6 is July. The same holds wherever a date is built
    // from a day and a month here.
    return QV_SHORT_DATE(1, 6, year, 0);
}

// A club with its first team, as make_club returns them. Both are also entered in the database
// tables; this only keeps the pointers at hand.
struct CLUB_SIDE
{
    CLUB *club = nullptr;
    TEAM *team = nullptr;
};

// A small database around one human manager of the home nation, in charge of the own club. The
// rival plays in his league and the far club in another league abroad, so the choice of team,
// nationality, age and caps decides which ties a player has to him. Tests add the players, make a
// MANAGER_FOG and move the date by hand.
class Knowledge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Captured reports outlive a test, so a count taken later would otherwise include those of
        // earlier tests.
        clear_captured_reports();
        // The date must be set before any player is added, because add_player works out the year
        // of birth from it.
        set_today(first_of_july(2003));
        home->set_unique_id(1);
        abroad->set_unique_id(2);
        home->set_nation_reputation(100);
        // A cap for it weighs 200 div 20 = 10, above 8.5.
        abroad->set_nation_reputation(200);
        for (NATION *nation : {home, abroad})
            database.get_table(table_ids::nations)->add_record(nation);
        own = make_club(home, &league);
        rival = make_club(home, &league);
        far = make_club(abroad, &far_league);
        national_side = new NATIONAL_TEAM(TEAM_BASE::first_team, home, 1);
        home->get_teams().add(national_side);
        database.get_table(table_ids::teams)->add_record(national_side);

        manager = new HUMAN_NON_PLAYER;
        manager->set_nationality(home);
        // The job is recorded at both ends, on the manager and on the team. A test that takes him
        // out of it has to clear both.
        manager->set_club_team(own.team);
        own.team->set_manager(manager);
        database.add_person(manager);
    }

    // The seed source is not part of the fixture and holds a pointer to a pair inside a test. Left
    // in place, it would be called for generators made in later tests.
    void TearDown() override { set_random_seed_source(nullptr, nullptr); }

    // This moves the calendar and nothing else. Knowledge fades or rises only when a test then
    // calls update_daily or asks for a level.
    void set_today(const QV_SHORT_DATE &day)
    {
        QV_DATE date;
        date.set_date(day.get_day_of_month(), day.get_month(), day.get_year(), 0);
        database.set_current_date(date);
    }

    QV_SHORT_DATE today() const { return QV_SHORT_DATE(database.get_current_date()); }

    CLUB_SIDE make_club(NATION *nation, COMP *division)
    {
        CLUB_SIDE side;
        side.club = new CLUB;
        side.club->set_nation(nation);
        side.team = new TEAM(TEAM_BASE::first_team, side.club, 1);
        // The division is what puts two clubs in the same league: own and rival share one COMP
        // object, and the far club has another.
        side.team->set_division(division);
        side.club->get_teams().add(side.team);
        database.get_table(table_ids::clubs)->add_record(side.club);
        database.get_table(table_ids::teams)->add_record(side.team);
        return side;
    }

    // A player of the nation at the team (none: without a club), born on the 1st of
    // January so many years ago.
    ACTUAL_PLAYER *add_player(NATION *nationality, TEAM *team, int32_t age, uint8_t caps = 0)
    {
        auto *player = new ACTUAL_PLAYER;
        player->set_nationality(nationality);
        player->set_club_team(team);
        // A birthday on the 1st of January has already passed on the 1st of July, so the age is
        // exact: 19 in 2003 gives a birth year of 1984.
        player->set_date_of_birth(QV_SHORT_DATE(1, 0, uint16_t(today().get_year() - age), 0));
        player->set_international_caps(caps);
        database.add_person(player);
        return player;
    }

    DATABASE database;
    NATION *home = new NATION;
    NATION *abroad = new NATION;
    COMP league;
    COMP far_league;
    CLUB_SIDE own, rival, far;
    NATIONAL_TEAM *national_side = nullptr;
    HUMAN_NON_PLAYER *manager = nullptr;
};

// Each time a fresh generator is made, the pair the test chose.
bool chosen_pair(void *context, RANDOM_SEED &pair)
{
    // The pair is read through the pointer on each call, so every generator made while this source
    // is set starts from the same pair and repeats the same draws.
    pair = *static_cast<RANDOM_SEED *>(context);
    return true;
}

} // namespace

TEST_F(Knowledge, TiesGiveTheStartingLevelAndTheDailyFloorKeepsIt)
{
    const struct
    {
        const char *what;
        std::function<ACTUAL_PLAYER *()> make;
        int8_t start;
        // Only the player of 17 at his own club changes overnight, from 2 to 3: the floor for a
        // manager's own player is higher than the level he starts at. In the other rows the floor
        // leaves the starting level as it was.
        int8_t after_a_day;
    } cases[] = {
        {"a foreigner of 19 in his league", [&] { return add_player(abroad, rival.team, 19); }, 2, 2},
        {"a foreigner of 21 in his league", [&] { return add_player(abroad, rival.team, 21); }, 3, 3},
        {"a foreigner of 17 at his own club", [&] { return add_player(abroad, own.team, 17); }, 2, 3},
        {"a young foreigner abroad", [&] { return add_player(abroad, far.team, 17); }, 0, 0},
        {"a capped foreigner abroad", [&] { return add_player(abroad, far.team, 17, 1); }, 3, 3},
        {"a countryman of 25 abroad", [&] { return add_player(home, far.team, 25); }, 2, 2},
    };
    std::vector<ACTUAL_PLAYER *> players;
    for (const auto &c : cases)
        players.push_back(c.make());
    // The players must be in the database by now, since making the record is what gives them their
    // starting levels.
    MANAGER_FOG fog(manager);
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(fog.get_stored_level(players[i]), cases[i].start) << cases[i].what;
    set_today(today().add_days(1));
    fog.update_daily();
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(fog.get_stored_level(players[i]), cases[i].after_a_day) << cases[i].what;

    // A manager of no nation knows no one to begin with.
    manager->set_nationality(nullptr);
    // This player, the foreigner of 21 in his league, started at 3 above. The manager still has
    // his club, so the 0 comes from the missing nationality alone.
    EXPECT_EQ(MANAGER_FOG::initial_knowledge_level(manager, players[1]), 0);
}

TEST_F(Knowledge, HisOwnPlayerIsFullyKnownOnTheFirstQuestion)
{
    ACTUAL_PLAYER *player = add_player(abroad, own.team, 17);
    MANAGER_FOG fog(manager);
    fog.set_knowledge_level(player, 1, nullptr);
    EXPECT_EQ(fog.get_knowledge_level(player), 3);
    // Read after the question, this shows that the answer of 3 was also written over the stored 1,
    // not just worked out for the caller.
    EXPECT_EQ(fog.get_stored_level(player), 3);
}

TEST_F(Knowledge, KnowledgeWithoutTiesFadesALevelEvery540DaysAndThenGoes)
{
    ACTUAL_PLAYER *stranger = add_player(abroad, far.team, 17);
    MANAGER_FOG fog(manager);
    // Days are counted as 365 to the year.
    const int16_t start = 100;
    // The date comes before the level is set, because a new record is stamped with the current day
    // and the fading is counted from that stamp.
    set_today(QV_SHORT_DATE(start, 2003));
    fog.set_knowledge_level(stranger, 2, nullptr);
    const struct
    {
        // A level lasts through day 540 and falls on day 541. The fall starts the count again, so
        // the next one comes 541 days later, on day 1082, and not on day 1081.
        int16_t day;
        int8_t level;
    } days[] = {{540, 2}, {541, 1}, {1081, 1}, {1082, 0}};
    for (const auto &d : days) {
        // The day of the year is carried over by hand: 100 + 541 = 641 gives day 276 of 2004, and
        // 100 + 1082 = 1182 gives day 87 of 2006.
        set_today(QV_SHORT_DATE(int16_t((start + d.day) % 365), uint16_t(2003 + (start + d.day) / 365)));
        fog.update_daily();
        EXPECT_EQ(fog.get_stored_level(stranger), d.level) << d.day;
    }
    // It starts at 0 so that the -1 checked below must have been written by the search. At level 0
    // the record itself is gone, not kept with a zero.
    int32_t position = 0;
    EXPECT_EQ(fog.find_fog_data(stranger, position), nullptr);
    EXPECT_EQ(position, -1);
}

TEST_F(Knowledge, ANewNationalTeamPlayerIsKnownBetterDayByDay)
{
    // With no club left, the national team is his only post, so the levels below cannot come from
    // a club.
    manager->set_club_team(nullptr);
    own.team->set_manager(nullptr);
    manager->set_national_team(national_side);
    MANAGER_FOG fog(manager);
    // The player joins after the record was made and so has no starting level in it. What is known
    // of him grows from the day he was called up.
    ACTUAL_PLAYER *player = add_player(home, far.team, 19);
    player->set_national_team(national_side);
    const QV_SHORT_DATE called_up = today();
    player->set_national_team_date(called_up);
    const struct
    {
        int16_t days;
        int8_t level;
    } cases[] = {{0, 0}, {1, 1}, {3, 2}, {8, 3}};
    for (const auto &c : cases) {
        set_today(called_up.add_days(c.days));
        EXPECT_EQ(fog.get_knowledge_level(player), c.level) << c.days;
        // The floor worked out without any record gives the same level, so the rise comes from the
        // days since the call-up alone. The days between the rows, such as 2 or 5, are not pinned
        // down.
        EXPECT_EQ(MANAGER_FOG::minimum_knowledge_level(manager, player), c.level) << c.days;
    }
}

TEST_F(Knowledge, ScoutingMakesAStrangerFullyKnownOnlyOnTheHighDraws)
{
    ACTUAL_PLAYER *stranger = add_player(abroad, far.team, 17);
    ACTUAL_PLAYER *glimpsed = add_player(abroad, far.team, 17);
    MANAGER_FOG fog(manager);
    std::set<int32_t> draws;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        RANDOM_SEED pair(seed, seed * 7919);
        // This foretells the draw inside scout_person. It holds as long as that method makes a
        // fresh generator and its first draw is also out of 10; another draw ahead of it would
        // break the match.
        const int32_t draw = RANDOM(pair).get_number(10);
        draws.insert(draw);
        set_random_seed_source(chosen_pair, &pair);
        // Both levels are put back in every round, since the round before may have raised them to
        // 3.
        fog.set_knowledge_level(stranger, 0, nullptr);
        fog.scout_person(stranger, manager);
        // From nothing, a draw of 6 to 9 gives full knowledge and 0 to 5 gives none at all. From
        // level 1, below, only a draw of 0 stops at 2.
        EXPECT_EQ(fog.get_stored_level(stranger), draw >= 6 ? 3 : 0) << draw;
        fog.set_knowledge_level(glimpsed, 1, nullptr);
        fog.scout_person(glimpsed, manager);
        EXPECT_EQ(fog.get_stored_level(glimpsed), draw == 0 ? 2 : 3) << draw;
    }
    // All ten draws from 0 to 9 came up, so both sides of each limit were really tried.
    EXPECT_EQ(draws.size(), 10u);
    // A report with no club manager behind it tells everything.
    fog.set_knowledge_level(stranger, 0, nullptr);
    fog.scout_person(stranger, nullptr);
    EXPECT_EQ(fog.get_stored_level(stranger), 3);
}

TEST_F(Knowledge, AManagerWithoutAClubKnowsEveryoneWithoutOneFully)
{
    manager->set_club_team(nullptr);
    own.team->set_manager(nullptr);
    // The player is foreign, 17 and uncapped, so having no club is the one thing he shares with
    // the manager.
    ACTUAL_PLAYER *free_agent = add_player(abroad, nullptr, 17);
    MANAGER_FOG fog(manager);
    fog.set_knowledge_level(free_agent, 1, nullptr);
    fog.update_daily();
    EXPECT_EQ(fog.get_stored_level(free_agent), 3);
}

namespace {

// Adds a FOG_OF_WAR with a record for the manager, and fills the person table up to index 9. Tests
// set levels through that record and then ask the FOG_OF_WAR what the manager may see.
class Visibility : public Knowledge
{
protected:
    void SetUp() override
    {
        // The base set-up makes the manager and the tables, so it has to run before anything here
        // uses them.
        Knowledge::SetUp();
        registry_fog.add_manager_fog(manager);
        // Strangers at the places 8 and 9 of the person table.
        while (database.get_table(table_ids::persons)->get_count() < 10)
            add_player(abroad, far.team, 17);
    }

    PERSON *person_at(int32_t index) const
    {
        // The table hands out general records, so the cast checks the type and gives null for a
        // record that is not a person.
        return dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(index));
    }

    std::set<int32_t> visible(const PERSON *person, int32_t attributes) const
    {
        std::set<int32_t> seen;
        for (int32_t c = 0; c < attributes; ++c)
            if (registry_fog.can_see_player_attribute(manager, person, int8_t(c)))
                seen.insert(c);
        return seen;
    }

    // Members of this class are destroyed before those of the base, so the records go before the
    // database with the people they refer to.
    FOG_OF_WAR registry_fog;
};

} // namespace

TEST_F(Visibility, TheLevelAndThePlayersIndexChooseTheAttributesShown)
{
    const struct
    {
        int32_t index;
        int8_t level;
        // At level 2 the sets fit one pattern: an attribute shows if its number plus the index is
        // even, or if it leaves 2 when divided by 3. Index 8 thus shows the even ones with 5 and
        // 11, and index 9 the odd ones with 2 and 8. Level 1 at index 8 drops 6 and 10 from this.
        std::set<int32_t> first_twelve;
    } cases[] = {
        {8, 2, {0, 2, 4, 5, 6, 8, 10, 11}},
        {8, 1, {0, 2, 4, 5, 8, 11}},
        {9, 2, {1, 2, 3, 5, 7, 8, 9, 11}},
        {8, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {8, 0, {}},
    };
    // This is the record inside registry_fog and not a copy, so a level set through it changes
    // what visible returns.
    MANAGER_FOG *fog = registry_fog.get_manager_fog(manager);
    ASSERT_NE(fog, nullptr);
    for (const auto &c : cases) {
        fog->set_knowledge_level(person_at(c.index), c.level, nullptr);
        EXPECT_EQ(visible(person_at(c.index), 12), c.first_twelve) << c.index << " " << int(c.level);
    }
    fog->set_knowledge_level(person_at(8), 2, nullptr);
    // Two thirds of 42: the 21 even attributes and the 7 odd ones that leave 2 when divided by 3.
    // Level 1 shows about half.
    EXPECT_EQ(visible(person_at(8), 42).size(), 28u);
    fog->set_knowledge_level(person_at(8), 1, nullptr);
    EXPECT_GE(visible(person_at(8), 42).size(), 21u);
    EXPECT_LE(visible(person_at(8), 42).size(), 22u);
}

TEST_F(Visibility, AViewerWithoutAKnowledgeRecordSeesEverything)
{
    MANAGER_FOG *fog = registry_fog.get_manager_fog(manager);
    ASSERT_NE(fog, nullptr);
    PERSON *stranger = person_at(8);
    fog->set_knowledge_level(stranger, 0, nullptr);
    // This shows that the attribute is hidden from the manager, so the answers of true below come
    // from the viewer having no record and not from the attribute.
    EXPECT_FALSE(registry_fog.can_see_player_attribute(manager, stranger, 0));

    ACTUAL_NON_PLAYER computer;
    HUMAN_NON_PLAYER unrecorded;
    EXPECT_TRUE(registry_fog.can_see_player_attribute(nullptr, stranger, 0));
    EXPECT_TRUE(registry_fog.can_see_player_attribute(&computer, stranger, 0));
    EXPECT_TRUE(registry_fog.can_see_player_attribute(&unrecorded, stranger, 0));
    EXPECT_EQ(registry_fog.get_manager_fog(&computer), nullptr);
    EXPECT_EQ(registry_fog.get_manager_fog(&unrecorded), nullptr);
}

TEST_F(Visibility, AChairmansAttributesAreNeverShownAndACoachsAlways)
{
    const struct
    {
        uint8_t job;
        // A chairman stays hidden with the low bit of the job set as well, so the code is not
        // compared as a whole. The answer is the same for every attribute tried.
        bool shown;
    } cases[] = {{job_codes::chairman, false}, {job_codes::chairman | 1, false}, {6, false}, {24, false},
                 {job_codes::coach, true},     {job_codes::scout, true}};
    for (const auto &c : cases) {
        ACTUAL_NON_PLAYER staff;
        staff.set_club_job(c.job);
        // The job is printed as an int, because a uint8_t would come out as a character.
        for (int8_t attribute = 0; attribute < 12; ++attribute)
            EXPECT_EQ(FOG_OF_WAR::can_see_staff_attributes(manager, &staff, attribute), c.shown) << int(c.job);
    }
}

namespace {

// Reads the file with plain C calls, apart from the stream class that wrote it, and returns what
// follows the header. A file that cannot be opened and one with nothing after its header both give
// an empty string.
std::string saved_bytes(const FOLDER &folder)
{
    std::string bytes;
    FILE *file = std::fopen(folder.build_path(FILE_NAME("fog_of_war.sav"), FILE_TYPE(".dat")).get_text(), "rb");
    if (!file)
        return bytes;
    // The character is held in an int so that a byte of 0xFF is not taken for the end of the file.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        bytes.push_back(char(c));
    std::fclose(file);
    return bytes.size() > size_t(FILE_STREAM::header_size) ? bytes.substr(FILE_STREAM::header_size) : std::string();
}

// A failed ASSERT leaves only this helper, and the test that called it goes on. An empty body is
// not written at all, which leaves a file with just its header.
void write_bytes(const FOLDER &folder, const std::string &body, int16_t version = FOG_OF_WAR::file_version)
{
    FILE_STREAM file;
    ASSERT_TRUE(file.open(folder, FILE_NAME("fog_of_war.sav"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                          version, 0));
    ASSERT_TRUE(body.empty() || file.write_bytes(body.data(), int32_t(body.size())));
    ASSERT_TRUE(file.close());
}

std::string le32(int32_t value)
{
    // Made unsigned first, so that the shifts also work for negative counts: 1000 gives E8 03 00
    // 00 and -1 gives four bytes of FF.
    const auto v = uint32_t(value);
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

std::string le16(int32_t value)
{
    // The low byte comes first: the year 2003 is D3 07 and day 181 is B5 00.
    return std::string{char(value), char(value >> 8)};
}

} // namespace

TEST_F(Visibility, TheFileKeepsEachManagersRecordsAndReadsThemBack)
{
    const FOLDER folder(FOLDER::temporary_folder);
    MANAGER_FOG *fog = registry_fog.get_manager_fog(manager);
    ASSERT_NE(fog, nullptr);
    // Drops whatever the record holds already, so that the file contains exactly the two records
    // set below.
    fog->clear(true, true);
    // A new record is dated today: the 1st of July 2003, day 181.
    fog->set_knowledge_level(person_at(8), 2, nullptr);
    fog->set_knowledge_level(person_at(9), 1, nullptr);
    ASSERT_TRUE(registry_fog.save(folder));
    const std::string dated = le16(181) + le16(2003);
    // The byte that keeps fog of war in force, then the records.
    const std::string in_force(1, '\x01');
    // The count of managers, then for each one his index, a byte and his count of records. A
    // record takes 9 bytes: level, day, year and the person's index. That makes 4 + 9 + 2 × 9 = 31
    // bytes, with the first level at offset 13.
    const std::string expected = le32(1) + le32(manager->get_index()) + std::string(1, '\0') + le32(2) +
                                 std::string(1, '\x02') + dated + le32(8) + std::string(1, '\x01') + dated + le32(9);
    EXPECT_EQ(saved_bytes(folder), in_force + expected);

    FOG_OF_WAR loaded;
    ASSERT_TRUE(loaded.load(folder));
    ASSERT_EQ(loaded.get_count(), 1);
    EXPECT_EQ(loaded.get_entry(0)->get_manager(), manager);
    EXPECT_EQ(loaded.get_entry(0)->get_stored_level(person_at(9)), 1);

    // A record cut short is dropped with everything after it; a count the file cannot
    // hold is refused before anything is read.
    const struct
    {
        const char *what;
        std::string body;
        // The number of managers left after the failed load. The cut body repeats 12 bytes from
        // offset 4, which is a second manager's 9 and only 3 of his first record, so the first
        // manager stays. With a bad level in his own records, the manager himself is dropped.
        int32_t kept;
    } damaged[] = {
        {"a cut record", expected + expected.substr(4, 12), 1},
        {"a level outside 0-3", le32(1) + expected.substr(4, 9) + std::string(1, '\x07') + expected.substr(14), 0},
        {"too many managers", le32(1000) + expected.substr(4), 0},
        {"a negative count", le32(-1), 0},
    };
    for (const auto &d : damaged) {
        std::string body = d.body;
        // The cut body holds the start of a second manager, so its count has to say 2 or the
        // reader would stop before reaching the damage.
        if (d.kept)
            body.replace(0, 4, le32(2));
        write_bytes(folder, in_force + body);
        FOG_OF_WAR reader;
        EXPECT_FALSE(reader.load(folder)) << d.what;
        EXPECT_EQ(reader.get_count(), d.kept) << d.what;
        // A load that fails must not switch fog of war off, or a damaged file would show the
        // managers everything.
        EXPECT_TRUE(reader.is_enabled()) << d.what;
    }
}

// A game saved before any human manager joined holds no record and keeps fog of war in
// force, so that the managers who join it see no more than they know; only the byte of its
// own turns fog of war off. A file of the first version, the count alone, keeps it too.
TEST_F(Visibility, AFileWithoutRecordsKeepsFogOfWarOnAndOnlyItsByteTurnsItOff)
{
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FOG_OF_WAR empty;
        ASSERT_TRUE(empty.save(folder));
    }
    EXPECT_EQ(saved_bytes(folder), std::string(1, '\x01') + le32(0));
    {
        FOG_OF_WAR fog;
        ASSERT_TRUE(fog.load(folder));
        EXPECT_TRUE(fog.is_enabled());
        // The manager who joins gets his record, and a stranger's attributes are hidden.
        fog.add_manager_fog(manager);
        ASSERT_NE(fog.get_manager_fog(manager), nullptr);
        fog.get_manager_fog(manager)->set_knowledge_level(person_at(8), 0, nullptr);
        EXPECT_FALSE(fog.can_see_player_attribute(manager, person_at(8), 0));
        ASSERT_TRUE(fog.save(folder));
        // Only the byte and the count of managers are compared, since the manager's own data
        // follows them.
        EXPECT_EQ(saved_bytes(folder).substr(0, 5), std::string(1, '\x01') + le32(1));
    }
    // Files of the first version begin with the count and have no byte in front. Read in the newer
    // layout, the leading 0 of an empty count would be taken for the byte that turns fog of war
    // off.
    for (const std::string &body : {le32(0), le32(1) + le32(manager->get_index()) + std::string(1, '\0') + le32(0)}) {
        write_bytes(folder, body, FOG_OF_WAR::first_file_version);
        FOG_OF_WAR old;
        ASSERT_TRUE(old.load(folder)) << body.size();
        EXPECT_TRUE(old.is_enabled()) << body.size();
        EXPECT_EQ(old.get_count(), body.size() > 4 ? 1 : 0);
    }

    write_bytes(folder, std::string(1, '\0') + le32(0));
    FOG_OF_WAR fog;
    // The record is there before the load, so the null below shows that loading such a file throws
    // existing records away.
    fog.add_manager_fog(manager);
    fog.get_manager_fog(manager)->set_knowledge_level(person_at(8), 0, nullptr);
    ASSERT_TRUE(fog.load(folder));
    EXPECT_FALSE(fog.is_enabled());
    EXPECT_EQ(fog.get_manager_fog(manager), nullptr);
    EXPECT_TRUE(fog.can_see_player_attribute(manager, person_at(8), 0));
    // Managers added later change nothing: the game saves no records.
    fog.add_manager_fog(manager);
    ASSERT_TRUE(fog.save(folder));
    EXPECT_EQ(saved_bytes(folder), std::string(1, '\0') + le32(0));

    // A byte other than 0 or 1, or a version the game does not know, is refused.
    for (const auto &[body, version] : {std::pair{std::string(1, '\x02') + le32(0), FOG_OF_WAR::file_version},
                                        std::pair{std::string(1, '\x01') + le32(0), int16_t(3)}}) {
        // Each file is wrong in one point only: the first has a known version with a bad byte, the
        // second a good body under version 3.
        write_bytes(folder, body, version);
        FOG_OF_WAR refused;
        EXPECT_FALSE(refused.load(folder)) << version;
    }
}

TEST_F(Visibility, APersonWhoLeavesTheGameLeavesEveryManagersKnowledge)
{
    // The set-up has already added this manager. The loops go by the count, so they hold however
    // many records there are.
    registry_fog.add_manager_fog(manager);
    for (int32_t i = 0; i < registry_fog.get_count(); ++i)
        registry_fog.get_entry(i)->set_knowledge_level(person_at(8), 2, nullptr);
    // Nobody has to tell each manager's record separately: this one call takes the person out of
    // all of them.
    registry_fog.process_retirement(person_at(8));
    for (int32_t i = 0; i < registry_fog.get_count(); ++i)
        EXPECT_EQ(registry_fog.get_entry(i)->get_stored_level(person_at(8)), 0);
    registry_fog.process_retirement(nullptr);
    // A null person is reported once and otherwise ignored. The count of 1 relies on the set-up
    // having cleared the reports.
    EXPECT_EQ(count_captured_reports("FOG_OF_WAR::process_retirement - NULL person"), 1);
}

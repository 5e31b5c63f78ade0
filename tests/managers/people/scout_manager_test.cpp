// The scouting process: requests that a player be watched and when they are answered,
// the purge days, scouts leaving and joining human clubs with their knowledge, shortlists,
// what a human or a removed person takes with him, and the saved file.
#include "managers/people/scout_manager.h"

#include "../../foundation/byte_stream.h"
#include "../../support/report_capture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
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
#include "foundation/message.h"
#include "foundation/random.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/person_search_edit_session.h"
#include "managers/human_non_players.h"
#include "managers/human_shortlist.h"
#include "match/match_stats.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A player the scouts can judge, with the squad status and injury a test gives him.
class WATCHED : public ACTUAL_PLAYER
{
public:
    // The array has no initialiser of its own, so it is filled here. Left unfilled, the scouts
    // would judge indeterminate values and results could differ from run to run.
    WATCHED()
    {
        for (uint8_t &item : items)
            item = 20;
    }
    // An item outside 0 to 63 answers 0 instead of reading past the array: item 63 gives 20, item
    // 64 gives 0.
    uint8_t get_data_value(int32_t item) const override { return item >= 0 && item < 64 ? items[item] : 0; }
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return 20; }
    int32_t get_squad_fit(CLUB *club, bool for_transfer, int8_t status) const override { return 5000; }
    int16_t get_current_ability() const override { return 180; }
    int16_t get_potential_ability() const override { return 190; }
    uint8_t get_squad_status_at(const TEAM_BASE *team) const override { return status; }
    bool is_injured() const override { return injured; }

    uint8_t items[64];
    // Returned by get_squad_status_at whatever the team. With 2 a request 40 days old still waits,
    // so a test that wants it answered sets 0, 6 or 7 first.
    uint8_t status = 2;
    bool injured = false;
};

// A club of the nation with its first team.
struct SIDE
{
    // Must stay declared before team, whose initialiser uses it: members are initialised in the
    // order of declaration. There is no destructor, so whoever makes a SIDE settles the club's
    // fate: SetUp puts its two in the clubs table, the match test deletes its own.
    CLUB *club = new CLUB;
    TEAM team{TEAM_BASE::first_team, club, 1};
};

// Returns an empty string when the file cannot be opened, so a caller has to check the size before
// trusting a comparison of two results.
std::string read_bytes(const FOLDER &folder)
{
    FILE *file = std::fopen(folder.build_path(FILE_NAME("scout_man"), FILE_TYPE(".dat")).get_text(), "rb");
    std::string bytes;
    if (!file)
        return bytes;
    // The character is kept as an int until it has been compared with EOF. As a char, a data byte
    // of 0xFF could be taken for the end of the file.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        bytes.push_back(static_cast<char>(c));
    std::fclose(file);
    return bytes;
}

// Mode "wb" empties an existing file first, so a shorter cut leaves no tail of the longer file
// behind. The ASSERT needs a void function and leaves just this helper: the calling test goes on
// after a failure.
void write_bytes(const FOLDER &folder, const std::string &bytes)
{
    FILE *file = std::fopen(folder.build_path(FILE_NAME("scout_man"), FILE_TYPE(".dat")).get_text(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

class Scouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        set_today(QV_SHORT_DATE(100, 2003));
        // A fixed seed gives each test the same random sequence from its start, whichever tests
        // ran before it.
        set_scouting_random_seed(RANDOM_SEED(17, 4711));
        database.get_table(table_ids::nations)->add_record(nation);
        nation->set_region(region);
        database.get_table(table_ids::regions)->add_record(region);
        for (SIDE *side : sides) {
            side->club->get_teams().add(&side->team);
            side->club->set_nation(nation);
            database.get_table(table_ids::clubs)->add_record(side->club);
        }
        // The bond is set from both ends, the team's manager and the human's team, because the
        // manager under test is given sometimes a club, sometimes a human, and has to get from one
        // to the other.
        for (int32_t i = 0; i < 2; ++i) {
            humans[i] = enrol_new_human(registry);
            humans[i]->client_id = HUMAN_NON_PLAYER::local_client;
            sides[i]->team.set_manager(humans[i]);
            humans[i]->set_club_team(&sides[i]->team);
        }
        player->set_nationality(nation);
        database.add_person(player);
    }

    // The teams are members of the SIDEs, not heap objects, and they are destroyed before the
    // database. The clubs' lists are emptied here so that no club still holds a team by then.
    void TearDown() override
    {
        for (SIDE *side : sides)
            side->club->get_teams().clear(false, false);
    }

    void set_today(const QV_SHORT_DATE &day)
    {
        QV_DATE date;
        date.set_date(day.get_day_of_month(), day.get_month(), day.get_year(), 0);
        database.set_current_date(date);
    }

    // A new day's clock tick.
    void tick_day(const QV_SHORT_DATE &day)
    {
        // The date goes first: the message carries nothing but a zero, so the manager can learn
        // the new day only from the database.
        set_today(day);
        QVOS_MSG message;
        message.write_short(0);
        // Writing left the position at the end; the receiver has to read from the start.
        message.seek(0);
        manager.receive_process_event(process_events::clock_tick, &message);
    }

    // Makes a scout who is in the database but still unknown to the manager. A negative side gives
    // him no team. Sharing the fixture's nation matters, since his first knowledge is of his own
    // nation and its region.
    ACTUAL_NON_PLAYER *add_scout(int32_t side)
    {
        auto *scout = new ACTUAL_NON_PLAYER;
        scout->set_nationality(nation);
        scout->set_club_team(side >= 0 ? &sides[side]->team : nullptr);
        scout->set_club_job(job_codes::scout);
        database.add_person(scout);
        return scout;
    }

    // A scout of the human's club, sent to watch the nation.
    PERSON_SEARCH *add_scout_search(int32_t side)
    {
        ACTUAL_NON_PLAYER *scout = add_scout(side);
        manager.add_scout_to_human(humans[side], scout);
        // A new search is appended, so it is the last one, but only until another is added.
        // Setting its nation to the player's is what lets this scout report on him.
        PERSON_SEARCH *search =
            humans[side]->scout_searches.get(humans[side]->scout_searches.get_count() - 1);
        search->nation = nation;
        return search;
    }

    int32_t count_searches(const HUMAN_NON_PLAYER *human, uint8_t id) const
    {
        int32_t count = 0;
        // The comparison adds 1 for a match and 0 otherwise. A human has one scout search for each
        // scout, so the count for that id is also his number of scouts.
        for (int32_t i = 0; i < human->scout_searches.get_count(); ++i)
            count += human->scout_searches.get(i)->search_id == id;
        return count;
    }

    // Members are destroyed in reverse order, so the database, declared first, outlives the
    // registry, the manager and the two sides that refer to its records. Keep it first.
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    SCOUT_MANAGER manager;
    NATION *nation = new NATION;
    REGION *region = new REGION;
    SIDE first_side, second_side;
    SIDE *sides[2] = {&first_side, &second_side};
    HUMAN_NON_PLAYER *humans[2] = {};
    WATCHED *player = new WATCHED;
};

} // namespace

// Shows which check wins when several apply. Status 0 alone would bring a report, yet at 29 days
// the request waits and at 365 it is dropped unanswered; at 30 days it is answered. The watch
// count and the injury drop a request that would otherwise wait.
TEST_F(Scouting, ARequestWaitsReportsOrGoesByItsAgeAndThePlayer)
{
    const struct
    {
        // The name labels a failure. Age is in days before today, watched becomes the request's
        // stage, and kept and reports are the expected outcome. The last row has to be one that
        // reports, because its report is examined after the loop.
        const char *what;
        int32_t age;
        uint8_t watched, status;
        bool injured;
        bool kept;
        int32_t reports;
    } cases[] = {
        {"younger than 30 days", 29, 0, 0, false, true, 0},
        {"a year old", 365, 0, 0, false, false, 0},
        {"watched three times", 40, 3, 2, false, false, 0},
        {"injured", 40, 0, 2, true, false, 0},
        {"a regular, with no fixture list to wait on", 40, 0, 2, false, true, 0},
        {"squad status 0", 30, 0, 0, false, false, 1},
        {"squad status 6", 30, 0, 6, false, false, 1},
        {"no contract at his team", 30, 0, 7, false, false, 1},
    };
    // Without a scout search the human would get no report, and the last three rows would fail.
    add_scout_search(0);
    const QV_SHORT_DATE today(200, 2003);
    for (const auto &c : cases) {
        // A request left from the row before would make the next one for the same player and club
        // a refused duplicate, and old reports would spoil the count.
        manager.watch_requests.clear(true, true);
        manager.player_reports.clear(true, true);
        player->status = c.status;
        player->injured = c.injured;
        // Counted back from day 200 of 2003: an age of 29 gives day 171, and 365 gives day 200 of
        // 2002.
        const QV_SHORT_DATE asked = today.subtract_days(static_cast<int16_t>(c.age));
        ASSERT_TRUE(manager.request_person_scouting(player, sides[0]->club, &asked)) << c.what;
        // The stage can be set only now, as the request record is made by the call above.
        manager.watch_requests.get(0)->stage = c.watched;
        set_today(today);
        manager.process_scouting_requests(today);
        EXPECT_EQ(manager.watch_requests.get_count(), c.kept ? 1 : 0) << c.what;
        EXPECT_EQ(manager.player_reports.get_count(), c.reports) << c.what;
    }
    // Left over from the last row. The owner is the human who manages the asking club, although
    // the request named the club.
    const SCOUTED_PERSON_TAG *report = manager.player_reports.get(0);
    EXPECT_EQ(report->player, player);
    EXPECT_EQ(report->owner, humans[0]);
}

TEST_F(Scouting, APairIsRequestedOnceAndAnsweredByAtMostThreeScouts)
{
    // One scout more than may answer: all four watch the player's nation, so a count of three
    // below shows the limit and not a lack of scouts.
    for (int32_t i = 0; i < 4; ++i)
        add_scout_search(0);
    EXPECT_FALSE(manager.request_person_scouting(nullptr, sides[0]->club, nullptr));
    EXPECT_FALSE(manager.request_person_scouting(player, nullptr, nullptr));
    const QV_SHORT_DATE asked(100, 2003);
    ASSERT_TRUE(manager.request_person_scouting(player, sides[0]->club, &asked));
    // The pair of player and club is what must be unique: the same player is accepted again for
    // the second club.
    EXPECT_FALSE(manager.request_person_scouting(player, sides[0]->club, &asked));
    EXPECT_TRUE(manager.request_person_scouting(player, sides[1]->club, &asked));
    EXPECT_TRUE(is_person_scout_requested(player, sides[0]->club));
    EXPECT_EQ(manager.watch_requests.get_count(), 2);

    // The second club's human has no scout: its request goes without a report.
    player->status = 0;
    // Day 140 is 40 days after the request, past the 30 it must wait, and status 0 has it answered
    // at once.
    const QV_SHORT_DATE today(140, 2003);
    set_today(today);
    manager.process_scouting_requests(today);
    EXPECT_EQ(manager.watch_requests.get_count(), 0);
    EXPECT_EQ(manager.player_reports.get_count(), 3);
    ARRAY<SCOUTED_PERSON_TAG *, int32_t> mine;
    manager.get_person_reports(player, humans[0], mine);
    EXPECT_EQ(mine.get_count(), 3);
    // The array still holds the three reports from the call before, so a count of 0 also shows
    // that the call empties it first.
    manager.get_person_reports(player, humans[1], mine);
    EXPECT_EQ(mine.get_count(), 0);
}

TEST_F(Scouting, OldRecordsArePurgedOnTheTwoDaysOnlyAndNotBeforeTheStart)
{
    // Set up twice on purpose: the second call must replace the two purge days, not add them again
    // and make four.
    manager.setup_new_game();
    manager.setup_new_game();
    ASSERT_EQ(manager.purge_days.get_count(), 2);
    // Puts one old report and one former scout's knowledge in place, both ripe for purging. It
    // runs anew before each day because a purge empties both lists. The report dates from day 100
    // of 2001, so on day 180 of 2003 it is 810 days old.
    const auto fill = [&] {
        manager.player_reports.clear(true, true);
        manager.former_scout_sets.clear(true, true);
        auto *report = new SCOUTED_PERSON_TAG;
        report->owner = humans[0];
        report->player = player;
        report->date = QV_SHORT_DATE(100, 2001);
        manager.player_reports.add(report);
        manager.former_scout_sets.add(new SCOUT_ATTRIBUTES(add_scout(-1)));
    };
    // The neighbours of 180 and 300 are tried with equally old records, so it is the day and not
    // the age that keeps them.
    const struct
    {
        int16_t day;
        bool purged;
    } days[] = {{179, false}, {180, true}, {181, false}, {300, true}, {301, false}};
    for (const auto &d : days) {
        fill();
        tick_day(QV_SHORT_DATE(d.day, 2003));
        EXPECT_EQ(manager.player_reports.get_count(), d.purged ? 0 : 1) << d.day;
        EXPECT_EQ(manager.former_scout_sets.get_count(), d.purged ? 0 : 1) << d.day;
    }

    // A report the owner's scouts still follow stays, and a young one stays.
    fill();
    // The owner's scout now has the player among his results, which alone protects the old report.
    PERSON_SEARCH *search = add_scout_search(0);
    search->add_person(player);
    auto *young = new SCOUTED_PERSON_TAG;
    young->owner = humans[1];
    // 170 days old on day 180. Its owner has no scout search, so its age alone keeps it.
    young->date = QV_SHORT_DATE(10, 2003);
    manager.player_reports.add(young);
    tick_day(QV_SHORT_DATE(180, 2003));
    EXPECT_EQ(manager.player_reports.get_count(), 2);

    // A purge day before the game's start date is not played yet.
    fill();
    QV_DATE start;
    start.set_date(1, 11, 2003, 0);
    database.set_game_start_date(start);
    tick_day(QV_SHORT_DATE(180, 2003));
    EXPECT_EQ(manager.player_reports.get_count(), 1);
}

TEST_F(Scouting, AScoutKeepsHisKnowledgeFromOneHumanClubToAnother)
{
    ACTUAL_NON_PLAYER *scout = add_scout(0);
    // Gives the human a scout search and makes the scout's knowledge in one step; the two are
    // dropped or moved together later.
    manager.add_scout_to_human(humans[0], scout);
    SCOUT_ATTRIBUTES *knowledge = manager.find_scout_attributes(scout);
    ASSERT_NE(knowledge, nullptr);
    // His own nation and its region, made once.
    EXPECT_EQ(knowledge->data_list.get_count(), 2);
    EXPECT_NE(knowledge->find_nation_data(nation), nullptr);
    EXPECT_NE(knowledge->find_region_data(region), nullptr);
    // Asking again returns the same object, so a scout has one set of knowledge however often he
    // is looked up.
    EXPECT_EQ(manager.get_or_create_scout_attributes(scout), knowledge);
    ASSERT_EQ(count_searches(humans[0], PERSON_SEARCH::scout_search), 1);

    // Comparing pointers shows that the knowledge itself stays and only the search changes hands.
    // It does not pass through the former list, where a purge day could delete it.
    manager.process_scout_move(scout, &sides[0]->team, &sides[1]->team);
    EXPECT_EQ(count_searches(humans[0], PERSON_SEARCH::scout_search), 0);
    EXPECT_EQ(count_searches(humans[1], PERSON_SEARCH::scout_search), 1);
    EXPECT_EQ(manager.find_scout_attributes(scout), knowledge);
    EXPECT_EQ(manager.former_scout_sets.get_count(), 0);

    // With no human club to go to, his knowledge moves to the former list and is no longer found
    // as a current set. Joining again takes the same object back out, so it is in one of the two
    // lists at a time.
    manager.process_scout_leaving(humans[1], scout);
    EXPECT_EQ(count_searches(humans[1], PERSON_SEARCH::scout_search), 0);
    EXPECT_EQ(manager.find_scout_attributes(scout), nullptr);
    ASSERT_EQ(manager.former_scout_sets.get_count(), 1);
    manager.add_scout_to_human(humans[0], scout);
    EXPECT_EQ(manager.find_scout_attributes(scout), knowledge);
    EXPECT_EQ(manager.former_scout_sets.get_count(), 0);
}

TEST_F(Scouting, SearchesOfANewHumanAndHisShortlist)
{
    ACTUAL_NON_PLAYER *scout = add_scout(-1);
    // He joins the club before the human has any searches, so the setup below must find him among
    // the club's people.
    ASSERT_TRUE(sides[0]->club->add_person(scout, job_codes::scout, &sides[0]->team, nullptr, 0));
    // The shortlist is itself a search, so before the setup there is nothing to add to and the
    // call fails with a report.
    EXPECT_FALSE(manager.add_person_to_shortlist(player, humans[0]));
    EXPECT_EQ(count_captured_reports(
                  "SCOUT_MANAGER::add_person_to_shortlist - No short list found for human non-player."),
              1);

    manager.setup_human_searches(humans[0]);
    // Three standing searches and one for the single scout. Their ids match their positions, and
    // other tests rely on it: the shortlist is at 0 and the first scout at 3.
    ASSERT_EQ(humans[0]->scout_searches.get_count(), 4);
    for (uint8_t id = 0; id < 4; ++id)
        EXPECT_EQ(humans[0]->scout_searches.get(id)->search_id, id);
    EXPECT_EQ(humans[0]->scout_searches.get(3)->scout, scout);
    EXPECT_NE(manager.find_scout_attributes(scout), nullptr);
    EXPECT_EQ(humans[0]->scouting_set_up, 1);

    EXPECT_TRUE(manager.add_person_to_shortlist(player, humans[0]));
    // Adding a listed player again still succeeds but makes no second entry.
    EXPECT_TRUE(manager.add_person_to_shortlist(player, humans[0]));
    EXPECT_EQ(humans[0]->scout_searches.get(0)->results.get_count(), 1);
    EXPECT_TRUE(is_person_shortlisted_by_human(player, humans[0]));
    EXPECT_FALSE(is_person_shortlisted_by_human(player, humans[1]));
    EXPECT_TRUE(manager.remove_person_from_shortlist(player, humans[0]));
    EXPECT_FALSE(is_person_shortlisted_by_human(player, humans[0]));
    EXPECT_TRUE(manager.clear_shortlist(humans[0]));
    // The second human was never set up, so he has no shortlist to clear.
    EXPECT_FALSE(manager.clear_shortlist(humans[1]));
}

TEST_F(Scouting, AHumanLeavingTakesOnlyHisOwnScoutingAndARemovedPersonLeavesEverything)
{
    PERSON_SEARCH *searches[2] = {add_scout_search(0), add_scout_search(1)};
    for (int32_t i = 0; i < 2; ++i) {
        searches[i]->add_person(player);
        auto *report = new SCOUTED_PERSON_TAG;
        report->owner = humans[i];
        report->player = player;
        manager.player_reports.add(report);
    }
    manager.setup_human_searches(humans[0]);
    // Both humans follow and have reports on the same player, so the owner decides what goes. The
    // human's shortlist survives the drop.
    manager.drop_human_assignments(humans[0]);
    EXPECT_EQ(count_searches(humans[0], PERSON_SEARCH::scout_search), 0);
    EXPECT_EQ(count_searches(humans[0], PERSON_SEARCH::shortlist), 1);
    EXPECT_EQ(count_searches(humans[1], PERSON_SEARCH::scout_search), 1);
    ASSERT_EQ(manager.player_reports.get_count(), 1);
    EXPECT_EQ(manager.player_reports.get(0)->owner, humans[1]);

    // The person removal tells every process who goes.
    const QV_SHORT_DATE asked(100, 2003);
    manager.request_person_scouting(player, sides[1]->club, &asked);
    manager.add_person_to_shortlist(player, humans[0]);
    QVOS_MSG message;
    // The message names the player by a database reference, so the event has to come while he can
    // still be found there.
    database.write_person_reference(player, message, 0);
    message.seek(0);
    manager.receive_process_event(process_events::person_removed, &message);
    EXPECT_EQ(searches[1]->find_entry(player), nullptr);
    EXPECT_FALSE(is_person_shortlisted_by_human(player, humans[0]));
    EXPECT_EQ(manager.player_reports.get_count(), 0);
    EXPECT_EQ(manager.watch_requests.get_count(), 0);

    // A removed scout takes his knowledge and his searches with him.
    PERSON *scout = searches[1]->scout;
    manager.remove_person_from_searches(scout);
    EXPECT_EQ(manager.find_scout_attributes(scout), nullptr);
    EXPECT_EQ(count_searches(humans[1], PERSON_SEARCH::scout_search), 0);
}

TEST_F(Scouting, TheSavedFileGivesBackTheListsAndACutFileFailsCleanly)
{
    const FOLDER folder(FOLDER::temporary_folder);
    manager.setup_new_game();
    for (int32_t i = 0; i < 2; ++i) {
        manager.setup_human_searches(humans[i]);
        add_scout_search(i)->add_person(player);
        auto *report = new SCOUTED_PERSON_TAG;
        report->owner = humans[i];
        report->player = player;
        // Days 50 and 51 make the two reports differ, so a mixed order would show in the saved
        // bytes.
        report->date = QV_SHORT_DATE(int16_t(50 + i), 2003);
        manager.player_reports.add(report);
    }
    // Sends the second human's scout away so that the current and former lists both have a record
    // to save. His search goes too, which leaves him three.
    manager.process_scout_leaving(humans[1], humans[1]->scout_searches.get(3)->scout);
    const QV_SHORT_DATE asked(90, 2003);
    manager.request_person_scouting(player, sides[0]->club, &asked);
    ASSERT_EQ(manager.scout_sets.get_count(), 1);
    ASSERT_EQ(manager.former_scout_sets.get_count(), 1);
    ASSERT_TRUE(manager.save(folder));
    const std::string saved = read_bytes(folder);
    ASSERT_GT(saved.size(), size_t(FILE_STREAM::header_size));

    // Where each part of the file ends: the flag, each human's searches, the purge days
    // and the four lists.
    std::vector<size_t> part_ends = {size_t(FILE_STREAM::header_size) + 2};
    // Packs a record into a stream of its own to learn its size, so the layout below follows the
    // records when their fields change.
    const auto packed_size = [](const auto &record) {
        BYTE_STREAM out;
        record.pack(out);
        return out.bytes.size();
    };
    // A part is a count followed by its records. The first argument is the width of the count in
    // bytes: 1 for searches, 4 for reports, 2 for the other lists.
    const auto add_part = [&](size_t count_size, const auto &list) {
        size_t size = count_size;
        for (int32_t i = 0; i < list.get_count(); ++i)
            size += packed_size(*list.get(i));
        part_ends.push_back(part_ends.back() + size);
    };
    for (const HUMAN_NON_PLAYER *human : humans)
        add_part(1, human->scout_searches);
    // One byte of count and two for each day: 5 bytes for two days.
    part_ends.push_back(part_ends.back() + 1 + 2 * manager.purge_days.get_count());
    add_part(2, manager.scout_sets);
    add_part(2, manager.former_scout_sets);
    add_part(4, manager.player_reports);
    add_part(2, manager.watch_requests);
    // Guards the cuts below: if the file gains a part or a count changes its width, the sum stops
    // matching here.
    ASSERT_EQ(part_ends.back(), saved.size());

    // The people belong to the database and outlast clear_game, so these pointers can still be
    // compared with what load finds.
    PERSON *kept_scout = manager.scout_sets.get(0)->scout;
    PERSON *former_scout = manager.former_scout_sets.get(0)->scout;
    manager.clear_game();
    ASSERT_TRUE(manager.load(folder));
    EXPECT_EQ(humans[0]->scout_searches.get_count(), 4);
    EXPECT_EQ(humans[1]->scout_searches.get_count(), 3);
    EXPECT_EQ(humans[0]->scout_searches.get(3)->find_entry(player)->person, player);
    ASSERT_EQ(manager.purge_days.get_count(), 2);
    EXPECT_EQ(manager.purge_days.get(1), 300);
    ASSERT_EQ(manager.scout_sets.get_count(), 1);
    EXPECT_EQ(manager.scout_sets.get(0)->scout, kept_scout);
    EXPECT_EQ(manager.scout_sets.get(0)->data_list.get_count(), 2);
    ASSERT_EQ(manager.former_scout_sets.get_count(), 1);
    EXPECT_EQ(manager.former_scout_sets.get(0)->scout, former_scout);
    ASSERT_EQ(manager.player_reports.get_count(), 2);
    EXPECT_EQ(manager.player_reports.get(1)->owner, humans[1]);
    EXPECT_TRUE(manager.is_person_scout_requested(player, sides[0]->club));
    ASSERT_TRUE(manager.save(folder));
    // Saving what was loaded must give the same bytes, which also covers the fields not checked
    // one by one above.
    EXPECT_EQ(read_bytes(folder), saved);

    // Cut in any part, in its count or in a record, the file fails with the report.
    std::vector<size_t> lengths;
    // The step sets start to the end of the current part and then moves on, so each part gives two
    // lengths: one byte into it and one byte short of its end. For the 5 bytes of purge days,
    // these keep 1 byte, the bare count, and 4 bytes, half of the last day.
    for (size_t part = 0, start = FILE_STREAM::header_size; part < part_ends.size();
         start = part_ends[part++]) {
        lengths.push_back(start + 1);
        lengths.push_back(part_ends[part] - 1);
    }
    for (const size_t length : lengths) {
        // The count of 1 must belong to this length alone. Each load also starts from whatever the
        // failed one before it left in the manager.
        clear_captured_reports();
        write_bytes(folder, saved.substr(0, length));
        EXPECT_FALSE(manager.load(folder)) << length;
        EXPECT_EQ(count_captured_reports("SCOUT_MANAGER::load() - cannot load save file"), 1) << length;
    }

    // A file meeting a registry with another human misreads his block: it fails.
    write_bytes(folder, saved);
    // One human joins and one leaves, so the registry still holds two: the load fails over who is
    // there, not how many.
    HUMAN_NON_PLAYER *third = enrol_new_human(registry);
    registry.remove_human(humans[0]);
    EXPECT_FALSE(manager.load(folder));
    (void)third;

    clear_captured_reports();
    const FOLDER missing(FOLDER::temporary_folder);
    // Makes sure there is no file, whatever was written earlier. It may fail when none exists,
    // which does no harm. A missing file gives the same report as a cut one.
    std::remove(missing.build_path(FILE_NAME("scout_man"), FILE_TYPE(".dat")).get_text());
    EXPECT_FALSE(manager.load(missing));
    EXPECT_EQ(count_captured_reports("SCOUT_MANAGER::load() - cannot load save file"), 1);
}

TEST_F(Scouting, EveryScoutSearchWithAScoutSeesTheMatchOfItsClub)
{
    EXPECT_FALSE(manager.process_match(nullptr));
    SIDE elsewhere;
    PERSON_SEARCH *search = add_scout_search(0);
    search->nation = nullptr;
    // The search and its club scouting each hold the club and must agree. The nation is cleared
    // above so that this search watches a club instead.
    search->club = search->club_scouting.club = sides[1]->club;
    MATCH_STATS stats;
    stats.result.home_team = &elsewhere.team;
    stats.result.away_team = &sides[0]->team;
    for (int32_t side = 0; side < 2; ++side) {
        stats.sides[side].team_index = side;
        // Marks each line as having no player, then the first line of both sides gets the same
        // one.
        for (MATCH_PLAYER_STATS &line : stats.sides[side].players)
            line.person = -1;
        stats.sides[side].players[0].person = player->get_index();
    }
    // Neither side is the watched club's: nothing is learned of it.
    EXPECT_TRUE(manager.process_match(&stats));
    EXPECT_EQ(search->club_scouting.reports.get_count(), 0);

    stats.result.home_team = &sides[1]->team;
    EXPECT_TRUE(manager.process_match(&stats));
    // The player stands in the lines of both sides, yet one report is made.
    ASSERT_EQ(search->club_scouting.reports.get_count(), 1);
    EXPECT_EQ(search->club_scouting.reports.get(0)->person, player);
    // This side is not in the fixture's array, so TearDown does not reach it and it is cleaned up
    // by hand, list first.
    elsewhere.club->get_teams().clear(false, false);
    delete elsewhere.club;
}

TEST_F(Scouting, AnOpenSearchScreenFollowsTheShortlist)
{
    EDIT_SESSION_MANAGER sessions;
    manager.setup_human_searches(humans[0]);
    auto *session = new PERSON_SEARCH_EDIT_SESSION(humans[0]);
    ASSERT_TRUE(sessions.add_edit_session(humans[0], session));
    // The screen works on its own copies of the searches, so each shortlist change has to reach
    // both the human's list and the copy.
    ASSERT_EQ(session->searches.get_count(), humans[0]->scout_searches.get_count());
    EXPECT_EQ(session->current_search, 0);
    ASSERT_EQ(session->find_search(PERSON_SEARCH::shortlist), 0);
    const PERSON_SEARCH *copy = session->searches.get(0);
    ASSERT_NE(copy, humans[0]->scout_searches.get(0));
    // Set by hand so that a fall back to 0 shows that the change marked the displayed results as
    // out of date.
    session->results_valid = 1;

    EXPECT_TRUE(manager.add_person_to_shortlist(player, humans[0]));
    EXPECT_NE(copy->find_entry(player), nullptr);
    EXPECT_EQ(session->results_valid, 0);
    // Already listed: nothing changes anywhere.
    session->results_valid = 1;
    EXPECT_TRUE(manager.add_person_to_shortlist(player, humans[0]));
    EXPECT_EQ(copy->results.get_count(), 1);
    EXPECT_EQ(session->results_valid, 1);

    EXPECT_TRUE(manager.remove_person_from_shortlist(player, humans[0]));
    EXPECT_EQ(copy->find_entry(player), nullptr);
    EXPECT_EQ(humans[0]->scout_searches.get(0)->find_entry(player), nullptr);

    // A screen opened before he had a shortlist has no copy of it to change.
    auto *early = new PERSON_SEARCH_EDIT_SESSION(humans[1]);
    ASSERT_TRUE(sessions.add_edit_session(humans[1], early));
    manager.setup_human_searches(humans[1]);
    EXPECT_EQ(early->current_search, PERSON_SEARCH_EDIT_SESSION::no_search);
    // Still succeeds: the human's own shortlist takes the player, and the screen without a copy
    // merely reports it.
    EXPECT_TRUE(manager.add_person_to_shortlist(player, humans[1]));
    EXPECT_EQ(count_captured_reports("PERSON_SEARCH_EDIT::add_person_to_shortlist - No short list found."),
              1);
    EXPECT_TRUE(is_person_shortlisted_by_human(player, humans[1]));
    EXPECT_FALSE(is_person_shortlisted_by_human(player, humans[0]));
}

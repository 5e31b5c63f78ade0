/*
 * Checks how the record manager creates, saves, loads, restarts and clears the records of clubs
 * and nations, and how it adds events to a club's history. Each test runs on a fresh small world
 * from the ClubRecords fixture, which holds both the database and the manager. The manager hangs
 * its record objects on the containers in that database, so tests read most results through the
 * clubs and nations, and ask the manager itself for the news queue and history file descriptors. A
 * test needs setup_records or a load before it uses a container's records. The file tests compare
 * packed bytes or write damaged files by hand, and the season test works through a rule group's
 * tick.
 */
#include "managers/team_container_record_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "managers/awards/history_file_desc.h"
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"
#include "managers/team_container_history.h"

#include "../database/world_fixture.h"
#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"
#include "foundation/file_stream.h"
#include "platform/dynlib.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A running competition that builds no stages.
class RUNNING_COMP : public ACTUAL_COMP
{
public:
    RUNNING_COMP(int32_t unique_id, uint8_t type_code, int8_t level) : ACTUAL_COMP(unique_id, type_code, level) {}
    void create_first_stages(bool) override {}
};

// Bytes that one set of records takes when packed with all_kinds: a single selector byte, then the
// values of kinds 1 to 32. The size does not depend on the values, so offsets into a saved file
// can be worked out from it.
constexpr int32_t block_size = 571;

// The season rules of the test association: its season turns on 20 August, and its
// transfer rules have no close season, so its season start date is 20 August too.
class NO_WINDOW_RULES : public TRANSFER_RULES
{
public:
    // Left empty so that no transfer window is set up; the season start date then rests on the
    // association's settings alone.
    void setup_rules(uint16_t) override {}
};

RULE_GROUP_SETTINGS *src_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    // Months count from 0 here, so 7 is August.
    settings->set_season_start(20, 7);
    return settings;
}

TRANSFER_RULES *src_setup_transfer_rules()
{
    return new NO_WINDOW_RULES;
}

// Entry points have different signatures but share one table, so each is stored as the common
// function type. A pointer stored this way must be cast back to its real type before it is called.
template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

// The season test registers this table with a literal count of 2, so a new entry here needs that
// count raised as well.
const DYNLIB::ENTRY_POINT src_entry_points[] = {
    {"src_get_settings", entry(src_get_settings)},
    {"src_setup_transfer_rules", entry(src_setup_transfer_rules)},
};
// What one club or nation takes in the saved file: the season's records, the all-time records,
// then the record state. The two blocks alone make 1142 bytes.
constexpr int32_t container_size = 2 * block_size + TCR_RECORD_STATE::stored_size;

// The world has four clubs and two nations, so six containers hold records. The tests rely on
// these counts for file sizes and for the slots they expect.
class ClubRecords : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        // The base fixture comes first here and last in TearDown, so its set-up surrounds
        // everything this class adds. Captured reports are then cleared, because several tests
        // expect an exact number of them.
        FILE_FIXTURE::SetUp();
        clear_captured_reports();
        world_fixture::fill_world(database, false);
        world_fixture::add_persons(database);
        world_fixture::put(database, table_ids::competitions, new RUNNING_COMP(2000000, comp_types::top_league, 0),
                           2000000);
        // A reserve side of the first club, after the first teams.
        CLUB *club = club_at(0);
        // The reserve side belongs to the first club, so an event wrongly kept for it would show
        // up among that club's events.
        reserves = new TEAM(1, club, 0);
        world_fixture::put(database, table_ids::teams, reserves, 9000);
        club->get_teams().add(reserves);
        QV_DATE today;
        // The month counts from 0, so this is 3 May 2003.
        today.set_date_and_time(1500, 3, 4, 2003, 0);
        database.set_current_date(today);
        save_folder = FOLDER(FOLDER::temporary_folder);
        save_folder.create_subfolder("saved", true);
    }

    void TearDown() override
    {
        manager.clear();
        // Drops the table that the season test registers, so that no later test can bind to it.
        DYNLIB::release_registrations();
        FILE_FIXTURE::TearDown();
    }

    void set_today(int32_t day_of_month, int32_t month, uint16_t year)
    {
        QV_DATE now;
        // Takes the month as people write it and turns it into the zero-based one: set_today(20,
        // 8, 2002) passes 7 and means 20 August.
        now.set_date_and_time(0, day_of_month, month - 1, year, 0);
        database.set_current_date(now);
    }

    CLUB *club_at(int32_t i) const { return world_fixture::record_at<CLUB>(database, table_ids::clubs, i); }
    TEAM *first_team(int32_t i) const { return world_fixture::record_at<TEAM>(database, table_ids::teams, i); }
    // Looks the competition up by its place in the table, not by its unique id 2000000. Index 2
    // holds because SetUp adds it straight after filling the world; another competition put in
    // before it would move it. The expected event lines contain this same 2.
    ACTUAL_COMP *league() const { return world_fixture::record_at<ACTUAL_COMP>(database, table_ids::competitions, 2); }

    // Every club's and then every nation's containers.
    std::vector<TEAM_CONTAINER *> containers() const
    {
        std::vector<TEAM_CONTAINER *> all;
        // Clubs before nations is also the order of the saved file, so the last nation's state is
        // the last container data in it.
        for (const int32_t table_id : {table_ids::clubs, table_ids::nations})
            for (int32_t i = 0; i < database.get_table(table_id)->get_count(); ++i)
                all.push_back(world_fixture::record_at<TEAM_CONTAINER>(database, table_id, i));
        return all;
    }

    // The records of every club and nation in their stream forms.
    std::vector<uint8_t> all_records() const
    {
        BYTE_STREAM stream;
        for (const TEAM_CONTAINER *container : containers()) {
            // ASSERT macros cannot be used in a function that returns a value, so a missing record
            // is noted as a failure and the container is skipped before its null pointers are
            // used.
            EXPECT_NE(container->season_records, nullptr);
            if (!container->season_records)
                continue;
            // Season, all-time, state: the same order as in the file. Two results are equal only
            // if the packed forms of all containers agree byte for byte.
            EXPECT_TRUE(container->season_records->pack(stream, TCR_RECORDS::all_kinds));
            EXPECT_TRUE(container->all_time_records->pack(stream, TCR_RECORDS::all_kinds));
            EXPECT_TRUE(container->record_state->pack(stream));
        }
        return stream.bytes;
    }

    std::string file_path() const { return save_folder.build_path(FILE_NAME("tc_record_man"), FILE_TYPE(".dat")).get_text(); }

    void write_file(int16_t version, const std::vector<uint8_t> &body) const
    {
        // Writes a file under the name the manager loads, with a header of the given version and
        // then the raw body. A failed ASSERT here leaves this helper but not the test that called
        // it.
        FILE_STREAM file;
        ASSERT_TRUE(file.open(save_folder, FILE_NAME("tc_record_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              version, 0));
        // An empty body leaves a file with just its header; an empty vector may also have a null
        // data pointer, which is not passed on.
        if (!body.empty()) {
            ASSERT_TRUE(file.write_bytes(body.data(), static_cast<int32_t>(body.size())));
        }
        ASSERT_TRUE(file.close());
    }

    void queue(int32_t team_index, uint8_t kind, uint8_t spare)
    {
        // The entry is handed to the manager's queue and not deleted here.
        auto *news = new TCR_RECORDS_NEWS;
        news->team_index = team_index;
        news->record_kind = kind;
        news->spare = spare;
        manager.get_pending_record_news().add(news);
    }

    // The club's events as kind, competition index and detail.
    std::vector<std::string> events(int32_t club) const
    {
        std::vector<std::string> lines;
        // No descriptor, as before setup_records or after clear, gives an empty result, and so
        // does a null list.
        const HISTORY_FILE_DESC *desc = manager.get_history_desc();
        std::unique_ptr<HISTORY_ENTRY_LIST<TEAM_CONTAINER_HISTORY>> list(
            desc ? desc->read_team_history(club_at(club)->record_state->history_slot) : nullptr);
        for (int32_t i = 0; list && i < list->get_count(); ++i) {
            const TEAM_CONTAINER_HISTORY *entry = list->get(i);
            // Five numbers make a line: kind, competition index, person index, detail and date
            // value, with -1 for no competition or no person. For example, "30 -1 1 2" and a date
            // is a manager change for person 1 with detail 2.
            lines.push_back(std::to_string(entry->kind) + " " + std::to_string(entry->comp ? entry->comp->get_index() : -1) +
                            " " + std::to_string(entry->person ? entry->person->get_index() : -1) + " " +
                            std::to_string(entry->detail) + " " + std::to_string(entry->date.get_value()));
        }
        return lines;
    }

    // Members are destroyed in reverse order, so the manager goes while the clubs and nations that
    // carry its records still exist. Keep the database declared before it.
    DATABASE database;
    TEAM_CONTAINER_RECORD_MANAGER manager;
    TEAM *reserves = nullptr;
    FOLDER save_folder;
};

} // namespace

TEST_F(ClubRecords, ANewGameGivesEveryClubAndNationRecordsThatAreAllNone)
{
    EXPECT_EQ(manager.get_history_desc(), nullptr);
    manager.setup_records();
    for (const HISTORY_FILE_DESC *desc : {manager.get_history_desc(), manager.get_records_history_desc(),
                                          manager.get_league_history_desc(), manager.get_cup_history_desc()}) {
        ASSERT_NE(desc, nullptr);
        EXPECT_GT(desc->get_record_size(), 0);
    }
    EXPECT_EQ(manager.get_history_desc()->get_record_size(), 17);
    EXPECT_STREQ(RAW_STRING(manager.get_records_history_desc()->get_index_name()).get_text(), "tc_records_history_id");
    // An entry holds a season year beside its records, which adds 2 bytes to the block: 573 in
    // all.
    EXPECT_EQ(manager.get_records_history_desc()->get_record_size(), block_size + 2);

    const std::vector<TEAM_CONTAINER *> all = containers();
    ASSERT_EQ(all.size(), 6u);
    for (const TEAM_CONTAINER *container : all) {
        ASSERT_NE(container->all_time_records, nullptr);
        ASSERT_NE(container->season_records, nullptr);
        ASSERT_NE(container->record_state, nullptr);
        // Two separate objects are needed, or a season's change would alter the all-time records
        // too.
        EXPECT_NE(container->all_time_records, container->season_records);
        for (const TCR_RECORDS *records : {container->all_time_records, container->season_records})
            for (int32_t kind = 0; kind <= 33; ++kind) {
                RAW_STRING text;
                // Kinds 0 and 33 lie just outside the valid range of 1 to 32: they answer false,
                // yet their text is still "-".
                EXPECT_EQ(records->get_record_text(kind, text, true), kind >= 1 && kind <= 32);
                EXPECT_STREQ(text.get_text(), "-") << kind;
            }
        const TCR_RECORD_STATE &state = *container->record_state;
        // A slot of -1 means that nothing has been stored for this container in that history file;
        // 0 is already a real slot.
        for (const int32_t slot : {state.records_history_slot, state.league_history_slot, state.cup_history_slot,
                                   state.history_slot})
            EXPECT_EQ(slot, -1);
        // The casts give the braced list a single element type, without which the loop would not
        // compile.
        for (const int32_t tally : {int32_t(state.matches_counted), int32_t(state.home_games),
                                    int32_t(state.home_games_total), state.attendance_total, state.won_run.count,
                                    state.lost_run.count, state.unbeaten_run.count, state.winless_run.count,
                                    int32_t(state.seasons_counted)})
            EXPECT_EQ(tally, 0);
    }

    manager.clear();
    for (const TEAM_CONTAINER *container : containers()) {
        EXPECT_EQ(container->all_time_records, nullptr);
        EXPECT_EQ(container->season_records, nullptr);
        EXPECT_EQ(container->record_state, nullptr);
    }
    EXPECT_EQ(manager.get_cup_history_desc(), nullptr);
}

TEST_F(ClubRecords, SavedRecordsAndQueuedNewsLoadBackAsTheyWere)
{
    manager.setup_records();
    // The marks go into different parts of different containers: all-time records of one club,
    // season records of another, the states of a third and of a nation. Data loaded into the wrong
    // place therefore changes the comparison.
    club_at(1)->all_time_records->average_attendance = 17500;
    club_at(1)->all_time_records->average_attendance_year = 2002;
    club_at(2)->season_records->most_won_in_row = {4, QV_SHORT_DATE(40, 2003), QV_SHORT_DATE(61, 2003)};
    club_at(2)->season_records->top_goalscorer = 1;
    club_at(2)->season_records->top_goalscorer_goals = 12;
    club_at(3)->record_state->home_games_total = 55;
    world_fixture::record_at<NATION>(database, table_ids::nations, 1)->record_state->cup_history_slot = 4;
    const std::vector<uint8_t> before = all_records();

    // An empty queue: the file ends with the last nation's state.
    ASSERT_TRUE(manager.save(save_folder));
    EXPECT_EQ(std::filesystem::file_size(file_path()), 12u + 6u * container_size);
    ASSERT_TRUE(manager.load(save_folder));
    EXPECT_EQ(all_records(), before);
    EXPECT_EQ(manager.get_pending_record_news().get_count(), 0);
    EXPECT_NE(manager.get_history_desc(), nullptr);

    queue(3, 7, 255);
    queue(0, 28, 9);
    ASSERT_TRUE(manager.save(save_folder));
    // Each queued entry adds 6 bytes, four for the team index and one each for kind and spare, so
    // two add 12. No count is stored, as the size with an empty queue shows.
    EXPECT_EQ(std::filesystem::file_size(file_path()), 12u + 6u * container_size + 12u);
    // Overwrites the saved 17500, so the comparison below passes only if load really restores the
    // value from the file.
    club_at(1)->all_time_records->average_attendance = 1;
    ASSERT_TRUE(manager.load(save_folder));
    EXPECT_EQ(all_records(), before);
    const TCR_RECORDS_NEWS_LIST &news = manager.get_pending_record_news();
    ASSERT_EQ(news.get_count(), 2);
    EXPECT_EQ(news.get(0)->team_index, 3);
    EXPECT_EQ(news.get(0)->record_kind, 7);
    EXPECT_EQ(news.get(0)->spare, 255);
    EXPECT_EQ(news.get(1)->team_index, 0);
    EXPECT_EQ(news.get(1)->record_kind, 28);
    EXPECT_EQ(news.get(1)->spare, 9);
    EXPECT_EQ(news.get(1)->get_team(), first_team(0));
    EXPECT_EQ(get_captured_reports().size(), 0u);

    // A closed game's queue goes with it.
    manager.clear();
    EXPECT_EQ(manager.get_pending_record_news().get_count(), 0);
}

TEST_F(ClubRecords, AQueuedTeamOutsideTheTeamTableNamesNoTeam)
{
    // Covers the usual "none" value, another negative index, and two beyond the end of the table.
    // Each must give null without a report.
    for (const int32_t index : {-1, -7, 5, 1000000}) {
        TCR_RECORDS_NEWS news;
        news.team_index = index;
        EXPECT_EQ(news.get_team(), nullptr) << index;
    }
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

TEST_F(ClubRecords, AnOlderFileGivesANewGamesRecordsAndAMissingOneIsReported)
{
    write_file(2, {1, 2, 3});
    // The body of three bytes is far shorter than one container, so load can succeed only by not
    // reading records from an older version.
    ASSERT_TRUE(manager.load(save_folder));
    for (const TEAM_CONTAINER *container : containers())
        ASSERT_NE(container->record_state, nullptr);
    EXPECT_EQ(club_at(0)->record_state->history_slot, -1);
    EXPECT_NE(manager.get_league_history_desc(), nullptr);

    std::filesystem::remove(file_path());
    // A failed load does not bring back the earlier state: the records made by the load above are
    // gone afterwards, and so are the descriptors.
    EXPECT_FALSE(manager.load(save_folder));
    EXPECT_EQ(count_captured_reports("TEAM_CONTAINER_RECORD_MANAGER::load() - cannot load save file"), 1);
    for (const TEAM_CONTAINER *container : containers()) {
        EXPECT_EQ(container->season_records, nullptr);
        EXPECT_EQ(container->record_state, nullptr);
    }
    EXPECT_EQ(manager.get_history_desc(), nullptr);

    FOLDER missing(FOLDER::temporary_folder);
    ASSERT_TRUE(missing.create_subfolder("gone", true));
    // The folder object still names the directory after it is removed, so the file cannot be
    // opened for writing. The failed load has left the containers without records, so save has to
    // give up before it reaches them.
    std::filesystem::remove_all(missing.get_path());
    EXPECT_FALSE(manager.save(missing));
    EXPECT_EQ(count_captured_reports("TEAM_CONTAINER_RECORD_MANAGER::save() - cannot load save file"), 1);
}

TEST_F(ClubRecords, AShortOrDamagedFileAnswersFalseKeepingWhatWasRead)
{
    manager.setup_records();
    // Person index 0 gives a known zero byte to look for further down, and the queued entry gives
    // the body a tail that can be cut short.
    club_at(0)->all_time_records->most_caps = 40;
    club_at(0)->all_time_records->most_capped_player = 0;
    queue(1, 12, 255);
    ASSERT_TRUE(manager.save(save_folder));
    std::ifstream in(file_path(), std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Drops the 12-byte header, because write_file puts a new one in front of the body.
    const std::vector<uint8_t> body(file.begin() + 12, file.end());

    // Cut inside the second club: the first keeps what it read, the second has its objects.
    write_file(3, std::vector<uint8_t>(body.begin(), body.begin() + container_size + 100));
    // The body ends 100 bytes into the second club's season block. Load creates a container's
    // objects just before reading into them, so the second club has objects while the third still
    // has null pointers.
    EXPECT_FALSE(manager.load(save_folder));
    EXPECT_EQ(club_at(0)->all_time_records->most_caps, 40);
    EXPECT_NE(club_at(1)->season_records, nullptr);
    EXPECT_EQ(club_at(2)->season_records, nullptr);

    // A queue entry cut short, and a person no world has.
    write_file(3, std::vector<uint8_t>(body.begin(), body.end() - 1));
    EXPECT_FALSE(manager.load(save_folder));
    std::vector<uint8_t> wrong_person = body;
    // Kind 27's player of the first club's all-time records: after the season's block,
    // the selector, kinds 1 to 26 and the caps.
    size_t player_at = block_size + 1 + 2;
    for (uint8_t kind = 1; kind <= 26; ++kind) {
        BYTE_STREAM one;
        ASSERT_TRUE(TCR_RECORDS().pack(one, kind));
        // Packing a kind on its own adds a selector byte, which the full block has only once, so
        // it is taken off each time. The sum starts at 571 + 1 + 2 = 574.
        player_at += one.bytes.size() - 1;
    }
    // Confirms that the computed offset lands on a zero byte, as the player's index 0 requires,
    // before that byte is changed.
    ASSERT_EQ(wrong_person[player_at], 0);
    wrong_person[player_at] = 0x70;
    write_file(3, wrong_person);
    EXPECT_FALSE(manager.load(save_folder));
    // A damaged body is answered with false alone; unlike a file that cannot be opened, it leaves
    // no report.
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

TEST_F(ClubRecords, HistoryEventsGoToTheFirstTeamsClubOnly)
{
    manager.setup_records();
    FIXTURE final_match;
    final_match.competition = league();
    manager.process_cup_win(first_team(0), &final_match);
    manager.process_league_win(first_team(1), league());
    manager.process_promotion(first_team(0), league());
    manager.process_manager_movement(world_fixture::record_at<PERSON>(database, table_ids::persons, 1), first_team(0),
                                     2);
    // A reserve side and no team add nothing.
    manager.process_relegation(reserves, league());
    manager.process_cup_runner_up(reserves, &final_match);
    manager.process_cup_third_placed(nullptr, &final_match);

    const std::string today = std::to_string(database.get_current_date().get_value());
    // The exact comparison also proves that the two reserve side calls added nothing, since their
    // events would belong to this club.
    EXPECT_EQ(events(0), (std::vector<std::string>{"0 2 -1 0 " + today, "8 2 -1 0 " + today, "30 -1 1 2 " + today}));
    EXPECT_EQ(events(1), std::vector<std::string>{"5 2 -1 0 " + today});
    // Slots are given out when a club's first event is stored: club 0 takes 0 and club 1 takes 1.
    // The later events of club 0 keep its slot, and a club without events stays at -1.
    EXPECT_EQ(club_at(0)->record_state->history_slot, 0);
    EXPECT_EQ(club_at(1)->record_state->history_slot, 1);
    EXPECT_EQ(club_at(2)->record_state->history_slot, -1);
}

// A human's move reaches the club's history from his registry and the game as well as from
// the manager jobs: the same move on its day is kept once, a sacking with its reason.
TEST_F(ClubRecords, AManagerChangeRepeatedOnItsDayIsKeptOnce)
{
    manager.setup_records();
    PERSON *first = world_fixture::record_at<PERSON>(database, table_ids::persons, 1);
    PERSON *second = world_fixture::record_at<PERSON>(database, table_ids::persons, 2);
    // A sacking's reason is carried inside the detail number, so the same number is compared in
    // the event and decoded again at the end.
    const int32_t sacked = TEAM_CONTAINER_HISTORY::sacking_detail(7);
    manager.add_manager_departure(first, first_team(0), TEAM_CONTAINER_HISTORY::hired_detail);
    manager.process_manager_movement(first, first_team(0), TEAM_CONTAINER_HISTORY::hired_detail);
    manager.add_manager_departure(first, first_team(0), static_cast<uint8_t>(sacked));
    // Detail 0 on the day of the sacking counts as the same move, so the entry with the reason
    // stays and no second one is added.
    manager.process_manager_movement(first, first_team(0), 0);
    manager.add_manager_departure(second, first_team(0), TEAM_CONTAINER_HISTORY::hired_detail);
    // Read before the clock moves on, because the first three entries carry this date and the
    // fourth the next day's.
    const std::string today = std::to_string(database.get_current_date().get_value());
    QV_DATE tomorrow = database.get_current_date().add_days(1);
    database.set_current_date(tomorrow);
    manager.add_manager_departure(second, first_team(0), TEAM_CONTAINER_HISTORY::hired_detail);

    const std::string next_day = std::to_string(tomorrow.get_value());
    // Six calls leave four entries: two repeat a move already kept that day, while the second
    // person's hiring is kept again because its date differs.
    EXPECT_EQ(events(0), (std::vector<std::string>{"30 -1 1 1 " + today, "30 -1 1 " + std::to_string(sacked) + " " + today,
                                                   "30 -1 2 1 " + today, "30 -1 2 1 " + next_day}));
    EXPECT_TRUE(TEAM_CONTAINER_HISTORY::is_sacking(sacked));
    EXPECT_EQ(TEAM_CONTAINER_HISTORY::get_sacking_reason(sacked), 7);
}

// The association's season start restarts its clubs' tallies and counts a season; the
// clubs of other nations and the nations themselves are left alone.
TEST_F(ClubRecords, TheSeasonStartOfAnAssociationRestartsItsClubsTallies)
{
    NATION *home = world_fixture::record_at<NATION>(database, table_ids::nations, 0);
    NATION *abroad = world_fixture::record_at<NATION>(database, table_ids::nations, 1);
    home->three_letter_code = RAW_STRING("SRC");
    // Leaves clubs 0 to 2 with the home nation, so club 3 shows whether the restart stays within
    // the association.
    club_at(3)->set_nation(abroad);
    DYNLIB::register_table({"SRC", src_entry_points, 2});
    RULE_GROUP group(rule_group_kinds::nation, home, home->get_continent());
    ASSERT_TRUE(group.bind_entry_points());
    group.set_active(true);
    ASSERT_EQ(home->get_rule_group(), &group);

    // Has to come before the tallies are set, as it gives each container a new state.
    manager.setup_records();
    const QV_SHORT_DATE run_start(100, 2002);
    const QV_SHORT_DATE run_end(120, 2002);
    for (int32_t i = 0; i < 4; ++i) {
        TCR_RECORD_STATE &state = *club_at(i)->record_state;
        state.matches_counted = 30;
        state.home_games = 15;
        state.home_games_total = 70;
        state.attendance_total = 300000;
        state.won_run = {3, run_start, run_end};
        state.winless_run = {2, run_start, run_end};
    }
    home->record_state->matches_counted = 9;

    // Before the group's season start date, even when asked, nothing changes.
    set_today(19, 8, 2002);
    // The answer is true even though it is not yet the season's start, so true does not mean that
    // anything was restarted.
    EXPECT_TRUE(manager.process_season_change(&group));
    group.process_tick();
    EXPECT_EQ(club_at(0)->record_state->matches_counted, 30);

    set_today(20, 8, 2002);
    // The tick alone brings about the season change here; the test does not call the manager on
    // this day.
    group.process_tick();
    for (int32_t i = 0; i < 4; ++i) {
        const TCR_RECORD_STATE &state = *club_at(i)->record_state;
        const bool restarted = i < 3;
        EXPECT_EQ(state.seasons_counted, restarted ? 1 : 0) << i;
        EXPECT_EQ(state.matches_counted, restarted ? 0 : 30) << i;
        EXPECT_EQ(state.home_games, restarted ? 0 : 15) << i;
        EXPECT_EQ(state.attendance_total, restarted ? 0 : 300000) << i;
        EXPECT_EQ(state.won_run.count, restarted ? 0 : 3) << i;
        EXPECT_EQ(state.winless_run.count, restarted ? 0 : 2) << i;
        // Kept: the home games of every season, and the runs' dates.
        EXPECT_EQ(state.home_games_total, 70) << i;
        EXPECT_EQ(state.won_run.end_date.get_value(), run_end.get_value()) << i;
    }
    // The home nation has a record state of its own, and restarting its clubs must not touch it.
    EXPECT_EQ(home->record_state->matches_counted, 9);
    EXPECT_EQ(home->record_state->seasons_counted, 0);

    // The next day is not the season's start.
    set_today(21, 8, 2002);
    group.process_tick();
    // Still 1: a tick after the start date neither counts the season again nor makes up for one.
    EXPECT_EQ(club_at(0)->record_state->seasons_counted, 1);
}

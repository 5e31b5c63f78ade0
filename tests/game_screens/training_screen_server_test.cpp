// The training screen's game side over the screen protocol: requests go through the screen
// factory as the screen server hands them on and the replies reach a stand-in for the
// window's client manager. The game is the tiny world made by the headless driver, with Ann
// Lee at a club's first team; the training manager is the game's own.
#include "club_side.h"
#include "message_bytes.h"
#include "tiny_managed_game.h"
#include "window_stand_in.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/position_mask.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/screen_factory.h"
#include "game_screens/training_screen.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/training/training_manager.h"
#include "screen_framework/screen_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The client key `ask` sends under unless told otherwise. Where the other key is used, the request
// is sound in itself, so the outcome depends on the sender alone.
constexpr uint32_t human_window = 1;
constexpr uint32_t stranger_window = 99;

// Packs a four-letter literal into one number with the first letter in the top byte, so "over"
// gives 0x6F766572. The array of five holds the letters and the terminator, which is left out; a
// shorter or longer literal does not compile.
constexpr uint32_t code_of(const char (&text)[5])
{
    // The step through uint8_t matters because plain char may be signed: a character above 0x7F
    // would otherwise be sign-extended and fill the bytes above its own with ones.
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

// The pairs the screen asks for.
const std::vector<std::pair<uint32_t, uint32_t>> &columns()
{
    // The order counts. `data_request` writes the pairs in this order and `read_data` expects them
    // back in the same one. The two "ovrl" pairs share their first code and are told apart only by
    // the second number.
    static const std::vector<std::pair<uint32_t, uint32_t>> list = {
        {code_of("name"), 0}, {code_of("type"), 0}, {code_of("posi"), 0}, {code_of("tpos"), 0},
        {code_of("ovrl"), code_of("rate")}, {code_of("ovrl"), code_of("impr")}, {code_of("desc"), 0}};
    return list;
}

// One player of a data reply, with the fields in the order they are read. The person is the
// database's own record, found through a reference in the message, so tests can compare it by
// pointer.
struct ROW
{
    PERSON *person = nullptr;
    uint32_t key = 0;
    int32_t positions = 0;
    int16_t training = 0;
    int32_t rating = 0;
    int32_t improvement = 0;
    RAW_STRING comment;
};

// A data reply taken apart. The keys stand in list order, the reverse of how the schedules travel,
// and `defaults` holds the club's schedule codes for the groups -2, -3 and -4, in that order.
struct DATA
{
    int32_t activities = 0;
    std::vector<int32_t> keys;
    TRAINING_COACH_LIST coaches;
    TRAINING_OPTIONS options;
    uint32_t defaults[3] = {};
    uint8_t facilities = 0;
    std::vector<ROW> rows;
};

// Reads a data reply strictly from front to back: echoed column pairs, activities, schedules,
// coaches, options, defaults, facilities, then players. The first failed read or wrong pair ends
// it with false, and `data` then keeps whatever was filled so far.
bool read_data(QVOS_MSG &reply, DATA &data)
{
    DATABASE &database = *get_database();
    for (const auto &[code, kind] : columns()) {
        uint32_t read_code = 0, read_kind = 0;
        if (!reply.read_unsigned_long(read_code) || !reply.read_unsigned_long(read_kind) || read_code != code ||
            read_kind != kind)
            return false;
    }
    // A zero closes the column pairs, as it does in the request. The variable starts at 1 so that
    // only a zero really read from the message passes the check.
    uint32_t end = 1;
    if (!reply.read_unsigned_long(end) || end != 0 || !reply.read_long(data.activities))
        return false;
    // The activities themselves are thrown away; the tests compare only their number. Each must
    // still be unpacked, because that is what moves the read position on to the schedules.
    for (int32_t i = 0; i < data.activities; ++i) {
        TRAINING_ACTIVITY activity;
        if (!activity.unpack(reply))
            return false;
    }
    int16_t schedules = 0;
    if (!reply.read_short(schedules))
        return false;
    for (int32_t i = 0; i < schedules; ++i) {
        TRAINING_SCHEDULE schedule;
        if (!schedule.unpack(reply))
            return false;
        // Schedules travel last one first, so each key goes in at the front: keys arriving as 2,
        // 1, 0 end up as 0, 1, 2, which can be compared with the model by index.
        data.keys.insert(data.keys.begin(), schedule.id);
    }
    if (!data.coaches.unpack(reply) || !data.options.unpack(reply))
        return false;
    for (uint32_t &key : data.defaults)
        if (!reply.read_unsigned_long(key))
            return false;
    if (!reply.read_char(data.facilities))
        return false;
    // No count stands before the players; they run to the end of the message. Bytes left over
    // after the last player are therefore taken for the start of another row, not ignored.
    while (!reply.at_end()) {
        ROW row;
        if (!database.read_person_reference(row.person, reply) || !reply.read_unsigned_long(row.key) ||
            !reply.read_long(row.positions) || !reply.read_short(row.training) || !reply.read_long(row.rating) ||
            !reply.read_long(row.improvement) || !row.comment.unpack(reply))
            return false;
        data.rows.push_back(std::move(row));
    }
    return true;
}

// World, driver, window and side are made once and shared by the whole suite. What a test changes
// in the game is still there for the next one unless the test puts it back.
class TrainingScreenServer : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, squad_side) && driver->continue_days(1);
        if (made)
            window = std::make_unique<WINDOW_STAND_IN>(TRAINING_SCREEN::screen_id);
    }
    static void TearDownTestSuite()
    {
        // The window goes first, while the game it was built over still exists; the world and its
        // driver are ended after it.
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // side or a window that was never made.
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        window->replies.clear();
    }

    // A first team a new manager may take with the most players.
    static TEAM *squad_side()
    {
        // With no running competition the loop does not start and the result is null. Otherwise
        // only first teams of clubs are looked at, and only those of the competition's nation if
        // it has one.
        ACTUAL_COMP *running = running_competition();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // The division is set before the team is asked about, so `can_take_team` judges it as
            // a member of the running competition. This touches each team that gets this far, not
            // just the one returned.
            team->set_division(running);
            // The comparison is strict, so the earlier team in the table wins a tie: squads of 20,
            // 25 and 25 give the second team.
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                (!best || team->get_players().get_count() > best->get_players().get_count()))
                best = team;
        }
        return best;
    }
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static TRAINING_MANAGER &training() { return *get_training_manager(); }
    // The first side in the table that belongs to another club and has at least two players. It
    // need not be that club's first team, and null comes back if there is none.
    static TEAM *other_club_side()
    {
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && !team->is_national() && team->get_club() && team->get_club() != side->get_club() &&
                team->get_players().get_count() > 1)
                return team;
        return nullptr;
    }
    // The index is passed on as it is, so callers must keep it below the team's player count,
    // which the loops here do by running up to that count.
    static ACTUAL_PLAYER *player_of(TEAM *team, int32_t index)
    {
        return PERSON::as_actual_player(team->get_players().get(index).get());
    }

    // A player of the team whom no side of Ann's club lists.
    static ACTUAL_PLAYER *foreign_player(TEAM *team)
    {
        // Each player is checked against every TEAM of Ann's club, not just `side`, by comparing
        // record pointers. `hers` stays true once a match is found, and the first player without a
        // match is returned; null means all were matched.
        for (int32_t i = 0; i < team->get_players().get_count(); ++i) {
            bool hers = false;
            for (int32_t t = 0; t < side->get_club()->get_team_count(); ++t)
                if (auto *own = dynamic_cast<TEAM *>(side->get_club()->get_team(t)))
                    for (int32_t p = 0; p < own->get_players().get_count(); ++p)
                        hers = hers || own->get_players().get(p).get() == team->get_players().get(i).get();
            if (!hers)
                return player_of(team, i);
        }
        return nullptr;
    }
    static std::vector<SCREEN_REPLY> ask(int32_t code, QVOS_MSG &message, uint32_t from_window = human_window,
                                         int16_t connection = -1)
    {
        window->replies.clear();
        // Writing leaves the position at the end of the message, so it is moved back for the
        // server to read from the first byte.
        message.seek(0);
        SELECT_SCREEN_INFO key;
        key.connection = connection;
        key.client_key = from_window;
        key.screen_serial = 7;
        key.screen_id = TRAINING_SCREEN::screen_id;
        key.request_code = code;
        // The result of the factory call is not used; the replies are picked up from the window
        // instead.
        create_screen(TRAINING_SCREEN::screen_id, screen_factory_modes::server, &message, &key);
        // Process 0 is looked up on each call and stepped only if it is the kernel. The step comes
        // before the replies are read, so messages it passes on are included.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        // The caller gets a copy, which stays valid when the next `ask` clears the window's list.
        return window->replies;
    }
    // Writes the view code, the team, the column pairs and a closing zero. `read_data` expects the
    // same pairs and zero at the head of the reply.
    static void data_request(QVOS_MSG &message, const TEAM_BASE *team)
    {
        message.write_unsigned_long(code_of("over"));
        DATABASE::write_team_reference(team, message, 0, false);
        for (const auto &[code, kind] : columns()) {
            message.write_unsigned_long(code);
            message.write_unsigned_long(kind);
        }
        message.write_unsigned_long(0);
    }
    // Asks for a team's data, Ann's side if none is given, and succeeds only on exactly one reply
    // with the data code whose body reads through to its end.
    static bool fetch(DATA &data, const TEAM_BASE *team = nullptr)
    {
        QVOS_MSG request;
        data_request(request, team ? team : side);
        const std::vector<SCREEN_REPLY> replies = ask(TRAINING_SCREEN::data_request, request);
        if (replies.size() != 1 || replies[0].code != TRAINING_SCREEN::data_reply)
            return false;
        // The reply holds plain bytes, so they are put into a message of their own to be read back
        // with the same calls that unpack the game's types.
        QVOS_MSG body;
        fill_message(body, replies[0].body);
        return read_data(body, data);
    }

    // One player's line in a save. The key is unsigned but also carries the negative group codes:
    // -4 is written as 4294967292 and becomes -4 again when taken as a signed number.
    struct CHANGE
    {
        PERSON *person;
        uint32_t key;
        int16_t position;
    };
    // A save as the screen writes it: the schedules (last one first), the coaches, the
    // options, the team, the defaults and the changed players.
    static void save_request(QVOS_MSG &message, const std::vector<const TRAINING_SCHEDULE *> &schedules,
                             const TRAINING_COACH_LIST &coaches, const TRAINING_OPTIONS &options,
                             const TEAM_BASE *team, const uint32_t (&defaults)[3],
                             const std::vector<CHANGE> &changes)
    {
        message.write_short(int16_t(schedules.size()));
        // Counts down with an unsigned index: the test comes before the decrement, so three
        // schedules are packed as 2, 1, 0 and an empty list ends the loop at once without
        // wrapping.
        for (auto i = schedules.size(); i-- > 0;)
            schedules[i]->pack(message);
        coaches.pack(message);
        options.pack(message);
        DATABASE::write_team_reference(team, message, 0, false);
        for (const uint32_t key : defaults)
            message.write_unsigned_long(key);
        // Unlike the players of a data reply, the changed ones have a count in front. It is
        // written even when there are none.
        message.write_short(int16_t(changes.size()));
        for (const CHANGE &change : changes) {
            get_database()->write_person_reference(change.person, message, 0);
            message.write_unsigned_long(change.key);
            message.write_short(change.position);
        }
    }
    // The pointers are borrowed from the training manager in model order, so they must be packed
    // before a save replaces that list. `save_request` does the reversing.
    static std::vector<const TRAINING_SCHEDULE *> model_schedules()
    {
        std::vector<const TRAINING_SCHEDULE *> list;
        for (int32_t i = 0; i < training().get_schedules().get_count(); ++i)
            list.push_back(training().get_schedules().get(i));
        return list;
    }
    // What a save may change, as bytes.
    static BYTES snapshot()
    {
        // Packing the lists, options and keys into one message lets a single byte comparison cover
        // them all. Two snapshots match only if the order of the schedules is the same too.
        QVOS_MSG bytes;
        const TRAINING_SCHEDULE_LIST &list = training().get_schedules();
        for (int32_t i = 0; i < list.get_count(); ++i)
            list.get(i)->pack(bytes);
        training().get_human_coach_list(ann())->pack(bytes);
        training().get_human_training_options(ann())->pack(bytes);
        // The club's own schedule for each of the three groups, the same ones that a save carries
        // as its defaults.
        for (const int32_t group : {-2, -3, -4})
            bytes.write_long(training().get_club_schedule(side->get_club(), group));
        // For each player of the side, the schedule followed and the positions being trained.
        // These are the two things a changed player's line in a save can set.
        for (int32_t i = 0; i < side->get_players().get_count(); ++i) {
            bytes.write_long(training().get_player_schedule(player_of(side, i)));
            bytes.write_short(int16_t(training().get_position_training(player_of(side, i)).get_flags()));
        }
        return body_of(bytes);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    // Points at a team inside the world's database and owns nothing, so it is good only until the
    // suite is torn down.
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> TrainingScreenServer::world;
std::unique_ptr<HEADLESS_GAME> TrainingScreenServer::driver;
std::unique_ptr<WINDOW_STAND_IN> TrainingScreenServer::window;
bool TrainingScreenServer::made = false;
TEAM *TrainingScreenServer::side = nullptr;

TEST(TrainingFacilities, RateTheLevelAgainstTheReputation)
{
    // Higher numbers mean facilities that lag further behind the reputation. At level 10 the
    // rating climbs from 2 to 5 as reputation goes from 4000 to 8010, with 4001 still at 2 and
    // 4010 already at 3. Level -3 rates the same as level 0.
    const struct
    {
        int32_t level;
        int32_t reputation;
        uint8_t rating;
    } cases[] = {
        {16, 9000, 1}, {0, 900, 5}, {-3, 900, 5}, {10, 4000, 2}, {10, 4001, 2},
        {10, 4010, 3}, {10, 6010, 4}, {10, 8010, 5}, {1, 1001, 6},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TRAINING_SCREEN::get_facilities_rating(c.level, c.reputation), c.rating)
            << c.level << " " << c.reputation;
}

TEST_F(TrainingScreenServer, TheDataReplyListsTheClubsPlayersButNotTheOnesLentAway)
{
    TEAM *other = other_club_side();
    ASSERT_NE(other, nullptr);
    ASSERT_GE(side->get_players().get_count(), 2);
    // One of Ann's players plays for the other club on loan, and one of theirs for her.
    ACTUAL_PLAYER *lent = player_of(side, 0);
    ACTUAL_PLAYER *borrowed = player_of(other, 0);
    // A loan contract names the club he plays for as employer. The pointer is kept so that the
    // very same contract can be taken off again at the end.
    auto *away = new LOAN_CONTRACT;
    away->set_employer(other->get_club());
    lent->add_contract(away);
    // He is not taken out of the side's player list, so the reply can leave him out only by
    // noticing the loan, not because the list lacks him.
    lent->set_club_team(other);
    auto *here = new LOAN_CONTRACT;
    here->set_employer(side->get_club());
    borrowed->add_contract(here);
    borrowed->set_club_team(side);
    STORED_REFERENCE<PLAYER> reference;
    reference.set(borrowed);
    // The borrowed player goes in at the end of the side's list, which the clean-up relies on when
    // it removes the last entry.
    side->get_players().add(reference);

    DATA data;
    ASSERT_TRUE(fetch(data));
    EXPECT_EQ(data.activities, training().get_activities().get_count());
    ASSERT_EQ(int32_t(data.keys.size()), training().get_schedules().get_count());
    EXPECT_EQ(data.keys[0], 0);
    EXPECT_EQ(data.keys[1], 1);
    EXPECT_EQ(data.keys[2], 2);
    // The groups count downwards: g of 0, 1 and 2 stands for the codes -2, -3 and -4.
    for (int32_t g = 0; g < 3; ++g)
        EXPECT_EQ(int32_t(data.defaults[g]), side->get_club()->get_training_code(-2 - g));
    EXPECT_EQ(data.facilities,
              TRAINING_SCREEN::get_facilities_rating(int8_t(side->get_club()->training_facilities),
                                                     side->get_club()->get_reputation()));
    bool lent_listed = false, borrowed_listed = false;
    for (const ROW &row : data.rows) {
        lent_listed = lent_listed || row.person == lent;
        borrowed_listed = borrowed_listed || row.person == borrowed;
        // The key is compared as a signed number because a player may follow a group's schedule,
        // whose code is negative, rather than one of his own.
        EXPECT_EQ(int32_t(row.key), training().get_player_schedule(row.person));
        EXPECT_GE(row.rating, 0);
        EXPECT_LE(row.rating, 5);
    }
    EXPECT_FALSE(lent_listed);
    EXPECT_TRUE(borrowed_listed);
    int32_t expected = 0;
    for (int32_t t = 0; t < side->get_club()->get_team_count(); ++t)
        if (auto *team = dynamic_cast<TEAM *>(side->get_club()->get_team(t)))
            expected += team->get_players().get_count();
    // The lists of all the club's teams are added up, counting both the lent and the borrowed
    // player. Only the lent one may be missing: lists of 21 and 10 must give 30 rows.
    EXPECT_EQ(int32_t(data.rows.size()), expected - 1);

    // The game is shared with the other tests, so both moves are undone: the added entry is
    // removed, and each player loses the loan and returns to his own team.
    side->get_players().remove(side->get_players().get_count() - 1, false, true);
    borrowed->remove_contract(here);
    borrowed->set_club_team(other);
    lent->remove_contract(away);
    lent->set_club_team(side);
}

TEST_F(TrainingScreenServer, AStrangerOrAnotherClubsTeamGetsNoReply)
{
    QVOS_MSG request;
    data_request(request, side);
    EXPECT_TRUE(ask(TRAINING_SCREEN::data_request, request, stranger_window).empty());
    // The same request from Ann's own window, but for a team of another club: being a known
    // manager is not enough, the team must be of her club.
    QVOS_MSG foreign;
    data_request(foreign, other_club_side());
    EXPECT_TRUE(ask(TRAINING_SCREEN::data_request, foreign).empty());
    // More column pairs than a screen sends.
    QVOS_MSG wide;
    wide.write_unsigned_long(0);
    DATABASE::write_team_reference(side, wide, 0, false);
    // The loop includes its limit, so it writes one pair more than `most_columns`; with a limit of
    // 10 it would write 11.
    for (int32_t i = 0; i <= TRAINING_SCREEN::most_columns; ++i) {
        wide.write_unsigned_long(code_of("name"));
        wide.write_unsigned_long(0);
    }
    wide.write_unsigned_long(0);
    EXPECT_TRUE(ask(TRAINING_SCREEN::data_request, wide).empty());
}

TEST_F(TrainingScreenServer, ASaveReplacesTheListsAndKeepsWhatOthersStillFollow)
{
    TRAINING_COACH_LIST *coaches = training().get_human_coach_list(ann());
    ASSERT_NE(coaches, nullptr);
    const TEAM *other = other_club_side();
    // Another club's reserves follow a schedule that Ann's screen does not send back.
    auto *theirs = new TRAINING_SCHEDULE(1);
    theirs->id = 41;
    theirs->display_name.assign_text("Theirs");
    training().add_schedule(theirs);
    // Remembered so that the other club can be given its own schedule back at the end.
    const int32_t their_default = other->get_club()->get_training_code(-3);
    other->get_club()->set_training_code(-3, 41);
    auto *unused = new TRAINING_SCHEDULE(1);
    unused->id = 42;
    // Nobody is set to follow 42 and the save does not send it, so it has to disappear, while 41,
    // equally unsent, has to stay.
    unused->display_name.assign_text("Unused");
    training().add_schedule(unused);

    // Her list: the built-in three in another order, a new one, the hidden ones left out.
    TRAINING_SCHEDULE fresh(1);
    fresh.id = 50;
    fresh.display_name.assign_text("Sprints");
    // Sent as 2, 50, 0, 1, yet the model is expected to hold 0, 1, 2, 50: the built-in ones return
    // to their places and the new one comes after them.
    const std::vector<const TRAINING_SCHEDULE *> sent = {training().find_schedule(2), &fresh,
                                                         training().find_schedule(0), training().find_schedule(1)};
    // A copy, so the manager's own options stay as they are until the save sets them; otherwise
    // the checks below would pass without it.
    TRAINING_OPTIONS options = *training().get_human_training_options(ann());
    options.day_before_match = 1;
    options.break_flag = 1;
    // A second list with the same staff in the same order, each given schedule 50. The manager's
    // own list is only read, so a 50 found there later must have come from the save.
    TRAINING_COACH_LIST assigned;
    for (int32_t i = 0; i < coaches->get_count(); ++i) {
        assigned.add_coach(coaches->get(i)->staff);
        assigned.get(i)->schedules.add(50);
    }
    const uint32_t defaults[3] = {50, 0, 2};
    QVOS_MSG request;
    save_request(request, sent, assigned, options, side, defaults, {});
    // A save is not answered even when it is taken, so its success shows only in the training
    // model.
    EXPECT_TRUE(ask(TRAINING_SCREEN::save_request, request).empty());

    const TRAINING_SCHEDULE_LIST &list = training().get_schedules();
    // At least the three built-in schedules, the new 50 and the kept 41. It is fatal because the
    // next lines index the list.
    ASSERT_GE(list.get_count(), 5);
    EXPECT_EQ(list.get(0)->id, 0);
    EXPECT_EQ(list.get(1)->id, 1);
    EXPECT_EQ(list.get(2)->id, 2);
    EXPECT_EQ(list.get(3)->id, 50);
    EXPECT_NE(training().find_schedule(41), nullptr);
    EXPECT_EQ(training().find_schedule(42), nullptr);
    for (int32_t i = 0; i < list.get_count(); ++i)
        EXPECT_FALSE(list.get(i)->changed);
    EXPECT_EQ(side->get_club()->get_training_code(-2), 50);
    EXPECT_EQ(training().get_human_training_options(ann())->day_before_match, 1);
    EXPECT_EQ(training().get_human_training_options(ann())->break_flag, 1);
    // `coaches` was fetched before the save and is read again here, which counts on the save
    // filling the same list object and not putting another in its place.
    for (int32_t i = 0; i < coaches->get_count(); ++i) {
        ASSERT_EQ(coaches->get(i)->schedules.get_count(), 1);
        EXPECT_EQ(coaches->get(i)->schedules.get(0), 50);
    }
    other->get_club()->set_training_code(-3, their_default);
}

TEST_F(TrainingScreenServer, ChangedPlayersTakeTheirScheduleAndACourseOnlyWhenItChanges)
{
    ACTUAL_PLAYER *first = player_of(side, 0);
    ACTUAL_PLAYER *second = player_of(side, 1);
    training().start_position_training(second, POSITION_MASK(0x0102));
    // A marker for the running course: the save names the same positions for this player, and the
    // 7 must still be there afterwards.
    second->get_training_info().position_progress = 7;
    const uint32_t defaults[3] = {uint32_t(side->get_club()->get_training_code(-2)),
                                  uint32_t(side->get_club()->get_training_code(-3)),
                                  uint32_t(side->get_club()->get_training_code(-4))};
    QVOS_MSG request;
    // Everything but the two players is sent back as the model has it. The first gets a new
    // schedule and new positions; the second follows group -4 and repeats the mask 0x0102 he
    // already trains.
    save_request(request, model_schedules(), *training().get_human_coach_list(ann()),
                 *training().get_human_training_options(ann()), side, defaults,
                 {{first, 1, 0x0204}, {second, uint32_t(-4), 0x0102}});
    ask(TRAINING_SCREEN::save_request, request);
    EXPECT_EQ(training().get_player_schedule(first), 1);
    EXPECT_EQ(training().get_position_training(first).get_flags(), 0x0204);
    EXPECT_EQ(training().get_player_schedule(second), -4);
    EXPECT_EQ(second->get_training_info().position_progress, 7);
}

TEST_F(TrainingScreenServer, ACutForeignOrUnsoundSaveChangesNothing)
{
    TEAM *other = other_club_side();
    const uint32_t defaults[3] = {1, 1, 2};
    const TRAINING_COACH_LIST &coaches = *training().get_human_coach_list(ann());
    const TRAINING_OPTIONS &options = *training().get_human_training_options(ann());
    ACTUAL_PLAYER *own = player_of(side, 0);
    TRAINING_SCHEDULE twin(1);
    twin.id = 1;
    TRAINING_COACH_LIST stranger;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // Stops at the first person who is neither Ann nor in her coach list; a negative result of
    // `find_coach` means that the person is not listed.
    for (int32_t i = 0; i < persons->get_count() && stranger.get_count() == 0; ++i)
        if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
            person && person != ann() && coaches.find_coach(person) < 0)
            stranger.add_coach(person);
    ASSERT_EQ(stranger.get_count(), 1);
    TRAINING_OPTIONS odd = options;
    odd.option_byte = 7;
    const uint32_t unknown_default[3] = {777, 1, 2};

    std::vector<const TRAINING_SCHEDULE *> doubled = model_schedules();
    doubled.push_back(&twin);
    // Each case departs from a sound save in one respect. `defaults` points to a whole array of
    // three, since `save_request` takes a reference to an array of exactly that size.
    const struct
    {
        const char *what;
        std::vector<const TRAINING_SCHEDULE *> schedules;
        const TRAINING_COACH_LIST *coaches;
        const TRAINING_OPTIONS *options;
        const TEAM_BASE *team;
        const uint32_t (*defaults)[3];
        std::vector<CHANGE> changes;
        uint32_t window;
    } cases[] = {
        {"another club's team", model_schedules(), &coaches, &options, other, &defaults, {}, human_window},
        {"another club's player", model_schedules(), &coaches, &options, side, &defaults,
         {{foreign_player(other), 1, 0}}, human_window},
        {"a key naming nothing", model_schedules(), &coaches, &options, side, &defaults, {{own, 999, 0}},
         human_window},
        {"position bits past the sides", model_schedules(), &coaches, &options, side, &defaults,
         {{own, 1, 0x1001}}, human_window},
        {"two schedules of one key", doubled, &coaches, &options, side, &defaults, {}, human_window},
        {"a coach of another club", model_schedules(), &stranger, &options, side, &defaults, {}, human_window},
        {"a switch neither on nor off", model_schedules(), &coaches, &odd, side, &defaults, {}, human_window},
        {"a default naming nothing", model_schedules(), &coaches, &options, side, &unknown_default, {},
         human_window},
        {"a window without a manager", model_schedules(), &coaches, &options, side, &defaults,
         {{own, 2, 0}}, stranger_window},
    };
    // Every request is written before any is sent: a save that went through would free
    // the schedules the others are written from.
    std::vector<BYTES> requests;
    for (const auto &c : cases) {
        QVOS_MSG request;
        save_request(request, c.schedules, *c.coaches, *c.options, c.team, *c.defaults, c.changes);
        requests.push_back(body_of(request));
    }
    // `requests` and `cases` run in parallel, so one index serves both and each request goes out
    // under its own case's window.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // The snapshot is taken anew for each case, so a case that did change something does not
        // make the later ones fail as well.
        const BYTES before = snapshot();
        QVOS_MSG request;
        fill_message(request, requests[i]);
        ask(TRAINING_SCREEN::save_request, request, cases[i].window);
        EXPECT_EQ(snapshot(), before) << cases[i].what;
    }
    // A save cut anywhere before its end.
    QVOS_MSG whole;
    save_request(whole, model_schedules(), coaches, options, side, defaults, {{own, 2, 0x0102}});
    const BYTES bytes = body_of(whole);
    // Cuts at 0, 7, 14 and so on, never at the full length: a message of 30 bytes is cut at 0, 7,
    // 14, 21 and 28. Adding to `cut`, not subtracting from the size, avoids unsigned wrap.
    for (std::size_t cut = 0; cut + 1 < bytes.size(); cut += 7) {
        const BYTES before = snapshot();
        QVOS_MSG request;
        fill_message(request, BYTES(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut)));
        ask(TRAINING_SCREEN::save_request, request);
        // Fatal, unlike the check on the cases: once a cut save has got through, the remaining
        // cuts would tell nothing more.
        ASSERT_EQ(snapshot(), before) << "cut at " << cut;
    }
}

TEST_F(TrainingScreenServer, AnExportWritesOnePlainFileOfTheTrainingFolder)
{
    FOLDER target(FOLDER::temporary_folder);
    ASSERT_TRUE(target.create_subfolder("training_export", true));
    // `top` is taken before stepping into "training", so it is the folder above the one exported
    // to. The probe name only serves to build a path; no such file is made.
    const std::filesystem::path top = std::filesystem::path(target.build_path("probe", "file").get_text()).parent_path();
    ASSERT_TRUE(target.create_subfolder("training", true));
    // The manager's own folder is kept so that it can be set again once the export is checked.
    const FOLDER kept = training().get_training_folder();
    training().set_training_folder(target);

    TRAINING_SCHEDULE schedule(1);
    schedule.id = 9;
    schedule.display_name.assign_text("Hard week");
    schedule.description.assign_text("Running and more running");
    auto *activity = new TRAINING_ACTIVITY(0);
    activity->display_name.assign_text("Hills");
    activity->type.assign_text("outfield");
    schedule.set_activity(3, 1, activity);
    // Renames the one schedule and sends it again, so each call changes the name that `schedule`
    // holds. The connection is -1 for a local window.
    const auto send = [&](const char *name, int16_t connection) {
        schedule.display_name.assign_text(name);
        QVOS_MSG request;
        schedule.pack(request);
        ask(TRAINING_SCREEN::export_request, request, human_window, connection);
    };
    send("Hard week", -1);
    FILE_STREAM in;
    ASSERT_TRUE(in.open(target, FILE_NAME("Hard week"), FILE_TYPE(".tsc"), FILE_STREAM::read_text, 0, 0));
    TRAINING_SCHEDULE read(1);
    ASSERT_TRUE(read.read_text(in));
    in.close();
    // Comparing the packed bytes of both schedules checks all that packing covers at once, the
    // activity in its slot included.
    QVOS_MSG written, back;
    schedule.display_name.assign_text("Hard week");
    schedule.pack(written);
    read.pack(back);
    EXPECT_EQ(body_of(back), body_of(written));

    // A name that would climb out of the folder writes inside it; one from a remote window
    // and one that leaves no name write nothing.
    send("a/../b", -1);
    send("Remote", 3);
    send(" . ", -1);
    std::vector<std::string> names;
    // The whole tree under `top` is listed, not just the training folder, so a file that landed
    // one level higher would show up too.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(top))
        names.push_back(entry.path().lexically_relative(top).string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"training", "training/Hard week.tsc", "training/a___b.tsc"}));
    training().set_training_folder(kept);
    std::filesystem::remove_all(top);
}

} // namespace

// The training debug screen's game side over the screen protocol, in the tiny world's game
// with Ann Lee at a club's first team; requests go through the screen factory and replies
// reach a stand-in for the window's client manager.
#include "club_side.h"
#include "message_bytes.h"
#include "tiny_managed_game.h"
#include "window_stand_in.h"

#include "competitions/player_stats_info.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/playing_data.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "foundation/select_screen_info.h"
#include "game/screen_factory.h"
#include "game_screens/training_debug_screen.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/training/training_manager.h"
#include "screen_framework/screen_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Stands for the window run by Ann's manager. `ask` uses it by default, so a test names a window
// only when it wants the request refused.
constexpr uint32_t human_window = 1;
constexpr uint32_t stranger_window = 99;

// The first letter lands in the highest byte: "over" becomes 0x6F766572. Each char goes through
// uint8_t before it is widened, or a letter above 0x7F would sign-extend and overwrite the bytes
// beside it. The array of five admits four letters and the closing zero, so a literal of another
// length does not compile.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

using COLUMNS = std::vector<std::pair<uint32_t, uint32_t>>;

// One game serves the whole suite, so what a test leaves behind is there for the next. The first
// test leaves a training session open and the last one moves the calendar on. Each test writes a
// request with `data_request`, `run_ahead_request` or by hand, passes it to `ask`, and judges the
// replies together with the state of the managers.
class TrainingDebugScreenServer : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The result is kept in a flag and not asserted here; `SetUp` asserts it, so every test
        // reports the driver's failure. The day is run only when the game was made.
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
        if (made)
            window = std::make_unique<WINDOW_STAND_IN>(TRAINING_DEBUG_SCREEN::screen_id);
    }
    static void TearDownTestSuite()
    {
        // The window was made after the game and goes before it. After a failed setup it is still
        // null, and resetting a null pointer does nothing.
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        // A fatal failure here leaves `SetUp` at once and keeps the test body from running. That
        // guards the use of `window` below, which is null when the game was not made.
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        window->replies.clear();
    }

    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static TRAINING_MANAGER &training() { return *get_training_manager(); }
    // Looks the session up afresh on each call, so a null result after a request means that none
    // is open for Ann at that moment.
    static EDIT_SESSION *open_session()
    {
        return get_edit_session_manager()->find_edit_session(ann(), edit_session_types::training, -1, -1);
    }
    // Takes the first team in table order that belongs to another club. Clubs are compared, not
    // teams, so a second team of Ann's own club does not count as a stranger. Returns null when
    // the world has no such team.
    static TEAM *other_club_side()
    {
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && !team->is_national() && team->get_club() && team->get_club() != side->get_club())
                return team;
        return nullptr;
    }

    static std::vector<SCREEN_REPLY> ask(int32_t code, QVOS_MSG &message, uint32_t from_window = human_window,
                                         int16_t connection = -1)
    {
        window->replies.clear();
        // The message has just been written and stands at its end; the server has to read it from
        // the start.
        message.seek(0);
        SELECT_SCREEN_INFO key;
        // The key is what tells the server who asks. The tests vary the client key to pose as a
        // stranger and the connection to pose as a remote window.
        key.connection = connection;
        key.client_key = from_window;
        key.screen_serial = 7;
        key.screen_id = TRAINING_DEBUG_SCREEN::screen_id;
        key.request_code = code;
        create_screen(TRAINING_DEBUG_SCREEN::screen_id, screen_factory_modes::server, &message, &key);
        // The replies are read only after this step. If process 0 is missing or is no KERNEL the
        // cast gives null, no step is run, and the list holds just what came during
        // `create_screen`.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        return window->replies;
    }
    // Layout: the code "over", the team, then pairs of code and key, closed by a zero where the
    // next code would stand. A key of 0 does not end the list, but a column whose code is 0 would.
    static void data_request(QVOS_MSG &message, const TEAM_BASE *team, const COLUMNS &columns)
    {
        message.write_unsigned_long(code_of("over"));
        DATABASE::write_team_reference(team, message, 0, false);
        for (const auto &[code, key] : columns) {
            message.write_unsigned_long(code);
            message.write_unsigned_long(key);
        }
        message.write_unsigned_long(0);
    }
    // Unlike the other requests this one has no leading code: the team comes first, then the days.
    // The count is written signed, so a negative one reaches the server as it is.
    static void run_ahead_request(QVOS_MSG &message, const TEAM_BASE *team, int32_t days)
    {
        DATABASE::write_team_reference(team, message, 0, false);
        message.write_long(days);
    }

    // Static because gtest makes a new fixture object for every test, while the game has to
    // outlast them all.
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    // Filled in by `make_tiny_managed_game` and not owned here; the suite never frees it.
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> TrainingDebugScreenServer::world;
std::unique_ptr<HEADLESS_GAME> TrainingDebugScreenServer::driver;
std::unique_ptr<WINDOW_STAND_IN> TrainingDebugScreenServer::window;
bool TrainingDebugScreenServer::made = false;
TEAM *TrainingDebugScreenServer::side = nullptr;

// The reply carries no field names, so it can only be read in the order it was written: the echoed
// pairs, a zero, the activities, the schedules, the coaches, then the rows. One read of the wrong
// width shifts everything after it, which is why the reads are asserted and most values only
// expected.
TEST_F(TrainingDebugScreenServer, TheDataReplyEchoesTheColumnsListsBothListsLastFirstAndARowPerPlayer)
{
    // With an empty squad the row loop would never run and the test would pass without checking a
    // row.
    ASSERT_GE(side->get_players().get_count(), 1);
    // Acceleration (35) is a real attribute, 99 none; 'info' and an unknown code carry nothing.
    const COLUMNS columns = {{code_of("type"), 0}, {code_of("info"), 0}, {code_of("name"), 0},
                             {code_of("attr"), 35}, {code_of("attr"), 99}, {code_of("catr"), 0},
                             {code_of("zzzz"), 0}, {code_of("form"), 0}, {code_of("posi"), 0}};
    QVOS_MSG request;
    data_request(request, side, columns);
    const std::vector<SCREEN_REPLY> replies = ask(TRAINING_DEBUG_SCREEN::data_request, request);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].code, TRAINING_DEBUG_SCREEN::data_reply);
    EXPECT_NE(open_session(), nullptr) << "the screen's session is kept open on the manager";

    QVOS_MSG reply;
    fill_message(reply, replies[0].body);
    for (const auto &[code, key] : columns) {
        uint32_t read_code = 0, read_key = 0;
        ASSERT_TRUE(reply.read_unsigned_long(read_code) && reply.read_unsigned_long(read_key));
        EXPECT_EQ(read_code, code);
        EXPECT_EQ(read_key, key);
    }
    // Both start at values the checks below would reject, so a pass has to come from the reply.
    uint32_t end = 1;
    int32_t activities = -1;
    ASSERT_TRUE(reply.read_unsigned_long(end) && reply.read_long(activities));
    EXPECT_EQ(end, 0u);
    ASSERT_EQ(activities, training().get_activities().get_count());
    // The list is packed from its end. With three activities the first one read is compared with
    // index 2 and the last with index 0.
    for (int32_t i = activities - 1; i >= 0; --i) {
        TRAINING_ACTIVITY activity;
        ASSERT_TRUE(activity.unpack(reply));
        EXPECT_EQ(activity.display_name.compare(training().get_activities().get(i)->display_name), 0);
    }
    // The schedule count takes 16 bits where the activity count took 32.
    int16_t schedules = -1;
    ASSERT_TRUE(reply.read_short(schedules));
    ASSERT_EQ(schedules, training().get_schedules().get_count());
    for (int32_t i = schedules - 1; i >= 0; --i) {
        TRAINING_SCHEDULE schedule;
        ASSERT_TRUE(schedule.unpack(reply));
        EXPECT_EQ(schedule.id, training().get_schedules().get(i)->id) << "last one first";
    }
    // Unpacked to bring the read position to the first row; its contents are not compared.
    TRAINING_COACH_LIST coaches;
    ASSERT_TRUE(coaches.unpack(reply));

    DATABASE &database = *get_database();
    // The rows follow the team's own player order, not the reversed order of the two lists above.
    for (int32_t p = 0; p < side->get_players().get_count(); ++p) {
        auto *player = PERSON::as_actual_player(side->get_players().get(p).get());
        ASSERT_NE(player, nullptr);
        uint32_t type = 0;
        PERSON *person = nullptr;
        // The two fields for attribute 99 start at 1, so the zeros expected later must have been
        // read from the reply.
        uint8_t value = 0, improvement = 0, none_value = 1, none_improvement = 1;
        int32_t rating = 0, positions = 0;
        RAW_STRING form;
        // The chain reads left to right in the order of the columns asked for: type, name,
        // attribute 35, attribute 99, catr, form, posi. The columns "info" and "zzzz" have no read
        // here because they put nothing in a row, though their pairs were echoed.
        ASSERT_TRUE(reply.read_unsigned_long(type) && database.read_person_reference(person, reply) &&
                    reply.read_char(value) && reply.read_char(improvement) && reply.read_char(none_value) &&
                    reply.read_char(none_improvement) && reply.read_long(rating) && form.unpack(reply) &&
                    reply.read_long(positions))
            << "row " << p;
        EXPECT_EQ(person, player);
        EXPECT_EQ(int32_t(type), training().get_player_schedule(player));
        // The byte is read unsigned and compared as signed, so 0xFF counts as -1. The improvement
        // below needs the same cast.
        EXPECT_EQ(int8_t(value), player->get_playing_data()->get_item(attribute_item(35)));
        EXPECT_EQ(int32_t(int8_t(improvement)), training().get_staff_improvement(player, attribute_item(35)));
        // An attribute that does not exist still takes its two bytes in the row, both zero.
        // Leaving them out would shift the fields after them.
        EXPECT_EQ(none_value, 0);
        EXPECT_EQ(none_improvement, 0);
        // The key of the "catr" column was 0, hence the first of the accumulated values.
        EXPECT_EQ(rating, player->get_training_info().accumulated.values[0]);
        // The flags are narrowed to 16 signed bits and then widened, so a set with its top bit on,
        // such as 0x8000, is expected as -32768.
        EXPECT_EQ(positions, int32_t(int16_t(player->get_playing_data()->get_positions().get_flags())));
    }
    EXPECT_TRUE(reply.at_end()) << "one row per player of the team, nothing after";
}

// A refused request is seen as an empty list of replies. Each case spoils one thing in an
// otherwise good request, so the refusal can be put down to that alone.
TEST_F(TrainingDebugScreenServer, AStrangerAnotherClubsTeamOrTooManyColumnsGetNoReply)
{
    TEAM *other = other_club_side();
    ASSERT_NE(other, nullptr);
    // The parentheses matter: they ask for that many copies of one pair, where braces could be
    // taken for a list of elements.
    COLUMNS too_many(TRAINING_DEBUG_SCREEN::most_columns + 1, {code_of("age "), 0});
    const struct
    {
        const char *what;
        const TEAM_BASE *team;
        COLUMNS columns;
        uint32_t from;
    } cases[] = {
        {"a window no manager runs", side, {{code_of("age "), 0}}, stranger_window},
        {"another club's team", other, {{code_of("age "), 0}}, human_window},
        {"33 column pairs", side, too_many, human_window},
    };
    for (const auto &each : cases) {
        QVOS_MSG request;
        data_request(request, each.team, each.columns);
        EXPECT_TRUE(ask(TRAINING_DEBUG_SCREEN::data_request, request, each.from).empty()) << each.what;
    }
    // As many as the bound are answered.
    QVOS_MSG request;
    // The same request one pair shorter is answered, which shows that the count caused the refusal
    // above.
    data_request(request, side, COLUMNS(TRAINING_DEBUG_SCREEN::most_columns, {code_of("age "), 0}));
    EXPECT_EQ(ask(TRAINING_DEBUG_SCREEN::data_request, request).size(), 1u);
}

// Both requests carry the code and the team but no column list. The answer uses the ordinary data
// reply code, and only its empty body sets it apart from a reply with data.
TEST_F(TrainingDebugScreenServer, CommitAndDiscardCloseTheSessionAndAnswerEmpty)
{
    // The commit pass ends with no session open, so the discard pass also shows that a request
    // arriving then still gets its empty answer.
    for (const int32_t code : {TRAINING_DEBUG_SCREEN::commit_request, TRAINING_DEBUG_SCREEN::discard_request}) {
        QVOS_MSG request;
        request.write_unsigned_long(code_of("over"));
        DATABASE::write_team_reference(side, request, 0, false);
        const std::vector<SCREEN_REPLY> replies = ask(code, request);
        ASSERT_EQ(replies.size(), 1u) << code;
        EXPECT_EQ(replies[0].code, TRAINING_DEBUG_SCREEN::data_reply);
        EXPECT_TRUE(replies[0].body.empty());
        EXPECT_EQ(open_session(), nullptr) << code;
    }
}

TEST_F(TrainingDebugScreenServer, RunningAheadIsTheGameWindowsAloneForOneToAYearOfDays)
{
    // Read once ahead of all the refused cases, so a run let through by any of them shows in the
    // checks that follow.
    const int32_t before = int32_t(training().get_week_counter());
    const struct
    {
        const char *what;
        int32_t days;
        int16_t connection;
        const TEAM_BASE *team;
    } refused[] = {
        {"a remote window", 14, 3, side},
        {"no days", 0, -1, side},
        {"more than a year", TRAINING_DEBUG_SCREEN::most_days_ahead + 1, -1, side},
        {"a negative count", -5, -1, side},
        {"another club's team", 14, -1, other_club_side()},
    };
    for (const auto &each : refused) {
        QVOS_MSG request;
        run_ahead_request(request, each.team, each.days);
        EXPECT_TRUE(ask(TRAINING_DEBUG_SCREEN::run_ahead_request, request, human_window, each.connection).empty());
        // An accepted run sends no reply either, so the empty list above cannot tell it from a
        // refusal. The unmoved week counter does.
        EXPECT_EQ(int32_t(training().get_week_counter()), before) << each.what;
    }
    // Two weeks ahead: the week counter passes two week starts and Ann's players train up to it.
    int32_t week_starts = 0;
    // Counts the coming days whose number in the year divides by seven. From day 10 the days 11 to
    // 24 hold 14 and 21, which gives two. It is counted and not taken as two because the numbering
    // restarts with the year, and it must be done before the run, which moves the current date.
    for (int32_t k = 1; k <= 14; ++k)
        week_starts += get_database()->get_current_date().add_days(int16_t(k)).get_day_of_year() % 7 == 0;
    QVOS_MSG request;
    run_ahead_request(request, side, 14);
    EXPECT_TRUE(ask(TRAINING_DEBUG_SCREEN::run_ahead_request, request).empty()) << "nothing is sent back";
    EXPECT_EQ(int32_t(training().get_week_counter()), before + week_starts);
    auto *player = PERSON::as_actual_player(side->get_players().get(0).get());
    ASSERT_NE(player, nullptr);
    // Despite its name the field is compared with the week counter, not with a day number.
    EXPECT_EQ(player->get_training_info().last_training_day, int32_t(training().get_week_counter()));
}

} // namespace

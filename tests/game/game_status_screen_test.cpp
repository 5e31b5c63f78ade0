// The game status screen's texts and its reply: how long ago the game was saved, how long
// it has been played, the rating that goes with it, the leagues and each manager's state,
// and the game side's answer read back by the screen.
#include "game_fixture.h"

#include "database/persons/human_non_player.h"
#include "game_screens/game_status_screen.h"
#include "managers/human_non_players.h"
#include "platform/host/host.h"
#include "tests/managers/enrolled_human.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint32_t minute = 60;
constexpr uint32_t hour = 3600;
constexpr uint32_t day = 86400;

std::string text(const RAW_STRING &value)
{
    return text_of(value);
}

} // namespace

// The age is the moment asked about less the stamp, and whole days drop out before the text is
// chosen: 26 hours leave 2 and read like 2 hours. Exactly 30 minutes still give no text, and 90
// minutes count as one whole hour, which has its own wording.
TEST(GameStatusTexts, TheSavesAgeWrapsAtADayAndCountsWholeHours)
{
    GAME_STATUS_SCREEN status(0, 0);
    status.time_stamp = 5000;
    const struct
    {
        uint32_t age;
        const char *text;
    } cases[] = {
        {30 * minute, ""},
        {31 * minute, " ( Over 30 Minutes Ago )"},
        {59 * minute, " ( Over 30 Minutes Ago )"},
        {90 * minute, " ( Over An Hour Ago )"},
        {2 * hour, " ( Over 2 Hours Ago )"},
        {26 * hour, " ( Over 2 Hours Ago )"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(status.get_save_age_text(5000 + c.age)), c.text) << c.age;
    // Only the time stamp was set by hand and no reply has been read; a stamp alone does not make
    // the game count as saved.
    EXPECT_FALSE(status.was_saved()) << "1 January 1900";
}

// The rating looks at the hours as well as the days: 7 days 12 hours are "due to expire soon", one
// hour more has expired. Less than a day earns no rating, even at 23 hours 59 minutes.
TEST(GameStatusTexts, GameTimeAndItsRatingGoByWholeDaysAndHours)
{
    GAME_STATUS_SCREEN status(0, 0);
    status.time_stamp = 1000;
    status.total_game_time = 0;
    const struct
    {
        uint32_t played;
        const char *time;
        const char *rating;
    } cases[] = {
        {0, "0 Days, 0 Hours, 0 Minutes", ""},
        {day + hour + minute, "1 Day, 1 Hour, 1 Minute", "Mildly addicted."},
        {23 * hour + 59 * minute, "0 Days, 23 Hours, 59 Minutes", ""},
        {day + 13 * hour, "1 Day, 13 Hours, 0 Minutes", "Just one more match, I promise.."},
        {7 * day + 12 * hour, "7 Days, 12 Hours, 0 Minutes", "Your relationship is due to expire soon."},
        {7 * day + 13 * hour, "7 Days, 13 Hours, 0 Minutes", "Your relationship has expired."},
        {100 * day, "100 Days, 0 Hours, 0 Minutes", "Nothing to see here, move along.."},
        {101 * day, "101 Days, 0 Hours, 0 Minutes", "Football's Different Here.."},
    };
    for (const auto &c : cases) {
        // Played before the stamp counts as much as played since.
        status.total_game_time = c.played / 2;
        // The second part is what the division left over, so both parts add up to the played time
        // for an odd number too.
        const uint32_t now = 1000 + (c.played - c.played / 2);
        EXPECT_EQ(text(status.get_game_time_text(now)), c.time) << c.played;
        EXPECT_EQ(text(status.get_rating_text(now)), c.rating) << c.played;
    }
}

// Several bits can be set at once and the text follows an order: not connected beats on holiday,
// and on holiday beats own. No bits at all read as waiting.
TEST(GameStatusTexts, ANotConnectedManagerIsNeverOnHoliday)
{
    const struct
    {
        uint8_t state;
        const char *text;
    } cases[] = {
        {GS_MANAGER_INFO::not_connected | GS_MANAGER_INFO::on_holiday, "Not Connected"},
        {GS_MANAGER_INFO::on_holiday | GS_MANAGER_INFO::own, "On Holiday"},
        {GS_MANAGER_INFO::not_ready | GS_MANAGER_INFO::own, "Playing"},
        {0, "Waiting"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(GAME_STATUS_SCREEN::get_state_text(c.state)), c.text) << int(c.state);
}

class GameStatus : public game_fixture::GAME_TEST
{
protected:
    HUMAN_NON_PLAYERS registry;
};

TEST_F(GameStatus, TheGameSideListsEveryHumanWithHisStateForTheAskingWindow)
{
    start();
    // A fixed clock makes the seconds in the reply exact, so they can be compared for equality.
    host::set_manual_time_seconds(10000);
    HUMAN_NON_PLAYER *own = enrol_new_human(registry);
    own->in_game = 1;
    HUMAN_NON_PLAYER *absent = enrol_new_human(registry);
    absent->in_game = 1;
    absent->client_id = HUMAN_NON_PLAYER::absent_client;
    add_window(-1, 1);
    // The same key attaches the human to the window and goes into the request, so the handler can
    // mark his entry as the asker's own.
    const SELECT_SCREEN_INFO key = game_fixture::window_key(-1, 1);
    game.attach_human(own, key, 0, nullptr);
    // Clears away what was sent up to here, so that the count below covers the answer to the
    // status request alone.
    take_replies();

    SELECT_SCREEN_INFO request = key;
    request.server = &game;
    request.request_code = GAME_STATUS_SCREEN::status_request;
    QVOS_MSG none;
    handle_game_status_request(none, request);
    const std::vector<game_fixture::REPLY> replies = take_replies();
    ASSERT_EQ(count_code(replies, GAME_STATUS_SCREEN::status_reply), 1);
    GAME_STATUS_SCREEN status(0, 0);
    for (const game_fixture::REPLY &reply : replies) {
        if (reply.code != GAME_STATUS_SCREEN::status_reply)
            continue;
        QVOS_MSG body;
        body.write_bytes(reply.body.data(), static_cast<int32_t>(reply.body.size()));
        // Writing leaves the position behind the last byte, and the screen has to read from the
        // first.
        body.seek(0);
        status.read_data(reply.code, body);
    }
    ASSERT_TRUE(status.has_received());
    // Entries 0 and 1 are read next, so a wrong count has to end the test here.
    ASSERT_EQ(status.get_managers().size(), 2u);
    EXPECT_EQ(status.get_managers()[0].person, own);
    EXPECT_EQ(status.get_managers()[0].state, GS_MANAGER_INFO::own | GS_MANAGER_INFO::not_ready);
    EXPECT_EQ(status.get_managers()[1].person, absent);
    EXPECT_EQ(status.get_managers()[1].state, GS_MANAGER_INFO::not_connected | GS_MANAGER_INFO::on_holiday);
    EXPECT_TRUE(status.get_leagues().empty());
    EXPECT_FALSE(status.was_saved());
    // The client counts on from the game side's seconds at sending by its own clock.
    EXPECT_EQ(status.sent_at, 10000u);
    // Ticks are milliseconds: 90 * 1000 of them are 90 seconds, which turns 10000 into 10090
    // without another message.
    host::advance_manual_ticks(90 * 1000);
    EXPECT_EQ(status.get_game_side_seconds(), 10090u);
    // A request other than the status one is not answered.
    request.request_code = 0;
    handle_game_status_request(none, request);
    EXPECT_EQ(count_code(take_replies(), GAME_STATUS_SCREEN::status_reply), 0);
    host::clear_manual_time_seconds();
}

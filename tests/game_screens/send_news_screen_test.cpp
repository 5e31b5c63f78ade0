// The message screen's server side: a window's request files a message from that window's
// own human manager in another human manager's inbox, and in no one else's.
#include "game_screens/send_news_screen.h"

#include "database/clubs/team.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/world_fixture.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game_fixture.h"
#include "game/screen_factory.h"
#include "managers/human_non_players.h"
#include "news/kinds/friendly_news.h"
#include "news/news.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <string>

using game_fixture::date_at;

namespace {

// Every test works through one path: send() builds a request as a window would post it,
// create_screen() takes it on the server side, and the inboxes of writer and reader show what was
// filed. SetUp gives the first two teams a human manager each and opens window 1 with writer as
// its current human. The request names only the recipient and the two texts, so the sender has to
// come from that window.
class SendNewsScreen : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        start(date_at(1, 5, 2003, 17));
        world_fixture::fill_world(database, false);
        writer = add_human(0);
        reader = add_human(1);
        writer->client_id = HUMAN_NON_PLAYER::local_client;
        // Client -1 and number 1 are the same key that send() uses by default, which is how a
        // request finds this window.
        CLIENT_WINDOW *window = add_window(-1, 1, SEND_NEWS_SCREEN::screen_id);
        window->add_human(writer);
        window->current_human = writer;
    }

    TEAM *team(int32_t i) const { return world_fixture::record_at<TEAM>(database, table_ids::teams, i); }
    HUMAN_NON_PLAYER *add_human(int32_t team_index)
    {
        // The link is made in both directions, the team's manager and the human's club team, so
        // that neither record disagrees with the other.
        HUMAN_NON_PLAYER *human = enrol_new_human(registry);
        human->in_game = 1;
        team(team_index)->set_manager(human);
        human->set_club_team(team(team_index));
        return human;
    }

    // The send request from the window (or from one the game never saw), positioned after
    // its code as the screen server hands it on.
    void send(const PERSON *to, const RAW_STRING &subject, const RAW_STRING &body, uint32_t window = 1)
    {
        QVOS_MSG message;
        // The order is recipient, subject, body.
        database.write_person_reference(to, message, 0);
        subject.pack(message);
        body.pack(message);
        // Packing leaves the position after the body, so it is moved back for the reader to start
        // at the recipient.
        message.seek(0);
        SELECT_SCREEN_INFO request = game_fixture::window_key(-1, window, SEND_NEWS_SCREEN::screen_id);
        request.request_code = SEND_NEWS_SCREEN::send_request;
        create_screen(SEND_NEWS_SCREEN::screen_id, 1, &message, &request);
    }

    // Part 0 is the headline and part 1 the body. Link markup is stripped so that tests compare
    // plain text.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        output.strip_link_markup();
        return output.get_text();
    }

    HUMAN_NON_PLAYERS registry;
    NEWS news;
    HUMAN_NON_PLAYER *writer = nullptr;
    HUMAN_NON_PLAYER *reader = nullptr;
};

} // namespace

TEST_F(SendNewsScreen, AMessageReachesTheHumanRecipientFromTheWindowsOwnManager)
{
    send(reader, RAW_STRING("Friendly?"), RAW_STRING("Shall we play in July?\n\n<%person#1> {s}"));
    ASSERT_EQ(reader->get_news_count(), 1);
    const auto *item = dynamic_cast<const HUMAN_MESSAGE_NEWS *>(reader->get_news_item(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->sender, writer);
    RAW_STRING name;
    writer->get_text(name, "");
    EXPECT_EQ(text(*item, 0), "Message from " + std::string(name.get_text()) + ": Friendly?");
    EXPECT_EQ(text(*item, 1), "Shall we play in July?\n\n<%person#1> {s}");
    EXPECT_EQ(writer->get_news_count(), 0);

    // A subject forging a link or a placeholder shows as the plain text it is.
    send(reader, RAW_STRING("\x01" "Board" "\x02" " <%person#1>"), RAW_STRING("x"));
    ASSERT_EQ(reader->get_news_count(), 2);
    // The two control bytes are gone from the expected text, while the placeholder stays letter
    // for letter.
    EXPECT_EQ(text(*reader->get_news_item(1), 0), "Message from " + std::string(name.get_text()) + ": Board <%person#1>");
}

TEST_F(SendNewsScreen, NothingIsFiledForARecipientWhoIsNoHumanOrFromAWindowWithoutOne)
{
    PERSON *player = create_person(person_kinds::actual_player);
    world_fixture::put(database, table_ids::persons, player, 900);
    send(player, RAW_STRING("Hello"), RAW_STRING("x"));
    // The recipient is valid here, so only the window, number 9, which SetUp did not add, can stop
    // the message.
    send(reader, RAW_STRING("Hello"), RAW_STRING("x"), 9);
    EXPECT_EQ(reader->get_news_count(), 0);
    EXPECT_EQ(writer->get_news_count(), 0);
    // The next serial is still 1, so neither request used one up.
    EXPECT_EQ(news.get_next_serial_id(), 1);
}

TEST_F(SendNewsScreen, TextsLongerThanTheFormTakesFileNothing)
{
    // The first case sits exactly on both limits, 25 and 100. The others break one limit at a
    // time, with the other text kept at one character.
    const struct
    {
        int32_t subject;
        int32_t body;
        bool filed;
    } cases[] = {{25, 100, true}, {26, 1, false}, {200, 1, false}, {1, 101, false}};
    int32_t filed = 0;
    for (const auto &c : cases) {
        send(reader, RAW_STRING(std::string(size_t(c.subject), 's').c_str()),
             RAW_STRING(std::string(size_t(c.body), 'b').c_str()));
        // The inbox is not emptied between cases, so filed is a running total: 1 after the first
        // case and still 1 after each refused one.
        filed += c.filed ? 1 : 0;
        EXPECT_EQ(reader->get_news_count(), filed) << c.subject << "/" << c.body;
    }
}

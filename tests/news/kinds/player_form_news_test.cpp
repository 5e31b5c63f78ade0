// The media's form stories (402): every row reachable and filled, the body chosen by the
// item's conditions, the records the texts name beyond the stored ones, the result taken
// from the team's side, and older news files without the age.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "media_world.h"

#include "competitions/fixture.h"
#include "database/clubs/club_finance.h"
#include "database/persons/actual_persons.h"
#include "game_screens/media_response_screen.h"
#include "news/kinds/form_texts.h"
#include "news/kinds/player_form_news.h"
#include "news/news_kinds.h"

#include "foundation/cash.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Runs MEDIA_PLAYER_FORM_NEWS items through set-up, wording and streaming against one news world
// shared by the whole suite. A test usually sets up an item, overrides a few public fields such as
// the conditions, age or goals, and then compares part 0, the headline, or part 1, the body.
// Because the template is picked when the text is built, fields changed after set-up still decide
// the wording. The world outlives each test: club books, status flags and currency are put back,
// but the player's value is not, so a test that depends on it has to set it first.
class PlayerFormNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        news_text_fixture::add_fallback_stadium(*world);
        world->media_source->display_name = "The Kelbury Courier";
        // The first nation's national side, managed by the second club's manager.
        national = new TEAM(TEAM_BASE::first_team, world->nations[0], 0);
        world_fixture::put(world->database, table_ids::teams, national, 9001);
        world->nations[0]->get_teams().add(national);
        // Story 13 names the person who could pick the player for his country. That name needs the
        // whole chain set here: the player's nationality, the nation's list of teams, and a
        // manager on the national side.
        national->set_manager(world->persons[5]);
        player()->set_nationality(world->nations[0]);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static PERSON *player() { return world->persons[0]; }
    static ACTUAL_PLAYER *actual_player() { return dynamic_cast<ACTUAL_PLAYER *>(player()); }

    // A story about the first club's player, with the second club as the other side.
    static void fill(MEDIA_PLAYER_FORM_NEWS &item, uint16_t story)
    {
        // The positions are set after setup so that they replace whatever it took from the player.
        // Expected texts rely on this: a defender's mask is what makes them say "full back".
        item.setup(world->teams[0], player(), nullptr, world->teams[1], world->persons[2], story, 0, world->comp,
                   true);
        item.positions = POSITION_MASK(position_flags::defender);
    }

    // build_text has to report success even for a story that has no wording; such a story gives an
    // empty string, not a failure. The check does not stop the test, so the caller still gets the
    // text to compare.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
    static TEAM *national;
};

NEWS_TEXT_WORLD *PlayerFormNews::world = nullptr;
TEAM *PlayerFormNews::national = nullptr;

} // namespace

TEST_F(PlayerFormNews, EveryRowIsReachedAndLeavesNoPlaceholder)
{
    // Some rows quote a sum, either the player's value or the club's spending. Both must be in
    // place before the loops, because a sum that can't be found leaves its <%cash#1> marker in the
    // text and the placeholder check then fails.
    player()->set_club_team(world->teams[0]);
    actual_player()->set_value(1500000);
    world->clubs[0]->set_finance(new CLUB_FINANCE(world->clubs[0], 1000000));
    world->clubs[0]->get_finance()->pay_players_bought(4200000);
    // One way of dressing an item before all stories are tried on it. The entries of bytes are
    // indexes into the item's conditions to be switched on; goals holds the team's count first and
    // the opponent's second.
    struct CONFIG
    {
        std::vector<int32_t> bytes;
        uint8_t source_kind;
        uint8_t status;
        uint8_t age;
        uint8_t goals[2];
        bool no_team;
    };
    const CONFIG configs[] = {
        {{}, 0, 0, 25, {0, 0}, false},
        {{MEDIA_PLAYER_FORM_NEWS::holders, MEDIA_PLAYER_FORM_NEWS::hosts, MEDIA_PLAYER_FORM_NEWS::keeper_outfield,
          MEDIA_PLAYER_FORM_NEWS::signing_featured, MEDIA_PLAYER_FORM_NEWS::contract_ending},
         5, 1, 20, {2, 1}, false},
        {{MEDIA_PLAYER_FORM_NEWS::holders}, 5, 0, 30, {0, 0}, false},
        {{MEDIA_PLAYER_FORM_NEWS::signing_featured}, 0, 0, 25, {0, 0}, false},
        {{}, 5, 0, 23, {0, 0}, false},
        {{}, 0, 0, 25, {0, 0}, true},
    };
    // Rows are told apart by story and part too: stories may share a headline's text.
    std::set<std::pair<int32_t, const char *>> reached;
    // Six configurations, 76 stories and two parts make 912 lookups, but many lead to a row
    // already seen. A fresh item for each story keeps conditions switched on for one configuration
    // from leaking into the next.
    for (const CONFIG &config : configs)
        for (uint16_t story = 1; story <= 76; ++story) {
            MEDIA_PLAYER_FORM_NEWS item;
            fill(item, story);
            for (int32_t byte : config.bytes)
                item.conditions[byte] = 1;
            item.source_kind = config.source_kind;
            item.media_source = world->media_source;
            item.status_flag = config.status;
            item.age = config.age;
            item.team_goals = config.goals[0];
            item.opponent_goals = config.goals[1];
            // The team is dropped only after setup, so the item keeps the ground and other records
            // it took from the team. The item built with no team at all is covered by the set-up
            // test below.
            if (config.no_team)
                item.team = nullptr;
            for (int32_t part : {0, 1}) {
                // The conditions are worked out from the item's fields, so every override above
                // has to come before this lookup. In the set, story * 2 + part keeps the pairs
                // apart (story 12's body is 25, story 13's headline 26), and the key is compared
                // as a pointer, not by its letters. The insert runs before the no-team test, so a
                // row first met without a team counts as reached even when its text is not built.
                const char *key = form_texts::find_text(story, part, item.holding_conditions());
                // Each row is built once, when first reached; without a team only the
                // story that asks for none reads whole.
                if (!key || !reached.insert({story * 2 + part, key}).second || (config.no_team && story != 12))
                    continue;
                const std::string shown = text(item, part);
                EXPECT_FALSE(has_placeholder(shown) || shown.empty()) << story << "/" << part << ": " << shown;
            }
        }
    int32_t count = 0;
    form_texts::get_rows(count);
    // This is what proves that every row can be reached. A new row whose conditions no
    // configuration meets makes the count fall short, so adding one may also mean adding a
    // configuration above.
    EXPECT_EQ(static_cast<int32_t>(reached.size()), count);
    world->clubs[0]->set_finance(nullptr);
    player()->set_club_team(world->teams[0]);
}

TEST_F(PlayerFormNews, StreamsThroughTheRegistry)
{
    MEDIA_PLAYER_FORM_NEWS item;
    fill(item, 24);
    item.conditions[MEDIA_PLAYER_FORM_NEWS::contract_ending] = 1;
    // Age 19 and status 1 differ from the 25 and 0 that an item gets when a file lacks them, so a
    // stream that lost either would yield a different item.
    item.age = 19;
    item.status_flag = 1;
    item.story_flags = 0x40;
    news_text_fixture::check_catalogue_item(item, NEWS_ITEM::category_media);
}

TEST_F(PlayerFormNews, SetupTakesTheTeamsRecordsAndWaitsForAnAnswer)
{
    MEDIA_PLAYER_FORM_NEWS item;
    fill(item, 17);
    // The set-up was handed persons[2], yet the manager is persons[4]: he comes from the team's
    // own record and not from the argument.
    EXPECT_EQ(item.manager, world->persons[4]);
    EXPECT_EQ(item.stadium, world->stadium);
    EXPECT_EQ(item.city, world->city);
    EXPECT_EQ(item.nation, world->nations[0]);
    EXPECT_EQ(item.opponent, world->teams[1]);
    EXPECT_EQ(item.status(), 254);
    EXPECT_EQ(item.related_record(), world->teams[0]);
    // The caller owns the screen that comes back, so the unique_ptr frees it; response only
    // borrows the same object. The assertion has to come before the getters, since the cast gives
    // null for any other kind of screen.
    const std::unique_ptr<SCREEN> screen(item.screen_to_open());
    const auto *response = dynamic_cast<MEDIA_RESPONSE_SCREEN *>(screen.get());
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->get_news_type_id(), 402);
    EXPECT_EQ(response->get_team(), world->teams[0]);
    EXPECT_EQ(response->get_player(), player());

    // No team: the stand-in ground, no manager, and the no-team body of story 12.
    MEDIA_PLAYER_FORM_NEWS lone;
    lone.setup(nullptr, player(), nullptr, world->teams[1], nullptr, 12, 0, nullptr, false);
    ASSERT_NE(lone.stadium, nullptr);
    EXPECT_EQ(lone.stadium->get_unique_id(), media_news::fallback_stadium_id);
    EXPECT_EQ(lone.manager, nullptr);
    EXPECT_EQ(text(lone, 1), "Tomas Venner has revealed to a local newspaper that he is interested in joining Ostvale.");
    // The headline names the other side too.
    EXPECT_EQ(text(lone, 0), "Tomas Venner interested in Ostvale move");

    // The player's status byte sets the flag, and story 17 reads it.
    PLAYER::as_player(player())->set_status_flags(0x02);
    MEDIA_PLAYER_FORM_NEWS flagged;
    fill(flagged, 17);
    PLAYER::as_player(player())->set_status_flags(0);
    EXPECT_EQ(flagged.status_flag, 1);
    EXPECT_EQ(text(flagged, 1).substr(0, 40), "A local newspaper is today singing the p");
}

TEST_F(PlayerFormNews, AResultGivesTheOtherSideAndTheGoalsFromTheTeamsView)
{
    RESULT result;
    result.home_team = world->teams[1];
    result.away_team = world->teams[0];
    result.home.goals = 1;
    result.away.goals = 1;
    result.home.extra_time_goals = 1;
    result.away.extra_time_goals = 3;
    MEDIA_PLAYER_FORM_NEWS item;
    // The team played away here, so its goals are the away side's. Extra-time figures replace the
    // normal ones and are not added to them: 1 - 1 with 1 and 3 after extra time reads 3 - 1,
    // where a sum would give 4 - 2. The result also overrules the opponent passed in, so teams[2]
    // gives way to the home side.
    item.setup(world->teams[0], player(), &result, world->teams[2], nullptr, 3, 0, nullptr, true);
    EXPECT_EQ(item.opponent, world->teams[1]);
    EXPECT_EQ(item.team_goals, 3);
    EXPECT_EQ(item.opponent_goals, 1);
    EXPECT_EQ(text(item, 1).substr(0, 128),
              "A local newspaper reports that Kelbury's Tomas Venner was clearly unhappy at being substituted "
              "during the 3 - 1 win over Ostvale");

    // Only the story number changes; the goals and the opponent from the earlier set-up are used
    // again.
    item.story = 50;
    EXPECT_EQ(text(item, 1), "Tomas Venner shone in Kelbury's 3 - 1 win over Ostvale.");

    // Without a result (as the media manager sends it) both counts are 0 and story 26
    // reads as a draw; with no other side either, its name is left as it stands.
    MEDIA_PLAYER_FORM_NEWS angry;
    angry.setup(world->teams[0], player(), nullptr, nullptr, nullptr, 26, 0, nullptr, true);
    EXPECT_EQ(angry.team_goals, 0);
    EXPECT_EQ(angry.opponent_goals, 0);
    EXPECT_EQ(text(angry, 1),
              "Kelbury supporters are deeply unhappy after a recent spate of poor results and vented their "
              "feelings during the 0 - 0 draw against <%team#2-short>.");
}

TEST_F(PlayerFormNews, TheRecordsTheTextsNameAreLookedUpAndMissingOnesStayUnfilled)
{
    // Sums are compared as pounds show them.
    ASSERT_TRUE(CASH::set_currency(0));
    // Pairs of cases show what one input does. Story 12 with a value of 1,500,000 ends in 1.5M,
    // and with a value of 0 it keeps the <%cash#1> marker. Story 13 at age 31 speaks of an
    // experienced player, while the older-file test below gets another body for the same story at
    // 25.
    const struct
    {
        uint16_t story;
        uint8_t age;
        bool with_comp;
        bool with_money;
        const char *body;
    } cases[] = {
        {9, 25, false, false,
         "An article in today's edition of a local newspaper is reporting that all is not well between "
         "Kelbury's Tomas Venner and his manager Piet Harlan.\n\nThe report speculates that the full back's "
         "current spate of poor form is a result of this alleged conflict."},
        {13, 31, false, false,
         "A local newspaper is claiming that a first international cap is in the offing for Kelbury's Tomas "
         "Venner.\n\nThe experienced full back has been enjoying something of an indian summer and the "
         "clamour for Rune Okafor to select him is growing."},
        {16, 25, true, false,
         "Kelbury's Vellarian full back, Tomas Venner, has been tipped by a local newspaper to make a "
         "big impact during the forthcoming Vellarian Premier League in Vellaria."},
        // The competition names the nation; without it both stay.
        {33, 25, false, false,
         "A local newspaper has written off Vellaria's chances of retaining the <%comp#1> in "
         "<%nation#2>.\n\nThe article asserts that their major weakness is a lack of strength in depth, a "
         "factor which limits their ability to compete effectively with other teams."},
        {12, 25, false, true,
         "A local newspaper is reporting today that Kelbury's Tomas Venner is keen on making a move to "
         "Ostvale.\n\nThe article speculates that the deal could be worth upwards of \xA3" "1.5M."},
        {12, 25, false, false,
         "A local newspaper is reporting today that Kelbury's Tomas Venner is keen on making a move to "
         "Ostvale.\n\nThe article speculates that the deal could be worth upwards of <%cash#1>."},
        {36, 25, true, true,
         "A local newspaper are tipping big spending Kelbury to challenge strongly for the Vellarian Premier "
         "League title in the coming season."},
    };
    for (const auto &c : cases) {
        if (c.with_money) {
            player()->set_club_team(world->teams[0]);
            actual_player()->set_value(1500000);
        } else {
            // The value lives on the shared player, so it would carry over from the case before.
            // Without this reset the second story 12 case would still show the first one's 1.5M.
            actual_player()->set_value(0);
        }
        MEDIA_PLAYER_FORM_NEWS item;
        item.setup(world->teams[0], player(), nullptr, world->teams[1], nullptr, c.story, 0,
                   c.with_comp ? world->comp : nullptr, true);
        item.positions = POSITION_MASK(position_flags::defender);
        item.age = c.age;
        EXPECT_EQ(text(item, 1), c.body) << c.story;
    }

    // The club's spending this season, when its books are kept.
    world->clubs[0]->set_finance(new CLUB_FINANCE(world->clubs[0], 1000000));
    world->clubs[0]->get_finance()->pay_players_bought(4200000);
    MEDIA_PLAYER_FORM_NEWS spending;
    spending.setup(world->teams[0], player(), nullptr, nullptr, nullptr, 36, 0, world->comp, true);
    // Being the holders switches story 36 to the wording about retaining the title, which quotes
    // the spending. The case in the table above, without this condition, only calls the club big
    // spending and names no sum.
    spending.conditions[MEDIA_PLAYER_FORM_NEWS::holders] = 1;
    // The pound sign's escape stands in a literal of its own because a hex escape takes in every
    // hex digit that follows. Joined up, \xA3 and the 4 would be read as one character code.
    EXPECT_EQ(text(spending, 1), "After spending \xA3" "4.2M on new signings, Kelbury are widely expected to "
                                 "retain their Vellarian Premier League title in the coming season.");
    world->clubs[0]->set_finance(nullptr);
    MEDIA_PLAYER_FORM_NEWS no_books;
    no_books.setup(world->teams[0], player(), nullptr, nullptr, nullptr, 36, 0, world->comp, true);
    no_books.conditions[MEDIA_PLAYER_FORM_NEWS::holders] = 1;
    EXPECT_EQ(text(no_books, 1).substr(0, 24), "After spending <%cash#1>");
    // The currency was set for the whole program, so it is put back for whatever test runs next.
    CASH::reset_currency();
}

TEST_F(PlayerFormNews, AnOlderFileWithoutTheAgeReadsTwentyFive)
{
    MEDIA_PLAYER_FORM_NEWS young;
    fill(young, 13);
    young.age = 19;
    young.status_flag = 1;
    BYTE_STREAM out;
    ASSERT_TRUE(young.write(out));
    // A version 20 file ends before the age and the status flag.
    std::vector<uint8_t> older(out.bytes.begin(), out.bytes.end() - 2);
    BYTE_STREAM in(1, older);
    MEDIA_PLAYER_FORM_NEWS copy;
    // read goes by this global version number. It is put back before the result is asserted, since
    // a failed ASSERT leaves the test at once and would otherwise leave version 20 in force for
    // later tests.
    const uint16_t saved_version = news_stream_version;
    news_stream_version = 20;
    const bool read = copy.read(in);
    news_stream_version = saved_version;
    ASSERT_TRUE(read);
    // Ending exactly at the last byte shows that the reader did not look for the two dropped
    // fields. They come back as 25 and 0 although 19 and 1 were set on the item that was written.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(copy.age, 25);
    EXPECT_EQ(copy.status_flag, 0);
    EXPECT_EQ(text(copy, 1).substr(0, 38), "Kelbury's full back Tomas Venner is be");
    copy.story = 21;
    EXPECT_EQ(text(copy, 1).substr(0, 37), "Tomas Venner's recent starring perfor");
}

TEST_F(PlayerFormNews, StoriesWithoutTextGiveNone)
{
    for (uint16_t story : {0, 45, 47, 49, 77, 65535}) {
        MEDIA_PLAYER_FORM_NEWS item;
        // Set-up is done with an ordinary story and the number is swapped afterwards, so only the
        // text lookup meets the odd values. 45, 47 and 49 are gaps within 1 to 76; 0, 77 and 65535
        // lie outside that range.
        fill(item, 1);
        item.story = story;
        EXPECT_EQ(text(item, 0), "") << story;
        EXPECT_EQ(text(item, 1), "") << story;
    }
}

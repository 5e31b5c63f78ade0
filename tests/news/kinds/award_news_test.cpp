// The award news: the winners an item keeps, the wording for the winner's own club and
// for everyone else, a team award's chosen players, and the stream form.
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "report_capture.h"

#include "database/award_classification.h"
#include "database/clubs/reference_records.h"
#include "managers/awards/award_person.h"
#include "news/kinds/award_news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// One world serves the whole suite, with a player award at index 0 of its award table and a team
// award at index 4, so a change a test made to either would carry into later tests. Each test
// turns pairs of person and team numbers into a winners list, passes it to the item's setup with
// an award and the own-club flag, then examines the kept winners, the streamed bytes or the built
// text. Captured reports are cleared before each test, so a count of them covers that test alone.
class AwardNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        month_award = world_fixture::record_at<AWARD>(world->database, table_ids::awards, 0);
        month_award->long_name = "Vellarian Player of the Month";
        month_award->kind = award_kinds::player;
        team_award = new AWARD;
        world_fixture::put(world->database, table_ids::awards, team_award, 4);
        team_award->long_name = "Vellarian Team of the Season";
        team_award->kind = award_kinds::team;
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }
    void SetUp() override { clear_captured_reports(); }

    // The winners: each person with his club's first team, or none.
    struct WINNERS
    {
        // Each pair is a person number and a team number in the world, in order of placing; a
        // negative team number gives a null team, so {1, -1} is persons[1] without a team.
        explicit WINNERS(std::initializer_list<std::pair<int32_t, int32_t>> places)
        {
            for (const auto &[person, team] : places) {
                auto *winner = new AWARD_PERSON;
                winner->person = world->persons[person];
                winner->team = team < 0 ? nullptr : world->teams[team];
                list.add(winner);
            }
        }
        DEL_ARRAY<AWARD_PERSON *, int16_t> list;
    };

    // The expectation inside fails the test when build_text refuses, so a test that wants a
    // refusal has to call build_text itself. Part 0 is the headline and part 1 the body.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
    static AWARD *month_award;
    static AWARD *team_award;
};

NEWS_TEXT_WORLD *AwardNews::world = nullptr;
AWARD *AwardNews::month_award = nullptr;
AWARD *AwardNews::team_award = nullptr;

} // namespace

TEST_F(AwardNews, KeepsTheFirstThreeWinnersAndStreamsThem)
{
    const WINNERS five({{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}});
    AWARD_NEWS item;
    item.setup(five.list, month_award, 1);
    ASSERT_EQ(item.get_winners().get_count(), 3);
    EXPECT_EQ(item.get_winners().get(2)->person, world->persons[2]);
    EXPECT_NE(item.get_winners().get(0), five.list.get(0)) << "the item owns copies";

    BYTE_STREAM out;
    ASSERT_TRUE(item.write_kind_data(out));
    // The award's index, the flag, then the count.
    ASSERT_GE(out.bytes.size(), 5u);
    // Index 0 takes two bytes, the own-club flag 1 passed to setup takes one, and the kept count
    // of 3 is written low byte first as 03 00.
    EXPECT_EQ(std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + 5),
              (std::vector<uint8_t>{0x00, 0x00, 0x01, 0x03, 0x00}));
    EXPECT_EQ(out.bytes.size(), 5u + 3u * size_t(AWARD_PERSON::get_size()));
    news_text_fixture::check_catalogue_item(item, NEWS_ITEM::category_messages);

    // A count of more than three, or an award past the table, is refused.
    std::vector<uint8_t> four = out.bytes;
    // Byte 3 is the low byte of the count, so the stream now claims four winners.
    four[3] = 4;
    BYTE_STREAM too_many(1, four);
    AWARD_NEWS copy;
    EXPECT_FALSE(copy.read_kind_data(too_many));
    std::vector<uint8_t> no_award = out.bytes;
    // Byte 0 is the low byte of the award's index; 9 lies above 4, the highest index this suite
    // fills.
    no_award[0] = 9;
    BYTE_STREAM unknown(1, no_award);
    EXPECT_FALSE(copy.read_kind_data(unknown));
    EXPECT_EQ(copy.get_winners().get_count(), 0);
}

TEST_F(AwardNews, ThePlacingsAreWordedForTheRecipient)
{
    // The first winner's club is named only when own_club is 0 and he has a team. Lower placings
    // name the club whenever there is a team, even with own_club at 1: {1, 1} gives "Aldo Brisk of
    // Ostvale Rovers" and {1, -1} just "Aldo Brisk".
    const struct
    {
        const char *name;
        WINNERS *winners;
        uint8_t own_club;
        const char *body;
    } cases[] = {
        {"own club", new WINNERS({{0, 0}}), 1,
         "Tomas Venner has won the Vellarian Player of the Month award."},
        {"another club", new WINNERS({{0, 0}}), 0,
         "Kelbury Wanderers' Tomas Venner has won the Vellarian Player of the Month award."},
        {"another club, no team", new WINNERS({{0, -1}}), 0,
         "Tomas Venner has won the Vellarian Player of the Month award."},
        {"two winners", new WINNERS({{0, 0}, {1, 1}}), 1,
         "Tomas Venner has won the Vellarian Player of the Month award.\n\nAldo Brisk of Ostvale Rovers came "
         "second."},
        {"three winners", new WINNERS({{0, 0}, {1, -1}, {2, 0}}), 1,
         "Tomas Venner has won the Vellarian Player of the Month award.\n\nAldo Brisk came second, and Corin "
         "Maddox of Kelbury Wanderers came third."},
    };
    for (const auto &c : cases) {
        AWARD_NEWS item;
        item.setup(c.winners->list, month_award, c.own_club);
        EXPECT_EQ(text(item, 0), "Vellarian Player of the Month") << c.name;
        EXPECT_EQ(text(item, 1), c.body) << c.name;
        delete c.winners;
    }
}

TEST_F(AwardNews, ATeamAwardListsTheChosenPlayers)
{
    // Names follow the order of the list, and no clubs are given. In the last row {3, 1} is past
    // the three winners setup keeps, so the sentence ends with persons[1].
    const struct
    {
        WINNERS *winners;
        const char *body;
    } cases[] = {
        {new WINNERS({{0, 0}}), "Tomas Venner was selected in the Vellarian Team of the Season."},
        {new WINNERS({{0, 0}, {2, 0}}),
         "Tomas Venner and Corin Maddox were selected in the Vellarian Team of the "
         "Season."},
        {new WINNERS({{0, 0}, {2, 0}, {1, 1}, {3, 1}}),
         "Tomas Venner, Corin Maddox and Aldo Brisk were selected in the Vellarian Team of the Season."},
    };
    for (const auto &c : cases) {
        AWARD_NEWS item;
        item.setup(c.winners->list, team_award, 1);
        EXPECT_EQ(text(item, 1), c.body);
        delete c.winners;
    }
}

TEST_F(AwardNews, NoAwardNoText)
{
    AWARD_NEWS item;
    const WINNERS one({{0, 0}});
    // The 0 passed here differs from the 1 a new item holds, so the check on own_club below shows
    // that setup stopped before storing the flag.
    item.setup(one.list, nullptr, 0);
    EXPECT_EQ(count_captured_reports("AWARD_NEWS::setup - Null award"), 1);
    EXPECT_EQ(item.get_winners().get_count(), 0);
    EXPECT_EQ(item.own_club, 1) << "nothing changed";
    for (int32_t part : {0, 1}) {
        // Starting with text in the string shows that a refused build also empties it.
        RAW_STRING output("stale");
        EXPECT_FALSE(item.build_text(nullptr, output, part));
        EXPECT_TRUE(output.is_empty());
    }
    EXPECT_TRUE(item.concerns_team(nullptr) == false);
    // A refused setup does not spoil the item: a second call with an award fills it, and the
    // winner's team is then recognised.
    item.setup(one.list, month_award, 0);
    EXPECT_TRUE(item.concerns_team(world->teams[0]));
    EXPECT_FALSE(item.concerns_team(world->teams[1]));
}

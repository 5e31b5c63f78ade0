// The competition win report: the texts by win kind and grades with the board's sentence,
// the ground of a club team and of a national team, and the stream form.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "media_world.h"

#include "competitions/comp.h"
#include "news/kinds/comp_win_news.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Checks the report of a won competition: how the win kind, the two grades and the board's
// sentence choose its words, which ground it names, and what survives streaming. The tests share
// one world built for the suite, in which team 0 has a ground, team 2 has none and a fallback
// stadium stands ready. Most items come from win(), which runs setup with the world's competition
// and manager, and text() then builds the headline or the body.
class CompWinNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        fallback = news_text_fixture::add_fallback_stadium(*world);
        // Both grounds are set on purpose: the tests need team 0 at a known stadium and team 2
        // without one, whatever the shared world starts with.
        world->teams[0]->set_stadium(world->stadium);
        world->teams[2]->set_stadium(nullptr);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // Mind the order: this helper takes achievement before surprise, while setup takes surprise
    // before achievement, and the call inside swaps them. A null team stands for team 0, so an
    // item with no team has to be set up directly.
    static std::unique_ptr<COMP_WIN_NEWS> win(uint8_t kind, uint8_t achievement, uint8_t surprise,
                                              uint8_t board, int16_t number = 0, TEAM_BASE *team = nullptr)
    {
        auto item = std::make_unique<COMP_WIN_NEWS>();
        item->setup(team ? team : world->teams[0], world->comp, world->persons[4], kind, surprise,
                    achievement, board, number);
        return item;
    }

    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
    static STADIUM *fallback;
};

NEWS_TEXT_WORLD *CompWinNews::world = nullptr;
STADIUM *CompWinNews::fallback = nullptr;

// The body for kind 1 with both grades at 4, without the board's sentence. Two tests append their
// own ending to it, so a change in this text shows up in both.
const std::string statue_body =
    "Kelbury fans are absolutely ecstatic after their boss Piet Harlan beat all the odds to bring them glory "
    "in "
    "the Vellarian Premier League.\n\nOne fans' spokesperson was heard to remark that Harlan had performed "
    "miracles with the Kelbury team and they would be looking to dedicate a statue to him outside Harrow "
    "Lane.";

} // namespace

TEST_F(CompWinNews, TheGradesPickTheTextsAndTheBoardSentenceCloses)
{
    const auto ecstatic = win(1, 4, 4, 4);
    EXPECT_EQ(text(*ecstatic, 0), "Kelbury fans ecstatic");
    EXPECT_EQ(text(*ecstatic, 1),
              statue_body +
                  "\n\nKelbury board members were spotted celebrating amongst the fans after winning the "
                  "competition.");

    // The number's meaning depends on the win kind: for kind 2 it is the count of wins in a row,
    // here 3, and for kind 3 below it is the year of the last win, 1987.
    const auto run_of_three = win(2, 2, 4, 1, 3);
    EXPECT_EQ(text(*run_of_three, 0), "3 times in a row for Kelbury");
    EXPECT_NE(text(*run_of_three, 1).find("won the Vellarian Premier League 3 times in a row."),
              std::string::npos);

    const auto since = win(3, 3, 2, 2, 1987);
    EXPECT_EQ(text(*since, 0), "Harlan making history at Kelbury");
    EXPECT_NE(text(*since, 1).find("having not won the competition since 1987."), std::string::npos);

    // The outsiders' plain win names the competition.
    const auto outsiders = win(1, 1, 4, 0);
    EXPECT_EQ(
        text(*outsiders, 1),
        "Delight was on the faces of Kelbury fans everywhere tonight as Piet Harlan and his team lifted the "
        "Vellarian Premier League.\n\nOne fan spoke for everyone when he declared that Harlan was the prime "
        "reason for the team's success.");
}

TEST_F(CompWinNews, TheBoardSentenceStandsAloneWithoutATemplate)
{
    // The board's sentence does not depend on the rest: 1 to 3 add one here, 0 and 5 add none. Win
    // kinds 0 and 4, achievement 5 and surprise 0 or 5 have no template, so the headline is empty
    // and the body is the board's sentence alone, still with its leading blank line, or nothing.
    const struct
    {
        uint8_t kind, achievement, surprise, board;
        const char *headline;
        const char *body;
    } cases[] = {
        {1, 4, 4, 0, "Kelbury fans ecstatic", ""},
        {1, 4, 4, 3, "Kelbury fans ecstatic",
         "\n\nA prominent member of the Kelbury board could not contain his delight following the team's "
         "triumph."},
        {1, 4, 4, 5, "Kelbury fans ecstatic", ""},
        {1, 4, 0, 1, "",
         "\n\nIn a statement released to the press, the Kelbury board have also stated that they are pleased "
         "with "
         "winning the competition."},
        {0, 4, 4, 2, "",
         "\n\nThe Kelbury board have also revealed to the gathering journalists that they are happy with "
         "winning "
         "the competition."},
        {4, 4, 4, 0, "", ""},
        {1, 5, 4, 0, "", ""},
        {1, 4, 5, 0, "", ""},
    };
    for (const auto &c : cases) {
        const auto item = win(c.kind, c.achievement, c.surprise, c.board);
        const std::string label = std::to_string(c.kind) + "/" + std::to_string(c.achievement) + "/" +
                                  std::to_string(c.surprise) + "/" + std::to_string(c.board);
        EXPECT_EQ(text(*item, 0), c.headline) << label;
        const std::string body = text(*item, 1);
        // Only 1/4/4 has the statue text in front; for these rows the body column holds just the
        // ending.
        if (c.kind == 1 && c.achievement == 4 && c.surprise == 4)
            EXPECT_EQ(body, statue_body + c.body) << label;
        else
            EXPECT_EQ(body, c.body) << label;
    }
}

TEST_F(CompWinNews, ANationalTeamOrAGroundlessClubTeamStandsAtTheStandInGround)
{
    EXPECT_EQ(win(1, 4, 4, 1)->stadium, world->stadium);
    TEAM national(TEAM_BASE::first_team, world->nations[0], 0);
    national.set_national(true);
    // The national team is given a real ground so that the check below proves it is passed over:
    // the fallback is used because the team is national, not because its ground is missing.
    national.set_stadium(world->stadium);
    const auto national_win = win(1, 1, 4, 1, 0, &national);
    EXPECT_EQ(national_win->stadium, fallback);
    EXPECT_EQ(win(1, 4, 4, 1, 0, world->teams[2])->stadium, fallback);
    // The fallback is an ordinary stadium with a name, so the sentence still reads well. The
    // temporary item lives until the end of the whole statement, which keeps the reference passed
    // to text() valid.
    EXPECT_NE(text(*win(1, 4, 4, 1, 0, world->teams[2]), 1).find("a statue to him outside Unknown Stadium."),
              std::string::npos);

    EXPECT_TRUE(national_win->concerns_team(&national));
    EXPECT_FALSE(national_win->concerns_team(world->teams[0]));
    EXPECT_TRUE(win(1, 4, 4, 1)->concerns_team(world->teams[0]));
}

TEST_F(CompWinNews, TheNineFieldsStreamAndMissingRecordsLeaveTheirPlaceholders)
{
    // The five numbers differ from one another (kind 2, achievement 3, surprise 1, board 4, number
    // 5), so two fields swapped in setup, write or read would show.
    const auto full = win(2, 3, 1, 4, 5);
    news_text_fixture::check_catalogue_item(*full, NEWS_ITEM::category_media);
    BYTE_STREAM out;
    ASSERT_TRUE(full->write(out));
    BYTE_STREAM in(1, out.bytes);
    COMP_WIN_NEWS copy;
    ASSERT_TRUE(copy.read(in));
    // Nothing may be left over: a field that is written but not read would be caught here.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(copy.team, world->teams[0]);
    EXPECT_EQ(copy.comp, world->comp);
    EXPECT_EQ(copy.manager, world->persons[4]);
    EXPECT_EQ(copy.win_kind, 2);
    EXPECT_EQ(copy.surprise_grade, 1);
    EXPECT_EQ(copy.achievement_grade, 3);
    EXPECT_EQ(copy.board_sentence, 4);
    EXPECT_EQ(copy.number, 5);
    EXPECT_EQ(copy.stadium, world->stadium);

    COMP_WIN_NEWS bare;
    // All three records are null and the number is negative; both have to survive the stream,
    // nulls as nulls and -2 with its sign.
    bare.setup(nullptr, nullptr, nullptr, 1, 3, 3, 0, -2);
    BYTE_STREAM bare_out;
    ASSERT_TRUE(bare.write(bare_out));
    BYTE_STREAM bare_in(1, bare_out.bytes);
    COMP_WIN_NEWS bare_copy;
    ASSERT_TRUE(bare_copy.read(bare_in));
    EXPECT_EQ(bare_copy.team, nullptr);
    EXPECT_EQ(bare_copy.comp, nullptr);
    EXPECT_EQ(bare_copy.manager, nullptr);
    EXPECT_EQ(bare_copy.number, -2);
    EXPECT_EQ(bare_copy.stadium, fallback);
    // The template is still chosen by kind and grades. With no person or team to insert, the
    // placeholders stay in the text as written, and the build does not fail.
    EXPECT_EQ(text(bare_copy, 0), "<%person#1-surname> brings glory to <%team#1-short>");
    EXPECT_TRUE(has_placeholder(text(bare_copy, 1)));
}

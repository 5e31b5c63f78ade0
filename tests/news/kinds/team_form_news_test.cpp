// The team form report: the season paragraphs and their keys, the headline and result
// paragraph of a run and of the board's reaction, the scorer's sentence, the set-up and the
// stream form, older streams included.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "media_world.h"

#include "competitions/comp.h"
#include "news/kinds/team_form_news.h"
#include "news/kinds/team_form_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// One world is built for the whole suite, and the tests share it through a static pointer.
// Whatever a test changes on a team or a person is still there for the next one, so the tests set
// their special cases on the news items instead.
class TeamFormNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        news_text_fixture::add_fallback_stadium(*world);
        world->teams[0]->set_stadium(world->stadium);
        world->teams[2]->set_stadium(nullptr);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // Builds the report from the view of team 0 against team 1, so goals are team 0's own and
    // against are the opponent's, home or away. With report(0, 1, 4, 2, 5), team 0 lost by one
    // goal, result code 4, while run code 2 claims a winning run of 5. The goal minute is fixed at
    // 57, which the scorer and stream tests rely on.
    static std::unique_ptr<TEAM_FORM_NEWS> report(uint8_t goals, uint8_t against, uint8_t result, uint8_t run,
                                                  int32_t length, uint16_t reaction = 0,
                                                  PERSON *scorer = nullptr, uint32_t goal = 0,
                                                  uint8_t away = 0)
    {
        auto item = std::make_unique<TEAM_FORM_NEWS>();
        item->setup(world->teams[0], world->teams[1], goals, against, away, result, run, length,
                    FIXTURE_NAME(world->comp, nullptr, nullptr, nullptr), 1, 0, 0, reaction, scorer, goal,
                    57);
        return item;
    }

    // Part 0 is the headline and part 1 the body. The build must succeed even where a test expects
    // an empty text, so an empty headline here means a successful build that wrote nothing.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static std::unique_ptr<TEAM_FORM_NEWS> read_back(const std::vector<uint8_t> &bytes, uint16_t version)
    {
        BYTE_STREAM in(1, bytes);
        auto copy = std::make_unique<TEAM_FORM_NEWS>();
        // The reader takes the version from a global, not from the stream. It is set just before
        // the read and put back right after it, before the checks, so that a failing check cannot
        // leave an old version behind for later reads.
        news_stream_version = version;
        const bool read = copy->read(in);
        news_stream_version = current_news_stream_version;
        EXPECT_TRUE(read) << version;
        // Reaching the end matters as much as the read itself. A reader that skips a field of this
        // version would leave bytes over and could still report success.
        EXPECT_TRUE(in.at_end()) << version;
        return copy;
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *TeamFormNews::world = nullptr;

} // namespace

// Checks the whole table of season texts, since a wrong key would only show when its particular
// situation came up. Each index from 0 up to the count is tested for shape, placeholders and
// uniqueness.
TEST(TeamFormTexts, EveryKeyIsTwoParagraphsWithOnlyTheSeasonPlaceholders)
{
    // These are the names a season text may use, without their brackets. A new placeholder in the
    // texts has to be added here as well as being filled in by the report.
    const std::set<std::string> allowed = {"team#1-nickname", "string#1", "stadium#1", "person#1"};
    const std::regex placeholder("<%([^>]*)>");
    std::set<std::string> keys;
    for (int32_t i = 0; i < team_form_texts::situation_count; ++i) {
        const char *key = team_form_texts::get_situation(i);
        ASSERT_NE(key, nullptr) << i;
        const std::string text = key;
        // The first blank line divides the two paragraphs. After it no further line break may
        // follow, and neither half may be empty: the split must lie past position 0 and end before
        // the text does.
        const size_t split = text.find("\n\n");
        ASSERT_NE(split, std::string::npos) << i;
        EXPECT_EQ(text.find('\n', split + 2), std::string::npos) << i << ": two paragraphs only";
        EXPECT_GT(split, 0u) << i;
        EXPECT_LT(split + 2, text.size()) << i;
        // Walks through the placeholders in the text. Capture 1 is the name between the opening
        // and closing marks, which is what the allowed set holds, while capture 0 is the whole
        // placeholder for the failure message.
        for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
            EXPECT_TRUE(allowed.count((*it)[1])) << i << ": " << (*it)[0];
        EXPECT_NE(text.find("<%team#1-nickname>"), std::string::npos) << i;
        keys.insert(text);
    }
    // The set drops duplicates, so its size equals the count only when no two situations share a
    // text.
    EXPECT_EQ(keys.size(), size_t(team_form_texts::situation_count)) << "one key per situation";
    // The indexes just outside the table, -1 and the count itself, give null instead of reading
    // beyond its ends.
    EXPECT_EQ(team_form_texts::get_situation(-1), nullptr);
    EXPECT_EQ(team_form_texts::get_situation(team_form_texts::situation_count), nullptr);
}

// Expectation and standing each take one of eight codes. That makes 64 combinations, less the two
// of 3 with 10, which leaves 62 pairs with templates of their own.
TEST(TeamFormTexts, TheCodePairsFindTheirTemplatesAndOthersNone)
{
    std::set<int32_t> pairs;
    for (uint8_t e : {0, 3, 4, 5, 6, 7, 10, 11})
        for (uint8_t s : {0, 3, 4, 5, 6, 7, 10, 11})
            if (!((e == 3 && s == 10) || (e == 10 && s == 3)))
                pairs.insert(team_form_texts::find_pair(e, s));
    // Together these three checks prove a numbering without gaps. There are pair_count distinct
    // values, the lowest is 0 and the highest is pair_count - 1, so a pair that was not found, or
    // two that shared a number, would break at least one of them.
    EXPECT_EQ(pairs.size(), size_t(team_form_texts::pair_count));
    EXPECT_EQ(*pairs.begin(), 0);
    EXPECT_EQ(*pairs.rbegin(), team_form_texts::pair_count - 1);
    // The rows are the two excluded pairs, then a code outside the eight on either side, then a
    // run group and a phase one step outside their ranges. Groups 0 to 3 and phases 0 to 2 are the
    // valid ones, as the lookup of group 3, phase 2 below shows.
    const struct
    {
        uint8_t expectation, standing;
        int32_t run_group, phase;
    } none[] = {{3, 10, 0, 0}, {10, 3, 0, 0}, {1, 0, 0, 0}, {0, 8, 0, 0},
                {0, 0, 4, 0},  {0, 0, -1, 0}, {0, 0, 0, 3}, {0, 0, 0, -1}};
    for (const auto &c : none)
        EXPECT_EQ(team_form_texts::find_situation(c.expectation, c.standing, c.run_group, c.phase), nullptr)
            << int(c.expectation) << "/" << int(c.standing) << "/" << c.run_group << "/" << c.phase;
    // The title favourites on top of the table keep their texts whole.
    EXPECT_STREQ(
        team_form_texts::find_situation(0, 0, 3, 2),
        "{upper}<%team#1-nickname>{s} recent defeat, their first in a long while, has had managers of their "
        "closest rivals hoping that it could undermine the club's title aspirations.\n\nThough "
        "<%team#1-nickname> remain top of the table,their main competitors are hoping this single result "
        "could unsettle the team in the run-in to the end of the season.");
    // Every other pair joins the run's paragraph with the pair's own.
    const std::string relegation_favourites_top = team_form_texts::find_situation(5, 0, 2, 1);
    // Both situations have run group 2 and phase 1 but different pairs. The second text is cut to
    // the length of the first one's opening paragraph, so equality means that both begin with the
    // same run paragraph.
    EXPECT_EQ(relegation_favourites_top.substr(0, relegation_favourites_top.find("\n\n")),
              std::string(team_form_texts::find_situation(7, 7, 2, 1))
                  .substr(0, relegation_favourites_top.find("\n\n")));
    // With the opening shared, the whole texts can differ only in what comes after it, which is
    // the paragraph belonging to the pair.
    EXPECT_NE(relegation_favourites_top, team_form_texts::find_situation(7, 7, 2, 1));
}

// The body is the result paragraph followed by the season paragraph, and either can drop out
// without the other. Texts are built from the item's fields at each call, so codes changed after
// the set-up take effect.
TEST_F(TeamFormNews, ARunReportTellsTheRunAndTheSeason)
{
    const auto winning = report(3, 0, 1, 2, 5);
    EXPECT_EQ(text(*winning, 0), "Wanderers smash Ostvale as run goes on");
    EXPECT_EQ(
        text(*winning, 1),
        "Kelbury Wanderers have won 3 - 0 against Ostvale Rovers to take them to 5 straight wins in the "
        "league.\n\nThis fantastic start to the season has seen Wanderers rise quickly to the top of the "
        "table.\n\nFans of the club will be hoping that the team can maintain their fine form to reaffirm "
        "their status as title favourites.");

    // A defeat cannot continue a winning run: no headline, and the paragraph that says so.
    const auto muddled = report(0, 1, 4, 2, 5);
    EXPECT_EQ(text(*muddled, 0), "");
    const std::string invalid = "Kelbury Wanderers lost to Ostvale Rovers with invalid run_description.\n\n";
    // Only the opening is compared, because what follows it is not the concern of this case.
    EXPECT_EQ(text(*muddled, 1).substr(0, invalid.size()), invalid);

    // No season paragraph without a run, for a pair without templates, or for an unknown run.
    const auto no_run = report(2, 1, 2, 5, 0);
    EXPECT_EQ(text(*no_run, 1),
              "Kelbury Wanderers beat Ostvale Rovers 2 - 1 to record their first league win in 0 "
              "games.\n\n");
    // The result and run codes are those of the case above, but the run is now 4 long. Only the
    // pair of 3 and 10, which has no templates, keeps the season paragraph away. The result
    // paragraph still ends in its blank line.
    auto off_table = report(2, 1, 2, 5, 4);
    off_table->expectation_code = 3;
    off_table->standing_code = 10;
    EXPECT_EQ(text(*off_table, 1),
              "Kelbury Wanderers beat Ostvale Rovers 2 - 1 to record their first league win in 4 "
              "games.\n\n");
    const auto unknown_run = report(1, 1, 3, 7, 4);
    EXPECT_EQ(text(*unknown_run, 1),
              "Kelbury Wanderers drew with Ostvale Rovers with invalid run_description.\n\n");
    // An unknown result goes further than an unknown run: there is no headline and not even a
    // sentence saying so, hence the search for the team's name, which any result sentence would
    // contain.
    const auto unknown_result = report(1, 1, 6, 1, 4);
    EXPECT_EQ(text(*unknown_result, 0), "");
    EXPECT_EQ(text(*unknown_result, 1).find("Kelbury"), std::string::npos);

    // A phase past the middle is late; the season paragraph names the manager and ground.
    auto late = report(0, 2, 4, 3, 6);
    late->expectation_code = 10;
    late->standing_code = 5;
    late->season_phase = 9;
    EXPECT_EQ(text(*late, 0), "Kelbury's poor form continues");
    EXPECT_EQ(
        text(*late, 1),
        "Kelbury Wanderers lost to Ostvale Rovers 2 - 0 as they continued their run of 6 games without a "
        "league win.\n\nA poor run this late in the season is the last thing Wanderers needed, and Piet "
        "Harlan knows that the time to put it right is running out.\n\nExpected to challenge for continental "
        "football, Wanderers are instead in the relegation zone, and a local newspaper reports mounting "
        "anger "
        "among the fans.");
}

// With no result, run or length, the body is the board's paragraph alone. The flags combine a mood
// with a rivalry: 0x48 is 0x40 for arch rivals plus 0x08 for delight, and 0xC2 is 0x80, 0x40 and
// 0x02, where arch rivals win over plain rivals.
TEST_F(TeamFormNews, TheBoardsReactionPicksTheHeadlineAndSentence)
{
    const struct
    {
        uint16_t flags;
        bool chairman;
        const char *headline;
        const char *body;
    } cases[] = {
        {0x48, false, "Wanderers board delighted with win over arch rivals",
         "A prominent member of the Kelbury Wanderers board revealed to the gathering media that he was "
         "thoroughly "
         "delighted with the 2 - 0 win over arch rivals Ostvale Rovers.\n\n"},
        {0x48, true, "Wanderers board delighted with win over arch rivals",
         "Kelbury Wanderers chairman Rune Okafor could not hide his delight following his team's 2 - 0 win "
         "over "
         "arch rivals Ostvale Rovers.\n\n"},
        {0x81, false, "Wanderers board extremely disappointed",
         "The Kelbury Wanderers board were extremely disappointed with the 2 - 0 defeat against rivals "
         "Ostvale "
         "Rovers.\n\n"},
        {0x01, true, "Wanderers board extremely disappointed",
         "The Kelbury Wanderers board were extremely disappointed with the 2 - 0 defeat against Ostvale "
         "Rovers.\n\n"},
        {0x41, true, "Wanderers board unhappy at derby loss",
         "Kelbury Wanderers were humiliated 2 - 0 by their arch rivals Ostvale Rovers.\n\nWanderers' "
         "chairman Rune "
         "Okafor stated this performance was unacceptable and that he wanted to see a marked improvement in "
         "the "
         "next few games.\n\n"},
        {0xA0, true, "Wanderers board pleased with win over rivals",
         "Following Kelbury Wanderers' 2 - 0 win over Ostvale Rovers, Kelbury's chairman Rune Okafor "
         "expressed his "
         "pleasure at beating their rivals.\n\n"},
        {0x20, false, "Kelbury board pleased with win over Rovers",
         "A spokesman for Kelbury Wanderers revealed to the gathering media that the board were pleased with "
         "the "
         "2 - 0 win over Ostvale Rovers.\n\n"},
        // Delight is tested before disappointment; the chairman is not asked of disappointment.
        {0x0A, false, "Wanderers board delighted at win over Ostvale",
         "A prominent member of the Kelbury Wanderers board revealed to the gathering media that he was "
         "thoroughly "
         "delighted with the 2 - 0 win over Ostvale Rovers.\n\n"},
        {0xC2, true, "Kelbury board disappointed to lose to arch rivals",
         "The Kelbury Wanderers board were disappointed with the 2 - 0 defeat against arch rivals Ostvale "
         "Rovers.\n\n"},
        // Rival flags alone name no reaction.
        {0x40, true, "", ""},
    };
    for (const auto &c : cases) {
        // The goals are 2 and 0 in each case, even where the text tells of a defeat. Whether it
        // reads as a win or a defeat follows from the mood flag, not from the goals.
        auto item = report(2, 0, 0, 0, 0, c.flags);
        // Set after the set-up because the club has no chairman of its own. Null chooses the
        // wording with a spokesman or a board member in the cases of delight and pleasure.
        item->chairman = c.chairman ? world->persons[5] : nullptr;
        EXPECT_EQ(text(*item, 0), c.headline) << c.flags;
        EXPECT_EQ(text(*item, 1), c.body) << c.flags;
    }
}

// The opening depends on the goals first: with a single goal it is the only goal, even when the
// move flag is set. From two goals on, the move flag decides between rounding off a good move and
// scoring the best goal.
TEST_F(TeamFormNews, TheScorersSentenceOpensByTheGoalsAndTheMove)
{
    constexpr uint32_t header = 0x42001;
    constexpr uint32_t move = TEAM_FORM_NEWS::team_move_goal;
    const struct
    {
        uint8_t goals;
        uint32_t flags;
        const char *sentence;
    } cases[] = {
        {1, header | move,
         "Tomas Venner scored Kelbury Wanderers' only goal with a powerful close range header on 57 "
         "minutes.\n\n"},
        {2, header | move,
         "Tomas Venner rounded off a good Kelbury move with a powerful close range header on 57 "
         "minutes.\n\n"},
        {2, header,
         "Tomas Venner scored Kelbury Wanderers' best goal with a powerful close range header on 57 "
         "minutes.\n\n"},
    };
    for (const auto &c : cases) {
        const auto item = report(c.goals, 0, 0, 0, 0, TEAM_FORM_NEWS::pleased, world->persons[0], c.flags);
        const std::string body = text(*item, 1);
        // The goals are an 8-bit number, which std::to_string widens to an integer, so it gives
        // the digit. Appending the value itself to the string would add a character with that
        // code.
        const std::string opening =
            "A spokesman for Kelbury Wanderers revealed to the gathering media that the "
            "board were pleased with the " +
            std::to_string(c.goals) + " - 0 win over Ostvale Rovers.\n\n";
        // The whole body is compared, which also fixes the order: the board's paragraph first,
        // then the scorer's sentence.
        EXPECT_EQ(body, opening + c.sentence) << c.flags;
    }
}

TEST_F(TeamFormNews, TheSetUpFindsTheManagerGroundScoreLineAndChairman)
{
    // The away flag is the last argument. Team 0 scored 1 and conceded 3 away, so the score line
    // holds 3 and 1, the home side's goals first, while its team remains the reporting one.
    const auto away = report(1, 3, 4, 4, 3, 0, nullptr, 0, 1);
    EXPECT_EQ(away->team_manager, world->persons[4]);
    EXPECT_EQ(away->stadium, world->stadium);
    EXPECT_EQ(away->scoreline.first, 3);
    EXPECT_EQ(away->scoreline.second, 1);
    EXPECT_EQ(away->scoreline.team, world->teams[0]);
    EXPECT_EQ(away->chairman, nullptr) << "the club has no chairman";
    EXPECT_EQ(away->status(), NEWS_ITEM::no_response);

    // A side without a ground of its own stands at the stand-in ground.
    auto grounded = std::make_unique<TEAM_FORM_NEWS>();
    // Team 2 lost its stadium in the suite's set-up, so the item has to look elsewhere. The null
    // check must stop the test here, because the next line reads through the pointer.
    grounded->setup(world->teams[2], world->teams[0], 0, 0, 0, 3, 3, 2, FIXTURE_NAME(), 2, 0, 0, 0, nullptr,
                    0, 0);
    ASSERT_NE(grounded->stadium, nullptr);
    EXPECT_EQ(grounded->stadium->get_unique_id(), media_news::fallback_stadium_id);

    // Both sides of the match count as concerned, not only the one the report is about. Null
    // matches nobody.
    EXPECT_TRUE(away->concerns_team(world->teams[0]));
    EXPECT_TRUE(away->concerns_team(world->teams[1]));
    EXPECT_FALSE(away->concerns_team(world->teams[2]));
    EXPECT_FALSE(away->concerns_team(nullptr));
}

TEST_F(TeamFormNews, TheItemStreamsAndOlderStreamsLackTheLaterFields)
{
    // This item fills the later fields, so that a lost one shows as a difference. The plain run
    // report is checked beside it, for the path where there is no scorer or chairman to write.
    auto full =
        report(1, 0, 2, 0, 0, TEAM_FORM_NEWS::delighted | TEAM_FORM_NEWS::rival, world->persons[0], 0x42001);
    full->chairman = world->persons[5];
    news_text_fixture::check_catalogue_item(*full, NEWS_ITEM::category_media);
    news_text_fixture::check_catalogue_item(*report(3, 0, 1, 2, 5), NEWS_ITEM::category_media);

    BYTE_STREAM out;
    ASSERT_TRUE(full->write(out));
    const auto copy = read_back(out.bytes, current_news_stream_version);
    // Teams and persons are compared as pointers: the copy must refer to the same objects in the
    // world, not to others that look alike.
    EXPECT_EQ(copy->team, world->teams[0]);
    EXPECT_EQ(copy->opponent, world->teams[1]);
    EXPECT_EQ(copy->board_reaction, TEAM_FORM_NEWS::delighted | TEAM_FORM_NEWS::rival);
    EXPECT_EQ(copy->scorer, world->persons[0]);
    EXPECT_EQ(copy->goal_description, 0x42001u);
    EXPECT_EQ(copy->goal_minute, 57);
    EXPECT_EQ(copy->team_manager, world->persons[4]);
    EXPECT_EQ(copy->chairman, world->persons[5]);
    EXPECT_EQ(text(*copy, 1), text(*full, 1));

    // The tail each older version lacks: the chairman from 15, the manager from 14, the
    // reaction and the goal (2 + person + 4 + 1 bytes) from 12.
    BYTE_STREAM person;
    ASSERT_TRUE(transfer_news::write_person(person, world->persons[0]));
    // The size of a person is measured rather than written down, so the cuts follow the person
    // format. One size serves for the scorer, the manager and the chairman alike.
    const size_t person_size = person.bytes.size();
    const struct
    {
        uint16_t version;
        size_t cut;
    } versions[] = {{14, person_size}, {13, 2 * person_size}, {11, 2 * person_size + 7 + person_size}};
    // An older stream is made by cutting the end off a current one. With a person of p bytes,
    // version 14 loses p, version 13 loses 2p, and version 11 loses 3p + 7. This works only while
    // new fields are written last, so a field added later needs its size in each of these cuts.
    for (const auto &v : versions) {
        std::vector<uint8_t> older(out.bytes.begin(), out.bytes.end() - std::ptrdiff_t(v.cut));
        const auto old = read_back(older, v.version);
        EXPECT_EQ(old->chairman, nullptr) << v.version;
        EXPECT_EQ(old->team_manager, v.version >= 14 ? world->persons[4] : nullptr) << v.version;
        // The goal fields arrive with version 12, so the streams of 14 and 13 keep them and that
        // of 11 reads them as null and 0.
        const bool has_goal = v.version >= 12;
        EXPECT_EQ(old->board_reaction, has_goal ? full->board_reaction : 0) << v.version;
        EXPECT_EQ(old->scorer, has_goal ? world->persons[0] : nullptr) << v.version;
        EXPECT_EQ(old->goal_description, has_goal ? 0x42001u : 0u) << v.version;
        EXPECT_EQ(old->goal_minute, has_goal ? 57 : 0) << v.version;
        // The expectation code lies ahead of the cut tail and must come through in all three
        // versions.
        EXPECT_EQ(old->expectation_code, full->expectation_code) << v.version;
    }
}

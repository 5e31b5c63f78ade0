// The match summary: the report table and its keys, the report and the piece on the star
// player as the reader sees them, the stream form, and the media's score-line phrase.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "media_world.h"

#include "competitions/comp.h"
#include "managers/media_manager.h"
#include "news/kinds/match_report_texts.h"
#include "news/kinds/match_summary_news.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Builds both forms of the match item, the report chosen by codes and the piece on one player,
// with helpers that fill the long argument list of setup. The world is shared by the suite, so
// what one test adds to it stays for the next.
class MatchSummaryNews : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // These are team 1 and team 2 of the item, not the venue: in a report with the away flag set,
    // home() is the side that travels.
    static TEAM_BASE *home() { return world->teams[0]; }
    static TEAM_BASE *visitors() { return world->teams[1]; }
    static PERSON *star() { return world->persons[0]; }

    // A false result from build_text fails the test, so an empty string expected below means a
    // text built successfully with nothing in it.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    // A report on team 1's match against team 2 with the codes given.
    static std::unique_ptr<MATCH_SUMMARY_NEWS> report(int8_t goals1, int8_t goals2, uint8_t away, uint8_t result,
                                     uint8_t expectation, uint8_t performance, STADIUM *stadium)
    {
        auto item = std::make_unique<MATCH_SUMMARY_NEWS>();
        // Goals are given from team 1's side whatever the venue. The 1 before the null player sets
        // this form apart from the piece, which passes 0 there.
        item->setup(home(), visitors(), goals1, goals2, away, result, expectation, performance, stadium,
                   FIXTURE_NAME(world->comp, nullptr, nullptr, nullptr), 0, nullptr, nullptr, 0, 0, 0, 0, nullptr,
                   1, nullptr, 0, 0, 0);
        return item;
    }

    // A piece on the star of team 1's home match.
    static std::unique_ptr<MATCH_SUMMARY_NEWS> piece(int8_t goals1, int8_t goals2, PERSON *player, uint8_t rating,
                                    uint8_t event, uint8_t minute = 0, int32_t detail = 0, uint8_t goals = 0,
                                    uint32_t flags = 0)
    {
        auto item = std::make_unique<MATCH_SUMMARY_NEWS>();
        // The four zeros after the goals are away, result, expectation and performance: a piece
        // needs none of the codes a report is looked up by.
        item->setup(home(), visitors(), goals1, goals2, 0, 0, 0, 0, world->stadium, FIXTURE_NAME(), 0, nullptr,
                   nullptr, 0, minute, detail, flags, nullptr, 0, player, rating, goals, event);
        return item;
    }

    // Sends an item through its bytes and back by way of the registry, so the copy is made from
    // the type id alone, as for an item whose type the reader does not know beforehand.
    template <class KIND> static std::unique_ptr<KIND> copy_of(const KIND &item)
    {
        BYTE_STREAM out;
        // The id goes in front because the reader must know it to create the right object before
        // that object can read the rest.
        EXPECT_TRUE(out.write_unsigned_short(item.type_id()));
        EXPECT_TRUE(item.write(out));
        BYTE_STREAM in(1, out.bytes);
        uint16_t id = 0;
        EXPECT_TRUE(in.read_short(id));
        std::unique_ptr<NEWS_ITEM> copy(create_news_item(id));
        // The && keeps read from being called when the registry returns no object.
        EXPECT_TRUE(copy && copy->read(in));
        EXPECT_TRUE(in.at_end());
        // Ownership passes from the base pointer to the concrete one. If the registry made another
        // type the cast gives null, which the caller has to check.
        return std::unique_ptr<KIND>(dynamic_cast<KIND *>(copy.release()));
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *MatchSummaryNews::world = nullptr;

} // namespace

// Checks the raw templates without a world, so a bad placeholder is found even in a row no other
// test selects.
TEST(MatchReportTexts, EveryBodyOpensWithTheScoreLineAndUsesOnlyTheReportPlaceholders)
{
    // These are the names without the surrounding marks, as the expression below captures them. A
    // template using a new form needs it added here.
    const std::set<std::string> allowed = {
        "team#1", "team#1-short", "team#1-nickname", "team#1-main_short", "team#1-short-notype",
        "team#1-nickname_no_the_english_only", "team#1-short-notype-nickname", "team#2", "team#2-short",
        "team#2-nickname", "team#2-main_short", "team#2-short-notype", "team#2-nickname_no_the_english_only",
        "team#2-short-notype-nickname", "number#1", "number#2", "stadium#1", "fixture_name#1-long",
        "fixture_name#1-short", "fixture_name#1-long-nocomp", "string#1", "string#2", "string#3", "person#1",
        "person#1-surname"};
    // The group takes what stands between the opening and closing marks: "<%team#1-short>" yields
    // "team#1-short".
    const std::regex placeholder("<%([^>]*)>");
    std::set<std::string> bodies;
    // How many bodies name the stadium, the long fixture name, the time of day, team 2's
    // manager and the source.
    const char *const named[] = {"<%stadium#1>", "<%fixture_name#1-long>", "<%string#3>", "<%person#1",
                                 "<%string#1>"};
    // One counter for each entry of named, in the same order. The person entry has no closing
    // mark, so it matches both the full name and the surname form, while the closed fixture entry
    // leaves out the "-long-nocomp" form.
    int32_t naming[5] = {};
    for (int32_t i = 0; i < match_report_texts::report_count; ++i) {
        // The index stays in range, where a body exists; outside it the function returns null, and
        // a std::string must not be built from null.
        const std::string body = match_report_texts::get_report_body(i);
        for (int32_t n = 0; n < 5; ++n)
            naming[n] += body.find(named[n]) != std::string::npos;
        // Searching backwards from position 0 can match only at the start, so this means "begins
        // with". The next check starts at position 1 and so finds a second use of the same
        // placeholder.
        EXPECT_EQ(body.rfind("<%string#2>", 0), 0u) << i;
        EXPECT_EQ(body.find("<%string#2>", 1), std::string::npos) << i;
        EXPECT_LE(std::count(body.begin(), body.end(), '\n'), 2) << i;
        for (std::sregex_iterator it(body.begin(), body.end(), placeholder), end; it != end; ++it)
            EXPECT_TRUE(allowed.count((*it)[1])) << i << ": " << (*it)[0];
        // A set drops equal strings, so two rows with the same body would leave it smaller than
        // report_count.
        bodies.insert(body);
    }
    EXPECT_EQ(bodies.size(), size_t(match_report_texts::report_count)) << "one body per key";
    // Exact counts, each body counted once however often it uses the placeholder. Any edit that
    // adds or removes one of the five in a row must change the matching number.
    EXPECT_EQ(std::vector<int32_t>(naming, naming + 5), (std::vector<int32_t>{105, 57, 27, 15, 5}));
    EXPECT_EQ(match_report_texts::get_report_body(match_report_texts::report_count), nullptr);
    EXPECT_EQ(match_report_texts::get_report_body(-1), nullptr);
}

// The misses lie just outside the accepted keys: results 0, 8 and -1, expectation 0 and
// performance 6. Each has the other two keys in range, so one bad key is enough for a miss.
TEST(MatchReportTexts, KeysFindTheirRowsAndKeysOutOfRangeFindNothing)
{
    struct CASE
    {
        int32_t result, expectation, performance;
        const char *headline;
    } cases[] = {
        {1, 1, 1, "<%team#1-short> unlucky in defeat"},
        {4, 1, 3, "Honours even at <%stadium#1>"},
        {4, 3, 3, "Honours even at <%stadium#1>"},
        {2, 2, 4, "<%team#2-short> ease to victory"},
        {2, 3, 4, "<%team#2-short> ease to victory"},
        {7, 5, 5, "<%team#1-short> grab one-sided result over <%team#2-nickname>"},
        {0, 3, 3, nullptr},
        {8, 3, 3, nullptr},
        {4, 0, 3, nullptr},
        {4, 3, 6, nullptr},
        {-1, 3, 3, nullptr},
    };
    for (const CASE &c : cases) {
        // Both start as non-null, so a miss passes only if find_report overwrites them with null
        // instead of leaving them alone.
        const char *headline = "x";
        const char *body = "x";
        EXPECT_EQ(match_report_texts::find_report(c.result, c.expectation, c.performance, headline, body),
                  c.headline != nullptr);
        // EXPECT_STREQ accepts two null pointers as equal and treats null and a string as
        // different, so the same line serves the hits and the misses.
        EXPECT_STREQ(headline, c.headline) << c.result << c.expectation << c.performance;
        EXPECT_EQ(body == nullptr, c.headline == nullptr);
    }
    const char *headline = nullptr;
    const char *drawn_even = nullptr;
    const char *drawn_level = nullptr;
    match_report_texts::find_report(4, 1, 3, headline, drawn_even);
    match_report_texts::find_report(4, 3, 3, headline, drawn_level);
    // Expectations 1 and 3 share the headline "Honours even" for a drawn match, so only the bodies
    // can show that the keys lead to separate rows.
    EXPECT_STRNE(drawn_even, drawn_level);
}

TEST_F(MatchSummaryNews, AReportOpensWithTheScoreLineAndFillsTheRowOfItsCodes)
{
    // Beaten 1-4 away as the far weaker side with much the better of the play.
    const auto beaten = report(1, 4, 1, 1, 1, 1, world->stadium);
    EXPECT_EQ(text(*beaten, 0), "Kelbury unlucky in defeat");
    // Team 1 lost 1-4 away, so the opening line turns the score round and puts Ostvale, at home,
    // first as 4 - 1.
    EXPECT_EQ(text(*beaten, 1), "Ostvale Rovers 4 - 1 Kelbury Wanderers\n\n"
                               "After a hard-fought game Kelbury Wanderers eventually succumbed to Ostvale Rovers "
                               "4-1.\n\nWanderers did earn some credit with a good display in which they controlled "
                               "the game for long periods, but the ability of Ostvale to take their chances proved "
                               "decisive in the end.");

    // No newspaper covers the team: the source phrase is "a local newspaper"; the time of
    // day is the afternoon unless the evening flag is set.
    const auto won = report(3, 1, 0, 6, 3, 3, world->stadium);
    EXPECT_EQ(won->source_kind, 0);
    EXPECT_EQ(text(*won, 1), "Kelbury Wanderers 3 - 1 Ostvale Rovers\n\nOstvale Rovers succumbed to a 3-1 loss in "
                            "this afternoon's Vellarian Premier League clash at Harrow Lane.\n\nA local newspaper "
                            "claimed that the difference between the sides was the superior finishing from the "
                            "Kelbury Wanderers strikers.");
    // Changed on the finished item without a new setup: the time of day is worked out each time
    // the text is built.
    won->evening = 1;
    EXPECT_NE(text(*won, 1).find("this evening's Vellarian"), std::string::npos);

    // Team 2's manager, noted at the set-up, is quoted.
    const auto thrashing = report(5, 0, 0, 7, 3, 2, world->stadium);
    EXPECT_EQ(thrashing->team2_manager, world->persons[5]);
    EXPECT_NE(text(*thrashing, 1).find("Speaking to a local newspaper, Ostvale manager Rune Okafor praised the "
                                      "Kelbury players"),
              std::string::npos)
        << text(*thrashing, 1);

    // A code out of range leaves both texts empty.
    const uint8_t out_of_range[][3] = {{0, 3, 3}, {8, 3, 3}, {4, 0, 3}, {4, 3, 6}};
    // The same bad keys as in the table test, now through an item. Setup accepts them and
    // build_text still succeeds, so the item can exist without having anything to say.
    for (const auto &codes : out_of_range) {
        const auto item = report(1, 1, 0, codes[0], codes[1], codes[2], world->stadium);
        EXPECT_EQ(text(*item, 0), "");
        EXPECT_EQ(text(*item, 1), "");
    }
}

TEST_F(MatchSummaryNews, TheResultClassComesFromTheGoals)
{
    // The class depends on the margin from team 1's side: three or more is 1, one or two is 2,
    // level is 3, a loss by one or two is 4 and by three or more is 5. The last case gives 127 -
    // (-128) = 255, which has to be reckoned in a type wider than the goals; cut to eight bits it
    // would be -1 and land in class 4.
    struct CASE
    {
        int8_t goals1, goals2;
        uint8_t result_class;
    } cases[] = {{3, 0, 1}, {7, 2, 1}, {2, 0, 2}, {1, 0, 2}, {2, 2, 3}, {0, 2, 4}, {0, 1, 4}, {0, 3, 5},
                 {-1, -1, 3}, {127, -128, 1}};
    for (const CASE &c : cases) {
        EXPECT_EQ(MATCH_SUMMARY_NEWS::get_result_class(c.goals1, c.goals2), c.result_class)
            << int(c.goals1) << "-" << int(c.goals2);
        // Setup must store the same class the function returns, as the piece picks its paragraph
        // by it.
        EXPECT_EQ(piece(c.goals1, c.goals2, star(), 6, 0)->result_class, c.result_class);
    }
}

TEST_F(MatchSummaryNews, ThePieceOnTheStarTellsHisMatchAndHisEvent)
{
    // Without a star: the score line and no body.
    const auto nobody = piece(2, 0, nullptr, 8, 1, 30);
    EXPECT_EQ(text(*nobody, 0), "Kelbury Wanderers 2 - 0 Ostvale Rovers");
    EXPECT_EQ(text(*nobody, 1), "");
    // Event 5 has a headline about the player's form, but with no player the score line is used
    // instead.
    EXPECT_EQ(text(*piece(2, 0, nullptr, 8, 5), 0), "Kelbury Wanderers 2 - 0 Ostvale Rovers");

    // The rating picks the opening paragraph and the event the sentence after it. Event 4 is a
    // dismissal, where detail 6 adds "for diving" and detail 13 names no cause; event 3 is an
    // injury. Event 0 adds nothing even at minute 40, not even the blank the other events leave.
    struct CASE
    {
        int8_t goals1, goals2;
        uint8_t rating, event, minute;
        int32_t detail;
        uint8_t goals;
        const char *body;
    } cases[] = {
        {2, 0, 8, 0, 40, 0, 0, "Kelbury Wanderers beat Ostvale Rovers with Tomas Venner a commanding presence "
                               "throughout.\n\n"},
        {0, 1, 6, 4, 55, 6, 0, "Kelbury Wanderers were beaten by Ostvale Rovers with Tomas Venner in decent "
                               "form.\n\n Venner was sent off for diving on 55 minutes."},
        {0, 1, 6, 4, 55, 13, 0, "Kelbury Wanderers were beaten by Ostvale Rovers with Tomas Venner in decent "
                                "form.\n\n Venner was sent off after 55 minutes."},
        {1, 0, 7, 3, 12, 0, 0, "Kelbury Wanderers managed to beat Ostvale Rovers and Tomas Venner played "
                               "particularly well.\n\n Venner went down injured after 12 minutes."},
        // Minute 0: no sentence, the blank stays.
        {1, 0, 7, 1, 0, 0, 1, "Kelbury Wanderers managed to beat Ostvale Rovers and Tomas Venner played "
                              "particularly well.\n\n "},
        // A run of form needs a rating of 8 or 9: no paragraph.
        {1, 0, 7, 5, 0, 0, 1, ".\n\n "},
        // Poor form, rating 5: its own two paragraphs and no sentence, even with a minute.
        {2, 2, 5, 9, 70, 0, 0, "Kelbury Wanderers' Tomas Venner was below par, yet again, in a match that ended "
                               "as a 2 - 2 draw against Ostvale Rovers.\n\nVenner has not delivered the goods "
                               "in the last few games and doubts are starting to grow about his long term "
                               "future at the club.\n\n "},
        // A rating outside 5-9 has no paragraph.
        {2, 0, 4, 0, 0, 0, 0, ".\n\n"},
    };
    for (const CASE &c : cases) {
        const auto item = piece(c.goals1, c.goals2, star(), c.rating, c.event, c.minute, c.detail,
                                              c.goals);
        // Compared whole, including the trailing blank and line breaks, since these show which of
        // the parts were left out.
        EXPECT_EQ(text(*item, 1), c.body) << int(c.event) << " detail " << c.detail;
    }

    // Several goals: two, a hat-trick, more.
    struct GOALS
    {
        uint8_t goals;
        const char *opening;
    } openings[] = {{2, " Venner rounded it off by scoring two goals including "},
                    {3, " Venner capped it off by bagging a hat-trick including "},
                    {4, " Venner capped it off by scoring an amazing 4 goals including "}};
    for (const GOALS &g : openings) {
        // Match, rating, event, minute and flags stay the same for all three, so the number of
        // goals alone changes the phrase. From four goals on, the number itself is written out.
        const std::string body = text(*piece(5, 0, star(), 9, 2, 63, 0, g.goals, 0x1), 1);
        // Starts with the full stop and break that close the opening paragraph, so the goal
        // sentence is shown to follow directly on it.
        const std::string ending = std::string(".\n\n") + g.opening + "a header after 63 minutes.";
        // Without this guard a shorter body would make the subtraction wrap, and substr would
        // throw instead of giving a readable failure.
        ASSERT_GE(body.size(), ending.size());
        EXPECT_EQ(body.substr(body.size() - ending.size()), ending) << body;
    }
    // One goal, and one in a good run: the same sentence with the goal's phrase.
    EXPECT_EQ(text(*piece(1, 0, star(), 8, 1, 20, 0, 1, 0x6002), 1),
              "Kelbury Wanderers beat Ostvale Rovers with Tomas Venner a commanding presence throughout.\n\n "
              "Venner scored a close range volley on 20 minutes.");
    // Event 8 has its own paragraph on the player's run and is then followed by the sentence used
    // for a single goal. The flags 0x3 give "a header", as 0x1 does above.
    const std::string run = text(*piece(1, 0, star(), 9, 8, 20, 0, 1, 0x3), 1);
    EXPECT_NE(run.find("to have the pundits running out of superlatives.\n\n Venner scored a header on 20 "
                       "minutes."),
              std::string::npos)
        << run;
}

// Events 5 to 8 each have their own form headline; the other eight fall back on the score line.
// The list is indexed by event, so its order must not change.
TEST_F(MatchSummaryNews, AGoodRunHasTheFormHeadlineAndAnyOtherEventTheScoreLine)
{
    const char *const headlines[] = {"Kelbury Wanderers 1 - 0 Ostvale Rovers", // 0
                                     "Kelbury Wanderers 1 - 0 Ostvale Rovers",
                                     "Kelbury Wanderers 1 - 0 Ostvale Rovers",
                                     "Kelbury Wanderers 1 - 0 Ostvale Rovers",
                                     "Kelbury Wanderers 1 - 0 Ostvale Rovers",
                                     "Venner in superb form", // 5
                                     "Venner in outstanding form",
                                     "Venner in exceptional form",
                                     "Venner in supreme form",
                                     "Kelbury Wanderers 1 - 0 Ostvale Rovers", // 9
                                     "Kelbury Wanderers 1 - 0 Ostvale Rovers",
                                     "Kelbury Wanderers 1 - 0 Ostvale Rovers"};
    // Rating and score stay fixed, so a difference in the headline can come from the event alone.
    for (uint8_t event = 0; event < 12; ++event)
        EXPECT_EQ(text(*piece(1, 0, star(), 8, event), 0), headlines[event]) << int(event);
    // Away, the home side comes first.
    MATCH_SUMMARY_NEWS away;
    // Calls setup directly because piece() has the away flag fixed at 0.
    away.setup(home(), visitors(), 1, 3, 1, 0, 0, 0, world->stadium, FIXTURE_NAME(), 0, nullptr, nullptr, 0, 0, 0,
               0, nullptr, 0, star(), 8, 0, 0);
    EXPECT_EQ(text(away, 0), "Ostvale Rovers 3 - 1 Kelbury Wanderers");
    // The class keeps team 1's view even though the headline is turned round: 1 - 3 is a margin of
    // -2, a narrow defeat.
    EXPECT_EQ(away.result_class, 4);
}

// Covers the current form with a report and a player piece, as the two fill different fields, and
// then an older form made by cutting the bytes of a current one.
TEST_F(MatchSummaryNews, TheItemStreamsAndAnOlderStreamLacksTheResultClass)
{
    const auto beaten = report(1, 4, 1, 1, 1, 1, world->stadium);
    const auto hat_trick = piece(3, 0, star(), 9, 2, 63, 0, 3, 0x1);
    news_text_fixture::check_catalogue_item(*beaten, NEWS_ITEM::category_media);
    news_text_fixture::check_catalogue_item(*hat_trick, NEWS_ITEM::category_media);
    const auto copy = copy_of(*hat_trick);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->scoreline.first, 3);
    EXPECT_EQ(copy->scoreline.team, home());
    // The flags, the minute and the goals have to come through for the sentence on the hat-trick
    // to be rebuilt, which the comparison of the texts then confirms.
    EXPECT_EQ(copy->goal_flags, 0x1u);
    EXPECT_EQ(copy->event_minute, 63);
    EXPECT_EQ(copy->result_class, 1);
    EXPECT_EQ(text(*copy, 1), text(*hat_trick, 1));

    // Before version 10 the stream ends before the result class: the drawn templates.
    const auto poor = piece(3, 0, star(), 5, 0);
    BYTE_STREAM out;
    ASSERT_TRUE(poor->write(out));
    // Works because the result class is the last thing written and takes one byte. A field added
    // after it would mean cutting more here.
    out.bytes.pop_back();
    BYTE_STREAM in(1, out.bytes);
    MATCH_SUMMARY_NEWS old;
    news_stream_version = MATCH_SUMMARY_NEWS::result_class_version - 1;
    const bool read = old.read(in);
    // Put back before any assertion can leave the test, since the version is a global shared with
    // the other tests.
    news_stream_version = current_news_stream_version;
    ASSERT_TRUE(read);
    EXPECT_TRUE(in.at_end());
    // 0 is none of the classes 1 to 5 that the goals can give, so it marks the class as absent.
    EXPECT_EQ(old.result_class, 0);
    // The goals are 3-0, yet the text speaks of a level match: it goes by the stored class and
    // does not work it out again from the score.
    EXPECT_EQ(text(old, 1), "This match ended level between Kelbury Wanderers and Ostvale Rovers and Tomas Venner "
                            "was particurlarly poor.\n\n");
}

TEST_F(MatchSummaryNews, WithoutAStadiumTheStandInGroundIsUsedWhenTheWorldHasIt)
{
    const auto bare = report(1, 1, 0, 4, 1, 3, nullptr);
    EXPECT_EQ(bare->stadium, nullptr);
    // With nothing to fill it, the placeholder stays in the headline as it is, and build_text
    // still succeeds.
    EXPECT_EQ(text(*bare, 0), "Honours even at <%stadium#1>");

    STADIUM *fallback = news_text_fixture::add_fallback_stadium(*world);
    // The same arguments as before, so the only difference is what the world holds. The ground is
    // looked up during setup, which is why a new item is built.
    const auto standing_in = report(1, 1, 0, 4, 1, 3, nullptr);
    EXPECT_EQ(standing_in->stadium, fallback);
    EXPECT_EQ(text(*standing_in, 0), "Honours even at Unknown Stadium");
}

// The goals come in from the first team's side, and win, defeat or draw is said from that side
// too: 0 and 2 become "2 - 0 ... defeat", with the score turned round but not the verdict.
TEST_F(MatchSummaryNews, TheScoreLinePhraseWritesTheLargerScoreFirst)
{
    const FIXTURE_NAME league(world->comp, nullptr, nullptr, nullptr);
    // An empty name, as distinct from no name at all. Both must leave the competition out without
    // leaving a double blank in its place.
    const FIXTURE_NAME none;
    struct CASE
    {
        int8_t goals1, goals2;
        // A pointer, so that null can be one of the cases.
        const FIXTURE_NAME *name;
        const char *phrase;
    } cases[] = {
        {2, 0, &league, "Kelbury's 2 - 0 Vellarian Premier League win over Ostvale"},
        {0, 2, &league, "Kelbury's 2 - 0 Vellarian Premier League defeat at the hands of Ostvale"},
        {1, 1, &league, "Kelbury's 1 - 1 Vellarian Premier League draw against Ostvale"},
        {3, 1, &none, "Kelbury's 3 - 1 win over Ostvale"},
        {0, 2, nullptr, "Kelbury's 2 - 0 defeat at the hands of Ostvale"},
        {0, 0, nullptr, "Kelbury's 0 - 0 draw against Ostvale"},
    };
    for (const CASE &c : cases) {
        RAW_STRING phrase;
        MEDIA_MANAGER::get_scoreline_text(home(), visitors(), c.goals1, c.goals2, c.name, phrase);
        EXPECT_EQ(plain(phrase), c.phrase);
    }
}

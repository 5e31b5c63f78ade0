// The manager family: every row filled by its kind, every kind streamed through the
// registry, and the kinds read as their templates filled by hand.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "managers/manager_jobs/board_expectation.h"
#include "managers/media_manager.h"
#include "news/kinds/manager_news.h"
#include "news/kinds/manager_texts.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;
using namespace manager_texts;

namespace {

// The running league the board's report names.
class REPORT_LEAGUE : public ACTUAL_COMP
{
public:
    // The id is passed straight to the base with the top_league type, so the same number has to be
    // given when the league is put into the competitions table.
    explicit REPORT_LEAGUE(int32_t unique_id) : ACTUAL_COMP(unique_id, comp_types::top_league, 0) {}
    // Left empty, so the league has no stages; the tests use nothing but its identity and its
    // names.
    void create_first_stages(bool) override {}
};

// One world and one league serve the whole suite, so a change a test makes to them is seen by the
// tests that run after it. The fill overloads give each kind a complete set of values and are
// picked by the static type of the item. The tests then override single fields and compare the
// texts that come out.
class ManagerNews : public testing::Test
{
protected:
    // Runs once, before the first test of the suite. The world must exist before the league is
    // registered, as the league goes into the world's database.
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        // The board's report names a running league.
        league = new REPORT_LEAGUE(9001);
        // Both names are needed: the board's sentences show the short one, as in "promotion from
        // the Premier League", while the competition of the world, another object, is shown as
        // "Vellarian Premier League".
        league->set_long_name(RAW_STRING("Vellarian Premier League"));
        league->set_short_name(RAW_STRING("Premier League"));
        // Registered under the id it was built with. The older-stream test reads the league back
        // from bytes and expects this very object, not an equal one.
        world_fixture::put(world->database, table_ids::competitions, league, 9001);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
        league = nullptr;
    }

    // In the expected texts persons[4] is Piet Harlan and persons[5] is Rune Okafor; swapping the
    // indices would break almost every sentence below.
    static PERSON *manager() { return world->persons[4]; }
    static PERSON *chairman() { return world->persons[5]; }

    // Returned by value, so each caller gets a fresh report. Fields not set here keep the defaults
    // of BOARD_REPORT. Expectation kind 3 is the one the texts word as "expected to win
    // promotion".
    static BOARD_REPORT record()
    {
        BOARD_REPORT report;
        report.club = world->clubs[0];
        report.manager = manager();
        report.league = league;
        report.board_expectation_kind = 3;
        report.board_confidence = 7000;
        return report;
    }

    // Writes the fields directly instead of going through a setup call. The sackings test starts
    // from these values and replaces event, reason, mode and chairman for each row.
    static void fill(MANAGER_SACKING_NEWS &item)
    {
        item.club = world->clubs[0];
        item.manager = manager();
        item.chairman = chairman();
        item.event = MANAGER_SACKING_NEWS::sacked;
        item.reason = 9;
        item.mode = 3;
    }
    static void fill(MANAGER_APPOINTED_NEWS &item)
    {
        // The stream test below finds 17 as the appointed person's job and 2 as the caretaker's,
        // so the order of these arguments matters.
        item.setup(record(), 1, 2, 17);
        // Set after setup so that the flag holds whatever setup leaves in it.
        item.own_club = 1;
    }
    static void fill(MANAGER_RESIGNS_NEWS &item) { item.setup(world->clubs[0], manager(), 1, 1); }
    static void fill(MANAGER_VOTE_OF_CONFIDENCE_NEWS &item) { item.setup(world->clubs[0], manager(), 2); }
    static void fill(MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS &item) { item.setup(record()); }
    static void fill(CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS &item) { item.setup(world->clubs[0], manager()); }
    static void fill(FINAL_WARNING_NEWS &item)
    {
        item.setup(world->clubs[0], manager(), 4, world->clubs[1], world->comp);
    }
    static void fill(END_OF_SEASON_ASSESSMENT_NEWS &item)
    {
        item.club = world->clubs[0];
        item.chairman = chairman();
        item.second_person = manager();
        item.comp = world->comp;
        // The two values are bit flags that level_of turns into levels: 0x08 is level 3 and 0x02
        // is level 0, so this item stands for a team three levels better than expected.
        item.expected = 0x08;
        item.achieved = 0x02;
        item.continental = 1;
    }
    static void fill(FA_EXPECTATION_NEWS &item)
    {
        item.team = world->teams[1];
        item.comp = world->comp;
        item.value = 7;
        item.level = 5000;
    }
    static void fill(INTERNATIONAL_MANAGER_APPOINTED_NEWS &item)
    {
        item.setup(manager(), world->teams[1]);
        item.comp = world->comp;
        // Starts as 1 on purpose: the concerns test asks about another person first and then
        // expects the part addressed to the manager to be gone from the body.
        item.own_manager = 1;
    }
    static void fill(INTERNATIONAL_MANAGER_ASSESSMENT_NEWS &item)
    {
        item.setup(manager(), world->teams[1], world->comp, world->comp, 2);
    }
    static void fill(INTERNATIONAL_MANAGER_SACKING_NEWS &item)
    {
        // The null is the competition to show. Setup then falls back on the competition given
        // before it, which the test of national sackings checks.
        item.setup(manager(), world->teams[1], world->comp, nullptr, 7);
    }
    static void fill(END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS &item) { item.setup(record(), 3); }
    static void fill(SUPPORTER_PROTEST_NEWS &item)
    {
        item.setup(world->clubs[0], manager(), SUPPORTER_PROTEST_NEWS::star_sale, world->persons[0]);
        item.own_club = 1;
    }
    static void fill(BOARD_VETO_FREE_TRANSFER_NEWS &item)
    {
        item.setup(world->persons[0], world->clubs[0], 1);
        item.plays = 1;
    }

    // Part 0 is the headline and part 1 the body. The check is an EXPECT because the ASSERT macros
    // of GoogleTest work only in functions returning void; after a failure the text built so far
    // is still returned and compared.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    // Static because GoogleTest makes a new fixture object for each test, while the suite set-up
    // runs without an object.
    static NEWS_TEXT_WORLD *world;
    static ACTUAL_COMP *league;
};

NEWS_TEXT_WORLD *ManagerNews::world = nullptr;
ACTUAL_COMP *ManagerNews::league = nullptr;

} // namespace

// Walks the text table by family instead of by item, so a row that no item below happens to choose
// is checked too. Each row is translated, filled with one value for each placeholder number and
// type, and searched for anything left unfilled.
TEST_F(ManagerNews, EveryRowIsFilledByItsKind)
{
    // Every placeholder a row of the family can name, filled once.
    const auto fill_all = [](RAW_STRING &text) {
        // The number is the placeholder's index and the type of the second argument tells which
        // sort of placeholder is filled, which is why index 1 can be used again for a club, a
        // person, a team, a nation and a competition.
        text.insert_client(1, world->clubs[0], 0);
        text.insert_client(2, world->clubs[1], 0);
        // Persons 1, 2 and 3 become persons[3], persons[4] and persons[5], so the manager is
        // number 2 and the chairman number 3.
        for (int16_t i = 1; i <= 3; ++i)
            text.insert_client(i, world->persons[i + 2], 0);
        text.insert_client(1, world->teams[1], 0);
        text.insert_client(1, world->nations[1], 0);
        text.insert_client(1, world->comp, 0);
    };
    int32_t rows = 0;
    // Each pair holds the first and last marker of a family. A new family needs its pair here, and
    // the count of markers below has to grow by two.
    const int32_t markers[][2] = {{sacking_first, sacking_last},       {appointed_first, appointed_last},
                                  {resigns_first, resigns_last},       {confidence_first, confidence_last},
                                  {assessment_first, assessment_last}, {protest_first, protest_last},
                                  {national_first, national_last}};
    for (const auto &family : markers) {
        // Both ends are left out because the markers are rows of the enumeration without a text of
        // their own.
        for (int32_t row = family[0] + 1; row < family[1]; ++row) {
            // An ASSERT, as the next steps would pass the null on to translate. The row number is
            // printed because the loop gives no other hint of which row failed.
            ASSERT_NE(get_text(row), nullptr) << row;
            RAW_STRING filled;
            filled.translate(get_text(row), 0);
            fill_all(filled);
            const std::string shown = plain(filled);
            EXPECT_FALSE(has_placeholder(shown)) << row << ": " << shown;
            // Looks for stray characters of the template syntax as well, so a mistyped placeholder
            // that was not recognised as one still fails.
            EXPECT_EQ(shown.find_first_of("%{}"), std::string::npos) << row << ": " << shown;
            ++rows;
        }
    }
    // Seven families with two markers each make 14. A row added outside the marker pairs is not
    // counted by the loop and breaks this sum.
    EXPECT_EQ(rows + 14, int32_t(row_count)) << "every row but the markers";
    EXPECT_EQ(get_text(sacking_first), nullptr);
    // row_count is one past the last row, so this checks the upper bound of the table.
    EXPECT_EQ(get_text(row_count), nullptr);
}

// Takes all fifteen kinds through the same check. A new kind of the family needs a fill overload
// in the fixture and a line here.
TEST_F(ManagerNews, EveryKindStreamsThroughTheRegistryAndBuildsItsTexts)
{
    // The parameter is auto so that each call keeps the concrete type; through a NEWS_ITEM pointer
    // no fill overload would match.
    const auto check = [](auto *item) {
        // Takes ownership before anything else is done, so the item is freed however the check
        // ends.
        std::unique_ptr<NEWS_ITEM> owned(item);
        fill(*item);
        EXPECT_EQ(item->value_16(), 0);
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_transfers);
    };
    check(new MANAGER_SACKING_NEWS);
    check(new MANAGER_APPOINTED_NEWS);
    check(new MANAGER_RESIGNS_NEWS);
    check(new MANAGER_VOTE_OF_CONFIDENCE_NEWS);
    check(new MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS);
    check(new CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS);
    check(new FINAL_WARNING_NEWS);
    check(new END_OF_SEASON_ASSESSMENT_NEWS);
    check(new FA_EXPECTATION_NEWS);
    check(new INTERNATIONAL_MANAGER_APPOINTED_NEWS);
    check(new INTERNATIONAL_MANAGER_ASSESSMENT_NEWS);
    check(new INTERNATIONAL_MANAGER_SACKING_NEWS);
    check(new END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS);
    check(new SUPPORTER_PROTEST_NEWS);
    check(new BOARD_VETO_FREE_TRANSFER_NEWS);
}

// The rows vary one thing at a time. Reason 0 with mode 2 is told by the chairman when there is
// one and by the "Board of Directors" when there is none; reason 13 has a body with a chairman and
// an empty one without. Events 2 and 3 give the resignation and the retirement.
TEST_F(ManagerNews, SackingsNameTheChairmanWhereThereIsOne)
{
    const struct
    {
        uint8_t event;
        uint8_t reason;
        uint8_t mode;
        // False leaves the item's chairman null, which is what the choice of text depends on.
        bool with_chairman;
        const char *body;
    } cases[] = {
        {1, 13, 3, false, ""},
        {1, 13, 3, true,
         "Kelbury chairman Rune Okafor has sacked manager Piet Harlan.\n\nHe felt that Harlan's "
         "appointment had been a mistake and had to be rectified if the club was to move forward.\n\nThe club will "
         "now be looking for a new manager"},
        {1, 0, 2, true,
         "Piet Harlan has been sacked by Kelbury chairman Rune Okafor.\n\nKelbury will now be looking for "
         "a new manager."},
        {1, 0, 2, false,
         "Piet Harlan has been sacked by the Kelbury Board of Directors.\n\nKelbury will now be looking "
         "for a new manager."},
        {1, 16, 3, true,
         "The Kelbury board formally announced the sacking of manager Piet Harlan during a press conference at the "
         "club today."},
        {1, 16, 3, false,
         "Piet Harlan has been sacked by the Kelbury Board of Directors.\n\nThey feel that a new manager "
         "will bring a fresh approach to the team.\n\nKelbury will now be looking for a new manager."},
        {1, 9, 3, false,
         "Due to reports that the players have lost confidence in Piet Harlan, the Kelbury board have "
         "decided to install a new manager at the club and terminate Piet Harlan's contract with immediate "
         "effect."},
        {1, 2, 7, true, ""},
        {2, 0, 2, true,
         "Piet Harlan resigns from his position as player-manager at Kelbury.\n\nKelbury will now be "
         "looking for a new manager."},
        {3, 0, 3, true, "Piet Harlan retires from his position as Kelbury manager."},
    };
    for (const auto &c : cases) {
        // A new item for each row, so no value of the row before can leak into it.
        MANAGER_SACKING_NEWS item;
        fill(item);
        item.event = c.event;
        item.reason = c.reason;
        item.mode = c.mode;
        item.chairman = c.with_chairman ? chairman() : nullptr;
        // The headline does not depend on the four varied fields: it is expected unchanged even
        // for the rows whose body is empty.
        EXPECT_EQ(text(item, 0), "Kelbury sack Harlan") << int(c.reason);
        EXPECT_EQ(text(item, 1), c.body) << int(c.event) << " " << int(c.reason) << " " << int(c.mode);
    }
}

// The board's news of an older stream hold the board's expectation record, which fills its
// report.
TEST_F(ManagerNews, AnOlderStreamsBoardNewsReadTheirExpectationRecord)
{
    // The three codes get different values, 3, 4 and 5, so that a mix-up in carrying them over to
    // the report would show.
    BOARD_EXPECTATION old;
    old.club = world->clubs[0];
    old.manager = manager();
    old.league = league;
    old.expectation_code = 3;
    old.standing_code = 4;
    old.achieved_code_2 = 5;
    old.board_confidence = 7000;
    BYTE_STREAM out;
    ASSERT_TRUE(old.write(out));
    // The byte after the record is the item's own verdict. It comes second because the reader
    // takes the record first.
    ASSERT_TRUE(out.write_char(3));
    // The stream version is a global the readers consult. One below report_version is the newest
    // version that still has the older layout.
    news_stream_version = manager_news::report_version - 1;
    BYTE_STREAM in(1, out.bytes);
    END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS analysis;
    // The result is kept and asserted only after the version is put back. An ASSERT here could
    // leave the test with the global still on the older version and upset the tests after it.
    const bool read = analysis.read_kind_data(in);
    news_stream_version = current_news_stream_version;
    ASSERT_TRUE(read);
    // Proves the reader took exactly the record and the verdict: a field read too few would leave
    // bytes over.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(analysis.report.club, world->clubs[0]);
    EXPECT_EQ(analysis.report.manager, manager());
    EXPECT_EQ(analysis.report.league, league);
    // expectation_code becomes board_expectation_kind, standing_code becomes current_place_kind
    // and achieved_code_2 becomes worst_place_kind.
    EXPECT_EQ(analysis.report.board_expectation_kind, 3);
    EXPECT_EQ(analysis.report.current_place_kind, 4);
    EXPECT_EQ(analysis.report.worst_place_kind, 5);
    EXPECT_EQ(analysis.verdict, 3);
    // The converted report has to serve the same templates as a report of the current form:
    // verdict 3 gives the "pleased" sentence and expectation kind 3 the promotion one.
    EXPECT_EQ(text(analysis, 1), "The Kelbury board are pleased with your performance as manager this season.\n\nThe "
                                 "team is expected to win promotion from the Premier League in the coming season.\n\n"
                                 "The Kelbury board cannot afford to let you have any transfer funds at the moment "
                                 "because of the club's precarious financial state.");
}

TEST_F(ManagerNews, AppointmentsAndResignations)
{
    // The own-club flag is streamed twice; a reader keeps the second.
    MANAGER_APPOINTED_NEWS appointed;
    fill(appointed);
    // Cleared so that both copies of the flag are known to be 0 in the bytes looked at next.
    appointed.own_club = 0;
    BYTE_STREAM out;
    ASSERT_TRUE(appointed.write_kind_data(out));
    std::vector<uint8_t> bytes = out.bytes;
    // The checks count back from the end, and on a shorter vector the unsigned subtraction would
    // wrap round.
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes[bytes.size() - 4], 0);
    EXPECT_EQ(bytes[bytes.size() - 3], 17) << "the appointed person's job";
    EXPECT_EQ(bytes[bytes.size() - 2], 2) << "the caretaker's job";
    EXPECT_EQ(bytes[bytes.size() - 1], 0);
    bytes[bytes.size() - 4] = 0;
    // The two copies now disagree, 0 first and 1 last, so a result of 1 can come only from the
    // last byte.
    bytes[bytes.size() - 1] = 1;
    BYTE_STREAM in(1, bytes);
    MANAGER_APPOINTED_NEWS copy;
    ASSERT_TRUE(copy.read_kind_data(in));
    EXPECT_EQ(copy.own_club, 1);

    // Read from the copy, not from the item written, so the texts also show that the report and
    // both jobs came through the stream. They are taken before concerns is called, since that call
    // changes own_club.
    EXPECT_EQ(text(copy, 0), "Wanderers appoint Harlan as player-manager");
    EXPECT_EQ(text(copy, 1), "Kelbury have appointed Piet Harlan as player-manager.\n\nThey believe his appointment "
                             "will motivate the players and save the club from relegation\n\nThe team is expected "
                             "to win promotion from the Premier League this season.\n\nThe Kelbury board cannot "
                             "afford to let you have any transfer funds at the moment because of the club's "
                             "precarious financial state.\n\nClub coach Harlan will be in charge until a permanent "
                             "manager can be found.");
    EXPECT_TRUE(copy.concerns(world->persons[0])) << "a person of the record's club";
    EXPECT_FALSE(copy.concerns(world->persons[1]));
    // concerns answers and also records: the flag read from the stream was 1, and asking for a
    // person who is not concerned has set it to 0.
    EXPECT_EQ(copy.own_club, 0);

    MANAGER_RESIGNS_NEWS refused;
    refused.setup(world->clubs[0], manager(), 1, 0);
    // The second setup gives neither club nor manager. The body below still names Harlan, so the
    // manager is kept in the same way as the club.
    refused.setup(nullptr, nullptr, 1, 0);
    EXPECT_EQ(refused.club, world->clubs[0]) << "kept when none is given";
    EXPECT_EQ(text(refused, 0), "Kelbury refuse to accept Harlan's resignation");
    EXPECT_EQ(text(refused, 1), "Piet Harlan has resigned from his position as manager of Kelbury.\n\nThe club's "
                                "board have indicated that they have refused to accept his resignation though and "
                                "are hoping he will continue his tenure as manager after crisis talks later today ");
}

// The verdict comes from the expected level minus the achieved one. With the title won, an
// expectation of 0x08 gives the "far exceeded" wording and 0x04 a milder one; with the title
// expected, 0x10 brings disgust.
TEST_F(ManagerNews, TheChairmansReviewWeighsAchievementAgainstExpectation)
{
    const struct
    {
        uint8_t expected;
        // The last row has no bit set at all, which is the case told as relegation.
        uint8_t achieved;
        uint8_t continental;
        const char *body;
    } cases[] = {
        // The play-offs (level 3) expected, the title (0) won: margin 3.
        {0x08, 0x02, 0,
         "Kelbury chairman Rune Okafor has indicated his pleasure at the team winning the Vellarian "
         "Premier League.\n\nThis achievement far exceeded his expectations at the beginning of the season."},
        {0x04, 0x02, 0,
         "Kelbury chairman Rune Okafor has indicated his pleasure at the team winning the Vellarian "
         "Premier League.\n\nHe hopes you will continue to build upon this success next season."},
        {0x01, 0x01, 0,
         "Kelbury chairman Rune Okafor has indicated that he is pleased the team have finished in a high "
         "enough position to qualify for continental competition next season."},
        {0x20, 0x10, 0,
         "Kelbury chairman Rune Okafor indicated his pleasure at the team's performance this season.\n\nHe "
         "is proud that the team will remain within the Vellarian Premier League next season."},
        {0x02, 0x10, 0,
         "Kelbury chairman Rune Okafor indicated his disgust at the team's performance this season.\n\nThe "
         "team's mediocre league position cannot be tolerated."},
        {0x02, 0x00, 0,
         "Kelbury chairman Rune Okafor indicated he is outraged at the team's relegation from the "
         "Vellarian Premier League.\n\nThis abysmal display is an insult to the club and its supporters."},
    };
    for (const auto &c : cases) {
        END_OF_SEASON_ASSESSMENT_NEWS item;
        fill(item);
        item.expected = c.expected;
        item.achieved = c.achieved;
        item.continental = c.continental;
        EXPECT_EQ(text(item, 0), "Rune Okafor reviews team's performance");
        EXPECT_EQ(text(item, 1), c.body) << int(c.expected) << " " << int(c.achieved);
    }
    // Pins the two levels the first row rests on: 3 for 0x08 less 0 for 0x02.
    EXPECT_EQ(END_OF_SEASON_ASSESSMENT_NEWS::level_of(0x08) - END_OF_SEASON_ASSESSMENT_NEWS::level_of(0x02), 3);
    END_OF_SEASON_ASSESSMENT_NEWS board;
    fill(board);
    // The chairman is still set by fill, so it is the missing second person that turns the item
    // into the board's version, where the body repeats the headline.
    board.second_person = nullptr;
    EXPECT_EQ(text(board, 0), "Kelbury board review team performance");
    EXPECT_EQ(text(board, 1), "Kelbury board review team performance");
}

TEST_F(ManagerNews, NationalManagersAreAssessedAndSacked)
{
    const struct
    {
        uint8_t reason;
        const char *body;
    } cases[] = {
        {4, "Piet Harlan has been sacked from his role as Ostvale Rovers team manager by the Ostmarker Football "
            "Association.\n\nThe Football Association felt that it was time for a change and are now actively "
            "seeking a replacement."},
        {2, "Piet Harlan has been sacked from his role as Ostvale Rovers team manager by the Ostmarker Football "
            "Association.\n\nThe Football Association were disappointed by the teams failure to qualify for the "
            "Vellarian Premier League and feel that a new manager is required if the team is to improve in the "
            "future."},
    };
    for (const auto &c : cases) {
        INTERNATIONAL_MANAGER_SACKING_NEWS item;
        item.setup(manager(), world->teams[1], world->comp, nullptr, c.reason);
        EXPECT_EQ(item.comp_shown, world->comp) << "the competition shown defaults to the competition";
        EXPECT_EQ(text(item, 0), "Ostvale manager Harlan sacked");
        EXPECT_EQ(text(item, 1), c.body) << int(c.reason);
        // The competition is named for reason 2 and must be absent for reason 4, although both
        // items carry one.
        EXPECT_EQ(text(item, 1).find("Premier League") != std::string::npos, c.reason != 4);
    }
    INTERNATIONAL_MANAGER_ASSESSMENT_NEWS assessed;
    fill(assessed);
    // Replaces the code from fill, so that the text is the one for a competition won.
    assessed.code = 4;
    EXPECT_EQ(text(assessed, 1),
              "The Ostmarker Football Association are delighted that the team won the Vellarian Premier League.");
    EXPECT_TRUE(assessed.concerns(manager()));
    EXPECT_FALSE(assessed.concerns(world->persons[5]));
}

// Every kind gets the same manager, team and source, so the phrase shows which of them it uses: 5
// takes the source's name, 1, 6 and 7 the manager with his team, and 2, 3 and 4 the man without a
// team. Kind 8 gives the same phrase as 0.
TEST_F(ManagerNews, DescribeSpeakerNamesEachSourceKind)
{
    const struct
    {
        uint8_t kind;
        const char *phrase;
    } cases[] = {
        {0, "a local newspaper"},
        {1, "Kelbury Wanderers manager Piet Harlan"},
        {2, "former player Piet Harlan"},
        {3, "former manager Piet Harlan"},
        {4, "media pundit Piet Harlan"},
        {5, "The Kelbury Courier"},
        {6, "Kelbury Wanderers manager Piet Harlan"},
        {7, "Kelbury Wanderers manager Piet Harlan"},
        {8, "a local newspaper"},
    };
    // Set on the shared world, so the name stays in place for later tests of the suite.
    world->media_source->display_name = "The Kelbury Courier";
    for (const auto &c : cases) {
        RAW_STRING phrase;
        MEDIA_MANAGER::describe_speaker(c.kind, manager(), world->teams[0], world->media_source, phrase);
        EXPECT_EQ(plain(phrase), c.phrase) << int(c.kind);
    }
}

TEST_F(ManagerNews, ConcernsKeepsTheFlagsTheTextsRead)
{
    // A sacking at a little-known club concerns its own people and those of its league.
    MANAGER_SACKING_NEWS sacking;
    fill(sacking);
    // Guards the assumption of the checks below: the club's reputation must not be above 7250, or
    // the news might reach more people than its own and its league's.
    ASSERT_LE(world->clubs[0]->get_reputation(), 7250);
    EXPECT_TRUE(sacking.concerns(world->persons[2]));
    ASSERT_EQ(world->clubs[1]->get_main_comp(), world->clubs[0]->get_main_comp());
    // Two clubs without a main competition compare equal above, yet that does not make them share
    // a league; persons[1] is concerned only if the competition is a real one.
    EXPECT_EQ(sacking.concerns(world->persons[1]), world->clubs[0]->get_main_comp() != nullptr);
    EXPECT_FALSE(sacking.concerns(nullptr));

    SUPPORTER_PROTEST_NEWS protest;
    protest.setup(world->clubs[0], manager(), 1, nullptr);
    // The call sets own_club, and the texts read that flag. The person asked about last decides
    // the wording, so each text has to be built right after its own concerns call: "Supporter
    // protest" for one of the club, "Kelbury supporters protest" for an outsider.
    EXPECT_TRUE(protest.concerns(world->persons[0]));
    EXPECT_EQ(protest.own_club, 1);
    EXPECT_EQ(text(protest, 0), "Supporter protest");
    EXPECT_EQ(text(protest, 1), "Kelbury supporters gathered outside the training ground today to protest against "
                                "Piet Harlan's poor handling of club affairs.");
    EXPECT_FALSE(protest.concerns(world->persons[1]));
    EXPECT_EQ(protest.own_club, 0);
    EXPECT_EQ(text(protest, 0), "Kelbury supporters protest");

    // The national association's expectations, addressed to him, follow the body only for the
    // manager himself.
    INTERNATIONAL_MANAGER_APPOINTED_NEWS appointed;
    fill(appointed);
    // fill set own_manager to 1, so this call has to clear it for the short body to come out.
    EXPECT_FALSE(appointed.concerns(world->persons[5]));
    EXPECT_EQ(text(appointed, 1), "The Ostmarker Football Association have appointed Piet Harlan as the new national "
                                  "team manager.");
    EXPECT_TRUE(appointed.concerns(manager()));
    // rfind with position 0 tests for a beginning: the result is 0 only if the body starts with
    // these words. What the team is expected to win is left open here.
    EXPECT_EQ(text(appointed, 1).rfind("The Ostmarker Football Association have appointed Piet Harlan as the new "
                                       "national team manager.\n\nThey expect the team to win the ",
                                       0),
              0u);
}

// Has the world_finals type, unlike the league above, and is built on the stack by the test below
// rather than put into the database.
class NATIONS_CUP : public ACTUAL_COMP
{
public:
    explicit NATIONS_CUP(int32_t id) : ACTUAL_COMP(id, comp_types::world_finals, 0) {}
    void create_first_stages(bool) override {}
};

// A national team's new manager learns what is expected of it in the first of its current
// competitions that is running; a switched-off one is passed over.
TEST_F(ManagerNews, AnAppointedNationalManagerIsToldOfTheTeamsFirstRunningCompetition)
{
    NATIONS_CUP idle(9101);
    // This start day marks a competition as not running, and setup has to step over it.
    idle.set_start_day(ACTUAL_COMP::switched_off);
    NATIONS_CUP running(9102);
    running.set_long_name(RAW_STRING("Grand Nations Cup"));
    // The links to competitions are added through TEAM, so the world's team pointer is cast down;
    // the assertion stops the test if it is some other kind of team.
    TEAM *team = dynamic_cast<TEAM *>(world->teams[1]);
    ASSERT_NE(team, nullptr);
    INTERNATIONAL_MANAGER_APPOINTED_NEWS appointed;
    // With no competition linked, setup must leave comp null, which also shows that the result
    // further down comes from the links.
    appointed.setup(manager(), team);
    EXPECT_EQ(appointed.comp, nullptr);

    // The idle one is linked first, so that simply taking the first link would give the wrong
    // answer.
    team->add_comp_stats_link(&idle, nullptr);
    team->add_comp_stats_link(&running, nullptr);
    appointed.setup(manager(), team);
    // Setup has already stored its choice, so the links can go. They must go before any check that
    // can end the test early: both competitions are locals, and the team in the shared world would
    // otherwise keep pointers to them.
    team->remove_comp_stats_link(&idle);
    team->remove_comp_stats_link(&running);
    EXPECT_EQ(appointed.comp, &running);
    EXPECT_EQ(appointed.parent, nullptr);
    EXPECT_EQ(appointed.round_value, 0);
    EXPECT_EQ(appointed.stage_name, nullptr);
    // Needed before the body is built, because the expectation is told only when the reader is the
    // manager himself.
    ASSERT_TRUE(appointed.concerns(manager()));
    // No round is known (round value 0): the team is expected to win it.
    EXPECT_NE(text(appointed, 1).find("They expect the team to win the Grand Nations Cup."),
              std::string::npos);
}

// The competition news family: draws, fates, qualification, prize money, squad requests,
// rearranged fixtures, records and odds, with their texts, answers and stream forms.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database_table.h"
#include "foundation/cash.h"
#include "news/kinds/comp_odds_news.h"
#include "news/kinds/comp_prize_money_news.h"
#include "news/kinds/comp_stats_news.h"
#include "news/kinds/comp_texts.h"
#include "news/kinds/cup_qualification_news.h"
#include "news/kinds/cup_round_draw_news.h"
#include "news/kinds/fixture_rearranged_news.h"
#include "news/kinds/group_draw_news.h"
#include "news/kinds/league_fate_news.h"
#include "news/kinds/squad_selection_news.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Checks news items by their exact English wording, their status and the bytes they stream. The
// tests share one NEWS_TEXT_WORLD and four stage names, built once for the suite. Most fill an
// item's fields by hand, or through its setup, then build part 0 (the headline) and part 1 (the
// body) with text() and compare both with expected sentences. The stream tests write an item and
// read it back, moving the global news_stream_version to an older number around the read and then
// putting it back. The last two tests run the kinds through the shared catalogue check and walk
// the rows of the text table between each family's markers.
class CompNews : public testing::Test
{
protected:
    // Runs once before the first test, so a change a test makes to the world or the stages is seen
    // by the tests after it. The order of names fixes the indexes used throughout: 0 Semi-Final, 1
    // Group B, 2 First Phase, 3 Second Round.
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        world->media_source->display_name = "The Kelbury Courier";
        const char *const names[] = {"Semi-Final", "Group B", "First Phase", "Second Round"};
        for (int32_t i = 0; i < 4; ++i) {
            // The same number, 9100 to 9103, goes to the record and to its place in the
            // stage_names table; keep the two in step when adding a stage.
            stages[i] = new STAGE_NAME(RAW_STRING(names[i]), 9100 + i);
            world_fixture::put(world->database, table_ids::stage_names, stages[i], 9100 + i);
        }
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // Builds one part and returns it as plain text. The check on build_text does not stop the
    // test, so a refusal is reported with its part number and the comparison still runs. A test
    // that expects build_text to return false must call it directly.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part)) << part;
        return plain(output);
    }

    // The index is not checked. The expected texts rely on 0 being Kelbury, 1 Ostvale, 2 Harrowby
    // and 3 Marsh Town.
    static TEAM *team(int32_t i) { return world->teams[i]; }

    // The league of the fixture, with up to eight teams of ours in the list.
    static void fill_odds(COMP_ODDS_NEWS &item, const std::vector<float> &odds, int8_t position)
    {
        item.comp = world->comp;
        // Teams repeat after four, so entry 4 is Kelbury again and entry 7 is Marsh Town. This
        // lets a list be longer than the world has teams, and the expected texts name the same
        // club twice.
        for (size_t i = 0; i < odds.size(); ++i)
            item.entries.add({team(int32_t(i % 4)), odds[i]});
        // The position is a zero-based index of the reader's own team in the list: at 1 the second
        // entry is worded as "You" in place of Ostvale. It may lie past the end, and then no entry
        // becomes "You".
        item.position = position;
    }

    static NEWS_TEXT_WORLD *world;
    static STAGE_NAME *stages[4];
};

NEWS_TEXT_WORLD *CompNews::world = nullptr;
STAGE_NAME *CompNews::stages[4] = {};

// Sends an item through its byte form into a new object made by the registry from its type id.
// Writing happens before the version changes, so only the read sees the version passed in. The
// result is null when the registry makes nothing, so the caller has to check it before use.
std::unique_ptr<NEWS_ITEM> round_trip(const NEWS_ITEM &item, uint16_t version)
{
    BYTE_STREAM out;
    EXPECT_TRUE(item.write(out));
    BYTE_STREAM in(1, out.bytes);
    std::unique_ptr<NEWS_ITEM> copy(create_news_item(item.type_id()));
    news_stream_version = version;
    // Testing copy first keeps a null result from being dereferenced and turns it into a failed
    // read, which is reported after the global version has been put back.
    const bool read = copy && copy->read(in);
    // The version is global state: if it stayed at the older number, later reads in the same
    // process would expect the older layout.
    news_stream_version = current_news_stream_version;
    EXPECT_TRUE(read);
    return copy;
}

} // namespace

TEST_F(CompNews, ASquadRegistrationCountsThePlacesLeft)
{
    // The number offered is the maximum less those registered: 24 - 23 gives "one more player", 25
    // - 20 gives "5 more players". With nobody registered the word "more" goes, as in "24
    // players". Phase 3 offers the additional count instead: 25 of 25 are registered, yet 3 may
    // still be added or replaced. Phases 1 and 6 state the maximum as it is.
    const struct
    {
        uint8_t phase, maximum, additional, registered;
        const char *headline;
        const char *body;
    } cases[] = {
        {2, 24, 0, 23, "Kelbury to register players for next phase",
         "Kelbury may register one more player to be eligible for the first group phase of the Premier League."},
        {2, 24, 0, 0, "Kelbury to register players for next phase",
         "Kelbury may register 24 players to be eligible for the first group phase of the Premier League."},
        {4, 25, 0, 20, "Kelbury to register players for next phase",
         "Kelbury may register 5 more players to be eligible for the first three rounds of the Premier League."},
        {3, 25, 3, 25, "Kelbury to register players for latter stages",
         "Kelbury may register 3 additional/replacement players to be eligible for the latter stages of the "
         "Premier League."},
        {1, 25, 0, 0, "Kelbury to register players for qualifying phase",
         "Kelbury have been asked to register a maximum of 25 players to be eligible for the qualifying phase of the "
         "Premier League."},
        {6, 30, 0, 0, "Kelbury to submit roster",
         "Kelbury have been asked to register their preliminary 30 player roster for the new Premier League "
         "season."},
    };
    for (const auto &c : cases) {
        SQUAD_SELECTION_NEWS item;
        item.team = team(0);
        item.comp = world->comp;
        item.phase = c.phase;
        item.maximum = c.maximum;
        item.additional = c.additional;
        item.registered = c.registered;
        // The status affects the body: once it is no_response, a sentence saying that the list has
        // been submitted is added, as the test of answering for the manager shows. Here the
        // request has to be still open.
        item.set_status(NEWS_ITEM::needs_response);
        EXPECT_EQ(text(item, 0), c.headline) << int(c.phase);
        EXPECT_EQ(text(item, 1), c.body) << int(c.phase);
    }
}

TEST_F(CompNews, ASquadRegistrationWaitsUnlessTheSquadIsFull)
{
    // The maximum and the additional count are both 0, so there is no place to offer and setup
    // returns false. Callers have to look at that result before posting the item.
    SQUAD_SELECTION_NEWS full;
    EXPECT_FALSE(full.setup(team(0), world->comp, 2, 0, 0, nullptr, 0, 1)) << "maximum reached, none to add";

    SQUAD_SELECTION_NEWS more;
    // ASSERT stops the test here if setup refuses, because the fields checked below mean nothing
    // on an item that was not set up. The 4 additional players replace the maximum of 25.
    ASSERT_TRUE(more.setup(team(0), world->comp, 3, 25, 4, nullptr, 0, 1));
    EXPECT_EQ(more.maximum, 4) << "nobody registered: the additional players are the limit";
    EXPECT_EQ(more.status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(more.get_response_window(), 1);
    EXPECT_EQ(more.related_record(), team(0));
}

TEST_F(CompNews, AnsweringForTheManagerSubmitsTheList)
{
    SQUAD_SELECTION_NEWS registration;
    // Phase 5 is worded as the final roster. With 25 places and nobody registered there is
    // something to ask for, so setup accepts.
    ASSERT_TRUE(registration.setup(team(0), world->comp, 5, 25, 0, nullptr, 0, 1));
    SQUAD_NUMBERS_NEWS numbers;
    numbers.setup(team(0));
    EXPECT_EQ(numbers.status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(numbers.get_response_window(), 2);
    EXPECT_EQ(text(numbers, 0), "Kelbury squad numbers to be decided");
    EXPECT_EQ(text(numbers, 1),
              "Kelbury have been asked to submit their squad numbers list for the forthcoming season.");
    // Handling the item without a manager's answer still counts as handled: the call returns true,
    // the status moves from needs_response to no_response and changed_flag is set. The bodies
    // built afterwards end with the sentence about the submitted list.
    EXPECT_TRUE(registration.mark_handled(nullptr));
    EXPECT_TRUE(numbers.mark_handled(nullptr));
    // The casts give both pointers the same type, which the braced list needs before a range loop
    // can go over it.
    for (const NEWS_ITEM *item : {static_cast<NEWS_ITEM *>(&registration), static_cast<NEWS_ITEM *>(&numbers)}) {
        EXPECT_EQ(item->status(), NEWS_ITEM::no_response);
        EXPECT_EQ(item->get_response_window(), 2);
        EXPECT_TRUE(item->get_flags() & NEWS_ITEM::changed_flag);
    }
    EXPECT_EQ(text(registration, 1), "Kelbury have been asked to register their final 25 player roster for the new "
                                     "Premier League season.\n\nThe player list has been submitted.");
    EXPECT_EQ(text(numbers, 1), "Kelbury have been asked to submit their squad numbers list for the forthcoming "
                                "season.\n\nThe list has been submitted.");
}

TEST_F(CompNews, ACupTieResultIsWordedByHowItWasDecided)
{
    // The score is 2-2 in each row, so it is the result kind and not the goals that decides
    // between win and defeat. Kind 10 is a defeat, and the defeat kind then gives the reason: 5 is
    // away goals, 2 is extra time. Kinds 1, 7 and 8 are wins: 1 is a plain win, 7 an aggregate win
    // and 8 a win by seeding.
    const struct
    {
        uint8_t result, defeat, final, next;
        bool venue;
        const char *headline;
        const char *body;
    } cases[] = {
        {10, 5, 0, 0, true, "Kelbury defeat in Premier League Semi-Final",
         "Kelbury have lost in the Vellarian Premier League Semi-Final on away goals after a 2-2 aggregate draw "
         "with Ostvale at Harrow Lane."},
        {10, 2, 0, 0, true, "Kelbury defeat in Premier League Semi-Final",
         "Kelbury have lost in the Vellarian Premier League Semi-Final after a 2-2 defeat in extra time by Ostvale "
         "at Harrow Lane."},
        {10, 2, 0, 0, false, "Kelbury defeat in Premier League Semi-Final",
         "Kelbury have lost in the Vellarian Premier League Semi-Final after a 2-2 defeat after extra time by "
         "Ostvale."},
        {7, 0, 0, 0, true, "Kelbury win in Premier League Semi-Final",
         "Kelbury have won in the Vellarian Premier League Semi-Final after a 2 - 2 aggregate win over Ostvale at "
         "Harrow Lane."},
        {8, 0, 1, 0, true, "Kelbury win in Premier League Semi-Final",
         "Kelbury have won the Vellarian Premier League by being the higher seeded team after drawing with "
         "Ostvale."},
        {1, 0, 0, 1, false, "Kelbury win in Premier League Semi-Final",
         "Kelbury are through to the Vellarian Premier League Second Round after a 2-2 win over Ostvale."},
    };
    for (const auto &c : cases) {
        CUP_QUALIFICATION_NEWS item;
        item.team = team(0);
        item.opponent = team(1);
        item.fixture_name = FIXTURE_NAME(world->comp, stages[0], nullptr, nullptr);
        // The next fixture's name shows in the body only in the row with next_round set, "through
        // to the Vellarian Premier League Second Round"; the headline keeps the stage just played,
        // the Semi-Final.
        item.next_fixture_name = FIXTURE_NAME(world->comp, stages[3], nullptr, nullptr);
        item.team_score = 2;
        item.opponent_score = 2;
        item.result_kind = c.result;
        item.defeat_kind = c.defeat;
        item.won_cup = c.final;
        item.next_round = c.next;
        item.venue = c.venue ? world->stadium : nullptr;
        EXPECT_EQ(text(item, 0), c.headline) << int(c.result) << " " << int(c.defeat);
        EXPECT_EQ(text(item, 1), c.body) << int(c.result) << " " << int(c.defeat);
    }
    CUP_QUALIFICATION_NEWS unknown;
    // A result kind with no sentence gives an empty body, but build_text still returns true, which
    // text() checks on the way.
    unknown.result_kind = 9;
    EXPECT_EQ(text(unknown, 1), "");
}

TEST_F(CompNews, ACupDrawNamesTheGroundAndTheFirstGame)
{
    CUP_ROUND_DRAW_NEWS item;
    item.team = team(0);
    item.opponent = team(1);
    item.fixture_name = FIXTURE_NAME(world->comp, stages[0], nullptr, nullptr);
    // Months count from 0, so 7 is August and the text reads 16.8.2003.
    item.date.set_date(16, 7, 2003, 0);
    item.venue = world->stadium;
    // With two legs the sentence about the ground speaks of "the first leg" and not of the whole
    // tie.
    item.two_legs = 1;
    EXPECT_EQ(text(item, 0), "Premier League Semi-Final draw");
    EXPECT_EQ(text(item, 1), "Kelbury will play Ostvale in the Vellarian Premier League Semi-Final.\n\nThe first leg "
                             "will be played at Harrow Lane on Sat, 16.8.2003.");
    // The flag drops the word "draw" from the headline. It also leaves a 1 in the bytes written
    // below.
    item.plain_headline = 1;
    EXPECT_EQ(text(item, 0), "Premier League Semi-Final");

    // A news file of version 5 has no plain headline flag: the item reads it as 0.
    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    // The flag is the last byte the item writes, so removing one byte leaves what a version 5 file
    // would hold. A field written after it would break this step.
    out.bytes.pop_back();
    BYTE_STREAM in(1, out.bytes);
    CUP_ROUND_DRAW_NEWS old;
    // Starts at 1 so that the 0 expected below can only come from the read.
    old.plain_headline = 1;
    news_stream_version = 5;
    // EXPECT and not ASSERT: an ASSERT that failed would leave the test at once, with the global
    // version still at 5 for the tests that follow.
    EXPECT_TRUE(old.read(in));
    news_stream_version = current_news_stream_version;
    // Together with the successful read this shows that the version 5 layout takes exactly the
    // bytes that are left, with none over.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(old.plain_headline, 0);
    EXPECT_EQ(old.venue, world->stadium);
}

TEST_F(CompNews, AGroupDrawListsUpToSevenOtherTeams)
{
    GROUP_DRAW_NEWS item;
    item.team = team(0);
    item.comp = world->comp;
    item.stage_name = stages[2];
    item.group_name = stages[1];
    // Month 8 is September, hence "16.9.2003" in the expected sentence.
    item.date = QV_SHORT_DATE(16, 8, 2003, 0);
    EXPECT_EQ(text(item, 0), "Premier League First Phase groups drawn");
    const std::string lead = "Kelbury have been drawn in First Phase Group B of the Vellarian Premier League";
    const std::string start = "\n\nGroup matches will start on 16.9.2003.";
    // From one to seven teams are named, with commas and a final "and". An eighth does not shorten
    // the list to seven: it removes the whole "along with" part, so 8 reads the same as 0.
    const struct
    {
        int32_t others;
        const char *list;
    } cases[] = {
        {0, "."},
        {1, " along with Ostvale."},
        {3, " along with Ostvale, Harrowby and Marsh Town."},
        {7, " along with Ostvale, Harrowby, Marsh Town, Ostvale, Harrowby, Marsh Town and Ostvale."},
        {8, "."},
    };
    for (const auto &c : cases) {
        // One item serves all the rows, so the teams of the row before have to go first; otherwise
        // the second row would hold its own team on top of the earlier ones.
        item.other_teams.clear(false, true);
        // Skips team 0, the club the news is about, and goes round the other three: for 7 the last
        // index is 1 + 6 % 3 = 1, Ostvale again. Repeated teams are listed as often as they were
        // added.
        for (int32_t i = 0; i < c.others; ++i)
            item.other_teams.add(team(1 + i % 3));
        EXPECT_EQ(text(item, 1), lead + c.list + start) << c.others;
    }
}

TEST_F(CompNews, AMovedFixtureNamesBothDates)
{
    FIXTURE_REARRANGED_NEWS item;
    item.home_team = team(0);
    item.away_team = team(1);
    item.fixture_name = FIXTURE_NAME(world->comp, nullptr, nullptr, nullptr);
    item.date = QV_SHORT_DATE(20, 8, 2003, 0);
    // The second date has two meanings. With no_clash set it is the day the match was first
    // planned for; without it, it is the day of the other match that caused the clash. The first
    // date is the new day in both cases.
    item.other_date = QV_SHORT_DATE(13, 8, 2003, 0);
    item.no_clash = 1;
    EXPECT_EQ(text(item, 0), "Kelbury vs Ostvale match re-arranged");
    EXPECT_EQ(text(item, 1), "The Vellarian Premier League match between Kelbury and Ostvale originally scheduled "
                             "for Saturday 13th September 2003 has been moved to Saturday 20th September 2003 due "
                             "to international call-ups.");
    // Clearing the flag changes the reason from international call-ups to the clash, and that
    // sentence needs the other two teams and the other competition.
    item.no_clash = 0;
    item.other_home_team = team(2);
    item.other_away_team = team(3);
    item.other_comp = world->comp;
    EXPECT_EQ(text(item, 1), "The Kelbury vs Ostvale Vellarian Premier League match has been re-arranged for "
                             "Saturday 20th September 2003 due to the clash with the Harrowby vs Marsh Town "
                             "Premier League match on Saturday 13th September 2003.");
}

TEST_F(CompNews, PrizeMoneyAndLeagueFatesAreWorded)
{
    COMP_PRIZE_MONEY_NEWS prize;
    prize.team = team(0);
    prize.opponent = team(1);
    prize.fixture_name = FIXTURE_NAME(world->comp, stages[0], nullptr, nullptr);
    prize.amount = 250000;
    prize.prize_kind = COMP_PRIZE_MONEY_NEWS::cup_tie_won;
    RAW_STRING amount;
    // The expected amount comes from the same money formatter, so the test does not fix how 250000
    // is written out, only that the news uses the "long-roundlarge" form.
    CASH(250000).get_text(amount, "long-roundlarge");
    EXPECT_EQ(text(prize, 0), "Kelbury given " + plain(amount));
    EXPECT_EQ(text(prize, 1), "Kelbury have been awarded " + plain(amount) +
                                  " for winning against Ostvale in the Vellarian Premier League Semi-Final.");
    // A prize kind with no sentence of its own gives an empty body, not a failed build.
    prize.prize_kind = 8;
    EXPECT_EQ(text(prize, 1), "");

    LEAGUE_FATE_DECIDED_NEWS fate;
    fate.team = team(0);
    fate.comp = world->comp;
    fate.other_comp = world->comp;
    fate.fate = LEAGUE_FATE_DECIDED_NEWS::promoted;
    EXPECT_EQ(text(fate, 0), "Kelbury promoted");
    EXPECT_EQ(text(fate, 1), "Kelbury have won promotion to the Vellarian Premier League.");
    // The fate is still promoted, but the champions flag comes before it and the body speaks of
    // the title instead.
    fate.champions = 1;
    EXPECT_EQ(text(fate, 1), "Kelbury have won the Vellarian Premier League championship.");

    LEAGUE_QUALIFICATION_NEWS qualified;
    qualified.team = team(0);
    qualified.comp = world->comp;
    // The slots have fixed roles: 0 is the group, 1 the phase it belongs to and 2 the stage
    // reached. With slot 1 empty the body names slot 2, "qualified for the ... Second Round".
    qualified.stage_names[0] = stages[1];
    qualified.stage_names[2] = stages[3];
    EXPECT_EQ(text(qualified, 0), "Kelbury qualify for Premier League Second Round");
    EXPECT_EQ(text(qualified, 1), "Kelbury have qualified for the Vellarian Premier League Second Round of the "
                                  "Premier League.");
    // Filling the middle slot turns the sentence round: it now says where the team came from,
    // "First Phase Group B", and the stage reached is no longer named in the body.
    qualified.stage_names[1] = stages[2];
    EXPECT_EQ(text(qualified, 1), "Kelbury have qualified from Premier League First Phase Group B in the Premier "
                                  "League.");
}

TEST_F(CompNews, TheFavouritesAreNamedByTheirBand)
{
    // 0.2 is 1-5 (band 1), 0.45 4-6, 0.62 5-4, 0.78 8-1, 0.95 40-1.
    const struct
    {
        std::vector<float> odds;
        int8_t position;
        const char *favourites;
        const char *rest;
        const char *rated;
    } cases[] = {
        {{0.2f, 0.2f, 0.2f, 0.62f, 0.78f}, 1, "You, Kelbury and Harrowby have been made 1-5 co-favourites",
         "5-4 - Marsh Town and 8-1 - Kelbury.", ""},
        {{0.2f, 0.45f, 0.62f}, 5, "Kelbury have been made 1-5 favourites", "4-6 - Ostvale and 5-4 - Harrowby.", ""},
        {{0.2f, 0.2f, 0.62f}, 0, "You and Ostvale have been made 1-5 joint favourites", "and 5-4 - Harrowby.", ""},
        {{0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.78f}, 6, "", "", "You have been rated at 1-5."},
        {{0.2f, 0.45f, 0.45f, 0.45f, 0.62f, 0.62f, 0.78f, 0.95f}, 7, "Kelbury have been made 1-5 favourites",
         "4-6 - Ostvale, 4-6 - Harrowby, 4-6 - Marsh Town, 5-4 - Kelbury and 5-4 - Ostvale.",
         "You have been rated at 1-5."},
    };
    for (const auto &c : cases) {
        COMP_ODDS_NEWS item;
        fill_odds(item, c.odds, c.position);
        // The "You have been rated at" price comes from this field and not from the list: position
        // 6 in the fourth row holds 0.78, yet the text says 1-5.
        item.odds = 0.2f;
        RAW_STRING verdict;
        // The closing verdict is taken from the function that supplies it, so the test checks that
        // it is appended and not what it says.
        get_prediction_text(0, verdict);
        EXPECT_EQ(text(item, 0), "Vellarian Premier League title odds");
        EXPECT_EQ(text(item, 1), std::string(c.favourites) + " to win the Vellarian Premier League title this "
                                     "season.\n\nThe rest of the main contenders are priced at: " + c.rest + "\n\n" +
                                     c.rated + " " + plain(verdict))
            << int(c.position);
    }
    COMP_ODDS_NEWS none;
    // Entries exist but their odds are all 0, which counts as having no odds: the body is refused
    // with false, so text() cannot be used here.
    fill_odds(none, {0.0f, 0.0f}, 0);
    RAW_STRING body;
    EXPECT_FALSE(none.build_text(nullptr, body, 1)) << "no odds, no body";
}

TEST_F(CompNews, OddsKeepASignedCountAndTheirSource)
{
    COMP_ODDS_NEWS item;
    // 130 is more than a signed byte can hold. The count is saved as one, so the item writes 127
    // entries; an uncut 130 would come back as -126 and be refused.
    std::vector<float> many(130, 0.5f);
    fill_odds(item, many, 3);
    item.media_kind = COMP_ODDS_NEWS::media_source_kind;
    item.media_source = world->media_source;
    item.prediction = COMP_ODDS_NEWS::promotion_odds;
    EXPECT_EQ(text(item, 0), "The Kelbury Courier's Vellarian Premier League promotion odds");
    const std::unique_ptr<NEWS_ITEM> copy = round_trip(item, current_news_stream_version);
    const auto *odds = dynamic_cast<const COMP_ODDS_NEWS *>(copy.get());
    // The cast gives null both when the registry made nothing and when it made another kind, so
    // the test has to stop here before the pointer is used.
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->entries.get_count(), 127);
    EXPECT_EQ(odds->media_source, world->media_source);

    // A news file of version 26 has no source: the plain headline.
    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    // The source kind (1 byte) and the source (2 bytes) come last in the stream. Cutting these
    // three bytes leaves the layout that version 26 reads.
    out.bytes.resize(out.bytes.size() - 3);
    BYTE_STREAM in(1, out.bytes);
    COMP_ODDS_NEWS old;
    news_stream_version = 26;
    EXPECT_TRUE(old.read(in));
    news_stream_version = current_news_stream_version;
    EXPECT_TRUE(in.at_end());
    // With the kind read as 0 the headline loses "The Kelbury Courier's", while the promotion
    // wording stays because it comes from a field that is still in the stream.
    EXPECT_EQ(old.media_kind, 0);
    EXPECT_EQ(text(old, 0), "Vellarian Premier League promotion odds");

    // A negative count fails the read.
    COMP_ODDS_NEWS empty;
    empty.comp = world->comp;
    BYTE_STREAM small;
    ASSERT_TRUE(empty.write(small));
    // Counts back from the end: the one-byte entry count, then 2 + 4 + 1 + 1 + 2 bytes of fields
    // after it, 11 in all. This works only because the item has no entries, which would lie
    // between the count and those fields. A change to the saved layout has to be repeated here.
    const size_t count_at = small.bytes.size() - (1 + 2 + 4 + 1 + 1 + 2);
    // 0x80 is -128 as a signed byte, the lowest count the stream can hold.
    small.bytes[count_at] = 0x80;
    BYTE_STREAM bad(1, small.bytes);
    COMP_ODDS_NEWS refused;
    EXPECT_FALSE(refused.read(bad));
}

TEST_F(CompNews, RecordsAreWorded)
{
    PERSON *player = world->persons[0];
    // A -1 marks a number the row does not use. Types 9 and 10 read the score: a 3-3 draw names
    // Ostvale first, a 5-4 win names Kelbury first. A run of 1 is no record and gives an empty
    // body, while 7 gives the sentence with both dates. Type 18 holds the rating times 100, so 745
    // reads 7.45. In type 21 the age is the low byte: 0x110 gives 0x10, which is 16. Type 99 has
    // no sentence.
    const struct
    {
        uint8_t type;
        int32_t value, second, run;
        int8_t goals_for, goals_against;
        const char *body;
    } cases[] = {
        {10, -1, -1, -1, 3, 3, "Ostvale's 3-3 draw with Kelbury is a new record high scoring game."},
        {10, -1, -1, -1, 5, 4, "Kelbury's 5-4 win against Ostvale is a new record high scoring game."},
        {9, -1, -1, -1, 6, 0, "Kelbury's 6-0 win at home to Ostvale is a new record win."},
        {11, -1, -1, 1, 0, 0, ""},
        {11, -1, -1, 7, 0, 0,
         "Kelbury's 7 games won in a row between Saturday 1st February 2003 and Saturday 15th March 2003 is a "
         "new record."},
        {18, 745, 30, -1, 0, 0,
         "The average rating of 7.45 by Kelbury's Tomas Venner from 30 appearances is a new record."},
        {21, 0x110, -1, -1, 0, 0,
         "Tomas Venner appearance at the age of 16 for Kelbury at home to Ostvale is a new record."},
        {5, 40, 3, -1, 0, 0, "Kelbury's 40 yellow cards and 3 red cards is a new record."},
        {99, 1, 1, -1, 0, 0, ""},
    };
    for (const auto &c : cases) {
        COMP_STATS_NEWS item;
        item.comp = world->comp;
        item.record_type = c.type;
        item.team = team(0);
        // Only the rows with types 18, 21 and 99 get a person; the lower types are about the team
        // and leave the field null.
        item.person = c.type >= 15 ? player : nullptr;
        item.value = c.value;
        item.second_value = c.second;
        item.run_length = c.run;
        // Month 1 is February and month 2 is March, as the row with the seven wins spells out.
        item.start_date = QV_SHORT_DATE(1, 1, 2003, 0);
        item.end_date = QV_SHORT_DATE(15, 2, 2003, 0);
        item.fixture.team = team(0);
        item.fixture.opponent = team(1);
        item.fixture.venue_code = 1;
        item.fixture.goals_for = c.goals_for;
        item.fixture.goals_against = c.goals_against;
        EXPECT_EQ(text(item, 0), "New Premier League record");
        EXPECT_EQ(text(item, 1), c.body) << int(c.type);
    }
    // With none of its fields set the record refuses its body by returning false, unlike the
    // unknown type 99 above, which builds an empty one.
    COMP_STATS_NEWS without;
    RAW_STRING body;
    EXPECT_FALSE(without.build_text(nullptr, body, 1));
}

TEST_F(CompNews, EveryKindStreamsThroughTheRegistryAndBuildsItsTexts)
{
    // The list owns the items. Each is made with new and held by its own type while its fields are
    // set, then handed over, and it is deleted with the list at the end of the test.
    std::vector<std::unique_ptr<NEWS_ITEM>> items;
    auto *draw = new CUP_ROUND_DRAW_NEWS;
    draw->team = team(0);
    draw->opponent = team(1);
    draw->venue = world->stadium;
    draw->fixture_name = FIXTURE_NAME(world->comp, stages[0], nullptr, nullptr);
    items.emplace_back(draw);
    auto *fate = new LEAGUE_FATE_DECIDED_NEWS;
    fate->team = team(0);
    fate->comp = world->comp;
    fate->fate = LEAGUE_FATE_DECIDED_NEWS::relegated;
    items.emplace_back(fate);
    auto *qualified = new LEAGUE_QUALIFICATION_NEWS;
    qualified->team = team(0);
    qualified->comp = world->comp;
    qualified->stage_names[0] = stages[1];
    qualified->stage_names[1] = stages[2];
    qualified->stage_names[2] = stages[3];
    items.emplace_back(qualified);
    auto *group = new GROUP_DRAW_NEWS;
    group->team = team(0);
    group->comp = world->comp;
    group->stage_name = stages[2];
    group->group_name = stages[1];
    group->other_teams.add(team(1));
    group->other_teams.add(team(2));
    items.emplace_back(group);
    auto *cup = new CUP_QUALIFICATION_NEWS;
    cup->team = team(0);
    cup->opponent = team(1);
    cup->fixture_name = FIXTURE_NAME(world->comp, stages[0], nullptr, nullptr);
    cup->next_fixture_name = FIXTURE_NAME(world->comp, stages[3], nullptr, nullptr);
    cup->result_kind = 3;
    cup->next_round = 1;
    cup->venue = world->stadium;
    items.emplace_back(cup);
    auto *record = new COMP_STATS_NEWS;
    record->comp = world->comp;
    record->record_type = 16;
    record->team = team(0);
    record->person = world->persons[0];
    record->value = 4;
    record->fixture.team = team(0);
    record->fixture.opponent = team(1);
    record->fixture.venue_code = 2;
    record->fixture.name = FIXTURE_NAME(world->comp, stages[0], nullptr, nullptr);
    items.emplace_back(record);
    auto *squad = new SQUAD_SELECTION_NEWS;
    // Uses setup and not loose fields, so the item carries the status and response window of a
    // real request. The squad numbers item below does the same.
    squad->setup(team(0), world->comp, 2, 25, 0, nullptr, 0, 1);
    items.emplace_back(squad);
    auto *odds = new COMP_ODDS_NEWS;
    fill_odds(*odds, {0.2f, 0.45f, 0.62f, 0.78f}, 2);
    odds->media_kind = COMP_ODDS_NEWS::media_source_kind;
    odds->media_source = world->media_source;
    items.emplace_back(odds);
    auto *prize = new COMP_PRIZE_MONEY_NEWS;
    prize->team = team(0);
    // A name made from the competition alone, with no stage, is valid and also serves the moved
    // fixture below.
    prize->fixture_name = FIXTURE_NAME(world->comp, nullptr, nullptr, nullptr);
    prize->amount = 1000000;
    items.emplace_back(prize);
    auto *numbers = new SQUAD_NUMBERS_NEWS;
    numbers->setup(team(0));
    items.emplace_back(numbers);
    auto *moved = new FIXTURE_REARRANGED_NEWS;
    moved->home_team = team(0);
    moved->away_team = team(1);
    moved->other_home_team = team(2);
    moved->other_away_team = team(3);
    moved->other_comp = world->comp;
    moved->fixture_name = FIXTURE_NAME(world->comp, nullptr, nullptr, nullptr);
    items.emplace_back(moved);
    // The same check runs on all the kinds, each expected in the competitions category. A new
    // competition kind should get an item in this list, since nothing adds it by itself.
    for (const auto &item : items)
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_competitions);
}

// Walks the text table itself and not the choices the items make, so a row that no test above
// reaches is still checked for placeholders left unfilled. The items only lend their fill_text;
// their kinds and grades do not matter here.
TEST_F(CompNews, EveryRowIsFilledByItsKind)
{
    using namespace comp_texts;
    CUP_ROUND_DRAW_NEWS draw;
    draw.team = team(0);
    draw.opponent = team(1);
    draw.venue = world->stadium;
    draw.fixture_name = FIXTURE_NAME(world->comp, stages[0], nullptr, nullptr);
    LEAGUE_FATE_DECIDED_NEWS fate;
    fate.team = team(0);
    fate.comp = world->comp;
    fate.other_comp = world->comp;
    LEAGUE_QUALIFICATION_NEWS qualified;
    qualified.team = team(0);
    qualified.comp = world->comp;
    GROUP_DRAW_NEWS group;
    group.team = team(0);
    group.comp = world->comp;
    // Fills the list to the most teams a row can name, so the longest row finds a team for each of
    // its places.
    for (int32_t i = 0; i < GROUP_DRAW_NEWS::most_listed; ++i)
        group.other_teams.add(team(1 + i % 3));
    CUP_QUALIFICATION_NEWS cup;
    cup.team = team(0);
    cup.opponent = team(1);
    cup.venue = world->stadium;
    cup.next_round = 1;
    cup.fixture_name = FIXTURE_NAME(world->comp, stages[0], nullptr, nullptr);
    SQUAD_SELECTION_NEWS squad;
    squad.team = team(0);
    squad.comp = world->comp;
    COMP_PRIZE_MONEY_NEWS prize;
    prize.team = team(0);
    prize.opponent = team(1);
    prize.fixture_name = FIXTURE_NAME(world->comp, stages[0], nullptr, nullptr);
    FIXTURE_REARRANGED_NEWS moved;
    moved.home_team = team(0);
    moved.away_team = team(1);
    moved.other_home_team = team(2);
    moved.other_away_team = team(3);
    moved.other_comp = world->comp;
    const FIXTURE_NAME stage_name(world->comp, stages[0], nullptr, nullptr);
    // The odds and record kinds fill their rows inline; these are the values they use.
    auto fill_any = [&](RAW_STRING &text) {
        // Fills five team places from four teams: place 4 gets team 0 and place 5 gets team 1.
        // Which team stands where is of no interest, only that no place stays empty.
        for (int16_t i = 1; i <= 5; ++i)
            text.insert_client(i, team(i % 4), 0);
        for (int16_t i = 1; i <= 4; ++i)
            text.insert_string(i, RAW_STRING("x"));
        text.insert_client(1, world->comp, 0);
        text.insert_client(1, world->persons[0], 0);
        text.insert_client(1, world->media_source, 0);
        text.insert_number(1, 3);
        text.insert_number(2, 4);
        text.insert_fraction(1, 7.45);
        text.insert_client_ref(1, QV_SHORT_DATE(1, 1, 2003, 0), -1);
        text.insert_client_ref(2, QV_SHORT_DATE(1, 2, 2003, 0), -1);
        text.insert_client_ref(1, stage_name, -1);
    };
    // Pairs each family's range of rows with the code that fills it. The functions hold references
    // to the items above, so those must live as long as this table. Some rows also need a stage
    // name, which is inserted beside fill_text.
    const struct
    {
        int32_t first, last;
        std::function<void(RAW_STRING &)> fill;
    } families[] = {
        {draw_first, draw_last, [&](RAW_STRING &t) { draw.fill_text(t); }},
        {fate_first, fate_last, [&](RAW_STRING &t) { fate.fill_text(t); }},
        {qualify_first, qualify_last,
         [&](RAW_STRING &t) {
             t.insert_client_ref(1, stage_name, -1);
             qualified.fill_text(t);
         }},
        {group_first, group_last,
         [&](RAW_STRING &t) {
             t.insert_client_ref(1, stage_name, -1);
             group.fill_text(t);
         }},
        {cup_first, cup_last,
         [&](RAW_STRING &t) {
             t.insert_client_ref(1, stage_name, -1);
             cup.fill_text(t);
         }},
        {squad_first, squad_last, [&](RAW_STRING &t) { squad.fill_text(t); }},
        {prize_first, prize_last, [&](RAW_STRING &t) { prize.fill_text(t); }},
        {numbers_first, numbers_last, [&](RAW_STRING &t) { t.insert_client(1, team(0), 0); }},
        {moved_first, moved_last, [&](RAW_STRING &t) { moved.fill_text(t); }},
        {odds_first, odds_last, fill_any},
        {record_first, record_last, fill_any},
    };
    int32_t rows = 0;
    for (const auto &family : families) {
        // The first and last rows of a family are markers with no text, so the real rows lie
        // strictly between them and the loop leaves both ends out.
        EXPECT_EQ(get_text(family.first), nullptr);
        EXPECT_EQ(get_text(family.last), nullptr);
        for (int32_t row = family.first + 1; row < family.last; ++row) {
            const char *key = get_text(row);
            // A null here is a gap inside a family. The test stops before the null key is passed
            // on for translation.
            ASSERT_NE(key, nullptr) << row;
            RAW_STRING text;
            text.translate(key, 0);
            family.fill(text);
            EXPECT_FALSE(news_text_fixture::has_placeholder(plain(text))) << row << ": " << plain(text);
            ++rows;
        }
    }
    // Each of the 11 families has two markers, so the rows visited must come to row_count - 22. A
    // family added to the table of texts but not to the list above makes the sum fall short and
    // fails the test.
    EXPECT_EQ(rows, row_count - 2 * int32_t(std::size(families)));
}

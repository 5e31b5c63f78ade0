// The club and nation record news: the body of each record type as the reader sees it,
// the headlines, the stream form with every field, and the set-up from the records.
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "report_capture.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/cash.h"
#include "managers/tcr_records.h"
#include "news/kinds/records_texts.h"
#include "news/kinds/tc_records_news.h"
#include "news/kinds/transfer_news_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// One world serves the whole suite through the static pointers, so a test that changes a club or
// team in it has to undo the change or leave later tests able to cope. Only the captured reports
// are cleared between tests. Most tests start from fill(), which gives an item complete enough for
// any record type, and then override the fields they are about.
class RecordsNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        // The first nation's side.
        national = new TEAM(TEAM_BASE::first_team, world->nations[0], 0);
        national->set_national(true);
        world_fixture::put(world->database, table_ids::teams, national, 9001);
        world->nations[0]->get_teams().add(national);
        // The currency is chosen before any text is built because the transfer bodies print money:
        // with this choice a value of 2500000 reads as a pound sign and 2,500,000.
        ASSERT_TRUE(CASH::set_currency(0));
    }
    static void TearDownTestSuite()
    {
        // The currency belongs to CASH and not to the world, so deleting the world would leave it
        // set for whatever suite runs next in the same program.
        CASH::reset_currency();
        delete world;
        world = nullptr;
    }
    // The set-up test counts reports exactly, so one left over from an earlier test would spoil
    // its numbers.
    void SetUp() override { clear_captured_reports(); }

    static TEAM_BASE *club_team() { return world->teams[0]; }
    static TEAM_BASE *rival() { return world->teams[1]; }

    // The first club's match against the second, in the competition when staged.
    static SHORT_FIXTURE match(uint8_t venue, int8_t goals_for, int8_t goals_against, bool staged)
    {
        SHORT_FIXTURE fixture;
        fixture.team = club_team();
        fixture.opponent = rival();
        // Venue 1 is worded "at home to" and venue 2 "away at"; the drawn match at venue 3 simply
        // reads "with".
        fixture.venue_code = venue;
        fixture.goals_for = goals_for;
        fixture.goals_against = goals_against;
        // Without this the fixture's name holds no competition, and the body leaves out "in the
        // Vellarian Premier League" even though the item's own competition is set.
        if (staged)
            fixture.name.set_comp(world->comp);
        return fixture;
    }

    // The values meet the conditions of all types at once: a run of 5 is over the two games
    // needed, and neither 12 nor 3 is negative. A test of an empty body therefore has to spoil
    // exactly one of them.
    static void fill(TC_RECORDS_NEWS &item, uint8_t type)
    {
        item.record_type = type;
        item.team = club_team();
        item.person = world->persons[0];
        item.competition = world->comp;
        item.second_team = rival();
        item.run_length = 5;
        // The day of the year counts from 0. In the leap year 2004 day 40 is 10th February (31 + 9
        // days gone by) and day 80 is 21st March (31 + 29 + 20), as the run's body prints them.
        item.run_start = QV_SHORT_DATE(40, 2004);
        item.run_end = QV_SHORT_DATE(80, 2004);
        item.match = match(1, 4, 1, true);
        item.value = 12;
        item.second_value = 3;
    }

    // Part 0 is the headline and part 1 the body. The call has to succeed even where the text
    // comes out empty, so an empty body is an answer and not a failure.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
    static TEAM *national;
};

NEWS_TEXT_WORLD *RecordsNews::world = nullptr;
TEAM *RecordsNews::national = nullptr;

} // namespace

// Every record type with every venue, staged or not, won, lost or drawn, fills its
// headline and body completely; the types whose record needs a run of two games, a
// league position kept with its figure or a figure of 0 or more stay empty without it.
TEST_F(RecordsNews, EveryTypeFillsItsTextsAndEmptyRecordsGiveNoBody)
{
    // Runs 32 types by 3 venues, 2 stagings and 3 results, which makes 576 items with two texts
    // each.
    for (uint8_t type = 1; type <= 32; ++type)
        for (uint8_t venue : {1, 2, 3})
            for (bool staged : {true, false})
                for (const auto &[goals_for, goals_against] : {std::pair{3, 1}, {1, 3}, {2, 2}}) {
                    TC_RECORDS_NEWS item;
                    fill(item, type);
                    // Replaces the 4-1 home match that fill() has just set, so it has to come
                    // after it.
                    item.match = match(venue, int8_t(goals_for), int8_t(goals_against), staged);
                    for (int32_t part : {0, 1}) {
                        const std::string shown = text(item, part);
                        EXPECT_FALSE(shown.empty()) << int(type) << " part " << part;
                        // A text with a mark still unfilled is not empty, so the check above would
                        // let it pass.
                        EXPECT_FALSE(news_text_fixture::has_placeholder(shown)) << int(type) << ": " << shown;
                    }
                }
    // Each row breaks or just meets one condition. Types 12 to 15 are empty with a run of 1, and
    // 12 and 15 show at 2. Types 1 and 2 are empty with a second value of -1, while type 1 shows
    // at 0. Types 3 to 6 are empty with a value of -1, and type 6 shows at 0.
    const struct
    {
        uint8_t type;
        int32_t run_length;
        int32_t value;
        int32_t second_value;
        bool shown;
    } cases[] = {
        {12, 1, 12, 3, false}, {12, 2, 12, 3, true}, {13, 1, 12, 3, false}, {14, 1, 12, 3, false},
        {15, 1, 12, 3, false}, {15, 2, 12, 3, true}, {1, 5, 3, -1, false},  {2, 5, 3, -1, false},
        {1, 5, 3, 0, true},    {3, 5, -1, 0, false}, {4, 5, -1, 0, false},  {5, 5, -1, 0, false},
        {6, 5, -1, 0, false},  {6, 5, 0, 0, true},
    };
    for (const auto &c : cases) {
        TC_RECORDS_NEWS item;
        fill(item, c.type);
        item.run_length = c.run_length;
        item.value = c.value;
        item.second_value = c.second_value;
        EXPECT_EQ(!text(item, 1).empty(), c.shown)
            << int(c.type) << " run " << c.run_length << " value " << c.value;
    }
}

TEST_F(RecordsNews, BodiesReadAsTheRecordWasSet)
{
    // Defeats print the larger tally first, so 1 for and 3 against reads "3-1". A second value of
    // 1 turns the purchase into a part exchange, and purchase and sale name the two clubs in
    // opposite order. The pound sign is a string piece of its own because a hex escape takes in
    // all hex digits after it and would swallow the 2 of the amount.
    const struct
    {
        const char *name;
        uint8_t type;
        SHORT_FIXTURE match;
        int32_t value;
        int32_t second_value;
        const char *body;
    } cases[] = {
        {"away win", 7, match(2, 3, 1, true), 0, 0,
         "Kelbury's 3-1 win away at Ostvale in the Vellarian Premier League is a new record win."},
        {"home defeat, larger tally first", 9, match(1, 1, 3, true), 0, 0,
         "Kelbury's 3-1 defeat at home to Ostvale in the Vellarian Premier League is a new record defeat."},
        {"no stage named", 7, match(2, 3, 1, false), 0, 0,
         "Kelbury's 3-1 win away at Ostvale is a new record win."},
        {"high-scoring draw", 10, match(3, 2, 2, true), 0, 0,
         "Kelbury's 2-2 draw with Ostvale in the Vellarian Premier League is a new record high scoring "
         "game."},
        {"rating in hundredths", 20, match(1, 1, 0, true), 725, 30,
         "The average rating of 7.25 by Kelbury's Tomas Venner from 30 appearances is a new record."},
        {"part exchange", 28, match(1, 1, 0, true), 2500000, 1,
         "The \xA3"
         "2,500,000 part-exchange transfer of Venner from Ostvale to Kelbury is a new record purchase."},
        {"sale", 29, match(1, 1, 0, true), 2500000, 0,
         "The \xA3"
         "2,500,000 transfer of Tomas Venner from Kelbury to Ostvale is a new record sale."},
        {"fans' vote", 32, match(1, 1, 0, true), 0, 0,
         "Tomas Venner has been voted Kelbury's Player of the Year by supporters."},
        {"caps", 27, match(1, 1, 0, true), 64, 0,
         "Venner has become Vellaria's most capped player with 64 international appearances."},
    };
    for (const auto &c : cases) {
        TC_RECORDS_NEWS item;
        fill(item, c.type);
        item.match = c.match;
        item.value = c.value;
        item.second_value = c.second_value;
        EXPECT_EQ(text(item, 1), c.body) << c.name;
    }
    // Two games is the shortest run that gets a body. The number printed is the run's length; the
    // value of 12 from fill() does not appear.
    TC_RECORDS_NEWS run;
    fill(run, 12);
    run.run_length = 2;
    EXPECT_EQ(text(run, 1),
              "Kelbury's 2 games won in a row between Tuesday 10th February 2004 and Sunday 21st "
              "March 2004 is a new record.");
}

TEST_F(RecordsNews, HeadlinesNameTheClubTheNationOrTheFansVote)
{
    TC_RECORDS_NEWS item;
    fill(item, 7);
    EXPECT_EQ(text(item, 0), "New Kelbury record");
    // The item stays the same; the text is worked out anew at each call, so changing the team is
    // enough. A side marked as national is named by its nation's adjective instead of a club name.
    item.team = national;
    EXPECT_EQ(text(item, 0), "New Vellarian international record");
    item.team = club_team();
    item.record_type = 32;
    EXPECT_EQ(text(item, 0), "Kelbury's Fans' Player of the Year decided");
    RAW_STRING unused;
    // There is no third part. The item is asked directly because text() expects the call to
    // succeed.
    EXPECT_FALSE(item.build_text(nullptr, unused, 2));
}

namespace {

// Takes every write but the one that would start at the given byte.
class FAILING_AT_STREAM : public BYTE_STREAM
{
public:
    explicit FAILING_AT_STREAM(size_t at) : at(at) {}
    bool write(const void *buffer, int32_t length, int32_t &count_written) override
    {
        // The size before the write is the offset at which it would start. If the chosen byte lies
        // inside a longer write nothing is refused and failed stays false.
        if (bytes.size() == at && !failed) {
            // Only one write is refused and the later ones go through, so the item can answer
            // false only by passing on the result of that one write.
            failed = true;
            count_written = 0;
            return false;
        }
        return BYTE_STREAM::write(buffer, length, count_written);
    }

    size_t at;
    bool failed = false;
};

} // namespace

// Every field comes back, the reserved value too; a write that fails in the run's length
// or dates fails the item.
TEST_F(RecordsNews, TheStreamKeepsEveryFieldAndAnswersEveryWrite)
{
    TC_RECORDS_NEWS item;
    fill(item, 14);
    // A value other than zero in each byte, so that a field left out or cut short on the way would
    // show.
    item.reserved_value = 0x12345678;
    news_text_fixture::check_catalogue_item(item, NEWS_ITEM::category_records);

    BYTE_STREAM out;
    ASSERT_TRUE(item.write_kind_data(out));
    BYTE_STREAM in(1, out.bytes);
    TC_RECORDS_NEWS copy;
    ASSERT_TRUE(copy.read_kind_data(in));
    // The reader has to use up exactly what the writer wrote; a byte left over would put whatever
    // follows in a news file out of step.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(copy.record_type, 14);
    EXPECT_EQ(copy.team, club_team());
    EXPECT_EQ(copy.person, world->persons[0]);
    EXPECT_EQ(copy.run_length, 5);
    EXPECT_EQ(copy.run_start.get_year(), 2004);
    EXPECT_EQ(copy.run_end.get_day_of_year(), 80);
    EXPECT_EQ(copy.match.opponent, rival());
    EXPECT_EQ(copy.match.goals_for, 4);
    EXPECT_EQ(copy.competition, world->comp);
    EXPECT_EQ(copy.second_team, rival());
    EXPECT_EQ(copy.value, 12);
    EXPECT_EQ(copy.second_value, 3);
    EXPECT_EQ(copy.reserved_value, 0x12345678);

    // The run's length follows the type, the team and the person.
    BYTE_STREAM prefix;
    // The prefix is written with the same helpers as the item, so its length gives the run's
    // offset without fixed sizes for a team or a person.
    ASSERT_TRUE(prefix.write_char(14) && transfer_news::write_team(prefix, item.team) &&
                transfer_news::write_person(prefix, item.person));
    // The run's length takes four bytes and each date four, so 0, 4 and 8 are where the length,
    // the start and the end begin.
    for (size_t offset : {size_t(0), size_t(4), size_t(8)}) {
        FAILING_AT_STREAM broken(prefix.bytes.size() + offset);
        EXPECT_FALSE(item.write_kind_data(broken)) << "the run field at " << offset;
        // Shows that a write did start at this offset; a change of layout would be noticed here.
        EXPECT_TRUE(broken.failed);
    }
}

// The set-up copies the container's all-time record of the type; the two error texts.
TEST_F(RecordsNews, SetUpCopiesTheRecordAndRefusesUnknownTypes)
{
    CLUB *club = world->clubs[0];
    club->all_time_records = new TCR_RECORDS;
    TCR_RECORDS &records = *club->all_time_records;
    records.highest_league_position = 3;
    // The records hold competitions and persons by index, and the set-up turns them back into
    // pointers for the item.
    records.highest_league_position_comp = world->comp->get_index();
    records.highest_average_rating = 7.25f;
    records.highest_average_rating_player = world->persons[0]->get_index();
    records.highest_average_rating_appearances = 30;
    records.most_won_in_row = {4, QV_SHORT_DATE(10, 2004), QV_SHORT_DATE(30, 2004)};
    // No person has this index. The set-up reports it, yet still returns true for type 32, as the
    // loop below expects.
    records.fans_player_of_the_year = 99999;

    for (uint8_t type = 1; type <= 32; ++type) {
        TC_RECORDS_NEWS item;
        EXPECT_TRUE(item.setup(club, type)) << int(type);
        EXPECT_EQ(item.team, club_team());
        EXPECT_EQ(item.record_type, type);
    }
    // The league position shows on a new item, its second value never set.
    TC_RECORDS_NEWS league;
    // The position shows only with a second value of 0 or more, so a new item has to start with
    // one.
    ASSERT_TRUE(league.setup(club, 1));
    EXPECT_EQ(text(league, 1),
              "Kelbury's final league position of 3rd in the Premier League is a new record high.");
    TC_RECORDS_NEWS rating;
    ASSERT_TRUE(rating.setup(club, 20));
    // The rating is kept in hundredths: 7.25 becomes 725, which the body prints as 7.25 again.
    EXPECT_EQ(rating.value, 725);
    EXPECT_EQ(rating.second_value, 30);
    TC_RECORDS_NEWS run;
    ASSERT_TRUE(run.setup(club, 12));
    EXPECT_EQ(run.run_length, 4);
    EXPECT_EQ(run.run_end.get_day_of_year(), 30);

    EXPECT_EQ(count_captured_reports(
                  "tc_records_news::setup() : person_index is invalid for FANS_PLAYER_OF_THE_YEAR"),
              1);
    clear_captured_reports();
    // 0 and 33 lie just outside the valid 1 to 32, and 255 is the largest a type can be.
    for (uint8_t type : {0, 33, 255}) {
        TC_RECORDS_NEWS item;
        EXPECT_FALSE(item.setup(club, type)) << int(type);
    }
    EXPECT_EQ(count_captured_reports("tc_records_news::setup() : the type is invalid"), 3);
    // The test made these records for a club that the whole suite shares, so it deletes them and
    // clears the pointer before the next test can reach them.
    delete club->all_time_records;
    club->all_time_records = nullptr;
}

// A club rule accepts the item for the record's team, the other club of a transfer and
// both sides of the record's match.
TEST_F(RecordsNews, ConcernsTheTeamsItNames)
{
    TC_RECORDS_NEWS item;
    fill(item, 7);
    // fill() puts the rival here as well. Clearing it leaves the match as the only way the rival
    // can be found.
    item.second_team = nullptr;
    EXPECT_TRUE(item.concerns_team(club_team()));
    EXPECT_TRUE(item.concerns_team(rival()));
    EXPECT_FALSE(item.concerns_team(world->teams[2]));
    item.second_team = world->teams[2];
    EXPECT_TRUE(item.concerns_team(world->teams[2]));
    EXPECT_FALSE(item.concerns_team(nullptr));
}

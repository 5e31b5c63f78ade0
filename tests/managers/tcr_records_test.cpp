/*
 * Checks a club's block of records in two forms: as the text line of each kind and as the bytes it
 * takes in a stream. The tests start from a filled database with four named clubs and a league,
 * set fields of TCR_RECORDS by hand and compare with literal text or bytes. Text goes through
 * text_of, which strips the link markup, and whole blocks are compared by packing both sides, so a
 * field lost on the way shows as a differing byte. The last two tests do the same for the season
 * entry that wraps a block and for the running counts of TCR_RECORD_STATE.
 */
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"
#include "managers/team_container_history.h"

#include "../database/world_fixture.h"
#include "../foundation/byte_stream.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// Takes the month as 1 to 12 while set_date counts it from 0, so date(5, 4, 2003) passes 3 and
// means 5 April. The record texts count the month from 1 again and print 5.4.2003.
QV_SHORT_DATE date(int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE value;
    value.set_date(day, month - 1, year, 0);
    return value;
}

// gtest builds a new object of this class for each test, so every test has its own database and
// may change it freely. The names are set here because the expected lines spell them out.
class RecordsBlock : public testing::Test
{
protected:
    RecordsBlock()
    {
        world_fixture::fill_world(database, false);
        world_fixture::add_persons(database);
        // Names go to clubs by index. The opponent in each made fixture is the team of club 1,
        // which is why the expected lines all say Brindle.
        for (int32_t i = 0; i < 4; ++i)
            world_fixture::record_at<CLUB>(database, table_ids::clubs, i)->short_name =
                RAW_STRING(club_names[i]);
        world_fixture::record_at<COMP>(database, table_ids::competitions, 0)->set_short_name(RAW_STRING("Vale League"));
    }

    // A fixture of club 738 against club 1903 in the league.
    SHORT_FIXTURE fixture(int8_t goals_for, int8_t goals_against, uint8_t venue, const QV_SHORT_DATE &day) const
    {
        SHORT_FIXTURE played;
        played.date = day;
        played.set_comp(world_fixture::record_at<COMP>(database, table_ids::competitions, 0));
        // The competition is set twice, in the fixture and in its name, because the two are stored
        // apart: the packed form has an index for each.
        played.name.set_comp(played.get_comp());
        // The code chooses the letter in the text: 1 gives (H), 2 gives (A), and the 7 used
        // further down gives (N).
        played.venue_code = venue;
        played.team = world_fixture::record_at<TEAM_BASE>(database, table_ids::teams, 0);
        played.opponent = world_fixture::record_at<TEAM_BASE>(database, table_ids::teams, 1);
        played.goals_for = goals_for;
        played.goals_against = goals_against;
        played.stats_key = 77;
        return played;
    }

    // The answer of get_record_text is dropped, so a kind outside the range would come back as a
    // plain dash. With two_years a season shows as 2002/03, without it as 2002.
    static std::string text_of(const TCR_RECORDS &records, int32_t kind, bool two_years = true)
    {
        RAW_STRING text;
        records.get_record_text(kind, text, two_years);
        text.strip_link_markup();
        return text.get_text();
    }

    // The selector is a single kind or all_kinds for the whole block. The check is an EXPECT
    // because gtest's ASSERT macros return without a value and cannot stand in a function that
    // returns one.
    static BYTES packed(const TCR_RECORDS &records, uint8_t selector)
    {
        BYTE_STREAM stream;
        EXPECT_TRUE(records.pack(stream, selector));
        return stream.bytes;
    }

    // Every record of the block set, each to something of its own.
    TCR_RECORDS filled() const
    {
        TCR_RECORDS records;
        records.highest_league_position = 2;
        records.highest_league_position_comp = 0;
        records.highest_league_position_year = 2002;
        records.lowest_league_position = 14;
        records.lowest_league_position_comp = 1;
        // For this kind a year of 0 leaves the season out of the line, as in "11th in Vale League"
        // below. The year of the transfer income is 0 here as well.
        records.lowest_league_position_year = 0;
        records.highest_attendance = 21000;
        records.highest_attendance_fixture = fixture(1, 0, 1, date(5, 4, 2003));
        records.highest_gate_receipts = 450000;
        records.highest_gate_receipts_fixture = fixture(2, 2, 1, date(6, 4, 2003));
        records.lowest_attendance = 1500;
        records.lowest_attendance_fixture = fixture(0, 1, 1, date(7, 4, 2003));
        records.average_attendance = 9000;
        records.average_attendance_year = 2002;
        records.biggest_win = fixture(6, 0, 1, date(8, 4, 2003));
        records.biggest_league_win = fixture(5, 0, 2, date(9, 4, 2003));
        records.biggest_defeat = fixture(0, 4, 2, date(10, 4, 2003));
        records.highest_scoring_game = fixture(4, 4, 3, date(11, 4, 2003));
        records.highest_scoring_league_game = fixture(3, 4, 1, date(12, 4, 2003));
        records.most_won_in_row = {7, date(1, 2, 2003), date(15, 3, 2003)};
        records.most_lost_in_row = {2, date(1, 5, 2003), date(8, 5, 2003)};
        records.most_unbeaten = {12, date(1, 2, 2003), date(3, 5, 2003)};
        records.most_winless = {1, date(4, 5, 2003), date(4, 5, 2003)};
        records.top_goalscorer_goals = 31;
        // 0 names a person and does not mean none: the kinds that use it must still give a line
        // other than the dash.
        records.top_goalscorer = 0;
        records.top_goalscorer_year = 2002;
        records.top_league_goalscorer_goals = 25;
        records.top_league_goalscorer = 0;
        records.top_league_goalscorer_year = 2002;
        records.most_goals_in_match = 4;
        records.most_goals_in_match_player = 0;
        records.most_goals_in_match_fixture = fixture(6, 0, 1, date(8, 4, 2003));
        records.most_assists = 14;
        records.most_assists_player = 1;
        records.most_assists_year = 2002;
        records.highest_average_rating = 7.25f;
        records.highest_average_rating_player = 0;
        records.highest_average_rating_appearances = 33;
        records.highest_average_rating_year = 2002;
        records.most_man_of_match = 6;
        records.most_man_of_match_player = 0;
        records.most_man_of_match_year = 2002;
        records.worst_discipline_yellow = 11;
        records.worst_discipline_red = 2;
        records.worst_discipline_player = 1;
        records.worst_discipline_year = 2002;
        records.most_league_apps = 402;
        records.most_league_apps_player = 0;
        records.most_league_goals = 151;
        records.most_league_goals_player = 0;
        records.youngest_player_birth_date = date(10, 3, 1986);
        records.youngest_player = 0;
        records.youngest_player_fixture = fixture(1, 1, 2, date(1, 9, 2002));
        records.oldest_player_birth_date = date(2, 2, 1965);
        records.oldest_player = 1;
        records.oldest_player_fixture = fixture(1, 1, 3, date(1, 10, 2002));
        records.most_caps = 54;
        records.most_capped_player = 0;
        records.highest_fee_paid = 2500000;
        records.highest_fee_paid_player = 0;
        records.highest_fee_paid_club = 2;
        records.highest_fee_paid_part_exchange = 1;
        records.highest_fee_paid_date = date(20, 8, 2002);
        records.highest_fee_received = 800000;
        records.highest_fee_received_player = 1;
        records.highest_fee_received_club = 3;
        records.highest_fee_received_part_exchange = 0;
        records.highest_fee_received_date = date(21, 8, 2002);
        records.total_transfer_spending = 4000000;
        records.total_transfer_spending_year = 2002;
        records.total_transfer_income = 900000;
        records.total_transfer_income_year = 0;
        records.fans_player_of_the_year = 0;
        records.fans_player_of_the_year_year = 2002;
        return records;
    }

    static constexpr const char *club_names[] = {"Ashgrove", "Brindle", "Corvale", "Dunmere"};
    DATABASE database;
};

} // namespace

// The loop goes one step past each end, to 0 and 33. The two functions treat an unknown kind
// differently: get_record_text answers false but still writes the dash over the text, while
// get_record_name answers false and leaves its argument as it was.
TEST_F(RecordsBlock, ANewBlockShowsADashForEveryKindAndRefusesKindsOutsideOneToThirtyTwo)
{
    const TCR_RECORDS records;
    for (int32_t kind = 0; kind <= 33; ++kind) {
        RAW_STRING text("untouched");
        const bool known = kind >= 1 && kind <= 32;
        EXPECT_EQ(records.get_record_text(kind, text, true), known) << kind;
        EXPECT_STREQ(text.get_text(), "-") << kind;
        RAW_STRING name("untouched");
        EXPECT_EQ(TCR_RECORDS::get_record_name(kind, name), known) << kind;
        if (!known) {
            EXPECT_STREQ(name.get_text(), "untouched") << kind;
        }
    }
    // The first and last names pin the numbering at both ends. A kind inserted between them would
    // push the last name off 32.
    RAW_STRING name;
    ASSERT_TRUE(TCR_RECORDS::get_record_name(1, name));
    EXPECT_STREQ(name.get_text(), "Highest League Position");
    ASSERT_TRUE(TCR_RECORDS::get_record_name(32, name));
    EXPECT_STREQ(name.get_text(), "Fans Player Of The Year");
}

TEST_F(RecordsBlock, TextsFollowEachKindsRule)
{
    TCR_RECORDS records;
    // All three runs have both dates set, so the count alone decides the form: 0 and 1 print as a
    // bare number, 5 adds the first and last day.
    records.most_won_in_row = {0, date(1, 3, 2003), date(1, 3, 2003)};
    records.most_lost_in_row = {1, date(1, 3, 2003), date(1, 3, 2003)};
    records.most_unbeaten = {5, date(1, 3, 2003), date(29, 3, 2003)};
    records.average_attendance = 12345;
    records.highest_league_position = 3;
    records.highest_league_position_comp = 0;
    records.highest_league_position_year = 2002;
    records.lowest_league_position = 11;
    records.lowest_league_position_comp = 0;
    records.lowest_league_position_year = 0;
    // A count of 200 reads as negative: no record.
    records.top_goalscorer_goals = 200;
    // As a signed byte 200 is 200 - 256 = -56. Kinds 16 to 19 must then show the dash.
    records.top_league_goalscorer_goals = 200;
    records.most_goals_in_match = 200;
    records.most_assists = 200;
    // A person goes with each of these counts, and a match with the goals in one match, so a dash
    // can come just from the count and not from an empty reference.
    records.top_goalscorer = records.top_league_goalscorer = records.most_goals_in_match_player =
        records.most_assists_player = 0;
    records.most_goals_in_match_fixture = fixture(3, 0, 1, date(5, 4, 2003));
    records.highest_attendance = 21000;
    records.highest_attendance_fixture = fixture(1, 0, 1, date(5, 4, 2003));
    records.lowest_attendance = 900;
    records.lowest_attendance_fixture = fixture(0, 2, 1, date(6, 4, 2003));
    records.biggest_win = fixture(6, 1, 1, date(8, 4, 2003));
    // Stored from the club's side as 0 - 4, the defeat must print as 4 - 0. The win above is
    // stored as 6 - 1 and keeps its order.
    records.biggest_defeat = fixture(0, 4, 2, date(10, 4, 2003));
    records.highest_scoring_game = fixture(4, 4, 7, date(11, 4, 2003));

    const struct
    {
        int32_t kind;
        const char *text;
    } cases[] = {
        {12, "0"},
        {13, "1"},
        {14, "5 - 1.3.2003 to 29.3.2003"},
        {6, "12345"},
        {1, "3rd in Vale League 2002/03"},
        {2, "11th in Vale League"},
        {16, "-"},
        {17, "-"},
        {18, "-"},
        {19, "-"},
        // The crowd lines show the date after the fixture's name.
        {3, "21000 v Brindle Vale League 5.4.2003"},
        {5, "900 v Brindle Vale League 6.4.2003"},
        // The winner's score first, and the venue's letter.
        {7, "6 - 1 v Brindle (H) Vale League 8.4.2003"},
        {9, "4 - 0 v Brindle (A) Vale League 10.4.2003"},
        {10, "4 - 4 v Brindle (N) Vale League 11.4.2003"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text_of(records, c.kind), c.text) << c.kind;

    // Up to here the average had no year and printed as 12345 alone. Setting one adds the season,
    // and the flag of text_of then decides between the long and the short form.
    records.average_attendance_year = 2002;
    EXPECT_EQ(text_of(records, 6), "12345 - 2002/03");
    EXPECT_EQ(text_of(records, 6, false), "12345 - 2002");
}

// The age is the difference of the years, less one while the birthday is still to come: 1998 -
// 1981 = 17, but 16 on 9 March for a birthday on 10 March. Month and day must decide this. 10
// March is day 70 of 1980 and day 69 of 1998, so comparing days of the year would give 17 where 18
// is right. Someone born on 29 February turns a year older on 1 March when the year has no such
// day.
TEST_F(RecordsBlock, APlayersAgeCountsFromHisBirthday)
{
    const struct
    {
        QV_SHORT_DATE born;
        QV_SHORT_DATE played;
        // The dash before the number and the "v" after it keep the search from matching part of a
        // date or of a longer number.
        const char *age;
    } cases[] = {
        {date(10, 3, 1981), date(9, 3, 1998), " - 16 v "},
        {date(10, 3, 1981), date(10, 3, 1998), " - 17 v "},
        // Born in a leap year, on a later day of his year than the match's: still 18.
        {date(10, 3, 1980), date(10, 3, 1998), " - 18 v "},
        {date(29, 2, 1980), date(28, 2, 1998), " - 17 v "},
        {date(29, 2, 1980), date(1, 3, 1998), " - 18 v "},
    };
    for (const auto &c : cases) {
        TCR_RECORDS records;
        // The same birth date and match day go into the youngest and the oldest record, kinds 25
        // and 26, so both lines must arrive at the same age.
        records.youngest_player = 0;
        records.youngest_player_birth_date = c.born;
        records.youngest_player_fixture = fixture(1, 0, 1, c.played);
        records.oldest_player = 0;
        records.oldest_player_birth_date = c.born;
        records.oldest_player_fixture = fixture(1, 0, 2, c.played);
        EXPECT_NE(text_of(records, 25).find(c.age), std::string::npos) << text_of(records, 25);
        EXPECT_NE(text_of(records, 26).find(c.age), std::string::npos) << text_of(records, 26);
    }
}

// A "<%" left in the text would be a placeholder that no value replaced. A new kind needs a value
// in filled() and a higher bound in this loop, or it goes unchecked.
TEST_F(RecordsBlock, EverySetRecordHasALineWithItsValuesFilledIn)
{
    const TCR_RECORDS records = filled();
    for (int32_t kind = 1; kind <= 32; ++kind) {
        const std::string text = text_of(records, kind);
        EXPECT_NE(text, "-") << kind;
        EXPECT_EQ(text.find("<%"), std::string::npos) << kind << ": " << text;
    }
}

// The stream holds one selector byte and then the chosen record. An empty fixture takes 31 bytes,
// 32 with the selector, and unset references are written out as 0xFF bytes, so a real fixture
// takes the same room. The position check after the read below depends on that.
TEST_F(RecordsBlock, OneKindStreamsAsTheSelectorAndThatKindAlone)
{
    TCR_RECORDS records;
    // Kind 7 of a new block: the selector, then an empty fixture in its fixed form.
    const BYTES empty_fixture = {
        0x07,
        0x00, 0x00, 0x6C, 0x07,                     // 1 January 1900
        0xFF, 0xFF,                                 // no competition
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // the name: competition, three stage names
        0x00,                                       // venue
        0x00, 0xFF, 0xFF, 0xFF, 0xFF,               // team, mode 0
        0x00, 0xFF, 0xFF, 0xFF, 0xFF,               // opponent
        0x00, 0x00,                                 // goals
        0xFF, 0xFF, 0xFF, 0xFF,                     // statistics key
    };
    EXPECT_EQ(packed(records, 7), empty_fixture);
    EXPECT_EQ(packed(records, 0), BYTES{0x00});
    // 0 and 33 are no kinds, yet pack still answers true and writes the selector with nothing
    // behind it; 33 is 0x21.
    EXPECT_EQ(packed(records, 33), BYTES{0x21});

    records.biggest_win = fixture(6, 1, 1, date(8, 4, 2003));
    BYTE_STREAM stream(1, packed(records, 7));
    // A byte behind the record that must stay unread. unpack has to stop after 32 bytes, so that
    // whatever follows in a stream is still there for its own reader.
    stream.bytes.push_back(0x5A);
    TCR_RECORDS read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(stream.position, static_cast<int32_t>(empty_fixture.size()));
    // Packing with all_kinds brings the whole block into the comparison: the win must have
    // arrived, and the other records must still be those of a new block.
    EXPECT_EQ(packed(read, TCR_RECORDS::all_kinds), [&] {
        TCR_RECORDS expected;
        expected.biggest_win = records.biggest_win;
        return packed(expected, TCR_RECORDS::all_kinds);
    }());

    // Selector 0 carries no record. The read succeeds and consumes its one byte, leaving the 0x5A
    // alone.
    BYTE_STREAM selector_only(1, {0x00, 0x5A});
    ASSERT_TRUE(read.unpack(selector_only));
    EXPECT_EQ(selector_only.position, 1);
}

TEST_F(RecordsBlock, ASeasonsRecordsRoundTripAsAHistoryEntryOfTheMeasuredSize)
{
    TCR_RECORDS_HISTORY entry;
    entry.season_year = 2002;
    entry.records = filled();
    BYTE_STREAM stream;
    ASSERT_TRUE(entry.pack(stream));
    EXPECT_EQ(static_cast<int32_t>(stream.bytes.size()), TCR_RECORDS_HISTORY::get_stored_size());
    // The literal stands beside the comparison with get_stored_size because a changed field width
    // could alter pack and the measured size together, and the first check would still hold.
    EXPECT_EQ(TCR_RECORDS_HISTORY::get_stored_size(), 573);
    // A new entry takes the same room as a full one.
    BYTE_STREAM fresh;
    // A history file is set up with a single size for its entries, so unset fields have to be
    // written in full too.
    ASSERT_TRUE(TCR_RECORDS_HISTORY().pack(fresh));
    EXPECT_EQ(fresh.bytes.size(), stream.bytes.size());

    TCR_RECORDS_HISTORY read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.season_year, 2002);
    EXPECT_EQ(packed(read.records, TCR_RECORDS::all_kinds), packed(entry.records, TCR_RECORDS::all_kinds));
    // 7.25 is 29 / 4 and has an exact binary form, so an exact comparison is fair here.
    EXPECT_EQ(read.records.highest_average_rating, 7.25f);
    EXPECT_EQ(read.records.highest_fee_paid_club, 2);
    EXPECT_EQ(read.records.most_won_in_row.end_date.get_value(), date(15, 3, 2003).get_value());

    // A stream that ends early answers false.
    BYTE_STREAM cut(1, BYTES(stream.bytes.begin(), stream.bytes.end() - 1));
    // With 572 of the 573 bytes present just the end of the entry is missing, so the failure of
    // the very last read has to reach the answer.
    EXPECT_FALSE(TCR_RECORDS_HISTORY().unpack(cut));
}

// Packing, unpacking and packing again must give the same bytes. A field that unpack skipped would
// keep its starting value in the second object, and that shows only if it was set to something
// else here. A new field therefore needs a value of its own in this test.
TEST_F(RecordsBlock, TheRecordStateTakesSeventyFourBytes)
{
    TCR_RECORD_STATE state;
    EXPECT_EQ(state.won_run.count, 0);
    // -1 stands for a club with no history yet. The first append to a history file replaces it
    // with a real slot.
    EXPECT_EQ(state.history_slot, -1);
    state.records_history_slot = 3;
    state.history_slot = 7;
    state.matches_counted = 250;
    state.home_games_total = 61;
    state.attendance_total = 123456;
    state.unbeaten_run = {9, date(1, 2, 2003), date(1, 4, 2003)};
    state.seasons_counted = 4;
    BYTE_STREAM stream;
    ASSERT_TRUE(state.pack(stream));
    ASSERT_EQ(static_cast<int32_t>(stream.bytes.size()), TCR_RECORD_STATE::stored_size);
    TCR_RECORD_STATE read;
    ASSERT_TRUE(read.unpack(stream));
    BYTE_STREAM again;
    ASSERT_TRUE(read.pack(again));
    EXPECT_EQ(again.bytes, stream.bytes);
    EXPECT_EQ(read.matches_counted, 250);
    EXPECT_EQ(read.seasons_counted, 4);
}

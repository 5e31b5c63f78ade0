// The player statistics records: the statistics' names and texts, the figures derived
// from the counters, the form made from the last five ratings, the history record's fee
// texts and the stream forms of all three records.
#include "../foundation/byte_stream.h"

#include "competitions/player_stats.h"
#include "competitions/player_stats_history.h"
#include "competitions/player_stats_info.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace ids = player_stat_ids;

using BYTES = std::vector<uint8_t>;

std::string text_of(const RAW_STRING &text)
{
    return text.get_text();
}

// Folds the bool result and the out parameter into one comparable string. "<false>" marks a
// refused index, so it can't be confused with the empty text that many statistics have as a valid
// short form.
std::string stat_name(int32_t index, bool short_form)
{
    RAW_STRING name("untouched");
    const bool known = short_form ? PLAYER_STATS::get_stat_short_name(index, name)
                                  : PLAYER_STATS::get_stat_name(index, name);
    return known ? text_of(name) : "<false>";
}

// Writes the low byte first. The cast to uint16_t keeps the shift from working on a sign-extended
// value: -2 becomes FE FF.
void put_short(BYTES &bytes, int16_t value)
{
    bytes.push_back(uint8_t(value & 0xFF));
    bytes.push_back(uint8_t((uint16_t(value) >> 8) & 0xFF));
}

void put_long(BYTES &bytes, int32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(uint8_t((uint32_t(value) >> shift) & 0xFF));
}

// An information record with one category written in the given file version.
BYTES info_bytes(int16_t version, int32_t category, const std::vector<int16_t> &counters, const BYTES &ratings)
{
    // The order is person index (17), history list id (4), a four-byte presence flag for each
    // stored category with the counters straight after the one flag that is 1, then the ratings as
    // single bytes. The counters are written as given, so a caller asking for a version below 3
    // must leave out the clean sheets itself.
    BYTES bytes;
    put_long(bytes, 17);
    put_long(bytes, 4);
    for (int32_t c = 0; c < stat_categories::stored_count; ++c) {
        put_long(bytes, c == category ? 1 : 0);
        if (c == category)
            for (int16_t value : counters)
                put_short(bytes, value);
    }
    bytes.insert(bytes.end(), ratings.begin(), ratings.end());
    // Version 1 ends with 16-bit values that the reader has to skip. They start at 100, clear of
    // the counters and ratings used here, so a misplaced read would show.
    if (version < 2)
        for (int i = 0; i < PLAYER_STATS_INFO::dropped_value_count; ++i)
            put_short(bytes, int16_t(100 + i));
    return bytes;
}

// Sets the file version for a scope. The version is set through a static call and outlives the
// test, so the destructor puts it back even when a failed ASSERT returns early. It restores the
// current version, not the one found on entry, so nested guards would not unwind to the outer
// one's version.
class FILE_VERSION
{
public:
    explicit FILE_VERSION(int16_t version) { PLAYER_STATS::set_file_version(version); }
    ~FILE_VERSION() { PLAYER_STATS::set_file_version(PLAYER_STATS::current_file_version); }
};

} // namespace

// The row number is the statistic's index. Other tests use bare indices such as 34, 52 and 56 that
// depend on the same order. An empty short form is a real answer: the lookup still returns true
// for it.
TEST(PlayerStatsNames, EveryStatisticHasItsNameAndShortForm)
{
    const char *const names[ids::count][2] = {
        {"Appearances", "Apps"},
        {"Sub appearances", "Sub"},
        {"Goals", "Gls"},
        {"Conceded", "Conc"},
        {"Penalties", "Pens"},
        {"Penalties scored", "Pens"},
        {"Assists", "Asts"},
        {"Team goals", "Tgls"},
        {"Team goals conceded", "Tcon"},
        {"Games won", "Won"},
        {"Games lost", "Lost"},
        {"Yellow cards", "Yel"},
        {"Red cards", "Red"},
        {"Man of match", "MoM"},
        {"Pass attempts", ""},
        {"Passes completed", ""},
        {"Tackle attempts", ""},
        {"Tackles completed", ""},
        {"Header attempts", ""},
        {"Headers won", ""},
        {"Dribbles made", ""},
        {"Fouls made", "Fouls"},
        {"Fouls against", "Fls Ag"},
        {"Shots", "Shts"},
        {"Shots on target", "ShT"},
        {"Minutes", "Mins"},
        {"Total rating", ""},
        {"Clean sheets", "Cln"},
        {"Games drawn", ""},
        {"Total appearances", "Apps"},
        {"Team league points", ""},
        {"Average rating", "Av R"},
        {"Average rating for picking", ""},
        {"Average rating for awards", ""},
        {"Goals per 90 minutes", "Gls/90"},
        {"Conceded per 90 minutes", "Con/90"},
        {"Assists per 90 minutes", ""},
        {"Team goals per 90 minutes", ""},
        {"Team conceded per 90 minutes", ""},
        {"Team league points per 90 minutes", ""},
        {"Pass attempts per 90 minutes", ""},
        {"Passes completed per 90 minutes", "Pass"},
        {"Tackle attempts per 90 minutes", ""},
        {"Tackles won per 90 minutes", "Tck"},
        {"Header attempts per 90 minutes", ""},
        {"Headers won per 90 minutes", "Hdr"},
        {"Dribbles made per 90 minutes", "Drb"},
        {"Shots per 90 minutes", ""},
        {"Shots on target per 90 minutes", "Shot"},
        {"Minutes per game", ""},
        {"Points won per game", ""},
        {"Shots on target ratio", "Sh Tar"},
        {"Pass completion ratio", "Pass"},
        {"Tackle completion ratio", ""},
        {"Header completion ratio", ""},
        {"Game win ratio", "Gwin"},
        {"Penalties scored ratio", "Pen/R"},
    };
    for (int32_t i = 0; i < ids::count; ++i) {
        EXPECT_EQ(stat_name(i, false), names[i][0]) << i;
        EXPECT_EQ(stat_name(i, true), names[i][1]) << i;
    }
    for (int32_t outside : {-1, ids::count}) {
        EXPECT_EQ(stat_name(outside, false), "<false>");
        EXPECT_EQ(stat_name(outside, true), "<false>");
    }
}

TEST(PlayerStatsNames, CategoriesLongAndShort)
{
    const char *const names[stat_categories::stored_count][2] = {
        {"Non Competitive", "Ncm"}, {"League", "Lge"},        {"Cup", "Cup"},
        {"Continental", "Cont"},    {"International", "Int"}, {"Overall", "Ovr"},
    };
    for (int32_t c = 0; c < stat_categories::stored_count; ++c)
        for (int form = 0; form < 2; ++form) {
            RAW_STRING name;
            ASSERT_TRUE(PLAYER_STATS::get_category_name(c, name, form == 1));
            EXPECT_EQ(text_of(name), names[c][form]) << c << " " << form;
        }
    RAW_STRING name;
    EXPECT_FALSE(PLAYER_STATS::get_category_name(-1, name, false));
    EXPECT_FALSE(PLAYER_STATS::get_category_name(6, name, true));
}

TEST(PlayerStatsFigures, QualifiedFiguresOfAPlayer)
{
    // The category comes first here, while add_value takes the counter first, so mind the order
    // when adding rows.
    struct SET
    {
        int32_t category, counter, value;
    };
    // Picking rating: 12 games with a total of 84 average 7.0, and (84 + 8 x 6.5) / 20 gives the
    // 6.8 expected; at 20 games 140 / 20 stays 7.0. Draws are 25 - 10 - 5 = 10, so the points are
    // 3 x 10 + 10 = 40, and 40 / 25 = 1.6. Goals per 90 minutes are 3 x 90 / 270 = 1.0.
    const struct {
        std::vector<SET> counters;
        // Statistics 34 and 52 in the rows are goals per 90 minutes and the pass completion ratio.
        // They give 0 without minutes and with 19 attempts respectively.
        int32_t statistic, category;
        // Category 6 adds up finished figures, so averages of 140 / 20 = 7 and 16 / 2 = 8 give 15,
        // not a joint average. For the award rating, categories 7, 8 and 9 weigh the same parts
        // differently: 7 gives (49.5 + 7.5 + 1.5) x 0.1 = 5.85 and 9 gives (8.25 + 32 + 40) x 0.1
        // = 8.025. An unknown statistic or category gives -1.
        double expected;
    } cases[] = {
        // Few appearances pull the picking rating toward the default.
        {{{1, ids::appearances, 12}, {1, ids::total_rating, 84}}, ids::average_rating, 1, 7.0},
        {{{1, ids::appearances, 12}, {1, ids::total_rating, 84}}, ids::picking_rating, 1, 6.8},
        {{{1, ids::appearances, 20}, {1, ids::total_rating, 140}}, ids::average_rating, 1, 7.0},
        {{{1, ids::appearances, 20}, {1, ids::total_rating, 140}}, ids::picking_rating, 1, 7.0},
        {{}, ids::picking_rating, 1, 6.5},
        // Points: 25 - 5 + 2 x 10 over 25 games.
        {{{5, ids::appearances, 25}, {5, ids::games_won, 10}, {5, ids::games_lost, 5}}, ids::points_per_game, 5, 1.6},
        {{}, ids::points_per_game, 5, 1.5},
        {{{5, ids::appearances, 25}, {5, ids::games_won, 10}, {5, ids::games_lost, 5}}, ids::games_drawn, 5, 10},
        // 900 / 20 is not below 45, but 900 > 540 and 20 > 10.
        {{{1, ids::shots, 20}, {1, ids::shots_on_target, 9}, {1, ids::minutes, 900}}, ids::shots_on_target_ratio, 1, 45},
        {{{1, ids::shots, 4}, {1, ids::shots_on_target, 4}, {1, ids::minutes, 100}}, ids::shots_on_target_ratio, 1, 0},
        {{{1, ids::goals, 3}, {1, ids::minutes, 270}}, 34, 1, 1.0},
        {{{1, ids::goals, 3}}, 34, 1, 0},
        {{{1, ids::pass_attempts, 19}, {1, ids::passes_completed, 19}}, 52, 1, 0},
        {{{1, ids::pass_attempts, 20}, {1, ids::passes_completed, 15}}, 52, 1, 75},
        // Category 6 sums league, cup and continental, derived figures included.
        {{{1, ids::goals, 2}, {2, ids::goals, 3}, {3, ids::goals, 4}, {4, ids::goals, 50}}, ids::goals, 6, 9},
        {{{1, ids::appearances, 20}, {1, ids::total_rating, 140}, {2, ids::appearances, 2}, {2, ids::total_rating, 16}},
         ids::average_rating, 6, 15},
        // A counter asked of a weighting category is the default.
        {{{1, ids::goals, 2}}, ids::goals, 8, 6.5},
        // Awards: domestic (140 + 5 x 5) x 0.05 = 8.25 from 15 games averaging 9.33, no
        // continental (3) or international (1) record.
        {{{1, ids::appearances, 15}, {1, ids::total_rating, 140}}, ids::award_rating, 7, (6 * 8.25 + 2.5 * 3 + 1.5) * 0.1},
        {{{1, ids::appearances, 15}, {1, ids::total_rating, 140}}, ids::award_rating, 8, (2 * 8.25 + 5 * 3 + 3) * 0.1},
        {{{1, ids::appearances, 15}, {1, ids::total_rating, 140}, {3, ids::appearances, 8}, {3, ids::total_rating, 64},
          {4, ids::appearances, 5}, {4, ids::total_rating, 40}},
         ids::award_rating, 9, (8.25 + 4 * 8 + 5 * 8) * 0.1},
        {{{1, ids::appearances, 15}, {1, ids::total_rating, 140}}, ids::award_rating, 1, 0},
        // Never counted.
        {{{1, ids::appearances, 3}}, ids::team_league_points, 1, -1},
        {{{1, ids::appearances, 3}}, ids::team_points_per_90, 1, -1},
        {{}, ids::count, 1, -1},
        {{}, 0, 10, -1},
    };
    for (const auto &c : cases) {
        PLAYER_STATS_INFO info;
        for (const SET &set : c.counters)
            ASSERT_TRUE(info.add_value(set.counter, set.category, set.value));
        // The third argument is the default rating: it is the whole answer for a picking rating
        // without games and for a plain counter asked of category 8.
        EXPECT_NEAR(info.get_stat(c.statistic, c.category, 6.5), c.expected, 1e-9)
            << c.statistic << " in " << c.category;
    }
}

TEST(PlayerStatsFigures, CountersStopAtTheirLimit)
{
    PLAYER_STATS_INFO info;
    // counter_count is the index of the first derived statistic, which has no counter to add to.
    EXPECT_FALSE(info.add_value(ids::counter_count, 1, 1));
    EXPECT_FALSE(info.add_value(0, stat_categories::stored_count, 1));
    EXPECT_EQ(info.get_value(ids::goals, 1), 0);
    // The refused call on category 1 left no record behind: the value of a missing category reads
    // as 0 and its record is null.
    EXPECT_EQ(info.get_category_stats(1), nullptr);

    // A long season's minutes and a career of them summed.
    ASSERT_TRUE(info.add_value(ids::minutes, 1, 32700));
    // 32700 + 90 = 32790 does not fit the 16-bit counter. The add still reports success and the
    // value stays at 32767.
    ASSERT_TRUE(info.add_value(ids::minutes, 1, 90));
    EXPECT_EQ(info.get_value(ids::minutes, 1), 32767);
    PLAYER_STATS_HISTORY first;
    PLAYER_STATS_HISTORY second;
    // The sum of 40000 would wrap to -25536 in 16 bits, so add_counters has to limit it just as
    // add_value does.
    first.stats[5].counters[ids::appearances] = 20000;
    second.stats[5].counters[ids::appearances] = 20000;
    first.add_counters(second);
    EXPECT_EQ(first.stats[5].get_value(ids::appearances), 32767);
}

TEST(PlayerStatsFigures, RecentFormFromTheLastFiveRatings)
{
    PLAYER_STATS_INFO info;
    RAW_STRING text("old");
    info.get_recent_ratings_text(text);
    EXPECT_EQ(text_of(text), "");
    EXPECT_EQ(info.get_form_value(), 33);

    for (int8_t rating : {9, 7, 0, 0, 8, 6})
        info.add_rating(rating);
    // Six ratings were added and five are kept, so the 9 has dropped out and 7, 0, 0, 8, 6 remain.
    // The result 6.6 equals (7 + 6 + 6 + 8 + 6) / 5: a 0 weighs as 6 in the form, while the text
    // below leaves it out.
    EXPECT_NEAR(info.get_recent_form(), 6.6, 1e-9);
    EXPECT_EQ(info.get_form_value(), 34);
    info.get_recent_ratings_text(text);
    EXPECT_EQ(text_of(text), "7-8-6");
}

TEST(PlayerStatsTexts, RecordTextsAndFeeTexts)
{
    PLAYER_STATS stats;
    RAW_STRING text;
    // A record without appearances shows dashes instead of a number, one for a counter and four
    // for an average rating.
    EXPECT_TRUE(stats.get_text(ids::goals, text));
    EXPECT_EQ(text_of(text), "-");
    EXPECT_TRUE(stats.get_text(ids::average_rating, text));
    EXPECT_EQ(text_of(text), "----");
    // A substitute appearance is enough to make the record count as used, so goals turn from "-"
    // into "0".
    stats.add_value(ids::sub_appearances, 3);
    EXPECT_TRUE(stats.get_text(ids::goals, text));
    EXPECT_EQ(text_of(text), "0");
    EXPECT_TRUE(stats.get_text(ids::total_appearances, text));
    EXPECT_EQ(text_of(text), "0 (3)");
    stats.add_value(ids::appearances, 10);
    EXPECT_TRUE(stats.get_text(ids::total_appearances, text));
    EXPECT_EQ(text_of(text), "10 (3)");
    stats.add_value(ids::penalties, 4);
    stats.add_value(ids::penalties_scored, 3);
    EXPECT_TRUE(stats.get_text(ids::penalties, text));
    EXPECT_EQ(text_of(text), "4 (3)");
    EXPECT_TRUE(stats.get_text(56, text));
    EXPECT_EQ(text_of(text), "75 %");
    // These have no text of their own. Penalties scored, 5, shows up in the brackets of the
    // penalties text instead, and ids::count is past the last index.
    for (int32_t none : {5, 14, 20, 26, 28, 30, ids::count})
        EXPECT_FALSE(stats.get_text(none, text)) << none;

    // A loan shows as "Loan" at a fee of -1 but as "Free" at 0, so the kind alone does not settle
    // the text.
    const struct {
        int32_t fee;
        uint8_t kind;
        const char *text;
    } fees[] = {
        {0, period_endings::exchange, "Exch"},
        {0, period_endings::free_under_rule, "Bos"},
        {0, period_endings::ordinary, "Free"},
        {0, period_endings::loan, "Free"},
        {-1, period_endings::loan, "Loan"},
        {-1, period_endings::ordinary, ""},
    };
    for (const auto &f : fees) {
        PLAYER_STATS_HISTORY period;
        period.fee = f.fee;
        period.kind = f.kind;
        RAW_STRING fee_text("old");
        period.get_fee_text(fee_text);
        EXPECT_EQ(text_of(fee_text), f.text) << f.fee << " " << int(f.kind);
    }
    PLAYER_STATS_HISTORY exchange;
    exchange.fee = 2000000;
    exchange.kind = period_endings::exchange;
    RAW_STRING fee_text;
    exchange.get_fee_text(fee_text);
    const std::string shown = text_of(fee_text);
    // Without this check a text shorter than four characters would make size() - 4 wrap round, and
    // substr would throw.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 4), " p/x");
    // The same fee under an ordinary ending gives the money text without the suffix, so the test
    // does not depend on how money is formatted.
    exchange.kind = period_endings::ordinary;
    exchange.get_fee_text(fee_text);
    EXPECT_EQ(text_of(fee_text) + " p/x", shown);
}

TEST(PlayerStatsStreams, InformationRecordsOfEveryFileVersion)
{
    // Each counter holds its index plus one, so a shift by one place shows: total rating, index
    // 26, reads 27 and clean sheets, index 27, reads 28.
    std::vector<int16_t> counters(ids::counter_count);
    for (int32_t i = 0; i < ids::counter_count; ++i)
        counters[i] = int16_t(i + 1);
    const BYTES ratings = {7, 0, 0, 8, 6};

    {
        // The current form: read back and written again byte for byte.
        const BYTES bytes = info_bytes(3, 2, counters, ratings);
        BYTE_STREAM in(1, bytes);
        PLAYER_STATS_INFO info;
        ASSERT_TRUE(info.unpack(in));
        EXPECT_EQ(info.person_index, 17);
        EXPECT_EQ(info.history_list_id, 4);
        EXPECT_EQ(info.get_value(ids::clean_sheets, 2), 28);
        EXPECT_EQ(info.get_category_stats(1), nullptr);
        EXPECT_EQ(info.get_form_value(), 34);
        BYTE_STREAM out;
        ASSERT_TRUE(info.pack(out));
        EXPECT_EQ(out.bytes, bytes);
    }
    for (int16_t version : {1, 2}) {
        // Before version 3 no clean sheets; before version 2 eight values to drop.
        const FILE_VERSION file(version);
        const std::vector<int16_t> older(counters.begin(), counters.end() - 1);
        BYTES bytes = info_bytes(version, 2, older, ratings);
        // A marker after the record. It reads back intact only if unpack consumed exactly its own
        // bytes, including the eight dropped 16-bit values of version 1.
        put_long(bytes, 0x5A5A5A5A);
        BYTE_STREAM in(1, bytes);
        PLAYER_STATS_INFO info;
        ASSERT_TRUE(info.unpack(in)) << version;
        EXPECT_EQ(info.get_value(ids::total_rating, 2), 27) << version;
        EXPECT_EQ(info.get_value(ids::clean_sheets, 2), 0) << version;
        EXPECT_EQ(info.ratings[4], 6) << version;
        int32_t after = 0;
        ASSERT_TRUE(in.read_long(after));
        EXPECT_EQ(after, 0x5A5A5A5A) << version;
    }
    {
        // A record cut short: its old categories are gone.
        BYTES bytes = info_bytes(3, 2, counters, ratings);
        // Takes away three of the five rating bytes, so the failure comes after the categories
        // have been read.
        bytes.resize(bytes.size() - 3);
        BYTE_STREAM in(1, bytes);
        PLAYER_STATS_INFO info;
        // Goals in category 4, which the stream marks as absent. A failed unpack does not restore
        // what the record held before.
        info.add_value(ids::goals, 4, 3);
        EXPECT_FALSE(info.unpack(in));
        EXPECT_EQ(info.get_category_stats(4), nullptr);
    }
}

TEST(PlayerStatsStreams, AHistoryRecordTakesItsFixedSize)
{
    PLAYER_STATS_HISTORY period;
    period.year = 2003;
    period.fee = 250000;
    period.kind = period_endings::exchange;
    period.stats[1].counters[ids::goals] = 12;
    // A negative counter checks that the sign survives the 16-bit round trip.
    period.stats[5].counters[ids::clean_sheets] = -2;
    BYTE_STREAM out;
    ASSERT_TRUE(period.pack(out));
    ASSERT_EQ(int32_t(out.bytes.size()), PLAYER_STATS_HISTORY::get_record_size());
    // Version 0, year, team (mode 0, none), competition none, fee, kind.
    const BYTES head = {0x00, 0x00, 0xD3, 0x07, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                        0xFF, 0xFF, 0x90, 0xD0, 0x03, 0x00, 0x02};
    // The year 2003 is 0x07D3, so D3 07, and the fee 250000 is 0x0003D090, so 90 D0 03 00. The
    // counters after these 16 bytes are covered by the reading back below.
    EXPECT_EQ(BYTES(out.bytes.begin(), out.bytes.begin() + 16), head);

    BYTE_STREAM in(1, out.bytes);
    PLAYER_STATS_HISTORY back;
    ASSERT_TRUE(back.unpack(in));
    EXPECT_EQ(in.tell(), PLAYER_STATS_HISTORY::record_size);
    EXPECT_EQ(back.year, 2003);
    EXPECT_EQ(back.fee, 250000);
    EXPECT_EQ(back.kind, period_endings::exchange);
    EXPECT_EQ(back.stats[1].get_value(ids::goals), 12);
    EXPECT_EQ(back.stats[5].get_value(ids::clean_sheets), -2);
}

/*
 * Holds 28 saturating 16-bit counters for a player in one category and turns them into derived
 * figures, display text and stream data. Values come in through add_value, add_counters,
 * copy_counters or unpack; get_derived_value calculates from them, and get_text chooses a layout,
 * handing derived figures to format_value. The name tables and the switches share the statistic
 * ids of the header, so table order and ids must agree. One file version, shared by all records,
 * decides how many counters unpack reads, so it has to be set before older data is loaded.
 */
#include "competitions/player_stats.h"

#include "foundation/raw_string.h"

#include <algorithm>
#include <iterator>

namespace {

namespace ids = player_stat_ids;

// One value for the whole program, not one per record: setting it for an older file changes how
// each later unpack reads until it is set back.
int16_t file_version = PLAYER_STATS::current_file_version;

// The language keys; the notes after "<COMMENT" are for the translators only.
const char *const stat_names[ids::count] = {
    "Appearances",
    "Sub appearances",
    "Goals",
    "Conceded",
    "Penalties",
    "Penalties scored",
    "Assists",
    "Team goals",
    "Team goals conceded",
    "Games won",
    "Games lost",
    "Yellow cards",
    "Red cards",
    "Man of match",
    "Pass attempts",
    "Passes completed",
    "Tackle attempts",
    "Tackles completed",
    "Header attempts",
    "Headers won",
    "Dribbles made",
    "Fouls made",
    "Fouls against",
    "Shots",
    "Shots on target",
    "Minutes",
    "Total rating",
    "Clean sheets",
    "Games drawn",
    "Total appearances",
    "Team league points",
    "Average rating",
    "Average rating for picking",
    "Average rating for awards",
    "Goals per 90 minutes",
    "Conceded per 90 minutes",
    "Assists per 90 minutes",
    "Team goals per 90 minutes",
    "Team conceded per 90 minutes",
    "Team league points per 90 minutes",
    "Pass attempts per 90 minutes",
    "Passes completed per 90 minutes",
    "Tackle attempts per 90 minutes",
    "Tackles won per 90 minutes",
    "Header attempts per 90 minutes",
    "Headers won per 90 minutes",
    "Dribbles made per 90 minutes",
    "Shots per 90 minutes",
    "Shots on target per 90 minutes",
    "Minutes per game",
    "Points won per game",
    "Shots on target ratio",
    "Pass completion ratio",
    "Tackle completion ratio",
    "Header completion ratio",
    "Game win ratio",
    "Penalties scored ratio",
};

// None where a statistic has no short form: its short name is empty.
const char *const stat_short_names[ids::count] = {
    "Apps",
    "Sub<COMMENT sub appearances>",
    "Gls",
    "Conc<COMMENT conceded>",
    "Pens",
    "Pens",
    "Asts",
    "Tgls<COMMENT team goals>",
    "Tcon<COMMENT team conceded>",
    "Won<COMMENT games won>",
    "Lost<COMMENT games lost>",
    "Yel<COMMENT yellow cards>",
    "Red",
    "MoM<COMMENT man of match>",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Fouls<COMMENT fouls made>",
    "Fls Ag<COMMENT fouls against>",
    "Shts<COMMENT shots>",
    "ShT<COMMENT shots on target>",
    "Mins<COMMENT minutes total>",
    nullptr,
    "Cln<COMMENT clean sheets>",
    nullptr,
    "Apps",
    nullptr,
    "Av R<COMMENT average rating>",
    nullptr,
    nullptr,
    "Gls/90<COMMENT goals per game short text>",
    "Con/90<COMMENT conceded per game short txt>",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Pass<COMMENT passes completed per games hort text>",
    nullptr,
    "Tck<COMMENT tackles completed per game>",
    nullptr,
    "Hdr<COMMENT headers won per game short txt>",
    "Drb<COMMENT dribbles made per game>",
    nullptr,
    "Shot<COMMENT shots on target per game short text>",
    nullptr,
    nullptr,
    "Sh Tar<COMMENT shots on target per game>",
    "Pass<COMMENT pass completion ratio>",
    nullptr,
    nullptr,
    "Gwin<COMMENT game win ratio short text>",
    "Pen/R<COMMENT penalties scored ratio short text>",
};

// Indexed by category, then by 0 for the full name and 1 for the short one. The rows must stay in
// the order of the stat_categories constants 0 to 5.
const char *const category_names[stat_categories::stored_count][2] = {
    {"Non Competitive", "Ncm<COMMENT short for non-competitive stats"},
    {"League", "Lge<COMMENT short for league stats"},
    {"Cup", "Cup<COMMENT short for cup stats"},
    {"Continental", "Cont<COMMENT short for continental stats"},
    {"International", "Int<COMMENT short for international stats"},
    {"Overall", "Ovr<COMMENT short for overall stats"},
};

// The counter each per-90-minutes figure is made from; -1 for the others.
int32_t per_90_counter(int32_t statistic)
{
    // The plain numbers are positions in stat_names, such as 34 for goals per 90 minutes. 39, the
    // team's league points, has no counter behind it and so gives -1.
    switch (statistic) {
    case 34: return ids::goals;
    case 35: return ids::conceded;
    case 36: return ids::assists;
    case 37: return ids::team_goals;
    case 38: return ids::team_conceded;
    case 40: return ids::pass_attempts;
    case 41: return ids::passes_completed;
    case 42: return ids::tackle_attempts;
    case 43: return ids::tackles_completed;
    case 44: return ids::header_attempts;
    case 45: return ids::headers_won;
    case 46: return ids::dribbles;
    case 47: return ids::shots;
    case 48: return ids::shots_on_target;
    default: return -1;
    }
}

// A zero divisor gives 0, so a record without minutes or games never yields infinity or a NaN that
// would spread into the displayed text.
double ratio(double part, double whole)
{
    return whole != 0 ? part / whole : 0.0;
}

void fill_number(RAW_STRING &output, const char *format, int32_t value)
{
    // The template goes in first, because insert_number fills the #1 marker in the text that
    // output already holds.
    output = format;
    output.insert_number(1, value);
}

} // namespace

int16_t saturated_sum(int16_t total, int32_t amount)
{
    // Added in 64 bits so that even an amount near the 32-bit limits cannot overflow before the
    // clamp. 32760 plus 100 makes 32860, which is then held at 32767.
    const int64_t sum = int64_t(total) + amount;
    return int16_t(std::clamp<int64_t>(sum, -32768, PLAYER_STATS::counter_limit));
}

int16_t PLAYER_STATS::get_file_version()
{
    return file_version;
}

void PLAYER_STATS::set_file_version(int16_t version)
{
    file_version = version;
}

int32_t PLAYER_STATS::get_value(int32_t index) const
{
    // The index is tested before the array is touched, so any number may be passed in.
    return index >= 0 && index < counter_count ? counters[index] : -1;
}

bool PLAYER_STATS::add_value(int32_t index, int32_t amount)
{
    if (index < 0 || index >= counter_count)
        return false;
    // A negative amount is accepted as well and can take a counter below zero, down to -32768.
    counters[index] = saturated_sum(counters[index], amount);
    // True says that the index was valid, not that the whole amount fitted: a counter stopped at
    // its limit still reports success.
    return true;
}

void PLAYER_STATS::clear()
{
    std::fill(std::begin(counters), std::end(counters), int16_t(0));
}

void PLAYER_STATS::copy_counters(const PLAYER_STATS &other)
{
    std::copy(std::begin(other.counters), std::end(other.counters), std::begin(counters));
}

void PLAYER_STATS::add_counters(const PLAYER_STATS &other)
{
    // Each counter is clamped on its own, so one that has reached 32767 stays there while the
    // others go on adding.
    for (int32_t i = 0; i < counter_count; ++i)
        counters[i] = saturated_sum(counters[i], other.counters[i]);
}

// Works from this one record alone, with no minimum number of games and no default rating;
// PLAYER_STATS_INFO::get_stat applies those. A statistic out of range gives -1.
double PLAYER_STATS::get_derived_value(int32_t statistic) const
{
    if (statistic < 0 || statistic >= ids::count)
        return -1;
    // Ids 0 to 27 are also the indexes of the counters, so these are returned as counted.
    if (statistic < counter_count)
        return counters[statistic];
    // Starts and substitute games weigh the same in the averages below.
    const double appearances = double(counters[ids::appearances]) + counters[ids::sub_appearances];
    const double minutes = counters[ids::minutes];
    // The rates are settled before the switch. 5 goals in 450 minutes give 5 * 90 / 450 = 1.0; the
    // factor 90.0 also makes the arithmetic floating point.
    if (const int32_t counter = per_90_counter(statistic); counter >= 0)
        return ratio(counters[counter] * 90.0, minutes);
    switch (statistic) {
    // Both give -1 here. For draws, PLAYER_STATS_INFO::get_category_stat has its own calculation
    // from appearances, wins and losses.
    case ids::games_drawn:
    case ids::team_league_points:
        return -1;
    case ids::total_appearances:
        return appearances;
    // All three are the same plain mean at this level. Padding with a default rating for picking,
    // and the weighting for awards, happen in PLAYER_STATS_INFO.
    case ids::average_rating:
    case ids::picking_rating:
    case ids::award_rating:
        return ratio(counters[ids::total_rating], appearances);
    case ids::minutes_per_game:
        return ratio(minutes, appearances);
    // This and the cases below are percentages: 6 on target from 8 shots give 600 / 8 = 75.
    case ids::shots_on_target_ratio:
        return ratio(counters[ids::shots_on_target] * 100.0, counters[ids::shots]);
    case 52:
        return ratio(counters[ids::passes_completed] * 100.0, counters[ids::pass_attempts]);
    case 53:
        return ratio(counters[ids::tackles_completed] * 100.0, counters[ids::tackle_attempts]);
    case 54:
        return ratio(counters[ids::headers_won] * 100.0, counters[ids::header_attempts]);
    case 56:
        return ratio(counters[ids::penalties_scored] * 100.0, counters[ids::penalties]);
    default:
        // Team league points are never counted, so neither is their rate; points won per
        // game and the win ratio are figures of a player's qualified statistics only.
        return 0;
    }
}

// False means the statistic has no text, and output is then left untouched. With true, output
// first gets a dash, which stays when there is nothing to show.
bool PLAYER_STATS::get_text(int32_t statistic, RAW_STRING &output) const
{
    // These are refused before output is written. penalties_scored is among them because it
    // appears in brackets beside the penalties taken.
    switch (statistic) {
    case ids::penalties_scored:
    case ids::pass_attempts:
    case ids::passes_completed:
    case ids::tackle_attempts:
    case ids::tackles_completed:
    case ids::header_attempts:
    case ids::headers_won:
    case ids::dribbles:
    case ids::total_rating:
    case ids::games_drawn:
    case ids::team_league_points:
        return false;
    default:
        break;
    }
    // From here on statistic is a valid id, but not necessarily a counter index, so
    // counters[statistic] may be used only where the id is known to be below 28.
    if (statistic < 0 || statistic >= ids::count)
        return false;
    output = statistic == ids::average_rating ? "----" : "-";
    const int16_t starts = counters[ids::appearances];
    const int16_t subs = counters[ids::sub_appearances];
    // Decides between 0 and a dash further down: one start without a goal reads 0 goals, no game
    // at all reads a dash.
    const bool played = starts != 0 || subs != 0;
    switch (statistic) {
    case ids::appearances:
    case ids::sub_appearances:
    case ids::minutes:
    case ids::fouls_made:
    case ids::fouls_against:
    case ids::shots:
    case ids::shots_on_target:
        // For this group a zero keeps the dash even if he has played. Each id in the group is
        // below 28, so the index is valid.
        if (counters[statistic] != 0)
            fill_number(output, "<%number#1>", counters[statistic]);
        return true;
    case ids::penalties:
        if (!played)
            return true;
        // Seven taken and five scored read 7 (5); a player who has played but taken none reads 0.
        if (counters[ids::penalties] != 0) {
            output = "<%number#1> (<%number#2>)";
            output.insert_number(1, counters[ids::penalties]);
            output.insert_number(2, counters[ids::penalties_scored]);
        } else {
            output = "0";
        }
        return true;
    case ids::total_appearances:
        // Substitute games go in brackets: 10 and 3 read 10 (3), 10 and 0 read 10, 0 and 3 read 0
        // (3). With neither, the dash stays.
        if (starts != 0 && subs != 0) {
            output = "<%number#1> (<%number#2>)";
            output.insert_number(1, starts);
            output.insert_number(2, subs);
        } else if (starts != 0) {
            fill_number(output, "<%number#1>", starts);
        } else if (subs != 0) {
            fill_number(output, "0 (<%number#1>)", subs);
        }
        return true;
    default:
        break;
    }
    if (statistic < counter_count) {
        // Goals, conceded, assists, the team's figures, cards, man of the match and clean
        // sheets read 0 once he has played.
        if (played)
            fill_number(output, "<%number#1>", counters[statistic]);
        return true;
    }
    // The two statistics for which this returns -1 were refused above, so that marker never
    // reaches the text. A result of 0 keeps the dash.
    const double value = get_derived_value(statistic);
    if (value != 0)
        format_value(statistic, value, output);
    return true;
}

bool PLAYER_STATS::format_value(int32_t statistic, double value, RAW_STRING &output)
{
    if (statistic < 0 || statistic >= ids::count)
        return false;
    // The layout follows from id ranges: whole numbers up to 30, fractions from 31 to 50,
    // percentages from 51 to 56. A new statistic has to be placed in the range whose layout it
    // needs.
    if (statistic <= ids::team_league_points) {
        fill_number(output, "<%number#1>", int32_t(value));
    } else if (statistic <= ids::points_per_game) {
        output = "<%fraction#1>";
        output.insert_fraction(1, value);
    } else {
        // The cast drops the decimals instead of rounding, so 66.7 is shown as 66 %.
        fill_number(output, "<%number#1> %", int32_t(value));
    }
    return true;
}

bool PLAYER_STATS::get_stat_name(int32_t index, RAW_STRING &output)
{
    if (index < 0 || index >= ids::count)
        return false;
    output.translate(stat_names[index], 0);
    return true;
}

// A statistic without a short form still returns true, with output emptied; false is kept for an
// index out of range.
bool PLAYER_STATS::get_stat_short_name(int32_t index, RAW_STRING &output)
{
    if (index < 0 || index >= ids::count)
        return false;
    if (stat_short_names[index])
        output.translate(stat_short_names[index], 0);
    else
        output.clear();
    return true;
}

bool PLAYER_STATS::get_category_name(int32_t category, RAW_STRING &output, bool short_form)
{
    // Only the six stored categories have names; the query numbers 6 to 9 are refused and output
    // stays as it was.
    if (category < 0 || category >= stat_categories::stored_count)
        return false;
    output.translate(category_names[category][short_form ? 1 : 0], 0);
    return true;
}

bool PLAYER_STATS::pack(DATA_STREAM &stream) const
{
    // The counters go out in id order with no count or version before them. All 28 are written
    // whatever file version is set, so the enclosing file must be marked with a version of at
    // least 3 to be read back correctly.
    for (const int16_t counter : counters)
        if (!stream.write_short(counter))
            return false;
    return true;
}

// Reads straight into this record, so a failure part way leaves the earlier counters replaced and
// the later ones unchanged.
bool PLAYER_STATS::unpack(DATA_STREAM &stream)
{
    // Files before the clean sheets were counted hold one counter fewer.
    const int32_t stored = file_version < 3 ? ids::clean_sheets : counter_count;
    // Below version 3 the limit is 27, the id of clean_sheets, so counters 0 to 26 are read. This
    // works because clean_sheets is the last counter.
    for (int32_t i = 0; i < stored; ++i)
        if (!stream.read_short(counters[i]))
            return false;
    // Clears what the file did not supply, so that a reused record does not keep its former clean
    // sheets.
    for (int32_t i = stored; i < counter_count; ++i)
        counters[i] = 0;
    return true;
}

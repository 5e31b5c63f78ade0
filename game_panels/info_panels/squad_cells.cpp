/*
 * Turns one squad row and a column's type and kind into what the table shows: heading, width, cell
 * text, tooltip and sort key. Types up to squad_status index two parallel arrays; the later ones
 * branch on their own code, and some of them use the kind as well. squad_cell_text resets the
 * tooltip and the key first, so a case that returns early leaves them empty and 0 unless it set
 * them before. Nothing is kept between calls.
 */
#include "game_panels/info_panels/squad_cells.h"

#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"
#include "game_screens/team_screen_rows.h"

namespace {

// The two forms of one heading; squad_column_heading picks one and translates it.
struct HEADING
{
    const char *short_text;
    const char *long_text;
};

// Types 0-16, 21 and 22; the others are named by their kind.
const HEADING plain_headings[] = {
    {"Name", "Name"},
    {"Position(s)", "Position(s)"},
    {"Squad Number", "Squad Number"},
    {"Form", "Form"},
    {"Morale", "Morale"},
    {"Cond.", "Condition"},
    {"Club", "Club"},
    {"Nat.", "Nationality"},
    {"Age", "Age"},
    {"Caps", "International Apps"},
    {"Goals", "International Goals"},
    {"Basic Wage", "Basic Wage"},
    {"Contract Expiry", "Contract Expiry"},
    {"Contract Protected", "Contract Protected"},
    {"Value", "Value"},
    {"Score Player", "Score Player"},
    {"Squad Status", "Squad Status"},
};

// Indexed by column type like plain_headings, so a new plain type needs an entry at the same place
// in both arrays. The -1 at index 6 is the club column's share of the free space.
const int16_t plain_widths[] = {40, 100, 40, 80, 50, 50, -1, 50, 40, 50, 60, 100, 120, 40, 80, 40, 120};

// Indexed by note kind, 0 to 4.
const char *const note_headings[] = {"Discipline", "Injury", "Contract", "Training", "Match"};

const char *const offer_option_texts[] = {
    "None",
    "Accept all offers",
    "Acc Higher offers",
    "Reject all offers",
    "Rej lower offers",
    "Acc Higher offers (RLO)",
    "Rej lower offers (AHO)",
};

// A template with one record filled in.
void fill(RAW_STRING &output, const char *format, const STRING_CLIENT &record)
{
    // The number in a placeholder matches the first argument of the insert call, so the record
    // goes where the template says #1.
    output = RAW_STRING(format);
    output.insert_client_ref(1, record);
}

void fill_number(RAW_STRING &output, const char *format, int32_t number)
{
    output = RAW_STRING(format);
    output.insert_number(1, number);
}

// A translated template about the row's person and a number.
void person_text(RAW_STRING &output, const char *format, const TS_SQUAD_PLAYER &row, int32_t number)
{
    // Translated before anything is inserted, so the name and number land wherever the translated
    // sentence has their placeholders.
    output.translate(format, 0);
    if (row.person)
        output.insert_client_ref(1, *row.person);
    // Done for every template; where the text has no number, the callers pass 0.
    output.insert_number(1, number);
}

void fill_cash(RAW_STRING &output, const char *format, int32_t amount)
{
    output = RAW_STRING(format);
    output.insert_cash(1, CASH(amount));
}

// The ratings of the recent matches there are, oldest first, joined by "-".
void form_text(const TS_SQUAD_PLAYER &row, RAW_STRING &output)
{
    // Emptied first because the length decides below whether a "-" is needed.
    output.clear();
    for (int32_t i = 0; i < TS_SQUAD_PLAYER::rating_count; ++i) {
        // A rating of 0 stands for no rating and is left out with its separator: 7, 0, 8 gives
        // "7-8".
        if (row.ratings[i] == 0)
            continue;
        RAW_STRING rating;
        fill_number(rating, "<%number#1>", row.ratings[i]);
        if (output.get_length() > 0)
            output.append("-");
        output.append(rating);
    }
}

// The statistic kind whose sort key squad_cell_text builds from two counts instead of one.
constexpr int32_t appearances_statistic = 29;

} // namespace

int32_t shown_squad_number(int8_t stored)
{
    // -2 shows 0 and -12 shows 10, while -1 is not below -1 and passes through as "no number". The
    // result is 32 bits wide, so even -128 fits, as 126.
    return stored < -1 ? -(stored + 2) : stored;
}

void squad_column_heading(uint8_t type, uint8_t kind, bool short_form, RAW_STRING &output)
{
    using namespace squad_columns;
    // Relies on the plain types being numbered 0 to 16 without a gap, because the type is the
    // array index.
    if (type <= squad_status) {
        output.translate(short_form ? plain_headings[type].short_text : plain_headings[type].long_text, 0);
    } else if (type == attribute) {
        player_attribute_name(kind, output, short_form ? 1 : 2);
    } else if (type == statistic) {
        if (short_form)
            PLAYER_STATS::get_stat_short_name(kind, output);
        else
            PLAYER_STATS::get_stat_name(kind, output);
    } else if (type == notes) {
        output.translate(kind < 5 ? note_headings[kind] : "Notes", 0);
    } else if (type == offer_option) {
        output.translate("Offer Options", 0);
    } else if (type == asking_price) {
        output.translate("Asking Price", 0);
    }
}

int16_t squad_column_width(const SQUAD_COLUMN &column)
{
    using namespace squad_columns;
    if (column.type <= squad_status)
        return plain_widths[column.type];
    switch (column.type) {
    case attribute:
        // These kinds, which index the row's attributes, get 10 pixels more than the others.
        return (column.kind == 4 || column.kind == 14 || column.kind == 17 || column.kind == 34) ? 50 : 40;
    case statistic:
        return (column.kind == 6 || column.kind == 13 || column.kind == 29 || column.kind == 52) ? 50 : 40;
    case notes:
        return 70;
    case offer_option:
        return 120;
    case asking_price:
        return 80;
    default:
        // Reached by a status-value column and by types above 22, so every column has a width to
        // put in the table's layout.
        return 40;
    }
}

void squad_cell_text(uint8_t type, uint8_t kind, const TS_SQUAD_PLAYER &row, RAW_STRING &text,
                     int32_t &sort_key, RAW_STRING &tooltip)
{
    using namespace squad_columns;
    // The text is not reset here, so a case has to assign or clear it itself.
    tooltip.clear();
    sort_key = 0;
    switch (type) {
    case name:
    case positions:
        // Both types show the positions; the panel's column view has a fixed column for the name.
        // The key comes from the position flags, not from the text.
        fill(text, "<%position#1-short>", row.positions);
        fill(tooltip, "<%position#1-long>", row.positions);
        sort_key = position_sort_code(row.positions.get_flags());
        return;
    case squad_number: {
        const int32_t shown = shown_squad_number(row.squad_number);
        // Without a number the cell is blank and the key stays 0.
        if (shown == -1) {
            text.clear();
            return;
        }
        fill_number(text, "<%number#1>", shown);
        sort_key = shown;
        return;
    }
    case form: {
        RAW_STRING ratings;
        form_text(row, ratings);
        text = ratings;
        if (ratings.get_length() == 0) {
            person_text(tooltip, "<%person#1-long> has not appeared in any recent matches", row, 0);
        } else {
            // Placeholders are numbered separately for each kind, so person#1 and string#1 are two
            // different ones. person_text fills the first, and the ratings go in afterwards.
            person_text(tooltip, "<%person#1-long> has received ratings of <%string#1> in recent matches",
                        row, 0);
            tooltip.insert_string(1, ratings);
        }
        // The form value is worked out only when the statistics hold an appearance; otherwise the
        // key stays 0, even if ratings are shown.
        if (row.statistics.get_value(player_stat_ids::appearances) +
                row.statistics.get_value(player_stat_ids::sub_appearances) !=
            0) {
            int8_t ratings_held[TS_SQUAD_PLAYER::rating_count];
            for (int32_t i = 0; i < TS_SQUAD_PLAYER::rating_count; ++i)
                ratings_held[i] = static_cast<int8_t>(row.ratings[i]);
            sort_key = PLAYER_STATS_INFO::get_form_value(ratings_held);
        }
        return;
    }
    case morale:
        text.clear();
        happiness_level_text(static_cast<int8_t>(row.morale), text);
        sort_key = row.morale;
        return;
    case condition: {
        fill_number(text, "<%number#1>%", row.condition);
        RAW_STRING note;
        row.get_condition_note(note);
        // Without a note the tooltip stays empty.
        if (note.get_length() > 0) {
            note.make_lower(-1);
            tooltip = RAW_STRING("<%string#1>");
            tooltip.insert_string(1, note);
        }
        sort_key = row.condition;
        return;
    }
    case club:
        if (!row.team) {
            text = RAW_STRING("-");
            return;
        }
        fill(text, "<%team#1-short>", *row.team);
        fill(tooltip, "<%team#1-long>", *row.team);
        return;
    case nationality:
        text.clear();
        if (row.nation) {
            fill(text, "<%nation#1-3letter>", *row.nation);
            fill(tooltip, "<%nation#1-nationality>", *row.nation);
        }
        return;
    case age:
        fill_number(text, "<%number#1>", row.age);
        sort_key = row.age;
        return;
    case caps:
        fill_number(text, "<%number#1>", row.caps);
        person_text(tooltip,
                    row.caps ? "<%person#1-long> has received <%number#1> caps"
                             : "<%person#1-long> has never received an international cap",
                    row, row.caps);
        sort_key = row.caps;
        return;
    case international_goals:
        fill_number(text, "<%number#1>", row.international_goals);
        // Tested in this order: goals scored, capped without a goal, never capped. 0 goals with 5
        // caps gives the second text.
        person_text(tooltip,
                    row.international_goals ? "<%person#1-long> has scored <%number#1> international goals"
                    : row.caps              ? "<%person#1-long> has not scored an international goal"
                                            : "<%person#1-long> has never received an international cap",
                    row, row.international_goals);
        sort_key = row.international_goals;
        return;
    case wage:
        // Set before the check, so a row without a wage has the key -1, below a wage of 0.
        sort_key = row.wage;
        if (row.wage == -1) {
            text = RAW_STRING("-");
            // The name's placeholder is numbered, so the name is filled in.
            person_text(tooltip, "<%person#1-long> is not earning a wage", row, 0);
            return;
        }
        text.clear();
        format_wage_text(row.wage, text, 6);
        tooltip.translate(
            "<%person#1-long> earns <%cash#1-long-roundsmall> per week\n<%cash#2-long-roundsmall> per "
            "month \n<%cash#3-long-roundsmall> per annum",
            0);
        if (row.person)
            tooltip.insert_client_ref(1, *row.person);
        // Worked out in 64 bits; an amount past the cash range is held at its end.
        for (int16_t i = 1; i <= 3; ++i) {
            // One week, four weeks and 52 weeks: a wage of 1,000 gives 1,000, 4,000 and 52,000. At
            // 50,000,000 the year would come to 2,600,000,000, so it is held at 2,147,483,647.
            const int64_t amount = int64_t(row.wage) * (i == 1 ? 1 : i == 2 ? 4 : 52);
            tooltip.insert_cash(i, CASH(static_cast<int32_t>(amount > INT32_MAX   ? INT32_MAX
                                                             : amount < INT32_MIN ? INT32_MIN
                                                                                  : amount)));
        }
        return;
    case contract_expiry:
        sort_key = static_cast<int32_t>(row.contract_expiry.get_value());
        // The year 1900 stands for no expiry date. The key is already set by then, so such a row
        // still sorts by its stored date.
        if (row.contract_expiry.get_year() == 1900) {
            text = RAW_STRING("-");
            return;
        }
        fill(text, "<%date#1-short>", row.contract_expiry);
        fill(tooltip, "<%date#1-long_no_day>", row.contract_expiry);
        return;
    case contract_protected:
        text.clear();
        text.translate(row.contract_protected ? "Yes" : "No", 0);
        return;
    case value:
        fill_cash(text, "<%cash#1-roundlarge-short>", row.value);
        fill_cash(tooltip, "<%cash#1-roundlarge-long>", row.value);
        sort_key = row.value;
        return;
    case score_player:
        fill_number(text, "<%number#1>", row.score_player);
        sort_key = row.score_player;
        return;
    case squad_status:
        text.clear();
        squad_status_text(static_cast<int8_t>(row.squad_status), text, false);
        sort_key = row.squad_status;
        return;
    case attribute: {
        // The kind is checked before it is used as an index; one out of range is treated like a
        // stored -1, with a dash and a key of 0.
        const int32_t held = kind < TS_SQUAD_PLAYER::attribute_count ? row.attributes[kind] : -1;
        if (held == -1) {
            text = RAW_STRING("-");
            return;
        }
        fill_number(text, "<%number#1>", held);
        sort_key = held;
        return;
    }
    case statistic:
        text.clear();
        if (!row.statistics.get_text(kind, text))
            text = RAW_STRING("-");
        // An appearance weighs as much as 100 substitute appearances: 12 and 3 give 1203, ahead of
        // 11 and 30 with 1130. Appearances decide the order as long as the substitute count stays
        // below 100.
        if (kind == appearances_statistic)
            sort_key = row.statistics.get_value(player_stat_ids::appearances) * 100 +
                       row.statistics.get_value(player_stat_ids::sub_appearances);
        else
            sort_key = row.statistics.get_value(kind) > 0 ? row.statistics.get_value(kind) : 0;
        return;
    case notes:
        if (kind >= TS_SQUAD_PLAYER::note_kind_count) {
            text = RAW_STRING("-");
            return;
        }
        text.clear();
        // A count of 0 leaves the cell blank; the dash is kept for a kind the row has no count
        // for. The key is 0 either way.
        if (row.note_counts[kind] != 0)
            fill_number(text, "<%number#1>", row.note_counts[kind]);
        return;
    case offer_option:
        text.clear();
        // A value above 6 shows "None" instead of reading past the array.
        text.translate(offer_option_texts[row.offer_option <= 6 ? row.offer_option : 0], 0);
        return;
    case asking_price:
        // -1 and 0 are states, not prices. Used as keys they put unknown below not applicable, and
        // both below a positive price.
        sort_key = row.asking_price;
        fill_cash(tooltip, "<%cash#1-roundlarge-long>", row.asking_price);
        if (row.asking_price == -1) {
            text.clear();
            text.translate("Unknown<COMMENT asking price unknown>", 0);
        } else if (row.asking_price == 0) {
            text.clear();
            text.translate("N/A<COMMENT no asking price applicable>", 0);
        } else {
            fill_cash(text, "<%cash#1-roundlarge-short>", row.asking_price);
        }
        return;
    default:
        // The text stays as the caller passed it; add_value_label in squad_panel.cpp passes an
        // empty string, so its cell is blank.
        return;
    }
}

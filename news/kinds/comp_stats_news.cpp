/*
 * Words a competition record from the fields of the item. build_body works in two passes over
 * record_type: the first chooses the row and the one or two teams it names, the second fills in
 * the numbers, score or dates that row expects. Many rows are found by adding an offset to the
 * first of a group, so the record types here and the rows in comp_texts must keep the same order.
 * A record without enough data gets no row and an empty body.
 */
#include "news/kinds/comp_stats_news.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/comp_texts.h"
#include "news/kinds/transfer_news_support.h"

using namespace comp_texts;
using namespace comp_news;

namespace {

// The record types.
enum : uint8_t
{
    // These numbers are written to the stream as record_type, so existing values must not move;
    // points is 2 and oldest is 22.
    titles = 1,
    points,
    goals_scored,
    goals_conceded,
    team_cards,
    highest_attendance,
    lowest_attendance,
    average_attendance,
    record_win,
    highest_scoring_game,
    won_in_row,
    lost_in_row,
    unbeaten,
    without_win,
    player_goals,
    match_goals,
    assists,
    average_rating,
    man_of_match,
    player_cards,
    youngest,
    oldest,
};

// True when the name has a competition index or at least one stage name. It decides whether a row
// with a fixture name slot can be used.
bool names_a_stage(const FIXTURE_NAME &name)
{
    return name.get_comp_index() != -1 || name.stage_names[0] || name.stage_names[1] || name.stage_names[2];
}

// The row of a record worded by venue: home, away, against, each with the stage first.
int32_t by_venue(int32_t first_with_stage, uint8_t venue, bool with_stage)
{
    // Venue 1 is home, 2 is away and any other value takes the neutral "against" wording. Venue 2
    // without a stage gives 1 + 3, the fifth of the six rows.
    const int32_t wording = venue == 1 ? 0 : venue == 2 ? 1 : 2;
    return first_with_stage + wording + (with_stage ? 0 : 3);
}

} // namespace

void COMP_STATS_NEWS::build_body(RAW_STRING &output) const
{
    output = RAW_STRING();
    const bool with_stage = names_a_stage(fixture.name);
    // Records of one match name its two sides; the rest the record's own team.
    TEAM_BASE *first = team;
    TEAM_BASE *second = nullptr;
    // Stays -1 when the type is unknown or its data is absent, which ends the method before any
    // insert.
    int32_t row = -1;
    switch (record_type) {
    case titles:
        // Zero is a valid value; only a negative one, such as the default -1, means there is
        // nothing to tell.
        if (value >= 0)
            row = second_value != 0 ? record_titles : record_trophies;
        break;
    case points:
    case goals_scored:
    case goals_conceded:
    case team_cards:
        if (value >= 0)
            row = record_points + record_type - points;
        break;
    case highest_attendance:
    case lowest_attendance:
        if (value >= 0) {
            // Attendance belongs to a match, so both sides come from the fixture and the record's
            // own team is not used.
            first = fixture.team;
            second = fixture.opponent;
            row = record_type == highest_attendance ? (with_stage ? record_attendance_high_stage : record_attendance_high)
                                                    : (with_stage ? record_attendance_low_stage : record_attendance_low);
        }
        break;
    case average_attendance:
        if (value >= 0)
            row = record_average_attendance;
        break;
    case record_win:
        first = fixture.team;
        second = fixture.opponent;
        row = by_venue(record_win_home_stage, fixture.venue_code, with_stage);
        break;
    case highest_scoring_game: {
        const bool won = fixture.goals_for > fixture.goals_against;
        // Puts the winner first, as the row says "win against". At 3-4 the opponent becomes team 1
        // and the fixture's own team becomes team 2.
        first = won ? fixture.team : fixture.opponent;
        second = won ? fixture.opponent : fixture.team;
        const bool draw = fixture.goals_for == fixture.goals_against;
        row = draw ? (with_stage ? record_high_draw_stage : record_high_draw)
                   : (with_stage ? record_high_win_stage : record_high_win);
        break;
    }
    case won_in_row:
    case lost_in_row:
    case unbeaten:
    case without_win:
        // A run of one game is no run; the default of -1 is refused here as well.
        if (run_length > 1)
            row = record_won_in_row + record_type - won_in_row;
        break;
    case player_goals:
        if (value >= 0)
            row = record_player_goals;
        break;
    case match_goals:
        if (value >= 0) {
            first = fixture.team;
            second = fixture.opponent;
            row = by_venue(record_match_goals_home_stage, fixture.venue_code, with_stage);
        }
        break;
    case assists:
    case average_rating:
    case man_of_match:
    case player_cards:
        if (value >= 0)
            row = record_assists + record_type - assists;
        break;
    case youngest:
    case oldest:
        // Tests the person and not the value, since these rows open with the player's name.
        if (person) {
            first = fixture.team;
            second = fixture.opponent;
            row = by_venue(record_type == youngest ? record_youngest_home_stage : record_oldest_home_stage,
                           fixture.venue_code, with_stage);
        }
        break;
    default:
        break;
    }
    if (row < 0)
        return;
    translate_row(output, row);
    if (first)
        output.insert_client(1, first, as_link);
    if (second)
        output.insert_client(2, second, as_link);
    if (person)
        output.insert_client(1, person, as_link);
    // The number slots mean different things from row to row, so each group of types fills its
    // own; the default suits rows with one or two plain counts.
    switch (record_type) {
    case record_win:
    case highest_scoring_game: {
        RAW_STRING score;
        fixture.get_score_text(score);
        output.insert_string(1, score);
        break;
    }
    case won_in_row:
    case lost_in_row:
    case unbeaten:
    case without_win:
        output.insert_number(1, run_length);
        // Both dates go in for all four run types, although the unbeaten and winless rows show
        // only the first.
        output.insert_client_ref(1, start_date, plain_text);
        output.insert_client_ref(2, end_date, plain_text);
        break;
    case average_rating:
        // Stored in hundredths: 745 is a rating of 7.45.
        output.insert_fraction(1, static_cast<double>(value) / 100.0);
        // In this row number 1 is the count of appearances, because the rating itself takes the
        // fraction slot.
        output.insert_number(1, second_value);
        break;
    case youngest:
    case oldest:
        // Only the low byte holds the age: a value of 274, which is 256 + 18, is shown as 18.
        output.insert_number(1, static_cast<int8_t>(value & 0xFF));
        break;
    default:
        output.insert_number(1, value);
        output.insert_number(2, second_value);
        break;
    }
    if (with_stage)
        output.insert_client_ref(1, fixture.name, record_type == record_win ? as_link : plain_text);
}

bool COMP_STATS_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, record_headline);
        if (comp)
            output.insert_client(1, comp, as_link);
        return true;
    }
    if (part != 1)
        return false;
    // The headline can do without a competition, but the body is refused and the output emptied so
    // that no earlier text remains.
    if (!comp) {
        output = RAW_STRING();
        return false;
    }
    build_body(output);
    // True even when build_body found no row, so a caller can receive an empty body.
    return true;
}

bool COMP_STATS_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The order is the stream format and read_kind_data mirrors it. The chain stops at the first
    // failure, leaving the later fields unwritten.
    return transfer_news::write_comp(stream, comp) && stream.write_char(record_type) &&
           transfer_news::write_team(stream, team) && transfer_news::write_person(stream, person) &&
           stream.write_long(run_length) && start_date.pack(stream) && end_date.pack(stream) &&
           fixture.pack(stream) && stream.write_long(value) && stream.write_long(second_value) &&
           stream.write_long(third_value);
}

bool COMP_STATS_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return transfer_news::read_comp(stream, comp) && stream.read_char(record_type) &&
           transfer_news::read_team(stream, team) && transfer_news::read_person(stream, person) &&
           stream.read_long(run_length) && start_date.unpack(stream) && end_date.unpack(stream) &&
           fixture.unpack(stream) && stream.read_long(value) && stream.read_long(second_value) &&
           stream.read_long(third_value);
}

bool COMP_STATS_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // Only the record's own team counts; the opponent in the fixture does not make the item
    // concern that side.
    return names_team(asked, {team});
}

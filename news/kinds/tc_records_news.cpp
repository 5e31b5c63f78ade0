/*
 * Carries one all-time record of a club or national team as a news item, in two stages that meet
 * in the item's own members. setup copies the record out of the container's TCR_RECORDS and turns
 * the stored table indexes into pointers; build_text and build_body later word it from those
 * members without going back to the records. The number in record_type decides in both stages
 * which members count and what value and second_value mean, so a kind has to be changed in both
 * switches together. The stored form holds the same members in one fixed order.
 */
#include "news/kinds/tc_records_news.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/clubs/nation.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/tcr_records.h"
#include "news/kinds/records_texts.h"
#include "news/kinds/transfer_news_support.h"

namespace {

// The record at the index of the table; none for -1 and for an index past the table's end.
template <class T> T *record_at(int32_t table_id, int32_t index)
{
    const DATABASE *database = get_database();
    if (!database || index < 0)
        return nullptr;
    // The cast gives null when the record at the index is not a T, so callers have one test for a
    // missing record and for one of the wrong type.
    return dynamic_cast<T *>(database->get_table(table_id)->get_record(index));
}

PERSON *person_at(int32_t index)
{
    return record_at<PERSON>(table_ids::persons, index);
}

// The first team of the club at the index, or none.
TEAM_BASE *club_team_at(int32_t index)
{
    const TEAM_CONTAINER *club = record_at<TEAM_CONTAINER>(table_ids::clubs, index);
    return club ? club->get_first_team() : nullptr;
}

} // namespace

// Fails only for a kind outside the range, and then leaves the item untouched. A container that is
// null or has no records still gives true, with the kind set and no record filled in.
bool TC_RECORDS_NEWS::setup(TEAM_CONTAINER *container, uint8_t record_kind)
{
    if (record_kind < TCR_RECORDS::first_kind || record_kind > TCR_RECORDS::last_kind) {
        report_error(true, "tc_records_news::setup() : the type is invalid", 0);
        return false;
    }
    team = container ? container->get_team(0) : nullptr;
    record_type = record_kind;
    // Cleared before the records are looked up, so an item set up again does not keep the person,
    // competition or other club of its earlier record.
    person = nullptr;
    competition = nullptr;
    second_team = nullptr;
    const TCR_RECORDS *records = container ? container->all_time_records : nullptr;
    if (!records)
        return true;
    const TCR_RECORDS &r = *records;
    // The four kinds of run differ only in the record they read, so they share this copy of the
    // length and the two dates.
    const auto set_run = [this](const RUN_RECORD &run) {
        run_length = run.count;
        run_start = run.start_date;
        run_end = run.end_date;
    };
    // Each case fills just what its kind needs. value and second_value have no fixed meaning: for
    // kind 6 they are the attendance and its year, for kind 22 the yellow and the red cards.
    switch (record_kind) {
    case 1:
        value = r.highest_league_position;
        competition = record_at<COMP>(table_ids::competitions, r.highest_league_position_comp);
        break;
    case 2:
        // The competition kept with the highest position, as the record's news has
        // always shown it.
        value = r.lowest_league_position;
        competition = record_at<COMP>(table_ids::competitions, r.highest_league_position_comp);
        break;
    case 3:
        value = r.highest_attendance;
        match = r.highest_attendance_fixture;
        break;
    case 4:
        value = r.highest_gate_receipts;
        match = r.highest_gate_receipts_fixture;
        break;
    case 5:
        value = r.lowest_attendance;
        match = r.lowest_attendance_fixture;
        break;
    case 6:
        value = r.average_attendance;
        second_value = r.average_attendance_year;
        break;
    case 7:
        match = r.biggest_win;
        break;
    case 8:
        match = r.biggest_league_win;
        break;
    case 9:
        match = r.biggest_defeat;
        break;
    case 10:
        match = r.highest_scoring_game;
        break;
    case 11:
        match = r.highest_scoring_league_game;
        break;
    case 12:
        set_run(r.most_won_in_row);
        break;
    case 13:
        set_run(r.most_lost_in_row);
        break;
    case 14:
        set_run(r.most_unbeaten);
        break;
    case 15:
        set_run(r.most_winless);
        break;
    case 16:
        value = r.top_goalscorer_goals;
        person = person_at(r.top_goalscorer);
        break;
    case 17:
        value = r.top_league_goalscorer_goals;
        person = person_at(r.top_league_goalscorer);
        break;
    case 18:
        value = r.most_goals_in_match;
        person = person_at(r.most_goals_in_match_player);
        match = r.most_goals_in_match_fixture;
        break;
    case 19:
        value = r.most_assists;
        person = person_at(r.most_assists_player);
        break;
    case 20:
        // The rating is kept as a whole number of hundredths, and the cast drops the rest: 6.875
        // becomes 687 and is later shown as 6.87.
        value = static_cast<int32_t>(r.highest_average_rating * 100);
        person = person_at(r.highest_average_rating_player);
        second_value = r.highest_average_rating_appearances;
        break;
    case 21:
        value = r.most_man_of_match;
        person = person_at(r.most_man_of_match_player);
        break;
    case 22:
        value = r.worst_discipline_yellow;
        second_value = r.worst_discipline_red;
        person = person_at(r.worst_discipline_player);
        break;
    case 23:
        value = r.most_league_apps;
        person = person_at(r.most_league_apps_player);
        break;
    case 24:
        value = r.most_league_goals;
        person = person_at(r.most_league_goals_player);
        break;
    case 25:
    case 26:
        person = person_at(record_kind == 25 ? r.youngest_player : r.oldest_player);
        // The records give the player and the fixture but no age here, so the age is taken from
        // the person; it is 0 when the person is not found.
        value = person ? person->get_age(nullptr) : 0;
        match = record_kind == 25 ? r.youngest_player_fixture : r.oldest_player_fixture;
        break;
    case 27:
        value = r.most_caps;
        person = person_at(r.most_capped_player);
        break;
    case 28:
        value = r.highest_fee_paid;
        person = person_at(r.highest_fee_paid_player);
        second_team = club_team_at(r.highest_fee_paid_club);
        // Only a stored 1 counts as a part exchange; any other number becomes 0. build_body picks
        // between the two wordings by testing this for zero.
        second_value = r.highest_fee_paid_part_exchange == 1 ? 1 : 0;
        break;
    case 29:
        value = r.highest_fee_received;
        person = person_at(r.highest_fee_received_player);
        second_team = club_team_at(r.highest_fee_received_club);
        second_value = r.highest_fee_received_part_exchange == 1 ? 1 : 0;
        break;
    case 30:
        value = r.total_transfer_spending;
        break;
    case 31:
        value = r.total_transfer_income;
        break;
    case 32:
        person = person_at(r.fans_player_of_the_year);
        // An index of -1 means that nobody has been voted for, which is no error. Any other index
        // that leads to no person is reported, yet the item is still set up, without a person.
        if (!person && r.fans_player_of_the_year != -1)
            report_error(true,
                         "tc_records_news::setup() : person_index is invalid for FANS_PLAYER_OF_THE_YEAR", 0);
        break;
    default:
        break;
    }
    return true;
}

bool TC_RECORDS_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The match names both its sides.
    return names_team(asked, {team, second_team, match.team, match.opponent});
}

namespace {

// The variants handed to insert_client and insert_client_ref: they decide whether a name appears
// as a link or as plain text.
constexpr int8_t as_link = 0;
constexpr int8_t plain_text = -1;

// The stage is named when the fixture name holds any of its references.
bool names_a_stage(const FIXTURE_NAME &name)
{
    return name.get_comp_index() != -1 || name.stage_names[0] || name.stage_names[1] || name.stage_names[2];
}

// The row of a body worded by venue (home, away, against), each first with the stage named.
int32_t by_venue(int32_t first_with_stage, uint8_t venue, bool with_stage)
{
    // Needs six rows in a fixed order: home, away and against with the stage, then the same three
    // without it. An away game (2) without a stage gives first + 1 + 3, the fifth row. Any venue
    // code other than 1 or 2 takes the "against" wording.
    const int32_t wording = venue == 1 ? 0 : venue == 2 ? 1 : 2;
    return first_with_stage + wording + (with_stage ? 0 : 3);
}

void insert_team(RAW_STRING &text, int16_t index, const TEAM_BASE *team, int8_t variant)
{
    // Without a team nothing is inserted, and the tag stays as it is in the text.
    if (team)
        text.insert_client(index, team, variant);
}

} // namespace

// Part 0 is the headline and part 1 the body; other parts give false and leave the output alone.
// Part 1 gives true even when build_body finds nothing to say.
bool TC_RECORDS_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 1) {
        build_body(output);
        return true;
    }
    if (part != 0)
        return false;
    if (record_type == 32) {
        records_texts::translate_row(output, records_texts::fans_headline);
        insert_team(output, 1, team, as_link);
    } else if (team && team->is_national()) {
        // A national side is headed by its nation, not by the team, so the insert takes a NATION
        // here.
        records_texts::translate_row(output, records_texts::national_headline);
        if (const NATION *nation = team->get_nation())
            output.insert_client(1, nation, as_link);
    } else {
        records_texts::translate_row(output, records_texts::club_headline);
        insert_team(output, 1, team, plain_text);
    }
    return true;
}

// Works in two passes over the kind: the first chooses the row and how names are shown, the second
// fills the tags of the translated text. What many kinds share, such as the sides of the match,
// the team and the person, is filled once at the end.
void TC_RECORDS_NEWS::build_body(RAW_STRING &output) const
{
    using namespace records_texts;
    // Emptied first, so that the return for a record without a row leaves an empty body and not
    // the caller's old text.
    output = RAW_STRING();
    const bool with_stage = names_a_stage(match.name);
    const bool won = match.goals_for > match.goals_against;
    const bool lost = match.goals_for < match.goals_against;
    int32_t row = -1;
    // What the row names: the match's sides and stage, the item's team (linked or not),
    // the person (linked or not).
    bool names_match = false;
    int8_t team_variant = plain_text;
    int8_t person_variant = plain_text;
    switch (record_type) {
    case 1:
    case 2:
        if (second_value >= 0)
            row = record_type == 1 ? league_high : league_low;
        team_variant = as_link;
        break;
    case 3:
    case 4:
    case 5:
        // A negative number stands for a record not yet set, so no row is chosen and the body
        // stays empty. Zero is a valid record.
        if (value >= 0)
            row = record_type == 3 ? attendance_high : record_type == 4 ? gate_receipts : attendance_low;
        break;
    case 6:
        if (value >= 0)
            row = average_attendance;
        team_variant = as_link;
        break;
    case 7:
        row = by_venue(win_home_stage, match.venue_code, with_stage);
        names_match = true;
        break;
    case 8:
        // League wins have no wordings without the stage, so true is passed whatever the fixture
        // name holds. That keeps the result within the three rows from league_win_home.
        row = by_venue(league_win_home, match.venue_code, true);
        names_match = true;
        break;
    case 9:
        row = by_venue(defeat_home_stage, match.venue_code, with_stage);
        names_match = true;
        break;
    case 10:
        // Neither won nor lost means that the goals are level, which leaves the draw.
        row = won ? high_scoring_win : lost ? high_scoring_defeat : high_scoring_draw;
        names_match = true;
        break;
    case 11:
        row = won ? high_scoring_league_win : lost ? high_scoring_league_defeat : high_scoring_league_draw;
        names_match = true;
        break;
    case 12:
    case 13:
    case 14:
    case 15:
        // A run of one match or none is not worth telling and gets no body. The four rows must
        // follow one another in the order of the kinds: kind 14 gives won_in_row + 2.
        if (run_length > 1)
            row = won_in_row + record_type - 12;
        break;
    case 16:
    case 17:
        row = record_type == 16 ? season_goals : season_league_goals;
        team_variant = as_link;
        person_variant = as_link;
        break;
    case 18:
        row = by_venue(match_goals_home_stage, match.venue_code, with_stage);
        names_match = true;
        break;
    case 19:
    case 20:
    case 21:
    case 22:
        // Relies on four rows in a line from assists, in the order of kinds 19 to 22; kind 21
        // gives assists + 2.
        row = assists + record_type - 19;
        break;
    case 23:
    case 24:
        row = record_type == 23 ? league_appearances : league_goals;
        team_variant = as_link;
        person_variant = as_link;
        break;
    case 25:
    case 26:
        row = by_venue(record_type == 25 ? youngest_home_stage : oldest_home_stage, match.venue_code, with_stage);
        names_match = true;
        break;
    case 27:
        row = caps;
        person_variant = as_link;
        break;
    case 28:
    case 29:
        row = record_type == 28 ? (second_value != 0 ? purchase_part_exchange : purchase)
                                : (second_value != 0 ? sale_part_exchange : sale);
        person_variant = as_link;
        break;
    case 30:
    case 31:
        row = record_type == 30 ? spent : received;
        team_variant = as_link;
        break;
    case 32:
        row = fans_vote;
        team_variant = as_link;
        person_variant = as_link;
        break;
    default:
        break;
    }
    // No row was chosen: the record is empty or the kind is unknown.
    if (row < 0)
        return;
    // The text has to be in place before any insert below, since the inserts fill the tags it
    // brings.
    translate_row(output, row);
    switch (record_type) {
    case 3:
    case 4:
    case 5:
        // The crowd and the takings of a home game: the sides and the fixture as the
        // match saw them, the club's own side linked.
        insert_team(output, 1, match.team, as_link);
        insert_team(output, 2, match.opponent, record_type == 4 ? plain_text : as_link);
        output.insert_client_ref(1, match.name, plain_text);
        if (record_type == 4)
            output.insert_cash(1, CASH(value));
        else
            output.insert_number(1, value);
        // Returns past the shared part below, which would insert the item's own team and not the
        // sides of the match.
        return;
    case 28:
    case 29:
        // The selling club first.
        insert_team(output, 1, record_type == 28 ? second_team : team, as_link);
        insert_team(output, 2, record_type == 28 ? team : second_team, as_link);
        output.insert_cash(1, CASH(value));
        break;
    case 30:
    case 31:
        output.insert_cash(1, CASH(value));
        break;
    case 12:
    case 13:
    case 14:
    case 15:
        output.insert_number(1, run_length);
        output.insert_client_ref(1, run_start, plain_text);
        output.insert_client_ref(2, run_end, plain_text);
        break;
    case 20:
        // Kept in hundredths: 725 is a rating of 7.25.
        output.insert_fraction(1, static_cast<double>(value) / 100.0);
        output.insert_number(1, second_value);
        break;
    case 27:
        // Caps are won for a country, so the nation of the team is named beside the count.
        if (const NATION *nation = team ? team->get_nation() : nullptr)
            output.insert_client(1, nation, as_link);
        output.insert_number(1, value);
        break;
    default:
        output.insert_number(1, value);
        // Matters to kinds whose second number is part of the record: kind 22 puts its yellow
        // cards in as number 1 and its red cards as number 2.
        output.insert_number(2, second_value);
        break;
    }
    if (names_match) {
        insert_team(output, 1, match.team, plain_text);
        insert_team(output, 2, match.opponent, plain_text);
        // Of the kinds that name a match, 7 to 11 are about the result and show the score. Kinds
        // 18, 25 and 26 are about a player and leave it out.
        if (record_type <= 11) {
            RAW_STRING score;
            match.get_score_text(score);
            output.insert_string(1, score);
        }
        output.insert_client_ref(1, match.name, plain_text);
    } else {
        insert_team(output, 1, team, team_variant);
    }
    if (record_type == 1 || record_type == 2) {
        if (competition)
            output.insert_client(1, competition, as_link);
    }
    if (person)
        output.insert_client(1, person, person_variant);
}

// The order of the fields is the stored format, and read_kind_data must follow it step by step.
// reserved_value is not used for the texts but takes its place in the stream, so dropping it would
// shift whatever is read next.
bool TC_RECORDS_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return stream.write_char(record_type) && transfer_news::write_team(stream, team) &&
           transfer_news::write_person(stream, person) && stream.write_long(run_length) && run_start.pack(stream) &&
           run_end.pack(stream) && match.pack(stream) && transfer_news::write_comp(stream, competition) &&
           transfer_news::write_team(stream, second_team) && stream.write_long(value) &&
           stream.write_long(second_value) && stream.write_long(reserved_value);
}

bool TC_RECORDS_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // The chain stops at the first read that fails and gives false. The members before it have
    // then already been overwritten, so such an item is only partly filled.
    return stream.read_char(record_type) && transfer_news::read_team(stream, team) &&
           transfer_news::read_person(stream, person) && stream.read_long(run_length) && run_start.unpack(stream) &&
           run_end.unpack(stream) && match.unpack(stream) && transfer_news::read_comp(stream, competition) &&
           transfer_news::read_team(stream, second_team) && stream.read_long(value) &&
           stream.read_long(second_value) && stream.read_long(reserved_value);
}

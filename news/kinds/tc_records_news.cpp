#include "news/kinds/tc_records_news.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "managers/tcr_records.h"

namespace {

// The record at the index of the table; none for -1 and for an index past the table's end.
template <class T> T *record_at(int32_t table_id, int32_t index)
{
    const DATABASE *database = get_database();
    if (!database || index < 0)
        return nullptr;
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

bool TC_RECORDS_NEWS::setup(TEAM_CONTAINER *container, uint8_t record_kind)
{
    if (record_kind < TCR_RECORDS::first_kind || record_kind > TCR_RECORDS::last_kind) {
        report_error(true, "tc_records_news::setup() : the type is invalid", 0);
        return false;
    }
    team = container ? container->get_team(0) : nullptr;
    record_type = record_kind;
    person = nullptr;
    competition = nullptr;
    second_team = nullptr;
    const TCR_RECORDS *records = container ? container->all_time_records : nullptr;
    if (!records)
        return true;
    const TCR_RECORDS &r = *records;
    const auto set_run = [this](const RUN_RECORD &run) {
        run_length = run.count;
        run_start = run.start_date;
        run_end = run.end_date;
    };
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
    return names_team(asked, {team, second_team});
}

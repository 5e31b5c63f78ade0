// The loan and league contracts' own terms and stream forms, and how a league body's
// contract is made from the full contract a club would give.
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "foundation/data_stream.h"

// The loan's own terms come before the common contract part, in saving too; the two orders must
// change together.
bool LOAN_CONTRACT::load(DATA_STREAM &stream, DATABASE &database)
{
    if (!stream.read_long(agreed_fee) || !stream.read_char(loan_setting) || !stream.read_short(loan_length_code))
        return false;
    return CONTRACT::load(stream, database);
}

bool LOAN_CONTRACT::save(DATA_STREAM &stream) const
{
    if (!stream.write_long(agreed_fee) || !stream.write_char(loan_setting) || !stream.write_short(loan_length_code))
        return false;
    return CONTRACT::save(stream);
}

// The team is kept only as an index here. Until resolve runs, allocated_team is null and
// stored_team holds the index, with -1 for no team.
bool LEAGUE_CONTRACT::load(DATA_STREAM &stream, DATABASE &database)
{
    int32_t team_index = -1;
    if (!stream.read_char(full_time) || !stream.read_long(team_index) || !stream.read_char(length_code) ||
        !stream.read_char(league_spare))
        return false;
    allocated_team = nullptr;
    stored_team = team_index;
    team_resolved = false;
    return CONTRACT::load(stream, database);
}

// Turns the stored index into a team once; the flag keeps a second call from wiping the team with
// the spent index -1. A missing table or a record that is no team leaves null. The base part is
// resolved on every call.
bool LEAGUE_CONTRACT::resolve(DATABASE &database)
{
    if (!team_resolved) {
        const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
        DATABASE_RECORD *record = teams && stored_team != -1 ? teams->get_record(stored_team) : nullptr;
        allocated_team = dynamic_cast<TEAM_BASE *>(record);
        stored_team = -1;
        team_resolved = true;
    }
    return CONTRACT::resolve(database);
}

// Works before and after resolve: an unresolved contract writes back the index it was loaded with,
// a resolved one asks the team. No team, or one with a negative index, is written as -1.
bool LEAGUE_CONTRACT::save(DATA_STREAM &stream) const
{
    int32_t team_index = stored_team;
    if (team_resolved)
        team_index = allocated_team && allocated_team->get_index() >= 0 ? allocated_team->get_index() : -1;
    if (!stream.write_char(full_time) || !stream.write_long(team_index) || !stream.write_char(length_code) ||
        !stream.write_char(league_spare))
        return false;
    return CONTRACT::save(stream);
}

CLUB *LEAGUE_CONTRACT::get_allocated_club() const
{
    const TEAM_BASE *team = get_allocated_team();
    return team ? dynamic_cast<CLUB *>(team->get_owner()) : nullptr;
}

// Marks the team as resolved, so that a later resolve does not replace it from an index.
void LEAGUE_CONTRACT::set_allocated_team(TEAM_BASE *team)
{
    allocated_team = team;
    stored_team = -1;
    team_resolved = true;
}

void LEAGUE_CONTRACT::set_allocated_club(CLUB *club)
{
    set_allocated_team(club ? club->get_first_team() : nullptr);
}

// The two sides swap places: the full contract's employer supplies the allocated team, through its
// first team, and the league body becomes the employer. The remaining terms are carried over, and
// the full contract is left as it was.
void LEAGUE_CONTRACT::convert_from(CLUB *league_body, const CONTRACT &full)
{
    const TEAM_CONTAINER *employer = full.get_employer();
    set_allocated_team(employer ? employer->get_first_team() : nullptr);
    full_time = full.is_full_time() ? 1 : 0;
    length_code = full.get_length_code();
    set_employer(league_body);
    employer_kind = 0;
    weekly_wage = full.weekly_wage;
    start_date = full.start_date;
    end_date = full.end_date;
    status_standing = full.status_standing;
    set_squad_status(full.get_squad_status());
    transfer_status = full.transfer_status;
    happiness_reasons = full.happiness_reasons;
    happiness = full.happiness;
    contract_band = full.contract_band;
    squad_number = full.get_squad_number(false);
    league_spare = 0;
}

// The terms are worked out on a temporary full contract as if the club itself were signing the
// person, then converted. The allocated team therefore comes from the employer that contract ends
// up with.
void LEAGUE_CONTRACT::setup_for_allocation(PERSON *person, CLUB *league_body, CLUB *club)
{
    FULL_CONTRACT terms;
    terms.setup_terms(person, club, 0xFF, 1, 0);
    convert_from(league_body, terms);
}

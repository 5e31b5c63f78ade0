/*
 * Builds, saves and loads the news items for a contract that ended by release or sacking, and for
 * a loan or trial that is over. In both classes setup stores the people and sides involved, and
 * build_text later picks a text row from the stored bytes and passes the output to fill_text,
 * which puts the names in. The texts therefore depend on what was stored, not on a fresh look at
 * the contract. The write and read methods must handle the same fields in the same order, because
 * the stream carries no field names.
 */
#include "news/kinds/contract_end_news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "news/kinds/contract_texts.h"
#include "news/kinds/transfer_news_support.h"

using namespace contract_texts;

namespace {

constexpr int8_t link_variant = 0;

} // namespace

// ---- released or sacked

uint8_t FREE_TRANSFER_NEWS::setup(PERSON *new_person, CLUB *releasing_club, int32_t wages_due)
{
    // The player byte is worked out once and saved with the item, so a later change of job does
    // not turn a release into a sacking in the text. A null person gives 0, which selects the
    // sacking rows.
    person = new_person;
    club = releasing_club;
    pay_off = wages_due;
    player = person && job_is_player(person->get_club_job()) ? 1 : 0;
    return player;
}

void FREE_TRANSFER_NEWS::fill_text(RAW_STRING &text) const
{
    if (person)
        text.insert_client(1, person, link_variant);
    if (club)
        text.insert_client(1, club, link_variant);
}

bool FREE_TRANSFER_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Part 0 is the headline and part 1 the body; false tells the caller that there is no such
    // part, and output is left untouched.
    if (part != 0 && part != 1)
        return false;
    if (part == 0)
        translate_row(output, player ? free_transfer_headline : sacked_headline);
    else
        translate_row(output, player ? free_transfer : contract_terminated);
    fill_text(output);
    return true;
}

bool FREE_TRANSFER_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return transfer_news::write_person(stream, person) && DATABASE::write_club_reference(club, stream) &&
           stream.write_char(player) && stream.write_long(pay_off);
}

bool FREE_TRANSFER_NEWS::read_kind_data(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // Cleared first because the chain below stops at the first failure: if the person cannot be
    // read, no earlier club stays behind.
    club = nullptr;
    return transfer_news::read_person(stream, person) && database && database->read_club_reference(club, stream) &&
           stream.read_char(player) && stream.read_long(pay_off);
}

// ---- a loan or trial ends

void LOAN_CONTRACT_EXPIRES_NEWS::setup(PERSON *new_person, CLUB *contract_club, uint8_t new_kind,
                                       TEAM_BASE *ended_early_by)
{
    person = new_person;
    team = contract_club ? contract_club->get_first_team() : nullptr;
    // Taken from the person's own contract, not from contract_club, so it names his employer while
    // team names the side he was with.
    home_team = person ? person->get_contract_first_team() : nullptr;
    contract_kind = new_kind;
    ended_by = ended_early_by;
    set_status(no_response);
    set_response_window(2);
    mark_changed();
}

void LOAN_CONTRACT_EXPIRES_NEWS::fill_text(RAW_STRING &text) const
{
    if (person)
        text.insert_client(1, person, link_variant);
    // The employer takes team number 1 and the loan or trial side team number 2, so the text rows
    // must number their team tags the same way.
    if (home_team)
        text.insert_client(1, home_team, link_variant);
    if (team)
        text.insert_client(2, team, link_variant);
}

bool LOAN_CONTRACT_EXPIRES_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, contract_kind == trial  ? trial_finishes_headline
                              : contract_kind == loan ? loan_finishes_headline
                                                      : contract_expires_headline);
    } else if (part == 1) {
        // An early end takes precedence over the kind. If ended_by is his home team the row is
        // loan_recalled, and for another side it is loan_terminated, even when contract_kind is
        // trial. Without ended_by, kind 2 gives trial_completed, kind 1 loan_completed, and other
        // values keep out_of_contract.
        int32_t row = out_of_contract;
        if (ended_by)
            row = ended_by == home_team ? loan_recalled : loan_terminated;
        else if (contract_kind == trial)
            row = trial_completed;
        else if (contract_kind == loan)
            row = loan_completed;
        translate_row(output, row);
    } else {
        return false;
    }
    fill_text(output);
    return true;
}

bool LOAN_CONTRACT_EXPIRES_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    using namespace transfer_news;
    return write_person(stream, person) && write_team(stream, team) && write_team(stream, home_team) &&
           stream.write_char(contract_kind) && write_team(stream, ended_by);
}

bool LOAN_CONTRACT_EXPIRES_NEWS::read_kind_data(DATA_STREAM &stream)
{
    using namespace transfer_news;
    // Streams before version 4 do not hold this field, so the read is skipped and the null set
    // here stands, which gives the text for a contract that ran its course.
    ended_by = nullptr;
    return read_person(stream, person) && read_team(stream, team) && read_team(stream, home_team) &&
           stream.read_char(contract_kind) && (news_stream_version < ended_by_version || read_team(stream, ended_by));
}

bool FREE_TRANSFER_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The club goes in the second list because it is a club and not a team; the list of teams
    // stays empty.
    return names_team(asked, {}, {club});
}

bool LOAN_CONTRACT_EXPIRES_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team, home_team, ended_by});
}

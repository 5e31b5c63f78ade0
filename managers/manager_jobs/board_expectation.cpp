/*
 * Moves a board's season codes between three forms: the full board report, this smaller record and
 * the data stream. A team's record is filled by building a temporary report and copying the shared
 * fields out of it, and the reverse copy rebuilds the one report field that depends on the club.
 * Comparison of codes is left to the report's own ranking, with arguments and sign turned round.
 * Separately, a free function picks a national side's expectation sentence by competition, kind
 * and reputation, then fills in its tags.
 */
#include "managers/manager_jobs/board_expectation.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/fixture_name.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "managers/manager_jobs/board_report.h"

namespace {

constexpr int8_t link_variant = 0;
constexpr uint8_t person_index_kind = 0;

} // namespace

void BOARD_EXPECTATION::fill_from_report(const BOARD_REPORT &report)
{
    club = report.club;
    manager = report.manager;
    league = report.league;
    expectation_code = report.board_expectation_kind;
    standing_code = report.current_place_kind;
    achieved_code_1 = report.best_place_kind;
    achieved_code_2 = report.worst_place_kind;
    board_confidence = report.board_confidence;
}

// Sets only the fields held in this record; the report's others, such as its team and finance
// status, keep what they had.
void BOARD_EXPECTATION::fill_report(BOARD_REPORT &report) const
{
    report.club = club;
    report.manager = manager;
    // The record holds any COMP, the report only an ACTUAL_COMP, so a league of another type
    // arrives as null.
    report.league = dynamic_cast<ACTUAL_COMP *>(league);
    report.board_expectation_kind = expectation_code;
    report.current_place_kind = standing_code;
    report.best_place_kind = achieved_code_1;
    report.worst_place_kind = achieved_code_2;
    report.board_confidence = board_confidence;
    // Not stored in the record, so it is worked out again from the club.
    report.european_wording = BOARD_REPORT::uses_european_wording(club);
}

bool BOARD_EXPECTATION::fill_for_team(TEAM *team)
{
    // A failed fill can leave a report half set, so the work is done on a local one and copied
    // only on success.
    BOARD_REPORT report;
    if (!report.fill_from_team(team))
        return false;
    fill_from_report(report);
    return true;
}

int32_t BOARD_EXPECTATION::compare(uint8_t expected, uint8_t achieved)
{
    // The report's ranking gives 1 for better, the reverse of the sign wanted here. Expected 4 and
    // achieved 0 gives 1 there and -1 here.
    return -BOARD_REPORT::compare_kinds(achieved, expected);
}

// read() takes the fields back in this same order, so a change here needs the same change there.
bool BOARD_EXPECTATION::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && DATABASE::write_club_reference(club, stream) &&
           database->write_person_reference(manager, stream, person_index_kind) &&
           database->write_comp_reference(league, stream) && stream.write_char(expectation_code) &&
           stream.write_char(standing_code) && stream.write_char(achieved_code_1) &&
           stream.write_char(achieved_code_2) && stream.write_short(board_confidence);
}

bool BOARD_EXPECTATION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // Cleared before the database is checked, so a failed read cannot leave pointers from an
    // earlier use; the codes and confidence keep their old values until they are read.
    club = nullptr;
    manager = nullptr;
    league = nullptr;
    return database && database->read_club_reference(club, stream) &&
           database->read_person_reference(manager, stream) && database->read_comp_reference(league, stream) &&
           stream.read_char(expectation_code) && stream.read_char(standing_code) &&
           stream.read_char(achieved_code_1) && stream.read_char(achieved_code_2) &&
           stream.read_short(board_confidence);
}

bool build_national_expectation_text(TEAM_BASE *team, int16_t reputation, COMP *comp, int32_t kind,
                                     STAGE_NAME *stage_name, COMP *second_comp, RAW_STRING &output, bool known,
                                     bool short_form)
{
    if (!known) {
        output.translate("<%team#1-short> indicate their expectations", 0);
        if (team)
            output.insert_client(1, team, link_variant);
        return true;
    }
    // Each sentence in the form addressed to the manager and the one naming the association.
    struct FORMS
    {
        const char *short_form;
        const char *association;
    };
    static const FORMS friendly = {
        "They expect the team to uphold the countries honour in the forthcoming friendly matches.",
        "The <%nation#1-nationality> Football Association expect the team to uphold the countries honour in the "
        "forthcoming friendly matches."};
    static const FORMS win = {"They expect the team to win the <%comp#1-long>.",
                              "The <%nation#1-nationality> Football Association expect the team to win the "
                              "<%comp#1-long>."};
    static const FORMS reach_expected = {
        "They expect the team to reach the <%fixture_name#1-long>.",
        "The <%nation#1-nationality> Football Association expect the team to reach the <%fixture_name#1-long>."};
    static const FORMS reach_pleased = {"They will be pleased if the team will reach the <%fixture_name#1-long>.",
                                        "The <%nation#1-nationality> Football Association will be pleased if the "
                                        "team will reach the <%fixture_name#1-long>."};
    static const FORMS reach_hoped = {
        "They hope the team will reach the <%fixture_name#1-long>.",
        "The <%nation#1-nationality> Football Association hope the team will reach the <%fixture_name#1-long>."};
    static const FORMS qualify_easily = {"They expect the team to qualify for the <%comp#1-long> with ease.",
                                         "The <%nation#1-nationality> Football Association expect the team to "
                                         "qualify for the <%comp#1-long> with ease."};
    static const FORMS qualify_hoped = {
        "They hope the team will qualify for the <%comp#1-long>.",
        "The <%nation#1-nationality> Football Association hope the team will qualify for the <%comp#1-long>."};
    static const FORMS honour = {"They expect the team to uphold the countries honour in the <%comp#1-long>.",
                                 "The <%nation#1-nationality> Football Association expect the team to uphold the "
                                 "countries honour in the <%comp#1-long>."};

    // Without a competition the kind is not looked at and the friendly sentence stands.
    const FORMS *forms = &friendly;
    if (comp) {
        switch (kind) {
        case 0:
            forms = &win;
            break;
        case 1:
        case 2:
            // 5751 and up expects, 4251 to 5750 hopes, and below 4251 is merely pleased; a
            // reputation of 5000 gives the hoped form.
            forms = reputation >= 5751 ? &reach_expected : reputation < 4251 ? &reach_pleased : &reach_hoped;
            break;
        case 8:
            forms = reputation >= 5751 ? &qualify_easily : &qualify_hoped;
            break;
        default:
            forms = &honour;
            break;
        }
    }
    output.translate(short_form ? forms->short_form : forms->association, 0);
    // Only the association forms carry a nation tag.
    if (!short_form)
        if (const NATION *nation = team ? team->get_nation() : nullptr)
            output.insert_client(1, nation, link_variant);
    if (!comp)
        return true;
    if (kind == 1 || kind == 2) {
        // These sentences name a stage of the competition, so the tag needs a fixture name made
        // from both.
        const FIXTURE_NAME name(comp, stage_name, nullptr, nullptr);
        output.insert_client(1, &name, link_variant);
    } else if (kind == 8) {
        // The sentence is about the competition to be qualified for, so second_comp, not comp,
        // fills the comp tag.
        if (second_comp)
            output.insert_client(1, second_comp, link_variant);
    } else {
        output.insert_client(1, comp, link_variant);
    }
    return true;
}

#include "managers/manager_jobs/board_expectation.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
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

// The level of a confidence figure, 1 (lowest) to 7.
int32_t confidence_level(int16_t confidence)
{
    if (confidence >= 9501)
        return 7;
    if (confidence >= 8501)
        return 6;
    if (confidence >= 6501)
        return 5;
    if (confidence >= 4276)
        return 4;
    if (confidence > 3500)
        return 3;
    if (confidence > 3000)
        return 2;
    return 1;
}

const char *confidence_sentence(int16_t confidence)
{
    const char *const sentences[] = {
        "The <%club#1-short> are very disappointed with your performance as manager this season.",
        "The <%club#1-short> board are disappointed with your performance as manager this season.",
        "The <%club#1-short> board are unsatisfied with your performance as manager this season.",
        "The <%club#1-short> board are satisfied with your performance as manager this season.",
        "The <%club#1-short> board are pleased with your performance as manager this season.",
        "The <%club#1-short> board are very pleased with your performance as manager this season.",
        "The <%club#1-short> board are delighted with your performance as manager this season.",
    };
    return sentences[confidence_level(confidence) - 1];
}

const char *expectation_sentence(uint8_t code)
{
    switch (code) {
    case 0:
        return "The team is expected to win the <%comp#1-short - competition name> this season.";
    case 1:
    case 2:
        return "The team is expected to achieve respectable results in the <%comp#1-short - competition name>.";
    case 3:
        return "The team is expected to win promotion from the <%comp#1-short - competition name> this season.";
    case 4:
        return "The team is expected to achieve a respectable league position within the <%comp#1-short - "
               "competition name> this season.";
    case 5:
        return "The team is expected to fight bravely against relegation from the <%comp#1-short - competition "
               "name> this season.";
    case 6:
        return "The team is expected to stay clear of relegation from the <%comp#1-short - competition name> this "
               "season.";
    case 7:
        return "The team is expected to achieve a safe mid-table position within the <%comp#1-short - competition "
               "name> this season.";
    case 8:
        return "The team is expected to qualify easily from this stage of the <%comp#1-short - competition name>.";
    case 10:
        return "The team is expected to qualify for continental competition this season";
    default:
        return nullptr;
    }
}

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

bool BOARD_EXPECTATION::fill_for_team(TEAM *team)
{
    BOARD_REPORT report;
    if (!report.fill_from_team(team))
        return false;
    fill_from_report(report);
    return true;
}

int32_t BOARD_EXPECTATION::compare(uint8_t expected, uint8_t achieved)
{
    return -BOARD_REPORT::compare_kinds(achieved, expected);
}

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
    club = nullptr;
    manager = nullptr;
    league = nullptr;
    return database && database->read_club_reference(club, stream) &&
           database->read_person_reference(manager, stream) && database->read_comp_reference(league, stream) &&
           stream.read_char(expectation_code) && stream.read_char(standing_code) &&
           stream.read_char(achieved_code_1) && stream.read_char(achieved_code_2) &&
           stream.read_short(board_confidence);
}

void BOARD_EXPECTATION::get_expectation_text(RAW_STRING &output, int32_t variant) const
{
    output.clear();
    const char *key = variant == 0 ? expectation_sentence(expectation_code) : nullptr;
    if (!key)
        return;
    output.translate(key, 0);
    if (league)
        output.insert_client(1, league, link_variant);
    if (club)
        output.insert_client(1, club, link_variant);
}

void BOARD_EXPECTATION::get_monthly_confidence_text(RAW_STRING &output) const
{
    output.translate(confidence_sentence(board_confidence), 0);
    if (club)
        output.insert_client(1, club, link_variant);
}

void BOARD_EXPECTATION::get_season_verdict_text(RAW_STRING &output, uint8_t verdict) const
{
    get_monthly_confidence_text(output);
}

bool build_national_expectation_text(TEAM_BASE *team, int16_t level, COMP *comp, int32_t round_value,
                                     STAGE_NAME *stage_name, COMP *parent, RAW_STRING &output, bool body,
                                     bool addressed_to_manager)
{
    if (!body) {
        output.translate("<%team#1-short> indicate their expectations", 0);
        if (team)
            output.insert_client(1, team, link_variant);
        return true;
    }
    if (!comp) {
        output.translate("The <%nation#1-nationality> Football Association expect the team to uphold the countries "
                         "honour in the forthcoming friendly matches.",
                         0);
    } else {
        output.translate("The <%nation#1-nationality> Football Association expect the team to uphold the countries "
                         "honour in the <%comp#1-long>.",
                         0);
        output.insert_client(1, comp, link_variant);
    }
    if (const NATION *nation = team ? team->get_nation() : nullptr)
        output.insert_client(1, nation, link_variant);
    return true;
}

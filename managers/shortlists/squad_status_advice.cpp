/*
 * Picks a squad status either from the coach's report, for a player at a human-run side, or from
 * the club's shortlist. In a report the first matching band decides, so test order matters;
 * potential counts only for an under-24 whose current word has band_1.
 */
#include "managers/shortlists/squad_status_advice.h"

#include "database/clubs/team.h"
#include "database/persons/person_parts.h"
#include "database/persons/squad_statuses.h"
#include "managers/people/coach.h"
#include "managers/shortlists/shortlist_man.h"

namespace {

using squad_statuses::backup;
using squad_statuses::first_team;
using squad_statuses::hot_prospect;
using squad_statuses::key_player;
using squad_statuses::not_needed;
using squad_statuses::rotation;
using squad_statuses::youngster;

// A report that rates him neither low nor middling: his standing in the side.
uint8_t common_end(uint16_t current)
{
    // With both bits set band_4 wins, giving first_team; with neither the result is backup.
    if (current & COACH::band_4)
        return first_team;
    if (current & COACH::band_5)
        return key_player;
    return backup;
}

// The coach's verdict read as a status: an older player by what he is now, a younger one
// by what he may become.
uint8_t status_from_report(const COACH &report, int32_t age)
{
    const uint16_t current = report.current_word;
    // Only the low byte is kept, so the potential masks must lie within it.
    const uint8_t potential = static_cast<uint8_t>(report.potential_word);
    if (age >= 24) {
        if (current & COACH::band_1)
            return not_needed;
        if (current & COACH::band_2)
            return backup;
        if (current & COACH::current_band_3)
            return rotation;
        return common_end(current);
    }
    if (current & COACH::band_1) {
        // At 22, potential in band_5 gives hot_prospect, band_1 alone not_needed, and none of
        // these youngster.
        if (potential & (COACH::band_4 | COACH::band_5))
            return hot_prospect;
        return potential & COACH::band_1 ? not_needed : youngster;
    }
    // A 19-year-old here is a hot_prospect, a 20-year-old rotation.
    if (current & COACH::current_band_3)
        return age < 20 ? hot_prospect : rotation;
    if (current & COACH::band_2)
        return age < 20 ? hot_prospect : backup;
    return common_end(current);
}

} // namespace

uint8_t get_recommended_squad_status(NON_PLAYER *staff, PERSON *person, TEAM_BASE *team)
{
    if (!person || !team)
        return backup;
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    // A team that is not a TEAM leaves side null and takes the shortlist route.
    if (PERSON::as_player(person) && side && side->is_human_managed(true)) {
        COACH report;
        report.setup(staff, person);
        return status_from_report(report, person->get_age(nullptr));
    }
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    return shortlists ? shortlists->get_expected_squad_status(team, person) : backup;
}

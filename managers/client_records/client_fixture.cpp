#include "managers/client_records/client_fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/fixture_name.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/data_stream.h"

namespace {

namespace flags_of = client_fixture_flags;

// The sections this writer does not fill yet: a bit for one of them is dropped before the
// flags word goes out, as when its data is missing, so that the reader never waits for
// bytes that do not come. A planned friendly is a record of its own, never a fixture.
constexpr uint32_t unwritten_sections = flags_of::planned_friendly | flags_of::weather | flags_of::details |
                                        flags_of::scouting | flags_of::squad_rules | flags_of::line_ups;

// The league the side plays in this season; none for a side without one (a national side)
// and while that league is switched off.
ACTUAL_COMP *current_league(TEAM_BASE *side)
{
    const TEAM *team = dynamic_cast<const TEAM *>(side);
    auto *league = team ? dynamic_cast<ACTUAL_COMP *>(team->get_division()) : nullptr;
    return league && league->is_active(true) ? league : nullptr;
}

uint8_t league_position(TEAM_BASE *side)
{
    ACTUAL_COMP *league = current_league(side);
    auto *team = dynamic_cast<TEAM *>(side);
    return league && team ? league->get_team_position(team) : 255;
}

// The screens sort a competition's fixtures by stage, then by group or round within it.
// The key goes in 16 bits: with unset indices (255) it is cut to them.
int16_t order_of(const FIXTURE &fixture)
{
    const int32_t order = 500 * fixture.stage_index + 10 * fixture.group_index;
    return static_cast<int16_t>(static_cast<uint16_t>(order & 0xFFFF));
}

} // namespace

bool write_client_fixture(DATA_STREAM &message, HUMAN_NON_PLAYER *human, const FIXTURE &fixture,
                          uint32_t flags, const TEAM_BASE *omitted_team)
{
    const DATABASE *database = get_database();
    if (!database)
        return false;
    flags &= ~unwritten_sections;

    if (omitted_team) {
        flags |= flags_of::home_team | flags_of::away_team;
        flags &= ~(omitted_team == fixture.home_team ? flags_of::home_team : flags_of::away_team);
    }
    if ((fixture.home_team || fixture.away_team) && fixture.get_venue_code(fixture.home_team) == 3)
        flags |= flags_of::neutral;
    if (human && human->is_watching_fixture(fixture))
        flags |= flags_of::watched;

    // A score is only sent for a match that was played.
    const RESULT *result = fixture.is_result() ? static_cast<const RESULT *>(&fixture) : nullptr;
    if (!result)
        flags &= ~flags_of::played;
    if (fixture.home_carried == carried_values::none)
        flags &= ~flags_of::aggregate;

    if (!message.write_unsigned_long(flags))
        return false;
    if ((flags & flags_of::date) && !fixture.date.pack(message))
        return false;
    if ((flags & flags_of::home_team) &&
        !DATABASE::write_team_reference(fixture.home_team, message, 0, false))
        return false;
    if ((flags & flags_of::away_team) &&
        !DATABASE::write_team_reference(fixture.away_team, message, 0, false))
        return false;
    if ((flags & flags_of::positions) && (!message.write_char(league_position(fixture.home_team)) ||
                                          !message.write_char(league_position(fixture.away_team))))
        return false;
    if ((flags & flags_of::leagues) &&
        (!database->write_comp_reference(current_league(fixture.home_team), message) ||
         !database->write_comp_reference(current_league(fixture.away_team), message)))
        return false;
    FIXTURE_NAME name;
    fixture.get_fixture_name(name, false);
    if (!name.pack(message) || !message.write_short(order_of(fixture)))
        return false;
    if (flags & flags_of::played) {
        if (!message.write_char(result->home.outcome) || !message.write_char(result->away.outcome) ||
            !message.write_char(result->get_goals(0, true, false)) ||
            !message.write_char(result->get_goals(1, true, false)))
            return false;
    }
    if (flags & flags_of::aggregate) {
        // The aggregate once played, else the carried values; then the carried values.
        const uint8_t home_now = result && (flags & flags_of::played)
                                     ? static_cast<uint8_t>(result->home.aggregate_goals)
                                     : fixture.home_carried;
        const uint8_t away_now = result && (flags & flags_of::played)
                                     ? static_cast<uint8_t>(result->away.aggregate_goals)
                                     : fixture.away_carried;
        if (!message.write_char(home_now) || !message.write_char(away_now) ||
            !message.write_char(fixture.home_carried) || !message.write_char(fixture.away_carried))
            return false;
    }
    return true;
}

/*
 * Sends one team's season as a header followed by a single dated list, and rebuilds that list on
 * the reading side. write_team_fixtures merges the calendar's fixtures with the pending
 * friendlies, flagging each entry as it goes, and CLIENT_TEAM_FIXTURES::unpack reads the same
 * header and then as many records as it announces. The record owns the fixtures it creates, while
 * next_fixture merely points at one of them, so both have to be kept in step when the list is
 * cleared or an entry is removed.
 */
#include "managers/client_records/client_team_fixtures.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/friendly_manager.h"
#include "competitions/proposed_friendly.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/data_stream.h"
#include "foundation/finder.h"

#include <memory>
#include <vector>

namespace {

namespace flags_of = client_fixture_flags;

uint16_t current_year()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date().get_year() : 0;
}

const RULE_GROUP *rule_group_of(const TEAM_BASE *team)
{
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    return owner ? owner->get_container_rule_group() : nullptr;
}

} // namespace

bool write_team_fixtures(DATA_STREAM &message, TEAM_BASE *team, HUMAN_NON_PLAYER *human, uint16_t season)
{
    const DATABASE *database = get_database();
    COMP_MANAGER *calendar = get_comp_manager();
    if (!database || !team)
        return false;
    const RULE_GROUP *group = rule_group_of(team);
    // A season of 0 asks for the current one: the rule group's season year, or the calendar year
    // for a team whose owner has no rule group.
    if (season == 0)
        season = group ? RULE_GROUP::season_year() : current_year();

    QV_DATE first;
    QV_DATE last;
    // The calendar has to be asked first: the first and last dates passed through this call also
    // bound the search for friendlies and decide split_season below.
    std::unique_ptr<FIXTURE_LIST> fixtures(calendar ? calendar->get_team_fixtures(team, season, first, last)
                                                    : nullptr);
    std::unique_ptr<std::vector<PENDING_FRIENDLY>> friendlies;
    const FRIENDLY_MANAGER *friendly_manager = get_friendly_manager();
    // The cast test also makes the static_cast valid; any other kind of team has no friendlies
    // listed.
    if (friendly_manager && dynamic_cast<const TEAM *>(team))
        friendlies = friendly_manager->get_pending_friendlies(static_cast<const TEAM *>(team), first, last);
    const int32_t fixture_count = fixtures ? fixtures->get_count() : 0;
    const int32_t friendly_count = friendlies ? static_cast<int32_t>(friendlies->size()) : 0;

    const auto *side = dynamic_cast<const TEAM *>(team);
    const bool own_team = human && side && side->get_manager() == human;
    // A season from day 220 of one year to day 140 of the next gives 1. One from day 350 to day
    // 300 of the next gives 0, because it starts after day 330 and lies almost wholly in one year.
    const uint8_t split_season =
        first.get_year() != last.get_year() && last.get_day_of_year() >= 30 && first.get_day_of_year() <= 330
            ? 1
            : 0;
    // Teams that are not a TEAM send 10000, the same value first_season holds before anything is
    // read.
    const int16_t earliest = side ? side->get_first_fixture_year() : 10000;
    // With a season start on day 182, day 100 of 2005 gives 2004 for a split season and 2005 for
    // any other.
    uint16_t current_season = current_year();
    // A season across two years is named by the year it started in until the new one
    // starts.
    if (split_season && group &&
        database->get_current_date().get_day_of_year() < group->get_season_start().get_day_of_year())
        --current_season;

    // The total announced here must equal the number of records the loop writes, because the
    // reader has no end marker to go by.
    if (!DATABASE::write_team_reference(team, message, 0, false) || !message.write_unsigned_short(season) ||
        !message.write_char(own_team ? 1 : 0) || !message.write_char(split_season) ||
        !message.write_unsigned_short(static_cast<uint16_t>(earliest)) ||
        !message.write_unsigned_short(current_season) || !message.write_long(fixture_count + friendly_count))
        return false;

    const uint32_t now = database->get_current_date().get_value();
    bool next_marked = false;
    int32_t f = 0;
    int32_t p = 0;
    // Merges two lists that are each expected in date order. On equal dates the friendly goes
    // first: fixtures on days 10 and 20 with friendlies on 10 and 15 come out as friendly 10,
    // fixture 10, friendly 15, fixture 20.
    while (f < fixture_count || p < friendly_count) {
        const FIXTURE *fixture = f < fixture_count ? fixtures->get(f) : nullptr;
        const PENDING_FRIENDLY *friendly = p < friendly_count ? &(*friendlies)[p] : nullptr;
        if (friendly && (!fixture || friendly->date.get_value() <= fixture->date.get_value())) {
            if (!write_client_fixture(message, human, nullptr, friendly,
                                      flags_of::date | flags_of::planned_friendly, team))
                return false;
            ++p;
            continue;
        }
        uint32_t flags = flags_of::date;
        // Only the first fixture dated after today gets the mark; one dated today does not, and
        // friendlies never reach this test.
        if (!next_marked && fixture->date.get_value() > now) {
            flags |= flags_of::next_fixture;
            next_marked = true;
        }
        if (fixture->is_result())
            flags |= flags_of::played;
        else if (own_team && fixture->competition &&
                 (fixture->competition->get_type_code() == 9 || fixture->competition->get_type_code() == 13))
            flags |= flags_of::own_friendly;
        if (!write_client_fixture(message, human, fixture, nullptr, flags, team))
            return false;
        ++f;
    }
    return true;
}

bool CLIENT_TEAM_FIXTURES::unpack(DATA_STREAM &message)
{
    DATABASE *database = get_database();
    int32_t count = 0;
    if (!database || !database->read_team_reference(team, message) || !message.read_short(season) ||
        !message.read_char(own_team) || !message.read_char(split_season) ||
        !message.read_short(first_season) || !message.read_short(current_season) || !message.read_long(count))
        return false;
    // The old entries go before the count is judged, and next_fixture is reset with them because
    // it points into that list.
    fixtures.clear(true, false);
    next_fixture = nullptr;
    if (count < 0 || count > max_fixtures)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *fixture = new CLIENT_FIXTURE;
        if (!fixture->unpack(message, team)) {
            delete fixture;
            return false;
        }
        fixtures.add(fixture);
        // The first marked fixture wins should the stream mark several.
        if ((fixture->flags & flags_of::next_fixture) && !next_fixture)
            next_fixture = fixture;
    }
    return true;
}

void CLIENT_TEAM_FIXTURES::remove(CLIENT_FIXTURE *fixture)
{
    const int32_t index = fixtures.find_index(EQUALITY_FINDER<CLIENT_FIXTURE *>(fixture));
    if (index < 0)
        return;
    // Checked before the removal, which deletes the fixture and would leave next_fixture dangling.
    if (fixture == next_fixture)
        next_fixture = nullptr;
    fixtures.remove(index, true, true);
}

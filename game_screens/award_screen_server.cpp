// The game side of the award screen: the awards of the scope asked for, and the data of
// the award shown. It changes nothing in the game.
#include "game_screens/award_screen.h"

#include "competitions/actual_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "kernel/process.h"
#include "managers/awards/award_data.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/year_award_history.h"
#include "screen_framework/screen_server.h"

#include <memory>

namespace {

// Under this type write_replies drops competition, nation and continent, which makes
// collect_awards pick the awards tied to none of the three.
constexpr uint8_t world_group_type = 1;
// Under this type the competition alone stays in the scope; nation and continent are dropped.
constexpr uint8_t club_group_type = 0;

// The competition types whose awards are not offered as linked competitions.
bool is_unlinked_type(uint8_t type)
{
    // The range takes in 9, 10 and 11, so 8 and 12, which lie next to refused types, still pass.
    return type == 7 || (type >= 9 && type <= 11) || type == 13;
}

// A nation decides alone, and the type is then not looked at. Without one, the first group in the
// manager's order whose kind equals the type is taken; no manager or no match gives null.
RULE_GROUP *find_rule_group(uint8_t type, const NATION *nation)
{
    if (nation)
        return nation->get_rule_group();
    RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    for (int32_t i = 0; manager && i < manager->get_group_count(); ++i)
        if (RULE_GROUP *group = manager->get_group(i); group && group->get_kind() == type)
            return group;
    return nullptr;
}

// The award's kind byte and what that kind sends.
void write_award_data(MESSAGE &message, const AWARD *award, const AWARD_DATA &data)
{
    // The kind goes out ahead of its data. A kind with no case below sends this byte and nothing
    // after it.
    if (!message.write_char(data.kind))
        return;
    switch (data.kind) {
    case award_data_kinds::month:
        AWARD_SCREEN::send_month_award(message, award);
        break;
    case award_data_kinds::year:
        AWARD_SCREEN::send_year_award(message, award);
        break;
    case award_data_kinds::team:
        AWARD_SCREEN::send_team_award(message, award);
        break;
    default:
        break;
    }
}

// Null comes back for a null award as well as for a missing manager, so callers need just one test
// on the result.
const AWARD_DATA *award_data_of(const AWARD *award)
{
    const AWARD_MANAGER *manager = get_award_manager();
    return manager && award ? manager->get_award_data(award) : nullptr;
}

} // namespace

void AWARD_SCREEN::collect_awards(const COMP *comp, const NATION *nation, const CONTINENT *continent,
                                  ARRAY<AWARD *, int16_t> &awards)
{
    AWARD_MANAGER *manager = get_award_manager();
    if (!manager)
        return;
    const auto &list = manager->get_award_data_list();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const AWARD_DATA *data = list.get(i);
        AWARD *award = data ? data->award : nullptr;
        if (!award)
            continue;
        bool kept = false;
        // The narrowest scope given wins and the wider ones are ignored. An award that has both a
        // competition and a nation is listed for its competition, but not in the nation's own
        // list, since that branch wants no competition.
        if (comp)
            kept = award->comp == comp;
        else if (nation)
            kept = !award->comp && award->nation == nation;
        else if (continent)
            kept = !award->comp && !award->nation && award->continent == continent;
        else
            kept = !award->comp && !award->nation && !award->continent;
        // A negative result from add ends the search; the awards gathered so far stay in the
        // array.
        if (kept && awards.add(award) < 0)
            return;
    }
}

// The list carries no count: references follow one another and a null reference closes it. A
// competition gets in when it is active, of a linked type, not hidden and has at least one award
// of its own.
void AWARD_SCREEN::send_comp_array(MESSAGE &message, RULE_GROUP *group)
{
    if (!group) {
        report_error(true, "AWARD_SCREEN::send_comp_array - No rule group.", 0);
        return;
    }
    const ARRAY<ACTUAL_COMP *, int8_t> &comps = group->get_comps();
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        const ACTUAL_COMP *comp = comps.get(i);
        if (!comp || !comp->is_active(true) || is_unlinked_type(comp->get_type_code()) ||
            comp->is_hidden_from_screens())
            continue;
        // Declared inside the loop because collect_awards adds without clearing. A shared array
        // would still hold an earlier competition's awards and let later competitions without
        // awards pass the count test.
        ARRAY<AWARD *, int16_t> awards;
        collect_awards(comp, nullptr, nullptr, awards);
        if (awards.get_count() > 0 && !DATABASE::write_comp_reference(comp, message, true))
            return;
    }
    DATABASE::write_comp_reference(nullptr, message, true);
}

void AWARD_SCREEN::send_year_award(MESSAGE &message, const AWARD *award)
{
    if (!award) {
        report_error(true, "AWARD_SCREEN::send_year_award - NULL award.", 0);
        return;
    }
    const AWARD_MANAGER *manager = get_award_manager();
    // The list is owned here and is deleted on whichever return is taken.
    std::unique_ptr<HISTORY_ENTRY_LIST<YEAR_AWARD_HISTORY>> years(
        manager ? manager->get_year_award_history_list(award) : nullptr);
    // No history is sent as a count of 0, so the count field is there in both cases.
    if (!years) {
        message.write_long(0);
        return;
    }
    if (!message.write_long(years->get_count()))
        return;
    for (int32_t i = 0; i < years->get_count(); ++i) {
        const YEAR_AWARD_HISTORY *year = years->get(i);
        if (!year || !year->pack(message))
            return;
    }
}

void AWARD_SCREEN::send_month_award(MESSAGE &message, const AWARD *award)
{
    if (!award) {
        report_error(true, "AWARD_SCREEN::send_month_award - NULL award.", 0);
        return;
    }
    // Months run from 0 to 11. An award without a nation gets the whole calendar year, 0 to 11;
    // otherwise the nation's season dates set the first and last month.
    int32_t first = 0;
    int32_t last = 11;
    if (award->nation) {
        QV_SHORT_DATE start;
        QV_SHORT_DATE end;
        award->nation->get_season_start_date(start);
        award->nation->get_season_end_date(end);
        first = start.get_month();
        last = end.get_month();
    }
    // The season's months in order from its first; once the year has turned, the months
    // after its last are none.
    uint8_t months[12];
    uint8_t month = static_cast<uint8_t>(first);
    bool wrapped = false;
    // With first 7 and last 4 the array becomes 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 255, 255. Once 255
    // is reached it fills the remaining places.
    for (uint8_t &shown : months) {
        shown = month;
        if (month == 255)
            continue;
        month = static_cast<uint8_t>(month + 1);
        if (month > 11) {
            month = 0;
            wrapped = true;
        }
        // The last month counts only after the turn of the year. Without the wrapped test a season
        // from 7 to 4 would stop after its first month, because 8 is already greater than 4.
        if (wrapped && month > last)
            month = 255;
    }
    if (!message.write_bytes(months, 12))
        return;
    // The cast yields null for missing data as well as for data of another class. In either case
    // the message ends after the twelve month bytes.
    const auto *data = dynamic_cast<const MONTH_AWARD_DATA *>(award_data_of(award));
    if (!data || data->kind != award_data_kinds::month)
        return;
    // The screen puts the winners against the months in the order they come, so each
    // month of the season sends its own place, an empty one for a month without a
    // winner, up to the last month that has one.
    const auto has_winner = [](const AWARD_PERSON &place) {
        // A name is enough: a place with no person record but with one of the three names counts
        // as won.
        return place.person || place.first_name || place.second_name || place.common_name;
    };
    // This is the position of the last won month plus one, not the number of winners. If the
    // season starts at 7 and months 7 and 9 have winners, count is 3 and the places sent are 7, an
    // empty one and 9.
    int32_t count = 0;
    for (int32_t i = 0; i < 12 && months[i] != 255; ++i)
        if (has_winner(data->places[months[i]]))
            count = i + 1;
    if (!message.write_short(static_cast<int16_t>(count)))
        return;
    const AWARD_PERSON empty;
    for (int32_t i = 0; i < count; ++i) {
        const AWARD_PERSON &place = data->places[months[i]];
        // A place without a winner is replaced by a default one, so nothing else stored in it
        // reaches the message.
        if (!(has_winner(place) ? place : empty).pack(message))
            return;
    }
}

void AWARD_SCREEN::send_team_award(MESSAGE &message, const AWARD *award)
{
    const AWARD_DATA *data = award_data_of(award);
    if (!data) {
        report_error(true, "AWARD_SCREEN::send_team_award - NULL award.", 0);
        return;
    }
    data->pack(message);
}

// Both messages are filled before server_receive sends either, so a false from here at a late step
// also holds back a first reply that is already complete.
bool AWARD_SCREEN::write_replies(MESSAGE &message, int32_t request_code, MESSAGE &first, MESSAGE &second)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    if (request_code == change_award_request) {
        AWARD *chosen = nullptr;
        if (!database->read_award_reference(chosen, message) || !chosen) {
            report_error(true, "AWARD_SCREEN::server_receive - Read NULL award. That's a load of.. horse excrement.",
                         0);
            return false;
        }
        // Looked up before anything is written, since write_award_data needs the data by
        // reference.
        const AWARD_DATA *data = award_data_of(chosen);
        if (!data) {
            report_error(true, "AWARD_SCREEN::server_receive - Award data non-existent for award.", 0);
            return false;
        }
        // The award data goes first (code 3), the award after it (code 4).
        write_award_data(first, chosen, *data);
        return DATABASE::write_record_reference_16(chosen, second);
    }
    if (request_code != data_request)
        return false;

    uint8_t type = 255;
    NATION *nation = nullptr;
    CONTINENT *continent = nullptr;
    COMP *comp = nullptr;
    AWARD *asked = nullptr;
    // The fields are read in a fixed order: type, nation, continent, competition, award. Each one
    // is reset after a failed read, so the outcome does not depend on what the reader left in the
    // variable.
    if (!message.read_char(type))
        type = 255;
    // What cannot be read is none.
    if (!database->read_nation_reference(nation, message))
        nation = nullptr;
    if (!database->read_continent_reference(continent, message))
        continent = nullptr;
    if (!database->read_comp_reference(comp, message))
        comp = nullptr;
    if (!database->read_award_reference(asked, message))
        asked = nullptr;
    // If a nation was read, its own group is used whatever the type says, yet the type still
    // steers the branches below.
    RULE_GROUP *group = find_rule_group(type, nation);
    if (!group) {
        report_error(true, "AWARD_SCREEN::server_receive - No rule group?", 0);
        return false;
    }
    // The scope is echoed as it was asked for, before a default competition is chosen and the
    // fields are narrowed further down.
    if (!first.write_char(type) || !DATABASE::write_record_reference_16(nation, first) ||
        !DATABASE::write_record_reference_8(continent, first) || !DATABASE::write_comp_reference(comp, first, true))
        return false;
    // Other types send just the closing null reference, so the reply has the same field order for
    // all of them.
    if (type == nation_group_type)
        send_comp_array(first, group);
    else
        DATABASE::write_comp_reference(nullptr, first, true);

    // The group's first competition stands in when none was asked for. It matters for type 0 and
    // for the types of the last branch, as the others clear it again.
    if (!comp) {
        ARRAY<ACTUAL_COMP *, int8_t> &comps = group->get_comps();
        comp = comps.get_count() > 0 ? comps.get(0) : nullptr;
    }
    int32_t continent_count = 0;
    // The type settles which scope collect_awards sees: 1 leaves nothing, 0 the competition, 5 and
    // 8 the continent. Other types keep all three, where a competition comes first, and they alone
    // send the list of continents.
    if (type == world_group_type) {
        comp = nullptr;
        nation = nullptr;
        continent = nullptr;
    } else if (type == club_group_type) {
        nation = nullptr;
        continent = nullptr;
    } else if (type == 5 || type == 8) {
        comp = nullptr;
        nation = nullptr;
    } else {
        const DATABASE_TABLE *table = database->get_table(table_ids::continents);
        continent_count = table ? table->get_count() : 0;
    }
    if (!first.write_long(continent_count))
        return false;
    const DATABASE_TABLE *continents = database->get_table(table_ids::continents);
    // The count is above 0 only when the same lookup found the table, so the pointer needs no test
    // inside the loop.
    for (int32_t i = 0; i < continent_count; ++i)
        if (!DATABASE::write_record_reference_8(continents->get_record(i), first))
            return false;

    ARRAY<AWARD *, int16_t> awards;
    collect_awards(comp, nation, continent, awards);
    // An empty scope sends nothing, even if a particular award was asked for. Past this point
    // index 0 is valid as the award shown by default.
    if (awards.get_count() == 0)
        return false;
    if (!first.write_long(awards.get_count()))
        return false;
    for (int32_t i = 0; i < awards.get_count(); ++i)
        if (!DATABASE::write_record_reference_16(awards.get(i), first))
            return false;
    // An award asked for by name is shown even when it lies outside the scope.
    AWARD *shown = asked ? asked : awards.get(0);
    if (!DATABASE::write_record_reference_16(shown, first))
        return false;
    const AWARD_DATA *data = award_data_of(shown);
    if (!data) {
        report_error(true, "AWARD_SCREEN::server_receive - Award data non-existent for award.", 0);
        return false;
    }
    write_award_data(second, shown, *data);
    return true;
}

void AWARD_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    const bool change = request.request_code == change_award_request;
    if (!change && request.request_code != data_request)
        return;
    QVOS_MSG first;
    QVOS_MSG second;
    // The headers must be started before write_replies appends the fields. Code 3 carries the
    // award data for both requests: as the second message for request 1, as the first for request
    // 3.
    if (!SCREEN_SERVER::start_reply(first, change ? award_data_reply : scope_reply, request) ||
        !SCREEN_SERVER::start_reply(second, change ? award_reply : award_data_reply, request) ||
        !write_replies(message, request.request_code, first, second))
        return;
    // A request that names no server process is answered through the game's own process.
    PROCESS *server = request.server ? request.server : get_game();
    if (!server)
        return;
    server->send(first, process_ids::screen_client_manager, request.connection);
    server->send(second, process_ids::screen_client_manager, request.connection);
}

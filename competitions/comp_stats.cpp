#include "competitions/comp_stats.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_record.h"
#include "foundation/error_reporter.h"

namespace {

// Team reference (mode byte and 32-bit index), strength, four positions and games.
constexpr int32_t least_entry_bytes = 12;

template <int32_t KIND> int compare_position(const void *a, const void *b)
{
    const TEAM_COMP_STATS *first = *static_cast<TEAM_COMP_STATS *const *>(a);
    const TEAM_COMP_STATS *second = *static_cast<TEAM_COMP_STATS *const *>(b);
    const int8_t x = static_cast<int8_t>(first->positions[KIND]);
    const int8_t y = static_cast<int8_t>(second->positions[KIND]);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int (*const position_orders[position_kinds::count])(const void *, const void *) = {
    compare_position<0>, compare_position<1>, compare_position<2>, compare_position<3>};

bool is_position_kind(int32_t kind)
{
    return kind >= 0 && kind < position_kinds::count;
}

} // namespace

COMP_STATS::~COMP_STATS()
{
    clear();
}

void COMP_STATS::link(TEAM_COMP_STATS *entry, TEAM *team)
{
    entry->team = team;
    if (team)
        team->add_comp_stats_link(comp, entry);
}

TEAM_COMP_STATS *COMP_STATS::add_team_stats(TEAM *team)
{
    TEAM_COMP_STATS *entry = new TEAM_COMP_STATS;
    if (entries.add(entry) < 0) {
        delete entry;
        return nullptr;
    }
    if (team)
        entry->strength = team->get_reputation();
    link(entry, team);
    return entry;
}

TEAM_COMP_STATS *COMP_STATS::get_team_stats(TEAM *team, bool create)
{
    if (!team)
        return nullptr;
    if (TEAM_COMP_STATS *linked = team->find_comp_stats(comp))
        return linked;
    if (!create)
        return nullptr;
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        TEAM_COMP_STATS *entry = entries.get(i);
        if (entry && !entry->team) {
            link(entry, team);
            return entry;
        }
    }
    return add_team_stats(team);
}

void COMP_STATS::clear()
{
    for (int32_t i = entries.get_count() - 1; i >= 0; --i) {
        TEAM_COMP_STATS *entry = entries.get(i);
        if (entry && entry->team)
            entry->team->remove_comp_stats_link(comp);
    }
    entries.clear(true, true);
}

void COMP_STATS::sort_by_position(int32_t kind)
{
    if (!is_position_kind(kind)) {
        report_array_out_of_bounds();
        return;
    }
    if (entries.get_count() >= 2)
        entries.sort(position_orders[kind]);
}

void COMP_STATS::set_team_position(TEAM_COMP_STATS *entry, int32_t kind, uint8_t value)
{
    if (!entry)
        return;
    if (!is_position_kind(kind)) {
        report_array_out_of_bounds();
        return;
    }
    entry->positions[kind] = value;
}

bool COMP_STATS::get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) const
{
    first = nullptr;
    second = nullptr;
    third = nullptr;
    bool found_first = false;
    bool found_second = false;
    bool found_third = false;
    bool third_shared = false;
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        const TEAM_COMP_STATS *entry = entries.get(i);
        switch (entry->positions[position_kinds::worst_possible]) {
        case 0:
            if (found_first)
                return false;
            found_first = true;
            first = entry->team;
            break;
        case 1:
            if (found_second)
                return false;
            found_second = true;
            second = entry->team;
            break;
        case 2:
            third_shared = found_third;
            found_third = true;
            third = entry->team;
            break;
        default:
            break;
        }
    }
    if (third_shared)
        third = nullptr;
    return found_first && found_second;
}

uint8_t COMP_STATS::process_result(MATCH_STATS &match, uint8_t first_points, uint8_t second_points)
{
    return 0;
}

bool COMP_STATS::write(DATA_STREAM &stream) const
{
    if (!stream.write_short(entries.get_count()))
        return false;
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        const TEAM_COMP_STATS *entry = entries.get(i);
        if (!DATABASE::write_team_reference(entry->team, stream, 0, false) || !stream.write_short(entry->strength))
            return false;
        for (const uint8_t position : entry->positions)
            if (!stream.write_char(position))
                return false;
        if (!stream.write_char(static_cast<uint8_t>(entry->games)))
            return false;
    }
    return true;
}

bool COMP_STATS::read(DATA_STREAM &stream)
{
    clear();
    DATABASE *database = get_database();
    int16_t count = 0;
    if (!database || !stream.read_short(count))
        return false;
    if (count < 0 || !stream_holds(stream, int64_t(count) * least_entry_bytes)) {
        report_error(true, "COMP_STATS::read() - The entry count is more than the stream holds.", 0);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *team = nullptr;
        int16_t strength = 0;
        uint8_t positions[position_kinds::count] = {};
        int8_t games = 0;
        if (!database->read_team_reference(team, stream) || !stream.read_short(strength))
            return false;
        for (uint8_t &position : positions)
            if (!stream.read_char(position))
                return false;
        if (!stream.read_char(games))
            return false;
        TEAM_COMP_STATS *entry = add_team_stats(nullptr);
        if (!entry)
            return false;
        entry->strength = strength;
        for (int32_t k = 0; k < position_kinds::count; ++k)
            entry->positions[k] = positions[k];
        entry->games = games;
        entry->team = dynamic_cast<TEAM *>(team);
    }
    // Linked last entry first, as the entries were unlinked.
    for (int32_t i = entries.get_count() - 1; i >= 0; --i) {
        TEAM_COMP_STATS *entry = entries.get(i);
        if (entry->team)
            entry->team->add_comp_stats_link(comp, entry);
    }
    return true;
}

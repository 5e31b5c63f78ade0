#include "managers/awards/award_data.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/record_lookup.h"
#include "managers/awards/award_shortlist.h"
#include "managers/awards/history_file_desc.h"
#include "match/match_stats.h"

#include <algorithm>
#include <new>

namespace {

// The period's start and end dates.
constexpr int32_t period_dates_size = 8;
constexpr uint8_t season_period = 3;
constexpr uint8_t competition_period = 4;
constexpr uint8_t calendar_year_period = 5;
constexpr int16_t days_in_window = 365;
constexpr uint8_t goal_incident = 1;

QV_SHORT_DATE get_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

bool pack_places(DATA_STREAM &stream, const AWARD_PERSON *places, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!places[i].pack(stream))
            return false;
    return true;
}

bool unpack_places(DATA_STREAM &stream, AWARD_PERSON *places, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!places[i].unpack(stream))
            return false;
    return true;
}

void clear_places(AWARD_PERSON *places, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        places[i].clear();
}

int compare_goals(const void *a, const void *b)
{
    const int32_t x = (*static_cast<GOAL_RATING *const *>(a))->rating;
    const int32_t y = (*static_cast<GOAL_RATING *const *>(b))->rating;
    return x > y ? -1 : x < y ? 1 : 0;
}

} // namespace

bool is_decided_at_competition_end(const AWARD &award)
{
    return award.comp && (award.period == season_period || award.period == competition_period);
}

// ---- AWARD_DATA

bool AWARD_DATA::pack(DATA_STREAM &stream) const
{
    return DATABASE::write_record_reference_16(award, stream) && stream.write_char(kind) &&
           stream.write_long(history_slot) && window_start.pack(stream) && window_end.pack(stream);
}

bool AWARD_DATA::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && database->read_award_reference(award, stream) && stream.read_char(kind) &&
           kind <= award_data_kinds::goal && stream.read_long(history_slot) && window_start.unpack(stream) &&
           window_end.unpack(stream);
}

void AWARD_DATA::clear()
{
    award = nullptr;
    kind = award_data_kinds::none;
}

void AWARD_DATA::season_started(const TEAM_CONTAINER *nation)
{
    if (!award || !nation)
        return;
    const TEAM_CONTAINER *own = award->nation;
    if (!own && award->comp)
        own = award->comp->get_nation();
    if (own == nation)
        setup_window();
}

int16_t AWARD_DATA::collect(AWARD_PERSON_POINTERS &list)
{
    list.clear(false, false);
    return 0;
}

void AWARD_DATA::setup_window()
{
    if (!award)
        return;
    const QV_SHORT_DATE today = get_today();
    if (award->comp && award->comp->is_active(true)) {
        ACTUAL_COMP *comp = dynamic_cast<ACTUAL_COMP *>(award->comp);
        if (comp && comp->get_parent())
            comp = comp->get_parent();
        QV_SHORT_DATE start;
        QV_SHORT_DATE end;
        if (comp && comp->get_start_date(start, -1) && comp->get_end_date(end, -1)) {
            window_start = start;
            window_end = end;
        }
        return;
    }
    if (award->nation) {
        award->nation->get_season_start_date(window_start);
        award->nation->get_season_end_date(window_end);
        return;
    }
    if (award->period == calendar_year_period) {
        window_start = QV_SHORT_DATE(1, 0, today.get_year(), 0);
        window_end = QV_SHORT_DATE(31, 11, today.get_year(), 0);
        return;
    }
    window_start = today;
    window_end = today.add_days(days_in_window);
}

int32_t AWARD_DATA::get_size()
{
    static int32_t size = -1;
    return HISTORY_FILE_DESC::measure_record_size(AWARD_DATA(), size);
}

// ---- MONTH_AWARD_DATA

bool MONTH_AWARD_DATA::pack(DATA_STREAM &stream) const
{
    return AWARD_DATA::pack(stream) && candidates.pack(stream) && pack_places(stream, places, months);
}

bool MONTH_AWARD_DATA::unpack(DATA_STREAM &stream)
{
    clear();
    return AWARD_DATA::unpack(stream) && kind == award_data_kinds::month && candidates.unpack(stream) &&
           unpack_places(stream, places, months);
}

void MONTH_AWARD_DATA::clear()
{
    AWARD_DATA::clear();
    clear_places(places, months);
    candidates.clear();
}

bool MONTH_AWARD_DATA::add_match(const MATCH_STATS *stats, const FIXTURE *)
{
    return candidates.add_match(stats, award);
}

int16_t MONTH_AWARD_DATA::collect(AWARD_PERSON_POINTERS &list)
{
    list.clear(false, false);
    AWARD_CRITERIA criteria;
    criteria.setup(award);
    return static_cast<int16_t>(candidates.collect_candidates(list, collected, award, criteria));
}

// ---- YEAR_AWARD_DATA

YEAR_AWARD_DATA::~YEAR_AWARD_DATA()
{
    delete shortlist;
}

bool YEAR_AWARD_DATA::pack(DATA_STREAM &stream) const
{
    if (!AWARD_DATA::pack(stream) || !stream.write_char(shortlist ? 1 : 0))
        return false;
    return !shortlist || shortlist->pack(stream);
}

bool YEAR_AWARD_DATA::unpack(DATA_STREAM &stream)
{
    clear();
    uint8_t has_shortlist = 0;
    if (!AWARD_DATA::unpack(stream) || kind != award_data_kinds::year || !stream.read_char(has_shortlist) ||
        has_shortlist > 1)
        return false;
    if (has_shortlist == 0)
        return true;
    if (!shortlist) {
        shortlist = new (std::nothrow) AWARD_SHORTLIST(shortlist_places, award);
        if (!shortlist)
            return false;
    }
    return shortlist->unpack(stream);
}

void YEAR_AWARD_DATA::clear()
{
    AWARD_DATA::clear();
    if (shortlist) {
        shortlist->clear();
        delete shortlist;
        shortlist = nullptr;
    }
}

// ---- TEAM_AWARD_DATA

bool TEAM_AWARD_DATA::pack(DATA_STREAM &stream) const
{
    return AWARD_DATA::pack(stream) && period_start.pack(stream) && period_end.pack(stream) &&
           pack_places(stream, places, place_count) && candidates.pack(stream);
}

bool TEAM_AWARD_DATA::unpack(DATA_STREAM &stream)
{
    clear();
    return AWARD_DATA::unpack(stream) && kind == award_data_kinds::team && period_start.unpack(stream) &&
           period_end.unpack(stream) && unpack_places(stream, places, place_count) &&
           candidates.unpack(stream);
}

void TEAM_AWARD_DATA::clear()
{
    AWARD_DATA::clear();
    clear_places(places, place_count);
}

bool TEAM_AWARD_DATA::add_match(const MATCH_STATS *stats, const FIXTURE *)
{
    return candidates.add_match(stats, award);
}

int16_t TEAM_AWARD_DATA::collect(AWARD_PERSON_POINTERS &list)
{
    list.clear(false, false);
    for (AWARD_PERSON &place : places)
        if (place.person)
            list.add(&place);
    return list.get_count();
}

int32_t TEAM_AWARD_DATA::get_size()
{
    // A part that could not be measured would make a size that fits no record.
    const int32_t place_size = AWARD_PERSON::get_size();
    const int32_t base_size = AWARD_DATA::get_size();
    if (place_size <= 0 || base_size <= 0)
        return 0;
    return place_count * place_size + base_size + period_dates_size;
}

// ---- GOAL_AWARD_DATA

void GOAL_AWARD_DATA::clear()
{
    AWARD_DATA::clear();
    goals.clear(true, false);
}

bool GOAL_AWARD_DATA::add_match(const MATCH_STATS *stats, const FIXTURE *)
{
    if (!stats)
        return true;
    // Every goal of the match is measured against the list as it stood before it, so
    // that two goals of one match never keep each other out.
    const int32_t count = goals.get_count();
    const bool any_rating = count == 0;
    const int32_t lowest = any_rating ? 0 : goals.get(count - 1)->rating;
    const int32_t incidents = std::clamp<int32_t>(stats->incident_count, 0, MATCH_STATS::incident_capacity);
    bool added = false;
    for (int32_t i = 0; i < incidents; ++i) {
        const MATCH_INCIDENT &incident = stats->incidents[i];
        if (incident.kind != goal_incident || (!any_rating && incident.value_2 < lowest))
            continue;
        auto *goal = new (std::nothrow) GOAL_RATING;
        if (!goal)
            continue;
        stats->result.get_id(goal->fixture);
        goal->minute_value = incident.value_1;
        goal->rating = incident.value_2;
        goal->incident_number = static_cast<uint8_t>(i);
        if (incident.side < 2 && incident.player >= 0 && incident.player < MATCH_TEAM_STATS::player_count)
            goal->scorer = find_person_at(stats->sides[incident.side].players[incident.player].person);
        if (goals.add(goal) < 0) {
            delete goal;
            continue;
        }
        added = true;
    }
    if (added) {
        goals.sort(compare_goals);
        if (goals.get_count() > kept_goals)
            goals.remove_range(kept_goals, goals.get_count() - 1, true);
    }
    return true;
}

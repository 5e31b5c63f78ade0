#include "managers/awards/award_person_list.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/actual_person.h"
#include "database/persons/person.h"
#include "database/record_lookup.h"
#include "managers/awards/award_person.h"
#include "managers/awards/person_history.h"
#include "match/match_stats.h"

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_map>

struct AWARD_PERSON_PLACES
{
    // Each person's first record. A record keeps its place in memory while the list moves
    // it, so only a deleted record leaves it.
    std::unordered_map<const PERSON *, AWARD_PERSON *> first;
    // No person held more than one record when the places were made; a record is added
    // only for a person the places do not hold, so it stays so.
    bool unique = true;
};

namespace {

// What an award's type and period mean to its candidates.
constexpr uint8_t team_award_type = 1;
constexpr uint8_t week_period = 1;
constexpr uint8_t month_period = 2;
constexpr uint8_t season_period = 3;
constexpr uint8_t calendar_year_period = 5;
constexpr int32_t youngest_age_limit = 16;
constexpr int32_t oldest_age_limit = 40;
// Without a minimum of its own an award asks for three matches.
constexpr int32_t default_minimum_matches = 3;

// A match counts for at most this much and, once it counts at all, at least 1.
constexpr int32_t lowest_weight = 1;
constexpr int32_t highest_weight = 20;
// Without a competition to value an international by, it counts as a middling one.
constexpr int32_t default_comp_value = 10;

// The lines of a person's history that the rule against a recent award looks at, and
// how recent (in approximate days) a line of the award's competition must be to count.
constexpr int32_t recent_lines = 5;
constexpr int32_t recent_days = 4;

int32_t comp_value(const COMP *comp)
{
    return comp ? comp->get_reputation_level() : default_comp_value;
}

int16_t team_reputation(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

// The weight of a match from the side's reputation R (1-10,000) and the competition's
// value C (0-20): the competition scaled by the side's standing, plus a little for a side
// above the middle and minus a little for one below it.
int32_t match_weight(int32_t reputation, int32_t value)
{
    const auto sum = static_cast<int8_t>((value * (reputation / 500)) / 20 + (reputation - 5000) / 1700);
    return std::clamp<int32_t>(sum, lowest_weight, highest_weight);
}

int32_t get_weight(const AWARD_PERSON &record, const FIXTURE &fixture, const AWARD *award)
{
    if (fixture.competition && record.team && !fixture.is_full_international())
        return match_weight(team_reputation(record.team), comp_value(fixture.competition));
    const NATION *nation = record.person ? record.person->get_nationality() : nullptr;
    if (fixture.is_full_international() && nation) {
        // A full international outside any competition is valued by the award's own
        // competition.
        const COMP *comp = fixture.competition ? fixture.competition : award ? award->comp : nullptr;
        return match_weight(nation->get_nation_reputation(), comp_value(comp));
    }
    return 0;
}

int32_t per_match(int32_t sum, int32_t matches)
{
    return matches > 0 ? sum / matches : 0;
}

double average_rating(const AWARD_PERSON &record)
{
    return record.matches > 0 ? static_cast<double>(record.rating_total) / record.matches : 0.0;
}

// Greatest first.
template <class VALUE> int compare_greatest_first(VALUE a, VALUE b)
{
    return a > b ? -1 : a < b ? 1 : 0;
}

const AWARD_PERSON &record_at(const void *slot)
{
    return **static_cast<AWARD_PERSON *const *>(slot);
}

int compare_average_rating(const void *a, const void *b)
{
    return compare_greatest_first(average_rating(record_at(a)), average_rating(record_at(b)));
}

int compare_nation_points(const void *a, const void *b)
{
    const AWARD_PERSON &x = record_at(a);
    const AWARD_PERSON &y = record_at(b);
    return compare_greatest_first(per_match(x.nation_points, x.matches),
                                  per_match(y.nation_points, y.matches));
}

int compare_continent_points(const void *a, const void *b)
{
    const AWARD_PERSON &x = record_at(a);
    const AWARD_PERSON &y = record_at(b);
    return compare_greatest_first(per_match(x.continent_points, x.matches),
                                  per_match(y.continent_points, y.matches));
}

int compare_competition_points(const void *a, const void *b)
{
    const AWARD_PERSON &x = record_at(a);
    const AWARD_PERSON &y = record_at(b);
    return compare_greatest_first(per_match(x.competition_points, x.matches),
                                  per_match(y.competition_points, y.matches));
}

using COMPARE = int (*)(const void *, const void *);

COMPARE comparison_of(uint8_t sort_order)
{
    switch (sort_order) {
    case award_sort_orders::average_rating:
        return compare_average_rating;
    case award_sort_orders::nation_points:
        return compare_nation_points;
    case award_sort_orders::continent_points:
        return compare_continent_points;
    case award_sort_orders::competition_points:
        return compare_competition_points;
    default:
        return nullptr;
    }
}

int32_t id_of(const DATABASE_RECORD *record)
{
    return record ? record->get_unique_id() : -1;
}

int32_t comp_id_of(const COMP *comp)
{
    return comp ? comp->get_id() : -1;
}

bool plays_in_comp(const TEAM_BASE *side, int32_t competition_id)
{
    const TEAM *team = dynamic_cast<const TEAM *>(side);
    return team && (comp_id_of(team->get_division()) == competition_id ||
                    comp_id_of(team->get_continental_cup()) == competition_id);
}

// A line of the award's competition from the last few days, other than a place in a team
// award, keeps a player from being chosen again straight away. The list is in chain order,
// oldest first, so the most recent lines are its last ones.
bool has_recent_award_line(ACTUAL_PERSON &person, const AWARD &award, const QV_SHORT_DATE &today)
{
    std::unique_ptr<DEL_ARRAY<PERSON_HISTORY *, int32_t>> lines(person.get_history_list());
    if (!lines)
        return false;
    const int32_t count = lines->get_count();
    for (int32_t i = std::max(0, count - recent_lines); i < count; ++i) {
        const PERSON_HISTORY *line = lines->get(i);
        if (line && line->comp == award.comp && line->kind != person_history_kinds::team_award &&
            today.get_approx_days_since(line->date) < recent_days)
            return true;
    }
    return false;
}

bool in_output(const AWARD_PERSON_POINTERS &output, const PERSON *person)
{
    for (int32_t i = 0; i < output.get_count(); ++i)
        if (output.get(i)->person == person)
            return true;
    return false;
}

// Whether the record may be collected at the threshold t.
bool may_collect(const AWARD_PERSON &record, int32_t threshold, const AWARD &award,
                 const AWARD_CRITERIA &criteria, const AWARD_PERSON_POINTERS &output,
                 const QV_SHORT_DATE &today)
{
    ACTUAL_PERSON *person = PERSON::as_actual_person(record.person);
    if (record.matches < threshold || !person)
        return false;
    const NATION *nation = person->get_nationality();
    if (!nation)
        return false;
    if (criteria.maximum_age != AWARD_CRITERIA::no_age_limit &&
        person->get_age(nullptr) > criteria.maximum_age)
        return false;
    if (in_output(output, person) || !award.is_candidate(person, 0))
        return false;
    const TEAM_BASE *team = person->get_club_team();
    const NATION *team_nation = team ? team->get_nation() : nullptr;
    if (criteria.competition_id != -1 && team && !plays_in_comp(team, criteria.competition_id))
        return false;
    if (criteria.nation_id != -1 && id_of(nation) != criteria.nation_id &&
        id_of(team_nation) != criteria.nation_id)
        return false;
    if (criteria.continent_id != -1 && nation->get_continent() &&
        id_of(nation->get_continent()) != criteria.continent_id &&
        id_of(team_nation ? team_nation->get_continent() : nullptr) != criteria.continent_id)
        return false;
    return !has_recent_award_line(*person, award, today);
}

} // namespace

void AWARD_CRITERIA::setup(const AWARD *award)
{
    if (!award)
        return;
    *this = AWARD_CRITERIA();
    if (award->age_limit >= youngest_age_limit && award->age_limit <= oldest_age_limit)
        maximum_age = award->age_limit;
    if (award->comp)
        competition_id = award->comp->get_id();
    else if (award->nation)
        nation_id = award->nation->get_unique_id();
    else if (award->continent)
        continent_id = award->continent->get_unique_id();
    if (award->kind == team_award_type)
        formation = award->formation > 0 ? award->formation : 3;
    switch (award->period) {
    case week_period:
        minimum_matches = 1;
        break;
    case month_period:
        minimum_matches = 3;
        break;
    case season_period:
    case calendar_year_period:
        minimum_matches = 10;
        break;
    default:
        break;
    }
    sort_order = award->comp        ? award_sort_orders::competition_points
                 : award->nation    ? award_sort_orders::nation_points
                 : award->continent ? award_sort_orders::continent_points
                                    : award_sort_orders::average_rating;
}

AWARD_PERSON_LIST::AWARD_PERSON_LIST() = default;
AWARD_PERSON_LIST::~AWARD_PERSON_LIST() = default;

void AWARD_PERSON_LIST::clear()
{
    persons.clear(true, false);
    places.reset();
}

void AWARD_PERSON_LIST::remove_person(const PERSON *person)
{
    // Most who leave the world have no record in a given list: the places say so without
    // walking it, and name the one record of one who has.
    AWARD_PERSON *held = locate(person);
    if (places && places->unique) {
        if (!held)
            return;
        for (int32_t i = persons.get_count() - 1; i >= 0; --i)
            if (persons.get(i) == held) {
                places->first.erase(person);
                persons.remove(i, true, true);
                return;
            }
    }
    for (int32_t i = persons.get_count() - 1; i >= 0; --i)
        if (const AWARD_PERSON *record = persons.get(i); record && record->person == person) {
            persons.remove(i, true, true);
            places.reset();
        }
}

AWARD_PERSON *AWARD_PERSON_LIST::find(const PERSON *person) const
{
    AWARD_PERSON *record = locate(person);
    // The caller may change the record's person: the places are made again at the next
    // look-up.
    if (record)
        handed_out = true;
    return record;
}

AWARD_PERSON *AWARD_PERSON_LIST::get(int32_t index) const
{
    handed_out = true;
    return persons.get(index);
}

AWARD_PERSON *AWARD_PERSON_LIST::locate(const PERSON *person) const
{
    for (int32_t attempt = 0; attempt < 2; ++attempt) {
        if (!places || handed_out) {
            places = std::make_unique<AWARD_PERSON_PLACES>();
            for (int32_t i = 0; i < persons.get_count(); ++i)
                if (AWARD_PERSON *record = persons.get(i))
                    places->unique = places->first.emplace(record->person, record).second && places->unique;
            handed_out = false;
        }
        const auto found = places->first.find(person);
        if (found == places->first.end())
            return nullptr;
        AWARD_PERSON *record = found->second;
        if (record->person == person)
            return record;
        // A place that no longer holds its person: the places are made afresh.
        places.reset();
    }
    return nullptr;
}

bool AWARD_PERSON_LIST::add_match(const MATCH_STATS *stats, AWARD *award)
{
    if (!stats)
        return true;
    for (const MATCH_TEAM_STATS &side : stats->sides) {
        for (const MATCH_PLAYER_STATS &player : side.players) {
            PERSON *person = find_person_at(player.person);
            if (!PERSON::as_actual_player(person) || (award && !award->is_candidate(person, 1)))
                continue;
            add_match_player(&player, &stats->result, award);
        }
    }
    return true;
}

bool AWARD_PERSON_LIST::add_match_player(const MATCH_PLAYER_STATS *player, const FIXTURE *fixture,
                                         AWARD *award)
{
    if (!player || !fixture)
        return false;
    PERSON *person = find_person_at(player->person);
    if (!person)
        return false;
    AWARD_PERSON *record = locate(person);
    if (!record) {
        auto *made = new (std::nothrow) AWARD_PERSON;
        if (!made)
            return false;
        made->set_person(person);
        const int32_t place = persons.add(made);
        if (place < 0) {
            delete made;
            return false;
        }
        if (places)
            places->first.emplace(made->person, made);
        record = made;
    }

    const int32_t rating = player->rating;
    const int32_t points = rating * get_weight(*record, *fixture, award);
    int8_t nation_points = 0;
    int8_t continent_points = 0;
    int8_t competition_points = 0;
    // A nation's own matches count fully for the nation, less for the continent and least
    // against the clubs of a whole competition; a club international group's count less
    // only against its competition.
    if (const RULE_GROUP *group = fixture->get_rule_group()) {
        const uint8_t kind = group->get_kind();
        nation_points = static_cast<int8_t>(points / 20);
        if (kind == rule_group_kinds::world_cup || kind == rule_group_kinds::international) {
            continent_points = static_cast<int8_t>(points / 20);
            competition_points = static_cast<int8_t>(points / 20);
        } else if (group->is_club_international_group()) {
            continent_points = static_cast<int8_t>(points / 20);
            competition_points = static_cast<int8_t>(points / 40);
        } else {
            continent_points = static_cast<int8_t>(points / 60);
            competition_points = static_cast<int8_t>(points / 80);
        }
    }

    record->rating_total = static_cast<int16_t>(record->rating_total + rating);
    record->matches = static_cast<int16_t>(record->matches + 1);
    record->nation_points = static_cast<int16_t>(record->nation_points + nation_points);
    record->continent_points = static_cast<int16_t>(record->continent_points + continent_points);
    record->competition_points = static_cast<int16_t>(record->competition_points + competition_points);
    record->first_statistic_sum = static_cast<int16_t>(record->first_statistic_sum + player->goals);
    record->second_statistic_sum = static_cast<int16_t>(record->second_statistic_sum + player->assists);
    record->third_statistic_sum =
        static_cast<int16_t>(record->third_statistic_sum + player->yellow_cards + 2 * player->red_cards);
    record->award = award;
    return true;
}

int32_t AWARD_PERSON_LIST::collect_candidates(AWARD_PERSON_POINTERS &output, int32_t maximum,
                                              const AWARD *award, const AWARD_CRITERIA &criteria)
{
    if (!award)
        return 0;
    const int32_t count = persons.get_count();
    if (maximum < 0 || maximum > count)
        maximum = count;
    output.clear(false, false);
    const int32_t minimum = criteria.minimum_matches < 0 ? default_minimum_matches : criteria.minimum_matches;

    if (const COMPARE compare = comparison_of(criteria.sort_order); compare && count >= 2) {
        persons.sort(compare);
        places.reset();
    }

    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    for (int32_t threshold = minimum; threshold >= 1 && output.get_count() < maximum; --threshold) {
        for (int32_t i = 0; i < count && output.get_count() < maximum; ++i) {
            AWARD_PERSON *record = persons.get(i);
            if (record && may_collect(*record, threshold, *award, criteria, output, today))
                output.add(record);
        }
    }
    if (output.get_count() > 0)
        handed_out = true;
    return output.get_count();
}

bool AWARD_PERSON_LIST::pack(DATA_STREAM &stream) const
{
    if (!stream.write_short(clear_day) || !stream.write_short(persons.get_count()))
        return false;
    for (int32_t i = 0; i < persons.get_count(); ++i) {
        const AWARD_PERSON *record = persons.get(i);
        if (!(record ? *record : AWARD_PERSON()).pack(stream))
            return false;
    }
    return true;
}

bool AWARD_PERSON_LIST::unpack(DATA_STREAM &stream)
{
    int16_t count = 0;
    if (!stream.read_short(clear_day) || !stream.read_short(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *record = new (std::nothrow) AWARD_PERSON;
        if (!record)
            return false;
        if (!record->unpack(stream) || persons.add(record) < 0) {
            delete record;
            places.reset();
            return false;
        }
    }
    places.reset();
    return true;
}

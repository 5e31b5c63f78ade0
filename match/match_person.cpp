#include "match/match_person.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/relationship.h"
#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_official.h"
#include "match/match_stadium.h"
#include "match/match_team.h"
#include "match/person_pos_container.h"

#include <algorithm>

static_assert(MATCH_PERSON::plot_table_last == PERSON_POS_CONTAINER::entry_count - 1);

MATCH_PERSON::~MATCH_PERSON()
{
    give_back_plot();
}

void MATCH_PERSON::give_back_plot()
{
    if (!plot)
        return;
    if (plot_owned)
        delete plot;
    else
        release_path_table(plot);
    plot = nullptr;
    plot_owned = 1;
}

bool MATCH_PERSON::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !database->write_person_reference(person, stream, 2) || !stream.write_long(person_id) ||
        !name.pack(stream) || !surname.pack(stream))
        return false;
    const int32_t values[12] = {personal_attributes[2], personal_attributes[0], personal_attributes[1],
                                personal_attributes[3], personal_attributes[4], language_value,
                                person_byte_value,      nationality_id,         second_nationality_id,
                                nation_number,          nation_reference_id,    age};
    for (const int32_t value : values)
        if (!stream.write_long(value))
            return false;
    if (!stream.write_long(personal_random) || !stream.write_char(relationship_count))
        return false;
    for (int32_t i = 0; i < relationship_count && i < relation_limit; ++i) {
        const FIGURE_RELATION &relation = relations[i];
        if (!stream.write_char(relation.fourth) || !stream.write_char(relation.value) ||
            !stream.write_char(relation.second) || !stream.write_char(relation.kind) ||
            !stream.write_long(relation.other_id))
            return false;
    }
    return stream.write_long(personal_attributes[5]);
}

bool MATCH_PERSON::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database || !database->read_person_reference(person, stream) || !stream.read_long(person_id) ||
        !name.unpack(stream) || !surname.unpack(stream))
        return false;
    int32_t *const values[12] = {&personal_attributes[2], &personal_attributes[0], &personal_attributes[1],
                                 &personal_attributes[3], &personal_attributes[4], &language_value,
                                 &person_byte_value,      &nationality_id,         &second_nationality_id,
                                 &nation_number,          &nation_reference_id,    &age};
    for (int32_t *value : values)
        if (!stream.read_long(*value))
            return false;
    // The person's bytes, copied as signed bytes and kept in 32 bits: a damaged value
    // would weigh without bound in every figure built on them.
    for (int32_t &attribute : personal_attributes)
        attribute = std::clamp(attribute, int32_t(INT8_MIN), int32_t(INT8_MAX));
    uint8_t count = 0;
    if (!stream.read_long(personal_random) || !stream.read_char(count))
        return false;
    // The table holds fifty; a longer list is a damaged stream.
    if (count > relation_limit)
        return false;
    relationship_count = count;
    for (int32_t i = 0; i < count; ++i) {
        FIGURE_RELATION &relation = relations[i];
        if (!stream.read_char(relation.fourth) || !stream.read_char(relation.value) ||
            !stream.read_char(relation.second) || !stream.read_char(relation.kind) ||
            !stream.read_long(relation.other_id))
            return false;
    }
    if (!stream.read_long(personal_attributes[5]))
        return false;
    personal_attributes[5] = std::clamp(personal_attributes[5], int32_t(INT8_MIN), int32_t(INT8_MAX));
    return true;
}

void MATCH_PERSON::set_person(MATCH *new_match, PERSON *new_person)
{
    match = new_match;
    person = new_person;
    copy_person_values();
    // One draw at every link, in the order the figures are linked, with or without a
    // person: set-up's later draws depend on it.
    personal_random = match ? match->random.get_number(100000) : 0;
    copy_relations();
}

void MATCH_PERSON::copy_person_values()
{
    const TEAM_BASE *team_record = team ? team->team : nullptr;
    const NATION *team_nation = team_record ? team_record->get_nation() : nullptr;
    const auto take_nation = [this](const NATION *nation) {
        nation_number = nation ? nation->get_nation_reputation() : 0;
        const CONTINENT *reference = nation ? nation->get_continent() : nullptr;
        nation_reference_id = reference ? reference->get_unique_id() : -1;
    };
    name.assign_text("");
    surname.assign_text("");
    if (!person) {
        for (int32_t &attribute : personal_attributes)
            attribute = 10;
        language_value = 10;
        person_id = -1;
        person_byte_value = 0;
        take_nation(team ? team_nation : nullptr);
        nationality_id = second_nationality_id = -1;
        age = 16;
        return;
    }
    person->get_name_and_surname(name, surname);
    person_id = person->get_unique_id();
    const uint8_t attributes[6] = {person->get_attribute_5(), person->get_attribute_3(), person->get_attribute_6(),
                                   person->get_attribute_7(), person->get_attribute_4(), person->get_attribute_2()};
    for (int32_t i = 0; i < 6; ++i)
        personal_attributes[i] = static_cast<int8_t>(attributes[i]);
    language_value = team ? person->get_language_level(team_nation ? team_nation->get_first_language() : nullptr, true)
                          : 10;
    person_byte_value = person->get_flags();
    const NATION *nationality = person->get_nationality();
    const NATION *second = person->get_second_nationality();
    nationality_id = nationality ? nationality->get_unique_id() : -1;
    second_nationality_id = second ? second->get_unique_id() : -1;
    take_nation(nationality);
    age = person->get_age(nullptr);
}

void MATCH_PERSON::copy_relations()
{
    int32_t count = 0;
    const int32_t available = person ? person->get_relationship_count() : 0;
    // Entry i stands for the person's relationship i: one that names no person keeps its
    // slot, empty, so that it matches no look-up.
    for (; count < available && count < relation_limit; ++count) {
        FIGURE_RELATION &relation = relations[count];
        relation = FIGURE_RELATION();
        const RELATIONSHIP *link = person->get_relationship(count);
        const auto *other = link ? dynamic_cast<const PERSON *>(link->target) : nullptr;
        if (!link || link->target_type == 0 || !other)
            continue;
        relation.kind = link->kind;
        relation.second = link->target_type;
        relation.value = static_cast<uint8_t>(link->level);
        relation.fourth = link->extra;
        relation.other_id = other->get_unique_id();
    }
    relationship_count = static_cast<uint8_t>(count);
}

void MATCH_PERSON::setup(MATCH *new_match)
{
    match = new_match;
    give_back_plot();
    if (match && !match->is_quick_simulation()) {
        // The pool answers none when memory runs out: the figure then plots nothing.
        plot = acquire_path_table();
        plot_owned = 0;
        place(0, 0, 0);
    }
    figure_counter = 0;
    last_byte = 0;
    home_x = home_y = -1;
    x = -1;
    y = -1;
    speed = 0;
    figure_kind = figure_kinds::unset;
    direction = 0;
    run_direction = 0;
    ball_distance = 0;
    const MATCH_STADIUM *stadium = match ? match->stadium : nullptr;
    if (stadium) {
        pitch_max_y = stadium->length - 1;
        pitch_max_x = stadium->width - 1;
        centre_x = stadium->centre_x;
        centre_y = stadium->centre_y;
    }
    pace = 2;
    acceleration = 2;
    balance = 1;
    agility = 3;
    turn_rate = 15;
    stamina = 1;
    hindrance = 0;
    condition_fine = full_condition;
    pending_exertion = 0;
    exertion_byte = 0;
    recent_exertion = 0;
    attacks_up = 0;
    figure_flag = 0;
    for (int32_t &value : exertion_ring)
        value = 0;
    ring_tick = -1;
    ring_first_planned = 0;
    ring_last_planned = -1;
    clear_incident();
    for (uint8_t &value : figure_bytes)
        value = 0;
}

void MATCH_PERSON::clear_incident()
{
    incident = FIGURE_INCIDENT();
}

void MATCH_PERSON::place(int32_t at_x, int32_t at_y, int16_t facing)
{
    if (!plot)
        return;
    if (facing == -1)
        facing = get_direction(at_x, at_y, centre_x, get_attacked_goal_line());
    PERSON_POS &first = plot->entries[0];
    first = PERSON_POS();
    first.x = at_x;
    first.y = at_y;
    first.facing = facing;
    x = end_x = at_x;
    y = end_y = at_y;
    direction = end_facing = placement_facing = run_direction = facing;
    turn_sense = 0;
    speed = end_speed = 0;
    pending_exertion = 0;
    end_action = 0;
    plot_start_tick = plot_end_tick = placement_tick = match ? match->now : 0;
    ++plot_changes;
}

bool MATCH_PERSON::get_plot_state(int32_t &at_x, int32_t &at_y, uint8_t &action, int16_t &facing, int32_t &at_speed,
                                  int32_t &accumulated_exertion, int32_t tick) const
{
    // Worked in locals first: the loop passes the figure's own fields, which the answer
    // is compared with.
    int32_t new_x = x;
    int32_t new_y = y;
    uint8_t new_action = end_action;
    int16_t new_facing = direction;
    int32_t new_speed = speed;
    int32_t new_exertion = pending_exertion;
    if (plot && tick < plot_end_tick) {
        const PERSON_POS entry = plot->get(get_plot_index(tick));
        new_x = entry.x;
        new_y = entry.y;
        new_action = entry.action;
        new_facing = entry.facing;
        new_speed = entry.speed;
        new_exertion = entry.accumulated_exertion;
    } else if (plot) {
        // From the last tick on the figure holds the end state, moving at its end speed.
        new_x = end_x;
        new_y = end_y;
        new_action = end_action;
        new_facing = end_facing;
        new_speed = end_speed;
        new_exertion = plot->get_accumulated_exertion(get_plot_index(plot_end_tick));
    }
    const bool moved = new_x != x || new_y != y;
    at_x = new_x;
    at_y = new_y;
    action = new_action;
    facing = new_facing;
    at_speed = new_speed;
    accumulated_exertion = new_exertion;
    return moved;
}

bool MATCH_PERSON::update_from_plot(int32_t &at_x, int32_t &at_y, int16_t &facing, int32_t &at_speed,
                                    int32_t &exertion) const
{
    if (!plot)
        return false;
    uint8_t action = 0;
    return get_plot_state(at_x, at_y, action, facing, at_speed, exertion, match ? match->now : 0);
}

bool MATCH_PERSON::get_plot_end(int32_t &at_x, int32_t &at_y) const
{
    // A figure without a plot goes nowhere: it is where it stands.
    if (!plot) {
        at_x = x;
        at_y = y;
        return true;
    }
    at_x = end_x;
    at_y = end_y;
    return (match ? match->now : 0) >= plot_end_tick;
}

int32_t MATCH_PERSON::get_recent_exertion()
{
    if (!match || !plot)
        return recent_exertion;
    const int32_t now = match->now;
    const int32_t accounted = match->accounted_tick;
    if (accounted >= now)
        return recent_exertion;
    // Only the last 160 ticks stay in the ring: a longer gap would leave the older ticks
    // in it and cost a pass over every tick of the gap.
    const int32_t lowest = std::max({accounted + 1, now - exertion_ring_size + 1, 0});
    // The usual steps: every tick before now newly accounted, or the same plot one tick on;
    // either way only now's slot is new.
    const bool accounted_to_last = accounted == now - 1 && ring_accounted_tick != accounted;
    const bool same_plot_on = ring_tick == now - 1 && ring_accounted_tick == accounted &&
                              ring_plot_changes == plot_changes && ring_plot_start_tick == plot_start_tick &&
                              ring_plot_end_tick == plot_end_tick;
    if (now >= 0 && (accounted_to_last || same_plot_on)) {
        const int32_t value =
            now >= plot_start_tick && now <= plot_end_tick
                ? plot->get_exertion(std::min(now - plot_start_tick, PERSON_POS_CONTAINER::entry_count - 1))
                : 0;
        int32_t &slot = exertion_ring[now % exertion_ring_size];
        recent_exertion = static_cast<int32_t>(int64_t(recent_exertion) + value - slot);
        slot = value;
        ring_tick = now;
        ring_accounted_tick = accounted;
        ring_plot_changes = plot_changes;
        ring_plot_start_tick = plot_start_tick;
        ring_plot_end_tick = plot_end_tick;
        ring_first_planned = std::max(lowest, plot_start_tick);
        ring_last_planned = std::min(now, plot_end_tick);
        return recent_exertion;
    }
    int64_t sum = recent_exertion;
    // Each tick from `from` to `to` (at most 160 of them, none below 0) has its own slot,
    // which takes the plot's exertion at the ticks the plot covers and 0 at the others.
    // Doing a tick twice leaves it as doing it once.
    const auto rewrite = [this, &sum](int32_t from, int32_t to) {
        const PERSON_POS_CONTAINER &table = *plot;
        const int32_t first_tick = plot_start_tick;
        const int32_t last_tick = plot_end_tick;
        const int32_t last_entry = PERSON_POS_CONTAINER::entry_count - 1;
        int64_t change = 0;
        int32_t at = from % exertion_ring_size;
        for (int32_t t = from; t <= to; ++t) {
            const int32_t value =
                t >= first_tick && t <= last_tick ? table.get_exertion(std::min(t - first_tick, last_entry)) : 0;
            change += int64_t(value) - exertion_ring[at];
            exertion_ring[at] = value;
            if (++at == exertion_ring_size)
                at = 0;
        }
        sum += change;
    };
    if (ring_tick > now || ring_accounted_tick != accounted) {
        rewrite(lowest, now);
    } else {
        // The ticks up to the last update hold what the plot gave them then: a changed plot
        // rewrites those the old plot covered and those the new one covers; the others
        // stay 0.
        const int32_t fresh = std::max(lowest, ring_tick + 1);
        if (ring_plot_changes != plot_changes || ring_plot_start_tick != plot_start_tick ||
            ring_plot_end_tick != plot_end_tick) {
            const int32_t old_from = std::max(lowest, ring_first_planned);
            const int32_t old_to = std::min(fresh - 1, ring_last_planned);
            const int32_t new_from = std::max(lowest, plot_start_tick);
            const int32_t new_to = std::min(fresh - 1, plot_end_tick);
            // Ticks both plots cover, as an appended run's do, are done once.
            if (old_from <= old_to && new_from <= new_to && new_from <= old_to + 1 && old_from <= new_to + 1) {
                rewrite(std::min(old_from, new_from), std::max(old_to, new_to));
            } else {
                rewrite(old_from, old_to);
                rewrite(new_from, new_to);
            }
        }
        rewrite(fresh, now);
    }
    ring_tick = now;
    ring_accounted_tick = accounted;
    ring_plot_changes = plot_changes;
    ring_plot_start_tick = plot_start_tick;
    ring_plot_end_tick = plot_end_tick;
    ring_first_planned = std::max(lowest, plot_start_tick);
    ring_last_planned = std::min(now, plot_end_tick);
    recent_exertion = static_cast<int32_t>(sum);
    return recent_exertion;
}

void MATCH_PERSON::change_condition(int32_t amount)
{
    const int64_t change_asked = int64_t(amount) * 3 / 2;
    // A fresh figure feels the change in full, a tired one less and less: the factor as
    // a fraction, so the truncation is exact. The thresholds are hundredths of a per cent
    // of freshness (the 0-10,000 scale of the player's condition), so the condition is
    // weighed a hundredth of itself: on the figure's own scale they would bite only below
    // one per cent, and a tired man would drain as fast as a fresh one.
    static constexpr struct
    {
        int32_t below;
        int32_t numerator;
        int32_t denominator;
    } factors[] = {
        {4250, 1, 80}, {5750, 1, 40}, {6750, 1, 20}, {7250, 1, 10}, {7750, 3, 20},  {8250, 1, 4},
        {8750, 7, 20}, {9250, 1, 2},  {9500, 13, 20}, {9750, 4, 5},
    };
    int64_t change = change_asked;
    for (const auto &factor : factors)
        if (condition_fine / 100 < factor.below) {
            change = change_asked * factor.numerator / factor.denominator;
            break;
        }
    condition_fine = static_cast<int32_t>(std::clamp<int64_t>(condition_fine + change, INT32_MIN, INT32_MAX));
    const auto third = static_cast<int32_t>(change / 3);
    const int32_t now = match ? match->now : 0;
    exertion_ring[(now % exertion_ring_size + exertion_ring_size) % exertion_ring_size] -= third;
    recent_exertion -= third;
    // The ring's value for now is written again at its next update (all of it when the
    // clock stands before its last update).
    if (ring_tick >= now)
        ring_tick = ring_tick == now ? now - 1 : -1;
}

int32_t MATCH_PERSON::random_between(int32_t a, int32_t b) const
{
    return match ? match->random_between(a, b) : 0;
}

int32_t MATCH_PERSON::random_percent(int32_t n) const
{
    return random(100 * n) / 100;
}

int32_t MATCH_PERSON::random_between_percent(int32_t a, int32_t b) const
{
    const int32_t low = std::min(100 * a, 100 * b);
    const int32_t high = std::max(100 * a, 100 * b);
    return (low + random(high - low)) / 100;
}

int32_t MATCH_PERSON::get_tiredness() const
{
    const int32_t tiredness = (recent_exertion - 1600) * 10 / 200;
    return tiredness <= 0 ? 0 : std::min(tiredness, 10);
}

int32_t MATCH_PERSON::get_sprinting_speed() const
{
    return 2 * (pace - get_tiredness()) + 150 - hindrance;
}

int32_t MATCH_PERSON::get_running_speed() const
{
    // Once tired he runs no faster for being free of opponents.
    const int32_t tiredness = get_tiredness();
    if (tiredness == 0)
        return 2 * pace + 100 - hindrance;
    return 2 * (pace - tiredness) + 100;
}

int32_t MATCH_PERSON::get_walking_speed() const
{
    return 70 - get_tiredness();
}

int32_t MATCH_PERSON::get_fast_running_speed() const
{
    return get_sprinting_speed() / 2 + get_running_speed() / 2;
}

int32_t MATCH_PERSON::get_jogging_speed() const
{
    return get_running_speed() / 2 + get_walking_speed() / 2;
}

int16_t MATCH_PERSON::get_fine_direction_to(int32_t to_x, int32_t to_y, int16_t &refined) const
{
    if (to_x == x && to_y == y) {
        refined = direction;
        return direction;
    }
    return get_direction_with_alternative(x, y, to_x, to_y, refined);
}

bool MATCH_PERSON::is_facing(int32_t to_x, int32_t to_y, int32_t arc, int16_t *angle) const
{
    const int16_t off = get_angle_difference(direction, get_direction_to(to_x, to_y));
    if (angle)
        *angle = off;
    return off <= arc / 2;
}

int32_t MATCH_PERSON::get_near_post_x() const
{
    return x < centre_x ? centre_x - 40 : centre_x + 40;
}

int32_t MATCH_PERSON::get_far_post_x() const
{
    return x > centre_x ? centre_x - 40 : centre_x + 40;
}

int32_t MATCH_PERSON::get_near_touchline_x() const
{
    return x < centre_x ? 0 : pitch_max_x;
}

int32_t MATCH_PERSON::get_behind_own_goal_y() const
{
    return attacks_up ? -25 : pitch_max_y + 25;
}

int32_t MATCH_PERSON::get_own_penalty_spot_y() const
{
    return attacks_up ? 120 : pitch_max_y - 120;
}

int32_t MATCH_PERSON::get_relation_value(const MATCH_PERSON *other, uint8_t kind) const
{
    if (!other)
        return 0;
    for (int32_t i = 0; i < relationship_count && i < relation_limit; ++i)
        if (relations[i].kind == kind && relations[i].other_id == other->person_id)
            return relations[i].value;
    return 0;
}

MATCH_REFEREE *MATCH_PERSON::get_referee() const
{
    return match ? match->referee : nullptr;
}

bool MATCH_PERSON::is_first_linesman() const
{
    return match && static_cast<const MATCH_PERSON *>(match->linesmen[0]) == this;
}

bool MATCH_PERSON::set_incident(MATCH_PERSON *figure, int32_t at_x, int32_t at_y, int32_t kind, int32_t second_kind,
                                MATCH_PERSON *second_figure, int32_t value, uint8_t flag_1, uint8_t flag_2)
{
    // The referee judges one incident at a time; only an offside he is waiting on gives
    // way to a new one.
    const bool referee = match && static_cast<const MATCH_PERSON *>(match->referee) == this;
    if (referee && has_incident() && incident.kind != stray_offside)
        return false;
    incident.figure = figure;
    incident.second_figure = second_figure;
    incident.kind = kind;
    incident.second_kind = second_kind;
    incident.value = value;
    incident.x = at_x;
    incident.y = at_y;
    incident.flag_1 = flag_1;
    incident.flag_2 = flag_2;
    incident.tick = match ? match->now : 0;
    return true;
}

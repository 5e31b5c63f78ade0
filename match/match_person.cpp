#include "match/match_person.h"

#include "database/database.h"
#include "database/persons/person.h"
#include "match/match.h"
#include "match/match_stadium.h"
#include "match/person_pos_container.h"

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
    return stream.read_long(personal_attributes[5]);
}

void MATCH_PERSON::set_person(MATCH *new_match, PERSON *new_person)
{
    match = new_match;
    person = new_person;
    name.assign_text("");
    surname.assign_text("");
    person_id = -1;
    if (!person)
        return;
    person->get_text(name, "");
    person->get_text(surname, "surname");
    person_id = person->get_unique_id();
}

void MATCH_PERSON::reset_for_match(MATCH *new_match)
{
    match = new_match;
    give_back_plot();
    if (match && !match->is_quick_simulation()) {
        plot = acquire_path_table();
        plot_owned = 0;
        place(0, 0, 0);
    }
    x = -1;
    y = -1;
    speed = 0;
    figure_kind = figure_kinds::unset;
    direction = 0;
    run_direction = 0;
    turn_rate = 15;
    condition_fine = 1000000;
    attacks_up = 0;
    const MATCH_STADIUM *stadium = match ? match->stadium : nullptr;
    if (stadium) {
        pitch_max_y = stadium->length - 1;
        pitch_max_x = stadium->width - 1;
        centre_x = stadium->centre_x;
        centre_y = stadium->centre_y;
    }
}

void MATCH_PERSON::place(int32_t at_x, int32_t at_y, int16_t facing)
{
    if (!plot)
        return;
    // Towards the goal line the figure attacks; straight along the pitch until the
    // direction table gives the angle to the middle of that line.
    if (facing == -1)
        facing = attacks_up ? 0 : 180;
    PERSON_POS &first = plot->entries[0];
    first = PERSON_POS();
    first.x = at_x;
    first.y = at_y;
    first.facing = facing;
    x = end_x = at_x;
    y = end_y = at_y;
    direction = end_facing = run_direction = facing;
    speed = 0;
    plot_start_tick = plot_end_tick = match ? match->now : 0;
}

int32_t MATCH_PERSON::get_attacked_goal_line() const
{
    return attacks_up ? pitch_max_y : 0;
}

int32_t MATCH_PERSON::get_defended_goal_line() const
{
    return attacks_up ? 0 : pitch_max_y;
}

int32_t MATCH_PERSON::random(int32_t n) const
{
    return match ? match->random.get_number(n) : 0;
}

int32_t MATCH_PERSON::random_between(int32_t a, int32_t b) const
{
    return match ? match->random_between(a, b) : 0;
}

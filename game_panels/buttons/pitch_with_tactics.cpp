/*
 * Puts numbered, named player icons on a pitch according to a tactic. An update naming the details
 * property makes it read the details from the current screen, clear the pitch and place an icon
 * for each filled slot. A slot's position flags give its side across the pitch and its line along
 * it, which the tables here turn into match coordinates.
 */
#include "game_panels/buttons/pitch_with_tactics.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "match/tactics.h"
#include "match/ts_tactics_details.h"
#include "platform/colour.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"

namespace {

// Where a line stands along the pitch (a share of its length from the own goal line) and
// a side across it (a share of its width), in match coordinates of a 110 by 75 yard pitch.
constexpr double line_depths[] = {0.05, 0.14, 0.22, 0.34, 0.46, 0.58, 0.72};
// Tenths of a yard: 110 yards by 75 become 1100 by 750.
constexpr double pitch_length = 1100.0;
constexpr double pitch_width = 750.0;

// Expects a single side bit; no bit, or several together, falls to the middle at 0.5.
double side_share(uint16_t side)
{
    switch (side) {
    case position_bits::left: return 0.15;
    case position_bits::left_centre: return 0.32;
    case position_bits::right_centre: return 0.68;
    case position_bits::right: return 0.85;
    default: return 0.5;
    }
}

} // namespace

PERSISTENT *PITCH_WITH_TACTICS::CLASS_INFO::create() const
{
    return new PITCH_WITH_TACTICS;
}

const PERSISTANT_CLASS_INFO &PITCH_WITH_TACTICS::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PITCH_WITH_TACTICS::PITCH_WITH_TACTICS()
{
    register_for_updates();
    // Discs two yards across, large enough for their numbers.
    set_property(person_radius_key, TYPED_VALUE::construct_double(2.0));
    set_kit_colours(0, colour_from_name(RAW_STRING("selection")), colour_white, colour_white);
}

bool PITCH_WITH_TACTICS::handle_event(uint32_t type, EVENT &event)
{
    if (type == update_type && event.has_property(details_key)) {
        TYPED_VALUE details;
        // A missing property or one that is not a pointer becomes null, which show_details takes
        // as a request for an empty pitch.
        const bool present = SCREEN::get_current_screen_property(details_key, details) &&
                             details.get_type() == TYPED_VALUE::type_pointer;
        show_details(present ? static_cast<const TS_TACTICS_DETAILS *>(details.get_pointer()) : nullptr);
    }
    // The update goes on to the pitch even after the details were shown, so the base class still
    // sees it.
    return PITCH_WITH_PLAYERS::handle_event(type, event);
}

void PITCH_WITH_TACTICS::show_details(const TS_TACTICS_DETAILS *details)
{
    // Clearing comes before the checks, so missing details or a missing persons table leave no old
    // icons behind.
    remove_all_icons();
    invalidate();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!details || !persons)
        return;
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        const int32_t index = details->working.info.get_selected_player(slot);
        // An empty slot (negative index), an index past the table or a record that is not a PERSON
        // all give null, and the slot is skipped.
        const auto *person =
            index >= 0 && index < persons->get_count() ? dynamic_cast<const PERSON *>(persons->get_record(index)) : nullptr;
        if (!person)
            continue;
        RAW_STRING number;
        // The number is the slot's place counted from 1, so slot 0 shows "1"; skipped slots leave
        // gaps in the numbering.
        number.assign_number(slot + 1);
        RAW_STRING name("<%person#1-short>");
        name.insert_client(1, person);
        const int16_t icon = add_player(number, &name, 0, nullptr);
        if (icon < 0)
            continue;
        uint16_t line = 0;
        uint16_t side = 0;
        split_position_code(details->working.info.tactic.get_position_flags(slot), line, side);
        const int32_t depth = get_line_index(details->working.info.tactic.get_position_flags(slot));
        // The depth must be 0 to 6, the range of line_depths. A left-sided player with depth 2
        // stands at 750 * 0.15 = 112.5 across and 1100 * 0.22 = 242 along.
        const PITCH_POSITION place{pitch_width * side_share(side), pitch_length * line_depths[depth], 0.0};
        set_icon_position(icon, place, 0);
    }
}

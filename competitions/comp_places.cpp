/*
 * Both functions read a competition's table through get_position_description: one adds up how many
 * places the descriptions cover, the other copies a single description's id and code to its
 * outputs.
 */
#include "competitions/comp_places.h"

#include "competitions/actual_comp.h"
#include "competitions/stage.h"

int32_t get_comp_place_count(ACTUAL_COMP *comp)
{
    int16_t positions = 0;
    if (!comp || !comp->get_position_description(0, nullptr, &positions))
        return 0;
    int32_t total = 0;
    STAGE_POSITION_DESCRIPTION description;
    // Positions are passed as uint8_t, so the loop stops after 254 even when more are reported.
    for (int32_t position = 0; position < positions && position < 255; ++position)
        if (comp->get_position_description(static_cast<uint8_t>(position), &description, nullptr))
            total += description.count;
    return total;
}

bool get_comp_place(ACTUAL_COMP *comp, uint8_t position, int32_t &code, uint8_t &kind)
{
    STAGE_POSITION_DESCRIPTION description;
    code = -1;
    kind = 0;
    if (!comp || !comp->get_position_description(position, &description, nullptr))
        return false;
    code = description.id;
    kind = description.code;
    return true;
}

// The English keys of the injury family: an injury, the returns to light and to full
// training, and the media's worries about an injured player or a club's injury list. A
// kind picks its row, has the language table translate it and fills it itself.
#pragma once

#include <cstdint>

class RAW_STRING;

namespace injury_texts {

// The rows of each kind lie between its first and last markers, which have no text.
enum ROW : int32_t
{
    injured_first,
    shocker_headline,
    blow_headline,
    injured_headline,
    other_club_unfit,
    other_club,
    own_club_unfit,
    own_club_injured,
    an_injury,
    declared_unfit,
    injured_last,
    light_first,
    light_headline,
    light_holiday,
    light_radiotherapy,
    light_faith_healing,
    light_physiotherapy,
    light_surgery,
    light_unfit,
    light_no_doctor,
    light_area,
    light_cold,
    light_flu,
    light_virus,
    light_food_poisoning,
    light_pet_dog,
    light_return,
    light_return_soon,
    light_last,
    full_first,
    fails_to_return_headline,
    full_headline,
    holiday_relaxed,
    holiday_failed,
    holiday_back,
    full_unfit,
    faith_unimpressed,
    faith_surprised,
    faith_little_help,
    faith_helped,
    full_radiotherapy,
    physiotherapy_initial,
    physiotherapy_complete,
    surgery_thanks,
    surgery_done,
    surgery_problems,
    full_waiting,
    full_area,
    full_cold,
    full_flu,
    full_virus,
    full_food_poisoning,
    full_internal,
    full_last,
    media_first,
    quitting_headline,
    quitting_own_club,
    quitting_other_club,
    crisis_headline,
    crisis,
    media_last,
    row_count,
};

// The key of the row; none for the markers and rows outside the table.
const char *get_text(int32_t row);

// output := the row, translated; empty for a marker.
void translate_row(RAW_STRING &output, int32_t row);

} // namespace injury_texts

// The English keys of the national squad news: the request to name a squad, the press on a
// squad packed with one club's players, and the clubs' call-up notices, once each. A kind
// picks its row, has the language table translate it and fills it itself.
#pragma once

#include <cstdint>

class RAW_STRING;

namespace national_texts {

// The rows of each kind lie between its first and last markers, which have no text.
enum ROW : int32_t
{
    selection_first,
    selection_headline,
    selection_for_comp,
    selection_for_match,
    selection_for_matches,
    selection_made,
    confirm_button,
    confirm_hint,
    selection_last,
    opponents_first,
    opponents_one,
    opponents_two,
    opponents_three,
    opponents_four,
    opponents_last,
    biased_first,
    biased_headline,
    biased_you_comp,
    biased_you_squad,
    biased_comp,
    biased_squad,
    biased_last,
    called_first,
    called_one_headline,
    called_headline,
    called_one_by_manager,
    called_one_to_squad,
    called_few_by_manager,
    called_few_to_squad,
    called_many_by_manager,
    called_many_to_squad,
    called_one_by_manager_comp,
    called_one_to_squad_comp,
    called_few_by_manager_comp,
    called_few_to_squad_comp,
    called_many_by_manager_comp,
    called_many_to_squad_comp,
    called_list_one,
    called_list,
    called_list_team,
    called_name_alone,
    called_name_first,
    called_name_last,
    called_name_next,
    called_name_last_in_line,
    called_half_game_one,
    called_half_game_many,
    called_withdrawn_one,
    called_withdrawn_many,
    instructions_button,
    called_last,
    row_count,
};

// The key of the row; none for the markers and rows outside the table.
const char *get_text(int32_t row);

// output := the row, translated; empty for a marker.
void translate_row(RAW_STRING &output, int32_t row);
// Appends the translated row.
void append_row(RAW_STRING &output, int32_t row);

} // namespace national_texts

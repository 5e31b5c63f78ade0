// The English keys of the stadium news: closures for lack of maintenance, a failed
// undersoil heating, and ground works announced, called off and finished, once each. A
// kind picks its row, has the language table translate it and fills it itself.
#pragma once

#include <cstdint>

class RAW_STRING;

namespace stadium_texts {

// The rows of each kind lie between its first and last markers, which have no text.
enum ROW : int32_t
{
    decay_first,
    stand_closed_headline,
    terracing_closed_headline,
    no_ground_terrace,
    north_stand_closed,
    west_stand_part,
    east_terrace_section,
    heating_headline,
    heating,
    decay_last,
    cancelled_first,
    shelved_headline,
    blocked_headline,
    shelved,
    blocked,
    training_cancelled_headline,
    training_cancelled,
    cancelled_last,
    started_first,
    purchase_headline,
    sale_headline,
    heating_plans_headline,
    training_upgrade_headline,
    plans_headline,
    expansion_plans_headline,
    more_seats,
    more_standing,
    install_seats,
    purchase_plans,
    sale_plans,
    sale_plans_no_ground,
    heating_plans,
    training_plans,
    covered_plans,
    expansion_months,
    improvement_months,
    expansion_month,
    improvement_month,
    expansion_short,
    improvement_short,
    ground_share,
    relocate,
    south_part_closed,
    north_part_closed,
    west_part_closed,
    started_last,
    completed_first,
    purchase_done_headline,
    shock_sale_headline,
    heating_installed_headline,
    training_upgraded_headline,
    refit_headline,
    relocation_headline,
    expansion_done_headline,
    seats_added,
    seats_added_no_ground,
    terracing_extended,
    seats_installed,
    purchased,
    purchased_no_ground,
    sold,
    heating_installed,
    covered_done,
    moved,
    training_done,
    completed_last,
    row_count,
};

// The key of the row; none for the markers and rows outside the table.
const char *get_text(int32_t row);

// output := the row, translated; empty for a marker.
void translate_row(RAW_STRING &output, int32_t row);

} // namespace stadium_texts

// The English keys of the board's answers to a manager's requests and of a manager's
// ultimatum, once each. A kind picks its row, has the language table translate it and
// fills it itself.
#pragma once

#include <cstdint>

class RAW_STRING;

namespace board_texts {

// The rows of each kind lie between its first and last markers, which have no text.
enum ROW : int32_t
{
    request_first,
    time_headline,
    funds_headline,
    wages_headline,
    stadium_headline,
    youth_headline,
    dismissed_for_now,
    dismissed_manage_team,
    time_granted,
    time_again,
    time_not_needed,
    time_already,
    time_results,
    time_enough,
    funds_granted,
    funds_promise,
    funds_sell_first,
    funds_cannot_afford,
    funds_again,
    funds_already,
    funds_no_return,
    funds_adequate,
    wages_granted,
    wages_no_money,
    wages_again,
    wages_already,
    wages_sufficient,
    stadium_granted,
    stadium_no_money,
    stadium_again,
    stadium_already,
    stadium_not_owned,
    stadium_not_needed,
    youth_granted,
    youth_no_money,
    youth_again,
    youth_already,
    youth_not_needed,
    ultimatum_button,
    request_last,
    ultimatum_first,
    rumour_headline,
    refuse_stadium_headline,
    refuse_training_headline,
    refuse_funds_headline,
    agree_stadium_headline,
    agree_training_headline,
    agree_funds_headline,
    given_funds,
    given_stadium,
    given_training,
    given_wages,
    dismissed_funds,
    dismissed_stadium,
    dismissed_training,
    dismissed_wages,
    forgiven_funds,
    forgiven_stadium,
    forgiven_training,
    forgiven_wages,
    inexperienced,
    backed_funds,
    backed_stadium,
    backed_training,
    backed_wages,
    opposed_funds,
    opposed_stadium_wanted,
    opposed_stadium_good,
    opposed_training_good,
    opposed_training_wanted,
    opposed_wages,
    ultimatum_last,
    row_count,
};

// The key of the row; none for the markers and rows outside the table.
const char *get_text(int32_t row);

// output := the row, translated; empty for a marker.
void translate_row(RAW_STRING &output, int32_t row);

} // namespace board_texts

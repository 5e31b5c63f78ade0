// The English keys of the friendly, message and appointment news, once each. A kind picks
// its row, has the language table translate it and fills it itself.
#pragma once

#include <cstdint>

class RAW_STRING;

namespace friendly_texts {

// The rows of each kind lie between its first and last markers, which have no text.
enum ROW : int32_t
{
    invitation_first,
    tournament_invitation_headline,
    match_invitation_headline,
    tournament_invitation,
    offered_at,
    offered,
    challenged_at,
    challenged,
    invitation_accepted,
    invitation_declined,
    reject_button,
    accept_button,
    invitation_last,
    decision_first,
    tournament_accepted_headline,
    tournament_rejected_headline,
    tournament_accepted,
    tournament_rejected,
    match_accepted_headline,
    match_rejected_headline,
    match_accepted,
    match_rejected,
    decision_last,
    cancellation_first,
    tour_cancelled_headline,
    comp_cancelled_headline,
    organised_cancelled_headline,
    match_cancelled_headline,
    tour_clash,
    tour_other_fixtures,
    comp_clash,
    comp_other_fixtures,
    organised_other_fixtures,
    match_clash,
    match_cancelled,
    cancellation_last,
    message_first,
    message_headline,
    appointment_headline,
    appointment,
    message_last,
    row_count,
};

// The key of the row; none for the markers and rows outside the table.
const char *get_text(int32_t row);

// output := the row, translated; empty for a marker.
void translate_row(RAW_STRING &output, int32_t row);

} // namespace friendly_texts

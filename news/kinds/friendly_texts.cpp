/*
 * Turns a row number into its English key and has that key translated into a text. get_text is a
 * plain lookup, and translate_row is the call the news kinds use before they fill the placeholders
 * themselves. The numbers in a template must therefore agree with the indexes its kind passes when
 * it inserts teams, strings and dates. The English text is itself the key, so rewording one here
 * also changes what is looked up.
 */
#include "news/kinds/friendly_texts.h"

#include "foundation/raw_string.h"

namespace friendly_texts {

// Returns a string literal, which lives as long as the program and must not be freed. The result
// is null for the first and last markers, for row_count and for numbers outside the enum.
const char *get_text(int32_t row)
{
    // ROW has a fixed int32_t base, so converting any row number is well defined and an unknown
    // one simply reaches the default.
    switch (static_cast<ROW>(row)) {
    case tournament_invitation_headline:
        return "<%team#1-short> friendly competition invitation";
    // Team 1 is the hosting side here but the organiser in the bodies below; the two differ when
    // the invited side hosts.
    case match_invitation_headline:
        return "<%team#1-short> - <%team#2-main_short> friendly proposal";
    case tournament_invitation:
        return "<%team#1-main_short> have invited <%team#2-main_short> to the <%string#1> tournament starting on "
               "<%date#1-long>.";
    case offered_at:
        return "<%team#1-main_short> have offered <%team#2-main_short> a friendly match at <%stadium#1> on "
               "<%date#1-long>.";
    case offered:
        return "<%team#1-main_short> have offered <%team#2-main_short> a friendly match on <%date#1-long>.";
    case challenged_at:
        return "<%team#1-main_short> have challenged <%team#2-main_short> to a friendly match at <%stadium#1> on "
               "<%date#1-long>.";
    case challenged:
        return "<%team#1-main_short> have challenged <%team#2-main_short> to a friendly match on <%date#1-long>.";
    // Joined to the invitation's body before that is filled, so team 2 is the invited side here
    // too.
    case invitation_accepted:
        return "<%team#2-main_short> have accepted the invitation.";
    case invitation_declined:
        return "<%team#2-main_short> have declined the invitation.";
    case reject_button:
        return "Reject Invitation";
    case accept_button:
        return "Accept Invitation";
    // From here to match_rejected, team 1 is the side that answered and team 2 the organiser.
    case tournament_accepted_headline:
        return "<%team#1-main_short> accept friendly competition proposal";
    case tournament_rejected_headline:
        return "<%team#1-main_short> reject friendly competition proposal";
    // The two literals join into one, so the words after the dash belong to the placeholder, which
    // still takes string 1.
    case tournament_accepted:
        return "<%team#1-main_short> have accepted the invitation from <%team#2-main_short> to the <%string#1 - "
               "Competition Name> friendly competition starting on the <%date#1-long>.";
    case tournament_rejected:
        return "<%team#1-main_short> have declined the invitation from <%team#2-main_short> to the <%string#1 - "
               "Competition Name> friendly competition starting on the <%date#1-long>.";
    case match_accepted_headline:
        return "<%team#1-main_short> accept friendly proposal";
    case match_rejected_headline:
        return "<%team#1-main_short> reject friendly proposal";
    case match_accepted:
        return "<%team#1-main_short> have accepted the offer from <%team#2-main_short> for a friendly match on "
               "<%date#1-long>.";
    case match_rejected:
        return "<%team#1-main_short> have rejected the offer from <%team#2-main_short> for a friendly match on "
               "<%date#1-long>.";
    case tour_cancelled_headline:
        return "<%team#1-short> tour cancelled";
    case comp_cancelled_headline:
        return "<%comp#1-short> friendly competition cancelled";
    case organised_cancelled_headline:
        return "<%team#1-short>{s} friendly competition cancelled";
    case match_cancelled_headline:
        return "<%team#1-short> - <%team#2-main_short> friendly cancelled";
    // Teams 3 and 4 are the sides of the fixture in the way; the clash rows are chosen only when
    // both are known.
    case tour_clash:
        return "<%team#1-main_short>{s} tour of <%nation#1-short> has been cancelled due to a clash with the "
               "<%team#3-short> - <%team#4-short> fixture.";
    case tour_other_fixtures:
        return "<%team#1-main_short>{s} tour of <%nation#1-short> has been cancelled due to a clash with other "
               "fixtures.";
    case comp_clash:
        return "The <%comp#1-short> friendly competition has been cancelled due to a clash with the <%team#3-short> "
               "- <%team#4-short> fixture.";
    case comp_other_fixtures:
        return "The <%comp#1-short> friendly competition has been cancelled due to a clash with other fixtures.";
    case organised_other_fixtures:
        return "The friendly competition organised by <%team#1-main_short> has been cancelled due to a clash with "
               "other fixtures.";
    case match_clash:
        return "The friendly match between <%team#1-main_short> and <%team#2-main_short> has been cancelled due to "
               "a clash with the <%team#3-short> - <%team#4-short> fixture.";
    case match_cancelled:
        return "The friendly match between <%team#1-main_short> and <%team#2-main_short> has been cancelled.";
    case message_headline:
        return "Message from <%person#1>: <%string#1>";
    case appointment_headline:
        return "<%team#1-short> appoint <%person#1> as manager";
    case appointment:
        return "<%team#1-long> have appointed <%person#1> as their new manager.";
    default:
        return nullptr;
    }
}

// Replaces what the output held, so a kind that joins two rows must translate the second into a
// string of its own and append it.
void translate_row(RAW_STRING &output, int32_t row)
{
    // A row without text becomes an empty key, so translate is never handed a null pointer.
    const char *key = get_text(row);
    output.translate(key ? key : "", 0);
}

} // namespace friendly_texts

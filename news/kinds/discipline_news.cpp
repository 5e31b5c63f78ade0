#include "news/kinds/discipline_news.h"

#include "competitions/discipline.h"
#include "competitions/discipline_appeal.h"
#include "database/persons/actual_persons.h"
#include "database/persons/player_ban.h"
#include "foundation/error_reporter.h"

void BAN_SCOPE::set_from(const PLAYER_BAN &ban)
{
    index = ban.scope_index;
    kind = ban.scope;
}

bool RED_CARD_BAN_NEWS::setup(PERSON *person, const PLAYER_BAN *ban, uint8_t may_appeal_value, uint8_t window)
{
    if (!ban) {
        report_error(true, "RED_CARD_BAN_NEWS::setup - NULL ban. News not set up.", 0);
        return false;
    }
    if (!person) {
        report_error(true, "RED_CARD_BAN_NEWS::setup - NULL person. News not set up.", 0);
        return false;
    }
    const ACTUAL_PLAYER *actual = PERSON::as_actual_player(person);
    if (!actual) {
        report_error(true, "RED_CARD_BAN_NEWS::setup - PERSON is not ACTUAL_PLAYER.", 0);
        return false;
    }
    if (!ban->get_match()) {
        report_error(true, "RED_CARD_BAN_NEWS::setup - ban has no fixture set.", 0);
        return false;
    }
    player = person;
    length = ban->matches;
    start_date = ban->until_date;
    scope.set_from(*ban);
    fixture = *ban->get_match();
    may_appeal = may_appeal_value;
    const int32_t position = actual->get_ban_index(ban);
    ban_index = position < 0 ? 255 : uint8_t(position);
    if (may_appeal) {
        mark_changed();
        set_status(no_appeal_response);
        set_response_window(window);
    }
    return true;
}

void RED_CARD_BAN_NEWS::respond(uint8_t response, bool for_real)
{
    mark_changed();
    set_status(response);
    set_response_window(closed_window);
    if (!for_real || response != appeal_response)
        return;
    ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    if (!actual) {
        report_error(true, "RED_CARD_BAN_NEWS::process_edit_session - Person is NOT an actual player?", 0);
        return;
    }
    // The ban is the sending-off's, wherever it stands in his list by now.
    PLAYER_BAN *ban = nullptr;
    for (int32_t i = 0; i < actual->get_ban_count() && !ban; ++i) {
        PLAYER_BAN *candidate = actual->get_ban(i);
        if (candidate && is_sending_off_ban_for(*candidate, fixture))
            ban = candidate;
    }
    if (DISCIPLINE *discipline = get_discipline())
        discipline->appeal_ban(actual, ban);
}

bool BAN_APPEAL_NEWS::setup(PERSON *person, const PLAYER_BAN *ban, const BAN_APPEAL *appeal,
                            uint8_t marker_value)
{
    if (!person || !ban || !appeal) {
        report_error(true, "BAN_APPEAL_NEWS::setup - NULL person", 0);
        return false;
    }
    player = person;
    length = ban->matches;
    days = ban->time_length;
    reason = ban->reason;
    scope.set_from(*ban);
    appeal_class = ban->offence_grade;
    decision = appeal->outcome;
    reduction = appeal->reduction;
    marker = marker_value;
    return true;
}

/*
 * Asks the manager of a national side to settle his squad, and locks the squad once he confirms.
 * Setup copies the limits and the match into the item and asks for an answer; the button carries
 * that answer, and process_edit_session acts on it. The number of selected players is a stored
 * copy, refreshed by recheck and by each answer, and it decides whether confirming is allowed.
 * Saving and loading must use the same field order.
 */
#include "news/kinds/national_team_squad_selection_news.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/national_teams.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/national_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_buttons.h"
#include "widgets/event.h"
#include "widgets/widget.h"

using namespace national_texts;

namespace {

constexpr uint32_t hint_key = 0x68696E74u; // 'hint'

int16_t selected_count(NATIONAL_TEAM &side)
{
    return side.get_players().get_count();
}

} // namespace

// Without a side it returns false before touching a field. Otherwise the item is ready to be
// answered.
bool NATIONAL_TEAM_SQUAD_SELECTION_NEWS::setup(NATIONAL_TEAM *team, const FIXTURE *match, ACTUAL_COMP *comp)
{
    if (!team)
        return false;
    side = team;
    tournament = comp;
    squad_size = team->squad_size;
    minimum_players = team->refill_below;
    players_selected = 0;
    has_fixture = match ? 1 : 0;
    // The match is copied by value, so the item does not depend on the caller's object;
    // has_fixture tells whether the copy holds a real match.
    if (match)
        fixture = *match;
    opponents.clear(false, false);
    // Opponents are looked up only for matches outside a tournament, since a tournament has its
    // own wording.
    if (!comp && match)
        national_news::fill_opponents(opponents, team, match->date);
    comp_news::ask_response(*this, 2);
    return true;
}

// Reaching the minimum is enough: with a minimum of 16, 15 players fail and 16 pass. Both sides
// are compared as signed numbers.
bool NATIONAL_TEAM_SQUAD_SELECTION_NEWS::can_confirm() const
{
    return int16_t(players_selected) >= int8_t(minimum_players);
}

// The count is refreshed first, so the check judges the squad as it is now and not as it was when
// the button was drawn. A confirmation with too few players changes nothing further and leaves the
// notice waiting. Any other response is just stored as the status. A valid confirmation locks the
// squad in every case, but the national teams are told only when the session is for real.
void NATIONAL_TEAM_SQUAD_SELECTION_NEWS::process_edit_session(NEWS_EDIT_SESSION &session, bool for_real)
{
    const uint8_t response = session.response;
    if (side)
        players_selected = selected_count(*side);
    if (response == confirm_response && !can_confirm())
        return;
    transfer_news::set_item_status(*this, response);
    if (response != confirm_response || !side)
        return;
    side->squad_locked = 1;
    if (for_real)
        confirm();
}

void NATIONAL_TEAM_SQUAD_SELECTION_NEWS::confirm()
{
    if (!side)
        return;
    // A null fixture tells the receiver that there was no match; otherwise it gets the item's own
    // copy.
    if (COMP_MANAGER *manager = get_comp_manager())
        manager->get_national_teams()->squad_confirmed(side, tournament, has_fixture ? &fixture : nullptr);
    side->spare_byte = 1;
}

void NATIONAL_TEAM_SQUAD_SELECTION_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    if (!side)
        return;
    // The squad may have been locked by another route, in which case a notice still waiting has
    // nothing left to ask and is closed.
    if (side->squad_locked && news_buttons::is_waiting(status()))
        comp_news::close_item(*this);
    players_selected = selected_count(*side);
}

bool NATIONAL_TEAM_SQUAD_SELECTION_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    comp_news::close_item(*this);
    return true;
}

// The base buttons come first, and an answered notice gets no more than those. The confirm
// button's click carries the response that process_edit_session compares against.
void NATIONAL_TEAM_SQUAD_SELECTION_NEWS::add_action_buttons(CONTAINER &container)
{
    NEWS_ITEM::add_action_buttons(container);
    if (!news_buttons::is_waiting(status()))
        return;
    RAW_STRING label;
    translate_row(label, confirm_button);
    ACTION_EVENT click(news_buttons::answer_action);
    click.set_value(news_buttons::answer_key, TYPED_VALUE::construct_char(static_cast<int8_t>(confirm_response)));
    WIDGET *button = news_buttons::add_button(container, label, click);
    if (!button)
        return;
    if (can_confirm()) {
        button->enable();
        return;
    }
    // With too few players the button stays visible but cannot be pressed, and its hint names the
    // minimum.
    button->disable();
    RAW_STRING hint;
    translate_row(hint, confirm_hint);
    hint.insert_number(1, minimum_players);
    button->set_property(hint_key, TYPED_VALUE::construct_string(hint));
}

// The nation is team 1 and the first opponent team 2. The phrase is built only from two opponents
// on: one opponent fills team 2 and leaves string 1 empty, while three fill team 2 with the first
// and string 1 with all three.
void NATIONAL_TEAM_SQUAD_SELECTION_NEWS::fill_text(RAW_STRING &text) const
{
    if (NATION *nation = side ? side->get_nation() : nullptr)
        text.insert_client(1, nation, comp_news::as_link);
    if (opponents.get_count() > 0)
        if (TEAM_BASE *first = opponents.get(0))
            text.insert_client(2, first, comp_news::as_link);
    if (tournament)
        text.insert_client(1, tournament, comp_news::as_link);
    RAW_STRING names;
    if (opponents.get_count() > 1)
        national_news::opponents_phrase(opponents, names);
    text.insert_string(1, names);
}

bool NATIONAL_TEAM_SQUAD_SELECTION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, selection_headline);
    } else if (part == 1) {
        // A tournament goes before the opponents, whatever their number.
        translate_row(output, tournament                  ? selection_for_comp
                              : opponents.get_count() == 1 ? selection_for_match
                                                           : selection_for_matches);
        // Added before fill_text runs, so that placeholders in this row are filled as well.
        if (status() == confirm_response)
            append_row(output, selection_made);
    } else {
        return false;
    }
    fill_text(output);
    return true;
}

DATABASE_RECORD *NATIONAL_TEAM_SQUAD_SELECTION_NEWS::related_record() const
{
    return side;
}

// The count of selected players takes 16 bits, the two limits 8 bits each.
bool NATIONAL_TEAM_SQUAD_SELECTION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return transfer_news::write_team(stream, side) && comp_news::write_actual_comp(stream, tournament) &&
           stream.write_char(squad_size) && stream.write_char(minimum_players) &&
           stream.write_short(players_selected) && national_news::write_opponents(stream, opponents);
}

bool NATIONAL_TEAM_SQUAD_SELECTION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // A side that is not a nation's, or a competition that is not running, cannot be what
    // was written: the stream is refused rather than read as naming none.
    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
    if (!transfer_news::read_team(stream, team) || !transfer_news::read_comp(stream, comp))
        return false;
    side = dynamic_cast<NATIONAL_TEAM *>(team);
    tournament = dynamic_cast<ACTUAL_COMP *>(comp);
    // A cast gives null both for no record and for one of the wrong type. Comparing with the
    // pointer that was read tells them apart, so a missing tournament is accepted and a wrong one
    // refused.
    if ((team && !side) || (comp && !tournament))
        return false;
    // read_opponents adds to what is there, so the list has to be empty first.
    opponents.clear(false, false);
    return stream.read_char(squad_size) && stream.read_char(minimum_players) &&
           stream.read_short(players_selected) && national_news::read_opponents(stream, opponents);
}

// Matches the side itself and its listed opponents; the tournament's other teams are not
// considered.
bool NATIONAL_TEAM_SQUAD_SELECTION_NEWS::concerns_team(const TEAM_BASE *team) const
{
    if (names_team(team, {side}))
        return true;
    for (int32_t i = 0; i < opponents.get_count(); ++i)
        if (names_team(team, {opponents.get(i)}))
            return true;
    return false;
}

/*
 * Puts three held-up transfer matters to a manager as news items: a work permit decision, a draft
 * day and a request to delay a deal. Each setup copies what it needs into the item's fields and
 * may leave the status open, which is what the answer buttons look at. Answers on permits and
 * delays arrive through process_edit_session, which marks the item first and goes to the transfer
 * manager only for a real session whose offer still matches the values saved at setup. recheck
 * closes items that have gone stale. The write and read methods share one field order, so they
 * must change together.
 */
#include "news/kinds/transfer_question_news.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/transfer_news_support.h"
#include "news/kinds/transfer_texts.h"
#include "news/news_buttons.h"
#include "news/news_screens.h"
#include "widgets/container.h"
#include "widgets/event.h"

using namespace transfer_texts;
using namespace transfer_news;

namespace {

constexpr int8_t link_variant = 0;

} // namespace

// ---- the work permit decision

void WORK_PERMIT_DECISION_NEWS::setup(PERSON *new_player, TEAM_BASE *new_buying_team, uint8_t flags,
                                      uint8_t decided_stage, bool is_renewal)
{
    renewal = is_renewal ? 1 : 0;
    player = new_player;
    buying_team = new_buying_team;
    // Stored now, not looked up when the text is built, so the item goes on naming the team the
    // player had at the decision. It stays null for a player without one, and build_text then
    // picks the wording that names no former team.
    player_team = player ? player->get_contract_first_team() : nullptr;
    permit_flags = flags;
    stage = decided_stage;
    // Flags 0x20 on a new deal wait for an answer; 0x24 has the granted bit as well and does not,
    // and neither does any renewal. In those cases the status is left as it was.
    if (!renewal && (permit_flags & appeal_stage) && !(permit_flags & granted))
        set_item_status(*this, needs_response);
}

DATABASE_RECORD *WORK_PERMIT_DECISION_NEWS::related_record() const
{
    return buying_team;
}

void WORK_PERMIT_DECISION_NEWS::add_action_buttons(CONTAINER &container)
{
    // Appealing is the one answer with a button here. The other, no_appeal, is what mark_handled
    // records for an active manager.
    if (news_buttons::is_waiting(status()))
        news_buttons::add_answer_button(container, "Appeal Against Decision", appeal);
}

void WORK_PERMIT_DECISION_NEWS::process_edit_session(NEWS_EDIT_SESSION &session, bool for_real)
{
    const uint8_t response = session.response;
    // The status changes even when the session is not for real, because build_text reads it to add
    // the sentence about the appeal. The deal itself is touched only after the checks below.
    set_item_status(*this, response);
    if (!for_real || !player || !buying_team)
        return;
    CONTRACT_OFFER *contract_offer = player->find_contract_offer(buying_team, false);
    // The flags saved at setup serve as a fingerprint of the decision. If the contract offer has
    // since moved to other flags, this answer belongs to an older decision and must not act on the
    // newer one.
    if (!contract_offer || contract_offer->get_flags() != permit_flags)
        return;
    TRANSFER_MANAGER *market = get_transfer_manager();
    if (!market)
        return;
    TRANSFER_OFFER *offer = market->get_transfer_offer(contract_offer->get_transfer_offer_number());
    // Any response other than appeal, not just no_appeal, accepts the refusal.
    if (response == appeal)
        market->apply_for_work_permit(player, buying_team, offer, 1);
    else
        market->accept_work_permit_refusal(player, buying_team, offer, contract_offer);
}

void WORK_PERMIT_DECISION_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    // The question is for the manager of the club that owns the buying team. It closes when he no
    // longer holds that post, when the contract offer is gone, or when its flags differ from the
    // saved ones, the same test process_edit_session applies.
    const TEAM_CONTAINER *club = buying_team ? buying_team->get_owner() : nullptr;
    const CONTRACT_OFFER *contract_offer =
        player && buying_team ? player->find_contract_offer(buying_team, false) : nullptr;
    if (!human || !club || club->get_manager() != human || !contract_offer ||
        contract_offer->get_flags() != permit_flags)
        set_item_status(*this, no_response);
}

bool WORK_PERMIT_DECISION_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    // A manager who is not there to answer is taken to appeal.
    set_item_status(*this, human && human->is_active() ? no_appeal : appeal);
    return true;
}

bool WORK_PERMIT_DECISION_NEWS::is_british() const
{
    // Without a buying team or a nation the answer is false, so a granted permit then takes the
    // wording for other nations.
    const NATION *nation = buying_team ? buying_team->get_nation() : nullptr;
    if (!nation)
        return false;
    const int32_t id = nation->get_unique_id();
    return id == 765 || id == 785 || id == 793 || id == 801;
}

// Numbers are counted separately for each type of record, so player, former team and nation can
// all be 1, while the buying team is team 2. Null records are skipped.
void WORK_PERMIT_DECISION_NEWS::fill_text(RAW_STRING &text) const
{
    if (player)
        text.insert_client(1, player, link_variant);
    if (player_team)
        text.insert_client(1, player_team, link_variant);
    if (buying_team) {
        text.insert_client(2, buying_team, link_variant);
        if (NATION *nation = buying_team->get_nation())
            text.insert_client(1, nation, link_variant);
    }
}

bool WORK_PERMIT_DECISION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, permit_headline);
        fill_text(output);
        return true;
    }
    if (part != 1)
        return false;
    int32_t row = 0;
    // The order of the tests decides the wording. Granted wins over everything, then a renewal,
    // then the stage: flags 0x20 decided at stage 0x10 read as on hold, but the same flags decided
    // at stage 0x20 read as an appeal turned down.
    if (permit_flags & granted) {
        if (is_british())
            row = player_team ? permit_british_from_team : permit_british;
        else
            row = player_team ? permit_nation_from_team : permit_nation;
    } else if (renewal) {
        row = permit_renewal_denied;
    } else if (stage == appeal_stage) {
        row = permit_appeal_turned_down;
    } else if (permit_flags & appeal_stage) {
        row = permit_on_hold;
    } else {
        row = permit_turned_down;
    }
    translate_row(output, row);
    // Appended before fill_text runs, so that names in the added sentence are filled in together
    // with the body.
    if (!(permit_flags & granted) && status() == appeal)
        append_row(output, permit_appealed);
    fill_text(output);
    return true;
}

bool WORK_PERMIT_DECISION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return stream.write_char(renewal) && write_person(stream, player) && write_team(stream, buying_team) &&
           write_team(stream, player_team) && stream.write_char(permit_flags) && stream.write_char(stage);
}

// Reads in the order write_kind_data wrote. The chain stops at the first failure, which leaves the
// later fields with their former values.
bool WORK_PERMIT_DECISION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return stream.read_char(renewal) && read_person(stream, player) && read_team(stream, buying_team) &&
           read_team(stream, player_team) && stream.read_char(permit_flags) && stream.read_char(stage);
}

// ---- draft day

void TRANSFER_DRAFT_DAY_NEWS::setup(TEAM_BASE *human_team, COMP *draft_comp, int16_t available,
                                    uint8_t kind_of_draft, uint8_t draft_rounds)
{
    team = human_team;
    comp = draft_comp;
    players_available = available;
    draft_kind = kind_of_draft;
    rounds = draft_rounds;
    // Left open so that its button shows the draft and its recheck closes it when the
    // draft is over.
    set_item_status(*this, response_optional);
}

DATABASE_RECORD *TRANSFER_DRAFT_DAY_NEWS::related_record() const
{
    return team;
}

void TRANSFER_DRAFT_DAY_NEWS::button_text(RAW_STRING &output) const
{
    output.translate("View Draft", 0);
}

SCREEN *TRANSFER_DRAFT_DAY_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().draft_search);
}

void TRANSFER_DRAFT_DAY_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    // Receives the search's position but is not used afterwards; what matters is whether the
    // manager still has the draft search. The item also closes if he has changed team or there is
    // no unfinished draft.
    int32_t position = -1;
    const TRANSFER_MANAGER *market = get_transfer_manager();
    const CURRENT_TRANSFER_DRAFT *draft = market ? market->current_draft() : nullptr;
    if (!human || human->get_club_team() != team || !human->find_scout_search(draft_search_id, position) ||
        !draft || draft->is_finished())
        set_item_status(*this, no_response);
}

// There is nothing to decide on a draft day, so the item just closes, whoever the human is.
bool TRANSFER_DRAFT_DAY_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    set_item_status(*this, no_response);
    return true;
}

void TRANSFER_DRAFT_DAY_NEWS::fill_text(RAW_STRING &text) const
{
    if (comp)
        text.insert_client(1, comp, link_variant);
    // Number 1 is the rounds and number 2 the players available; the translated rows have to use
    // them in that order.
    text.insert_number(1, rounds);
    text.insert_number(2, players_available);
}

bool TRANSFER_DRAFT_DAY_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        // The two named drafts have their own rows. Any other kind falls back to fixed English
        // text whose competition tag is filled by fill_text at the end.
        if (draft_kind == superdraft || draft_kind == waiver_draft)
            translate_row(output, draft_kind == superdraft ? superdraft_headline : waiver_draft_headline);
        else
            output = RAW_STRING("<%comp#1-short> Draft");
    } else if (part == 1) {
        if (draft_kind == superdraft || draft_kind == waiver_draft)
            translate_row(output, draft_kind == superdraft ? superdraft_today : waiver_draft_today);
        else
            output = RAW_STRING("The <%comp#1-long> draft takes place today. ");
        // One round gives a single sentence. Any other count, say 4, gives the sentence with the
        // number and then the one on passing. The name draft_rounds here is a text row; the count
        // is in the rounds field.
        if (rounds == 1) {
            append_row(output, draft_one_round);
        } else {
            append_row(output, draft_rounds);
            append_row(output, draft_pass);
        }
    } else {
        return false;
    }
    fill_text(output);
    return true;
}

bool TRANSFER_DRAFT_DAY_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_comp(stream, comp) && write_team(stream, team) && stream.write_char(draft_kind) &&
           stream.write_char(rounds) && stream.write_short(players_available);
}

bool TRANSFER_DRAFT_DAY_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_comp(stream, comp) && read_team(stream, team) && stream.read_char(draft_kind) &&
           stream.read_char(rounds) && stream.read_short(players_available);
}

// ---- a transfer put back a week

bool TRANSFER_DELAYED_NEWS::setup(TRANSFER_OFFER *offer, int16_t delay_reason)
{
    if (!offer) {
        report_error(true, "TRANSFER_DELAYED_NEWS::setup - NULL offer. News not set up.", 0);
        return false;
    }
    player = offer->get_person();
    offering_team = offer->get_buying_team();
    holding_team = offer->get_holding_club();
    offer_state = offer->get_state();
    // No pointer to the offer is kept. The number finds it again later, and the stamp and state
    // show whether it is still the same request.
    offer_number = offer->get_offer_id();
    offer_stamp = offer->get_serial();
    reason = delay_reason;
    // With nobody holding the player the offering side's delay needs no answer.
    if (offer_state == asked_by_holder || holding_team)
        set_item_status(*this, needs_response);
    return true;
}

DATABASE_RECORD *TRANSFER_DELAYED_NEWS::related_record() const
{
    // Gives the side that has to answer, not the side that asked; for state 18 with nobody holding
    // the player that is null.
    return offer_state == asked_by_buyer ? holding_team : offering_team;
}

void TRANSFER_DELAYED_NEWS::add_action_buttons(CONTAINER &container)
{
    NEWS_ITEM::add_action_buttons(container);
    if (!news_buttons::is_waiting(status()))
        return;
    news_buttons::add_answer_button(container, "Reject Delay", refused);
    news_buttons::add_answer_button(container, "Accept Delay", accepted);
}

void TRANSFER_DELAYED_NEWS::process_edit_session(NEWS_EDIT_SESSION &session, bool for_real)
{
    const uint8_t response = session.response;
    set_item_status(*this, response);
    // Accepting needs no further step, as the delay simply stands. Only a real refusal goes on to
    // the transfer manager.
    if (!for_real || response != refused)
        return;
    // A late or replayed refusal finds the offer moved on and changes nothing.
    TRANSFER_OFFER *offer = find_offer(offer_number);
    TRANSFER_MANAGER *market = get_transfer_manager();
    if (!offer || !market || offer->get_serial() != offer_stamp || offer->get_state() != offer_state)
        return;
    // The call depends on who asked. When the holder wanted the delay, a refusal goes out as news
    // of a rejected offer; when the buyer did, the offer itself is rejected.
    if (offer_state == asked_by_holder)
        market->send_offer_rejected_news(offer, uint8_t(reason), true);
    else if (offer_state == asked_by_buyer)
        market->reject_offer(offer, reason);
}

void TRANSFER_DELAYED_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    const TRANSFER_OFFER *offer = find_offer(offer_number);
    if (!offer || offer->get_serial() != offer_stamp || offer->get_state() != offer_state)
        set_item_status(*this, no_response);
}

// Leaving the question unanswered counts as agreeing to the delay, and build_text then adds the
// sentence for an accepted one.
bool TRANSFER_DELAYED_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    set_item_status(*this, accepted);
    return true;
}

void TRANSFER_DELAYED_NEWS::fill_text(RAW_STRING &text) const
{
    // The side that asked is team 1, the other side team 2.
    TEAM_BASE *asking = offer_state == asked_by_holder ? holding_team : offering_team;
    TEAM_BASE *other = offer_state == asked_by_holder ? offering_team : holding_team;
    if (asking)
        text.insert_client(1, asking, link_variant);
    if (other)
        text.insert_client(2, other, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
}

bool TRANSFER_DELAYED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, delayed_headline);
        fill_text(output);
        return true;
    }
    if (part != 1)
        return false;
    // Cleared first because some pairs of state and reason have no row. State 17 with reason 3,
    // for example, leaves the body empty, while state 18 with reason 3 says the buyer cannot
    // afford the deal yet.
    output.clear();
    if (offer_state == asked_by_holder) {
        if (reason == 0)
            translate_row(output, delayed_by_holder);
    } else if (offer_state == asked_by_buyer) {
        if (reason == 0 || reason == squad_rule)
            translate_row(output, holding_team ? delayed_by_buyer : delayed_by_buyer_alone);
        else if (reason == cannot_afford)
            translate_row(output, delayed_by_buyer_afford);
    }
    fill_text(output);
    if (status() == accepted || status() == refused) {
        // The answering side names itself in the added sentence.
        RAW_STRING answer;
        // Built and filled as a separate string because its team 1 is the answering side, while
        // team 1 in the body is the side that asked. Appending it before fill_text would put the
        // wrong name in.
        translate_row(answer, status() == accepted ? delayed_accepted : delayed_cancelled);
        TEAM_BASE *answering = offer_state == asked_by_holder ? offering_team : holding_team;
        if (answering)
            answer.insert_client(1, answering, link_variant);
        output.append(answer);
    }
    return true;
}

bool TRANSFER_DELAYED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_team(stream, offering_team) && write_team(stream, holding_team) &&
           stream.write_char(offer_state) && stream.write_long(offer_number) && stream.write_long(offer_stamp) &&
           stream.write_short(reason);
}

bool TRANSFER_DELAYED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && read_team(stream, offering_team) && read_team(stream, holding_team) &&
           stream.read_char(offer_state) && stream.read_long(offer_number) && stream.read_long(offer_stamp) &&
           stream.read_short(reason);
}

bool WORK_PERMIT_DECISION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {buying_team, player_team});
}

bool TRANSFER_DRAFT_DAY_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}

bool TRANSFER_DELAYED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {offering_team, holding_team});
}

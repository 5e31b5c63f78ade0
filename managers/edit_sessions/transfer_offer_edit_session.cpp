/*
 * Carries one transfer offer form from opening to its effect on the market. Set-up fills
 * current_state from a registered offer, from a session committed earlier for the same team and
 * person, or from a temporary offer that is thrown away. The form's edits replace current_state,
 * submit() checks it and copies it to submitted_state, and apply() works from submitted_state.
 * apply() takes a flag: the commit pass (false) marks news and sets provisional offer states, and
 * the real pass (true) has the transfer manager carry the answer out. Submitting must therefore
 * come before applying, and both passes must be able to run over the same data.
 */
#include "managers/edit_sessions/transfer_offer_edit_session.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "news/news.h"

#include <new>

namespace {

// A file stream names records by their table index.
constexpr uint8_t index_only = 0;
// The status an answered news item takes, by the answer.
constexpr uint8_t accepted_status = 0;
constexpr uint8_t withdrawn_status = 3;
constexpr uint8_t rejected_status = 5;
constexpr uint8_t countered_status = 6;
// The states an offer takes in the commit pass while the real answer waits.
constexpr uint8_t accepted_pending = 21;
// Both pending states are read back by apply_policy(): an offer marked in the commit pass still
// counts as answerable in the real pass, where the final answer replaces the mark.
constexpr uint8_t rejected_pending = 22;
// The standing answers to other offers for the player.
constexpr uint8_t accept_all_policy = 1;
constexpr uint8_t accept_at_least_policy = 2;
constexpr uint8_t reject_all_policy = 3;
constexpr uint8_t reject_at_most_policy = 4;
// This policy and the next differ only at equality: with an asking price of 500, an offer worth
// 500 is accepted here and rejected under the next one, while 499 is rejected and 501 accepted by
// both.
constexpr uint8_t accept_at_least_else_reject_policy = 5;
constexpr uint8_t accept_above_else_reject_policy = 6;

// Gives null for a missing database or table, an index outside 0 to count - 1, or a record of
// another type than T. An index of -1, which the session keys use for no record, therefore comes
// back as null.
template <class T> T *record_of(int32_t table_id, int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    if (!table || index < 0 || index >= table->get_count())
        return nullptr;
    return dynamic_cast<T *>(table->get_record(index));
}

CLUB *club_of_team(const TEAM_BASE *team)
{
    // A team may be null here, so callers can pass a holding or buying team that was not found and
    // test just the resulting club.
    return team ? team->get_club() : nullptr;
}

// The first team of the club that employs the person.
TEAM *employer_first_team(const PERSON *person)
{
    const TEAM_CONTAINER *club = person ? person->get_contract_club() : nullptr;
    return club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
}

// The team the human runs, as a side of the same club or nation as the given one.
bool runs_side_of(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    // get_team_refusal() returns the text of a refusal, so a null text means the human may act. A
    // null human or team counts as not running it.
    return human && team && EDIT_SESSION_MANAGER::get_team_refusal(human, team) == nullptr;
}

// The offer number the answered news item is about; -1 for an item of no offer.
int32_t offer_number_of(const NEWS_ITEM *item)
{
    // Two kinds of news item carry an offer number, and they are tried in turn because the caller
    // holds just the base item.
    if (const auto *offer_news = dynamic_cast<const TRANSFER_OFFER_NEWS *>(item))
        return offer_news->offer_number;
    if (const auto *negotiation = dynamic_cast<const TRANSFER_NEGOTIATION_NEWS *>(item))
        return negotiation->offer_number;
    return -1;
}

// Zero passes, since a form may leave an amount empty; one negative amount is enough to refuse the
// form.
bool is_money_amount(int32_t amount)
{
    return amount >= 0;
}

} // namespace

// ---- the screen's request

bool TRANSFER_OFFER_SERVER_CONTEXT::write(DATA_STREAM &s) const
{
    const DATABASE *database = get_database();
    // The order of the fields is the format: read() must take them back in the same order. The
    // chain stops at the first write that fails, so a false result can leave part of the request
    // in the stream.
    return database && database->write_person_reference(person, s, index_only) &&
           DATABASE::write_team_reference(team, s, index_only, false) && s.write_long(news_serial) &&
           s.write_char(mode) && s.write_char(opened_by_number) && s.write_long(offer_number) &&
           s.write_long(offer_id);
}

bool TRANSFER_OFFER_SERVER_CONTEXT::read(DATA_STREAM &s)
{
    DATABASE *database = get_database();
    // Fields are stored as they arrive, so after a failed read the earlier ones already hold new
    // values and the request must not be used.
    return database && database->read_person_reference(person, s) && database->read_team_reference(team, s) &&
           s.read_long(news_serial) && s.read_char(mode) && s.read_char(opened_by_number) &&
           s.read_long(offer_number) && s.read_long(offer_id);
}

// ---- making and setting up

TRANSFER_OFFER_EDIT_SESSION::TRANSFER_OFFER_EDIT_SESSION(int32_t team_index, int32_t player_index, uint8_t action)
{
    // The indexes are looked up here, and one that fits no record leaves a null team or person,
    // which the later refusals and the apply steps test for.
    context.team = record_of<TEAM_BASE>(table_ids::teams, team_index);
    context.person = record_of<PERSON>(table_ids::persons, player_index);
    // The action goes straight into submitted_state, the state apply() reads; this constructor
    // does not run set_up(), so no owner, news serial or offer figures are filled in here.
    submitted_state.action = action;
}

TRANSFER_OFFER_EDIT_SESSION::TRANSFER_OFFER_EDIT_SESSION(TEAM_BASE *team, PERSON *person)
{
    context.team = team;
    context.person = person;
}

TRANSFER_OFFER_EDIT_SESSION::TRANSFER_OFFER_EDIT_SESSION(HUMAN_NON_PLAYER *for_owner,
                                                         const TRANSFER_OFFER_SERVER_CONTEXT &request)
{
    // The request decides through opened_by_number which of the two set-up routes is taken; the
    // constructor below passes 0 and so takes the default route.
    set_up(for_owner, request.team, request.person, request.offer_number, request.offer_id, request.news_serial,
           request.mode, request.opened_by_number);
}

TRANSFER_OFFER_EDIT_SESSION::TRANSFER_OFFER_EDIT_SESSION(HUMAN_NON_PLAYER *for_owner, TEAM_BASE *team,
                                                         PERSON *person, int32_t offer_number, int32_t offer_id,
                                                         int32_t serial, uint8_t with_mode)
{
    set_up(for_owner, team, person, offer_number, offer_id, serial, with_mode, 0);
}

void TRANSFER_OFFER_EDIT_SESSION::set_up(HUMAN_NON_PLAYER *for_owner, TEAM_BASE *team, PERSON *person,
                                         int32_t offer_number, int32_t offer_id, int32_t serial, uint8_t with_mode,
                                         uint8_t by_number)
{
    // Owner, team and person must be in place before either set-up route runs: the search for a
    // committed session uses the owner and the keys made from the context, and a temporary offer
    // is set up from the context's person and team.
    owner = for_owner;
    news_serial = serial;
    mode = with_mode;
    opened_by_number = by_number;
    not_found = 0;
    exchange_pick_pending = 0;
    club_pick_pending = 0;
    // The holding side is worked out for the transfer kind whatever kind the form later takes, and
    // read() repeats the same call so that both ends agree.
    holding_team = TRANSFER_OFFER::get_holding_team_for(person, team, TRANSFER_OFFER_STATE::transfer_kind);
    context.team = team;
    context.person = person;
    context.offer_number = offer_number;
    context.offer_id = offer_id;
    context.rule_comp = nullptr;
    context.rule_owner = nullptr;

    bool has_answer = false;
    // The result tells whether the money figures below can be skipped. It is false for a fresh
    // offer and also for a registered offer opened by number, whose terms are filled but whose
    // figures are still to be worked out.
    const bool found = opened_by_number ? set_up_by_number(offer_number, offer_id)
                                        : set_up_default(offer_number, has_answer);
    // The submitted side starts equal to the current one. When a counter offer exists,
    // current_state keeps the original terms while submitted_state starts from the counter;
    // otherwise answer_state is simply a copy of current_state.
    submitted_state.copy(current_state);
    if (has_answer)
        submitted_state.copy(answer_state);
    else
        answer_state.copy(current_state);
    if (found)
        return;
    // A new offer: what the buying club may spend and what the holding club asks.
    const CLUB *club = club_of_team(team);
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    // The same valuation is asked of both clubs, with the last argument false for the buying club
    // and true for the holding club. A side without a club or finance record shows 0.
    context.board_maximum = finance ? finance->value_player(club, person, false) : 0;
    context.remaining_budget = finance ? finance->get_season_transfer_budget() : 0;
    // The employer is a general team container, so the cast leaves null for one that is no club,
    // and the holding figure then stays 0.
    const CLUB *own_club = person ? dynamic_cast<const CLUB *>(person->get_contract_club()) : nullptr;
    const CLUB_FINANCE_BASE *own_finance = own_club ? own_club->get_finance() : nullptr;
    context.holding_club_figure = own_finance ? own_finance->value_player(own_club, person, true) : 0;
}

// Takes ownership of the offer: it is used to produce default terms and then deleted. A failed
// allocation arrives as null and leaves current_state as it was. setup() has to come before the
// fill, which reads the finished terms.
void TRANSFER_OFFER_EDIT_SESSION::fill_from_temporary(TRANSFER_OFFER *offer, int32_t fee, uint8_t with_mode)
{
    if (!offer)
        return;
    offer->setup(context.person, context.team, fee);
    context.fill_from_offer(current_state, *offer, with_mode);
    delete offer;
}

bool TRANSFER_OFFER_EDIT_SESSION::take_committed_session()
{
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // The search key is the owner, the session type, the team index and the person index, so
    // another session counts as the same form when all four agree.
    const auto *committed = dynamic_cast<const TRANSFER_OFFER_EDIT_SESSION *>(
        sessions && owner ? sessions->find_committed_edit_session(owner, type, get_key1(), get_key2()) : nullptr);
    // The search may return this very session, and copying it onto itself would replace the
    // current terms with its own submitted ones.
    if (!committed || committed == this)
        return false;
    context.copy(committed->context);
    // What the other session submitted becomes the current draft here, so reopening the form shows
    // the last committed terms and not the registered ones.
    current_state.copy(committed->submitted_state);
    return true;
}

bool TRANSFER_OFFER_EDIT_SESSION::set_up_by_number(int32_t offer_number, int32_t offer_id)
{
    // These two modes start from the holding side and have no registered offer to look up, so the
    // terms come from a temporary offer with fee -1. For a loan the kind is overwritten after the
    // fill, which would otherwise replace it.
    if (mode == TRANSFER_OFFER_CONTEXT::loan_out_mode || mode == TRANSFER_OFFER_CONTEXT::offer_to_clubs_mode) {
        fill_from_temporary(new (std::nothrow) FULL_TRANSFER_OFFER, -1, mode);
        if (mode == TRANSFER_OFFER_CONTEXT::loan_out_mode)
            current_state.kind = offer_kinds::loan;
        return true;
    }
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    const TRANSFER_OFFER *offer = transfers ? transfers->get_transfer_offer(offer_number) : nullptr;
    // The number alone does not identify an offer; the serial must agree too. If the form was
    // opened for number 12 with serial 900 and number 12 now holds serial 950, the offer counts as
    // not found, and submit() refuses every action.
    if (!offer || offer->get_serial() != offer_id) {
        not_found = 1;
        return true;
    }
    if (take_committed_session())
        return true;
    context.fill_from_offer(current_state, *offer, TRANSFER_OFFER_CONTEXT::negotiate_mode);
    // False although the offer was found: set_up() then goes on to work out the budget and
    // valuation figures beside its terms.
    return false;
}

// Tries the sources in order of weight: an offer with a linked counter, an open offer between this
// team and person, a committed session, and last a new temporary offer. Just the last one returns
// false and so gets the money figures.
bool TRANSFER_OFFER_EDIT_SESSION::set_up_default(int32_t offer_number, bool &has_answer)
{
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    const TRANSFER_OFFER *offer =
        transfers && offer_number != -1 ? transfers->get_transfer_offer(offer_number) : nullptr;
    // A negative counter slot means that no counter is linked; make_offer() sets -1 on each new
    // offer for that reason.
    const TRANSFER_OFFER *linked =
        offer && offer->get_counter_slot() >= 0 ? transfers->get_negotiation_offer(offer->get_counter_slot()) : nullptr;
    if (linked) {
        context.fill_from_offer(current_state, *offer, TRANSFER_OFFER_CONTEXT::negotiate_mode);
        context.fill_from_offer(answer_state, *linked, TRANSFER_OFFER_CONTEXT::negotiate_mode);
        has_answer = true;
        return true;
    }
    PERSON *person = context.person;
    if (person && transfers) {
        const TRANSFER_OFFER *open = transfers->find_offer(person, context.team);
        // A completed offer is passed over, so a new approach for the same person starts with new
        // terms instead of the old deal's.
        if (open && open->get_state() != offer_states::completed) {
            context.fill_from_offer(current_state, *open, TRANSFER_OFFER_CONTEXT::negotiate_mode);
            return true;
        }
    }
    if (owner && person && take_committed_session())
        return true;
    // When the market says that person and team belong to the same league body, the form starts as
    // a league swap, again with fee -1, instead of a full transfer.
    if (transfers && transfers->is_same_league_body(person, context.team)) {
        fill_from_temporary(new (std::nothrow) LEAGUE_SWAP_OFFER, -1, TRANSFER_OFFER_CONTEXT::negotiate_mode);
    } else {
        // Someone who is no actual player has no asking price: the offer works out its own.
        const int32_t fee = PERSON::as_actual_player(person) ? TRANSFER_OFFER_CONTEXT::get_asking_price(person) : -1;
        fill_from_temporary(new (std::nothrow) FULL_TRANSFER_OFFER, fee, TRANSFER_OFFER_CONTEXT::negotiate_mode);
    }
    return false;
}

int32_t TRANSFER_OFFER_EDIT_SESSION::get_key1() const
{
    // With no team the key is -1, and the person key works the same way. Passing the person
    // without a team therefore gives a pair such as (-1, 57), which still matches this session.
    return context.team ? context.team->get_index() : -1;
}

int32_t TRANSFER_OFFER_EDIT_SESSION::get_key2() const
{
    return context.person ? context.person->get_index() : -1;
}

bool TRANSFER_OFFER_EDIT_SESSION::matches(int32_t key1, int32_t key2) const
{
    // The two pick keys find the session that waits for a choice made on another screen; key2 is
    // ignored for them. Clearing the pending flag ends the match, so a second pick no longer
    // reaches this session this way.
    if (key1 == exchange_pick_key)
        return exchange_pick_pending != 0;
    if (key1 == club_pick_key)
        return club_pick_pending != 0;
    return key1 == get_key1() && key2 == get_key2();
}

// ---- what may be offered

int32_t TRANSFER_OFFER_EDIT_SESSION::get_allowed_offer_kinds(const TEAM_BASE *team, PERSON *person, uint8_t with_mode,
                                                             uint8_t flags[6])
{
    // All flags are cleared first, so an early return leaves a valid empty answer. The array has
    // six places and allowed_kind_count must not exceed that. The returned count equals the number
    // of flags set.
    for (int32_t i = 0; i < TRANSFER_OFFER_CONTEXT::allowed_kind_count; ++i)
        flags[i] = 0;
    // Loaning out asks the player himself and not the market, so the result is 1 with just the
    // loan flag set, or 0 with none.
    if (with_mode == TRANSFER_OFFER_CONTEXT::loan_out_mode) {
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
        // A player already away on loan, or whose move is agreed, is not loaned again.
        const bool may_loan = player && !player->is_on_loan() && !player->has_agreed_move();
        flags[TRANSFER_OFFER_CONTEXT::allow_loan] = may_loan ? 1 : 0;
        return may_loan ? 1 : 0;
    }
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!transfers)
        return 0;
    const struct {
        uint8_t kind;
        int32_t flag;
    } kinds[] = {
        {TRANSFER_OFFER_STATE::transfer_kind, TRANSFER_OFFER_CONTEXT::allow_transfer},
        {offer_kinds::loan, TRANSFER_OFFER_CONTEXT::allow_loan},
        {offer_kinds::trial, TRANSFER_OFFER_CONTEXT::allow_trial},
        {offer_kinds::first_option, TRANSFER_OFFER_CONTEXT::allow_first_option},
        {offer_kinds::coown, TRANSFER_OFFER_CONTEXT::allow_coown},
        {offer_kinds::enquiry, TRANSFER_OFFER_CONTEXT::allow_enquiry},
    };
    int32_t count = 0;
    for (const auto &entry : kinds) {
        // An enquiry asks the holding club about its player, so it is left out when the player is
        // being offered to other clubs; at most five kinds remain in that mode.
        if (entry.kind == offer_kinds::enquiry && with_mode == TRANSFER_OFFER_CONTEXT::offer_to_clubs_mode)
            continue;
        if (transfers->can_make_offer(team, person, entry.kind)) {
            flags[entry.flag] = 1;
            ++count;
        }
    }
    return count;
}

bool TRANSFER_OFFER_EDIT_SESSION::can_make_offer_kind(const TEAM_BASE *team, PERSON *person, uint8_t kind)
{
    // Kind 0 stands for any kind at all: the six kinds are tried in negotiate mode and one allowed
    // kind is enough. Other values are passed to the market as they are.
    if (kind != 0) {
        const TRANSFER_MANAGER *transfers = get_transfer_manager();
        return transfers && transfers->can_make_offer(team, person, kind);
    }
    uint8_t flags[TRANSFER_OFFER_CONTEXT::allowed_kind_count] = {};
    return get_allowed_offer_kinds(team, person, TRANSFER_OFFER_CONTEXT::negotiate_mode, flags) > 0;
}

bool TRANSFER_OFFER_EDIT_SESSION::can_add_club(CLUB *club) const
{
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    // The holding club cannot be offered its own player. A null club is refused before its first
    // team is asked for below.
    if (!club || !transfers || club == club_of_team(holding_team))
        return false;
    uint8_t reason = 0;
    // The reason for a block is taken because the call reports one, and is then dropped; the
    // caller learns just yes or no.
    if (transfers->is_move_blocked(context.person, club->get_first_team(), &reason))
        return false;
    return transfers->can_make_offer(club->get_first_team(), context.person, TRANSFER_OFFER_STATE::transfer_kind);
}

void TRANSFER_OFFER_EDIT_SESSION::add_club(CLUB *club)
{
    club_pick_pending = 0;
    // The pick joins the draft the form shows and submits.
    current_state.add_club(club);
}

void TRANSFER_OFFER_EDIT_SESSION::add_pending_exchange_person(PERSON *person)
{
    if (!exchange_pick_pending || !person)
        return;
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    // A person who may not be exchanged is still listed, with his asking price and a flag of 0, so
    // the form can show the choice as not allowed.
    const bool allowed = transfers && transfers->can_offer_player_in_exchange(context.team, person, holding_team);
    if (current_state.exchanged_persons.get_count() < TRANSFER_OFFER_STATE::max_listed)
        current_state.exchanged_persons.add(
            {person, TRANSFER_OFFER_CONTEXT::get_asking_price(person), uint8_t(allowed ? 1 : 0)});
    // The wait ends even when the list was full and nothing was added. A null person returns
    // earlier and leaves the wait in place.
    exchange_pick_pending = 0;
}

void TRANSFER_OFFER_EDIT_SESSION::add_interested_clubs(TRANSFER_OFFER_STATE &state) const
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(context.person);
    if (!actual)
        return;
    const auto &approaching = actual->get_approaching_clubs();
    // The room left is tested again on each turn because add_club() lengthens the list: with one
    // place free, the loop stops after the first club that takes it.
    for (int32_t i = 0; i < approaching.get_count() && state.clubs.get_count() < TRANSFER_OFFER_STATE::max_listed;
         ++i)
        state.add_club(approaching.get(i));
}

// ---- the screen's commit

const char *TRANSFER_OFFER_EDIT_SESSION::get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    return EDIT_SESSION_MANAGER::get_team_refusal(human, team);
}

// Checks who may open the form. The manager of the team in the request may; otherwise he must run
// the person's employer. With no team that is enough, as for offering a player out, but with
// another club's team he also needs an inbox item about the same offer number.
const char *TRANSFER_OFFER_EDIT_SESSION::get_open_refusal(const HUMAN_NON_PLAYER *human,
                                                          const TRANSFER_OFFER_SERVER_CONTEXT &key)
{
    if (!human || (!human->get_club_team() && !human->get_national_team()))
        return "There is no manager to make the change.";
    if (!key.person)
        return "The transfer offer names no player.";
    if (runs_side_of(human, key.team))
        return nullptr;
    if (!runs_side_of(human, employer_first_team(key.person)))
        return key.team ? "You can only answer offers for players of your own club."
                        : "You can only offer players of your own club to other clubs.";
    if (!key.team)
        return nullptr;
    // A serial of -1 means the form was not opened from news, so no item is looked for and the
    // check below refuses.
    const NEWS_ITEM *item = key.news_serial != -1 ? human->find_news_item(key.news_serial) : nullptr;
    if (!item || offer_number_of(item) != key.offer_number)
        return "You can only answer offers for players of your own club.";
    return nullptr;
}

const char *TRANSFER_OFFER_EDIT_SESSION::get_deal_refusal(uint8_t action) const
{
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    const TRANSFER_OFFER *offer = transfers ? transfers->get_transfer_offer(context.offer_number) : nullptr;
    switch (action) {
    case TRANSFER_OFFER_STATE::accept_action:
    case TRANSFER_OFFER_STATE::reject_action:
    case TRANSFER_OFFER_STATE::counter_action: {
        // Only through his own inbox item about this offer, for a player of his club.
        const NEWS_ITEM *item = find_news_item();
        if (!item || !offer || offer_number_of(item) != context.offer_number ||
            !runs_side_of(owner, offer->get_holding_club()))
            return "You can only answer offers for players of your own club.";
        break;
    }
    case TRANSFER_OFFER_STATE::cancel_action:
        // Without an offer number there is nothing to withdraw, and cancel() returns at once for
        // -1, so that case passes. Otherwise the offer must still exist and the manager must run
        // its buying or its holding side.
        if (context.offer_number != -1 &&
            (!offer || (!runs_side_of(owner, offer->get_buying_team()) &&
                        !runs_side_of(owner, offer->get_holding_club()))))
            return "You can only withdraw an offer your club made or received.";
        break;
    case TRANSFER_OFFER_STATE::offer_to_clubs_action:
        if (!runs_side_of(owner, holding_team))
            return "You can only offer players of your own club to other clubs.";
        break;
    case TRANSFER_OFFER_STATE::make_action:
        // An offer goes out only in the name of a team he manages.
        if (const char *text = get_refusal(owner, context.team))
            return text;
        break;
    default:
        return "The transfer offer has no such action.";
    }
    // Each accepted action reaches this check, cancelling included, because apply() runs
    // apply_policy() after all of them. The policy is written into the player's contract, which
    // belongs to his employer, and policy 0 sets nothing.
    if (current_state.kind == TRANSFER_OFFER_STATE::transfer_kind && current_state.get_policy() != 0 &&
        !runs_side_of(owner, employer_first_team(context.person)))
        return "You can only set the answer to offers for players of your own club.";
    return nullptr;
}

const char *TRANSFER_OFFER_EDIT_SESSION::get_form_refusal(const TRANSFER_OFFER_STATE &state, uint8_t action) const
{
    // Making and countering put new terms before the other side, so just these two are held to the
    // allowed kinds and, further down, to the market's check of terms.
    const bool offers = action == TRANSFER_OFFER_STATE::make_action || action == TRANSFER_OFFER_STATE::counter_action;
    if (offers && !context.is_kind_allowed(state.kind))
        return "The club cannot make an offer of that kind for the player.";
    const int32_t amounts[] = {state.fee,
                               state.transfer_extra,
                               state.promotion_fee,
                               state.loan_amount,
                               state.coown_fee,
                               state.first_option_fee,
                               state.first_option_set_fee,
                               state.instalment_amount,
                               state.clause_amounts[0],
                               state.clause_amounts[1],
                               state.clause_amounts[2],
                               state.clause_amounts[3]};
    for (const int32_t amount : amounts)
        if (!is_money_amount(amount))
            return "The fee and the amounts of an offer cannot be negative.";
    // One bit the rules allow, or none when they allow none.
    const uint8_t date = state.date_option;
    // date & (date - 1) clears the lowest bit, so a result other than 0 means several dates: 4
    // gives 4 & 3 = 0 and passes, 6 gives 6 & 5 = 4 and is refused. A single bit must also be in
    // date_options: 4 fits options 6 but not options 3.
    if ((date & (date - 1)) != 0 || (date == 0 ? context.date_options != 0 : (date & context.date_options) == 0))
        return "The transfer date is not one the transfer rules allow.";
    for (int32_t i = 0; i < state.exchanged_persons.get_count(); ++i)
        if (!state.exchanged_persons.get(i).person)
            return "A player offered in exchange does not exist.";
    if (state.clubs.get_count() > TRANSFER_OFFER_STATE::max_listed ||
        state.exchanged_persons.get_count() > TRANSFER_OFFER_STATE::max_listed)
        return "The offer lists more than 100 clubs or players.";
    if (offers) {
        const TRANSFER_MANAGER *transfers = get_transfer_manager();
        TRANSFER_OFFER *built = context.build_offer(state);
        RAW_STRING text;
        const bool held = !built || !transfers || transfers->check_offer_terms(*built, text);
        delete built;
        if (!held) {
            // The text is copied into a member because the returned pointer must outlive the local
            // string. It stays valid until term_refusal is next changed or the session is
            // destroyed.
            term_refusal = text.to_c_string();
            return term_refusal.c_str();
        }
    }
    return nullptr;
}

bool TRANSFER_OFFER_EDIT_SESSION::submit(uint8_t action, const char *&refusal)
{
    refusal = nullptr;
    if (not_found) {
        refusal = "The offer no longer exists.";
        return false;
    }
    refusal = get_deal_refusal(action);
    // Withdrawing uses the offer number and not the amounts on the form, so a half-filled form
    // does not stop it.
    if (!refusal && action != TRANSFER_OFFER_STATE::cancel_action)
        refusal = get_form_refusal(current_state, action);
    if (refusal)
        return false;
    submitted_state.copy(current_state);
    // Set after the copy so that the copy cannot replace it. Any refusal returns before this point
    // and leaves the last submitted state as it was.
    submitted_state.action = action;
    return true;
}

bool TRANSFER_OFFER_EDIT_SESSION::receive_form(DATA_STREAM &stream, const char *&refusal)
{
    // Reading into a local first keeps the draft whole: a stream that ends early is refused and
    // current_state stays unchanged.
    TRANSFER_OFFER_STATE received;
    if (!received.read(stream)) {
        refusal = "The transfer offer form arrived incomplete.";
        return false;
    }
    refusal = nullptr;
    current_state.copy(received);
    return true;
}

// ---- applying

NEWS_ITEM *TRANSFER_OFFER_EDIT_SESSION::find_news_item() const
{
    // No owner or a serial of -1 gives null, and accept(), reject() and counter() then do nothing
    // at all, in either pass.
    return owner && news_serial != -1 ? owner->find_news_item(news_serial) : nullptr;
}

void TRANSFER_OFFER_EDIT_SESSION::mark_news(NEWS_ITEM *item, uint8_t status) const
{
    if (NEWS *news = get_news())
        news->mark_responded(owner, news_serial, status, item);
    else if (item) {
        item->mark_changed();
        item->set_status(status);
        item->set_response_window(2);
    }
}

void TRANSFER_OFFER_EDIT_SESSION::submit_draft_pick()
{
    submitted_state.kind = offer_kinds::draft;
    submitted_state.action = new_bid_action;
    // The pick goes through the real pass straight away, not after a commit pass.
    apply(true);
}

bool TRANSFER_OFFER_EDIT_SESSION::apply(bool for_real)
{
    switch (submitted_state.action) {
    case TRANSFER_OFFER_STATE::accept_action:
        accept(for_real);
        break;
    case TRANSFER_OFFER_STATE::reject_action:
        reject(for_real);
        break;
    case TRANSFER_OFFER_STATE::counter_action:
        counter(for_real);
        break;
    case TRANSFER_OFFER_STATE::cancel_action:
        cancel(for_real);
        break;
    case TRANSFER_OFFER_STATE::make_action:
        make_offer(for_real);
        break;
    case TRANSFER_OFFER_STATE::offer_to_clubs_action:
        offer_to_clubs(for_real);
        break;
    default:
        break;
    }
    // Runs after the action and for any action, so it judges the other offers in the state the
    // action left them. The result is always true, so a step that found nothing to do does not
    // count as a failure.
    apply_policy(for_real);
    return true;
}

void TRANSFER_OFFER_EDIT_SESSION::accept(bool for_real)
{
    NEWS_ITEM *item = find_news_item();
    if (!item)
        return;
    mark_news(item, accepted_status);
    // Just this kind of item has a field for the reason; a negotiation item is marked answered
    // without it.
    if (auto *offer_news = dynamic_cast<TRANSFER_OFFER_NEWS *>(item))
        offer_news->availability_reason = int16_t(submitted_state.reason);
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    // The commit pass ends here, with the news marked and the offer itself untouched.
    if (!for_real || !transfers)
        return;
    if (TRANSFER_OFFER *offer = transfers->get_transfer_offer(context.offer_number))
        transfers->accept_offer(offer, submitted_state.reason);
}

void TRANSFER_OFFER_EDIT_SESSION::reject(bool for_real)
{
    NEWS_ITEM *item = find_news_item();
    if (!item)
        return;
    mark_news(item, rejected_status);
    if (auto *offer_news = dynamic_cast<TRANSFER_OFFER_NEWS *>(item))
        offer_news->availability_reason = int16_t(submitted_state.reason);
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!for_real || !transfers)
        return;
    // The rejection is passed on with the terms from the form, in an offer built for this call. It
    // stays ours and is deleted afterwards.
    TRANSFER_OFFER *built = context.build_offer(submitted_state);
    if (!built)
        return;
    transfers->reject_offer(built, int16_t(submitted_state.reason));
    delete built;
}

void TRANSFER_OFFER_EDIT_SESSION::counter(bool for_real)
{
    NEWS_ITEM *item = find_news_item();
    if (!item)
        return;
    mark_news(item, countered_status);
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!for_real || !transfers)
        return;
    TRANSFER_OFFER *built = context.build_offer(submitted_state);
    // The built offer carries the id of the one it answers, which leads back to the registered
    // offer. If that is gone, the counter has nothing to attach to and is deleted.
    TRANSFER_OFFER *registered = built ? transfers->get_transfer_offer(built->get_offer_id()) : nullptr;
    // Taken over when the registered offer is still open; ours otherwise.
    if (!registered || transfers->add_negotiation_offer(registered, built) < 0)
        delete built;
}

void TRANSFER_OFFER_EDIT_SESSION::cancel(bool for_real)
{
    if (context.offer_number == -1)
        return;
    // A form opened from news needs its item to still be there, or nothing is withdrawn. With
    // serial -1 there is no item to mark and the withdrawal goes ahead.
    if (news_serial != -1) {
        NEWS_ITEM *item = find_news_item();
        if (!item)
            return;
        mark_news(item, withdrawn_status);
    }
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    TRANSFER_OFFER *offer = transfers ? transfers->get_transfer_offer(context.offer_number) : nullptr;
    if (!offer)
        return;
    // The state changes in both passes, so the offer already counts as withdrawn after the commit;
    // the news to the other side goes out in the real pass alone.
    offer->set_state(offer_states::withdrawn);
    if (for_real)
        transfers->send_offer_rejected_news(offer, 0, true);
}

void TRANSFER_OFFER_EDIT_SESSION::make_offer(bool for_real)
{
    TRANSFER_OFFER *offer = context.build_offer(submitted_state);
    if (!offer)
        return;
    offer->set_counter_slot(-1);
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    // Draft offers leave the normal path here. apply_draft_pick() takes ownership of the offer,
    // while the commit pass deletes it and changes nothing else.
    if (offer->get_kind() == offer_kinds::draft) {
        if (for_real)
            apply_draft_pick(offer);
        else
            delete offer;
        return;
    }
    PERSON *person = context.person;
    // The market is asked again at the time of applying, since an offer that passed the form check
    // may no longer be possible, for instance after another offer was applied in between.
    if (!transfers || !transfers->can_make_offer(context.team, person, offer->get_kind())) {
        delete offer;
        return;
    }
    CLUB *club = club_of_team(context.team);
    // These records of the approach are made in both passes, before the offer is registered. A
    // team without a club or a person who is no actual person skips them, yet the offer still goes
    // to the market.
    if (ACTUAL_PERSON *actual = PERSON::as_actual_person(person); actual && club) {
        actual->add_approaching_club(club);
        club->add_approached_person(person);
        if (SCOUT_MANAGER *scouts = get_scout_manager(); scouts && owner)
            scouts->add_person_to_shortlist(person, owner);
        if (SHORTLIST_MAN *shortlists = get_shortlist_man(); shortlists && PERSON::as_actual_player(person))
            shortlists->find_buyers_for_person(person, nullptr, -1);
    }
    // The commit pass registers the offer quietly; the real pass registers it again in
    // its place, with its news.
    if (transfers->add_transfer_offer(offer, !for_real) < 0)
        delete offer;
}

// Owns the offer from here on: each path either deletes it or hands it to the market.
void TRANSFER_OFFER_EDIT_SESSION::apply_draft_pick(TRANSFER_OFFER *offer)
{
    // Applied once: the queue's later real pass must not pick again.
    submitted_state.action = no_action;
    auto *pick = dynamic_cast<DRAFT_OFFER *>(offer);
    TRANSFER_MANAGER *market = get_transfer_manager();
    CURRENT_TRANSFER_DRAFT *draft = market ? market->get_current_draft() : nullptr;
    TEAM_BASE *team = context.team;
    if (!pick || !draft || !team) {
        delete offer;
        return;
    }
    PERSON *person = context.person;
    // A session without a person means that the team passes its turn. That is recorded for its
    // club, and no offer is registered.
    if (!person) {
        market->record_draft_pass(team->get_club());
        delete offer;
        return;
    }
    // Someone already picked in this draft cannot be picked again, so the order is searched for
    // him first.
    for (int32_t i = 0; i < draft->get_pick_order().get_count(); ++i)
        if (const DRAFT_ORDER_PICK *made = draft->get_pick_order().get(i); made && made->picked == person) {
            delete offer;
            return;
        }
    // Competition and group must be filled in before registering, because that step already
    // accepts the offer and records the pick.
    pick->draft_comp = draft->get_comp();
    pick->draft_group = draft->get_team_group();
    // Registering a draft offer accepts it, and records the pick when the club may use
    // it for him.
    if (market->add_transfer_offer(pick, false) < 0)
        delete pick;
}

void TRANSFER_OFFER_EDIT_SESSION::offer_to_clubs(bool for_real)
{
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!for_real || !transfers)
        return;
    TRANSFER_OFFER *offer = context.build_offer(submitted_state);
    if (!offer)
        return;
    // Loaning out with no club chosen is the one case in which the offer stays ours after the
    // call; in all others the market takes it over.
    const bool kept = mode == TRANSFER_OFFER_CONTEXT::loan_out_mode && submitted_state.clubs.get_count() == 0;
    transfers->offer_to_clubs(offer, mode, submitted_state.clubs);
    // The market keeps no template it could not use.
    if (kept)
        delete offer;
}

// Stores the manager's standing answer on the player's contract and applies it at once to the
// other open offers for him. It works for transfer forms about an actual player whose club's first
// team is run by a human, and needs a contract with that team.
void TRANSFER_OFFER_EDIT_SESSION::apply_policy(bool for_real)
{
    PERSON *person = context.person;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    const TEAM *club_team = employer_first_team(person);
    if (!person || submitted_state.kind != TRANSFER_OFFER_STATE::transfer_kind || !player || !club_team ||
        !club_team->is_human_managed(false))
        return;
    CONTRACT *contract = player->get_contract_with(club_team);
    if (!contract)
        return;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!transfers) {
        report_error(true, "TRANSFER_OFFER_HELPER::handle_update() - Unable to get pointer to transfer manager process",
                     0);
        return;
    }
    const uint8_t policy = submitted_state.get_policy();
    // Policy 0 means no standing answer was chosen; the contract keeps the one it had and no offer
    // is touched.
    if (policy == 0)
        return;
    contract->automatic_answer = policy;
    // The four policies with a limit take the fee on the form as the new asking price. This must
    // come before the price is read below, or the offers would be measured against the old one.
    // Accept all and reject all leave the price alone.
    if (policy == accept_at_least_policy || policy == reject_at_most_policy ||
        policy == accept_at_least_else_reject_policy || policy == accept_above_else_reject_policy)
        player->set_asking_price(submitted_state.fee);
    const int64_t asking_price = TRANSFER_OFFER_CONTEXT::get_asking_price(player);

    ARRAY<TRANSFER_OFFER *, int32_t> others;
    transfers->count_open_offers(person, &others);
    for (int32_t i = 0; i < others.get_count(); ++i) {
        TRANSFER_OFFER *offer = others.get(i);
        // Left alone are the offer this form is about, offers with players in exchange, and kinds
        // other than an approach or a full transfer.
        if (!offer || offer->get_serial() == context.offer_id || offer->get_exchange_count() != 0 ||
            (offer->get_kind() != offer_kinds::approach && offer->get_kind() != offer_kinds::full_transfer))
            continue;
        const uint8_t state = offer->get_state();
        const bool open = state == offer_states::registered;
        // An offer that the commit pass marked as accepted is no longer registered, so the mark
        // must count as answerable or the real pass would skip it. With a limit of 500, an offer
        // of 500 is marked in the commit pass and then truly accepted in the real pass.
        const bool accepted = state == accepted_pending;
        const bool rejected = state == rejected_pending;
        const int64_t amount = offer->get_value_of_offer_to_selling_team(false);
        int32_t answer = 0; // 1 accept, -1 reject
        switch (policy) {
        case accept_all_policy:
            answer = open || accepted ? 1 : 0;
            break;
        case accept_at_least_policy:
            answer = (open || accepted) && amount >= asking_price ? 1 : 0;
            break;
        case accept_at_least_else_reject_policy:
            // Each answerable offer gets an answer here, and a pending mark can turn: at a limit
            // of 500 an offer of 450 gives -1 even if it was marked accepted. The plain accept
            // policy above would leave that offer alone.
            answer = open || accepted || rejected ? (amount >= asking_price ? 1 : -1) : 0;
            break;
        case reject_all_policy:
            answer = open || rejected ? -1 : 0;
            break;
        case reject_at_most_policy:
            // The limit itself is rejected: with 500, offers of 500 and 400 are turned down and
            // 501 stays open for the manager to answer.
            answer = (open || rejected) && amount <= asking_price ? -1 : 0;
            break;
        case accept_above_else_reject_policy:
            answer = open || accepted || rejected ? (amount > asking_price ? 1 : -1) : 0;
            break;
        default:
            break;
        }
        if (answer > 0) {
            // The commit pass leaves just a mark on the offer; the real pass lets the market carry
            // out the answer.
            if (for_real)
                transfers->accept_offer(offer, 0);
            else
                offer->set_state(accepted_pending);
        } else if (answer < 0) {
            if (for_real)
                transfers->reject_offer(offer, 0);
            else
                offer->set_state(rejected_pending);
        }
    }
}

// ---- the stream

bool TRANSFER_OFFER_EDIT_SESSION::write(DATA_STREAM &s) const
{
    // The owner, answer_state and holding_team are not written by this method; read() works out
    // the holding team again. The field order must match read().
    return context.write(s) && current_state.write(s) && submitted_state.write(s) && s.write_char(opened_by_number) &&
           s.write_long(news_serial) && s.write_char(mode) && s.write_char(not_found) &&
           s.write_char(exchange_pick_pending) && s.write_char(club_pick_pending);
}

bool TRANSFER_OFFER_EDIT_SESSION::read(DATA_STREAM &s)
{
    if (!context.read(s) || !current_state.read(s) || !submitted_state.read(s) || !s.read_char(opened_by_number) ||
        !s.read_long(news_serial) || !s.read_char(mode) || !s.read_char(not_found) ||
        !s.read_char(exchange_pick_pending) || !s.read_char(club_pick_pending))
        return false;
    // Derived from the person and team just read, so it has to follow a complete read. A stream
    // that fails returns earlier and leaves the old holding team beside partly replaced fields.
    holding_team = TRANSFER_OFFER::get_holding_team_for(context.person, context.team,
                                                        TRANSFER_OFFER_STATE::transfer_kind);
    return true;
}

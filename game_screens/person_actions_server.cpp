// The game side of the person action menu: the action flags, the data the menu is built
// from, and the requests its actions send.
#include "game_screens/person_actions.h"

#include "competitions/squad_selection_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/injury.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/player_injury.h"
#include "foundation/array.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/qv_date.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/client_window.h"
#include "game/game.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/release_edit_sessions.h"
#include "managers/edit_sessions/squad_edit_sessions.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/human_managers/recent_items_manager.h"
#include "managers/human_shortlist.h"
#include "managers/morale/morale_manager.h"
#include "managers/people/injury_manager.h"
#include "managers/people/regeneration_manager.h"
#include "managers/people/regeneration_records.h"
#include "managers/people/retirement_checks.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "screen_framework/screen_server.h"

#include <limits>

namespace {

namespace flag = person_action_flags;
namespace codes = person_action_requests;

// Compared with the client window's current screen in write_compare_list and with the requesting
// screen in the release case.
constexpr uint32_t person_screen = 12;
constexpr uint32_t transfer_offer_screen = 19;
// An exclusive limit: 2,999 days left are still compensated, while 3,000 or more give zero, as
// does a contract already past its end.
constexpr int32_t longest_compensated_days = 3000;
// Offer kinds and states the flags look at.
constexpr uint8_t national_offer_kind = 0;
// This kind is also in offer_kinds_to_count, which is what lets step 7 of compute_actions tell "a
// trial and nothing else" from a wider choice.
constexpr uint8_t trial_offer_kind = 4;
// An open offer of this kind gets neither the change nor the withdraw bit in step 10.
constexpr uint8_t draft_offer_kind = 8;
// The kinds step 7 tries one by one. The national kind is left out because step 10 tests it
// separately against the manager's national team.
constexpr uint8_t offer_kinds_to_count[] = {1, 3, 4, 5, 6, 7};
// While one of the person's offers is in this state, neither a new contract nor an offer to clubs
// is available for him.
constexpr uint8_t state_awaiting_person = 19;
// The national sides with an age limit.
constexpr int32_t under_23_kind = 9;
// Both age limits include the age itself: 21 still fits this side and 23 still fits the one above.
constexpr int32_t under_21_kind = 10;
// Step 12 does not count a contract of this kind as belonging to the club, so a player on one gets
// no staff reports or statements from it.
constexpr uint8_t trial_contract_kind = 2;
// The two keys under which exchange_player passes record indexes to the transfer offer screen.
constexpr uint32_t property_person = 0x70657273u; // 'pers'
constexpr uint32_t property_team = 0x7465616Du;   // 'team'

// Null goes in and comes out as null, so callers can chain it onto a team that may be absent. The
// owner may be a club or a nation; callers that need one of them cast the result and handle a
// null.
TEAM_CONTAINER *club_of(const TEAM_BASE *team)
{
    return team ? team->get_owner() : nullptr;
}

// A missing team and a side that is not a TEAM both count as reputation 0, since dynamic_cast
// gives null for either.
int16_t reputation_of(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

// A null club or a null manager gives false, so a club without a manager is not taken for one run
// by a null human.
bool managed_by(const TEAM_CONTAINER *club, const HUMAN_NON_PLAYER *human)
{
    return club && human && club->get_manager() == human;
}

// A league allocation wins over the contract's first team. The result can differ from the side he
// currently plays for, and it is null when he has neither.
TEAM_BASE *contract_team_of(const PERSON *person)
{
    TEAM_BASE *team = person->get_league_allocated_team();
    return team ? team : person->get_contract_first_team();
}

// The person holds offer ids, not offers, so each id is looked up in the transfer manager and ids
// that no longer resolve are skipped. Without a manager or a list the answer is no.
bool has_offer_in_state(const PERSON *person, uint8_t state)
{
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    const PERSON::OFFER_LIST *offers = person->get_transfer_offer_list();
    if (!transfers || !offers)
        return false;
    for (int32_t i = 0; i < offers->get_count(); ++i) {
        const TRANSFER_OFFER *offer = transfers->get_transfer_offer(offers->get(i));
        if (offer && offer->get_state() == state)
            return true;
    }
    return false;
}

// One of his sides is a draft side (kinds 4 to 8).
bool is_in_draft_team(const PERSON *person)
{
    // Checks his club side and his national side alike; a missing one is skipped.
    for (const TEAM_BASE *team : {person->get_club_team(), person->get_national_team()})
        if (team && team->get_kind() >= 4 && team->get_kind() <= 8)
            return true;
    return false;
}

// The player bit is removed first, so a man who both plays and holds a staff role is judged on the
// role alone. With that bit gone a plain player has none of the listed roles.
bool is_board_job(uint8_t job)
{
    const uint8_t role = uint8_t(job & ~job_codes::player);
    return (role >= 4 && role <= 11) || (role >= 22 && role <= 25);
}

bool holds_contract_of_kind(PERSON *person, uint8_t kind)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    // The null test sits in the loop condition, so someone who is not an actual person drops
    // straight through to false.
    for (int32_t i = 0; actual && i < actual->get_contract_count(); ++i) {
        const CONTRACT *contract = actual->get_contract(i);
        if (contract && contract->get_contract_kind() == kind)
            return true;
    }
    return false;
}

bool can_offer_to_clubs(PERSON *person)
{
    // The league contract is excluded here because this test is about players who can be offered
    // by the club itself; step 5 of compute_actions adds the condition that the manager runs the
    // contract club.
    return PERSON::as_actual_player(person) && !has_offer_in_state(person, state_awaiting_person) &&
           !person->get_league_contract();
}

// A player with no staff role and no loan contract, whose club has a link to a club that
// takes its players on loan (a link with both of its bytes clear).
bool can_loan_out(PERSON *person)
{
    if (!PERSON::as_actual_player(person) || job_has_staff_role(person->get_club_job()) ||
        holds_contract_of_kind(person, contract_kinds::loan))
        return false;
    // The links are read from the club that holds his contract, not from the side he plays for
    // now. An owner that is not a CLUB casts to null and the loop does not start.
    const CLUB *club = dynamic_cast<const CLUB *>(club_of(contract_team_of(person)));
    for (int8_t i = 0; club && i < club->get_club_link_count(); ++i) {
        const CLUB_LINK *link = club->get_club_link(i);
        if (link && link->values[0] == 0 && link->values[1] == 0)
            return true;
    }
    return false;
}

// Whether he may be talked out of a retirement he announced: not once it is due or a
// reconsideration is recorded; then his own attributes decide.
bool can_be_persuaded_to_stay(const PERSON *person)
{
    // Without a regeneration manager no reconsideration can be found, so that condition falls away
    // and the other tests decide.
    const REGENERATION_MANAGER *regeneration = get_regeneration_manager();
    if (!(person->get_flags() & person_flags::retirement_announced) || is_retirement_due(person) ||
        (regeneration && regeneration->find_reconsideration(person)))
        return false;
    return person->passes_retirement_attribute_test();
}

// He may join the team's club without a transfer: no contract, or one without an end.
bool can_approach_out_of_contract(const PERSON *person)
{
    // A date value of zero stands for "no end date" here, so such a contract is treated like
    // having none.
    const CONTRACT *contract = person->get_main_contract();
    return !contract || contract->get_end_date().get_value() == 0;
}

bool can_play_for_national_team(PERSON *player, const TEAM_BASE *team)
{
    // The team must belong to a nation; a club side gives null here and so a refusal.
    const NATION *nation = dynamic_cast<const NATION *>(club_of(team));
    // A second nationality counts as much as the first one.
    if (!nation || (player->get_nationality() != nation && !player->has_other_nationality(nation)))
        return false;
    const int32_t age = player->get_age(nullptr);
    // A 22-year-old fails here but passes the under-23 test below, and sides of other kinds have
    // no age limit.
    if (team->get_kind() == under_21_kind)
        return age <= 21;
    if (team->get_kind() == under_23_kind)
        return age <= 23;
    return true;
}

// His first injury that rehabilitation treats; -1 none.
int32_t get_rehab_injury(const ACTUAL_PLAYER *player)
{
    // Returns the position in his injury list rather than the injury, because that index is also
    // sent to the client by write_person_actions_data. A null player skips the loop and gives -1.
    for (int32_t i = 0; player && i < player->get_injury_count(); ++i) {
        const PLAYER_INJURY *injury = player->get_injury(i);
        // Callers rely on this check: an index other than -1 means that both the entry and its
        // INJURY record exist.
        if (injury && injury->get_injury() && injury->get_injury()->can_recur != 0)
            return i;
    }
    return -1;
}

// An offer of the team that is still open.
TRANSFER_OFFER *find_open_offer(const PERSON *person, const TEAM_BASE *team)
{
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    TRANSFER_OFFER *offer = transfers && team ? transfers->find_offer(person, team) : nullptr;
    // A closed offer is treated as no offer at all, which lets step 7 allow a fresh bid after an
    // earlier one has ended.
    return offer && !offer->is_closed() ? offer : nullptr;
}

// Everything the flags decide, and what the action data sends with them.
struct ACTION_STATE
{
    // The extra fields have meaning only together with their flag: the squad fields with
    // squad_moves, the draft fields with draft_pick, the session with exchange. The pointers are
    // borrowed and nobody frees them through this struct.
    uint32_t flags = 0;
    TRANSFER_OFFER *offer = nullptr;
    TEAM_BASE *offer_team = nullptr;
    TEAM_CONTAINER *squad_club = nullptr;
    int32_t squad_kind = 0;
    TRANSFER_OFFER_EDIT_SESSION *exchange_session = nullptr;
    uint8_t draft_valid = 0;
    // Describes the broken squad limit and is read only when draft_valid is 0.
    SQUAD_SELECTION_RULE draft_rule;
};

// Looks up the manager's offer session stored under the exchange key. A missing manager, a missing
// session or one of another type all come back as null.
TRANSFER_OFFER_EDIT_SESSION *find_exchange_session(HUMAN_NON_PLAYER *human)
{
    const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    EDIT_SESSION *session = sessions ? sessions->find_edit_session(human, TRANSFER_OFFER_EDIT_SESSION::type,
                                                                     TRANSFER_OFFER_EDIT_SESSION::exchange_pick_key, -1)
                                     : nullptr;
    return dynamic_cast<TRANSFER_OFFER_EDIT_SESSION *>(session);
}

// The steps run in order; later ones clear bits that earlier ones set.
ACTION_STATE compute_actions(PERSON *person, HUMAN_NON_PLAYER *human)
{
    // Needs both arguments non-null. Where a grant is placed matters: a man without a contract
    // gains approach in step 16, and step 18 takes it away again if he is in a draft side, while
    // draft_pick is set in step 19 and so survives. A new grant placed after step 18 escapes its
    // clearing.
    ACTION_STATE state;
    // An alias into the returned struct, so each change to flags below lands in the result.
    uint32_t &flags = state.flags;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    TEAM_BASE *club_team = human->get_club_team();
    TEAM_BASE *national_team = human->get_national_team();
    // His current side and the side of his contract are kept apart, because they can belong to
    // different clubs and then give different managers different actions.
    TEAM_BASE *person_team = person->get_club_team();
    TEAM_CONTAINER *person_club = club_of(person_team);
    const uint8_t job = person->get_club_job();
    ACTUAL_PLAYER *actual_player = PERSON::as_actual_player(person);
    const bool actual = PERSON::as_actual_person(person) != nullptr;
    const bool human_person = person->is_human();

    // 1: an offer of his still open.
    state.offer = find_open_offer(person, club_team);
    // The club's offer is looked for first and the national team's only if there is none.
    // withdraw_bid searches in the same order, so menu and request agree on the offer meant.
    state.offer_team = state.offer ? club_team : nullptr;
    if (!state.offer) {
        state.offer = find_open_offer(person, national_team);
        state.offer_team = state.offer ? national_team : nullptr;
    }
    // 2
    if (person_team && job_is_player(job) && managed_by(person_club, human) && person_club->get_team_count() > 1) {
        // A plain assignment works because no earlier step sets a bit; a step added before this
        // one would lose its flags.
        flags = flag::squad_moves;
        state.squad_club = person_club;
        state.squad_kind = person_team->get_kind();
    }
    TEAM_BASE *contract_team = contract_team_of(person);
    TEAM_CONTAINER *contract_club = club_of(contract_team);
    // True when this manager runs the club that holds the contract of an actual person who is not
    // himself a human manager. Steps 3 and 5 depend on it.
    const bool his_contract = contract_team && actual && !human_person && managed_by(contract_club, human);
    // 3
    if (his_contract) {
        // An offer that waits for the person's answer blocks a second contract offer.
        if (!has_offer_in_state(person, state_awaiting_person))
            flags |= flag::new_contract;
        if (transfers && transfers->can_release(person, human, true))
            flags |= flag::release;
    }
    // 4
    if (transfers && club_team && transfers->can_terminate_loan(person, club_of(club_team), human))
        flags |= flag::end_loan;
    // 5
    if (his_contract && job_is_player(job)) {
        flags |= flag::contract_club;
        if (!has_offer_in_state(person, state_awaiting_person))
            flags |= flag::new_contract;
        // Moving between squads needs at least two sides. If step 2 already filled the squad
        // fields, the contract club replaces them here.
        if (contract_club->get_team_count() > 1) {
            state.squad_club = contract_club;
            flags |= flag::squad_moves;
            const TEAM_BASE *holding = contract_club->find_team_of_person(person);
            // Kind 0 is sent when no side of the contract club holds him at the moment.
            state.squad_kind = holding ? holding->get_kind() : 0;
        }
        if (can_offer_to_clubs(person))
            flags |= flag::offer_to_clubs;
        if (can_loan_out(person))
            flags |= flag::loan_out;
    }
    // Rehabilitation: a treatable injury of a player whose contract club he manages.
    if (actual_player && contract_team && managed_by(contract_club, human) && get_rehab_injury(actual_player) != -1)
        flags |= flag::rehabilitation;
    // 6
    if (human_person && person != human)
        flags |= flag::send_message;
    // 7
    if (!state.offer && club_team && transfers) {
        // Counts the kinds of offer allowed. If kind 4 alone passes, the count is 1 and the menu
        // offers just the trial; if kinds 1 and 4 pass, it is 2 and the full offer is shown; if
        // kind 3 alone passes, the count is 1 but the trial test fails, so again the full offer is
        // shown.
        int32_t allowed = 0;
        for (uint8_t kind : offer_kinds_to_count)
            if (transfers->can_make_offer(club_team, person, kind))
                ++allowed;
        if (allowed == 1 && transfers->can_make_offer(club_team, person, trial_offer_kind))
            flags |= flag::trial_only;
        else if (allowed != 0)
            flags |= flag::club_offer;
    }
    // 8
    if (actual_player && club_team && club_team != person->get_contract_first_team() &&
        club_team != person->get_league_allocated_team()) {
        // Sets exactly one of the two bits, so the menu does not show adding and removing
        // together.
        flags |= is_person_shortlisted_by_human(person, human) ? flag::remove_from_shortlist : flag::add_to_shortlist;
        // A report already requested for this club is not offered again.
        if (!is_person_scout_requested(person, dynamic_cast<const CLUB *>(club_of(club_team))))
            flags |= flag::scout_report;
    }
    // 9
    if (person_team && managed_by(person_club, human)) {
        // Uses the contract with his present side. Talks need a happiness value that is not zero
        // in one of the two fields, and at least one answer open to him.
        const CONTRACT *contract = person->get_contract_with(person_team);
        if (contract && (contract->get_happiness_low() || contract->get_happiness_high()) &&
            MORALE_MANAGER::get_talks_answers(person, person_team) != 0)
            flags |= flag::hold_talks;
    }
    // 10
    if (state.offer) {
        // With no club team this whole block is skipped, even if the open offer came from the
        // national team.
        if (club_team && state.offer->get_kind() != draft_offer_kind) {
            const uint8_t offer_state = state.offer->get_state();
            // A registered offer can be changed freely, but one under negotiation only while he
            // has a contract first team. Without one, just the withdrawal remains.
            if (offer_state == offer_states::registered ||
                (offer_state == offer_states::negotiating && person->get_contract_first_team()))
                flags |= flag::change_bid;
            flags |= flag::withdraw_bid;
        }
    } else if (national_team && transfers && transfers->can_make_offer(national_team, person, national_offer_kind)) {
        // Reached only when neither of the manager's teams has an open offer for him.
        flags |= flag::national_offer;
    }
    // 11
    if (human->in_game && !human_person)
        flags |= flag::notes;
    // 12
    if (person_club && club_team && job_is_player(job)) {
        const CONTRACT *contract = person->get_contract_with(club_team);
        // Besides a contract of another kind than trial, he must be playing for the same club now.
        // A player whose contract is with this club but whose side belongs to another gets none of
        // these bits.
        if (contract && contract->get_contract_kind() != trial_contract_kind && club_of(club_team) == person_club) {
            // coach_report and press_statement test this bit before they act, so a change to these
            // conditions also changes which of those requests are accepted.
            flags |= flag::staff_reports;
            if (actual_player)
                flags |= flag::actual_player;
            // Needs at least one statement that can be made about him now.
            if (MORALE_MANAGER::get_feedback_options(person) != 0)
                flags |= flag::statement;
        }
    }
    // 13
    const bool retiring = (person->get_flags() & person_flags::retirement_announced) != 0;
    // Records the announcement itself; step 14 adds what can still be done about it.
    if (retiring)
        flags |= flag::retiring;
    // 14
    if (actual_player) {
        const REGENERATION_MANAGER *regeneration = get_regeneration_manager();
        const RETIREMENT_CONSIDERATION *reconsideration =
            regeneration ? regeneration->find_reconsideration(person) : nullptr;
        // This bit and the next cannot both be set, because the helper refuses once a
        // reconsideration is recorded.
        if (can_be_persuaded_to_stay(person))
            flags |= flag::can_persuade;
        if (reconsideration)
            flags |= flag::reconsideration_recorded;
        if (is_retirement_due(person))
            flags |= flag::retirement_due;
        const DATABASE *database = get_database();
        // Without a database today becomes 0, and then each non-zero answer date counts as still
        // to come.
        const uint32_t today = database ? QV_SHORT_DATE(database->get_current_date()).get_value() : 0;
        // The comparison is strict: an answer dated today is no longer pending, one dated tomorrow
        // is.
        if (retiring && reconsideration && reconsideration->answer_date.get_value() > today)
            flags |= flag::reconsideration_pending;
    }
    // 15: his club's own player put into the manager's open offer as a part-exchange.
    if (club_team && actual_player && transfers) {
        TRANSFER_OFFER_EDIT_SESSION *session = find_exchange_session(human);
        // A player counts as the club's own either through the contract club or through a league
        // contract allocated to it.
        const TEAM_CONTAINER *holder = person->get_contract_club();
        const CONTRACT *league = person->get_league_contract();
        const TEAM_CONTAINER *own = club_of(club_team);
        if (session && (holder == own || (league && league->get_allocated_club() == own)) &&
            transfers->can_offer_player_in_exchange(club_team, person, session->get_holding_team())) {
            flags |= flag::exchange;
            // Set in the same place as the flag, so whoever sees the exchange bit can use the
            // session without a null check.
            state.exchange_session = session;
        }
    }
    // 16
    if (!actual_player && PERSON::as_actual_non_player(person)) {
        // Non-players are not bought with a club offer; whatever step 7 allowed is taken back and
        // the approach is the way to them.
        flags &= ~flag::club_offer;
        // A manager who has a side is open to an approach only if its reputation is below 60
        // percent of the asking side's. With 10,000 on the asking side, one at a side of 5,900 can
        // be approached and one at 6,100 cannot. Chairmen, directors and human managers are
        // excluded outright.
        if (club_team && !human_person && person_team != club_team && !job_is_chairman(job) &&
            !job_is_director(job) &&
            (!job_is_manager(job) || !person_team ||
             double(reputation_of(person_team)) < 0.6 * double(reputation_of(club_team))))
            flags |= flag::approach;
    } else if (actual_player && club_team && !human_person && person->get_contract_first_team() != club_team &&
               transfers) {
        // The call needs places for its results, but just its yes or no matters here.
        uint8_t route = 0;
        QV_SHORT_DATE end_date;
        int32_t compensation = 0;
        const bool free_transfer =
            transfers->can_approach_for_free_transfer(person, club_team, route, end_date, compensation);
        const bool out_of_contract = can_approach_out_of_contract(person);
        if (free_transfer || out_of_contract) {
            // Without a contract or an end date the approach replaces the offer. If he merely
            // qualifies for a free transfer, the club offer stays and both ways are open.
            if (out_of_contract)
                flags &= ~flag::club_offer;
            flags |= flag::approach;
        }
    }
    // 17
    if (person->get_national_team() && job_is_manager(person->get_national_job()))
        flags &= ~(flag::approach | flag::trial_only);
    else if (is_board_job(job) || is_board_job(person->get_national_job()))
        flags &= ~(flag::approach | flag::trial_only | flag::club_offer);
    // 18
    if (is_in_draft_team(person))
        flags &= ~(flag::club_offer | flag::national_offer | flag::new_contract | flag::withdraw_bid |
                   flag::change_bid | flag::exchange | flag::approach | flag::trial_only);
    // 19
    if (transfers && club_team && transfers->find_draft_pick(club_team, person, nullptr, nullptr, nullptr, nullptr)) {
        // Set after step 18 has cleared the other offers, so a draft side player can still be
        // picked.
        flags |= flag::draft_pick;
        // A pick that would break the squad rules keeps its flag but is marked invalid, and the
        // rule filled in here tells the client why. pick_from_draft refuses it.
        state.draft_valid = transfers->check_squad_limits_for_move(club_team, nullptr, PERSON::as_player(person),
                                                                   &state.draft_rule)
                                ? 1
                                : 0;
    }
    // 20
    if (person->is_player())
        flags |= flag::compare;
    return state;
}

// The recently viewed persons of the manager, less the last while he looks at the person
// screen (that one is the person himself).
bool write_compare_list(MESSAGE &message, HUMAN_NON_PLAYER *human)
{
    RECENT_ITEMS_MANAGER *recent = get_recent_items_manager();
    const RECENT_ITEM_LIST *items = recent ? recent->get_items(human, recent_item_types::person) : nullptr;
    int32_t count = items ? items->get_count() : 0;
    const GAME *game = get_game();
    const CLIENT_WINDOW *window = game ? game->get_client_window(human) : nullptr;
    // Shortening the count drops the last item. Five recent persons seen from the person screen
    // give a count of 4, and items 0 to 3 are written.
    if (count > 0 && window && window->get_screen_id() == person_screen)
        --count;
    // The count goes out before the entries, so the loop below has to write exactly one entry per
    // item.
    if (!message.write_short(int16_t(count)))
        return false;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    for (int32_t i = 0; i < count; ++i) {
        const RECENT_ITEM *item = items->get(i);
        PERSON *person = nullptr;
        // The index is checked against the table's present size. A person who cannot be found
        // still gets an entry, with a null person and 0 as the player byte, which keeps the count
        // true.
        if (item && persons && item->index >= 0 && item->index < persons->get_count())
            person = dynamic_cast<PERSON *>(persons->get_record(item->index));
        if (!database || !database->write_person_reference(person, message, 0) ||
            !message.write_char(uint8_t(person && person->is_player() ? 1 : 0)))
            return false;
    }
    return true;
}

// The flags are written first and tell the reader which optional blocks follow. The blocks must
// stay in the order compare, squad moves, draft pick, exchange, because nothing else in the
// message marks where each one starts.
bool write_state(const ACTION_STATE &state, PERSON *person, MESSAGE &message, HUMAN_NON_PLAYER *human)
{
    const DATABASE *database = get_database();
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    uint8_t reason = 0;
    // The reason is put back to 0 unless the move really is blocked, so a value left behind by the
    // call does not reach the client.
    if (!transfers || !transfers->is_move_blocked(person, human->get_club_team(), &reason))
        reason = 0;
    if (!database || !message.write_long(int32_t(state.flags)) || !message.write_long(0) ||
        !message.write_char(reason))
        return false;
    if ((state.flags & flag::compare) && !write_compare_list(message, human))
        return false;
    if (state.flags & flag::squad_moves) {
        const TEAM_CONTAINER *club = state.squad_club;
        const int8_t teams = club ? club->get_team_count() : 0;
        if (!DATABASE::write_team_container_reference(club, message) || !message.write_long(state.squad_kind) ||
            !message.write_char(uint8_t(teams)))
            return false;
        // Writes one value per side, with 0 for an empty slot, so that the number of values
        // matches the count just written.
        for (int8_t i = 0; i < teams; ++i) {
            const TEAM_BASE *team = club->get_team(i);
            if (!message.write_long(team ? team->get_kind() : 0))
                return false;
        }
    }
    if (state.flags & flag::draft_pick) {
        if (!message.write_char(state.draft_valid))
            return false;
        // The three rule fields follow only after a 0 byte; a reader has to look at that byte
        // before reading on.
        if (!state.draft_valid &&
            (!message.write_char(state.draft_rule.kind) || !message.write_char(uint8_t(state.draft_rule.direction)) ||
             !message.write_long(state.draft_rule.limit)))
            return false;
    }
    if (state.flags & flag::exchange) {
        // The session is set whenever the exchange bit is. The person in its context is the one
        // the offer is for, not the one to be given in exchange.
        PERSON *target = state.exchange_session->get_context().person;
        const TEAM_BASE *team = target ? contract_team_of(target) : nullptr;
        if (!database->write_person_reference(target, message, 0) ||
            !DATABASE::write_team_reference(team, message, 0, false))
            return false;
    }
    return true;
}

// The list has no count; a null person reference ends it.
bool write_staff(MESSAGE &message, const ARRAY<PERSON *, int32_t> &staff)
{
    const DATABASE *database = get_database();
    if (!database)
        return false;
    for (int32_t i = 0; i < staff.get_count(); ++i)
        if (PERSON *person = staff.get(i))
            if (!database->write_person_reference(person, message, 0))
                return false;
    return database->write_person_reference(nullptr, message, 0);
}

ACTUAL_PERSON *actual_of(PERSON *person)
{
    return PERSON::as_actual_person(person);
}

// The person is shortlisted by the manager's club: both sides of the approach.
void note_approach(PERSON *person, HUMAN_NON_PLAYER *human)
{
    // A manager without a club team, or whose team is owned by a nation, leaves no trace here.
    CLUB *club = dynamic_cast<CLUB *>(club_of(human->get_club_team()));
    ACTUAL_PERSON *actual = actual_of(person);
    if (!club || !actual)
        return;
    // The two records mirror each other: the person remembers the club and the club remembers the
    // person. Change them together.
    actual->add_approaching_club(club);
    club->add_approached_person(person);
}

// Tells the client that the request for this person has been dealt with. If the reply cannot be
// built, nothing is sent.
void send_done(GAME &game, const PERSON *person, const SELECT_SCREEN_INFO &request)
{
    const DATABASE *database = get_database();
    QVOS_MSG reply;
    if (database && SCREEN_SERVER::start_reply(reply, codes::done_reply, request) &&
        database->write_person_reference(person, reply, 0)) {
        // The answer goes out through the server named in the request, or through the game itself
        // when there is none.
        PROCESS *server = request.server ? request.server : &game;
        server->send(reply, process_ids::screen_client_manager, request.connection);
    }
}

void send_reply(GAME &game, MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    PROCESS *server = request.server ? request.server : &game;
    server->send(reply, process_ids::screen_client_manager, request.connection);
}

void move_to_squad(GAME &game, MESSAGE &message, PERSON *person, HUMAN_NON_PLAYER *human)
{
    DATABASE *database = get_database();
    TEAM_CONTAINER *club = nullptr;
    int32_t kind = 0;
    // The person reference has already been read by the handler, so the club and the kind come
    // next in the message, in this order. If they cannot be read, nothing is moved.
    if (!database || !database->read_team_container_reference(club, message) || !message.read_long(kind))
        return;
    // Only a club the flags offer moves for: his own, and one with more than one side.
    const ACTION_STATE state = compute_actions(person, human);
    // The client names the target by club and kind of side; a kind the club does not have gives
    // null and no move.
    TEAM_BASE *team = club ? club->get_team_of_kind(kind) : nullptr;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // The club from the message must be the very one compute_actions found, and the refusal test
    // runs before a session is created.
    if ((state.flags & flag::squad_moves) && club == state.squad_club && team && sessions &&
        !SET_PLAYER_SQUAD_EDIT_SESSION::get_refusal(human, person, team)) {
        auto *session = new (std::nothrow) SET_PLAYER_SQUAD_EDIT_SESSION(human, person, team);
        if (session) {
            session->owner = human;
            // After the commit this function neither uses nor deletes the session.
            sessions->commit_edit_session(session, false, false, false);
        }
    }
    // Sent even when the move was refused.
    game.send_screen_message(game_server_codes::refresh, 0, nullptr, human);
}

void withdraw_bid(GAME &game, PERSON *person, HUMAN_NON_PLAYER *human)
{
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    TEAM_BASE *team = human->get_club_team();
    TRANSFER_OFFER *offer = find_open_offer(person, team);
    if (!offer) {
        // Falls back to the national team, and team must change along with the offer because the
        // session below is created for it.
        team = human->get_national_team();
        offer = find_open_offer(person, team);
    }
    if (!offer || !transfers || !sessions)
        return;
    transfers->send_offer_rejected_news(offer, 0, false);
    auto *session = new (std::nothrow)
        TRANSFER_OFFER_EDIT_SESSION(human, team, person, -1, offer->get_offer_id(), -1, 0);
    const char *refusal = nullptr;
    // Only a session that accepts the cancellation is committed. Otherwise it was not handed over
    // and is deleted here; deleting null after a failed allocation does nothing.
    if (session && session->submit(TRANSFER_OFFER_STATE::cancel_action, refusal))
        sessions->commit_edit_session(session, false, false, false);
    else
        delete session;
    game.send_screen_message(game_server_codes::refresh, 0, nullptr, human);
}

void exchange_player(GAME &game, PERSON *person, HUMAN_NON_PLAYER *human, const SELECT_SCREEN_INFO &request)
{
    // The flags are worked out anew, because the state may have changed since the menu was drawn.
    // This also finds the session to use.
    const ACTION_STATE state = compute_actions(person, human);
    TRANSFER_OFFER_EDIT_SESSION *session = state.exchange_session;
    if (!(state.flags & flag::exchange) || !session)
        return;
    // Adds the player to the offer being edited without committing it; the manager goes on with
    // that offer on its own screen.
    session->add_pending_exchange_person(person);
    const PERSON *target = session->get_context().person;
    const TEAM_BASE *team = session->get_context().team;
    PROPERTY_LIST properties;
    // A missing person or team is passed as index -1.
    properties.set_value(property_person, TYPED_VALUE::construct_long(target ? target->get_index() : -1));
    properties.set_value(property_team, TYPED_VALUE::construct_long(team ? team->get_index() : -1));
    game.send_property_message(request, int32_t(transfer_offer_screen), properties);
}

void pick_from_draft(PERSON *person, HUMAN_NON_PLAYER *human)
{
    // Only a pick the club holds now and that keeps its squad within the rules.
    const ACTION_STATE state = compute_actions(person, human);
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!(state.flags & flag::draft_pick) || !state.draft_valid || !sessions)
        return;
    // The club team cannot be null here, since step 19 sets draft_pick only for a manager who has
    // one.
    auto *session = new (std::nothrow) TRANSFER_OFFER_EDIT_SESSION(human->get_club_team(), person);
    if (!session)
        return;
    session->owner = human;
    // The pick has to be entered in the session before the commit that follows.
    session->submit_draft_pick();
    sessions->commit_edit_session(session, false, false, false);
}

void scout_player(PERSON *person, HUMAN_NON_PLAYER *human)
{
    SCOUT_MANAGER *scouts = get_scout_manager();
    CLUB *club = dynamic_cast<CLUB *>(club_of(human->get_club_team()));
    if (scouts && club)
        scouts->request_person_scouting(person, club, nullptr);
    // The steps after this need both a club and an actual person; the scouting request above needs
    // only the club.
    if (!club || !actual_of(person))
        return;
    note_approach(person, human);
    if (scouts)
        scouts->add_person_to_shortlist(person, human);
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    // The search for buyers is started for actual players and not for staff.
    if (shortlists && PERSON::as_actual_player(person))
        shortlists->find_buyers_for_person(person, nullptr, -1);
}

void coach_report(MESSAGE &message, PERSON *person, HUMAN_NON_PLAYER *human)
{
    DATABASE *database = get_database();
    PERSON *player = nullptr;
    PERSON *coach = nullptr;
    // The message names the player a second time, and he must be the same person the request was
    // opened with. The coach follows him in the message.
    if (!database || !database->read_person_reference(player, message) ||
        !database->read_person_reference(coach, message) || player != person)
        return;
    // Only on a player of his own club.
    if (compute_actions(person, human).flags & flag::staff_reports)
        PERSON_ACTIONS::request_coach_reports(human, player, coach);
}

void press_statement(MESSAGE &message, PERSON *person, HUMAN_NON_PLAYER *human)
{
    int32_t value = 0;
    if (!message.read_long(value))
        return;
    // One of the statements open to him now, about a player of his own club.
    const int32_t open = MORALE_MANAGER::get_feedback_options(person);
    MORALE_MANAGER *morale = get_morale_manager();
    if (morale && value != 0 && (value & ~open) == 0 && (compute_actions(person, human).flags & flag::staff_reports))
        morale->make_feedback_statement(person, uint8_t(value));
}

} // namespace

bool is_person_action_request(int32_t code)
{
    // Depends on squad_move being the lowest code and data the highest. A new code outside that
    // range is rejected before the handler's switch sees it.
    return code >= codes::squad_move && code <= codes::data;
}

uint32_t get_person_action_flags(PERSON *person, HUMAN_NON_PLAYER *human)
{
    // A missing person or manager gives 0, the same as no action available.
    return person && human ? compute_actions(person, human).flags : 0;
}

uint16_t get_callup_flags(PERSON *person, HUMAN_NON_PLAYER *human)
{
    TEAM_BASE *national = human ? human->get_national_team() : nullptr;
    // Call-ups are for the national team's manager and for actual players who fit that side by
    // nationality and age; everyone else gets 0.
    if (!PERSON::as_actual_player(person) || !national || !job_is_manager(human->get_national_job()) ||
        !can_play_for_national_team(person, national))
        return 0;
    const NATION *nation = dynamic_cast<const NATION *>(club_of(national));
    // One of these two bits is set in each result that is not 0: 0x2 on the nation's call-up list,
    // 0x1 not on it.
    uint16_t flags = nation && nation->is_on_callup_list(person) ? 0x2 : 0x1;
    const bool young = person->get_age(nullptr) <= 21;
    if (const TEAM_BASE *side = person->get_national_team()) {
        // A player aged 20 who is not on the list and has a side of kind 0 gets 0x1, 0x10 and
        // 0x80, together 0x91. If he is on the list and in a side of kind 10, he gets 0x2, 0x40
        // and 0x20, together 0x62.
        flags |= side->get_kind() == 0 ? 0x10 : 0x40;
        if (side->get_kind() == under_21_kind)
            flags |= 0x20;
        else if (young)
            flags |= 0x80;
    } else {
        // No national side yet: a player of 25 who is not on the list gets 0x1 and 0x4, together
        // 0x5, and one of 21 or less gets 0x8 as well.
        flags |= 0x4;
        if (young)
            flags |= 0x8;
    }
    return flags;
}

int32_t get_release_compensation(const PERSON *person)
{
    const DATABASE *database = get_database();
    const CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    if (!contract || !database)
        return 0;
    const QV_SHORT_DATE today(database->get_current_date());
    const int64_t days = contract->days_until_end(&today);
    // Contracts that are over and those with very long to run pay nothing, so the amount falls to
    // 0 at the limit instead of growing on.
    if (days < 0 || days >= longest_compensated_days)
        return 0;
    // Thousands of days of a large wage pass the 32-bit range.
    const int64_t amount = int64_t(contract->weekly_wage) * days / 7;
    // An amount above the 32-bit limit is cut to that limit rather than wrapping to a negative
    // number.
    return int32_t(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max()));
}

bool write_person_action_flags(PERSON *person, MESSAGE &message, HUMAN_NON_PLAYER *human)
{
    if (!person || !human)
        return false;
    return write_state(compute_actions(person, human), person, message, human);
}

bool write_callup_flags(PERSON *person, MESSAGE &message, HUMAN_NON_PLAYER *human)
{
    // The highest call-up bit is 0x80, so the cast to a signed short loses nothing.
    return message.write_short(int16_t(get_callup_flags(person, human)));
}

bool write_person_actions_data(MESSAGE &message, PERSON *person, HUMAN_NON_PLAYER *human)
{
    const DATABASE *database = get_database();
    if (!database || !person || !human)
        return false;
    TEAM_BASE *team = person->get_club_team();
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    // The fields are written strictly in this order, and the first write that fails stops the
    // rest. On false the message may be partly filled, and the handler then does not send it.
    if (!database->write_person_reference(person, message, 0) ||
        !DATABASE::write_team_reference(team, message, 0, false) || !message.write_char(person->get_club_job()) ||
        !DATABASE::write_record_reference_16(actual ? actual->get_birth_city() : nullptr, message) ||
        !write_person_action_flags(person, message, human) || !write_callup_flags(person, message, human) ||
        !message.write_long(MORALE_MANAGER::get_feedback_options(person)) ||
        !message.write_long(get_release_compensation(person)))
        return false;
    const bool player = person->is_player();
    if (!message.write_char(uint8_t(player ? 1 : 0)))
        return false;
    // For a non-player the message ends after the 0 byte.
    if (!player)
        return true;
    const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // A release of this person already committed by the manager. The release request makes the
    // same lookup before it creates one, so the keys must stay the same in both.
    const bool pending =
        sessions && sessions->find_committed_edit_session(human, FREE_TRANSFER_EDIT_SESSION::type, person->get_index(), -1);
    const ACTUAL_PLAYER *actual_player = PERSON::as_actual_player(person);
    const int32_t injury_index = get_rehab_injury(actual_player);
    int32_t shortest = 0;
    int32_t longest = 0;
    if (injury_index != -1) {
        // Needs no null checks, because get_rehab_injury returns an index only after testing the
        // entry and its injury.
        const INJURY *injury = actual_player->get_injury(injury_index)->get_injury();
        shortest = injury->base_days;
        // Base 10 and extra 5 would be sent as 10 and 15 days. Without a treatable injury both
        // stay 0 and the index is -1.
        longest = shortest + injury->extra_days;
    }
    if (!message.write_char(uint8_t(person->is_virtual() ? 1 : 0)) || !message.write_char(uint8_t(pending ? 1 : 0)) ||
        !message.write_long(injury_index) || !message.write_long(shortest) || !message.write_long(longest))
        return false;
    STEP_ARRAY<PERSON *, int32_t, 8> coaches;
    STEP_ARRAY<NON_PLAYER *, int32_t, 8> physios;
    // The staff come from the person's own club, not from the manager's.
    if (const TEAM_CONTAINER *club = club_of(team)) {
        club->collect_staff(coaches);
        // Physios are collected only for a CLUB; for a nation their list stays empty.
        if (const CLUB *own = dynamic_cast<const CLUB *>(club))
            own->collect_physio_staff(physios);
    }
    // Copied into an array of PERSON pointers because write_staff cannot take an array of the
    // derived type.
    STEP_ARRAY<PERSON *, int32_t, 8> physio_persons;
    for (int32_t i = 0; i < physios.get_count(); ++i)
        physio_persons.add(physios.get(i));
    // Both lists are written even when empty, and an empty one is just its closing null reference.
    return write_staff(message, coaches) && write_staff(message, physio_persons);
}

// False means the request was not taken: a foreign code, no readable person, or no manager behind
// the window. True means it was handled, even if the action itself was refused.
bool handle_person_action_request(GAME &game, MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    PERSON *person = nullptr;
    if (!is_person_action_request(request.request_code) || !database ||
        !database->read_person_reference(person, message) || !person)
        return false;
    // The manager is the window's own, never a person the request names.
    HUMAN_NON_PLAYER *human = game.get_human_for_client(request);
    if (!human)
        return false;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    SCOUT_MANAGER *scouts = get_scout_manager();
    switch (request.request_code) {
    case codes::data: {
        QVOS_MSG reply;
        // A reply that could not be completed is not sent, so the client does not get a cut-off
        // message.
        if (SCREEN_SERVER::start_reply(reply, codes::data_reply, request) &&
            write_person_actions_data(reply, person, human))
            send_reply(game, reply, request);
        break;
    }
    case codes::squad_move:
        move_to_squad(game, message, person, human);
        break;
    case codes::withdraw_bid:
        withdraw_bid(game, person, human);
        break;
    case codes::exchange:
        exchange_player(game, person, human, request);
        break;
    case codes::add_to_shortlist:
        if (scouts)
            scouts->add_person_to_shortlist(person, human);
        note_approach(person, human);
        break;
    case codes::draft_pick:
        pick_from_draft(person, human);
        break;
    case codes::rehabilitation:
        if (INJURY_MANAGER *injuries = get_injury_manager())
            if (compute_actions(person, human).flags & flag::rehabilitation)
                injuries->operate_on_player(PERSON::as_actual_player(person), nullptr);
        break;
    case codes::reconsider_retirement:
        if (REGENERATION_MANAGER *regeneration = get_regeneration_manager())
            regeneration->ask_to_reconsider_retirement(person);
        break;
    case codes::remove_from_shortlist:
        if (scouts)
            scouts->remove_person_from_shortlist(person, human);
        note_approach(person, human);
        break;
    case codes::scout_report:
        scout_player(person, human);
        break;
    case codes::coach_report:
        coach_report(message, person, human);
        break;
    case codes::press_statement:
        press_statement(message, person, human);
        break;
    case codes::release: {
        const char *refusal = nullptr;
        // A release already committed for this person is not created a second time, so a repeated
        // request has no further effect.
        if (!sessions || !sessions->find_committed_edit_session(human, FREE_TRANSFER_EDIT_SESSION::type,
                                                                  person->get_index(), -1))
            FREE_TRANSFER_EDIT_SESSION::create_and_commit(person, human, refusal);
        // The extra reply goes only to the person screen; requests from other screens get just the
        // common one at the end.
        if (request.screen_id == person_screen) {
            QVOS_MSG reply;
            if (SCREEN_SERVER::start_reply(reply, codes::release_reply, request))
                send_reply(game, reply, request);
        }
        break;
    }
    case codes::terminate_loan: {
        const char *refusal = nullptr;
        // The same guard against repeats as for the release, with the loan session's own type.
        if (!sessions || !sessions->find_committed_edit_session(human, TERMINATE_LOAN_EDIT_SESSION::type,
                                                                  person->get_index(), -1))
            TERMINATE_LOAN_EDIT_SESSION::create_and_commit(person, human, refusal);
        break;
    }
    default:
        break;
    }
    // Reached by every case of the switch, including refused actions and the data request, so the
    // client gets this answer after its specific reply, if there was one.
    send_done(game, person, request);
    return true;
}

// The transfer rules as the market applies them: which rules govern a team, the fee that
// binds a holding club, the small tests of transfer and league-body status, the human's
// offer form and the release clauses some associations give every player.
#include "managers/transfers/transfer_manager.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/club_draft_pick.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/relationship.h"
#include "foundation/number_clamp.h"
#include "managers/transfer_offer_info.h"
#include "managers/transfers/transfer_offer_state.h"

#include <algorithm>
#include <vector>

namespace {

// Where a binding minimum fee comes from, beside a contract clause's own kind.
constexpr uint8_t source_loan_option = 12;
constexpr uint8_t source_first_option = 13;
constexpr uint8_t source_buy_back = 14;
// Paired with an amount of -1 when nothing binds; get_minimum_fee writes both before it looks at
// anything, so a caller may read them even after a false return.
constexpr uint8_t no_source = 255;

// The restriction the form shows for a player on whom a first option is held already.
constexpr uint8_t first_option_restriction = 15;

// The team kinds of a draft group.
constexpr int32_t first_draft_team_kind = 4;
// Both ends count: kinds 4 to 8 give league rights in has_league_rights.
constexpr int32_t last_draft_team_kind = 8;

// Release clauses at the start of a game are this many times the player's value.
constexpr int64_t release_clause_multiple = 5;

ACTUAL_PLAYER *actual_player(const PERSON *person)
{
    return PERSON::as_actual_player(const_cast<PERSON *>(person));
}

// Null for a null container and for one that is not a club, so callers test the result instead of
// the container's type.
CLUB *club_of(const TEAM_CONTAINER *container)
{
    return dynamic_cast<CLUB *>(const_cast<TEAM_CONTAINER *>(container));
}

// His league-allocated team, else the first team of his contract club.
TEAM_BASE *holding_team_of(const PERSON *person)
{
    if (!person)
        return nullptr;
    // An allocation by the league goes before the contract, so a player placed with a team by his
    // league body is treated as held by that team, whoever his contract names.
    if (TEAM_BASE *allocated = person->get_league_allocated_team())
        return allocated;
    return person->get_contract_first_team();
}

// The rule group's own rules, without falling back to the market's.
const TRANSFER_RULES *own_rules_of(const NATION *nation)
{
    // Each link in the chain may be absent, and null then means "no rules of its own".
    // get_rules_for_team turns that into the market's default; add_release_clauses must not, or
    // clauses would be handed out under rules the nation never set.
    const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    return settings ? settings->get_transfer_rules() : nullptr;
}

bool has_close_season(const TRANSFER_RULES &rules)
{
    // One close-season window is enough; a missing window is passed over, and a set with no
    // windows answers false.
    for (int32_t i = 0; i < rules.get_window_count(); ++i) {
        const TRANSFER_WINDOW *window = rules.get_window(i);
        if (window && window->window_kind == window_kinds::close_season)
            return true;
    }
    return false;
}

// A link is open only when it names a club and both its values are zero. has_linked_club and
// setup_offer_form share this test, so the form lists just the links that made the player count as
// having a linked club.
bool is_open_link(const CLUB_LINK *link)
{
    return link && link->club && link->values[0] == 0 && link->values[1] == 0;
}

// Takes the amount when there is none yet or it is lower.
void offer_amount(int32_t candidate, uint8_t candidate_source, int32_t &amount, uint8_t &source)
{
    // A negative amount means "none yet" and has to be tested first, since no real fee is lower
    // than -1. On a tie the earlier source stays: with a clause of 2,000,000 in hand, an option at
    // 2,000,000 changes nothing.
    if (amount < 0 || candidate < amount) {
        amount = candidate;
        source = candidate_source;
    }
}

} // namespace

// The default may itself be unset, so the result is tested before use by both form methods below.
const TRANSFER_RULES *TRANSFER_MANAGER::get_rules_for_team(const TEAM_BASE *side) const
{
    const TRANSFER_RULES *rules = own_rules_of(side ? side->get_nation() : nullptr);
    return rules ? rules : default_rules;
}

// The lowest fee found wins and brings its source with it. With a release clause of 5,000,000 and
// a buy-back of 3,000,000 the answer is 3,000,000 from source 14; with a buy-back of 6,000,000 the
// clause stands and the source is the clause's own kind. The result is true for a fee of 0, which
// binds too.
bool TRANSFER_MANAGER::get_minimum_fee(const PERSON *person, const TEAM_BASE *buying_team, uint8_t &source,
                                       int32_t &amount) const
{
    source = no_source;
    amount = -1;
    const CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    if (!contract)
        return false;
    if (const CONTRACT_CLAUSE *clause = contract->get_cheapest_release_clause()) {
        amount = clause->value;
        source = clause->kind;
    }
    // Loan options, first options and buy-backs each belong to one buyer, so without a buyer only
    // the release clause can answer.
    if (!buying_team)
        return amount >= 0;
    // On loan at the buying club, the loan's option price is all that can bind.
    if (const auto *loan = dynamic_cast<const LOAN_CONTRACT *>(person->get_contract_with(buying_team))) {
        // A negative agreed fee means no option price. Let through, it would count as lower than
        // any release clause and wipe it out.
        if (loan->agreed_fee >= 0)
            offer_amount(loan->agreed_fee, source_loan_option, amount, source);
        return amount >= 0;
    }
    // The employer on the main contract is asked, not the league-allocated team, because options
    // and buy-backs are looked up on the club that holds the contract.
    CLUB *employer = club_of(contract->get_employer());
    if (!employer)
        return amount >= 0;
    // A first option held by the buyer settles the question; a buy-back is not looked at.
    if (const PLAYER_FIRST_OPTION_INFO *option = employer->find_first_option(person, buying_team)) {
        offer_amount(option->option_fee, source_first_option, amount, source);
        return amount >= 0;
    }
    if (const auto *buy_back =
            dynamic_cast<const PLAYER_BUY_BACK_INFO *>(employer->find_buy_back(person, buying_team)))
        offer_amount(buy_back->buy_back_fee, source_buy_back, amount, source);
    return amount >= 0;
}

// Compares the buyer's division with the league whose body holds the person. Someone held by no
// league body gives false, even when the team has no division either.
bool TRANSFER_MANAGER::is_same_league_body(const PERSON *person, const TEAM_BASE *team) const
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    const COMP *league = person ? person->get_league_body_comp() : nullptr;
    return league && side && side->get_division() == league;
}

bool TRANSFER_MANAGER::is_transferable_player(const PERSON *person) const
{
    return actual_player(person) && !person->has_agreed_move() && !person->get_league_contract();
}

// A club whose first team has no division is under no league's contracts and may deal; a missing
// club or a league body may not.
bool TRANSFER_MANAGER::league_allows_moves(const CLUB *club) const
{
    if (!club || club->is_league_body())
        return false;
    const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
    const COMP *league = first ? first->get_division() : nullptr;
    return !league || !(league->get_transfer_flags() & comp_flags::league_contracts);
}

bool TRANSFER_MANAGER::has_league_rights(const PERSON *person) const
{
    const int32_t count = person ? person->get_rights_team_count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const TEAM_BASE *team = person->get_rights_team(i);
        if (team && team->get_kind() >= first_draft_team_kind && team->get_kind() <= last_draft_team_kind)
            return true;
    }
    return false;
}

// Staff, including players who also hold a staff role, and players out on loan are turned away
// before any club is looked up.
bool TRANSFER_MANAGER::has_linked_club(const PERSON *person) const
{
    const ACTUAL_PLAYER *player = actual_player(person);
    if (!player || job_has_staff_role(person->get_club_job()) || player->is_on_loan())
        return false;
    const TEAM_BASE *holding = holding_team_of(person);
    const CLUB *club = holding ? holding->get_club() : nullptr;
    if (!club)
        return false;
    // Links are fetched by an 8-bit index, hence the cast.
    for (int32_t i = club->get_club_link_count() - 1; i >= 0; --i)
        if (is_open_link(club->get_club_link(static_cast<int8_t>(i))))
            return true;
    return false;
}

// Fills the form in a fixed order: the holding team first, since the rules and the linked clubs
// both depend on it, then the minimum fee, the buyer's draft picks, the linked clubs and the
// restrictions. Both lists are emptied before filling, so calling this again for the same form
// does not double their entries.
void TRANSFER_MANAGER::setup_offer_form(TRANSFER_OFFER_STATE &state, TRANSFER_OFFER_INFO &form,
                                        bool with_linked_clubs) const
{
    TEAM_BASE *holding = holding_team_of(form.person);
    const TEAM_BASE *buying = form.buying_team;
    form.holding_team = holding;
    if (const TRANSFER_RULES *rules = get_rules_for_team(buying))
        rules->fill_offer_info(form, holding, holding ? holding->get_club() : nullptr);

    // The return value is not needed: when no fee binds, the form receives 255 and -1.
    get_minimum_fee(form.person, buying, form.minimum_fee_source, form.minimum_fee);

    form.draft_allocations.clear(false, true);
    std::vector<CLUB_DRAFT_PICK> picks;
    if (CLUB *buyer = buying ? buying->get_club() : nullptr) {
        for (int32_t n = buyer->count_draft_picks() - 1; n >= 0; --n) {
            uint8_t position = 0;
            const RELATIONSHIP *link = buyer->get_draft_pick(n, position);
            if (!link)
                continue;
            CLUB_DRAFT_PICK pick;
            pick.set_from_link(*link);
            // A pick that is not free stays in the list, marked by flipping its bits, which makes
            // it negative and can be undone: 3 becomes -4, and 0 becomes -1, which a plain minus
            // sign could not mark. The flip comes before the sort, so the comparison sees the
            // marked number.
            if (!is_draft_pick_free(pick, buyer, form.person))
                pick.pick = static_cast<int8_t>(~pick.pick);
            picks.push_back(pick);
        }
    }
    // The comparison takes pointers to pointers, so each element's address is wrapped once more.
    // Equal picks keep the order in which they were gathered.
    std::stable_sort(picks.begin(), picks.end(), [](const CLUB_DRAFT_PICK &a, const CLUB_DRAFT_PICK &b) {
        const CLUB_DRAFT_PICK *pa = &a;
        const CLUB_DRAFT_PICK *pb = &b;
        return compare_draft_picks(&pa, &pb) < 0;
    });
    for (const CLUB_DRAFT_PICK &pick : picks)
        form.draft_allocations.add(pick);

    form.linked_clubs.clear(false, true);
    const TEAM_CONTAINER *owner = holding ? holding->get_owner() : nullptr;
    // Linked clubs are offered only when the holding team is its owner's first team; for any other
    // side the list stays empty.
    if (with_linked_clubs && owner && owner->get_first_team() == holding) {
        std::vector<CLUB *> linked;
        if (const CLUB *club = holding->get_club())
            for (int32_t i = club->get_club_link_count() - 1; i >= 0; --i) {
                const CLUB_LINK *link = club->get_club_link(static_cast<int8_t>(i));
                if (is_open_link(link))
                    linked.push_back(link->club);
            }
        // Ordering by club index gives the same list each time, whatever the order of the links,
        // and settles which club is preselected below.
        std::stable_sort(linked.begin(), linked.end(),
                         [](const CLUB *a, const CLUB *b) { return a->get_index() < b->get_index(); });
        for (CLUB *club : linked)
            form.linked_clubs.add(club);
        // A choice already in the state is kept; only an empty one receives the club with the
        // lowest index.
        if (state.clubs.get_count() == 0 && !linked.empty())
            state.add_club(linked.front());
    }

    // Starts from an empty rule set, so restrictions put on the form earlier are dropped here.
    form.restrictions.copy(SQUAD_SELECTION_RULES());
    CLUB *employer = form.person ? club_of(form.person->get_contract_club()) : nullptr;
    // A null team asks for a first option held by any club, not just by this buyer.
    if (PERSON::as_actual_person(form.person) && employer &&
        employer->find_first_option(form.person, nullptr))
        form.restrictions.add_rule(first_option_restriction, 0, SQUAD_SELECTION_RULE::at_most);
}

// Goes by the buying team's rules, as setup_offer_form does. Without any rules the form is left as
// it was.
void TRANSFER_MANAGER::apply_rules_to_offer_form(TRANSFER_OFFER_INFO &form) const
{
    // The rules keep the close-season month they work out, so the form is filled from the
    // rule set itself.
    if (auto *rules = const_cast<TRANSFER_RULES *>(get_rules_for_team(form.buying_team)))
        rules->fill_offer_restrictions(form);
}

// Keeps the current option if it shares a bit with the mask, else takes the lowest allowed bit:
// current 2 with mask 12 gives 4, current 8 with mask 12 stays 8. An empty mask gives 0.
uint16_t choose_allowed_option(uint16_t current, uint16_t allowed_mask)
{
    if (current & allowed_mask)
        return current;
    if (allowed_mask == 0)
        return 0;
    return static_cast<uint16_t>(allowed_mask & -allowed_mask);
}

void TRANSFER_MANAGER::add_release_clauses()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const int32_t count = persons ? persons->get_count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        const TEAM_BASE *first = player ? player->get_contract_first_team() : nullptr;
        const TRANSFER_RULES *rules = first ? own_rules_of(first->get_nation()) : nullptr;
        // Only nations whose own rules include a close season give these clauses.
        if (!rules || !has_close_season(*rules))
            continue;
        auto *contract = dynamic_cast<FULL_CONTRACT *>(player->get_contract_with(first));
        const int32_t value = player->get_known_value();
        if (!contract || value <= 0)
            continue;
        // Five times a large value is beyond what a fee can hold.
        const int32_t amount = clamp_to_int32(double(release_clause_multiple * value));
        // An existing clause of this kind is overwritten, whether higher or lower, so a second run
        // updates the amount and adds no second clause.
        if (CONTRACT_CLAUSE *clause = contract->find_clause(clause_kinds::minimum_fee_release))
            clause->value = amount;
        else
            contract->add_clause(clause_kinds::minimum_fee_release, amount);
    }
}

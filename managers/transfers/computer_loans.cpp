// A computer club's loans, enquiries, first options and sales, and the buyer's answer to a
// holding club's counter-offer.
#include "managers/transfers/transfer_manager.h"

#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/full_transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_rejection_news.h"

#include <algorithm>
#include <cstdint>

namespace {

// A renewed bid the holding club must accept or reject without countering again.
constexpr uint8_t final_bid = 3;
// A refused or withdrawn offer is looked at again this many days later.
constexpr int32_t withdrawn_days = 10;
// The wage share a computer buyer raises its loan offer by each time it is refused.
constexpr int32_t wage_share_step = 10;
// The loan assessment without rules to judge by.
constexpr uint8_t loan_allowed = 80;
constexpr uint8_t cannot_borrow = 255;
// The need levels the counter-offer's multiplier table is read by.
constexpr uint8_t pressing_need = 2;
constexpr uint8_t some_need = 1;

CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// The buyer's financial state, -2 (in debt) when it keeps no finances.
int8_t financial_state_of(const TEAM_BASE *team)
{
    const CLUB *club = club_of(team);
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    return finance ? finance->get_financial_state() : -2;
}

// How far above its own estimate a buyer goes to meet a counter-offer: the more it needs
// the player and the richer it is, the further.
double counter_offer_multiplier(uint8_t need_level, int8_t state)
{
    // Columns: states -1, 0, 1, 2; a club in debt (-2) never goes above its estimate.
    static constexpr double pressing[] = {1.05, 1.2, 1.35, 1.5};
    static constexpr double some[] = {1.0, 1.05, 1.2, 1.35};
    if (state < -1 || state > 2)
        return 1.0;
    if (need_level == pressing_need)
        return pressing[state + 1];
    if (need_level == some_need)
        return some[state + 1];
    return 1.0;
}

// The first team of the club holding the person's club contract.
TEAM_BASE *contracted_team(const PERSON *person)
{
    const TEAM_CONTAINER *club = person ? person->get_contract_club() : nullptr;
    return club ? club->get_first_team() : nullptr;
}

// The computer buyer withdraws: the offer is closed and looked at again later, its
// contract offers are set aside, and both sides hear of it, the buying side first.
void withdraw(TRANSFER_MANAGER &market, TRANSFER_OFFER *offer)
{
    offer->set_state(offer_states::withdrawn);
    market.schedule_offer_in_days(offer, withdrawn_days, 0);
    market.withdraw_contract_offers(offer);
    for (const bool direct : {true, false}) {
        TRANSFER_OFFER_REJECTED_NEWS news;
        if (news.setup(offer, 0, direct))
            market.send_offer_news(offer, news);
    }
}

PERSON *person_at_index(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || index < 0 || index >= persons->get_count())
        return nullptr;
    return dynamic_cast<PERSON *>(persons->get_record(index));
}

} // namespace

void TRANSFER_MANAGER::computer_answer_counter_offer(TRANSFER_OFFER *offer, bool recheck_only)
{
    if (!offer)
        return;
    TEAM_BASE *buying_team = offer->get_buying_team();
    const int8_t state = financial_state_of(buying_team);
    TRANSFER_OFFER *terms = recheck_only ? offer : get_negotiation_offer(offer->get_counter_slot());
    if (!terms) {
        withdraw(*this, offer);
        return;
    }
    PERSON *person = offer->get_person();
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    SHORTLIST_ENTRY *entry = shortlists ? shortlists->find_shortlist_entry(club_of(buying_team), person) : nullptr;
    if (!entry) {
        // A player his club offered round: a slot that could use him bids for him.
        const auto *enquiry = dynamic_cast<const ENQUIRY_OFFER *>(offer);
        SHORTLIST_ENTRY *slot =
            enquiry && enquiry->offered_to_clubs && shortlists ? shortlists->find_entry_for_offered_player(offer)
                                                               : nullptr;
        if (slot && person) {
            // The club's interest moves with the slot's target: from the man it had in mind
            // to the player offered.
            CLUB *club = club_of(buying_team);
            if (slot->target >= 0 && slot->target != person->get_index())
                if (PERSON *previous = person_at_index(slot->target))
                    shortlists->remove_shortlisted_staff(previous, club);
            slot->target = person->get_index();
            shortlists->add_shortlisted_person(person, club);
            slot->offer_id = computer_setup_transfer_offer(person, buying_team, slot);
            return;
        }
        withdraw(*this, offer);
        return;
    }
    if (recheck_only)
        return;

    TRANSFER_OFFER *renewed = nullptr;
    if (const auto *loan = dynamic_cast<const LOAN_OFFER *>(terms)) {
        if (computer_rate_loan(buying_team, terms->get_holding_club(), PERSON::as_actual_player(person), entry,
                               int8_t(loan->wage_share)))
            renewed = new LOAN_OFFER;
    } else {
        const int64_t exchanges = terms->get_exchange_count() > 0 ? terms->get_exchange_value_to_buying_team() : 0;
        const CLUB *buying_club = club_of(buying_team);
        PLAYER *player = PERSON::as_player(person);
        const int64_t estimate = buying_club && player ? buying_club->judge_wanted_player_worth(player, entry) : 0;
        const int64_t most = std::min<int64_t>(estimate, int64_t(entry->max_fee) + exchanges);
        const int64_t asked = terms->get_value_of_offer_to_buying_team(true);
        if (double(most) * counter_offer_multiplier(SHORTLIST_MAN::get_need_level(*entry), state) >= double(asked))
            renewed = new FULL_TRANSFER_OFFER;
    }
    if (!renewed) {
        withdraw(*this, offer);
        return;
    }
    renewed->copy_values(*terms);
    renewed->set_state(offer_states::registered);
    renewed->set_offer_id(-1);
    renewed->set_counter_slot(-1);
    renewed->set_resubmission(final_bid);
    // The renewed bid takes the place of the offer it answers; should it not be taken,
    // the old offer, whose moment has passed, must not be left waiting for nothing.
    if (add_transfer_offer(renewed, false) < 0) {
        delete renewed;
        withdraw(*this, offer);
    }
}

int32_t TRANSFER_MANAGER::computer_setup_loan_offer(PERSON *person, TEAM_BASE *buying_team,
                                                    SHORTLIST_ENTRY *entry)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    const CONTRACT *contract = player ? player->get_main_contract() : nullptr;
    if (!contract || !entry)
        return -1;
    auto *loan = new LOAN_OFFER;
    loan->set_person(person);
    loan->set_buying_team(buying_team);
    if (entry->loan_state == 1) {
        loan->loan_length = loan_lengths::season;
        entry->loan_state = 4;
    } else {
        loan->loan_length = 4;
        entry->loan_state = 5;
    }
    if (const TRANSFER_RULES *rules = get_rules_for_team(buying_team))
        loan->loan_length = choose_allowed_option(loan->loan_length, rules->get_loan_lengths(person));
    loan->future_fee = 0;
    loan->set_fee(0);

    // The most of his wage the buyer can pay, as a percentage; a player paid nothing costs
    // the buyer nothing whatever the share.
    const int64_t wage = contract->weekly_wage;
    const CLUB *buying_club = club_of(buying_team);
    const CLUB_FINANCE_BASE *finance = buying_club ? buying_club->get_finance() : nullptr;
    const int64_t affordable = finance ? finance->get_wage_guideline(person, 1, entry->squad_status) : 0;
    const int32_t most = wage <= 0 ? 100 : int32_t(std::clamp<int64_t>(affordable * 100 / wage, 0, 100));

    TEAM_BASE *lender = contracted_team(person);
    const TEAM_CONTAINER *lending_club = person->get_contract_club();
    if (lending_club && lending_club->is_human_managed(false)) {
        // A human answers for himself: he is offered all the buyer can pay.
        loan->wage_share = uint8_t(most);
    } else {
        int32_t share = 0;
        // Each refusal raises the share until the buyer's limit is reached and refused.
        while (!computer_rate_loan(buying_team, lender, player, entry, int8_t(share))) {
            if (share >= most) {
                delete loan;
                return -1;
            }
            share = std::min(share + wage_share_step, most);
        }
        loan->wage_share = uint8_t(share);
    }
    const int32_t number = add_transfer_offer(loan, false);
    if (number < 0)
        delete loan;
    return number;
}

int32_t TRANSFER_MANAGER::computer_setup_enquiry(PERSON *person, TEAM_BASE *buying_team, SHORTLIST_ENTRY *entry)
{
    if (!PERSON::as_player(person))
        return -1;
    auto *enquiry = new ENQUIRY_OFFER;
    enquiry->offered_to_clubs = 0;
    enquiry->set_person(person);
    enquiry->set_buying_team(buying_team);
    enquiry->set_fee(0);
    const int32_t number = add_transfer_offer(enquiry, false);
    if (number < 0)
        delete enquiry;
    return number;
}

int32_t TRANSFER_MANAGER::computer_setup_first_option_offer(PERSON *person, TEAM_BASE *buying_team,
                                                            SHORTLIST_ENTRY *entry)
{
    const PLAYER *player = PERSON::as_player(person);
    if (!player || !entry)
        return -1;
    const auto *club = dynamic_cast<const CLUB *>(person->get_contract_club());
    const int32_t price = club ? club->get_fee_limit_for_player(player, club_of(buying_team)) : 0;
    // A third now; the rest when the option is taken up.
    const int32_t fee = price / 3;
    // The option's years are drawn whether or not the offer is made, so that the draws
    // that follow do not depend on the fee.
    const auto years = uint8_t(3 + draw_random(3));
    if (fee <= entry->max_fee)
        return -1;
    auto *option = new FIRST_OPTION_OFFER;
    option->set_person(person);
    option->set_buying_team(buying_team);
    option->option_price = price;
    option->set_fee(fee);
    option->option_years = years;
    const int32_t number = add_transfer_offer(option, false);
    if (number < 0)
        delete option;
    return number;
}

void TRANSFER_MANAGER::computer_offer_player_to_clubs(PERSON *person, const ARRAY<CLUB *, int32_t> &clubs)
{
    if (!person)
        return;
    // Once he has moved, his club has nothing left to offer.
    const PERSON::OFFER_LIST *numbers = person->get_transfer_offer_list();
    for (int32_t i = 0; numbers && i < numbers->get_count(); ++i) {
        const TRANSFER_OFFER *offer = get_transfer_offer(numbers->get(i));
        if (offer && offer->get_state() == offer_states::completed)
            return;
    }
    auto *template_offer = new TRANSFER_OFFER;
    template_offer->setup(person, nullptr, -1);
    offer_to_clubs(template_offer, 2, clubs);
}

uint8_t TRANSFER_MANAGER::computer_assess_loan(PERSON *person, TEAM_BASE *team)
{
    PLAYER *player = PERSON::as_player(person);
    // Only a player can be borrowed.
    if (!player)
        return cannot_borrow;
    const CONTRACT *contract = person->get_main_contract();
    const int32_t wage = contract ? contract->weekly_wage : 0;
    if (CLUB *club = club_of(team); club && !club->check_squad_selection(player, wage))
        return cannot_borrow;
    if (person->get_latest_loan_or_trial_contract())
        return cannot_borrow;
    const TRANSFER_RULES *rules = get_rules_for_team(team);
    return rules ? rules->judge_loan(person, team) : loan_allowed;
}

// How a computer-run club answers the offers for its players: a bid against its own
// valuation scaled by the player's squad status, an enquiry with its asking price, a
// first option against the player's promise, a loan by how well the move suits everyone
// and a trial only when the club needs the money.
#include "managers/transfers/transfer_manager.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/full_transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// A bid this close to the valuation is taken whatever the player's standing.
constexpr double accepted_share = 0.95;
// A bid no further short than this is always worth a counter-offer.
constexpr int64_t counter_margin = 100000;
// The asking price of an enquiry, in the valuation's terms.
constexpr double listed_asking_share = 1.1;
constexpr double asking_share = 1.25;
// The enquiry's answer is a full offer through the club.
constexpr uint8_t enquiry_answer_approach = 2;
// The loan's standing: listed for loan, listed, or neither.
constexpr int32_t loan_listed_bonus = 200;
constexpr int32_t listed_penalty = 200;
constexpr int32_t unlisted_penalty = 100;
constexpr int32_t backup_penalty = 50;
constexpr int32_t wants_football_bonus = 50;
constexpr int32_t wanted_bonus = 100;
// The reason mask bit of a player who wants first-team football.
constexpr uint32_t wants_first_team_football = 0x10;
// A trial: a club in difficulty at this reputation or less, a buyer at this or more, for
// a player worth at least so much.
constexpr int16_t trial_holder_reputation = 4000;
constexpr int16_t trial_buyer_reputation = 7000;
constexpr int32_t trial_player_value = 100000;

// The valuation's reasons a refused bid names: squad member, recent signing, rival,
// league rival, prospect.
constexpr uint16_t refusal_reason_bits = 0x3F00;

// The share of his valuation the holding club settles for, by squad status and listing.
double acceptable_share(const CONTRACT *contract, bool listed)
{
    static const double shares[6][2] = {
        {0.9, 0.6}, {0.8, 0.5}, {0.7, 0.4}, {0.5, 0.2}, {0.6, 0.4}, {0.5, 0.2},
    };
    const int32_t status = contract ? contract->get_squad_status() : 7;
    if (status < 1 || status > 6)
        return 0.1;
    return shares[status - 1][listed ? 1 : 0];
}

bool is_listed(const CONTRACT *contract)
{
    return contract && (contract->transfer_status &
                        (transfer_status_flags::listed | transfer_status_flags::listed_by_request)) != 0;
}

CLUB *club_of(const TEAM_BASE *team)
{
    return team ? dynamic_cast<CLUB *>(team->get_owner()) : nullptr;
}

int8_t financial_state_of(const CLUB *club)
{
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    return finance ? finance->get_financial_state() : -2;
}

int32_t league_reputation(const CLUB *club)
{
    const COMP *league = club ? club->get_division() : nullptr;
    return league ? league->get_reputation_level() : 0;
}

} // namespace

bool TRANSFER_MANAGER::computer_decide_offer(TRANSFER_OFFER *offer, bool counter_only)
{
    if (!offer)
        return false;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(offer->get_person());
    const TEAM_CONTAINER *club = player ? player->get_contract_club() : nullptr;
    if (!player || !club || !club->get_first_team()) {
        if (!counter_only)
            accept_offer(offer, 0);
        return true;
    }
    const PERSON::OFFER_LIST *numbers = player->get_transfer_offer_list();
    for (int32_t i = 0; numbers && i < numbers->get_count(); ++i) {
        const TRANSFER_OFFER *other = get_transfer_offer(numbers->get(i));
        if (other && other->get_state() == offer_states::agreed_for_date) {
            reject_offer(offer, 0);
            return true;
        }
    }
    switch (offer->get_kind()) {
    case offer_kinds::loan:
        return computer_evaluate_loan_offer(player, offer);
    case offer_kinds::coown:
        reject_offer(offer, 0);
        return true;
    case offer_kinds::trial:
        return computer_evaluate_trial_offer(player, offer);
    default:
        return computer_evaluate_transfer_offer(player, offer, counter_only);
    }
}

bool TRANSFER_MANAGER::computer_evaluate_transfer_offer(ACTUAL_PLAYER *player, TRANSFER_OFFER *offer,
                                                        bool counter_only)
{
    CLUB *club = player ? dynamic_cast<CLUB *>(player->get_contract_club()) : nullptr;
    if (!club) {
        reject_offer(offer, 0);
        return true;
    }
    const int64_t valuation =
        player->get_transfer_fee_value(club, club_of(offer->get_buying_team()), nullptr, 1, 1);
    const CONTRACT *contract = player->get_main_contract();
    const bool listed = is_listed(contract);

    if (offer->get_kind() == offer_kinds::enquiry) {
        if (contract && contract->get_squad_status() == 1) {
            reject_offer(offer, 0);
            return true;
        }
        const double asking = double(valuation) * (listed ? listed_asking_share : asking_share);
        auto answer = std::make_unique<FULL_TRANSFER_OFFER>();
        answer->setup(player, offer->get_buying_team(), int32_t(std::clamp(asking, 0.0, double(INT32_MAX))));
        answer->set_is_free_transfer(0);
        answer->set_job(offer->get_job());
        answer->set_terms(0);
        answer->set_approach(enquiry_answer_approach);
        answer->selling_team_negotiate_offer();
        if (add_negotiation_offer(offer, answer.get()) >= 0)
            answer.release();
        return true;
    }

    const int64_t value = offer->get_value_of_offer_to_selling_team(false);
    if (offer->get_kind() == offer_kinds::first_option) {
        if (value >= first_option_threshold(player, club, valuation))
            accept_offer(offer, 0);
        else
            reject_offer(offer, 0);
        return true;
    }

    if (offer->meets_release_fee() || value >= accepted_share * valuation) {
        if (!counter_only)
            accept_offer(offer, 0);
        return true;
    }
    const double share = acceptable_share(contract, listed);
    if (offer->get_kind() == offer_kinds::league_swap ||
        (valuation * share > value && value + counter_margin < valuation) || offer->get_resubmission() != 0) {
        // The club says why: the reasons its valuation weighed, which the rejection's news
        // puts into words. They are asked for apart, since a valuation asked for its reasons
        // prices a hot prospect differently, and the answer stands on the plain valuation.
        uint16_t reasons = 0;
        player->get_transfer_fee_value(club, club_of(offer->get_buying_team()), &reasons, 1, 1);
        reject_offer(offer, int16_t(reasons & refusal_reason_bits));
        return true;
    }
    if (counter_only)
        return true;
    auto counter = std::make_unique<FULL_TRANSFER_OFFER>();
    counter->copy_values(*offer);
    counter->selling_team_negotiate_offer();
    if (add_negotiation_offer(offer, counter.get()) >= 0)
        counter.release();
    return true;
}

int64_t TRANSFER_MANAGER::first_option_threshold(const ACTUAL_PLAYER *player, const CLUB *club,
                                                 int64_t valuation) const
{
    const auto judged = int16_t(club->judge_player_ability(player, 1, player->get_home_reputation()));
    const double promise = double(judged) * judged * judged;
    double weight = 0.1;
    if (const COMP *league = club->get_division()) {
        const int32_t standing =
            std::max<int32_t>(league->get_reputation_level(), club->get_reputation() / 500);
        weight = standing * 0.05;
        switch (financial_state_of(club)) {
        case -2:
            weight *= 0.5;
            break;
        case -1:
            weight *= 0.75;
            break;
        case 1:
            weight *= 1.2;
            break;
        case 2:
            weight *= 1.5;
            break;
        default:
            break;
        }
        // A club of a low-wage nation asks less for the option.
        const NATION *nation = club->get_nation();
        if (nation && nation->get_wage_level() > 1)
            weight *= 0.5;
    }
    const double most = std::max(promise / 5, double(valuation));
    const double asked = std::min(5 * promise, 2 * most);
    return int64_t(std::max(double(valuation), asked * weight));
}

bool TRANSFER_MANAGER::computer_evaluate_loan_offer(ACTUAL_PLAYER *player, TRANSFER_OFFER *offer)
{
    auto *loan = dynamic_cast<LOAN_OFFER *>(offer);
    if (!loan) {
        report_error(true, "TRANSFER_MANAGER::computer_evaluate_loan_offer - offer not a loan", 0);
        reject_offer(offer, 0);
        return true;
    }
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    const SHORTLIST_ENTRY *entry =
        shortlists ? shortlists->find_shortlist_entry(club_of(loan->get_buying_team()), player) : nullptr;
    if (computer_rate_loan(loan->get_buying_team(), loan->get_holding_club(), player, entry,
                           int8_t(loan->wage_share)))
        accept_offer(offer, 0);
    else
        reject_offer(offer, 0);
    return true;
}

bool TRANSFER_MANAGER::computer_rate_loan(TEAM_BASE *borrower, TEAM_BASE *lender, ACTUAL_PLAYER *player,
                                          const SHORTLIST_ENTRY *entry, int8_t wage_share) const
{
    const CONTRACT *contract = player ? player->get_main_contract() : nullptr;
    if (!contract || (contract->transfer_status & transfer_status_flags::not_for_loan) != 0)
        return false;
    const CLUB *borrowing_club = club_of(borrower);
    const CLUB *lending_club = club_of(lender);
    if (!borrowing_club || !lending_club || !borrowing_club->get_division() || !lending_club->get_division())
        return false;
    int32_t score = 0;
    if (contract->transfer_status & transfer_status_flags::available_for_loan) {
        score = wage_share + loan_listed_bonus;
    } else if (contract->transfer_status & transfer_status_flags::listed) {
        score = 2 * wage_share - listed_penalty;
    } else {
        score = wage_share / 2 - unlisted_penalty;
        const uint8_t status = player->get_squad_status_at(lender);
        // A club does not lend out a player it counts on.
        if (status >= 1 && status <= 3)
            return false;
        if (status == 4)
            score -= backup_penalty;
    }
    if (contract->get_happiness_low() & wants_first_team_football)
        score += wants_football_bonus;
    if (entry) {
        if (entry->squad_status >= 1 && entry->squad_status <= 3)
            score += wanted_bonus;
        else if (entry->squad_status >= 5 && entry->squad_status <= 7)
            return false;
    }
    const int32_t borrower_league = league_reputation(borrowing_club);
    const int32_t lender_league = league_reputation(lending_club);
    const int32_t judged = lending_club->judge_player_ability(player, 2, player->get_home_reputation());
    const int32_t gap = judged - borrowing_club->get_reputation() / 100 - 5 * borrower_league;
    return score + 10 * (borrower_league - lender_league) - std::abs(gap) >= 0;
}

bool TRANSFER_MANAGER::computer_evaluate_trial_offer(ACTUAL_PLAYER *player, TRANSFER_OFFER *offer)
{
    const TEAM_BASE *holding = offer->get_holding_club();
    const CLUB *club = club_of(holding);
    const auto *holding_team = dynamic_cast<const TEAM *>(holding);
    const auto *buying_team = dynamic_cast<const TEAM *>(offer->get_buying_team());
    // Only a club that needs the money lets a better one look at its player.
    const bool accepted = holding_team && club && financial_state_of(club) < 0 &&
                          holding_team->get_reputation() <= trial_holder_reputation && buying_team &&
                          buying_team->get_reputation() >= trial_buyer_reputation && player->value_marker &&
                          player->get_value() >= trial_player_value;
    if (accepted)
        accept_offer(offer, 0);
    else
        reject_offer(offer, 0);
    return true;
}

// The figures a human manager may put into an offer. An offer from an edit session is
// checked before it is registered; the first rule it breaks refuses it, and nothing of the
// market changes.
#include "managers/transfers/transfer_manager.h"

#include "foundation/raw_string.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <initializer_list>

namespace {

// Inclusive ceiling for the fee and the add-on amounts, still inside int32_t, whose largest value
// is 2147483647.
constexpr int32_t most_money = 2000000000;
constexpr int32_t most_buyout_fee = 50000000;
// Zero months is accepted as well, but only with a zero instalment amount.
constexpr int32_t fewest_instalment_months = 6;
constexpr int32_t most_instalment_months = 24;
constexpr int32_t most_next_sale_percentage = 50;
constexpr int32_t most_wage_share = 100;
constexpr int32_t most_years = 5;

// Zero passes and a negative amount does not, so a -1 used as a marker must be let through before
// this test.
bool is_money(int32_t amount)
{
    return amount >= 0 && amount <= most_money;
}

// One bit for 1 to 12 months, or the end of the season.
bool is_loan_length(uint16_t code)
{
    return code == loan_lengths::season || loan_length_to_months(code) != 0;
}

// Returns false every time, so a failed check can set its message and leave in one statement.
bool refuse(RAW_STRING &out, const char *key)
{
    out.translate(key, 0);
    return false;
}

} // namespace

// Tests the fee, then the terms of the offer's own class, then the players given in exchange. The
// casts pick the class, so an offer of none of these classes gets only the fee and exchange tests.
// The text in out is written only on a refusal; on true it is left as the caller passed it.
bool TRANSFER_MANAGER::check_offer_terms(const TRANSFER_OFFER &offer, RAW_STRING &out) const
{
    if (!is_money(offer.get_fee()))
        return refuse(out, "The transfer fee is out of range.");
    if (const auto *full = dynamic_cast<const FULL_TRANSFER_OFFER *>(&offer)) {
        for (const int32_t amount :
             {full->league_games_fee, full->international_games_fee, full->fee_per_league_game,
              full->league_goals_fee, full->instalment_amount, full->extra_amount, full->promotion_fee})
            if (!is_money(amount))
                return refuse(out, "An add-on amount is out of range.");
        const int32_t months = full->instalment_months;
        // Money spread over no months could never be paid.
        const bool no_instalments = months == 0 && full->instalment_amount == 0;
        // No months with no amount passes, and so do 6 to 24 months. Five months are refused even
        // when the amount is 0.
        if (!no_instalments && (months < fewest_instalment_months || months > most_instalment_months))
            return refuse(out, "The instalment period is out of range.");
        if (full->instalment_amount > full->get_fee())
            return refuse(out, "The instalments come to more than the transfer fee.");
        // Held as signed bytes, the counts cannot pass 127, so only the lower end needs a test;
        // zero is accepted.
        for (const int8_t count : {full->league_games_count, full->international_games_count,
                                   full->paid_league_games, full->league_goals_count})
            if (count < 0)
                return refuse(out, "An add-on count is out of range.");
        if (full->next_sale_percentage < 0 || full->next_sale_percentage > most_next_sale_percentage)
            return refuse(out, "The next sale percentage is out of range.");
    }
    if (const auto *loan = dynamic_cast<const LOAN_OFFER *>(&offer)) {
        if (!is_loan_length(loan->loan_length))
            return refuse(out, "The loan length is out of range.");
        if (loan->wage_share > most_wage_share)
            return refuse(out, "The wage share is out of range.");
    }
    if (const auto *trial = dynamic_cast<const TRIAL_OFFER *>(&offer); trial && trial->trial_weeks < 1)
        return refuse(out, "The trial length is out of range.");
    if (const auto *option = dynamic_cast<const FIRST_OPTION_OFFER *>(&offer);
        option && (option->option_years < 1 || option->option_years > most_years))
        return refuse(out, "The option length is out of range.");
    if (const auto *coown = dynamic_cast<const COOWN_OFFER *>(&offer)) {
        if (coown->coown_years < 1 || coown->coown_years > most_years)
            return refuse(out, "The co-ownership length is out of range.");
        // -1 is let through ahead of the range test, which would refuse it as negative. Otherwise
        // 0 to 50000000 passes, both ends included.
        if (coown->buyout_fee != -1 && (coown->buyout_fee < 0 || coown->buyout_fee > most_buyout_fee))
            return refuse(out, "The buyout fee is out of range.");
    }
    const int32_t exchanges = offer.get_exchange_count();
    for (int32_t i = 0; i < exchanges; ++i) {
        const EXCHANGED_PERSON *exchange = offer.get_exchange(i);
        const PERSON *player = exchange ? exchange->person : nullptr;
        // An empty slot and a slot without a person are refused alike, so the tests below can rely
        // on a player.
        if (!player)
            return refuse(out, "A player given in exchange cannot be offered.");
        if (player == offer.get_person())
            return refuse(out, "The player cannot be given in exchange for himself.");
        // Looking only at earlier entries still covers each pair once: the third entry is compared
        // with the first two.
        for (int32_t j = 0; j < i; ++j)
            if (offer.get_exchange(j) && offer.get_exchange(j)->person == player)
                return refuse(out, "A player is given in exchange twice.");
        // Asked last, so the player himself or a repeated one gets the more exact message above.
        if (!can_offer_player_in_exchange(offer.get_buying_team(), player, offer.get_holding_club()))
            return refuse(out, "A player given in exchange cannot be offered.");
    }
    return true;
}

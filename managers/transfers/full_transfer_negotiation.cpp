// The selling club's counter-offer to a full transfer: the terms are raised pass by pass
// until the offer comes close enough to what the player is worth to it.
#include "managers/transfers/full_transfer_deal.h"
#include "managers/transfers/full_transfer_offer.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "foundation/error_reporter.h"
#include "foundation/number_clamp.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"

#include <algorithm>

using namespace full_transfer;

namespace {

constexpr int32_t most_squad_players = 200;
// This count is what ends the loop for cheap players: with a worth below 10000 the shortfall
// cannot get down to 0.1, because its gap is taken as at least 1000.
constexpr int32_t most_passes = 3;

int32_t to_money(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int32_t scaled(int32_t amount, double factor)
{
    return clamp_to_int32(amount * factor);
}

// How far the offer falls short, as a share of the player's worth (both at least 1000).
double shortfall(int64_t gap, int32_t worth)
{
    // The floor on the gap keeps the result above zero even when the offer has overtaken the
    // worth: a worth of 1000000 gives 0.25 for a gap of 250000 and 0.001 for a gap of -50000. The
    // floor on the worth rules out a division by zero.
    return double(std::max<int64_t>(gap, 1000)) / std::max(worth, 1000);
}

// A stronger buyer is asked for more; a seller in trouble asks for more too.
double buyer_push(int8_t state)
{
    switch (state) {
    case 2: return 1.1;
    case 1: return 1.05;
    case 0: return 1.0;
    case -1: return 0.9;
    case -2: return 0.75;
    default: return 0;
    }
}

double seller_push(int8_t state)
{
    switch (state) {
    case 2: return 0.75;
    case 1: return 0.9;
    case 0: return 1.0;
    case -1: return 1.05;
    case -2: return 1.1;
    default: return 0;
    }
}

// A count of games or goals over 20 is brought down towards 15 in steps of 5.
int8_t eased_count(int8_t count)
{
    // count / 2 + 15 is the midpoint between the count and 30, cut to a multiple of 5: 120 gives
    // 75, 40 gives 35, 30 stays 30 and 21 gives 25.
    return count > 20 ? int8_t(((count / 2 + 15) / 5) * 5) : count;
}

} // namespace

bool FULL_TRANSFER_OFFER::selling_team_negotiate_offer()
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player) {
        report_error(true, "FULL_TRANSFER_OFFER::selling_team_negotiate_offer() - Not an actual player", 0);
        return false;
    }
    CLUB *selling = club_of(player);
    const CLUB_FINANCE_BASE *selling_finance = finance_of(selling);
    if (!selling_finance) {
        report_error(true, "FULL_TRANSFER_OFFER::selling_team_negotiate_offer() - No selling finance", 0);
        return false;
    }
    // A missing buying team becomes a missing club, for which finance_of answers none, so past the
    // two finance checks both club pointers can be used without further tests.
    CLUB *buying = buying_team ? buying_team->get_club() : nullptr;
    const CLUB_FINANCE_BASE *buying_finance = finance_of(buying);
    if (!buying_finance) {
        report_error(true, "FULL_TRANSFER_OFFER::selling_team_negotiate_offer() - No buying finance", 0);
        return false;
    }
    // Noted before the valuation below, which strips worthless terms, and before the passes change
    // the rest. A kind of term the buyer did offer is therefore not proposed afresh once it has
    // been stripped or used up by exchanged players.
    const bool offered_instalments = instalment_amount > 0;
    const bool offered_percentage = next_sale_percentage > 0;
    const bool offered_promotion_fee = promotion_fee > 0;
    const int8_t b = buying_finance->get_financial_state();
    const int8_t s = selling_finance->get_financial_state();
    const int32_t age = player->get_age(nullptr);

    const int32_t worth = player->get_transfer_fee_value(selling, buying, nullptr, 1, 1);
    const int32_t first_value = get_value_of_offer_to_selling_team(true);
    int64_t gap = int64_t(worth) - first_value;
    if (gap < 0)
        return true;
    // This range holds for the first pass; later passes use the plain shortfall, which may exceed
    // 0.75.
    double h = std::clamp(shortfall(gap, worth), 0.1, 0.75);

    SHORTLIST_MAN *shortlists = get_shortlist_man();
    PERSON *squad[most_squad_players] = {};
    int32_t squad_count = 0;
    for (int32_t pass = 0;;) {
        // The fee starts a pass at no less than half the remaining gap: a fee of 1000000 with a
        // gap of 5000000 becomes 2500000.
        fee = to_money(std::max<int64_t>(fee, gap / 2));

        // Players of the buying club the seller wants are taken as part of the price.
        if (pass == 0)
            squad_count = buying->collect_players(most_squad_players, squad);
        // The squad is gathered once but gone through on every pass, as the price asked changes
        // and can admit a player passed over before; those already listed are skipped by
        // involves_person.
        for (int32_t i = 0; i < squad_count; ++i) {
            ACTUAL_PLAYER *candidate = PERSON::as_actual_player(squad[i]);
            if (!candidate || involves_person(candidate))
                continue;
            const int64_t asked = int64_t(fee) + gap + instalment_amount;
            if (pass == 0 && shortlists)
                shortlists->find_buyers_for_person(candidate, selling->get_first_team(), to_money(asked));
            SHORTLIST_ENTRY *entry = shortlists ? shortlists->find_shortlist_entry(selling, candidate) : nullptr;
            if (!entry || (entry->search_mode != 1 && entry->search_mode != 4))
                continue;
            const int32_t k = candidate->get_transfer_fee_value(buying, selling, nullptr, 1, 1);
            const int32_t y = judge_worth(selling, candidate, entry);
            if (asked < k * 5.0 / 6 || y < 0.7 * k || !can_add_exchange(candidate))
                continue;
            // add_exchange gives no answer, so an unchanged count is the sign that the list
            // refused him; nobody after him would fit either.
            const int32_t before = exchanges.get_count();
            add_exchange(candidate);
            if (exchanges.get_count() == before)
                break;
            entry->offer_id = offer_id;
            int64_t cash = fee;
            // His judged value pays off the instalments first and the fee with what is left:
            // against instalments of 3000000 and a fee of 4000000, a y of 5000000 leaves no
            // instalments and a fee of 2000000.
            if (instalment_amount != 0) {
                const int64_t spread = int64_t(instalment_amount) - y;
                if (spread < 0) {
                    cash += spread;
                    instalment_amount = 0;
                } else {
                    instalment_amount = to_money(spread);
                }
            } else {
                cash -= y;
            }
            if (cash < 0) {
                fee = 0;
                break;
            }
            fee = to_money(cash);
        }

        // The floor of 1.0 means neither push lowers the fee. With h at 0.4, a buyer in state 2
        // gives 1.3, while state -2 gives 0.95 and so leaves the fee as it is. The two pushes
        // multiply.
        if (const double k = buyer_push(b); k != 0)
            fee = scaled(fee, std::max(1.0, h / 2 + k));
        if (const double k = seller_push(s); k != 0)
            fee = scaled(fee, std::max(1.0, h / 2 + k));

        if (instalment_amount != 0) {
            instalment_amount = scaled(instalment_amount, std::max(h + 0.8, 1.05));
            if (instalment_months > 12) {
                // The old length is kept for the monthly rate: 2400000 over 24 months is 100000 a
                // month, so cutting to 12 months adds 1200000 to the fee.
                const int32_t old_months = instalment_months;
                instalment_months = int8_t(instalment_months / 2);
                // A seller in trouble wants the months it gives up paid now.
                if (s < 0)
                    fee = to_money(int64_t(fee) + int64_t(instalment_amount / old_months) * instalment_months);
            }
        } else if (pass == 0 && !offered_instalments && s >= 0) {
            int32_t g = 0;
            if (b == -2)
                g = 64;
            else if (b == -1 && h > 0.2)
                g = 48;
            else if (b == 0 && h > 0.4)
                g = 24;
            if (g != 0) {
                // The months are cut to a multiple of 6: a g of 64 and an h of 0.5 give 32, then
                // 30, and a factor of 0.3 + 0.5 + 0.5 = 1.3. A fee of 1000000 turns into 1300000
                // in instalments and 350000 now; the limit of 24 months is applied afterwards.
                const auto n = uint8_t(int32_t(h * g));
                instalment_months = int8_t((n / 6) * 6);
                instalment_amount = scaled(fee, instalment_months * 0.01 + h + 0.5);
                fee = std::max(fee - instalment_amount / 2, 0);
            }
        }
        if (instalment_amount > 0)
            instalment_months = int8_t(std::clamp<int32_t>(instalment_months, 6, 24));

        if (league_games_fee != 0) {
            league_games_fee = scaled(league_games_fee, std::max(h + 0.8, 1.05));
            league_games_count = eased_count(league_games_count);
        }
        if (fee_per_league_game != 0)
            fee_per_league_game = scaled(fee_per_league_game, h + 0.8);
        if (international_games_fee != 0) {
            international_games_fee = scaled(international_games_fee, std::max(h + 0.8, 1.05));
            if (international_games_count > 1) {
                const int32_t count = clamp_to_int32(international_games_count / (h * 10 + 2));
                international_games_count = int8_t(std::max((count / 5) * 5, 1));
            }
        }
        if (league_goals_fee != 0) {
            league_goals_fee = scaled(league_goals_fee, std::max(h + 0.8, 1.05));
            league_goals_count = eased_count(league_goals_count);
        }

        // -1 stands for no change. Other results are cut to a multiple of 5 and held between 10
        // and 50: 20 per cent with h at 0.4 gives 28 and ends as 25.
        int32_t percentage = -1;
        if (next_sale_percentage != 0)
            percentage = clamp_to_int32((h + 1) * next_sale_percentage);
        else if (pass == 0 && !offered_percentage && age < 27 &&
                 buying->get_reputation() > selling->get_reputation() + 1000)
            percentage = clamp_to_int32(h * 100);
        if (percentage >= 0)
            next_sale_percentage = int8_t(std::clamp((percentage / 5) * 5, 10, 50));

        if (promotion_fee != 0) {
            promotion_fee = scaled(promotion_fee, h + 1);
        } else if (pass == 0 && !offered_promotion_fee && b < 1) {
            LEAGUE_PLACES places;
            if (get_league_places(running_league(buying_team), buying_team, places) &&
                places.second < places.promotion && places.current < places.promotion &&
                places.predicted < places.promotion) {
                // Sized from the offer's value before the passes raised it. The fee gives back
                // half of what is promised: in state -1, a first value of 4000000 and an h of 0.25
                // promise 1000000 and cut 500000.
                const double a = double(first_value) * h;
                int64_t cut = 0;
                if (b == -2) {
                    promotion_fee = clamp_to_int32(2 * a);
                    cut = clamp_to_int32(a);
                } else if (b == -1) {
                    promotion_fee = clamp_to_int32(a);
                    cut = clamp_to_int32(a / 2);
                } else if (b == 0) {
                    promotion_fee = clamp_to_int32(a / 2);
                    cut = clamp_to_int32(a / 4);
                }
                fee = to_money(std::max<int64_t>(fee - cut, 0));
            }
        }

        gap = int64_t(worth) - get_value_of_offer_to_selling_team(false);
        h = shortfall(gap, worth);
        ++pass;
        if (pass >= most_passes || h <= 0.1)
            break;
    }
    return true;
}

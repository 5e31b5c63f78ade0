// A computer buyer's full transfer bid, built from its shortlist entry for the player: a
// fee it can justify, players of its own the seller wants, and the rest of the gap to the
// player's worth spread over instalments and money that is only paid if things go well.
#include "managers/transfers/full_transfer_deal.h"
#include "managers/transfers/full_transfer_offer.h"

#include "competitions/actual_comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/error_reporter.h"
#include "foundation/number_clamp.h"
#include "managers/human_shortlist.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"

#include <algorithm>
#include <cmath>

using namespace full_transfer;

namespace {

constexpr int32_t most_squad_players = 200;
// The offer number a seller's shortlist entry carries for a player put into a bid.
constexpr int32_t in_a_bid = 100000;
// Game and goal counts are whole tens; the largest the signed byte holds.
constexpr int32_t most_counted = 120;

bool warn(const char *text)
{
    report_error(true, text, 0);
    return false;
}

// How freely a club spends: rich 2 down to in debt 0.5.
double spending_factor(const CLUB_FINANCE_BASE *finance)
{
    // These factors are used as a ratio, seller over buyer: a seller in state 1 facing a buyer in
    // state -2 gives 1.5 / 0.5 = 3, so a poorer buyer promises more for later and a richer one
    // less.
    switch (finance->get_financial_state()) {
    case 2: return 2.0;
    case 1: return 1.5;
    case 0: return 1.0;
    case -1: return 2.0 / 3;
    case -2: return 0.5;
    default: return 1.0;
    }
}

int32_t to_money(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int8_t tens(double factor)
{
    // The factor is cut to a whole number before the multiplication: 2.7 gives 20, and 13 or more
    // meets the limit of 120.
    const int64_t count = int64_t(clamp_to_int32(factor)) * 10;
    return int8_t(std::clamp<int64_t>(count, 0, most_counted));
}

} // namespace

bool FULL_TRANSFER_OFFER::buying_team_setup_new_offer(TEAM_BASE *team, const SHORTLIST_ENTRY &entry)
{
    // Set before the checks, and person further down, because can_add_exchange reads both members
    // when the squad is gone through.
    buying_team = team;
    if (entry.target == -1)
        return warn("FULL_TRANSFER_OFFER::buying_team_setup_new_offer() - No index found");
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    PERSON *target = persons && entry.target >= 0 && entry.target < persons->get_count()
                         ? dynamic_cast<PERSON *>(persons->get_record(entry.target))
                         : nullptr;
    if (!target || target->is_virtual())
        return warn("FULL_TRANSFER_OFFER::buying_team_setup_new_offer() - Not a person");
    person = target;
    const int32_t age = target->get_age(nullptr);
    ACTUAL_PLAYER *player = PERSON::as_actual_player(target);
    if (!player)
        return warn("FULL_TRANSFER_OFFER::buying_team_setup_new_offer() - Not an actual player");
    CLUB *buying = team ? team->get_club() : nullptr;
    const CLUB_FINANCE_BASE *buying_finance = finance_of(buying);
    if (!buying_finance)
        return warn("FULL_TRANSFER_OFFER::buying_team_setup_new_offer() - No buying finance");
    CLUB *selling = club_of(player);
    const CLUB_FINANCE_BASE *selling_finance = finance_of(selling);
    if (!selling_finance)
        return warn("FULL_TRANSFER_OFFER::buying_team_setup_new_offer() - No selling finance");
    ACTUAL_COMP *league = running_league(team);

    const double bf = spending_factor(buying_finance);
    const double sf = spending_factor(selling_finance);
    const int32_t judged_value = judge_worth(buying, player, &entry);
    const int32_t worth = player->get_transfer_fee_value(selling, buying, nullptr, 1, 1);
    const int32_t judged_ability = buying->judge_player_ability(player, 1, player->get_current_reputation());

    // K is how far the buyer's own judgement stretches towards the seller's price.
    double k = 1.0;
    // With a worth of 6000000 and a judged value of 8000000 the fee is 6000000 and k is 0.75. When
    // the worth is equal or higher, k stays 1 and the difference is left for the later terms to
    // cover.
    if (worth < judged_value) {
        fee = worth;
        // A judged value of 0 lies above the worth only when the worth is negative.
        k = judged_value != 0 ? double(worth) / judged_value : 1.0;
    } else {
        fee = judged_value;
    }
    int64_t budget = 0;
    // The budget caps the money promised on games, caps, goals and promotion. In mode 1 it is half
    // the distance from fee to worth: 6000000 against 10000000 gives 2000000. Otherwise max_fee
    // sets it, and it is worked out before the fee is cut to max_fee, so a fee above that limit
    // leaves a budget of 0.
    if (entry.search_mode == 1) {
        budget = std::max<int64_t>(int64_t(worth) - fee, 0) / 2;
    } else {
        budget = std::max<int64_t>(int64_t(entry.max_fee) - fee, 0);
        fee = std::min(fee, entry.max_fee);
    }
    // Kept as the measure for later terms, since fee itself shrinks as players and promises are
    // taken off.
    const int32_t first_fee = fee;
    int64_t gap = int64_t(worth) - first_fee;
    if (worth == 0)
        return true;

    // The add-on rule: money promised later first narrows the gap; with none left it is
    // taken off the fee.
    const auto take_gap = [&](int32_t amount) {
        // With a gap of 300000, an amount of 1000000 counts for half and leaves -200000. A second
        // 1000000 then lowers the fee by 1000000 - 200000 = 800000, and the gap stays where it is.
        if (gap > 0)
            gap -= amount / 2;
        else
            fee = to_money(std::max<int64_t>(int64_t(fee) - std::max<int64_t>(amount + gap, 0), 0));
    };

    SHORTLIST_MAN *shortlists = get_shortlist_man();
    PERSON *squad[most_squad_players] = {};
    const int32_t squad_count = buying->collect_players(most_squad_players, squad);
    for (int32_t i = 0; i < squad_count; ++i) {
        ACTUAL_PLAYER *candidate = PERSON::as_actual_player(squad[i]);
        if (!candidate)
            continue;
        const int32_t z = candidate->get_transfer_fee_value(buying, selling, nullptr, 1, 1);
        const int64_t cap = std::min<int64_t>(judged_value, int64_t(fee) + gap);
        // The factor is 1 / 0.7: with a cap of 7000000, players valued up to 10000000 are
        // considered.
        if (z > cap * 1.4285714285714286)
            continue;
        if (shortlists)
            shortlists->find_buyers_for_person(candidate, selling->get_first_team(), to_money(cap));
        SHORTLIST_ENTRY *wanted = shortlists ? shortlists->find_shortlist_entry(selling, candidate) : nullptr;
        // Made anew for each candidate, so the mark set on it below is lost with it, while the
        // mark on a found entry is written through the pointer into that entry.
        SHORTLIST_ENTRY stand_in;
        if (!wanted) {
            // A human seller's own shortlist counts as wanting him.
            PERSON *manager = selling->get_manager();
            if (!PERSON::as_human_non_player(manager) || !is_person_shortlisted_by_human(candidate, manager))
                continue;
            stand_in.job = 1;
            stand_in.search_mode = 4;
            stand_in.squad_status = candidate->get_squad_status(selling);
            stand_in.offer_id = -1;
            stand_in.max_fee = -5000;
        }
        SHORTLIST_ENTRY &used = wanted ? *wanted : stand_in;
        if (used.search_mode != 1 && used.search_mode != 4)
            continue;
        const int32_t y = judge_worth(selling, candidate, &used);
        // The 70 per cent test applies to an entry that was found; a human seller's wish is taken
        // without it.
        if (wanted && z * 0.7 > y)
            continue;
        if (!can_add_exchange(candidate))
            continue;
        const int32_t before = exchanges.get_count();
        add_exchange(candidate);
        if (exchanges.get_count() == before)
            break;
        used.offer_id = in_a_bid;
        if (z > fee)
            gap -= int64_t(z) - fee;
        // He pays at his price z, not at the seller's judgement y: a fee of 3000000 less 2000000
        // leaves 1000000, which ends the bid if first_fee was 10000000.
        fee = std::max(fee - z, 0);
        // Players have paid for nearly all of him: the bid is the rest of the fee.
        if (first_fee * 0.1 >= fee)
            return true;
    }

    const int32_t proneness = player->get_injury_proneness(false);
    const double prone_factor = (proneness - 10) * 0.05 + 1;
    const int32_t lasting = get_injury_duration(player);
    const int32_t days_out = get_injury_days_left(player);
    // A proneness of 15 makes the first test true from age 31.
    if (age > 45 - proneness || lasting > 100 || days_out > 100) {
        // An old or fragile player is paid for by the games he actually plays.
        double n = k / bf * sf * 0.5 * age * 0.025 * proneness * 0.2;
        // A current injury raises n: a lasting of 40 multiplies it by 4; with a lasting of 10 or
        // less, 30 days out multiply it by 2.
        if (lasting > 10)
            n *= lasting * 0.1;
        else if (days_out > 10)
            n *= (days_out / 2 + 5) * 0.1;
        if (1 < n) {
            n = std::min(n, 10.0);
            const int32_t per_game = clamp_to_int32(n * 0.1 * fee * 0.01);
            fee_per_league_game = per_game;
            // The fee times 75 times the per-game money goes, far beyond 32 bits.
            fee = to_money(std::max<int64_t>(int64_t(fee) - int64_t(fee) * 75 * per_game, 0));
            paid_league_games = 100;
        }
    }

    double spread = k * sf / bf * 1.5;
    if (is_on_cash_continent(team) && team && team->get_nation())
        spread *= 2.0 / 3;
    // With fee and first_fee both 3000000, a spread of 1.5 asks 1000000 now and 2000000 over 18
    // months, and the gap grows by 500000. Below 1 the bid gets no instalments.
    if (spread >= 1) {
        const int32_t new_fee = clamp_to_int32(fee / (2 * spread));
        const int64_t months = 6 * (int64_t(clamp_to_int32(12 * spread)) / 6);
        instalment_months = int8_t(std::clamp<int64_t>(months, 6, 24));
        instalment_amount = to_money(int64_t(first_fee) - new_fee);
        fee = new_fee;
        gap += instalment_amount / 4;
    }

    double games = prone_factor * k * k * sf * 1.5 / bf;
    // At 35 this is 0.8 cubed, about 0.51, so an older player's games carry less.
    if (age > 28)
        games *= std::pow(28.0 / age, 3);
    switch (entry.squad_status) {
    case 1:
    case 2: games *= 2.0 / 3; break;
    case 4: games *= 1.5; break;
    case 5: games *= 2.5; break;
    case 6: games *= 4; break;
    default: break;
    }
    // The four terms paid on success draw on one budget in turn, so earlier ones can leave nothing
    // for later ones. A games of 2 and a first_fee of 5000000 give 1000000 for 50 games, if the
    // budget allows it.
    if (budget != 0 && games > 1 && league) {
        const int32_t amount = to_money(std::min<int64_t>(clamp_to_int32(games * first_fee * 0.1), budget));
        league_games_fee = amount;
        budget -= amount;
        league_games_count = tens(games * 25 * 0.1);
        take_gap(amount);
    }

    const NATION *nation = player->get_nationality();
    const int32_t nation_reputation = nation ? nation->get_nation_reputation() : 0;
    const int32_t level = league ? league->get_reputation_level() : 0;
    const bool young_enough = age < 26 || (age < 30 && player->get_goalkeeper_rating() == 20);
    if (player->get_international_caps() == 0 && !has_relationship_of_kind(player, 10) && young_enough &&
        judged_ability > 150 && league && (level > 14 || team_reputation(team) > 7000) && nation_reputation > 7000) {
        double x = k * sf / bf * (nation_reputation / 9000.0) * std::pow(level / 18.0, 3);
        // This can also shrink x: a gap of a tenth of first_fee halves it, while a gap equal to
        // first_fee or larger multiplies it by 5.
        if (gap > 0)
            x *= std::min(double(gap) / std::max(first_fee, 10000) * 5, 5.0);
        switch (entry.squad_status) {
        case 1:
        case 2: x *= 0.5; break;
        case 4:
        case 6: x *= 1.5; break;
        case 5: x *= 2; break;
        default: break;
        }
        const double a = ((judged_ability - nation_reputation / 50) * 0.02 + 0.75) * x;
        if (a > 1 && budget != 0) {
            const double base = double(std::max<int64_t>(first_fee, gap));
            const int32_t amount = to_money(std::min<int64_t>(clamp_to_int32(a * base / 15), budget));
            international_games_fee = amount;
            budget -= amount;
            // Above 4 a single cap is enough for the payment; below that the count follows a in
            // steps of 5, so 3.2 gives 15.
            international_games_count = a > 4 ? 1 : int8_t(int32_t(a) * 5);
            take_gap(amount);
        }
    }

    if (player->get_attacker_rating() >= 15 && entry.squad_status < 4 && budget != 0) {
        const double base = k * k * sf * 1.5 / bf;
        const double sharpness = player->get_finishing() * 0.025;
        const int32_t played = player->get_club_total(7);
        const int32_t scored = player->get_club_total(3);
        // A record of up to 50 games is filled up to 50 with the rate expected from finishing: at
        // a sharpness of 0.4, 20 games with 10 goals give (30 * 0.4 + 10) * 0.02 = 0.44. At
        // exactly 50 games this equals the plain average.
        const double rate = played == 0  ? sharpness
                            : played > 50 ? double(scored) / played
                                          : ((50 - played) * sharpness + scored) * 0.02;
        double g = rate * base * 2.5;
        // The floor of 1.0 means a small gap cannot reduce g; a large one raises it without a
        // limit of its own, and the budget then holds the amount down.
        if (gap > 0)
            g *= std::max(double(gap) / std::max(first_fee, 10000) * 5, 1.0);
        if (g > 1) {
            const int32_t amount = to_money(std::min<int64_t>(clamp_to_int32(g * first_fee * 0.1), budget));
            league_goals_fee = amount;
            budget -= amount;
            league_goals_count = tens(g);
            take_gap(amount);
        }
    }

    const int32_t seller_judged =
        selling->judge_player_ability(player, 1, selling->get_reputation_seen_by(player, true));
    const int32_t seller_reputation = selling->get_reputation();
    bool share = entry.squad_status == 5 || seller_judged > seller_reputation / 50 ||
                 player->get_squad_status(selling) == 5;
    if (!share && age < 28)
        share = (gap > 0 && seller_reputation < 8000 && buying->get_reputation() > seller_reputation + 1000) ||
                gap > std::max(first_fee / 2, 5000000) || (age < 25 && gap > 0);
    if (share) {
        const int32_t p = std::clamp(clamp_to_int32(sf / bf * 4) * 5, 10, 40);
        int32_t percentage = p;
        // Once the gap is used up, the fee gives way for the share: with p at 20, a gap of
        // -1000000 is divided by 2.5 and takes 400000 off.
        if (gap < 0) {
            fee = to_money(std::max<int64_t>(int64_t(fee) + clamp_to_int32(double(gap) / (50.0 / p)), 0));
        } else {
            // Whole steps count: a gap of 3000000 over half a first_fee of 4000000 is 1 step and
            // adds 10 to the percentage, while a gap below that half adds nothing.
            const int64_t extra = std::min<int64_t>(gap / std::max(first_fee / 2, 10000) * 10, 50);
            percentage = int32_t(((p + extra) / 5) * 5);
        }
        next_sale_percentage = int8_t(std::clamp(percentage, 10, 50));
    }

    LEAGUE_PLACES places;
    if (budget != 0 && get_league_places(league, team, places) && places.second < places.promotion) {
        const int64_t most = std::max(first_fee / 3, 1000000);
        // With a first_fee of 6000000, a gap of 3000000 and enough budget, most is 2000000: a team
        // predicted to go up promises 1000000 and takes 500000 off the fee. A team that merely
        // stands in a promotion place now promises the full 2000000 and keeps its fee.
        if (places.predicted < places.promotion) {
            const int64_t amount = std::min(std::min(std::max<int64_t>(gap, 0), most) / 2, budget);
            promotion_fee = to_money(amount);
            fee = to_money(std::max<int64_t>(int64_t(fee) - amount / 2, 0));
        } else if (places.current < places.promotion && gap > 0) {
            promotion_fee = to_money(std::min({gap, most, budget}));
        }
    }

    extra_amount = 0;
    extra_flag_a = 0;
    extra_flag_b = 0;
    return true;
}

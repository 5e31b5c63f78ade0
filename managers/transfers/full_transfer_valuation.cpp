// What a full transfer is worth to each club, and the selling club's counter-offer.
#include "managers/transfers/full_transfer_deal.h"
#include "managers/transfers/full_transfer_offer.h"

#include "competitions/actual_comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/player_injury.h"
#include "database/persons/relationship.h"
#include "foundation/error_reporter.h"
#include "foundation/number_clamp.h"
#include "managers/people/retirement_checks.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"

#include <algorithm>
#include <memory>

namespace full_transfer {

// Null for a null person, and also when get_club returns something that is not a CLUB, so callers
// must test the result.
CLUB *club_of(const PERSON *person)
{
    return person ? dynamic_cast<CLUB *>(person->get_club()) : nullptr;
}

CLUB_FINANCE_BASE *finance_of(const CLUB *club)
{
    return club ? club->get_finance() : nullptr;
}

// Null unless the team is a real TEAM whose division is an ACTUAL_COMP that is active.
// get_league_places takes that null as having no places to report.
ACTUAL_COMP *running_league(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    ACTUAL_COMP *league = side ? dynamic_cast<ACTUAL_COMP *>(side->get_division()) : nullptr;
    return league && league->is_active(true) ? league : nullptr;
}

// A null team, or one that is not a TEAM, answers 0, so the valuations below treat it as having
// the lowest standing instead of failing.
int32_t team_reputation(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

bool is_on_cash_continent(const TEAM_BASE *team)
{
    const NATION *nation = team ? team->get_nation() : nullptr;
    // A buyer with no nation is treated like one from there: no months are free.
    if (!nation)
        return true;
    const CONTINENT *continent = nation->get_continent();
    // A nation without a continent answers false, which gives its buyers the twelve base months in
    // the instalment sum.
    return continent && continent->get_unique_id() == 14;
}

// Resets out first, so a false answer leaves default places and no stale ones. A league without
// promotion places also answers false, because a position can then say nothing about a promotion
// fee.
bool get_league_places(ACTUAL_COMP *league, TEAM_BASE *team, LEAGUE_PLACES &out)
{
    out = LEAGUE_PLACES();
    TEAM *side = dynamic_cast<TEAM *>(team);
    if (!league || !side)
        return false;
    out.promotion = league->count_promotion_places();
    if (out.promotion == 0)
        return false;
    out.second = league->get_team_best_position(side);
    out.current = league->get_team_position(side);
    out.predicted = league->get_team_predicted_position(side);
    return true;
}

// The longest days_out among the injuries, not their sum. No player or no injury gives -1, which
// stays distinct from an injury with 0 days.
int32_t get_injury_days_left(const ACTUAL_PLAYER *player)
{
    int32_t longest = -1;
    for (int32_t i = 0; player && i < player->get_injury_count(); ++i)
        if (const PLAYER_INJURY *injury = player->get_injury(i))
            longest = std::max<int32_t>(longest, injury->days_out);
    return longest;
}

// Walks the injuries as get_injury_days_left does, but takes the highest light_training_day
// instead of days_out.
int32_t get_injury_duration(const ACTUAL_PLAYER *player)
{
    int32_t longest = -1;
    for (int32_t i = 0; player && i < player->get_injury_count(); ++i)
        if (const PLAYER_INJURY *injury = player->get_injury(i))
            longest = std::max<int32_t>(longest, injury->light_training_day);
    return longest;
}

bool has_relationship_of_kind(const PERSON *person, uint8_t kind)
{
    const int32_t count = person ? person->get_relationship_count() : 0;
    for (int32_t i = 0; i < count; ++i)
        if (const RELATIONSHIP *link = person->get_relationship(i); link && link->kind == kind)
            return true;
    return false;
}

// Answers 0 when the club is missing or the person is not a player. A negative judgement is passed
// through, and get_exchange_value_to_selling_team floors it at 0.
int32_t judge_worth(const CLUB *club, PERSON *player, const SHORTLIST_ENTRY *entry)
{
    PLAYER *judged = PERSON::as_player(player);
    return club && judged ? club->judge_wanted_player_worth(judged, entry) : 0;
}

} // namespace full_transfer

using namespace full_transfer;

namespace {

// What the selling club makes of money that is not cash now: its cash factor weighs the
// fee, its risk factor the money that depends on what happens later.
struct SELLER_FACTORS
{
    double cash = 1.0;
    double risk = 1.0;
    // Instalment months it takes at their full value besides the base months.
    int32_t free_months = 0;
};

// As the state falls from 2 to -2, cash now gains weight while risk and free months shrink. A fee
// of 1,000,000 counts as 1,000,000 in state 2 and as 1,400,000 in state -2. A state outside that
// range gets neutral factors and no free months.
SELLER_FACTORS seller_factors(int8_t state)
{
    switch (state) {
    case 2: return {1.0, 1.2, 36};
    case 1: return {1.1, 1.1, 18};
    case 0: return {1.2, 1.0, 12};
    case -1: return {1.3, 0.9, 6};
    case -2: return {1.4, 0.8, 0};
    default: return {1.0, 1.0, 0};
    }
}

// Holds each part within 32 bits but returns 64, so a handful of parts can be added up without
// overflow before to_money limits the total.
int64_t trunc_money(double value)
{
    return clamp_to_int32(value);
}

// A total beyond the 32-bit range stops at its limit instead of wrapping, so a huge offer cannot
// turn into a negative one.
int32_t to_money(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The player's national reputation.
int32_t national_reputation(const ACTUAL_PLAYER *player)
{
    return player->get_current_reputation();
}

// The weekly wage the person would ask of the club.
int32_t asked_wage(PERSON *someone, CLUB *club)
{
    // A temporary contract exists only so that setup_terms can work out the wage, and the
    // unique_ptr frees it on every return.
    std::unique_ptr<CONTRACT> terms(create_contract(contract_kinds::full));
    if (!terms || !someone || !club)
        return 0;
    terms->setup_terms(someone, club, 1, -1, 1);
    return terms->weekly_wage;
}

} // namespace

// Adds up what each clause is worth to the selling club, weighted by its finances and the player's
// prospects. With strip set it also edits the offer, clearing clauses that fail their tests and
// removing unwanted exchange players, so pass false to value it only. Without an actual player or
// a selling finance it reports an error and returns 0, which looks the same as a worthless offer.
int32_t FULL_TRANSFER_OFFER::get_value_of_offer_to_selling_team(bool strip)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player) {
        report_error(true, "FULL_TRANSFER_OFFER::get_value_of_offer_to_selling_team() - Not an actual player", 0);
        return 0;
    }
    CLUB *selling = club_of(player);
    const CLUB_FINANCE_BASE *finance = finance_of(selling);
    if (!finance) {
        report_error(true, "FULL_TRANSFER_OFFER::get_value_of_offer_to_selling_team() - No selling finance", 0);
        return 0;
    }
    const int8_t state = finance->get_financial_state();
    const SELLER_FACTORS factors = seller_factors(state);
    const double r = factors.risk;
    const int32_t age = player->get_age(nullptr);
    const bool retiring = is_retirement_due(player);
    // The selling club's own view of his ability, cut to 16 bits. Further down it is compared with
    // reputations divided by 50, so a reputation of 8000 stands level with a judgement of 160.
    const int32_t judged =
        int16_t(selling->judge_player_ability(player, 1, selling->get_reputation_seen_by(player, true)));
    int64_t value = trunc_money(fee * factors.cash);

    if (instalment_amount != 0) {
        if (instalment_months <= 0) {
            // Money owed over no months at all is money now.
            value += instalment_amount;
        } else {
            // Months within the free span count in full and later ones by half. With 1,200,000
            // over 24 months and 12 free, 50,000 a month gives 600,000 plus half of 600,000, so
            // 900,000. The whole-number division drops any remainder, but only on schedules longer
            // than the free span.
            const int32_t per_month = instalment_amount / instalment_months;
            const int32_t free = (is_on_cash_continent(buying_team) ? 0 : 12) + factors.free_months;
            if (instalment_months > free)
                value += int64_t(per_month) * free + int64_t(per_month) * (instalment_months - free) / 2;
            else
                value += instalment_amount;
        }
    }

    if (league_games_fee != 0 && !retiring) {
        // A player known beyond the buying team plays his games sooner.
        const int32_t diff = (national_reputation(player) - team_reputation(buying_team)) / 50;
        // The lower bound of 10 keeps the divisor below above zero. A player at 6000 and a team at
        // 5000 give a diff of 20 and a pace of 70. A target of 35 games then makes t 1.5, and a
        // fee of 300,000 counts as 200,000. The limits on t keep the result between a tenth and
        // two thirds of the fee.
        const int32_t pace = std::clamp(diff + 50, 10, 100);
        const double t = std::clamp(double(league_games_count) / pace + 1, 1.5, 10.0);
        value += trunc_money(league_games_fee / t);
    } else if (strip) {
        // Also reached when retirement is due. The fee and its count are cleared together so that
        // no half-set clause remains.
        league_games_fee = 0;
        league_games_count = 0;
    }

    if (fee_per_league_game != 0 && !retiring) {
        const double u = player->get_injury_proneness(true);
        const int32_t lasting = get_injury_duration(player);
        double p = 0;
        switch (player->get_squad_status(selling)) {
        case 1:
        case 5: p = u * 0.0025 + (lasting != 0 ? lasting * 0.001 : 0); break;
        case 4:
        case 6: p = u * 0.0125 + 0.1 + (lasting != 0 ? lasting * 0.005 : 0); break;
        case 7: p = u * 0.025 + 0.1 + (lasting != 0 ? lasting * 0.01 : 0); break;
        default: p = u * 0.005 + 0.1 + (lasting != 0 ? lasting * 0.002 : 0); break;
        }
        // The clamp keeps the share from 0 to 1, so the clause cannot exceed its full payout. A
        // share of 0.44 over 20 games at 5,000 adds 44,000. The product starts from a double, so
        // the two integers are not multiplied in 32 bits.
        value += trunc_money(std::clamp(p * r, 0.0, 1.0) * paid_league_games * fee_per_league_game);
    } else if (strip) {
        fee_per_league_game = 0;
        paid_league_games = 0;
    }

    if (international_games_fee != 0 && !retiring && !has_relationship_of_kind(player, 10)) {
        const int32_t caps = player->get_international_caps();
        const int32_t needed = international_games_count;
        const int64_t amount = international_games_fee;
        // A cap target already reached adds nothing to the value, and strip drops the clause.
        if (caps >= needed) {
            if (strip) {
                international_games_fee = 0;
                international_games_count = 0;
            }
        } else if (age < 30) {
            // Weighs the years left before 30 against the caps still needed, scaled by risk and
            // cut to a whole number. At age 24 with 5 caps of 10 and a risk of 1.0, 5 - 10 - 24 +
            // 30 gives 1.
            const auto k = [&](double most) {
                return int64_t(std::clamp((caps - needed - age + 30) * r, 0.0, most));
            };
            const TEAM *national = dynamic_cast<const TEAM *>(player->get_national_team());
            const bool flagged = national && national->get_flag_byte() != 0;
            const NATION *nation = player->get_nationality();
            const int32_t nation_standard = nation ? nation->get_nation_reputation() / 50 : 0;
            // The divisors set the most each case can reach. A capped player with a national team
            // gets up to half the fee when flagged and all of it otherwise. An uncapped one gets
            // up to 30 percent or half. Without a national team the limit is 30 percent, and an
            // uncapped player must also be judged above his nation's standard.
            if (caps > 0 && national)
                value += flagged ? k(15) * amount / 30 : k(10) * amount / 10;
            else if (national)
                value += flagged ? k(15) * amount / 50 : k(10) * amount / 20;
            else if (caps > 0)
                value += k(15) * amount / 50;
            else if (nation_standard < judged)
                value += int64_t(std::clamp((30 - needed - age) * r, 0.0, 15.0)) * amount / 50;
        }
    } else if (strip) {
        international_games_fee = 0;
        international_games_count = 0;
    }

    if (league_goals_fee != 0 && !retiring && player->get_attacker_rating() >= 15 && age < 33) {
        const int32_t games = player->get_club_total(7);
        const int32_t goals = player->get_club_total(3);
        // Guards the goals-per-game ratio against division by zero. A player without games adds
        // nothing here, and his clause stays even under strip.
        if (games != 0) {
            // A target under ten goals is treated as ten, which also keeps the later division away
            // from zero.
            const int32_t n = std::max<int32_t>(league_goals_count, 10);
            // Holds at 20 through age 27, then falls ever faster: 16 at age 30 and 8 at 32, since
            // the halved square is cut to a whole number.
            const int32_t k = age < 27 ? 20 : 20 - ((age - 27) * (age - 27)) / 2;
            const double p = double(league_goals_fee) * k * (double(goals) / games) * r;
            // With a fee of 100,000, k of 20, 10 goals in 40 games, a risk of 1.0 and a target of
            // 20, this adds 25,000. The minimum stops a prolific scorer from counting above the
            // whole fee.
            value += trunc_money(std::min<double>(league_goals_fee, p / n));
        }
    } else if (strip) {
        league_goals_fee = 0;
        league_goals_count = 0;
    }

    if (next_sale_percentage != 0 && !retiring && age < 30) {
        const int32_t d = player->get_transfer_value(selling, true, judged);
        // The weight starts at 0.05 for each year under 30 and is then adjusted three times. At
        // age 20, judged 130, with a buyer at 5000, it goes from 0.5 to 0.6, 0.66 and 1.056. Ten
        // percent of a 1,000,000 player is then worth 105,600 at a risk of 1.0.
        double w = (30 - age) * 0.05;
        w = judged < 110 ? w / ((110 - judged) * 0.1 + 1) : w * ((judged - 110) * 0.01 + 1);
        const int32_t rep = team_reputation(buying_team);
        w = rep < 8000 ? w * ((8000 - rep) / 30000.0 + 1) : w / ((rep - 8000) / 300.0 + 1);
        const int32_t standard = rep / 50;
        w = judged > standard ? w * ((judged - standard) * 0.02 + 1) : w / ((standard - judged) * 0.1 + 1);
        const double share = double(d) * next_sale_percentage * std::clamp(w * r, 0.0, 2.0) * 0.01;
        // The share counts only above a tenth of the value gathered so far, so this step depends
        // on the clauses before it. Against 1,000,000 a share of 105,600 counts, while 90,000 adds
        // nothing and is stripped.
        if (0.1 * value < share)
            value += trunc_money(share);
        else if (strip)
            next_sale_percentage = 0;
    } else if (strip) {
        next_sale_percentage = 0;
    }

    // Retirement is not tested here, because this clause depends on the buying team's season and
    // not on the player's games.
    if (promotion_fee != 0) {
        const int32_t d = player->get_transfer_value(selling, true, judged);
        LEAGUE_PLACES places;
        double counts = 0;
        // get_league_places must run first, since it fills the places that the rest of the
        // condition reads.
        if (get_league_places(running_league(buying_team), buying_team, places) && places.second < places.promotion) {
            const bool predicted = places.predicted < places.promotion;
            const bool placed = places.current < places.promotion;
            // The stronger the signs of promotion, the more may count. For a player valued at
            // 600,000, a fee of 500,000 and a risk of 1.0, both signs give 300,000, the prediction
            // alone 200,000 and the current place alone 150,000.
            if (predicted && placed)
                counts = std::min(d / 2.0, promotion_fee * r * 0.8);
            else if (predicted)
                counts = std::min(d / 3.0, promotion_fee * r * 0.6);
            else if (placed)
                counts = std::min(d / 4.0, promotion_fee * r * 0.4);
        }
        if (counts != 0)
            value += trunc_money(counts);
        else if (strip)
            promotion_fee = 0;
    }

    SHORTLIST_MAN *shortlists = get_shortlist_man();
    // The loop has no step of its own, because a removal keeps i where it is and the other paths
    // advance it.
    for (int32_t i = 0; i < exchanges.get_count();) {
        PERSON *given = exchanges.get_element_address(i)->person;
        if (shortlists)
            shortlists->find_buyers_for_person(given, selling->get_first_team(), -1);
        if (const SHORTLIST_ENTRY *entry = shortlists ? shortlists->find_shortlist_entry(selling, given) : nullptr) {
            value += judge_worth(selling, given, entry);
            ++i;
            continue;
        }
        // A player the club does not want costs it three years of the wage he would ask.
        value -= int64_t(asked_wage(given, selling)) * 156;
        // After a successful removal the next exchange is read at the same i. When removal fails
        // the loop moves on, so it still ends.
        if (strip && remove_exchange(i))
            continue;
        ++i;
    }
    return to_money(value);
}

// Weighs the fee by the buying club's finances, takes instalments in full and counts conditional
// clauses at fixed fractions, whatever their chances. Unlike the selling side's valuation, it
// clears no clauses. A missing player or finance reports an error and returns 0.
int32_t FULL_TRANSFER_OFFER::get_value_of_offer_to_buying_team(bool include_exchanges)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player) {
        report_error(true, "FULL_TRANSFER_OFFER::get_value_of_offer_to_buying_team() - Not an actual player", 0);
        return 0;
    }
    CLUB *buying = buying_team ? buying_team->get_club() : nullptr;
    const CLUB_FINANCE_BASE *finance = finance_of(buying);
    if (!finance) {
        report_error(true, "FULL_TRANSFER_OFFER::get_value_of_offer_to_buying_team() - No buying finance", 0);
        return 0;
    }
    const int32_t judged =
        int16_t(buying->judge_player_ability(player, 1, buying->get_reputation_seen_by(player, true)));
    const int32_t d = player->get_transfer_value(buying, true, judged);
    int64_t value = fee;
    switch (finance->get_financial_state()) {
    case 2: value = trunc_money(fee * 1.0); break;
    case 1: value = trunc_money(fee * 1.1); break;
    case 0: value = trunc_money(fee * 1.2); break;
    case -1: value = trunc_money(fee * 1.3); break;
    case -2: value = trunc_money(fee * 1.4); break;
    default: break;
    }
    value += instalment_amount;
    value += league_games_fee / 2;
    // Widened before multiplying, so many games at a high fee cannot overflow 32 bits.
    value += int64_t(paid_league_games) * fee_per_league_game / 2;
    value += international_games_fee / 2;
    value += league_goals_fee / 2;
    // A third of the percentage of his present value: 20 percent of 3,000,000 is 600,000, which
    // counts as 200,000.
    value += int64_t(next_sale_percentage) * d / 100 / 3;
    value += promotion_fee / 2;
    if (include_exchanges)
        value += get_exchange_value_to_buying_team();
    return to_money(value);
}

// Only looks up existing shortlist entries and does not call find_buyers_for_person first.
// Unwanted players cost nothing here, whereas the full selling valuation deducts their wages.
int32_t FULL_TRANSFER_OFFER::get_exchange_value_to_selling_team() const
{
    CLUB *selling = PERSON::as_actual_player(person) ? club_of(person) : nullptr;
    if (!selling)
        return 0;
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    int64_t total = 0;
    for (int32_t i = 0; i < exchanges.get_count(); ++i) {
        PERSON *given = exchanges.get_element_address(i)->person;
        const SHORTLIST_ENTRY *entry = shortlists ? shortlists->find_shortlist_entry(selling, given) : nullptr;
        // A refusal mark is no money.
        total += std::max(judge_worth(selling, given, entry), 0);
    }
    return to_money(total);
}

// Prices the given players by transfer fee value without consulting shortlists. People who are not
// players are skipped, and either club may be null when passed on.
int32_t FULL_TRANSFER_OFFER::get_exchange_value_to_buying_team() const
{
    const CLUB *buying = buying_team ? buying_team->get_club() : nullptr;
    const CLUB *selling = club_of(person);
    int64_t total = 0;
    for (int32_t i = 0; i < exchanges.get_count(); ++i)
        if (const PLAYER *given = PERSON::as_player(exchanges.get_element_address(i)->person))
            total += given->get_transfer_fee_value(buying, selling, nullptr, 1, 1);
    return to_money(total);
}

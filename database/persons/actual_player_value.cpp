// What a real player is worth and how he stands at his club: his squad status, his
// importance, the happiness a new contract would bring, his band, the figure his contract
// talks start from and his transfer value.
#include "database/persons/actual_persons.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/array.h"
#include "foundation/exact_cast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The lowest rating at which he counts as able to play a position; is_veteran and
// get_transfer_value both sort players by it.
constexpr int32_t can_play = PLAYING_DATA::can_play_rating;
// Two markets value players in their own way.
constexpr int32_t discounted_market_id = 769;
constexpr int32_t scaled_market_id = 788;
constexpr int16_t importance_limit = INT16_MAX;

// Percentages of the value at his peak, read at index 10 minus the years past it. Index 10 is the
// peak itself; nine or more years short of it gives 65, and far past it the value falls to 10.
const int32_t age_table[20] = {10, 15, 20, 35, 50, 70, 80, 90, 95, 100, 100, 98, 96, 92, 88, 84, 79, 75, 70, 65};

// Drops the fraction and holds the result within 32 bits, because converting a double outside that
// range is undefined. NaN is caught first, since clamp would let it through.
int32_t bounded(double value)
{
    if (std::isnan(value))
        return 0;
    return int32_t(std::clamp(value, double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

const CLUB *as_club(const TEAM_CONTAINER *container)
{
    return exact_or_dynamic_cast<const CLUB>(container);
}

// Gives -1 without a club or nation, which matches neither market id, so such a value is left
// unscaled.
int32_t nation_id(const CLUB *club)
{
    const NATION *nation = club ? club->get_nation() : nullptr;
    return nation ? nation->get_unique_id() : -1;
}

// The market that scales values: high ones lose a tenth, others shrink the more the lower.
double scale_for_market(double value)
{
    // The two branches meet at 6000000, where 0.3 + 0.6 also makes 0.9. Below that the factor
    // falls with the value: 3000000 keeps 0.6 of itself and becomes 1800000. Nothing comes out
    // under 5000, not even zero.
    if (value >= 6000000)
        return value * 0.9;
    return std::max(value * (0.3 + value * 1e-7), 5000.0);
}

// The happiness base of a contract length for the player's age.
double length_base(uint8_t age, uint8_t code)
{
    // The codes are single bits, a higher one weighing at least as much as a lower one. Length
    // matters most from 32 on: code 32 gives 5 there, 4 under 24 and 2 in between. Any other code
    // counts as 1.
    if (age >= 32) {
        switch (code) {
        case 1: return 2;
        case 2: return 1.5;
        case 4: return 2.5;
        case 8: return 3;
        case 16: return 4;
        case 32:
        case 64: return 5;
        default: return 1;
        }
    }
    if (age < 24) {
        switch (code) {
        case 1:
        case 2: return 1.5;
        case 4: return 2;
        case 8: return 3;
        case 16: return 3.5;
        case 32: return 4;
        case 64: return 4.5;
        default: return 1;
        }
    }
    switch (code) {
    case 4: return 1.5;
    case 8:
    case 16:
    case 32:
    case 64: return 2;
    default: return 1;
    }
}

double position_weight(uint16_t flags)
{
    using namespace position_flags;
    // The first match wins, tested from the goalkeeper forward, so a player natural both as
    // defender and attacker gets the defender's 1.05.
    if (flags & goalkeeper)
        return 1.0;
    if (flags & sweeper)
        return 1.025;
    if (flags & defender)
        return 1.05;
    if (flags & defensive_midfielder)
        return 1.075;
    if (flags & midfielder)
        return 1.1;
    if (flags & attacking_midfielder)
        return 1.125;
    if (flags & attacker)
        return 1.15;
    return 1.0;
}

double contract_multiplier(int32_t d)
{
    if (d >= 11)
        return 0.9;
    if (d >= 9)
        return 0.95;
    if (d >= 6)
        return 1.0;
    if (d >= 4)
        return 1.1;
    if (d >= 2)
        return 1.25;
    if (d == 1)
        return 1.5;
    if (d == 0)
        return 1.75;
    if (d >= -2)
        return 2.0;
    return 2.5;
}

} // namespace

// Two ways lead to a status. Without a contract, or for a club other than his own, his ability and
// reputation are measured against that club's; at his own club the status written in the contract
// is moved by his standing and age.
uint8_t ACTUAL_PLAYER::get_squad_status(const TEAM_CONTAINER *club) const
{
    const CONTRACT *contract = get_main_contract();
    if (contract && contract->get_kind() == contract_kinds::trial)
        return 8;
    const int32_t age = get_age(nullptr);
    if (!contract || !club || club != get_club()) {
        const int32_t ability = current_ability * 50;
        // With no club r is 0, so any positive ability gives status 1.
        const double r = club ? club->get_reputation() : 0;
        // At a club of reputation 5000, ability must pass 8000 on this scale for status 1, 4500
        // for 2 and 3500 for 3. A home reputation above 4250 that beats the club's by more than a
        // quarter also gives 1.
        if (ability > 8000 || (r * 1.25 < home_reputation && home_reputation > 4250) || r * 1.6 < ability)
            return 1;
        if (r * 0.9 < ability)
            return 2;
        if (r * 0.7 < ability)
            return 3;
        if (age > 21)
            return 4;
        // Only players of 21 or younger get here. At reputation 5000 a potential of 110 makes 5500
        // and gives 6, while 111 gives 5.
        const int32_t potential = potential_ability * 50;
        if (potential > 7000)
            return 5;
        return potential <= r * 1.1 ? 6 : 5;
    }
    const int32_t c = contract->status_standing;
    const int32_t p13 = get_attribute_2();
    const int32_t p15 = get_attribute_3();
    // Each case starts from the agreed status and lets standing move it. Under status 0 standing
    // decides from the age of 22: 76 gives 1, 40 gives 2, 10 gives 3, 0 gives 4 and -30 gives 7.
    switch (contract->get_squad_status()) {
    case 0:
        if (age < 22) {
            if (c > 0)
                return 5;
            if (c < -29)
                return p13 < 6 ? 7 : 6;
            return 6;
        }
        return c > 75 ? 1 : c > 39 ? 2 : c > 9 ? 3 : c < -29 ? 7 : 4;
    case 1:
        return c > 45 ? 1 : c < 26 ? 3 : 2;
    case 2:
        // Rising from 2 to 1 takes more than standing: with p13 at 15, p15 at 5 and a world
        // reputation of 6000 the sum is 6325, just enough, and he must be 24 to 33.
        if (c > 75 && 25 * p13 - 10 * p15 + world_reputation > 6250 && age >= 24 && age <= 33)
            return 1;
        return c > 25 ? 2 : c <= 0 ? 4 : 3;
    case 3:
        if (c > 55 && age >= 24 && age <= 33)
            return 2;
        return c <= 0 ? 4 : 3;
    case 4:
        if (c > 65 && age > 23)
            return age > 34 ? 3 : 2;
        if (c > -30)
            return 4;
        return age > 23 ? 7 : 5;
    case 5:
        if (age < 25)
            return p13 > 5 && home_reputation > 1250 ? 5 : 6;
        if (age > 34)
            return 4;
        return c > 75 ? 2 : c > 0 ? 3 : c < -29 ? 7 : 4;
    case 6:
        if (age < 24)
            return home_reputation < 1251 || p13 < 16 ? 6 : 5;
        return c > 75 ? 1 : c > 30 ? 2 : c > 0 ? 3 : c < -49 ? 7 : 4;
    default:
        return 7;
    }
}

int16_t ACTUAL_PLAYER::get_contract_happiness(const CONTRACT *old_contract, const CONTRACT *new_contract) const
{
    // 255 marks a missing contract. It can't be mistaken for a result, since those stop at 80.
    if (!old_contract || !new_contract)
        return 255;
    // A player who earned nothing weighs the new wage whole.
    const double old_wage = old_contract->weekly_wage != 0 ? old_contract->weekly_wage : 1;
    // The length base and the ratio of new to old wage are added. At 25, code 8 gives 2 and a rise
    // from 1000 to 2000 gives 2, so d is 4 and the bonus 15.
    const double d = length_base(get_age(nullptr), new_contract->get_length_code()) +
                     new_contract->weekly_wage / old_wage;
    const int32_t bonus = d > 10    ? 40
                          : d > 7.5 ? 30
                          : d > 5   ? 20
                          : d > 3.5 ? 15
                          : d > 2   ? 10
                          : d > 1   ? 5
                                    : 10;
    // The ceiling also holds for a player who was happier than 80 before.
    return int16_t(std::min(old_contract->happiness + bonus, 80));
}

int16_t ACTUAL_PLAYER::get_club_importance(bool check_links) const
{
    const TEAM_CONTAINER *club = get_club();
    if (!club)
        return 0;
    const int32_t days = get_days_at_club(true);
    const int32_t age = get_age(nullptr);
    // Each step asks for both days and age, so a young player with a long stay drops to a lower
    // one: 2000 days give 1.35 at 26, 1.25 at 24, 1.05 at 22 and 1.0 at 20.
    const double k = days > 1825 && age > 25   ? 1.35
                     : days >= 1096 && age >= 24 ? 1.25
                     : days > 365 && age > 21    ? 1.05
                     : days > 181                ? 1.0
                                                 : 0.75;
    const int32_t s = get_contract_satisfaction();
    const int16_t weighted = int16_t(home_reputation * k);
    // Satisfaction 0 leaves the weighted reputation as it is, 50 adds half and -100 wipes it out.
    // With 6000 and a satisfaction of 20 this gives 7200; a natural midfielder then has 7920, and
    // the cut below for less than 25 brings him to 7524.
    int32_t v = int16_t((s + 100) * 0.01 * weighted);
    if (const PLAYING_DATA *data = playing_data.get()) {
        const uint16_t natural = data->get_natural_positions().get_flags();
        if (natural != 0)
            v = int32_t(v * position_weight(natural));
    }
    if (s < 0)
        v = int32_t(v * 0.9);
    else if (s < 25)
        v = int32_t(v * 0.95);
    else if (s < 50)
        v = int32_t(v * 0.975);
    const TEAM_BASE *team = get_club_team();
    if (check_links && team) {
        // Personal links count only for a player who is satisfied above 50 or holds status 1 or 2.
        // Others return here, before any doubling or halving.
        if (s <= 50) {
            const uint8_t status = get_squad_status_at(team);
            if (status != 1 && status != 2)
                return int16_t(std::min<int32_t>(v, importance_limit));
        }
        // A favoured player's doubled figure must still fit its 16 bits.
        if (club->get_favoured_person_level(this) != 0)
            v *= 2;
        else if (club->get_disliked_person_level(this) != 0)
            v /= 2;
    }
    return int16_t(std::clamp<int32_t>(v, INT16_MIN, importance_limit));
}

int32_t ACTUAL_PLAYER::get_club_importance_rank() const
{
    const TEAM_CONTAINER *club = get_club();
    if (!club)
        return -1;
    // His own figure is taken with links, as are the others' below; mixing the two kinds would
    // make the ranking meaningless.
    const int16_t own = get_club_importance(true);
    ARRAY<PERSON *, int32_t> players;
    club->fill_player_list(players);
    // Only strictly higher figures are counted, so equal players share a rank.
    int32_t higher = 0;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const ACTUAL_PLAYER *other = PERSON::as_actual_player(players.get(i));
        if (other && other != this && other->get_club_importance(true) > own)
            ++higher;
    }
    return higher + 1;
}

bool ACTUAL_PLAYER::is_most_important_at_club() const
{
    // True for more than one player when the highest figure is shared.
    return get_club() && get_club_importance_rank() == 1;
}

uint8_t ACTUAL_PLAYER::get_player_band() const
{
    const int32_t p13 = get_attribute_2();
    const int32_t p5 = get_attribute_5();
    // With world reputation 5000, p13 at 15, p5 at 5 and the third attribute at 10 the sum is
    // 5725, which is band 1. With p5 at 4 it is 5775 and he reaches band 2.
    const int16_t a = int16_t(world_reputation + 25 * p13 - 50 * p5 - 50 * get_attribute_3() + 1100);
    if (a < 3250)
        return 0;
    if (a <= 5749)
        return 1;
    return p13 > 14 && p5 < 6 ? 2 : 1;
}

int32_t ACTUAL_PLAYER::get_player_contract_figure() const
{
    const CONTRACT *contract = get_main_contract();
    if (!contract)
        return 0;
    // Points that lower the figure: the higher d ends up, the smaller the factor from
    // contract_multiplier. Any happiness reason adds 5, and bit 0 or bit 8 adds another 5.
    int32_t d = 0;
    if (contract->happiness_reasons != 0) {
        d += 5;
        if (contract->happiness_reasons & ((uint64_t(1) << 0) | (uint64_t(1) << 8)))
            d += 5;
    }
    const int32_t p13 = get_attribute_2();
    if (p13 == 20)
        d += 2;
    else if (p13 >= 16)
        d += 1;
    const int32_t p15 = get_attribute_3();
    if (p15 == 1)
        d += 3;
    else if (p15 < 5)
        d += 1;
    else if (p15 == 20)
        d -= 3;
    else if (p15 >= 16)
        d -= 1;
    const TEAM_CONTAINER *club = get_club();
    if (club) {
        if (get_relation_level_kind3(club) != 0)
            d -= 2;
        else if (get_relation_level_kind4(club) != 0)
            d += 2;
    }
    const int32_t age = get_age(nullptr);
    if (age < 20)
        d -= 4;
    else if (age <= 22)
        d -= 2;

    const double t = get_value();
    double v;
    // The three slopes join without a jump, at 2000000 for a value of 500000 and at 6000000 for
    // 2500000. A value of 1000000 gives 3000000, and with d at 0 the figure becomes 5250000.
    if (t < 500000)
        v = 4 * t;
    else if (t < 2500000)
        v = (t - 500000) * 2 + 2000000;
    else
        v = (t - 2500000) * 1.25 + 6000000;
    const double w = std::trunc(contract_multiplier(d) * std::trunc(v));
    // The squad status raises the figure only at a club above 5750 in reputation and for a player
    // of positive standing.
    if (!club || club->get_reputation() <= 5750 || contract->status_standing <= 0)
        return bounded(w);
    const TEAM *first = club->get_team_count() > 0 ? exact_or_dynamic_cast<const TEAM>(club->get_team(0)) : nullptr;
    // A human-managed first team gets a smaller rise for every status but 1.
    const bool human = first && first->is_human_managed(false);
    double factor;
    switch (contract->get_squad_status()) {
    case 1:
        factor = 1.2;
        break;
    case 2:
        factor = human ? 1.15 : 1.2;
        break;
    case 3:
        factor = human ? 1.1 : 1.15;
        break;
    default:
        factor = human ? 1.05 : 1.1;
        break;
    }
    return bounded(w * factor);
}

bool ACTUAL_PLAYER::is_veteran() const
{
    const int32_t age = get_age(nullptr);
    if (get_goalkeeper_rating() >= can_play)
        return age > 35;
    // The age limit depends on what he can play, with goalkeepers already settled above: 35 for
    // anyone able to defend, 33 for an attacker who can't, and 34 for the rest.
    if (get_defender_rating() < can_play)
        return age >= (get_attacker_rating() >= can_play ? 33 : 34);
    return age > 34;
}

bool ACTUAL_PLAYER::is_like_for_like(const ACTUAL_PLAYER *other) const
{
    if (!other || other == this)
        return false;
    const PLAYING_DATA *own = playing_data.get();
    const PLAYING_DATA *theirs = other->get_playing_data();
    if (!own || !theirs || own->count_natural_ratings() > 3 || theirs->count_natural_ratings() > 3)
        return false;
    // The relation runs one way: the other player must be at least as well known at home, so
    // swapping the two can change the answer.
    if (other->get_home_reputation() < home_reputation)
        return false;
    return own->get_natural_positions().matches(theirs->get_natural_positions());
}

bool ACTUAL_PLAYER::is_underpaid() const
{
    const CONTRACT *contract = get_main_contract();
    const CLUB *club = as_club(get_club());
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    if (!contract || !finance)
        return false;
    // With a benchmark of 1000 a wage of 899 is underpaid and 900 is not.
    return contract->weekly_wage < int32_t(0.9 * finance->get_wage_benchmark());
}

uint8_t ACTUAL_PLAYER::contract_length_counts() const
{
    // The flag is the employing club's association's; until the associations' rules are
    // bound no association sets it.
    const TEAM_BASE *team = get_contract_first_team();
    if (!team || !team->get_nation())
        return 0;
    return 0;
}

namespace {

// No club pays more than the cheapest release fee of his contract.
int32_t within_release_fee(const CONTRACT *contract, double value)
{
    // The fee wins only when it is below the value; without a contract or such a clause the value
    // is merely bounded.
    const CONTRACT_CLAUSE *clause = contract ? contract->get_cheapest_release_clause() : nullptr;
    if (clause && clause->value < value)
        return clause->value;
    return bounded(value);
}

} // namespace

// The steps build a quality factor f, a rating r, a value v from r cubed, and then corrections for
// age, market and links. A null club is allowed and rates him by home reputation. A hint of -1 has
// the club judge his ability; any other hint is used as that judgement.
int32_t ACTUAL_PLAYER::get_transfer_value(const TEAM_CONTAINER *club, bool capped, int32_t hint) const
{
    // 1. The ceiling and the peak age of his position.
    double most;
    int32_t peak;
    const bool keeper = get_goalkeeper_rating() >= can_play;
    // The order of tests decides for a player of several positions: an attacker who can also play
    // midfield gets the attacker's figures.
    if (get_attacker_rating() >= can_play) {
        // This is the worth at peak of a rating of 10000, as r cubed times 1e-12 is then 1. A
        // rating of 5000 is worth an eighth, 1875000, and ratings above 10000 go beyond it.
        most = 15000000;
        peak = 28;
    } else if (get_attacking_midfielder_rating() >= can_play) {
        most = 13000000;
        peak = 29;
    } else if (get_midfielder_rating() >= can_play) {
        most = 12000000;
        peak = 29;
    } else if (get_defensive_midfielder_rating() >= can_play) {
        most = 11000000;
        peak = 29;
    } else if (keeper) {
        most = 8000000;
        peak = 33;
    } else {
        most = 10000000;
        peak = 29;
    }

    // 2-5. The quality factor: youth far from his peak, flair, fragility.
    const int32_t age = get_age(nullptr);
    double d = peak - age;
    // Long gaps are folded back: 10 years short of the peak become 3. The result turns negative
    // only beyond 16 years.
    if (d > 5)
        d = 8 - 0.5 * d;
    // Only a negative d costs quality: three years past the peak leave 0.75, and six leave nothing
    // until the floor below lifts f to 0.01.
    double f = d < 0 ? 1 - d * d / 36 : 1;
    if (!keeper)
        f *= (1 + 0.005 * get_finishing()) * (1 + (get_flair() - 15) / 75.0) * (1 + get_vision() / 300.0) *
             (1 + (get_pace() - 15) / 75.0) * (1 + (get_leadership() - 15) / 75.0);
    // The loss grows with the square: a proneness of 10 gives 1.16 and 20 gives 0.65.
    const double proneness = int8_t(get_injury_proneness(false));
    f *= 1.33 - 0.0017 * proneness * proneness;
    // World reputation limits what attributes can add: up to 1.1 for a little-known player, 2.17
    // at 6000.
    f = std::max(std::min(f, std::max(world_reputation / 3000.0 + 0.17, 1.1)), 0.01);

    // 6-8. His rating as the club sees him.
    const CLUB *own_club = as_club(club);
    double r;
    if (!club) {
        r = home_reputation;
    } else {
        int32_t j = club->get_reputation_seen_by(this, true);
        // This must be settled before the club judges him, because j is passed on to that
        // judgement.
        if (j == 0)
            j = current_ability * 50;
        if (hint == -1)
            hint = club->judge_player_ability(this, 1, j);
        int32_t b = std::max<int32_t>(int16_t(hint * 50), 0);
        // Youth magnifies what lies above 8000: at 24, 8500 becomes 9500, and from 22 down it
        // becomes 10500.
        if (age < 27 && b > 8000)
            b = (b - 8000) * std::min(27 - age, 5) + 8000;
        // With b and j at 6000 and f at 1 this is (6000 + 6000 + 5000) / 3, or 5666. Quality acts
        // on at most 5000 of j.
        r = std::clamp<int32_t>(int32_t((b + j + std::min(j, 5000) * f) / 3), 1, 12000);
    }
    const int32_t w = world_reputation;
    if (w > 5000 && age < peak + 4) {
        // Fame can only raise the rating: world reputation 7000 and r at 6000 give 7500. The next
        // step starts from the r raised here and may pass 12000.
        r = std::max<double>(r, w + int32_t(r) / 2 - 2500);
        if (w > 8000 && age <= peak)
            r = std::max(r, std::trunc(2.25 * w + int32_t(r) / 2 - 12500));
    }
    if (const CLUB_FINANCE_BASE *finance = own_club ? own_club->get_finance() : nullptr) {
        const int8_t state = finance->get_financial_state();
        const bool small = own_club->get_reputation() < 5250;
        // The cut is made before r is cubed, so 0.9 here leaves about 0.73 of the value.
        if (state == -1)
            r = std::trunc(r * (small ? 0.85 : 0.9));
        else if (state == -2)
            r = std::trunc(r * (small ? 0.65 : 0.75));
    }

    // 9-11. The value at his peak, then by his age, a capped international counting older.
    double v = std::trunc(r * r * r * most * 1e-12);
    double e = age;
    const NATION *nationality = get_nationality();
    if (get_international_caps() != 0 && nationality) {
        // Caps bring a younger player's counted age closer to his peak but not past it. At 22 with
        // a peak of 28, a product of 54 adds three years and lifts the table's percentage from 79
        // to 92. Past the peak m is negative and ignored.
        const double m = std::min(double(nationality->reputation) * get_international_caps() / 18, double(peak - age));
        if (m >= 0)
            e = age + m;
    }
    double y = e - peak;
    // Decline starts a step further on: an outfield player two years past his peak has y at 3 and
    // keeps 90 percent. A goalkeeper's 4.5 gives index 5 and 70 percent.
    if (e > peak) {
        y += 1;
        if (keeper)
            y *= 1.5;
    }
    const int32_t i = std::clamp<int32_t>(int32_t(10 - y), 0, 19);
    v = v * age_table[i] / 100;

    // 12-14. The club's market.
    double c = 1;
    if (own_club && own_club->get_nation()) {
        const NATION *nation = own_club->get_nation();
        double x = nation->club_wealth_level >= 1 && nation->club_wealth_level <= 3 ? nation->club_wealth_level : 3;
        const COMP *division = own_club->get_division();
        if (division)
            x = (x + 1) / 2;
        if (own_club->get_status() == 2)
            x *= 2;
        else if (own_club->get_status() == 3)
            x *= 7.5;
        const double level = division ? division->get_reputation_level() : nation->get_football_standard();
        // A larger x means a smaller market. Reputation 6000, level 10 and x at 2 give 4.25;
        // status 2 would double x and halve that.
        c = (own_club->get_reputation() + 25 * level * level) / (1000 * x);
    }
    if (club) {
        // The factor is 1 when c is 20, 0.6 at 10 and 0.1 from 5 down. Links are added after the
        // clamp, so they still count at its ends.
        double k = std::clamp(1 - 0.004 * (20 - c) * (20 - c), 0.1, 1.1);
        k += 0.0025 * (get_relation_level_kind3(club) - get_relation_level_kind4(club) +
                       club->get_favoured_person_level(this) - club->get_disliked_person_level(this));
        v *= k;
    }
    // With c at 4 the threshold is 1040000, and a value of 2000000 becomes 500000 + 520000, or
    // 1020000.
    if (v > 65000 * c * c)
        v = 0.25 * v + 32500 * c * c;
    v = std::max(v, 5000 * c);

    // 15-17. What the asking club would pay; no club pays more than his release fee.
    const int32_t market = nation_id(own_club);
    // This return comes before the contract test, so a player without a contract still has a value
    // here, while the other path gives 0. The discounted market is not applied on this path.
    if (capped)
        return within_release_fee(get_main_contract(), market == scaled_market_id ? scale_for_market(v) : v);
    const CONTRACT *contract = get_main_contract();
    if (!contract)
        return 0;
    if (contract_length_counts() != 0) {
        const QV_SHORT_DATE today = get_database() ? QV_SHORT_DATE(get_database()->get_current_date())
                                                   : QV_SHORT_DATE(0, 1900);
        const QV_SHORT_DATE end = contract->get_end_date();
        int32_t days = 365 * (end.get_year() - today.get_year()) + end.get_day_of_year() - today.get_day_of_year();
        if (days < 1)
            return 0;
        if (club && club == get_club() && contract->status_standing > 0) {
            if (contract->get_kind() == contract_kinds::full)
                days += 7 * contract->status_standing + 200;
            else
                v /= 2;
        }
        if (days < 350)
            v = v * days / 700;
        else if (days < 700)
            v = v / std::min(std::max(2.5 - days / 700.0, 1.0), 2.0);
    }
    // A value of zero must skip the scaling, which would lift it to 5000.
    if (v != 0 && market == scaled_market_id)
        v = scale_for_market(v);
    else if (market == discounted_market_id)
        v *= 0.8;
    // The release fee comes last, so no market adjustment can carry the result above it.
    return within_release_fee(contract, v);
}

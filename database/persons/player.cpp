/*
 * Answers what the rest of the game asks about a player: his worth to a club, his attributes, the
 * positions he can fill, the squad rules he meets and how selectors and scouts score him.
 * Valuations are handed to the functions of managers/valuation, while scores and eligibility are
 * worked out here from his stored data, contracts, relations and age. Scouting builds on the same
 * club valuation and then bends it by physique and age. The scores use whole-number steps that
 * drop fractions, so the order of multiplications and divisions is part of the result. The free
 * functions at the end put single yes-or-no questions about a player and a club, and accept a null
 * player.
 */
#include "database/persons/player.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/random.h"
#include "managers/valuation/player_rating.h"
#include "managers/valuation/squad_fit.h"
#include "managers/valuation/transfer_fee_value.h"

#include <limits>

namespace {

constexpr int32_t under_23_side = 9;
constexpr int32_t under_21_side = 10;
// The code a person gives for a team link of kind 12.
constexpr uint8_t barred_squad_link_code = 16;

// Creativity and Off The Ball of a goalkeeper: his ability carries them.
uint8_t goalkeeper_attribute(int32_t ability, int32_t stored)
{
    // A stored point weighs twenty times an ability point. Ability 100 with stored 10 gives a base
    // of 11.5, then 11.5 * 2.15 / 3 + 0.5 = 8.74, returned as 8. The added half makes the final
    // cut round to the nearest whole number.
    const double base = (0.1 * ability + 2.0 * stored) * 0.05 + 10.0;
    const double value = base * (0.1 * base + 1.0) / 3.0 + 0.5;
    if (value >= 20.0)
        return 20;
    if (value <= 1.0)
        return 1;
    return static_cast<uint8_t>(value);
}

const PLAYER *player_at(const void *slot)
{
    // A sort hands over the address of an array slot, not the player, hence the extra dereference.
    // The array must hold PLAYER pointers exactly; slots of a base class pointer type would be
    // misread.
    return *static_cast<PLAYER *const *>(slot);
}

int compare_numbers(int32_t a, int32_t b)
{
    // Comparing instead of subtracting cannot overflow, whatever the two numbers are.
    return a < b ? -1 : a > b ? 1 : 0;
}

int32_t times(int32_t value, double factor)
{
    // The fraction is cut off, so 333 at 0.95 becomes 316. Chained calls cut at each step, and
    // swapping them can shift the result by a point.
    return static_cast<int32_t>(value * factor);
}

// The scouts' liking for a fit, hard-working player.
int32_t fitness_bonus(int32_t value, int32_t pace, int32_t work)
{
    // The best band is tried first and one at most applies. Work 80 with pace 27 misses the first
    // on pace and takes 1.1 from the second.
    if (work >= 76 && pace >= 31)
        return times(value, 1.2);
    if (work > 65 && pace >= 25)
        return times(value, 1.1);
    if (work > 50 && pace >= 25)
        return times(value, 1.05);
    return value;
}

// A league body marks some of its contracts by bit 0 of the spare byte.
int32_t holds_flagged_league_contract(const PLAYER *player)
{
    // A null player needs no test by the caller: the cast of null stays null and the answer is 0.
    const auto *league = dynamic_cast<const LEAGUE_CONTRACT *>(player ? player->get_league_contract() : nullptr);
    return league && (league->league_spare & 0x01) ? 1 : 0;
}

} // namespace

bool PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                  bool host)
{
    // A load that is not whole reads nothing and reports success. save skips under the same
    // condition, and the two must stay in step or the stream would be read out of place.
    return !whole || PERSON::load(stream, false, database, table_id, index, host);
}

bool PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return !whole || PERSON::save(stream, false, host);
}

int32_t PLAYER::get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                                  const int32_t *choices, int32_t min_value, int64_t role_bits,
                                  int64_t role_extra, int32_t role_flags, uint16_t second_position,
                                  int32_t strict) const
{
    // The braces fill the parameter record by position, so this order has to follow its
    // declaration, here and in the quick valuation below.
    return rate_player_value_to_club(
        *this, {position, criteria, team, judge, choices, min_value, role_bits, role_flags, second_position, strict});
}

int32_t PLAYER::get_quick_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                                        const int32_t *choices, int32_t min_value, int64_t role_bits,
                                        int64_t role_extra, int32_t role_flags, uint16_t second_position,
                                        int32_t strict) const
{
    return rate_player_quick_value_to_club(
        *this, {position, criteria, team, judge, choices, min_value, role_bits, role_flags, second_position, strict});
}

int32_t PLAYER::adjust_value_for_language(const CLUB *club, int32_t &rating, uint32_t criteria) const
{
    return adjust_player_value_for_language(*this, club, rating, criteria);
}

int32_t PLAYER::get_transfer_fee_value(const CLUB *holding, const CLUB *buying, uint16_t *reasons,
                                       uint8_t options, uint8_t youth) const
{
    return value_transfer_fee(*this, holding, buying, reasons, options, youth,
                              get_fee_shortlist_view(holding, *this));
}

int32_t PLAYER::get_squad_fit(CLUB *club, bool for_transfer, int8_t status) const
{
    // The flag runs the opposite way from the other overload: for_transfer true arrives as false,
    // just as a transfer_or_loan of 0 does there. The status is passed as an unsigned byte, so -1
    // arrives as 255.
    return judge_squad_fit(*this, club, !for_transfer, static_cast<uint8_t>(status), nullptr, nullptr);
}

float PLAYER::get_squad_fit(CLUB *club, uint8_t squad_status, uint8_t transfer_or_loan, uint32_t &join_flags,
                            uint32_t &stay_flags) const
{
    return static_cast<float>(
        judge_squad_fit(*this, club, transfer_or_loan != 0, squad_status, &join_flags, &stay_flags));
}

int16_t PLAYER::get_manager_eleven_value(const TEAM_BASE *team) const
{
    constexpr int32_t eleven = 11;
    const auto *side = dynamic_cast<const TEAM *>(team);
    const HUMAN_NON_PLAYER *human = side ? PERSON::as_human_non_player(side->get_manager()) : nullptr;
    // A team that is not a TEAM or has no human manager ends here with 0. So does a player with a
    // negative index, which is thus never compared with the kept slots.
    if (!human || get_index() < 0)
        return 0;
    // The search covers the first eleven kept slots, so a player kept further down gets 0 like one
    // who is not kept at all.
    for (int32_t i = 0; i < eleven && i < HUMAN_NON_PLAYER::kept_selection_size; ++i)
        if (human->kept_selection[i].person == get_index())
            return human->kept_selection[i].value;
    return 0;
}

uint8_t PLAYER::get_attribute(int32_t attribute) const
{
    const int32_t item = attribute_item(attribute);
    // 255 marks an attribute with no stored item. It lies above the 1 to 20 computed for
    // goalkeepers, so a caller comparing with a minimum has to rule it out first.
    if (item < 0)
        return 255;
    // These two items are computed for anyone rated good enough to play in goal, even if he also
    // plays outfield; everyone else gets the stored value.
    if ((item == playing_items::vision || item == playing_items::movement) &&
        get_goalkeeper_rating() >= PLAYING_DATA::can_play_rating)
        return goalkeeper_attribute(get_current_ability(), get_data_value(item));
    return get_data_value(item);
}

uint8_t PLAYER::get_injury_proneness(bool with_fitness) const
{
    const int32_t stored = get_data_value(61);
    if (!with_fitness)
        return static_cast<uint8_t>(stored);
    // Each full 500 of fitness missing from 10000 adds one point: fitness 8000 adds 4, while 9501
    // still adds nothing.
    return static_cast<uint8_t>(stored + (10000 - get_fitness(false)) / 500);
}

bool PLAYER::can_play_positions(const POSITION_MASK &mask) const
{
    using namespace position_flags;
    // A position the mask does not name never fails, so an empty mask is met by every player.
    // Named positions must all be met, not just one of them.
    const auto fails = [&mask](uint16_t flag, uint8_t rating) {
        return mask.has(flag) && rating < PLAYING_DATA::can_play_rating;
    };
    if (fails(goalkeeper, get_goalkeeper_rating()) || fails(sweeper, get_sweeper_rating()) ||
        fails(defender, get_defender_rating()) || fails(defensive_midfielder, get_defensive_midfielder_rating()))
        return false;
    // Any line of the midfield will do for a midfielder.
    if (mask.has(midfielder) && get_midfielder_rating() < PLAYING_DATA::can_play_rating &&
        get_defensive_midfielder_rating() < PLAYING_DATA::can_play_rating &&
        get_attacking_midfielder_rating() < PLAYING_DATA::can_play_rating)
        return false;
    if (fails(attacking_midfielder, get_attacking_midfielder_rating()) || fails(attacker, get_attacker_rating()) ||
        fails(left, get_left_side_rating()) || fails(right, get_right_side_rating()) ||
        fails(any_centre, get_central_rating()))
        return false;
    // Central defender has its own test on top of the ratings above, and it counts just when the
    // mask asks for it.
    return !mask.has(central_defender) || is_central_defender();
}

void PLAYER::get_positions_text(RAW_STRING &output, const char *format) const
{
    // Without playing data the output keeps whatever text it had, so a caller reusing a string
    // should clear it first.
    if (const PLAYING_DATA *data = get_playing_data())
        data->get_positions().get_text(output, format);
}

bool PLAYER::is_linked_to_team(const TEAM_BASE *team) const
{
    // Without this test a player who has no club or national team would count as linked to a null
    // team, since null equals null below.
    if (!team)
        return false;
    if (get_club_team() == team || get_national_team() == team)
        return true;
    const DATABASE_RECORD *record = team;
    for (int32_t n = 0; n < count_linked_records(); ++n) {
        uint8_t code = 0;
        if (get_linked_record(n, code) == record)
            return true;
    }
    return false;
}

int PLAYER::compare_by_current_ability_ascending(const void *a, const void *b)
{
    return compare_numbers(player_at(a)->get_current_ability(), player_at(b)->get_current_ability());
}

int PLAYER::compare_by_current_ability_descending(const void *a, const void *b)
{
    // Swapping the two players turns the order round, so ability 150 comes before 120. Equal
    // abilities compare as 0 and may end in either order.
    return compare_numbers(player_at(b)->get_current_ability(), player_at(a)->get_current_ability());
}

int PLAYER::compare_by_club_link(const void *a, const void *b)
{
    // By table index: an order by address would change from run to run.
    const auto side_index = [](const PLAYER *player) {
        const TEAM_BASE *team = player->get_club_team();
        // Players without a club team share -1 and so gather ahead of those whose team has an
        // index of 0 or more.
        return team ? team->get_index() : -1;
    };
    return compare_numbers(side_index(player_at(a)), side_index(player_at(b)));
}

int32_t PLAYER::is_eligible_under_rule(int32_t rule_type, const TEAM_BASE *team, int32_t parameter) const
{
    // The result is a number because one rule answers with weeks; the others give 1 or 0. A null
    // team leaves the nation null, which makes the rules that need a nation answer 0.
    const NATION *nation = team ? team->get_nation() : nullptr;
    const int32_t age = get_age(nullptr);
    switch (rule_type) {
    case rule_weeks: {
        // In this one nation the weeks apply to players older than 22 and the rest get 0. The
        // nested call takes another case, so it goes no deeper.
        if (nation && nation->get_unique_id() == weeks_by_age_nation_id &&
            !is_eligible_under_rule(rule_older_than_22, team, parameter))
            return 0;
        // The parameter comes from a rule group's file; a weeks figure that does not fit
        // is held at the limit rather than wrapped round.
        const int64_t weeks = int64_t(parameter) * 52;
        // The product is formed in 64 bits so that it can be tested before narrowing. A parameter
        // of 3 gives 156; anything above 41297762 is held at the upper limit.
        if (weeks > std::numeric_limits<int32_t>::max())
            return std::numeric_limits<int32_t>::max();
        if (weeks < std::numeric_limits<int32_t>::min())
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(weeks);
    }
    case rule_older_than_22:
        return age > 22;
    case rule_always:
        return 1;
    case 1:
        return nation && is_restricted_foreigner(nation, parameter);
    case 2:
    case 3:
    case 4:
    case 21:
        // This asks about the nation of the team's league, whereas the next group of rules asks
        // about the team's own nation.
        return team && is_foreign_to_nation(team->get_league_nation(), true);
    case 5:
    case 6:
    case 7:
    case 18:
        return nation && !counts_as_local_in(nation);
    case 10:
        return holds_flagged_league_contract(this);
    case 13: {
        const CONTRACT *contract = get_contract_with(team);
        const CLUB *club = team ? team->get_club() : nullptr;
        // A loan contract is not enough by itself: the employer it names must be the club of this
        // team.
        return contract && club && contract->get_contract_kind() == contract_kinds::loan &&
               contract->get_employer() == club;
    }
    case 16:
        return age <= 21;
    case 17:
        return age > 21;
    case 19:
        // Either his main nationality or another one he holds will do, up to and including age 24;
        // rule 20 is the same test with the limit at 21.
        return nation && age <= 24 && (get_nationality() == nation || has_other_nationality(nation));
    case 20:
        return nation && age <= 21 && (get_nationality() == nation || has_other_nationality(nation));
    case 22:
        return age < 23;
    case 23:
        return age < 24;
    case 24:
        return age > 19;
    default:
        // An unknown rule number counts as not met.
        return 0;
    }
}

namespace {

// What his squad status adds to his contentment with his contract.
int32_t contentment_with_status(int8_t status)
{
    // The points do not follow the order of the codes: 1 earns the most with 75, while 0 earns 40.
    // Code 3, negative codes and codes above 8 take the default 50.
    switch (status) {
    case 0:
        return 40;
    case 1:
        return 75;
    case 2:
        return 70;
    case 4:
        return 20;
    case 5:
        return 0;
    case 6:
    case 7:
    case 8:
        return -25;
    default:
        return 50;
    }
}

// A dislike counts against him; only without one does a favour count for him.
int32_t relation_change(uint8_t dislike, uint8_t favour)
{
    // A dislike of 5 beside a favour of 80 gives -5, not 75.
    return dislike != 0 ? -int32_t(dislike) : int32_t(favour);
}

} // namespace

int32_t PLAYER::get_selection_score(const TEAM *side, const PERSON *manager) const
{
    if (!side)
        return 0;
    // How well he speaks the language of the side's country. A national side has no club
    // nation of its own to ask, so it asks its own nation's first language.
    int32_t language_points = 0;
    const TEAM_CONTAINER *owner = side->get_owner();
    const NATION *nation = dynamic_cast<const NATION *>(owner);
    if (const CLUB *club = dynamic_cast<const CLUB *>(owner))
        nation = club->get_nation();
    // Language level 0 still gives 10 points and level 10 gives 100. A side without an owner keeps
    // 0, and as these points are a factor of the product below, the whole score is then 0.
    if (owner)
        language_points = 9 * get_language_level(nation ? nation->get_first_language() : nullptr, false) + 10;

    const int32_t side_reputation = side->get_reputation();
    const int32_t reputation = get_world_reputation();
    // Contentment with his contract at the side, and standing with its manager and club;
    // a player who is not real has neither, and stands as one without them.
    int32_t contentment = 75;
    int32_t standing = 100;
    if (dynamic_cast<const ACTUAL_PLAYER *>(this)) {
        // Happiness 20 with status 2 makes 60 + 70 = 130, well above the neutral 75; with status 7
        // it makes 60 - 25 = 35.
        if (const CONTRACT *contract = get_contract_with(side))
            contentment = (contract->happiness + 100) / 2 + contentment_with_status(contract->get_squad_status());
        // The dislike goes first and the favour second, as relation_change expects. His view of
        // the manager and club and theirs of him are four separate changes, which add up on the
        // starting 100.
        standing += relation_change(get_relation_level_kind2(manager), get_relation_level_kind1(manager));
        const CLUB *side_club = dynamic_cast<const CLUB *>(owner);
        standing += relation_change(get_relation_level_kind4(side_club), get_relation_level_kind3(side_club));
        if (side_club)
            standing += relation_change(side_club->get_disliked_person_level(this),
                                        side_club->get_favoured_person_level(this));
        if (manager)
            standing += relation_change(manager->get_relation_level_kind2(this), manager->get_relation_level_kind1(this));
    }
    // Caps stand in for days at a national side, 75 to a cap, so 14 caps (1050) pass the
    // long-service mark of 1000 below.
    const int32_t service = side->is_national() ? 75 * get_international_caps() : get_days_at_club(true);

    const int32_t leadership = get_leadership();
    // Past 1000 days each further full 100 adds one point to his standing: 1500 days add 5.
    const int32_t long_service = service <= 1000 ? standing : standing + (service - 1000) / 100;
    // With reputation equal to the side's, leadership 10 and standing 100, this is 80 * 10 * 100 /
    // 1000 = 80. Each full 200 of reputation above the side's adds one to the 80.
    const int32_t presence = ((reputation - side_reputation) / 200 + 80) * leadership * long_service / 1000;
    const int32_t voice = language_points * leadership * contentment / 1000;
    const int32_t effort =
        ((get_work_rate() + 10) / 2) * ((get_teamwork() + 10) / 2) * ((get_consistency() + 10) / 2) / 100;
    // The parts are multiplied, so a weak one drags down the rest. Presence 80, voice 75 and
    // effort 10 make 60000.
    int32_t score = presence * voice * effort;

    // Ages 24 and 25 match no branch and leave the score as it stands.
    const int32_t age = get_age(nullptr);
    if (age <= 17)
        score = score / 2;
    else if (age <= 20)
        score = score * 3 / 4;
    else if (age <= 23)
        score = score * 9 / 10;
    else if (age > 25)
        score = score * 11 / 10;
    // A higher attribute shortens the time he counts as a newcomer: at 10 the mark is 400 days, at
    // 20 it is 300.
    if (service < 500 - 10 * get_attribute_3())
        score = score * 9 / 10;
    const int32_t temperament = get_attribute_5();
    // A value of 5 halves the score and 9 takes a tenth off; from 10 upward nothing changes.
    if (temperament <= 9)
        score = score * temperament / 10;
    return score;
}

int32_t PLAYER::roll_media_interest() const
{
    RANDOM random;
    return roll_media_interest(random);
}

int32_t PLAYER::roll_media_interest(RANDOM &random) const
{
    // Home reputation 1000 with both attributes at 10 gives 1400. At 20 that falls to 650, at 30
    // it rises to 1650, and at 18 it drops to -100, which ends as 0. From 34 on age changes
    // nothing.
    int32_t limit = get_home_reputation() + 20 * get_attribute_5() + 20 * get_attribute_3();
    const int32_t age = get_age(nullptr);
    if (age <= 18)
        limit -= 1500;
    else if (age <= 22)
        limit -= 750;
    else if (age <= 27)
        limit -= 250;
    else if (age <= 33)
        limit += 250;
    // A young player of little name may come out below nothing; no one is interested.
    if (limit <= 0)
        return 0;
    return random.get_number(limit);
}

bool PLAYER::scout_score_player(const CLUB *club, int32_t &ability, int32_t &potential, int32_t error,
                                RANDOM &random) const
{
    // Both results are zeroed before the first exit, so a refused player never leaves the caller
    // with old figures. No random number is drawn for him either.
    ability = 0;
    potential = 0;
    if (!club || !dynamic_cast<const ACTUAL_PLAYER *>(this))
        return false;
    TEAM_BASE *team = club->get_first_team();
    // The two misses pull in opposite directions and touch the ability figure directly; the
    // scout's error goes into both figures.
    const int32_t miss_low = random.get_number(500);
    const int32_t miss_high = random.get_number(500);
    int32_t value = get_value_to_club(0, scout_ability_criteria, team, nullptr, nullptr, -1, uint16_t(0)) + error -
                    miss_low + miss_high;
    const int32_t pace = get_pace() + get_acceleration();
    const int32_t work = get_work_rate() + get_teamwork() + get_strength() + get_stamina() + get_jumping();
    const int32_t age = get_age(nullptr);

    // The bonus needs pace of at least 25 and work above 50, so a player who earns it meets none
    // of the pace and work cuts that follow.
    value = fitness_bonus(value, pace, work);
    // The cuts stack: a value of 6000 with pace 12 falls to 4500 here and to 4275 at the next
    // test.
    if (pace < 15)
        value = times(value, 0.75);
    if (pace < 20)
        value = times(value, 0.95);
    if (work < 25)
        value = times(value, 0.85);
    if (work < 40)
        value = times(value, 0.95);
    if (age > 34)
        value = times(value, 0.85);
    ability = value;
    // Nobody judges what a grown player may still become.
    if (age >= 25)
        return true;

    int32_t promise = get_value_to_club(0, scout_potential_criteria, team, nullptr, nullptr, -1, uint16_t(0)) + error;
    // The bands read the finished ability figure, misses and cuts included. At 6000 a player of 20
    // loses a tenth while one of 19 loses nothing; below 5250 age does not matter.
    if (value < 5250)
        promise = times(promise, 0.85);
    else if (value < 7000 && age > 19)
        promise = times(promise, 0.9);
    if (pace < 15)
        promise = times(promise, 0.75);
    if (pace < 24)
        promise = times(promise, 0.95);
    // Promise is held to stricter marks than ability, 30 and 45 against 25 and 40. Work 28 meets
    // both cuts and keeps 0.75 * 0.9 = 0.675.
    if (work < 30)
        promise = times(promise, 0.75);
    if (work < 45)
        promise = times(promise, 0.9);
    potential = fitness_bonus(promise, pace, work);
    return true;
}

bool PLAYER::can_join_national_squad(const TEAM_BASE *squad) const
{
    if (!squad || has_special_relationship())
        return false;
    // A national-squad link of the second kind keeps him out of every selection.
    for (int32_t n = 0; n < count_linked_records(); ++n) {
        // Set back to 0 for each link, so a code from the link before cannot be taken for this
        // one's.
        uint8_t code = 0;
        get_linked_record(n, code);
        if (code == barred_squad_link_code)
            return false;
    }
    const NATION *nation = squad->get_nation();
    const TEAM_BASE *own_side = get_national_team();
    // Nations are compared, not sides, so belonging to one side of a country does not bar him from
    // its others.
    if (own_side && own_side->get_nation() != nation)
        return false;
    const int32_t age = get_age(nullptr);
    // The limit age itself is still allowed: 21 and 23 pass, 22 and 24 do not. Sides of other
    // kinds have no age limit here.
    if ((squad->get_kind() == under_21_side && age > 21) || (squad->get_kind() == under_23_side && age > 23))
        return false;
    if (!nation)
        return false;
    // His main nationality answers before caps are looked at, so caps bar just those who would
    // come in through another nationality.
    if (get_nationality() == nation)
        return true;
    // A capped player has chosen his country.
    if (get_international_caps() != 0)
        return false;
    return has_other_nationality_id(nation->get_unique_id());
}

int32_t player_not_local_in_club_nation(const PLAYER *player, const CLUB *club)
{
    // No player is answered with 0 rather than counted as not local. A null club is passed on as a
    // null nation.
    if (!player)
        return 0;
    return !player->counts_as_local_in(club ? club->get_nation() : nullptr);
}

int32_t player_on_loan_at_club(const PLAYER *player, const CLUB *club)
{
    if (!player || !club)
        return 0;
    const TEAM_CONTAINER *container = club;
    // Being on loan somewhere is not enough; the club he is recorded at must be this one.
    return player->get_club() == container && player->is_on_loan();
}

int32_t player_foreign_to_club_nation(const PLAYER *player, const CLUB *club)
{
    if (!player)
        return 0;
    return player->is_foreign_to_nation(club ? club->get_nation() : nullptr, true);
}

int32_t player_holds_flagged_league_contract(const PLAYER *player, const CLUB *club)
{
    return holds_flagged_league_contract(player);
}

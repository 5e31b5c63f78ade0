// How persons judge one another from outside: foreign status, relation classes, ability
// estimates, employers and board posts. Built only on the person's virtual operations,
// so every kind answers.
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "database/persons/relationship.h"
#include "foundation/cash.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "managers/people/retirement_checks.h"

#include <algorithm>
#include <cstdint>

namespace {

// The nation whose old contracts keep their holders domestic.
constexpr int32_t contract_date_nation_id = 788;
constexpr uint16_t contract_cutoff_year = 1998;
// A nationality whose holders count as local wherever they play.
constexpr uint8_t local_everywhere_status = 2;
constexpr int32_t restricted_age = 26;
// The restricted-foreigner amount, in money unit 24.
constexpr int64_t restricted_amount = 1923;
constexpr int32_t restricted_amount_unit = 24;

NATION *linked_nation(const RELATIONSHIP *link)
{
    // Null for a missing link, another kind of relationship or a target that is no nation, so
    // callers need a single test.
    return link && link->is_nationality_link() ? dynamic_cast<NATION *>(link->target) : nullptr;
}

// True when the test holds for one of his other nationalities.
template <class TEST> bool any_other_nationality(const PERSON &person, TEST test)
{
    // get_nationality() is not looked at here, so callers test the main nationality themselves.
    for (int32_t i = 0; i < person.get_relationship_count(); ++i)
        if (const NATION *nation = linked_nation(person.get_relationship(i)))
            if (test(nation))
                return true;
    return false;
}

bool contract_began_before_cutoff(const PERSON &person)
{
    const CONTRACT *contract = person.get_main_contract();
    if (!contract)
        return false;
    QV_SHORT_DATE cutoff;
    cutoff.set_date(1, 0, contract_cutoff_year, 0);
    return contract->get_start_date().get_value() < cutoff.get_value();
}

const TEAM *as_team(const TEAM_BASE *team)
{
    return dynamic_cast<const TEAM *>(team);
}

// A residue kept non-negative, so that ids below zero (a client's person is -1) still
// give a figure the rules can index with.
int32_t residue(int64_t value, int32_t divisor)
{
    // The remainder takes the sign of the dividend: -1 % 200 is -1, which becomes 199.
    const int64_t r = value % divisor;
    return static_cast<int32_t>(r < 0 ? r + divisor : r);
}

int16_t clamp_ability(int64_t value)
{
    return static_cast<int16_t>(std::clamp<int64_t>(value, 1, 200));
}

const PERSON *slot_person(const void *slot)
{
    return slot ? *static_cast<const PERSON *const *>(slot) : nullptr;
}

} // namespace

bool PERSON::is_foreign_to_nation(const NATION *nation, bool bloc_rule) const
{
    if (!nation)
        return false;
    const NATION *own = get_nationality();
    const auto is_home = [&](const NATION *other) {
        return bloc_rule ? !nation->is_foreign_nation(other) : other == nation;
    };
    if (is_home(own) || any_other_nationality(*this, is_home))
        return false;
    if (nation->get_unique_id() != contract_date_nation_id)
        return true;
    if (own && own->domestic_status == local_everywhere_status)
        return true;
    const auto domestic = [&](const NATION *other) { return nation->treats_as_domestic(other); };
    if (any_other_nationality(*this, domestic) || domestic(own))
        return true;
    // Those who held their contracts there before the rule came in keep their standing.
    PERSON *self = const_cast<PERSON *>(this);
    if ((as_actual_player(self) || as_actual_non_player(self)) && contract_began_before_cutoff(*this))
        return false;
    return true;
}

bool PERSON::is_from_region(const REGION *region) const
{
    if (!region)
        return true;
    const NATION *own = get_nationality();
    if (own && own->get_region() == region)
        return true;
    return any_other_nationality(*this, [&](const NATION *nation) { return nation->get_region() == region; });
}

bool PERSON::has_nationality_114502() const
{
    return has_other_nationality_id(114502);
}

bool PERSON::counts_as_local_in(const NATION *nation) const
{
    const NATION *own = get_nationality();
    if (!own)
        return false;
    // Tested before the null check on nation, so such a person is local even when no nation is
    // given.
    if (own->domestic_status == local_everywhere_status)
        return true;
    if (!nation)
        return false;
    if (any_other_nationality(*this, [&](const NATION *other) { return nation->treats_as_domestic(other); }))
        return true;
    return nation->treats_as_domestic(own);
}

bool PERSON::is_restricted_foreigner(const NATION *nation, int32_t amount) const
{
    if (!is_foreign_to_nation(nation, true))
        return false;
    const DATABASE *database = get_database();
    if (database) {
        QV_SHORT_DATE first_of_march;
        first_of_march.set_date(1, 2, database->get_current_date().get_year(), 0);
        // Age is taken on 1 March, not today, so someone who turns 26 on 2 March stays under the
        // amount rule for the rest of that year.
        if (get_age(&first_of_march) >= restricted_age)
            return true;
    }
    // Converted once, on the first call, and kept for the whole run. The amount passed in has to
    // be in unit 0 as well, and one equal to the limit does not restrict.
    static const double limit = CASH::convert_between_currencies(restricted_amount, restricted_amount_unit, 0);
    return amount > limit;
}

// The first match wins: 2 for a shared owner or division, 3 for a shared nation, 4 for someone at
// home in this person's club nation or of high standing, 1 for the rest. The result is not
// symmetric, because the last tests use this person's team nation and the other's standing.
int8_t PERSON::get_relation_class(const PERSON *other) const
{
    if (!other)
        return 1;
    const TEAM_BASE *own_team = get_club_team();
    const TEAM_BASE *other_team = other->get_club_team();
    if (own_team && other_team) {
        if (own_team->get_owner() && own_team->get_owner() == other_team->get_owner())
            return 2;
        // Two clubs outside every division share nothing by it.
        const CLUB *own_club = own_team->get_club();
        const CLUB *other_club = other_team->get_club();
        const COMP *division = own_club ? own_club->get_division() : nullptr;
        if (division && other_club && division == other_club->get_division())
            return 2;
    }
    const NATION *own = get_nationality();
    if (own && (other->get_nationality() == own || !other->is_foreign_to_nation(own, true)))
        return 3;
    const NATION *club_nation = own_team ? own_team->get_nation() : nullptr;
    if (club_nation && !other->is_foreign_to_nation(club_nation, true))
        return 4;
    if (!other->is_human()) {
        const TEAM *team = as_team(other_team);
        const NON_PLAYER *staff = as_non_player(const_cast<PERSON *>(other));
        // Team and staff reputation are added, so 8000 and 6000 just miss the limit while 8000 and
        // 6001 pass. A person who is not staff counts by his team alone.
        const int32_t standing = (team ? team->get_reputation() : 0) + (staff ? staff->get_current_reputation() : 0);
        if (standing > 14000)
            return 4;
    }
    return 1;
}

int16_t PERSON::get_reputation_seen_by(const PERSON *observer, bool as_player) const
{
    int32_t world = 0;
    int32_t home = 0;
    int32_t current = 0;
    PERSON *self = const_cast<PERSON *>(this);
    if (as_player) {
        const PLAYER *player = PERSON::as_player(self);
        if (!player)
            return 0;
        world = player->get_world_reputation();
        home = player->get_home_reputation();
        current = player->get_current_reputation();
    } else {
        const NON_PLAYER *staff = as_non_player(self);
        if (!staff)
            return 0;
        world = staff->get_world_reputation();
        home = staff->get_home_reputation();
        current = staff->get_current_reputation();
    }
    // The class is asked from the judged person's side, with the observer as the other. A null
    // observer gives class 1 and so the world reputation; class 4 takes the middle, so current
    // 6000 and world 3000 give 4500.
    switch (get_relation_class(observer)) {
    case 2:
        return static_cast<int16_t>(home);
    case 3:
        return static_cast<int16_t>(current);
    case 4:
        return static_cast<int16_t>((current + world) / 2);
    default:
        return static_cast<int16_t>(world);
    }
}

uint8_t PERSON::get_judging_rating(bool for_ability) const
{
    PERSON *self = const_cast<PERSON *>(this);
    if (const NON_PLAYER *staff = as_non_player(self)) {
        const int32_t skill = for_ability ? staff->get_judging_ability() : staff->get_judging_potential();
        return static_cast<uint8_t>(std::clamp(skill, 0, 255));
    }
    double b = 0;
    if (const PLAYER *player = as_player(self))
        b = 4.0 * player->get_decisions() + 2.0 * get_attribute_5() + 1.5 * get_attribute_4() +
            0.5 * get_attribute_3() + get_attribute_1();
    else
        b = 2.5 * (get_attribute_4() + get_attribute_1()) + 4.0 * get_attribute_5() + get_attribute_3();
    const int32_t r = static_cast<int32_t>(b / 9);
    // From 6 upwards the scale is squeezed: 6 becomes 8 and 20 becomes 15, while 5 stays 5.
    return static_cast<uint8_t>(r >= 6 ? r / 2 + 5 : r);
}

// Kind 2 estimates current ability, any other kind potential. The true figure is shifted by an
// offset fixed by the two ids and then blended with a reputation figure; a higher judging rating
// tends to narrow the offset and lean less on reputation. An estimate is 1 to 200, so 0 means
// there was no player to judge.
int16_t PERSON::judge_player_ability(const PERSON *player, int32_t kind, int32_t reference) const
{
    const PLAYER *judged = player ? as_player(const_cast<PERSON *>(player)) : nullptr;
    if (!judged)
        return 0;
    // The offsets come from the two ids alone, so the same judge always sees the same
    // player the same way. The product wraps as an unsigned figure: ordinary ids overflow
    // a signed one.
    const int64_t s = int64_t(get_unique_id()) + player->get_unique_id();
    const uint32_t t = uint32_t(get_unique_id() >> 3) * uint32_t(player->get_unique_id() >> 2);
    const bool current = kind == 2;
    const int32_t q = get_judging_rating(current);
    // A negative reference means the player's own home reputation is used; either way 5000 becomes
    // 100.
    int64_t r = reference >= 0 ? reference / 50 : judged->get_home_reputation() / 50;

    int64_t e = 0;
    if (current) {
        if (r > 50 && residue(s, 200) < (q + r - 10) * 10)
            return clamp_ability(judged->get_current_ability());
    } else {
        const int32_t age = player->get_age(nullptr);
        // Years past 23, or past 26 for a goalkeeper rating of 15 or more; negative for the young,
        // which later brings no penalty.
        e = judged->get_goalkeeper_rating() < 15 ? age - 23 : age - 26;
    }

    // A rounded share of the judge's rating: residue 80 and rating 15 give 12. The cap at 20 must
    // stay, since 21 would make w zero and the residue by w a division by zero.
    const int32_t a = std::min(static_cast<int32_t>(residue(s, 101) * 0.01 * q + 0.5), 20);
    const int32_t w = (21 - a) * 2;
    // b is 10 to 20 parts out of 20, so with a at 12 the ability weighs 16 parts and reputation 4.
    const int32_t b = a / 2 + 10;
    // With a at 12, w is 18 and the offset runs from -9 to 8; with a at 20 it is only -1 or 0.
    const int32_t offset = residue(s, w) + a - 21;
    if (current) {
        int64_t d = 0;
        // Only an actual player gets this addition: with a at 12 and t % 40 at 10, it is 46
        // percent of the get_byte_d() value.
        if (as_actual_player(const_cast<PERSON *>(player)))
            d = int64_t(judged->get_byte_d()) * (int64_t(t % 40) + 3 * a) / 100;
        return clamp_ability((b * (judged->get_current_ability() + offset + d) + (20 - b) * r) / 20);
    }
    // At 28, with a goalkeeper rating under 15, e is 5, so the reputation figure drops by 25
    // before it is blended in.
    if (e > 0)
        r -= e * e;
    const int64_t estimate = (b * (int64_t(judged->get_potential_ability()) + offset) + (20 - b) * r) / 20;
    // Potential is never put below the same judge's estimate of current ability. The nested call
    // uses kind 2, which returns from the current branch, so it goes one level deep.
    return clamp_ability(std::max<int64_t>(estimate, judge_player_ability(player, 2, reference)));
}

TEAM_CONTAINER *PERSON::get_contract_club() const
{
    const CONTRACT *contract = get_main_contract();
    return contract ? contract->get_employer() : nullptr;
}

TEAM_BASE *PERSON::get_league_allocated_team() const
{
    const CONTRACT *contract = get_league_contract();
    const CLUB *club = contract ? contract->get_allocated_club() : nullptr;
    return club ? club->get_first_team() : nullptr;
}

COMP *PERSON::get_league_body_comp() const
{
    const CONTRACT *contract = get_league_contract();
    const TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
    if (!employer || !employer->is_league_body())
        return nullptr;
    // The cast is unchecked and relies on a league body being a CLUB, so the test above has to
    // come first.
    return static_cast<const CLUB *>(employer)->get_league_comp();
}

bool PERSON::holds_board_post() const
{
    const auto board_job = [](uint8_t job) { return (job >= 4 && job <= 11) || (job >= 22 && job <= 25); };
    return board_job(get_club_job()) || board_job(get_national_job());
}

bool PERSON::passes_retirement_attribute_test() const
{
    if (!(get_flags() & person_flags::retirement_announced) || is_retirement_due(this) ||
        is_excluded_from_retirement(this))
        return false;
    // Seeded by the attributes themselves, so the answer never changes for them.
    RANDOM random(RANDOM_SEED(get_attribute_5(), get_attribute_3()));
    // The draws follow one another from the same seed, so their order is part of the answer:
    // adding or swapping one would change results for the same attributes. This threshold and the
    // next are 13 to 16.
    const bool mind = get_attribute_5() >= 13 + random.get_number(4);
    if (!mind || get_attribute_3() < 13 + random.get_number(4))
        return false;
    const PLAYER *player = as_player(const_cast<PERSON *>(this));
    // Someone who is no player has no fitness to fail; a player needs 13 or 14, by the draw.
    return !player || player->get_natural_fitness() >= 13 + random.get_number(2);
}

int compare_person_names(const void *a, const void *b)
{
    RAW_STRING first;
    RAW_STRING second;
    if (const PERSON *person = slot_person(a))
        person->get_text(first, "reversed");
    if (const PERSON *person = slot_person(b))
        person->get_text(second, "reversed");
    return first.compare(second);
}

int compare_players_by_home_reputation(const void *a, const void *b)
{
    const auto reputation = [](const void *slot) {
        const PLAYER *player = PERSON::as_player(const_cast<PERSON *>(slot_person(slot)));
        return player ? int32_t(player->get_home_reputation()) : 0;
    };
    // Negative when a has more, so the highest reputation sorts first: 8000 against 5000 gives
    // -3000. An entry that is no player counts as 0.
    return reputation(b) - reputation(a);
}

int compare_persons_by_attribute_4(const void *a, const void *b)
{
    const auto attribute = [](const void *slot) {
        const PERSON *person = slot_person(slot);
        return person ? int32_t(person->get_attribute_4()) : 0;
    };
    // The other way round, lowest first; a missing person counts as 0.
    return attribute(a) - attribute(b);
}

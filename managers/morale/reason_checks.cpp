// The reason checks: each looks after one reason of one player on his contract with a
// side, raising it when it arises and resolving it when it has gone. Test mode answers
// whether the reason would arise now and changes nothing: it takes no draw from the
// manager's generator, and the resolving paths are left alone. A check that draws from
// a fresh generator of its own makes it when it first needs it. Between a check's last
// draw and the next generator it makes, its tests only read, so the cheap ones come
// before the promises and the rule-out conditions.
#include "managers/morale/morale_manager.h"

#include "competitions/comp.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person_parts.h"
#include "database/persons/relationship.h"
#include "foundation/exact_cast.h"
#include "game/game.h"
#include "managers/contracts/contract_manager.h"
#include "managers/discipline/awol_manager.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_values.h"
#include "managers/morale/person_links.h"
#include "news/kinds/absence_news.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <optional>

namespace {

// The count of the person's transfer-offer numbers: offers about him that are still open.
uint8_t get_reference_count(const PERSON &person)
{
    return person.get_transfer_offer_count();
}

// The reasons by their bits.
namespace low_reasons {
// These values sit in the low half of the contract's 64-bit reason set, one bit each, so masks of
// them can be joined. Most helpers take the low mask and the high mask as two neighbouring
// arguments, in that order, with 0 for the half that is not meant.
constexpr uint32_t bigger_club = 0x00000001;
constexpr uint32_t improved_contract = 0x00000002;
constexpr uint32_t first_team_place = 0x00000004;
constexpr uint32_t manager = 0x00000008;
constexpr uint32_t first_team_football = 0x00000010;
constexpr uint32_t settling_in_country = 0x00000020;
constexpr uint32_t personal = 0x00000040;
constexpr uint32_t bid_rejected = 0x00000080;
constexpr uint32_t new_challenge = 0x00000100;
constexpr uint32_t dislikes_team_mate = 0x00000800;
constexpr uint32_t dislikes_assistant_manager = 0x00001000;
constexpr uint32_t dislikes_manager = 0x00002000;
constexpr uint32_t homesick = 0x00020000;
constexpr uint32_t club_finances = 0x00800000;
constexpr uint32_t value_too_high = 0x01000000;
constexpr uint32_t underachieving = 0x40000000;
} // namespace low_reasons

namespace high_reasons {
// These belong to the high half of the set, where the same numbers stand for other reasons than
// below: 0x00000008 is manager_listening here and manager in the low half. Passing one in the low
// argument compiles and touches the wrong reason, so pair these with holds_high, allows_high and
// the second mask argument.
constexpr uint32_t manager_listening = 0x00000008;
constexpr uint32_t competition_for_places = 0x00000010;
constexpr uint32_t transfer_speculation = 0x00000080;
constexpr uint32_t settling_in_area = 0x00000100;
constexpr uint32_t underachieving_follow_up = 0x00020000;
constexpr uint32_t match_reaction = 0x00040000;
constexpr uint32_t international_withdrawal = 0x00080000;
} // namespace high_reasons

// What the media are told a raised or resolved reason was about.
namespace story_codes {
// A numbering of its own, unrelated to the bits: the codes are passed beside the bit to
// raise_reason and resolve_reason, and a raise and its resolution must use the same one.
constexpr uint8_t improved_contract = 1;
constexpr uint8_t bigger_club = 2;
constexpr uint8_t first_team_place = 3;
constexpr uint8_t first_team_football = 4;
constexpr uint8_t personal = 5;
constexpr uint8_t new_challenge = 6;
constexpr uint8_t club_finances = 13;
constexpr uint8_t value_too_high = 14;
constexpr uint8_t underachieving_follow_up = 19;
constexpr uint8_t transfer_speculation = 23;
constexpr uint8_t manager = 41;
constexpr uint8_t manager_listening = 45;
constexpr uint8_t settling_in_country = 51;
constexpr uint8_t homesick = 52;
constexpr uint8_t bid_rejected = 56;
constexpr uint8_t settling_in_area = 66;
} // namespace story_codes

// The promises besides those the promise checks judge: that he stays, a contract if he
// plays well, and first-team selection in time.
namespace more_promises {
// These are relationship kinds, compared with RELATIONSHIP::kind by has_promise. The checks below
// only look them up to hold a reason back; when a reason is resolved they remove promises of the
// promise_kinds family and leave these standing.
constexpr uint8_t stays = 64;
constexpr uint8_t no_new_contract = 65;
constexpr uint8_t first_team_in_time = 66;
} // namespace more_promises

// The rule-out set under which a resolved reason's fact is not told.
constexpr uint32_t quiet_resolution = 0x39;
// The grievance of a player withdrawn from his national squad.
constexpr uint8_t withdrawal_grievance = 82;
// The level that raise_grievance must answer with before check_international_withdrawal sets its
// reason; anything below 100 leaves the reason unset.
constexpr int32_t full_grievance = 100;
// A dislike turned into a grievance, and the memory it leaves.
constexpr uint8_t dormant_dislike = 2;
// Written beside the raised fact when check_dislike raises a reason, and not removed when that
// reason is resolved.
constexpr uint8_t dislike_memory = 86;
constexpr int8_t dislike_memory_kind = 10;

// Without a database the answer is a default-built date, so callers need no null test, but day
// counts taken from it then have no real day behind them.
QV_SHORT_DATE get_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The answer is null when the side is not a TEAM, so each use of it has to test before reading.
TEAM *as_team(TEAM_BASE *side)
{
    return exact_or_dynamic_cast<TEAM>(side);
}

// A side that is no TEAM counts as reputation 0. In check_bigger_club that ends the check, since
// his reputation plus 750 then exceeds 25 times a loyalty of up to 20, which is at most 500.
int32_t side_reputation(TEAM_BASE *side)
{
    const TEAM *team = as_team(side);
    return team ? team->get_reputation() : 0;
}

// Null both for a side that is no TEAM and for a team without a manager; callers treat the two
// alike.
PERSON *side_manager(TEAM_BASE *side)
{
    const TEAM *team = as_team(side);
    return team ? team->get_manager() : nullptr;
}

// The level value of the side's division, 0 without one.
int32_t division_level(TEAM_BASE *side)
{
    const TEAM *team = as_team(side);
    const COMP *division = team ? team->get_division() : nullptr;
    return division ? division->get_reputation_level() : 0;
}

bool has_division(TEAM_BASE *side)
{
    const TEAM *team = as_team(side);
    return team && team->get_division();
}

// A person's national reputation, player or staff.
int32_t reputation_of(PERSON *person)
{
    if (PLAYER *player = PERSON::as_player(person))
        return player->get_current_reputation();
    if (NON_PLAYER *staff = PERSON::as_non_player(person))
        return staff->get_current_reputation();
    return 0;
}

int32_t national(const ACTUAL_PLAYER *player)
{
    return player->get_current_reputation();
}

int32_t local(const ACTUAL_PLAYER *player)
{
    return player->get_home_reputation();
}

int32_t age_of(const ACTUAL_PLAYER *player)
{
    return player->get_age(nullptr);
}

// Days at his present club, counted with 365-day years unless exact.
int32_t days_at_club(const PERSON *person, bool exact = false)
{
    // The flag is turned round on the way, because the member takes true for 365-day years while
    // the helper takes true for exact days.
    return person->get_days_at_club(!exact);
}

bool has_any_reason(const CONTRACT *contract)
{
    return contract->happiness_reasons != 0;
}

bool holds_low(const CONTRACT *contract, uint32_t bit)
{
    return (contract->get_happiness_low() & bit) != 0;
}

bool holds_high(const CONTRACT *contract, uint32_t bit)
{
    return (contract->get_happiness_high() & bit) != 0;
}

// Whether the contract's rules would let the high reason be added now; asking changes
// nothing.
bool allows_high(CONTRACT *contract, uint32_t bit)
{
    // The whole 64-bit set is saved before the question and put back after it, so whatever the
    // call does to the reasons is undone. Only that field is restored. Keep the order: read, ask,
    // restore, then answer.
    const uint64_t held = contract->happiness_reasons;
    const bool allowed = contract->can_add_unhappiness_reasons(0, bit);
    contract->happiness_reasons = held;
    return allowed;
}

// A promise of one of the kinds made to him about the side.
bool has_promise(const ACTUAL_PLAYER *player, const TEAM_BASE *side, std::initializer_list<uint8_t> kinds)
{
    // An entry matches when its target is this very side, by pointer, and its kind is in the list.
    // A promise about another side of the same club therefore does not count.
    for (int32_t i = 0; i < player->get_relationship_count(); ++i) {
        const RELATIONSHIP *entry = player->get_relationship(i);
        if (!entry || entry->target != side)
            continue;
        for (const uint8_t kind : kinds)
            if (entry->kind == kind)
                return true;
    }
    return false;
}

void remove_promise(ACTUAL_PLAYER *player, const TEAM_BASE *side, uint8_t kind)
{
    // Removes the first match and leaves at once, because the indexes are no longer reliable after
    // a removal. A second promise of the same kind would stay, and having none is no error.
    for (int32_t i = 0; i < player->get_relationship_count(); ++i) {
        const RELATIONSHIP *entry = player->get_relationship(i);
        if (entry && entry->kind == kind && entry->target == side) {
            player->remove_relationship(i);
            return;
        }
    }
}

// What his caps count for: nothing without any, then 1-4 as they are, 5, 6 and 7.
int32_t caps_factor(const ACTUAL_PLAYER *player)
{
    // The limits are tested from the top down, so the first that fits decides: 3 caps give 3, 7
    // give 5, 24 give 6 and 25 give 7. Check_bigger_club squares the answer; the other checks use
    // it as it is.
    const int32_t caps = player->get_international_caps();
    if (caps >= 25)
        return 7;
    if (caps >= 10)
        return 6;
    if (caps >= 5)
        return 5;
    return caps;
}

int32_t nation_reputation(const NATION *nation)
{
    return nation ? nation->get_nation_reputation() : 0;
}

// He is foreign to the side's nation and not at home there.
bool is_abroad(ACTUAL_PLAYER *player, TEAM_BASE *side)
{
    // A side without a nation counts as not abroad. Speaking the nation's first language at level
    // 1 or more is enough to be at home; where the nation has no first language, being foreign
    // alone decides.
    const NATION *nation = side->get_nation();
    if (!nation || player->get_nationality() == nation || !player->is_foreign_to_nation(nation, true))
        return false;
    const LANGUAGE *language = nation->get_first_language();
    return !(language && player->get_language_level(language, false) >= 1);
}

// The rating of the city of the side's club's ground; false without one.
bool get_city_rating(TEAM_BASE *side, int32_t &rating)
{
    // The chain runs from club to ground to city and any missing link ends it. The rating is
    // written only on success, so callers must test the answer before they use it.
    const CLUB *club = side->get_club();
    const STADIUM *stadium = club ? club->get_stadium() : nullptr;
    const CITY *city = stadium ? stadium->get_city() : nullptr;
    if (!city)
        return false;
    rating = city->extra_byte;
    return true;
}

// The money figure his club puts on him: his asking price while he is listed and has one,
// else his value; 0 without a club side.
int32_t asked_value(const ACTUAL_PLAYER &player)
{
    // A listed player with an asking price of 0 falls back to his value, so being listed never
    // makes the figure 0 by itself.
    if (!player.get_club_team())
        return 0;
    if (player.is_transfer_listed() && player.get_asking_price() > 0)
        return player.get_asking_price();
    return player.get_value();
}

void tell_left_out(TEAM_BASE *side, ACTUAL_PLAYER *player)
{
    if (MEDIA_MANAGER *media = get_media_manager())
        media->request_player_poll(side, player, false);
}

// The person a dislike of the family's kind may aim at: a colleague of his club in the
// family's job.
bool is_dislike_target(const ACTUAL_PLAYER *player, const RELATIONSHIP *entry, uint8_t active_kind)
{
    // Both the dormant kind and the family's active kind pass, so the same test serves finding a
    // dislike to wake and finding one to lay to rest. The target must still be at the player's own
    // club; once either of them has moved, the entry no longer counts.
    if (!entry || entry->target_type != relationship_targets::person ||
        (entry->kind != dormant_dislike && entry->kind != active_kind))
        return false;
    auto *target = dynamic_cast<PERSON *>(entry->target);
    if (!target || !target->get_club_team() || !player->get_club() || target->get_club() != player->get_club())
        return false;
    const uint8_t job = target->get_club_job();
    switch (active_kind) {
    // Kind 16 takes any player as target and 17 an assistant manager. All other kinds fall to the
    // manager test, so a new family needs a case of its own here.
    case 16:
        return target->is_player();
    case 17:
        return job_is_assistant_manager(job);
    default:
        return job_is_manager(job);
    }
}

// The first target entry of the kind, -1 when none.
int32_t find_dislike(const ACTUAL_PLAYER *player, uint8_t kind, uint8_t active_kind)
{
    // The index is good only while his list stays unchanged. Callers write to the entry before
    // they add facts about him, which may change the list.
    for (int32_t i = 0; i < player->get_relationship_count(); ++i) {
        const RELATIONSHIP *entry = player->get_relationship(i);
        if (entry && entry->kind == kind && is_dislike_target(player, entry, active_kind))
            return i;
    }
    return -1;
}

// Kind and target stand the other way round here than in add_person_link, so take care when
// replacing one call with the other.
void add_person_fact(ACTUAL_PLAYER *player, uint8_t kind, PERSON *target, int8_t level, uint8_t value)
{
    add_person_link(player, target, kind, level, value);
}

} // namespace

// True comes back only in test mode, as the answer that the reason would arise. A live raise and a
// live resolution both answer false, so a caller cannot tell from the result that something
// changed. While the reason is held, a live call only looks at resolving it and never goes on to
// raise it.
bool MORALE_MANAGER::check_bigger_club(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, double weight,
                                       bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    const int32_t nat = national(player);
    const int32_t age = age_of(player);
    const int32_t loyal = loyalty(player);
    const int32_t professional = professionalism(player);
    const int32_t ambitious = ambition(player);
    const int32_t balance = playing_time_balance(contract);
    if (!test_mode && holds_low(contract, low_reasons::bigger_club)) {
        // There are two ways out. A rule-out resolves with a step of 25 and tells the fact unless
        // the quiet set holds; a player of 23 or more with reputation up to 4249 who has missed
        // three matches in a row resolves with 15 and tells it. Both drop the sale promise, since
        // left standing it would keep the reason from arising again.
        if (is_reason_ruled_out(player, contract, side, 0x048003BB, 0x001)) {
            resolve_reason(player, contract, side, low_reasons::bigger_club, 0, story_codes::bigger_club, 25,
                           !is_reason_ruled_out(player, contract, side, quiet_resolution, 0));
            remove_promise(player, side, promise_kinds::sale);
        } else if (nat <= 4249 && age >= 23 && consecutive_misses(contract) >= 3) {
            resolve_reason(player, contract, side, low_reasons::bigger_club, 0, story_codes::bigger_club, 15, true);
            remove_promise(player, side, promise_kinds::sale);
        }
        return false;
    }

    if (loyal == 20 && professional > 14)
        return false;
    if (!test_mode) {
        // Ambition of 15 or more, or professionalism of 5 or less, lets him skip the openness
        // test. The draw below is taken only once this has passed, so swapping the two would
        // change how many numbers the manager's generator gives out.
        if (ambitious < 15 && professional > 5 && !is_open_to_unhappiness(player, contract))
            return false;
        if (draws().get_number(ambitious) == 0)
            return false;
    }
    // The statistics, which asking may make, are asked only once every test has passed.
    if ((nat < 4750 && age > 22) || (nat < 7250 && loyal == 20))
        return false;
    if (balance < 50)
        return false;
    const int32_t side_rep = side_reputation(side);
    // His reputation must lie well under the side's, with loyalty narrowing the gap. With a side
    // at 6000 and loyalty 10 the limit is 6000 + 250 - 750, so 5500 passes and 5501 does not.
    // Sides above 7250 are left out altogether.
    if (nat + 750 > side_rep + 25 * loyal || side_rep > 7250)
        return false;
    // A player without any other reason must first have served his time, counted in exact days:
    // professionalism 10 and loyalty 12 ask for 365 + 220 = 585 days. One who already holds a
    // reason skips this wait.
    if (!has_any_reason(contract) && days_at_club(player, true) < 365 + 10 * (professional + loyal))
        return false;
    if (!test_mode && has_promise(player, side, {promise_kinds::sale, more_promises::stays}))
        return false;
    if (is_reason_ruled_out(player, contract, side, 0x14801BFB, 0x002))
        return false;
    const PLAYER_STATS_INFO *stats = player->get_stats_info();
    if (!stats)
        return false;
    if (age > 22 ? nat < 3750 || local(player) < 1250 : nat < 3250)
        return false;

    // How big the side is, its manager's standing counting for a fifth.
    int32_t value = side_rep + 50 * division_level(side);
    // A manager of lower standing than the side raises the value, one of higher standing lowers
    // it. For a side at 6000 with division level 10 the value is 6500; a manager at 4000 gives d =
    // 500 and adds 100. The lower bound on d, a tenth of the side's reputation, keeps a famous
    // manager from pulling the value down far.
    if (PERSON *manager = side_manager(side)) {
        const int32_t d = std::max((value - reputation_of(manager)) / 5, -(side_rep / 10));
        value += static_cast<int32_t>(0.2 * d);
    }

    // How big he thinks he is.
    int32_t score = nat;
    const QV_SHORT_DATE today = get_today();
    // A recent contract holds him back: loyalty 10 costs 250 in the first year and 100 in the
    // second. From 730 to 1000 days nothing changes, and beyond that loyalty 10 costs 110 and
    // loyalty 20 only 10.
    const int32_t since_start = contract->days_since_start(&today);
    if (since_start < 365)
        score -= 25 * loyal;
    else if (since_start <= 729)
        score -= 10 * loyal;
    else if (since_start > 1000)
        score += 10 * loyal - 210;
    if (loyal < 10 && balance > 75)
        score += 25 * ambitious;
    const PLAYER_STATS_MANAGER *all_stats = get_player_stats_manager();
    // The form part counts only when the first figure is above 5. Above 1 the lead over the
    // average is squared, so 1.5 becomes 2.25 and, at loyalty 8, adds 393. A player below the
    // average loses at the full factor of 250 whatever his loyalty, so loyalty softens only the
    // gain.
    if (all_stats && stats->get_stat(29, 5, 6.5) > 5) {
        double x = stats->get_stat(31, 5, 6.5) + 0.5 - all_stats->get_average_rating(false);
        if (x > 1)
            x *= x;
        const double factor = x < 0 || loyal < 6 ? 250 : loyal <= 10 ? 175 : 125;
        score += static_cast<int32_t>(x * factor);
    }
    // At loyalty 20 only half of his ambition above 5 counts, so 15 becomes 10.
    const int32_t a = loyal == 20 && ambitious > 5 ? 5 + (ambitious - 5) / 2 : ambitious;
    const int32_t w = 2 * (loyal - a);
    // Squaring would lose the sign, so the two sides are split. Loyalty 20 with ambition 15 gives
    // w = 2 * (20 - 10) = 20 and takes off 800; loyalty 5 with ambition 15 gives w = -20 and adds
    // 800.
    score += w > 0 ? -2 * w * w : 2 * w * w;
    const int32_t b = caps_factor(player);
    int32_t t = 0;
    if (const NATION *own = player->get_nationality())
        t = b * b * std::max((nation_reputation(own) - side_rep) / 10, 5);
    if (age < 24)
        t = std::max(t, 250);
    t = std::min(t, age > 29 ? 250 : 750);
    score += t;

    // In the last test the weight stands on both sides, so a positive weight does not change which
    // of the two is larger. It works through the first test: a score of 4000 passes at weight 1
    // and fails at 0.8, where it is 3200.
    if (static_cast<int32_t>(score * weight) <= 3250 || value >= 7750 || age >= 34 ||
        balance <= 50 - pressure(player) || value * weight >= score * weight)
        return false;
    if (test_mode)
        return true;
    raise_reason(player, contract, side, low_reasons::bigger_club, 0, story_codes::bigger_club);
    return false;
}

int32_t MORALE_MANAGER::get_wage_review(ACTUAL_PLAYER *player, CONTRACT *contract, int32_t &desired)
{
    // The figure is cleared first, so that the caller reads 0 and not an old number when there is
    // no contract manager. Otherwise the answer is the contract manager's state and the percentage
    // goes out through the reference.
    desired = 0;
    CONTRACT_MANAGER *contracts = get_contract_manager();
    if (!contracts)
        return 0;
    int16_t percent = 0;
    const uint8_t answer = contracts->wants_improved_contract(player, percent);
    desired = percent;
    return answer;
}

// Like check_bigger_club, answers true only in test mode. The questions run from the contract's
// dates and his playing time to the contract manager's review, and the percentage that the review
// gives is at last set against a threshold built from his wage and character.
bool MORALE_MANAGER::check_improved_contract(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                             int32_t &unused, bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    const int32_t loyal = loyalty(player);
    const int32_t ambitious = ambition(player);
    const int32_t balance = playing_time_balance(contract);
    const QV_SHORT_DATE today = get_today();
    const int32_t days_left = contract->days_until_end(&today);
    if (!test_mode && holds_low(contract, low_reasons::improved_contract)) {
        const int32_t p = pressure(player);
        // He calms down by himself only when no club is approaching him, he is little known
        // locally, and the contract is close to its end: pressure 3 asks for fewer than 90 days
        // left.
        const bool calmed = player->get_approaching_club_count() == 0 && local(player) < 5750 && p < 6 &&
                            days_left < 10 * p + 60;
        if (calmed || is_reason_ruled_out(player, contract, side, 0x040002BB, 0)) {
            const int32_t step = is_reason_ruled_out(player, contract, side, 0x200, 0) ? 25 : 15;
            resolve_reason(player, contract, side, low_reasons::improved_contract, 0, story_codes::improved_contract,
                           step, !is_reason_ruled_out(player, contract, side, quiet_resolution, 0));
            // Both contract promises go together, since either one would stop the reason in the
            // has_promise test below.
            remove_promise(player, side, promise_kinds::season_contract);
            remove_promise(player, side, promise_kinds::form_contract);
        }
        return false;
    }

    if (age_of(player) <= 16)
        return false;
    if (!test_mode) {
        // Loyalty of 5 or less, or ambition of 15 or more, passes without the openness test. The
        // draw then goes on only with 0, so more loyalty makes the complaint rarer; adding 5 keeps
        // the bound above 0.
        if (loyal > 5 && ambitious < 15 && !is_open_to_unhappiness(player, contract))
            return false;
        if (draws().get_number(loyal + 5) != 0)
            return false;
        if (has_promise(player, side,
                        {promise_kinds::form_contract, promise_kinds::season_contract, more_promises::no_new_contract}))
            return false;
    }
    if (is_reason_ruled_out(player, contract, side, 0x040832FB, 0x010))
        return false;
    // The last year of the contract is enough by itself. Before that he needs low enough happiness
    // or a contract more than 364 days old, and a balance that is not negative. The test below
    // still turns away a balance of 49 or less while over 180 days remain: with 40, he is refused
    // at 300 days and let through at 150.
    const bool due = days_left < 366 ||
                     ((contract->happiness < 76 || contract->days_since_start(&today) > 364) && balance >= 0);
    if (!due || (balance <= 49 && days_left > 180))
        return false;
    int32_t desired = 0;
    const int32_t state = get_wage_review(player, contract, desired);
    // State 2 skips the threshold: test mode answers yes, while a live call raises nothing. Only
    // state 1 goes on to the comparison.
    if (state == 2)
        return test_mode;
    if (state != 1)
        return false;

    // How far above his wage he must want to be before he says so.
    const int32_t wage = contract->weekly_wage;
    // The threshold is in the unit of the desired percentage and falls as the wage rises. A wage
    // of 12000 starts at 175; loyalty 8 adds 16, and professionalism 12 with ambition 10 adds 4,
    // so he must want more than 195. Loyalty weighs more from 11 up: 10 adds 20, 11 adds 25 and 20
    // adds 70.
    int32_t threshold = wage > 50000 ? 120
                        : wage > 30000 ? 125
                        : wage > 20000 ? 150
                        : wage > 10000 ? 175
                        : wage > 5000  ? 230
                        : wage > 2000  ? 260
                                       : 300;
    threshold += loyal < 11 ? 2 * loyal : 5 * loyal - 30;
    threshold += 2 * professionalism(player) - 2 * ambitious;
    if (balance < 0)
        threshold += 3 * -balance;
    // Early in a game complaints are held down: the start date adds 300, day 100 adds 100 and day
    // 149 adds 2, after which the extra ends.
    if (const GAME *game = get_game()) {
        const int32_t played = today.get_approx_days_since(game->get_start_date());
        if (played < 150)
            threshold += 300 - 2 * played;
    }
    if (threshold >= desired)
        return false;
    if (test_mode)
        return true;
    raise_reason(player, contract, side, low_reasons::improved_contract, 0, story_codes::improved_contract);
    return false;
}

// Answers true only in test mode. He must be missing matches now, the score must say he is good
// enough, and his run of misses must outlast a patience worked out from his squad status,
// character and age. The promise and the chance draws are left out in test mode.
bool MORALE_MANAGER::check_first_team_place(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                            double weight, bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    const int32_t loyal = loyalty(player);
    const int32_t professional = professionalism(player);
    const int32_t ambitious = ambition(player);
    const int32_t balance = playing_time_balance(contract);
    const int32_t nat = national(player);
    const int32_t age = age_of(player);
    if (!test_mode && holds_low(contract, low_reasons::first_team_place)) {
        if (is_reason_ruled_out(player, contract, side, 0x000001BB, 0x029)) {
            resolve_reason(player, contract, side, low_reasons::first_team_place, 0, story_codes::first_team_place,
                           loyal < 15 ? 10 : 15, !is_reason_ruled_out(player, contract, side, quiet_resolution, 0));
            remove_promise(player, side, promise_kinds::first_team);
        }
        return false;
    }

    // The call's own generator, made when it first draws.
    std::optional<RANDOM> fresh;
    // One generator serves the whole call: the chance draws below and the poll draw at the end
    // share it. In test mode nothing reaches this function, because the call returns before the
    // poll draw.
    const auto fresh_draw = [&fresh](int32_t n) {
        if (!fresh)
            fresh.emplace();
        return fresh->get_number(n);
    };
    if (!test_mode) {
        if (ambitious < 15 && !is_open_to_unhappiness(player, contract))
            return false;
        // Only a draw of 0 goes on, so professionalism makes the complaint rarer. At 20 a second
        // draw, bounded by 250, must be 0 as well, and a loyal player with a good balance needs
        // yet another.
        if (draws().get_number(professional + 1) != 0)
            return false;
        if (has_promise(player, side, {promise_kinds::first_team, more_promises::first_team_in_time}))
            return false;
        if (professional == 20 && fresh_draw(250) != 0)
            return false;
        if (loyal > 15 && balance > 25 && fresh_draw(250) != 0)
            return false;
    }
    if (is_reason_ruled_out(player, contract, side, 0x0000117B, 0x0A5))
        return false;
    const int32_t side_rep = side_reputation(side);
    // The second half holds for the well known only: reputation 7100 with ambition 16 gives 7260,
    // so he must also stand within 750 of the side. At a side of 7900 he is turned away, since
    // 7850 falls short.
    if (nat <= 3749 || (nat + 10 * ambitious >= 7251 && nat + 750 < side_rep))
        return false;
    if (age < 19 && player->get_current_ability() < 140)
        return false;
    if (!player->has_team_season_started())
        return false;
    // He needs a current run of misses and no run of appearances, so one match played ends the
    // case until he misses again. Players on loan do not complain here.
    if (player->is_on_loan() || consecutive_misses(contract) < 1 || consecutive_appearances(contract) != 0)
        return false;

    // The standing of the side he wants a place in.
    int32_t value = side_rep;
    // For a reserve or other side he is measured against the club's first team. When that cannot
    // be found, 20000 stands in for it, and 0.7 * 20000 = 14000 then turns away anyone below that
    // reputation.
    if (side->get_kind() != TEAM_BASE::first_team) {
        const CLUB *club = side->get_club();
        const auto *first = club ? exact_or_dynamic_cast<const TEAM>(club->get_first_team()) : nullptr;
        value = first ? first->get_reputation() : 20000;
        if (0.7 * value > nat)
            return false;
    }
    // The manager's standing moves the value by a tenth at most. At 6000 with a manager at 4500
    // the gap of 1500 is cut to 600 and the value becomes 6600; with a manager at 8000 it becomes
    // 5400.
    if (PERSON *manager = side_manager(side)) {
        const int32_t limit = static_cast<int32_t>(0.1 * value);
        value += std::clamp(value - reputation_of(manager), -limit, limit);
    }

    int32_t score = nat;
    // Pressure up to 20 still leaves a deduction, only a smaller one: 10 takes off 110, or 550 for
    // players under 21 or over 34.
    score += age < 21 || age > 34 ? 50 * pressure(player) - 1050 : 10 * pressure(player) - 210;
    score += 4 * (ambitious - loyal) * (ambitious - loyal);
    if (const NATION *own = player->get_nationality()) {
        const int32_t part = caps_factor(player) * std::max((nation_reputation(own) - side_rep) / 10, 5);
        score += std::min(part, age > 29 ? 250 : 750);
    }
    const int8_t status = contract->get_squad_status();
    if (status == 1)
        score += static_cast<int32_t>(0.15 * score);
    else if (status == 2)
        score += static_cast<int32_t>(0.05 * score);
    else if (status == 3)
        score += static_cast<int32_t>(-0.05 * score);

    // How many matches on the bench he sits out before he minds.
    int32_t limit = status == 1 ? 2 : status == 2 ? 3 : status == 3 ? 4 : 5;
    limit += professional == 20 ? 2 : professional >= 15 ? 1 : professional < 6 ? -1 : 0;
    limit += ambitious == 20 ? -1 : ambitious <= 5 ? 2 : 0;
    limit += age <= 20 ? 3 : age <= 22 ? 1 : age > 30 ? 2 : 0;
    if (nat > 7250)
        --limit;
    const int32_t misses = consecutive_misses(contract);
    // A score above 5750 is needed in any case. After that either a long run or a good comparison
    // will do: with 4 misses a score above 8250 - 1000 = 7250 passes even when the weighted value
    // of the side is higher.
    if (misses <= std::max(limit, 1) || score <= 5750 ||
        !(score > 8250 - 250 * misses || value * weight < score))
        return false;
    if (test_mode)
        return true;
    // Comes after the test-mode return, since it draws and may start a poll. Adding 5 keeps the
    // bound above 0.
    if (fresh_draw(temperament(player) + 5) == 0)
        tell_left_out(side, player);
    raise_reason(player, contract, side, low_reasons::first_team_place, 0, story_codes::first_team_place);
    // Wanting first-team football already says it.
    if (holds_low(contract, low_reasons::first_team_football))
        contract->clear_unhappiness_reasons(low_reasons::first_team_place, 0);
    return false;
}

// Answers true only in test mode. The check stays away altogether while first_team_place is held,
// in both directions, so in that state it neither raises this reason nor resolves it;
// check_first_team_place in turn drops its own bit when this one is held.
bool MORALE_MANAGER::check_first_team_football(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                               double weight, bool test_mode)
{
    if (!player || !contract || !side || holds_low(contract, low_reasons::first_team_place))
        return false;
    const int32_t loyal = loyalty(player);
    const int32_t professional = professionalism(player);
    const int32_t ambitious = ambition(player);
    const int32_t nat = national(player);
    const int32_t age = age_of(player);
    if (!test_mode && holds_low(contract, low_reasons::first_team_football)) {
        if (is_reason_ruled_out(player, contract, side, 0x00020DBB, 0x020)) {
            // Asked before the reason is resolved, so that the answer still describes the state
            // that led to it. The second set alone decides both things: with it the step is 15 and
            // the fact is told, otherwise the step is 10 and nothing is told.
            const bool overplayed = is_reason_ruled_out(player, contract, side, 0, 0x020);
            resolve_reason(player, contract, side, low_reasons::first_team_football, 0,
                           story_codes::first_team_football, overplayed ? 15 : 10, overplayed);
            remove_promise(player, side, promise_kinds::first_team);
        }
        return false;
    }

    if (!test_mode && !is_open_to_unhappiness(player, contract))
        return false;
    const int32_t side_rep = side_reputation(side);
    if (nat <= 3249 || nat < side_rep - 750 || consecutive_misses(contract) < 1 || player->is_on_loan() ||
        !player->has_team_season_started())
        return false;

    int32_t limit;
    // The first test that fits decides, so a player of loyalty 20 below 6750 gets 5 whatever his
    // professionalism.
    if (nat < 6750 && loyal == 20)
        limit = 5;
    else if (professional >= 15)
        limit = 4;
    else if (nat > 4250 && professional == 1)
        limit = 1;
    else
        limit = professional > 5 ? 3 : 2;
    // Loyalty is added on top of the start value. At reputation 6000, loyalty 20 gives 5 + 2 = 7
    // matches, while professionalism 1 and loyalty 1 give 1 - 2 = -1, which the floor of 1 in the
    // test below turns into one match.
    if (loyal == 20)
        limit += 2;
    else if (loyal >= 15)
        limit += 1;
    else if (nat > 4250 && loyal == 1)
        limit -= 2;
    else if (loyal < 6)
        limit -= 1;
    if (nat > 7250)
        --limit;
    else if (nat <= 4249)
        ++limit;
    // Players under 23 or over 34 wait one match longer. Here reaching the number is enough, while
    // check_first_team_place wants it exceeded.
    const int32_t needed = age >= 23 && age <= 34 ? limit : limit + 1;
    if (consecutive_misses(contract) < std::max(needed, 1) || consecutive_appearances(contract) != 0)
        return false;
    if (!test_mode && has_promise(player, side, {promise_kinds::first_team, more_promises::first_team_in_time}))
        return false;
    if (is_reason_ruled_out(player, contract, side, 0x00025D7B, 0))
        return false;

    int32_t score = age < 20 ? static_cast<int32_t>(0.9 * nat) : nat;
    const int32_t days = days_at_club(player);
    // Time at the club counts only from the age of 21. At 22 and more than a year in,
    // professionalism 10 adds 110; at 24 or older and two years in, it adds 275. A newcomer of
    // fewer than 60 days loses points, and the more professional he is, the more he loses.
    if (age >= 21 && age <= 23) {
        if (days > 365)
            score += 210 - 10 * professional;
        else if (days < 60)
            score -= 25 * professional;
    } else if (age >= 24) {
        if (days >= 731)
            score += 525 - 25 * professional;
        else if (days >= 366)
            score += 210 - 10 * professional;
        else if (days < 60)
            score -= 10 * professional;
    }
    // Ambition counts double against loyalty before squaring: ambition 12 and loyalty 10 give 2 *
    // 14 * 14 = 392.
    score += 2 * (2 * ambitious - loyal) * (2 * ambitious - loyal);
    // Measured by the reputation of the national team he belongs to, not by that of his nation,
    // and without such a team the part is left out. With 30 caps and a team 1500 above the side it
    // is 7 * 150 = 1050; the cap is 1750, or 250 above the age of 29.
    if (TEAM *national_team = as_team(player->get_national_team())) {
        const int32_t part =
            caps_factor(player) * std::max((national_team->get_reputation() - side_rep) / 10, 5);
        score += std::min(part, age > 29 ? 250 : 1750);
    }
    const int8_t status = contract->get_squad_status();
    if (status == 1)
        score += static_cast<int32_t>(0.15 * score);
    else if (status == 2)
        score += static_cast<int32_t>(0.1 * score);
    else if (status == 3)
        score += static_cast<int32_t>(-0.05 * score);

    if (side_rep * weight >= score)
        return false;
    if (test_mode)
        return true;
    // Made only after every test has passed and test mode has returned, so a call that comes to
    // nothing makes no generator.
    RANDOM fresh;
    if (fresh.get_number(temperament(player)) == 0)
        tell_left_out(side, player);
    raise_reason(player, contract, side, low_reasons::first_team_football, 0, story_codes::first_team_football);
    return false;
}

// Answers true only in test mode. He has to be well known, not very loyal and near enough to the
// side's own standing, and then have stayed longer than a number of days worked out from his
// character and division.
bool MORALE_MANAGER::check_new_challenge(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, double weight,
                                         bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    if (!test_mode && holds_low(contract, low_reasons::new_challenge)) {
        if (is_reason_ruled_out(player, contract, side, 0x008022BF, 0x001)) {
            resolve_reason(player, contract, side, low_reasons::new_challenge, 0, story_codes::new_challenge, 10,
                           !is_reason_ruled_out(player, contract, side, quiet_resolution, 0));
            remove_promise(player, side, promise_kinds::sale);
        }
        return false;
    }

    if (!test_mode && !is_open_to_unhappiness(player, contract))
        return false;
    const int32_t loyal = loyalty(player);
    const int32_t nat = national(player);
    const int32_t side_rep = side_reputation(side);
    // He must reach three quarters of the side's reputation nationally and half of it locally. For
    // a side at 8000 that is 6000 and 4000, though the fixed limit already asks for 4750 locally.
    if (loyal > 16 || nat <= 5749 || local(player) <= 4749 || 0.75 * side_rep > nat || 0.5 * side_rep > local(player))
        return false;
    const int32_t days = days_at_club(player);
    if (days <= 1249)
        return false;
    if (!test_mode && has_promise(player, side, {promise_kinds::sale, more_promises::stays}))
        return false;
    if (is_reason_ruled_out(player, contract, side, 0x0180327F, 0x001))
        return false;

    // A number of days. Loyalty 10, ambition 15 and happiness 50 give 600 - 30 * (15 - 15) + 1500
    // = 2100; happiness 100 makes it 2250, so contentment keeps him longer.
    int32_t restless = 60 * loyal - 30 * (ambition(player) - (contract->happiness + 100) / 10) + 1500;
    if (has_division(side)) {
        const int32_t level = division_level(side);
        // Each division level adds 20 days when he is near the side's reputation and the side is
        // large for its level, otherwise 50. Level 10, a side at 6000 and a player at 5800 add
        // 200, since 4800 is below 5800 and 3500 below 6000.
        restless += 0.8 * side_rep < nat && 350 * level < side_rep ? 20 * level : 50 * level;
    }
    restless = std::max(restless, 1000);
    const int32_t age = age_of(player);
    if (restless * weight >= days || age < 24 || age > 33)
        return false;
    if (test_mode)
        return true;
    raise_reason(player, contract, side, low_reasons::new_challenge, 0, story_codes::new_challenge);
    return false;
}

// Answers true only in test mode. The reason can arise only from day 60 to day 200 at the club,
// for a player who is abroad and weak in at least one of professionalism, loyalty and
// adaptability.
bool MORALE_MANAGER::check_settling_in_area(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                            bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    if (!test_mode && holds_high(contract, high_reasons::settling_in_area)) {
        if (is_reason_ruled_out(player, contract, side, 0x3B, 0))
            resolve_reason(player, contract, side, 0, high_reasons::settling_in_area, story_codes::settling_in_area,
                           10, !is_reason_ruled_out(player, contract, side, quiet_resolution, 0));
        return false;
    }
    if (professionalism(player) > 10 && loyalty(player) > 10 && adaptability(player) > 10)
        return false;
    const int32_t days = days_at_club(player);
    if (days <= 59 || days > 200)
        return false;
    if (is_reason_ruled_out(player, contract, side, 0x7F, 0))
        return false;
    int32_t rating = 0;
    if (!get_city_rating(side, rating) || !is_abroad(player, side))
        return false;
    // Test mode puts fixed limits in place of the draw and returns before the generator is made.
    // In a live call a city rated 15 or more cannot lie below the draw, and the lower its rating,
    // the likelier the reason.
    if (test_mode)
        return contract->happiness < 25 && rating < 10;
    RANDOM fresh;
    if (contract->happiness <= 0 || rating >= fresh.get_number(15))
        return false;
    raise_reason(player, contract, side, 0, high_reasons::settling_in_area, story_codes::settling_in_area);
    return false;
}

// Follows the same window of days and the same test for being abroad as check_settling_in_area,
// but here any one trait above its limit rules him out, not all three together.
bool MORALE_MANAGER::check_settling_in_country(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                               bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    if (!test_mode && holds_low(contract, low_reasons::settling_in_country)) {
        // A fixed rhythm in place of a draw: the reason may go on days when his id plus the day of
        // the year divides by q. Temperament 14 gives q = 3, so about every third day, on
        // different days for different players. The floor of 1 prevents a division by zero for
        // temperaments below 4, and the wide type leaves room for the sum.
        const int64_t n = static_cast<int64_t>(player->get_unique_id()) + get_today().get_day_of_year();
        const int32_t q = std::max(temperament(player) / 4, 1);
        if ((is_reason_ruled_out(player, contract, side, 0x00400000, 0) && n % q == 0) ||
            is_reason_ruled_out(player, contract, side, 0x0010003B, 0))
            resolve_reason(player, contract, side, low_reasons::settling_in_country, 0,
                           story_codes::settling_in_country, 10,
                           !is_reason_ruled_out(player, contract, side, quiet_resolution, 0));
        return false;
    }
    const int32_t professional = professionalism(player);
    if (professional > 10 || loyalty(player) > 15 || adaptability(player) > 10)
        return false;
    if (!test_mode && professional > 5 && !is_open_to_unhappiness(player, contract))
        return false;
    const int32_t days = days_at_club(player);
    if (days <= 59 || days > 200)
        return false;
    if (is_reason_ruled_out(player, contract, side, 0x0050003F, 0))
        return false;
    int32_t rating = 0;
    if (!get_city_rating(side, rating) || !is_abroad(player, side))
        return false;
    // The fixed limit of 45 is the live draw's bound of 40 plus its 5. In a live call happiness 10
    // in a city rated 8 makes 18, which needs a draw of 14 or more.
    if (test_mode)
        return contract->happiness + rating < 45;
    RANDOM fresh;
    if (contract->happiness + rating >= fresh.get_number(40) + 5)
        return false;
    raise_reason(player, contract, side, low_reasons::settling_in_country, 0, story_codes::settling_in_country);
    return false;
}

bool MORALE_MANAGER::check_homesick(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    if (!test_mode && holds_low(contract, low_reasons::homesick)) {
        // Compared with the whole 64-bit set, so a reason in the high half also means that this is
        // not the only one, and good happiness alone does not then resolve it.
        const bool only_reason = contract->happiness_reasons == low_reasons::homesick;
        if ((only_reason && contract->happiness > 75) || is_reason_ruled_out(player, contract, side, 0x0010023B, 0))
            resolve_reason(player, contract, side, low_reasons::homesick, 0, story_codes::homesick, 10,
                           !is_reason_ruled_out(player, contract, side, quiet_resolution, 0));
        return false;
    }
    const int32_t loyal = loyalty(player);
    const int32_t professional = professionalism(player);
    const int32_t adaptable = adaptability(player);
    if (loyal > 15 || professional == 20 || age_of(player) <= 31 || ambition(player) <= 11)
        return false;
    if (!test_mode && !is_open_to_unhappiness(player, contract))
        return false;
    if (professional > 10 || is_reason_ruled_out(player, contract, side, 0x0010023F, 0))
        return false;
    // He misses home when the country he plays in is no match for his own.
    const NATION *own = player->get_nationality();
    const NATION *there = side->get_nation();
    // The check ends when either nation is missing, or when the side's nation has less than half
    // the reputation of his own: with his at 8000, one at 3900 ends it and one at 4000 goes on.
    if (!own || !there || nation_reputation(there) < nation_reputation(own) / 2)
        return false;
    // The sum is turned into days by the factor of 20. Professionalism 8 gives 41, loyalty 10
    // gives 20 and adaptability 16 gives 35, so 96 * 20 = 1920 days. Test mode takes 300 off that
    // and answers yes from 1621 days.
    int32_t settled = (professional > 14 ? 5 * professional - 20 : 2 * professional + 25) +
                      (loyal > 14 ? 5 * loyal - 45 : 2 * loyal) + (adaptable > 14 ? 5 * adaptable - 45 : 2 * adaptable);
    settled *= 20;
    if (test_mode)
        settled -= settled > 1400 ? 300 : settled > 1000 ? 200 : settled > 600 ? 100 : 0;
    // The wait is at least 650 days. Happiness is added to two traits here, so professionalism 8
    // and loyalty 10 ask for a happiness below 7.
    if (days_at_club(player) <= std::max(settled, 650) || professional + loyal + contract->happiness >= 25)
        return false;
    if (test_mode)
        return true;
    raise_reason(player, contract, side, low_reasons::homesick, 0, story_codes::homesick);
    return false;
}

// The mode chooses between two separate halves: one may raise the reason by chance, the other may
// resolve it. The answer is false on every path, so the result tells the caller nothing about what
// happened.
bool MORALE_MANAGER::check_club_finances(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                         bool raise_mode, bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    const int32_t loyal = loyalty(player);
    const int32_t ambitious = ambition(player);
    if (raise_mode) {
        if (holds_low(contract, low_reasons::club_finances))
            return false;
        if (!test_mode && ambitious < 20 && loyal > 5 && !is_open_to_unhappiness(player, contract))
            return false;
        if (is_reason_ruled_out(player, contract, side, 0x0600103B, 0))
            return false;
        const int32_t age = age_of(player);
        int32_t worry = age <= 20 ? 15 : age <= 23 ? 13 : age <= 32 ? 10 : 11;
        const QV_SHORT_DATE today = get_today();
        if (pressure(player) < 10 && contract->days_until_end(&today) < 180)
            worry += 5;
        PERSON *manager = side_manager(side);
        // The ambitious worry more the less loyal they are, and more still under a manager they
        // are set against. Loyalty 8 and professionalism 10 add 41 - 18 = 23 in that case and 13
        // otherwise.
        if (ambitious > 15)
            worry += manager && player->get_relation_level_kind2(manager) > 0 ? 41 - loyal - professionalism(player)
                                                                              : 21 - loyal;
        if (manager && player->get_relation_level_kind1(manager) > 0)
            worry -= loyal / 2;
        if (national(player) > 5750 && ambitious < 10)
            worry -= 3;
        // Test mode never says he would worry: the worry is a matter of chance.
        if (test_mode)
            return false;
        // A bound of 0 or below draws 0 or below, which never beats the second draw.
        RANDOM fresh;
        // The worry less his pressure bounds the first draw, and the reason arises when that beats
        // a second draw bounded by 20. At 25, with pressure 6 and under 180 days left, the bound
        // is 10 + 5 - 6 = 9, so it happens only now and then.
        const int32_t x = fresh.get_number(worry - pressure(player));
        const int32_t y = fresh.get_number(20);
        if (y < x)
            raise_reason(player, contract, side, low_reasons::club_finances, 0, story_codes::club_finances);
        return false;
    }
    // This half looks after two reasons together, club_finances and the high match_reaction:
    // either one being held is enough to enter, and a resolution clears both masks in one call.
    if (test_mode ||
        !(holds_low(contract, low_reasons::club_finances) || holds_high(contract, high_reasons::match_reaction)))
        return false;
    if (is_reason_ruled_out(player, contract, side, 0x0600103B, 0x040)) {
        resolve_reason(player, contract, side, low_reasons::club_finances, high_reasons::match_reaction,
                       story_codes::club_finances, 0, !is_reason_ruled_out(player, contract, side, quiet_resolution, 0));
        return false;
    }
    const CLUB *club = side->get_club();
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    // Without a finance record nothing is known of the club's state and the reasons stay. The
    // rule-out path above resolves with a step of 0, this one with 5.
    if (finance && finance->get_receivership() != 1)
        resolve_reason(player, contract, side, low_reasons::club_finances, high_reasons::match_reaction,
                       story_codes::club_finances, 5, true);
    return false;
}

// Unlike most checks with a test mode, this one also answers true after a live change, whether it
// raised or cleared the reason. It sets and clears the bit itself instead of going through
// raise_reason and resolve_reason, so happiness and the trace have to be kept in step by hand: 5
// down when raised and 5 up when cleared.
bool MORALE_MANAGER::check_underachieving(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                          int32_t measure, bool raise_mode, bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    const bool held = holds_low(contract, low_reasons::underachieving);
    if (!raise_mode) {
        if (test_mode || !held)
            return false;
        contract->clear_unhappiness_reasons(low_reasons::underachieving, 0);
        step_happiness(contract, 5);
        write_morale_trace(player, side, low_reasons::underachieving, 0, false);
        return true;
    }
    if (held)
        return false;
    const int32_t loyal = loyalty(player);
    const int32_t professional = professionalism(player);
    // A measure below -4, or professionalism and loyalty that together make 10 or less, gets past
    // the openness test.
    if (!test_mode && measure >= -4 && professional + loyal > 10 && !is_open_to_unhappiness(player, contract))
        return false;
    if (is_reason_ruled_out(player, contract, side, 0x0200103B, 0x010) || loyal + professional > 35)
        return false;
    if (!test_mode) {
        RANDOM fresh;
        // A high sum protects him. Measure -3 with loyalty 12 and professionalism 12 makes 21, so
        // only a draw of 0 stops the check; a sum of 20 or less is not stopped here.
        if (fresh.get_number(6) + 20 < measure + loyal + professional)
            return false;
    }
    if (days_at_club(player) < 6 * loyal + 90 || age_of(player) <= 20 || national(player) <= 3749)
        return false;
    const int32_t ambitious = ambition(player);
    // The limit is negative, and the measure must lie below it. Professionalism 14 gives 6 and
    // ambition 4 gives 2, so g = -4 and a measure of -5 is needed. Test mode moves the limit up
    // towards 0, here to -3, so it answers yes sooner than a live call would.
    int32_t g = -(((professional < 11 ? 2 : professional - 8) + (ambitious < 6 ? 6 - ambitious : 0)) / 2);
    if (test_mode)
        g += g < -7 ? 3 : g < -4 ? 2 : g < -2 ? 1 : 0;
    if (measure >= g)
        return false;
    if (test_mode)
        return true;
    step_happiness(contract, -5);
    contract->add_unhappiness_reasons(low_reasons::underachieving, 0);
    write_morale_trace(player, side, low_reasons::underachieving, 0, true);
    return true;
}

// Answers false on every path, even after raising or clearing, and has no test mode, so each call
// is live. As in check_underachieving, the bit, the happiness step and the trace are handled here
// directly.
bool MORALE_MANAGER::check_underachieving_follow_up(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                    int32_t measure, bool raise_mode)
{
    if (!player || !contract || !side)
        return false;
    const uint32_t bit = high_reasons::underachieving_follow_up;
    if (!raise_mode) {
        if (holds_high(contract, bit) && measure >= 0) {
            if (MEDIA_MANAGER *media = get_media_manager())
                media->add_person_relationship(player, side, morale_fact_kinds::resolved,
                                               story_codes::underachieving_follow_up, 0);
            contract->clear_unhappiness_reasons(0, bit);
            step_happiness(contract, 5);
            write_morale_trace(player, side, 0, bit, false);
        }
        return false;
    }
    if (holds_high(contract, bit))
        return false;
    const CLUB *club = side->get_club();
    // The manager who counts is the first team's, even when the side is another one of the club.
    // Without him, or in his first 100 days, nothing is raised.
    const auto *first = club ? exact_or_dynamic_cast<const TEAM>(club->get_first_team()) : nullptr;
    PERSON *manager = first ? first->get_manager() : nullptr;
    if (!manager || days_at_club(manager) <= 100)
        return false;
    const int32_t loyal = loyalty(player);
    const int32_t unrest = club->runtime_byte;
    const int8_t status = contract->get_squad_status();
    // Loyalty is weighed against the club's unrest and against the measure. With unrest 12 and
    // loyalty 10, a measure of -4 gives 6 and stops, while -5 gives 5 and goes on; ambition must
    // then be at least 4.
    if (measure >= -2 || days_at_club(player) <= 30 || status < 1 || status > 3 ||
        player->get_relation_level_kind1(manager) > 0 || loyal >= unrest + 5 || measure + loyal > 5 ||
        ambition(player) + unrest < 16)
        return false;
    // This decides only whether the media hear of it. The reason, the happiness step and the trace
    // below follow in any case, also for status 3.
    if ((status == 1 || status == 2) && side_reputation(side) - 750 < national(player))
        if (MEDIA_MANAGER *media = get_media_manager())
            media->add_person_relationship(player, side, morale_fact_kinds::raised,
                                           story_codes::underachieving_follow_up, 0);
    contract->add_unhappiness_reasons(0, bit);
    step_happiness(contract, -15);
    write_morale_trace(player, side, 0, bit, true);
    return false;
}

// Once held, the reason stays only while all three hold: happiness of 75 or less, no staff role,
// and a manager he is set against. Losing the manager therefore resolves it. For a player with a
// staff role it is resolved without telling the fact.
void MORALE_MANAGER::check_manager(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side)
{
    if (!player || !contract || !side)
        return;
    PERSON *manager = side_manager(side);
    const bool dislikes = manager && player->get_relation_level_kind2(manager) > 0;
    const bool staff = job_has_staff_role(player->get_club_job());
    if (holds_low(contract, low_reasons::manager)) {
        if (contract->happiness <= 75 && !staff && dislikes)
            return;
        resolve_reason(player, contract, side, low_reasons::manager, 0, story_codes::manager, 20, !staff);
        return;
    }
    if (!is_open_to_unhappiness(player, contract) || contract->happiness > 25 || !dislikes ||
        is_reason_ruled_out(player, contract, side, 0x3B, 0))
        return;
    RANDOM fresh;
    if (fresh.get_number(professionalism(player)) == 0)
        raise_reason(player, contract, side, low_reasons::manager, 0, story_codes::manager);
}

// Answers true when the reason was raised or resolved, and has no test mode.
bool MORALE_MANAGER::check_personal_reasons(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side)
{
    if (!player || !contract || !side)
        return false;
    const int32_t professional = professionalism(player);
    if (holds_low(contract, low_reasons::personal)) {
        // Happiness above 75 settles it without a draw. Otherwise the draw is taken before the
        // rule-out test, so the manager's generator moves on even when the rule-out decides. With
        // happiness 60 and pressure 10, only draws below 45 out of 5000 resolve it by chance.
        bool resolved = contract->happiness > 75;
        if (!resolved) {
            const int32_t d = draws().get_number(5000);
            resolved = d + 25 < contract->happiness + pressure(player) ||
                       is_reason_ruled_out(player, contract, side, 0x0800003A, 0);
        }
        if (!resolved)
            return false;
        resolve_reason(player, contract, side, low_reasons::personal, 0, story_codes::personal, 25,
                       !is_reason_ruled_out(player, contract, side, 0x3B, 0));
        return true;
    }
    if (!is_open_to_unhappiness(player, contract))
        return false;
    if (professional > 10 || temperament(player) > 10 || pressure(player) > 5 ||
        contract->happiness + pressure(player) > -25)
        return false;
    if (is_reason_ruled_out(player, contract, side, 0x0800003B, 0))
        return false;
    RANDOM fresh;
    const int32_t e = fresh.get_number(100);
    // There are two ways in. The rare one needs e and then f to be 0; the 1 marks that f was not
    // drawn. If that fails, a player who already holds a reason gets one more draw, bounded by the
    // square of his professionalism, so 6 gives a bound of 36.
    const int32_t f = e == 0 ? fresh.get_number(professional * professional) : 1;
    if (f != 0 && (!has_any_reason(contract) || fresh.get_number(professional * professional) != 0))
        return false;
    raise_reason(player, contract, side, low_reasons::personal, 0, story_codes::personal);
    return true;
}

// Answers true when it changed something. Clearing steps happiness up by 5, while raising calls no
// step here.
bool MORALE_MANAGER::check_competition_for_places(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                  bool raise_mode)
{
    if (!player || !contract || !side)
        return false;
    const uint32_t bit = high_reasons::competition_for_places;
    if (!raise_mode) {
        if (!holds_high(contract, bit))
            return false;
        contract->clear_unhappiness_reasons(0, bit);
        step_happiness(contract, 5);
        write_morale_trace(player, side, 0, bit, false);
        return true;
    }
    if (holds_high(contract, bit) || !allows_high(contract, bit) ||
        is_reason_ruled_out(player, contract, side, 0x2000007F, 0x010))
        return false;
    // Each test has its own draw from the manager's generator, and the second is taken only when
    // the first has passed. A first draw of 2 asks for ambition of at least 11; a second draw of 3
    // asks for a temperament below 9.
    if (draws().get_number(4) + 8 >= ambition(player))
        return false;
    if (temperament(player) >= 12 - draws().get_number(4))
        return false;
    if (playing_time_balance(contract) <= 39)
        return false;
    contract->add_unhappiness_reasons(0, bit);
    write_morale_trace(player, side, 0, bit, true);
    return true;
}

// A live call answers false whatever it did; true is the test-mode answer. Raising takes no draw
// at all, while resolving depends on one: with pressure 6, draws of 0 to 5 out of a bound of 30
// end the reason, so players who bear pressure well get over it sooner.
bool MORALE_MANAGER::check_transfer_speculation(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                bool raise_mode, bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    const uint32_t bit = high_reasons::transfer_speculation;
    if (!raise_mode) {
        if (test_mode || !holds_high(contract, bit))
            return false;
        RANDOM fresh;
        if (fresh.get_number(30) < pressure(player))
            resolve_reason(player, contract, side, 0, bit, story_codes::transfer_speculation, 20, true);
        return false;
    }
    if (holds_high(contract, bit) || !allows_high(contract, bit))
        return false;
    if (!test_mode && !is_open_to_unhappiness(player, contract))
        return false;
    if (is_reason_ruled_out(player, contract, side, 0x3F, 0) || pressure(player) > 5)
        return false;
    if (test_mode)
        return true;
    raise_reason(player, contract, side, 0, bit, story_codes::transfer_speculation);
    return false;
}

// Only raises; with raise_mode off it does nothing. True means that the reason was set.
bool MORALE_MANAGER::check_international_withdrawal(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                    bool raise_mode)
{
    if (!player || !contract || !side || !raise_mode)
        return false;
    const uint32_t bit = high_reasons::international_withdrawal;
    if (holds_high(contract, bit) || !allows_high(contract, bit) ||
        is_reason_ruled_out(player, contract, side, 0x7F, 0))
        return false;
    PERSON *manager = side_manager(side);
    if (!manager || player->get_relation_level_kind1(manager) > 0)
        return false;
    const int32_t caps = player->get_international_caps();
    // A player with 30 caps or more who stands within 750 of his side's nation is spared.
    if (caps >= 30 && national(player) >= nation_reputation(side->get_nation()) - 750)
        return false;
    const int32_t base = caps == 0 ? 30 : 20;
    RANDOM fresh;
    // The base is higher for a player without caps, so he passes more easily. Temperament 8 and
    // ambition 10 make 18, which passes either way; temperament 14 and ambition 8 make 26, which
    // passes without caps and fails with them.
    if (temperament(player) - ambition(player) + 20 >= fresh.get_number(5) + base)
        return false;
    MEDIA_MANAGER *media = get_media_manager();
    // The grievance is raised before the reason, and its answer decides. When it stays below 100
    // the call has still been made, although this check answers false and sets no bit.
    if (!media || media->raise_grievance(player, withdrawal_grievance, 55 - temperament(player), contract) <
                      full_grievance)
        return false;
    contract->add_unhappiness_reasons(0, bit);
    write_morale_trace(player, side, 0, bit, true);
    return true;
}

// Answers false on every path, also after raising. The bit is set directly, without raise_reason,
// but it goes through resolve_reason; ambition makes that rarer, because only a draw of 0 out of
// ambition plus 5 ends it.
bool MORALE_MANAGER::check_manager_listening(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                             bool raise_mode)
{
    if (!player || !contract || !side)
        return false;
    const uint32_t bit = high_reasons::manager_listening;
    if (!raise_mode) {
        if (!holds_high(contract, bit))
            return false;
        RANDOM fresh;
        if (fresh.get_number(ambition(player) + 5) == 0)
            resolve_reason(player, contract, side, 0, bit, story_codes::manager_listening, 10, true);
        return false;
    }
    if (holds_high(contract, bit) || !allows_high(contract, bit) ||
        is_reason_ruled_out(player, contract, side, 0x3B, 0))
        return false;
    contract->add_unhappiness_reasons(0, bit);
    write_morale_trace(player, side, 0, bit, true);
    return false;
}

// Shared by the three dislike reasons. A dislike waits in his relationships as the dormant kind;
// raising turns that entry into the active kind and sets the bit, and resolving turns it back.
// Entry and bit must change together, because the resolving half finds the entry by its active
// kind. True means that a change was made.
bool MORALE_MANAGER::check_dislike(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, uint32_t bit,
                                   uint8_t active_kind, uint8_t memory_value)
{
    if (!player || !contract || !side)
        return false;
    const int32_t professional = professionalism(player);
    const int32_t temper = temperament(player);
    if (holds_low(contract, bit)) {
        const int32_t index = find_dislike(player, active_kind, active_kind);
        // Above this limit, 68 at professionalism 12, he lets the matter go without further tests.
        // At or below it the club's standing and his own playing time must both be good, and so
        // must the target's when that is a player with a contract at the side. Temperament 10 and
        // professionalism 12 ask for a balance of 58.
        if (contract->happiness <= 80 - professional) {
            const CLUB *club = side->get_club();
            if (!club)
                return false;
            RANDOM fresh;
            if (fresh.get_number(6) + 2 >= club->expectation_standing)
                return false;
            if (playing_time_balance(contract) < 80 - temper - professional)
                return false;
            RELATIONSHIP *entry = index >= 0 ? player->get_relationship(index) : nullptr;
            const ACTUAL_PLAYER *target = entry ? PERSON::as_actual_player(dynamic_cast<PERSON *>(entry->target)) : nullptr;
            if (target) {
                const CONTRACT *theirs = target->get_contract_with(side);
                if (theirs && playing_time_balance(theirs) < 80 - temper - professional)
                    return false;
            }
        }
        // Looked up again because the first lookup belongs to the inner block and is skipped for a
        // happy player. Without an active entry nothing is changed and the reason stays.
        RELATIONSHIP *entry = index >= 0 ? player->get_relationship(index) : nullptr;
        if (!entry)
            return false;
        // Put back to dormant, not removed, so the same dislike can be woken again later.
        entry->kind = dormant_dislike;
        add_person_fact(player, morale_fact_kinds::resolved, dynamic_cast<PERSON *>(entry->target), 0, 0);
        contract->clear_unhappiness_reasons(bit, 0);
        write_morale_trace(player, side, bit, 0, false);
        return true;
    }

    if (!is_open_to_unhappiness(player, contract) || is_reason_ruled_out(player, contract, side, 0x3B, 0))
        return false;
    // All three draws are taken before any is tested. Folding them into the condition would stop
    // at the first 0 and change how many numbers the manager's generator gives out. One 0 among
    // them is enough to go on.
    const int32_t calm_1 = draws().get_number(professional + 5);
    const int32_t calm_2 = draws().get_number(temper + 5);
    const int32_t calm_3 = draws().get_number(pressure(player) + 5);
    if (calm_1 != 0 && calm_2 != 0 && calm_3 != 0)
        return false;
    const int32_t index = find_dislike(player, dormant_dislike, active_kind);
    if (index < 0)
        return false;
    // The target cannot be null here: find_dislike returns only entries whose target has already
    // passed the same cast.
    auto *target = dynamic_cast<PERSON *>(player->get_relationship(index)->target);
    RANDOM fresh;
    // Both men need some time at the club, drawn separately. Temperament 12 and professionalism 8
    // draw from a bound of 20 and add 50, so at least 50 days each.
    const int32_t own_days = fresh.get_number(temper + professional) + 50;
    if (days_at_club(player) < own_days)
        return false;
    const int32_t target_days = fresh.get_number(temper + professional) + 50;
    if (days_at_club(target) < target_days || contract->happiness < -25)
        return false;

    // This bounds the last draw, so a higher sum makes the quarrel rarer. Age 25, sportsmanship
    // 10, professionalism 12, pressure 10 and loyalty 10 make 67; the steps below only take away
    // from it.
    int32_t resolve = age_of(player) + sportsmanship(player) + professional + pressure(player) + loyalty(player);
    if (draws().get_number(loyalty(player)) == 0)
        resolve -= 3;
    if (draws().get_number(pressure(player)) == 0)
        resolve -= 5;
    // A player who already holds a reason skips the draw bounded by 100, and so uses one number
    // fewer from the call's own generator.
    if (has_any_reason(contract) || fresh.get_number(100) == 0) {
        if (fresh.get_number(professional) == 0)
            resolve -= 15;
        if (fresh.get_number(temper) == 0)
            resolve -= 15;
    }
    if (national(player) > 4500 && national(player) > side_reputation(side))
        resolve -= 5;
    if (contract->happiness < -35)
        resolve -= 15;
    else if (contract->happiness < -15)
        resolve -= 5;
    if (fresh.get_number(std::max(resolve, 15)) != 0)
        return false;
    // The entry is changed first, while the index still fits, and only then are the facts added.
    // The target pointer was taken earlier for use in them.
    player->get_relationship(index)->kind = active_kind;
    add_person_fact(player, morale_fact_kinds::raised, target, 0, 0);
    contract->add_unhappiness_reasons(bit, 0);
    add_person_fact(player, dislike_memory, target, dislike_memory_kind, memory_value);
    write_morale_trace(player, side, bit, 0, true);
    return true;
}

bool MORALE_MANAGER::check_dislikes_team_mate(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side)
{
    // The 16 has to agree with the case in is_dislike_target, and the bit with the kind; the last
    // number is stored with the memory.
    return check_dislike(player, contract, side, low_reasons::dislikes_team_mate, 16, 19);
}

bool MORALE_MANAGER::check_dislikes_assistant_manager(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side)
{
    return check_dislike(player, contract, side, low_reasons::dislikes_assistant_manager, 17, 20);
}

bool MORALE_MANAGER::check_dislikes_manager(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side)
{
    // Kind 18 has no case of its own in is_dislike_target and is served by the default, which
    // looks for a manager.
    return check_dislike(player, contract, side, low_reasons::dislikes_manager, 18, 21);
}

// True means that the reason was raised or resolved. Resolving is by chance alone: loyalty 10 and
// professionalism 10 need a 0 out of a bound of 85, so the better his character, the sooner it
// passes.
bool MORALE_MANAGER::check_bid_rejected(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                        TEAM_BASE *bidding_side, bool raise_mode)
{
    if (!player || !contract || !side)
        return false;
    const uint32_t bit = low_reasons::bid_rejected;
    const int32_t loyal = loyalty(player);
    const int32_t professional = professionalism(player);
    if (!raise_mode) {
        if (!holds_low(contract, bit))
            return false;
        RANDOM fresh;
        if (fresh.get_number(105 - loyal - professional) != 0)
            return false;
        resolve_reason(player, contract, side, bit, 0, story_codes::bid_rejected, 5, true);
        return true;
    }
    if (holds_low(contract, bit) || !bidding_side)
        return false;
    const int32_t difference = side_reputation(side) - side_reputation(bidding_side);
    // Steps of 500 reputation, cut towards 0, with one more when his own side is the larger. A
    // lead of 1200 gives 3, a lead of 300 gives 1, 300 behind gives 0 and 1200 behind gives -2.
    // Above 0, only a player who already holds a reason is upset.
    int32_t u = difference / 500 + (difference > 0 ? 1 : 0);
    if (u > 0 && !has_any_reason(contract))
        return false;
    if (has_any_reason(contract) && loyal < 10)
        --u;
    if (ambition(player) < 5 || (loyal < 5 - u && professional < 5 - u) ||
        is_reason_ruled_out(player, contract, side, 0x1000003B, 0))
        return false;
    // The higher f, the calmer he is. Loyalty 8, professionalism 10, temperament 10, u = 1 and
    // ambition 12 give 24 + 20 + 20 + 10 - 24 + 40 = 90, and 115 when he has not asked to be
    // listed; the reason needs a draw above that out of a bound of 120.
    int32_t f = 3 * loyal + 2 * professional + 2 * temperament(player) + 10 * u - 2 * ambition(player) + 40;
    if (!(contract->transfer_status & transfer_status_flags::listed_by_request))
        f += 25;
    // Since f is also the bound of a draw further down, it is kept at 1 or more.
    f = std::max(f, 1);
    RANDOM fresh;
    if (f >= fresh.get_number(120))
        return false;
    raise_reason(player, contract, side, bit, 0, story_codes::bid_rejected);
    // A bitter player may walk out on his club, unless a move of his is still being talked
    // about, and may turn against his manager.
    if (!is_reason_ruled_out(player, contract, side, 0x90000804, 0) && f < 70 && draws().get_number(f) == 0) {
        // Walking out needs all of this: no open offer, the flag, professionalism below 15, and
        // being listed or unhappy enough. The last draw is taken only for a player who is not
        // listed, so a listed one leaves the next draw a different number.
        if (get_reference_count(*player) == 0 && (player->get_flags() & person_flags::set_at_new_game) &&
            professional < 15 &&
            ((contract->transfer_status & (transfer_status_flags::listed | transfer_status_flags::listed_by_request)) ||
             contract->happiness < -fresh.get_number(30))) {
            if (AWOL_MANAGER *absences = get_awol_manager())
                absences->player_goes_awol(player, PLAYER_AWOL_NEWS_ITEM::move_blocked);
            if (CLUB *club = side->get_club())
                player->raise_relation_kind4(club, 50);
        }
        PERSON *manager = side_manager(side);
        if (manager && f < fresh.get_number(70))
            player->raise_relation_kind2(manager, 50);
    }
    return true;
}

// Answers true only in test mode. The threshold matters only for a live call while the reason is
// held; raising rests on comparing his own figure with the club's.
bool MORALE_MANAGER::check_value_too_high(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                          int32_t threshold, bool test_mode)
{
    if (!player || !contract || !side)
        return false;
    if (!test_mode && holds_low(contract, low_reasons::value_too_high)) {
        if (is_reason_ruled_out(player, contract, side, 0x04000FBB, 0)) {
            resolve_reason(player, contract, side, low_reasons::value_too_high, 0, story_codes::value_too_high, 5,
                           true);
            return false;
        }
        // How long he bears it: less once he is listed, more while young and content.
        int32_t patience = contract->transfer_status & transfer_status_flags::listed_by_request ? 120
                           : contract->transfer_status & transfer_status_flags::listed        ? 150
                                                                                               : 300;
        if (age_of(player) <= 23)
            patience += 100;
        // Starting from 300, happiness 20, ambition 10, loyalty 12 and temperament 8 give 300 + 20
        // - 20 + 24 - 40 - 16 = 268. Status 5 would then take off another 100.
        patience += contract->happiness - 2 * ambition(player) + 2 * loyalty(player) - 40 - 2 * temperament(player);
        if (const int32_t status = contract->get_squad_status(); status >= 4)
            patience -= 20 * status;
        // The floor of 120 means that a threshold of 120 or less resolves the reason whatever his
        // character.
        if (std::max(patience, 120) >= threshold)
            resolve_reason(player, contract, side, low_reasons::value_too_high, 0, story_codes::value_too_high, 5,
                           true);
        return false;
    }
    // Without his main contract he has no worth to weigh against the club's figure.
    const int32_t nat = national(player);
    if (!player->get_main_contract() || nat <= 4749 || local(player) <= 1249 || age_of(player) <= 19)
        return false;
    if (!test_mode && nat < 7250 && !is_open_to_unhappiness(player, contract))
        return false;
    if (is_reason_ruled_out(player, contract, side, 0x040007BB, 0x001))
        return false;
    // What he thinks himself worth (his transfer worth: the fee band of his value weighed
    // by how keen he is to leave), a quarter more when only asked.
    const double figure = player->get_player_contract_figure();
    // The extra quarter makes test mode slower to say yes. A figure of 800000 against an asked
    // 900000 raises the reason in a live call, while test mode compares 1000000 and answers no.
    const double worth = test_mode ? 1.25 * figure : figure;
    // Without a club side the asked value is 0, so a worth of 0 or more ends the check here.
    if (worth >= asked_value(*player))
        return false;
    if (test_mode)
        return true;
    raise_reason(player, contract, side, low_reasons::value_too_high, 0, story_codes::value_too_high);
    return false;
}

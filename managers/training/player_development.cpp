// Player development: five times a year every player grows, peaks or declines, and each
// day's run closes by giving the players who developed back the spread of ability the
// world had before it.
#include "managers/training/player_development.h"

#include "managers/training/training_manager.h"

#include "competitions/comp.h"
#include "competitions/comp_manager.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/playing_data.h"
#include "database/persons/relationship.h"
#include "foundation/array.h"
#include "foundation/random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

// The change of ability (and of the physical trend) by the index the figures give.
constexpr int32_t change_table[13] = {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 5, 7, 9};

// The playing-data items development reads and writes.
namespace items {
constexpr int32_t vision = 22;
constexpr int32_t anticipation = 29;
constexpr int32_t decisions = 30;
constexpr int32_t positioning = 32;
constexpr int32_t reflexes = 33;
constexpr int32_t work_rate = 42;
constexpr int32_t acceleration = 47;
constexpr int32_t strength = 49;
constexpr int32_t stamina = 50;
constexpr int32_t pace = 51;
constexpr int32_t jumping = 52;
constexpr int32_t leadership = 53;
constexpr int32_t consistency = 57;
constexpr int32_t agility = 59;
constexpr int32_t important_matches = 60;
constexpr int32_t versatility = 62;
constexpr int32_t natural_fitness = 63;
// Items up to this number follow the ability when shown; those above it are held on the 1-20 scale
// itself. Vision, anticipation, decisions, positioning and reflexes therefore fall on the relative
// side, and work rate onwards on the fixed side. DEVELOPING_PLAYER chooses its read and write
// paths by this border.
constexpr int32_t last_relative = 36;
} // namespace items

// A nation whose figure is below this shares the ranking group of players without one.
constexpr int32_t ranked_nation_figure = 50;
// Must stay clear of the indexes of real nations: a nation whose index equalled it would be ranked
// together with the shared group.
constexpr int32_t shared_group = 10000;
// A player injured for longer than this loses ability whatever his figures say.
constexpr int32_t long_injury_days = 30;
constexpr int32_t fitness_category = 0;

// Rounds towards zero, so small gains and small losses both vanish: 0.9 and -0.9 each give 0. The
// table indexes and the scaled drifts of develop_player depend on this.
int32_t trunc_to_int(double value)
{
    return int32_t(std::trunc(value));
}

// Personal attributes 1-6 are the bytes after Adaptability: the person's attributes 2-7.
int32_t personal(const PERSON &person, int32_t number)
{
    switch (number) {
    case 1: return person.get_attribute_2();
    case 2: return person.get_attribute_3();
    case 3: return person.get_attribute_4();
    case 4: return person.get_attribute_5();
    case 5: return person.get_attribute_6();
    case 6: return person.get_attribute_7();
    default: return 0;
    }
}

// Writes through the same numbering that personal() reads. A number outside 1-6 is ignored.
void set_personal(PERSON &person, int32_t number, int32_t value)
{
    // The clamp comes before the narrowing: a value of -1 cast straight to uint8_t would become
    // 255.
    const auto held = uint8_t(std::clamp(value, 1, 20));
    switch (number) {
    case 1: person.set_attribute_2(held); break;
    case 2: person.set_attribute_3(held); break;
    case 3: person.set_attribute_4(held); break;
    case 4: person.set_attribute_5(held); break;
    case 5: person.set_attribute_6(held); break;
    case 6: person.set_attribute_7(held); break;
    default: break;
    }
}

// A nation's group in the ranking: its index, or the shared group for a nation without
// the figure (and for no nation).
int32_t ranking_group(const NATION *nation)
{
    if (!nation || nation->host_value_b < ranked_nation_figure)
        return shared_group;
    return nation->get_index();
}

// Sorts by group, highest first, and by ability within the group, highest first.
// compare_ranked_players must keep the same order of groups and abilities, because
// redistribute_abilities pairs the two arrays by position.
int compare_ranking_entries(const void *a, const void *b)
{
    const auto *first = static_cast<const TRAINING_MANAGER::RANKING_ENTRY *>(a);
    const auto *second = static_cast<const TRAINING_MANAGER::RANKING_ENTRY *>(b);
    if (first->nation != second->nation)
        return first->nation > second->nation ? -1 : 1;
    if (first->ability != second->ability)
        return first->ability > second->ability ? -1 : 1;
    return 0;
}

// The entries' order, so that rank i of the players is rank i of the entries. Players of
// equal group and ability keep the person table's order.
int compare_ranked_players(const void *a, const void *b)
{
    const ACTUAL_PLAYER *first = *static_cast<ACTUAL_PLAYER *const *>(a);
    const ACTUAL_PLAYER *second = *static_cast<ACTUAL_PLAYER *const *>(b);
    const NATION *first_nation = first ? first->get_nationality() : nullptr;
    const NATION *second_nation = second ? second->get_nationality() : nullptr;
    // Players without a nationality go last, and two of them count as equal. The test also covers
    // null pointers, so the code below can use both players freely.
    if (!first_nation || !second_nation) {
        if (first_nation || second_nation)
            return first_nation ? -1 : 1;
        return 0;
    }
    const int32_t first_group = ranking_group(first_nation);
    const int32_t second_group = ranking_group(second_nation);
    if (first_group != second_group)
        return first_group > second_group ? -1 : 1;
    if (first->get_current_ability() != second->get_current_ability())
        return first->get_current_ability() > second->get_current_ability() ? -1 : 1;
    // The index settles ties, because qsort promises no order for equal elements. Entries need no
    // such tie-break: two with equal group and ability are interchangeable.
    return first->get_index() < second->get_index() ? -1 : first->get_index() > second->get_index() ? 1 : 0;
}

// A pass's view of the player's data: attributes read and written on the 1-20 scale.
// Items 12-36 are kept relative to the ability: a new value on the scale is turned back
// into the relative value that shows it before it is stored.
class DEVELOPING_PLAYER
{
public:
    // A player without playing data reads 0 everywhere and keeps nothing written.
    DEVELOPING_PLAYER(ACTUAL_PLAYER &player, PLAYING_DATA *data) : player(player), data(data) {}

    // For a relative item the answer moves with the player's current ability, so a read after
    // set_current_ability can differ from one before it even though the stored item is unchanged.
    int32_t get(int32_t item) const
    {
        if (!data)
            return 0;
        return item <= items::last_relative ? player.get_data_value(item) : data->get_item(item);
    }

    void set(int32_t item, int32_t value)
    {
        if (!data)
            return;
        // Steps past either end are absorbed here, so callers can add or subtract without testing
        // the limits: 19 plus 3 is held as 20, and 2 minus 3 as 1.
        const int32_t held = std::clamp(value, 1, 20);
        if (item > items::last_relative) {
            data->set_item(item, int8_t(held));
            return;
        }
        // Several stored values can show the same figure. Leaving early keeps the one he has,
        // where the search below would pull it down to the least of them.
        if (player.get_data_value(item) == held)
            return;
        // The shown value never falls as the stored one rises: the least stored value that
        // shows the new one, or the end of the range when none does.
        int32_t low = -125;
        int32_t high = 125;
        // A binary search over the 251 stored values, so about eight calls of
        // get_skill_display_value. The range always contains the answer: high moves onto a value
        // that shows enough, low moves just past one that shows too little.
        while (low < high) {
            // Written this way the middle rounds towards low even below zero, so it is always less
            // than high and the loop ends. With (low + high) / 2, the pair -3 and -2 would give -2
            // again and could repeat for ever.
            const int32_t middle = low + (high - low) / 2;
            if (player.get_skill_display_value(int8_t(middle)) >= held)
                high = middle;
            else
                low = middle + 1;
        }
        data->set_item(item, int8_t(low));
    }

    // The change is in points of the shown scale. A change of 0 leaves a relative item's stored
    // value exactly as it was, through the early return in set.
    void add(int32_t item, int32_t change) { set(item, get(item) + change); }

    // The value as it is stored: items 12-36 relative to the ability (-125..125), the
    // others on the 1-20 scale. The drift of the relative items reads and writes this, the
    // scale its thresholds and steps are figured on.
    int32_t get_stored(int32_t item) const
    {
        if (item > items::last_relative)
            return get(item);
        return data ? data->get_item(item) : 0;
    }

    void set_stored(int32_t item, int32_t value)
    {
        if (item > items::last_relative) {
            set(item, value);
            return;
        }
        if (data)
            data->set_item(item, int8_t(std::clamp(value, -125, 125)));
    }

    // The change is in stored units, which are finer than points of the scale: a small step may
    // not alter the shown figure at once, but it is kept and adds up over later passes.
    void add_stored(int32_t item, int32_t change) { set_stored(item, get_stored(item) + change); }

    // Compares the stored item directly, without the conversion to the shown scale that get makes
    // for low item numbers.
    bool is_natural(int32_t item) const { return data && data->get_item(item) == PLAYING_DATA::natural_rating; }

private:
    ACTUAL_PLAYER &player;
    PLAYING_DATA *data;
};

// The multiplier the club's coaching gives a positive change.
double coaching_multiplier(const CLUB &club, const ACTUAL_PLAYER &player, int32_t age, RANDOM &random)
{
    // Reputation stands in where the club has no facilities figure. The two factors differ by 500,
    // so facilities of 20 and a reputation of 10000 give the same f, about 0.75, and a starting m
    // of about 0.75.
    const int32_t reputation = club.get_reputation();
    const double f = club.training_facilities != 0 ? club.training_facilities * 0.03759398496240601
                                                   : reputation * 0.00007518796992481203;
    double m = (f + 0.75) * 0.5;

    const auto *first_team = dynamic_cast<const TEAM *>(club.get_first_team());
    const auto *manager = dynamic_cast<const ACTUAL_NON_PLAYER *>(club.get_manager());
    // Only a human-managed club is judged by its manager's own skill: 20 with youngsters gives
    // about 1.50, 10 about 1.13. Other clubs get a flat 1.31, what a human manager would reach
    // with a skill of about 15.
    if (first_team && first_team->is_human_managed(false) && manager && manager->get_staff_data())
        m *= manager->get_working_with_youngsters() / 26.6 + 0.75;
    else
        m *= 1.31;

    ARRAY<PERSON *, int32_t> coaches;
    club.collect_assistant_managers(&coaches);
    // Keeps at most the first assistant, cutting from the end so that the remaining entries do not
    // move, before the same array is handed on for the other staff.
    while (coaches.get_count() > 1)
        coaches.remove(coaches.get_count() - 1, false, true);
    club.collect_staff(coaches);
    const bool goalkeeper = player.get_goalkeeper_rating() == PLAYING_DATA::natural_rating;
    const int32_t attribute_3 = personal(player, 3);
    const int32_t attribute_4 = personal(player, 4);
    for (int32_t i = 0; i < coaches.get_count(); ++i) {
        const auto *coach = dynamic_cast<const ACTUAL_NON_PLAYER *>(coaches.get(i));
        if (!coach)
            continue;
        // The working figure for this coach. The steps below raise or lower this copy only; the
        // coach's own attributes are not touched.
        int32_t a = goalkeeper ? coach->get_coaching_goalkeepers() : coach->get_coaching_outfield();
        if (coach->get_motivating() > 15)
            a += random.get_number(3);
        const int32_t discipline = coach->get_discipline();
        // Lowers the figure by the coach's skill in handling a difficult player: 5 or less costs 1
        // to 5 points, 6 to 14 costs 1, and 15 or more costs nothing.
        const auto fall_by = [&](int32_t skill) {
            if (skill <= 5)
                a -= random.get_number(5) + 1;
            else if (skill <= 14)
                a -= 1;
        };
        if (attribute_4 < 6)
            fall_by(discipline);
        if (attribute_3 < 6 && discipline > 10)
            fall_by(coach->get_man_management());
        const int32_t youngsters = coach->get_working_with_youngsters();
        // Up to 19 the skill with youngsters counts double, from 20 to 22 the coaching skill does,
        // and later coaching stands alone. The 0.33 brings the sum of three parts back to about
        // one skill: coaching 12 and youngsters 15 at age 18 give 13.86.
        double w = a;
        if (age <= 19)
            w = (a + 2 * youngsters) * 0.33;
        else if (age <= 22)
            w = (youngsters + 2 * a) * 0.33;
        // Each coach multiplies the result, so a large staff compounds. The break-even is a w of
        // about 6.65: below it a coach reduces the gain, above it he adds, as with 15, which gives
        // about 1.157.
        m *= w * 0.018796992481203006 + 0.875;
    }

    const COMP *division = first_team ? first_team->get_division() : nullptr;
    // The division's level, or the club's reputation when there is no division, can only hold the
    // multiplier back, since the factor stops at 1. A level of 10 gives about 0.83, and the full
    // factor is reached a little above 15.
    const double s = division ? division->get_reputation_level() * 0.03257328990228013
                              : reputation * 0.00006514657980456026;
    m *= std::min(1.0, s + 0.5);
    // One time in five everything worked out above is dropped and the gain passes through
    // unchanged.
    if (random.get_number(5) == 0)
        m = 1;
    return std::clamp(m, 0.1, 3.0);
}

} // namespace

// Averages the two ratings weighted by games, then leans on the league average until 20 games are
// reached. With a league of 6.8 and ten games at 7.4 the answer is (10 * 7.4 + 10 * 6.8) * 0.05 =
// 7.1, so a few good games cannot carry a full season's weight.
double development_rating(double league, double g0, double r0, double g5, double r5)
{
    const double t = g0 + g5;
    // No games at all leaves nothing to average and would divide by zero; he is rated a quarter
    // point below the league instead.
    if (t == 0)
        return league - 0.25;
    const double rating = (g0 * r0 + g5 * r5) / t;
    return t < 20 ? (t * rating + (20 - t) * league) * 0.05 : rating;
}

// A rank outside the table, or any rank while no ranking is held, reads as 0.
int16_t TRAINING_MANAGER::get_ranked_ability(int32_t i) const
{
    return i >= 0 && i < ranking_count ? ranking_entries[i].ability : int16_t(0);
}

// The count goes back to zero together with the arrays, so get_ranked_ability never indexes a
// released table.
void TRAINING_MANAGER::free_ranking()
{
    ranking_entries.reset();
    ranking_players.reset();
    ranking_count = 0;
}

// Takes the abilities as they are before anyone develops. Entries are sorted at once and become
// the spread to hand back; the players are only collected, since their order is wanted after their
// abilities have changed.
bool TRAINING_MANAGER::build_ability_ranking()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const int32_t slots = persons ? persons->get_count() : 0;
    if (ranking_entries && ranking_count == slots)
        return true;
    free_ranking();
    // Sized for every person slot, which is the most players there can be, and at least 1 for an
    // empty table. The nothrow form turns a failed allocation into a null pointer that is tested
    // below.
    ranking_entries.reset(new (std::nothrow) RANKING_ENTRY[std::max(slots, 1)]());
    ranking_players.reset(new (std::nothrow) ACTUAL_PLAYER *[std::max(slots, 1)]());
    if (!ranking_entries || !ranking_players) {
        free_ranking();
        return false;
    }
    for (int32_t i = 0; i < slots; ++i) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(persons->get_person(i));
        const NATION *nation = player ? player->get_nationality() : nullptr;
        // Every kept player adds exactly one entry and one pointer, so both arrays share
        // ranking_count and hold the same number of places for each group.
        if (!nation)
            continue;
        ranking_entries[ranking_count] = {player->get_current_ability(), ranking_group(nation)};
        ranking_players[ranking_count] = player;
        ++ranking_count;
    }
    std::qsort(ranking_entries.get(), size_t(ranking_count), sizeof(RANKING_ENTRY), compare_ranking_entries);
    return true;
}

bool TRAINING_MANAGER::develop_player(ACTUAL_PLAYER *player, bool first)
{
    // 1. What the pass reads.
    const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    const COMP_MANAGER *comps = groups ? groups->get_comp_manager() : nullptr;
    const PLAYER_STATS_MANAGER *statistics = comps ? comps->get_player_stats_manager() : nullptr;
    if (!player || !statistics)
        return false;
    // The ranking must be taken before the first ability is written. Built later, it would already
    // contain some of the changes it is meant to even out.
    if (first && !build_ability_ranking())
        return false;
    const PLAYER_STATS_INFO *info = player->get_stats_info();
    if (!info)
        return false;
    RANDOM random;
    const auto r = [&random](int32_t n) { return random.get_number(n); };
    const double league = (statistics->get_average_rating(true) + statistics->get_average_rating(false)) * 0.5;
    CLUB *club = dynamic_cast<CLUB *>(player->get_club());
    const int32_t age = player->get_age(nullptr);
    DEVELOPING_PLAYER p(*player, player->get_playing_data());
    const int32_t national = player->get_current_reputation();

    // 2. Peak and decline ages.
    const int32_t peak = player->get_goalkeeper_rating() == PLAYING_DATA::natural_rating ? 33
                         : player->get_attacker_rating() >= 15 || player->get_attacking_midfielder_rating() >= 15
                             ? 28
                             : 29;
    // Whole-number division adds nought to four years: with attribute 4 at 15 and natural fitness
    // 14, 29 / 10 gives 2, so a midfielder with a peak of 29 declines after 31. Between the two
    // ages the age factor is 0.
    const int32_t decline = peak + (personal(*player, 4) + p.get(items::natural_fitness)) / 10;

    // 3. Personal drift.
    if (r(10) == 0) {
        const int32_t a1 = personal(*player, 1);
        // The first attribute tends upwards before 25 and downwards after it; at exactly 25
        // neither branch applies.
        if (age < 25) {
            if (a1 < 20 && r(3) == 0)
                set_personal(*player, 1, a1 + 1);
        } else if (age > 25) {
            if (a1 > 1 && r(3) == 0)
                set_personal(*player, 1, a1 - 1);
        }
        if (r(4) == 0) {
            const int32_t a2 = personal(*player, 2);
            // At the ends of the scale the drift spills over into the tie with his club: a rise
            // from 20 strengthens the tie, and a fall from 1 removes it.
            if (r(2) == 0) {
                if (a2 < 20)
                    set_personal(*player, 2, a2 + 1);
                else if (club)
                    player->raise_relation_kind3(club, 50);
            } else if (a2 < 2) {
                // Starting at -1 skips the search for a player without a club. The loop stops
                // after one removal, so the shifted list is not walked any further.
                for (int32_t i = club ? player->get_relationship_count() - 1 : -1; i >= 0; --i) {
                    const RELATIONSHIP *link = player->get_relationship(i);
                    if (link && link->kind == 3 && link->target == club) {
                        player->remove_relationship(i);
                        break;
                    }
                }
            } else {
                set_personal(*player, 2, a2 - 1);
            }
        }
        if (r(4) == 0) {
            const int32_t a3 = personal(*player, 3);
            const int32_t a4 = personal(*player, 4);
            // Attribute 4 steers this drift: at 15 or more it blocks the ordinary fall, and at 5
            // or less it blocks the ordinary rise. The double steps need reputation as well, and
            // their own limits keep the result within 1-20.
            if (r(2) == 1) {
                if (a3 > 1) {
                    if (a3 > 2 && age < 21 && national > 5250)
                        set_personal(*player, 3, a3 - 2);
                    else if (a4 < 15)
                        set_personal(*player, 3, a3 - 1);
                }
            } else if (a3 < 20) {
                if (age > 22 && a4 > 10 && a3 < 10 && national > 6750)
                    set_personal(*player, 3, a3 + 2);
                else if (a4 > 5)
                    set_personal(*player, 3, a3 + 1);
            }
        }
        if (r(4) == 0) {
            const int32_t a4 = personal(*player, 4);
            if (r(2) == 1) {
                if (a4 > 1) {
                    // A young player whose reputation exceeds his club's drops two points instead
                    // of one. The a4 > 2 test keeps the double step from going under 1.
                    const bool big_fall = club && a4 > 2 && age < 23 && national > 4250 && club->get_reputation() < national;
                    set_personal(*player, 4, a4 - (big_fall ? 2 : 1));
                }
            } else if (a4 < 20) {
                set_personal(*player, 4, a4 + (a4 > 9 || age < 29 ? 1 : 2));
            }
        }
        for (const int32_t number : {6, 5}) {
            if (r(4) != 0)
                continue;
            const int32_t value = personal(*player, number);
            if (r(2) == 1) {
                if (value > 1)
                    set_personal(*player, number, value - 1);
            } else if (value < 20) {
                set_personal(*player, number, value + 1);
            }
        }
    }
    // Read again after the drift, so everything below uses the new value. The decline age above
    // was set with the value he came in with.
    const int32_t a4 = personal(*player, 4);

    // 4. Age factor.
    double f = 0;
    // Each year past the decline age counts -1, while each year short of the peak counts only a
    // quarter: at 17 with a peak of 29 the factor is 3, at 33 with a decline age of 31 it is -2.
    if (age > decline)
        f = decline - age;
    else if (age < peak)
        f = (peak - age) * 0.25;

    // 5. Reputations fade once he declines.
    if (f < 0) {
        // Only a natural fitness of 16 or more can pass this test; at 20 it does so a quarter of
        // the time. The factor is then redrawn in tenths, which can soften the whole pass, since
        // the steps below read the new f.
        if (r(p.get(items::natural_fitness)) > 14)
            f = r(trunc_to_int(f * 10)) * 0.1;
        const int32_t local = player->get_home_reputation();
        const int32_t nat = player->get_current_reputation();
        const int32_t world = player->get_world_reputation();
        double national_factor = 0;
        double local_factor = 0;
        if (age > 45) {
            player->set_home_reputation(1);
            player->set_current_reputation(1);
            player->set_world_reputation(1);
        } else {
            if (age >= 42) {
                national_factor = 0.875;
                local_factor = 0.75;
            } else if (f < -3) {
                // The flat rates carry on from where the powers leave off: at f = -3 the formulas
                // below give about 0.927 and 0.857, so the fade in one pass stops growing from
                // there.
                national_factor = 0.925;
                local_factor = 0.825;
            } else {
                // The exponent is the number of years past the decline age. At f = -2 current and
                // world reputation keep about 95 percent and home reputation about 90.
                national_factor = std::pow(0.975, -f);
                local_factor = std::pow(0.95, -f);
            }
            player->set_current_reputation(int16_t(trunc_to_int(nat * national_factor)));
            player->set_world_reputation(int16_t(trunc_to_int(world * national_factor)));
            player->set_home_reputation(int16_t(trunc_to_int(local * local_factor)));
        }
    }

    // 6. His rating against the league's.
    const double g5 = info->get_stat(player_stat_ids::appearances, stat_categories::overall, 6.5);
    const double r5 = info->get_stat(player_stat_ids::average_rating, stat_categories::overall, 6.5);
    const double r0 = info->get_stat(player_stat_ids::average_rating, stat_categories::non_competitive, 6.5);
    // Non-competitive games count in full at a factor of 2, half at 0 and not at all from -2 down.
    // The clamp stops an old player's weight from going negative and upsetting the average.
    const double g0 = std::clamp(info->get_stat(player_stat_ids::appearances, stat_categories::non_competitive, 6.5) *
                                     ((f * 25 + 50) * 0.01),
                                 0.0, 100.0);
    const double t = g0 + g5;
    double rating = development_rating(league, g0, r0, g5, r5);

    // 7. The young play their way up; the growth bonus.
    if (f > 0)
        rating += f * g5 * 0.01;
    int32_t bonus = 0;
    // Certain once the weighted games pass 14 and impossible at 5 or fewer. Non-competitive games
    // count half here, on top of the age weighting already in g0.
    if (r(10) + 5 < g5 + g0 * 0.5)
        bonus = 1;
    if (g5 != 0 && p.get(items::stamina) < 10 && a4 > 5 && r(26) < a4)
        ++bonus;

    // 8. The young make a name.
    if (age < 22) {
        const double growth = t > 5 ? 1.025 : 1.01;
        // The product is truncated, so low figures can stand still: 30 * 1.025 is 30.75 and stays
        // 30.
        player->set_current_reputation(int16_t(trunc_to_int(player->get_current_reputation() * growth)));
        player->set_world_reputation(int16_t(trunc_to_int(player->get_world_reputation() * growth)));
    }

    // 9. The change of ability and the physical trend.
    const double e = (rating - league) * 4.5;
    // Drawn on its own line because C++ does not fix the order in which the two sides of a
    // subtraction are evaluated. The draws named chance, steady and lead further down keep their
    // order in the same way.
    const int32_t noise_up = r(10);
    const double n = noise_up * 0.05 - r(10) * 0.05;
    const double potential = player->get_potential_ability();
    const double q = f > 0 ? potential * potential * 0.000075 : 0;
    // Index 6 is no change and 7 is the starting point. With a potential of 160 (q = 1.92), a
    // rating 0.2 above the league (e = 0.9), f = 2 and no noise the sum is 11.82, so index 11 and
    // a change of 7. The clamp keeps extreme sums inside the table.
    int32_t k = change_table[std::clamp(trunc_to_int(q + n + e + f + 7), 0, 12)];
    // The physical trend ignores rating and potential. The noise stays within 0.45 either way, so
    // at f = 0 the index is 6 and the trend 0, and at f = 2 it is 8 and the trend 2.
    const int32_t w = change_table[std::clamp(trunc_to_int(n + f + 6.5), 0, 12)];

    // 10. Fatigue.
    const int32_t fatigue = player->get_fatigue();
    // Both fatigue limits are partly drawn, from -500 to -1499 here and from 750 to 1499 below, so
    // two equally tired players may fare differently.
    if (fatigue < -500 - r(1000)) {
        if (age > 28)
            bonus -= r(3);
        else if (age >= 25)
            bonus -= r(2);
    } else if (fatigue > 750 + r(750)) {
        if (f > 0 && fatigue > 1000 + r(200)) {
            // Can take far more than the table gives: f = 3 removes 0 to 74. The limits below by
            // age are what bound the loss, the tightest being -3 for ages 23 to 29.
            k -= r(trunc_to_int(f * 25));
            const int32_t least = age < 19 ? -8 : age <= 22 ? -5 : age <= 29 ? -3 : -20;
            k = std::max(k, least);
        }
        bonus -= r(3);
    }

    // 11. Coaching: a club's facilities, manager, coaches and standing shape a gain; a
    // player without a club gains little.
    if (k > 0) {
        if (!club) {
            // Truncation leaves 1 from a change of 5, 7 or 9 and nothing from a smaller one.
            k = trunc_to_int(k * 0.2);
        } else {
            const double m = coaching_multiplier(*club, *player, age, random);
            // Coaching moves the change by at most 5, and a gain stays at least 2: a change of 7
            // with a multiplier of 3 gives 21, held to 12, while a multiplier of 0.1 gives 0, held
            // to 2.
            k = std::clamp(std::clamp(trunc_to_int(m * k), k - 5, k + 5), 2, 25);
        }
    }

    // 12. Age shapes the change.
    const int32_t stagger = std::max(player->get_index(), 0) % 4;
    bool shaped = false;
    // The higher attribute 4 is, the more often a young player's loss is redrawn: the chance of
    // missing out is one in a4, so at a value of 1 it never happens. A shaped loss skips the two
    // rare swings below.
    if (age < stagger + 24 && k < 0 && r(a4) != 0) {
        k = r(k);
        shaped = true;
    }
    if (!shaped) {
        bool raised = false;
        if (age < 30 && a4 >= 11) {
            const int32_t chance = r(200);
            // Rare even for the best: attribute 4 at 20 succeeds in about 4.75 percent of passes.
            // The surge adds up to 19, but k is not carried beyond 25.
            if (chance < r(a4)) {
                k = std::max(k, std::min(k + r(20), 25));
                raised = true;
            }
        }
        if (!raised && age > stagger + 26 && a4 < 6 && r(a4 + 6) == 0 && r(a4 + 6) == 0)
            k = std::min(k, std::max(k - r(20), -25));
    }

    // A long injury costs ability whatever else the pass found.
    bool long_injury = false;
    // Replaces k outright, so a gain from good ratings or coaching is lost as well. The flag keeps
    // the limit of the next step from applying to this loss.
    if (player->get_longest_absence() > long_injury_days) {
        k = r(-5);
        if (r(10) == 0)
            bonus -= r(2);
        long_injury = true;
    }

    // 13. A tired young player at a club loses at most a twentieth of his ability.
    if (!long_injury && age < 30 && club && player->get_fatigue() > 1050 && k < 0) {
        const int32_t ability = player->get_current_ability();
        if (ability * 0.05 < -k) {
            // With an ability of 100 a change of -12 is held to -5. For very low abilities the
            // twentieth truncates to 0, and the -1 keeps k a loss.
            const int32_t limit = trunc_to_int(-ability * 0.05);
            k = limit < -1 ? limit : -1;
        }
    }

    // 14. The change.
    const int32_t old_ability = player->get_current_ability();
    // k is a bound and not the change itself: the draw stops short of it, so a k of 9 adds 0 to 8.
    player->set_current_ability(int16_t(old_ability + r(k)));
    int32_t new_ability = player->get_current_ability();

    // 15. A small club holds a gain back.
    const TEAM *first_team = club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
    const COMP *division = first_team ? first_team->get_division() : nullptr;
    if (division) {
        const int32_t reputation = club->get_reputation();
        const int32_t standing = division->get_reputation_level();
        if (reputation + 500 * standing < 12000 && new_ability > old_ability && r(5) != 0) {
            // With a reputation of 5000 and a standing of 10 the ceiling is (5000 + 2500) * 0.01 =
            // 75. A new ability of 90 then becomes 81 + 7 = 88.
            const int32_t ceiling = trunc_to_int((reputation + standing * standing * 25) * 0.01);
            if (new_ability > ceiling) {
                const int32_t held = trunc_to_int(new_ability * 0.9) + trunc_to_int(ceiling * 0.1);
                // The old ability is the floor: this step may shrink a gain to nothing but never
                // turns it into a loss.
                player->set_current_ability(int16_t(std::max(held, old_ability)));
                new_ability = player->get_current_ability();
            }
        }
    }

    // 16. A notable gain would have the club value him again for its first team's record;
    // no team keeps such a record, so only the draw is made.
    r(20);

    // 17. The age factor as a whole number.
    if (f > -3)
        f = r(trunc_to_int(f));

    // 18. Attributes drift.
    const int32_t natural_fitness = p.get(items::natural_fitness);
    // The redraw just above stops short of the whole factor: 3 becomes 0, 1 or 2, and 2 becomes 0
    // or 1. The growth branch therefore needs a factor of at least 3 beforehand, age 17 or less
    // for a peak of 29. Factors of -3 and below are kept as they are.
    if (f < 0) {
        // Natural fitness slows the physical decline: at 10 the trend is divided by 4, at 20 by 6.
        const double scale = 1.0 / std::max(1.0, (natural_fitness * 0.4 + 4) * 0.5);
        for (const int32_t item : {items::acceleration, items::agility, items::jumping, items::natural_fitness,
                                   items::pace, items::strength})
            p.add(item, trunc_to_int(r(w) * scale));
        p.add(items::stamina, trunc_to_int(r(w) * scale + bonus));
        p.add_stored(items::reflexes, r(k));
        // Vision grows in an ageing player, by 5 or by a tenth, whichever is more: a stored 40
        // becomes 45 and a stored 80 becomes 88. Stored values outside 1-99 are left alone.
        const int32_t vision = p.get_stored(items::vision);
        if (vision >= 1 && vision <= 99)
            p.set_stored(items::vision, std::max(trunc_to_int(vision * 1.1), vision + 5));
        const int32_t steady = r(50);
        if (steady < r(a4))
            p.add(items::consistency, r(2));
        const int32_t positioning = p.get_stored(items::positioning);
        // A defender rating of 20 always passes and one of 16 passes one time in five. Negative
        // stored values gain too, since the flat 5 then wins: -40 goes to -35.
        if (r(5) + 15 < player->get_defender_rating() && positioning < 100)
            p.set_stored(items::positioning, std::max(trunc_to_int(positioning * 1.1), positioning + 5));
    } else if (f > 1) {
        // The whole-number division makes a point uncommon: a trend of 3 draws 0 to 8 and gives
        // nothing, while a trend of 5 draws 0 to 14 and gives one point a third of the time.
        p.add(items::consistency, r(3 * w) / 10);
        const int32_t spread = r(2) + 2;
        p.add(items::leadership, r(w * spread) / 10);
        p.add(items::versatility, r(3 * w) / 10);
        p.add(items::important_matches, r(3 * w) / 10);
        if (r(4) + 3 < player->get_training_info().accumulated.values[fitness_category])
            ++bonus;
        if (club && r(31) < club->training_facilities && bonus < 0)
            bonus = 0;
        // A better bonus shortens the divisor and so speeds the physical growth: 10 at no bonus, 6
        // at 2, and 14 at -2. The max guards the division should the bonus ever reach 5.
        const int32_t divisor = std::max(10 - 2 * bonus, 1);
        if (p.get(items::stamina) < natural_fitness + 5)
            p.add(items::stamina, r(3 * w) / divisor);
        p.add(items::strength, r(3 * w) / divisor);
    } else {
        int32_t d = bonus;
        if (d < 0) {
            // A stamina well below natural fitness is not pushed down further. Otherwise natural
            // fitness still gives a chance of escape, better the higher it is.
            bool spared = p.get(items::stamina) + 2 < natural_fitness;
            if (!spared) {
                const int32_t chance = r(20);
                spared = chance < r(natural_fitness);
            }
            if (spared) {
                d = 0;
                bonus = 0;
            } else {
                d += r(d + 1);
            }
        }
        // Above 15 stamina is hard to improve: a gain of 2 is redrawn as 0 or 1, and a gain of 1
        // comes to nothing.
        if (d > 0 && p.get(items::stamina) > 15) {
            d = r(d);
            bonus = d;
        }
        p.add(items::stamina, d);
        // Stamina more than 5 above natural fitness may slip back, least often for players with a
        // high attribute 4.
        if (natural_fitness + 5 < p.get(items::stamina) && r(a4) == 0)
            p.add(items::stamina, -r(2));
        const int32_t v = 2 * w;
        p.add(items::consistency, r(v) / 10);
        const int32_t lead = r(v);
        p.add(items::leadership, lead / (r(6) + 10));
        p.add(items::versatility, r(v) / 10);
    }
    for (const int32_t item : {items::anticipation, items::decisions}) {
        // With k at 10 this passes about 4.5 percent of the time, and the step is then drawn
        // again, so it can still be 0.
        const int32_t chance = r(100);
        if (chance < r(k))
            p.add_stored(item, r(k));
    }

    // 19. Age bands: the old lose pace and strength, and only the professional read the
    // game better for it.
    const auto one_in_three = [&] { return r(3) == 0; };
    const auto lose_ability = [&](int32_t amount) {
        player->set_current_ability(int16_t(player->get_current_ability() - amount));
    };
    // Only natural positions count, and a player may be natural in several. The bands test the
    // defensive side first where the two are alternatives, so a natural defender who is also a
    // natural forward takes the defensive path at 30 to 32.
    const bool defensive = p.is_natural(playing_items::defender) || p.is_natural(playing_items::defensive_midfielder) ||
                           p.is_natural(playing_items::goalkeeper);
    const bool attacking = p.is_natural(playing_items::attacking_midfielder) || p.is_natural(playing_items::attacker);
    if (age >= 30 && age <= 32) {
        if (defensive || p.is_natural(playing_items::sweeper)) {
            if (r(11) + 10 < a4 && r(10) + 6 < p.get(items::work_rate) && r(a4) != 0) {
                if (p.get(items::anticipation) < 15 && r(2) == 1)
                    p.add(items::anticipation, 1);
                if (p.get(items::positioning) < 15 && r(2) == 1)
                    p.add(items::positioning, 1);
            }
        } else if (attacking || p.is_natural(playing_items::midfielder)) {
            if (r(6) + 15 < a4 && r(11) + 10 < p.get(items::work_rate) && r(a4) != 0 &&
                p.get(items::anticipation) < 15 && r(2) == 1)
                p.add(items::anticipation, 1);
        }
        for (const int32_t item : {items::acceleration, items::pace})
            if (p.get(item) > 18 && one_in_three())
                p.add(item, -1);
    } else if (age >= 33 && age <= 34) {
        if (defensive && r(11) + 10 < a4 && r(15) + 6 < p.get(items::work_rate) && r(a4) != 0) {
            if (r(2) == 1)
                p.add(items::anticipation, 1);
            if (r(2) == 1)
                p.add(items::positioning, 1);
        }
        // The draw must beat attribute 4 plus stamina plus 50. With an ability of 150, attribute 4
        // at 10 and stamina 12 the bar is 72, passed by 77 of 150 draws. The next band adds only
        // 10 and the last group below adds nothing, so losses become more likely with age.
        if (attacking && player->get_current_ability() > 100 &&
            a4 + p.get(items::stamina) + 50 < r(player->get_current_ability()))
            lose_ability(r(6));
        for (const int32_t item : {items::acceleration, items::pace}) {
            if (p.get(item) > 15)
                p.add(item, -r(2));
            else if (p.get(item) > 10 && one_in_three())
                p.add(item, -1);
        }
        if (p.get(items::agility) == 20 && one_in_three())
            p.add(items::agility, -1);
        if (p.get(items::natural_fitness) > 15 && one_in_three())
            p.add(items::natural_fitness, -1);
        if (p.get(items::stamina) > 18 && one_in_three())
            p.add(items::stamina, -1);
        if (p.get(items::strength) == 20 && r(3) != 0)
            p.add(items::strength, -1);
    } else if (age >= 35 && age <= 37) {
        if (attacking && player->get_current_ability() > 50 &&
            a4 + p.get(items::stamina) + 10 < r(player->get_current_ability()))
            lose_ability(r(10));
        if (p.get(items::jumping) >= 18)
            p.add(items::jumping, -r(2));
        else if (p.get(items::jumping) >= 11 && one_in_three())
            p.add(items::jumping, -r(2));
        if (p.get(items::acceleration) > 15)
            p.add(items::acceleration, -r(3));
        else if (p.get(items::acceleration) > 5 && one_in_three())
            p.add(items::acceleration, -1);
        if (p.get(items::pace) > 15)
            p.add(items::pace, -r(3));
        // Not an alternative to the test above: pace is read again, so a fast player can lose up
        // to 2 there and another point here, while acceleration takes only one of its two losses.
        if (p.get(items::pace) > 5 && one_in_three())
            p.add(items::pace, -1);
        if (p.get(items::agility) > 10 && one_in_three())
            p.add(items::agility, -1);
        if (p.get(items::natural_fitness) > 8 && one_in_three())
            p.add(items::natural_fitness, -1);
        for (const int32_t item : {items::stamina, items::strength}) {
            const int32_t lower = item == items::stamina ? 8 : 10;
            if (p.get(item) > 15)
                p.add(item, -r(3));
            else if (p.get(item) > lower && one_in_three())
                p.add(item, -1);
        }
    } else if (age >= 38) {
        if (attacking) {
            if (player->get_current_ability() > 50 &&
                a4 + p.get(items::stamina) + 10 < r(player->get_current_ability()))
                lose_ability(r(20));
        } else if ((p.is_natural(playing_items::defender) || p.is_natural(playing_items::midfielder) ||
                    p.is_natural(playing_items::sweeper) || p.is_natural(playing_items::defensive_midfielder)) &&
                   player->get_current_ability() > 50) {
            if (a4 + p.get(items::stamina) < r(player->get_current_ability()))
                lose_ability(r(10));
        }
        if (p.get(items::jumping) >= 16)
            p.add(items::jumping, -r(3));
        else if (p.get(items::jumping) >= 6 && one_in_three())
            p.add(items::jumping, -r(2));
        for (const int32_t item : {items::acceleration, items::pace}) {
            // At least one point goes for certain while the value is above 8, and the second test
            // may take another from what is left.
            if (p.get(item) > 8)
                p.add(item, -r(3) - 1);
            if (p.get(item) > 4 && one_in_three())
                p.add(item, -1);
        }
        if (p.get(items::agility) > 10 && one_in_three())
            p.add(items::agility, -1);
        if (p.get(items::natural_fitness) > 4 && one_in_three())
            p.add(items::natural_fitness, -1);
        if (p.get(items::stamina) > 7)
            p.add(items::stamina, -r(3));
        else if (p.get(items::stamina) > 4 && one_in_three())
            p.add(items::stamina, -1);
        if (p.get(items::strength) >= 8)
            p.add(items::strength, -r(3));
        else if (p.get(items::strength) > 4 && one_in_three())
            p.add(items::strength, -1);
    }

    // 20. His ties fade.
    decay_relationships(player);
    // Tells whether the bound for the change was other than 0. The ability itself may be
    // unchanged, since the draw can give 0 and the small-club step can cancel a gain; the early
    // exits answer false as well.
    return k != 0;
}

void TRAINING_MANAGER::decay_relationships(ACTUAL_PLAYER *player)
{
    if (!player || player->get_relationship_count() == 0)
        return;
    RANDOM random;
    const int32_t loyalty = personal(*player, 2);
    // Links of kind 1 resist: each is touched only one time in the player's attribute 2, so at 20
    // about one in twenty fades. Links of kind 2 are redrawn on each call, and other kinds are
    // left alone.
    for (const uint8_t kind : {uint8_t(1), uint8_t(2)}) {
        // A link that goes leaves its place to the next, which is visited in turn.
        for (int32_t i = 0; i < player->get_relationship_count();) {
            RELATIONSHIP *link = player->get_relationship(i);
            if (!link || link->kind != kind || (kind == 1 && random.get_number(loyalty) != 0)) {
                ++i;
                continue;
            }
            // The new level is drawn below the old one, so a positive level always falls: 40
            // becomes 0 to 39, and a level of 1 always ends the link.
            link->level = int8_t(random.get_number(link->level));
            if (link->level == 0)
                player->remove_relationship(i);
            else
                ++i;
        }
    }
}

// Gives the developed player at rank i the ability that stood at rank i before. Development thus
// decides who stands where in his group, while the spread of abilities stays close to what it was.
// The pairing holds because both arrays have the same groups, as long as nationalities and the
// nations' figures have not changed since the ranking was built.
bool TRAINING_MANAGER::redistribute_abilities(int32_t day, int32_t passes)
{
    // No ranking means nothing to hand back, which counts as success.
    if (!ranking_entries || !ranking_players)
        return true;
    std::qsort(ranking_players.get(), size_t(ranking_count), sizeof(ACTUAL_PLAYER *), compare_ranked_players);
    for (int32_t i = 0; i < ranking_count; ++i) {
        ACTUAL_PLAYER *player = ranking_players[i];
        // Players not due today keep their ability but still occupy their rank, so the ranks of
        // the others stay matched to the entries.
        if (!player || !player->get_nationality() || !is_development_day(day, player))
            continue;
        RANKING_ENTRY &entry = ranking_entries[i];
        // A large gap is respected: a player now at 130 facing an entry of 118 keeps 130 and the
        // entry takes his figure. At 125 the gap is 7, and he is set to 118.
        if (std::abs(player->get_current_ability() - entry.ability) > 10)
            entry.ability = player->get_current_ability();
        player->set_current_ability(entry.ability);
        // An entry may come from someone with more potential, so the handed-back ability is cut to
        // what this player can reach.
        if (player->get_potential_ability() < player->get_current_ability())
            player->set_current_ability(player->get_potential_ability());
        // Follows the last write of the ability, because the relative items are shown in terms of
        // it and have to be fitted to the final figure.
        if (PLAYING_DATA *data = player->get_playing_data())
            data->fit_attributes_to_ability(*player);
    }
    RANDOM random;
    // Three nested draws make many swaps rare: 100 passes allow at most 17, and usually far fewer.
    // They come after the loop, so they alter the entries and not the abilities just given out.
    const int32_t swaps = random.get_number(random.get_number(random.get_number(passes / 5)));
    for (int32_t s = 0; s < swaps && ranking_count > 0; ++s) {
        RANKING_ENTRY &first = ranking_entries[random.get_number(ranking_count)];
        // May pick the same entry as the first, in which case the swap changes nothing. Only
        // abilities change places; each entry keeps its group, even when the two belong to
        // different ones.
        RANKING_ENTRY &second = ranking_entries[random.get_number(ranking_count)];
        if (first.ability >= 0 && second.ability >= 0)
            std::swap(first.ability, second.ability);
    }
    // A swap can leave a higher ability below a lower one, and reading by rank needs the order
    // restored.
    if (swaps != 0)
        std::qsort(ranking_entries.get(), size_t(ranking_count), sizeof(RANKING_ENTRY), compare_ranking_entries);
    return true;
}

// What a club answers the rest of the game: its fame and aim, whom it notices and can
// reach, who speaks for it, whom it may sign, the look-ups over its sides and staff, and
// the small lists it keeps (persons approached, international-duty counts).
#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "foundation/exact_cast.h"
#include "foundation/number_clamp.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <iterator>

namespace {

// A figure kept in 16 bits: truncated into 32 bits first, then its low 16 bits taken as a
// signed number, so that a large figure wraps as a defined value.
int16_t low_16(double value)
{
    // For example, 4500.9 gives 4500, while 40000 gives 40000 - 65536 = -25536.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(clamp_to_int32(value))));
}

// Without a database the result is a default-built date, so callers need no test of their own.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Strict: a date is not before itself. Days are compared only when the years are equal.
bool is_before(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_year() != b.get_year() ? a.get_year() < b.get_year() : a.get_day_of_year() < b.get_day_of_year();
}

// Index 0 is the first team for every look-up here. The result is null when that entry is not a
// TEAM, and callers test for it.
TEAM *first_side(const CLUB &club)
{
    return exact_or_dynamic_cast<TEAM>(club.get_team(0));
}

// The order of the club's sides decides, not the order of the kinds: with {3, 15, 16}, a side of
// kind 16 at index 1 is returned before one of kind 3 at index 2.
TEAM *first_side_of_kinds(const CLUB &club, std::initializer_list<int32_t> kinds)
{
    for (int32_t i = 0; i < club.get_team_count(); ++i) {
        TEAM *side = exact_or_dynamic_cast<TEAM>(club.get_team(i));
        if (side && std::find(kinds.begin(), kinds.end(), side->get_kind()) != kinds.end())
            return side;
    }
    return nullptr;
}

// Anyone who is not staff, and a null person, counts as 0, so the caller can subtract the result
// without a test.
int8_t staff_attribute_9(PERSON *person)
{
    const NON_PLAYER *staff = PERSON::as_non_player(person);
    return staff ? staff->get_staff_attribute_9() : 0;
}

constexpr int32_t basque_club_ids[] = {1664,    1667,    1753,    1761,    102014,  102029,  109009,
                                       109013,  109019,  109021,  4200552, 4200555, 4212148, 4212173,
                                       4212200, 4212213, 4212262, 4212637, 4212658, 6706354, 6706369};

} // namespace

// Starts from the attendance and scales by the manager, then by the chairman. An attendance of
// 20000 gives 6500; a manager with attributes 15 and 10 multiplies by 1.0625, giving 6906; a
// chairman with two equal attributes and a staff attribute 11 of 14 multiplies by 1.1, giving
// 7596.
int16_t CLUB::get_reputation_aim() const
{
    int32_t aim = low_16(0.1 * average_attendance + 4500);
    // A human manager is left out, so his attributes do not move the aim.
    if (PERSON *manager = get_manager(); manager && !manager->is_human())
        aim = clamp_to_int32((1 + 0.0125 * (manager->get_attribute_2() - staff_attribute_9(manager))) * aim);
    if (NON_PLAYER *board = chairman.get()) {
        const double x = 1 + 0.0125 * (board->get_attribute_2() - board->get_staff_attribute_9());
        aim = clamp_to_int32((1 + 0.025 * (board->get_staff_attribute_11() - 10)) * low_16(aim * x));
    }
    const int32_t reputation = get_reputation();
    // The aim does not fall below the present reputation: with 7596 worked out, a club at 7000
    // aims for 7596 and one at 8000 stays at 8000. A raised aim stops at 10000.
    return static_cast<int16_t>(aim >= reputation ? std::min(aim, 10000) : reputation);
}

// A lower code means a wider reach. The limits shrink with the weight of the continent (g) and,
// from code 3 on, the standard of the nation (f). A weight of 0.75 and a standard of 20 give g =
// 0.5 and f = 1, so the limits are 3750, 2500, 1500 and 750, and a reputation of 3000 gives code
// 3.
int32_t CLUB::get_reputation_scope() const
{
    const NATION *own = get_nation();
    // A standard or weight of 0 counts as not given and leaves the factor at 1; otherwise it would
    // pull the limits to 0 or below.
    const double f = own && own->football_standard != 0 ? own->football_standard * 0.05 : 1;
    const CONTINENT *continent = own ? own->get_continent() : nullptr;
    const double g = continent && continent->weight != 0 ? 2.0 * continent->weight - 1 : 1;
    const int32_t reputation = get_reputation();
    // The widest reach has a fixed limit of 9000, whatever the nation or continent.
    if (reputation > 8999)
        return 1;
    if (reputation >= low_16(g * 7500))
        return 2;
    if (reputation >= low_16(g * f * 5000))
        return 3;
    if (reputation >= low_16(g * f * 3000))
        return 4;
    return reputation < low_16(g * f * 1500) ? 6 : 5;
}

// Takes the codes of get_reputation_scope. Its code 6, like any code outside 1 to 5, reads
// "Obscure", so the output is set in every case.
void CLUB::reputation_scope_text(int32_t code, RAW_STRING &output)
{
    static const char *const texts[] = {"Worldwide", "Continental", "National", "Regional", "Local"};
    output.translate(code >= 1 && code <= 5 ? texts[code - 1] : "Obscure", 0);
}

// An unknown code leaves the output as it was, so the caller should pass in a string that already
// holds what it wants shown then.
void CLUB::club_status_text(int32_t code, RAW_STRING &output)
{
    static const char *const texts[] = {"Professional", "Semi-Professional", "Amateur"};
    if (code >= 1 && code <= 3)
        output.translate(texts[code - 1], 0);
}

// Weighs the person's reputation against a limit that grows with the club's reputation and drops
// with scouting and international caps. For a person of the club's own nation without caps, a club
// with both reputations at 6000 and no scouts has a limit of 1800 - 300 - 200 = 1300, so a
// reputation of 867 is enough and 866 is not.
bool CLUB::is_person_noticed(PERSON *person) const
{
    if (!person)
        return false;
    bool placed_elsewhere = false;
    if (const TEAM_BASE *side = person->get_club_team(); side && side->get_club()) {
        // Persons in one of the club's own sides are known without any reckoning.
        if (side->get_club() == this)
            return true;
        placed_elsewhere = true;
    }
    const NATION *own = get_nation();
    const int32_t reputation = get_reputation();
    const bool foreign = person->is_foreign_to_nation(own, true);
    int64_t base = 0;
    int64_t scouting = 0;
    // Foreigners without a club are the hardest to notice: the base is half the reputation instead
    // of 0.3 of it, and each scout counts for half his ability.
    if (foreign && !placed_elsewhere) {
        base = int64_t(0.5 * reputation);
        for (int32_t i = 0; i < scouts.get_count(); ++i)
            if (const NON_PLAYER *scout = scouts.get(i).get())
                scouting += int64_t(0.5 * scout->get_current_ability());
        if (scouting == 0)
            scouting = 100;
    } else {
        base = int64_t(0.3 * reputation);
        for (int32_t i = 0; i < scouts.get_count(); ++i)
            if (const NON_PLAYER *scout = scouts.get(i).get())
                scouting += scout->get_current_ability();
        if (scouting == 0)
            scouting = 200;
    }

    int64_t caps_bonus = 0;
    if (const int32_t caps = person->get_international_caps(); caps != 0) {
        // Caps count fully up to 5, by a quarter from there to 20, and as 9 beyond: 13 caps count
        // as 7 and 20 as 8. With a nation reputation of 8000, q is 6400, so 13 caps take 7 * 320 =
        // 2240 off the limit.
        const int64_t counted = caps <= 5 ? caps : caps <= 20 ? int64_t((caps - 5) * 0.25 + 5) : 9;
        const NATION *nationality = person->get_nationality();
        const int64_t n = nationality ? nationality->get_nation_reputation() : 0;
        const int64_t q = nationality ? n * n / 10000 : 500;
        caps_bonus = counted * (q / 20);
    }
    const int64_t limit = base - caps_bonus - get_first_team_reputation() / 20 - scouting;

    // The scouting figure stands in for a reputation when the club has no nation or the person is
    // neither an actual player nor actual staff.
    int64_t standing = scouting;
    if (own) {
        if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(person)) {
            // A foreigner below a world reputation of 1000 is turned down before the limit is
            // looked at, however low that limit is.
            if (foreign && player->get_world_reputation() < 1000)
                return false;
            standing = foreign ? player->get_world_reputation() : player->get_home_reputation();
        } else if (const ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person)) {
            if (foreign && staff->get_world_reputation() < 1000)
                return false;
            standing = foreign ? staff->get_world_reputation() : staff->get_home_reputation();
        }
    }
    return !(1.5 * standing < limit);
}

// Players of the home nation are judged on home reputation alone. For foreigners the club's
// reputation is cut down step by step to g, and a multiple of g must cover home and world
// reputation together.
bool CLUB::is_within_reach(PLAYER *player) const
{
    if (!player)
        return false;
    const NATION *own = get_nation();
    const NATION *nationality = player->get_nationality();
    const int32_t age = player->get_age(nullptr);
    const int32_t home = player->get_home_reputation();
    const int32_t reputation = get_reputation();
    if (own && nationality && !own->is_foreign_nation(nationality)) {
        // The default reputation is the floor here, so a club below it reaches as far at home as
        // one that has exactly that.
        const int32_t a = std::max<int32_t>(reputation, default_reputation);
        return (age >= 24 && age <= 29 ? 1.5 : 1.35) * a >= home;
    }

    double f = 0.9 * reputation;
    if (own && nationality) {
        const TEAM_BASE *side = player->get_club_team();
        // The football he plays in now counts before his nationality, which is used only when he
        // has no side or the side has no nation.
        const NATION *measured = side && side->get_nation() ? side->get_nation() : nationality;
        const double standard = measured->football_standard != 0 ? measured->football_standard : 10;
        // A nation of higher standard brings no bonus, and a weaker one costs a quarter at most.
        // Standards of 15 against 20 give 0.75, so a reputation of 8000 counts as 6000.
        f = std::clamp(own->football_standard / standard, 0.75, 1.0) * reputation;
    }
    int32_t g = low_16(f);
    // The two cuts add up: 6000 becomes 3900 through the status and 1950 through the wealth level,
    // which is below 2750, so no foreigner is in reach.
    if (status != 1)
        g = static_cast<int32_t>(0.65 * g);
    // Without a nation there is no wealth level to halve by.
    if (own && own->club_wealth_level != 1)
        g = static_cast<int32_t>(0.5 * g);
    if (g < 2750)
        return false;
    // With g at 6000, the sum of both reputations may be 12000 for a player under 24, 15000 from
    // 24 to 29, and 13800 from 30 on.
    const double d = (age >= 24 && age <= 29 ? 2.5 : age >= 30 ? 2.3 : 2.0) * g;
    return d >= double(home) + player->get_world_reputation();
}

// Tries the first team's manager if asked to, then the first assistant manager of any side, then
// the chairman, then the database's default staff member. The result is null only when that last
// one is missing too.
PERSON *CLUB::get_spokesperson(bool manager_first) const
{
    if (manager_first && get_team_count() > 0)
        if (const TEAM *first = first_side(*this))
            if (PERSON *manager = first->get_manager())
                return manager;
    for (int32_t i = 0; i < get_team_count(); ++i)
        if (const TEAM *side = exact_or_dynamic_cast<const TEAM>(get_team(i)))
            if (PERSON *assistant = side->get_assistant_manager())
                return assistant;
    if (NON_PLAYER *board = chairman.get())
        return board;
    const DATABASE *database = get_database();
    ACTUAL_NON_PLAYER *spare = database ? database->get_default_staff_member() : nullptr;
    if (!spare)
        return nullptr;
    // The default staff member is one shared record, dressed up for this club on each call. A
    // pointer kept from an earlier call would speak for whichever club asked last.
    spare->set_nationality(get_nation());
    spare->set_club_team(get_team_count() > 0 ? get_team(0) : nullptr);
    return spare;
}

int32_t CLUB::judge_wanted_player_worth(PLAYER *player, const SHORTLIST_ENTRY *entry) const
{
    // The estimate comes from the person get_spokesperson picks, manager first. If that is not an
    // actual person, a first-team reputation of 6000 gives a plain 6000000.
    if (const ACTUAL_PERSON *judge = PERSON::as_actual_person(get_spokesperson(true)))
        return judge->estimate_wanted_player_worth(player, const_cast<CLUB *>(this), entry);
    return get_first_team_reputation() * 1000;
}

// Returns how many real players of all sides stand out for a club of this reputation, and in
// like_for_like how many of those are like the given player, so the second number is never the
// larger.
int16_t CLUB::count_quality_players(PERSON *player, int16_t &like_for_like) const
{
    const int32_t threshold = low_16(0.7 * get_reputation());
    const ACTUAL_PLAYER *given = PERSON::as_actual_player(player);
    like_for_like = 0;
    int16_t counted = 0;
    for (int32_t i = 0; i < get_team_count(); ++i) {
        TEAM *side = exact_or_dynamic_cast<TEAM>(get_team(i));
        for (int32_t j = 0; side && j < side->get_players().get_count(); ++j) {
            PLAYER *entry = side->get_players().get(j).get();
            // Players on loan or on trial, virtual ones and those without playing data do not
            // count as part of the squad's strength.
            if (!entry || entry->is_virtual() || !entry->get_playing_data() || entry->is_on_loan() ||
                entry->is_on_trial())
                continue;
            const ACTUAL_PLAYER *real = PERSON::as_actual_player(entry);
            if (!real)
                continue;
            // Either test is enough. At a reputation of 6000 the threshold is 4200, so a home
            // reputation of 4201 or an ability of 85 (50 * 85 = 4250) qualifies, while an ability
            // of 84 does not.
            if (threshold < real->get_home_reputation() || threshold < 50 * real->get_current_ability()) {
                ++counted;
                if (real->is_like_for_like(given))
                    ++like_for_like;
            }
        }
    }
    return counted;
}

// A null test counts every player. Nothing is filtered out beforehand, so a test that should
// ignore players on loan or virtual ones has to do so itself.
int16_t CLUB::count_players_matching(bool (*test)(PLAYER *player, const CLUB *club)) const
{
    int16_t counted = 0;
    for (int32_t i = 0; i < get_team_count(); ++i) {
        TEAM *side = exact_or_dynamic_cast<TEAM>(get_team(i));
        for (int32_t j = 0; side && j < side->get_players().get_count(); ++j) {
            PLAYER *entry = side->get_players().get(j).get();
            if (entry && (!test || test(entry, this)))
                ++counted;
        }
    }
    return counted;
}

// A match in either name is enough. Accents are taken off the names only; the words are handed on
// as they stand.
bool CLUB::matches_search_text(const RAW_STRING &words) const
{
    return long_name.get_unaccented().contains_words(words, true) ||
           short_name.get_unaccented().contains_words(words, true);
}

bool CLUB::is_basque_club() const
{
    const int32_t id = get_unique_id();
    return std::find(std::begin(basque_club_ids), std::end(basque_club_ids), id) != std::end(basque_club_ids);
}

// The person is examined only for a player's job; for any other job even a null person is
// accepted. A club on the Basque list also requires has_nationality_114502() of its players.
bool CLUB::accepts_person(const PERSON *person, uint8_t job) const
{
    if (!job_is_player(job))
        return true;
    if (!person || !person->is_player())
        return false;
    return !is_basque_club() || person->has_nationality_114502();
}

bool CLUB::accepts_foreigners() const
{
    return get_unique_id() != 131137;
}

// Each test that passes settles the matter. Only a club with less than 1000000 in cash and a
// reputation below 5000 is held to nations of its own region; a club without finances or without a
// nation is not restricted.
bool CLUB::can_sign_from_nation(const NATION *from) const
{
    const NATION *own = get_nation();
    if (!from || from == own)
        return true;
    if (!finance || finance->get_cash() >= 1000000)
        return true;
    if (get_reputation() >= 5000)
        return true;
    return !own || own->get_region() == from->get_region();
}

bool CLUB::is_in_nation(int32_t unique_id) const
{
    const NATION *own = get_nation();
    return own && own->get_unique_id() == unique_id;
}

bool CLUB::owns_ground() const
{
    const STADIUM *ground = get_stadium();
    return ground && ground->get_owner() == this;
}

// The city of the ground comes before the club's own nation, so a club playing across a border is
// based where its ground is. If the ground, the city or the city's nation is missing, the club's
// nation is returned.
NATION *CLUB::get_based_nation() const
{
    const STADIUM *ground = get_stadium();
    const CITY *city = ground ? ground->get_city() : nullptr;
    if (city && city->get_nation())
        return city->get_nation();
    return get_nation();
}

// The ground is kept by the first team, not by the club, so this is null without a first team and
// set_first_team_stadium then changes nothing.
STADIUM *CLUB::get_stadium() const
{
    const TEAM *first = first_side(*this);
    return first ? first->get_stadium() : nullptr;
}

void CLUB::set_first_team_stadium(STADIUM *stadium)
{
    if (TEAM *first = first_side(*this))
        first->set_stadium(stadium);
}

PERSON *CLUB::get_assistant_manager() const
{
    const TEAM *first = first_side(*this);
    return first ? first->get_assistant_manager() : nullptr;
}

COMP *CLUB::get_continental_cup() const
{
    const TEAM *first = first_side(*this);
    return first ? first->get_continental_cup() : nullptr;
}

COMP *CLUB::get_continental_place() const
{
    const TEAM *first = first_side(*this);
    return first ? first->get_continental_place() : nullptr;
}

TEAM *CLUB::get_youth_team() const
{
    return first_side_of_kinds(*this, {9, 10, 11, 12, 13});
}

TEAM *CLUB::get_b_team() const
{
    return first_side_of_kinds(*this, {3, 15, 16});
}

TEAM *CLUB::get_reserve_team() const
{
    return first_side_of_kinds(*this, {1});
}

// Counts the places free up to 20 real players: 14 leave 6, and 20 or more leave 0. The first
// team's division must be at a playable level, otherwise no places are reported.
uint8_t CLUB::get_youth_squad_vacancies() const
{
    const TEAM *youth = get_youth_team();
    const TEAM *first = first_side(*this);
    const COMP *division = first ? first->get_division() : nullptr;
    if (!youth || !division || !division->is_playable_level())
        return 0;
    const int32_t players = youth->count_real_players();
    return players < 20 ? static_cast<uint8_t>(20 - players) : 0;
}

uint8_t CLUB::count_coaching_staff() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < get_team_count(); ++i)
        if (TEAM *side = exact_or_dynamic_cast<TEAM>(get_team(i)))
            count += side->get_coaching_staff().get_count();
    return static_cast<uint8_t>(count);
}

uint8_t CLUB::count_physio_staff() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < get_team_count(); ++i)
        if (TEAM *side = exact_or_dynamic_cast<TEAM>(get_team(i)))
            count += side->get_physio_staff().get_count();
    return static_cast<uint8_t>(count);
}

// Adds to whatever the list already holds. Entries are not tested, so an empty reference goes in
// as null.
void CLUB::collect_physio_staff(ARRAY<NON_PLAYER *, int32_t> &list) const
{
    for (int32_t i = 0; i < get_team_count(); ++i)
        if (TEAM *side = exact_or_dynamic_cast<TEAM>(get_team(i)))
            for (int32_t j = 0; j < side->get_physio_staff().get_count(); ++j)
                list.add(side->get_physio_staff().get(j).get());
}

// The return value is the number of sides, not of managers added; the two differ when a side has
// no manager.
int32_t CLUB::collect_managers(ARRAY<PERSON *, int32_t> &list) const
{
    for (int32_t i = 0; i < get_team_count(); ++i)
        if (const TEAM *side = exact_or_dynamic_cast<const TEAM>(get_team(i)))
            if (PERSON *manager = side->get_manager())
                list.add(manager);
    return get_team_count();
}

int32_t CLUB::count_assistant_managers() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < get_team_count(); ++i)
        if (const TEAM *side = exact_or_dynamic_cast<const TEAM>(get_team(i)); side && side->get_assistant_manager())
            ++count;
    return count;
}

// False covers three cases: no person, a person already listed, and a failed add, which shows as a
// negative index.
bool CLUB::add_approached_person(PERSON *person)
{
    if (!person)
        return false;
    for (int32_t i = 0; i < approached_persons.get_count(); ++i)
        if (approached_persons.get(i).get() == person)
            return false;
    STORED_REFERENCE<PERSON> entry;
    entry.set(person);
    return approached_persons.add(entry) >= 0;
}

bool CLUB::remove_approached_person(const PERSON *person)
{
    for (int32_t i = 0; person && i < approached_persons.get_count(); ++i)
        if (approached_persons.get(i).get() == person) {
            // Returning straight after the removal keeps the loop from going on with shifted
            // indexes. One removal is enough, since add_approached_person admits nobody twice.
            approached_persons.remove(i, false, true);
            return true;
        }
    return false;
}

// Keeps one entry per date: a second count for the same date is added to the first and stops at
// 255, so 250 and 10 give 255.
void CLUB::add_int_duty_count(const QV_SHORT_DATE &date, uint8_t count)
{
    for (int32_t i = 0; i < int_duty_counts.get_count(); ++i) {
        INT_DUTY_PLAYER_COUNT *entry = int_duty_counts.get_element_address(i);
        if (entry->date.get_day_of_year() == date.get_day_of_year() && entry->date.get_year() == date.get_year()) {
            entry->count = static_cast<uint8_t>(std::min(int32_t(entry->count) + count, 255));
            return;
        }
    }
    INT_DUTY_PLAYER_COUNT entry;
    entry.date = date;
    entry.count = count;
    int_duty_counts.add(entry);
}

// Adds up the entries within one day either side for kind 3 and two days for any other. For a date
// with entries two days before and one day after, kind 3 counts only the later one.
uint8_t CLUB::count_int_duty_near(const QV_SHORT_DATE &date, int32_t kind) const
{
    const int32_t window = kind == 3 ? 1 : 2;
    int32_t total = 0;
    for (int32_t i = 0; i < int_duty_counts.get_count(); ++i) {
        const INT_DUTY_PLAYER_COUNT *entry = int_duty_counts.get_element_address(i);
        const int32_t apart = entry->date.get_days_since(date);
        if (apart >= -window && apart <= window)
            total += entry->count;
    }
    return static_cast<uint8_t>(std::min(total, 255));
}

void CLUB::drop_past_int_duty_counts()
{
    const QV_SHORT_DATE now = today();
    // Runs from the end so that a removal does not shift entries still to be looked at. Entries of
    // today stay.
    for (int32_t i = int_duty_counts.get_count() - 1; i >= 0; --i)
        if (is_before(int_duty_counts.get_element_address(i)->date, now))
            int_duty_counts.remove(i, false, true);
}

bool CLUB::is_short_of_transfer_money() const
{
    return finance && finance->is_short_of_transfer_money();
}

// The result -1 means there is no amount: no division, a division without the league_contracts
// flag, or no league body club. It must be kept apart from an amount of 0.
int32_t CLUB::get_league_body_amount() const
{
    const COMP *division = get_division();
    if (!division || !(division->get_transfer_flags() & comp_flags::league_contracts))
        return -1;
    const auto *body = dynamic_cast<const LEAGUE_BODY_CLUB *>(division->get_league_body_club());
    return body ? body->money_amount : -1;
}

// Without a team, a buy-back held by any club matches; with one, the buying club must be that
// team's club. A null player ends the search at once.
TRANSFER_INFO *CLUB::find_buy_back(const PERSON *player, const TEAM_BASE *team) const
{
    for (int32_t i = 0; player && i < transfer_infos.get_count(); ++i) {
        auto *buy_back = dynamic_cast<PLAYER_BUY_BACK_INFO *>(transfer_infos.get(i));
        if (buy_back && buy_back->get_person() == player && (!team || buy_back->buying_club.get() == team->get_club()))
            return buy_back;
    }
    return nullptr;
}

TRANSFER_INFO *CLUB::find_next_sale_share(const PERSON *player) const
{
    for (int32_t i = 0; player && i < transfer_infos.get_count(); ++i) {
        TRANSFER_INFO *info = transfer_infos.get(i);
        if (info && info->get_kind() == transfer_info_kinds::next_sale_percentage && info->get_person() == player)
            return info;
    }
    return nullptr;
}

// Takes over info: if it cannot be added it is deleted here, so the caller must not delete it too.
// The old totals go first, and a null info simply clears them.
void CLUB::replace_squad_selection_totals(TRANSFER_INFO *info)
{
    remove_squad_selection_totals();
    if (info && !add_transfer_info(info))
        delete info;
}

void CLUB::remove_squad_selection_totals()
{
    if (TRANSFER_INFO *totals = find_transfer_info(transfer_info_kinds::squad_selection_totals, false))
        remove_transfer_info(totals);
}

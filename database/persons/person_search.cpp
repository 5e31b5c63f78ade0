/*
 * Runs a person's searches: lists of players or staff gathered on demand, and scouting trips that
 * build up their findings over time. For a trip, a scout is set first, then an assignment fixes
 * its dates and cost, and the update made on the start day fills the result list with entries that
 * stay hidden until their report day. Later updates release those entries as reports and news, and
 * the update on the end day closes the assignment. Matches feed the same list by a second path, in
 * which the scout judges the starting players and refreshes or adds entries. Both paths share the
 * results, the assignment fields and the date from which the scout is free.
 */
#include "database/persons/person_search.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "database/persons/scout_data.h"
#include "database/persons/scouted_person.h"
#include "database/persons/scouted_person_tag.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/manager_fog.h"
#include "managers/people/scout_manager.h"
#include "match/match_stats.h"
#include "news/kinds/scout_news.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

namespace {

// Without a database this is a default-constructed date, so callers get a value to compare but not
// a real day.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

bool is_before(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_days_since(b) < 0;
}

bool is_same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_days_since(b) == 0;
}

QV_SHORT_DATE days_after(const QV_SHORT_DATE &date, int32_t days)
{
    // The day count is clamped before it is narrowed to 16 bits: 40000 becomes 32767 instead of
    // wrapping round to a negative number and moving the date backwards.
    return date.add_days(static_cast<int16_t>(std::clamp(days, -32768, 32767)));
}

// A whole number from 0 to n - 1; 0 when there is no choice.
int32_t draw(RANDOM &random, int32_t n)
{
    return n > 0 ? random.get_number(n) : 0;
}

DATABASE_TABLE *table(int32_t id)
{
    // Null when there is no database, which is why the loops over a table test the pointer before
    // they ask for its count.
    DATABASE *database = get_database();
    return database ? database->get_table(id) : nullptr;
}

CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// Null both for a person without a club and for one whose container is not a CLUB, so callers
// treat the two cases alike.
CLUB *person_club(const PERSON *person)
{
    return dynamic_cast<CLUB *>(person ? person->get_club() : nullptr);
}

// The club a scout works for: the club of his club team.
CLUB *scout_club_of(const PERSON *scout)
{
    return scout ? club_of(scout->get_club_team()) : nullptr;
}

// Indexed by the search kind, so the order of the texts has to follow the kind values up to draft.
const char *const kind_texts[] = {"Shortlist", "Player Search", "Staff Search", "Scout Search", "Draft"};

// The city a team plays in: its ground's, else its club's first team's ground's.
CITY *team_city(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    if (side)
        return side->get_city();
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    return owner ? owner->get_city() : nullptr;
}

// Takes a plain function pointer, so a caller's lambda cannot capture anything; what it compares
// with travels in target instead. The first match in table order wins, and null means that no city
// matched.
CITY *first_city_where(bool (*wanted)(const CITY *city, const void *target), const void *target)
{
    const DATABASE_TABLE *cities = table(table_ids::cities);
    for (int32_t i = 0; cities && i < cities->get_count(); ++i) {
        CITY *city = dynamic_cast<CITY *>(cities->get_record(i));
        if (city && wanted(city, target))
            return city;
    }
    return nullptr;
}

// The leaving minute of a player entry: the third, else the first, else the second; 0 for
// none.
int32_t leaving_minute(const MATCH_PLAYER_STATS &player)
{
    if (player.minute_sent_off)
        return player.minute_sent_off;
    if (player.minute_taken_off)
        return player.minute_taken_off;
    return player.minute_injured;
}

} // namespace

// Two entries match when they are about the same person, whatever their ratings or dates. That is
// what keeps a merged list free of a second entry for someone already in it.
bool SCOUTED_PERSON_FINDER::matches(SCOUTED_PERSON *const *element) const
{
    return element && *element && target && (*element)->person == target->person;
}

PERSON_SEARCH::PERSON_SEARCH(uint8_t kind, HUMAN_NON_PLAYER *owner) : owner(owner), kind(kind) {}

PERSON_SEARCH::~PERSON_SEARCH() = default;

// The pointers to people, clubs and areas are shared with the other search, while result entries
// are duplicated. Without with_results this search keeps its own entries, although results_flag
// has already been taken over from the other one.
void PERSON_SEARCH::copy_from(const PERSON_SEARCH *other, bool with_results)
{
    // Copying a search onto itself has to stop here, because clearing the results further down
    // would empty the very list that is then read.
    if (!other || other == this)
        return;
    owner = other->owner;
    search_id = other->search_id;
    kind = other->kind;
    name_text = other->name_text;
    second_text = other->second_text;
    third_text = other->third_text;
    option_word = other->option_word;
    nation = other->nation;
    club = other->club;
    region = other->region;
    competition = other->competition;
    youth_scouting = other->youth_scouting;
    opponent_scouting = other->opponent_scouting;
    forced_scouting = other->forced_scouting;
    scout = other->scout;
    results_flag = other->results_flag;
    // The copy gets its own copy of the match reports: two searches never share them.
    club_scouting.copy_from(other->club_scouting);
    club_report.copy_values(other->club_report);
    criteria = other->criteria;
    list_setting_1 = other->list_setting_1;
    list_setting_2 = other->list_setting_2;
    list_setting_3 = other->list_setting_3;
    list_setting_4 = other->list_setting_4;
    list_setting_5 = other->list_setting_5;
    list_setting_6 = other->list_setting_6;
    list_setting_7 = other->list_setting_7;
    available_date = other->available_date;
    pause_until = other->pause_until;
    start_date = other->start_date;
    end_date = other->end_date;
    first_report_date = other->first_report_date;
    spare_date = other->spare_date;
    cost = other->cost;
    if (!with_results)
        return;
    results.clear(true, false);
    for (int32_t i = 0; i < other->results.get_count(); ++i)
        results.add(new SCOUTED_PERSON(*other->results.get(i)));
}

// A kind beyond draft has no text and leaves the output as it was.
void PERSON_SEARCH::get_kind_text(uint8_t kind, RAW_STRING &output)
{
    if (kind <= draft)
        output.translate(kind_texts[kind], 0);
}

// Makes no check for a person already listed, so a caller that wants him once has to ask
// find_entry first.
void PERSON_SEARCH::add_person(PERSON *person)
{
    if (person)
        results.add(new SCOUTED_PERSON(person));
}

void PERSON_SEARCH::remove_person(PERSON *person)
{
    for (int32_t i = 0; i < results.get_count(); ++i)
        if (results.get(i)->person == person) {
            // The loop ends right after the removal, since the entries behind it may have moved.
            // Only the first entry for the person goes.
            results.remove(i, true, true);
            return;
        }
}

SCOUTED_PERSON *PERSON_SEARCH::find_entry(const PERSON *person) const
{
    for (int32_t i = 0; i < results.get_count(); ++i)
        if (results.get(i)->person == person)
            return results.get(i);
    return nullptr;
}

void PERSON_SEARCH::clear_results()
{
    results.clear(true, false);
    results_flag = 0;
}

// A refused scout leaves the search unchanged. An accepted one, null included, drops the nation,
// region and competition, while the club and the youth, opponent and forced settings stay as they
// are.
bool PERSON_SEARCH::set_scout(PERSON *new_scout)
{
    // A real scout must be known to the scouting process before he can be sent anywhere.
    if (new_scout && PERSON::as_actual_non_player(new_scout)) {
        const SCOUT_MANAGER *manager = get_scout_manager();
        if (!manager || !manager->find_scout_attributes(new_scout))
            return false;
    }
    nation = nullptr;
    region = nullptr;
    competition = nullptr;
    scout = new_scout;
    return true;
}

// Forced scouting does not count as an assignment here. is_scout_assigned accepts it on its own,
// but initialise_scout_search and update both need one of these targets.
bool PERSON_SEARCH::has_assignment() const
{
    return nation || club || region || competition || youth_scouting || opponent_scouting;
}

// Clears only what the scout is sent to look at. The scout, the dates, the results and the logged
// club matches are kept.
void PERSON_SEARCH::clear_assignment()
{
    nation = nullptr;
    club = nullptr;
    region = nullptr;
    competition = nullptr;
    youth_scouting = 0;
    opponent_scouting = 0;
    forced_scouting = 0;
}

// The output parameters are written only when the result is true. With forced scouting alone the
// result is true although every target comes back null or zero.
bool PERSON_SEARCH::is_scout_assigned(CLUB *&out_club, NATION *&out_nation, REGION *&out_region,
                                      COMP *&out_competition, uint8_t &out_youth,
                                      uint8_t &out_opponents) const
{
    if (kind != scout_search || !scout) {
        report_error(true, "is_scout_assigned(): Invalid search type or no scout.", 0);
        return false;
    }
    if (!has_assignment() && !forced_scouting)
        return false;
    out_club = club;
    out_nation = nation;
    out_region = region;
    out_competition = competition;
    out_youth = youth_scouting;
    out_opponents = opponent_scouting;
    return true;
}

// Fills output with the entries that pass the criteria and returns how many could be shown before
// those criteria were applied. With 40 released entries of which 3 match, output holds 3 and the
// result is 40.
int32_t PERSON_SEARCH::get_visible_results(HUMAN_NON_PLAYER *human, ARRAY<SCOUTED_PERSON *, int32_t> &output,
                                           bool &has_new, int (*compare)(const void *a, const void *b))
{
    if (kind == player_search || kind == staff_search) {
        // Collected lists are rebuilt when their first entry dates from before today; it stands
        // for the whole list, which is gathered in one go. An empty list is collected again at
        // each call.
        const SCOUTED_PERSON *first = results.get_count() > 0 ? results.get(0) : nullptr;
        if (!first || is_before(first->date_added, today()))
            collect_candidates(human);
    }
    has_new = false;
    // The output only borrows entries that the results keep, so it is cleared with false where the
    // results themselves are cleared with true.
    output.clear(false, false);
    const bool untouched = criteria.criteria == search_options::defaults;
    int32_t counted = 0;
    for (int32_t i = 0; i < results.get_count(); ++i) {
        SCOUTED_PERSON *entry = results.get(i);
        // Entries whose report is still due stay out of the output, the count and the new mark
        // until update releases them.
        if (!entry->person || (entry->flags & SCOUTED_PERSON::report_due))
            continue;
        ++counted;
        if (untouched || criteria.matches(entry->person, human))
            output.add(entry);
        // Tested outside the criteria check, so an entry that the criteria keep out of the output
        // can still set has_new.
        if (!(entry->flags & 0x02))
            has_new = true;
    }
    if (compare)
        output.sort(compare);
    return counted;
}

// Rebuilds the list from the whole person table. It needs a home nation, taken from the search's
// club, else the human's club team, else his national team. When none is found it returns before
// clearing, so the old list survives.
void PERSON_SEARCH::collect_candidates(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    NATION *home = club ? club->get_nation() : nullptr;
    if (!home) {
        const TEAM_BASE *team = human->get_club_team() ? human->get_club_team() : human->get_national_team();
        home = team ? team->get_nation() : nullptr;
    }
    if (!home)
        return;
    results.clear(true, false);
    results_flag = 0;
    // May be null for a human without a club, and then nobody is left out as one of his own
    // people.
    const TEAM_CONTAINER *own_club = human->get_club();
    const DATABASE_TABLE *persons = table(table_ids::persons);
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        PERSON *person = dynamic_cast<PERSON *>(persons->get_record(i));
        if (!person || person->is_virtual() || (own_club && person->get_club() == own_club))
            continue;
        if (kind == staff_search) {
            if (!PERSON::as_actual_non_player(person))
                continue;
        } else {
            if (!PERSON::as_actual_player(person))
                continue;
            // Modest players are only worth listing when they are within reach.
            if (person->get_reputation_seen_by(human, true) <= 3999) {
                // A player seen at 4000 or more skips this whole block. At 3999 or less he must
                // come from the home region and also be listed for transfer or loan, or else be
                // able to join the human's national squad.
                const CLUB *player_club = person_club(person);
                const NATION *from = player_club ? player_club->get_nation() : nullptr;
                // A player without a club is placed by his national team's nation, and failing
                // that by his nationality.
                if (!player_club) {
                    const TEAM_BASE *national = person->get_national_team();
                    from = national ? national->get_nation() : person->get_nationality();
                }
                if (!from || from->get_region() != home->get_region())
                    continue;
                const PLAYER *player = PERSON::as_player(person);
                if (!player->is_transfer_listed() && !player->is_loan_listed()) {
                    const TEAM_BASE *squad = human->get_national_team();
                    if (!squad || !player->can_join_national_squad(squad))
                        continue;
                }
            }
        }
        auto *entry = new SCOUTED_PERSON(person);
        // For staff the estimate holds the reputation as this human sees it; for players it starts
        // at 0.
        entry->ability_estimate = kind == staff_search ? person->get_reputation_seen_by(human, false) : 0;
        results.add(entry);
    }
    if (kind == staff_search)
        return;
    // A player list also takes in what the human's other searches have found, staff searches
    // excepted. Entries already held win, so a person found in the table above keeps his fresh
    // entry. Copies are added because each search clears its own list.
    for (int32_t s = 0; s < human->scout_searches.get_count(); ++s) {
        const PERSON_SEARCH *other = human->scout_searches.get(s);
        if (!other || other == this || other->kind == staff_search)
            continue;
        for (int32_t i = 0; i < other->results.get_count(); ++i) {
            const SCOUTED_PERSON *entry = other->results.get(i);
            if (results.find_index(SCOUTED_PERSON_FINDER(entry)) < 0)
                results.add(new SCOUTED_PERSON(*entry));
        }
    }
}

// Turns a club's standing into the score its players are measured against. A negative level asks
// for one to be computed from attendance, reputation and division, followed by squad and finance
// adjustments; a level of 0 or more is used as given and skips those. Errors return -1 and leave
// out_level untouched.
int32_t PERSON_SEARCH::get_club_expected_score(CLUB *club, int32_t level, int32_t *out_level)
{
    if (!club) {
        report_error(true, "get_club_expected_score: Invalid club passed into function.", 0);
        return -1;
    }
    const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
    if (!first) {
        report_error(true, "get_club_expected_score: Club does not have a team.", 0);
        return -1;
    }
    const COMP *division = first->get_division();
    if (!division) {
        report_error(true, "get_club_expected_score: Club not in a division.", 0);
        return -1;
    }
    const bool computed = level < 0;
    const int32_t r = club->get_reputation();
    const int32_t d = division->get_reputation_level();
    int32_t l = level;
    if (computed) {
        // Worked through with reputation 5000, attendance 20000, division level 12 and no extra
        // competition: f is 8170, and because 12 exceeds 5000 / 500, c and u are both 6000. The
        // level is then (8170 + 40000 + 24000 + 18000) / 16, cut to 5635.
        const int32_t a = club->average_attendance;
        int32_t f = static_cast<int32_t>(0.43 * a - 430);
        // The attendance figure can only lift the club: it never counts for less than the
        // reputation, and it is then capped at 10000.
        f = std::min(std::max(f, r), 10000);
        int32_t c = r, u = r;
        if (d > r / 500)
            c = u = d * 500;
        const COMP *second = first->get_extra_comp();
        if (second && second->get_reputation_level() > r / 500)
            u = second->get_reputation_level() * 600;
        if (c < 8000)
            l = (f + 8 * r + 4 * u + 3 * c) / 16;
        else
            l = (f + 7 * r + 4 * u + 4 * c) / 16;
    }
    // Applies to a level passed in as well as to a computed one, and out_level receives the halved
    // figure.
    if (club->get_status() != 1)
        l /= 2;
    // A level of 5635 gives 16270, and a level of 0 gives 5000.
    int32_t s = static_cast<int32_t>(2.0 * l + 5000);
    bool floor = true;
    if (computed) {
        const int32_t n = club->count_players(true);
        const NATION *home = club->get_nation();
        const bool g = home && home->nation_flag_byte != 0;
        const CLUB_FINANCE_BASE *finance = club->get_finance();
        const int32_t state = finance ? finance->get_financial_state() : 0;
        // For a nation with its flag byte set, a count below 16 halves the score and the financial
        // state is not looked at. From 16 to 19 only states 16 and 32 change it. In any other
        // nation a small count goes straight to the last branch.
        if (n < 16 && g) {
            s /= 2;
        } else if (n < 20 && g) {
            if (state == 16)
                s = static_cast<int32_t>(s * 0.6666);
            else if (state == 32)
                s /= 2;
        } else {
            // The squad size expected grows with the division level: level 12 gives 36. Each
            // player short takes off 5%, up to ten, so with 26 players a score of 16270 drops to
            // 8135. The cut needs the nation's flag byte as well.
            const int32_t t = static_cast<int32_t>(1.35 * d + 20);
            const int8_t m = static_cast<int8_t>(n - t);
            if (g && m < 0)
                s = static_cast<int32_t>((1 + 0.05 * std::max<int32_t>(m, -10)) * s);
            // The larger of a percentage and a flat gain is taken. In state 2 a score of 8000
            // becomes 8250 by the flat 250, while 20000 becomes 20500 by the 2.5%; the two meet at
            // 10000.
            if (state == 2)
                s = std::max(static_cast<int32_t>(s * 1.025), s + 250);
            else if (state == 4)
                s = std::max(static_cast<int32_t>(s * 1.0125), s + 125);
            else if (state == 16)
                s = std::max(static_cast<int32_t>(s * 1.05), s - 500);
            else if (state == 32) {
                s = 1100;
                floor = false;
            }
        }
    }
    if (floor && s < 500)
        s = 500;
    if (out_level)
        *out_level = l;
    return s;
}

// Fills the list for a nation, region, club, competition or youth assignment. A person has to
// match the target, score well enough for the scout's club and fit its squad; he is then entered
// with a report day on which update will release him. The dates must already have been set by
// assign_scout.
bool PERSON_SEARCH::initialise_scout_search()
{
    if (kind != scout_search) {
        report_error(true, "Initialising scout search: Attempting to assign scout to a non-scout search", 0);
        return false;
    }
    if (!scout) {
        report_error(true, "Initialising scout search: No scout set.", 0);
        return false;
    }
    if (!has_assignment()) {
        report_error(true, "Initialising scout search: Not properly assigned.", 0);
        return false;
    }
    CLUB *scout_club = scout_club_of(scout);
    if (!scout_club)
        return false;
    const NATION *home = scout_club->get_nation();
    // The clamp also covers the error result of the call: -1 becomes 1750.
    const int32_t expected = std::clamp(get_club_expected_score(scout_club, -1, nullptr), 1750, 35000);
    RANDOM &random = get_scouting_random();
    const int32_t window = std::max(0, end_date.get_days_since(first_report_date));
    clear_results();
    // Opponent scouting keeps no list of persons; update writes a club report instead. The old
    // results have been cleared by this point.
    if (opponent_scouting)
        return true;

    const QV_SHORT_DATE now = today();
    const DATABASE_TABLE *persons = table(table_ids::persons);
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        PERSON *person = dynamic_cast<PERSON *>(persons->get_record(i));
        // Besides retired and flagged persons, anyone without a nationality is passed over, as
        // that is the fallback for placing a player who has no club.
        if (!person || (person->get_flags() & 0x01) || person->is_retired() ||
            !PERSON::as_actual_player(person) || person->has_flagged_transfer_offer() ||
            !person->get_nationality())
            continue;
        CLUB *player_club = person_club(person);
        if (player_club && player_club == scout_club)
            continue;
        const NATION *club_nation = player_club ? player_club->get_nation() : nullptr;
        bool wanted = false;
        // The first target set decides, in this order, and the others are ignored. A player with a
        // club is placed by the club's nation, one without by his own nationality.
        if (nation) {
            wanted = player_club ? club_nation == nation : person->get_nationality() == nation;
        } else if (club) {
            wanted = player_club == club;
        } else if (region) {
            const NATION *from = player_club ? club_nation : person->get_nationality();
            wanted = from && from->get_region() == region;
        } else if (competition) {
            if (player_club) {
                // A club counts for a competition only when that is its first team's division. A
                // player without a club is judged by his national team's division in the same way.
                const TEAM *first = dynamic_cast<const TEAM *>(player_club->get_first_team());
                wanted = club_nation && first && first->get_division() == competition;
            } else {
                const TEAM *national = dynamic_cast<const TEAM *>(person->get_national_team());
                wanted = national && national->get_division() && national->get_division() == competition;
            }
        } else if (youth_scouting) {
            const NATION *from = player_club ? club_nation : person->get_nationality();
            // Youth scouting takes players of 23 or younger from the nation of the scout's own
            // club, so it finds nobody when that club has no nation.
            wanted = person->get_age(&now) <= 23 && from && from == home;
        } else {
            report_error(true,
                         "initialising scout search: invalid search settings (no recognizable data set.)", 0);
            clear_results();
            return false;
        }
        if (!wanted)
            continue;
        const PLAYER *player = PERSON::as_player(person);
        int32_t ability = 0, potential = 0;
        if (!player->scout_score_player(scout_club, ability, potential, 0, random))
            continue;
        // Blends the scouted potential with the player's own: a scouted 6000 with a potential
        // ability of 120 gives (6000 + 12000) * 2 / 3 = 12000. A scouted 0 is left at 0.
        if (youth_scouting && potential != 0)
            potential = ((potential + 100 * player->get_potential_ability()) * 2) / 3;
        // One of the two scores is enough, but it has to be above 60% of the expected one: with
        // 10000 expected, 6000 fails and 6001 passes.
        if (!(ability > 0.6 * expected || potential > 0.6 * expected))
            continue;
        const int8_t status = static_cast<int8_t>(person->get_squad_status_at(person->get_club_team()));
        if (player->get_squad_fit(scout_club, true, status) < 2000)
            continue;
        auto *entry = new SCOUTED_PERSON(person);
        // The draw stops one short of the window, so with 25 days between the first report and the
        // end a report falls 0 to 24 days in. That matters because on the end day update closes
        // the assignment and returns before it looks at due reports. An empty window puts them all
        // on the first report day.
        const QV_SHORT_DATE report = days_after(first_report_date, draw(random, window));
        entry->set_values(ability, potential, expected, scout_club->get_reputation(),
                          SCOUTED_PERSON::report_due, nullptr, &report, nullptr);
        results.add(entry);
    }
    thin_results(random);
    return true;
}

// Cuts a long list at random to between 65 and 99 entries; a shorter one is only sorted. The sort
// has to come first, because it decides which entry stands last and is therefore spared.
void PERSON_SEARCH::thin_results(RANDOM &random)
{
    results.sort(scouted_person_order::by_potential);
    const int32_t keep = 65 + draw(random, 35);
    // The last entry is never the one dropped.
    while (results.get_count() > keep)
        results.remove(draw(random, results.get_count() - 1), true, true);
}

// Sets the target, then derives the journey, the dates and the cost from it. The old assignment is
// cleared before the new record is looked up, so a failed lookup returns false with the scout
// assigned to nothing.
bool PERSON_SEARCH::assign_scout(int32_t type, int32_t index)
{
    if (kind != scout_search) {
        report_error(true, "Assign scout: Attempting to assign scout to a non-scout search", 0);
        return false;
    }
    if (type < assign_nation || type > assign_club) {
        report_error(true, "Assign scout: Invalid assignment type.", 0);
        return false;
    }
    if (!PERSON::as_actual_non_player(scout)) {
        report_error(true, "Assign scout: Scout is not actual non-player.", 0);
        return false;
    }
    clear_assignment();
    cost = 0;
    results_flag = 0;
    switch (type) {
    case assign_nation:
        nation = find_record_at<NATION>(table_ids::nations, index);
        if (!nation)
            return false;
        break;
    case assign_region:
        region = find_record_at<REGION>(table_ids::regions, index);
        if (!region)
            return false;
        break;
    case assign_competition:
        competition = find_record_at<COMP>(table_ids::competitions, index);
        if (!competition)
            return false;
        break;
    case assign_club:
        // The index is the host's, as a client's screen names the club.
        if (const DATABASE *database = get_database(); database && index >= 0)
            club = database->get_club_by_network_index(index);
        if (!club)
            return false;
        // The club's matches are logged from now on; reports on another club are dropped.
        if (club_scouting.club != club) {
            club_scouting.reports.clear(true, false);
            club_scouting.club = club;
        }
        break;
    case assign_youth:
        youth_scouting = 1;
        break;
    // The range check above lets through no type outside the assignment values, so this branch
    // stands for the one without a case of its own.
    default:
        opponent_scouting = 1;
        break;
    }

    const TEAM_BASE *scout_team = scout->get_club_team();
    // The city that distance is measured to. A nation or region is represented by its first city
    // in the table, youth scouting by the scout's own city, and opponent scouting has none.
    const CITY *target = nullptr;
    if (nation)
        target =
            first_city_where([](const CITY *city, const void *n) { return city->get_nation() == n; }, nation);
    else if (region)
        target = first_city_where(
            [](const CITY *city, const void *r) {
                // A city may have no nation, so that is tested before its region is read.
                return city->get_nation() && city->get_nation()->get_region() == r;
            },
            region);
    else if (club)
        target = club->get_city();
    else if (competition) {
        // Where the first team of a running competition's table plays.
        const ACTUAL_COMP *running = dynamic_cast<ACTUAL_COMP *>(competition);
        const COMP_STATS *table = running && running->is_active(true) ? running->get_comp_stats() : nullptr;
        const TEAM_COMP_STATS *first = table && table->get_count() > 0 ? table->get_entry(0) : nullptr;
        target = first ? team_city(first->team) : nullptr;
    } else if (youth_scouting)
        target = team_city(scout_team);
    const CITY *home = team_city(scout_team);

    const QV_SHORT_DATE now = today();
    int32_t travel = 0;
    int32_t daily_rate = 25;
    if (target && home) {
        // One unit apart gives g = 55: 5 days of travel, 110 for the journey and 55 a day. Five
        // units give 275, where the 27 days are capped at 15. When both cities are the same, as
        // for youth scouting, travel is still 1 day but both amounts are 0.
        const double dx = double(target->location_x) - home->location_x;
        const double dy = double(target->location_y) - home->location_y;
        const double g = 55.0 * std::sqrt(dx * dx + dy * dy);
        travel = std::clamp(static_cast<int32_t>(g * 0.1), 1, 15);
        start_date = days_after(now, travel);
        cost = static_cast<int32_t>(2 * g);
        daily_rate = static_cast<int32_t>(g);
    } else if (target) {
        daily_rate = 10;
    } else {
        travel = opponent_scouting ? 1 : 4;
        start_date = days_after(now, travel);
        cost = opponent_scouting ? 50 : 200;
    }
    // A first value only: the scout's ratings shift it below, and opponent scouting replaces it.
    end_date = days_after(start_date, 31);

    const SCOUT_MANAGER *manager = get_scout_manager();
    SCOUT_ATTRIBUTES *knowledge = manager ? manager->find_scout_attributes(scout) : nullptr;
    if (!knowledge) {
        report_error(true, "assign_scout - No attributes for scout found.", 0);
    } else if (!opponent_scouting) {
        NATION *area = nullptr;
        if (nation)
            area = nation;
        else if (club)
            area = club->get_nation();
        else if (competition)
            area = target ? target->get_nation() : nullptr;
        else if (youth_scouting)
            area = scout_team ? scout_team->get_nation() : nullptr;
        // Knowledge is kept per region or per nation. A club counts as its nation, a competition
        // as the nation of its target city and youth scouting as that of the scout's team.
        SCOUT_DATA *record = region ? knowledge->find_region_data(region) : knowledge->find_nation_data(area);
        if (!record && (region || area)) {
            auto made = std::make_unique<SCOUT_DATA>(scout);
            if (made->create_data(region ? nullptr : area, region, 75, 75, 50, 0.4f, 0.4f, 0.3f, 0, 50, 0, 50,
                                  0, 50)) {
                // The pointer is taken before release hands the new record over to the scout's
                // attributes. If create_data fails, the record is freed here and the unadjusted
                // end date stands.
                record = made.get();
                knowledge->add_data(made.release());
            }
        }
        if (record) {
            // Better ratings shorten the trip and bring the first report forward. With a search
            // rating of 80 and a report rating of 50, n is 8 and c is 5: the end moves from 31 to
            // 31 + 14 + 5 = 50 days after the start, and the first report comes 3 + 2 = 5 days
            // after it.
            const int32_t n = static_cast<int32_t>(0.1 * record->search_rating);
            const int32_t c = static_cast<int32_t>(0.1 * record->report_rating);
            end_date = days_after(days_after(end_date, 30 - 2 * n), 10 - c);
            // High ratings could shrink the trip too far, so it lasts at least 21 days. The two
            // checks below then keep the first report from falling before the start or after the
            // end.
            if (end_date.get_approx_days_since(start_date) < 21)
                end_date = days_after(start_date, 21);
            first_report_date = days_after(days_after(start_date, (15 - n) / 2), (10 - c) / 2);
            if (is_before(first_report_date, start_date))
                first_report_date = days_after(start_date, 2);
            if (is_before(end_date, first_report_date))
                first_report_date = days_after(end_date, -1);
        }
    } else {
        // Opponent scouting has no search phase: it can report from the first day and runs for 365
        // days, whatever the scout knows.
        first_report_date = start_date;
        end_date = days_after(start_date, 365);
    }
    // Has to wait until the end date is final. With 110 for the journey, 55 a day and a span of 50
    // days the total is 110 + 2750 = 2860.
    cost += daily_rate * end_date.get_approx_days_since(start_date);
    // The journey back is counted too, so the scout is free only after the same travel time again.
    available_date = days_after(end_date, travel);
    return true;
}

// Does one day's work for the assignment. True also covers days with nothing to do; false means
// that the search is not set up for it or that a step failed. The start and end are matched by the
// exact day, so the call has to be made on those days for the list to be built and the assignment
// to be closed.
bool PERSON_SEARCH::update(SCOUT_REPORT_LIST &reports)
{
    if (kind != scout_search || !scout || !has_assignment())
        return false;
    if (!owner) {
        report_error(true, "PERSON_SEARCH::update - No human manager set for this search.", 0);
        return false;
    }
    const QV_SHORT_DATE now = today();
    // A paused search does nothing at all, and that includes the start and end steps if they fall
    // within the pause.
    if (is_before(now, pause_until))
        return true;
    CLUB *own_club = person_club(owner);
    if (!own_club)
        return false;

    if (opponent_scouting) {
        COMP_MANAGER *fixtures = get_comp_manager();
        if (!fixtures) {
            report_error(true, "PERSON_SEARCH::update - next opponent: Fixture manager not found.", 0);
            return false;
        }
        // Looks only four days ahead, so a report comes shortly before the match and days without
        // a near fixture end quietly.
        const FIXTURE *next = fixtures->find_fixture(now, days_after(now, 4), own_club->get_first_team(),
                                                     nullptr, nullptr, true);
        if (!next)
            return true;
        TEAM_BASE *opponent = club_of(next->home_team) == own_club ? next->away_team : next->home_team;
        if (!opponent) {
            report_error(true, "PERSON_SEARCH::update - Scouting opponent, next fixture has no opponent?", 0);
            return false;
        }
        const QV_SHORT_DATE fixture_day(next->date);
        // The club and day held in club_report record what has already been reported, so repeated
        // calls before the same match send one report. A new opponent or a moved date sends
        // another, and process_match clears the club once the match has been played.
        if (club_of(opponent) != club_report.club || !is_same_day(fixture_day, club_report.fixture_date)) {
            club_report.setup(club_of(opponent), scout, owner, &now, &fixture_day);
            auto *item = new SCOUT_CLUB_REPORT_NEWS;
            item->setup(&club_report);
            send_scout_news(item, owner);
        }
        return true;
    }
    // Club and competition assignments work through the matches.
    if (club || competition)
        return true;

    if (is_same_day(now, start_date)) {
        if (!initialise_scout_search()) {
            report_error(true, "Person search update: Failed to initialise scout search.", 0);
            return false;
        }
        auto *item = new SCOUT_SEARCH_START_NEWS;
        item->setup(this);
        send_scout_news(item, owner);
        return true;
    }
    if (is_same_day(now, end_date)) {
        const SCOUT_MANAGER *manager = get_scout_manager();
        SCOUT_ATTRIBUTES *knowledge = manager ? manager->find_scout_attributes(scout) : nullptr;
        SCOUT_DATA *record = nullptr;
        if (knowledge && nation)
            record = knowledge->find_nation_data(nation);
        else if (knowledge && region)
            record = knowledge->find_region_data(region);
        // Only nation and region assignments add to the scout's knowledge, in step with the number
        // of results and the length of the trip.
        if (record)
            record->grow_knowledge(results.get_count(), end_date.get_days_since(start_date));
        auto *item = new SCOUT_SEARCH_END_NEWS;
        // The news is set up from this search, so it has to come before the assignment is wiped
        // below. The results stay, and so does forced_scouting.
        item->setup(this);
        send_scout_news(item, owner);
        nation = nullptr;
        club = nullptr;
        region = nullptr;
        competition = nullptr;
        youth_scouting = 0;
        opponent_scouting = 0;
        // Replaces the date that assign_scout worked out from the journey: the scout is free three
        // days after the end.
        available_date = days_after(now, 3);
        return true;
    }
    for (int32_t i = 0; i < results.get_count(); ++i) {
        SCOUTED_PERSON *entry = results.get(i);
        if (!(entry->flags & SCOUTED_PERSON::report_due) || is_before(now, entry->report_date))
            continue;
        // The mark is taken off before the rating is checked, so a person rated 2 or less still
        // appears in the list, but without a report or news. It also ensures that an entry is
        // released once.
        entry->flags &= static_cast<uint8_t>(~SCOUTED_PERSON::report_due);
        if (entry->ability_rating <= 2)
            continue;
        auto *report = new SCOUTED_PERSON_TAG;
        report->setup(entry, scout, owner);
        reports.add(report);
        auto *item = new SCOUT_PLAYER_REPORT_NEWS;
        item->setup(report);
        send_scout_news(item, owner);
    }
    return true;
}

// Lets the scout watch a played match. True also covers matches that do not concern him; false is
// kept for missing stats, a missing scout or a match without teams.
bool PERSON_SEARCH::process_match(MATCH_STATS *stats)
{
    if (!stats) {
        report_error(true, "PERSON_SEARCH::process_match - No match stats provided.", 0);
        return false;
    }
    if (kind != scout_search)
        return true;
    if (!scout) {
        report_error(true, "PERSON_SEARCH::process_match - No scout assigned to search.", 0);
        return false;
    }
    if (youth_scouting)
        return true;
    RESULT &result = stats->result;
    if (!result.home_team && !result.away_team) {
        report_error(true, "PERSON_SEARCH::process_match - No fixture in match stats.", 0);
        return false;
    }
    CLUB *scout_club = scout_club_of(scout);
    // The opponents have been met: the next daily step reports on the next ones. Any
    // other match he watches as every scout does.
    if (opponent_scouting && scout_club &&
        (club_of(result.home_team) == scout_club || club_of(result.away_team) == scout_club)) {
        club_report.club = nullptr;
        return true;
    }
    if (!scout_club)
        return true;
    // Comes before the checks on the scout's time, so the assigned club's matches are logged even
    // while he is away or paused.
    if (club && club == club_scouting.club)
        club_scouting.process_match(stats);

    const QV_SHORT_DATE now = today();
    // A match of the assigned competition passes all the gates that follow: the scout's free date,
    // the pause, the nation check and the need for a requested player.
    const bool own_competition = competition && result.competition && result.competition == competition;
    if ((is_before(now, available_date) || is_before(now, pause_until)) && !own_competition)
        return true;
    const CLUB *owner_club = person_club(owner);
    const TEAM_BASE *teams[2] = {result.home_team, result.away_team};
    if (!own_competition) {
        const NATION *comp_nation = result.competition ? result.competition->get_nation() : nullptr;
        if (!comp_nation || !covers_nation(comp_nation) || !teams[0] || !teams[1])
            return true;
        bool requested = false;
        // Outside his own competition the scout goes only if the match has a requested player who
        // is not from his own club. Every place of a side is looked at here, while the judging
        // below takes the starting players.
        for (int32_t side = 0; side < 2 && !requested; ++side) {
            if (club_of(teams[side]) == scout_club)
                continue;
            for (int32_t place = 0; place < MATCH_TEAM_STATS::player_count && !requested; ++place)
                requested =
                    is_person_scout_requested(find_person_at(stats->sides[side].players[place].person), owner_club);
        }
        if (!requested)
            return true;
    }
    // One match fills the day: another on the same day is turned away by the date check above,
    // unless it belongs to the assigned competition.
    available_date = days_after(now, 1);

    for (int32_t side = 0; side < 2; ++side) {
        if (club_of(teams[side]) == scout_club)
            continue;
        // Only the starting eleven are judged.
        for (int32_t place = 0; place < 11; ++place) {
            const MATCH_PLAYER_STATS &entry = stats->sides[side].players[place];
            PERSON *player = find_person_at(entry.person);
            if (!PERSON::as_actual_player(player) || !player->get_club_team())
                continue;
            const bool requested = is_person_scout_requested(player, owner_club);
            const PLAYER *as_player = PERSON::as_player(player);
            // Unrequested players with a home reputation of 4000 or more are passed over. Below
            // that they still need a rating of 8 or more, as tested at the end of the loop.
            if (!requested && as_player->get_home_reputation() >= 4000 && !own_competition)
                continue;
            int32_t minutes = 90;
            // Without full match data 90 minutes are assumed. Otherwise a leaving minute of 0
            // means that he stayed on, so the final minute counts.
            if (stats->full_match) {
                minutes = leaving_minute(entry);
                if (minutes == 0)
                    minutes = stats->final_minute;
            }
            if (minutes < 15)
                continue;
            const int32_t rating = entry.rating;
            // The weight turns on a rating of 6.5 and grows with the minutes. Over 90 minutes a
            // rating of 8 gives (320 - 260) * 90 / 2 = 2700, and a 6 gives (240 - 260) * 90 / 2 =
            // -900.
            if (own_competition || requested || rating >= 8)
                scout_person(player, nullptr, ((40 * rating - 260) * minutes) / 2, &result, stats);
        }
    }
    return true;
}

// Judges one player for the scout's club and files the outcome in the results. True is also
// returned for a player who is dropped, in which case out_entry stays as it was, so the return
// value alone does not say that he was listed.
bool PERSON_SEARCH::scout_person(PERSON *player, SCOUTED_PERSON *out_entry, int32_t weight, RESULT *result,
                                 const MATCH_STATS *stats)
{
    // A request can outlive its player or scout: each of these is a warning, and the game
    // goes on.
    if (!player) {
        report_error(true, "scout_person - No person to scout.", 0);
        return false;
    }
    if (!PERSON::as_actual_player(player)) {
        report_error(true, "scout_person - Person is not an actual player.", 0);
        return false;
    }
    if (!scout || kind != scout_search) {
        report_error(true, "scout_person - No scout or wrong type.", 0);
        return false;
    }
    const TEAM_BASE *scout_team = scout->get_club_team();
    if (!scout_team) {
        report_error(true, "scout_person - The scout is not contracted to any club.", 0);
        return false;
    }
    if (!owner) {
        report_error(true, "scout_person - Search not owned by a human non-player.", 0);
        return false;
    }
    CLUB *scout_club = club_of(scout_team);
    const TEAM *side = dynamic_cast<const TEAM *>(scout_team);
    // The bar comes from the team's squad threshold, not from get_club_expected_score as in the
    // initial search, but is held to the same range. A scout team that is not a TEAM yields 0,
    // which becomes 1750.
    const int32_t expected =
        std::clamp(side ? side->get_squad_status_threshold(1, PERSON::as_non_player(scout)) : 0, 1750, 35000);
    const FOG_OF_WAR *fog = get_fog_of_war();
    PERSON *club_manager = scout_club ? scout_club->get_manager() : nullptr;
    // The club manager's own view of the player is updated before the score is known, so it
    // happens even when the player is dropped below.
    if (MANAGER_FOG *known = fog && club_manager ? fog->get_manager_fog(club_manager) : nullptr)
        known->scout_person(player, club_manager);
    if (result && result->scouting_mark == 1)
        result->scouting_mark = 2;
    const PLAYER *judged = PERSON::as_player(player);
    int32_t ability = 0, potential = 0;
    if (!judged->scout_score_player(scout_club, ability, potential, weight, get_scouting_random())) {
        report_error(true, "scout_person - scout_score_player failed.", 0);
        return false;
    }
    // Forced scouting passes over both the score bar and the squad fit, so the player is listed
    // however he was judged.
    if (!forced_scouting) {
        // A player below the club's bar, or one who would not fit its squad, is dropped.
        if (!(ability > 0.6 * expected || potential > 0.6 * expected))
            return true;
        const int8_t status = static_cast<int8_t>(player->get_squad_status_at(player->get_club_team()));
        if (judged->get_squad_fit(scout_club, true, status) < 2000)
            return true;
    }
    SCOUTED_PERSON entry(player);
    // No report_due flag is passed, unlike in initialise_scout_search: what a scout has seen
    // himself can be shown at once.
    entry.set_values(ability, potential, expected, scout_club ? scout_club->get_reputation() : 0, 0, nullptr,
                     nullptr, nullptr);
    // The finder leaves the results in their potential order, so the player's entry is
    // looked for by person rather than by a search of an ordered list.
    if (SCOUTED_PERSON *held = find_entry(player)) {
        held->copy_values(&entry);
    } else if (forced_scouting || ((entry.ability_rating || entry.potential_rating) &&
                                   (nation || region || competition || youth_scouting))) {
        results.add(new SCOUTED_PERSON(entry));
        // The list now runs by person index and no longer by potential, so positions taken before
        // this call do not hold afterwards.
        results.sort(scouted_person_order::by_person_index);
    }
    if (out_entry)
        out_entry->copy_values(&entry);
    return true;
}

// Tells whether a match in this nation's competition is within the scout's reach. With a club,
// competition or youth assignment that is just the nation of his own team, since only the nation
// and region targets widen it.
bool PERSON_SEARCH::covers_nation(const NATION *target) const
{
    if (kind != scout_search || !scout || !target)
        return false;
    const TEAM_BASE *scout_team = scout->get_club_team();
    if (!scout_team)
        return false;
    // A scout at home may be sent to look at anyone.
    if (!has_assignment())
        return true;
    // The target is known to be set here, so an unset nation cannot match by both being null.
    if (target == scout_team->get_nation() || target == nation)
        return true;
    // A region assignment covers every nation of its region.
    return region && target->get_region() == region;
}

// The order of the fields is the format, and unpack reads them in the same order, so a change here
// needs the same change there and a new stream_version. The chain stops at the first failed write,
// which leaves the stream partly written.
bool PERSON_SEARCH::pack(DATA_STREAM &s) const
{
    const DATABASE *database = get_database();
    if (!database || !s.write_unsigned_short(stream_version) ||
        !database->write_person_reference(owner, s, 0) || !s.write_char(search_id) || !s.write_char(kind) ||
        !name_text.pack(s) || !second_text.pack(s) || !third_text.pack(s) ||
        !s.write_unsigned_long(option_word) || !DATABASE::write_record_reference_16(nation, s) ||
        !DATABASE::write_club_reference(club, s) || !DATABASE::write_record_reference_16(region, s) ||
        !database->write_comp_reference(competition, s) || !s.write_char(youth_scouting) ||
        !s.write_char(opponent_scouting) || !s.write_char(forced_scouting) ||
        !database->write_person_reference(scout, s, 0) || !s.write_char(results_flag) ||
        !club_scouting.pack(s) || !club_report.pack(s) || !available_date.pack(s) || !pause_until.pack(s) ||
        !start_date.pack(s) || !end_date.pack(s) || !first_report_date.pack(s) || !spare_date.pack(s) ||
        !s.write_long(cost) || !criteria.write(s) || !s.write_long(list_setting_1) ||
        !s.write_long(list_setting_2) || !s.write_char(list_setting_3) || !s.write_char(list_setting_4) ||
        !s.write_char(list_setting_5) || !s.write_long(list_setting_6) || !s.write_char(list_setting_7))
        return false;
    // These lists are not stored, because get_visible_results collects them again when it finds
    // none. unpack leaves off at the same point.
    if (kind == player_search || kind == staff_search)
        return true;
    if (!s.write_long(results.get_count()))
        return false;
    for (int32_t i = 0; i < results.get_count(); ++i)
        if (!results.get(i)->pack(s))
            return false;
    return true;
}

// Refuses any version but the current one. Fields are read straight into the search, so after a
// false result it may hold a mixture of old and new values and should not be used further.
bool PERSON_SEARCH::unpack(DATA_STREAM &s)
{
    DATABASE *database = get_database();
    uint16_t version = 0;
    PERSON *owner_person = nullptr;
    if (!database || !s.read_short(version) || version != stream_version ||
        !database->read_person_reference(owner_person, s))
        return false;
    // A stored person who is not a human non-player leaves the search without an owner, and update
    // then refuses to run.
    owner = PERSON::as_human_non_player(owner_person);
    if (!s.read_char(search_id) || !s.read_char(kind) || !name_text.unpack(s) || !second_text.unpack(s) ||
        !third_text.unpack(s) || !s.read_unsigned_long(option_word) ||
        !database->read_nation_reference(nation, s) || !database->read_club_reference(club, s) ||
        !database->read_region_reference(region, s) || !database->read_comp_reference(competition, s) ||
        !s.read_char(youth_scouting) || !s.read_char(opponent_scouting) || !s.read_char(forced_scouting) ||
        !database->read_person_reference(scout, s) || !s.read_char(results_flag) ||
        !club_scouting.unpack(s) || !club_report.unpack(s) || !available_date.unpack(s) ||
        !pause_until.unpack(s) || !start_date.unpack(s) || !end_date.unpack(s) ||
        !first_report_date.unpack(s) || !spare_date.unpack(s) || !s.read_long(cost) || !criteria.read(s) ||
        !s.read_long(list_setting_1) || !s.read_long(list_setting_2) || !s.read_char(list_setting_3) ||
        !s.read_char(list_setting_4) || !s.read_char(list_setting_5) || !s.read_long(list_setting_6) ||
        !s.read_char(list_setting_7))
        return false;
    if (kind == player_search || kind == staff_search)
        return true;
    // A found list holds each person of the world at most once.
    const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    int32_t count = 0;
    // The count is checked against the size of the person table before any entry is made. Without
    // that table only a count of 0 passes.
    if (!s.read_long(count) || count < 0 || count > (persons ? persons->get_count() : 0))
        return false;
    // Starts with the persons already in the list, because the results are not cleared before
    // reading and new entries are added after them.
    std::unordered_set<const PERSON *> held;
    for (int32_t i = 0; i < results.get_count(); ++i)
        held.insert(results.get(i)->person);
    // Entries are made one at a time as their bytes arrive, so a count the stream cannot
    // hold ends at the first missing entry. A person listed again is left out.
    for (int32_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<SCOUTED_PERSON>();
        // The entry is read in full before the check for a repeat, so skipping one leaves the
        // stream at the start of the next. The skipped entry is freed with its pointer. Entries
        // without a person are not compared and are all kept.
        if (!entry->unpack(s))
            return false;
        if (entry->person && !held.insert(entry->person).second)
            continue;
        results.add(entry.release());
    }
    return true;
}

/*
 * Watches a running game world and collects, as texts, the places where its people, contracts,
 * awards and titles break the expected rules. watch() drives it: at each new date it records the
 * facts of the day before, compares the world with a snapshot when a nation's season starts, and
 * takes a new snapshot when tomorrow is such a day. The award checks read what was recorded day by
 * day (played days, sides, award windows, month scorers), so they depend on watch() having seen
 * those days. finish() repeats the title and world checks at the end and adds the closing youth
 * figures, and describe_figures() turns the tallies into lines.
 */
#include "tools/headless/people_checks.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/team_comp_stats.h"
#include "database/award_classification.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_search.h"
#include "database/persons/scouted_person.h"
#include "database/persons/scouted_person_tag.h"
#include "managers/awards/award_data.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/award_person.h"
#include "managers/awards/history_file_desc.h"
#include "managers/awards/person_history.h"
#include "managers/awards/person_record_manager.h"
#include "managers/awards/staff_records.h"
#include "managers/awards/year_award_history.h"
#include "managers/human_non_players.h"
#include "managers/people/injury_manager.h"
#include "managers/people/injury_records.h"
#include "managers/people/regeneration_manager.h"
#include "managers/people/regeneration_records.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "tools/headless/check_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

using check_texts::describe_named;
using check_texts::is_gone;

std::string describe(const PERSON *person)
{
    return check_texts::describe_person(person, "none");
}

// The players the intake makes are 17 on the day, or 16 when born late in the year.
constexpr int32_t youngest = 16;
constexpr int32_t oldest = 17;
// Of these three statuses a newcomer still in the youth team normally has the youngster one;
// check_new_player lets the other two pass only while transfers are enabled, and the last of them
// only together with the listed flag.
constexpr int8_t hot_prospect_status = 5;
constexpr int8_t youngster_status = 6;
constexpr int8_t not_needed_status = 7;
// Counts real players only and is checked after the intake: 20 pass, 21 are reported.
constexpr int32_t youth_team_limit = 20;
// Two intakes of a club closer than this lie in one season.
constexpr int32_t season_days = 300;
// A month's award is decided within this many days after the month.
constexpr int16_t award_grace_days = 7;
// The award record's periods: a winner each week, or each month.
constexpr uint8_t week_period = 1;
constexpr uint8_t month_period = 2;
// Monday in the numbering of get_day_of_week, with which it is compared.
constexpr int32_t monday = 2;
// A team of the season fills the formation's first eleven places.
constexpr int32_t team_places = 11;
// A month whose competition played within its first days is decided with a winner.
constexpr int16_t month_play_days = 15;
// A place is written again by the decision in its month a year later.
constexpr int32_t place_kept_days = 330;
// A weekly award is decided on a Monday at least this many days into its window, a monthly
// one on the 1st more than this many.
constexpr int32_t week_lead_days = 3;
constexpr int32_t month_lead_days = 10;
// A manager of the month has been in post at his team this many days on the decision day.
constexpr int32_t manager_settling_days = 14;
// A title winner played more than this share of his team's league matches.
constexpr double title_share = 0.33;

std::string date_text(const QV_SHORT_DATE &date)
{
    // Months count from 0, so the fifth of March, month 2, is written as "5/3/" and the year.
    return std::to_string(date.get_day_of_month()) + "/" + std::to_string(date.get_month() + 1) + "/" +
           std::to_string(date.get_year());
}

// The season start days of the nations whose groups run, by nation index.
std::map<int32_t, int16_t> season_start_days(const DATABASE &database)
{
    std::map<int32_t, int16_t> days;
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        // A nation can point to a group that belongs to another nation. Only the group's own
        // nation is listed, so one group gives one entry at most, and a group that is not active
        // gives none.
        if (settings && group->active && group->get_nation() == nation)
            days[i] = settings->season_start_day;
    }
    return days;
}

bool is_retired_at(const DATABASE &database, int32_t index)
{
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    // An index outside the table, such as -1 for nobody, counts as not retired and so raises no
    // fault.
    if (index < 0 || index >= persons->get_count())
        return false;
    const auto *person = dynamic_cast<const PERSON *>(persons->get_record(index));
    return person && person->is_retired();
}

// Whether the person's history holds a line of the kind for the award with that first
// value (and that third one, unless it is -1).
bool has_award_line(const PERSON *person, int8_t kind, const AWARD *award, int32_t value0, int32_t value2)
{
    // The cast is there because as_actual_person takes a pointer that is not const; the person is
    // only read.
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    // The history list is handed over to the caller, so the unique_ptr frees it on every way out.
    // Someone who is not an actual person has no list and gives false.
    const std::unique_ptr<DEL_ARRAY<PERSON_HISTORY *, int32_t>> lines(actual ? actual->get_history_list() : nullptr);
    for (int32_t i = 0; lines && i < lines->get_count(); ++i) {
        const PERSON_HISTORY *line = lines->get(i);
        if (line && line->kind == kind && line->award == award && line->value0 == value0 &&
            (value2 < 0 || line->value2 == value2))
            return true;
    }
    return false;
}

// The award, when it is a competition's manager of the month.
const MONTH_AWARD_DATA *as_month_manager_award(const AWARD_DATA *data)
{
    // Week awards, player awards and awards without a competition all come back as null, so the
    // callers need a single test before they use the award and its competition.
    const auto *monthly = dynamic_cast<const MONTH_AWARD_DATA *>(data);
    return monthly && monthly->award && monthly->award->comp && monthly->award->kind == award_kinds::manager &&
                   monthly->award->period == month_period
               ? monthly
               : nullptr;
}

} // namespace

// Texts are compared whole. A fault whose text carries a date or a count is therefore added again
// when that part changes, for example when "holds 2 contracts" becomes "holds 3 contracts".
void PEOPLE_WATCH::fail(const std::string &text)
{
    // A fault that stays is reported once, not at every later check.
    for (const std::string &kept : failures)
        if (kept == text)
            return;
    failures.push_back(text);
}

// May be called many times a day. The first call of a date does the day's checks; later calls of
// the same date only renew the month scorers and a snapshot already held. The order of the steps
// below matters, as several read what the one before has just stored.
void PEOPLE_WATCH::watch()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_SHORT_DATE today(database->get_current_date());
    // Without seen_day the first call could take an unset last_day for today and skip the first
    // day's work.
    const bool new_day = !seen_day || today.get_value() != last_day.get_value();
    // Placed before the early return so that every call on the last day of a month reads the
    // scorers again and the latest look of that day stands. note_unmanaged_months uses them on the
    // next day, the 1st.
    if (today.add_days(1).get_day_of_month() == 1)
        note_month_scorers();
    // A held snapshot on an old date means tomorrow is a season start. Such a call goes on to take
    // the snapshot again, so that it shows the world as the day's last call found it.
    if (!new_day && !snapshot.taken)
        return;
    const std::map<int32_t, int16_t> starts = season_start_days(*database);
    if (new_day) {
        std::set<int32_t> starting;
        for (const auto &[nation, day] : starts)
            if (day == today.get_day_of_year())
                starting.insert(nation);
        // The world as the run found it: every association's ages are held to its own.
        if (!seen_day) {
            first_day = today;
            const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
            for (const auto &[index, ages] : club_ages_by_nation(*database, today)) {
                const auto *nation = nations && index < nations->get_count()
                                         ? dynamic_cast<const NATION *>(nations->get_record(index))
                                         : nullptr;
                const char *code = nation ? nation->three_letter_code.get_text() : nullptr;
                // The pair holds a count and a sum of ages, so 4 players with 100 years between
                // them give a mean of 25. The map is filled on the first day only and stays the
                // measure for the whole run.
                if (code && *code && ages.first > 0)
                    first_ages[code] = ages.second / ages.first;
            }
        }
        // Comes before check_intakes because that leads to the award checks, which skip the
        // decisions marked undue here.
        note_award_windows(today);
        // The day's new-day work has run: its intakes are compared with the world as the
        // day before left it.
        if (!starting.empty() && snapshot.taken && seen_day && today.get_approx_days_since(snapshot.day) == 1) {
            // Exactly one day has to lie between snapshot and check. After a longer gap the
            // changes of several days would be mixed, and the sums in check_intakes would no
            // longer describe one day's intakes. On the run's first day there is no snapshot and
            // nothing is compared.
            check_intakes(*database, today, starting);
            check_world(*database);
        }
        // Today's matches may still be to come, so it is the date last seen that is recorded, now
        // that it is over. If the run steps over dates, the ones between leave no played days.
        if (seen_day)
            record_played(last_day);
        // This and the next call need the sides that record_played has just added for yesterday,
        // the last day of the month or week being decided. They may follow check_world, because
        // the award checks look only at decisions made before today.
        note_unmanaged_months(today);
        note_unplaced_weeks(today);
        check_titles(*database, today);
        // A snapshot serves one comparison. Dropping it here also makes later calls of this day
        // return early, unless tomorrow is a season start too and a new one is taken below.
        snapshot.taken = false;
        last_day = today;
        seen_day = true;
    }
    // Going through the date rather than adding 1 to the day number makes the last day of a year
    // look at the first day of the next.
    const int16_t tomorrow = today.add_days(1).get_day_of_year();
    for (const auto &[nation, day] : starts)
        if (day == tomorrow) {
            // One snapshot covers the whole world, so the first nation that starts tomorrow is
            // enough and the loop can stop.
            take_snapshot(*database, today);
            break;
        }
}

// Stores what check_intakes and check_season_figures need to know about the day before: the
// table's size, each player's nationality, the players at clubs, the free players about to retire,
// and the state of the youth teams. All of it is read on the evening side of the season start,
// before the intakes change it.
void PEOPLE_WATCH::take_snapshot(const DATABASE &database, const QV_SHORT_DATE &today)
{
    // Starts from an empty snapshot because the counts below are added up. A second call on the
    // same day would otherwise double them.
    snapshot = SNAPSHOT();
    snapshot.taken = true;
    snapshot.day = today;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    snapshot.person_count = persons->get_count();
    // One entry per table slot: -2 means no actual player was there, -1 an actual player without a
    // nationality, and anything from 0 up is the nation's index. check_intakes relies on -2 to
    // tell who was a player before.
    snapshot.nationality_of.assign(static_cast<size_t>(persons->get_count()), -2);
    // The nation of each club by its id, for the free players the intakes count as a
    // nation's by the club they came from.
    std::map<int32_t, int32_t> club_nations;
    const DATABASE_TABLE *all_clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; all_clubs && i < all_clubs->get_count(); ++i)
        if (const auto *club = dynamic_cast<const CLUB *>(all_clubs->get_record(i)); club && club->get_nation())
            club_nations[club->get_unique_id()] = club->get_nation()->get_index();
    // Retirement is judged for tomorrow, the day the season starts, as that is the day on which
    // the players listed here are expected to go.
    const QV_SHORT_DATE season_end = today.add_days(1);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        if (PERSON::as_actual_player(person)) {
            const NATION *nation = person->get_nationality();
            ++snapshot.players_by_nation[nation ? nation->get_index() : -1];
            // The slot number equals the person's table index, so the next day's check can look up
            // any old player directly.
            snapshot.nationality_of[static_cast<size_t>(i)] = nation ? nation->get_index() : -1;
            const TEAM_BASE *team = person->get_club_team();
            const CLUB *club = team ? team->get_club() : nullptr;
            if (const NATION *home = club ? club->get_nation() : nullptr) {
                // Filed under the nation of the club, not the player's own. The nationality is
                // counted separately above, and the two answer different questions the next day.
                snapshot.club_players[home->get_index()].push_back(i);
                if (person->get_age(&today) >= old_age)
                    ++snapshot.old_players[home->get_index()];
            } else if (!team && REGENERATION_MANAGER::is_due_to_retire(person, season_end)) {
                const auto *player = PERSON::as_actual_player(person);
                const auto origin = club_nations.find(get_origin_club_id(*player));
                // The club he came from decides the nation. With no origin club (-1) his
                // nationality does. An origin id that matches no club leaves him out, as does
                // having neither, since -1 is not stored.
                const int32_t home_index = origin != club_nations.end() ? origin->second
                                           : get_origin_club_id(*player) == -1 && nation ? nation->get_index()
                                                                                          : -1;
                if (home_index >= 0)
                    snapshot.freed_players[home_index].push_back(i);
            }
        }
    }
    // Covers all clubs at a played level. Its counterpart on the next day is limited to the clubs
    // collected just below.
    snapshot.youth_sides = count_youth_sides(database);
    const DATABASE_TABLE *club_table = database.get_table(table_ids::clubs);
    for (int32_t i = 0; club_table && i < club_table->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(club_table->get_record(i));
        const COMP *division = club && club->get_youth_team() ? club->get_division() : nullptr;
        // The next day's count of empty youth teams is held to these clubs. A club that reaches a
        // played level overnight had no intake to expect and would otherwise show up as an empty
        // team.
        if (division && division->is_playable_level())
            snapshot.played_clubs.insert(i);
    }
    snapshot.club_ages = club_ages_by_nation(database, today);
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    // Only clubs with at least one vacancy get an entry, so the walk over youth_room the next day
    // meets just the clubs that had something to fill. The number kept is the room before the
    // intake.
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i)
        if (const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i)))
            if (const int32_t room = club->get_youth_squad_vacancies(); room > 0)
                snapshot.youth_room[i] = room;
}

// Gives, by nation index, how many youth teams there are and how many of them have no real player:
// three teams, one of them empty, give (3, 1). The optional set limits the count to those club
// indexes; null means no limit.
std::map<int32_t, std::pair<int32_t, int32_t>> PEOPLE_WATCH::count_youth_sides(const DATABASE &database,
                                                                               const std::set<int32_t> *only)
{
    std::map<int32_t, std::pair<int32_t, int32_t>> sides;
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        if (only && !only->count(i))
            continue;
        // Only a club whose first team plays at a played level takes intakes.
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const TEAM *youth = club ? club->get_youth_team() : nullptr;
        // The division is asked for only when a youth team exists, so a club without one falls
        // through to a null nation and is not counted.
        const COMP *division = youth ? club->get_division() : nullptr;
        if (const NATION *nation = division && division->is_playable_level() ? club->get_nation() : nullptr) {
            std::pair<int32_t, int32_t> &count = sides[nation->get_index()];
            ++count.first;
            if (youth->count_real_players() == 0)
                ++count.second;
        }
    }
    return sides;
}

// Returns count and sum instead of a mean, so the callers divide and must first see that the count
// is above 0. Players without a club, or at a club without a nation, are left out.
std::map<int32_t, std::pair<int32_t, double>> PEOPLE_WATCH::club_ages_by_nation(const DATABASE &database,
                                                                                const QV_SHORT_DATE &today)
{
    std::map<int32_t, std::pair<int32_t, double>> ages;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        const TEAM_BASE *team = PERSON::as_actual_player(person) ? person->get_club_team() : nullptr;
        const CLUB *club = team ? team->get_club() : nullptr;
        if (const NATION *nation = club ? club->get_nation() : nullptr) {
            std::pair<int32_t, double> &sum = ages[nation->get_index()];
            ++sum.first;
            sum.second += person->get_age(&today);
        }
    }
    return ages;
}

// Counts, for each club of the given nations, the free players it could still make youth players
// from, as the regeneration manager itself judges them. It is called after the intakes, so what it
// finds was left over. Without a manager or the tables the map is empty and no leftover is
// reported.
std::map<const CLUB *, int32_t> PEOPLE_WATCH::count_candidates(const DATABASE &database,
                                                              const std::set<int32_t> &nations) const
{
    std::map<const CLUB *, int32_t> counts;
    REGENERATION_MANAGER *regeneration = get_regeneration_manager();
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    if (!regeneration || !clubs || !persons)
        return counts;
    // Keyed by the club's unique id, which is what a player carries as his origin. Each player
    // then needs one lookup instead of a walk over all clubs.
    std::map<int32_t, CLUB *> by_id;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        const NATION *nation = club ? club->get_nation() : nullptr;
        if (nation && nations.count(nation->get_index()))
            by_id[club->get_unique_id()] = club;
    }
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        const auto *player = person && !person->is_virtual() ? PERSON::as_actual_player(person) : nullptr;
        // A player who already belongs to a team is no material for an intake, nor is a virtual
        // person.
        if (!player || person->get_club_team())
            continue;
        const auto club = by_id.find(get_origin_club_id(*player));
        // The manager's test is asked only about the club he came from; a fit with another club is
        // not looked for.
        if (club != by_id.end() && regeneration->is_regeneration_candidate(person, club->second))
            ++counts[club->second];
    }
    return counts;
}

// Builds one tally per nation whose season starts today, from three sources: the clubs that had
// room, the persons as they are now, and the snapshot's lists. Each tally is stored under its code
// and year and then held to the limits. The map of takings must be complete first, so
// check_intakes calls this after its walk over the new players.
void PEOPLE_WATCH::check_season_figures(const DATABASE &database, const QV_SHORT_DATE &today,
                                        const std::set<int32_t> &nations, const std::map<CLUB *, int32_t> &taken)
{
    const auto code_of = [](const NATION *nation) {
        const char *code = nation ? nation->three_letter_code.get_text() : nullptr;
        // The code becomes part of a key and must not be empty, so a nation without one goes under
        // "---". describe_figures later cuts the key at its first space to get the code back.
        return std::string(code && *code ? code : "---");
    };
    const std::string year = std::to_string(today.get_year());
    std::map<int32_t, SEASON_FIGURES> figures;
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    const std::map<const CLUB *, int32_t> candidates = count_candidates(database, nations);
    for (const auto &[index, room] : snapshot.youth_room) {
        auto *club = clubs && index < clubs->get_count() ? dynamic_cast<CLUB *>(clubs->get_record(index)) : nullptr;
        const NATION *nation = club ? club->get_nation() : nullptr;
        if (!nation || !nations.count(nation->get_index()))
            continue;
        SEASON_FIGURES &tally = figures[nation->get_index()];
        ++tally.clubs_with_room;
        const auto took = taken.find(club);
        // A club missing from the map took nobody, which counts as 0 rather than as unknown.
        const int32_t made = took != taken.end() ? took->second : 0;
        if (made > 0) {
            ++tally.clubs_taking;
            tally.players_made += made;
        }
        // Room for 5 and 5 made is a full intake and needs no further look. With 3 made the club
        // goes on to the test of its leftover candidates.
        if (made >= room)
            continue;
        // The intake makes each new player from a free player whose origin is the club; a
        // club short of them takes as many as it has, and none is left behind.
        const auto left = candidates.find(club);
        // A club that fell short is reported only if candidates remain. With none left, having
        // made some is accepted as it is, and having made none is counted as a club without
        // candidates.
        if (left != candidates.end() && left->second > 0)
            fail(describe_named(club) + " had room for " + std::to_string(room) + " in its youth team and took " +
                 std::to_string(made) + " on " + date_text(today) + ", leaving " + std::to_string(left->second) +
                 " free players it may make youth players from");
        else if (made == 0)
            ++tally.clubs_without_candidates;
    }
    std::map<int32_t, double> ages;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        const TEAM_BASE *team = PERSON::as_actual_player(person) ? person->get_club_team() : nullptr;
        const CLUB *club = team ? team->get_club() : nullptr;
        const NATION *nation = club ? club->get_nation() : nullptr;
        if (!nation || !nations.count(nation->get_index()))
            continue;
        ++figures[nation->get_index()].players_at_clubs;
        // Adds up ages for now; the division by players_at_clubs follows once the whole table has
        // been walked. The new youth players are in this sum, which is why it differs from the
        // mean of the day before.
        ages[nation->get_index()] += person->get_age(&today);
    }
    // The players who were at the nations' clubs the day before and have left the world,
    // and the youth teams empty before the intakes and after them.
    const std::map<int32_t, std::pair<int32_t, int32_t>> youth_after =
        count_youth_sides(database, &snapshot.played_clubs);
    for (const int32_t index : nations) {
        SEASON_FIGURES &tally = figures[index];
        // The snapshot keeps table indexes. A slot that no longer gives an actual player is one
        // whose player has left the world, and he counts as retired. Someone who merely changed
        // clubs is still an actual player and does not.
        if (const auto players = snapshot.club_players.find(index); players != snapshot.club_players.end()) {
            tally.players_before = static_cast<int32_t>(players->second.size());
            for (const int32_t person : players->second)
                if (person < persons->get_count() &&
                    !PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(person))))
                    ++tally.retired;
        }
        // The same test for the free players who were due to retire, counted apart so that the
        // report can show both groups.
        if (const auto freed = snapshot.freed_players.find(index); freed != snapshot.freed_players.end()) {
            tally.freed_before = static_cast<int32_t>(freed->second.size());
            for (const int32_t person : freed->second)
                if (person < persons->get_count() &&
                    !PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(person))))
                    ++tally.freed_retired;
        }
        // find is used instead of the index operator throughout these lookups, so that reading the
        // snapshot adds no empty entries; a nation without an entry keeps its zeros.
        if (const auto old = snapshot.old_players.find(index); old != snapshot.old_players.end())
            tally.old_players_before = old->second;
        if (const auto sides = snapshot.youth_sides.find(index); sides != snapshot.youth_sides.end()) {
            tally.youth_sides = sides->second.first;
            tally.empty_youth_before = sides->second.second;
        }
        if (const auto sides = youth_after.find(index); sides != youth_after.end())
            tally.empty_youth_after = sides->second.second;
        // This is a plain difference, so it includes the clubs that had no candidate of their own.
        tally.clubs_without_intake = tally.clubs_with_room - tally.clubs_taking;
    }
    const DATABASE_TABLE *nation_table = database.get_table(table_ids::nations);
    for (auto &[index, tally] : figures) {
        const auto *nation = dynamic_cast<const NATION *>(nation_table->get_record(index));
        // Every nation starting today has received a tally above, even one without any figures.
        // Such a nation is dropped before it can become a base for later years or fail a limit.
        if (tally.players_before == 0 && tally.youth_sides == 0 && tally.clubs_with_room == 0)
            continue;
        if (tally.players_at_clubs > 0)
            tally.mean_age = ages[index] / tally.players_at_clubs;
        if (const auto before = snapshot.club_ages.find(index);
            before != snapshot.club_ages.end() && before->second.first > 0)
            tally.mean_age_before = before->second.second / before->second.first;
        const std::string code = code_of(nation);
        const std::string key = code + " " + year;
        // Has to be read before the emplace below, which enters the code. Afterwards no season
        // would look like the first.
        tally.first = !first_season.count(code);
        season_figures[key] = tally;
        // emplace leaves an existing entry alone, so a code keeps the key of its first season.
        // With "AAA 2001" entered, the season "AAA 2002" is still measured against 2001.
        const auto first = first_season.emplace(code, key).first;
        check_season_end(today, code, tally);
        const SEASON_FIGURES &base = season_figures[first->second];
        // The change is relative: 900 players against a base of 1000 give -0.1. In its first
        // season a nation is its own base and the change is 0. The guard avoids a division by
        // zero, and a base without players is reported whatever the change.
        const double change = base.players_at_clubs > 0
                                  ? static_cast<double>(tally.players_at_clubs) / base.players_at_clubs - 1
                                  : (tally.players_at_clubs > 0 ? 1.0 : 0.0);
        if (base.players_at_clubs == 0 || std::abs(change) > most_player_count_change)
            fail("on " + date_text(today) + " " + std::to_string(tally.players_at_clubs) +
                 " players were at the clubs of " + code + ", against " + std::to_string(base.players_at_clubs) + " in " +
                 first->second);
        // Held to the world as it was made: an association whose first season start the
        // run sees only a year on has aged that year without an intake by then.
        const auto made = first_ages.find(code);
        // A code with no age from the run's first day falls back on the day before its first
        // season start.
        const double base_age = made != first_ages.end() ? made->second : base.mean_age_before;
        if (std::abs(tally.mean_age_before - base_age) > most_mean_age_change) {
            // snprintf cuts a text that does not fit, so a long code or date shortens the message
            // and cannot write past the buffer.
            char text[200];
            std::snprintf(text, sizeof text, "the day before %s the players at the clubs of %s were %.2f years old on "
                                             "average, against %.2f when the run began on %s", date_text(today).c_str(),
                          code.c_str(), tally.mean_age_before, base_age, date_text(first_day).c_str());
            fail(text);
        }
    }
}

// Holds one nation's tally to the fixed shares and reports each breach on its own, so one season
// can give several texts. A value exactly at a limit passes.
void PEOPLE_WATCH::check_season_end(const QV_SHORT_DATE &today, const std::string &code,
                                    const SEASON_FIGURES &tally)
{
    const std::string day = date_text(today);
    const auto share = [](int32_t part, int32_t whole) {
        // An empty whole gives 0. That passes the upper limits on its own, but would fall below
        // the least share of retirements, which is why that test first asks for players_before
        // above 0.
        return whole > 0 ? static_cast<double>(part) / whole : 0.0;
    };
    char text[300];
    // Both groups are put together before the share is taken: 30 of 900 club players and 20 of 100
    // free players due make 50 of 1000, or 5 %. Neither group is held to the limit alone.
    const int32_t retired = tally.retired + tally.freed_retired;
    const int32_t players = tally.players_before + tally.freed_before;
    if (tally.players_before > 0 && share(retired, players) < least_retired_share) {
        std::snprintf(text, sizeof text,
                      "on %s %d of the %d players at the clubs of %s and %d of its %d free players due to retire "
                      "retired (%.1f %%, at least %.0f %%)",
                      day.c_str(), static_cast<int>(tally.retired), static_cast<int>(tally.players_before), code.c_str(),
                      static_cast<int>(tally.freed_retired), static_cast<int>(tally.freed_before),
                      100 * share(retired, players), 100 * least_retired_share);
        fail(text);
    }
    // Measured on the day before the season start, ahead of the retirements, so it tells whether
    // the players have grown old over the season and not whether the day itself went well.
    if (share(tally.old_players_before, tally.players_before) > most_old_share) {
        std::snprintf(text, sizeof text,
                      "the day before %s %d of the %d players at the clubs of %s were %d or older (%.1f %%, at most "
                      "%.0f %%)",
                      day.c_str(), static_cast<int>(tally.old_players_before), static_cast<int>(tally.players_before),
                      code.c_str(), static_cast<int>(old_age), 100 * share(tally.old_players_before, tally.players_before),
                      100 * most_old_share);
        fail(text);
    }
    // The number of teams comes from the snapshot and the number of empty ones from after the
    // intakes, limited to the clubs of that snapshot.
    if (share(tally.empty_youth_after, tally.youth_sides) > most_empty_youth_share) {
        std::snprintf(text, sizeof text,
                      "on %s %d of the %d youth teams of %s were empty after the intakes (%.1f %%, at most %.0f %%)",
                      day.c_str(), static_cast<int>(tally.empty_youth_after), static_cast<int>(tally.youth_sides),
                      code.c_str(), 100 * share(tally.empty_youth_after, tally.youth_sides),
                      100 * most_empty_youth_share);
        fail(text);
    }
    // There is no share to allow for here: a single club with room and no intake is enough.
    if (tally.clubs_without_intake > 0)
        fail("on " + day + " " + std::to_string(tally.clubs_without_intake) + " of the " +
             std::to_string(tally.clubs_with_room) + " clubs of " + code +
             " with room in their youth teams took no intake");
}

// Gives two lines for each stored season, the intake and ages first, then retirements and youth
// teams. The closing lines come from final_youth_sides, which finish() fills, so they appear only
// when this is called after it.
std::vector<std::string> PEOPLE_WATCH::describe_figures() const
{
    std::vector<std::string> lines;
    for (const auto &[key, tally] : season_figures) {
        // The key is cut at the space: "AAA 2001" gives "AAA", under which the first season and
        // the age at the start are kept.
        const auto first = first_season.find(key.substr(0, key.find(' ')));
        const SEASON_FIGURES *base = first == first_season.end() ? nullptr : &season_figures.at(first->second);
        const auto made = first_ages.find(key.substr(0, key.find(' ')));
        // Chosen in the same order as in check_season_figures, so the line shows the very figure
        // the mean age was tested against.
        const double base_age = made != first_ages.end() ? made->second : base ? base->mean_age_before : 0.0;
        char text[500];
        std::snprintf(text, sizeof text,
                      "%s: %d of %d clubs with room in their youth teams took an intake of %d players, %d had no "
                      "free player of their own; %d players at clubs (first %d; within %.0f %%), mean age %.2f, "
                      "%.2f the day before (at the start %.2f; within %.1f years)",
                      key.c_str(), static_cast<int>(tally.clubs_taking), static_cast<int>(tally.clubs_with_room),
                      static_cast<int>(tally.players_made), static_cast<int>(tally.clubs_without_candidates),
                      static_cast<int>(tally.players_at_clubs), static_cast<int>(base ? base->players_at_clubs : 0),
                      100 * most_player_count_change, tally.mean_age, tally.mean_age_before,
                      base_age, most_mean_age_change);
        lines.push_back(text);
        std::snprintf(text, sizeof text,
                      "%s: %d of %d players at clubs and %d of %d free players due retired (at least %.0f %%), %d "
                      "were %d or older the day before "
                      "(at most %.0f %%); %d clubs with room took no intake; of %d youth teams %d were empty the day "
                      "before%s and %d after (at most %.0f %%)",
                      key.c_str(), static_cast<int>(tally.retired), static_cast<int>(tally.players_before),
                      static_cast<int>(tally.freed_retired), static_cast<int>(tally.freed_before),
                      100 * least_retired_share, static_cast<int>(tally.old_players_before),
                      static_cast<int>(old_age), 100 * most_old_share, static_cast<int>(tally.clubs_without_intake),
                      static_cast<int>(tally.youth_sides), static_cast<int>(tally.empty_youth_before),
                      tally.first ? " (the world's first season)" : "", static_cast<int>(tally.empty_youth_after),
                      100 * most_empty_youth_share);
        lines.push_back(text);
    }
    for (const auto &[code, sides] : final_youth_sides) {
        char text[200];
        // The pair holds the number of teams first and the empty ones second, the reverse of the
        // order in which the text names them.
        std::snprintf(text, sizeof text, "%s at the end: %d of %d youth teams empty", code.c_str(),
                      static_cast<int>(sides.second), static_cast<int>(sides.first));
        lines.push_back(text);
    }
    return lines;
}

// Balances the person table against the snapshot of the day before. New records stand behind the
// old end of the table, so every slot from person_count on was added since. The growth must be
// explained by youth players and generated ones, and the count of each nationality by arrivals and
// departures.
void PEOPLE_WATCH::check_intakes(const DATABASE &database, const QV_SHORT_DATE &today, const std::set<int32_t> &nations)
{
    // Counted even when nobody was made; finish() compares it with players_made to see whether the
    // intakes have stopped altogether.
    ++days_checked;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    const int32_t count = persons->get_count();
    std::map<CLUB *, int32_t> taken;
    int32_t made = 0;
    // The generated players a short side is topped up with before a match of the day.
    int32_t generated = 0;
    for (int32_t i = snapshot.person_count; i < count; ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        if (person && person->is_virtual()) {
            ++generated;
            continue;
        }
        // A new record that is neither virtual nor a flagged youth player is not counted at all,
        // and so comes to light in the growth test below.
        if (!PERSON::as_actual_player(person) || !(person->get_flags() & regenerated_youth_flag))
            continue;
        ++made;
        // Also fills the map of takings by club, on which check_season_figures and the size check
        // at the end depend.
        check_new_player(*person, today, nations, taken);
    }
    players_made += made;
    const std::string day = date_text(today);
    // Growth of 12 with 10 made and 2 generated is in balance; growth of 13 would be reported.
    if (count - snapshot.person_count != made + generated)
        fail("on " + day + " the person table grew by " + std::to_string(count - snapshot.person_count) + " with " +
             std::to_string(made) + " youth players made");

    // Each nationality's actual players change by the new youth players, who keep the
    // nationality of the player each is made from, and the players who left the world.
    std::map<int32_t, int32_t> now;
    // Begins as a copy of the counts of the day before and is corrected during the walk: 100
    // players, 4 newcomers and 6 departures give 98. The map beside it counts what is really
    // there.
    std::map<int32_t, int32_t> expected = snapshot.players_by_nation;
    for (int32_t i = 0; i < count; ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        const bool actual = PERSON::as_actual_player(person) != nullptr;
        if (actual) {
            const NATION *nation = person->get_nationality();
            ++now[nation ? nation->get_index() : -1];
            if (i >= snapshot.person_count && (person->get_flags() & regenerated_youth_flag))
                ++expected[nation ? nation->get_index() : -1];
        }
        // Only a slot that held an actual player before and holds none now lowers the count. The
        // value -2 keeps out those who never were players, and the size test keeps the index
        // inside the stored list.
        if (!actual && i < snapshot.person_count && snapshot.nationality_of[static_cast<size_t>(i)] != -2)
            --expected[snapshot.nationality_of[static_cast<size_t>(i)]];
    }
    const DATABASE_TABLE *nation_table = database.get_table(table_ids::nations);
    for (const auto &[nation, should] : expected) {
        // A nationality whose last player has gone has no entry, which counts as 0 and is compared
        // like any other number.
        const int32_t after = now.count(nation) ? now[nation] : 0;
        if (after != should)
            fail("on " + day + " the actual players of " +
                 describe_named(nation >= 0 ? dynamic_cast<const NATION *>(nation_table->get_record(nation)) : nullptr) +
                 " went from " + std::to_string(snapshot.players_by_nation.count(nation) ? snapshot.players_by_nation.at(nation) : 0) +
                 " to " + std::to_string(after) + " where the intakes and the players who left the world give " +
                 std::to_string(should));
    }
    // The loop above goes by the expected nationalities and cannot see one that is only in the
    // present counts. That happens when someone has a nationality that neither the snapshot nor a
    // newcomer accounts for.
    for (const auto &[nation, after] : now)
        if (!expected.count(nation))
            fail("on " + day + " " + std::to_string(after) + " actual players of " +
                 describe_named(nation >= 0 ? dynamic_cast<const NATION *>(nation_table->get_record(nation)) : nullptr) + " appeared");

    // Stands after the walk over the new records because it reads how many players each club took.
    check_season_figures(database, today, nations, taken);
    for (const auto &[club, players] : taken) {
        const TEAM *youth = club->get_youth_team();
        // Only clubs that took somebody today are looked at, so a youth team that was already
        // larger without an intake is not reported here.
        if (youth && youth->count_real_players() > youth_team_limit)
            fail("on " + day + " the youth team of " + describe_named(club) + " holds " +
                 std::to_string(youth->count_real_players()) + " actual players after its intake");
    }
}

// Checks one newcomer for age, club, season start, contract and origin, then enters his club's
// intake. Only a missing club ends the checks early, as all that follow ask something of it; the
// other faults are reported side by side.
void PEOPLE_WATCH::check_new_player(const PERSON &person, const QV_SHORT_DATE &today,
                                    const std::set<int32_t> &nations, std::map<CLUB *, int32_t> &taken)
{
    const std::string who = "the new youth player " + describe(&person) + " of " + date_text(today);
    const int32_t age = person.get_age(&today);
    if (age < youngest || age > oldest)
        fail(who + " is " + std::to_string(age));
    TEAM_BASE *team = person.get_club_team();
    CLUB *club = team ? team->get_club() : nullptr;
    if (!club) {
        fail(who + " has no club");
        return;
    }
    const NATION *nation = club->get_nation();
    if (!nation || !nations.count(nation->get_index()))
        fail(who + " joined " + describe_named(club) + " on a day that is not its nation's season start");
    // He joins the youth team under a youngster contract; by the time the day is looked at
    // his club may already have moved him up and put new terms to him, as a club short of
    // players after its contracts ended does: then he must still be its own, under contract.
    // While the market runs, the club's squad review may settle him on the day too (a long
    // injury in its squad sets one off): a newcomer it leaves in the youth team it makes a
    // hot prospect, or finds not needed and lists for transfer.
    const CONTRACT *contract = person.get_contract_with(team);
    const int8_t status = contract ? contract->get_squad_status() : CONTRACT::no_squad_status;
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    const bool reviewed = shortlists && shortlists->are_transfers_enabled() &&
                          (status == hot_prospect_status ||
                           (status == not_needed_status && (contract->transfer_status & transfer_status_flags::listed)));
    // A player outside the youth team needs only a contract with this club, whatever his status.
    // The status matters for those still in the youth team.
    if (!contract || contract->get_employer() != club)
        fail(who + " holds no contract with " + describe_named(club));
    else if (team == club->get_youth_team() && status != youngster_status && !reviewed)
        fail(who + " holds no youngster contract with " + describe_named(club));
    const auto *player = dynamic_cast<const ACTUAL_PLAYER *>(&person);
    // The origin id ties the newcomer to the club for good: count_candidates and the snapshot use
    // the same id to find the club of a free player.
    if (!player || get_origin_club_id(*player) != club->get_unique_id())
        fail(who + " does not carry the origin id of " + describe_named(club));
    // Every newcomer is counted, but only the first of a club goes on to the season test. Without
    // this the second player of one intake would find today's date already entered and be taken
    // for a second intake.
    if (taken[club]++ > 0)
        return;
    const auto kept = intake_days.find(club->get_unique_id());
    // A start 365 days after the last one passes the limit of 300, while an intake after 200 days
    // is reported.
    if (kept != intake_days.end() && today.get_approx_days_since(kept->second) < season_days)
        fail(describe_named(club) + " took a second intake in a season, on " + date_text(today) + " after " +
             date_text(kept->second));
    // Entered even after a fault, so the next intake is measured from the latest one.
    intake_days[club->get_unique_id()] = today;
}

// Goes through the lists that refer to people and reports those who have left the world, together
// with contracts that are out of range or should be gone. It runs after an intake check and once
// more at the end of the run, and closes with the scouting lists and the awards.
void PEOPLE_WATCH::check_world(const DATABASE &database)
{
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team)
            continue;
        const std::string where = "the team " + describe_named(team);
        for (int32_t p = 0; p < team->get_players().get_count(); ++p)
            if (const PERSON *player = team->get_players().get(p).get(); is_gone(database, player))
                fail(where + " lists the player " + describe(player) + ", who has left the world");
        // The two staff lists are taken by address so that one loop serves both without copying
        // them.
        for (auto *list : {&team->get_coaching_staff(), &team->get_physio_staff()})
            for (int32_t s = 0; s < list->get_count(); ++s)
                if (const PERSON *staff = list->get(s).get(); is_gone(database, staff))
                    fail(where + " lists the staff member " + describe(staff) + ", who has left the world");
        if (const PERSON *manager = team->get_appointed_manager(); is_gone(database, manager))
            fail(where + " is managed by " + describe(manager) + ", who has left the world");
    }

    // The list of removed persons is reached only through a database that is not const. Nothing is
    // changed through this reference.
    DATABASE &writable = const_cast<DATABASE &>(database);
    const DEL_ARRAY<PERSON *, int32_t> &removed = writable.get_removed_persons();
    for (int32_t i = 0; i < removed.get_count(); ++i) {
        const ACTUAL_PERSON *real = PERSON::as_actual_person(removed.get(i));
        // Being removed from the world includes losing every contract, so one that is left points
        // to a removal that stopped half way.
        if (real && real->get_contract_count() > 0)
            fail("the removed person " + describe(removed.get(i)) + " holds " +
                 std::to_string(real->get_contract_count()) + " contracts");
    }

    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        const ACTUAL_PERSON *real = PERSON::as_actual_person(dynamic_cast<PERSON *>(persons->get_record(i)));
        for (int32_t c = 0; real && c < real->get_contract_count(); ++c) {
            const CONTRACT *contract = real->get_contract(c);
            // The range includes both ends: -100 and 100 pass.
            if (contract && (contract->happiness < -100 || contract->happiness > 100))
                fail("a contract of " + describe(real) + " has the happiness " + std::to_string(contract->happiness));
        }
    }

    // A recovery names its person by table index and not by pointer, so these lists and the
    // regeneration lists below go through is_retired_at, while lists with pointers use is_gone.
    if (INJURY_MANAGER *injuries = get_injury_manager())
        for (auto *list : {&injuries->get_light_training(), &injuries->get_full_training()})
            for (int32_t i = 0; i < list->get_count(); ++i)
                if (const RECOVERY *recovery = list->get(i); recovery && is_retired_at(database, recovery->person))
                    fail("a recovery of the injury process names the retired person at index " +
                         std::to_string(recovery->person));
    if (REGENERATION_MANAGER *regeneration = get_regeneration_manager()) {
        for (auto *list : {&regeneration->get_retirements(), &regeneration->get_second_retirements()})
            for (int32_t i = 0; i < list->get_count(); ++i)
                if (is_retired_at(database, list->get(i)->person))
                    fail("a retirement plan names the retired person at index " + std::to_string(list->get(i)->person));
        for (auto *list : {&regeneration->get_reconsiderations(), &regeneration->get_second_reconsiderations()})
            for (int32_t i = 0; i < list->get_count(); ++i)
                if (is_retired_at(database, list->get(i)->person))
                    fail("a reconsideration names the retired person at index " +
                         std::to_string(list->get(i)->person));
    }
    if (AWARD_MANAGER *awards = get_award_manager()) {
        // These lists hold the candidates of awards still to be decided, so a person who has gone
        // must not be in them any more.
        for (AWARD_PERSON_LIST *list : {&awards->get_season_list(), &awards->get_calendar_year_list()})
            for (int32_t i = 0; i < list->get_count(); ++i)
                if (const AWARD_PERSON *entry = list->get(i); entry && is_gone(database, entry->person))
                    fail("an award candidate list names " + describe(entry->person) + ", who has left the world");
    }
    check_scouting(database);
    check_awards();
}

void PEOPLE_WATCH::check_scouting(const DATABASE &database)
{
    // A null person is an empty place and passes; the text says which kind of list held the name.
    const auto check = [&](const PERSON *person, const std::string &where) {
        if (person && is_gone(database, person))
            fail(where + " names " + describe(person) + ", who has left the world");
    };
    if (const HUMAN_NON_PLAYERS *humans = get_human_registry())
        for (int32_t h = 0; h < humans->get_count(); ++h) {
            const HUMAN_NON_PLAYER *human = humans->get_human(h);
            for (int32_t s = 0; human && s < human->scout_searches.get_count(); ++s) {
                const PERSON_SEARCH *search = human->scout_searches.get(s);
                if (!search)
                    continue;
                const std::string where = "a search of the human " + describe(human);
                check(search->scout, where);
                // The results are looked at as well as the scout, since a search can outlive the
                // people it found.
                for (int32_t r = 0; r < search->results.get_count(); ++r)
                    if (const SCOUTED_PERSON *entry = search->results.get(r))
                        check(entry->person, where);
            }
        }
    if (const SCOUT_MANAGER *scouting = get_scout_manager()) {
        for (int32_t i = 0; i < scouting->player_reports.get_count(); ++i)
            if (const SCOUTED_PERSON_TAG *report = scouting->player_reports.get(i)) {
                check(report->player, "a scout report");
                check(report->scout, "a scout report");
            }
        for (int32_t i = 0; i < scouting->watch_requests.get_count(); ++i)
            if (const SPECIFICALLY_SCOUTED_PERSON *request = scouting->watch_requests.get(i))
                check(request->person, "a scouting request");
    }
}

// Adds one finished day to the records the award checks read, drops what is too old, and then
// looks for competitions whose season has closed. The results come first, so that the sides of a
// season's last match are in season_teams before that season is put away.
void PEOPLE_WATCH::record_played(const QV_SHORT_DATE &day)
{
    COMP_MANAGER *manager = get_comp_manager();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    // Only award checks use these records, so without an award process nothing is collected.
    if (!manager || !get_award_manager())
        return;
    QV_SHORT_DATE month;
    month.set_date(1, day.get_month(), day.get_year(), 0);
    // Stepping back a day from the 1st gets the year right as well: from the first of January it
    // lands in December of the year before.
    const QV_SHORT_DATE day_before_month = month.subtract_days(1);
    QV_SHORT_DATE last_month;
    last_month.set_date(1, day_before_month.get_month(), day_before_month.get_year(), 0);
    QV_DATE from;
    QV_DATE to;
    from.set_date(day.get_day_of_month(), day.get_month(), day.get_year(), 0);
    to.set_date_and_time(2345, day.get_day_of_month(), day.get_month(), day.get_year(), 0);
    // The list belongs to this function once collected and is freed by the pointer.
    std::unique_ptr<FIXTURE_LIST> fixtures(manager->collect_fixtures(from, to, true, nullptr, nullptr, false, -1, -1));
    std::set<int32_t> played;
    for (int32_t i = 0; fixtures && i < fixtures->get_count(); ++i) {
        const FIXTURE *fixture = fixtures->get(i);
        // Fixtures without a result, or without a competition to book them under, are not played
        // days.
        if (!fixture || !fixture->is_result() || !fixture->competition)
            continue;
        const int32_t comp = fixture->competition->get_id();
        played.insert(comp);
        played_days[comp].insert(static_cast<int32_t>(day.get_value()));
        for (const TEAM_BASE *team : {fixture->home_team, fixture->away_team})
            if (team) {
                season_teams[comp].insert(team->get_unique_id());
                // The month is keyed by the date of its first day, which note_unmanaged_months
                // builds in the same way to find it again.
                month_sides[{comp, month.get_value()}].insert(team->get_unique_id());
                day_sides[{comp, day.get_value()}].insert(team->get_unique_id());
            }
    }
    // A week is decided on the Monday after it: older days are done with.
    const uint32_t fortnight_before = day.subtract_days(14).get_value();
    // erase returns the entry after the removed one, so the walk goes on without touching what is
    // gone. note_unplaced_weeks looks back seven days, well within the fourteen kept.
    for (auto entry = day_sides.begin(); entry != day_sides.end();)
        entry = entry->first.second < fortnight_before ? day_sides.erase(entry) : std::next(entry);
    // A month is decided on the first of the next: the sides of the months before the last
    // are done with.
    for (auto entry = month_sides.begin(); entry != month_sides.end();)
        entry = entry->first.second < last_month.get_value()
                    ? month_sides.erase(entry)
                    : std::next(entry);
    // A competition first seen with its season ended closed it on the day; one already
    // ended when first seen ended before the run watched it.
    DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> &list = get_award_manager()->get_award_data_list();
    std::set<int32_t> looked;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const AWARD_DATA *data = list.get(i);
        const auto *comp = data && data->award ? dynamic_cast<const ACTUAL_COMP *>(data->award->comp) : nullptr;
        if (!comp || !is_decided_at_competition_end(*data->award))
            continue;
        const int32_t id = comp->get_id();
        // A competition of several awards is looked at once.
        if (!looked.insert(id).second)
            continue;
        // The players its statistics gave a match, after each day it played, its last
        // included: once its season is over they may have moved on.
        const COMP_STATS *stats = comp->get_comp_stats();
        // Read only on days the competition played, when its statistics can have grown. The set
        // gathers over the season, so a player sold later remains in it.
        for (int32_t p = 0; stats && played.count(id) && p < stats->get_person_count(); ++p)
            if (const PERSON_COMP_STATS *entry = stats->get_person_entry(p);
                entry && entry->appearances + entry->substitute_appearances > 0)
                season_players[id].insert(entry->person_id);
        const bool ended = comp->is_season_closed();
        // emplace keeps a flag that is already stored and tells through its second value whether
        // the competition is new here.
        const auto [seen, first] = season_ended.emplace(id, ended);
        if (!first && ended && !seen->second) {
            // Its awards are decided as it ends, each among the players whose side is in
            // it then: one moved up to such a side late in the season may win without a
            // match in it, and be moved back or let go by the next look.
            std::set<int32_t> &players = season_players[id];
            for (const int32_t team_id : season_teams[id]) {
                auto *team = teams ? dynamic_cast<TEAM *>(teams->find_by_id(team_id)) : nullptr;
                for (int32_t p = 0; team && p < team->get_players().get_count(); ++p)
                    if (const PERSON *player = team->get_players().get(p).get())
                        players.insert(player->get_unique_id());
            }
            // The record takes copies of both sets, so it must be made before they are cleared.
            // players refers to the stored set itself, and clearing it lets the next season begin
            // with nobody.
            ended_seasons[id].push_back({day, season_teams[id], players});
            season_teams[id].clear();
            players.clear();
        }
        // The flag goes back to false when the competition opens its next season, so that season's
        // end is noticed too.
        seen->second = ended;
    }
}

// Both ends of the range count. lower_bound finds the first played day that is not before the
// range, and it only has to be compared with the end: with days 105 and 112 played, the range 106
// to 111 finds 112 and gives false. No competition gives false as well.
bool PEOPLE_WATCH::was_played(const COMP *comp, const QV_SHORT_DATE &from, const QV_SHORT_DATE &to) const
{
    const auto found = comp ? played_days.find(comp->get_id()) : played_days.end();
    if (found == played_days.end())
        return false;
    const auto first = found->second.lower_bound(static_cast<int32_t>(from.get_value()));
    return first != found->second.end() && *first <= static_cast<int32_t>(to.get_value());
}

void PEOPLE_WATCH::check_awards()
{
    AWARD_MANAGER *awards = get_award_manager();
    if (!awards) {
        const std::string line = "award winners not checked: no award process is registered";
        // The insert succeeds the first time only, so the note appears once however often the
        // awards are looked at.
        if (skipped_once.insert(line).second)
            skipped.push_back(line);
        return;
    }
    const DATABASE *database = get_database();
    if (!database)
        return;
    // This is the date the game began, not the date the run began watching. Periods the run did
    // not see are kept out by was_played, which knows only recorded days.
    const QV_SHORT_DATE start(database->get_game_start_date());
    const QV_SHORT_DATE today(database->get_current_date());
    DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> &list = awards->get_award_data_list();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const AWARD_DATA *data = list.get(i);
        // Only an award of one competition is checked: its matches are the ones recorded.
        if (!data || !data->award || !data->award->comp)
            continue;
        // Weekly and monthly awards share one data type, so the period has to tell them apart.
        // Other awards are checked only if they are decided when the competition ends.
        const auto *monthly = dynamic_cast<const MONTH_AWARD_DATA *>(data);
        if (monthly && data->award->period == month_period)
            check_month_award(*monthly, start, today);
        else if (monthly && data->award->period == week_period)
            check_week_award(*monthly, start, today);
        else if (is_decided_at_competition_end(*data->award))
            check_season_award(*awards, *data, start, today);
    }
}

// Looks for the line a winner should carry in his own history. value2 is the place in a season
// award and -1 where the line has no place to compare. An empty winner passes here; the callers
// report a missing winner themselves when the place has to be filled.
void PEOPLE_WATCH::check_winner_line(const AWARD_PERSON &winner, const AWARD &award, int8_t kind, int32_t value0,
                                     int32_t value2, const std::string &what)
{
    const DATABASE *database = get_database();
    // The history of one who has left the world is gone with him.
    if (!database || !winner.person || is_gone(*database, winner.person))
        return;
    // The spaces keep the numbers apart, so that 1 and 23 do not make the same key as 12 and 3.
    const std::string key = std::to_string(award.get_index()) + " " + std::to_string(kind) + " " +
                            std::to_string(value0) + " " + std::to_string(value2) + " " +
                            std::to_string(winner.person->get_index());
    // A line once found is not searched for again, which saves building the person's history list
    // at every check. A missing line is not stored and is looked for each time.
    if (lines_found.count(key))
        return;
    if (has_award_line(winner.person, kind, &award, value0, value2))
        lines_found.insert(key);
    else
        fail(what + " " + describe(winner.person) + " of the award " + describe_named(&award) +
             " has no award line in his history");
}

// Keeps each award's window start as it stands today and marks the decision as undue when the
// window was too short on a decision day. The later checks ask for no winner on days marked so.
void PEOPLE_WATCH::note_award_windows(const QV_SHORT_DATE &today)
{
    AWARD_MANAGER *awards = get_award_manager();
    if (!awards)
        return;
    DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> &list = awards->get_award_data_list();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const auto *data = dynamic_cast<const MONTH_AWARD_DATA *>(list.get(i));
        if (!data || !data->award)
            continue;
        const uint8_t period = data->award->period;
        // With a monthly award a window opened on the 21st of a 31-day month is 11 days old on the
        // 1st and due, one opened on the 22nd is 10 days old and not. For a weekly award Friday to
        // Monday, 3 days, is enough.
        const auto due = [&](const QV_SHORT_DATE &window_start) {
            const int32_t days = today.get_approx_days_since(window_start);
            return period == month_period ? days > month_lead_days : days >= week_lead_days;
        };
        const bool decision_day = (period == month_period && today.get_day_of_month() == 1) ||
                                  (period == week_period && today.get_day_of_week() == monday);
        // The day's decisions ran with the window as it stood before or after the day's
        // season starts: the award counts as due only when both agree.
        const auto seen = award_windows.find(data->award);
        // The stored start is the one from the last look. An award seen for the first time has
        // only today's window to go by.
        if (decision_day && (!due(data->window_start) || (seen != award_windows.end() && !due(seen->second))))
            undue_days.insert({data->award, today.get_value()});
        // Overwritten only after the test, which needs the older value.
        award_windows[data->award] = data->window_start;
    }
}

// On the 1st, marks a manager award as undue if no side that played in the past month has a
// manager who could win it. One suitable manager is enough to keep the award due.
void PEOPLE_WATCH::note_unmanaged_months(const QV_SHORT_DATE &today)
{
    AWARD_MANAGER *awards = get_award_manager();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    if (!awards || !teams || today.get_day_of_month() != 1)
        return;
    const QV_SHORT_DATE last_day_of_month = today.subtract_days(1);
    QV_SHORT_DATE month;
    month.set_date(1, last_day_of_month.get_month(), last_day_of_month.get_year(), 0);
    DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> &list = awards->get_award_data_list();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const MONTH_AWARD_DATA *data = as_month_manager_award(list.get(i));
        if (!data)
            continue;
        const auto sides = month_sides.find({data->award->comp->get_id(), month.get_value()});
        // No match was recorded for that month, so there is nothing to mark: check_month_award
        // asks was_played and demands no winner either.
        if (sides == month_sides.end())
            continue;
        // The scorers as the month's last day left them; a run that did not see that day
        // asks for none.
        const auto scored = month_scorers.find(data->award);
        bool managed = false;
        for (const int32_t id : sides->second) {
            const auto *team = dynamic_cast<const TEAM *>(teams->find_by_id(id));
            const ACTUAL_NON_PLAYER *staff = team ? PERSON::as_actual_non_player(team->get_manager()) : nullptr;
            // He must be in charge of this very side, in a manager's job, and long enough: after a
            // 31-day month someone who came on the 18th has 14 days on the 1st and counts, someone
            // from the 19th has 13 and does not.
            if (staff && staff->get_club_team() == team && job_is_manager(staff->get_club_job()) &&
                today.get_approx_days_since(staff->get_club_team_date()) >= manager_settling_days &&
                (scored == month_scorers.end() || scored->second.count(staff->get_index()))) {
                managed = true;
                break;
            }
        }
        if (!managed)
            undue_days.insert({data->award, today.get_value()});
    }
    // Emptied once used. If the run misses the last day of the next month, there is then no entry
    // and points are not asked for, instead of last month's scorers being used.
    month_scorers.clear();
}

// On a Monday, marks a weekly award as undue if its competition was played in the past week but
// none of those sides belongs to it now, by division or by continental cup. This can happen when
// sides have changed competitions between the match and the decision.
void PEOPLE_WATCH::note_unplaced_weeks(const QV_SHORT_DATE &today)
{
    AWARD_MANAGER *awards = get_award_manager();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    if (!awards || !teams || today.get_day_of_week() != monday)
        return;
    // For Monday the 15th the days are the 8th to the 14th.
    const uint32_t first = today.subtract_days(7).get_value();
    const uint32_t last = today.subtract_days(1).get_value();
    DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> &list = awards->get_award_data_list();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const auto *data = dynamic_cast<const MONTH_AWARD_DATA *>(list.get(i));
        if (!data || !data->award || !data->award->comp || data->award->period != week_period)
            continue;
        const int32_t comp = data->award->comp->get_id();
        bool played = false;
        bool in_comp = false;
        // The keys are ordered by competition and then by day, so the week's entries lie next to
        // each other. The walk starts at the first one in range and stops at another competition,
        // a later day or the first side that still belongs.
        for (auto entry = day_sides.lower_bound({comp, first});
             !in_comp && entry != day_sides.end() && entry->first.first == comp && entry->first.second <= last;
             ++entry)
            for (const int32_t id : entry->second) {
                played = true;
                const auto *team = dynamic_cast<const TEAM *>(teams->find_by_id(id));
                if (team && ((team->get_division() && team->get_division()->get_id() == comp) ||
                             (team->get_continental_cup() && team->get_continental_cup()->get_id() == comp))) {
                    in_comp = true;
                    break;
                }
            }
        // A week without matches is left unmarked, as check_week_award does not ask for a winner
        // then.
        if (played && !in_comp)
            undue_days.insert({data->award, today.get_value()});
    }
}

void PEOPLE_WATCH::note_month_scorers()
{
    AWARD_MANAGER *awards = get_award_manager();
    if (!awards)
        return;
    DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> &list = awards->get_award_data_list();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const MONTH_AWARD_DATA *data = as_month_manager_award(list.get(i));
        if (!data)
            continue;
        // The entry is made even if the competition turns out to have no statistics. An empty set
        // then means that nobody scored and makes the award undue, while no entry at all means the
        // day was not seen. Clearing it first lets a later call on the same day replace the
        // earlier result.
        std::set<int32_t> &scorers = month_scorers[data->award];
        scorers.clear();
        const auto *comp = dynamic_cast<const ACTUAL_COMP *>(data->award->comp);
        const COMP_STATS *stats = comp ? comp->get_comp_stats() : nullptr;
        for (int32_t e = 0; stats && e < stats->get_count(); ++e) {
            const TEAM_COMP_STATS *entry = stats->get_entry(e);
            const ACTUAL_NON_PLAYER *staff =
                entry && entry->team ? PERSON::as_actual_non_player(entry->team->get_manager()) : nullptr;
            const STAFF_RECORDS *records = staff ? staff->find_staff_records() : nullptr;
            // One league point in the month is enough. The index is stored and not the pointer, so
            // a manager who goes overnight leaves nothing dangling.
            if (records && records->month_league_points > 0)
                scorers.insert(staff->get_index());
        }
    }
}

// Walks the calendar from the game's first month with two dates, the first of the month judged and
// the first of the next, when it is decided. The place is found by the month of the decision:
// months count from 0, so the award for March, decided on the first of April, is in place 3.
void PEOPLE_WATCH::check_month_award(const MONTH_AWARD_DATA &monthly, const QV_SHORT_DATE &start,
                                     const QV_SHORT_DATE &today)
{
    // Each month the run played whole in which its competition played by the middle of
    // the month (so the award's season had long begun when the month was decided): its
    // winner is decided on the first of the next month and kept in that month's place.
    QV_SHORT_DATE month;
    month.set_date(1, start.get_month(), start.get_year(), 0);
    // The loop normally ends at the break. The bound of 1200 months, a hundred years, only makes
    // sure that it ends.
    for (int32_t steps = 0; steps < 1200; ++steps) {
        QV_SHORT_DATE next;
        // From December, month 11, the remainder gives 0 and the year goes up by one.
        next.set_date(1, (month.get_month() + 1) % 12, uint16_t(month.get_year() + (month.get_month() == 11 ? 1 : 0)),
                      0);
        // A decision of the first of April is looked at from the 9th on, when its seven days of
        // grace are over.
        if (!next.add_days(award_grace_days).is_before(today))
            break;
        // If the game began on the 10th, that month's first lies before the start and the month is
        // passed over. Decisions 330 days back or more are passed over too, since a newer winner
        // may soon stand in their place.
        const bool whole = !month.is_before(start) && today.get_approx_days_since(next) < place_kept_days;
        const AWARD_PERSON &place = monthly.places[next.get_month()];
        // The range is the 1st to the 15th, both included, hence the 1 taken off.
        if (whole && was_played(monthly.award->comp, month, month.add_days(month_play_days - 1)) &&
            !undue_days.count({monthly.award, next.get_value()})) {
            if (!place.person)
                fail("the monthly award " + describe_named(monthly.award) + " has no winner for " + date_text(month));
            else
                check_winner_line(place, *monthly.award, person_history_kinds::month_award, next.get_month(), -1,
                                  "the winner for " + date_text(month));
        }
        month = next;
    }
}

void PEOPLE_WATCH::check_week_award(const MONTH_AWARD_DATA &weekly, const QV_SHORT_DATE &start,
                                    const QV_SHORT_DATE &today)
{
    // Each Monday whose week before it, and the week before that, saw the competition play
    // (so the award's season had begun a week before): the week's winner is kept in the
    // place of the Monday's month.
    QV_SHORT_DATE day = start.add_days(14);
    // Begins two weeks in because both weeks before a Monday are asked about. It goes day by day
    // and picks out the Mondays; 4000 steps are close to eleven years.
    for (int32_t steps = 0; steps < 4000 && day.is_before(today); ++steps, day = day.add_days(1)) {
        if (day.get_day_of_week() != monday || today.get_approx_days_since(day) >= place_kept_days)
            continue;
        // For Monday the 15th these are the 8th to the 14th and the 1st to the 7th.
        if (!was_played(weekly.award->comp, day.subtract_days(7), day.subtract_days(1)) ||
            !was_played(weekly.award->comp, day.subtract_days(14), day.subtract_days(8)) ||
            undue_days.count({weekly.award, day.get_value()}))
            continue;
        // All Mondays of a month share this place, so it shows the month's latest winner, and the
        // history line looked for carries the month and not the week.
        const AWARD_PERSON &place = weekly.places[day.get_month()];
        if (!place.person)
            fail("the weekly award " + describe_named(weekly.award) + " has no winner for the week to " +
                 date_text(day));
        else
            check_winner_line(place, *weekly.award, person_history_kinds::month_award, day.get_month(), -1,
                              "the winner of the week to " + date_text(day));
    }
}

// Judges each recorded season of one competition award. A team award is read from the places in
// its own data, which hold one decision, while a yearly award is read from the year history, which
// goes back over earlier seasons.
void PEOPLE_WATCH::check_season_award(AWARD_MANAGER &awards, const AWARD_DATA &data, const QV_SHORT_DATE &start,
                                      const QV_SHORT_DATE &today)
{
    // Each season of the competition that ended in the run, having been played in it: its
    // first three (a season's team: its eleven) are named on the day it ended, each with
    // his line, and each played the season for one of its teams.
    AWARD &award = *data.award;
    const auto *team_data = dynamic_cast<const TEAM_AWARD_DATA *>(&data);
    const auto *year_data = dynamic_cast<const YEAR_AWARD_DATA *>(&data);
    const auto found_seasons = ended_seasons.find(award.comp->get_id());
    // An award of another data type has neither places nor a year history to read, and a
    // competition with no recorded season end has nothing to judge.
    if ((!team_data && !year_data) || found_seasons == ended_seasons.end())
        return;
    const std::vector<ENDED_SEASON> &seasons = found_seasons->second;
    for (size_t s = 0; s < seasons.size(); ++s) {
        const ENDED_SEASON &ended = seasons[s];
        if (ended.day.is_before(start) || ended.teams.empty())
            continue;
        const int32_t year = ended.day.get_year();
        const std::string season = describe_named(&award) + " of " + std::to_string(year);
        // A winner played in the season or was in one of its squads as it ended, or his
        // team when his record was made, or his club's now, played it: one who came to its
        // club in the season was listed with the one he left. The teams alone do not tell:
        // his record names the side he was on at his first match, his youth or reserve side
        // when his club fielded him from it, and by the look the market may have sold him,
        // ended his loan or let him go.
        const auto check_played = [&](const PERSON *winner, const TEAM_BASE *listed, const std::string &what) {
            const DATABASE *database = get_database();
            if (!winner || !database || is_gone(*database, winner))
                return;
            const TEAM_BASE *now = winner->get_club_team();
            // One of three is enough: his id among the season's players, the team listed with his
            // award, or his present team among the season's sides.
            if (ended.players.count(winner->get_unique_id()) || (listed && ended.teams.count(listed->get_unique_id())) ||
                (now && ended.teams.count(now->get_unique_id())))
                return;
            fail(what + " " + describe(winner) + " of the award " + season + " played for none of its teams");
        };
        if (team_data) {
            // The places keep only the last decision's team.
            if (s + 1 != seasons.size() || today.get_approx_days_since(ended.day) >= place_kept_days)
                continue;
            // Every one of the eleven places has to be filled. An empty one is reported and the
            // rest are still checked.
            for (int32_t p = 0; p < team_places; ++p) {
                const AWARD_PERSON &place = team_data->places[p];
                const std::string what = "the player in place " + std::to_string(p) + " of " + std::to_string(year);
                if (!place.person) {
                    fail("the team award " + season + " has no player in place " + std::to_string(p));
                    continue;
                }
                check_winner_line(place, award, person_history_kinds::team_award, year, -1, what);
                check_played(place.person, place.team, what);
            }
            continue;
        }
        // Without the history, or with no slot in it for the award, there is no list to search.
        if (!awards.get_year_history() || data.history_slot < 0) {
            fail("the season award " + season + " has no winners");
            continue;
        }
        // Two seasons may end in one year (a league moving its season to the calendar
        // year): their records carry the same year, the later season's last.
        int32_t later_same_year = 0;
        // The comparison adds 1 for each later season that ended in the same year.
        for (size_t t = s + 1; t < seasons.size(); ++t)
            later_same_year += seasons[t].day.get_year() == year;
        // The list is made for this call and freed with the pointer, so what is found in it may be
        // used only within this round of the loop.
        std::unique_ptr<HISTORY_ENTRY_LIST<YEAR_AWARD_HISTORY>> years(awards.get_year_award_history_list(&award));
        const YEAR_AWARD_HISTORY *found = nullptr;
        // Searched from the newest record back. If two seasons ended in 2003, the earlier has
        // later_same_year at 1: the last record of 2003 is passed and the one before it is taken.
        for (int32_t i = years ? years->get_count() - 1 : -1; i >= 0 && !found; --i) {
            if (!years->get(i) || years->get(i)->year != year)
                continue;
            if (later_same_year == 0)
                found = years->get(i);
            --later_same_year;
        }
        // A winner in first place is required. Second and third may be empty, as both checks below
        // return at once for a null person.
        if (!found || !found->entries[0].person) {
            fail("the season award " + season + " has no winners");
            continue;
        }
        for (int32_t p = 0; p < YEAR_AWARD_HISTORY::places; ++p) {
            const YEAR_AWARD_HISTORY_ENTRY &entry = found->entries[p];
            // check_winner_line takes an AWARD_PERSON but reads only its person, so a temporary
            // one carries the history entry to it.
            AWARD_PERSON placed;
            placed.person = entry.person;
            const std::string what = "place " + std::to_string(p + 1) + " of " + std::to_string(year);
            check_winner_line(placed, award, person_history_kinds::year_award, year, p + 1, what);
            check_played(entry.person, entry.team, what);
        }
    }
}

// Collects every table row marked as champion and compares it with the last look; a row that is
// new was decided in between. The first look only stores what it finds, since the run cannot tell
// when those titles were won.
void PEOPLE_WATCH::check_titles(const DATABASE &database, const QV_SHORT_DATE &today)
{
    if (!get_person_record_manager()) {
        const std::string line = "title lines not checked: no person record process is registered";
        if (skipped_once.insert(line).second)
            skipped.push_back(line);
        return;
    }
    // A title is told apart by competition, stage, group and team. The group is -1 for a league
    // that is one table.
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> now;
    std::vector<std::pair<ACTUAL_COMP *, TEAM *>> decided;
    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    for (int32_t i = 0; comps && i < comps->get_count(); ++i) {
        auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
        for (int32_t s = 0; comp && s < comp->get_stage_list_count(); ++s) {
            std::vector<std::pair<int32_t, const LEAGUE_STAGE *>> tables;
            STAGE *stage = comp->get_stage(s);
            if (auto *groups = dynamic_cast<GROUP_STAGE *>(stage)) {
                for (int32_t g = 0; g < groups->get_group_count(); ++g)
                    tables.emplace_back(g, groups->get_group(g));
            } else if (auto *league = dynamic_cast<LEAGUE_STAGE *>(stage)) {
                tables.emplace_back(-1, league);
            }
            for (const auto &[group, table] : tables)
                for (int32_t r = 0; table && r < table->get_team_count(); ++r) {
                    const LEAGUE_TEAM *row = table->get_row(r);
                    if (!row || !row->team || !(row->flags & (row_flags::champion | row_flags::minor_champion)))
                        continue;
                    const auto key = std::make_tuple(comp->get_id(), s, group, row->team->get_unique_id());
                    now.insert(key);
                    if (champions_looked && !champions.count(key))
                        decided.emplace_back(comp, row->team);
                }
        }
    }
    // A team plays at most one league match a day: as many as the days since the last look
    // may have come after the title was decided.
    const int32_t days = std::max(1, int32_t(today.get_approx_days_since(champions_day)));
    // champions_day still holds the date of the last look here, the earliest date the new title
    // lines may carry.
    for (const auto &[comp, team] : decided)
        check_title_lines(*comp, *team, champions_day, days);
    // Replaced as a whole, so a mark taken away for a new season drops out, and the same team's
    // next title counts as new.
    champions = std::move(now);
    champions_looked = true;
    champions_day = today;
}

// Expects a title line from every player of the champion's club who surely played enough league
// matches. The line must name this team and league and be no older than the last look.
void PEOPLE_WATCH::check_title_lines(ACTUAL_COMP &league, TEAM &team, const QV_SHORT_DATE &since, int32_t days)
{
    // Only the champion of his own active league, which keeps statistics of him, takes the
    // title's lines.
    CLUB *club = team.get_club();
    COMP_STATS *stats = league.get_comp_stats();
    const TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(&team, false) : nullptr;
    if (!club || !entry || !league.is_active(true) || team.get_division() != &league)
        return;
    ++titles_checked;
    // The cast drops the fraction: 38 games give 12.54 and so 12. With one day since the last
    // look, 13 appearances may have been 12 when the title fell and are let pass; from 14 on the
    // line is required.
    const int32_t threshold = int32_t(entry->games * title_share);
    const PERSON *manager = team.get_manager();
    // All sides of the club are searched, since someone who played for the champion may be listed
    // in another of its teams.
    for (int32_t t = 0; t < club->get_team_count(); ++t) {
        auto *side = dynamic_cast<TEAM *>(club->get_team(t));
        for (int32_t p = 0; side && p < side->get_players().get_count(); ++p) {
            PERSON *person = side->get_players().get(p).get();
            const ACTUAL_PERSON *real = PERSON::as_actual_person(person);
            // The manager is left out even if he is also in the list of players.
            if (!real || person->is_virtual() || person == manager)
                continue;
            const PERSON_COMP_STATS *played = stats->get_person_stats(person, false);
            if (!played || played->appearances - days <= threshold)
                continue;
            std::unique_ptr<DEL_ARRAY<PERSON_HISTORY *, int32_t>> lines(real->get_history_list());
            bool found = false;
            for (int32_t l = 0; lines && l < lines->get_count() && !found; ++l) {
                const PERSON_HISTORY *line = lines->get(l);
                // The date keeps out lines of earlier titles, which would match the same team and
                // league.
                found = line && line->kind == person_history_kinds::league_champions && line->team_a == &team &&
                        line->comp == &league && !QV_SHORT_DATE(line->date).is_before(since);
            }
            if (!found)
                fail("the champion " + describe_named(&team) + " of " + describe_named(&league) + " decided by " +
                     date_text(since.add_days(int16_t(days))) + ": the player " + describe(person) + ", in " +
                     std::to_string(played->appearances) + " of its " + std::to_string(entry->games) +
                     " league matches, has no title line");
        }
    }
}

// To be called once the run is over. Titles come first because a title decided since the last new
// day has not been looked at yet. The world check then also repeats the award checks with
// everything recorded so far.
void PEOPLE_WATCH::finish()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    check_titles(*database, QV_SHORT_DATE(database->get_current_date()));
    check_world(*database);
    // The youth teams of the associations whose intakes were seen, as the run leaves them:
    // a figure to read, as a small club's squad review may move its whole intake up.
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    for (const auto &[index, sides] : count_youth_sides(*database)) {
        const auto *nation = nations && index < nations->get_count()
                                 ? dynamic_cast<const NATION *>(nations->get_record(index))
                                 : nullptr;
        const char *code = nation ? nation->three_letter_code.get_text() : nullptr;
        // Only nations with at least one stored season get a closing figure, so nations whose
        // season start the run never compared are left out.
        if (!code || !*code || !first_season.count(code))
            continue;
        final_youth_sides[code] = sides;
    }
    // Season start days came and no intake made anyone: the world's youth has dried up.
    if (days_checked > 0 && players_made == 0)
        fail("no youth player was made on the " + std::to_string(days_checked) + " season start days checked");
}

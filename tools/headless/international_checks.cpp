/*
 * Follows a simulated game's international competitions day by day and judges at the end whether
 * they were held as a fixed list of expectations says. Each day watch_day_start hands the running
 * competitions to look, which stores what it finds under competition and season year, and then
 * compares the nations' ranking with the last one read. News found on one day is dated to the day
 * before. finish belongs after the last watched day: it closes the watch and sets the stored notes
 * and the competitions' histories against the constructor's lists, with check_finals judging the
 * entrants of final tournaments. Negative day numbers stand for things not seen yet.
 */
#include "tools/headless/international_checks.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_date.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"
#include "rules/inter_finals.h"
#include "rules/inter_qualifiers.h"
#include "rules/national_tournaments.h"
#include "rules/wc_comps.h"
#include "rules/wc_zones.h"
#include "rules/wwclub_comps.h"
#include "tools/headless/comp_lookups.h"
#include "tools/headless/season_report.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

namespace ids = inter_comp_ids;
namespace reasons = national_tournaments::reasons;

// Months are numbered from zero, so 5 is June and 11 is December; date_text adds one before it
// prints a month.
constexpr int32_t june = 5;
constexpr int32_t december = 11;
constexpr int32_t wednesday = 4;
// The World Cup's zones, and the one whose fourth stage is the inter-zone play-off.
const int32_t zone_ids[] = {wc_comp_ids::africa,  wc_comp_ids::asia,    wc_comp_ids::concacaf,
                            wc_comp_ids::europe,  wc_comp_ids::oceania, wc_comp_ids::south_america};
// The play-off is read from this zone's edition: check_finals looks among its qualifying sides for
// one from the North American continent.
constexpr int32_t playoff_zone = wc_comp_ids::asia;
constexpr int8_t playoff_stage = 3;
// The World Cup of 2006: its host and each continent's direct places; the inter-zone
// play-off's winner takes one more for Asia or North and Central America.
constexpr int32_t world_cup_host = 771;
// The places add up to 30. The play-off's winner and the host's side bring that to the 32 entrants
// the constructor lists for this tournament.
const std::map<int32_t, int32_t> world_cup_places = {
    {national_tournaments::continents::africa, 5},        {national_tournaments::continents::asia, 4},
    {national_tournaments::continents::north_america, 3}, {national_tournaments::continents::europe, 13},
    {national_tournaments::continents::oceania, 1},       {national_tournaments::continents::south_america, 4}};
// The European qualifying's first edition opens with the real fixtures of its groups.
constexpr uint16_t real_fixtures_edition = 2002;
constexpr int32_t europe_groups = 10;
// The intercontinental club match is played each December of these years.
constexpr uint16_t first_club_match = 2002;
constexpr uint16_t last_club_match = 2005;

// Day numbers count from 1 January 2000; a short date steps at most 32767 days from it.
QV_SHORT_DATE epoch()
{
    return QV_SHORT_DATE(1, 0, 2000, 0);
}

// Turns a day number back into a date, the reverse of day_number: 0 is 1 January 2000 and 366 is 1
// January 2001. The "not seen" value -1 would come out as a real date in 1999, so callers have to
// test for it first.
QV_SHORT_DATE date_of(int64_t day)
{
    return epoch().add_days(static_cast<int16_t>(day));
}

std::string date_text(int64_t day)
{
    // Days not seen yet are held as -1, and messages may print them, so they must not reach
    // date_of.
    if (day < 0)
        return "never";
    const QV_SHORT_DATE date = date_of(day);
    char text[32];
    std::snprintf(text, sizeof(text), "%02d/%02d/%04d", static_cast<int>(date.get_day_of_month()),
                  static_cast<int>(date.get_month() + 1), static_cast<int>(date.get_year()));
    return text;
}

std::string text(int64_t value)
{
    return std::to_string(value);
}

std::string edition_text(int32_t comp_id, uint16_t year)
{
    const ACTUAL_COMP *comp = running(comp_id);
    std::string name = comp ? utf8(comp->get_long_name().get_text()) : std::string();
    // A competition that is not running has no name to read, so the message falls back on its
    // number and still tells which one is meant.
    if (name.empty())
        name = "competition " + text(comp_id);
    return name + " " + text(year) + " (" + text(comp_id) + ")";
}

// A null team becomes -1, which later code relies on: finish takes a winner below zero as no
// winner and removes -1 from the entrants it counts.
int32_t team_id(const TEAM_BASE *team)
{
    return team ? team->get_unique_id() : -1;
}

} // namespace

// Fills the lists that finish works through. An entry of required says whether the edition must
// also have a winner in its history. An entry of finals_lists gives the number of entrants and the
// qualifying competition that feeds the tournament.
INTERNATIONAL_WATCH::INTERNATIONAL_WATCH()
{
    required = {{ids::confederations_cup, 2003, true},
                {ids::confederations_cup, 2005, true},
                {ids::africa_nations_cup, 2004, true},
                {ids::africa_nations_cup, 2006, true},
                {ids::gold_cup, 2004, true},
                {ids::gold_cup, 2006, true},
                {ids::euro_champ, 2004, true},
                {ids::asia_nations_cup, 2004, true},
                {ids::oceania_nations_cup, 2004, true},
                {ids::copa_america, 2004, true},
                {ids::olympics, 2004, true},
                {inter_qualifier_ids::africa_qualifying, 2002, false},
                {inter_qualifier_ids::africa_qualifying, 2004, false},
                {inter_qualifier_ids::europe_qualifying, 2002, false},
                {inter_qualifier_ids::asia_qualifying, 2003, false},
                {wc_comp_ids::world_cup, 2006, true}};
    for (const int32_t zone : zone_ids)
        required.push_back({zone, 2004, false});
    never_held = {{wc_comp_ids::world_cup, 2002}, {ids::copa_america, 2005}, {ids::copa_america, 2006}};
    under_way = {{ids::oceania_nations_cup, 2006}, {inter_qualifier_ids::europe_qualifying, 2006}};
    // The World Cup's 0 is no competition's number here: it tells check_finals to gather the
    // qualifiers from all six zones instead of from one qualifying competition.
    finals_lists = {{ids::africa_nations_cup, 2004, 16, inter_qualifier_ids::africa_qualifying},
                    {ids::africa_nations_cup, 2006, 16, inter_qualifier_ids::africa_qualifying},
                    {ids::euro_champ, 2004, 16, inter_qualifier_ids::europe_qualifying},
                    {ids::asia_nations_cup, 2004, 16, inter_qualifier_ids::asia_qualifying},
                    {wc_comp_ids::world_cup, 2006, 32, 0}};
    // The club match is in none of the lists above, because finish judges it by date, so it is
    // added by hand. The set drops repeats: a competition required for two years is still looked
    // at once a day.
    std::set<int32_t> ids_watched = {wwclub_comp_ids::intercontinental_cup};
    for (const EDITION &edition : required)
        ids_watched.insert(edition.comp_id);
    for (const auto &[id, year] : never_held)
        ids_watched.insert(id);
    for (const auto &[id, year] : under_way)
        ids_watched.insert(id);
    watched.assign(ids_watched.begin(), ids_watched.end());
}

int64_t INTERNATIONAL_WATCH::day_number(const QV_SHORT_DATE &date)
{
    return date.get_days_since(epoch());
}

// Gives the day number of the month's ranking update, or -1 for June, which has none. For January
// 2000 the 15th is day 14, a Saturday; the nearest Wednesday is three days earlier, so the result
// is day 11, the 12th.
int64_t INTERNATIONAL_WATCH::ranking_update_day(int32_t month, uint16_t year)
{
    if (month == june)
        return -1;
    const QV_SHORT_DATE fifteenth(15, month, year, 0);
    // Days from the 15th to the nearest Wednesday: never more than three either way.
    int32_t offset = wednesday - fifteenth.get_day_of_week();
    // The plain difference can point to the Wednesday on the far side of the week. A difference of
    // 4 becomes -3, the nearer one.
    if (offset > 3)
        offset -= 7;
    if (offset < -3)
        offset += 7;
    return day_number(fifteenth) + offset;
}

// Takes the day's notes once. Further calls on the same date return early unless the database
// object has changed, and nothing is noted after finish has run.
void INTERNATIONAL_WATCH::watch_day_start()
{
    const DATABASE *database = get_database();
    if (!database || finished)
        return;
    const int64_t today = day_number(QV_SHORT_DATE(database->get_current_date()));
    if (seen_database != database) {
        // A game made or loaded afresh: its ranking is read from the start.
        seen_database = database;
        // An empty ranking makes look_at_ranking store the next reading without comparing it.
        // Otherwise the jump from one game's ranking to another's would count as an update. The
        // notes on competitions are kept.
        ranking.clear();
    } else if (today == last_day) {
        return;
    }
    if (first_day < 0)
        first_day = today;
    last_day = today;
    ++days_watched;
    // A competition with no running instance is passed over for the day; its earlier notes stay as
    // they are.
    for (const int32_t id : watched)
        if (ACTUAL_COMP *comp = running(id))
            look(*comp, today);
    look_at_ranking(*database, today);
}

// Updates the notes of the edition now running and of the one last closed. The day of building,
// the day of completion and the recorded winner are each set once, while the sets of sides gain
// members from day to day.
void INTERNATIONAL_WATCH::look(ACTUAL_COMP &comp, int64_t today)
{
    const int32_t id = comp.get_unique_id();
    const uint16_t year = comp.get_season_year();
    // This creates the entry even when nothing has been built yet. An entry's existence therefore
    // proves nothing, and later checks test built, complete or recorded instead.
    SEEN &seen = editions[{id, year}];
    // Remembers name and continent by team number, so that finish can still describe sides whose
    // stages are no longer there to be read. The first name seen is kept; the continent is
    // refreshed, with -1 when it is unknown.
    auto keep_team = [this](const TEAM *team) {
        if (!team)
            return;
        const NATION *nation = team->get_nation();
        const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
        continent_of[team->get_unique_id()] = continent ? continent->get_unique_id() : -1;
        if (!names.count(team->get_unique_id()))
            names[team->get_unique_id()] = team_name(team);
    };
    // The negative built day lets this block run once per edition. The entrants are thus a picture
    // of the list at the draw, and later changes to that list do not alter what check_finals
    // judges.
    if (comp.get_stage_list_count() > 0 && seen.built < 0) {
        // What the draw took: the list is read on the day after its stages were built.
        seen.built = today - 1;
        if (id == inter_qualifier_ids::europe_qualifying && year == real_fixtures_edition)
            check_real_fixtures(comp);
        const auto &list = comp.get_qualified_teams();
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (const COMP_QUALIFIED_TEAM *entry = list.get(i)) {
                seen.entrants.emplace_back(team_id(entry->team), entry->kind);
                keep_team(entry->team);
            }
        // These are the numbers of nations, not of teams; check_finals compares them with the
        // nation of the side entered as host.
        if (const HOST_COMP_CHOICE *hosts = comp.get_host_choice(false)) {
            if (hosts->host)
                seen.hosts.push_back(hosts->host->get_unique_id());
            if (hosts->co_host)
                seen.hosts.push_back(hosts->co_host->get_unique_id());
        }
    }
    // Stages are read again each day because tables and cup entries change as matches are played.
    // The sets absorb the repeats.
    for (int32_t s = 0; s < comp.get_stage_list_count(); ++s) {
        STAGE *stage = comp.get_stage(s);
        if (!stage || stage->is_virtual())
            continue;
        // Shared by the single league table and by each table of a group stage, so both count
        // sides and qualifiers by the same rule.
        auto read_table = [&](const LEAGUE_STAGE &table) {
            for (int32_t r = 0; r < table.get_team_count(); ++r) {
                const LEAGUE_TEAM *row = table.get_row(r);
                if (!row || !row->team)
                    continue;
                keep_team(row->team);
                seen.teams.insert(row->team->get_unique_id());
                if (row->fate == row_fates::qualified)
                    seen.qualifying.insert(row->team->get_unique_id());
            }
        };
        if (auto *groups = dynamic_cast<GROUP_STAGE *>(stage)) {
            for (int32_t g = 0; g < groups->get_group_count(); ++g)
                if (const LEAGUE_STAGE *table = groups->get_group(g))
                    read_table(*table);
        } else if (auto *table = dynamic_cast<LEAGUE_STAGE *>(stage)) {
            read_table(*table);
        } else if (auto *cup = dynamic_cast<CUP_STAGE *>(stage)) {
            // Rounds are counted from zero, so in a cup of four rounds the last one is round 3.
            const int32_t last_round = cup->get_round_count(false) - 1;
            for (int32_t e = 0; e < cup->get_entry_count(); ++e) {
                const CUP_TEAM_ENTRY *entry = cup->get_entry(e);
                if (!entry || !entry->team)
                    continue;
                keep_team(entry->team);
                seen.teams.insert(entry->team->get_unique_id());
                // The lookup below fills in code, and only 0 is accepted. Starting from 2 keeps an
                // entry from passing if the lookup leaves it alone. The call must stay to the left
                // of the test for 0, since && evaluates its operands in that order.
                uint8_t code = 2;
                if (entry->final_place != 255 && cup->find_last_round_of_team(entry->team, code) == last_round &&
                    code == 0)
                    seen.qualifying.insert(entry->team->get_unique_id());
            }
        }
    }
    if (comp.is_complete_flag() && seen.complete < 0)
        seen.complete = today - 1;
    // The history's current record is the last season closed: it names the winner.
    if (const COMP_HISTORY *record = comp.get_history(); record && record->year > 0) {
        // The closed season can be an earlier one than the season now running, so it gets its own
        // entry. That entry may have a winner but no built or complete day, for instance when the
        // season ended before the watch began.
        SEEN &closed = editions[{id, static_cast<uint16_t>(record->year)}];
        if (!closed.recorded) {
            closed.recorded = true;
            closed.winner = team_id(record->teams[COMP_HISTORY::winner]);
            closed.runner_up = team_id(record->teams[COMP_HISTORY::runner_up]);
            closed.winner_name = team_name(record->teams[COMP_HISTORY::winner]);
        }
    }
}

// Detects an update by comparing whole readings of the ranking, not by being told of one. Each
// reading is flattened into one list of numbers, and any difference from the reading before counts
// as an update.
void INTERNATIONAL_WATCH::look_at_ranking(const DATABASE &database, int64_t today)
{
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    if (!nations)
        return;
    std::vector<int32_t> now;
    std::vector<int32_t> positions;
    bool results = false;
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
        if (!nation || !nation->get_continent())
            continue;
        results = results || nation->get_ranking_results().get_count() > 0;
        now.push_back(nation->ranking_position);
        now.push_back(nation->ranking_points);
        auto &history = nation->get_ranking_history();
        // The length goes in ahead of the values, so histories of different lengths cannot blend
        // into the next nation's numbers. Position 3, 700 points and a history of 5 and 4 give 3,
        // 700, 2, 5, 4.
        now.push_back(history.get_count());
        for (int32_t h = 0; h < history.get_count(); ++h)
            now.push_back(history.get(h));
        positions.push_back(nation->ranking_position);
    }
    // An update rates only the nations with results: until the game's first full
    // international none has any, and an update then changes nothing to be seen.
    if (results && results_day < 0)
        results_day = today - 1;
    // The first reading has nothing to be compared with and serves only as the starting point.
    const bool first = ranking.empty();
    if (!first && now != ranking) {
        // The update fell during the day before.
        ranking_updates.push_back(today - 1);
        // Sorted, the positions must run 1, 2, 3 and so on without gap or tie. With 1, 2, 2, 4 the
        // third place holds 2, and that is reported.
        std::sort(positions.begin(), positions.end());
        for (size_t i = 0; i < positions.size(); ++i)
            if (positions[i] != static_cast<int32_t>(i + 1)) {
                fail("the ranking of " + date_text(today - 1) + " numbers its " + text(positions.size()) +
                     " nations with position " + text(positions[i]) + " at place " + text(i + 1));
                // One wrong number usually shifts those after it, so one message per update is
                // enough.
                break;
            }
    }
    ranking = std::move(now);
}

// Looks up each listed match in the competition's calendar and counts those found. look calls it
// when it first sees the edition's stages. Without a competition manager it returns and leaves
// both counts untouched.
void INTERNATIONAL_WATCH::check_real_fixtures(const ACTUAL_COMP &comp)
{
    COMP_MANAGER *manager = get_comp_manager();
    if (!manager)
        return;
    const std::string what = edition_text(comp.get_unique_id(), comp.get_season_year());
    int32_t found = 0;
    int32_t real = 0;
    for (int32_t group = 0; group < europe_groups; ++group) {
        int32_t count = 0;
        const INTER_EURO_CHAMP_QUAL::REAL_MATCH *matches = INTER_EURO_CHAMP_QUAL::get_real_matches(group, count);
        for (int32_t i = 0; matches && i < count; ++i) {
            const INTER_EURO_CHAMP_QUAL::REAL_MATCH &match = matches[i];
            ++real;
            const QV_SHORT_DATE day(match.day, match.month, match.year, 0);
            // The search covers slots 0 to 95 of the match's own day and this competition alone.
            // The list belongs to the caller, so the unique_ptr frees it before the next match is
            // looked up.
            const std::unique_ptr<FIXTURE_LIST> list(manager->collect_fixtures(
                make_slot_date(day, 0), make_slot_date(day, 95), false, &comp, nullptr, false, -1, -1));
            bool there = false;
            for (int32_t f = 0; list && f < list->get_count(); ++f) {
                const FIXTURE *fixture = list->get(f);
                // Home side, away side and kick-off time must all agree in one fixture; the same
                // pair at another time does not count.
                there = there || (fixture && team_id(fixture->home_team) == match.home_id &&
                                  team_id(fixture->away_team) == match.away_id &&
                                  fixture->date.get_time_code() == match.hhmm);
            }
            if (there)
                ++found;
            else
                fail(what + ": the real fixture of group " + text(group + 1) + " on " + date_text(day_number(day)) +
                     ", " + text(match.home_id) + " against " + text(match.away_id) + ", is not in its calendar");
        }
    }
    real_fixtures = real;
    real_fixtures_found = found;
}

// Returns null when the edition has no entry. A non-null result may still be an edition with
// nothing built, so callers check its days as well.
const INTERNATIONAL_WATCH::SEEN *INTERNATIONAL_WATCH::find(int32_t comp_id, uint16_t year) const
{
    const auto found = editions.find({comp_id, year});
    return found == editions.end() ? nullptr : &found->second;
}

// Finds the latest earlier edition that was seen to finish. With Africa's qualifying of 2002 and
// 2004 both complete, the finals of 2004 get the 2002 edition and those of 2006 get the 2004 one.
// The last match wins, which depends on editions being walked in ascending order of year.
const INTERNATIONAL_WATCH::SEEN *INTERNATIONAL_WATCH::last_completed_before(int32_t comp_id, uint16_t year) const
{
    const SEEN *last = nullptr;
    for (const auto &[key, seen] : editions)
        if (key.first == comp_id && key.second < year && seen.complete >= 0)
            last = &seen;
    return last;
}

// Checks that each entrant of a final tournament has a right to the reason it was entered for, and
// for the World Cup also the share of each continent. It draws on editions other than its own, so
// it runs from finish, when all of them have been noted.
void INTERNATIONAL_WATCH::check_finals(const FINALS &finals)
{
    const std::string what = edition_text(finals.comp_id, finals.year);
    const SEEN *seen = find(finals.comp_id, finals.year);
    if (!seen || seen->built < 0) {
        fail(what + ": its stages were never built, so its entrants were never drawn");
        return;
    }
    ++finals_checked;
    if (static_cast<int32_t>(seen->entrants.size()) != finals.entrants)
        fail(what + ": " + text(seen->entrants.size()) + " entrants drawn, not " + text(finals.entrants));
    std::set<int32_t> once;
    // The qualifiers' sources: the qualifying edition that ended before the finals, or
    // every zone's edition of the cycle.
    std::vector<const SEEN *> sources;
    if (finals.qualifying_id != 0) {
        sources.push_back(last_completed_before(finals.qualifying_id, finals.year));
    } else {
        for (const int32_t zone : zone_ids)
            sources.push_back(last_completed_before(zone, finals.year));
    }
    // The holders: last edition's winners or runners-up.
    const SEEN *last = nullptr;
    // This asks for a recorded winner, not for a watched completion, so an edition known only from
    // the competition's history can supply the holders.
    for (const auto &[key, edition] : editions)
        if (key.first == finals.comp_id && key.second < finals.year && edition.recorded)
            last = &edition;
    std::map<int32_t, int32_t> by_continent;
    int32_t hosts = 0;
    int32_t by_reason[4] = {};
    for (const auto &[team, reason] : seen->entrants) {
        const std::string side = names.count(team) ? names.at(team) + " (" + text(team) + ")" : "team " + text(team);
        if (!once.insert(team).second)
            fail(what + ": " + side + " is entered twice");
        // The tally has four slots; a reason of 4 or more is left out here and reported by the
        // default case below.
        if (reason < 4)
            ++by_reason[reason];
        switch (reason) {
        case reasons::host: {
            ++hosts;
            const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
            const auto *record = teams ? dynamic_cast<const TEAM *>(teams->find_by_id(team)) : nullptr;
            const NATION *nation = record ? record->get_nation() : nullptr;
            // Three things must hold: the side belongs to a nation, that nation is one of the
            // hosts noted at the draw, and the side is the nation's first team. A team number not
            // found in the table fails at the first of them.
            if (!nation || std::find(seen->hosts.begin(), seen->hosts.end(), nation->get_unique_id()) == seen->hosts.end() ||
                national_tournaments::first_team_of(nation) != record)
                fail(what + ": " + side + " is entered as host but is no host nation's first side");
            break;
        }
        case reasons::holders:
            if (!last || (team != last->winner && team != last->runner_up))
                fail(what + ": " + side + " is entered as holders but won no final of the edition before");
            break;
        case reasons::qualified: {
            // The lambda copies team into entrant because a structured binding cannot be captured
            // by name before C++20. A source is null when no earlier edition was completed, and it
            // then vouches for nobody.
            const bool found = std::any_of(sources.begin(), sources.end(), [entrant = team](const SEEN *source) {
                return source && source->qualifying.count(entrant);
            });
            if (!found)
                fail(what + ": " + side + " is entered as qualified but no qualifying stage gave it that fate");
            const auto continent = continent_of.find(team);
            ++by_continent[continent == continent_of.end() ? -1 : continent->second];
            break;
        }
        default:
            fail(what + ": " + side + " is entered for reason " + text(reason));
            break;
        }
    }
    // This summary is added even when checks above have failed, so the report shows the draw
    // beside its failures.
    completed.push_back(what + ": drawn " + date_text(seen->built) + " with " + text(seen->entrants.size()) +
                        " entrants: " + text(by_reason[reasons::host]) + " hosts, " +
                        text(by_reason[reasons::holders]) + " holders, " + text(by_reason[reasons::qualified]) +
                        " qualified");
    if (finals.comp_id != wc_comp_ids::world_cup)
        return;
    // The World Cup: the host's side, each continent's direct places and the inter-zone
    // play-off's winner.
    if (seen->hosts != std::vector<int32_t>{world_cup_host} || hosts != 1)
        fail(what + ": " + text(hosts) + " sides entered as hosts, not host " + text(world_cup_host) + "'s alone");
    // The zones' editions carry a year two before the finals: for 2006 this is Asia's edition of
    // 2004, which the constructor also requires.
    const SEEN *playoff = find(playoff_zone, static_cast<uint16_t>(finals.year - 2));
    int32_t playoff_winner = -1;
    std::map<int32_t, int32_t> expected = world_cup_places;
    // With no such edition the loop runs over an empty set. The conditional yields a temporary
    // copy, which the range-for keeps alive until the loop ends.
    for (const int32_t team : playoff ? playoff->qualifying : std::set<int32_t>()) {
        const auto continent = continent_of.find(team);
        if (continent != continent_of.end() && continent->second == national_tournaments::continents::north_america)
            playoff_winner = team;
    }
    // The play-off's winner is Asia's when no North or Central American side won it.
    if (playoff_winner >= 0)
        ++expected[national_tournaments::continents::north_america];
    else
        ++expected[national_tournaments::continents::asia];
    // The maps must agree in their keys as well as their counts. A continent with no qualifier, or
    // a side of unknown continent counted under -1, is enough to fail.
    if (by_continent != expected) {
        std::string counts;
        for (const auto &[continent, count] : by_continent)
            counts += (counts.empty() ? "" : ", ") + std::string("continent ") + text(continent) + " " + text(count);
        fail(what + ": the qualifiers by continent are " + counts + ", not the zones' places and the play-off's winner");
    }
}

// Draws up the verdict, once: the flag set here makes later calls return and also stops
// watch_day_start.
void INTERNATIONAL_WATCH::finish()
{
    if (finished)
        return;
    finished = true;
    // With nothing watched, every expectation below would fail for the same reason, so one message
    // stands for them all.
    if (first_day < 0) {
        fail("no day of a game was watched");
        return;
    }
    // Every competition's history as the game keeps it, read once.
    std::map<std::pair<int32_t, uint16_t>, int32_t> history;
    for (const int32_t id : watched) {
        const ACTUAL_COMP *comp = running(id);
        // The history list is owned here and freed at the end of each pass, so only years and
        // winners' numbers are copied out of it.
        std::unique_ptr<COMP_HISTORY_LIST> list(comp ? comp->get_history_list() : nullptr);
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            if (const COMP_HISTORY *record = list->get(i))
                history[{id, static_cast<uint16_t>(record->year)}] = team_id(record->teams[COMP_HISTORY::winner]);
    }

    for (const EDITION &edition : required) {
        const std::string what = edition_text(edition.comp_id, edition.year);
        const SEEN *seen = find(edition.comp_id, edition.year);
        if (!seen || seen->complete < 0) {
            fail(what + ": not completed" + (seen && seen->built >= 0 ? " (built " + date_text(seen->built) + ")" : ""));
            continue;
        }
        std::string line = what + ": complete " + date_text(seen->complete) + ", " + text(seen->teams.size()) + " sides";
        if (edition.comp_id == inter_qualifier_ids::europe_qualifying && edition.year == real_fixtures_edition)
            line += ", " + text(real_fixtures_found) + " of its " + text(real_fixtures) + " real fixtures in";
        if (edition.has_winner) {
            const auto recorded = history.find({edition.comp_id, edition.year});
            if (recorded == history.end() || recorded->second < 0) {
                fail(what + ": no winner in the competition's history");
            } else if (!seen->teams.count(recorded->second)) {
                // The history and the watched stages are separate sources. A winner that appeared
                // in no stage seen during the run means that the two disagree.
                fail(what + ": the history's winner " + text(recorded->second) + " played no stage of it");
            } else {
                const auto name = names.find(recorded->second);
                line += ", won by " + (name == names.end() ? "team " + text(recorded->second) : name->second);
            }
        }
        completed.push_back(line);
    }
    for (const auto &[id, year] : never_held) {
        const SEEN *seen = find(id, year);
        // An entry by itself does not mean that the edition was held, since look makes one for
        // whatever season year the competition shows. Built stages, a completion or a line in the
        // history do.
        if ((seen && (seen->built >= 0 || seen->complete >= 0)) || history.count({id, year}))
            fail(edition_text(id, year) + ": held, though the calendar has no such edition");
    }
    for (const auto &[id, year] : under_way) {
        ACTUAL_COMP *comp = running(id);
        const std::string what = edition_text(id, year);
        if (!comp || comp->get_season_year() != year || comp->is_complete_flag()) {
            fail(what + ": not under way at the end");
            continue;
        }
        // Entrants are gathered from the stages seen, the qualified list and the team list, as an
        // edition still under way may have filled only some of these. The set counts a side found
        // in several of them once.
        std::set<int32_t> entrants = find(id, year) ? find(id, year)->teams : std::set<int32_t>();
        for (int32_t i = 0; i < comp->get_qualified_teams().get_count(); ++i)
            entrants.insert(team_id(comp->get_qualified_teams().get(i)->team));
        for (int32_t i = 0; i < comp->get_team_list().get_count(); ++i)
            entrants.insert(team_id(comp->get_team_list().get(i)));
        entrants.erase(-1);
        if (entrants.empty())
            fail(what + ": under way with no entrants");
        else
            completed.push_back(what + ": under way, " + text(comp->get_stage_list_count()) + " stages, " +
                                text(entrants.size()) + " entrants");
    }
    for (const FINALS &finals : finals_lists)
        check_finals(finals);

    // The intercontinental club match of each December.
    for (uint16_t year = first_club_match; year <= last_club_match; ++year) {
        bool played = false;
        // The match is matched to a year by the date it was completed, not by its edition's season
        // year. Completion is dated to the day before it is noticed, so a match seen as complete
        // on 1 January still counts for December.
        for (const auto &[key, seen] : editions)
            if (key.first == wwclub_comp_ids::intercontinental_cup && seen.complete >= 0 && !played) {
                const QV_SHORT_DATE day = date_of(seen.complete);
                played = day.get_year() == year && day.get_month() == december && !seen.teams.empty();
                if (played)
                    completed.push_back(edition_text(key.first, key.second) + ": played " + date_text(seen.complete) +
                                        (seen.recorded ? ", won by " + seen.winner_name : std::string()));
            }
        if (!played)
            fail(edition_text(wwclub_comp_ids::intercontinental_cup, year) + ": not played in December " + text(year));
    }

    // The ranking's updates: the Wednesday nearest each 15th but June's, none else, each
    // seen once the nations have results. An update on the last day watched is seen the
    // day after, beyond the run.
    std::vector<int64_t> update_days;
    const QV_SHORT_DATE first = date_of(first_day);
    const QV_SHORT_DATE last = date_of(last_day);
    for (int32_t year = first.get_year(); year <= last.get_year(); ++year)
        for (int32_t month = 0; month < 12; ++month) {
            const int64_t day = ranking_update_day(month, static_cast<uint16_t>(year));
            // The lower bound also drops June's -1, since first_day is not negative here.
            if (day >= first_day && day < last_day)
                update_days.push_back(day);
        }
    std::vector<int64_t> missed;
    std::vector<int64_t> extra;
    // An update on results_day itself is not demanded, only those after it. The binary search
    // needs ranking_updates in ascending order, which holds as long as the watched days move
    // forward.
    for (const int64_t day : update_days)
        if (results_day >= 0 && day > results_day &&
            !std::binary_search(ranking_updates.begin(), ranking_updates.end(), day))
            missed.push_back(day);
    // Both lists must be sorted for this. update_days is, because it is built month by month and
    // an update lies at most three days from the 15th.
    std::set_difference(ranking_updates.begin(), ranking_updates.end(), update_days.begin(), update_days.end(),
                        std::back_inserter(extra));
    if (results_day < 0)
        fail("no nation had a ranking result: no full international was played");
    if (!missed.empty() || !extra.empty()) {
        std::string days;
        for (const int64_t day : missed)
            days += " " + date_text(day) + " missed";
        for (const int64_t day : extra)
            days += " " + date_text(day) + " unexpected";
        fail("the ranking was updated on " + text(ranking_updates.size()) + " days, not on each Wednesday nearest "
             "the 15th after the first results of " + date_text(results_day) + ":" + days);
    }
}

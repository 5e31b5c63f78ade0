/*
 * Turns a match into lasting scouting entries for the players of one club. process_match picks the
 * club's side, finds or makes a report for each actual player listed there, and adds an entry of
 * score, figures, flags and minutes to it. Totals and averages are worked out from those entries
 * on request. Packing writes a club with its reports and their entries nested in order, and
 * unpacking reads them back in the same order; both need a current database for the references.
 * Unpacking adds to the lists already there, so it should start on an empty object.
 */
#include "database/persons/person_report.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/manager_fog.h"
#include "match/match_stats.h"

#include <algorithm>
#include <memory>

namespace {

// Ignores the case of the letters A to Z only.
bool format_is(const char *format, const char *name)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (; *format && *name; ++format, ++name)
        if (lower(*format) != lower(*name))
            return false;
    // The loop stops where either text ends, so this is true only when both end together: "SHORT"
    // matches "short", while "shor" does not.
    return *format == *name;
}

uint8_t minutes_between(int32_t from, int32_t to)
{
    // The result must fit a byte: 63 to 90 gives 27, a leaving minute before the entering one
    // gives 0, and anything above 255 gives 255.
    return static_cast<uint8_t>(std::clamp(to - from, 0, 255));
}

// The minutes on the pitch and the appearance flags of one entry of the side.
void set_minutes(SHORT_MATCH_PLAYER_STATS &entry, const MATCH_PLAYER_STATS &player, int32_t place)
{
    using S = SHORT_MATCH_PLAYER_STATS;
    // Places 0-10 are the starting eleven, whose time runs from minute 0. In the match figures a
    // minute of 0 means the event did not happen.
    int32_t from = 0;
    if (place < 11) {
        entry.appearance_flags |= S::started;
    } else if (player.minute_brought_on != 0) {
        entry.appearance_flags |= S::came_on;
        from = player.minute_brought_on;
    } else {
        // An unused substitute gets no minutes and no flag from here, but his entry is still
        // logged by the caller.
        entry.minutes_played = 0;
        return;
    }
    // The third leaving minute wins over the first, the first over the second.
    if (player.minute_sent_off != 0) {
        entry.appearance_flags |= S::left_third;
        entry.minutes_played = minutes_between(from, player.minute_sent_off);
    } else if (player.minute_taken_off != 0) {
        entry.appearance_flags |= S::left_first;
        // Taken off at 70, a starter gets 70 minutes and a substitute who came on at 60 gets 10.
        entry.minutes_played = minutes_between(from, player.minute_taken_off);
    } else if (player.minute_injured != 0) {
        entry.appearance_flags |= S::left_second;
        entry.minutes_played = minutes_between(from, player.minute_injured);
    } else if (place < 11) {
        // A starter without a leaving minute gets a flat 90; the length of the match is not
        // consulted.
        entry.minutes_played = 90;
    } else {
        // A substitute on past the ninetieth minute played in extra time.
        entry.minutes_played = minutes_between(from, from > 90 ? 120 : 90);
        // On at 90 gives 90 - 90 = 0, raised to 1 so that a man who came on differs from an unused
        // one. On at 95 gives 120 - 95 = 25.
        if (entry.minutes_played == 0)
            entry.minutes_played = 1;
    }
}

void copy_figures(SHORT_MATCH_PLAYER_STATS &entry, const MATCH_PLAYER_STATS &player,
                  const MATCH_TEAM_STATS &side)
{
    entry.goals = player.goals;
    entry.assists = player.assists;
    entry.goals_conceded = player.goals_conceded;
    entry.yellow_cards = player.yellow_cards;
    entry.red_cards = player.red_cards;
    // The score is the side's, not the player's, so all entries made from one side of a match hold
    // the same two numbers.
    entry.team_goals = side.goals_for;
    entry.opponent_goals = side.goals_against;
    entry.rating = player.rating;
    entry.pass_attempts = player.pass_attempts;
    entry.passes_completed = player.passes_completed;
    entry.key_passes = player.key_passes;
    entry.tackles_attempted = player.tackles_attempted;
    entry.tackles_won = player.tackles_won;
    entry.key_tackles = player.key_tackles;
    entry.headers_attempted = player.headers_attempted;
    entry.headers_won = player.headers_won;
    entry.key_headers = player.key_headers;
    // Some figures change name on the way: interceptions become extra_count, runs_past_opponent
    // dribbles, and offsides misc_count.
    entry.extra_count = player.interceptions;
    entry.dribbles = player.runs_past_opponent;
    entry.shots = player.shots;
    entry.shots_on_target = player.shots_on_target;
    entry.fouls_made = player.fouls_made;
    entry.fouls_against = player.fouls_against;
    entry.misc_count = player.offsides;
    entry.penalties = player.penalties_taken;
    entry.penalties_scored = player.penalties_scored;
}

} // namespace

void SHORT_MATCH_PLAYER_STATS::get_text(RAW_STRING &output, const char *format) const
{
    output.clear();
    // A null or empty format counts as "short"; an unknown one leaves the output empty.
    if (format && *format && !format_is(format, "short"))
        return;
    RAW_STRING score;
    fixture.get_score_text(score);
    RAW_STRING result;
    // Only the goals are compared, so level goals read as a draw.
    if (fixture.goals_for > fixture.goals_against)
        result.translate("win over<COMMENT - as in 'Rovers 2-1 win over United'>", 0);
    else if (fixture.goals_for < fixture.goals_against)
        result.translate("defeat by<COMMENT - as in 'Rovers 3-1 defeat by United'>", 0);
    else
        result.translate("draw against<COMMENT - as in 'Rovers 1-1 draw against United'>", 0);
    output = "<%team#1-short> <%string#1> <%string#2> <%team#2-short>";
    // The pattern has to be in place before the inserts fill it. Teams and strings are numbered
    // apart, so number 1 is both the first team and the score.
    output.insert_client(1, fixture.team);
    output.insert_client(2, fixture.opponent);
    output.insert_string(1, score);
    output.insert_string(2, result);
}

bool SHORT_MATCH_PLAYER_STATS::pack(DATA_STREAM &s) const
{
    // This order is the stored form and must match the pointer list in unpack name for name. The
    // assertion catches a changed number of fields but not two that swapped places.
    const uint8_t bytes[] = {
        appearance_flags, minutes_played,    goals,         assists,       goals_conceded,
        yellow_cards,     red_cards,         rating,        pass_attempts, passes_completed,
        key_passes,       tackles_attempted, tackles_won,   key_tackles,   headers_attempted,
        headers_won,      key_headers,       extra_count,   dribbles,      shots,
        shots_on_target,  fouls_made,        fouls_against, misc_count,    penalties,
        penalties_scored, team_goals,        opponent_goals};
    static_assert(sizeof(bytes) == 28);
    return fixture.pack(s) && s.write_bytes(bytes, sizeof(bytes));
}

bool SHORT_MATCH_PLAYER_STATS::unpack(DATA_STREAM &s)
{
    uint8_t *const fields[] = {
        &appearance_flags, &minutes_played,    &goals,         &assists,       &goals_conceded,
        &yellow_cards,     &red_cards,         &rating,        &pass_attempts, &passes_completed,
        &key_passes,       &tackles_attempted, &tackles_won,   &key_tackles,   &headers_attempted,
        &headers_won,      &key_headers,       &extra_count,   &dribbles,      &shots,
        &shots_on_target,  &fouls_made,        &fouls_against, &misc_count,    &penalties,
        &penalties_scored, &team_goals,        &opponent_goals};
    uint8_t bytes[28];
    static_assert(sizeof(fields) / sizeof(fields[0]) == sizeof(bytes));
    // The bytes go through a buffer, so a short read leaves the figures as they were, though the
    // fixture may have changed by then.
    if (!fixture.unpack(s) || !s.read_bytes(bytes, sizeof(bytes)))
        return false;
    for (size_t i = 0; i < sizeof(bytes); ++i)
        *fields[i] = bytes[i];
    return true;
}

uint16_t PERSON_REPORT::get_total_goals() const
{
    uint16_t total = 0;
    // The sum is cut to 16 bits at each step and wraps past 65535. A report without entries gives
    // 0.
    for (int32_t i = 0; i < match_entries.get_count(); ++i)
        total = static_cast<uint16_t>(total + match_entries.get(i)->goals);
    return total;
}

uint16_t PERSON_REPORT::get_total_assists() const
{
    uint16_t total = 0;
    for (int32_t i = 0; i < match_entries.get_count(); ++i)
        total = static_cast<uint16_t>(total + match_entries.get(i)->assists);
    return total;
}

uint16_t PERSON_REPORT::get_total_conceded() const
{
    uint16_t total = 0;
    // Sums the player's own goals_conceded, not the opponent_goals held in the same entry.
    for (int32_t i = 0; i < match_entries.get_count(); ++i)
        total = static_cast<uint16_t>(total + match_entries.get(i)->goals_conceded);
    return total;
}

double PERSON_REPORT::get_average_rating() const
{
    const int32_t count = match_entries.get_count();
    // Keeps the division below from dividing by zero.
    if (count == 0)
        return 0.0;
    uint16_t total = 0;
    for (int32_t i = 0; i < count; ++i)
        total = static_cast<uint16_t>(total + match_entries.get(i)->rating);
    // Each entry counts, even one with no minutes. The cast keeps the fraction: ratings 7 and 8
    // give 15 / 2 = 7.5.
    return static_cast<double>(total) / count;
}

void PERSON_REPORT::copy_entries(const PERSON_REPORT &other)
{
    // New entries are made instead of sharing pointers, and they join those already here. The
    // other report must not be this one, since the loop rereads a count that each add raises.
    for (int32_t i = 0; i < other.match_entries.get_count(); ++i)
        match_entries.add(new SHORT_MATCH_PLAYER_STATS(*other.match_entries.get(i)));
}

bool PERSON_REPORT::pack(DATA_STREAM &s) const
{
    const DATABASE *database = get_database();
    // Without a database the call fails before anything is written. The count goes ahead of the
    // entries because unpack needs it to know how many to read.
    if (!database || !database->write_person_reference(person, s, 0) ||
        !s.write_short(match_entries.get_count()))
        return false;
    for (int32_t i = 0; i < match_entries.get_count(); ++i)
        if (!match_entries.get(i)->pack(s))
            return false;
    return true;
}

bool PERSON_REPORT::unpack(DATA_STREAM &s)
{
    DATABASE *database = get_database();
    int16_t count = 0;
    if (!database || !database->read_person_reference(person, s) || !s.read_short(count) || count < 0)
        return false;
    // Entries are made one at a time as their bytes arrive, so a count the stream cannot
    // hold ends at the first missing entry with nothing made for the rest.
    for (int16_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<SHORT_MATCH_PLAYER_STATS>();
        if (!entry->unpack(s))
            return false;
        // Until release the entry is freed if its unpack fails; afterwards it is the list's.
        // Entries added before a failure stay in the report.
        match_entries.add(entry.release());
    }
    return true;
}

PERSON_REPORT *SCOUTED_CLUB::find_report(PERSON *person, bool create)
{
    if (!person)
        return nullptr;
    // Persons are matched by pointer. Making reports through this method keeps them to one per
    // person.
    for (int32_t i = 0; i < reports.get_count(); ++i)
        if (reports.get(i)->person == person)
            return reports.get(i);
    if (!create)
        return nullptr;
    // The list holds the new report; the caller gets a pointer to work with, not one to delete.
    auto *report = new PERSON_REPORT(person);
    reports.add(report);
    return report;
}

bool SCOUTED_CLUB::process_match(const MATCH_STATS *stats)
{
    if (!stats)
        return false;
    if (!club) {
        report_error(true, "SCOUTED_CLUB::process_match - Scouting club match, but no club set.", 0);
        return false;
    }
    const RESULT &result = stats->result;
    if (!result.home_team && !result.away_team) {
        report_error(true, "SCOUTED_CLUB::process_match - No fixture in match stats.", 0);
        return false;
    }
    // A match between two sides of the club is logged for the away side.
    int32_t side = -1;
    // The number is also the place in the sides array of the match figures: 1 away, 0 home.
    if (result.away_team && result.away_team->get_club() == club)
        side = 1;
    else if (result.home_team && result.home_team->get_club() == club)
        side = 0;
    // The club took no part in the match: a plain false, without the error report that the
    // unusable cases around it make.
    if (side < 0)
        return false;
    const MATCH_TEAM_STATS &team_stats = stats->sides[side];
    if (team_stats.team_index < 0) {
        report_error(true, "SCOUTED_CLUB::process_match - No team stats for team index.", 0);
        return false;
    }
    TEAM_BASE *team = side == 1 ? result.away_team : result.home_team;
    // The manager stays null unless a human manages the club. Then known is null too, and the loop
    // fills reports without calling scout_person.
    PERSON *manager = nullptr;
    if (club->is_human_managed(false))
        manager = club->get_manager();
    const FOG_OF_WAR *fog = get_fog_of_war();
    MANAGER_FOG *known = fog && manager ? fog->get_manager_fog(manager) : nullptr;
    for (int32_t place = 0; place < MATCH_TEAM_STATS::player_count; ++place) {
        const MATCH_PLAYER_STATS &player = team_stats.players[place];
        PERSON *person = find_person_at(player.person);
        // Places without an actual player are passed over. find_report with create set answers
        // null only for a null person, so the report is used below without a check.
        if (!PERSON::as_actual_player(person))
            continue;
        PERSON_REPORT *report = find_report(person, true);
        // This runs for unused substitutes as well, since it comes before the minutes are looked
        // at.
        if (known)
            known->scout_person(person, manager);
        auto entry = std::make_unique<SHORT_MATCH_PLAYER_STATS>();
        result.get_short_fixture(team, entry->fixture);
        copy_figures(*entry, player, team_stats);
        // This assigns the flags, while set_minutes adds its own to them, so the order matters:
        // the other way round would wipe out the started and leaving flags.
        entry->appearance_flags = team->get_kind() == 1 ? SHORT_MATCH_PLAYER_STATS::reserves : 0;
        set_minutes(*entry, player, place);
        // Nothing checks whether the match is already logged, so a second call with the same
        // figures adds a second entry for each player.
        report->match_entries.add(entry.release());
    }
    return true;
}

void SCOUTED_CLUB::copy_from(const SCOUTED_CLUB &other)
{
    // Copying onto itself would clear the reports before they could be read.
    if (&other == this)
        return;
    club = other.club;
    first_person = other.first_person;
    second_person = other.second_person;
    reports.clear(true, false);
    for (int32_t i = 0; i < other.reports.get_count(); ++i) {
        // The club and persons are shared as pointers, while reports and entries are made anew, so
        // later matches logged in one copy do not show in the other.
        auto *report = new PERSON_REPORT(other.reports.get(i)->person);
        report->copy_entries(*other.reports.get(i));
        reports.add(report);
    }
}

bool SCOUTED_CLUB::pack(DATA_STREAM &s) const
{
    const DATABASE *database = get_database();
    // The club, the two persons and the report count go out in the order unpack expects; each
    // report then writes its own person and entries.
    if (!database || !DATABASE::write_club_reference(club, s) ||
        !database->write_person_reference(first_person, s, 0) ||
        !database->write_person_reference(second_person, s, 0) || !s.write_short(reports.get_count()))
        return false;
    for (int32_t i = 0; i < reports.get_count(); ++i)
        if (!reports.get(i)->pack(s))
            return false;
    return true;
}

bool SCOUTED_CLUB::unpack(DATA_STREAM &s)
{
    DATABASE *database = get_database();
    int16_t count = 0;
    // The references are read straight into the members, so a failure partway leaves this object
    // partly filled. A negative count is refused.
    if (!database || !database->read_club_reference(club, s) ||
        !database->read_person_reference(first_person, s) ||
        !database->read_person_reference(second_person, s) || !s.read_short(count) || count < 0)
        return false;
    for (int16_t i = 0; i < count; ++i) {
        auto report = std::make_unique<PERSON_REPORT>();
        // A report that breaks off is freed whole, with the entries it had read, while reports
        // completed before it stay in the list.
        if (!report->unpack(s))
            return false;
        reports.add(report.release());
    }
    return true;
}

// The fixture panels' texts, built on the screen side from a client fixture. Every text is
// a key of the language table.

#include "managers/client_records/client_fixture.h"

#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "managers/weather_manager.h"

namespace {

namespace flags_of = client_fixture_flags;
namespace tie = client_tie_rules;

// A stage name record the competitions keep for a second leg; only then do away goals mean
// anything.
constexpr int32_t second_leg_stage_name = 4;

// Null means either an empty side or an entry without a team, so callers test the result before
// they name the team in a text.
TEAM_BASE *first_of(const CLIENT_FIXTURE::TEAM_ARRAY &side)
{
    return side.get_count() > 0 ? side.get(0)->team : nullptr;
}

// Appends the line, after a newline unless the output is still empty.
void add_line(RAW_STRING &out, const RAW_STRING &line)
{
    if (!out.is_empty())
        out.append_char('\n');
    out.append(line);
}

// The team is put into the separate line before that line joins the output, so place 1 is filled
// in this line only and not among the lines already there. Without a team the translated key is
// added as it is.
void add_key(RAW_STRING &out, const char *key, const TEAM_BASE *team = nullptr)
{
    RAW_STRING line;
    line.translate(key, 0);
    if (team)
        line.insert_client(1, team);
    add_line(out, line);
}

// A tie rule that follows another reads "still level".
const char *after(int32_t counter, const char *still, const char *first)
{
    // Any counter other than zero means a tie rule has already been listed, so its exact value
    // does not matter.
    return counter != 0 ? still : first;
}

} // namespace

bool CLIENT_FIXTURE::get_aggregate_text(RAW_STRING &out) const
{
    TEAM_BASE *home_team = first_of(home);
    TEAM_BASE *away_team = first_of(away);
    // Tested before the output is cleared, so on false the caller's string keeps its old content.
    if (!home_team || !away_team || !(flags & flags_of::aggregate))
        return false;
    out.clear();
    // tie_rules2 arrives with the details section, so that flag is tested before the bit is
    // trusted. In a best of three the two aggregate bytes hold markers for a won game, not goals.
    if ((flags & flags_of::details) && (tie_rules2 & tie::best_of_three)) {
        const bool home_won_one = home_aggregate == carried_values::won_one;
        const bool away_won_one = away_aggregate == carried_values::won_one;
        if (home_won_one && away_won_one) {
            out.translate("1-1 in best of three games", 0);
        } else if (home_won_one || away_won_one) {
            out.translate("<%team#1-short> lead 1-0 in best of three games", 0);
            out.insert_client(1, home_won_one ? home_team : away_team);
        } else {
            out.translate("Best of three games to be played", 0);
        }
        return true;
    }
    // Reread as signed, so a byte of 255 compares as -1, below 0, rather than as a huge score.
    const auto a = static_cast<int8_t>(home_aggregate);
    const auto b = static_cast<int8_t>(away_aggregate);
    if (a == b) {
        out.translate("<%number#1>-<%number#2> on aggregate", 0);
    } else if (a > b) {
        out.translate("<%team#1-short> lead <%number#1>-<%number#2> on aggregate", 0);
        out.insert_client(1, home_team);
    } else {
        // The two number places are swapped in this key so that the leader's goals come first.
        // With home 1 and away 3, place 1 is still 1 and place 2 is 3, and the text reads "lead
        // 3-1".
        out.translate("<%team#1-short> lead <%number#2>-<%number#1> on aggregate", 0);
        out.insert_client(1, away_team);
    }
    // Number 1 is the home value and number 2 the away value for all three keys above; the key
    // alone decides the order shown.
    out.insert_number(1, a);
    out.insert_number(2, b);
    return true;
}

// Lists the squad rules, then the tie rules in the order they would be applied, then the
// substitution rule, one per line. It answers true even without the details section, leaving the
// string empty, so a caller cannot take true to mean there is text.
bool CLIENT_FIXTURE::get_rules_text(RAW_STRING &out) const
{
    out.clear();
    if (!(flags & flags_of::details))
        return true;
    if (rules.get_count() == 0)
        add_key(out, "No player restrictions");
    for (int32_t i = 0; i < rules.get_count(); ++i) {
        RAW_STRING line;
        // A rule that gives no description adds no line, so no blank line appears.
        if (rules.get_rule(i)->get_description(line, nullptr, -1))
            add_line(out, line);
    }
    // Counts the tie rules listed so far, so that each later one can choose its wording through
    // after(). The blocks below therefore have to stay in the order of play.
    int32_t counter = 0;
    const STAGE_NAME *third = name.stage_names[2];
    // The third stage name may be unset, so the pointer is tested before its id is read. Outside a
    // second leg the away goals bits are passed over and do not raise the counter.
    if (third && third->get_unique_id() == second_leg_stage_name) {
        if (tie_rules & tie::away_goals) {
            add_key(out, "Away goals used if scores are level after ninety minutes");
            counter = 1;
        }
        if (tie_rules & tie::away_goals_after_extra_time) {
            add_key(out, "Away goals used if scores are level after extra time");
            ++counter;
        }
    }
    // Golden goal only changes the wording of this line; without the extra time bit it adds
    // nothing. Rules of 0x3 give extra time and then penalties if "still level", while 0x2 alone
    // gives penalties "after ninety minutes".
    if (tie_rules & tie::extra_time) {
        add_key(out, (tie_rules & tie::golden_goal)
                         ? "Golden goal extra time played if scores are level after ninety minutes"
                         : "Extra time played if scores are level after ninety minutes");
        ++counter;
    }
    if (tie_rules & tie::penalties) {
        add_key(out, after(counter, "Penalty shoot-out if scores are still level",
                           "Penalty shoot-out if scores are level after ninety minutes"));
        ++counter;
    }
    if (tie_rules & tie::us_shoot_out) {
        add_key(out, after(counter, "US-style shoot-out if scores are still level",
                           "US-style shoot-out if scores are level after ninety minutes"));
        ++counter;
    }
    // The replay bit is in tie_rules2; the same value in tie_rules means away goals.
    if (tie_rules2 & tie::replay) {
        add_key(out, after(counter, "Match replayed if scores are still level",
                           "Match replayed if scores are level after ninety minutes"));
        ++counter;
    }
    // The smaller seeding or league position wins; on equal values the away side does.
    const TEAM_BASE *winner = home_rank < away_rank ? first_of(home) : first_of(away);
    // At most one of these two lines is added, and seeding goes first when both bits are set. Both
    // use the same pair of ranks: home 3 and away 5 name the home team. The counter is not raised,
    // as no tie rule follows.
    if (tie_rules & tie::higher_seeding)
        add_key(out,
                after(counter, "<%team#1-short> win if scores are still level, due to higher seeding",
                      "<%team#1-short> win if scores are level after ninety minutes, due to higher seeding"),
                winner);
    else if (tie_rules & tie::higher_league_position)
        add_key(out,
                after(counter,
                      "<%team#1-short> win if scores are still level, due their higher league position",
                      "<%team#1-short> win if scores are level after ninety minutes, due their higher league "
                      "position"),
                winner);
    RAW_STRING substitutes;
    // Both tests are needed: an empty text passed on to add_line would leave a trailing newline.
    if (get_substitution_rule_text(static_cast<int8_t>(sub_rule), substitutes) && !substitutes.is_empty())
        add_line(out, substitutes);
    return true;
}

bool CLIENT_FIXTURE::get_team_news(RAW_STRING &title, RAW_STRING &news, TEAM_BASE *team,
                                   const SQUAD_AVAILABILITY_REPORT &report) const
{
    if (!team || !(flags & flags_of::details))
        return false;
    SQUAD_AVAILABILITY_REPORT::TEXT_LIST lines;
    // The lines are collected before title and news are touched, so a report with nothing to say
    // answers false and leaves both strings as they were.
    report.get_team_news(lines);
    if (lines.get_count() == 0)
        return false;
    title.clear();
    title.translate("<%team#1-short> News", 0);
    title.insert_client(1, team);
    news.clear();
    for (int32_t i = 0; i < lines.get_count(); ++i)
        add_line(news, *lines.get(i));
    return true;
}

bool CLIENT_FIXTURE::get_home_news(RAW_STRING &title, RAW_STRING &news) const
{
    // Team and report have to come from the same side; get_team_news cannot tell a mismatch and
    // would print one team's news under the other's name.
    return get_team_news(title, news, first_of(home), home_availability);
}

bool CLIENT_FIXTURE::get_away_news(RAW_STRING &title, RAW_STRING &news) const
{
    return get_team_news(title, news, first_of(away), away_availability);
}

bool CLIENT_FIXTURE::get_odds_text(RAW_STRING &out) const
{
    TEAM_BASE *home_team = first_of(home);
    TEAM_BASE *away_team = first_of(away);
    // Odds are given only between two first teams. A strength of exactly zero, which is also the
    // value before the details are read, counts as no odds.
    if (!(flags & flags_of::details) || !home_team || !away_team ||
        home_team->get_kind() != TEAM_BASE::first_team || away_team->get_kind() != TEAM_BASE::first_team ||
        strength == 0)
        return false;
    RAW_STRING odds[3];
    get_match_odds_texts(strength, odds[0], odds[1], odds[2]);
    out.clear();
    // The whole literal is the lookup key, including the words after the dashes and the double
    // spaces, so any edit to it asks for a different entry of the language table.
    out.translate("<%team#1-short>: <%string#1 - home team odds>  Draw: <%string#2 - draw odds>  "
                  "<%team#2-short>: <%string#3 - away team odds>",
                  0);
    out.insert_client(1, home_team);
    out.insert_client(2, away_team);
    // Places count from 1 and the array from 0: odds[0] is home, odds[1] the draw, odds[2] away.
    // String places are numbered apart from team places, so both kinds have a 1 and a 2.
    for (int16_t i = 0; i < 3; ++i)
        out.insert_string(static_cast<int16_t>(i + 1), odds[i]);
    return true;
}

bool CLIENT_FIXTURE::get_lineup_text(RAW_STRING &out, bool home_side) const
{
    if (!(flags & flags_of::line_ups))
        return false;
    out.clear();
    const PERSON_LIST &players = home_side ? home_players : away_players;
    const BYTE_LIST &ratings = home_side ? home_ratings : away_ratings;
    const int32_t first_sub = home_side ? home_first_sub : away_first_sub;
    const int32_t count = players.get_count();
    for (int32_t i = 0; i < count; ++i) {
        // first_sub is the index of the first substitute. With 14 players and first_sub 11, player
        // 10 ends in a full stop, "Subs: " comes before player 11, and player 13 closes the list.
        // With -1 neither this test nor the one below is met, and all players form one list.
        if (i == first_sub) {
            RAW_STRING subs;
            subs.translate("Subs: ", 0);
            out.append(subs);
        }
        RAW_STRING entry;
        if (i == first_sub - 1)
            entry.translate("<%person#1>(<%number#1>). ", 0);
        else if (i == count - 1)
            entry.translate("<%person#1>(<%number#1>).", 0);
        else
            entry.translate("<%person#1>(<%number#1>), ", 0);
        entry.insert_client(1, players.get(i));
        // Ratings pair with players by index; where the ratings list is shorter, 0 is shown
        // instead of reading past its end.
        entry.insert_number(1, i < ratings.get_count() ? ratings.get(i) : 0);
        out.append(entry);
    }
    return true;
}

bool CLIENT_FIXTURE::get_scorers_text(RAW_STRING &out, bool home_side) const
{
    if (!(flags & flags_of::line_ups))
        return false;
    out.clear();
    const PERSON_LIST &scorers = home_side ? home_scorers : away_scorers;
    const BYTE_LIST &goals = home_side ? home_goal_counts : away_goal_counts;
    // False means the line-ups were not sent, while "None" with true means they were and nobody on
    // this side scored.
    if (scorers.get_count() == 0) {
        out.translate("None", 0);
        return true;
    }
    for (int32_t i = 0; i < scorers.get_count(); ++i) {
        const bool last = i == scorers.get_count() - 1;
        // A scorer without a count is taken to have one goal. Only two or more are shown: two
        // goals add "(2)" after the name, one leaves the bare name.
        const int32_t count = i < goals.get_count() ? goals.get(i) : 1;
        RAW_STRING entry;
        if (count >= 2)
            entry.translate(last ? "<%person#1>(<%number#1>)." : "<%person#1>(<%number#1>), ", 0);
        else
            entry.translate(last ? "<%person#1>." : "<%person#1>, ", 0);
        entry.insert_client(1, scorers.get(i));
        // Inserted under the same condition that chose the key, since the keys for a single goal
        // have no number place.
        if (count >= 2)
            entry.insert_number(1, count);
        out.append(entry);
    }
    return true;
}

bool CLIENT_FIXTURE::get_players_off_text(RAW_STRING &out, bool home_side) const
{
    if (!(flags & flags_of::line_ups))
        return false;
    out.clear();
    const PERSON_LIST &off = home_side ? home_off : away_off;
    if (off.get_count() == 0) {
        out.translate("None", 0);
        return true;
    }
    for (int32_t i = 0; i < off.get_count(); ++i) {
        RAW_STRING entry;
        // With one player the first is also the last, so the text is the name and a full stop.
        entry.translate(i == off.get_count() - 1 ? "<%person#1>." : "<%person#1>, ", 0);
        entry.insert_client(1, off.get(i));
        out.append(entry);
    }
    return true;
}

bool CLIENT_FIXTURE::get_attendance_text(RAW_STRING &out) const
{
    // Attendance is the last value of the line-ups section, so this flag vouches for it; a crowd
    // of 0 is still shown as a number.
    if (!(flags & flags_of::line_ups))
        return false;
    out.clear();
    out.translate("<%number#1>", 0);
    out.insert_number(1, attendance);
    return true;
}

bool CLIENT_FIXTURE::get_weather_text(RAW_STRING &out) const
{
    // Answers true on every path, with either a forecast or "Unknown". The date limit is
    // exclusive: if today is the 1st, a match on the 21st can have a forecast and one on the 22nd
    // cannot.
    out.clear();
    const DATABASE *database = get_database();
    const WEATHER_MANAGER *weather_manager = get_weather_manager();
    // The forecast reaches three weeks ahead; beyond it, or without the bytes, nothing is
    // known.
    if (!(flags & flags_of::weather) || !database || !weather_manager ||
        date.get_value() >= database->get_current_date().add_days(21).get_value()) {
        out.translate("Unknown", 0);
        return true;
    }
    // The four bytes are taken by position, so this order has to match the one they were written
    // in. Only temperature is signed: a byte of 253 means -3.
    WEATHER_CONDITIONS conditions;
    conditions.wind = weather[0];
    conditions.precipitation = weather[1];
    conditions.temperature = static_cast<int8_t>(weather[2]);
    conditions.snow_kind = weather[3];
    weather_manager->get_description(out, conditions);
    return true;
}

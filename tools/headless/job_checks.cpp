/*
 * Judges day by day whether clubs' managers come and go by the rules, and tallies those changes
 * for verdicts at the end of a run. watch runs check when the date has moved on from the one last
 * seen. check reads the database, the process managers and new lines of the movement trace, sets
 * today for the steps it calls, and leaves counters and day marks that later days compare against.
 * check_activity judges the totals and refreshes the figures on empty posts, so it belongs before
 * describe_summary. Broken rules end in fail, which keeps each text once.
 */
#include "tools/headless/job_checks.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_manager.h"
#include "competitions/find_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/manager_details.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/shortlists/club_shortlist.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/training/training_manager.h"
#include "managers/training/training_schedule.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"
#include "news/news_item.h"
#include "platform/host/host_clipboard.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <utility>

namespace {

// Both ends of the range are allowed: check_confidence fails a value below 0 or above 10000, not 0
// or 10000 themselves.
constexpr int16_t lowest_confidence = 0;
constexpr int16_t highest_confidence = 10000;
// A trace line longer than this is no line the process wrote.
constexpr size_t longest_line = 1000;
// The news reaches a human whose interest in the club, at ordinary importance, is at least this.
constexpr uint8_t least_interest = 1;
// The boards review their managers on this day of the week.
constexpr int32_t sunday = 1;
// Clubs left without a new manager are named up to this many.
constexpr size_t clubs_named = 20;
// A question to a human closes two days after it was asked: a club's offer of its post
// waits on his answer no longer than that, and the day it was asked on.
constexpr int32_t human_answer_days = 3;
// An offer's person has agreed its terms.
constexpr uint8_t terms_agreed = 2;
// A departure's name in the top divisions' tally when the manager resigned.
constexpr const char *resigned_text = "resigned";

// The date's month counts from 0, so one is added for print: day 5 of month 0 in 2003 becomes
// "05/01/2003". Failures and summary lines share this form.
std::string date_text(const QV_SHORT_DATE &date)
{
    // Room for the widest case: three ints of up to 11 characters, two slashes and the end mark
    // make 36 bytes.
    char text[40];
    std::snprintf(text, sizeof(text), "%02d/%02d/%04d", static_cast<int>(date.get_day_of_month()),
                  static_cast<int>(date.get_month() + 1), static_cast<int>(date.get_year()));
    return text;
}

// A club or person as the movement trace writes it, in UTF-8.
std::string trace_name(const STRING_CLIENT *client, const char *format)
{
    // The client fills place 1, which is the #1 named by both formats in use here. The result is
    // compared with trace lines character by character, so the stripping of link markup and the
    // change to UTF-8 both have to stay, or no name with markup or an accent would match.
    RAW_STRING text(format);
    text.insert_client(1, client);
    text.strip_link_markup();
    return host::convert_1252_to_utf8(text.get_text());
}

// A null club gives "none", so a failure can be worded without testing the club first. The table
// index is added because two clubs may carry the same name.
std::string club_text(const CLUB *club)
{
    return club ? "\"" + trace_name(club, "<%club#1>") + "\" (index " + std::to_string(club->get_index()) + ")"
                : "none";
}

// The same form as club_text, with "none" for no person. The index matters here because fail
// compares whole texts: two men of one name would otherwise be taken for the same failure.
std::string person_text(const PERSON *person)
{
    return person ? "\"" + trace_name(person, "<%person#1>") + "\" (index " + std::to_string(person->get_index()) + ")"
                  : "none";
}

// Null comes back for a null club and for a first team that is absent or not a TEAM; callers use
// that one test to pass over clubs they cannot judge.
TEAM *first_team_of(const CLUB *club)
{
    return club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
}

// What a club has to stand in for a manager, to judge a candidate and to look for one:
// its first team's staff by role, whether anyone judges for it, its shortlist's size and
// manager slots, and the league it plays in.
std::string staff_text(const CLUB *club)
{
    // The text is appended to a failure, so it begins with a space and an opening bracket; each
    // return below has to close that bracket.
    TEAM *team = first_team_of(club);
    if (!team)
        return " (no first team)";
    int32_t assistants = 0;
    int32_t coaches = 0;
    auto &staff = team->get_coaching_staff();
    for (int32_t i = 0; i < staff.get_count(); ++i)
        if (const PERSON *member = staff.get(i).get()) {
            // The two tests are made independently, so a job that both accept would be counted in
            // both figures.
            assistants += job_is_assistant_manager(member->get_club_job()) ? 1 : 0;
            coaches += job_is_coach(member->get_club_job()) ? 1 : 0;
        }
    // The cast only serves the call of get_scouts on a club that came in as const; nothing but the
    // count is read from it.
    auto *owner = const_cast<CLUB *>(club);
    std::string text = " (assistants " + std::to_string(assistants) + ", coaches " + std::to_string(coaches) +
                       ", physios " + std::to_string(team->get_physio_staff().get_count()) + ", scouts " +
                       std::to_string(owner->get_scouts().get_count()) + ", " +
                       (club->get_judge(false) ? "a judge" : "nobody to judge");
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    const CLUB_SHORTLIST *list = shortlists ? shortlists->get_club_shortlist(club->get_index()) : nullptr;
    int32_t manager_slots = 0;
    // The loop stops at the smaller of the list's own count and the entries really held, so a
    // count larger than the vector reads nothing past its end. With no list it does not run at
    // all.
    for (int32_t e = 0; list && e < list->count && e < static_cast<int32_t>(list->entries.size()); ++e)
        manager_slots += list->entries[static_cast<size_t>(e)].job == job_codes::manager ? 1 : 0;
    // Without transfers no club keeps a shortlist: its board gives the caretaker the post.
    if (list)
        text += ", shortlist of size " + std::to_string(list->size_class) + " with " +
                std::to_string(manager_slots) + " manager slots";
    else
        text += shortlists && !shortlists->are_transfers_enabled() ? ", no staff market without transfers"
                                                                   : ", no shortlist";
    // Where it plays now: a club outside the played leagues has no post the game fills.
    const COMP *league = club->get_division();
    // A club without a division is reported here, before the league is used for its name and its
    // state.
    if (!league)
        return text + ", in no division)";
    return text + ", in \"" + host::convert_1252_to_utf8(league->get_long_name().get_text()) + "\"" +
           (league->is_active(true) ? ")" : ", not played)");
}

// An index below 0 or past the table gives null, as does a record that is not a CLUB, so callers
// may pass an index kept from an earlier day without testing it.
CLUB *club_at(const DATABASE &database, int32_t index)
{
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    return clubs && index >= 0 && index < clubs->get_count() ? dynamic_cast<CLUB *>(clubs->get_record(index)) : nullptr;
}

// Works as club_at does. check_movement relies on the null for a negative index: a record whose
// previous_manager is below 0 names nobody and is passed over.
PERSON *person_at(const DATABASE &database, int32_t index)
{
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    return persons && index >= 0 && index < persons->get_count() ? dynamic_cast<PERSON *>(persons->get_record(index))
                                                                 : nullptr;
}

// Compares pointers, not names or indexes: the man must be the very object the registry holds.
// With no registry the answer is false.
bool is_registered(const HUMAN_NON_PLAYER *human)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h)
        if (registry->get_human(h) == human)
            return true;
    return false;
}

// "(N D.M.YYYY) text": the day and the text; false for a line of another form.
bool split_trace_line(const std::string &line, QV_SHORT_DATE &day, std::string &text)
{
    int number = 0;
    int d = 0;
    int m = 0;
    int y = 0;
    int used = 0;
    // The %n is not counted in the result of sscanf, so four fields can be read while the closing
    // bracket is missing; used then stays 0, which is why it is tested as well. For "(3 7.2.2003)
    // A SACKED B" the fields give day 7, month 2, year 2003 and used is 13, the place where "A"
    // begins.
    if (line.size() > longest_line ||
        std::sscanf(line.c_str(), "(%d %d.%d.%d) %n", &number, &d, &m, &y, &used) != 4 || used <= 0)
        return false;
    // These limits also keep the casts below free of loss: day and month fit 8 bits and the year
    // fits 16. The trace counts months from 1 and the date from 0, hence the month less one.
    if (d < 1 || d > 31 || m < 1 || m > 12 || y < 1900 || y > 3000)
        return false;
    day.set_date(static_cast<uint8_t>(d), static_cast<uint8_t>(m - 1), static_cast<uint16_t>(y), 0);
    text = line.substr(static_cast<size_t>(used));
    return true;
}

// Only day, month and year are compared, so whatever else a QV_DATE holds has no say in whether a
// news item belongs to a trace line's day.
bool same_day(const QV_DATE &date, const QV_SHORT_DATE &day)
{
    return date.get_day_of_month() == day.get_day_of_month() && date.get_month() == day.get_month() &&
           date.get_year() == day.get_year();
}

// The part of a sacking's trace line after the club: its reason.
std::string reason_text(uint8_t reason)
{
    // Cuts the game's own trace format behind its club mark, so that the wording is not kept
    // twice. A format "<%person#1> SACKED <%club#1> (BAD RESULTS)" would give " (BAD RESULTS)";
    // one without the mark is returned whole. check_movement asks whether the line ends with the
    // result.
    const std::string format = MANAGER_MANAGER::get_sacking_trace_text(reason);
    const std::string club = "<%club#1>";
    const size_t at = format.find(club);
    return at == std::string::npos ? format : format.substr(at + club.size());
}

// The reason a sacking's trace line gives, as its brackets hold it.
std::string reason_of(const std::string &text)
{
    // The search runs from the end because a club's name may hold brackets of its own. In "A
    // SACKED B (BAD RESULTS)" the mark is found at 10 and the length is 24, so 24 - 10 - 3 = 11
    // characters are taken from 12: "BAD RESULTS". A line that does not end in a bracket gives
    // "?", which is then tallied as a reason like the others.
    const size_t open = text.rfind(" (");
    return open == std::string::npos || text.empty() || text.back() != ')'
               ? "?"
               : text.substr(open + 2, text.size() - open - 3);
}

// The reasons a board gives when its team does badly on the pitch.
bool is_results_reason(const std::string &reason)
{
    // The texts must equal what reason_of cuts from a line, letter for letter. A reason not named
    // here counts as another reason in top_division_seasons and so weighs against the results in
    // check_activity.
    return reason == "BAD RESULTS" || reason == "BAD POSITION" || reason == "BAD POSITION EXPENSIVE" ||
           reason == "RELEGATION LOOMING";
}

// Takes a share, not a percentage: 0.4 is printed as "40.0 %".
std::string percent_text(double share)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f %%", share * 100);
    return text;
}

// "ENG 2002": the club's association and its league's season year.
std::string association_season(const CLUB *club, const ACTUAL_COMP *league)
{
    // A club with no nation, or one with an empty code, is put under "---". The year has to stay
    // at the end of the key, since top_division_seasons reads the season back from its last four
    // characters.
    const NATION *nation = club->get_nation();
    const char *code = nation ? nation->three_letter_code.get_text() : nullptr;
    return std::string(code && *code ? code : "---") + " " + std::to_string(league->get_season_year());
}

bool ends_with(const std::string &text, const std::string &end)
{
    // The length is compared first because the sizes are unsigned: with a longer end the
    // subtraction would wrap round to a huge position. An empty end matches any text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A team whose key is its table index: the kinds that edit one of his sides.
bool is_team_keyed(uint16_t type)
{
    // check_edits reads a session's first key as an index into the team table for these kinds
    // alone; a kind missing here is checked for its owner but not for its team.
    switch (type) {
    case edit_session_types::tactic:
    case edit_session_types::team_selection:
    case edit_session_types::set_player_squad:
    case edit_session_types::squad_selection:
    case edit_session_types::friendly:
    case edit_session_types::squad_numbers:
    case edit_session_types::cancel_friendly:
    case edit_session_types::manager_options:
        return true;
    default:
        return false;
    }
}

} // namespace

// Only the path is kept. check_movements opens the file anew at each check, so the trace need not
// exist yet when the watch is made.
JOB_WATCH::JOB_WATCH(std::string movement_trace) : movement_trace(std::move(movement_trace)) {}

// The text is compared without its date, so a failure that stands for weeks is kept once, with the
// day it was first found. A number that changes daily in the text would make a new failure each
// day, which is why the texts about waiting name the limit and not the days waited. The date is
// that of the latest check, also for failures found by check_activity.
void JOB_WATCH::fail(const char *check, const std::string &text)
{
    const std::string key = std::string(check) + ": " + text;
    for (const std::string &known : kept)
        if (known == key)
            return;
    kept.push_back(key);
    failures.push_back(key + " on " + date_text(today));
}

void JOB_WATCH::watch()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_SHORT_DATE now(database->get_current_date());
    // Further calls on a day already seen end here, so this may be called as often as the caller
    // likes within a day.
    if (seen_day && now.get_value() == last_day.get_value())
        return;
    last_day = now;
    // Taken before the mark is set on the next line; the other way round, the first day would
    // count as one to judge.
    const bool first = !seen_day;
    seen_day = true;
    // The game's first day has no day before it to judge.
    if (!first)
        check();
}

// Does not ask whether the day was checked before, so a second call on the same day repeats the
// steps. Steps that must not count a day twice, such as the Sunday reviews and the monthly
// reports, keep the day they last ran on.
void JOB_WATCH::check()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    today = QV_SHORT_DATE(database->get_current_date());
    ++checks;
    check_records(*database);
    check_managers(*database);
    // Runs before check_movements, so an appointment is held against the dismissals read at
    // earlier checks, not against those this check is about to read.
    note_appointments(*database);
    check_confidence(*database);
    // Runs before check_waiting: the sackings read here join the waiting list, and a club that
    // already has its new man by this check leaves that list at once with its wait recorded.
    check_movements(*database);
    check_humans(*database);
    check_training(*database);
    check_edits(*database);
    // Runs before check_human_spells, so an offer still open today is credited to the human's
    // spell before that step ends the spell or judges it too long.
    check_human_offers(*database);
    check_human_spells();
    check_waiting();
    check_monthly_reports();
    // A Sunday is tallied once, though a save on it checks it again.
    if (today.get_day_of_week() == sunday && today.get_value() != review_day) {
        review_day = today.get_value();
        check_reviews(*database);
    }
    // Must come after check_movements: has_new_season compares a league's year now with the year
    // noted at the previous check. Noted first, the two would be equal, and a sacking on the day
    // of the season's roll could find no club.
    note_seasons(*database);
    note_top_divisions(*database);
}

// Counts, for each association and season, the Sundays seen, the managers in post and those a
// board was able to review. check_activity later fails an association's season in which Sundays
// passed and none was reviewed.
void JOB_WATCH::check_reviews(const DATABASE &database)
{
    const MANAGER_MANAGER *jobs = get_manager_manager();
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; jobs && clubs && i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const TEAM *team = first_team_of(club);
        const auto *league = club ? dynamic_cast<const ACTUAL_COMP *>(club->get_division()) : nullptr;
        if (!team || !league || !league->is_active(true))
            continue;
        const NATION *nation = club->get_nation();
        const char *code = nation ? nation->three_letter_code.get_text() : nullptr;
        // The same key as association_season makes, such as "ENG 2002".
        REVIEWS &tally = reviews[std::string(code && *code ? code : "---") + " " +
                                 std::to_string(league->get_season_year())];
        // Each club of the association adds the same day, but a set holds it once, so its size is
        // the number of Sundays and not of club visits.
        tally.sundays.insert(today.get_value());
        PERSON *manager = team->get_appointed_manager();
        if (!manager)
            continue;
        // Grows by one per manager and Sunday: 20 managers over 3 Sundays make 60. Those passed
        // over just below stay in this figure, so reviewed may be smaller without any failure.
        ++tally.in_post;
        // The weekly review judges a manager of the club's first team in its league's
        // table, from the club's books; one just sacked waits for his successor.
        MANAGER_DETAILS *record = jobs->get_details(club);
        LEAGUE_PLACE place;
        if (!record || record->just_sacked || !record->find_league_place(place))
            continue;
        ++checks;
        if (!club->get_finance())
            fail("reviews", club_text(club) + " keeps no books, so its board cannot review " + person_text(manager));
        else if (!PERSON::as_actual_non_player(manager))
            fail("reviews", club_text(club) + " is managed by " + person_text(manager) + ", whom no board reviews");
        else
            ++tally.reviewed;
    }
}

// Judges totals, so it is meant for the end of a run; on a shorter span the medians and shares
// rest on few clubs. It also renews the figures on empty posts that describe_summary prints.
void JOB_WATCH::check_activity()
{
    for (const auto &[season, waits] : hiring_waits) {
        std::vector<int32_t> sorted = waits;
        std::sort(sorted.begin(), sorted.end());
        // The upper middle value is taken when the number is even: waits of 10, 20, 30 and 40 days
        // give index 2 and so 30. The copy is sorted because the recorded order is left as it is.
        const int32_t median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        if (median > most_median_hiring_days)
            fail("hiring", "the clubs that sacked their manager in season " + std::to_string(season) +
                               " waited a median " + std::to_string(median) + " days for a new one, more than " +
                               std::to_string(most_median_hiring_days));
    }
    for (const auto &[key, tally] : reviews)
        if (!tally.sundays.empty() && tally.reviewed == 0)
            fail("reviews", "no board of " + key + " reviewed its manager on its " +
                                std::to_string(tally.sundays.size()) + " Sundays");
    for (const auto &[season, tally] : top_division_seasons()) {
        // The share is of clubs, not of departures: a club that changed twice is in the set once.
        // With 8 of 20 clubs changed it is 0.4. No clubs gives 0 instead of a division by zero.
        const double share = tally.clubs > 0 ? static_cast<double>(tally.changed) / tally.clubs : 0;
        if (share < least_manager_changes || share > most_manager_changes)
            fail("manager changes", "the top divisions' clubs changed their manager " + percent_text(share) +
                                        " of them in season " + std::to_string(season) + ", outside " +
                                        percent_text(least_manager_changes) + "-" +
                                        percent_text(most_manager_changes));
        // A tie fails too, so a season with no sackings of either kind, 0 against 0, is reported,
        // with the name of the other reason left empty.
        if (tally.for_results <= tally.most_other)
            fail("manager changes", "the top divisions' boards sacked " + std::to_string(tally.for_results) +
                                        " managers for the results in season " + std::to_string(season) +
                                        ", not more than " + std::to_string(tally.most_other) + " for " +
                                        tally.most_other_reason);
    }
    // Has to run before the loop below, which reads the counts it fills.
    if (const DATABASE *database = get_database())
        note_posts(*database);
    // While the staff market runs a club fills an empty post from the men out of work its
    // search would weigh; without transfers it has no market to hire from.
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    // The limit is a share of the played clubs and is applied to each post by itself, not to the
    // posts together.
    if (shortlists && shortlists->are_transfers_enabled())
        for (const auto &[post, count] : empty_with_men_free)
            if (count > most_empty_posts_with_men_free * played_clubs)
                fail("posts", std::to_string(count) + " of " + std::to_string(played_clubs) +
                                  " clubs of played leagues had no " + post +
                                  " at the end while a man their search would weigh for it was out of work (at most " +
                                  percent_text(most_empty_posts_with_men_free) + ")");
}

// Adds up the top divisions of all associations by season year. It is worked out anew on each call
// from top_divisions, so check_activity and describe_summary see the same figures as long as no
// check runs between them.
std::map<uint16_t, JOB_WATCH::TOP_SEASON> JOB_WATCH::top_division_seasons() const
{
    std::map<uint16_t, TOP_SEASON> seasons_watched;
    for (const auto &[key, division] : top_divisions) {
        // A division seen over too short a span is left out, since few of its clubs could have
        // changed their manager yet. The length test guards the substr on the next lines.
        if (division.last.get_days_since(division.first) < least_watched_days || key.size() < 4)
            continue;
        // The key "ENG 2002" gives 2002, so divisions of different associations with the same
        // season year share one tally.
        TOP_SEASON &tally = seasons_watched[static_cast<uint16_t>(std::stoi(key.substr(key.size() - 4)))];
        tally.clubs += static_cast<int32_t>(division.clubs.size());
        tally.changed += static_cast<int32_t>(division.changed.size());
        for (const auto &[reason, count] : division.reasons)
            tally.reasons[reason] += count;
    }
    // A second pass, because the largest other reason must be found from the sums of all
    // divisions: a reason that leads in one of them may not lead overall. Resignations enter
    // neither figure, and on a tie the reason met first stays.
    for (auto &[season, tally] : seasons_watched) {
        for (const auto &[reason, count] : tally.reasons) {
            if (is_results_reason(reason))
                tally.for_results += count;
            else if (reason != resigned_text && count > tally.most_other) {
                tally.most_other = count;
                tally.most_other_reason = reason;
            }
        }
    }
    return seasons_watched;
}

// Finds appointments by comparing each club's manager with the one noted at the previous check.
// Men who came and went between two checks are not seen.
void JOB_WATCH::note_appointments(const DATABASE &database)
{
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const TEAM *team = first_team_of(club);
        const COMP *league = club ? club->get_division() : nullptr;
        if (!team || !league || !league->is_active(true)) {
            // Forgetting the club here means that its return to a played league counts as a first
            // look, so the manager it brings along is not taken for an appointment.
            appointed.erase(i);
            continue;
        }
        const PERSON *manager = team->get_appointed_manager();
        // emplace leaves an existing entry alone and hands it back, so known holds the earlier
        // manager unless this is the club's first look.
        const auto [known, first_look] = appointed.emplace(i, manager);
        if (first_look || known->second == manager) {
            known->second = manager;
            continue;
        }
        // Noted even when the post is now empty. From A to nobody to B there are two changes, but
        // only the second has a manager and is counted; a direct change from A to B counts once as
        // well.
        known->second = manager;
        // A human takes a vacant post by his own application; the clubs' own choices are
        // the staff market's.
        if (!manager || PERSON::as_human_non_player(const_cast<PERSON *>(manager)))
            continue;
        ++appointments;
        const auto &gone = dismissed[i];
        const auto sacked = gone.find(manager);
        // Exactly season_days after the dismissal still counts as a return; one day more does not.
        // dismissed is filled from sackings only, so a man who resigned may come back at any time.
        if (sacked == gone.end() || today.get_days_since(sacked->second) > season_days)
            continue;
        ++reappointments;
        fail("re-appointment", club_text(club) + " appointed " + person_text(manager) + ", whom it dismissed on " +
                                   date_text(sacked->second) + ", again");
    }
}

void JOB_WATCH::note_top_divisions(const DATABASE &database)
{
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const auto *league = club ? dynamic_cast<const ACTUAL_COMP *>(club->get_division()) : nullptr;
        // Level 0 is the top level of a nation's leagues; the clubs below it take no part in the
        // yearly share of changes.
        if (!league || !league->is_active(true) || league->get_league_level() != 0)
            continue;
        TOP_DIVISION &division = top_divisions[association_season(club, league)];
        // The set is empty only at the division's first sight in this season, so first is set once
        // while last moves with each check. The days between them decide whether the division is
        // long enough watched to be judged.
        if (division.clubs.empty())
            division.first = today;
        division.last = today;
        division.clubs.insert(i);
    }
}

// The club must not be null. Its league and season are those of the moment the trace line is read,
// which may be a check later than the departure itself.
void JOB_WATCH::note_departure(const CLUB *club, const std::string &reason)
{
    const auto *league = dynamic_cast<const ACTUAL_COMP *>(club->get_division());
    if (!league || !league->is_active(true) || league->get_league_level() != 0)
        return;
    TOP_DIVISION &division = top_divisions[association_season(club, league)];
    // A club that sacks two managers in a season adds one club to changed but two to reasons: the
    // first feeds the share of clubs, the second the comparison of reasons.
    division.changed.insert(club->get_index());
    ++division.reasons[reason];
}

// Takes a fresh picture of the present day: first it sorts the men out of work by post, then goes
// over the played clubs and counts the posts with nobody in them, and among these the ones a free
// man would suit.
void JOB_WATCH::note_posts(const DATABASE &database)
{
    // Cleared at the start, so a second call replaces the picture and does not add to it.
    empty_posts.clear();
    out_of_work.clear();
    empty_with_men_free.clear();
    played_clubs = 0;
    // The men out of work by the post they hold a job for.
    std::map<std::string, std::vector<const ACTUAL_NON_PLAYER *>> idle;
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        const auto *person = dynamic_cast<const PERSON *>(persons->get_record(i));
        const ACTUAL_NON_PLAYER *staff = person ? PERSON::as_actual_non_player(const_cast<PERSON *>(person)) : nullptr;
        // A man with a club is not free, and a human chooses his own posts, so neither is someone
        // a club's search could simply take.
        if (!staff || staff->get_club() || PERSON::as_human_non_player(const_cast<PERSON *>(person)))
            continue;
        const uint8_t job = staff->get_club_job();
        // The first test that holds decides, so a man is listed under one post only. For a scout
        // the player flag is masked out first, so one who also carries that flag is still found; a
        // man whose job fits none of these is left out.
        const char *post = job_is_manager(job)                            ? "manager"
                           : job_is_assistant_manager(job)                ? "assistant"
                           : job_is_coach(job)                            ? "coach"
                           : job_is_physio(job)                           ? "physio"
                           : (job & ~job_codes::player) == job_codes::scout ? "scout"
                                                                            : nullptr;
        if (post) {
            ++out_of_work[post];
            idle[post].push_back(staff);
        }
    }
    const std::map<std::string, uint8_t> jobs = {{"manager", job_codes::manager},
                                                 {"assistant", job_codes::assistant_manager},
                                                 {"coach", job_codes::coach},
                                                 {"physio", job_codes::physiotherapist},
                                                 {"scout", job_codes::scout}};
    // Whether a man out of work would be a candidate of the club's search for the post: as
    // well known at home as the club at most 1.4 times over, known to it, of its nation or
    // known abroad, and willing to join it. The search weighs an assistant manager for a
    // coach's post, and a coach for an assistant's.
    const auto suitable_man_free = [&](const CLUB &club, const std::string &post) {
        // A copy, because the men of the neighbouring post are added to it just below; adding them
        // to the list in idle itself would make it grow with each club asked.
        std::vector<const ACTUAL_NON_PLAYER *> candidates = idle[post];
        if (post == "assistant" || post == "coach") {
            const std::vector<const ACTUAL_NON_PLAYER *> &other = idle[post == "assistant" ? "coach" : "assistant"];
            candidates.insert(candidates.end(), other.begin(), other.end());
        }
        const uint8_t job = jobs.at(post);
        // One man who passes all the tests is enough. As an example of the reputation limit, a
        // club of reputation 5000 allows up to about 7000 at home, so a man at 6900 passes and one
        // at 7100 does not. The interest is asked for the post the club lacks, not for the job the
        // man last held.
        for (const ACTUAL_NON_PLAYER *man : candidates)
            if ((man->get_current_reputation() >= 4250 || !man->is_foreign_to_nation(club.get_nation(), true)) &&
                man->get_home_reputation() <= 1.4 * club.get_reputation() && club.knows_person(man) &&
                man->get_interest_in_club(&club, job, 255, 255) >= 0)
                return true;
        return false;
    };
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        TEAM *team = first_team_of(club);
        const COMP *league = club ? club->get_division() : nullptr;
        if (!team || !league || !league->is_active(true))
            continue;
        // The base for the share check_activity allows, counted before the posts are looked at so
        // that clubs with full staffs are in it too.
        ++played_clubs;
        bool assistant = false;
        bool coach = false;
        auto &staff = team->get_coaching_staff();
        for (int32_t s = 0; s < staff.get_count(); ++s)
            if (const PERSON *member = staff.get(s).get()) {
                assistant = assistant || job_is_assistant_manager(member->get_club_job());
                coach = coach || job_is_coach(member->get_club_job());
            }
        const std::map<std::string, bool> filled = {{"manager", team->get_appointed_manager() != nullptr},
                                                    {"assistant", assistant},
                                                    {"coach", coach},
                                                    {"physio", team->get_physio_staff().get_count() > 0},
                                                    {"scout", club->get_scouts().get_count() > 0}};
        for (const auto &[post, held] : filled) {
            if (held)
                continue;
            // A club may count under several posts, and one free man may suit many clubs: ten
            // clubs without a scout and a single suitable scout give ten in the second count. The
            // figures say how many clubs could have hired, not how many could all have done so at
            // once.
            ++empty_posts[post];
            if (suitable_man_free(*club, post))
                ++empty_with_men_free[post];
        }
    }
}

void JOB_WATCH::note_seasons(const DATABASE &database)
{
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    // True while nothing has been noted yet. On that look the clubs outside the played leagues are
    // remembered, so that check_waiting can later tell which clubs without a new manager were
    // brought up during the run.
    const bool first_look = seasons.empty() && outside_at_start.empty();
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const auto *league = club ? dynamic_cast<const ACTUAL_COMP *>(club->get_division()) : nullptr;
        if (first_look && club && (!league || !league->is_active(true)))
            outside_at_start.insert(club->get_index());
        // The year is kept with the league's own id, so has_new_season can ask that same league
        // again even when the club has meanwhile moved to another. A club without a division loses
        // its note.
        if (league)
            seasons[club->get_index()] = {league->get_unique_id(), league->get_season_year()};
        else if (club)
            seasons.erase(club->get_index());
    }
}

// Tells whether the league the club was in at the last check has since started another season. A
// club that is null or has no note gives false, as does a league that can no longer be found.
bool JOB_WATCH::has_new_season(const CLUB *club) const
{
    const auto known = club ? seasons.find(club->get_index()) : seasons.end();
    if (known == seasons.end())
        return false;
    const auto *league = dynamic_cast<const ACTUAL_COMP *>(find_comp_by_id(known->second.first));
    return league && league->get_season_year() != known->second.second;
}

// The number of records is compared first and then each club's own, since equal totals alone would
// not show a record that belongs to another club.
void JOB_WATCH::check_records(const DATABASE &database)
{
    const MANAGER_MANAGER *jobs = get_manager_manager();
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    if (!jobs || !clubs) {
        fail("records", "no manager-jobs process or club table");
        return;
    }
    if (jobs->get_detail_count() != clubs->get_count())
        fail("records", std::to_string(jobs->get_detail_count()) + " records for " + std::to_string(clubs->get_count()) +
                            " clubs");
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const MANAGER_DETAILS *record = jobs->get_details(club);
        // The record must point back at the club it was asked for; reading another club's record
        // would put the confidence and sackings found by the other checks on the wrong club.
        if (club && (!record || record->club != club))
            fail("records", club_text(club) + " has no record of its own");
    }
}

void JOB_WATCH::check_managers(const DATABASE &database)
{
    const MANAGER_MANAGER *jobs = get_manager_manager();
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    // Holds the club each appointed manager was first met at during this pass; a second club with
    // the same man shows itself by a failed emplace further down.
    std::map<const PERSON *, const CLUB *> managing;
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const TEAM *team = first_team_of(club);
        if (!team)
            continue;
        // A club outside the leagues the game plays has no post to fill: the world may
        // give it no manager at all.
        const COMP *league = club->get_division();
        // Someone runs the team but nobody is appointed: that is how a caretaker is told from a
        // manager.
        if (team->get_manager() && !team->get_appointed_manager() && league && league->is_active(true)) {
            // emplace keeps the day the caretaker was first seen, so the count runs on from there:
            // first seen on the 3rd, it is 10 days on the 13th. It is a count of the stand without
            // a manager, whoever the caretaker is.
            const QV_SHORT_DATE since = caretaker_since.emplace(club->get_index(), today).first->second;
            const int32_t days = today.get_days_since(since);
            longest_caretaker_days = std::max(longest_caretaker_days, days);
            // The club stays in this set after its caretaker has gone, whereas
            // get_long_caretakers_at_end counts only the stands still open.
            if (days > long_caretaker_days)
                long_caretakers.insert(club->get_index());
        } else {
            caretaker_since.erase(club->get_index());
        }
        if (team->get_manager())
            managed_once.insert(club->get_index());
        else if (league && league->is_active(true)) {
            // His going is on the club's record when he was sacked or resigned; a contract
            // that ran out or a move elsewhere leaves none, so the watch keeps its own.
            const MANAGER_DETAILS *record = jobs ? jobs->get_details(club) : nullptr;
            // An empty post passes only when vacancies are allowed and somebody is known to have
            // left it: a previous manager on the record, or a manager or caretaker seen by this
            // watch. Otherwise the failure is reported together with what staff the club has.
            if (vacancies_allowed &&
                ((record && record->previous_manager >= 0) || managed_once.count(club->get_index())))
                vacant_clubs.insert(club->get_index());
            else
                fail("a manager or a caretaker", club_text(club) + " has neither" + staff_text(club));
        }
        const PERSON *manager = team->get_appointed_manager();
        if (!manager)
            continue;
        // at points to the new entry or to the one already there, so on a refusal it still gives
        // the first club for the text.
        const auto [at, added] = managing.emplace(manager, club);
        if (!added)
            fail("a manager or a caretaker",
                 person_text(manager) + " manages " + club_text(at->second) + " and " + club_text(club));
    }
}

void JOB_WATCH::check_confidence(const DATABASE &database)
{
    const MANAGER_MANAGER *jobs = get_manager_manager();
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; jobs && clubs && i < clubs->get_count(); ++i) {
        const MANAGER_DETAILS *record = jobs->get_details(dynamic_cast<const CLUB *>(clubs->get_record(i)));
        if (!record)
            continue;
        // The value is part of the text, so a confidence that moves about outside its range is
        // kept once for each value it takes.
        for (const auto &[side, block] : {std::pair{"board", &record->board}, std::pair{"supporters", &record->supporters}})
            if (block->confidence < lowest_confidence || block->confidence > highest_confidence)
                fail("confidence", club_text(record->club) + " " + side + " " + std::to_string(block->confidence));
    }
}

// Reads only the whole lines added since the last check, and does so in two passes: the first
// finds the humans who leave their posts, the second judges each line with the knowledge of who
// left later.
void JOB_WATCH::check_movements(const DATABASE &database)
{
    // Opened at its end so that tellg gives the size, and in binary so that positions count the
    // bytes as they stand. A file that cannot be opened is no failure, as nothing may have been
    // written yet.
    std::ifstream in(movement_trace, std::ios::binary | std::ios::ate);
    if (!in)
        return;
    const auto size = static_cast<uint64_t>(in.tellg());
    // A new run of the game begins the trace afresh.
    if (size < trace_read)
        trace_read = 0;
    // trace_read is always the start of a line: it grows only by whole lines, so the reading
    // resumes where the last complete one ended.
    in.seekg(static_cast<std::streamoff>(trace_read));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // A line still being written is read whole next time.
        if (in.eof())
            break;
        // The one added is for the line feed, which getline takes off: a line "ab" moves the
        // position on by 3.
        trace_read += line.size() + 1;
        lines.push_back(line);
    }
    // A human who left his own post after a line, later on its day or in the next day's
    // work before this check (a Sunday's review), held it when that line's news went out:
    // what reached him then was what a man in his post hears, not the news of every
    // departure a man out of work is sent.
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    // Runs beside lines, one entry each: the human who left his post by that line, or null. A line
    // that cannot be split keeps null here and is reported by check_movement.
    std::vector<const HUMAN_NON_PLAYER *> leaving(lines.size(), nullptr);
    std::vector<uint32_t> days(lines.size(), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        QV_SHORT_DATE day;
        std::string movement;
        if (!split_trace_line(lines[i], day, movement))
            continue;
        days[i] = day.get_value();
        for (int32_t h = 0; registry && h < registry->get_count() && !leaving[i]; ++h)
            if (const HUMAN_NON_PLAYER *human = registry->get_human(h)) {
                // The lengths 8 and 10 below are those of " SACKED " and " RESIGNED " with their
                // spaces. The verb is compared together with the name, so a human called "Al" is
                // not found in a line about "Al Smith".
                const std::string name = trace_name(human, "<%person#1>");
                if (movement.compare(0, name.size() + 8, name + " SACKED ") == 0 ||
                    movement.compare(0, name.size() + 10, name + " RESIGNED ") == 0)
                    leaving[i] = human;
            }
    }
    // For each line, gathers the humans whose own leaving stands further down and is dated the
    // same day or later. check_movement needs them because it sees the humans as they are now and
    // not as they were when the line was written.
    for (size_t i = 0; i < lines.size(); ++i) {
        std::set<const HUMAN_NON_PLAYER *> in_post;
        for (size_t j = i + 1; j < lines.size(); ++j)
            if (leaving[j] && days[j] >= days[i])
                in_post.insert(leaving[j]);
        check_movement(database, lines[i], in_post);
    }
}

// Judges one line in three steps: it must be a sacking or a resignation, some club's record must
// bear it out, and its news must lie in an inbox if any human was to hear of it. The tallies are
// filled between the second and third step, so missing news does not lose the departure.
void JOB_WATCH::check_movement(const DATABASE &database, const std::string &line,
                               const std::set<const HUMAN_NON_PLAYER *> &in_post)
{
    QV_SHORT_DATE day;
    std::string text;
    if (!split_trace_line(line, day, text)) {
        fail("movements", "the line \"" + line.substr(0, 200) + "\" is not a movement");
        return;
    }
    // Sacking is tested first and rules out the other, so one line is never both.
    const bool sacked = text.find(" SACKED ") != std::string::npos;
    const bool resigned = !sacked && text.find(" RESIGNED ") != std::string::npos;
    if (!sacked && !resigned) {
        fail("movements", "the line \"" + line + "\" is no sacking or resignation");
        return;
    }
    ++movements;
    // The club whose record names the departed manager as the line does: its last
    // manager, and (sacked) its board's verdict since, or a new man appointed. The end of
    // its league's season clears both marks: a sacking on that day (one at the roll) is
    // shown by the last manager alone.
    const MANAGER_MANAGER *jobs = get_manager_manager();
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    // The line carries names and no index, so the club is found by writing out each record as the
    // line would read and comparing. The search ends with the first record that fits.
    for (int32_t i = 0; jobs && clubs && i < clubs->get_count() && !club; ++i) {
        CLUB *candidate = club_at(database, i);
        const MANAGER_DETAILS *record = jobs->get_details(candidate);
        PERSON *previous = record ? person_at(database, record->previous_manager) : nullptr;
        if (!previous)
            continue;
        const std::string person_name = trace_name(previous, "<%person#1>");
        const std::string club_name = trace_name(candidate, "<%club#1>");
        const std::string expected = person_name + (sacked ? " SACKED " : " RESIGNED ") + club_name;
        // Only the beginning is compared, as a sacking's reason follows the club's name.
        if (text.compare(0, expected.size(), expected) != 0)
            continue;
        if (sacked && !record->just_sacked && !record->new_manager && !has_new_season(candidate))
            continue;
        club = candidate;
        manager = previous;
    }
    if (!club) {
        fail("movements", "no club's record shows \"" + text + "\" of " + date_text(day));
        return;
    }
    if (sacked) {
        // A later dismissal of the same man by the same club replaces the day, so
        // note_appointments measures from the latest one.
        dismissed[club->get_index()][manager] = day;
        note_sacking(club, manager, day, text);
    }
    note_departure(club, sacked ? reason_of(text) : std::string(resigned_text));

    // Its news: in the inbox of a human it reached. A human without a club hears of
    // every departure, one with a club of those of the clubs that interest him; when no
    // human would hear of it, there is no inbox to look in.
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    bool reaches = false;
    bool found = false;
    for (int32_t h = 0; registry && h < registry->get_count() && !found; ++h) {
        HUMAN_NON_PLAYER *human = registry->get_human(h);
        if (!human)
            continue;
        // A human who took the post that day, in the sacked man's place, came after the news.
        const bool successor = sacked && human->get_club_team() == club->get_first_team() &&
                               human->get_club_team_date().get_value() == day.get_value();
        // One who left his post after it heard then as a man in it: what he would have
        // heard there is no longer to be told, so his inbox is not asked.
        const bool left_later = in_post.count(human) != 0;
        reaches = reaches || (!successor && !left_later &&
                              (!human->get_club_team() ||
                               NEWS::interest_in_team(human, club->get_first_team()) >= least_interest));
        // The inbox is searched whether or not this human counts as reached: the item found with
        // any human settles the line. The test above only decides whether its absence is a
        // failure.
        for (int32_t n = 0; n < human->get_news_count() && !found; ++n) {
            const NEWS_ITEM *item = human->get_news_item(n);
            if (!item || !same_day(item->get_date(), day))
                continue;
            // The item must agree with the line in event, club, manager and reason; the reason is
            // compared by asking whether the line ends with that reason's text. Without it, the
            // news of another sacking of the same man that day would pass.
            if (const auto *sacking = dynamic_cast<const MANAGER_SACKING_NEWS *>(item))
                found = sacked && sacking->event == MANAGER_SACKING_NEWS::sacked && sacking->club == club &&
                        sacking->manager == manager && ends_with(text, reason_text(sacking->reason));
            else if (const auto *resignation = dynamic_cast<const MANAGER_RESIGNS_NEWS *>(item))
                found = resigned && resignation->club == club && resignation->manager == manager;
        }
    }
    if (reaches && !found)
        fail("movements", "\"" + text + "\" of " + date_text(day) + " has no news");
}

// Goes both ways: from each registered human to his club, contract and tactics, and then from the
// clubs back to the registry. The second way is needed because a human who has left the registry
// is not met by the first.
void JOB_WATCH::check_humans(const DATABASE &database)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    TACTICS_MANAGER *tactics = get_tactics_manager();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
        HUMAN_NON_PLAYER *human = registry->get_human(h);
        if (!human)
            continue;
        TEAM_BASE *team = human->get_club_team();
        CLUB *club = team ? team->get_club() : nullptr;
        // Three things must agree when a human holds a team: the team has a club, that club names
        // him as its manager, and he has a contract with the team. One of them alone may stay
        // behind when he changes posts.
        if (team && (!club || club->get_manager() != human || !human->get_contract_with(team)))
            fail("humans", person_text(human) + " holds a team of " + club_text(club) +
                               " without managing the club under a contract");
        if (!club)
            continue;
        // Without his record there are no sets to look at, so the rest is left out for this human
        // after the one failure.
        const HUMAN_TACTICS_DATA *sets = tactics ? tactics->find_human_tactics_data(human) : nullptr;
        if (!sets) {
            fail("humans", person_text(human) + " manages " + club_text(club) + " without a tactics record");
            continue;
        }
        for (int32_t t = 0; t < club->get_team_count(); ++t)
            if (const TEAM_BASE *side = club->get_team(t); side && !sets->find_team_tactics_info(side))
                fail("humans", person_text(human) + " holds no tactics set for the team at " + std::to_string(t) +
                                   " of " + club_text(club));
        const ARRAY<int16_t, int16_t> &current = sets->get_current_sets();
        for (int16_t c = 0; c < current.get_count(); ++c) {
            const int16_t set = current.get(c);
            // An entry either is own_team_set or names a set by position, from 0 to one less than
            // the count: with 4 sets, 3 passes and 4 fails.
            if (set != HUMAN_TACTICS_DATA::own_team_set && (set < 0 || set >= sets->get_count()))
                fail("humans", person_text(human) + "'s current set " + std::to_string(c) + " names the set " +
                                   std::to_string(set) + " of " + std::to_string(sets->get_count()));
        }
    }
    // A human who left the registry manages no club.
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        const TEAM *team = first_team_of(club_at(database, i));
        const auto *human = team ? dynamic_cast<const HUMAN_NON_PLAYER *>(team->get_appointed_manager()) : nullptr;
        if (human && !is_registered(human))
            fail("humans", person_text(human) + " manages " + club_text(club_at(database, i)) +
                               " without being registered");
    }
}

// Each player's schedule code must be one of the fixed groups or name a schedule the training
// manager still has. A code left behind by a deleted schedule is what this finds.
void JOB_WATCH::check_training(const DATABASE &database)
{
    const TRAINING_MANAGER *training = get_training_manager();
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; training && teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team || !team->get_club())
            continue;
        for (int32_t p = 0; p < team->get_players().get_count(); ++p) {
            const ACTUAL_PLAYER *player = PERSON::as_actual_player(team->get_players().get(p).get());
            if (!player)
                continue;
            const int32_t code = player->get_training_info().schedule_code;
            const bool group = code == TRAINING_SCHEDULE::first_team_group ||
                               code == TRAINING_SCHEDULE::reserve_team_group ||
                               code == TRAINING_SCHEDULE::goalkeepers_group ||
                               code == TRAINING_SCHEDULE::general_schedule;
            // none_schedule is refused before any lookup, so a player on it fails whatever
            // find_schedule would say.
            if (!group && (code == TRAINING_SCHEDULE::none_schedule || !training->find_schedule(code)))
                fail("training", person_text(player) + " of " + club_text(team->get_club()) + " trains under " +
                                     std::to_string(code));
        }
    }
}

void JOB_WATCH::check_edits(const DATABASE &database)
{
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    // Used for both queues. A session without an owner is passed over, and one with the wrong
    // owner is reported once and not looked at further, as its team could not be judged against
    // him.
    const auto check_session = [&](const EDIT_SESSION *session, const HUMAN_NON_PLAYER *holder) {
        if (!session)
            return;
        const HUMAN_NON_PLAYER *owner = session->owner;
        if (!owner)
            return;
        // For a human's committed sessions the owner must be the man whose list holds them. The
        // own queue passes the owner as holder, so there only the registration is tested.
        if (owner != holder || !is_registered(owner)) {
            fail("edits", "a queued session of kind " + std::to_string(session->get_type()) + " belongs to " +
                              person_text(owner) + ", who is not in the registry");
            return;
        }
        if (!is_team_keyed(session->get_type()))
            return;
        const int32_t key = session->get_key1();
        // A key outside the table, or a record that is not a team, gives a null team, which is
        // handed to get_team_refusal like the others; the key itself is named in the failure.
        const auto *team =
            teams && key >= 0 && key < teams->get_count() ? dynamic_cast<const TEAM_BASE *>(teams->get_record(key)) : nullptr;
        if (EDIT_SESSION_MANAGER::get_team_refusal(owner, team))
            fail("edits", "a queued session of kind " + std::to_string(session->get_type()) + " of " +
                              person_text(owner) + " names the team at " + std::to_string(key) + ", not his");
    };
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h)
        if (const HUMAN_NON_PLAYER *human = registry->get_human(h))
            for (int16_t s = 0; s < human->committed_sessions.get_count(); ++s)
                check_session(human->committed_sessions.get(s), human);
    // These sessions are queued apart from those committed, so a man who has left could still be
    // named here after his own list is gone.
    if (const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager())
        for (int16_t s = 0; s < sessions->get_own_queue_count(); ++s)
            if (const EDIT_SESSION *session = sessions->get_own_queue_session(s); session && session->owner)
                check_session(session, session->owner);
}

void JOB_WATCH::check_human_offers(const DATABASE &database)
{
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    const TRANSFER_MANAGER *market = get_transfer_manager();
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    // Set back at each check, so the summary shows the offers open at the last one; the clubs and
    // the longest wait are kept over the whole run.
    human_offers_waiting = 0;
    for (int32_t i = 0; shortlists && market && clubs && i < clubs->get_count(); ++i) {
        const CLUB_SHORTLIST *list = shortlists->get_club_shortlist(i);
        for (size_t e = 0; list && e < list->entries.size(); ++e) {
            const SHORTLIST_ENTRY &entry = list->entries[e];
            // Only an entry for a manager's post that has an offer is followed. The offer may
            // still come back null, and the test below takes that as no offer.
            const TRANSFER_OFFER *offer = job_is_manager(entry.job) && entry.offer_id >= 0
                                              ? market->get_transfer_offer(entry.offer_id)
                                              : nullptr;
            // Once he has agreed the terms, the move goes on by its own dates.
            PERSON *person = offer && !offer->is_closed() && offer->get_contract_status() != terms_agreed
                                 ? offer->get_person()
                                 : nullptr;
            if (!person || !PERSON::as_human_non_player(person))
                continue;
            ++human_offers_waiting;
            clubs_waiting_on_humans.insert(i);
            // The first offer of an open spell sets its wait; later ones leave it, because the
            // value is no longer below 0.
            for (HUMAN_SPELL &spell : human_spells)
                if (spell.human == person && !spell.ended && spell.days_to_offer < 0)
                    spell.days_to_offer = today.get_days_since(spell.since);
            // The serial names the offer, and emplace keeps the day it was first seen. An offer
            // first seen on the 10th passes on the 13th, at 3 days, and fails on the 14th.
            const auto seen = human_offers.emplace(offer->get_serial(), today).first;
            const int32_t days = today.get_days_since(seen->second);
            longest_human_wait = std::max(longest_human_wait, days);
            if (days > human_answer_days)
                fail("human offers", club_text(dynamic_cast<const CLUB *>(clubs->get_record(i))) +
                                         " has waited more than " + std::to_string(human_answer_days) + " days on " +
                                         person_text(person) + "'s answer to its offer of its manager's post");
        }
    }
}

// Follows each human from the day he is first seen without a club, after having had one, until he
// has one again. Each such spell records how many days passed before a club offered him a post, or
// -1 while none has.
void JOB_WATCH::check_human_spells()
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
        const HUMAN_NON_PLAYER *human = registry->get_human(h);
        if (!human)
            continue;
        // A human may have several spells, but at most one is open: a new one is begun only when
        // this search finds none.
        auto open = std::find_if(human_spells.begin(), human_spells.end(), [human](const HUMAN_SPELL &spell) {
            return spell.human == human && !spell.ended;
        });
        if (human->get_club_team()) {
            humans_with_clubs.insert(human);
            // A post taken is an offer taken.
            if (open != human_spells.end()) {
                open->ended = true;
                if (open->days_to_offer < 0)
                    open->days_to_offer = today.get_days_since(open->since);
            }
            continue;
        }
        // A human who has not yet been seen with a club is only waiting for his first post, and
        // that wait is not judged.
        if (!humans_with_clubs.count(human))
            continue;
        if (open == human_spells.end()) {
            // The vector may move its contents here, which would leave open pointing at nothing;
            // the loop goes on to the next human without using it again.
            human_spells.push_back({human, today, -1, false});
            continue;
        }
        // An offer a human turns down the day it comes (as the driver answers his
        // questions at their deadline) is gone before the next check: the club's approach
        // is remembered.
        static const std::vector<SHORTLIST_MAN::STAFF_APPROACH> none;
        for (const auto &approach : shortlists ? shortlists->get_manager_approaches() : none) {
            // An approach from before the spell gives a negative number and is not counted, so an
            // offer made while he still had his club does not pass for one in this spell. An empty
            // list stands in when there is no shortlist manager.
            const int32_t days = approach.date.get_days_since(open->since);
            if (open->days_to_offer < 0 && approach.person == human->get_index() &&
                approach.refused != SHORTLIST_MAN::STAFF_APPROACH::parted && days >= 0)
                open->days_to_offer = days;
        }
        // Tested after both ways of learning of an offer, the open ones in check_human_offers and
        // the remembered approaches above. A day short of the limit or exactly on it still passes.
        if (open->days_to_offer < 0 && today.get_days_since(open->since) > season_days)
            fail("human offers", person_text(human) + ", out of work since " + date_text(open->since) +
                                     ", has been offered no post within " + std::to_string(season_days) + " days");
    }
}

void JOB_WATCH::note_sacking(const CLUB *club, const PERSON *manager, const QV_SHORT_DATE &day, const std::string &text)
{
    // A club outside the leagues the game plays has no post the staff market fills.
    const auto *league = dynamic_cast<const ACTUAL_COMP *>(club->get_division());
    if (!league || !league->is_active(true))
        return;
    // Placed before the tests below on purpose of the count: each sacking in a played league waits
    // for a successor, a human's too, while only computer managers' Sunday sackings without a
    // match go into the review tallies. The league and season are those at the sacking, so a late
    // hire is counted in the season that caused it.
    waiting.push_back({club->get_index(), day, league->get_unique_id(), league->get_season_year()});
    // The weekly review judges on a Sunday; on a day its club played, a sacking may have
    // been the match's reaction instead.
    const TEAM *team = first_team_of(club);
    COMP_MANAGER *comps = get_comp_manager();
    if (dynamic_cast<const HUMAN_NON_PLAYER *>(manager) || day.get_day_of_week() != sunday || !team || !comps)
        return;
    // Only a day of the clock's own year is looked into: another year would move the
    // calendar the game keeps beside its own, which changes what the next save writes.
    if (day.get_year() != today.get_year() || comps->find_fixture(day, day, team, nullptr, nullptr, false))
        return;
    ++review_sackings[league->get_season_year()][reason_of(text)];
    // The same sacking by its day, for get_review_sackings_on; the line above keeps it by season
    // and reason.
    ++review_days[day.get_value()];
}

// Counts the stands still open at the last check, using that check's date; one of exactly the
// limit is not yet long.
int32_t JOB_WATCH::get_long_caretakers_at_end() const
{
    int32_t count = 0;
    for (const auto &[club, since] : caretaker_since)
        if (today.get_days_since(since) > long_caretaker_days)
            ++count;
    return count;
}

int32_t JOB_WATCH::get_review_sackings_on(const QV_SHORT_DATE &day) const
{
    // Looked up with find, so asking about a day without sackings gives 0 and adds no entry.
    const auto known = review_days.find(day.get_value());
    return known == review_days.end() ? 0 : known->second;
}

void JOB_WATCH::check_waiting()
{
    const DATABASE *database = get_database();
    // The iterator moves on in one of two ways: a club still waiting is stepped over, and a club
    // whose case is settled is erased, which gives the next one.
    for (auto it = waiting.begin(); database && it != waiting.end();) {
        const CLUB *club = club_at(*database, it->club);
        const TEAM *team = first_team_of(club);
        const int32_t waited = today.get_days_since(it->sacked);
        const COMP *league = club ? club->get_division() : nullptr;
        // The order of the tests decides: a manager found today counts as hired even if the limit
        // has just passed, and a club that left the played leagues counts as gone and not as
        // unfilled.
        if (team && team->get_appointed_manager()) {
            ++sacked_hired;
            hiring_waits[it->season].push_back(waited);
        } else if (team && (!league || !league->is_active(true))) {
            // Relegated out of the leagues the game plays (from a nation's lowest played
            // level to none) before it hired: outside them the board leaves its caretaker
            // standing in, as it does at every club there, and the club no longer waits.
            ++sacked_left;
        } else if (!team || waited > most_hiring_days) {
            // Kept for the summary in either case; whether it is a failure as well depends on
            // vacancies_allowed. The club leaves the list here, so a manager it hires later is not
            // counted.
            sacked_unfilled.push_back(club_text(club) + " sacked on " + date_text(it->sacked));
            if (outside_at_start.count(it->club))
                ++unfilled_brought_up;
            if (!vacancies_allowed)
                fail("hiring", club_text(club) + ", which sacked its manager on " + date_text(it->sacked) +
                                   ", had no new one within " + std::to_string(most_hiring_days) + " days" +
                                   staff_text(club));
        } else {
            ++it;
            continue;
        }
        it = waiting.erase(it);
    }
}

void JOB_WATCH::check_monthly_reports()
{
    // Only the first day of a month is looked at, and only once, since a repeated check would
    // count the same report as due again.
    if (today.get_day_of_month() != 1 || today.get_value() == monthly_day)
        return;
    monthly_day = today.get_value();
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
        const HUMAN_NON_PLAYER *human = registry->get_human(h);
        const TEAM_BASE *team = human ? human->get_club_team() : nullptr;
        const CLUB *club = team ? team->get_club() : nullptr;
        const COMP *league = club ? club->get_division() : nullptr;
        // The board reports to the manager of a club whose league is played.
        if (!league || !league->is_active(true))
            continue;
        ++monthly_due;
        bool reached = false;
        for (int32_t n = 0; n < human->get_news_count() && !reached; ++n) {
            const NEWS_ITEM *item = human->get_news_item(n);
            // The cast comes first and gives null for a missing item or one of another kind, so
            // the date is read only from an item that exists. A missed report is listed in the
            // summary and is not a failure.
            reached = dynamic_cast<const MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS *>(item) &&
                      QV_SHORT_DATE(item->get_date()).get_value() == today.get_value();
        }
        if (!reached)
            monthly_missed.push_back(person_text(human) + " on " + date_text(today));
    }
}

// Only words what was gathered and changes nothing. The lines on empty posts come from note_posts,
// which check_activity runs, so they are absent or out of date if this is called first.
std::vector<std::string> JOB_WATCH::describe_summary() const
{
    std::vector<std::string> lines;
    for (const auto &[season, reasons] : review_sackings) {
        int32_t count = 0;
        std::string list;
        for (const auto &[reason, n] : reasons) {
            count += n;
            list += (list.empty() ? "" : ", ") + reason + " " + std::to_string(n);
        }
        lines.push_back("jobs: season " + std::to_string(season) + ": " + std::to_string(count) +
                        " computer managers sacked by a Sunday review (" + list + ")");
    }
    if (review_sackings.empty())
        lines.push_back("jobs: no computer manager sacked by a Sunday review");
    // The four figures add up to all sackings noted: each begins in waiting and leaves it for
    // exactly one of hired, left or unfilled. With 10 hired, 1 left, 2 unfilled and 3 waiting the
    // line begins with 16.
    lines.push_back("jobs: " +
                    std::to_string(sacked_hired + sacked_left +
                                   static_cast<int32_t>(sacked_unfilled.size() + waiting.size())) +
                    " sackings in running leagues: " + std::to_string(sacked_hired) +
                    " clubs had a new manager within " + std::to_string(most_hiring_days) + " days, " +
                    std::to_string(sacked_unfilled.size()) + " had none, " + std::to_string(waiting.size()) +
                    " are still waiting, " + std::to_string(sacked_left) +
                    " left the played leagues before they hired; of those that had none, " + std::to_string(unfilled_brought_up) +
                    " were brought up into the leagues since the run began");
    for (const auto &[season, waits] : hiring_waits) {
        std::vector<int32_t> sorted = waits;
        std::sort(sorted.begin(), sorted.end());
        // A season's list is made by its first hire, so it holds at least one value and its front,
        // back and middle exist.
        lines.push_back("jobs: hiring in season " + std::to_string(season) + ": " + std::to_string(sorted.size()) +
                        " clubs hired a new manager after " + std::to_string(sorted.front()) + " to " +
                        std::to_string(sorted.back()) + " days, median " + std::to_string(sorted[sorted.size() / 2]) +
                        " (at most " + std::to_string(most_hiring_days) + ", median at most " +
                        std::to_string(most_median_hiring_days) + ")");
    }
    for (size_t i = 0; i < sacked_unfilled.size() && i < clubs_named; ++i)
        lines.push_back("jobs: no new manager within " + std::to_string(most_hiring_days) +
                        " days: " + sacked_unfilled[i]);
    // With 25 clubs unfilled the loop above names 20 and this line adds "5 clubs more".
    if (sacked_unfilled.size() > clubs_named)
        lines.push_back("jobs: no new manager within " + std::to_string(most_hiring_days) + " days: " +
                        std::to_string(sacked_unfilled.size() - clubs_named) + " clubs more");
    for (const auto &[key, tally] : reviews)
        lines.push_back("jobs: reviews " + key + ": " + std::to_string(tally.sundays.size()) + " Sundays, " +
                        std::to_string(tally.reviewed) + " of " + std::to_string(tally.in_post) +
                        " managers in post reviewed");
    lines.push_back("jobs: " + std::to_string(human_offers.size()) + " offers of a manager's post from " +
                    std::to_string(clubs_waiting_on_humans.size()) + " clubs waited on a human's answer, at most " +
                    std::to_string(longest_human_wait) + " days; " + std::to_string(human_offers_waiting) +
                    " still waiting");
    int32_t offered = 0;
    int32_t longest_wait = 0;
    for (const HUMAN_SPELL &spell : human_spells) {
        // A spell with an offer counts up to that offer, one without counts up to the last check,
        // so the longest wait also shows a human who is still waiting. Below 0 means no offer, and
        // 0 is an offer on the first day.
        offered += spell.days_to_offer >= 0 ? 1 : 0;
        longest_wait = std::max(longest_wait, spell.days_to_offer >= 0 ? spell.days_to_offer
                                                                       : today.get_days_since(spell.since));
    }
    lines.push_back("jobs: " + std::to_string(human_spells.size()) + " spells of a human out of work after a club, " +
                    std::to_string(offered) + " of them with an offer of a post, the longest wait " +
                    std::to_string(longest_wait) + " days (an offer within " + std::to_string(season_days) +
                    " days)");
    lines.push_back("jobs: " + std::to_string(long_caretakers.size()) +
                    " clubs of played leagues were run by a caretaker for more than " +
                    std::to_string(long_caretaker_days) + " days, " + std::to_string(get_long_caretakers_at_end()) +
                    " of them at the last check; the longest stand " + std::to_string(longest_caretaker_days) +
                    " days");
    if (vacancies_allowed)
        lines.push_back("jobs: " + std::to_string(vacant_clubs.size()) +
                        " clubs were left without a manager or a caretaker once their manager had gone");
    lines.push_back("jobs: " + std::to_string(appointments) + " managers appointed at clubs of played leagues, " +
                    std::to_string(reappointments) + " of them a man the club had dismissed within " +
                    std::to_string(season_days) + " days (at most 0)");
    for (const auto &[season, tally] : top_division_seasons()) {
        std::string list;
        for (const auto &[reason, count] : tally.reasons)
            list += (list.empty() ? "" : ", ") + reason + " " + std::to_string(count);
        lines.push_back("jobs: top divisions in season " + std::to_string(season) + ": " +
                        std::to_string(tally.changed) + " of " + std::to_string(tally.clubs) +
                        " clubs changed their manager, " +
                        percent_text(tally.clubs > 0 ? static_cast<double>(tally.changed) / tally.clubs : 0) + " (" +
                        percent_text(least_manager_changes) + "-" + percent_text(most_manager_changes) +
                        "); for the results " + std::to_string(tally.for_results) + ", the most for another reason " +
                        std::to_string(tally.most_other) + (tally.most_other_reason.empty() ? "" : " (" + tally.most_other_reason + ")") +
                        " (fewer than for the results); " + (list.empty() ? "none" : list));
    }
    // The same shortest span as in top_division_seasons, so the divisions listed are those the
    // season lines add up.
    for (const auto &[key, division] : top_divisions)
        if (division.last.get_days_since(division.first) >= least_watched_days)
            lines.push_back("jobs: top division " + key + ": " + std::to_string(division.changed.size()) + " of " +
                            std::to_string(division.clubs.size()) + " clubs changed their manager");
    if (played_clubs > 0) {
        std::string empty;
        std::string idle;
        std::string passed_over;
        // A post missing from a map had nobody to count and is printed as 0. The maps are const
        // here, so they are searched with find, as operator[] would have to add an entry.
        const auto count_of = [](const std::map<std::string, int32_t> &counts, const char *post) {
            const auto at = counts.find(post);
            return std::to_string(at == counts.end() ? 0 : at->second);
        };
        for (const char *post : {"manager", "assistant", "coach", "physio", "scout"}) {
            // One separator serves all three lists: they grow together, so when the first is still
            // empty the others are too.
            const std::string gap = empty.empty() ? "" : ", ";
            empty += gap + post + " " + count_of(empty_posts, post);
            idle += gap + post + " " + count_of(out_of_work, post);
            passed_over += gap + post + " " + count_of(empty_with_men_free, post);
        }
        lines.push_back("jobs: at the end, of " + std::to_string(played_clubs) +
                        " clubs of played leagues, those without a man in the post: " + empty +
                        "; men out of work: " + idle);
        const SHORTLIST_MAN *shortlists = get_shortlist_man();
        lines.push_back("jobs: at the end, clubs without a man in the post while one their search would weigh "
                        "was out of work: " +
                        passed_over +
                        (shortlists && shortlists->are_transfers_enabled()
                             ? " (at most " + percent_text(most_empty_posts_with_men_free) + " of the clubs each)"
                             : " (no staff market without transfers)"));
    }
    lines.push_back("jobs: monthly reports: " + std::to_string(monthly_due) + " due to a human on the first of a month, " +
                    std::to_string(monthly_missed.size()) + " missed");
    for (const std::string &missed : monthly_missed)
        lines.push_back("jobs: no monthly report reached " + missed);
    return lines;
}

// Booking a played match into a competition's statistics: the team entries, the player
// entries, the records and the totals.
#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "game/game.h"
#include "managers/finance/finance_manager.h"
#include "managers/media_manager.h"
#include "match/match_stats.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Team counts are signed bytes and player counts bytes or shorts: a long season stops
// them at the top rather than letting them wrap.
void add_to(int8_t &count, int32_t amount)
{
    // The sum is formed as an int before it is clamped, so 120 + 10 reaches the clamp as 130 and
    // is stored as 127.
    count = static_cast<int8_t>(std::clamp<int32_t>(count + amount, -128, 127));
}

void add_to(uint8_t &count, int32_t amount)
{
    count = static_cast<uint8_t>(std::clamp<int32_t>(count + amount, 0, 255));
}

void add_to(int16_t &count, int32_t amount)
{
    count = static_cast<int16_t>(std::clamp<int32_t>(count + amount, -32768, 32767));
}

void push_form(int8_t (&form)[form_length], int8_t code)
{
    // Runs from the oldest slot down so that no code is overwritten before it has moved. The
    // newest result ends in slot 0 and the oldest drops out.
    for (int32_t i = form_length - 1; i > 0; --i)
        form[i] = form[i - 1];
    form[0] = code;
}

int32_t id_of(const TEAM_BASE *team)
{
    // The -1 for a missing team is the same value the records use for no holder.
    return team ? team->get_unique_id() : -1;
}

bool has_fixture(const SHORT_FIXTURE &fixture)
{
    // A comp index of -1 marks a fixture that has not been set, which the recorder takes as a
    // record still open to the first offer.
    return fixture.get_comp_index() != -1;
}

int32_t goals_in(const SHORT_FIXTURE &fixture)
{
    return fixture.goals_for + fixture.goals_against;
}

// What the rules of one result need to know of the competition.
struct RESULT_CONTEXT
{
    ACTUAL_COMP *comp = nullptr;
    // False for the under-21 and friendly types and when there is no competition. The entries
    // still count such a match, but the records are not offered it.
    bool keeps_records = false;
    // A top or lower league that belongs to a nation; several flags and the points record depend
    // on it.
    bool national_league = false;
    // Set from the 2005 season on. Before that, records are still stored, but those that ask for
    // this rule raise no flag.
    bool flag_year = false;
    int16_t year = 0;
    QV_SHORT_DATE today;
};

// The four runs in the order of the records.
enum RUN_KIND
{
    // The values index the runs array and are added to the first run kind, so their order must
    // match both.
    winning_run = 0,
    losing_run = 1,
    unbeaten_run = 2,
    winless_run = 3,
};

} // namespace

// The records and flags a result may change, kept apart from the entries' own counts.
class COMP_STATS_RECORDER
{
public:
    // Keeps references, so the statistics and the context must outlive the recorder. One is made
    // for a single side of a single match.
    COMP_STATS_RECORDER(COMP_STATS &stats, const RESULT_CONTEXT &context) : stats(stats), context(context) {}

    // Marks the kind as new and also raises the common sign that record news is waiting, so
    // callers need not set the two apart.
    void set_flag(int32_t kind)
    {
        stats.new_record_flags[kind] = 1;
        stats.record_news_due = 1;
    }

    // A team or person total with its year: greater beats.
    template <class RECORD> void offer_held(int32_t kind, RECORD COMP_RECORDS::*member, int32_t value,
                                            int32_t holder, int32_t team, bool flag_rule)
    {
        // The season's block is tried first and the all-time block only if that was beaten. A tie
        // leaves the earlier holder in place, and a record without a holder takes the first value
        // offered.
        RECORD &work = stats.working.*member;
        if (!is_held(work) || value > value_of(work)) {
            set(work, value, holder, team, 0);
            RECORD &best = stats.all_time.*member;
            if (!is_held(best) || value > value_of(best)) {
                // A holder who improves the same record again in the same season is stored without
                // a second flag. If a player takes the record with 31 goals, that is flagged, and
                // the step to 32 is not.
                const bool other = holder_of(best) != holder || best.year != context.year;
                if (flag_rule && other)
                    set_flag(kind);
                set(best, value, holder, team, context.year);
            }
        }
    }

    void offer_discipline(int32_t kind, DISCIPLINE_RECORD COMP_RECORDS::*member, int32_t yellow, int32_t red,
                          int32_t holder, int32_t team)
    {
        DISCIPLINE_RECORD &work = stats.working.*member;
        // A side with 60 yellow and 4 red cards weighs 72, so it beats one with 65 and 2, which
        // weighs 71.
        const int32_t weight = yellow + 3 * red;
        if (work.holder != -1 && weight <= work.yellow + 3 * work.red)
            return;
        set_discipline(work, yellow, red, holder, team, 0);
        DISCIPLINE_RECORD &best = stats.all_time.*member;
        if (best.holder != -1 && weight <= best.yellow + 3 * best.red)
            return;
        const bool other = best.holder != holder || best.year != context.year;
        // The flag needs at least two cards of both colours, a national league and the flag year;
        // the record itself is stored without them.
        if (context.flag_year && yellow > 1 && red > 1 && context.national_league && other)
            set_flag(kind);
        set_discipline(best, yellow, red, holder, team, context.year);
    }

    void offer_attendance(int32_t attendance, const SHORT_FIXTURE &fixture)
    {
        const bool flag_rule = context.flag_year && context.national_league;
        // The same figure is offered at both ends, so the first attendance of a season becomes the
        // highest and the lowest at once.
        offer_fixture_value(record_kinds::highest_attendance, &COMP_RECORDS::highest_attendance, attendance,
                            fixture, true, flag_rule);
        offer_fixture_value(record_kinds::lowest_attendance, &COMP_RECORDS::lowest_attendance, attendance, fixture,
                            false, flag_rule);
    }

    void offer_biggest_win(const SHORT_FIXTURE &fixture)
    {
        if (has_fixture(stats.working.biggest_win) && !fixture.is_bigger_win_than(&stats.working.biggest_win))
            return;
        stats.working.biggest_win = fixture;
        if (has_fixture(stats.all_time.biggest_win) && !fixture.is_bigger_win_than(&stats.all_time.biggest_win))
            return;
        // The margin must be eight goals or more: 8-0 is flagged, 7-0 replaces a smaller record in
        // silence.
        if (fixture.goals_for - fixture.goals_against > 7)
            set_flag(record_kinds::biggest_win);
        stats.all_time.biggest_win = fixture;
    }

    void offer_highest_scoring(const SHORT_FIXTURE &fixture)
    {
        SHORT_FIXTURE &work = stats.working.highest_scoring_match;
        if (has_fixture(work) && !fixture.has_more_goals_than(&work))
            return;
        work = fixture;
        SHORT_FIXTURE &best = stats.all_time.highest_scoring_match;
        if (has_fixture(best) && !fixture.has_more_goals_than(&best))
            return;
        // Ten goals or more between the two sides raise the flag, so 6-4 does and 5-4 does not.
        if (goals_in(fixture) > 9)
            set_flag(record_kinds::highest_scoring_match);
        best = fixture;
    }

    void offer_run(int32_t run, const TEAM_RUN &value, int32_t team)
    {
        // An unbeaten run has index 2, which gives kind 11 + 2 = 13.
        const int32_t kind = record_kinds::longest_winning_run + run;
        COMP_RUN_RECORD &work = stats.working.runs[run];
        if (work.team != -1 && value.length <= work.length)
            return;
        set_run(work, value, team);
        COMP_RUN_RECORD &best = stats.all_time.runs[run];
        if (best.team != -1 && value.length <= best.length)
            return;
        // The flag starts at 12 games for winning and losing runs and at 24 for unbeaten and
        // winless ones.
        const int32_t least = run == winning_run || run == losing_run ? 11 : 23;
        // The start date and the team identify a run. One that passes an old record of 14 is
        // flagged at 15, and as it grows to 16 it is recognised as the same run and stays quiet.
        const bool other_run = best.start_date.get_value() != value.start_date.get_value() || best.team != team;
        if (value.length > least && other_run)
            set_flag(kind);
        set_run(best, value, team);
    }

    void offer_goals_in_match(int32_t goals, int32_t person, const SHORT_FIXTURE &fixture)
    {
        PERSON_FIXTURE_RECORD &work = stats.working.goals_in_match;
        if (work.person != -1 && goals <= work.value)
            return;
        work = {goals, person, fixture};
        PERSON_FIXTURE_RECORD &best = stats.all_time.goals_in_match;
        if (best.person != -1 && goals <= best.value)
            return;
        // Five goals or more by one player raise the flag, whatever the competition's type or
        // year.
        if (goals > 4)
            set_flag(record_kinds::most_goals_in_match);
        best = work;
    }

    // Youngest (kind 21) replaced by a strictly younger player, oldest by a strictly older.
    void offer_age(bool youngest, const PERSON &person, const SHORT_FIXTURE &fixture)
    {
        const QV_SHORT_DATE birth = person.get_date_of_birth();
        // Ages are compared in days, which separates players born in the same year.
        const int32_t age = context.today.get_days_since(birth);
        const int32_t id = person.get_unique_id();
        AGE_RECORD COMP_RECORDS::*member = youngest ? &COMP_RECORDS::youngest : &COMP_RECORDS::oldest;
        auto beats = [&](const AGE_RECORD &record) {
            if (record.person == -1)
                return true;
            // The record's age is that on the day of its fixture, not today's, so a standing
            // record does not grow older with the calendar.
            const int32_t record_age = record.fixture.date.get_days_since(record.birth_date);
            return youngest ? age < record_age : age > record_age;
        };
        AGE_RECORD &work = stats.working.*member;
        if (!beats(work))
            return;
        work = {birth, id, fixture};
        AGE_RECORD &best = stats.all_time.*member;
        if (!beats(best))
            return;
        // This is the difference of the calendar years, not the exact age. A player born in
        // December 1989 counts as 20 in January 2009 and is no longer in range for the youngest
        // flag.
        const int32_t years = context.today.get_year() - birth.get_year();
        const bool in_range = youngest ? years < 20 : years > 35;
        // The same person raising the mark is not news. The oldest player beats the own record
        // with a later match, and it is then stored without a flag.
        if (context.flag_year && best.person != id && in_range)
            set_flag(youngest ? record_kinds::youngest_appearance : record_kinds::oldest_appearance);
        best = work;
    }

private:
    // These overloads let offer_held work on both record types, although one calls its owner
    // holder and the other person.
    static bool is_held(const HELD_VALUE &record) { return record.holder != -1; }
    static bool is_held(const PERSON_RECORD &record) { return record.person != -1; }
    static int32_t value_of(const HELD_VALUE &record) { return record.value; }
    static int32_t value_of(const PERSON_RECORD &record) { return record.value; }
    static int32_t holder_of(const HELD_VALUE &record) { return record.holder; }
    static int32_t holder_of(const PERSON_RECORD &record) { return record.person; }
    // The team is accepted to match the other overload and then dropped, as this record type has
    // no field for it.
    static void set(HELD_VALUE &record, int32_t value, int32_t holder, int32_t team, int16_t year)
    {
        record = {value, holder, year};
    }
    static void set(PERSON_RECORD &record, int32_t value, int32_t holder, int32_t team, int16_t year)
    {
        record = {value, holder, team, year};
    }
    static void set_discipline(DISCIPLINE_RECORD &record, int32_t yellow, int32_t red, int32_t holder, int32_t team,
                               int16_t year)
    {
        // Stopped at 254 because 255 stands for no value.
        record.yellow = static_cast<uint8_t>(std::min(yellow, 254));
        record.red = static_cast<uint8_t>(std::min(red, 254));
        record.holder = holder;
        record.team = team;
        record.year = year;
    }
    static void set_run(COMP_RUN_RECORD &record, const TEAM_RUN &run, int32_t team)
    {
        record.length = run.length;
        record.start_date = run.start_date;
        record.end_date = run.end_date;
        record.team = team;
    }

    void offer_fixture_value(int32_t kind, FIXTURE_VALUE COMP_RECORDS::*member, int32_t value,
                             const SHORT_FIXTURE &fixture, bool greater, bool flag_rule)
    {
        auto beats = [&](const FIXTURE_VALUE &record) {
            // An unset fixture is beaten by whatever comes, so the -1 in an empty record is not
            // compared. Without this test no attendance could be lower than it.
            return !has_fixture(record.fixture) || (greater ? value > record.value : value < record.value);
        };
        FIXTURE_VALUE &work = stats.working.*member;
        if (!beats(work))
            return;
        work = {value, fixture};
        FIXTURE_VALUE &best = stats.all_time.*member;
        if (!beats(best))
            return;
        if (flag_rule)
            set_flag(kind);
        best = work;
    }

    COMP_STATS &stats;
    const RESULT_CONTEXT &context;
};

namespace {

// Asks the media about a run story and gives it when wanted; only for a team of an active
// nation while the media process exists.
void run_story(TEAM *team, uint8_t kind, int32_t asked, int32_t given, const SHORT_FIXTURE &fixture)
{
    MEDIA_MANAGER *media = get_media_manager();
    const NATION *nation = team ? team->get_nation() : nullptr;
    if (!media || !nation || !nation->is_playable())
        return;
    // The length asked about and the length reported are separate, because a run that has ended is
    // reported with one game more than it is judged by.
    if (media->is_run_newsworthy(team, kind, asked))
        media->report_run(team, kind, given, fixture);
}

// One more game in the run, its start today when it is new.
void extend(TEAM_RUN &run, const QV_SHORT_DATE &today)
{
    // A length of 0 marks that no run is going on. The dates of the previous run stay behind in
    // that case, so the start has to be written anew.
    if (run.length == 0)
        run.start_date = today;
    ++run.length;
    run.end_date = today;
}

} // namespace

// Stores one of an entry's table positions. A null entry is ignored, and a kind out of range is
// reported and writes nothing.
void COMP_STATS::set_team_position(TEAM_COMP_STATS *entry, int32_t kind, uint8_t value)
{
    if (!entry)
        return;
    if (kind < 0 || kind >= position_kinds::count) {
        report_array_out_of_bounds();
        return;
    }
    // Tells the finance side of a club far ahead of expectation after more than 12 games. With 12
    // predicted and a stored worst position of 14, a new worst of 7 passes as 11 is below both,
    // while 8 fails against the prediction. The test must precede the store, since it needs the
    // old value.
    if (kind == position_kinds::worst_possible && entry->games > 12 &&
        value + 4 < entry->positions[position_kinds::predicted] &&
        value + 4 < entry->positions[position_kinds::worst_possible]) {
        FINANCE_MANAGER *finance = get_finance_manager();
        if (CLUB *club = finance && entry->team ? entry->team->get_club() : nullptr)
            finance->club_over_achieving(club, comp);
    }
    entry->positions[kind] = value;
}

// Books a match by counting it once and then running both sides through the same steps, home
// first. The given points belong to the sides in that order.
void COMP_STATS::process_result(MATCH_STATS &match, uint8_t first_points, uint8_t second_points)
{
    const GAME *game = get_game();
    const uint8_t engine = game ? game->get_enable_match_engine() : 1;
    // Decides whether the match enters the running totals. The entries, runs and records are
    // booked either way.
    const bool counts = match.full_match == engine;
    if (counts)
        totals.totals[total_kinds::matches] += 1;
    process_side(match, 0, first_points, counts);
    process_side(match, 1, second_points, counts);
    // The averages are worked out elsewhere; the season's block keeps none between results.
    working.highest_average_attendance.value = -1;
    working.average_rating.rating = -1.0f;
}

// Updates one side's entry, then its records, then its players. An entry's count is raised before
// it is offered as a record, so the offer carries the new season total.
void COMP_STATS::process_side(MATCH_STATS &match, int32_t side, uint8_t points, bool counts)
{
    RESULT &result = match.result;
    TEAM_BASE *side_team = side == 0 ? result.home_team : result.away_team;
    // A side that is not a TEAM becomes null here, and its id is then -1.
    TEAM *team = dynamic_cast<TEAM *>(side_team);
    const MATCH_TEAM_STATS &figures = match.sides[side];
    DATABASE *database = get_database();

    RESULT_CONTEXT context;
    context.comp = comp;
    if (comp) {
        const uint8_t type = comp->get_type_code();
        context.keeps_records = type != comp_types::under_21_and_friendly && type != comp_types::friendly_tournament;
        context.national_league =
            comp->get_nation() && (type == comp_types::top_league || type == comp_types::lower_league);
        context.flag_year = comp->get_season_year() >= 2005;
        context.year = static_cast<int16_t>(comp->get_season_year());
    }
    if (database)
        context.today = QV_SHORT_DATE(database->get_current_date());
    COMP_STATS_RECORDER records(*this, context);

    SHORT_FIXTURE fixture;
    // The fixture is taken from this side's point of view: goals_for are its own goals, and both
    // calls for one match see opposite scores.
    result.get_short_fixture(side_team, fixture);
    // The entry is asked for with creation allowed. If none comes back the side is left unbooked,
    // though process_result may have counted the match already.
    TEAM_COMP_STATS *entry = get_team_stats(team, true);
    if (!entry)
        return;
    add_to(entry->games, 1);
    const int8_t code = fixture.get_result_value();
    const int32_t id = id_of(team);

    // The players who took part: the eleven who started and the substitutes who came on.
    bool took_part[MATCH_TEAM_STATS::player_count] = {};
    PERSON *persons[MATCH_TEAM_STATS::player_count] = {};
    const DATABASE_TABLE *person_table = database ? database->get_table(table_ids::persons) : nullptr;
    for (int32_t p = 0; p < MATCH_TEAM_STATS::player_count; ++p) {
        const MATCH_PLAYER_STATS &player = figures.players[p];
        // The person number comes from the match figures, so it is checked against the table
        // before it is used as an index.
        if (!player.took_part(p) || !person_table || player.person < 0 || player.person >= person_table->get_count())
            continue;
        persons[p] = dynamic_cast<PERSON *>(person_table->get_record(player.person));
        // Set only where a person was found, so later loops may use the pointer once this is true.
        took_part[p] = persons[p] != nullptr;
    }

    if (counts) {
        int32_t *t = totals.totals;
        t[0] += figures.passes_attempted;
        t[1] += figures.passes_completed;
        t[3] += figures.tackles_attempted;
        t[4] += figures.tackles_won;
        t[17] += figures.players_count;
        t[6] += figures.shots;
        t[7] += figures.shots_on_target;
        t[8] += figures.goals_for;
        // Code 1 is the home side and 2 the away side. With another code the figures go into the
        // general totals alone.
        if (fixture.venue_code == 1) {
            t[9] += figures.shots;
            t[10] += figures.shots_on_target;
            t[11] += figures.goals_for;
        } else if (fixture.venue_code == 2) {
            t[12] += figures.shots;
            t[13] += figures.shots_on_target;
            t[14] += figures.goals_for;
        }
        t[18] += figures.offsides;
        t[19] += figures.fouls;
        t[22] += figures.yellow_cards;
        t[23] += figures.red_cards;
        int32_t rated = 0;
        int32_t rating_sum = 0;
        for (int32_t p = 0; p < MATCH_TEAM_STATS::player_count; ++p) {
            if (!took_part[p])
                continue;
            const MATCH_PLAYER_STATS &player = figures.players[p];
            t[2] += player.key_passes;
            t[5] += player.key_tackles;
            t[20] += player.fouls_against;
            t[15] += player.assists;
            t[16] += player.runs_past_opponent;
            rating_sum += player.rating;
            ++rated;
        }
        // Adds the side's average rating as a whole number: 80 points over 11 players add 7. The
        // test avoids dividing by zero when nobody was found.
        if (rated > 0)
            t[21] += rating_sum / rated;
    }

    if (fixture.venue_code == 1) {
        add_to(entry->home_games, 1);
        entry->attendance_total += match.attendance;
        push_form(entry->home_form, code);
    } else if (fixture.venue_code == 2) {
        push_form(entry->away_form, code);
    }
    // Keeps one match from being offered twice: the side with code 1 offers the crowd, and under
    // code 3 the first side does.
    const bool attendance_side = fixture.venue_code == 1 || (fixture.venue_code == 3 && side == 0);
    // An attendance of 0 is held back, as it would otherwise stand as the lowest record.
    if (attendance_side && context.keeps_records && match.attendance > 0)
        records.offer_attendance(match.attendance, fixture);
    push_form(entry->form, code);

    const QV_SHORT_DATE &today = context.today;
    // A draw leaves both of these false, so it skips the first two branches and passes through the
    // unbeaten and the winless step below.
    const bool won = fixture.goals_for > fixture.goals_against;
    const bool lost = fixture.goals_for < fixture.goals_against;
    if (won) {
        if (context.keeps_records)
            records.offer_biggest_win(fixture);
        // The first win after other results also ends a winless run. The story must go out before
        // that length is cleared further down. After a loss and two draws it asks with 3 and
        // reports 4.
        if (entry->winning_run.length == 0) {
            entry->winning_run.start_date = today;
            run_story(team, run_story_kinds::winless_ended, entry->winless_run.length, entry->winless_run.length + 1,
                      fixture);
        }
        ++entry->winning_run.length;
        entry->winning_run.end_date = today;
        run_story(team, run_story_kinds::winning, entry->winning_run.length, entry->winning_run.length, fixture);
        if (context.keeps_records)
            records.offer_run(winning_run, entry->winning_run, id);
        entry->losing_run.length = 0;
        entry->winless_run.length = 0;
    } else if (lost) {
        // The first defeat ends the unbeaten run in the same way, and again the story needs the
        // length before it is set to 0.
        if (entry->losing_run.length == 0) {
            entry->losing_run.start_date = today;
            run_story(team, run_story_kinds::unbeaten_ended, entry->unbeaten_run.length,
                      entry->unbeaten_run.length + 1, fixture);
        }
        ++entry->losing_run.length;
        entry->losing_run.end_date = today;
        run_story(team, run_story_kinds::losing, entry->losing_run.length, entry->losing_run.length, fixture);
        if (context.keeps_records)
            records.offer_run(losing_run, entry->losing_run, id);
        entry->winning_run.length = 0;
        entry->unbeaten_run.length = 0;
    }
    // Wins and draws both lengthen the unbeaten run. A draw also has to end a losing run here,
    // since the branch for wins did not do it.
    if (!lost) {
        extend(entry->unbeaten_run, today);
        run_story(team, run_story_kinds::unbeaten, entry->unbeaten_run.length, entry->unbeaten_run.length, fixture);
        if (context.keeps_records)
            records.offer_run(unbeaten_run, entry->unbeaten_run, id);
        entry->losing_run.length = 0;
    }
    // Defeats and draws both lengthen the winless run, and a draw ends a winning run here.
    if (!won) {
        extend(entry->winless_run, today);
        run_story(team, run_story_kinds::winless, entry->winless_run.length, entry->winless_run.length, fixture);
        if (context.keeps_records)
            records.offer_run(winless_run, entry->winless_run, id);
        entry->winning_run.length = 0;
    }

    const bool total_flag_rule = context.flag_year && context.national_league;
    // Points are a record in national leagues alone, and a side without a point is not offered.
    if (context.keeps_records && context.national_league && points >= 1)
        records.offer_held(record_kinds::most_points, &COMP_RECORDS::most_points, points, id, id, context.flag_year);
    if (fixture.goals_for > 0) {
        // The entry holds the season's sum, and that sum is offered next, not the goals of this
        // match. The count stops at 127.
        add_to(entry->goals_for, fixture.goals_for);
        if (context.keeps_records)
            records.offer_held(record_kinds::most_goals, &COMP_RECORDS::most_goals, entry->goals_for, id, id,
                               total_flag_rule);
    }
    if (fixture.goals_against > 0) {
        add_to(entry->goals_against, fixture.goals_against);
        if (context.keeps_records)
            records.offer_held(record_kinds::most_conceded, &COMP_RECORDS::most_conceded, entry->goals_against, id,
                               id, total_flag_rule);
    }
    add_to(entry->penalty_goals, figures.penalties_taken);
    add_to(entry->fifth_goal_count, figures.penalties_scored);
    add_to(entry->corner_goals, figures.goals_from_corners);
    add_to(entry->indirect_free_kick_goals, figures.goals_from_free_kicks);
    add_to(entry->direct_free_kick_goals, figures.direct_free_kick_goals);
    // The season's card counts change only in a match with a card, so without one there is nothing
    // new to offer.
    if (figures.yellow_cards > 0 || figures.red_cards > 0) {
        add_to(entry->yellow_cards, figures.yellow_cards);
        add_to(entry->red_cards, figures.red_cards);
        if (context.keeps_records)
            records.offer_discipline(record_kinds::worst_team_discipline, &COMP_RECORDS::team_discipline,
                                     entry->yellow_cards, entry->red_cards, id, id);
    }
    // Both sides see the same number of goals, so the first side offers the match once. The
    // biggest win needs no such test, because only the winner offers it.
    if (side == 0 && context.keeps_records && goals_in(fixture) > 0)
        records.offer_highest_scoring(fixture);

    for (int32_t p = 0; p < MATCH_TEAM_STATS::player_count; ++p) {
        PERSON *person = persons[p];
        if (!took_part[p] || person->skips_comp_stats())
            continue;
        PERSON_COMP_STATS *player = get_person_stats(person, true);
        if (!player)
            continue;
        const MATCH_PLAYER_STATS &figure = figures.players[p];
        const int32_t person_id = player->person_id;
        // Overwritten at each booked match, so the entry names the team the player last appeared
        // for.
        player->team_id = id;
        add_to(player->appearances, 1);
        // The first eleven places hold the starters, so a player from index 11 on who took part
        // came on as a substitute.
        if (p >= 11)
            add_to(player->substitute_appearances, 1);
        player->result_byte = side == 0 ? result.home.outcome : result.away.outcome;
        if (figure.goals > 0) {
            add_to(player->goals, figure.goals);
            if (context.keeps_records) {
                records.offer_held(record_kinds::most_player_goals, &COMP_RECORDS::player_goals, player->goals,
                                   person_id, id, total_flag_rule);
                // This record takes the goals of the single match, where the offer before it takes
                // the season's count.
                records.offer_goals_in_match(figure.goals, person_id, fixture);
            }
        }
        add_to(player->goals_conceded, figure.goals_conceded);
        add_to(player->penalties_taken, figure.penalties_taken);
        add_to(player->penalty_goals, figure.penalties_scored);
        if (figure.assists > 0) {
            add_to(player->assists, figure.assists);
            if (context.keeps_records)
                records.offer_held(record_kinds::most_assists, &COMP_RECORDS::assists, player->assists, person_id,
                                   id, total_flag_rule);
        }
        // The match score is credited whole, whether the player was on the pitch for the goals or
        // not.
        add_to(player->team_goals, fixture.goals_for);
        add_to(player->team_conceded, fixture.goals_against);
        if (won)
            add_to(player->games_won, 1);
        if (lost)
            add_to(player->games_lost, 1);
        if (figure.yellow_cards > 0 || figure.red_cards > 0) {
            add_to(player->yellow_cards, figure.yellow_cards);
            add_to(player->red_cards, figure.red_cards);
            if (context.keeps_records)
                records.offer_discipline(record_kinds::worst_player_discipline, &COMP_RECORDS::player_discipline,
                                         player->yellow_cards, player->red_cards, person_id, id);
        }
        // Compared with the person's index, not with the id used for the records. A negative
        // number means nobody was chosen.
        if (match.man_of_the_match >= 0 && match.man_of_the_match == person->get_index()) {
            add_to(player->man_of_the_match, 1);
            if (context.keeps_records)
                records.offer_held(record_kinds::most_man_of_the_match, &COMP_RECORDS::man_of_the_match,
                                   player->man_of_the_match, person_id, id, total_flag_rule);
        }
        add_to(player->rating_sum, figure.rating);
        add_to(player->passes_attempted, figure.pass_attempts);
        add_to(player->passes_completed, figure.passes_completed);
        add_to(player->tackles, figure.tackles_won);
        add_to(player->dribbles, figure.runs_past_opponent);
        add_to(player->shots, figure.shots);
        add_to(player->shots_on_target, figure.shots_on_target);
        // A minute of 0 means the event did not happen, so a player neither taken off nor sent off
        // is reckoned to have stayed until the final minute.
        const int32_t left = figure.minute_taken_off    ? figure.minute_taken_off
                             : figure.minute_sent_off   ? figure.minute_sent_off
                                                        : match.final_minute;
        // A starter counts from minute 0. A substitute brought on at 70 in a match that ends at 90
        // gets 20 minutes.
        const int32_t minutes = p < 11 ? left : left - figure.minute_brought_on;
        // A substitute sent on in the final minute comes to 0 and adds nothing.
        if (minutes > 0)
            player->minutes += minutes;
        if (context.keeps_records) {
            // A player is offered at both ends, so the first one booked in a season holds the
            // youngest and the oldest record until others beat them.
            records.offer_age(true, *person, fixture);
            records.offer_age(false, *person, fixture);
        }
    }
}

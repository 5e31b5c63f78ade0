// The checks of a headless run that the clubs' manager jobs stay sound: after every day
// and at every save. Each failed check is kept as one line, "<check>: <what> on
// DD/MM/YYYY"; a fault that stays is kept once, with the day it was first seen. The run
// fails on any.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CLUB;
class DATABASE;
class HUMAN_NON_PLAYER;
class PERSON;

class JOB_WATCH
{
public:
    // The movement trace the manager-jobs process writes ("manager_movement.out" in the
    // program folder).
    explicit JOB_WATCH(std::string movement_trace);

    // Shown the game before every pass while a game is in progress: the first pass of a
    // day checks the world as the day before left it, with the new day's work done.
    void watch();
    // Every check, now.
    void check();

    const std::vector<std::string> &get_failures() const { return failures; }
    int32_t get_checks() const { return checks; }
    // Movement lines matched with their club's record and their news.
    int32_t get_movements() const { return movements; }

    // What a long run tells beside the checks, none of it a failure of its own.
    // Computer managers sacked by their board's Sunday review (on a Sunday their club
    // played no match), by the season year of the club's league: each reason's count.
    const std::map<uint16_t, std::map<std::string, int32_t>> &get_review_sackings() const { return review_sackings; }
    // Of them, those traced on the day.
    int32_t get_review_sackings_on(const QV_SHORT_DATE &day) const;
    // The clubs that sacked their manager in a running league: those that had a new one
    // within the days a club may wait, those that had none by then (each "<club> sacked
    // on DD/MM/YYYY"; a failure unless vacancies are allowed), those that left the
    // running leagues before they hired one (no failure: the game fills no post outside
    // them) and those still waiting.
    int32_t get_sacked_hired() const { return sacked_hired; }
    int32_t get_sacked_left() const { return sacked_left; }
    const std::vector<std::string> &get_sacked_unfilled() const { return sacked_unfilled; }
    int32_t get_sacked_waiting() const { return static_cast<int32_t>(waiting.size()); }
    // The firsts of the month on which a human managed a club in a running league, and
    // the misses among them: "<human> on DD/MM/YYYY" without his board's monthly report.
    int32_t get_monthly_reports_due() const { return monthly_due; }
    const std::vector<std::string> &get_monthly_reports_missed() const { return monthly_missed; }
    // The offers of a club's manager's post to a human that waited on his answer at a
    // check, the club's slot waiting with them: how many, from how many clubs, the longest
    // wait in days and those waiting at the last check.
    int32_t get_human_offers() const { return static_cast<int32_t>(human_offers.size()); }
    int32_t get_clubs_waiting_on_humans() const { return static_cast<int32_t>(clubs_waiting_on_humans.size()); }
    int32_t get_longest_human_wait() const { return longest_human_wait; }
    int32_t get_human_offers_waiting() const { return human_offers_waiting; }
    // A human who lost his club, or left it, is offered a post within a season while he
    // is out of work: each spell of a human out of work after a club, how many of them
    // saw an offer (or ended in a post), the longest wait for the first, and the spells
    // past a season without one (each a failure).
    int32_t get_human_spells() const { return static_cast<int32_t>(human_spells.size()); }
    // The days each club waited for its new manager, by the season year of its league
    // when it sacked; a club waits no longer than this, and the median wait of a season
    // is at most the second figure.
    static constexpr int32_t most_hiring_days = 60;
    static constexpr int32_t most_median_hiring_days = 30;
    const std::map<uint16_t, std::vector<int32_t>> &get_hiring_waits() const { return hiring_waits; }
    // The boards' Sunday reviews by association and season ("ENG 2002"): the Sundays
    // looked at, the club managers in post on them and those their board could review.
    struct REVIEWS
    {
        std::set<uint32_t> sundays;
        int32_t in_post = 0;
        int32_t reviewed = 0;
    };
    const std::map<std::string, REVIEWS> &get_reviews() const { return reviews; }
    // The computer managers clubs of played leagues appointed in the run, and those of them
    // a club took back within a season of dismissing him: each a failure.
    static constexpr int32_t season_days = 365;
    int32_t get_appointments() const { return appointments; }
    int32_t get_reappointments() const { return reappointments; }
    // The clubs of a top division that changed their manager (he was sacked or resigned) in
    // a season of its league the run watched whole, 350 days at least: together a share
    // of the top divisions' clubs within this band, and the sackings for the results (bad
    // results, a bad position, relegation looming) more than those for any other reason.
    static constexpr double least_manager_changes = 0.15;
    static constexpr double most_manager_changes = 0.40;
    static constexpr int32_t least_watched_days = 350;
    // While the staff market runs, at the end at most this share of the played leagues'
    // clubs lacks a man of a kind (manager, assistant, coach, physio, scout) while one the
    // club's search would weigh for the post is out of work.
    static constexpr double most_empty_posts_with_men_free = 0.05;
    // The figures of the whole run: a season whose median wait for a new manager is too
    // long, an association's season with Sundays on which no board reviewed its manager,
    // and a season whose top divisions changed their managers too rarely or too often, or
    // for other reasons than the results first, each fail. Run once, at the end.
    void check_activity();
    // The lines the driver prints of the above.
    std::vector<std::string> describe_summary() const;

    // A club left without a manager or a caretaker once its manager has gone is counted
    // instead of failed; none are by default.
    void allow_vacancies() { vacancies_allowed = true; }
    int32_t get_vacant_clubs() const { return static_cast<int32_t>(vacant_clubs.size()); }
    // The clubs of a played league whose caretaker stood in for longer than a season at a
    // check of this run, those he still ran at the last check, and the longest stand.
    static constexpr int32_t long_caretaker_days = 365;
    int32_t get_long_caretaker_clubs() const { return static_cast<int32_t>(long_caretakers.size()); }
    int32_t get_long_caretakers_at_end() const;
    int32_t get_longest_caretaker_days() const { return longest_caretaker_days; }

private:
    void check_records(const DATABASE &database);
    void check_managers(const DATABASE &database);
    void check_confidence(const DATABASE &database);
    void check_movements(const DATABASE &database);
    // A line of the trace; the humans in the set left their own posts after it, before the
    // check.
    void check_movement(const DATABASE &database, const std::string &line,
                        const std::set<const HUMAN_NON_PLAYER *> &in_post);
    void check_humans(const DATABASE &database);
    void check_training(const DATABASE &database);
    void check_edits(const DATABASE &database);
    // Each club's appointed manager, a new one counted and judged against the men it
    // dismissed.
    void note_appointments(const DATABASE &database);
    // The top divisions' clubs and days by association and season, and the posts of the
    // played leagues' clubs and the men out of work at the last check.
    void note_top_divisions(const DATABASE &database);
    void note_posts(const DATABASE &database);
    // A departure of a club's manager, for the top divisions' tally: its reason's name, or
    // "resigned".
    void note_departure(const CLUB *club, const std::string &reason);
    // The top divisions' seasons watched whole, taken together by season year.
    struct TOP_SEASON
    {
        int32_t clubs = 0;
        int32_t changed = 0;
        std::map<std::string, int32_t> reasons;
        int32_t for_results = 0;
        int32_t most_other = 0;
        std::string most_other_reason;
    };
    std::map<uint16_t, TOP_SEASON> top_division_seasons() const;
    // A club's offer of its manager's post to a human waits on his answer no longer than
    // the answer time of the offer's news.
    void check_human_offers(const DATABASE &database);
    void check_human_spells();
    void note_seasons(const DATABASE &database);
    // On a Sunday: every club of a played league with a manager in post has a board that
    // can review him, its books and its league place.
    void check_reviews(const DATABASE &database);
    // A sacking matched on its line: the review's tally and the club's wait for a new man.
    void note_sacking(const CLUB *club, const PERSON *manager, const QV_SHORT_DATE &day, const std::string &text);
    void check_waiting();
    void check_monthly_reports();
    // The club's league has begun a new season since the check before.
    bool has_new_season(const CLUB *club) const;
    void fail(const char *check, const std::string &text);

    std::string movement_trace;
    // How far the trace was read; a trace begun afresh is read from its start.
    uint64_t trace_read = 0;
    QV_SHORT_DATE today;
    QV_SHORT_DATE last_day;
    bool seen_day = false;
    std::vector<std::string> failures;
    // The failures without their day, so that one that stays is kept once.
    std::vector<std::string> kept;
    int32_t checks = 0;
    int32_t movements = 0;
    // Each club's league (by unique id) and its season year at the check before, by the
    // club's index.
    std::map<int32_t, std::pair<int32_t, uint16_t>> seasons;

    std::map<uint16_t, std::map<std::string, int32_t>> review_sackings;
    std::map<uint32_t, int32_t> review_days;
    struct WAITING
    {
        int32_t club = -1;
        QV_SHORT_DATE sacked;
        // The league and its season year when the club sacked him.
        int32_t league = -1;
        uint16_t season = 0;
    };
    std::vector<WAITING> waiting;
    int32_t sacked_hired = 0;
    int32_t sacked_left = 0;
    std::map<uint16_t, std::vector<int32_t>> hiring_waits;
    std::map<std::string, REVIEWS> reviews;
    uint32_t review_day = 0;
    std::vector<std::string> sacked_unfilled;
    // The clubs (indexes) outside the played leagues when the run first looked, and how
    // many of the clubs that had no new manager in time were among them.
    std::set<int32_t> outside_at_start;
    int32_t unfilled_brought_up = 0;
    bool vacancies_allowed = false;
    std::set<int32_t> vacant_clubs;
    // The day each club of a played league (by index) was first seen run by its caretaker,
    // for as long as he stands in.
    std::map<int32_t, QV_SHORT_DATE> caretaker_since;
    std::set<int32_t> long_caretakers;
    int32_t longest_caretaker_days = 0;
    // The clubs (indexes) seen with a manager or a caretaker at a check of this run.
    std::set<int32_t> managed_once;
    // The offers waiting on a human's answer, by serial: the day each was first seen.
    std::map<int32_t, QV_SHORT_DATE> human_offers;
    std::set<int32_t> clubs_waiting_on_humans;
    int32_t longest_human_wait = 0;
    int32_t human_offers_waiting = 0;
    // The humans seen with a club at a check, and each spell out of work after one: the
    // day it began, the days to its first offer (-1 while none) and its end.
    std::set<const HUMAN_NON_PLAYER *> humans_with_clubs;
    struct HUMAN_SPELL
    {
        const HUMAN_NON_PLAYER *human = nullptr;
        QV_SHORT_DATE since;
        int32_t days_to_offer = -1;
        bool ended = false;
    };
    std::vector<HUMAN_SPELL> human_spells;
    // The manager each club (by index) had appointed at the check before, and the men
    // each dismissed with the day.
    std::map<int32_t, const PERSON *> appointed;
    std::map<int32_t, std::map<const PERSON *, QV_SHORT_DATE>> dismissed;
    int32_t appointments = 0;
    int32_t reappointments = 0;
    // By association and season year of its top division ("ENG 2002").
    struct TOP_DIVISION
    {
        std::set<int32_t> clubs;
        std::set<int32_t> changed;
        std::map<std::string, int32_t> reasons;
        QV_SHORT_DATE first;
        QV_SHORT_DATE last;
    };
    std::map<std::string, TOP_DIVISION> top_divisions;
    // The clubs of the played leagues without a man in each kind of post, and the men of
    // each kind out of work, at the last check: "manager", "assistant", "coach", "physio",
    // "scout".
    std::map<std::string, int32_t> empty_posts;
    std::map<std::string, int32_t> out_of_work;
    // Of the clubs without a man in a post, those while a man out of work of its job passed
    // the tests of the club's search for it (its reputation, his, his nation and his
    // interest in the club).
    std::map<std::string, int32_t> empty_with_men_free;
    int32_t played_clubs = 0;
    uint32_t monthly_day = 0;
    int32_t monthly_due = 0;
    std::vector<std::string> monthly_missed;
};

// Process 17, the manager jobs: one job record for every club of the world, in the order
// of the club table. It sends the boards' monthly reports, reviews every manager each
// Sunday, sets the expectations of each new league season and keeps the boards' requests.
#pragma once

#include "kernel/process.h"
#include "managers/manager_jobs/board_report.h"
#include "managers/manager_jobs/board_requests.h"
#include "managers/manager_jobs/manager_details.h"

#include "foundation/random.h"

#include <cstdint>
#include <utility>
#include <vector>

class ACTUAL_COMP;
class BOARD_EXPECTATION;
class BOARD_REPORT;
class CLUB;
class COMP;
class DATABASE_TABLE;
class FOLDER;
class GAME;
class MATCH_STATS;
class PERSON;
class RANDOM;
class RAW_STRING;
class TEAM;
class TEAM_BASE;
class TRANSFER_MANAGER;
class WORK_METER;

class MANAGER_MANAGER : public PROCESS
{
public:
    // A club without a record, and the process when it is missing.
    static constexpr int16_t confidence_without_record = 4750;
    static constexpr int16_t confidence_without_process = 6500;

    MANAGER_MANAGER();
    ~MANAGER_MANAGER() override;

    // Caches the tables and processes; the records wait for a new game or a load.
    void setup() override;
    // Forgets the cache and drops the records.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // The first tick of a day: the monthly reports on the 1st, the reviews on Sundays.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // For a new game: one record for each club of the club table, in its order.
    void create_details();
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    // The club's record by its table index; none outside the records.
    MANAGER_DETAILS *get_details(const CLUB *club) const;
    int32_t get_detail_count() const { return detail_count; }
    int16_t get_board_confidence(const CLUB *club) const;
    // The board's expectation of the club's season: false without the club's record or
    // while its first team has no entry in a running league.
    bool get_board_expectation(const CLUB *club, BOARD_EXPECTATION &expectation) const;
    int16_t get_supporter_confidence(const CLUB *club) const;
    int32_t get_job_security_level(const CLUB *club) const;
    void get_job_security_text(const CLUB *club, RAW_STRING &output) const;
    // 1..7: whether the club's season and its board's confidence keep a caretaker in the job.
    int32_t get_season_outlook(const CLUB *club) const;
    bool is_board_delighted(const CLUB *club) const;
    bool is_board_unhappy(const CLUB *club) const;
    bool is_supporters_delighted(const CLUB *club) const;
    bool is_supporters_unhappy(const CLUB *club) const;
    bool is_team_manager_under_pressure(const TEAM_BASE *team) const;
    void adjust_board_confidence(const CLUB *club, int16_t amount, int32_t factor);
    void adjust_supporter_confidence(const CLUB *club, int16_t amount, int32_t factor);
    PERSON *get_previous_manager(const CLUB *club) const;
    // The man the club has just sacked, whom it will not take back; none otherwise.
    PERSON *get_excluded_manager(const CLUB *club) const;
    // The staff market's measure of a caretaker: the season's outlook under him (1..7).
    int32_t get_caretaker_rating(const CLUB *club) const { return get_season_outlook(club); }
    // Whether the board stops the club letting the player go at the cost of the payout
    // (release_verdicts.cpp); the reason code in veto_kind: 1 payout too high, 2, 4, 6 and
    // 7 his worth against the board's figure, 3 the chairman keeps him, 5 too important.
    bool board_vetoes_release(PERSON *person, CLUB *club, int32_t compensation, uint8_t &veto_kind) const;
    // A vetoed release costs the manager confidence; a computer manager may resign over it.
    void react_to_vetoed_release(CLUB *club, uint8_t veto_kind);
    // Letting a player who mattered go costs the manager confidence.
    void react_to_release(PERSON *person, CLUB *club);
    bool fill_confidence_report(const CLUB *club, BOARD_REPORT &report) const;
    // Board requests of kinds 1 and 2 are closed to a restricted manager.
    static bool is_request_available(int32_t request_type, bool restricted);
    // A league's season has ended: every club playing its league football there is
    // reviewed, in record order. The analyses for human managers wait for the new season.
    void end_league_season(COMP *comp);
    // A league's new season has started: the boards of the clubs in its table set their
    // expectations, and a human manager among them hears his board's analysis of the
    // season just ended with its target for this one.
    void start_league_season(COMP *comp);
    // The analyses still waiting, for clubs whose new league has not started, go out with
    // the expectations their boards hold.
    void send_season_reviews();

    // The national associations' verdict on their managers (national_reviews.cpp), from
    // the competition's verdict code on the team's tournament.
    bool should_sack_national_manager(TEAM_BASE *team, uint8_t code) const;
    // The side's part in a competition of type 7, 10 or 11 is settled: its manager keeps
    // the job or is removed (the answer: whether he was).
    bool review_national_manager(ACTUAL_COMP *comp, TEAM *team);
    // Every national side of a finished finals tournament (types 6 and 10) is judged once,
    // by the furthest stage it reached.
    void review_national_managers(ACTUAL_COMP *comp);

    // One line of "manager_movement.out"; the run's first line starts the file afresh.
    void log_movement(const RAW_STRING &text);

    // The boards and supporters of both sides react to a played match.
    void process_match_result(const MATCH_STATS &stats);
    // One side's reaction; the figure it moved both confidences by (0 when it did not
    // react). The statistics' ratings above 10 are stored back as 7.
    int16_t react_to_match(TEAM *team, MATCH_STATS &stats, bool home);

    // The club sacks its first team's manager; reason 0 lets the board choose one.
    // Nothing without the club, its manager or the shortlists process.
    void sack_manager(CLUB *club, uint8_t news_flag, uint8_t reason);
    void manager_resigns(CLUB *club, PERSON *manager, bool flag);
    // A club whose first team is left without a manager, however he went, is run by a
    // caretaker from the same day: its assistant manager, failing him its best coach.
    // Nothing while the first team has a manager or a caretaker.
    static void appoint_caretaker(CLUB *club);
    // The reason the board gives for a sacking; 0 when nothing stands out.
    void choose_sacking_reason(CLUB *club, uint8_t &reason);
    // The club's first team has a new manager; every caller passes code 0.
    void on_manager_appointed(CLUB *club, int16_t code);
    void give_final_warning(CLUB *club, PERSON *manager);
    void call_vote_of_confidence(CLUB *club, PERSON *manager);
    // Carries out a board's verdict (1 final warning, 2 sack, 3 resignation, 4 vote of
    // confidence) on the club's manager.
    void act_on_verdict(CLUB *club, int32_t verdict);
    // The movement trace's text of a sacking for the reason.
    static const char *get_sacking_trace_text(uint8_t reason);
    // A generator for one purpose, seeded from the game's seed, today and the key: a game
    // played on from a load draws as the run that saved it did.
    static RANDOM_SEED make_seed(uint32_t key, uint32_t purpose);

    // Measures the daily work, the match reactions and the season's end; none by default.
    void set_work_meter(WORK_METER *value) { meter = value; }

    BOARD_REQUESTS &get_board_requests() { return board_requests; }
    const BOARD_REQUESTS &get_board_requests() const { return board_requests; }

private:
    void free_details();
    // The club table's records with an index below both counts.
    int32_t get_lookup_limit() const;
    void run_daily_work();

    MANAGER_DETAILS *details = nullptr;
    int32_t detail_count = 0;
    DATABASE_TABLE *person_table = nullptr;
    DATABASE_TABLE *club_table = nullptr;
    TRANSFER_MANAGER *transfer_manager = nullptr;
    GAME *game = nullptr;
    BOARD_REQUESTS board_requests;
    // By club index, the season analyses between a league's end and its new start. Both
    // fall in one roll of the season, so none is ever saved.
    std::vector<std::pair<int32_t, BOARD_REPORT>> season_reviews;
    int32_t movement_lines = 0;
    bool movement_file_started = false;
    WORK_METER *meter = nullptr;
};

// The process, or none while it does not exist.
MANAGER_MANAGER *get_manager_manager();
// The board's confidence in the club's manager; 6500 while the process is missing.
int16_t get_board_confidence(const CLUB *club);
// Results move the board's and the supporters' confidence.
void adjust_board_confidence(const CLUB *club, int16_t amount);
void adjust_supporter_confidence(const CLUB *club, int16_t amount);

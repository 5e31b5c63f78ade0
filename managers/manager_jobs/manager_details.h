// The job record the manager-jobs process keeps for every club: how far the board and
// the supporters trust the club's manager, what they expect of the team this season, who
// managed the club before and how he left.
#pragma once

#include <cstdint>

class ACTUAL_COMP;
class BOARD_REPORT;
class CLUB;
class COMP;
class DATABASE_TABLE;
class DATA_STREAM;
class PERSON;
class RANDOM;
class TEAM;
class TEAM_COMP_STATS;

// A club's first team in a league table: the league (the child league of a league split
// into regions) and the team's entry in its table.
struct LEAGUE_PLACE
{
    TEAM *team = nullptr;
    ACTUAL_COMP *league = nullptr;
    TEAM_COMP_STATS *entry = nullptr;
};

// One side's confidence in the manager: the overall figure and its components.
struct CONFIDENCE_BLOCK
{
    // 0..10000.
    int16_t confidence = 5000;
    // Components 4, 1, 2, 3 and 5, each -10000..10000.
    int16_t transfers = 0;
    int16_t results = 0;
    int16_t component_2 = 0;
    int16_t component_3 = 0;
    int16_t finances = 0;
    // The kind of place expected in the club's league.
    int8_t expectation_kind = 0;
    uint8_t reserved = 0;
    // The league position expected at the season's end, 0 first.
    int8_t expected_position = 0;

    void reset() { *this = CONFIDENCE_BLOCK(); }
    // Adds to the overall figure and to the component the factor names (1 results, 2, 3,
    // 4 transfers); any other factor changes nothing.
    void adjust(int16_t amount, int32_t factor);
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
};

// Levels of the job-security scale, 1 (very insecure) to 7 (secure).
int32_t get_job_security_level(int16_t confidence);

class MANAGER_DETAILS
{
public:
    // One record on file: the club index, then 52 bytes of figures and flags.
    static constexpr int32_t stream_size = 56;
    static constexpr int32_t default_season_figure_limit = 1000000;

    // With a club, both confidences are seeded from the club and its manager.
    explicit MANAGER_DETAILS(CLUB *new_club = nullptr);

    // A new game's record of the club; a league body keeps only the club.
    void init_from_club(CLUB *new_club);

    void adjust_board(int16_t amount, int32_t factor) { board.adjust(amount, factor); }
    void adjust_supporters(int16_t amount, int32_t factor) { supporters.adjust(amount, factor); }
    int32_t get_job_security_level() const { return ::get_job_security_level(board.confidence); }
    // The board accepts a manager's plea for more time.
    void grant_more_time();
    void lift_final_warning();

    // 1 an unknown for this club .. 4 a big name; 2 when nothing tells.
    int32_t get_comparative_manager_reputation() const;
    // 1 under two weeks, 2 under 90 days, 3, 4 over 1750 days; 3 without a manager.
    int32_t get_tenure_class() const;
    // 0 worse than expected, 1 as expected, 2 better; from the club's league when the
    // weight is 0.
    int32_t get_expected_performance(float points_per_game, float weight) const;
    static bool is_manager_expensive_to_sack(const CLUB *club, const PERSON *manager);

    // The season's expectations of the board and the supporters; false, with them all 0,
    // when the club's first team has no league table entry to judge by.
    bool set_season_expectations();
    // The board's monthly report to a human manager.
    void send_monthly_report();
    // The board's look back at the league season that has just ended, judged on the first
    // team's place in that league's final table: the season's promotions and relegations
    // have already moved the team on. The next season's expectations wait for its start
    // (start_of_season). True when a human manager is to hear the board's analysis: review
    // (when given) then holds the report it is made from.
    bool end_of_season_review(const COMP *finished, BOARD_REPORT *review = nullptr);
    // The new season of the league the first team now plays in has started: the board and
    // the supporters set what they expect of it there.
    bool start_of_season(const COMP *started);
    // The board's analysis of the season just ended, with its target for the new one, to
    // the club's human manager.
    void send_season_review(const BOARD_REPORT &review) const;
    // The first team's place in its running league, or in the table of the given league.
    bool find_league_place(LEAGUE_PLACE &place) const;
    bool find_table_place(const COMP *league, LEAGUE_PLACE &place) const;
    // The Sunday review of the manager: 0 nothing, 1 final warning, 2 sacking, 3
    // resignation, 4 vote of confidence.
    int32_t weekly_review();
    // The board's verdict on its manager, in the same codes.
    int32_t decide_manager_future();
    // The team's current run in its league: the first of won, lost, unbeaten and winless
    // that is going and last grew under 14 days ago; the others 0.
    void get_current_run(int32_t &won, int32_t &lost, int32_t &unbeaten, int32_t &winless) const;
    // The weight of a run before any factor: 25 a win, -30 a defeat, -5 a game without a
    // win, 5 one without a defeat, growing with the square of a short run's length.
    static int32_t get_form_term(int32_t won, int32_t lost, int32_t unbeaten, int32_t winless);
    // The reputation the league's clubs hold on average; 500 a point of the league's own
    // figure before its table has its clubs.
    static int32_t get_league_standing(const LEAGUE_PLACE &place, int32_t league_figure);
    // The record's part of a change of manager.
    void on_manager_sacked(PERSON *manager, uint8_t news_flag, uint8_t reason);
    void on_manager_resigned(PERSON *manager, bool flag);
    void on_manager_appointed(PERSON *manager, int16_t code);
    bool fill_board_report(BOARD_REPORT &report, bool refresh_budget);
    bool fill_board_report(BOARD_REPORT &report, bool refresh_budget, const LEAGUE_PLACE &place);
    void collect_transfer_notes(TEAM *team, BOARD_REPORT &report) const;

    bool write(DATA_STREAM &stream) const;
    // The club comes from the table by its stored index (none outside it).
    bool read(DATA_STREAM &stream, const DATABASE_TABLE *clubs);

    CLUB *club = nullptr;
    // The league position predicted at the last season set-up, 0 first; 255 until set.
    int8_t predicted_position = -1;
    int16_t reserved_short = -1;
    CONFIDENCE_BLOCK board;
    CONFIDENCE_BLOCK supporters;
    // The person index of the club's last manager, -1 none.
    int32_t previous_manager = -1;
    // How the last manager's spell ended: 1 under 90 days, 0 up to 1750, 2 beyond.
    uint8_t previous_departure = 0;
    uint8_t overtook_expectation = 0;
    uint8_t bad_position = 0;
    uint8_t final_warning = 0;
    uint8_t just_sacked = 0;
    uint8_t new_manager = 0;
    int32_t season_figure = 0;
    int32_t season_figure_limit = default_season_figure_limit;
    int8_t finance_status = 0;

private:
    bool set_season_expectations(const LEAGUE_PLACE &place);
    void record_departure(PERSON *manager);
    void review_supporters_position(const LEAGUE_PLACE &place, double pace, int32_t tenure, RANDOM &random);
    void review_board_position(const LEAGUE_PLACE &place, double pace, int32_t tenure, bool expensive,
                               bool retiring, RANDOM &random);
    void seed_confidences();
    void set_club_figures();
    void update_new_manager();
};

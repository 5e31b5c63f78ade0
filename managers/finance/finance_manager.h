// The finance process, which keeps the clubs' money: it owns every club loan and every
// building project on a ground, sets the clubs' finances up for a new game, takes the
// loan repayments every month, regulates every club's finances every week, shares out
// the takings of played matches and saves its lists in "finance_manager".
#pragma once

#include "foundation/del_array.h"
#include "foundation/random.h"
#include "kernel/process.h"
#include "managers/finance/loan.h"
#include "managers/finance/stadium_expansion.h"

#include <cstdint>

class ACTUAL_COMP;
class CLUB;
class COMP;
class FOLDER;
class MATCH_STATS;
class NATION;
class RESULT;
class STADIUM;
struct RESCUE_RESULT;

class FINANCE_MANAGER : public PROCESS
{
public:
    // Version 2 keeps each stadium project's work flags after it; a version 1 file still
    // loads, its projects without them.
    static constexpr int16_t file_version = 2;
    // The noon slot of the day, when all of the clock work runs.
    static constexpr int32_t work_time = 1200;

    FINANCE_MANAGER();

    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // The new game's set-up: starting debts become loans, the nations get their finance
    // tiers, and every club's finances are set up from the club. Starts from empty lists.
    void setup_new_game();
    // The file "finance_manager" of the saved game. A load starts from empty lists.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    // A new loan to the club, appended to the list: years -1 lets the loan choose its
    // term, lender_kind -1 its lender. The amount is not paid into the club's account.
    LOAN *setup_loan(CLUB *club, int32_t amount, int32_t years, int32_t lender_kind);
    // The standing the bank lends on: the club's reputation moved by its financial
    // state, never below 0; and the credit it gives on it.
    int32_t get_loan_reputation(const CLUB *club) const;
    int32_t get_credit_limit(const CLUB *club) const;
    // Appends the club's running loans to out, in list order; its loans that ended
    // before today are deleted on the way.
    void get_club_loans(const CLUB *club, ARRAY<LOAN *, int32_t> &out);
    // What the club's running loans weigh on its finances: for each, the smaller of half
    // the sum and a third of it with up to 24 months' repayments. A reading only: it
    // deletes nothing.
    int64_t get_loan_burden(const CLUB *club) const;
    // Whether the club could find the amount from its own credit.
    bool is_within_club_means(const CLUB *club, int32_t amount) const;
    // The weekly regulation; weekly false is the light form of the new game's set-up.
    void finance_regulation(CLUB *club, bool weekly);

    // Applies a finished project to the club's ground; the caller removes it.
    void complete_stadium_expansion(const STADIUM_EXPANSION &expansion);
    void start_stadium_expansion(CLUB *club, int32_t seats, int32_t standing, bool undersoil_heating, bool covered_stadium, bool conversion);
    STADIUM_EXPANSION *find_stadium_expansion(const CLUB *club) const;
    void add_stadium_expansion(STADIUM_EXPANSION *expansion);

    // The money of a played match; takings + extra - running costs - staff costs.
    int32_t compute_match_income(const RESULT &match, int32_t &takings, int32_t &running_costs,
                                 int32_t &staff_costs, int32_t &extra);
    // Books a played match's gate with its clubs; the summary, when given, is told the
    // gate total.
    void process_match_income(const RESULT &match, MATCH_STATS *summary);
    // The board may reward a good run in the competition with more transfer money.
    void check_board_budget_increase(CLUB *club, COMP *comp);
    // The club's team is doing better in the competition than it was predicted to.
    virtual void club_over_achieving(CLUB *club, ACTUAL_COMP *comp);
    // The nation's new season: every club of the nation with full finances has its board
    // plan the season, rolls its books over and is paid its sponsorship, and its human
    // manager hears his transfer budget; light finances only roll over.
    void announce_transfer_budgets(const NATION *nation);
    // The board's decisions for the season of a club with full finances: repairs,
    // training facilities, building work on its ground, and what to do with spare money.
    void plan_club_season(CLUB *club);
    // Where the club can play while its ground is rebuilt: the best-rated other ground,
    // none when no ground rates above 0.
    STADIUM *find_temporary_accomodation(const CLUB *club);
    // How well the ground suits the club as a temporary home; 0 for not at all.
    int32_t rate_temporary_ground(const STADIUM *stadium, const CLUB *club) const;

    RANDOM &get_random() { return random; }
    DEL_STEP_ARRAY<LOAN *, int32_t, 1> &get_loans() { return loans; }
    const DEL_STEP_ARRAY<LOAN *, int32_t, 1> &get_loans() const { return loans; }
    DEL_STEP_ARRAY<STADIUM_EXPANSION *, int32_t, 1> &get_stadium_expansions() { return stadium_expansions; }
    const DEL_STEP_ARRAY<STADIUM_EXPANSION *, int32_t, 1> &get_stadium_expansions() const
    {
        return stadium_expansions;
    }

    // From the game's fresh seed for the slot; the game's own seed mixed with the date when
    // it has none.
    void seed_random();

private:
    void complete_due_expansions(const QV_SHORT_DATE &today);
    void take_loan_repayments();
    void regulate_clubs();
    // The set-up's loans and budgets of the starting-debt records, which it then deletes.
    void take_starting_debts();
    void set_nation_defaults();
    void setup_club_finances();
    // Steps 8 to 10 of the regulation, after the rescue decisions.
    void finance_rescue(CLUB *club, bool paid, RESCUE_RESULT &request);
    void decay_ground(CLUB *club, bool weekly);

    DEL_STEP_ARRAY<STADIUM_EXPANSION *, int32_t, 1> stadium_expansions;
    DEL_STEP_ARRAY<LOAN *, int32_t, 1> loans;
    RANDOM random;
};

// The finance process, or none while it does not exist.
FINANCE_MANAGER *get_finance_manager();

// Process 12, the contracts of the world over time: the daily check of every club contract
// (renewals offered before the end date, reminders to human managers, rolling contracts and
// free transfers at the end, youth players kept or marked for release), the yearly wage
// rise, the money and playing time of every match, wage grievances, the promotion and
// relegation clauses, and the compensation a club asks for a player whose contract runs out.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "kernel/process.h"

#include <cstdint>

class ACTUAL_PLAYER;
class CLUB_FINANCE_BASE;
class COMP;
class CONTRACT;
class ACTUAL_PERSON;
class CONTRACT_OFFER;
class FOLDER;
class FULL_CONTRACT;
class MATCH_PLAYER_STATS;
class MATCH_STATS;
class NATION;
class PERSON;
class TEAM;
class TEAM_BASE;
class TEAM_CONTAINER;

// The answers of the wage check.
namespace wage_check_answers {
constexpr uint8_t wants_improved_contract = 1;
constexpr uint8_t content = 3;
} // namespace wage_check_answers

// The moment a person answers the contract offers made to him.
struct CONTRACT_DECISION_DATE
{
    // His index in the person table; -1 none.
    int32_t person = -1;
    QV_DATE due;
};

// Earlier year, then earlier day, then earlier slot first; for the standard sort of the
// decision list's pointers.
bool compare_contract_decision_dates(const CONTRACT_DECISION_DATE *a, const CONTRACT_DECISION_DATE *b);

class CONTRACT_MANAGER : public PROCESS
{
public:
    // The clock time of the daily pass.
    static constexpr int32_t daily_pass_time = 1200;
    // The release mark: the club will not keep him and he leaves at his nation's season
    // end. Marking sets the whole transfer status to this.
    static constexpr uint8_t release_mark_status = 0x61;
    static constexpr uint8_t release_mark = 0x20;
    // The playing-time bytes are signed: every change stays within them.
    static constexpr int32_t byte_floor = -128;
    static constexpr int32_t byte_ceiling = 127;

    using DECISION_LIST = DEL_STEP_ARRAY<CONTRACT_DECISION_DATE *, int32_t, 50>;
    // The offers a person weighs at one decision.
    using OFFER_LIST = ARRAY<CONTRACT_OFFER *, int32_t>;

    CONTRACT_MANAGER() : PROCESS(process_ids::contract_manager) {}

    void setup() override { next_decision = 0; }
    // The decisions belong to the game that made them; a closed game's are dropped by the
    // next load or new game, not here.
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    // Every clock tick the decisions due at that quarter hour; a new day drops the ones
    // that have passed; at 12:00 the daily pass.
    void receive_process_event(int32_t kind, MESSAGE *message) override;
    // The reminder dates move on, every club contract is checked, loans and trials that
    // have run their course end and a yearly wage rise falls due on each anniversary of
    // the start date.
    void run_daily_pass();

    // The world's contracts made ready for a new game: open or past dates get real ones,
    // each contract its full terms and each player his values. Drawn from the game's seed.
    void setup_new_game();

    // ---- the decision list and its file "contract_man"
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
    const DECISION_LIST &get_decisions() const { return decisions; }
    int32_t get_next_decision() const { return next_decision; }
    // year + 3000 x day of the year + 6000 x the slot's time code.
    static int32_t get_decision_key(const QV_DATE &due);

    // ---- contract offers
    // Files the offer with the person, in place of an earlier offer from the same employer,
    // which is deleted; a human manager hears of it as news. 1 once filed, and the person
    // owns the offer; 0 for a person who holds no offers or whose list is full, and the
    // offer stays the caller's.
    int32_t add_contract_offer(PERSON *person, CONTRACT_OFFER *offer);
    // The person answers his offers later: soon when a deal waits on him or the evening
    // is near, within days otherwise. The new decision supersedes any earlier one of his.
    void schedule_contract_decision(PERSON *person);
    // He accepts the best offer he finds acceptable and rejects the rest, or leaves the
    // verdict to the human who runs the offering club.
    void process_contract_decision(const CONTRACT_DECISION_DATE &decision);
    // The first of his offers, whatever its state, from the club; none when there is none.
    CONTRACT_OFFER *find_contract_offer(PERSON *person, const TEAM_CONTAINER *club) const;
    bool has_accepted_contract_offer(PERSON *person) const;
    // What the offered contract is worth to him against the terms he would want from the
    // club; demanded_wage gets the weekly wage of those terms.
    virtual int32_t rate_contract_offer(ACTUAL_PERSON *person, CONTRACT_OFFER *offer, int32_t &demanded_wage);
    // Whether an offer rated value is one he would take, when he wants demanded_wage.
    static bool is_acceptable_rating(int32_t value, int32_t demanded_wage);

    // ---- terms, grievances and match money
    // 1 when the player wants an improved contract, 3 when not; percent is his desired
    // wage in percent of his present one (0 when it cannot be worked out).
    uint8_t wants_improved_contract(PERSON *player, int16_t &percent);
    // Both sides' players of a played match: bonuses, playing time, matches in a row.
    void process_match(const MATCH_STATS &stats);
    void pay_match_bonuses(PERSON *player, const CONTRACT *contract, CLUB_FINANCE_BASE *finance,
                           const MATCH_PLAYER_STATS &entry, uint8_t clean_sheets);
    // A plain full contract with the club of his club contract; the caller owns it. None
    // without an actual person holding a club contract.
    FULL_CONTRACT *create_default_contract(PERSON *person);
    bool can_take_job(const PERSON *person, uint8_t job) const;

    // ---- expiry, renewal, youth release and clauses
    // The daily check of one club contract: contract becomes null when it ended, reason 1
    // when a youth player was marked for release or could not be offered terms.
    void check_contract(PERSON *person, CONTRACT *&contract, uint8_t &reason);
    bool will_club_keep_youth_player(ACTUAL_PLAYER *player, TEAM *youth_team, uint8_t &reason);
    void contract_expired(PERSON *person, CONTRACT *&contract);
    // The nation's players marked for release leave on free transfers.
    virtual void release_youth_players(NATION *nation);
    // Each human manager in the nation gets his club's list of contracts ending soon.
    void send_expiring_contracts_news(NATION *nation);
    void activate_promotion_clauses(TEAM_BASE *team, COMP *comp);
    void activate_non_promotion_clauses(TEAM_BASE *team, COMP *comp);
    void activate_relegation_clauses(TEAM_BASE *team, COMP *comp);
    void activate_clauses(TEAM_BASE *team, uint8_t clause_kind, COMP *comp);
    // Ten days before a nation's season its human managers hear whose contracts run out.
    virtual void process_pre_season(NATION *nation) { send_expiring_contracts_news(nation); }

    // ---- compensation
    // The compensation the club asks for the player at the end of his contract; estimate
    // -1 works one out.
    int32_t get_compensation_value(PERSON *person, TEAM_CONTAINER *club, uint8_t flag, int16_t estimate);

    // The reminder date of a distance (1 = 7 days ... 5 = 365); set by the daily pass.
    const QV_SHORT_DATE &get_reminder_date(int32_t reminder) const { return reminders[reminder - 1]; }
    void set_reminder_dates(const QV_SHORT_DATE &today);

    // The playing-time satisfaction after a change, kept within its signed byte.
    static int8_t bounded_byte(int32_t value);
    // The highest wage a player may want, by his present one, before he asks for more.
    static int32_t get_grievance_limit(int32_t current);

private:
    // The renewal a club offers at a reminder distance; false when none was made.
    bool offer_renewal(PERSON *person, TEAM_CONTAINER *club, uint8_t squad_status, int32_t reminder);
    void send_contract_news(PERSON *person, const CONTRACT *contract, uint8_t leaves, uint8_t released);
    void mark_for_release(CONTRACT *contract);

    void start_new_day(const QV_DATE &now);
    // By due date-time, decisions due together in the order they were filed.
    void sort_decisions();
    // The person's best offer of those still running, or none.
    CONTRACT_OFFER *choose_best_offer(ACTUAL_PERSON *person, const OFFER_LIST &running) const;
    // The latest decision of each person is his live one once a game is loaded.
    void restore_decision_keys() const;

    DECISION_LIST decisions;
    // The first decision of today not yet looked at.
    int32_t next_decision = 0;
    // 7, 30, 91, 182 and 365 days ahead of the last daily pass; empty before the first.
    QV_SHORT_DATE reminders[5];
};

// None when the process table holds no contract manager.
CONTRACT_MANAGER *get_contract_manager();

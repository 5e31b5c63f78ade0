// Process 12, the contracts of the world over time: the daily check of every club contract
// (renewals offered before the end date, reminders to human managers, rolling contracts and
// free transfers at the end, youth players kept or marked for release), the yearly wage
// rise, the money and playing time of every match, wage grievances, the promotion and
// relegation clauses, and the compensation a club asks for a player whose contract runs out.
#pragma once

#include "foundation/qv_date.h"
#include "kernel/process.h"

#include <cstdint>

class ACTUAL_PLAYER;
class CLUB_FINANCE_BASE;
class COMP;
class CONTRACT;
class CONTRACT_OFFER;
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

    CONTRACT_MANAGER() : PROCESS(process_ids::contract_manager) {}

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    // At 12:00 the daily pass: the reminder dates move on, every club contract is checked
    // and a yearly wage rise falls due on each anniversary of the start date.
    void receive_process_event(int32_t kind, MESSAGE *message) override;
    void run_daily_pass();

    // ---- contract offers
    // Files the offer with the person, in place of an earlier offer from the same employer,
    // which is deleted; a human manager hears of it as news. 1 once filed, and the person
    // owns the offer; 0 for a person who holds no offers or whose list is full, and the
    // offer stays the caller's.
    int32_t add_contract_offer(PERSON *person, CONTRACT_OFFER *offer);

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

    // 7, 30, 91, 182 and 365 days ahead of the last daily pass; empty before the first.
    QV_SHORT_DATE reminders[5];
};

// None when the process table holds no contract manager.
CONTRACT_MANAGER *get_contract_manager();

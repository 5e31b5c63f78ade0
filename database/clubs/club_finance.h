// A club's money: the minimal kind that keeps only a balance, the salary-capped kind,
// and the full kind that keeps the books by category and period and the budgets.
//
// Money is signed 32-bit throughout. Bookings and the larger products are worked out
// in 64 bits and every stored figure is saturated to the 32-bit range, so a long game
// of large transfers never wraps a total round to the other sign.
#pragma once

#include <cstdint>

class CLUB;
class COMP;
class DATA_STREAM;
class DATABASE;
class NATION;
class PERSON;
class RAW_STRING;
class RANDOM;
class TRANSFER_OFFER;
struct RESCUE_RESULT;

namespace finance_categories {
constexpr int32_t count = 19;
// The figures a period record keeps in a file before category 18 joined them.
constexpr int32_t stored_in_period = 18;
enum : int32_t {
    other_paid = 0,
    interest_paid = 1,
    league_fines = 2,
    ground_maintenance = 3,
    wages = 4,
    dividends = 5,
    bonuses = 6,
    signing_on_fees = 7,
    players_bought = 8,
    gate_receipts = 9,
    other_received = 10,
    prize_money = 11,
    season_tickets = 12,
    interest_received = 13,
    investments = 14,
    tv_revenue = 15,
    merchandising = 16,
    players_sold = 17,
    sponsorship = 18,
};
} // namespace finance_categories

// The nearest 32-bit figure to a 64-bit sum.
int32_t saturate_money(int64_t amount);
// A real amount as money: bounded first, then cut toward zero; not-a-number gives 0.
int32_t money_from_real(double amount);

class FINANCE_RECORD
{
public:
    virtual ~FINANCE_RECORD() = default;

    void clear();
    void copy_from(const FINANCE_RECORD &other);

    int32_t figures[finance_categories::count] = {};
};

class CLUB_FINANCE_BASE
{
public:
    CLUB_FINANCE_BASE() = default;
    explicit CLUB_FINANCE_BASE(int32_t balance) : balance(balance) {}
    virtual ~CLUB_FINANCE_BASE() = default;
    CLUB_FINANCE_BASE(const CLUB_FINANCE_BASE &) = delete;
    CLUB_FINANCE_BASE &operator=(const CLUB_FINANCE_BASE &) = delete;

    virtual void attach_to_club(CLUB *owner);
    // The version read is the database's layout version; a club passed in becomes the
    // owner when none is set yet.
    virtual bool load(DATA_STREAM &stream, DATABASE &database, CLUB *owner);
    virtual bool resolve_links() { return true; }
    virtual bool save(DATA_STREAM &stream) const;
    virtual bool is_full_finance() const { return false; }
    virtual int8_t get_financial_state() const;
    virtual uint8_t get_receivership() const { return 0; }
    virtual int32_t get_spendable_money() const { return balance; }
    virtual int32_t get_balance() const { return balance; }
    virtual int32_t get_projected_income() const { return 0; }
    virtual int32_t get_available_funds() const { return balance < 0 ? 0 : balance; }
    virtual int32_t get_full_revenue_share() const { return 100; }
    virtual void add_to_transfer_budget(int32_t amount);
    virtual int32_t get_highest_wage() const { return 25000; }
    virtual int32_t get_wage_total() const { return 1000; }
    virtual int32_t get_cash() const { return balance; }
    virtual void pay_players_bought(int32_t amount) { spend(amount); }
    virtual void pay_other(int32_t amount) { spend(amount); }
    virtual void pay_interest(int32_t amount) { spend(amount); }
    virtual void pay_league_fines(int32_t amount) { spend(amount); }
    virtual void pay_wages(int32_t amount) { spend(amount); }
    virtual void pay_dividends(int32_t amount) { spend(amount); }
    virtual void pay_bonuses(int32_t amount) { spend(amount); }
    virtual void pay_signing_on_fees(int32_t amount) { spend(amount); }
    virtual void pay_ground_maintenance(int32_t amount) { spend(amount); }
    // Income answers what it added to the transfer budget; the minimal kinds keep none.
    virtual int32_t receive_players_sold(int32_t amount);
    virtual void receive_gate_receipts(int32_t amount) { earn(amount); }
    virtual void receive_other(int32_t amount) { earn(amount); }
    virtual void receive_prize_money(int32_t amount) { earn(amount); }
    virtual void receive_interest(int32_t amount) { earn(amount); }
    virtual void receive_investments(int32_t amount) { earn(amount); }
    virtual void receive_tv_revenue(int32_t amount) { earn(amount); }
    virtual void receive_merchandising(int32_t amount) { earn(amount); }
    virtual int32_t receive_sponsorship(int32_t amount);
    // The season's money of the club's sponsorship deal, renewed from today first when it
    // has ended: true when it was renewed, false without a deal or with one still running.
    bool collect_sponsorship();
    virtual bool can_trade() const { return true; }
    virtual int32_t get_money() const { return balance; }
    virtual void set_money(int32_t amount) { balance = amount; }
    virtual int32_t get_minimum_transfer_budget() const;
    virtual int32_t calculate_transfer_budget() const;
    virtual int32_t calculate_wage_budget() const;
    virtual int32_t get_maximum_transfer_budget() const;
    // Sets the season's budget; the flags and the revenue share go back for the news.
    virtual int32_t set_season_transfer_budget(int32_t &flags, int32_t &revenue_share_out);
    virtual int32_t update_wage_budget() { return 0; }
    virtual int32_t update_wage_total() { return 1000; }
    virtual bool is_short_of_transfer_money() const { return false; }
    virtual int32_t get_wage_benchmark() const { return 67500; }
    virtual int8_t get_wage_bill_level() const { return 0; }
    virtual int32_t get_season_transfer_budget() const { return balance; }
    virtual int32_t get_revenue_share() const { return 100; }
    virtual bool reserved_query() const { return false; }
    virtual bool is_under_transfer_embargo() const { return false; }
    virtual void impose_transfer_embargo() {}
    virtual void lift_transfer_embargo() {}

    // The club's judgements (club_finance_judgements.cpp). The weekly wage the club offers
    // a person for the job byte and squad status.
    virtual int32_t get_wage_guideline(const PERSON *person, uint8_t job, int32_t squad_status) const;
    // The most the club pays the person as a signing-on fee: what it has to spend.
    virtual int32_t get_signing_fee_limit(const PERSON *person) const { return get_available_funds(); }
    // The national rules' bounds on a wage, stored back into the wage and answered.
    virtual int32_t adjust_wage_for_nation(int32_t &wage, const COMP *league, const NATION *nation,
                                           int32_t reputation, int32_t status) const
    {
        return wage;
    }
    // 0 to let the offer stand, 1 when its fee is below the lower sale fee, 2 when the
    // chairman is keen to sell for more than the upper one.
    virtual int32_t judge_offer_for_player(const TRANSFER_OFFER *offer) const { return 0; }
    // The club's price for a player; without the flag at most the transfer budget left.
    virtual int32_t value_player(const CLUB *owner, const PERSON *player, bool uncapped) const
    {
        return 50000000;
    }
    virtual int32_t get_lower_sale_fee(const PERSON *player) const { return 0; }
    virtual int32_t get_upper_sale_fee(const PERSON *player) const { return 50000000; }

    // For a club without full finances when its nation's season begins.
    int32_t start_season_minimal(int32_t &flags, int32_t &revenue_share_out);
    // Days until the club's season begins when that is 0 to 60 days ahead, else 0.
    int32_t days_to_season_start() const;
    // The text of a financial state, as the finances panel shows it.
    static void get_financial_state_text(int8_t state, bool in_receivership, bool under_embargo,
                                         RAW_STRING &output);

    CLUB *get_club() const { return club; }

protected:
    // The club's reputation as its container answers it.
    int32_t get_club_reputation() const;

    int32_t balance = 0;
    CLUB *club = nullptr;

private:
    void spend(int32_t amount);
    void earn(int32_t amount);
};

// The kind kept by clubs of a salary-capped league: its wage figures are fixed.
class MLS_FINANCE_BASE : public CLUB_FINANCE_BASE
{
public:
    using CLUB_FINANCE_BASE::CLUB_FINANCE_BASE;

    int32_t get_highest_wage() const override { return 4000; }
    int32_t get_wage_total() const override { return 4000; }
    int32_t get_wage_benchmark() const override { return 4000; }
};

class CLUB_FINANCE : public CLUB_FINANCE_BASE
{
public:
    CLUB_FINANCE() = default;
    // The finances a club is upgraded to keep the balance it had.
    CLUB_FINANCE(CLUB *owner, int32_t balance);

    void attach_to_club(CLUB *owner) override;
    bool load(DATA_STREAM &stream, DATABASE &database, CLUB *owner) override;
    bool save(DATA_STREAM &stream) const override;
    bool is_full_finance() const override { return true; }
    int8_t get_financial_state() const override;
    uint8_t get_receivership() const override { return receivership; }
    int32_t get_spendable_money() const override { return get_available_funds(); }
    int32_t get_available_funds() const override { return transfer_budget_left < 0 ? 0 : transfer_budget_left; }
    void add_to_transfer_budget(int32_t amount) override;
    int32_t get_highest_wage() const override { return highest_wage; }
    int32_t get_wage_total() const override { return wage_total; }
    void pay_players_bought(int32_t amount) override;
    void pay_other(int32_t amount) override;
    void pay_interest(int32_t amount) override;
    void pay_league_fines(int32_t amount) override;
    void pay_wages(int32_t amount) override;
    void pay_dividends(int32_t amount) override;
    void pay_bonuses(int32_t amount) override;
    void pay_signing_on_fees(int32_t amount) override;
    void pay_ground_maintenance(int32_t amount) override;
    int32_t receive_players_sold(int32_t amount) override;
    void receive_gate_receipts(int32_t amount) override;
    void receive_other(int32_t amount) override;
    void receive_prize_money(int32_t amount) override;
    void receive_interest(int32_t amount) override;
    void receive_investments(int32_t amount) override;
    void receive_tv_revenue(int32_t amount) override;
    void receive_merchandising(int32_t amount) override;
    int32_t receive_sponsorship(int32_t amount) override;
    bool can_trade() const override { return receivership != 1; }
    int32_t get_projected_income() const override;
    int32_t set_season_transfer_budget(int32_t &flags, int32_t &revenue_share_out) override;
    int32_t update_wage_budget() override;
    int32_t update_wage_total() override;
    bool is_short_of_transfer_money() const override;
    int32_t get_wage_benchmark() const override { return wage_benchmark; }
    int8_t get_wage_bill_level() const override;
    int32_t get_season_transfer_budget() const override { return transfer_budget; }
    int32_t get_revenue_share() const override { return revenue_share; }
    bool is_under_transfer_embargo() const override { return transfer_embargo == 1; }
    void impose_transfer_embargo() override { transfer_embargo = 1; }
    void lift_transfer_embargo() override { transfer_embargo = 0; }
    int32_t get_wage_guideline(const PERSON *person, uint8_t job, int32_t squad_status) const override;
    int32_t adjust_wage_for_nation(int32_t &wage, const COMP *league, const NATION *nation, int32_t reputation,
                                   int32_t status) const override;
    int32_t judge_offer_for_player(const TRANSFER_OFFER *offer) const override;
    int32_t value_player(const CLUB *owner, const PERSON *player, bool uncapped) const override;
    int32_t get_lower_sale_fee(const PERSON *player) const override;
    int32_t get_upper_sale_fee(const PERSON *player) const override;

    // The board's and the finance rules' judgements (club_finance_judgements.cpp). Each
    // rescue answers whether it acted; only then is the result filled.
    int32_t update_revenue_share();
    bool consider_board_boost(const COMP *league, bool bigger, int32_t &amount, int32_t &budget);
    bool try_running_cost_injection(RESCUE_RESULT &result);
    bool try_board_investment(RESCUE_RESULT &result);
    bool try_debt_rescue(RESCUE_RESULT &result);
    bool try_takeover(RESCUE_RESULT &result);
    // The decay counter of the first team's ground; 0 and nothing done without one.
    int32_t add_to_stadium_decay(int32_t amount);
    int32_t set_stadium_decay(int32_t value);
    int32_t get_stadium_decay() const;


    // The weekly step; the support figure is the caller's (4750 when none is kept).
    void run_week(int32_t support);
    void run_month();
    // Rolls the season's books and sets the new transfer budget, which it answers.
    int32_t start_season(int32_t &flags, int32_t &revenue_share_out);
    // Sells the coming season's tickets; with the flag the revenue is booked. Answers the
    // revenue.
    int32_t sell_season_tickets(int32_t support, bool book);
    int32_t compute_merchandise_base() const;

    // The books, read by the finances panel.
    const FINANCE_RECORD &get_this_month() const { return this_month; }
    const FINANCE_RECORD &get_last_month() const { return last_month; }
    const FINANCE_RECORD &get_this_season() const { return this_season; }
    const FINANCE_RECORD &get_last_season() const { return last_season; }
    const int32_t *get_overall() const { return overall; }

    int32_t transfer_budget_left = 0;
    int32_t transfer_budget = 0;
    int32_t revenue_share = 100;
    uint8_t reserved_byte = 0;
    uint8_t receivership = 0;
    int32_t wage_budget = 0;
    int32_t wage_benchmark = 0;
    int32_t wage_total = 0;
    int32_t highest_wage = 0;
    int32_t budget_flags = 0;
    int32_t merchandise_base = 0;
    int32_t season_tickets_sold = 0;
    double season_ticket_share = 0;
    uint8_t season_marker = 0;
    uint8_t board_boost_given = 0;
    uint8_t transfer_embargo = 0;

private:
    // Books the absolute amount as an expense or as income of the category, in the
    // totals and in this month's and this season's records together.
    int64_t book_expense(int32_t category, int32_t amount);
    int64_t book_income(int32_t category, int32_t amount);
    // Income whose revenue share goes to the transfer budget; answers the share.
    int32_t book_shared_income(int32_t category, int32_t amount);

    int32_t overall[finance_categories::count] = {};
    FINANCE_RECORD this_month;
    FINANCE_RECORD last_month;
    FINANCE_RECORD this_season;
    FINANCE_RECORD last_season;
};

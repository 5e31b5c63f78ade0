// A person's contracts: the base every employment shares (employer, wage, dates, squad
// and transfer status, happiness and its reasons) and its kinds, with the texts of those
// values and the wage a person asks.
#pragma once

#include "database/persons/job.h"
#include "foundation/array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class ACTUAL_PLAYER;
class CASH;
class CLUB;
struct CONTRACT_CLAUSE;
class DATA_STREAM;
class DATABASE;
class PERSON;
class RAW_STRING;
class TEAM_BASE;
class TEAM_CONTAINER;

// The contract kinds; a list writes one before each contract, and 0xFF for none.
namespace contract_kinds {
constexpr uint8_t full = 0;
constexpr uint8_t loan = 1;
constexpr uint8_t trial = 2;
constexpr uint8_t league = 5;
constexpr uint8_t base = 255;
} // namespace contract_kinds

// The transfer status flags.
namespace transfer_status_flags {
constexpr uint8_t listed = 0x01;
constexpr uint8_t available_for_loan = 0x02;
constexpr uint8_t not_listed = 0x04;
constexpr uint8_t listed_by_request = 0x08;
constexpr uint8_t not_for_sale = 0x10;
// Once set it stays, whatever flags are set later.
constexpr uint8_t sticky = 0x20;
constexpr uint8_t not_for_loan = 0x40;
} // namespace transfer_status_flags

// The happiness reason bits kept as two words; bit n of the high word is reason 32 + n.
namespace happiness_reason_bits {
constexpr uint32_t wants_first_team_football = 0x00000010; // low word, reason 4
constexpr uint32_t club_signed_rival = 0x00000001;         // high word, reason 32
constexpr uint32_t rumours_of_replacement = 0x00000002;    // 33
constexpr uint32_t too_many_rivals = 0x00000004;           // 34
constexpr uint32_t no_competition = 0x00000010;            // 36
constexpr uint32_t sale_of_star = 0x00000020;              // 37
constexpr uint32_t sale_of_youngster = 0x00000040;         // 38
} // namespace happiness_reason_bits

using TEXT_LIST = ARRAY<RAW_STRING, int32_t>;

class CONTRACT
{
public:
    // The squad statuses; 0 and -1 mean none.
    static constexpr int8_t no_squad_status = -1;
    static constexpr int8_t no_squad_number = -1;
    // Start dates before this one carry no protected period of their own.
    static constexpr uint16_t protection_year = 2001;

    virtual ~CONTRACT() = default;

    // The base part: in files before version 70 a repeat of the kind byte, which must be
    // this contract's own; the employer, wage, end date, statuses, reasons, happiness,
    // band, standing and squad number; before 95 two values that are dropped; the extra
    // flag from 95, the start date from 105 and the runs of matches played and missed from
    // 107. A save writes the newest layout.
    virtual bool load(DATA_STREAM &stream, DATABASE &database);
    // The stored employer index becomes a nation when the employer kind is not 0, else a
    // club; none for an index its table lacks.
    virtual bool resolve(DATABASE &database);
    virtual bool save(DATA_STREAM &stream) const;
    // How the person weighs an offered contract against this one; the base knows only the
    // wage.
    virtual int32_t value_offer(PERSON *person, const CONTRACT *offered, uint32_t &complaints,
                                int32_t &detail) const
    {
        return weekly_wage;
    }
    virtual bool is_full_time() const { return true; }
    virtual uint8_t get_job() const { return job_codes::player; }
    virtual uint8_t get_kind() const { return contract_kinds::base; }
    virtual uint8_t get_length_code() const = 0;
    virtual int8_t compare_squad_status(int8_t status) const { return 0; }
    virtual int32_t get_appearance_bonus() const { return 0; }
    virtual int32_t get_goal_bonus() const { return 0; }
    virtual int32_t get_assist_bonus() const { return 0; }
    virtual int32_t get_clean_sheet_bonus() const { return 0; }
    virtual int32_t get_signing_on_fee() const { return 0; }
    virtual void set_signing_on_fee(int32_t amount) {}
    virtual CONTRACT_CLAUSE *get_clause(int32_t index) const { return nullptr; }
    virtual uint8_t get_clause_count() const { return 0; }
    virtual CONTRACT_CLAUSE *find_clause(uint8_t clause_kind) const { return nullptr; }
    virtual CONTRACT_CLAUSE *get_cheapest_release_clause() const { return nullptr; }
    // Whether the transfer rules' protected period still runs today; the person's age on
    // the start date sets its length.
    virtual bool is_protected(const PERSON *person) const;
    // The default terms a contract read from the world gets from its person; answers the
    // wage worked out (which is kept only when the contract had none).
    virtual int32_t setup_for_person(PERSON *person);
    virtual void set_job(uint8_t job) {}

    // The older names of get_kind and get_job/set_job.
    uint8_t get_contract_kind() const { return get_kind(); }
    uint8_t get_job_code() const { return get_job(); }
    void set_job_code(uint8_t code) { set_job(code); }

    int8_t get_squad_status() const { return squad_status; }
    void set_squad_status(int8_t status) { squad_status = status; }
    // The flags, keeping the sticky flag once set.
    void set_transfer_status(uint8_t flags);
    // The club or nation that employs him, or none (also while only an index is held).
    TEAM_CONTAINER *get_employer() const { return employer; }
    void set_employer(TEAM_CONTAINER *value);
    // The club a league contract places him at; none for every other kind.
    virtual CLUB *get_allocated_club() const { return nullptr; }

    QV_SHORT_DATE get_start_date() const { return start_date; }
    QV_SHORT_DATE get_end_date() const { return end_date; }
    // Exact days from the date to the end date; 0 without an end date, 250 without a date.
    int32_t days_until_end(const QV_SHORT_DATE *date) const;
    // Exact days from the start date to the date; 250 without a date.
    int32_t days_since_start(const QV_SHORT_DATE *date) const;
    // The wages still to pay up to the end date, at most the largest 32-bit amount.
    int32_t get_remaining_wages() const;
    // Standing, transfer status, reasons, happiness and squad number (not the squad status,
    // wage, dates or employer).
    void copy_terms_from(const CONTRACT &other);
    // A number allotted but not yet confirmed is kept as -v-2; raw answers the stored byte.
    int8_t get_squad_number(bool raw) const;
    // Allots a number not yet confirmed; false for a number its stored form cannot hold.
    bool set_unconfirmed_squad_number(int32_t number);

    // Adding reasons lowers happiness by the weight of the first reason added.
    void add_unhappiness_reasons(uint32_t low, uint32_t high);
    void clear_unhappiness_reasons(uint32_t low, uint32_t high);
    // May clear reasons the new ones take the place of.
    bool can_add_unhappiness_reasons(uint32_t low, uint32_t high);
    static uint8_t get_happiness_reason_weight(uint32_t low, uint32_t high);
    static uint8_t count_happiness_reasons(uint32_t low, uint32_t high);
    // The first set reason in the order the texts are listed in, 0 when none.
    static uint64_t get_main_happiness_reason(uint32_t low, uint32_t high);
    bool is_unhappy() const;
    bool wants_to_leave() const;
    bool is_expiring_soon(const PERSON *person) const;
    QV_SHORT_DATE get_protected_until(const PERSON *person) const;

    // The wage a person asks of a club or a nation (contract_wage.cpp). ref is the wage to
    // weigh against (-1 none), status -1 works one out, flags bit 0 keeps a wage above ref
    // and bit 1 ignores the player's band.
    static int32_t calculate_weekly_wage(PERSON *person, TEAM_CONTAINER *employer, int32_t ref, int8_t status,
                                         uint8_t job, uint8_t special, uint8_t flags);
    // The least a member of staff of the job asks of any club: what a man out of work asks.
    static int32_t get_least_staff_wage(uint8_t job);
    // Fills the contract with the terms the person demands of the club (contract_terms.cpp):
    // wage_flags as for the weekly wage, transfer_fee -1 without a transfer, job 0 lets his
    // own job decide. Nothing happens without a person or a club.
    void setup_terms(PERSON *person, CLUB *club, uint8_t wage_flags, int32_t transfer_fee, uint8_t job);

    uint32_t get_happiness_low() const { return uint32_t(happiness_reasons); }
    uint32_t get_happiness_high() const { return uint32_t(happiness_reasons >> 32); }

    // The employer's own nation flag (0 club, 1 nation; 0xFF none).
    uint8_t employer_kind = 0xFF;
    int32_t weekly_wage = 0;
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
    int8_t status_standing = 0;
    uint8_t transfer_status = 0;
    uint64_t happiness_reasons = 0;
    int8_t happiness = 100;
    int8_t squad_number = no_squad_number;
    // The matches in a row he has played under the contract, and those he has been left
    // out of while fit; his rating, his fit in the squad and his mood weigh them, so they
    // are kept with the contract.
    uint8_t spare_a = 0;
    uint8_t spare_b = 0;
    uint8_t extra_flag = 0;
    int8_t contract_band = -1;
    // A human club's standing answer to offers for the player (0 none, 1 accept all, 2
    // accept at least his value, 3 reject all, 4 reject at most his value, 5 accept at
    // least his value and reject the rest, 6 accept more than his value and reject the
    // rest); not kept with the record.
    uint8_t automatic_answer = 0;

protected:
    CONTRACT() = default;

private:
    TEAM_CONTAINER *employer = nullptr;
    // The employer's table index a load read, until resolved.
    int32_t stored_employer = -1;
    bool employer_resolved = true;
    int8_t squad_status = no_squad_status;
};

// A clause of a full contract: a release fee in currency units or a wage change in percent.
struct CONTRACT_CLAUSE
{
    uint8_t kind = 0;
    int32_t value = 0;
};

// The clause kinds. A relegation or non-promotion release clause that has come into force
// turns into its in-force kind; the minimum fee release clause is always in force.
namespace clause_kinds {
constexpr uint8_t minimum_fee_release = 0;
constexpr uint8_t relegation_release = 1;
constexpr uint8_t non_promotion_release = 2;
constexpr uint8_t yearly_wage_rise = 3;
constexpr uint8_t promotion_wage_rise = 4;
constexpr uint8_t relegation_wage_drop = 5;
constexpr uint8_t relegation_release_in_force = 9;
constexpr uint8_t non_promotion_release_in_force = 10;
} // namespace clause_kinds

// What an agent complains of in an offer, one flag per term below his threshold.
namespace complaint_flags {
constexpr uint32_t job = 0x00000001;
constexpr uint32_t basic_wage = 0x00000002;
constexpr uint32_t squad_status = 0x00000004;
constexpr uint32_t contract_length = 0x00000008;
constexpr uint32_t appearance_bonus = 0x00000010;
constexpr uint32_t goal_bonus = 0x00000020;
constexpr uint32_t assist_bonus = 0x00000040;
constexpr uint32_t clean_sheet_bonus = 0x00000080;
constexpr uint32_t signing_on_fee = 0x00000100;
constexpr uint32_t full_time = 0x00000200;
constexpr uint32_t minimum_fee_release = 0x00000400;
constexpr uint32_t relegation_release = 0x00000800;
constexpr uint32_t non_promotion_release = 0x00001000;
constexpr uint32_t yearly_wage_rise = 0x00010000;
constexpr uint32_t promotion_wage_rise = 0x00020000;
constexpr uint32_t relegation_wage_drop = 0x00040000;
} // namespace complaint_flags

// What the term rules read of the person whose terms are worked out; each operation that
// runs the rules makes one and hands it down.
struct CONTRACT_TERMS_CONTEXT
{
    PERSON *person = nullptr;
    ACTUAL_PLAYER *player = nullptr;
    // For the employer; 0 when it is not a club.
    int32_t transfer_value = 0;
    // His table index over the size of the person table: a fixed share for each person.
    double share = 0;
    // -1 without a transfer.
    int32_t transfer_fee = -1;
    int32_t demanded_wage = 0;
};

class FULL_CONTRACT : public CONTRACT
{
public:
    // Its stored count is a signed byte.
    static constexpr int32_t max_clauses = 127;

    FULL_CONTRACT() { happiness = 0; }

    // Its own terms and clauses, then the base part. Files before version 103 numbered the
    // wage clauses one higher.
    bool load(DATA_STREAM &stream, DATABASE &database) override;
    bool save(DATA_STREAM &stream) const override;
    int32_t value_offer(PERSON *person, const CONTRACT *offered, uint32_t &complaints,
                        int32_t &detail) const override;
    uint8_t get_kind() const override { return contract_kinds::full; }
    uint8_t get_job() const override { return job; }
    void set_job(uint8_t value) override { job = value; }
    uint8_t get_length_code() const override { return length_code; }
    bool is_full_time() const override { return full_time != 0; }
    int8_t compare_squad_status(int8_t status) const override;
    int32_t get_appearance_bonus() const override { return appearance_bonus; }
    int32_t get_goal_bonus() const override { return goal_bonus; }
    int32_t get_assist_bonus() const override { return assist_bonus; }
    int32_t get_clean_sheet_bonus() const override { return clean_sheet_bonus; }
    int32_t get_signing_on_fee() const override { return signing_on_fee; }
    void set_signing_on_fee(int32_t amount) override { signing_on_fee = amount; }
    CONTRACT_CLAUSE *get_clause(int32_t index) const override;
    uint8_t get_clause_count() const override { return uint8_t(clauses.get_count()); }
    CONTRACT_CLAUSE *find_clause(uint8_t clause_kind) const override;
    // Of the release clauses in force, the lowest; the first of equal ones.
    CONTRACT_CLAUSE *get_cheapest_release_clause() const override;
    int32_t setup_for_person(PERSON *person) override;

    // False when the contract already holds as many clauses as its stored count allows.
    bool add_clause(uint8_t kind, int32_t value);
    void remove_clauses() { clauses.clear(false, true); }
    // The minimum fee a new contract's release clause asks, 0 for none. Unless
    // keep_computed, a nation whose transfer rules fix release fees sets it from the
    // player's known value.
    int32_t get_release_clause_amount(const CONTRACT_TERMS_CONTEXT &context, bool keep_computed) const;

    uint8_t full_time = 0;
    uint8_t length_code = 0;
    uint8_t spare_c = 0;
    int16_t spare_d = 0;
    int32_t signing_on_fee = 0;
    int32_t appearance_bonus = 0;
    int32_t goal_bonus = 0;
    int32_t assist_bonus = 0;
    int32_t clean_sheet_bonus = 0;

private:
    uint8_t job = 0;
    STEP_ARRAY<CONTRACT_CLAUSE, int8_t, 1> clauses;
};

class LOAN_CONTRACT : public CONTRACT
{
public:
    // The loan settings: he may play against his parent club, he may play in the cup
    // competitions, and the loan was made from a starting loan.
    static constexpr uint8_t plays_against_parent = 0x01;
    static constexpr uint8_t plays_in_cups = 0x02;
    static constexpr uint8_t from_starting_loan = 0x04;
    // In the status byte (transfer_status): the parent club may recall him early.
    static constexpr uint8_t recall_allowed = 0x04;

    LOAN_CONTRACT() = default;

    // Its own terms, then the base part.
    bool load(DATA_STREAM &stream, DATABASE &database) override;
    bool save(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return contract_kinds::loan; }
    uint8_t get_length_code() const override { return 0; }

    // -1 none.
    int32_t agreed_fee = -1;
    uint8_t loan_setting = plays_against_parent | plays_in_cups;
    // Bit n for n + 1 months; three months by default.
    uint16_t loan_length_code = 4;
};

class TRIAL_CONTRACT : public CONTRACT
{
public:
    TRIAL_CONTRACT() = default;

    uint8_t get_kind() const override { return contract_kinds::trial; }
    uint8_t get_length_code() const override { return 0; }
};

// The contract a league body holds for the players of a league whose contracts it keeps.
class LEAGUE_CONTRACT : public CONTRACT
{
public:
    LEAGUE_CONTRACT() = default;

    // Its own terms (the allocated team as its table index, -1 none), then the base part.
    bool load(DATA_STREAM &stream, DATABASE &database) override;
    bool resolve(DATABASE &database) override;
    bool save(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return contract_kinds::league; }
    uint8_t get_length_code() const override { return length_code; }
    bool is_full_time() const override { return full_time != 0; }
    // The league body decides where he plays; no transfer rule protects him.
    bool is_protected(const PERSON *person) const override { return false; }
    // The club that owns the allocated team.
    CLUB *get_allocated_club() const override;
    TEAM_BASE *get_allocated_team() const { return team_resolved ? allocated_team : nullptr; }
    void set_allocated_team(TEAM_BASE *team);
    // Places him at the club's first team.
    void set_allocated_club(CLUB *club);

    // Takes the terms of the full contract, held by the league body for the club that
    // employed him.
    void convert_from(CLUB *league_body, const CONTRACT &full);
    // The terms he would demand of the club, held by the league body.
    void setup_for_allocation(PERSON *person, CLUB *league_body, CLUB *club);

    uint8_t full_time = 0;
    uint8_t length_code = 0;
    // Bit 0 is read by the player's eligibility rules and the list filters.
    uint8_t league_spare = 0;

private:
    TEAM_BASE *allocated_team = nullptr;
    // The team's table index a load read, until resolved.
    int32_t stored_team = -1;
    bool team_resolved = true;
};

// A new contract of the kind (0 full, 1 loan, 2 trial, 5 league); null for any other.
CONTRACT *create_contract(uint8_t kind);

// A clause kind's short name, and a clause's description with its value; in_force is set
// for the release clauses that have come into force. Kinds without a text leave the
// output as it was, its value filled in.
void clause_name(uint8_t kind, RAW_STRING &output);
void clause_text(const CONTRACT_CLAUSE &clause, RAW_STRING &output, uint8_t &in_force);
// Whether a clause already held stops a demand for a clause of the wanted kind.
bool clause_kinds_compatible(uint8_t wanted, uint8_t held);

// The texts of contract values. Squad statuses outside -1..7 write nothing.
void squad_status_text(int8_t status, RAW_STRING &output, bool sentence);
void transfer_status_text(uint8_t flags, RAW_STRING &output);
void happiness_level_text(int8_t happiness, RAW_STRING &output);
// Of a player's morale 0-20.
void morale_level_text(int32_t morale, RAW_STRING &output);
// The texts of the reasons set, in their order; "Happy to stay at club" (not counted)
// when none is set. Answers how many texts were appended.
uint8_t list_happiness_reasons(uint32_t low, uint32_t high, TEXT_LIST &output);
// Statuses 5 and 6 are for young players only.
bool status_allowed_for_age(uint8_t age, int8_t status);

// The weekly wage in the period the player chose to see wages in.
CASH get_wage_in_display_period(int32_t weekly_wage);
// Flags: 0x02 the long form, 0x04 the amount alone, 0x08 the short period, 0x20 no rounding.
void format_wage_text(int32_t weekly_wage, RAW_STRING &output, uint8_t flags);

// Contract lengths as the single flags offers use.
uint8_t length_code_years(uint8_t code);
// The month (0-11) is where the employer's nation ends its contracts.
QV_SHORT_DATE end_date_for_length_code(const QV_SHORT_DATE &base, int32_t month, uint8_t code);

// The promises a manager made to a player.
void promise_text(uint32_t flags, RAW_STRING &output);
uint8_t list_promises(uint32_t flags, TEXT_LIST &output);
uint8_t promise_code(uint32_t flags);
void promise_reply_text(uint32_t flags, uint8_t code, RAW_STRING &output);

// The persons a person's close links (level 3) tie him to at clubs, as the morale code asks.
namespace related_job_tests {
constexpr uint8_t player = 0;
constexpr uint8_t assistant_manager = 1;
constexpr uint8_t manager = 2;
} // namespace related_job_tests
// Every other person who plays (only at his own club, when asked), sorted by table index;
// false for no person or a person without a team.
bool collect_related_persons(PERSON *person, ARRAY<PERSON *, int32_t> &list, uint8_t kind, bool same_club_only);
// The first such person at his own club who passes the job test, with the link's index.
PERSON *find_related_person(PERSON *person, uint8_t kind, uint8_t job_test, int32_t &index);

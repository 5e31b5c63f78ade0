// A person's contracts.
#pragma once

#include "database/persons/job.h"
#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class DATA_STREAM;
class DATABASE;
class TEAM_CONTAINER;

// The contract kinds.
namespace contract_kinds {
constexpr uint8_t full = 0;
constexpr uint8_t loan = 1;
constexpr uint8_t trial = 2;
constexpr uint8_t league = 5;
} // namespace contract_kinds

class CONTRACT
{
public:
    virtual ~CONTRACT() = default;

    virtual uint8_t get_job_code() const { return job_code; }
    virtual uint8_t get_contract_kind() const { return contract_kind; }
    void set_job_code(uint8_t code) { job_code = code; }
    // 1 Key Player to 8 on trial.
    uint8_t get_squad_status() const { return squad_status; }
    void set_squad_status(uint8_t status) { squad_status = status; }
    // The club or nation that employs him, or none.
    TEAM_CONTAINER *get_employer() const { return employer; }
    void set_employer(TEAM_CONTAINER *value) { employer = value; }
    // The club a league contract places him at; none for every other kind.
    virtual CLUB *get_allocated_club() const { return nullptr; }

    // A contract's stream form comes with the contract kinds' own layouts. Until each
    // kind has its layout a contract can be neither read nor written, and both answer
    // false rather than misread the bytes of the person that holds it.
    virtual bool load(DATA_STREAM &stream, DATABASE &database) { return false; }
    virtual bool resolve(DATABASE &database) { return true; }
    virtual bool save(DATA_STREAM &stream) const { return false; }

    // The employer's own nation flag (0 club, 1 nation; 0xFF none).
    uint8_t employer_kind = 0xFF;
    int32_t weekly_wage = 0;
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
    int8_t status_standing = 0;
    uint8_t transfer_status = 0;
    uint64_t happiness_reasons = 0;
    int8_t happiness = 100;
    int8_t squad_number = -1;
    uint8_t spare_a = 0;
    uint8_t spare_b = 0;
    uint8_t extra_flag = 0;
    int8_t contract_band = -1;

protected:
    explicit CONTRACT(uint8_t kind) : contract_kind(kind) {}

private:
    TEAM_CONTAINER *employer = nullptr;
    uint8_t job_code = 0;
    uint8_t squad_status = 0;
    uint8_t contract_kind;
};

class FULL_CONTRACT : public CONTRACT
{
public:
    FULL_CONTRACT() : CONTRACT(contract_kinds::full) {}

    uint8_t full_time = 0;
    uint8_t spare_c = 0;
    int16_t spare_d = 0;
};

class LOAN_CONTRACT : public CONTRACT
{
public:
    LOAN_CONTRACT() : CONTRACT(contract_kinds::loan) {}
};

class TRIAL_CONTRACT : public CONTRACT
{
public:
    TRIAL_CONTRACT() : CONTRACT(contract_kinds::trial) {}
};

// The contract a league body holds for the players of a league whose contracts it keeps.
class LEAGUE_CONTRACT : public CONTRACT
{
public:
    LEAGUE_CONTRACT() : CONTRACT(contract_kinds::league) {}

    CLUB *get_allocated_club() const override { return allocated_club; }
    void set_allocated_club(CLUB *club) { allocated_club = club; }

private:
    CLUB *allocated_club = nullptr;
};

// A new contract of the kind (0 full, 1 loan, 2 trial, 5 league); null for any other.
CONTRACT *create_contract(uint8_t kind);

// A person's contracts.
#pragma once

#include "database/persons/job.h"

#include <cstdint>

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

protected:
    explicit CONTRACT(uint8_t kind) : contract_kind(kind) {}

private:
    uint8_t job_code = 0;
    uint8_t squad_status = 0;
    uint8_t contract_kind;
};

class FULL_CONTRACT : public CONTRACT
{
public:
    FULL_CONTRACT() : CONTRACT(contract_kinds::full) {}
};

// The contract a league body holds for the players of a league whose contracts it keeps.
class LEAGUE_CONTRACT : public CONTRACT
{
public:
    LEAGUE_CONTRACT() : CONTRACT(contract_kinds::league) {}
};

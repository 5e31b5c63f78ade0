// A person's contracts, and what the job byte of a person or a contract tells.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class TEAM_CONTAINER;

// The contract kinds.
namespace contract_kinds {
constexpr uint8_t full = 0;
constexpr uint8_t loan = 1;
constexpr uint8_t trial = 2;
constexpr uint8_t league = 5;
} // namespace contract_kinds

// The staff roles of the job byte, read with bit 0 cleared; bit 0 marks a player.
namespace job_codes {
constexpr uint8_t coach = 2;
constexpr uint8_t physiotherapist = 12;
constexpr uint8_t scout = 14;
constexpr uint8_t manager = 16;
constexpr uint8_t player = 1;
} // namespace job_codes

class CONTRACT
{
public:
    virtual ~CONTRACT() = default;

    virtual uint8_t get_job_code() const { return job_code; }
    virtual uint8_t get_contract_kind() const { return contract_kind; }
    void set_job_code(uint8_t code) { job_code = code; }

    // Who employs the person, and the employer's own nation flag (0 club, 1 nation; 0xFF none).
    TEAM_CONTAINER *employer = nullptr;
    uint8_t employer_kind = 0xFF;
    int32_t weekly_wage = 0;
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
    int8_t status_standing = 0;
    int8_t squad_status = -1;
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
    uint8_t job_code = 0;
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

// The contract a league body holds for the players of a league whose contracts it keeps.
class LEAGUE_CONTRACT : public CONTRACT
{
public:
    LEAGUE_CONTRACT() : CONTRACT(contract_kinds::league) {}
};

// The job byte names a manager's post (16 or 18, whether or not he also plays).
bool job_is_manager(uint8_t job);
bool job_is_player(uint8_t job);

// A person's contracts, and what the job byte of a person or a contract tells.
#pragma once

#include <cstdint>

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

// Process 15, the transfer market, and the work-permit questions other code asks of it.
#pragma once

#include "foundation/array.h"
#include "kernel/process.h"

#include <cstdint>
#include <memory>

class CLUB;
class PERSON;
class TEAM_BASE;
class TRANSFER_RULES;

// The terms on which a permit would be granted.
struct WORK_PERMIT_TERMS
{
    // 1 when the permit depends on the weekly wage offered.
    uint8_t wage_dependent = 0;
};

class TRANSFER_MANAGER : public PROCESS
{
public:
    TRANSFER_MANAGER();
    ~TRANSFER_MANAGER() override;

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // Whether the person needs a work permit to play for the side under the rules of the
    // side's nation.
    virtual bool needs_work_permit(const PERSON *person, const TEAM_BASE *side) const;
    // Whether he would be granted one for the side under the rule of the key (0 or 3).
    virtual bool would_get_work_permit(const PERSON *person, const TEAM_BASE *side, int32_t mode) const;
    virtual WORK_PERMIT_TERMS get_work_permit_terms(const PERSON *person, const TEAM_BASE *side,
                                                    int32_t mode) const;

    // The rules of the side's nation's rule group, else the market's own.
    const TRANSFER_RULES &get_rules_for(const TEAM_BASE *side) const;
    const TRANSFER_RULES &get_default_rules() const { return *default_rules; }

    // The persons the market is working on, kept in order for bisection; each carries the
    // person flag 0x04 while he is held. False when he is already held.
    bool add_person(PERSON *person);
    void remove_person(PERSON *person);
    bool holds_person(const PERSON *person) const;

    // The club lets the player go: his contract with it ends and he leaves its sides. The
    // flag is 0 for a release with nothing paid. False without a player or club.
    virtual bool release_player(PERSON *player, CLUB *club, uint8_t flag);
    // Every open transfer offer for the player is withdrawn; the market holds none yet.
    virtual void withdraw_offers_for_player(PERSON *player) {}

private:
    STEP_ARRAY<PERSON *, int32_t, 16> persons;
    std::unique_ptr<TRANSFER_RULES> default_rules;
};

// The transfer manager, or none while it does not exist.
TRANSFER_MANAGER *get_transfer_manager();

// Type 5: a human manager's decisions about one of his players on the transfer status
// screen: asking price, squad status, listing and the standing answer to offers. The
// commit stores them; the real apply also plays out how the player, his team-mates and
// the clubs watching him take the change.
#pragma once

#include "managers/edit_session.h"
#include "managers/edit_sessions/simple_form_state.h"

#include <cstdint>

class ACTUAL_PLAYER;
class CONTRACT;
class HUMAN_NON_PLAYER;
class PERSON;
class RANDOM;
class TEAM_BASE;
class TEAM_CONTAINER;

class SET_TRANSFER_STATUS_STATE : public SIMPLE_FORM_STATE
{
public:
    // The standing answers to offers, numbered as the contract's offer-policy byte.
    static constexpr int32_t policy_count = 6;

    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    bool compare(const SIMPLE_FORM_STATE &other) const override;
    void copy(const SIMPLE_FORM_STATE &other) override;

    // The flag of the answer numbered 1-6.
    uint8_t &policy(int32_t number) { return policies[number - 1]; }
    uint8_t policy(int32_t number) const { return policies[number - 1]; }

    int32_t asking_price = 0;
    // 1 Key Player .. 7 Not Needed; 0 none, 255 unknown.
    uint8_t squad_status = 0;
    uint8_t transfer_status = 0;
    uint8_t policies[policy_count] = {};
};

class SET_TRANSFER_STATUS_EDIT_SESSION : public EDIT_SESSION
{
public:
    // Empty, for loading.
    SET_TRANSFER_STATUS_EDIT_SESSION() = default;
    // Both states as the player stands with the team now.
    SET_TRANSFER_STATUS_EDIT_SESSION(TEAM_BASE *team, PERSON *player);

    // Null when the manager may change the player's transfer status; else the text the
    // screen shows. Only a player of the club he manages.
    static const char *get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team, const PERSON *player);
    // Null when the edited state may be stored; else why not. Besides the figures' ranges:
    // a status for young players newly given to one of 24 or over, listed by request added
    // by the club, and a change to the listings or not for sale while he is listed at his
    // request with reasons to be unhappy.
    const char *get_commit_refusal() const;

    uint16_t get_type() const override { return edit_session_types::set_transfer_status; }
    int32_t get_key1() const override;
    int32_t get_key2() const override;
    // The commit stores the figures; the real apply also runs the reactions, measured
    // against the opening state, since the commit has already put the edited squad status
    // and listing on the contract. An edited state that may not be stored answers false
    // and changes nothing.
    bool apply(bool for_real) override;
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    // The asking price in percent of his value at opening; 100 without a value.
    int32_t get_price_ratio() const;

    PERSON *player = nullptr;
    TEAM_BASE *team = nullptr;
    int32_t value_at_opening = 0;
    uint64_t unhappiness_reasons = 0;
    SET_TRANSFER_STATUS_STATE opening;
    SET_TRANSFER_STATUS_STATE edited;

private:
    void react_to_status(ACTUAL_PLAYER *actual, CONTRACT *contract, TEAM_CONTAINER *club, RANDOM &random);
    void react_to_demotion(ACTUAL_PLAYER *actual, CONTRACT *contract, TEAM_CONTAINER *club, RANDOM &random);
    void react_to_listing(ACTUAL_PLAYER *actual, CONTRACT *contract, TEAM_CONTAINER *club, RANDOM &random);
    void unsettle_team_mates(ACTUAL_PLAYER *actual, TEAM_CONTAINER *club, RANDOM &random);
};

// An offer for a player between two clubs, as the finances judge it: who is wanted, the
// club that holds him and the fee offered.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class CLUB;
class PERSON;
class TEAM_BASE;

namespace offer_kinds {
constexpr uint8_t loan = 3;
constexpr uint8_t draft = 8;
} // namespace offer_kinds

class TRANSFER_OFFER
{
public:
    virtual ~TRANSFER_OFFER() = default;

    PERSON *get_person() const { return person; }
    void set_person(PERSON *value) { person = value; }
    CLUB *get_holding_club() const { return holding_club; }
    void set_holding_club(CLUB *value) { holding_club = value; }
    // The fee the offer puts on the player.
    virtual int32_t get_offered_fee() const { return fee; }
    void set_offered_fee(int32_t value) { fee = value; }
    // 1 to 9 by the kind of deal; 3 a loan.
    uint8_t get_kind() const { return kind; }
    void set_kind(uint8_t value) { kind = value; }
    TEAM_BASE *get_buying_team() const { return buying_team; }
    void set_buying_team(TEAM_BASE *value) { buying_team = value; }
    // The players the buying club gives in part exchange.
    int32_t get_exchange_count() const { return exchange_players.get_count(); }
    PERSON *get_exchange_player(int32_t i) const
    {
        return i >= 0 && i < exchange_players.get_count() ? exchange_players.get(i) : nullptr;
    }
    void add_exchange_player(PERSON *player) { exchange_players.add(player); }
    // The signing is one of a discovery player.
    bool is_discovery_signing() const { return discovery != 0; }
    void set_discovery_signing(bool value) { discovery = value ? 1 : 0; }

private:
    PERSON *person = nullptr;
    CLUB *holding_club = nullptr;
    int32_t fee = 0;
    uint8_t kind = 0;
    TEAM_BASE *buying_team = nullptr;
    STEP_ARRAY<PERSON *, int8_t, 2> exchange_players;
    uint8_t discovery = 0;
};

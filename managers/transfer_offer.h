// An offer for a player between two clubs, as the finances judge it: who is wanted, the
// club that holds him and the fee offered.
#pragma once

#include <cstdint>

class CLUB;
class PERSON;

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

private:
    PERSON *person = nullptr;
    CLUB *holding_club = nullptr;
    int32_t fee = 0;
};

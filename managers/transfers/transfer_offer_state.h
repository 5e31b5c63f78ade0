// What a human's transfer-offer screen keeps between its requests beside the offer form.
#pragma once

class CLUB;

class TRANSFER_OFFER_STATE
{
public:
    // The linked club the human picked to take the player; none until one is picked.
    CLUB *chosen_club = nullptr;
};

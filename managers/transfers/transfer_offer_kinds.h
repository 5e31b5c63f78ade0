// The eight kinds of offer beside the plain approach. Each is made by the factory from its
// stored kind byte and answers its kind; their own terms come with the full transfer, the
// loan, trial and first-option offers and the co-ownership, enquiry, draft and league swap
// offers.
#pragma once

#include "managers/transfers/transfer_offer.h"

class COMP;

class FULL_TRANSFER_OFFER : public TRANSFER_OFFER
{
public:
    uint8_t get_kind() const override { return offer_kinds::full_transfer; }
};

// A loan, a trial and a draft pick carry their own contract offer, which goes to the
// person as soon as the offer is accepted.
class LOAN_OFFER : public TRANSFER_OFFER
{
public:
    bool completes_without_contract() const override { return true; }
    uint8_t get_kind() const override { return offer_kinds::loan; }

    // The loan's length code: bit n-1 for n months, 4096 to the end of the season.
    int16_t loan_length = 4;
};

class TRIAL_OFFER : public TRANSFER_OFFER
{
public:
    bool completes_without_contract() const override { return true; }
    uint8_t get_kind() const override { return offer_kinds::trial; }

    // The trial's length in weeks.
    uint8_t trial_weeks = 1;
};

class FIRST_OPTION_OFFER : public TRANSFER_OFFER
{
public:
    uint8_t get_kind() const override { return offer_kinds::first_option; }

    // The set fee: what the option costs the buying club.
    int32_t set_fee = 0;
};

class COOWN_OFFER : public TRANSFER_OFFER
{
public:
    uint8_t get_kind() const override { return offer_kinds::coown; }
};

class ENQUIRY_OFFER : public TRANSFER_OFFER
{
public:
    uint8_t get_kind() const override { return offer_kinds::enquiry; }

    // 1 when the player's own club offers him to other clubs.
    uint8_t offered_to_clubs = 0;
};

class DRAFT_OFFER : public TRANSFER_OFFER
{
public:
    bool completes_without_contract() const override { return true; }
    uint8_t get_kind() const override { return offer_kinds::draft; }

    // The draft that made the pick: 0 a Superdraft, 1 a Waiver Draft, other a plain draft,
    // held by the competition.
    uint8_t draft_kind = 2;
    COMP *draft_competition = nullptr;
};

class LEAGUE_SWAP_OFFER : public TRANSFER_OFFER
{
public:
    uint8_t get_kind() const override { return offer_kinds::league_swap; }
};

// The eight kinds of offer beside the plain approach. Each is made by the factory from its
// stored kind byte and answers its kind; their own terms come with the full transfer, the
// loan, trial and first-option offers and the co-ownership, enquiry, draft and league swap
// offers.
#pragma once

#include "database/clubs/club_draft_pick.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "managers/transfers/full_transfer_offer.h"
#include "managers/transfers/transfer_offer.h"

class COMP;
class PLAYER_FIRST_OPTION_INFO;

// A loan, a trial and a draft pick carry their own contract offer, which goes to the
// person as soon as the offer is accepted.
class LOAN_OFFER : public TRANSFER_OFFER
{
public:
    bool completes_without_contract() const override { return true; }
    uint8_t get_kind() const override { return offer_kinds::loan; }

    // The loan's length code: bit n-1 for n months, 4096 to the end of the season.
    int16_t loan_length = 4;
    // The fee for which the borrowing club may buy him later; -1 none.
    int32_t future_fee = -1;
    uint8_t loan_flags = 3;
    // The percentage of his wage the borrowing club pays.
    uint8_t wage_share = 0;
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

    // The buying club's option on the person at the option price, for the option's years;
    // the caller's. None without a person.
    PLAYER_FIRST_OPTION_INFO *build_first_option_info() const;

    // What the option costs the buying club.
    int32_t option_price = 0;
    uint8_t option_years = 0;
};

class COOWN_OFFER : public TRANSFER_OFFER
{
public:
    uint8_t get_kind() const override { return offer_kinds::coown; }

    // 0 the holding club, 1 the buying team.
    uint8_t club_choice = 1;
    // -1 none.
    int32_t buyout_fee = -1;
    uint8_t coown_years = 1;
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
    void add_exchange(PERSON *exchanged) override;
    uint8_t get_exchange_count() const override { return static_cast<uint8_t>(exchanges.get_count()); }
    EXCHANGED_PERSON *get_exchange(int32_t index) const override;
    ARRAY<EXCHANGED_PERSON, int8_t> *get_exchanges() override { return &exchanges; }
    bool remove_exchange(int32_t index) override;
    bool involves_person(const PERSON *someone) const override;
    // The main person's answer, or the agreement byte of a person given in exchange.
    bool set_contract_status(const PERSON *someone, uint8_t status) override;
    const ARRAY<CLUB_DRAFT_PICK *, int8_t> *get_draft_allocations() const override { return &draft_allocations; }
    uint8_t get_draft_allocation_count() const override
    {
        return static_cast<uint8_t>(draft_allocations.get_count());
    }

    STEP_ARRAY<EXCHANGED_PERSON, int8_t, 1> exchanges;
    // Owned; at most 127.
    DEL_ARRAY<CLUB_DRAFT_PICK *, int8_t> draft_allocations;
};

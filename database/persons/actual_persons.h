// The real persons of the world: staff members, players, those who are both, and match
// officials.
#pragma once

#include "database/persons/actual_non_player.h"
#include "database/persons/person_parts.h"

class ACTUAL_PLAYER : public PLAYER, public virtual ACTUAL_PERSON
{
public:
    ACTUAL_PLAYER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Fills every value the world leaves open of a real player, once per new game.
    void complete_for_new_game(const QV_SHORT_DATE &start_date, RANDOM &random) {}
    // His transfer value to the club, with or without the release-fee cap, from a judged
    // ability hint (-1 asks the club's judge); 0 until the value rules are kept.
    virtual int32_t get_transfer_value(const CLUB *club, bool capped, int32_t hint) const { return 0; }
};

class ACTUAL_PLAYER_AND_NON_PLAYER : public ACTUAL_PLAYER, public ACTUAL_NON_PLAYER
{
public:
    ACTUAL_PLAYER_AND_NON_PLAYER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // The staff fields, then the real person.
    bool resolve(bool whole, DATABASE &database, bool host) override;
    // The player's skill and determination, not the staff member's.
    uint8_t get_kind_attribute() const override { return ACTUAL_PLAYER::get_kind_attribute(); }
    uint8_t get_skill_display_value(int8_t bonus) const override
    {
        return ACTUAL_PLAYER::get_skill_display_value(bonus);
    }
};

class OFFICIAL : public ACTUAL_PERSON
{
public:
    // Officials of this standing or more are kept when a smaller world is chosen.
    static constexpr int16_t kept_standing = 150;

    OFFICIAL() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_official() const override { return true; }

    // The official's own repairs before a new game's first day.
    void check_after_load(const QV_SHORT_DATE &start_date, RANDOM &random) {}

    int16_t get_standing() const { return standing; }
    void set_standing(int16_t value) { standing = value; }

private:
    int16_t standing = 0;
};

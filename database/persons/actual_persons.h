// The real persons of the world: staff members, players, those who are both, and match
// officials.
#pragma once

#include "database/persons/actual_non_player.h"
#include "database/persons/official.h"
#include "database/persons/person_parts.h"

class ACTUAL_PLAYER : public PLAYER, public virtual ACTUAL_PERSON
{
public:
    ACTUAL_PLAYER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Fills every value the world leaves open of a real player, once per new game: his
    // potential, reputations, ability, date of birth where his age is none a player has,
    // and his playing data. The same generator state gives the same player.
    void complete_for_new_game(const QV_SHORT_DATE &start_date, RANDOM &random);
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
    // The rest of the player-only questions are the player's too.
    uint8_t get_player_band() const override { return ACTUAL_PLAYER::get_player_band(); }
    bool is_player_flag_a() const override { return ACTUAL_PLAYER::is_player_flag_a(); }
    bool is_player_flag_b() const override { return ACTUAL_PLAYER::is_player_flag_b(); }
    void set_kind_attribute(uint8_t value) override { ACTUAL_PLAYER::set_kind_attribute(value); }
    int32_t get_player_contract_figure() const override { return ACTUAL_PLAYER::get_player_contract_figure(); }
    DATABASE_RECORD *get_player_extra_part() const override { return ACTUAL_PLAYER::get_player_extra_part(); }
    void purge_removed_relations() override { ACTUAL_NON_PLAYER::purge_removed_relations(); }
    void clear() override { ACTUAL_NON_PLAYER::clear(); }
    // A staff member's figures come with the staff copy, a player's with the player copy;
    // the real person they share is taken over once, so nothing he holds is lost.
    void copy_from(ACTUAL_PERSON &other) override;
};

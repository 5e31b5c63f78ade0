// The three views every stored person kind is built from: the player view, the staff
// view and the real person with the full personal data. Each holds PERSON as a virtual
// base, so a kind built from several of them still has one person.
#pragma once

#include "database/persons/actual_person.h"
#include "database/persons/person.h"

class PLAYING_DATA;
class TEAM_BASE;
class TEAM_CONTAINER;

class RANDOM;

class PLAYER : public virtual PERSON
{
public:
    // With whole set, the PERSON part; nothing of its own.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_player() const override { return true; }
    using PERSON::get_value_to_club;

    // The valuation every comparison of players rests on (higher is better): the player
    // in a position for a team, seen by a judge, under the caller's criteria bits. Until
    // the valuation itself exists every player is worth 0.
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, int64_t role_bits,
                              int64_t role_extra, int32_t role_flags, uint16_t second_position,
                              int32_t strict) const;

    // The player's values, which each kind answers: abilities 1-200, reputations 0-10000,
    // ratings and attributes 1-20 (15 or more: he can play there).
    virtual int16_t get_extra_value() const { return 0; }
    virtual int16_t get_current_ability() const { return 0; }
    virtual int16_t get_potential_ability() const { return 0; }
    virtual int16_t get_world_reputation() const { return 0; }
    virtual int16_t get_home_reputation() const { return 0; }
    virtual int16_t get_current_reputation() const { return 0; }
    // An item of his playing data as others see it.
    virtual uint8_t get_data_value(int32_t item) const { return 0; }
    virtual int32_t get_value() const { return 0; }
    // The kind of his side that belongs to the club or nation; -1 when none does.
    virtual int32_t get_side_kind_for(const TEAM_CONTAINER *owner) const { return -1; }
    // One of the 42 attributes.
    virtual uint8_t get_attribute(int32_t attribute) const { return 0; }
    virtual PLAYING_DATA *get_playing_data() const { return nullptr; }

    // Position ratings, each an item of the playing data.
    virtual uint8_t get_goalkeeper_rating() const { return get_data_value(0); }
    virtual uint8_t get_sweeper_rating() const { return get_data_value(1); }
    virtual uint8_t get_defender_rating() const { return get_data_value(2); }
    virtual uint8_t get_defensive_midfielder_rating() const { return get_data_value(3); }
    virtual uint8_t get_midfielder_rating() const { return get_data_value(4); }
    virtual uint8_t get_attacking_midfielder_rating() const { return get_data_value(5); }
    virtual uint8_t get_attacker_rating() const { return get_data_value(6); }
    virtual uint8_t get_wing_back_rating() const { return get_data_value(7); }
    virtual uint8_t get_right_side_rating() const { return get_data_value(9); }
    virtual uint8_t get_left_side_rating() const { return get_data_value(10); }
    virtual uint8_t get_central_rating() const { return get_data_value(11); }
    virtual bool is_central_defender() const { return false; }
    virtual uint8_t get_free_role_rating() const { return get_data_value(8); }
    // Attributes, each an item of the playing data.
    virtual uint8_t get_acceleration() const { return get_data_value(47); }
    virtual uint8_t get_aggression() const { return get_data_value(58); }
    virtual uint8_t get_agility() const { return get_data_value(59); }
    virtual uint8_t get_anticipation() const { return get_data_value(29); }
    virtual uint8_t get_balance() const { return get_data_value(55); }
    virtual uint8_t get_bravery() const { return get_data_value(56); }
    virtual uint8_t get_consistency() const { return get_data_value(57); }
    virtual uint8_t get_corners() const { return get_data_value(40); }
    virtual uint8_t get_crossing() const { return get_data_value(12); }
    virtual uint8_t get_decisions() const { return get_data_value(30); }
    virtual uint8_t get_dirtiness() const { return get_data_value(54); }
    virtual uint8_t get_dribbling() const { return get_data_value(13); }
    virtual uint8_t get_finishing() const { return get_data_value(14); }
    virtual uint8_t get_flair() const { return get_data_value(39); }
    virtual uint8_t get_free_kicks() const { return get_data_value(48); }
    virtual uint8_t get_handling() const { return get_data_value(23); }
    virtual uint8_t get_heading() const { return get_data_value(15); }
    virtual uint8_t get_important_matches() const { return get_data_value(60); }
    // With the flag, a player short of fitness is the more prone to injury.
    virtual uint8_t get_injury_proneness(bool with_fitness) const;
    virtual uint8_t get_jumping() const { return get_data_value(52); }
    virtual uint8_t get_leadership() const { return get_data_value(53); }
    virtual uint8_t get_left_foot() const { return get_data_value(37); }
    virtual uint8_t get_long_shots() const { return get_data_value(16); }
    virtual uint8_t get_marking() const { return get_data_value(17); }
    virtual uint8_t get_movement() const { return get_data_value(18); }
    virtual uint8_t get_natural_fitness() const { return get_data_value(63); }
    virtual uint8_t get_one_on_ones() const { return get_data_value(31); }
    virtual uint8_t get_pace() const { return get_data_value(51); }
    virtual uint8_t get_passing() const { return get_data_value(19); }
    virtual uint8_t get_penalties() const { return get_data_value(20); }
    virtual uint8_t get_positioning() const { return get_data_value(32); }
    virtual uint8_t get_reflexes() const { return get_data_value(33); }
    virtual uint8_t get_right_foot() const { return get_data_value(38); }
    virtual uint8_t get_stamina() const { return get_data_value(50); }
    virtual uint8_t get_strength() const { return get_data_value(49); }
    virtual uint8_t get_tackling() const { return get_data_value(21); }
    virtual uint8_t get_teamwork() const { return get_data_value(41); }
    virtual uint8_t get_technique() const { return get_data_value(36); }
    virtual uint8_t get_throw_ins() const { return get_data_value(34); }
    virtual uint8_t get_versatility() const { return get_data_value(62); }
    virtual uint8_t get_vision() const { return get_data_value(22); }
    virtual uint8_t get_work_rate() const { return get_data_value(42); }

    // Fitness 0-10000, or 0-100 as a percentage.
    virtual int16_t get_fitness(bool as_percent) const { return as_percent ? 100 : 10000; }
    virtual int16_t get_match_fitness(bool as_percent) const { return as_percent ? 100 : 10000; }
    virtual int16_t get_average_fitness(bool as_percent) const { return as_percent ? 100 : 10000; }

    virtual void set_extra_value(int16_t value) {}
    virtual void set_current_ability(int16_t value) {}
    virtual void set_potential_ability(int16_t value) {}
    virtual void set_home_reputation(int16_t value) {}
    virtual void set_world_reputation(int16_t value) {}
    virtual void set_current_reputation(int16_t value) {}
    virtual void set_form(uint8_t value) {}
    virtual void set_playing_data(PLAYING_DATA *record) {}
    // None for -1 or an index outside the table.
    virtual void set_playing_data_index(int32_t index) {}

protected:
    PLAYER() = default;
};

class NON_PLAYER : public virtual PERSON
{
public:
    // With whole set, the PERSON part; nothing of its own.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_non_player() const override { return true; }
    // How well he suits the post (job byte without the player bit) at the side, as the
    // appointer sees it; the highest score wins.
    virtual int32_t get_job_rating(TEAM_BASE *team, NON_PLAYER *appointer, uint8_t job) const { return 0; }

protected:
    NON_PLAYER() = default;
};

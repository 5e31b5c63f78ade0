// The persons the game makes for itself: light generated staff and players, and youth
// players.
#pragma once

#include "database/persons/person_parts.h"

class VIRTUAL_NON_PLAYER : public NON_PLAYER
{
public:
    VIRTUAL_NON_PLAYER() = default;

    // With whole set the staff view (nothing) and the person; with it clear, nothing.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    void get_label_text(RAW_STRING &output) const override;
    bool is_virtual() const override { return true; }
};

class VIRTUAL_PLAYER : public PLAYER
{
public:
    VIRTUAL_PLAYER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    void get_label_text(RAW_STRING &output) const override;
    bool is_virtual() const override { return true; }
};

class YOUTH_PLAYER : public ACTUAL_PERSON, public PLAYER
{
public:
    YOUTH_PLAYER() = default;

    // With whole set the player view (nothing), the real person and the person; with it
    // clear, nothing.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // A youth player is known by his real person's data, not by name records.
    PERSON_NAME *get_first_name(PERSON_NAME *scratch) const override { return nullptr; }
    PERSON_NAME *get_second_name(PERSON_NAME *scratch) const override { return nullptr; }
    PERSON_NAME *get_common_name(PERSON_NAME *scratch) const override { return nullptr; }
    bool is_player() const override { return true; }
    bool is_youth() const override { return true; }

    // He has no playing data yet: every ability, reputation, rating and attribute is 0.
    int16_t get_extra_value() const override { return 0; }
    int16_t get_current_ability() const override { return 0; }
    int16_t get_potential_ability() const override { return 0; }
    int16_t get_world_reputation() const override { return 0; }
    int16_t get_home_reputation() const override { return 0; }
    int16_t get_current_reputation() const override { return 0; }
    uint8_t get_data_value(int32_t item) const override { return 0; }
    int32_t get_value() const override { return 0; }
    int32_t get_side_kind_for(const TEAM_CONTAINER *owner) const override { return -1; }
    uint8_t get_attribute(int32_t attribute) const override { return 0; }
    PLAYING_DATA *get_playing_data() const override { return nullptr; }
    bool is_central_defender() const override { return false; }
    uint8_t get_injury_proneness(bool with_fitness) const override { return 0; }
    int16_t get_fitness(bool as_percent) const override;
    int16_t get_match_fitness(bool as_percent) const override;
    int16_t get_average_fitness(bool as_percent) const override;
    void set_extra_value(int16_t value) override {}
    void set_current_ability(int16_t value) override {}
    void set_potential_ability(int16_t value) override {}
    void set_home_reputation(int16_t value) override {}
    void set_world_reputation(int16_t value) override {}
    void set_current_reputation(int16_t value) override {}
    void set_form(uint8_t value) override {}
    void set_playing_data(PLAYING_DATA *record) override {}
    void set_playing_data_index(int32_t index) override {}
};

// The persons the game makes for itself: light generated staff and players, and youth
// players.
#pragma once

#include "database/persons/person_parts.h"

class ACTUAL_PLAYER;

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

// A light player: his kind flags and side only. Everything else about him is answered by
// the full player the world upkeep builds for him from these, afresh whenever its pool
// has moved on.
class VIRTUAL_PLAYER : public PLAYER
{
public:
    VIRTUAL_PLAYER() = default;

    // His kind flags and side index always; with whole set, the person part after them
    // and the type code before. False at the first failed read or write.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // The side index becomes the side (none for an index the team table lacks).
    bool resolve(bool whole, DATABASE &database, bool host) override;
    void get_label_text(RAW_STRING &output) const override;
    bool is_virtual() const override { return true; }

    uint8_t get_kind_flags() const { return kind_flags; }
    void set_kind_flags(uint8_t flags) { kind_flags = flags; }
    TEAM_BASE *get_side() const { return side; }
    void set_side(TEAM_BASE *team)
    {
        side = team;
        stored_side = -1;
    }
    // 0 stands for the current year taken down to a multiple of three.
    int16_t get_generation_period() const { return generation_period; }
    void set_generation_period(int16_t period) { generation_period = period; }
    // The pool slot of the full player last built for him, -1 for none; the pool checks
    // the unique id through it, so a slot the pool has since used or emptied is never
    // taken for his.
    int16_t get_full_player_slot() const { return full_player_slot; }
    void set_full_player_slot(int16_t slot) const { full_player_slot = slot; }

    // His full player from the world upkeep; none while it cannot build one.
    ACTUAL_PLAYER *get_full_player() const;

    // Answered by the full player; without one, as a player without data.
    int16_t get_current_ability() const override;
    int16_t get_potential_ability() const override;
    int16_t get_world_reputation() const override;
    int16_t get_home_reputation() const override;
    int16_t get_current_reputation() const override;
    // The position ratings and attribute getters read their items through this.
    uint8_t get_data_value(int32_t item) const override;
    int32_t get_value() const override { return 0; }
    uint8_t get_attribute(int32_t attribute) const override;
    PLAYING_DATA *get_playing_data() const override;
    bool is_central_defender() const override;
    uint8_t get_injury_proneness(bool with_fitness) const override;
    PERSON_NAME *get_first_name(PERSON_NAME *scratch) const override;
    PERSON_NAME *get_second_name(PERSON_NAME *scratch) const override;
    PERSON_NAME *get_common_name(PERSON_NAME *scratch) const override;
    QV_SHORT_DATE get_date_of_birth() const override;
    NATION *get_nationality() const override;
    NATION *get_second_nationality() const override;
    uint8_t get_international_caps() const override;
    uint8_t get_international_goals() const override;
    TEAM_BASE *get_national_team() const override;
    uint8_t get_national_job() const override;
    TEAM_BASE *get_club_team() const override;
    uint8_t get_club_job() const override;
    uint8_t get_age(const QV_SHORT_DATE *date) const override;
    uint8_t get_attribute_1() const override;
    uint8_t get_attribute_2() const override;
    uint8_t get_attribute_3() const override;
    uint8_t get_attribute_4() const override;
    uint8_t get_attribute_5() const override;
    uint8_t get_attribute_6() const override;
    uint8_t get_attribute_7() const override;
    uint8_t get_kind_attribute() const override;

    // The kind of his side when the owner owns it, else -1.
    int32_t get_side_kind_for(const TEAM_CONTAINER *owner) const override;
    // Short of fitness before his club's season, as much as the days left allow.
    int16_t get_fitness(bool as_percent) const override;
    int16_t get_match_fitness(bool as_percent) const override;
    int16_t get_average_fitness(bool as_percent) const override;

private:
    int16_t get_pre_season_fitness(bool as_percent) const;

    uint8_t kind_flags = 0;
    TEAM_BASE *side = nullptr;
    int32_t stored_side = -1;
    int16_t generation_period = 0;
    mutable int16_t full_player_slot = -1;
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

private:
    int16_t get_pre_season_fitness(bool as_percent) const;
};

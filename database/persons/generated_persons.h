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

// A light player: his position code, his team and a reference year only. Everything else
// about him is answered by a full player the world upkeep derives from his identity on
// demand, into one of a few reused objects.
class VIRTUAL_PLAYER : public PLAYER
{
public:
    // The position code: bits 0-1 the side (1 left, 2 centre, 3 right, 0 none), bits 2-4
    // the line (1 goalkeeper, 2 defence, 3 midfield, 4 attack), then two age bits and the
    // mark of a player his side does not need.
    static constexpr uint8_t side_bits = 0x03;
    static constexpr uint8_t line_shift = 2;
    static constexpr uint8_t line_bits = 0x1C;
    static constexpr uint8_t position_bits = side_bits | line_bits;
    // Born 19 years before the reference year.
    static constexpr uint8_t born_19_before = 0x20;
    // Born 16 years before it.
    static constexpr uint8_t born_16_before = 0x40;
    static constexpr uint8_t unavailable = 0x80;

    VIRTUAL_PLAYER() = default;

    // His position code and team index always; with whole set, the person part after them
    // and the type code before. False at the first failed read or write.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // The team index becomes the team (none for an index the team table lacks).
    bool resolve(bool whole, DATABASE &database, bool host) override;
    void get_label_text(RAW_STRING &output) const override;
    bool is_virtual() const override { return true; }

    uint8_t get_position_code() const { return position_code; }
    void set_position_code(uint8_t code) { position_code = code; }
    int32_t get_position_line() const { return (position_code & line_bits) >> line_shift; }
    int32_t get_position_side() const { return position_code & side_bits; }
    bool is_unavailable() const { return (position_code & unavailable) != 0; }
    TEAM_BASE *get_team() const { return team; }
    void set_team(TEAM_BASE *value)
    {
        team = value;
        stored_team = -1;
    }
    // 0 stands for the current game year taken down to a multiple of three.
    uint16_t get_reference_year() const { return reference_year; }
    void set_reference_year(uint16_t year) { reference_year = year; }
    // The full player last derived for him, which he does not own; the world upkeep checks
    // the unique id it carries before trusting it, since it may since have been refilled
    // for someone else.
    ACTUAL_PLAYER *get_cached_full_player() const { return full_player; }
    void set_cached_full_player(ACTUAL_PLAYER *player) const { full_player = player; }
    // What the full player was derived from besides his identity: the team, his position
    // code, the year and the team's reputation. A loaded game derives him afresh, so an
    // entry made before any of them changed must not be trusted either.
    struct FILL_KEY
    {
        const TEAM_BASE *team = nullptr;
        uint8_t position_code = 0;
        int32_t year = 0;
        int32_t reputation = 0;
        bool operator==(const FILL_KEY &) const = default;
    };
    const FILL_KEY &get_fill_key() const { return fill_key; }
    void set_fill_key(const FILL_KEY &key) const { fill_key = key; }

    // His full player from the world upkeep, to be used at once and not kept: the next
    // question about another generated player may refill it. None only while there is no
    // world upkeep.
    ACTUAL_PLAYER *get_full_player() const;

    // None: the full players of the world upkeep hold none and no fill gives them any, so
    // no entry is filled for the question, which would take a slot of the cache from a
    // player a later question needs.
    int16_t get_world_reputation() const override { return 0; }
    int16_t get_home_reputation() const override { return 0; }
    int16_t get_current_reputation() const override { return 0; }
    // Answered by the full player; without one, as a player without data.
    int16_t get_current_ability() const override;
    int16_t get_potential_ability() const override;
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

    // The kind of his team when the owner owns it, else -1.
    int32_t get_side_kind_for(const TEAM_CONTAINER *owner) const override;
    // Short of fitness before his club's season, as much as the days left allow.
    int16_t get_fitness(bool as_percent) const override;
    int16_t get_match_fitness(bool as_percent) const override;
    int16_t get_average_fitness(bool as_percent) const override;

private:
    int16_t get_pre_season_fitness(bool as_percent) const;

    uint8_t position_code = 0;
    TEAM_BASE *team = nullptr;
    // The team's table index a load read, until resolved.
    int32_t stored_team = -1;
    mutable ACTUAL_PLAYER *full_player = nullptr;
    mutable FILL_KEY fill_key;
    uint16_t reference_year = 0;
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

    // A generated youth carries no playing data: every ability, reputation, rating and attribute is 0.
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

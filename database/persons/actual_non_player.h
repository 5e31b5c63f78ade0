// The real staff member of the world: his reputations, abilities, preferred formation and
// the record of his 28 staff attributes, with what a new game fills in of them.
#pragma once

#include "database/persons/person_parts.h"
#include "database/stored_reference.h"

#include <cstdint>

class NON_PLAYING_DATA;
class QV_SHORT_DATE;
class RANDOM;
class STAFF_RECORDS;

class ACTUAL_NON_PLAYER : public NON_PLAYER, public virtual ACTUAL_PERSON
{
public:
    static constexpr int16_t default_reputation = 2500;
    static constexpr int16_t default_world_reputation = 1;
    static constexpr int16_t default_current_ability = 80;
    static constexpr int16_t default_potential_ability = 200;
    static constexpr uint8_t default_formation = 3;
    // The people file holds reputations divided by this.
    static constexpr int32_t people_file_reputation_scale = 50;

    ACTUAL_NON_PLAYER() = default;
    // His staff records go with him.
    ~ACTUAL_NON_PLAYER() override;
    ACTUAL_NON_PLAYER(const ACTUAL_NON_PLAYER &) = delete;
    ACTUAL_NON_PLAYER &operator=(const ACTUAL_NON_PLAYER &) = delete;
    ACTUAL_NON_PLAYER *get_actual_non_player() override { return this; }
    // How far into a member of staff of this class his table record lies: the persons'
    // shared base sits after his own members.
    static int32_t get_record_offset();

    // His career figures, made on first use (so a read may make them); null only when
    // they cannot be made.
    STAFF_RECORDS *get_staff_records();
    // His career figures as they stand, without making them: null until first used.
    const STAFF_RECORDS *find_staff_records() const { return staff_records; }
    // Deletes them; the next get_staff_records makes a fresh set.
    void delete_staff_records();

    // His own fields always; with whole set, the real person and the person after them,
    // the type code before. False at the first failed read or write.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // The staff-data index becomes the record once the people file's data is in; with
    // whole set, the real person resolves too.
    bool resolve(bool whole, DATABASE &database, bool host) override;

    // A real person's clear and copy, as a staff member answers them.
    void clear() override { clear_staff_fields(); }
    void copy_from(ACTUAL_PERSON &other) override { copy_staff_fields(other); }
    // His staff fields go with the real person's.
    void clear_staff_fields();
    // Only from another staff member: his figures, formation and staff-data record
    // (shared, not duplicated) come with the real person's; anyone else copies nothing.
    void copy_staff_fields(ACTUAL_PERSON &other);

    // Determination, from the staff data; 0 without it.
    uint8_t get_kind_attribute() const override;
    // The 1-20 value shown for a skill stored relative to his current ability.
    uint8_t get_skill_display_value(int8_t raw) const override;

    int16_t get_current_ability() const override { return current_ability; }
    int16_t get_potential_ability() const override { return potential_ability; }
    int16_t get_world_reputation() const override { return world_reputation; }
    int16_t get_home_reputation() const override { return home_reputation; }
    int16_t get_current_reputation() const override { return current_reputation; }
    // 0 without staff data, and for an index outside 0-27.
    int8_t get_attribute(int32_t index) const override;
    int8_t get_staff_skill(int32_t skill) const override;
    NON_PLAYING_DATA *get_staff_data() const override { return staff_data.get(); }
    // The staff-data index a load read, until the people file's data is resolved; -1 when
    // none or once resolved.
    int32_t get_stored_staff_data_index() const { return staff_data.get_stored_index(); }
    int8_t get_staff_attribute_0() const override { return get_stored(0); }
    int8_t get_staff_attribute_1() const override { return get_stored(1); }
    int8_t get_coaching_style() const override { return get_stored(2); }
    int8_t get_playing_style() const override { return get_stored(3); }
    int8_t get_discipline() const override { return get_stored(4); }
    int8_t get_staff_attribute_5() const override { return get_stored(5); }
    int8_t get_staff_attribute_6() const override { return get_stored(6); }
    int8_t get_marking_style() const override { return get_stored(7); }
    int8_t get_staff_attribute_8() const override { return get_stored(8); }
    int8_t get_staff_attribute_9() const override { return get_stored(9); }
    int8_t get_pressing_style() const override { return get_stored(10); }
    int8_t get_staff_attribute_11() const override { return get_stored(11); }
    int8_t get_working_with_youngsters() const override { return get_stored(12); }
    int8_t get_coaching_outfield() const override { return get_attribute(20); }
    int8_t get_coaching_goalkeepers() const override { return get_attribute(21); }
    int8_t get_judging_ability() const override { return get_attribute(22); }
    int8_t get_judging_potential() const override { return get_attribute(23); }
    int8_t get_man_management() const override { return get_attribute(24); }
    int8_t get_motivating() const override { return get_attribute(25); }
    int8_t get_physiotherapy() const override { return get_attribute(26); }
    int8_t get_tactical_knowledge() const override { return get_attribute(27); }
    int8_t get_raw_coaching_outfield() const override { return get_stored(20); }
    int8_t get_raw_coaching_goalkeepers() const override { return get_stored(21); }
    int8_t get_raw_judging_ability() const override { return get_stored(22); }
    int8_t get_raw_judging_potential() const override { return get_stored(23); }
    int8_t get_raw_man_management() const override { return get_stored(24); }
    int8_t get_raw_motivating() const override { return get_stored(25); }
    int8_t get_raw_physiotherapy() const override { return get_stored(26); }
    int8_t get_raw_tactical_knowledge() const override { return get_stored(27); }
    void decrement_attribute_11() override;
    uint8_t get_preferred_formation() const override { return preferred_formation; }
    // Each setter keeps its value within 0..10000.
    void set_current_ability(int16_t value) override;
    void set_potential_ability(int16_t value) override;
    void set_world_reputation(int16_t value) override;
    void set_home_reputation(int16_t value) override;
    void set_current_reputation(int16_t value) override;
    void set_preferred_formation(uint8_t formation) override { preferred_formation = formation; }
    void set_staff_data_by_index(int32_t index) override;
    void set_staff_data(NON_PLAYING_DATA *data) override { staff_data.set(data); }

    // A staff member made during play starts from these: a new record of attributes all
    // 10, entered in the staff-data table, which owns and saves it. The record he had
    // stays with its table, where others may share it.
    void reset_to_defaults();
    // Fills in what the people file leaves out of a staff member, once per new game:
    // reputations (which the file holds divided by 50), age, abilities, attributes and,
    // when he has no post, a club job.
    void prepare_for_new_game(const QV_SHORT_DATE &start_date, RANDOM &random);

    // Working space of the game's own code; cleared and copied with the staff fields,
    // never stored.
    uint8_t runtime_block[24] = {};
    int32_t runtime_word = 0;

private:
    int8_t get_stored(int32_t index) const;

    int16_t current_reputation = default_reputation;
    int16_t home_reputation = default_reputation;
    int16_t world_reputation = default_world_reputation;
    int16_t current_ability = default_current_ability;
    int16_t potential_ability = default_potential_ability;
    uint8_t preferred_formation = default_formation;
    STORED_REFERENCE<NON_PLAYING_DATA> staff_data;
    STAFF_RECORDS *staff_records = nullptr;
};

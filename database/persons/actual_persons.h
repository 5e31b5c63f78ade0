// The real persons of the world: staff members, players, those who are both, and match
// officials.
#pragma once

#include "database/persons/person_parts.h"

class NON_PLAYING_DATA;

class ACTUAL_NON_PLAYER : public NON_PLAYER, public virtual ACTUAL_PERSON
{
public:
    ACTUAL_NON_PLAYER() = default;

    // With whole clear only the kind's own fields, so a kind built on this one writes the
    // type code, the real person and the person once.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Fills in what the people file leaves open of a staff member, once per new game.
    void prepare_for_new_game(const QV_SHORT_DATE &start_date, RANDOM &random) {}
    // His staff attributes, a record of the staff-data table.
    NON_PLAYING_DATA *get_staff_data() const { return staff_data; }
    void set_staff_data(NON_PLAYING_DATA *data) { staff_data = data; }

private:
    NON_PLAYING_DATA *staff_data = nullptr;
};

class ACTUAL_PLAYER : public PLAYER, public virtual ACTUAL_PERSON
{
public:
    ACTUAL_PLAYER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Fills every value the world leaves open of a real player, once per new game.
    void complete_for_new_game(const QV_SHORT_DATE &start_date, RANDOM &random) {}
};

class ACTUAL_PLAYER_AND_NON_PLAYER : public ACTUAL_PLAYER, public ACTUAL_NON_PLAYER
{
public:
    ACTUAL_PLAYER_AND_NON_PLAYER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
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

// What keeps a real player from playing: his current injuries, his current bans and the
// injury manager's running values for him, held together in one companion record that a
// player without any of them does not have. A healed injury becomes a line of his injury
// history.
#pragma once

#include "competitions/fixture_reference.h"
#include "database/stored_reference.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class DATABASE;
class INJURY;
class PLAYER_BAN;
class STARTING_INJURY;

class PLAYER_INJURY
{
public:
    // Not in any list.
    static constexpr uint8_t no_position = 255;

    PLAYER_INJURY();
    // The injury a player starts the game with; no kind when it is over before today or
    // starts after today.
    explicit PLAYER_INJURY(const STARTING_INJURY &starting);

    QV_SHORT_DATE get_return_date() const;
    QV_SHORT_DATE get_light_training_date() const;
    // Days until he is fit, never negative; without a date, the whole absence.
    int32_t get_days_left(const QV_SHORT_DATE *date) const;
    // Days until light training, negative once it has begun; without a date, the whole
    // wait.
    int32_t get_light_training_days_left(const QV_SHORT_DATE *date) const;

    INJURY *get_injury() const { return injury.get(); }
    void set_injury(INJURY *kind) { injury.set(kind); }

    // The kind by its table index, linked by resolve; false at the first failure.
    bool write_file(DATA_STREAM &stream) const;
    bool read_file(DATA_STREAM &stream);
    bool resolve(DATABASE &database);
    // The kind by its reference, linked at once.
    bool write_message(DATA_STREAM &stream) const;
    bool read_message(DATA_STREAM &stream);

    uint8_t list_position = no_position;
    // The match he was hurt in, seen from his side; goals for 255 when hurt in training.
    SHORT_FIXTURE match;
    QV_SHORT_DATE injury_date;
    // Both counted from the injury date.
    int16_t light_training_day = 0;
    int16_t days_out = 0;
    uint8_t cause = 0;

private:
    bool write_rest(DATA_STREAM &stream) const;
    bool read_rest(DATA_STREAM &stream);

    STORED_REFERENCE<INJURY> injury;
};

// The injury manager's values for one player between matches, with the dates his condition
// is kept by: it was last brought up to date on the update date, and his match fitness
// holds until the fitness date. Injury kinds are kept as table indices and looked up on
// each use.
class INJURY_STATUS
{
public:
    // Files before this version carry no last-match values: they end the record with one
    // dropped value and read as 7 days and 90 minutes.
    static constexpr int16_t load_version = 69;
    static constexpr int16_t old_load_counter = 7;
    static constexpr uint8_t default_load_level = 90;

    // Both dates today.
    INJURY_STATUS();

    bool read(DATA_STREAM &stream, DATABASE &database);
    bool write(DATA_STREAM &stream) const;

    bool has_recurring_injury() const { return recurring_injury >= 0; }
    INJURY *get_recurring_injury() const;
    void set_recurring_injury(int32_t index) { recurring_injury = index; }
    void set_recurring_level(uint8_t level) { recurring_level = level; }
    uint8_t get_recurring_level() const { return recurring_level; }
    INJURY *get_last_injury() const;
    uint8_t get_strain() const { return strain; }
    QV_SHORT_DATE get_fitness_date() const { return fitness_date; }
    void set_fitness_date(const QV_SHORT_DATE &date) { fitness_date = date; }
    void reset_load(uint8_t level)
    {
        days_since_match = 0;
        last_match_minutes = level;
    }
    void add_load(int16_t n) { days_since_match = int16_t(days_since_match + n); }
    uint8_t get_load_level() const { return last_match_minutes; }

    QV_SHORT_DATE update_date;
    QV_SHORT_DATE fitness_date;
    int32_t recurring_injury = -1;
    uint8_t recurring_level = 0;
    // His chain in the injury history files, -1 until his first healed injury.
    int32_t history_slot = -1;
    uint8_t history_byte = 0;
    int32_t last_injury = -1;
    uint8_t strain = 0;
    int16_t days_since_match = 0;
    uint8_t last_match_minutes = default_load_level;
};

// A healed injury as the player's injury history keeps it.
class INJURY_HISTORY : public DATA_STREAM_CLIENT
{
public:
    INJURY_HISTORY() : injury_date(0, 1900) {}

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    INJURY *get_injury() const;

    int32_t injury = -1;
    uint8_t cause = 0;
    QV_SHORT_DATE injury_date;
    int16_t days_out = 0;
};

class EXTRA_PLAYING_DATA
{
public:
    // The lists are indexed by a signed byte.
    static constexpr int32_t list_limit = 127;

    EXTRA_PLAYING_DATA() = default;
    ~EXTRA_PLAYING_DATA();
    EXTRA_PLAYING_DATA(const EXTRA_PLAYING_DATA &) = delete;
    EXTRA_PLAYING_DATA &operator=(const EXTRA_PLAYING_DATA &) = delete;

    int32_t get_injury_count() const { return injuries.get_count(); }
    PLAYER_INJURY *get_injury(int32_t i) const;
    // Takes the injury over and gives it its place in the list; false (the injury still
    // the caller's) when the list is full.
    bool add_injury(PLAYER_INJURY *injury);
    // Deletes it; those after it move up and take their new places.
    bool remove_injury(int32_t i);
    // Made, with today's dates, when there is none yet.
    INJURY_STATUS *get_injury_status();
    bool has_injury_status() const { return injury_status != nullptr; }
    // None when there is none yet; never made here.
    INJURY_STATUS *find_injury_status() const { return injury_status; }

    int32_t get_ban_count() const { return bans.get_count(); }
    PLAYER_BAN *get_ban(int32_t i) const;
    // Takes the ban over; false (the ban still the caller's) for none or a full list.
    bool add_ban(PLAYER_BAN *ban);
    // Deletes it; a ban that is not his is warned about and left alone.
    bool remove_ban(PLAYER_BAN *ban);
    // -1 when the ban is not his.
    int32_t find_ban(const PLAYER_BAN *ban) const;

    bool is_empty() const { return injuries.get_count() == 0 && bans.get_count() == 0 && !injury_status; }

    // False at the first failed read and for a count its list cannot hold.
    bool read(DATA_STREAM &stream, DATABASE &database);
    bool resolve(DATABASE &database);
    bool write(DATA_STREAM &stream) const;

private:
    INJURY_STATUS *injury_status = nullptr;
    DEL_ARRAY<PLAYER_INJURY *, int8_t> injuries;
    DEL_ARRAY<PLAYER_BAN *, int8_t> bans;
};

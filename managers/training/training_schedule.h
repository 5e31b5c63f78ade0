// A training schedule is a week of activities, three slots on each of seven days. Schedules
// come as ".tsc" key=value text files from the training folder and travel inside the saved
// game in their stream form.
#pragma once

#include "managers/training/training_activity.h"

#include <cstdint>

class TRAINING_SCHEDULE : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t activity_count = 21;
    // The id of a schedule that never had one given: the characters "dfts".
    static constexpr int32_t default_id = 0x64667473;
    // The references a player's training record holds besides a schedule id.
    enum : int32_t {
        none_schedule = 0,
        general_schedule = 1,
        first_team_group = -2,
        reserve_team_group = -3,
        goalkeepers_group = -4,
        // A club's own week by its manager's character (the characters "aihw" and "aitc").
        hard_work_schedule = 0x61696877,
        technical_schedule = 0x61697463,
    };

    // Kind 0 is the "None" schedule, 2 the "Goalkeeper" one, any other "General"; all
    // start with 21 rest periods.
    explicit TRAINING_SCHEDULE(int32_t kind = 1);
    TRAINING_SCHEDULE(const TRAINING_SCHEDULE &) = delete;
    TRAINING_SCHEDULE &operator=(const TRAINING_SCHEDULE &) = delete;

    void copy_from(const TRAINING_SCHEDULE &other);

    // Always written as version 2, the activities last one first.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // The ".tsc" text form; at most 21 activity blocks.
    bool read_text(FILE_STREAM &stream);
    bool write_text(FILE_STREAM &stream) const;

    // Day 1-7 as the short date numbers weekdays, slot 0-2; none past the list.
    TRAINING_ACTIVITY *get_activity(int32_t day, int32_t slot) const;
    // Takes the activity; refused (and the activity deleted) past the list.
    void set_activity(int32_t day, int32_t slot, TRAINING_ACTIVITY *activity);
    double get_category_total(int32_t category) const;
    // How many activities are of the types "team", "outfield" and "goalkeeper".
    void count_group_emphasis(int32_t &team, int32_t &outfield, int32_t &goalkeeper) const;

    // 1 for a list element that takes its list index as its id when added (version 1).
    int32_t get_flag_word() const { return version == 1 ? 1 : 0; }

    int32_t version = 2;
    int32_t id = default_id;
    RAW_STRING display_name;
    RAW_STRING description;
    TRAINING_ACTIVITY_LIST activities;
    uint8_t first_byte = 0;
    uint8_t changed = 0;
};

// A group reference's name for screens and comments: "None", "General", "First team",
// "Reserve team", "Goalkeepers"; false for any other value.
bool training_group_name(int32_t reference, RAW_STRING &name);

// A schedule's name as one plain file name of the training folder: every path separator,
// drive mark, wildcard and control character becomes "_", so does every run of dots that
// could name a folder above; leading dots and blanks and trailing dots and blanks go, and
// at most 26 characters are kept. False when nothing is left.
bool schedule_file_name(const RAW_STRING &name, RAW_STRING &file_name);

using TRAINING_SCHEDULE_LIST = DEL_STEP_ARRAY<TRAINING_SCHEDULE *, int16_t, 50>;

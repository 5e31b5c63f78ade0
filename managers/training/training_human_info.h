// What a human manager decides about his club's training: which of the club's staff
// coach which schedules, and when the squad rests. Clubs run by the computer keep none of
// this; their players follow the club's default schedules uncoached.
#pragma once

#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class HUMAN_NON_PLAYER;
class NON_PLAYER;
class PERSON;
class TEAM_CONTAINER;

// A coach's schedule references (a schedule id, or the group references -2, -3, -4),
// with a byte that tells the training screens the list was edited since it was loaded.
class COACH_SCHEDULE_LIST : public STEP_ARRAY<int32_t, int16_t, 1>
{
public:
    int16_t add(const int32_t &reference) override;
    void insert(const int32_t &reference, int32_t index) override;
    int16_t remove(int32_t index, bool delete_element, bool keep_order) override;

    uint8_t changed = 0;
};

struct TRAINING_COACH
{
    NON_PLAYER *staff = nullptr;
    // 0 for the club's coaches and assistant managers, 1 for anyone else on its staff;
    // only the first kind is handed a schedule by default.
    uint8_t non_coach = 0;
    COACH_SCHEDULE_LIST schedules;
};

class TRAINING_COACH_LIST : public DEL_STEP_ARRAY<TRAINING_COACH *, int16_t, 5>
{
public:
    // False unless the person is a staff member.
    bool add_coach(PERSON *person);
    // Removes and deletes the person's first entry, keeping the order of the rest.
    bool remove_coach(const PERSON *person);
    bool has_changes() const;
    // The index of the person's entry, or -1.
    int32_t find_coach(const PERSON *person) const;

    // The count less one, then the coaches last one first; the reader restores the order.
    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);
};

class TRAINING_OPTIONS : public DATA_STREAM_CLIENT
{
public:
    // Rest days around matches and the close-season break start off; the break runs from
    // a year before the rule group's season end to the day before pre-season, four weeks
    // before the season starts; both starts are moved to their fixed weekdays (2 and 1).
    // Without a rule group the dates stay empty.
    void set_defaults(const CLUB *club);

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // 1 once the dates are filled; never stored.
    uint8_t set = 0;
    uint8_t day_after_match = 0;
    uint8_t day_before_match = 0;
    uint8_t break_flag = 0;
    QV_SHORT_DATE break_start;
    QV_SHORT_DATE break_end;
    uint8_t option_byte = 0;
    QV_SHORT_DATE pre_season;
    QV_SHORT_DATE season_start;
};

class TRAINING_HUMAN_INFO : public DATA_STREAM_CLIENT
{
public:
    TRAINING_HUMAN_INFO() = default;
    // With a club the options take its defaults.
    TRAINING_HUMAN_INFO(HUMAN_NON_PLAYER *human, CLUB *club);

    bool pack(DATA_STREAM &stream) const override;
    // False at the first failed read, and for a human or club reference that names
    // nothing of its kind.
    bool unpack(DATA_STREAM &stream) override;

    HUMAN_NON_PLAYER *human = nullptr;
    TEAM_CONTAINER *club = nullptr;
    TRAINING_COACH_LIST coaches;
    TRAINING_OPTIONS options;
};

using HUMAN_TRAINING_LIST = DEL_STEP_ARRAY<TRAINING_HUMAN_INFO *, int16_t, 5>;

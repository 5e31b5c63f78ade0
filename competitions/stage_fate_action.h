// What happens to teams when a stage ends or a team's place in it is settled: promotion,
// relegation, going on to a next stage, a fate in another competition, a continental
// place, an entry into a cup, a qualification, a points deduction. The rule groups attach
// the actions to the settings of the stages they build; the actions travel with those
// settings in the competition file.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

class COMP;
class STAGE_NAME;
class TEAM;

// The stage that qualifying teams enter, by stage-name ids.
class NEXT_STAGE_INFO : public DATA_STREAM_CLIENT
{
public:
    NEXT_STAGE_INFO() = default;
    NEXT_STAGE_INFO(int32_t stage_name_id, int32_t second_stage_name_id = -1)
        : stage_name_id(stage_name_id), second_stage_name_id(second_stage_name_id)
    {
    }

    // The two ids, each a signed 32-bit value.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    bool equals(const NEXT_STAGE_INFO &other) const
    {
        return stage_name_id == other.stage_name_id && second_stage_name_id == other.second_stage_name_id;
    }
    STAGE_NAME *get_stage_name() const;
    STAGE_NAME *get_second_stage_name() const;

    int32_t stage_name_id = -1;
    // Narrows the first; -1 none.
    int32_t second_stage_name_id = -1;
};

class STAGE_FATE_ACTION : public DATA_STREAM_CLIENT
{
public:
    virtual uint8_t get_type() const = 0;

    // None for -1 and for an id no competition has.
    static COMP *find_comp(int32_t unique_id);
};

// Codes 1 to 13.
class LEAGUE_FATE_ACTION : public STAGE_FATE_ACTION
{
public:
    // Takes the fields of another action of the same kind; another kind leaves this one as
    // it is.
    virtual void copy_from(const LEAGUE_FATE_ACTION &other) {}
};

namespace fate_action_types {
constexpr uint8_t promotion = 1;
constexpr uint8_t relegation = 2;
constexpr uint8_t qualification = 3;
constexpr uint8_t qualification_offset = 4;
constexpr uint8_t position_qualification = 5;
constexpr uint8_t set_league_fate = 6;
constexpr uint8_t position_set_league_fate = 7;
constexpr uint8_t set_continental_cup = 8;
constexpr uint8_t insert_into_cup = 9;
constexpr uint8_t add_cup_team = 10;
constexpr uint8_t comp_qualification = 11;
constexpr uint8_t team_points_deducted = 12;
constexpr uint8_t lowest_teams_set_league_fate = 13;
constexpr uint8_t cup_qualification = 51;
constexpr uint8_t cup_set_league_fate = 52;
constexpr uint8_t cup_add_cup_team = 53;
constexpr uint8_t cup_set_continental_cup = 54;
constexpr uint8_t cup_comp_qualification = 55;
} // namespace fate_action_types

class LEAGUE_FATE_ACTION_PROMOTION : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::promotion; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    void set(int32_t destination_id) { destination = find_comp(destination_id); }

    COMP *destination = nullptr;
};

class LEAGUE_FATE_ACTION_RELEGATION : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::relegation; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    void set(int32_t destination_id) { destination = find_comp(destination_id); }

    COMP *destination = nullptr;
};

class LEAGUE_FATE_ACTION_QUALIFICATION : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::qualification; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    // Which of the matching teams is handed over; 255 every one.
    virtual uint8_t get_offset() const { return 255; }
    void set(uint8_t fate, const NEXT_STAGE_INFO &next)
    {
        fate_code = fate;
        next_stage = next;
    }

    uint8_t fate_code = 0;
    NEXT_STAGE_INFO next_stage;
};

class LEAGUE_FATE_ACTION_QUALIFICATION_OFFSET : public LEAGUE_FATE_ACTION_QUALIFICATION
{
public:
    // The offset first.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::qualification_offset; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    uint8_t get_offset() const override { return offset; }
    void set(uint8_t fate, uint8_t value, const NEXT_STAGE_INFO &next)
    {
        LEAGUE_FATE_ACTION_QUALIFICATION::set(fate, next);
        offset = value;
    }

    uint8_t offset = 0;
};

class LEAGUE_FATE_ACTION_POSITION_QUALIFICATION : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::position_qualification; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    void set(uint8_t first, uint8_t last, const NEXT_STAGE_INFO &next)
    {
        first_position = first;
        last_position = last;
        next_stage = next;
    }

    // Table positions count from 0 at the top.
    uint8_t first_position = 0;
    uint8_t last_position = 0;
    NEXT_STAGE_INFO next_stage;
};

class LEAGUE_FATE_ACTION_SET_LEAGUE_FATE : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::set_league_fate; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    void set(uint8_t fate, int32_t target_id, uint8_t children, uint8_t stage, uint8_t fate_there);

    uint8_t fate_code = 0;
    COMP *target = nullptr;
    uint8_t through_children = 0;
    uint8_t stage_index = 0;
    uint8_t new_fate = 0;
};

// Only the points-average tables hold it.
class LEAGUE_FATE_ACTION_POSITION_SET_LEAGUE_FATE : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::position_set_league_fate; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    void set(uint8_t first, uint8_t last, int32_t target_id, uint8_t children, uint8_t stage,
             uint8_t fate_there);

    uint8_t first_position = 0;
    uint8_t last_position = 0;
    COMP *target = nullptr;
    uint8_t through_children = 0;
    uint8_t stage_index = 0;
    uint8_t new_fate = 0;
};

class LEAGUE_FATE_ACTION_SET_CONTINENTAL_CUP : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::set_continental_cup; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    void set(uint8_t first, uint8_t last, int32_t comp_id)
    {
        first_position = first;
        last_position = last;
        continental_comp = find_comp(comp_id);
    }

    uint8_t first_position = 0;
    uint8_t last_position = 0;
    // None clears a team's continental place.
    COMP *continental_comp = nullptr;
};

class LEAGUE_FATE_ACTION_INSERT_INTO_CUP : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::insert_into_cup; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    void set(uint8_t at, int32_t target_id, uint8_t stage)
    {
        position = at;
        target = find_comp(target_id);
        stage_index = stage;
    }

    uint8_t position = 0;
    COMP *target = nullptr;
    uint8_t stage_index = 0;
};

class LEAGUE_FATE_ACTION_ADD_CUP_TEAM : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::add_cup_team; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    // The settings' adder gives no fate code: it stays 0.
    void set(int8_t at, int32_t target_id, uint8_t stage)
    {
        position = at;
        target = find_comp(target_id);
        stage_index = stage;
    }

    // -1: the team is chosen by its fate code instead of its position.
    int8_t position = 0;
    uint8_t fate_code = 0;
    COMP *target = nullptr;
    uint8_t stage_index = 0;
};

class LEAGUE_FATE_ACTION_COMP_QUALIFICATION : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::comp_qualification; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    void set(uint8_t fate, int32_t target_id)
    {
        fate_code = fate;
        target = find_comp(target_id);
    }

    uint8_t fate_code = 0;
    COMP *target = nullptr;
};

// Kept so that a deduction is saved with the competition; no stage applies it at the end.
class LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::team_points_deducted; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;

    int8_t points = 0;
    TEAM *team = nullptr;
};

// Only the points-average tables hold it; positions count from the bottom.
class LEAGUE_FATE_ACTION_LOWEST_TEAMS_SET_LEAGUE_FATE : public LEAGUE_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::lowest_teams_set_league_fate; }
    void copy_from(const LEAGUE_FATE_ACTION &other) override;
    void set(uint8_t first, uint8_t last, int32_t division_id, int32_t target_id, uint8_t children,
             uint8_t stage, uint8_t fate_there);

    uint8_t first_position = 0;
    uint8_t last_position = 0;
    COMP *division = nullptr;
    COMP *target = nullptr;
    uint8_t through_children = 0;
    uint8_t stage_index = 0;
    uint8_t new_fate = 0;
};

// Codes 51 to 55. The finish code is never written: files from version 7 on hold only
// actions that take any finishing code.
class CUP_FATE_ACTION : public STAGE_FATE_ACTION
{
public:
    // The cup round's index.
    uint8_t round = 0;
    // 0 the round's winners, 1 its losers, 2 both.
    uint8_t side = 2;
    // 255 any.
    uint8_t finish_code = 255;

protected:
    // What older files put before the action's own fields.
    bool unpack_head(DATA_STREAM &stream);
    bool pack_tail(DATA_STREAM &stream) const;
    bool unpack_tail(DATA_STREAM &stream);
};

class CUP_FATE_ACTION_QUALIFICATION : public CUP_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::cup_qualification; }

    NEXT_STAGE_INFO next_stage;
};

class CUP_FATE_ACTION_SET_LEAGUE_FATE : public CUP_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::cup_set_league_fate; }

    COMP *target = nullptr;
    uint8_t through_children = 0;
    uint8_t stage_index = 0;
    uint8_t new_fate = 0;
};

class CUP_FATE_ACTION_ADD_CUP_TEAM : public CUP_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::cup_add_cup_team; }

    COMP *target = nullptr;
    uint8_t stage_index = 0;
};

class CUP_FATE_ACTION_SET_CONTINENTAL_CUP : public CUP_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::cup_set_continental_cup; }

    COMP *continental_comp = nullptr;
};

class CUP_FATE_ACTION_COMP_QUALIFICATION : public CUP_FATE_ACTION
{
public:
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    uint8_t get_type() const override { return fate_action_types::cup_comp_qualification; }

    COMP *target = nullptr;
    uint8_t entry_key = 1;
};

// An empty action of the kind; none for a code that is no kind. The code is taken as one
// byte.
STAGE_FATE_ACTION *create_fate_action(int32_t type_code);

// One action of a settings list as the competition file holds it: the type byte, then the
// kind's own fields. None when the stream fails or the byte names no kind.
STAGE_FATE_ACTION *read_fate_action(DATA_STREAM &stream);

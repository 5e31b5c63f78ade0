// Screen 50: a developer's view of one team's training. One row per player of the team, with
// the columns of a view: general data, attribute values or the coaches' improvement of them by
// attribute group, or the training category ratings; the rows are filtered by position and by
// the schedule chosen among the sub-options. The game side, in
// training_debug_screen_server.cpp, answers the screen's data request with the training
// manager's activities and schedules, the manager's coaches and one row of values per player
// of the team, and keeps the manager's training session (which changes nothing) open while
// the screen is up. Request 5 runs the daily training days ahead, for the game's own window
// only. Its layout is "training debug".
#pragma once

#include "game_screens/xml_based_screen.h"
#include "managers/training/training_activity.h"
#include "managers/training/training_human_info.h"
#include "managers/training/training_schedule.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

// One listed player: what the reply gave for each column asked for.
struct TRAINING_DEBUG_ROW
{
    // The 32-bit values by column code ('age ', 'cond', 'morl', 'posi', 'type', 'valu').
    std::map<uint32_t, int32_t> numbers;
    PERSON *person = nullptr;
    bool has_person = false;
    RAW_STRING form;
    bool has_form = false;
    // By attribute index: the value + 256 x the staff improvement.
    std::map<uint32_t, int32_t> attributes;
    // By category index.
    std::map<uint32_t, int32_t> categories;
};

class TRAINING_DEBUG_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 50;

    static constexpr int32_t data_request = 1;
    static constexpr int32_t data_reply = 2;
    static constexpr int32_t commit_request = 3;
    static constexpr int32_t discard_request = 4;
    static constexpr int32_t run_ahead_request = 5;

    // The column pairs a data request may name; the screen names at most 15.
    static constexpr int32_t most_columns = 32;
    // The days a run ahead may cover: at most a year.
    static constexpr int32_t most_days_ahead = 366;
    // The most activities, schedules and rows a reply is read for.
    static constexpr int32_t most_activities = 10000;
    static constexpr int32_t most_schedules = 1000;
    static constexpr int32_t most_rows = 2000;

    static constexpr uint32_t overview = 0x6F766572u;        // 'over'
    static constexpr uint32_t general_view = 0x67656E72u;    // 'genr'
    static constexpr uint32_t values_view = 0x61747420u;     // 'att '
    static constexpr uint32_t improvements_view = 0x61747472u; // 'attr'
    static constexpr uint32_t categories_view = 0x63617420u; // 'cat '
    static constexpr uint16_t every_position = 4095;

    struct actions
    {
        static constexpr uint32_t view = 0x76696577u;      // 'view'
        static constexpr uint32_t group = 0x61747472u;     // 'attr'
        static constexpr uint32_t filter = 0x66696C74u;    // 'filt'
        static constexpr uint32_t coaches = 0x636F6368u;   // 'coch'
        static constexpr uint32_t edit = 0x65646974u;      // 'edit'
        static constexpr uint32_t schedule = 0x73636864u;  // 'schd'
    };

    explicit TRAINING_DEBUG_SCREEN(TEAM_BASE *team);
    // From the history message write_request wrote.
    explicit TRAINING_DEBUG_SCREEN(MESSAGE &history);
    ~TRAINING_DEBUG_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    bool get_sub_options(SUB_OPTION_BLOCK &block) override;

    // The game side of a request from the screen: false when it is not one of the screen's
    // or no human manager runs the asking window.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

    // The position filter after a 'filt' choice; an unknown choice leaves it.
    static uint16_t change_filter(uint16_t filter, uint32_t choice);

    TEAM_BASE *get_team() const { return team; }
    bool is_data_received() const { return data_received; }
    uint32_t get_view() const { return view; }
    uint32_t get_group() const { return group; }
    uint16_t get_filter() const { return filter; }
    const std::vector<std::unique_ptr<TRAINING_DEBUG_ROW>> &get_rows() const { return rows; }
    const TRAINING_SCHEDULE_LIST &get_schedules() const { return schedules; }
    const TRAINING_ACTIVITY_LIST &get_activities() const { return activities; }
    const TRAINING_COACH_LIST &get_coaches() const { return coaches; }

protected:
    void build();
    void update_controls();
    void fill_table();
    RAW_STRING schedule_name(int32_t id) const;

    TEAM_BASE *team = nullptr;
    bool data_requested = false;
    bool data_received = false;
    std::vector<std::unique_ptr<TRAINING_DEBUG_ROW>> rows;
    TRAINING_SCHEDULE_LIST schedules;
    TRAINING_ACTIVITY_LIST activities;
    TRAINING_COACH_LIST coaches;
    uint32_t view = general_view;
    uint32_t group = 0x70687973u; // 'phys'
    uint16_t filter = every_position;
};

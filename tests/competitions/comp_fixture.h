// The least running competition a test can build: its season has no stages of its own.
#pragma once

#include "competitions/actual_comp.h"

class TEST_COMP : public ACTUAL_COMP
{
public:
    explicit TEST_COMP(int32_t unique_id = -1, uint8_t type_code = comp_types::top_league, int8_t league_level = 0)
        : ACTUAL_COMP(unique_id, type_code, league_level)
    {
    }

    // Left empty so that the stages of the competition are those the test adds itself with
    // add_stage().
    void create_first_stages(bool start) override {}
};

#include "competitions/stage.h"

// A stage of any kind, which counts the calls its competition makes.
class TEST_STAGE : public STAGE
{
public:
    explicit TEST_STAGE(uint8_t type = stage_types::league, int8_t index = 0, STAGE *parent = nullptr)
        : STAGE(index, parent), type(type)
    {
    }

    void process_match(FIXTURE &fixture, uint8_t &first, uint8_t &second) override {}
    // A constant 0, whatever the flag; a test that needs a stage to reach another state derives
    // from this class and overrides it.
    uint8_t get_state(bool flag) override { return 0; }
    STAGE_NAME *get_stage_name() const override { return nullptr; }
    STAGE_SETTINGS *get_settings() const override { return settings; }
    bool is_cup() const override { return type == stage_types::cup; }
    bool is_league() const override { return type == stage_types::league; }
    bool is_group() const override { return type == stage_types::group; }
    // A range check, so it holds as long as the proxy types are numbered from proxy_cup to
    // proxy_group with no other type in between.
    bool is_virtual() const override { return type >= stage_types::proxy_cup && type <= stage_types::proxy_group; }
    uint8_t get_stage_type() const override { return type; }
    void setup() override { ++setups; }
    void start() override {}
    void daily_step() override {}
    void end_of_day_step() override { ++end_of_day_steps; }

    uint8_t type;
    // Null until a test assigns it. This class does not free it, so the settings must outlive
    // their use by the stage.
    STAGE_SETTINGS *settings = nullptr;
    int32_t setups = 0;
    int32_t end_of_day_steps = 0;
};

// Process 19, the weather of the game world, which a match takes at set-up.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class FIXTURE;

class WEATHER_MANAGER : public PROCESS
{
public:
    WEATHER_MANAGER() : PROCESS(process_ids::weather_manager) {}

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // Fills a match's four weather bytes for the fixture: wind strength 0-4, weather kind
    // 0-9, temperature in degrees (signed) and a fourth byte. While the world's weather is
    // not set up they keep the defaults 0, 0, 3, 0.
    virtual void get_match_weather(uint8_t weather[4], const FIXTURE &fixture) const {}
};

// The weather manager, or none while it does not exist.
WEATHER_MANAGER *get_weather_manager();

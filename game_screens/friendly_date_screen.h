// Screen 43: a team's fixture list day by day, for the manager arranging a friendly for it:
// each day shows the team's match, or whether a friendly could be played then, or that it
// is already chosen for the arrangement in progress; a free day's click chooses it. The
// fixtures come once; the days' states are asked for as the table shows their rows, from
// the manager's friendly session on the game side. Layout "friendly date", with the
// fixtures panel 'fxpn'.
#pragma once

#include "game_screens/xml_based_screen.h"
#include "managers/client_records/client_team_fixtures.h"

#include <cstdint>
#include <memory>
#include <vector>

class FIXTURES_PANEL;
class MESSAGE;
class TEAM_BASE;

// One state byte per day: setting one past the end grows the list in steps of 100, the
// new days 0, and makes it end just after that day.
class FRIENDLY_FLAG_LIST
{
public:
    static constexpr int32_t step = 100;
    // No list runs further than this.
    static constexpr int32_t most_days = 1000;

    // False, changing nothing, for a day outside 0 to most_days - 1.
    bool set(int32_t day, uint8_t state);
    uint8_t get(int32_t day) const;
    int32_t get_count() const { return static_cast<int32_t>(days.size()); }
    int32_t get_capacity() const { return capacity; }
    const std::vector<uint8_t> &get_days() const { return days; }

private:
    std::vector<uint8_t> days;
    int32_t capacity = 0;
};

class FRIENDLY_DATE_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 43;
    static constexpr uint32_t panel_id = 0x6678706Eu; // 'fxpn'
    static constexpr uint8_t nothing_asked = 0;
    static constexpr uint8_t fixtures_asked = 1;
    static constexpr uint8_t fixtures_received = 2;

    explicit FRIENDLY_DATE_SCREEN(TEAM_BASE *team);
    // The factory's form: the team reference write_request writes; none when it cannot be
    // read.
    explicit FRIENDLY_DATE_SCREEN(MESSAGE &arguments);

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void read_data(int32_t code, MESSAGE &message) override;

    // The panel of the layout, looked up once (none when it has none).
    FIXTURES_PANEL *get_panel();
    // The row of today: rows count from 1 January of the fixture list's year, the game side
    // counts days from today.
    int32_t get_today_row() const;
    TEAM_BASE *get_team() const { return team; }
    const FRIENDLY_FLAG_LIST &get_day_flags() const { return day_flags; }
    const CLIENT_TEAM_FIXTURES &get_fixtures() const { return *fixtures; }
    uint8_t get_data_state() const { return data_state; }

private:
    void send_days(int32_t first, int32_t last);
    void fill_rows(int32_t first_row, int32_t last_row);

    TEAM_BASE *team = nullptr;
    std::unique_ptr<CLIENT_TEAM_FIXTURES> fixtures;
    FRIENDLY_FLAG_LIST day_flags;
    FIXTURES_PANEL *panel = nullptr;
    bool panel_looked_up = false;
    uint8_t data_state = nothing_asked;
};

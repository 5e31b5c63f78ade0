// Screen 59: a league's progress chart, the table places of up to two teams after each of
// their games, beside the league's teams in table order, where a click on a team draws or
// removes its line. The two info values choose the stage, and the group of a group stage.
// The game side sends the league's teams and the chosen teams' position histories.
#pragma once

#include "competitions/fixture_name.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>
#include <vector>

class COMP;
class MESSAGE;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class LEAGUE_POSITIONS_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 59;
    static constexpr int32_t data_request = 1;
    static constexpr int32_t data_reply = 2;

    // The layout's widgets and the action of a team's click.
    static constexpr uint32_t graph_id = 0x67727068u;   // 'grph'
    static constexpr uint32_t table_id = 0x746D7462u;   // 'tmtb'
    static constexpr uint32_t pick_action = 0x7069636Bu; // 'pick'
    static constexpr uint32_t team_key = 0x7465616Du;    // 'team'
    static constexpr uint32_t first_colour = 0xFF008030u;
    static constexpr uint32_t second_colour = 0xFFFFF000u;

    // One chosen team as the reply draws it: none when it has no row in the table.
    struct LINE
    {
        TEAM_BASE *team = nullptr;
        std::vector<uint8_t> positions;
    };

    LEAGUE_POSITIONS_SCREEN(COMP *competition, int8_t first_info, int8_t second_info, TEAM_BASE *team);
    // From the history: the competition, the two info values and the two teams.
    explicit LEAGUE_POSITIONS_SCREEN(MESSAGE &arguments);

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    // The first call asks for the chart once; the screen shows at once.
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void build_contents() override {}

    COMP *get_competition() const { return competition; }
    int8_t get_first_info() const { return first_info; }
    int8_t get_second_info() const { return second_info; }
    TEAM_BASE *get_team() const { return first_team; }
    TEAM_BASE *get_second_team() const { return second_team; }
    const std::vector<TEAM_BASE *> &get_teams() const { return teams; }
    const LINE &get_line(int32_t side) const { return side == 0 ? first_line : second_line; }
    uint8_t get_game_count() const { return games; }

    // The league the request names; nothing is sent for an inactive competition, a
    // missing stage or a group outside the group stage, or a request that does not read
    // whole.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    void pick(TEAM_BASE *team);
    void show_chart();
    void fill_teams();
    void set_titles();

    COMP *competition = nullptr;
    int8_t first_info = 0;
    int8_t second_info = -1;
    TEAM_BASE *first_team = nullptr;
    TEAM_BASE *second_team = nullptr;
    FIXTURE_NAME stage_name;
    std::vector<TEAM_BASE *> teams;
    LINE first_line;
    LINE second_line;
    uint8_t games = 0;
    bool requested = false;
};

// Screen 25: a team's tactics. The screen shows the team's name as its title; the editor
// of the tactics themselves is not built yet, and the game side of its requests is the
// tactic server's.
#pragma once

#include "game_screens/xml_based_screen.h"

#include <cstdint>

class MESSAGE;
class TEAM_BASE;

class TACTIC_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 25;
    // No view chosen yet.
    static constexpr uint32_t no_view = 0x4E554C4Cu; // 'NULL'

    // The team's tactics, in a match when the match session's handle is given (0 none);
    // the view index -1 opens the default view.
    TACTIC_SCREEN(TEAM_BASE *team, uint32_t session, int32_t view_index);
    // The screen the history saved, as write_request wrote it: the team, the session, the
    // view index, the view and the panel shown. What cannot be read keeps the defaults.
    explicit TACTIC_SCREEN(MESSAGE &arguments);

    uint32_t get_screen_id() const override { return screen_id; }
    // On 'scst' the title: "<team> Tactics" in the team's colours.
    bool handle_event(uint32_t type, EVENT &event) override;
    void write_request(MESSAGE &message) override;
    void get_layout_name(TYPED_VALUE &value) const override;

    TEAM_BASE *get_team() const { return team; }
    uint32_t get_session() const { return session; }
    int32_t get_view_index() const { return view_index; }
    uint32_t get_selected_view() const { return selected_view; }
    int32_t get_selected_panel() const { return selected_panel; }

private:
    TEAM_BASE *team = nullptr;
    uint32_t session = 0;
    int32_t view_index = -1;
    uint32_t selected_view = no_view;
    int32_t selected_panel = -1;
};

// Screen 9, the team choice: a new human manager picks a nation, then one of its
// divisions, and is shown every team of that division as a team button. The client asks
// the screen server for the lists; the game side reads them from the running game's rule
// groups and answers in chunks of about 800 bytes, so a long list travels in several
// replies. The screen is built in code.
#pragma once

#include "game_screens/global_screen.h"

#include <cstdint>
#include <vector>

class COMP;
class MESSAGE;
class NATION;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class SELECT_TEAM_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 9;
    static constexpr int32_t list_request = 1;
    static constexpr int32_t list_reply = 2;
    // The popups' items carry these plain action codes.
    static constexpr uint32_t choose_nation_action = 49;
    static constexpr uint32_t choose_division_action = 50;
    // A reply chunk is closed once it holds more than this many bytes.
    static constexpr int32_t chunk_bytes = 800;
    // The lists' indices are signed bytes, and a signed 16-bit one for the teams.
    static constexpr int32_t most_nations = 127;
    static constexpr int32_t most_divisions = 127;
    static constexpr int32_t most_teams = 32767;

    // The screen with its saved arguments: the wanted nation and division (none for a
    // fresh start). Arguments that cannot be read leave both none.
    explicit SELECT_TEAM_SCREEN(MESSAGE &arguments);

    void write_request(MESSAGE &message) override;
    // The first call asks for the lists; the contents are built once a reply has come.
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void build_contents() override;

    // One chunk of a reply, after its first-chunk byte: the first chunk empties the lists.
    // Reading stops at the first reference that cannot be read.
    void read_chunk(MESSAGE &message, bool first);

    const std::vector<NATION *> &get_nations() const { return nations; }
    const std::vector<COMP *> &get_divisions() const { return divisions; }
    const std::vector<TEAM_BASE *> &get_teams() const { return teams; }
    NATION *get_chosen_nation() const { return chosen_nation; }
    COMP *get_chosen_division() const { return chosen_division; }
    bool has_data() const { return data_received; }

private:
    bool data_received = false;
    bool request_sent = false;
    std::vector<TEAM_BASE *> teams;
    std::vector<NATION *> nations;
    std::vector<COMP *> divisions;
    NATION *chosen_nation = nullptr;
    COMP *chosen_division = nullptr;
};

// The game side of screen 9: the whole answer to a list request (code 1: the wanted
// nation and division), in as many replies as the lists need. Only nations modelled in
// full detail are offered, and only their active leagues; a wanted division the nation
// does not offer counts as none. A request that cannot be read is not answered.
void select_team_server_handler(MESSAGE &message, const SELECT_SCREEN_INFO &request);

// Screen 16: the human managers of one game talk to each other. A line typed on one client
// goes to the game side, which passes it at once to every window showing this screen; the
// screen also lists the managers looking at it, with their teams. The game side keeps no
// history: a client keeps the lines that reach it while the screen is open. The screen
// also joins and leaves the chat manager's current channel.
#pragma once

#include "foundation/del_array.h"
#include "foundation/raw_string.h"
#include "game_screens/global_screen.h"

#include <cstdint>

class IRCM_SERVER;

class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

// One line: its sender (none for a line without one) and its text.
struct CHAT_TEXT
{
    PERSON *sender = nullptr;
    RAW_STRING text;
};

// One manager looking at the screen, with his club team and his national team.
struct CHAT_PERSON
{
    PERSON *manager = nullptr;
    TEAM_BASE *club_team = nullptr;
    TEAM_BASE *national_team = nullptr;
};

class CHAT_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 16;
    static constexpr int32_t refresh_request = 1;
    static constexpr int32_t lines_reply = 2;
    static constexpr int32_t line_request = 3;
    static constexpr int32_t managers_reply = 4;
    static constexpr int32_t closing_request = 5;
    static constexpr uint32_t new_line_action = 0x6E776374u;      // 'nwct'
    static constexpr uint32_t channel_state_action = 0x63687374u; // 'chst'
    static constexpr uint32_t join_action = 0x69726363u;          // 'ircc'
    static constexpr uint32_t part_action = 0x69726364u;          // 'ircd'
    static constexpr uint32_t messages_id = 0x6D736773u;          // 'msgs'
    static constexpr uint32_t managers_id = 0x6D6E6773u;          // 'mngs'
    static constexpr uint32_t input_id = 0x696E7074u;             // 'inpt'
    static constexpr uint32_t default_view = 2;
    // The lines a client keeps, and how many of the oldest go once it holds more.
    static constexpr int32_t max_lines = 500;
    static constexpr int32_t dropped_lines = 50;
    // The input line's length; a line sent is cut to it on the game side too.
    static constexpr int32_t max_text_length = 50;
    // The newest lines of the joined chat channel shown under the game's.
    static constexpr int16_t shown_channel_lines = 100;
    // A managers piece is closed once it holds more than this.
    static constexpr int32_t piece_bytes = 800;
    // More entries than any reply can hold: a reply that goes on is read no further.
    static constexpr int32_t max_reply_entries = 1000;

    CHAT_SCREEN();
    // The factory's form: the view, unsigned 32-bit.
    explicit CHAT_SCREEN(MESSAGE &arguments);

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void build_contents() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool get_sub_options(SUB_OPTION_BLOCK &) override { return false; }
    void request_refresh() override;

    const DEL_STEP_ARRAY<CHAT_PERSON *, int32_t, 20> &get_managers() const { return managers; }
    const DEL_STEP_ARRAY<CHAT_TEXT *, int32_t, 50> &get_lines() const { return lines; }
    bool has_data() const { return data_present; }

    // The game side of one request, the message positioned after the request code.
    static void server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    // The managers list as reply 4, in pieces: to every window showing the screen while a
    // game is in progress, else to the requester alone (with none, nothing).
    static void send_chat_managers(const SELECT_SCREEN_INFO *requester);
    // The managers from the cursor on until the piece passes its size; true when the list
    // ended in this piece (the cursor is then back at 0).
    static bool write_chat_managers(MESSAGE &message);
    // A line as another manager's screen may show it: control bytes and link markup gone,
    // cut to the input's length.
    static RAW_STRING clean_line(const RAW_STRING &text);

private:
    // The client's own manager's person and the flag, or the sender and the line.
    bool write_own_person(MESSAGE &message) const;
    void build_messages(CONTAINER &box);
    void build_managers(CONTAINER &box);
    // The Actions menu's one item: join the chat manager's current channel, or leave it.
    void build_channel_action();
    // The server of the current channel while it is joined in a window; none otherwise.
    IRCM_SERVER *joined_channel_server() const;
    void idle_step();

    DEL_STEP_ARRAY<CHAT_PERSON *, int32_t, 20> managers;
    DEL_STEP_ARRAY<CHAT_TEXT *, int32_t, 50> lines;
    bool requested = false;
    bool data_present = false;
    // The channel's joined state as the last build showed it.
    bool shown_joined = false;
    static int32_t manager_cursor;
};

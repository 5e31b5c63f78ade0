// Screen 39: where a manager holds talks with one of his players about a grievance,
// opened from a player morale item (or one saying the grievance has gone) with the
// grievance's two reason masks, or from the player's actions about no story. It shows the
// player's concern, the assistant manager's advice and up to five answers; Finish sends the
// answer chosen, which the game side commits in a talks session, and the screen goes back.
// Layout "hold talks": the texts 'grei' and 'aman', the table 'resp' and buttons raising
// 'fini' and 'canc'.
#pragma once

#include "game_screens/xml_based_screen.h"

#include <cstdint>

class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class HOLD_TALKS_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 39;

    static constexpr int32_t state_request = 1;
    static constexpr int32_t finish_request = 3;
    static constexpr int32_t state_reply = 2;
    static constexpr int32_t committed_reply = 7;
    static constexpr uint32_t concern_id = 0x67726569u; // 'grei'
    static constexpr uint32_t advice_id = 0x616D616Eu;  // 'aman'
    static constexpr uint32_t answers_id = 0x72657370u; // 'resp'
    static constexpr uint32_t finish_action = 0x66696E69u; // 'fini'
    static constexpr uint32_t cancel_action = 0x63616E63u; // 'canc'
    static constexpr uint32_t choose_action = 0x73646672u; // 'sdfr'
    // At most this many answers are shown.
    static constexpr int32_t most_answers = 5;

    // Talks about the story of that news id, or about no story with news id 0.
    HOLD_TALKS_SCREEN(TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2, int32_t news_serial_id);
    // The history's form, as write_request writes it.
    explicit HOLD_TALKS_SCREEN(MESSAGE &message);
    // Sends the state request once more: the game side answers nothing once the talks are
    // committed.
    ~HOLD_TALKS_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_team() const { return team; }
    PERSON *get_player() const { return player; }
    uint32_t get_mask_1() const { return static_cast<uint32_t>(grievance); }
    uint32_t get_mask_2() const { return static_cast<uint32_t>(grievance >> 32); }
    int32_t get_news_serial_id() const { return news_id; }
    uint32_t get_open_choices() const { return open_choices; }
    uint32_t get_chosen_answer() const { return chosen_answer; }
    uint32_t get_advice_code() const { return advice_code; }
    PERSON *get_assistant() const { return assistant; }
    bool is_data_received() const { return data_received; }

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    void write_arguments(PROPERTY_LIST &arguments) override;
    bool ensure_data_requested() override;
    void request_refresh() override;
    bool get_sub_options(SUB_OPTION_BLOCK &) override { return true; }
    // The contents are filled each time the layout is built.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void read_data(int32_t code, MESSAGE &message) override;
    // The concern, the advice and the answers into the layout's widgets; a widget the
    // layout lacks is passed over.
    void build_contents() override;

    // The game side, for the asking window's own manager only. With a news id the team,
    // the player and the grievance are the story's, which must be his and not yet
    // answered; with news id 0 the talks are about no grievance. Finish commits the
    // answer chosen when it is open, else the lowest open one. Nothing is answered for a
    // request that cannot be read or is refused, after a commit, or without a manager.
    // True when a reply went.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    bool send_body(int32_t code);

    bool data_requested = false;
    bool data_received = false;
    PERSON *player = nullptr;
    TEAM_BASE *team = nullptr;
    uint8_t player_status = 0;
    uint8_t confirmed = 0;
    uint32_t open_choices = 0;
    uint64_t grievance = 0;
    int32_t news_id = 0;
    uint32_t chosen_answer = 0;
    uint32_t advice_code = 0;
    PERSON *assistant = nullptr;
};

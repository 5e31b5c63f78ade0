// Screen 34: a national manager confirms one change for one player: calling him up to a
// side of his nation (or moving him between its sides), leaving him out of it, or putting
// him on the nation's shortlist or taking him off it. The screen shows the question, or
// why the change cannot be made now, and offers "Confirm" when it can; the change is an
// edit session held on the manager, committed on confirming. Built in code.
#pragma once

#include "game_screens/global_screen.h"

#include <cstdint>

class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class NATION_CALLUP_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 34;

    // The kinds of change.
    static constexpr uint8_t add_to_squad = 1;
    static constexpr uint8_t remove_from_squad = 2;
    static constexpr uint8_t add_to_shortlist = 3;
    static constexpr uint8_t remove_from_shortlist = 4;
    // The refusal a change gets when its manager runs no national side, or for a kind
    // outside 1-4: the person cannot be in that squad.
    static constexpr uint8_t not_allowed = 2;

    // The state request and the confirmation; the state reply and the committed one.
    static constexpr int32_t state_request = 1;
    static constexpr int32_t confirm_request = 3;
    static constexpr int32_t state_reply = 2;
    static constexpr int32_t committed_reply = 4;
    static constexpr uint32_t confirm_action = 0x79657321u; // 'yes!'

    // The team kind names the side: 0 senior, 10 under-21.
    NATION_CALLUP_SCREEN(PERSON *player, uint8_t kind, int16_t team_kind);
    // Person, kind and team kind as write_request wrote them; what cannot be read stays
    // none.
    explicit NATION_CALLUP_SCREEN(MESSAGE &message);

    uint32_t get_screen_id() const override { return screen_id; }
    PERSON *get_player() const { return player; }
    uint8_t get_mode() const { return kind; }
    int16_t get_team_kind() const { return team_kind; }
    TEAM_BASE *get_side() const { return side; }
    uint8_t get_refusal() const { return refusal; }
    bool is_confirmed() const { return confirmed; }
    bool is_data_received() const { return data_received; }
    // The texts shown, for the title bar and the body.
    const RAW_STRING &get_subtitle_text() const { return subtitle_text; }
    const RAW_STRING &get_body_text() const { return body_text; }

    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void request_refresh() override;
    // 'yes!' sends the confirmation once; every other code goes to the base.
    bool handle_action(uint32_t action, EVENT &event) override;
    void read_data(int32_t code, MESSAGE &message) override;
    void build_contents() override;
    // No sub-options: the menu is emptied.
    bool get_sub_options(SUB_OPTION_BLOCK &block) override { return true; }

    // The game side: the change's state for the asking window's own manager, or on the
    // confirmation its commit. Nothing is sent for a request that cannot be read, names
    // no person or comes from a window without a manager, nor for a state request after
    // a confirmation.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    bool send_state(int32_t code);

    PERSON *player = nullptr;
    uint8_t kind = 0;
    int16_t team_kind = 0;
    bool data_requested = false;
    bool data_received = false;
    bool confirmed = false;
    uint8_t refusal = 0;
    TEAM_BASE *side = nullptr;
    RAW_STRING subtitle_text;
    RAW_STRING body_text;
};

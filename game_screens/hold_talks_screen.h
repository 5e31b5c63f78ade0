// Screen 39: where a manager holds talks with one of his players about a grievance,
// opened from a player morale item (or one saying the grievance has gone) with the
// grievance's two reason masks, or from the player's actions about no story. It shows the
// player's concern, the assistant manager's advice and up to five answers; Finish sends the
// answer chosen, which the game side commits in a talks session, and the screen goes back.
// Layout "hold talks": the texts 'grei' and 'aman', the table 'resp' and buttons raising
// 'fini' and 'canc'.
#pragma once

#include "game_screens/talks_answer_screen.h"

#include <cstdint>

class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class HOLD_TALKS_SCREEN : public TALKS_ANSWER_SCREEN
{
public:
    static constexpr uint32_t screen_id = 39;

    // Talks about the story of that news id, or about no story with news id 0.
    HOLD_TALKS_SCREEN(TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2, int32_t news_serial_id);
    // The history's form, as write_request writes it.
    explicit HOLD_TALKS_SCREEN(MESSAGE &message);
    // Sends the state request once more: the game side answers nothing once the talks are
    // committed.
    ~HOLD_TALKS_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    uint32_t get_open_choices() const { return open_choices; }
    uint32_t get_chosen_answer() const { return chosen_answer; }
    uint32_t get_advice_code() const { return advice_code; }

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    void write_arguments(PROPERTY_LIST &arguments) override;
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

protected:
    bool send_body(int32_t code) override;
    void choose_answer(uint32_t answer) override { chosen_answer = answer; }

private:
    uint32_t open_choices = 0;
    uint32_t chosen_answer = 0;
    uint32_t advice_code = 0;
};

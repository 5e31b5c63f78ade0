// Screen 60: where a manager answers in public a player who has complained or spoken out,
// opened from a player morale item (kind 1, a complaint) or from the item of his outburst
// over the sale of a team-mate (kind 3, with the item's follow-up value), with the
// grievance's two reason masks. It shows the concern, the assistant manager's advice and
// up to five answers; Finish sends the answer chosen, which the game side commits in a
// conflict session, and the screen goes back. Layout "player conflict": the texts 'grei'
// and 'aman', the table 'resp' and buttons raising 'fini' and 'canc'.
#pragma once

#include "game_screens/talks_answer_screen.h"

#include <cstdint>

class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class PLAYER_CONFLICT_SCREEN : public TALKS_ANSWER_SCREEN
{
public:
    static constexpr uint32_t screen_id = 60;

    // The kind whose concern is about the sale of a player.
    static constexpr uint8_t sale_kind = 3;

    // The answer starts as 1.
    PLAYER_CONFLICT_SCREEN(TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                           int32_t news_serial_id, int32_t mode, uint32_t follow_up);
    // The history's form, as write_request writes it.
    explicit PLAYER_CONFLICT_SCREEN(MESSAGE &message);
    // Sends the state request once more: the game side answers nothing once the answer is
    // committed.
    ~PLAYER_CONFLICT_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    // The conflict kind and its value.
    int32_t get_mode() const { return kind; }
    uint32_t get_follow_up() const { return value; }
    uint16_t get_open_choices() const { return open_choices; }
    uint16_t get_chosen_answer() const { return chosen_answer; }
    uint16_t get_advice_code() const { return advice_code; }

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    void read_data(int32_t code, MESSAGE &message) override;
    // The concern, the advice and the answers into the layout's widgets; a widget the
    // layout lacks is passed over.
    void build_contents() override;

    // The game side, for the asking window's own manager only: the team, the player, the
    // grievance, the kind and its value are those of the story the news id names, which
    // must be his and not yet answered. Finish commits the answer chosen when it is open,
    // else the lowest open one. Nothing is answered for a request that cannot be read or
    // is refused, after a commit, or without a manager. True when a reply went.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

protected:
    bool send_body(int32_t code) override;
    void choose_answer(uint32_t answer) override { chosen_answer = static_cast<uint16_t>(answer); }

private:
    uint16_t open_choices = 0;
    uint8_t kind = 0;
    uint16_t value = 0;
    uint16_t chosen_answer = 1;
    uint16_t advice_code = 0;
};

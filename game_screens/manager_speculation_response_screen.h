// Screen 49: where a manager answers the press's transfer speculation about his club,
// opened from the speculation item. It shows his assistant manager's advice and up to five
// answers; Finish sends the answer chosen, which the game side commits in a speculation
// session, and the screen goes back. Layout "transfer speculation": the text 'aman', the
// table 'resp' and buttons raising 'fini' and 'canc'.
#pragma once

#include "game_screens/talks_answer_screen.h"
#include "news/news_screens.h"

#include <cstdint>

class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class MANAGER_SPECULATION_RESPONSE_SCREEN : public TALKS_ANSWER_SCREEN
{
public:
    static constexpr uint32_t screen_id = 49;
    static constexpr uint32_t person_key = 0x70657273u; // 'pers'
    // The story names the club said to want him (his club is the player's), or his club
    // is said to want a player of the other.
    static constexpr uint8_t other_club_buys = speculation_directions::other_club_buys;
    static constexpr uint8_t own_club_buys = speculation_directions::own_club_buys;

    // From the item: his team, the other club's, and which way the story runs; nothing is
    // chosen yet.
    MANAGER_SPECULATION_RESPONSE_SCREEN(PERSON *player, TEAM_BASE *team, TEAM_BASE *other_team,
                                        int32_t news_serial_id, uint8_t direction);
    // The history's form, as write_request writes it.
    explicit MANAGER_SPECULATION_RESPONSE_SCREEN(MESSAGE &message);
    // Sends the state request once more: the game side answers nothing once the answer is
    // sent.
    ~MANAGER_SPECULATION_RESPONSE_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_other_team() const { return other_team; }
    uint8_t get_direction() const { return direction; }
    int32_t get_advice() const { return advice; }
    uint32_t get_choices() const { return choices; }
    uint32_t get_chosen_answer() const { return chosen; }
    bool is_answered() const { return confirmed != 0; }

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    void write_arguments(PROPERTY_LIST &arguments) override;
    // 'fini' sends the answer once.
    bool handle_action(uint32_t action, EVENT &event) override;
    void read_data(int32_t code, MESSAGE &message) override;
    // The advice and the answers into the layout's widgets; a widget the layout lacks is
    // passed over. With nothing chosen the first answer is.
    void build_contents() override;

    // The game side, for the asking window's own manager only, about speculation in his own
    // inbox: the person, the teams and the direction are the item's. An answer other than
    // none or one of the answers offered is refused and the session keeps its own. Nothing
    // is answered for a request that cannot be read or is refused, after the answer was
    // sent, or without a manager. True when a reply went.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

protected:
    bool send_body(int32_t code) override;
    void choose_answer(uint32_t answer) override { chosen = answer; }

private:
    TEAM_BASE *other_team = nullptr;
    int32_t advice = 0;
    uint32_t choices = 0;
    uint32_t chosen = 0;
    uint8_t direction = own_club_buys;
};

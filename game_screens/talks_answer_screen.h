// What the talks screen and the player conflict screen share: the player and team the
// answer is about, the story's grievance masks and news id, the way an answer screen asks
// for its state once, and their layouts' actions (an answer chosen, Finish, Cancel). Each
// kind writes its own requests, whose answer codes have a width of their own, and reads
// its own replies.
#pragma once

#include "game_screens/xml_based_screen.h"

#include <cstdint>
#include <functional>

class PERSON;
class RAW_STRING;
class TABLE;
class TEAM_BASE;

class TALKS_ANSWER_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr int32_t state_request = 1;
    static constexpr int32_t finish_request = 3;
    static constexpr int32_t state_reply = 2;
    static constexpr int32_t committed_reply = 7;
    static constexpr uint32_t concern_id = 0x67726569u;    // 'grei'
    static constexpr uint32_t advice_id = 0x616D616Eu;     // 'aman'
    static constexpr uint32_t answers_id = 0x72657370u;    // 'resp'
    static constexpr uint32_t finish_action = 0x66696E69u; // 'fini'
    static constexpr uint32_t cancel_action = 0x63616E63u; // 'canc'
    static constexpr uint32_t choose_action = 0x73646672u; // 'sdfr'
    // At most this many answers are shown.
    static constexpr int32_t most_answers = 5;

    TEAM_BASE *get_team() const { return team; }
    PERSON *get_player() const { return player; }
    uint32_t get_mask_1() const { return static_cast<uint32_t>(grievance); }
    uint32_t get_mask_2() const { return static_cast<uint32_t>(grievance >> 32); }
    int32_t get_news_serial_id() const { return news_id; }
    PERSON *get_assistant() const { return assistant; }
    bool is_data_received() const { return data_received; }

    bool ensure_data_requested() override;
    void request_refresh() override;
    bool get_sub_options(SUB_OPTION_BLOCK &) override { return true; }
    // The contents are filled each time the layout is built.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

protected:
    TALKS_ANSWER_SCREEN(uint32_t screen_id, TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                        int32_t news_serial_id);
    // Empty, for a screen that reads its state from the history.
    explicit TALKS_ANSWER_SCREEN(uint32_t screen_id) : XML_BASED_SCREEN(screen_id) {}

    // The request of that code with the screen's state; false when it could not be written
    // or sent.
    virtual bool send_body(int32_t code) = 0;
    // The answer an answer button names.
    virtual void choose_answer(uint32_t answer) = 0;
    // An answer's radio button in the row, whose click chooses the answer; false when the
    // table could not make it.
    static bool add_answer_button(TABLE &answers, int32_t row, const RAW_STRING &text, uint32_t code);
    // The row's button set or cleared.
    static void mark_answer_button(TABLE &answers, int32_t row, bool chosen);
    // The table emptied and filled with the answers next hands out one at a time (writing
    // its text and answering its code, 0 once none is left), at most most_answers, the
    // chosen one's button set; with none chosen yet the first is. Answers the chosen code.
    static uint32_t fill_answer_buttons(TABLE &answers, uint32_t chosen,
                                        const std::function<uint32_t(RAW_STRING &)> &next);

    bool data_requested = false;
    bool data_received = false;
    PERSON *player = nullptr;
    TEAM_BASE *team = nullptr;
    uint8_t player_status = 0;
    uint8_t confirmed = 0;
    uint64_t grievance = 0;
    int32_t news_id = 0;
    PERSON *assistant = nullptr;
};

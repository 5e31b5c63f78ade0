// Screen 26: where a manager answers a media story about one of his players, opened from
// the story's item. It shows the question and one radio button per answer the story
// allows, and offers "Confirm"; the game side holds the answer in a media response
// session while the screen is open and carries it out through the media manager on
// confirming, and the screen goes back. Built in code.
#pragma once

#include "game_screens/global_screen.h"

#include <cstdint>
#include <vector>

class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class MEDIA_RESPONSE_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 26;

    // The state request (sent on opening and once more when the screen goes) and the
    // confirmation; the answer held, and the answer applied.
    static constexpr int32_t state_request = 1;
    static constexpr int32_t confirm_request = 3;
    static constexpr int32_t held_reply = 2;
    static constexpr int32_t applied_reply = 7;
    static constexpr uint32_t change_action = 0x63686E67u;  // 'chng'
    static constexpr uint32_t confirm_action = 0x636F6E66u; // 'conf'
    static constexpr uint32_t news_id_key = 0x69642020u;    // 'id  '

    // The story types whose team, player and answers the screen takes.
    static constexpr uint16_t big_name_purchase = 400;
    static constexpr uint16_t player_form = 402;
    static constexpr uint16_t transfer_rumour = 404;
    static constexpr uint16_t leave_request = 405;
    // The stories the screen answers; for any other it keeps only the story's type and its
    // item's serial.
    static constexpr bool answers_story(uint16_t type)
    {
        return type == big_name_purchase || type == player_form || type == transfer_rumour ||
               type == leave_request;
    }

    // One answer a story type offers: its bit of the story's answer mask and its text.
    struct ANSWER
    {
        uint16_t story_type;
        uint32_t bit;
        const char *text;
    };
    // The answers of the story type whose bits the mask holds, in the order shown.
    static std::vector<ANSWER> offered_answers(uint16_t story_type, uint32_t allowed);

    // From a story: the team is the story's own for a form story, else the first team of
    // the story's club; a story of a type the screen does not answer keeps only its type
    // and news id.
    MEDIA_RESPONSE_SCREEN(uint16_t news_type_id, int32_t news_serial_id, TEAM_BASE *team, PERSON *player,
                          uint32_t story_flags, PERSON *other_person = nullptr);
    // The history's form, as write_request writes it.
    explicit MEDIA_RESPONSE_SCREEN(MESSAGE &message);
    // Sends the state request once more: after a confirmed answer the game side ignores it.
    ~MEDIA_RESPONSE_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    uint16_t get_news_type_id() const { return story_type; }
    int32_t get_news_serial_id() const { return news_id; }
    // The team the answer is keyed on: the first team, else the second.
    TEAM_BASE *get_team() const { return first_team ? first_team : second_team; }
    TEAM_BASE *get_first_team() const { return first_team; }
    TEAM_BASE *get_second_team() const { return second_team; }
    PERSON *get_player() const { return player; }
    PERSON *get_other_person() const { return other_person; }
    // The answers the story allows.
    uint32_t get_story_flags() const { return allowed_answers; }
    uint32_t get_chosen_answer() const { return chosen_answer; }
    bool is_confirmed() const { return confirmed; }
    bool is_data_received() const { return data_received; }

    void write_request(MESSAGE &message) override;
    void write_arguments(PROPERTY_LIST &arguments) override;
    bool ensure_data_requested() override;
    void request_refresh() override;
    // 'chng' takes the answer picked (left unhandled); 'conf' sends it once.
    bool handle_action(uint32_t action, EVENT &event) override;
    void read_data(int32_t code, MESSAGE &message) override;
    void build_contents() override;
    bool get_sub_options(SUB_OPTION_BLOCK &) override { return true; }

    // The game side, for the asking window's own manager only. The story comes from his
    // inbox by the news id, and its team, player, type and allowed answers from the story;
    // an answer it does not offer is refused. Nothing is answered for a request that names
    // no such story, after a confirmed answer on the state request, or without a manager.
    // True when a reply went.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    // The body of both requests.
    bool send_body(int32_t code);

    bool data_requested = false;
    bool data_received = false;
    PERSON *player = nullptr;
    TEAM_BASE *first_team = nullptr;
    TEAM_BASE *second_team = nullptr;
    PERSON *other_person = nullptr;
    int32_t news_id = 0;
    bool confirmed = false;
    uint32_t chosen_answer = 0;
    uint16_t story_type = 0;
    uint32_t allowed_answers = 0;
};

// Screen 29: where a club's manager gives his final word on an agreed deal, opened from
// the confirmation item for the offer it names and the side it asks. The screen asks one
// question built from the deal and offers Yes, Delay and No; a deal that cannot complete
// now asks whether to wait a week, one that is off says so, and an offer no longer the
// item's is reported invalid. The answer goes to the item as the manager's response and
// the screen goes back. Built in code.
#pragma once

#include "competitions/squad_selection_rules.h"
#include "game_screens/global_screen.h"

#include <cstdint>
#include <vector>

class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class TRANSFER_OFFER_CONFIRM_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 29;

    // The data request (also sent once more as the screen goes) and the three answers;
    // the data, the offer no longer valid, and the answer recorded.
    static constexpr int32_t data_request = 1;
    static constexpr int32_t yes_request = 3;
    static constexpr int32_t no_request = 4;
    static constexpr int32_t delay_request = 7;
    static constexpr int32_t data_reply = 2;
    static constexpr int32_t invalid_reply = 5;
    static constexpr int32_t answered_reply = 6;

    static constexpr uint32_t yes_action = 0x79657320u;   // 'yes '
    static constexpr uint32_t delay_action = 0x64656C61u; // 'dela'
    static constexpr uint32_t no_action = 0x6E6F2020u;    // 'no  '
    static constexpr uint32_t person_key = 0x70657273u;   // 'pers'

    // What the screen shows.
    static constexpr uint8_t ask = 0;
    static constexpr uint8_t changed = 1;
    static constexpr uint8_t withdrawn = 3;
    static constexpr uint8_t may_delay = 5;
    static constexpr uint8_t cancelled = 6;

    // The reasons with words of their own: the buying club's funds, a registration rule.
    static constexpr int16_t cannot_afford = 3;
    static constexpr int16_t squad_rule = 41;

    // The most exchanged players a data reply may name.
    static constexpr int32_t most_exchanged = 127;

    // From the item: the team whose manager answers, the player, the club he leaves (or
    // none) and the one that bid, the offer's place and serial and the item's serial.
    TRANSFER_OFFER_CONFIRM_SCREEN(TEAM_BASE *human_team, PERSON *person, TEAM_BASE *selling_team,
                                  TEAM_BASE *buying_team, int32_t offer_number, int32_t offer_serial,
                                  int32_t news_serial);
    // The history's form, as write_request writes it.
    explicit TRANSFER_OFFER_CONFIRM_SCREEN(MESSAGE &message);
    // Sends the data request once more: once answered the game side ignores it.
    ~TRANSFER_OFFER_CONFIRM_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_human_team() const { return human_team; }
    PERSON *get_person() const { return person; }
    TEAM_BASE *get_selling_team() const { return selling_team; }
    TEAM_BASE *get_buying_team() const { return buying_team; }
    int32_t get_offer_number() const { return offer_number; }
    int32_t get_offer_serial() const { return offer_serial; }
    int32_t get_news_serial_id() const { return news_serial; }
    uint8_t get_deal_kind() const { return deal_kind; }
    int32_t get_fee() const { return fee; }
    int32_t get_total_value() const { return total_value; }
    const std::vector<PERSON *> &get_exchanged() const { return exchanged; }
    uint8_t get_outcome() const { return outcome; }
    int16_t get_reason() const { return reason; }
    const SQUAD_SELECTION_RULE &get_rule() const { return rule; }
    bool is_data_ready() const { return data_ready; }
    bool is_answered() const { return answered; }

    void write_arguments(PROPERTY_LIST &arguments) override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void request_refresh() override;
    // "yes ", "no  " and "dela" send their answer once.
    bool handle_action(uint32_t action, EVENT &event) override;
    void read_data(int32_t code, MESSAGE &message) override;
    void build_contents() override;

    // The question of the deal as it stands, for the outcome "ask".
    RAW_STRING question_text() const;
    // The text shown for the outcome.
    RAW_STRING body_text() const;

    // The game side, only for the asking window's own manager, when he runs the request's
    // team and holds under the news serial the confirmation item naming that offer number
    // and serial, that team and that player; a reason other than none counts only as the
    // market's own deal check gives it at the moment of the answer. Nothing is answered
    // otherwise, for a request that cannot be read, a data request after the answer, or
    // an answer to an item already answered. True when a reply went.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    // The request of the code with its body; an answer carries the reason and rule held.
    bool send_request(int32_t code);

    bool data_ready = false;
    bool requested = false;
    uint8_t deal_kind = 0;
    TEAM_BASE *human_team = nullptr;
    std::vector<PERSON *> exchanged;
    PERSON *person = nullptr;
    int32_t fee = -1;
    int32_t total_value = 0;
    TEAM_BASE *selling_team = nullptr;
    TEAM_BASE *buying_team = nullptr;
    int32_t offer_number = -1;
    int32_t offer_serial = 0;
    int32_t news_serial = 0;
    bool answered = false;
    uint8_t outcome = ask;
    int16_t reason = 0;
    SQUAD_SELECTION_RULE rule;
};

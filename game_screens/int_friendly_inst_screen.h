// Screen 55: where a club's manager gives his called-up players their instructions for a
// national side's friendlies, opened from the call-up notice with the players, the national
// side of each and the notice's serial id. Each player's choice stays on the screen until
// Finish sends them all; the game side carries them out at once and the screen goes back.
// Layout "int freindly inst": the table 'leag' and a button raising 'fini'.
#pragma once

#include "foundation/array.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>

class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class INT_FRIENDLY_INST_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 55;
    static constexpr uint32_t table_id = 0x6C656167u;      // 'leag'
    static constexpr uint32_t instruct_action = 0x696E7374u; // 'inst'
    static constexpr uint32_t finish_action = 0x66696E69u;  // 'fini'
    static constexpr uint32_t index_key = 0x696E6478u;      // 'indx'
    static constexpr int32_t finish_request = 3;
    static constexpr int32_t open_reply = 2;
    static constexpr int32_t done_reply = 7;
    // The instructions.
    static constexpr uint8_t none = 1;
    static constexpr uint8_t half_game = 2;
    static constexpr uint8_t withdraw = 3;
    // Positions are signed bytes.
    static constexpr int32_t most_players = 127;

    // The two lists are copied; entry i of the sides is the side of player i; every player
    // starts without an instruction.
    INT_FRIENDLY_INST_SCREEN(const ARRAY<PERSON *, int32_t> &players, const ARRAY<TEAM_BASE *, int32_t> &sides,
                             int32_t news_serial_id);
    // The history's form, as write_request writes it.
    explicit INT_FRIENDLY_INST_SCREEN(MESSAGE &arguments);

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    void write_arguments(PROPERTY_LIST &arguments) override;
    bool ensure_data_requested() override { return true; }
    void request_refresh() override {}
    bool get_sub_options(SUB_OPTION_BLOCK &) override { return false; }
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void read_data(int32_t code, MESSAGE &message) override;

    void fill_table();

    // The game side (the message positioned after the request code).
    static void server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

    const ARRAY<PERSON *, int32_t> &get_players() const { return players; }
    const ARRAY<TEAM_BASE *, int32_t> &get_sides() const { return sides; }
    const ARRAY<uint8_t, int32_t> &get_instructions() const { return instructions; }
    int32_t get_news_serial_id() const { return news_serial_id; }

private:
    STEP_ARRAY<PERSON *, int32_t, 8> players;
    STEP_ARRAY<uint8_t, int32_t, 8> instructions;
    STEP_ARRAY<TEAM_BASE *, int32_t, 8> sides;
    int32_t news_serial_id = -1;
};

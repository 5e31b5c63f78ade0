// Screen 63, the European coefficients of the running game: each nation of the European
// club seeding in its order, with its rank, its places in the Champions League, the UEFA
// Cup and the Intertoto Cup and its coefficient. The game side sends the seeding's table in
// one reply; the screen is built in code.
#pragma once

#include "foundation/del_array.h"
#include "game_screens/global_screen.h"

#include <cstdint>

class MESSAGE;
class NATION;
struct SELECT_SCREEN_INFO;

struct UCS_COEFFICIENT
{
    NATION *nation = nullptr;
    float coefficient = 0.0f;
    uint8_t champions_league_places = 0;
    uint8_t uefa_cup_places = 0;
    uint8_t intertoto_cup_places = 0;
};

class UEFA_COEFF_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 63;
    static constexpr int32_t coefficients_request = 1;
    static constexpr int32_t coefficients_reply = 2;
    static constexpr uint32_t table_id = 0x7461626Cu; // 'tabl'

    UEFA_COEFF_SCREEN() : GLOBAL_SCREEN(screen_id) {}
    // The screen keeps no arguments: the message is not read.
    explicit UEFA_COEFF_SCREEN(MESSAGE &) : UEFA_COEFF_SCREEN() {}

    void build_contents() override;
    // The first call asks for the table; shown once it has come.
    bool ensure_data_requested() override;
    void request_refresh() override;
    // The reply's rows replace those held; a reply cut short keeps the rows read before
    // the cut.
    void read_data(int32_t code, MESSAGE &message) override;
    void fill_table();

    const DEL_STEP_ARRAY<UCS_COEFFICIENT *, int16_t, 50> &get_coefficients() const { return coefficients; }
    int16_t get_season_year() const { return season_year; }
    bool has_received() const { return received; }

private:
    DEL_STEP_ARRAY<UCS_COEFFICIENT *, int16_t, 50> coefficients;
    int16_t season_year = 0;
    bool requested = false;
    bool received = false;
};

// The game side: the European seeding's table, or nothing without one.
void uefa_coeff_server_handler(MESSAGE &message, const SELECT_SCREEN_INFO &request);

// Screen 40, the world ranking of the national sides: one row per ranked nation with its
// rank, its button and its points, best first. The game side sends the rank and points
// its nation records hold; the screen sorts and shows them. Built in code.
#pragma once

#include "game_screens/global_screen.h"

#include <cstdint>
#include <vector>

class MESSAGE;
class NATION;
struct SELECT_SCREEN_INFO;

struct FRS_NATION_FIFA_RANKING
{
    NATION *nation = nullptr;
    int16_t rank = 0;
    int16_t points = 0;
};

// Points, highest first; equal points by the nations' short names.
bool compare_fifa_rankings(const FRS_NATION_FIFA_RANKING &a, const FRS_NATION_FIFA_RANKING &b);

class FIFA_RANKINGS_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 40;
    static constexpr int32_t rankings_request = 1;
    static constexpr int32_t rankings_reply = 2;
    static constexpr uint32_t table_id = 0x7461626Cu; // 'tabl'

    FIFA_RANKINGS_SCREEN() : GLOBAL_SCREEN(screen_id) {}

    void build_contents() override;
    // The first call asks for the ranking; shown once it has come.
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    void fill_table();

    const std::vector<FRS_NATION_FIFA_RANKING> &get_rankings() const { return rankings; }
    bool has_received() const { return received; }

private:
    std::vector<FRS_NATION_FIFA_RANKING> rankings;
    bool requested = false;
    bool received = false;
};

// The game side: every nation's rank and points, in nation-table order.
void handle_fifa_rankings_request(MESSAGE &message, const SELECT_SCREEN_INFO &request);

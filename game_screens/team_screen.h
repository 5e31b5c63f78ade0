// Screen 10: the club screen of a team. A squad registration or squad numbers item opens
// it with itself attached as the request the screen is to answer.
#pragma once

#include "screen_framework/screen.h"

#include <cstdint>
#include <optional>

class NEWS_ITEM;
class TEAM_BASE;

class TEAM_SCREEN : public SCREEN
{
public:
    static constexpr uint32_t screen_id = 10;

    TEAM_SCREEN(TEAM_BASE *team, NEWS_ITEM *request) : team(team), request(request) {}

    uint32_t get_screen_id() const override { return screen_id; }
    TEAM_BASE *get_team() const { return team; }
    // The pending request, or none.
    NEWS_ITEM *get_request() const { return request; }

    // A change of the team selection that the squad panel asks for: persons are table
    // indexes (-1 none), places the selection's place indexes.
    struct SELECTION_CHANGE
    {
        enum KIND : uint8_t
        {
            place,
            swap_places,
            swap_players
        };
        KIND kind = place;
        int32_t first = -1;
        int32_t second = -1;
    };
    // Each keeps the change as the pending one, replacing any earlier.
    void place_player(int32_t person, int32_t place);
    void swap_places(int32_t place, int32_t other_place);
    // Nothing when the two are the same.
    void swap_players(int32_t person, int32_t other_person);
    const std::optional<SELECTION_CHANGE> &get_pending_change() const { return pending_change; }

private:
    TEAM_BASE *team;
    NEWS_ITEM *request;
    std::optional<SELECTION_CHANGE> pending_change;
};

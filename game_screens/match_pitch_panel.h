// The match panel that shows the two-dimensional pitch: it makes a pitch with players
// filling the panel and hands it to the screen's match controller, which puts the ball,
// the players and the officials on it and moves them.
#pragma once

#include "foundation/class_info.h"
#include "game_screens/match_panel.h"

#include <cstdint>

class PITCH_WITH_PLAYERS;

class MATCH_PITCH_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6D706974u; // 'mpit'
    static constexpr uint32_t pitch_id = 0x70746368u;   // 'ptch'
    // The radius of a person's disc, in yards.
    static constexpr double figure_radius = 1.0;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(MATCH_PITCH_PANEL::class_code, widget_category, "MATCH_PITCH_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MATCH_PITCH_PANEL() = default;

    // 'new ' builds the pitch; a layout pass hands it to the controller; 'pnrs' empties it
    // and 'pnup' hands it over when the controller has none.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'vert' goes to the pitch; the rest to the match panel.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    PITCH_WITH_PLAYERS *get_pitch() const { return pitch; }

private:
    void build_pitch();

    PITCH_WITH_PLAYERS *pitch = nullptr;
};

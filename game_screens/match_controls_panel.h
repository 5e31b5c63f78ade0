// The match panel with the viewer's controls: the play/pause button, the two tactics
// buttons, the live matches to switch to and the incidents to jump to. It also keeps the
// match options of the screen's Actions menu (exit highlight, tactics, speed, highlight
// mode, save) and opens the save-match dialog. Its buttons and menu items become calls on
// the screen's match controller.
#pragma once

#include "foundation/class_info.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_panel.h"

#include <cstdint>

class MATCH_CONTROLLER;
class RAW_STRING;

class MATCH_CONTROLS_PANEL : public MATCH_PANEL, public MATCH_OPTIONS_OWNER
{
public:
    static constexpr uint32_t class_code = 0x6D746374u; // 'mtct'

    // The Actions menu's match options.
    static constexpr uint32_t exit_item = 0x7265706Cu;       // 'repl'
    static constexpr uint32_t away_tactics_id = 0x61746163u; // 'atac'
    static constexpr uint32_t home_tactics_id = 0x68746163u; // 'htac'
    static constexpr uint32_t options_item = 0x6F70746Du;    // 'optm'
    static constexpr uint32_t speed_menu = 0x6D747370u;      // 'mtsp'
    static constexpr uint32_t highlights_menu = 0x686C6874u; // 'hlht'
    static constexpr uint32_t save_item = 0x73766D74u;       // 'svmt'
    // The actions.
    static constexpr uint32_t exit_replay_action = 0x65787270u; // 'exrp'
    static constexpr uint32_t incident_action = 0x696E6365u;    // 'ince'
    static constexpr uint32_t load_action = 0x6C6F6164u;        // 'load'
    static constexpr uint32_t play_action = 0x706C6179u;        // 'play'
    static constexpr uint32_t speed_action = 0x73706564u;       // 'sped'
    static constexpr uint32_t highlight_action = 0x7374686Cu;   // 'sthl'
    static constexpr uint32_t save_action = 0x73766D74u;        // 'svmt'
    // What a speed item carries.
    static constexpr uint32_t speed_key = 0x73706564u; // 'sped'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_CONTROLS_PANEL::class_code, widget_category, "MATCH_CONTROLS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Follows the screen's update broadcast from the start.
    MATCH_CONTROLS_PANEL();

    // 'updg' refreshes; every other event is the container's.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'file' names the layout.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // The buttons and menu items; without a controller every action is taken and nothing
    // happens. 'exrp' ends the replay and is left to the screen too.
    bool handle_action(uint32_t action, EVENT &event) override;
    // The popups and buttons from the screen's properties, then the base's handling.
    bool update_from_screen(EVENT &event) override;

    // Fills the screen's Actions menu with the match options, ticking the speed and the
    // highlight mode given; nothing without the controller's statistics.
    void build_match_options(double speed, uint8_t mode);
    // Brings the Actions menu up to date with the controller: what a replay hides and
    // shows, the ticks, and whether the match can be saved yet.
    void refresh_match_options(MATCH_CONTROLLER &controller) override;
    // The save dialog in the program's "matches" folder, proposing "<home> v <away>".
    void save_match_dialog();

    // The proposed name made fit for a file name: a character no file name may hold
    // becomes '_'.
    static RAW_STRING plain_file_name(const RAW_STRING &name);
};

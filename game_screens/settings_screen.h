// Screen 23, the preferences: language, currency, wage period, automatic saving, the
// continue time-out, database size, real players, sounds, temperature scale, background
// pictures, full screen and the skin. Built on this machine from the game process's
// values; confirming writes every preference back through the game's setters, switches
// full screen and loads a newly chosen skin, then returns to the previous screen. Its
// layout is "preferences".
#pragma once

#include "foundation/raw_string.h"
#include "game_screens/global_screen.h"

#include <cstdint>

class MESSAGE;

class SETTINGS_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 23;

    static constexpr uint32_t cancel_action = 0x63616E63u;  // 'canc'
    static constexpr uint32_t confirm_action = 0x636F6E66u; // 'conf'
    static constexpr uint32_t show_action = 0x73646566u;    // 'sdef'
    static constexpr uint32_t skin_action = 0x736B6D73u;    // 'skms'

    static constexpr uint32_t values_id = 0x7461626Cu;  // 'tabl'
    static constexpr uint32_t display_id = 0x64697370u; // 'disp'
    static constexpr uint32_t language_id = 0x6C616E67u; // 'lang'
    static constexpr uint32_t currency_id = 0x63757272u; // 'curr'
    static constexpr uint32_t wages_id = 0x77616765u;    // 'wage'
    static constexpr uint32_t auto_save_id = 0x73617665u; // 'save'
    static constexpr uint32_t timeout_id = 0x74696D65u;  // 'time'
    static constexpr uint32_t size_id = 0x6462737Au;     // 'dbsz'
    static constexpr uint32_t real_players_id = 0x75737270u; // 'usrp'
    static constexpr uint32_t sounds_id = 0x70736E64u;   // 'psnd'
    static constexpr uint32_t scale_id = 0x746D7073u;    // 'tmps'
    static constexpr uint32_t pictures_id = 0x62677063u; // 'bgpc'
    static constexpr uint32_t full_screen_id = 0x66756C6Cu; // 'full'
    static constexpr uint32_t skin_id = 0x736B696Eu;     // 'skin'
    static constexpr uint32_t author_id = 0x736B6174u;   // 'skat'
    static constexpr uint32_t version_id = 0x736B7665u;  // 'skve'
    static constexpr uint32_t description_id = 0x736B6465u; // 'skde'
    static constexpr uint32_t database_panel_id = 0x6462706Eu; // 'dbpn'
    static constexpr uint32_t save_panel_id = 0x7376706Eu; // 'svpn'

    // After a skin change the screen waits this many idle passes, so that the new skin is
    // drawn, and goes back on the next.
    static constexpr int32_t return_passes = 6;

    // One value per preference, in the order of the saved arguments.
    struct PREFERENCES
    {
        RAW_STRING server_name;
        int16_t language = -1;
        uint8_t currency = 0;
        uint8_t wage_period = 1;
        uint8_t transfers = 0;
        uint8_t extended_stats = 0;
        uint8_t match_engine = 0;
        uint8_t match_screen = 0;
        uint8_t regeneration = 0;
        uint8_t friendlies = 0;
        uint8_t delayed_edit_sessions = 0;
        uint8_t auto_save = 0;
        uint8_t continue_timeout = 0;
        uint8_t database_size = 0;
        uint8_t real_players = 0;
        uint8_t play_sounds = 0;
        uint8_t news_to_file = 0;
        uint8_t morale_to_file = 0;
        uint8_t wages_to_file = 0;
        uint8_t game_cycle_debug = 0;
        uint8_t contract_negotiation = 0;
        uint8_t simulate_player_stats = 0;
        uint8_t temperature_scale = 0;
        uint8_t background_pictures = 0;
        uint8_t update_shortlists = 0;
        uint8_t full_screen = 0;
        // Not among the saved arguments: always the game's.
        uint8_t start_server = 0;
    };

    // The screen with the game's values, full screen as the window stands.
    SETTINGS_SCREEN();
    // The screen with its saved arguments; the start-server flag stays the game's.
    explicit SETTINGS_SCREEN(MESSAGE &arguments);

    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    void fill_languages();
    void fill_currencies();
    void fill_temperature_scales();
    void fill_skins();
    // The widgets show the block's values again.
    void show_values();
    bool show_skin_details(const EVENT &event);
    // The widgets' values into the block. A widget its container lacks keeps the block's
    // value; a container missing keeps all of its own.
    void read_widgets();
    bool confirm();

    const PREFERENCES &get_preferences() const { return preferences; }
    bool is_skin_changed() const { return skin_changed; }
    static int32_t get_return_countdown() { return return_countdown; }

private:
    void read_game();
    // The window's full-screen state; false without a window.
    bool window_full_screen() const;
    // The index of the first skin whose folder is the current skin; -1 when none is.
    static int32_t current_skin_index();
    // The idle pass of the return countdown.
    void count_down();

    PREFERENCES preferences;
    bool skin_changed = false;
    RAW_STRING chosen_skin;
    // Shared by every preferences screen of the run.
    static int32_t return_countdown;
};

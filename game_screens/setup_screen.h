// Screen 2, the opening screen: start a new game, resume the last saved game or load any
// saved one from its menu, open the preferences or join a network game. Its layout is
// "setup". It works before any game exists: it reads the game process directly and hands
// the long operations to the game's deferred commands.
#pragma once

#include "game_screens/global_screen.h"

class MESSAGE;

class SETUP_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 2;

    static constexpr uint32_t choices_id = 0x7461626Cu;   // 'tabl'
    static constexpr uint32_t resume_id = 0x72736C67u;    // 'rslg'
    static constexpr uint32_t resume_action = 0x52455355u; // 'RESU'
    static constexpr uint32_t load_action = 0x6C6F7367u;  // 'losg'
    static constexpr uint32_t new_game_action = 0x4E455747u; // 'NEWG'
    static constexpr uint32_t join_action = 0x4A4F494Eu;  // 'JOIN'
    // A saved game's menu item: its file name and the folder that holds it.
    static constexpr uint32_t name_key = 0x6E616D65u;     // 'name'
    static constexpr uint32_t folder_key = 0x696E666Fu;   // 'info'

    // The opening screen in its initial state, as the first window shows it. The welcome
    // alert is posted unless the alerts hold it already.
    SETUP_SCREEN();
    // The same: the opening screen keeps no arguments of its own.
    explicit SETUP_SCREEN(MESSAGE &arguments);

    // 'file' answers "setup".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // 'init' fills the choices and runs the automatic set-up first.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // Resume Last Game takes the last saved game's name in its hint and is enabled only
    // when that game opens; the sub-options menu lists every saved game by name.
    void build_choices();

    static RAW_STRING welcome_text();
};

// Screen 53: the help pages installed in the data folder's "help", listed by title, every
// page or only those of the category "help" as the layout's choice says; a title opens
// its page in a help dialog. Everything happens in the window: the game is asked nothing.
#pragma once

#include "game_screens/xml_based_screen.h"

#include <cstdint>

class MESSAGE;

class HELP_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 53;

    // The layout's widgets and the actions.
    static constexpr uint32_t choice_id = 0x68706D75u;   // 'hpmu'
    static constexpr uint32_t table_id = 0x68707462u;    // 'hptb'
    static constexpr uint32_t open_action = 0x68706873u; // 'hphs'
    static constexpr uint32_t choose_action = 0x68707365u; // 'hpse'
    // The choice's entries: every page, the pages of the category "help".
    static constexpr int32_t every_page = 0;
    static constexpr int32_t help_pages = 1;
    // More pages than a help folder holds; the listing is read no further.
    static constexpr int32_t most_pages = 1000;

    HELP_SCREEN() : XML_BASED_SCREEN(screen_id) {}
    // From the history or the server: nothing is read.
    explicit HELP_SCREEN(MESSAGE &) : HELP_SCREEN() {}

    void get_layout_name(TYPED_VALUE &value) const override;
    // The list is the window's own: always there.
    bool ensure_data_requested() override { return true; }
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void build_contents() override {}

    void fill_list();
};

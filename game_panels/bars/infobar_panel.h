// The bar of the global panels at the foot of every game screen: the main continue button,
// the screen's actions as buttons (or one popup when there are more than four), the
// related items, the history buttons, the alert line and, during a match, the play
// controls. It follows the current screen's published properties through the update
// broadcast; its layout is the panel "infobar".
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "widgets/container.h"

#include <cstdint>

class EVENT;
class MENU_ITEM;
class WIDGET;

// The match controls of a bar: the 'play' button's text, disabled and hidden state from
// the screen's 'mpwt', 'mpwd' and 'mpwh'; 'htac' and 'atac' read "Waiting" while the
// screen's 'htbp' or 'atbp' is true, their own text kept in 'bltx' meanwhile.
void refresh_play_buttons(CONTAINER &bar, const EVENT &event);

class INFOBAR_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x696E6670u;  // 'infp'
    static constexpr uint32_t temporary_key = 0x74656D70u; // 'temp'
    static constexpr uint32_t area_key = 0x61726374u;      // 'arct'
    static constexpr uint32_t contents_height_key = 0x63686569u; // 'chei'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(INFOBAR_PANEL::class_code, widget_category, "INFOBAR_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    INFOBAR_PANEL() = default;

    // 'idle' runs the put-off rebuild, 'init' registers for updates first, 'updg' reads
    // the screen.
    bool handle_event(uint32_t type, EVENT &event) override;
    // A layout is passed down as any event, and then the actions row is fitted.
    bool dispatch_event(EVENT &event) override;
    // 'file' is "infobar"; 'arct' keeps the bar's bottom edge with the height 'chei' gives.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The face of a continue button for a continue state: its text and whether it can be
    // pressed. The button's own properties play no part.
    static void set_continue_button(WIDGET &button, int32_t state);
    // One button for a plain item, one popup for a submenu, appended to 'acts'.
    void add_action_button(MENU_ITEM &item);

    bool update_from_screen(const EVENT &event);
    bool rebuild_actions_when_idle();

private:
    // The old action buttons out, the screen's Actions menu in.
    void rebuild_actions();
    // The actions row as wide as its shown buttons and its gaps, within the room up to the
    // first shown control at its right; buttons that would not fit there take the small
    // control size, and the widest are then cut to what is left, their captions ending in
    // an ellipsis. The alert line keeps what is left between the two.
    void fit_actions();
    // The global panels hold the bars and the screen's place only: no dialog is open.
    static bool panels_are_free();

    CACHED_CHILD<CONTAINER> actions{0x61637473u}; // 'acts'
    CACHED_CHILD<WIDGET> also{0x616C736Fu};       // 'also'
    CACHED_CHILD<WIDGET> previous{0x70726576u};   // 'prev'
    CACHED_CHILD<WIDGET> next{0x6E657874u};       // 'next'
    CACHED_CHILD<WIDGET> continue_button{0x636F6E74u}; // 'cont'
    CACHED_CHILD<WIDGET> ticker{0x7469636Bu};     // 'tick'
    CACHED_CHILD<WIDGET> picture{0x70696374u};    // 'pict'
};

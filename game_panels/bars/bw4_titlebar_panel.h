// The title bar among the global panels: the current screen's title and subtitle (the bar
// takes one of its two heights as the subtitle comes and goes), the manager's name, his
// team, the game date, the related items and the colours the screen picks for its title.
// A screen can hide the whole bar. Its layout is "bw4 title bar".
#pragma once

#include "foundation/class_info.h"
#include "platform/colour.h"
#include "game_panels/frame/game_widget_frame.h"
#include "widgets/container.h"

#include <cstdint>

class BW4_TITLEBAR_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x62777470u;          // 'bwtp'
    static constexpr uint32_t height_with_subtitle_key = 0x68656931u; // 'hei1'
    static constexpr uint32_t height_without_key = 0x68656932u;  // 'hei2'
    static constexpr uint32_t contents_height_key = 0x63686569u; // 'chei'
    static constexpr uint32_t area_key = 0x61726374u;            // 'arct'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(BW4_TITLEBAR_PANEL::class_code, widget_category, "BW4_TITLEBAR_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Registered for the update broadcast.
    BW4_TITLEBAR_PANEL();

    bool handle_event(uint32_t type, EVENT &event) override;
    // 'file' is "bw4 title bar"; 'arct' the bar's rectangle, 'chei' high when it has one.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    bool update_from_screen(const EVENT &event);

private:
    // The text children that take the title colours, those whose 'uset' is true, among the
    // first count of the title, subtitle, manager, team and date.
    void colour_texts(uint32_t key, const COLOUR &colour, int count);

    CACHED_CHILD<WIDGET> also{0x616C736Fu};     // 'also'
    CACHED_CHILD<WIDGET> section{0x73656374u};  // 'sect'
    CACHED_CHILD<WIDGET> subtitle{0x73756273u}; // 'subs'
    CACHED_CHILD<WIDGET> subtitle_box{0x73756262u}; // 'subb'
    CACHED_CHILD<WIDGET> user{0x75736572u};     // 'user'
    CACHED_CHILD<WIDGET> team{0x7465616Du};     // 'team'
    CACHED_CHILD<WIDGET> date{0x64617465u};     // 'date'
    CACHED_CHILD<WIDGET> date_box{0x64626F78u}; // 'dbox'
    CACHED_CHILD<WIDGET> picture{0x70696374u};  // 'pict'
    CACHED_CHILD<WIDGET> second_picture{0x70696332u}; // 'pic2'
};

// The title bar: the current screen's title and subtitle, a row of its action buttons and
// the previous and next buttons of the screen history, loaded from the panel layout
// "title bar". It refreshes the parts each update broadcast names.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>

class PROPERTY_LIST;

class TITLEBAR_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x74697470u;    // 'titp'
    static constexpr uint32_t title_id = 0x73656374u;      // 'sect'
    static constexpr uint32_t subtitle_id = 0x73756273u;   // 'subs'
    static constexpr uint32_t previous_id = 0x70726576u;   // 'prev'
    static constexpr uint32_t next_id = 0x6E657874u;       // 'next'
    static constexpr uint32_t actions_id = 0x61637473u;    // 'acts'
    static constexpr uint32_t title_key = 0x7469746Cu;     // 'titl'
    static constexpr uint32_t subtitle_key = 0x73756274u;  // 'subt'
    static constexpr uint32_t actions_key = 0x61637473u;   // 'acts'
    static constexpr uint32_t all_key = 0x616C6C67u;       // 'allg'
    static constexpr uint32_t area_key = 0x61726374u;      // 'arct'
    static constexpr uint32_t content_height_key = 0x63686569u; // 'chei'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TITLEBAR_PANEL::class_code, widget_category, "TITLEBAR_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    TITLEBAR_PANEL();

    // 'init' finds the parts; 'updg' refreshes them.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'acts' appends a button for each property list of the list.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // 'file' is "title bar"; 'arct' the panel's rectangle, as tall as its 'chei' when it has one.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // Refreshes what the event names ('allg': everything), and the history buttons always.
    bool update_title_bar(const EVENT &event);
    // An action button in the actions container, sized to its label; a 'clke' that is an
    // action code becomes an 'actn' event to the screen carrying 'inf1' and 'inf2'.
    void add_action_button(const PROPERTY_LIST &properties);

    CONTAINER *get_actions() const { return actions; }

private:
    void add_action_buttons(const TYPED_VALUE &list);

    WIDGET *next = nullptr;
    WIDGET *previous = nullptr;
    CONTAINER *actions = nullptr;
};

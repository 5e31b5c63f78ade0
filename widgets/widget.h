// The base of every widget of the user-interface tree. Widgets register their class
// records in the category 'widg' and are made by class code from layouts.
#pragma once

#include "foundation/persistent.h"

#include <cstdint>
#include <memory>

class CONTAINER;
class EVENT;
class PROPERTY_LIST;
class SCREEN;

inline constexpr uint32_t widget_category = 0x77696467u; // 'widg'

class WIDGET : public PERSISTENT_PROPERTIED
{
public:
    // The 'goto' event that carries a ready-made screen under 'scrn'.
    static constexpr uint32_t goto_type = 0x676F746Fu;  // 'goto'
    static constexpr uint32_t screen_key = 0x7363726Eu; // 'scrn'
    static constexpr uint32_t disabled_key = 0x64697361u; // 'disa'

    WIDGET();
    WIDGET(const WIDGET &) = delete;
    WIDGET &operator=(const WIDGET &) = delete;
    ~WIDGET() override;

    // A key the widget's class does not know is kept in the widget's own list, so every
    // key is taken and given back.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The container that holds the widget, or none.
    CONTAINER *get_parent_container() const { return parent; }
    void set_parent(CONTAINER *container) { parent = container; }

    // True when the widget took the event; the base takes none.
    virtual bool handle_event(EVENT &event);
    // The widget, then each container above it, until one takes the event.
    bool post_event(EVENT &event);
    // A disabled widget is drawn greyed and ignores the pointer; the state is the 'disa'
    // property, false or missing for an enabled widget.
    void enable();
    void disable();
    bool is_enabled() const;

    // Hands the screen up the tree in a 'goto' event to whoever shows screens, which
    // takes it over. A screen that nobody takes is destroyed.
    void goto_screen(SCREEN *screen);

private:
    CONTAINER *parent = nullptr;
    std::unique_ptr<PROPERTY_LIST> own_properties;
};

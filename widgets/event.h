// An event of the widget tree: a property list with a four-character type and a word of
// routing flags that says who is offered it. The type is kept twice, in the field and in
// the list under 'evid', so that an event stored as a property and made again is the same.
#pragma once

#include "foundation/event_codes.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"

#include <cstdint>

class EVENT_HANDLER;

class EVENT : public PROPERTY_LIST
{
public:
    // Keys the toolkit itself reads or writes.
    static constexpr uint32_t type_key = event_codes::type_key;
    static constexpr uint32_t flags_key = 0x6576666Cu;    // 'evfl'
    static constexpr uint32_t mask_key = 0x6D61736Bu;     // 'mask'
    static constexpr uint32_t target_key = event_codes::target_key;
    static constexpr uint32_t level_key = 0x65766C76u;    // 'evlv'
    static constexpr uint32_t direct_key = 0x65766474u;   // 'evdt'
    static constexpr uint32_t attached_key = 0x65766174u; // 'evat'

    // The types of the events the screen makes from the platform's input and sends down the
    // widget tree.
    static constexpr uint32_t mouse_down_type = 0x6D73646Eu;         // 'msdn'
    static constexpr uint32_t mouse_up_type = 0x6D737570u;           // 'msup'
    static constexpr uint32_t mouse_up_outside_type = 0x6D73756Fu;   // 'msuo'
    static constexpr uint32_t click_type = 0x636C6963u;              // 'clic'
    static constexpr uint32_t double_click_type = 0x64636C63u;       // 'dclc'
    static constexpr uint32_t mouse_held_type = 0x6D737364u;         // 'mssd'
    static constexpr uint32_t mouse_move_type = 0x6D736D76u;         // 'msmv'
    static constexpr uint32_t mouse_enter_type = 0x6D73656Eu;        // 'msen'
    static constexpr uint32_t mouse_exit_type = 0x6D736578u;         // 'msex'
    static constexpr uint32_t mouse_over_type = 0x6D736F76u;         // 'msov'
    static constexpr uint32_t wheel_type = 0x77686C6Du;              // 'whlm'
    static constexpr uint32_t context_type = 0x636E7478u;            // 'cntx'
    static constexpr uint32_t key_type = 0x6B657970u;                // 'keyp'
    static constexpr uint32_t focus_gained_type = 0x666F6367u;       // 'focg'
    static constexpr uint32_t focus_lost_type = 0x666F636Cu;         // 'focl'
    static constexpr uint32_t deselected_type = 0x73656C2Du;         // 'sel-'
    static constexpr uint32_t mouse_down_outside_type = 0x6D73646Fu; // 'msdo'
    static constexpr uint32_t mouse_held_over_type = 0x6D736476u;    // 'msdv'
    static constexpr uint32_t selected_type = 0x73656C2Bu;           // 'sel+'
    static constexpr uint32_t modifiers_type = 0x6B65796Du;          // 'keym'

    // Routing flags.
    static constexpr uint32_t to_children_flag = 0x1;
    static constexpr uint32_t stop_when_handled_flag = 0x2;
    static constexpr uint32_t no_bubbling_flag = 0x4;
    static constexpr uint32_t skip_attachments_flag = 0x8;
    static constexpr uint32_t skip_self_flag = 0x10;
    static constexpr uint32_t children_first_flag = 0x20;

    // Type 0, no flags, nothing in the list.
    EVENT() = default;
    // An empty list with 'evid' = type. Written here, as the action event's below, so that
    // the game's news items and records make the events their buttons raise without the
    // toolkit's code.
    explicit EVENT(uint32_t type, uint32_t flags = 0) : type(type), flags(flags)
    {
        set_value(type_key, TYPED_VALUE::construct_unsigned_long(type));
    }
    // A copy of the properties, then 'evid' = type.
    EVENT(uint32_t type, const PROPERTY_LIST &properties, uint32_t flags);
    // A copy of the properties, the type read from their 'evid'; an 'evfl' among them is
    // OR-ed into the flags. A copy of an event stored as a property is that event again.
    explicit EVENT(const PROPERTY_LIST &properties, uint32_t flags = 0);

    uint32_t get_type() const { return type; }
    void set_type(uint32_t new_type);
    uint32_t get_flags() const { return flags; }
    void set_flags(uint32_t new_flags) { flags = new_flags; }
    // The type from 'evid', the flags from 'evfl' (0 when absent).
    void reload_from_properties();

    bool to_children() const { return (flags & to_children_flag) != 0; }
    bool stop_when_handled() const { return (flags & stop_when_handled_flag) != 0; }
    bool no_bubbling() const { return (flags & no_bubbling_flag) != 0; }
    bool skip_attachments() const { return (flags & skip_attachments_flag) != 0; }
    bool skip_self() const { return (flags & skip_self_flag) != 0; }
    bool children_first() const { return (flags & children_first_flag) != 0; }

    // The handler a pointer property of the list names ('evat', 'evtg' while posting,
    // 'evdt'); none when the key holds no pointer. Handlers are stored as EVENT_HANDLER
    // pointers, so a reader casts from that base whatever the handler's class.
    EVENT_HANDLER *get_handler(uint32_t key) const;
    void set_handler(uint32_t key, EVENT_HANDLER *handler);

private:
    uint32_t type = 0;
    uint32_t flags = 0;
};

// What a button raises when it is clicked: an event of type 'actn' carrying the
// four-character action code under 'actn'.
class ACTION_EVENT : public EVENT
{
public:
    static constexpr uint32_t action_type = event_codes::action;
    static constexpr uint32_t action_key = event_codes::action;

    explicit ACTION_EVENT(uint32_t action) : EVENT(action_type)
    {
        set_value(action_key, TYPED_VALUE::construct_unsigned_long(action));
    }
};

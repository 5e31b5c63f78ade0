// The drag mode and the two property lists of a widget that can be picked up or dropped
// on: a drag started on the widget carries its source list ('dspr', with 'sour' the
// widget), and a drop made on it its target list ('dtpr', with 'targ' the widget), both
// written into the drag record. The screen or panel holding the widgets reads them back.
#pragma once

#include "foundation/property_list.h"

#include <cstdint>

class EVENT;
class TYPED_VALUE;
class WIDGET;

class DRAG_PROPERTIES
{
public:
    static constexpr uint32_t mode_key = 0x73746174u;        // 'stat'
    static constexpr uint32_t source_list_key = 0x64737072u; // 'dspr'
    static constexpr uint32_t target_list_key = 0x64747072u; // 'dtpr'
    static constexpr uint32_t source_key = 0x736F7572u;      // 'sour'
    static constexpr uint32_t target_key = 0x74617267u;      // 'targ'

    // The modes: picked up and dropped on, picked up only, dropped on only, neither.
    enum MODE : int32_t
    {
        source_and_target = 0,
        source_only = 1,
        target_only = 2,
        neither = 3
    };

    explicit DRAG_PROPERTIES(WIDGET &owner);

    // 'stat', 'dspr' and 'dtpr'; false for every other key.
    bool set_property(uint32_t key, const TYPED_VALUE &value);
    bool get_property(uint32_t key, TYPED_VALUE &out) const;
    // 'drgs' and 'dgdp'; false for every other type.
    bool handle_event(uint32_t type, EVENT &event);

    // Always handled, so the start ends at the source.
    bool on_drag_start(EVENT &event);
    // A source-only or neither widget swallows the drop; otherwise the drop goes on to the
    // containers.
    bool on_drop(EVENT &event);

    int32_t get_mode() const { return mode; }

private:
    WIDGET &owner;
    int32_t mode = source_and_target;
    PROPERTY_LIST source_properties;
    PROPERTY_LIST target_properties;
};

// The base of every attachment: a handler on a widget's pre- or post-list that sees the
// widget's events before or after the widget itself. Its next handler is the following
// attachment of the same list. Attachments are made by class code from layouts and
// register their class records in the category 'atch'.
#pragma once

#include "foundation/persistent.h"
#include "widgets/event_handler.h"

#include <cstdint>

inline constexpr uint32_t attachment_category = 0x61746368u; // 'atch'

class ATTACHMENT : public EVENT_HANDLER, public PERSISTENT_PROPERTIED
{
public:
    ATTACHMENT() = default;

    // The category of the kind's class record.
    uint32_t get_category() const override { return PERSISTENT::get_category(); }
    // Attachments describe themselves as handlers do.
    RAW_STRING &describe(RAW_STRING &out) const override { return EVENT_HANDLER::describe(out); }

    // A kind without settings of its own takes and gives none.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override { return false; }
    bool get_property(uint32_t key, TYPED_VALUE &value) const override { return false; }

    // The next attachment of the same list, or none.
    ATTACHMENT *get_next_attachment() const { return static_cast<ATTACHMENT *>(get_next_handler()); }
};

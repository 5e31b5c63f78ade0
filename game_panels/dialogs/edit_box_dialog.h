// Asks for one line of text: a title, a message, an entry and OK and Cancel. The entry can
// hide what is typed (for passwords). The OK action carries the typed text as 'edit',
// whether OK was clicked or Return pressed in the entry.
#pragma once

#include "foundation/class_info.h"
#include "widgets/dialog.h"

#include <cstdint>

class EVENT;
class RAW_STRING;

class EDIT_BOX_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x6562646Cu;  // 'ebdl'
    static constexpr uint32_t hidden_key = 0x68647478u;  // 'hdtx'
    static constexpr uint32_t entry_key = 0x65646974u;   // 'edit'
    static constexpr const char *layout_name = "editbox";

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(EDIT_BOX_DIALOG::class_code, widget_category, "EDIT_BOX_DIALOG") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    EDIT_BOX_DIALOG() : DIALOG(2) {}

    // Shown at once with the entry focused; an OK code of 0 leaves the OK button its own
    // action and Return no action, a cancel code of 0 the cancel button its own. None
    // when the dialog could not be made.
    static EDIT_BOX_DIALOG *open(const RAW_STRING &title, const RAW_STRING &message, uint32_t ok_action,
                                 uint32_t cancel_action, bool hide_text);

    // 'edit' is the entry's starting text (kept here too); 'hdtx' goes to the entry only.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    bool handle_action(uint32_t action, EVENT &event) override;

    uint32_t get_ok_action() const { return ok_action; }

private:
    uint32_t ok_action = 0;
};

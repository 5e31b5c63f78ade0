/*
 * Gives the bars' buttons and tabs their looks and makes their classes known to the registry. Each
 * class record and image set is a function static, built on the first call for it and shared by
 * the widgets of that class. The entries at the end hold only the accessors' addresses, so a
 * record is built when its accessor first runs.
 */
#include "game_panels/bars/bar_popup_buttons.h"

#include "foundation/class_info.h"
#include "foundation/text_align_flags.h"
#include "widgets/state_image_set.h"

namespace {

// Allocates a new set on each call, so the callers bind the result to a static; calling it
// straight from a getter would make another set per request.
STATE_IMAGE_SET &bar_look(const char *name)
{
    return *new STATE_IMAGE_SET(RAW_STRING(name), true, false, true);
}

} // namespace

PERSISTENT *BW3_MENU_POPUP_BUTTON::CLASS_INFO::create() const
{
    return new BW3_MENU_POPUP_BUTTON;
}

const PERSISTANT_CLASS_INFO &BW3_MENU_POPUP_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

BW3_MENU_POPUP_BUTTON::BW3_MENU_POPUP_BUTTON()
{
    get_label().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre));
}

void BW3_MENU_POPUP_BUTTON::get_outer_rectangle(RECTANGLE &out) const
{
    const RECTANGLE own = get_rectangle();
    // Width grows by 2 + 2 and height by 2 + 8. A button at (100, 20) sized 80 by 24 gives (98,
    // 18) sized 84 by 34, so its bottom edge moves from 44 to 52.
    out = RECTANGLE(static_cast<int16_t>(own.left - 2), static_cast<int16_t>(own.top - 2),
                    static_cast<int16_t>(own.width + 4), static_cast<int16_t>(own.height + 10));
}

STATE_IMAGE_SET &BW3_MENU_POPUP_BUTTON::get_default_state_images() const
{
    static STATE_IMAGE_SET &set = bar_look("menubar/popup");
    return set;
}

PERSISTENT *BW3_TITLEBAR_POPUP_BUTTON::CLASS_INFO::create() const
{
    return new BW3_TITLEBAR_POPUP_BUTTON;
}

const PERSISTANT_CLASS_INFO &BW3_TITLEBAR_POPUP_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

STATE_IMAGE_SET &BW3_TITLEBAR_POPUP_BUTTON::get_default_state_images() const
{
    static STATE_IMAGE_SET &set = bar_look("titlebar/popup");
    return set;
}

PERSISTENT *BW3_TAB_STRIP::CLASS_INFO::create() const
{
    return new BW3_TAB_STRIP;
}

const PERSISTANT_CLASS_INFO &BW3_TAB_STRIP::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

STATE_IMAGE_SET &BW3_TAB_STRIP::get_tab_look(bool selected) const
{
    static STATE_IMAGE_SET &plain = bar_look("tab");
    static STATE_IMAGE_SET &chosen = bar_look("tab_selected");
    return selected ? chosen : plain;
}

namespace {

const CLASS_INFO_ENTRY entered_bw3_menu_popup_button(class_entry_kinds::widgets,
                                                     &BW3_MENU_POPUP_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_bw3_titlebar_popup_button(class_entry_kinds::widgets,
                                                         &BW3_TITLEBAR_POPUP_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_bw3_tab_strip(class_entry_kinds::widgets,
                                             &BW3_TAB_STRIP::get_static_class_info);

} // namespace

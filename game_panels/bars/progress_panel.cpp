/*
 * Connects a progress bar in a container to whoever reports progress through the current screen.
 * Once the screen is built the panel publishes its own address as a screen property, and it takes
 * that back when it is killed or destroyed. In between, bar properties set on the panel and calls
 * to step are forwarded to the child bar, which is looked up through a cached child.
 */
#include "game_panels/bars/progress_panel.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/progress_bar.h"

PERSISTENT *PROGRESS_PANEL::CLASS_INFO::create() const
{
    return new PROGRESS_PANEL;
}

const PERSISTANT_CLASS_INFO &PROGRESS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PROGRESS_PANEL::~PROGRESS_PANEL()
{
    withdraw();
}

bool PROGRESS_PANEL::passes_through(uint32_t key)
{
    switch (key) {
    case 0x67617020u: // 'gap '
    case 0x696E7365u: // 'inse'
    case 0x69757064u: // 'iupd'
    case 0x6D617876u: // 'maxv'
    case 0x73746174u: // 'stat'
    case 0x74657874u: // 'text'
    case 0x76616C75u: // 'valu'
        return true;
    default:
        return false;
    }
}

// Only the address is compared and the published pointer is never followed, so it does not matter
// which panel it belongs to.
bool PROGRESS_PANEL::is_published() const
{
    TYPED_VALUE value;
    return SCREEN::get_current_screen_property(panel_key, value) && value.get_type() == TYPED_VALUE::type_pointer &&
           value.get_pointer() == static_cast<const void *>(this);
}

void PROGRESS_PANEL::withdraw()
{
    // The test keeps a late withdrawal from wiping out a successor: if panel B has announced
    // itself over panel A, destroying A leaves B's entry in place.
    if (is_published())
        SCREEN::set_current_screen_property(panel_key, TYPED_VALUE::construct_pointer(nullptr));
}

bool PROGRESS_PANEL::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case disabled_type:
    case enabled_type:
        // draw_tree depends on the enabled state, so a change of that state needs a redraw for the
        // bar to appear or vanish.
        invalidate();
        break;
    case SCREEN::built_type:
        SCREEN::set_current_screen_property(panel_key, TYPED_VALUE::construct_pointer(this));
        break;
    case kill_type:
        withdraw();
        break;
    default:
        break;
    }
    return CONTAINER::handle_event(type, event);
}

bool PROGRESS_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (passes_through(key))
        if (PROGRESS_BAR *shown = bar.get(*this))
            return shown->set_property(key, value);
    return CONTAINER::set_property(key, value);
}

bool PROGRESS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (answer_layout_name(key, "progress panel", value))
        return true;
    if (passes_through(key)) {
        if (PROGRESS_BAR *shown = bar.get(const_cast<PROGRESS_PANEL &>(*this)))
            return shown->get_property(key, value);
        // With no bar to ask, the key still counts as answered and the value stays as the caller
        // passed it; a set in the same situation goes to the container instead.
        return true;
    }
    return CONTAINER::get_property(key, value);
}

void PROGRESS_PANEL::draw_tree(IMAGE_BASE &image)
{
    if (is_enabled())
        CONTAINER::draw_tree(image);
}

void PROGRESS_PANEL::step(int32_t n)
{
    if (PROGRESS_BAR *shown = bar.get(*this))
        shown->step(n);
}

namespace {

const CLASS_INFO_ENTRY entered_progress_panel(class_entry_kinds::widgets,
                                              &PROGRESS_PANEL::get_static_class_info);

} // namespace

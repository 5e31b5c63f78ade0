/*
 * Sets up five small widgets in their constructors and draws the stepped bar. The captain,
 * instruction and selection buttons each return a single image set shared by all buttons of their
 * kind, while each stepped bar owns a set that its layout can change. The two marker buttons share
 * one helper for font, alignment and width. The stepped bar turns its two counts into a row of
 * equal rectangles, drawn with the enabled flag on or off. All five kinds are entered in the
 * widgets list at the foot.
 */
#include "game_panels/buttons/game_buttons.h"

#include "foundation/class_info.h"
#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "screen_framework/skin_manager.h"
#include "widgets/font_spec.h"
#include "widgets/state_image_set.h"

namespace {

// The set is made on the first call and kept for the rest of the run, as the two below are;
// changing it would change every captain button.
STATE_IMAGE_SET &captain_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("tactics/captain"), true, false, true);
    return *set;
}

STATE_IMAGE_SET &instruction_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("tactics/instruction"), true, false, true);
    return *set;
}

STATE_IMAGE_SET &selection_look()
{
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("selection"), true, false, true);
    return *set;
}

// The small text style, centred: the look of the team-selection markers.
void set_marker_text(LABELLED_BUTTON &button, int16_t marker_width)
{
    // The style and alignment go to the label inside the button, the width to the button itself.
    button.get_label().get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::text | FONT_SPEC_FLAGS::small));
    button.get_label().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre));
    // The rectangle is read, altered and written back so that position and height keep their
    // values.
    RECTANGLE r = button.get_rectangle();
    r.width = marker_width;
    button.set_rectangle(r);
}

} // namespace

PERSISTENT *CAPTAIN_BUTTON::CLASS_INFO::create() const
{
    return new CAPTAIN_BUTTON;
}

const PERSISTANT_CLASS_INFO &CAPTAIN_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

CAPTAIN_BUTTON::CAPTAIN_BUTTON()
{
    set_marker_text(*this, 40);
    set_draggable(true);
}

STATE_IMAGE_SET &CAPTAIN_BUTTON::get_default_state_images() const
{
    return captain_look();
}

PERSISTENT *INSTRUCTION_BUTTON::CLASS_INFO::create() const
{
    return new INSTRUCTION_BUTTON;
}

const PERSISTANT_CLASS_INFO &INSTRUCTION_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

INSTRUCTION_BUTTON::INSTRUCTION_BUTTON()
{
    set_marker_text(*this, 25);
    // Sets the stored flag; the is_draggable override in the header answers false whatever a
    // layout later stores.
    set_draggable(false);
}

STATE_IMAGE_SET &INSTRUCTION_BUTTON::get_default_state_images() const
{
    return instruction_look();
}

PERSISTENT *SELECTION_BUTTON::CLASS_INFO::create() const
{
    return new SELECTION_BUTTON;
}

const PERSISTANT_CLASS_INFO &SELECTION_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

SELECTION_BUTTON::SELECTION_BUTTON()
{
    get_label().get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::control | FONT_SPEC_FLAGS::small));
    // Left and vertical centring are separate flags joined here, unlike the markers, which use the
    // single centre flag.
    get_label().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::centre_y));
}

STATE_IMAGE_SET &SELECTION_BUTTON::get_default_state_images() const
{
    return selection_look();
}

PERSISTENT *STANDALONE_LABEL::CLASS_INFO::create() const
{
    return new STANDALONE_LABEL;
}

const PERSISTANT_CLASS_INFO &STANDALONE_LABEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

STANDALONE_LABEL::STANDALONE_LABEL()
{
    // The reference lets the alignment, box and colours be changed in place on this label's look.
    BUTTON_INFO &look = edit_look();
    look.text_alignment = TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre);
    look.box_style = BOX_STYLE_FLAGS(0x50);
    look.background_colour = COLOUR(0xFF000000u);
    look.font.colour = COLOUR(0xFFFFFFFFu);
    RECTANGLE r = get_rectangle();
    r.width = -1;
    // The skin's control height is read once, at construction, so the skin manager must be there
    // before any such label is made. A control height of 20 gives a label 30 high.
    r.height = static_cast<int16_t>(SKIN_MANAGER::get_instance()->get_default_control_height() + 10);
    set_rectangle(r);
}

PERSISTENT *STEPPED_PROGRESSBAR::CLASS_INFO::create() const
{
    return new STEPPED_PROGRESSBAR;
}

const PERSISTANT_CLASS_INFO &STEPPED_PROGRESSBAR::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// Each bar gets its own image set because set_property writes state-image keys into it; with a
// shared set, one layout's images would show in every bar.
STEPPED_PROGRESSBAR::STEPPED_PROGRESSBAR()
    : images(std::make_unique<STATE_IMAGE_SET>(RAW_STRING(), false, false, false))
{
}

// Defined here, where STATE_IMAGE_SET is a complete type, because the unique_ptr must be able to
// delete it.
STEPPED_PROGRESSBAR::~STEPPED_PROGRESSBAR() = default;

void STEPPED_PROGRESSBAR::draw(IMAGE_BASE &image)
{
    // The count is tested before it divides the width: no steps, nothing drawn.
    if (steps < 1)
        return;
    // Comes before the loop so that the images are ready for the first step drawn.
    images->ensure_loaded();
    const RECTANGLE bar = get_rectangle();
    // Whole-number division: a bar 105 wide with 10 steps gets steps of 10, and the last 5 at the
    // right stay undrawn.
    const int16_t step_width = static_cast<int16_t>(bar.width / steps);
    // The bar's other flags reach every step unchanged; only the enabled bit is set or cleared
    // below.
    const uint32_t own_flags = get_flags().get_value();
    // With 10 steps and 5 lit, steps 0 to 4 are lit and 5 to 9 unlit. A lit count above the number
    // of steps lights them all, and nought or less lights none. Lit steps are drawn enabled even
    // when the bar itself is disabled.
    for (int16_t i = 0; i < steps; ++i) {
        const RECTANGLE step(static_cast<int16_t>(bar.left + i * step_width), bar.top, step_width, bar.height);
        const uint32_t flags =
            i < lit ? (own_flags | WIDGET_FLAGS::enabled) : (own_flags & ~static_cast<uint32_t>(WIDGET_FLAGS::enabled));
        images->draw(image, step, flags);
    }
}

bool STEPPED_PROGRESSBAR::set_property(uint32_t key, const TYPED_VALUE &value)
{
    bool changed = false;
    // A state-image key that the set does not accept falls through to the tests below and then to
    // the base class.
    if (STATE_IMAGE_SET::is_state_image_property(key) && images->set_property(key, value, changed)) {
        // The set reports whether the value made a difference, which saves a redraw when it did
        // not.
        if (changed)
            invalidate();
        return true;
    }
    // Both counts share this branch: the conditional picks the member to assign to. Neither is
    // checked against the other, since draw copes with any pair.
    if (key == steps_key || key == lit_key) {
        (key == steps_key ? steps : lit) = value.get_short();
        invalidate();
        return true;
    }
    return BASIC_BUTTON::set_property(key, value);
}

bool STEPPED_PROGRESSBAR::get_property(uint32_t key, TYPED_VALUE &value) const
{
    // Asks in the same order as set_property, so a key is read from the place that stored it.
    if (STATE_IMAGE_SET::is_state_image_property(key) && images->get_property(key, value))
        return true;
    if (key == steps_key || key == lit_key) {
        value = TYPED_VALUE::construct_short(key == steps_key ? steps : lit);
        return true;
    }
    return BASIC_BUTTON::get_property(key, value);
}

namespace {

// As namespace-scope constants these are constructed during static initialisation, with no call
// needed from elsewhere; a new widget kind in this file needs its own entry.
const CLASS_INFO_ENTRY entered_captain_button(class_entry_kinds::widgets,
                                              &CAPTAIN_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_instruction_button(class_entry_kinds::widgets,
                                                  &INSTRUCTION_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_selection_button(class_entry_kinds::widgets,
                                                &SELECTION_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_standalone_label(class_entry_kinds::widgets,
                                                &STANDALONE_LABEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_stepped_progressbar(class_entry_kinds::widgets,
                                                   &STEPPED_PROGRESSBAR::get_static_class_info);

} // namespace

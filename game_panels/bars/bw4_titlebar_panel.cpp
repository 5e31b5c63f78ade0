/*
 * Keeps the title bar in step with the current screen. An update event reaches handle_event, which
 * passes it to update_from_screen, and that carries the values the update covers into the child
 * widgets, showing, hiding, resizing or tinting as it goes. Texts, date and related items are read
 * through SCREEN_UPDATE, while the hiding flag and the colours are asked of the current screen. A
 * child that the layout doesn't have is passed over, so a layout may leave some out.
 */
#include "game_panels/bars/bw4_titlebar_panel.h"

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

namespace {

constexpr uint32_t also_key = 0x616C736Fu;      // 'also'
constexpr uint32_t title_key = 0x7469746Cu;     // 'titl'
constexpr uint32_t subtitle_key = 0x73756274u;  // 'subt'
constexpr uint32_t user_key = 0x75736572u;      // 'user'
constexpr uint32_t team_key = 0x7465616Du;      // 'team'
constexpr uint32_t date_key = 0x64617465u;      // 'date'
constexpr uint32_t hide_bar_key = 0x6D747462u;  // 'mttb'
constexpr uint32_t text_colour_key = 0x74636F6Cu; // 'tcol'
constexpr uint32_t outline_key = 0x6F636F6Cu;   // 'ocol'
constexpr uint32_t background_key = 0x62636F6Cu; // 'bcol'
constexpr uint32_t uses_colours_key = 0x75736574u; // 'uset'
constexpr uint32_t tint_key = 0x72746872u;      // 'rthr'
constexpr uint32_t tint_colour_key = 0x72636C72u; // 'rclr'
// Goes out under 'rthr' when the screen names a background colour; without one 0 goes out, and no
// colour with it.
constexpr uint16_t title_tint = 68;

void set_value(WIDGET *widget, const TYPED_VALUE &value)
{
    if (widget)
        widget->set_property(CONTAINER::value_key, value);
}

} // namespace

PERSISTENT *BW4_TITLEBAR_PANEL::CLASS_INFO::create() const
{
    return new BW4_TITLEBAR_PANEL;
}

const PERSISTANT_CLASS_INFO &BW4_TITLEBAR_PANEL::get_static_class_info()
{
    // Made on the first call and never deleted, so the reference stays good until the program
    // ends, whatever the order in which static objects come and go.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

BW4_TITLEBAR_PANEL::BW4_TITLEBAR_PANEL()
{
    register_for_updates();
}

bool BW4_TITLEBAR_PANEL::handle_event(uint32_t type, EVENT &event)
{
    // The base class doesn't see this event: update_from_screen answers true on every path.
    if (type == update_type)
        return update_from_screen(event);
    return CONTAINER::handle_event(type, event);
}

bool BW4_TITLEBAR_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (answer_layout_name(key, "bw4 title bar", value))
        return true;
    // The top stays and only the height changes: a bar 60 high with a 'chei' of 48 answers 48 from
    // the same top. The info bar moves its top instead, to keep its bottom edge.
    if (key == area_key) {
        RECTANGLE area = get_rectangle();
        TYPED_VALUE height;
        if (CONTAINER::get_property(contents_height_key, height) && height.get_type() != TYPED_VALUE::type_nothing)
            area.height = height.get_short();
        value = TYPED_VALUE::construct_rectangle(area);
        return true;
    }
    return CONTAINER::get_property(key, value);
}

void BW4_TITLEBAR_PANEL::colour_texts(uint32_t key, const COLOUR &colour, int count)
{
    // The order gives count its meaning: 2 reaches the title and subtitle alone, 5 all of them. A
    // text moved here changes which ones lose their outline.
    WIDGET *texts[] = {section.get(*this), subtitle.get(*this), user.get(*this), team.get(*this), date.get(*this)};
    for (int i = 0; i < count && i < 5; ++i)
        if (texts[i] && texts[i]->get_bool_property(uses_colours_key))
            texts[i]->set_property(key, TYPED_VALUE::construct_colour(colour));
}

bool BW4_TITLEBAR_PANEL::update_from_screen(const EVENT &event)
{
    const SCREEN_UPDATE update(event);
    TYPED_VALUE value;
    bool present = false;
    // A wanted key without a value still enters this branch, with present false, so that the list
    // of the screen before is hidden.
    if (WIDGET *related = also.get(*this); related && update.read_wanted(also_key, value, present)) {
        const auto *items = present && value.get_type() == TYPED_VALUE::type_pointer
                                ? static_cast<const MENU_ITEM_SOURCE *>(value.get_pointer())
                                : nullptr;
        // Unlike the info bar's, the title bar's list shows only with something in it.
        if (items && items->count_items() > 0) {
            related->set_property(MENU_ITEM::items_key, value);
            related->show();
        } else {
            related->hide();
        }
    }
    // When read answers false the title keeps its last text; the manager and team below work the
    // same way.
    if (section.get(*this) && update.read(title_key, value))
        set_value(section.get(*this), value);
    if (WIDGET *below = subtitle.get(*this); below && update.read_wanted(subtitle_key, value, present)) {
        // Starts empty, so a screen without a subtitle and one with an empty subtitle both end in
        // the branch without the box.
        RAW_STRING text;
        if (present)
            text.assign_value(value);
        WIDGET *box = subtitle_box.get(*this);
        TYPED_VALUE height;
        if (!text.is_empty()) {
            below->set_property(value_key, TYPED_VALUE::construct_string(text));
            if (box)
                box->show();
            get_property(height_with_subtitle_key, height);
        } else {
            if (box)
                box->hide();
            get_property(height_without_key, height);
        }
        // A layout that gives no height for this case leaves the bar as high as it was.
        if (height.get_type() != TYPED_VALUE::type_nothing) {
            set_property(height_key, TYPED_VALUE::construct_short(height.get_short()));
            request_layout();
        }
    }
    if (user.get(*this) && update.read(user_key, value))
        set_value(user.get(*this), value);
    if (team.get(*this) && update.read(team_key, value))
        set_value(team.get(*this), value);
    if (WIDGET *shown = date.get(*this); shown && update.read_wanted(date_key, value, present)) {
        WIDGET *box = date_box.get(*this);
        // Without a date the child keeps its last value, and its box is hidden below.
        if (present)
            shown->set_property(value_key, value);
        // Nought is the date while no game is open: no box drawn round no date.
        if (box && present && value.get_unsigned_long() != 0)
            box->show();
        else if (box)
            box->hide();
    }
    // A missing 'mttb' counts as 0 and shows the bar, which brings it back after a screen that hid
    // it.
    if (update.wants(hide_bar_key)) {
        if (SCREEN::get_current_screen_property(hide_bar_key, value) && value.get_long() != 0)
            hide();
        else
            show();
    }
    const SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    const COLOUR skin_text = skin.get_text_style(SKIN_MANAGER::text_style).colour;
    // The two colours are weighed together, so a change to either works out both again.
    if (update.wants(text_colour_key) || update.wants(outline_key)) {
        const COLOUR ink =
            SCREEN::get_current_screen_property(text_colour_key, value) ? value.get_colour() : skin_text;
        const COLOUR outline =
            SCREEN::get_current_screen_property(outline_key, value) ? value.get_colour() : skin_text;
        // The title reads plain on the bar, with no outline round it: in the screen's ink
        // when that stands out from the bar, else in its outline colour when that does,
        // else in the ink's nearest shade that reads (a club in white and black has its
        // title in black, where white letters needed a heavy black edge).
        const COLOUR ground = skin.get_background_colour();
        // An outline with alpha 0 is transparent and can't serve as ink, hence the alpha test
        // before its contrast is measured.
        COLOUR plain = ink;
        if (COLOUR::contrast(ink, ground) < COLOUR::legible_contrast)
            plain = outline.get_alpha() != 0 && COLOUR::contrast(outline, ground) >= COLOUR::legible_contrast
                        ? outline
                        : COLOUR::legible_on(ink, ground);
        colour_texts(WIDGET::colour_key, plain, 5);
        // Only the title and subtitle lose their outline; the manager, team and date keep theirs.
        colour_texts(outline_key, COLOUR(0u), 2);
    }
    if (update.wants(background_key)) {
        uint16_t tint = 0;
        COLOUR colour;
        if (SCREEN::get_current_screen_property(background_key, value)) {
            colour = value.get_colour();
            tint = title_tint;
        }
        // The info bar tints its backdrop when this mode is 0, so the mode decides which of the
        // two bars takes the screen's colour.
        if (SKIN_MANAGER::get_instance()->get_menu_bar_colour_mode() != 0) {
            for (WIDGET *backdrop : {picture.get(*this), second_picture.get(*this)}) {
                if (!backdrop)
                    continue;
                // Sent even when 0, to clear the tint that an earlier screen left; the colour is
                // skipped then, as none was read.
                backdrop->set_property(tint_key, TYPED_VALUE::construct_unsigned_short(tint));
                if (tint != 0)
                    backdrop->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(colour));
            }
            // The related items take the tint's colour under 'rclr', not under the widget's own
            // colour key as the backdrops do.
            if (WIDGET *related = also.get(*this)) {
                related->set_property(tint_key, TYPED_VALUE::construct_unsigned_short(tint));
                if (tint != 0)
                    related->set_property(tint_colour_key, TYPED_VALUE::construct_colour(colour));
            }
        }
    }
    return true;
}

namespace {

// Hands over the function, not its result, so this entry doesn't itself create the class info.
const CLASS_INFO_ENTRY entered_bw4_titlebar_panel(class_entry_kinds::widgets,
                                                  &BW4_TITLEBAR_PANEL::get_static_class_info);

} // namespace

/*
 * Lays three zones over a pitch, each a box holding a percentage label and a possession bar, with
 * dashed lines between them. The constructor builds the children from the table of id pairs, and
 * set_property uses the same table to route values to them by id. When the pitch area changes, the
 * zones' box is given the new rectangle and a layout is requested, so the zones follow the pitch.
 */
#include "game_panels/buttons/pitch_action_zones.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/text_template.h"
#include "foundation/typed_value.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/label.h"
#include "widgets/layout_flags.h"
#include "widgets/line.h"
#include "widgets/progress_bar.h"
#include "widgets/stick_to_sides_attachment.h"

namespace {

constexpr uint32_t style_key = 0x73706563u; // the font record's style flags
constexpr uint32_t yellow = 0xFFFFF000u;

struct ZONE
{
    uint32_t label_id;
    uint32_t bar_id;
};

// The order matters: the constructor creates the zones in this order, and the arrangement places
// them from the left.
constexpr ZONE zone_ids[] = {
    {PITCH_ACTION_ZONES::defence_label_id, PITCH_ACTION_ZONES::defence_bar_id},
    {PITCH_ACTION_ZONES::middle_label_id, PITCH_ACTION_ZONES::middle_bar_id},
    {PITCH_ACTION_ZONES::attack_label_id, PITCH_ACTION_ZONES::attack_bar_id},
};

// With for_each_child the widget's children are held to the sides, else the widget itself.
void stick(WIDGET &widget, uint32_t sides, bool for_each_child)
{
    widget.attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(sides), for_each_child, 4), true);
}

} // namespace

PERSISTENT *PITCH_ACTION_ZONES::CLASS_INFO::create() const
{
    return new PITCH_ACTION_ZONES;
}

const PERSISTANT_CLASS_INFO &PITCH_ACTION_ZONES::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PITCH_ACTION_ZONES::PITCH_ACTION_ZONES()
{
    // This goes through the class's own set_property, which finds no match among the zone ids and
    // passes the key to the pitch. No zones need to exist yet.
    set_property(line_colour_key, TYPED_VALUE::construct_colour(COLOUR(0xFF6E963Cu)));
    zones = static_cast<GROUP_BOX *>(create_child(GROUP_BOX::class_code, nullptr));
    if (!zones)
        return;
    auto *arrange = new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::left), 4, 4);
    // Five sizes for the five children in creation order: zone, line, zone, line, zone. The two
    // entries of 1 match the width given to the lines, so adding a zone means extending this text
    // as well as the table.
    arrange->set_property(ARRANGE_LINE_ATTACHMENT::sizes_key, TYPED_VALUE::construct_text("-1, 1, -1, 1, -1"));
    zones->attach(arrange, true);
    // The zones and the lines between them run the pitch's whole width across.
    stick(*zones, LAYOUT_FLAGS::top | LAYOUT_FLAGS::bottom, true);

    bool first = true;
    for (const ZONE &ids : zone_ids) {
        // A line goes before each zone except the first, which gives two lines for three zones.
        if (!first) {
            PROPERTY_LIST line;
            line.set_value(LINE::colour_key, TYPED_VALUE::construct_colour(COLOUR(yellow)));
            line.set_value(LINE::width_key, TYPED_VALUE::construct_long(1));
            line.set_value(LINE::dashed_key, TYPED_VALUE::construct_bool(true));
            if (!zones->create_child(LINE::class_code, &line))
                return;
        }
        first = false;
        auto *zone = static_cast<GROUP_BOX *>(zones->create_child(GROUP_BOX::class_code, nullptr));
        if (!zone)
            return;
        stick(*zone, LAYOUT_FLAGS::left | LAYOUT_FLAGS::right, true);

        PROPERTY_LIST label;
        label.set_value(id_key, TYPED_VALUE::construct_unsigned_long(ids.label_id));
        label.set_value(LABEL::text_key, TYPED_VALUE::construct_string(RAW_STRING("50%")));
        label.set_value(style_key, TYPED_VALUE::construct_unsigned_long(0x104));
        label.set_value(LINE::colour_key, TYPED_VALUE::construct_colour(COLOUR(yellow)));
        label.set_value(LABEL::alignment_key, TYPED_VALUE::construct_long(3));
        WIDGET *text = zone->create_child(LABEL::class_code, &label);
        if (!text)
            return;
        // The label is held at top and bottom, whereas the bar below is held at the bottom only
        // and so keeps its height of 30.
        stick(*text, LAYOUT_FLAGS::top | LAYOUT_FLAGS::bottom, false);

        PROPERTY_LIST bar;
        bar.set_value(id_key, TYPED_VALUE::construct_unsigned_long(ids.bar_id));
        bar.set_value(height_key, TYPED_VALUE::construct_long(30));
        bar.set_value(PROGRESS_BAR::maximum_key, TYPED_VALUE::construct_long(100));
        WIDGET *possession = zone->create_child(POSSESSION_BAR::class_code, &bar);
        if (!possession)
            return;
        stick(*possession, LAYOUT_FLAGS::bottom, false);
    }
}

bool PITCH_ACTION_ZONES::set_property(uint32_t key, const TYPED_VALUE &value)
{
    // The colours go to all three bars and stop here; the pitch does not receive them.
    if (key == POSSESSION_BAR::home_colour_key || key == POSSESSION_BAR::away_colour_key) {
        for (const ZONE &ids : zone_ids)
            set_child_property(ids.bar_id, key, value);
        return true;
    }
    for (const ZONE &ids : zone_ids) {
        if (key == ids.label_id) {
            // The number is put into the translated template, so 62 reads "62%" where the
            // translation keeps the template's form. The label receives finished text, not the
            // number.
            RAW_STRING text;
            text.translate("<%number#1>%", 0);
            text.insert_number(1, value.get_long());
            set_child_value(ids.label_id, TYPED_VALUE::construct_string(text));
            return true;
        }
        // The bar takes the value unchanged, to be measured against the maximum of 100 set when it
        // was built.
        if (key == ids.bar_id) {
            set_child_value(ids.bar_id, value);
            return true;
        }
    }
    return PITCH_WITH_PLAYERS::set_property(key, value);
}

void PITCH_ACTION_ZONES::pitch_area_changed(const RECTANGLE &area)
{
    // zones is null until the constructor has made the box, and stays null if that fails, so an
    // area change may arrive with nothing to place.
    if (!zones)
        return;
    zones->set_rectangle(area);
    request_layout();
}

namespace {

const CLASS_INFO_ENTRY entered_pitch_action_zones(class_entry_kinds::widgets,
                                                  &PITCH_ACTION_ZONES::get_static_class_info);

} // namespace

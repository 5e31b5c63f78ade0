/*
 * Holds one picture or box for each of four widget states, picks one by the widget's flags and
 * draws it or answers its sizes, borders and properties. Pictures are read from the set's name on
 * first use, through ensure_loaded; unload drops them, so the next use reads them again. Changes
 * of name or recolouring go through unload for that reason. The sets also link themselves into one
 * list, which lets a single call unload or reload them all.
 */
#include "widgets/state_image_set.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "widgets/widget_flags.h"

namespace {

// Packs four characters into a number, the first one highest: "fixw" gives 0x66697877. The array
// size of 5, four characters and the closing zero, makes a literal of another length fail to
// compile. The casts to uint8_t keep a negative char from spreading its sign over the other bytes.
constexpr uint32_t key(const char (&text)[5])
{
    return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
           (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
}

// Plain pointers, so that sets built and destroyed as static objects of other units
// never meet a list that is not there yet or already gone.
STATE_IMAGE_SET *list_head = nullptr;
STATE_IMAGE_SET *list_tail = nullptr;

RAW_STRING with_suffix(const RAW_STRING &name, const char *suffix)
{
    RAW_STRING full(name);
    full.append_text(suffix);
    return full;
}

} // namespace

// Joins the list at its end and reads no picture yet, so a set can be built before there is a skin
// to read from.
STATE_IMAGE_SET::STATE_IMAGE_SET(const RAW_STRING &name, bool use_over, bool fixed_width, bool fixed_height)
    : name(name), use_over(use_over), fixed_width(fixed_width), fixed_height(fixed_height)
{
    previous = list_tail;
    if (list_tail)
        list_tail->next = this;
    else
        list_head = this;
    list_tail = this;
}

// Draws its states as boxes. No name is passed on, so ensure_loaded has no pictures to look for,
// and unload puts these boxes back after clearing.
STATE_IMAGE_SET::STATE_IMAGE_SET(uint32_t normal_style, uint32_t clicked_style, uint32_t disabled_style,
                                 uint32_t over_style)
    : STATE_IMAGE_SET(RAW_STRING(), true, false, false)
{
    images[normal].set_box(BOX_STYLE_FLAGS(normal_style), colour_black, 1.0);
    images[clicked].set_box(BOX_STYLE_FLAGS(clicked_style), colour_black, 1.0);
    images[disabled].set_box(BOX_STYLE_FLAGS(disabled_style), colour_black, 1.0);
    images[over].set_box(BOX_STYLE_FLAGS(over_style), colour_black, 1.0);
}

// Takes the set out of the list, so that the walks at the end of the file meet only living sets. A
// missing neighbour means this set was the head or the tail, and that pointer moves instead.
STATE_IMAGE_SET::~STATE_IMAGE_SET()
{
    if (previous)
        previous->next = next;
    else
        list_head = next;
    if (next)
        next->previous = previous;
    else
        list_tail = previous;
}

// Fills the states that are still empty and does nothing once loaded is set.
void STATE_IMAGE_SET::ensure_loaded()
{
    if (loaded)
        return;
    if (name.get_length() > 0) {
        const struct
        {
            STATE state;
            const char *suffix;
        } order[] = {{disabled, "_disabled"}, {normal, ""}, {clicked, "_clicked"}, {over, "_over"}};
        for (const auto &o : order) {
            if (o.state == over && !use_over)
                continue;
            COMPOSITE_IMAGE &image = images[o.state];
            // A state that already has a box or a picture keeps it; the name supplies only the
            // rest.
            if (image.mode != COMPOSITE_IMAGE::nothing)
                continue;
            image.load(with_suffix(name, o.suffix));
            // Recolouring works on the freshly read picture, and a threshold of 0 leaves it out. A
            // new colour or threshold therefore takes effect only after an unload.
            if (recolour_threshold != 0)
                image.recolour(recolour_colour, recolour_threshold);
        }
    }
    // Set whatever the loads found, so a missing picture is not looked for again at every draw,
    // only after the next unload.
    loaded = true;
}

void STATE_IMAGE_SET::unload()
{
    // A box set by code is no picture of the skin: it keeps its style through a change of
    // skin, or the sets drawn without pictures would lose their looks. A box the skin's
    // description made is read again like its pictures.
    for (COMPOSITE_IMAGE &image : images) {
        // Must be decided before clear, which drops the mode. The style, colour and opacity are
        // read after it, so clear has to leave those three as they are.
        const bool box = image.mode == COMPOSITE_IMAGE::box && !image.is_from_skin();
        image.clear();
        if (box)
            image.set_box(image.box_style, image.colour, image.opacity);
    }
    loaded = false;
}

// The order of the tests is the precedence: disabled wins over pressed and pressed over
// mouse-over, so a button held down under the pointer shows its clicked picture. A set without a
// mouse-over picture shows the normal one.
COMPOSITE_IMAGE &STATE_IMAGE_SET::image_for(uint32_t flags)
{
    ensure_loaded();
    if (!(flags & WIDGET_FLAGS::enabled))
        return images[disabled];
    if (flags & WIDGET_FLAGS::pressed)
        return images[clicked];
    if ((flags & WIDGET_FLAGS::mouse_over) && use_over)
        return images[over];
    return images[normal];
}

void STATE_IMAGE_SET::draw(IMAGE_BASE &image, const RECTANGLE &rectangle, uint32_t flags)
{
    image_for(flags).draw(image, rectangle);
}

int16_t STATE_IMAGE_SET::get_width(uint32_t flags)
{
    return image_for(flags).natural_size().width;
}

int16_t STATE_IMAGE_SET::get_height(uint32_t flags)
{
    return image_for(flags).natural_size().height;
}

int16_t STATE_IMAGE_SET::preferred_width(uint32_t flags)
{
    return image_for(flags).preferred_width();
}

int16_t STATE_IMAGE_SET::preferred_height(uint32_t flags)
{
    return image_for(flags).preferred_height();
}

bool STATE_IMAGE_SET::get_image_property(uint32_t flags, uint32_t property, TYPED_VALUE &value)
{
    COMPOSITE_IMAGE &image = image_for(flags);
    if (image.get_property(property, value))
        return true;
    // A state's picture needs to carry only the properties in which it differs; the normal picture
    // answers for the others. When the normal picture was the one asked, it is not asked twice.
    return &image != &images[normal] && images[normal].get_property(property, value);
}

// Works the borders out on the first request and stores them in the image, so later calls do no
// lookups. Each side falls back by itself: a clicked picture that gives only its top border takes
// the other three from the normal one, and a side that neither gives is 0.
const COMPOSITE_IMAGE::BORDERS &STATE_IMAGE_SET::get_borders(uint32_t flags)
{
    COMPOSITE_IMAGE &image = image_for(flags);
    if (!image.get_borders()) {
        int16_t sides[4] = {};
        const uint32_t keys[4] = {key("brdl"), key("brdt"), key("brdr"), key("brdb")};
        for (int32_t i = 0; i < 4; ++i) {
            TYPED_VALUE value;
            if (get_image_property(flags, keys[i], value))
                sides[i] = value.get_short();
        }
        image.set_borders(sides[0], sides[1], sides[2], sides[3]);
    }
    return *image.get_borders();
}

// Overwrites only the fixed dimensions and leaves the other as the caller set it. False means that
// the rectangle was not touched.
bool STATE_IMAGE_SET::get_preferred_size(RECTANGLE &rectangle, uint32_t flags)
{
    if (!fixed_width && !fixed_height)
        return false;
    const COMPOSITE_IMAGE::BORDERS &borders = get_borders(flags);
    if (fixed_height)
        rectangle.height = borders.height;
    if (fixed_width)
        rectangle.width = borders.width;
    return true;
}

// Goes from the outer rectangle to the client area or back. With neither dimension fixed and
// borders of 4 at the left and 6 at the right, left 10 and width 100 become 14 and 90 inwards, and
// outwards 14 and 90 become 10 and 100.
void STATE_IMAGE_SET::get_client_rectangle(RECTANGLE &rectangle, uint32_t flags, bool inwards)
{
    get_preferred_size(rectangle, flags);
    const COMPOSITE_IMAGE::BORDERS &b = get_borders(flags);
    const int32_t sign = inwards ? 1 : -1;
    rectangle.left = int16_t(rectangle.left + sign * b.left);
    rectangle.top = int16_t(rectangle.top + sign * b.top);
    rectangle.width = int16_t(rectangle.width - sign * (b.left + b.right));
    rectangle.height = int16_t(rectangle.height - sign * (b.top + b.bottom));
}

void STATE_IMAGE_SET::set_caching(bool on)
{
    images[normal].set_cached(on);
    images[clicked].set_cached(on);
    images[disabled].set_cached(on);
    if (use_over)
        images[over].set_cached(on);
}

bool STATE_IMAGE_SET::is_state_image_property(uint32_t property)
{
    for (uint32_t k : {key("aprn"), key("bcol"), key("btrn"), key("bsty"), key("fixh"), key("fixw"), key("cprp"),
                       key("dprp"), key("imod"), key("nprp"), key("lsty"), key("oprp"), key("urol")})
        if (property == k)
            return true;
    return false;
}

// The answer tells whether the property is one the set knows, not whether it changed anything. The
// changed flag is only ever raised, so the caller has to clear it first and may gather several
// calls in one flag.
bool STATE_IMAGE_SET::set_property(uint32_t property, const TYPED_VALUE &value, bool &changed)
{
    COMPOSITE_IMAGE &base = normal_image();
    // Answers true even for an equal value, so the branches below can return its result directly.
    auto take_bool = [&](bool &field) {
        const bool read = value.get_bool();
        if (read != field) {
            field = read;
            changed = true;
        }
        return true;
    };
    if (property == key("aprn")) {
        if (value.get_type() == TYPED_VALUE::type_property_list) {
            const PROPERTY_LIST &list = value.get_property_list();
            // Comes before the new properties are set, as it would clear them again afterwards.
            // The name stays, so ensure_loaded may still fill states that the list leaves empty.
            unload();
            // A list without this key is itself the description of the normal state; the other
            // states are read from their own keys in either case.
            const uint32_t normal_key = key("nprp");
            if (list.has_property(normal_key))
                images[normal].set_properties(list.get_value(normal_key).get_property_list());
            else
                images[normal].set_properties(list);
            const struct
            {
                STATE state;
                uint32_t k;
            } others[] = {{over, key("oprp")}, {clicked, key("cprp")}, {disabled, key("dprp")}};
            for (const auto &o : others)
                if (list.has_property(o.k))
                    images[o.state].set_properties(list.get_value(o.k).get_property_list());
            changed = true;
        } else {
            const RAW_STRING text = value.get_string();
            // The same name again is no change, which spares reading the pictures anew.
            if (!text.equals(name)) {
                unload();
                name = text;
                changed = true;
            }
        }
        return true;
    }
    if (property == key("bcol")) {
        const COLOUR read = value.get_colour();
        // Colour, style and opacity are set together through set_box, so this branch and the two
        // like it replace one and pass on the other two as they stand.
        if (read != base.colour) {
            base.set_box(base.box_style, read, base.opacity);
            changed = true;
        }
        return true;
    }
    if (property == key("bsty")) {
        BOX_STYLE_FLAGS read;
        read.set_value(value);
        if (read.get_value() != base.box_style.get_value()) {
            base.set_box(read, base.colour, base.opacity);
            changed = true;
        }
        return true;
    }
    if (property == key("btrn")) {
        const double read = value.get_double();
        if (read != base.opacity) {
            base.set_box(base.box_style, base.colour, read);
            changed = true;
        }
        return true;
    }
    if (property == key("lsty")) {
        TEXT_ALIGN_FLAGS read;
        read.set_value(value);
        if (read.get_value() != base.line_style.get_value()) {
            base.line_style = read;
            changed = true;
        }
        return true;
    }
    if (property == key("imod")) {
        const int32_t read = value.get_long();
        if (read != base.mode) {
            base.mode = read;
            changed = true;
        }
        return true;
    }
    if (property == key("fixw"))
        return take_bool(fixed_width);
    if (property == key("fixh"))
        return take_bool(fixed_height);
    if (property == key("urol"))
        return take_bool(use_over);
    if (property == key("rclr")) {
        const COLOUR read = value.get_colour();
        if (read != recolour_colour) {
            // The loaded pictures carry the old colour, so they are dropped and the next use
            // recolours fresh ones.
            unload();
            recolour_colour = read;
            changed = true;
        }
        return true;
    }
    if (property == key("rthr")) {
        const uint8_t read = value.get_unsigned_char();
        if (read != recolour_threshold) {
            unload();
            recolour_threshold = read;
            changed = true;
        }
        return true;
    }
    return false;
}

bool STATE_IMAGE_SET::get_property(uint32_t property, TYPED_VALUE &value)
{
    if (property == key("aprn")) {
        // Answers the set itself, not the name or list that set_property takes under this key; the
        // pointer is good only as long as the set lives.
        value = TYPED_VALUE::construct_pointer(this);
    } else if (property == key("bcol")) {
        value = TYPED_VALUE::construct_colour(normal_image().colour);
    } else if (property == key("fixw")) {
        value = TYPED_VALUE::construct_bool(fixed_width);
    } else if (property == key("fixh")) {
        value = TYPED_VALUE::construct_bool(fixed_height);
    } else if (property == key("urol")) {
        value = TYPED_VALUE::construct_bool(use_over);
    } else if (property == key("rclr")) {
        value = TYPED_VALUE::construct_colour(recolour_colour);
    } else if (property == key("rthr")) {
        value = TYPED_VALUE::construct_unsigned_char(recolour_threshold);
    } else {
        return false;
    }
    return true;
}

// Two walks, so that every set has let go of its old pictures before the first new one is read.
// The pictures are read here and not at the next draw.
void reload_all_state_images()
{
    for (STATE_IMAGE_SET *set = list_head; set; set = set->next)
        set->unload();
    for (STATE_IMAGE_SET *set = list_head; set; set = set->next)
        set->ensure_loaded();
}

// Leaves the sets empty but usable: each reads its pictures again when it is next asked for one.
void unload_all_state_images()
{
    for (STATE_IMAGE_SET *set = list_head; set; set = set->next)
        set->unload();
}

/*
 * Boxes that hold other widgets: plain, titled, collapsable and with a bare subtitle. Each turns
 * its whole rectangle into a client rectangle for the children and back, and the two directions
 * must stay exact inverses, because layout goes through both. The first three build on each other:
 * PLAIN_BOX draws a look, TITLED_BOX adds an etched frame broken by a title whose links react to
 * the mouse, and COLLAPSABLE_BOX adds a toggle that folds it down to its title. SUBSECTION_BOX
 * uses no look and measures from its title font alone.
 */
#include "widgets/boxes.h"

#include "foundation/class_info.h"
#include "foundation/event_codes.h"
#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/skin_manager.h"
#include "widgets/basic_button.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/state_image_set.h"

#include <algorithm>

namespace {

constexpr uint32_t double_click_event_key = 0x64636C65u; // 'dcle'
constexpr uint32_t items_key = 0x69746D73u;         // 'itms'
constexpr uint32_t target_first_key = 0x65767466u;  // 'evtf'
constexpr uint32_t selection_key = 0x736C6374u;     // 'slct'
constexpr uint32_t object_key = 0x6F626A74u;        // 'objt'
constexpr uint32_t subtitle_style = FONT_SPEC_FLAGS::title | FONT_SPEC_FLAGS::small;
constexpr uint32_t subtitle_colour = 0xFFFFF000u;

// Shared by every collapsable box, made once and kept to the end of the run.
STATE_IMAGE_SET &toggle_look(bool collapsed)
{
    static STATE_IMAGE_SET *open = new STATE_IMAGE_SET(RAW_STRING("toggle/open"), true, false, true);
    static STATE_IMAGE_SET *closed = new STATE_IMAGE_SET(RAW_STRING("toggle/closed"), true, false, true);
    return collapsed ? *closed : *open;
}

bool holds(const RECTANGLE &r, POINT p)
{
    // The right and bottom edges lie outside: a left of 10 with a width of 5 holds columns 10 to
    // 14, and an empty rectangle holds no point.
    return p.x >= r.left && p.y >= r.top && p.x < r.left + r.width && p.y < r.top + r.height;
}

} // namespace

PERSISTENT *GROUP_BOX::CLASS_INFO::create() const
{
    return new GROUP_BOX;
}

const PERSISTANT_CLASS_INFO &GROUP_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *PLAIN_BOX::CLASS_INFO::create() const
{
    return new PLAIN_BOX;
}

const PERSISTANT_CLASS_INFO &PLAIN_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PLAIN_BOX::PLAIN_BOX() = default;

PLAIN_BOX::~PLAIN_BOX() = default;

STATE_IMAGE_SET &PLAIN_BOX::default_look() const
{
    // The skin is asked at each call and its look is not stored in the box, so a box without a
    // look of its own uses whatever the skin manager returns now.
    if (STATE_IMAGE_SET *skin = SKIN_MANAGER::get_instance()->plain_look())
        return *skin;
    // Before the first skin is loaded.
    static STATE_IMAGE_SET *early = new STATE_IMAGE_SET(RAW_STRING("boxes/plain"), false, false, false);
    return *early;
}

STATE_IMAGE_SET &PLAIN_BOX::get_look() const
{
    // default_look is virtual, so a derived box changes its shared look there and keeps the rule
    // that its own look comes first. Loading is ensured here, so callers can use the result at
    // once.
    STATE_IMAGE_SET &look = own_look ? *own_look : default_look();
    look.ensure_loaded();
    return look;
}

void PLAIN_BOX::draw(IMAGE_BASE &image)
{
    get_look().draw(image, get_rectangle(), get_flags().get_value());
}

void PLAIN_BOX::get_client_rectangle(RECTANGLE &out) const
{
    out = get_rectangle();
    // The last argument gives the direction: true takes the whole rectangle in to the client area,
    // false in set_client_rectangle takes the client area out to the whole.
    get_look().get_client_rectangle(out, get_flags().get_value(), true);
}

void PLAIN_BOX::set_client_rectangle(const RECTANGLE &rectangle)
{
    RECTANGLE whole = rectangle;
    get_look().get_client_rectangle(whole, get_flags().get_value(), false);
    GROUP_BOX::set_client_rectangle(whole);
}

bool PLAIN_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    // 'file' names the panel layout the box is filled from at 'new ', never its look.
    if (key == file_key)
        return GROUP_BOX::set_property(key, value);
    // The first state-image key moves the box from the shared look to one of its own, which it
    // then keeps. Other keys do not create one.
    if (STATE_IMAGE_SET::is_state_image_property(key) && !own_look)
        own_look = std::make_unique<STATE_IMAGE_SET>(RAW_STRING(), false, false, false);
    // Only a box's own look takes keys: the shared one belongs to every box.
    if (own_look) {
        bool changed = false;
        // A key the look knows is answered true even when the value is the same as before; just a
        // real change costs a redraw.
        if (get_look().set_property(key, value, changed)) {
            if (changed)
                invalidate();
            return true;
        }
    }
    return GROUP_BOX::set_property(key, value);
}

bool PLAIN_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key)
        return GROUP_BOX::get_property(key, value);
    // Unlike setting, reading also asks the shared look, so a box without its own look reports the
    // skin's values.
    if (get_look().get_property(key, value))
        return true;
    return GROUP_BOX::get_property(key, value);
}

PERSISTENT *TITLED_BOX::CLASS_INFO::create() const
{
    return new TITLED_BOX;
}

const PERSISTANT_CLASS_INFO &TITLED_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TITLED_BOX::TITLED_BOX()
{
    add_flags(WIDGET_FLAGS::context_menu | WIDGET_FLAGS::mouse_sensitive);
    title.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::left));
    bool changed = false;
    title.set_property(0x6D6C7469u /* 'mlti' */, TYPED_VALUE::construct_bool(false), changed);
    title.get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::title | FONT_SPEC_FLAGS::small));
    // This is the skin's colour at the time the box is made; a font colour set later as a property
    // goes to the title and replaces it.
    title.get_font().colour = SKIN_MANAGER::get_instance()->get_selection_colour();
    title.set_shortens_to_box(true);
}

// The clicks and the context menu do not look up the position themselves. They act on hot_spot,
// the link found by the last mouse move, so the moves have to be handled here for links to work.
bool TITLED_BOX::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case EVENT::click_type:
        return click_title(event);
    case EVENT::double_click_type:
        return double_click_title(event);
    case EVENT::context_type:
        return context_title(event);
    case EVENT::mouse_move_type:
        return track_title(event);
    case EVENT::mouse_exit_type:
        // Forgetting the link as the mouse leaves keeps a later event from acting on a link no
        // longer under it.
        hot_spot = nullptr;
        return true;
    default:
        return PLAIN_BOX::handle_event(type, event);
    }
}

bool TITLED_BOX::track_title(EVENT &event)
{
    const POINT at = event.get_value(position_key).get_coordinate();
    RECTANGLE frame, patch;
    get_title_frame(frame, patch);
    // The title's links lie where it was last wrapped and drawn: in its patch.
    const RECTANGLE words = get_title_box(patch);
    const HOT_SPOT *found = title.find_hot_spot(at, POINT(words.left, words.top));
    // Redraws and pointer updates happen when the mouse passes from one link to another or to
    // none, not at each move. The pointer has to be asked for again because get_property answers
    // it from hot_spot.
    if (found != hot_spot) {
        hot_spot = found;
        request_pointer_update();
        invalidate();
    }
    return true;
}

bool TITLED_BOX::send_title_event(uint32_t key)
{
    if (!hot_spot || !hot_spot->properties.has_property(key))
        return false;
    const TYPED_VALUE &value = hot_spot->properties.get_value(key);
    // A property list is a complete event and is routed to its target. Any other value is read as
    // an action code and posted as an action event.
    if (value.get_type() == TYPED_VALUE::type_property_list) {
        EVENT sent(value.get_property_list());
        route_event_to_target(sent);
    } else {
        ACTION_EVENT action(value.get_unsigned_long());
        post_event(action);
    }
    return true;
}

bool TITLED_BOX::click_title(EVENT &event)
{
    return send_title_event(WIDGET::click_event_key);
}

bool TITLED_BOX::double_click_title(EVENT &event)
{
    return send_title_event(double_click_event_key);
}

bool TITLED_BOX::context_title(EVENT &event)
{
    if (!hot_spot || !hot_spot->properties.has_property(event_codes::context_menu_key))
        return false;
    std::unique_ptr<EVENT> sent;
    // The link's value may take any form a button's stored event can. A null pointer yields no
    // event, and the request is then left unanswered.
    set_event_from_value(sent, hot_spot->properties.get_value(event_codes::context_menu_key));
    if (!sent)
        return false;
    // The menu items gathered in the incoming request travel on with the link's event, which would
    // otherwise go out without them.
    sent->set_value(items_key, event.get_value(items_key));
    route_event_to_target(*sent);
    return true;
}

void TITLED_BOX::get_client_rectangle(RECTANGLE &out) const
{
    PLAIN_BOX::get_client_rectangle(out);
    // With a font size of 10, a plain client area of 200 by 100 becomes 176 by 74, moved by 12 and
    // 22. That leaves 12 pixels at each side and 4 at the bottom.
    const int16_t s = title.get_font().horizontal_size;
    out.left = static_cast<int16_t>(out.left + 12);
    out.top = static_cast<int16_t>(out.top + s + 12);
    out.width = static_cast<int16_t>(out.width - 24);
    out.height = static_cast<int16_t>(out.height - s - 16);
}

void TITLED_BOX::set_client_rectangle(const RECTANGLE &rectangle)
{
    // Undoes get_client_rectangle number for number. A collapsed box reads its client rectangle
    // and sets it again at layout, so any difference would shift or resize it.
    const int16_t s = title.get_font().horizontal_size;
    PLAIN_BOX::set_client_rectangle(RECTANGLE(static_cast<int16_t>(rectangle.left - 12),
                                              static_cast<int16_t>(rectangle.top - s - 12),
                                              static_cast<int16_t>(rectangle.width + 24),
                                              static_cast<int16_t>(rectangle.height + s + 16)));
}

bool TITLED_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    bool changed = false;
    // The title sees each key first, so a key it knows does not reach the box's look or the group
    // box.
    if (title.set_property(key, value, changed)) {
        if (changed) {
            // hot_spot was found in the title as it stood before the change, so it must not be
            // used after it. The next mouse move finds the link again.
            hot_spot = nullptr;
            invalidate();
        }
        return true;
    }
    if (key == title_key) {
        title.set_text(value.get_string());
        hot_spot = nullptr;
        invalidate();
        return true;
    }
    return PLAIN_BOX::set_property(key, value);
}

bool TITLED_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (title.get_property(key, value))
        return true;
    switch (key) {
    case cursor_key:
        value = TYPED_VALUE::construct_long(hot_spot ? 1 : 0);
        return true;
    case title_key:
        value = TYPED_VALUE::construct_string(title.get_text());
        return true;
    case hint_key:
        // A title shortened to its frame shows whole as the box's hint.
        if (PLAIN_BOX::get_property(key, value))
            return true;
        if (!is_title_shortened())
            return false;
        value = TYPED_VALUE::construct_string(title.get_text());
        return true;
    default:
        return PLAIN_BOX::get_property(key, value);
    }
}

RECTANGLE TITLED_BOX::get_title_box(const RECTANGLE &patch)
{
    // Leaves 4 pixels free on either side of the words. A title 50 pixels wide has a patch of 58,
    // which gives exactly 50 back here.
    return RECTANGLE(static_cast<int16_t>(patch.left + 4), patch.top, static_cast<int16_t>(std::max(patch.width - 8, 0)),
                     patch.height);
}

bool TITLED_BOX::is_title_shortened() const
{
    RECTANGLE frame, patch;
    get_title_frame(frame, patch);
    // A frame 60 pixels wide allows a patch of 44 and so 36 for the words: a title of 50 is
    // shortened, one of 36 is not.
    return title.get_width() > get_title_box(patch).width;
}

void TITLED_BOX::get_title_frame(RECTANGLE &frame, RECTANGLE &patch) const
{
    const RECTANGLE box = get_rectangle();
    const int16_t h = static_cast<int16_t>(title.get_height());
    const int16_t half = static_cast<int16_t>(h / 2);
    // The frame's top line runs through the middle of the title. With a title 14 pixels high, the
    // patch starts 2 pixels below the plain client area's top and the frame 9 pixels below it.
    PLAIN_BOX::get_client_rectangle(frame);
    frame.left = static_cast<int16_t>(frame.left + 2);
    frame.top = static_cast<int16_t>(frame.top + 2 + half);
    frame.width = static_cast<int16_t>(frame.width - 4);
    frame.height = static_cast<int16_t>(frame.height - 4 - half);

    // A title wider than the frame leaves 8 pixels of the frame at either end and ends in an
    // ellipsis: it never runs past the box's edge.
    const int32_t widest = std::max<int32_t>(frame.width - 16, 0);
    patch = RECTANGLE(static_cast<int16_t>(frame.left + 8), static_cast<int16_t>(frame.top - half),
                      static_cast<int16_t>(std::min<int32_t>(title.get_width() + 8, widest)), h);
    // The left position set above stands unless one of these flags is present. Right and centre
    // are measured from the whole box and not from the frame, and right wins if both are set.
    const uint32_t align = title.get_alignment().get_value();
    if (align & TEXT_ALIGN_FLAGS::right)
        patch.left = static_cast<int16_t>(box.left + box.width - patch.width);
    else if (align & TEXT_ALIGN_FLAGS::centre_x)
        patch.left = static_cast<int16_t>(box.left + (box.width - patch.width) / 2);
}

void TITLED_BOX::draw(IMAGE_BASE &image)
{
    PLAIN_BOX::draw(image);
    // Ends before the copying and title drawing below when no part of the box can show.
    if (!image.overlaps_clip_rectangle(get_rectangle()))
        return;
    RECTANGLE frame, patch;
    get_title_frame(frame, patch);

    // What lies under the title is kept, so that the frame stops behind it.
    RECTANGLE kept = patch;
    int16_t dx = 0, dy = 0, kept_width = 0, kept_height = 0;
    IMAGE saved;
    // Just the visible part of the patch is copied, and kept then holds that part's position, so
    // the copy goes back to the same place. If nothing of the patch is visible, both copying steps
    // are left out.
    const bool has_patch = image.clip_to_clip_rectangle(kept, dx, dy, kept_width, kept_height);
    if (has_patch)
        saved.copy_region(image, RECTANGLE(kept.left, kept.top, kept_width, kept_height));

    const COMPOSITE_IMAGE &normal = get_look().image_for(WIDGET_FLAGS::enabled);
    double opacity = normal.opacity;
    if (!(opacity >= 0.0))
        opacity = 0.0;
    if (opacity > 1.0)
        opacity = 1.0;
    const uint8_t alpha = static_cast<uint8_t>(opacity * 255.0);
    // The dark outline lies a pixel up and to the left of the light one, which makes the line look
    // engraved. The light one is drawn second and covers the dark one where they cross.
    const RECTANGLE etched(static_cast<int16_t>(frame.left - 1), static_cast<int16_t>(frame.top - 1), frame.width,
                           frame.height);
    image.draw_rectangle(etched, 1, COLOUR::adjust_lightness(normal.colour, -10, false), alpha);
    image.draw_rectangle(frame, 1, COLOUR::adjust_lightness(normal.colour, 10, false), alpha);
    // This has to follow both outlines and come before the text: it wipes the lines behind the
    // title, and would wipe the title too if it came later.
    if (has_patch)
        image.copy_image(kept.left, kept.top, saved);

    // The patch already stands where the title's alignment puts it, so the words are just centred
    // inside it. The real alignment must be put back, because get_title_frame reads it to place
    // the patch next time.
    const TEXT_ALIGN_FLAGS own = title.get_alignment();
    title.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre_x | TEXT_ALIGN_FLAGS::centre_y));
    title.draw(&image, get_title_box(patch), is_enabled(), nullptr);
    title.set_alignment(own);
}

PERSISTENT *COLLAPSABLE_BOX::CLASS_INFO::create() const
{
    return new COLLAPSABLE_BOX;
}

const PERSISTANT_CLASS_INFO &COLLAPSABLE_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// A new box has an event for opening and none for closing, so folding it sends nothing until a
// close event is set.
COLLAPSABLE_BOX::COLLAPSABLE_BOX() : open_event(std::make_unique<EVENT>(opened_type, 0))
{
    add_flags(WIDGET_FLAGS::mouse_sensitive);
}

COLLAPSABLE_BOX::~COLLAPSABLE_BOX() = default;

RECTANGLE COLLAPSABLE_BOX::get_toggle_rectangle() const
{
    RECTANGLE client;
    // The plain box's client area is used because the titled one starts below the title, while the
    // toggle sits in the top right corner beside it. The size comes from the current picture set,
    // so it may change when the box folds.
    PLAIN_BOX::get_client_rectangle(client);
    COMPOSITE_IMAGE &image = toggle_look(collapsed).image_for(get_flags().get_value());
    const int16_t w = image.widest_piece();
    const int16_t h = image.tallest_piece();
    return RECTANGLE(static_cast<int16_t>(client.left + client.width - w), client.top, w, h);
}

bool COLLAPSABLE_BOX::click(uint32_t type, EVENT &event)
{
    const POINT at = event.get_value(position_key).get_coordinate();
    const RECTANGLE toggle = get_toggle_rectangle();
    // Beside the toggle only a double click on its strip folds or unfolds the box.
    if (!holds(toggle, at) && !(type == EVENT::double_click_type && at.y < toggle.top + toggle.height - 1))
        return TITLED_BOX::handle_event(type, event);
    collapsed = !collapsed;
    // The state has already been switched, so this is the event for the state just entered.
    std::unique_ptr<EVENT> &sent = collapsed ? close_event : open_event;
    if (sent) {
        // Tells the receiver which box it was, by id and by pointer. The selection is written into
        // the stored event itself and replaced at the next use.
        PROPERTY_LIST selection(id_key, TYPED_VALUE::construct_unsigned_long(get_id()));
        selection.set_value(object_key, TYPED_VALUE::construct_pointer(this));
        sent->set_value(selection_key, TYPED_VALUE::construct_property_list(selection));
        route_event_to_target(*sent);
    }
    request_layout();
    return true;
}

bool COLLAPSABLE_BOX::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case init_type:
        // Both looks are loaded now, because a click can switch from one to the other without
        // another 'init'.
        toggle_look(false).ensure_loaded();
        toggle_look(true).ensure_loaded();
        return TITLED_BOX::handle_event(type, event);
    case EVENT::click_type:
    case EVENT::double_click_type:
        return click(type, event);
    case layout_type:
        // Setting a client area of height 0 lets set_client_rectangle add the title and margins
        // back, so the folded box keeps its title strip: 26 pixels with a font size of 10, plus
        // what the look adds. It must happen before the base class handles the layout.
        if (collapsed) {
            RECTANGLE client;
            get_client_rectangle(client);
            client.height = 0;
            set_client_rectangle(client);
        }
        return TITLED_BOX::handle_event(type, event);
    case EVENT::mouse_move_type: {
        const bool over = holds(get_toggle_rectangle(), event.get_value(position_key).get_coordinate());
        // Redraws when the mouse crosses the toggle's edge, not at each move inside or outside it.
        if (over != over_toggle) {
            over_toggle = over;
            invalidate();
        }
        return true;
    }
    default:
        return TITLED_BOX::handle_event(type, event);
    }
}

void COLLAPSABLE_BOX::draw_tree(IMAGE_BASE &image)
{
    if (!collapsed) {
        TITLED_BOX::draw_tree(image);
        return;
    }
    // A folded box draws itself without its children, which have no room left. The base class's
    // walk is not run, so the test for being shown is made here.
    if (is_shown())
        draw(image);
}

void COLLAPSABLE_BOX::draw(IMAGE_BASE &image)
{
    TITLED_BOX::draw(image);
    uint32_t flags = get_flags().get_value();
    // The mouse-over flag stands for the whole box. It is taken out of this copy so that the
    // toggle lights up just when the mouse is on the toggle itself.
    if (!over_toggle)
        flags &= ~WIDGET_FLAGS::mouse_over;
    toggle_look(collapsed).draw(image, get_toggle_rectangle(), flags);
}

bool COLLAPSABLE_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case collapsed_key:
    case state_key: {
        const bool read = value.get_bool();
        // Folding through a property asks for a layout but sends neither event; those belong to
        // the user's clicks.
        if (read != collapsed) {
            collapsed = read;
            request_layout();
        }
        return true;
    }
    case open_event_key:
        set_event_from_value(open_event, value);
        return true;
    case close_event_key:
        set_event_from_value(close_event, value);
        return true;
    case target_first_key:
        // As with a button's events, this key replaces the target of both, while the plain target
        // key below fills it in where it is missing.
        for (EVENT *held : {open_event.get(), close_event.get()})
            if (held)
                held->set_value(EVENT::target_key, value);
        return TITLED_BOX::set_property(key, value);
    case EVENT::target_key:
        for (EVENT *held : {open_event.get(), close_event.get()})
            if (held && !held->has_property(EVENT::target_key))
                held->set_value(EVENT::target_key, value);
        return TITLED_BOX::set_property(key, value);
    default:
        return TITLED_BOX::set_property(key, value);
    }
}

bool COLLAPSABLE_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case collapsed_key:
    case state_key:
        value = TYPED_VALUE::construct_bool(collapsed);
        return true;
    case open_event_key:
    case close_event_key: {
        const EVENT *held = key == open_event_key ? open_event.get() : close_event.get();
        // An event that is not set is answered false, as for a new box's close event.
        if (!held)
            return false;
        value = TYPED_VALUE::construct_property_list(*held);
        return true;
    }
    default:
        return TITLED_BOX::get_property(key, value);
    }
}

PERSISTENT *SUBSECTION_BOX::CLASS_INFO::create() const
{
    return new SUBSECTION_BOX;
}

const PERSISTANT_CLASS_INFO &SUBSECTION_BOX::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

SUBSECTION_BOX::SUBSECTION_BOX()
{
    title_font.apply_style_flags(FONT_SPEC_FLAGS(subtitle_style));
    title_font.colour = COLOUR(subtitle_colour);
}

void SUBSECTION_BOX::get_client_rectangle(RECTANGLE &out) const
{
    const RECTANGLE r = get_rectangle();
    // With a font size of 10, the children start 14 pixels below the top and lose 14 pixels of
    // height. On the sides just the left is indented, and the right edge stays where it was.
    const int16_t s = title_font.horizontal_size;
    out = RECTANGLE(static_cast<int16_t>(r.left + indent), static_cast<int16_t>(r.top + s + 4),
                    static_cast<int16_t>(r.width - indent), static_cast<int16_t>(r.height - s - 4));
}

void SUBSECTION_BOX::set_client_rectangle(const RECTANGLE &rectangle)
{
    // Adds back exactly what get_client_rectangle takes off, and sets the box's rectangle
    // directly, as there is no look to allow for.
    const int16_t s = title_font.horizontal_size;
    set_rectangle(RECTANGLE(static_cast<int16_t>(rectangle.left - indent), static_cast<int16_t>(rectangle.top - s - 4),
                            static_cast<int16_t>(rectangle.width + indent),
                            static_cast<int16_t>(rectangle.height + s + 4)));
}

void SUBSECTION_BOX::draw(IMAGE_BASE &image)
{
    CONTAINER::draw(image);
    const RECTANGLE r = get_rectangle();
    // The strip is one text line high across the whole width, so the title is not indented as the
    // children are.
    const RECTANGLE strip(r.left, r.top, r.width, static_cast<int16_t>(get_line_height(title_font)));
    title.draw(&image, strip, title_alignment, title_font, nullptr, nullptr, nullptr);
}

bool SUBSECTION_BOX::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case title_key:
    case text_key:
    case value_key: {
        RAW_STRING text = value.get_string();
        // The title is drawn as bare text with no link handling, so link markup would show as
        // characters if it stayed in. Reading the property back gives the stripped text.
        text.strip_link_markup();
        title = text;
        invalidate();
        return true;
    }
    case alignment_key:
        title_alignment.set_value(value);
        invalidate();
        return true;
    default:
        return CONTAINER::set_property(key, value);
    }
}

bool SUBSECTION_BOX::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case title_key:
    case text_key:
    case value_key:
        value = TYPED_VALUE::construct_string(title);
        return true;
    default:
        return CONTAINER::get_property(key, value);
    }
}

namespace {

// These objects are built during static initialisation. They take the address of each getter,
// which makes its class information at the first call, so nothing depends on the order in which
// source files are initialised.
const CLASS_INFO_ENTRY entered_group_box(class_entry_kinds::widgets, &GROUP_BOX::get_static_class_info);
const CLASS_INFO_ENTRY entered_plain_box(class_entry_kinds::widgets, &PLAIN_BOX::get_static_class_info);
const CLASS_INFO_ENTRY entered_titled_box(class_entry_kinds::widgets, &TITLED_BOX::get_static_class_info);

} // namespace

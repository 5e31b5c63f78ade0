/*
 * Keeps the children in a list that is made on the first add_child and is null before that, so
 * most methods go through count_children, which counts a missing list as 0. Events, drawing and
 * the search under a point run down the tree by calling the same method on each nested container.
 * Searches by id, the value getters and the move of a whole subtree share one route instead:
 * iterate, which runs walk and hands widgets to an iterator object. State is saved as property
 * lists inside property lists, one level for each container. A widget taken into the list belongs
 * to it until remove_child, forget_child or clear_children lets it go.
 */
#include "widgets/container.h"

#include "foundation/array.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/symbol.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/layout_attachment.h"
#include "widgets/widget_iterator.h"

namespace {

// A child with any one of these bits is asked for its state. The descendant bit brings in a
// container that has nothing to save for itself but holds a widget that does.
constexpr uint32_t saving_flags = WIDGET_FLAGS::saves_current_state | WIDGET_FLAGS::saves_default_state |
                                  WIDGET_FLAGS::descendant_saves_state;
// Down to the children, and not up to the parents.
constexpr uint32_t subtree_flags = EVENT::to_children_flag | EVENT::no_bubbling_flag;

// Their common part when the two meet, edges included.
bool intersect(const RECTANGLE &a, const RECTANGLE &b, RECTANGLE &out)
{
    // An empty rectangle has no last column or row, so it is refused before the inclusive edges
    // are compared.
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0)
        return false;
    const int32_t left = a.left > b.left ? a.left : b.left;
    const int32_t top = a.top > b.top ? a.top : b.top;
    const int32_t right = a.get_right() < b.get_right() ? a.get_right() : b.get_right();
    const int32_t bottom = a.get_bottom() < b.get_bottom() ? a.get_bottom() : b.get_bottom();
    if (right < left || bottom < top)
        return false;
    // Both edges belong to the rectangle, hence the + 1: columns 0 to 9 and 5 to 14 share 5 to 9,
    // which is width 5. Sharing one single column still counts as meeting, with width 1.
    out = RECTANGLE(static_cast<int16_t>(left), static_cast<int16_t>(top),
                    static_cast<int16_t>(right - left + 1), static_cast<int16_t>(bottom - top + 1));
    return true;
}

// "#007" for index 7: the key of a child without an id. Indexes above 999 have no key.
bool index_key(int32_t index, uint32_t &key)
{
    if (index < 0 || index > 999)
        return false;
    // Index 42 gives the digits 0, 4 and 2, so the key is 0x23303432, "#042". Three digits are all
    // that fit beside the '#' in 32 bits.
    key = (uint32_t('#') << 24) | (uint32_t('0' + index / 100) << 16) |
          (uint32_t('0' + index / 10 % 10) << 8) | uint32_t('0' + index % 10);
    return true;
}

// The index an index key stands for; false when its three characters are not all digits.
bool key_index(uint32_t key, int32_t &index)
{
    index = 0;
    // Reads the digits from the highest to the lowest: "#042" goes 0, 4, 42. The top byte is not
    // looked at, so the caller tests for '#' first. The result lies within 0 to 999 and is never
    // negative.
    for (int32_t shift = 16; shift >= 0; shift -= 8) {
        const uint8_t digit = static_cast<uint8_t>(key >> shift);
        if (digit < '0' || digit > '9')
            return false;
        index = index * 10 + (digit - '0');
    }
    return true;
}

} // namespace

CONTAINER::CONTAINER() = default;

CONTAINER::~CONTAINER()
{
    if (children) {
        // The children are deleted with the list: none of them needs to leave it first.
        for (int32_t i = 0; i < children->get_count(); ++i)
            if (WIDGET *const *child = children->get_element_address(i); *child)
                (*child)->set_next_handler(nullptr);
        // The pointer is emptied before the list is destroyed, so count_children already answers 0
        // while the children are being deleted.
        children.reset();
    }
    default_child_properties.reset();
}

int32_t CONTAINER::count_children() const
{
    return children ? children->get_count() : 0;
}

WIDGET *CONTAINER::get_child(int32_t index) const
{
    // Without a list every index is out of bounds, and it gets the same warning as a bad index in
    // an existing list.
    if (!children) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return children->get(index);
}

bool CONTAINER::dispatch_to_children(EVENT &event)
{
    const uint32_t mask = event.get_value(EVENT::mask_key).get_unsigned_long();
    bool outcome = false;
    // Receivers may take children away: the count is the one at the start, and a child
    // beyond the list as it is now is not reached.
    const int32_t count = count_children();
    for (int32_t i = 0; i < count && children; ++i) {
        WIDGET *const *slot = children->get_element_address(i);
        if (!slot)
            break;
        WIDGET *child = *slot;
        // A mask of 0 lets every child through.
        if (!child || (mask != 0 && !child->has_flags(mask)))
            continue;
        // The call stands left of the || so that a child still receives the event after an earlier
        // one has handled it. With the operands swapped, the first true would keep the rest from
        // being called.
        outcome = child->dispatch_event(event) || outcome;
        if (outcome && event.stop_when_handled())
            break;
    }
    return outcome;
}

bool CONTAINER::dispatch_event(EVENT &event)
{
    const uint32_t mask = event.get_value(EVENT::mask_key).get_unsigned_long();
    // A container without the mask's flags also shuts the event off from everything below it, even
    // from children that hold them, because dispatch_to_children is called only from here.
    if (mask != 0 && !has_flags(mask))
        return false;
    if (event.children_first()) {
        if (dispatch_to_children(event) && event.stop_when_handled())
            return true;
        return ATTACHABLE_EVENT_HANDLER::dispatch_event(event);
    }
    const bool handled = ATTACHABLE_EVENT_HANDLER::dispatch_event(event);
    if (handled && event.stop_when_handled())
        return true;
    if (event.to_children())
        return dispatch_to_children(event);
    return handled;
}

bool CONTAINER::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case disabled_type:
        for (int32_t i = 0; i < count_children(); ++i) {
            WIDGET *child = get_child(i);
            if (!child)
                continue;
            // The mark separates children switched off here from those that were off already. Only
            // marked ones come back on enabled_type, so a child disabled for a reason of its own
            // stays disabled when its container is enabled again.
            if (child->is_enabled()) {
                child->add_flags(WIDGET_FLAGS::disabled_by_parent);
                child->disable();
            } else {
                child->clear_flags(WIDGET_FLAGS::disabled_by_parent);
            }
        }
        break;
    case enabled_type:
        for (int32_t i = 0; i < count_children(); ++i) {
            WIDGET *child = get_child(i);
            if (child && !child->is_enabled() && child->has_flags(WIDGET_FLAGS::disabled_by_parent)) {
                child->enable();
                child->clear_flags(WIDGET_FLAGS::disabled_by_parent);
            }
        }
        break;
    case hidden_type: {
        // The children are only told. Their own shown state is not changed here, so a child hidden
        // by itself is still hidden when the container is shown again.
        EVENT told(hidden_parent_type, subtree_flags);
        post_event(told);
        break;
    }
    case shown_type: {
        EVENT told(shown_parent_type, subtree_flags);
        post_event(told);
        break;
    }
    case new_type: {
        TYPED_VALUE file;
        if (get_property(file_key, file))
            load_layout(file.get_string());
        break;
    }
    default:
        break;
    }
    // Every case breaks rather than returns, so the base class sees each of these events too,
    // after the children have been dealt with.
    return WIDGET::handle_event(type, event);
}

void CONTAINER::draw_tree(IMAGE_BASE &image)
{
    if (!is_shown())
        return;
    draw(image);
    const RECTANGLE remembered = image.get_clip_rectangle();
    RECTANGLE client;
    get_client_rectangle(client);
    RECTANGLE area;
    // Each child's clip is cut from this common area, not from the clip of the child before it. A
    // nested container finds its own clip set on the image and cuts further from it, so a deep
    // widget stays inside all its ancestors. Children that miss the area are not drawn at all.
    if (intersect(remembered, client, area)) {
        for (int32_t i = 0; i < count_children(); ++i) {
            WIDGET *child = get_child(i);
            RECTANGLE clip;
            if (!child || !intersect(child->get_rectangle(), area, clip))
                continue;
            image.set_clip_rectangle(clip);
            child->draw_tree(image);
        }
        // The caller's clip goes back before the overlay, which may therefore cover the whole
        // container, children and borders included.
        image.set_clip_rectangle(remembered);
    }
    if (get_flags().get_value() & (WIDGET_FLAGS::highlighted | WIDGET_FLAGS::focused))
        draw_overlay(image);
}

WIDGET *CONTAINER::find_child(uint32_t id)
{
    WIDGET_FINDER finder(id, nullptr);
    return iterate(finder, walk_recursive) ? finder.get_found() : nullptr;
}

CONTAINER *CONTAINER::find_container(uint32_t id)
{
    CONTAINER_FINDER finder(id, nullptr);
    // The cast relies on CONTAINER_FINDER accepting nothing but containers.
    return iterate(finder, walk_recursive) ? static_cast<CONTAINER *>(finder.get_found()) : nullptr;
}

bool CONTAINER::add_child(WIDGET *child, bool send_init, int32_t position)
{
    if (!child || child == this)
        return false;
    if (!children)
        children = std::make_unique<WIDGET_LIST>();
    const int32_t count = children->get_count();
    if (position == -1)
        children->add(child);
    else
        children->insert(child, position);
    // A position beyond the list is refused with the out-of-bounds warning, and a full
    // list takes nothing: the caller keeps the child then.
    if (children->get_count() == count)
        return false;
    // Ownership has passed only here, once the list has grown. The parent is set before send_init,
    // so the child can already reach it while it initialises. When the container is not yet
    // initialised itself, the child is left uninitialised here.
    child->set_parent(this);
    if (send_init && is_initialised() && !child->is_initialised())
        child->send_init();
    return true;
}

void CONTAINER::load_layout(const RAW_STRING &file_name)
{
    RAW_STRING resource_name("panels/");
    resource_name.append(file_name);
    // Only a name the resources know has a layout; looking it up adds no name.
    SYMBOL name;
    // An unknown name leaves the container as it was and nothing is reported.
    if (SYMBOL::find_symbol(resource_name, name))
        build_container_from_record(name, this);
}

bool CONTAINER::save_children_state(TYPED_VALUE &out, uint32_t kind) const
{
    PROPERTY_LIST states;
    for (int32_t i = 0; i < count_children(); ++i) {
        const WIDGET *child = get_child(i);
        if (!child || (child->get_flags().get_value() & saving_flags) == 0)
            continue;
        uint32_t key = child->get_id();
        // The number is the place among all children, saving or not, so the state finds its widget
        // again only if the children come back in the same order. A child without an id beyond
        // index 999 is left out.
        if (key == null_code && !index_key(i, key))
            continue;
        TYPED_VALUE state;
        // The kind is itself the property key under which the child is asked for its state.
        if (child->get_property(kind, state))
            states.set_value(key, state);
    }
    if (states.get_count() == 0)
        return false;
    out = TYPED_VALUE::construct_property_list(states);
    return true;
}

bool CONTAINER::restore_children_state(const TYPED_VALUE &saved)
{
    const PROPERTY_LIST &states = saved.get_property_list();
    const int32_t count = states.get_count();
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t key = states.key_at(i);
        WIDGET *selected = nullptr;
        // A first character of '#' means a place in this container's own list. Other keys are ids
        // and are looked up at any depth. An entry whose widget is gone is passed over, and the
        // method still returns true.
        if ((key >> 24) == '#') {
            int32_t index;
            if (key_index(key, index) && index < count_children())
                selected = get_child(index);
        } else {
            selected = find_child(key);
        }
        if (selected)
            selected->set_property(current_state_key, states.value_at(i));
    }
    return true;
}

bool CONTAINER::restore_state(const TYPED_VALUE &saved)
{
    const PROPERTY_LIST &state = saved.get_property_list();
    if (state.has_property(own_state_key))
        WIDGET::restore_state(state.get_value(own_state_key));
    if (state.has_property(children_state_key))
        restore_children_state(state.get_value(children_state_key));
    return true;
}

// The result is a list with up to two entries, the container's own state and that of its children,
// and restore_state takes the same two apart. With neither present it returns false and leaves out
// untouched.
bool CONTAINER::save_state(TYPED_VALUE &out, uint32_t kind) const
{
    PROPERTY_LIST state;
    TYPED_VALUE own;
    if (WIDGET::save_state(own, kind))
        state.set_value(own_state_key, own);
    TYPED_VALUE below;
    if (has_flags(WIDGET_FLAGS::descendant_saves_state) && save_children_state(below, kind))
        state.set_value(children_state_key, below);
    if (state.get_count() == 0)
        return false;
    out = TYPED_VALUE::construct_property_list(state);
    return true;
}

bool CONTAINER::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case default_properties_key: {
        auto copy = std::make_unique<PROPERTY_LIST>(value.get_property_list());
        // The id is dropped because the defaults go to every child made later, and they would all
        // end up with the same one. Children already in the container are not changed.
        copy->remove_property(id_key);
        default_child_properties = std::move(copy);
        return true;
    }
    case state_key:
        return restore_state(value);
    default:
        return WIDGET::set_property(key, value);
    }
}

bool CONTAINER::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == default_properties_key) {
        if (!default_child_properties)
            return false;
        value = TYPED_VALUE::construct_property_list(*default_child_properties);
        return true;
    }
    return WIDGET::get_property(key, value);
}

void CONTAINER::remove_child(int32_t index, bool delete_later)
{
    if (!children)
        return;
    WIDGET *child = children->get(index);
    if (!child)
        return;
    // Taken out without being deleted: the child lives on, either for the caller or until the
    // deletion below.
    children->remove(index, false, true);
    child->set_next_handler(nullptr);
    if (!delete_later)
        return;
    // Without a screen nothing runs later: the child goes at once.
    if (SCREEN *screen = SCREEN::get_current_screen())
        screen->queue_delete(child);
    else
        delete child;
}

void CONTAINER::remove_child_by_id(uint32_t id, bool delete_later)
{
    // Looks at direct children only, unlike find_child, and takes the first match.
    for (int32_t i = 0; i < count_children(); ++i) {
        const WIDGET *child = get_child(i);
        if (child && child->get_id() == id) {
            remove_child(i, delete_later);
            return;
        }
    }
}

void CONTAINER::clear_children(bool delete_children)
{
    if (!children)
        return;
    // The children are cut loose before the list is emptied. When they are not deleted, the caller
    // must already hold their pointers, as nothing here remembers them afterwards.
    for (int32_t i = 0; i < children->get_count(); ++i)
        if (WIDGET *const *child = children->get_element_address(i); *child)
            (*child)->set_next_handler(nullptr);
    children->clear(delete_children, true);
}

bool CONTAINER::has_child(const WIDGET *widget) const
{
    for (int32_t i = 0; widget && i < count_children(); ++i)
        if (*children->get_element_address(i) == widget)
            return true;
    return false;
}

void CONTAINER::forget_child(const WIDGET *child)
{
    // Compares addresses and never calls the child, so it can be used while that child is being
    // destroyed.
    for (int32_t i = 0; child && i < count_children(); ++i) {
        if (*children->get_element_address(i) == child) {
            children->remove(i, false, true);
            return;
        }
    }
}

namespace {

// Moves every widget it visits by the same distance.
class MOVE_ITERATOR : public WIDGET_ITERATOR
{
public:
    MOVE_ITERATOR(int32_t dx, int32_t dy) : dx(dx), dy(dy) {}
    bool visit(WIDGET &widget) override
    {
        RECTANGLE r = widget.get_rectangle();
        // Added in 64 bits, so the sum cannot overflow before layout_coordinate receives it.
        r.left = layout_coordinate(int64_t(r.left) + dx);
        r.top = layout_coordinate(int64_t(r.top) + dy);
        // Must stay set_rectangle: set_layout_rectangle on a nested container would move its
        // descendants, and the recursive walk would then move them a second time.
        widget.set_rectangle(r);
        return false;
    }
    bool finish() override { return false; }

private:
    int32_t dx;
    int32_t dy;
};

} // namespace

void CONTAINER::set_layout_rectangle(const RECTANGLE &rectangle)
{
    // Measured before the base class takes the new rectangle, since the old corner is lost after
    // that. Going from (10, 20) to (15, 20) gives dx 5 and dy 0, and every descendant moves 5 to
    // the right.
    const int32_t dx = int32_t(rectangle.left) - get_x();
    const int32_t dy = int32_t(rectangle.top) - get_y();
    WIDGET::set_layout_rectangle(rectangle);
    if (dx != 0 || dy != 0) {
        MOVE_ITERATOR mover(dx, dy);
        iterate(mover, walk_recursive);
    }
}

WIDGET *CONTAINER::create_child(uint32_t class_code, const PROPERTY_LIST *properties)
{
    WIDGET *child = create_widget(class_code, properties ? *properties : PROPERTY_LIST());
    if (!child)
        return nullptr;
    // Positions among the properties were read without a parent: they are relative to
    // this container, whose corner is where a child without one starts.
    RECTANGLE placed = child->get_rectangle();
    // For a container at (100, 50), a child read with the position (10, 5) ends up at (110, 55).
    placed.left = static_cast<int16_t>(placed.left + get_x());
    placed.top = static_cast<int16_t>(placed.top + get_y());
    child->set_rectangle(placed);
    apply_default_child_properties(*child);
    int32_t position = -1;
    if (properties && properties->has_property(position_key))
        position = properties->get_value(position_key).get_long();
    // An unusable position turns into an append, as add_child would refuse it and the new widget
    // would be deleted. With 3 children, 3 is still accepted and 7 becomes -1.
    if (position < -1 || position > count_children())
        position = -1;
    // A table keeps a cell's widget in its cell, not among its children.
    if (!add_child(child, true, position)) {
        delete child;
        return nullptr;
    }
    child->invalidate();
    return child;
}

WIDGET *CONTAINER::create_child_by_code(uint32_t class_code)
{
    return create_child(class_code, nullptr);
}

void CONTAINER::apply_default_child_properties(WIDGET &widget) const
{
    if (default_child_properties)
        widget.set_properties(*default_child_properties);
}

WIDGET *CONTAINER::find_widget_at(POINT point, uint32_t widget_mask, uint32_t container_mask)
{
    // A point outside the container ends the search for its whole subtree, so the part of a child
    // that sticks out is not found.
    if (!contains(point.x, point.y))
        return nullptr;
    if (has_flags(container_mask)) {
        // From the last child back, because the one drawn last lies on top.
        for (int32_t i = count_children() - 1; i >= 0; --i) {
            WIDGET *child = get_child(i);
            if (!child)
                continue;
            // A nested container is asked even when it lacks the widget mask itself, as something
            // inside may hold it. Without the container mask its children are skipped, but it can
            // still return itself.
            if (auto *inner = dynamic_cast<CONTAINER *>(child)) {
                if (WIDGET *found = inner->find_widget_at(point, widget_mask, container_mask))
                    return found;
            } else if (child->has_flags(widget_mask) && child->contains(point.x, point.y)) {
                return child;
            }
        }
    }
    return has_flags(widget_mask) ? this : nullptr;
}

bool CONTAINER::walk(WIDGET_ITERATOR &iterator, int32_t walk_flags)
{
    const bool backwards = (walk_flags & walk_backwards) != 0;
    const bool recursive = (walk_flags & walk_recursive) != 0;
    const bool descend_first = recursive && (walk_flags & walk_descend_first) != 0;
    // Counted once, so an iterator must not add or remove children of a container while it is
    // being walked.
    const int32_t count = count_children();
    for (int32_t step = 0; step < count; ++step) {
        WIDGET *child = get_child(backwards ? count - 1 - step : step);
        if (!child)
            continue;
        auto *inner = recursive ? dynamic_cast<CONTAINER *>(child) : nullptr;
        // Below the first level every walk is descend-first: a container's subtree
        // before the container itself.
        if (inner && descend_first && inner->walk(iterator, walk_flags))
            return true;
        if (iterator.visit(*child))
            return true;
        // Take a child A holding a container B that holds C. A plain recursive walk offers A, C,
        // B, and with walk_descend_first it is C, B, A. So when B and C share an id, find_child
        // returns C, the deeper one.
        if (inner && !descend_first && inner->walk(iterator, walk_flags | walk_descend_first))
            return true;
    }
    return false;
}

bool CONTAINER::iterate(WIDGET_ITERATOR &iterator, int32_t walk_flags)
{
    // The finish call is kept out of walk, which calls itself for nested containers: finish runs
    // once at the end of the whole walk, and not at all when a visit stopped it.
    return walk(iterator, walk_flags) || iterator.finish();
}

// Returns the widget found, whether or not it accepted the property, and null when no descendant
// has the id.
WIDGET *CONTAINER::set_child_property(uint32_t id, uint32_t key, const TYPED_VALUE &value)
{
    WIDGET *child = find_child(id);
    if (child)
        child->set_property(key, value);
    return child;
}

bool CONTAINER::get_child_property(uint32_t id, uint32_t key, TYPED_VALUE &out)
{
    const WIDGET *child = find_child(id);
    return child && child->get_property(key, out);
}

void CONTAINER::set_child_value(uint32_t id, const TYPED_VALUE &value)
{
    set_child_property(id, value_key, value);
}

void CONTAINER::get_child_value(uint32_t id, RAW_STRING &out)
{
    get_child_value_or(id, out, RAW_STRING());
}

// The default stands in for two cases alike: no descendant has the id, or the one found does not
// answer for its value. The typed getters below work the same way.
void CONTAINER::get_child_value_or(uint32_t id, RAW_STRING &out, const RAW_STRING &default_text)
{
    TYPED_VALUE value;
    if (get_child_property(id, value_key, value))
        out = value.get_string();
    else
        out = default_text;
}

int32_t CONTAINER::get_child_long(uint32_t id, int32_t default_value)
{
    TYPED_VALUE value;
    return get_child_property(id, value_key, value) ? value.get_long() : default_value;
}

int16_t CONTAINER::get_child_short(uint32_t id, int16_t default_value)
{
    TYPED_VALUE value;
    return get_child_property(id, value_key, value) ? value.get_short() : default_value;
}

bool CONTAINER::get_child_bool(uint32_t id, bool default_value)
{
    TYPED_VALUE value;
    return get_child_property(id, value_key, value) ? value.get_bool() : default_value;
}

int8_t CONTAINER::get_child_char(uint32_t id, int8_t default_value)
{
    TYPED_VALUE value;
    return get_child_property(id, value_key, value) ? value.get_char() : default_value;
}

// A widget that owns an ordered list of child widgets. Child order is drawing order:
// index 0 is drawn first and lies underneath, the last child is on top and is the first
// found under a point. A container passes events on to its children when the event asks
// for it, draws them clipped to its client area, finds widgets under a point and by id,
// gives new children its default properties, and saves and restores their state.
#pragma once

#include "foundation/del_array.h"
#include "widgets/widget.h"

#include <cstdint>
#include <memory>

class PROPERTY_LIST;
class WIDGET_ITERATOR;

using WIDGET_LIST = DEL_STEP_ARRAY<WIDGET *, int32_t, 50>;

class CONTAINER : public WIDGET
{
public:
    // The key of a widget's own id, by which its container finds it.
    static constexpr uint32_t widget_id_key = WIDGET::id_key;
    static constexpr uint32_t default_properties_key = 0x64656670u; // 'defp'
    static constexpr uint32_t file_key = 0x66696C65u;               // 'file'
    static constexpr uint32_t own_state_key = 0x6F737461u;          // 'osta'
    static constexpr uint32_t children_state_key = 0x65737461u;     // 'esta'
    static constexpr uint32_t hidden_parent_type = 0x68696470u;     // 'hidp'
    static constexpr uint32_t shown_parent_type = 0x73687770u;      // 'shwp'

    // Walk flags of iterate.
    static constexpr int32_t walk_backwards = 0x1;
    static constexpr int32_t walk_descend_first = 0x2;
    static constexpr int32_t walk_recursive = 0x4;

    CONTAINER();
    // Deletes the children, then the default child properties.
    ~CONTAINER() override;

    // The mask test, then the container itself and its children in the order the
    // routing flags ask for.
    bool dispatch_event(EVENT &event) override;
    // Disabling and enabling pass to the children, hiding and showing are told to the
    // subtree, and a new container with a 'file' loads that panel.
    bool handle_event(uint32_t type, EVENT &event) override;
    // Itself, then each child inside the client area, clipped to it and to the child.
    void draw_tree(IMAGE_BASE &image) override;
    // Placed by a layout, the container carries every descendant along by as much as it
    // moved.
    void set_layout_rectangle(const RECTANGLE &rectangle) override;
    // 'osta' to the container itself, 'esta' to its children.
    bool restore_state(const TYPED_VALUE &saved) override;
    bool save_state(TYPED_VALUE &out, uint32_t kind) const override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    virtual int32_t count_children() const;
    // The first descendant at any depth with the id, by a recursive walk; none when
    // absent.
    virtual WIDGET *find_child(uint32_t id);
    // Inserts the child at the position (-1 appends) and becomes its parent; the
    // container then owns it. With send_init a child not yet initialised is initialised
    // when this container is. False when the child was not taken: the caller still owns
    // it then.
    virtual bool add_child(WIDGET *child, bool send_init, int32_t position);
    // Builds the children from the panel layout "panels/" + the name.
    virtual void load_layout(const RAW_STRING &file_name);
    // A list keyed by each saving child's id ("#000", "#001", ... for a child without
    // one); false when no child answers.
    virtual bool save_children_state(TYPED_VALUE &out, uint32_t kind) const;
    virtual bool restore_children_state(const TYPED_VALUE &saved);

    // Outside 0 .. count - 1 the out-of-bounds warning and none.
    WIDGET *get_child(int32_t index) const;
    // The child leaves the list (the others keep their order) and its parent; with
    // delete_later the current screen deletes it after the event handling in progress,
    // else the caller owns it.
    void remove_child(int32_t index, bool delete_later);
    void remove_child_by_id(uint32_t id, bool delete_later);
    // Empties the list and frees its storage, deleting the children when asked.
    void clear_children(bool delete_children);
    bool has_child(const WIDGET *widget) const;
    // A widget of the class made with the properties, placed at this container's corner,
    // given the default child properties, inserted at the properties' 'posn' (else
    // appended), initialised with the container and invalidated. None when no widget
    // class has the code.
    WIDGET *create_child(uint32_t class_code, const PROPERTY_LIST *properties);
    WIDGET *create_child_by_code(uint32_t class_code);
    void apply_default_child_properties(WIDGET &widget) const;
    // Like find_child, but only containers match.
    CONTAINER *find_container(uint32_t id);
    // The topmost widget under the point whose flags hold the widget mask, searching only
    // containers whose flags hold the container mask; this container itself when no
    // child is found and it holds the widget mask.
    WIDGET *find_widget_at(POINT point, uint32_t widget_mask, uint32_t container_mask);
    // Offers the children to the iterator in the order the walk flags give; the
    // container itself is never offered. True when the iterator stopped the walk, else
    // the iterator's finish.
    bool iterate(WIDGET_ITERATOR &iterator, int32_t walk_flags);

    // Through the descendant with the id.
    WIDGET *set_child_property(uint32_t id, uint32_t key, const TYPED_VALUE &value);
    bool get_child_property(uint32_t id, uint32_t key, TYPED_VALUE &out);
    void set_child_value(uint32_t id, const TYPED_VALUE &value);
    void get_child_value(uint32_t id, RAW_STRING &out);
    void get_child_value_or(uint32_t id, RAW_STRING &out, const RAW_STRING &default_text);
    int32_t get_child_long(uint32_t id, int32_t default_value);
    int16_t get_child_short(uint32_t id, int16_t default_value);
    bool get_child_bool(uint32_t id, bool default_value);
    int8_t get_child_char(uint32_t id, int8_t default_value);

    // A child being deleted leaves the list without being deleted again; nothing when it
    // is not in the list.
    void forget_child(const WIDGET *child);

private:
    // Every child holding the event's mask, from index 0, ORing the results.
    bool dispatch_to_children(EVENT &event);
    bool walk(WIDGET_ITERATOR &iterator, int32_t walk_flags);

    std::unique_ptr<WIDGET_LIST> children;
    std::unique_ptr<PROPERTY_LIST> default_child_properties;
};

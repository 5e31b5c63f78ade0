// Containers: their children in order, dispatch to them, drawing clipped to them, the
// widget under a point, and the state of children saved and restored.
#include "recording_widgets.h"
#include "report_capture.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/screen.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A plain container that can stand at the top of a tree and, when asked, shows screens.
class TEST_CONTAINER : public CONTAINER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tscr"), widget_category, "TEST_CONTAINER") {}
        PERSISTENT *create() const override { return new TEST_CONTAINER; }
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (!shows_screens || type != WIDGET::goto_type)
            return CONTAINER::handle_event(type, event);
        shown.reset(static_cast<SCREEN *>(event.get_value(WIDGET::screen_key).get_pointer()));
        return true;
    }

    bool shows_screens = false;
    std::unique_ptr<SCREEN> shown;
};

class Container : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TEST_CONTAINER::get_static_class_info();
        RECORDING_WIDGET::get_static_class_info();
        RECORDING_CONTAINER::get_static_class_info();
    }
    void SetUp() override
    {
        screen.make_current();
        screen.send_init();
    }

    static RECORDING_WIDGET *widget_at(CONTAINER &parent, const RECTANGLE &rectangle, uint32_t flags = 0x806)
    {
        auto *widget = new RECORDING_WIDGET;
        widget->clear_flags(~0u);
        widget->add_flags(flags);
        widget->set_rectangle(rectangle);
        parent.add_child(widget, false, -1);
        return widget;
    }
    static RECORDING_CONTAINER *container_at(CONTAINER &parent, const RECTANGLE &rectangle,
                                             uint32_t flags = 0x806)
    {
        auto *container = new RECORDING_CONTAINER;
        container->clear_flags(~0u);
        container->add_flags(flags);
        container->set_rectangle(rectangle);
        parent.add_child(container, false, -1);
        return container;
    }

    SCREEN screen;
};

} // namespace

TEST_F(Container, MakesChildrenByTheirWidgetClassCode)
{
    TEST_CONTAINER top;
    top.set_rectangle(RECTANGLE(30, 40, 100, 100));
    WIDGET *child = top.create_child_by_code(code("tscr"));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(top.count_children(), 1);
    EXPECT_EQ(top.get_child(0), child);
    EXPECT_EQ(child->get_parent_container(), &top);
    EXPECT_EQ(child->get_x(), 30);
    EXPECT_EQ(child->get_y(), 40);

    // No widget class has the code: nothing is made.
    EXPECT_EQ(top.create_child_by_code(code("none")), nullptr);
    EXPECT_EQ(top.count_children(), 1);
    EXPECT_EQ(top.get_child(1), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
    TEST_CONTAINER empty;
    EXPECT_EQ(empty.get_child(0), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);
}

TEST_F(Container, MadeChildrenTakeThePositionAndTheDefaultsTheyAreGiven)
{
    RECORDING_CONTAINER top;
    top.set_rectangle(RECTANGLE(100, 50, 300, 200));
    top.send_init();
    PROPERTY_LIST defaults;
    defaults.set_value(code("id  "), TYPED_VALUE::construct_unsigned_long(code("dflt")));
    defaults.set_value(code("text"), TYPED_VALUE::construct_text("given"));
    top.set_property(code("defp"), TYPED_VALUE::construct_property_list(defaults));
    TYPED_VALUE kept;
    ASSERT_TRUE(top.get_property(code("defp"), kept));
    EXPECT_FALSE(kept.get_property_list().has_property(code("id  ")));

    WIDGET *first = top.create_child_by_code(code("twid"));
    PROPERTY_LIST properties;
    properties.set_value(code("left"), TYPED_VALUE::construct_short(5));
    properties.set_value(code("posn"), TYPED_VALUE::construct_long(0));
    WIDGET *second = top.create_child(code("twid"), &properties);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(top.get_child(0), second);
    EXPECT_EQ(top.get_child(1), first);
    EXPECT_EQ(second->get_x(), 105);
    EXPECT_EQ(second->get_y(), 50);
    // Told it is new, then initialised with its container.
    const auto *made = static_cast<RECORDING_WIDGET *>(second);
    EXPECT_EQ(made->types({code("layo")}), (std::vector<std::string>{"new ", "init"}));
    EXPECT_TRUE(second->is_initialised());
    EXPECT_EQ(second->get_id(), null_code);
    TYPED_VALUE text;
    ASSERT_TRUE(second->get_property(code("text"), text));
    EXPECT_EQ(text_of(text.get_string()), "given");
}

TEST_F(Container, AddsChildrenAtTheirPosition)
{
    RECORDING_CONTAINER top;
    EXPECT_EQ(top.count_children(), 0);
    auto *a = new RECORDING_WIDGET, *b = new RECORDING_WIDGET, *c = new RECORDING_WIDGET;
    top.add_child(a, true, -1);
    top.add_child(b, true, 0);
    top.add_child(c, true, -1);
    EXPECT_EQ(top.get_child(0), b);
    EXPECT_EQ(top.get_child(1), a);
    EXPECT_EQ(top.get_child(2), c);
    EXPECT_TRUE(top.has_child(a));

    // Not initialised before the container: its own 'init' reaches them.
    EXPECT_FALSE(a->is_initialised());
    top.send_init();
    EXPECT_TRUE(a->is_initialised());
    EXPECT_EQ(a->count(code("init")), 1);
    // Now a new child with send_init is initialised at once, one without is not.
    auto *d = new RECORDING_WIDGET, *e = new RECORDING_WIDGET;
    top.add_child(d, true, -1);
    top.add_child(e, false, -1);
    EXPECT_TRUE(d->is_initialised());
    EXPECT_FALSE(e->is_initialised());

    // A position beyond the list is refused; the caller keeps the child.
    RECORDING_WIDGET refused;
    top.add_child(&refused, false, 9);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
    EXPECT_EQ(refused.get_parent_container(), nullptr);
    EXPECT_EQ(top.count_children(), 5);

    top.remove_child_by_id(null_code, false);
    EXPECT_EQ(top.count_children(), 4);
    EXPECT_EQ(b->get_parent_container(), nullptr);
    delete b;
    top.clear_children(true);
    EXPECT_EQ(top.count_children(), 0);
}

TEST_F(Container, DispatchesToItsChildrenAsTheFlagsAsk)
{
    const uint32_t type = code("test");
    const struct
    {
        const char *name;
        uint32_t flags;
        bool container_takes, first_takes;
        bool result;
        std::vector<std::string> order;
    } cases[] = {
        {"to children: the children's result", 1, true, false, false, {"P", "1", "2"}},
        {"to children, one takes", 1, false, true, true, {"P", "1", "2"}},
        {"stopping at the container", 3, true, false, true, {"P"}},
        {"stopping at the first child", 3, false, true, true, {"P", "1"}},
        {"children first", 0x21, false, false, false, {"1", "2", "P"}},
        {"children first, stopping", 0x23, false, true, true, {"1"}},
        {"not to children", 0, false, false, false, {"P"}},
    };
    for (const auto &c : cases) {
        offered_log().clear();
        RECORDING_CONTAINER parent;
        auto *first = new RECORDING_WIDGET, *second = new RECORDING_WIDGET;
        parent.add_child(first, false, -1);
        parent.add_child(second, false, -1);
        if (c.container_takes)
            parent.takes.insert(type);
        if (c.first_takes)
            first->takes.insert(type);
        EVENT event(type, c.flags | EVENT::no_bubbling_flag);
        EXPECT_EQ(parent.post_event(event), c.result) << c.name;
        std::vector<std::string> order;
        for (const OFFERED_EVENT &offered : offered_log())
            order.push_back(offered.receiver == &parent ? "P" : offered.receiver == first ? "1" : "2");
        EXPECT_EQ(order, c.order) << c.name;
    }

    // A mask passes only children holding it, and their subtrees only below them.
    offered_log().clear();
    RECORDING_CONTAINER parent;
    RECORDING_CONTAINER *hidden = container_at(parent, RECTANGLE(), 0x4);
    widget_at(*hidden, RECTANGLE(), 0x6);
    RECORDING_WIDGET *shown = widget_at(parent, RECTANGLE(), 0x6);
    EVENT masked(type, 5);
    masked.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(2));
    parent.post_event(masked);
    ASSERT_EQ(offered_log().size(), 2u);
    EXPECT_EQ(offered_log()[1].receiver, shown);
    offered_log().clear();
}

namespace {

// Takes its siblings away when it is offered an event.
class CLEARING_WIDGET : public RECORDING_WIDGET
{
public:
    bool handle_event(uint32_t type, EVENT &event) override
    {
        RECORDING_WIDGET::handle_event(type, event);
        if (type != code("test"))
            return false;
        if (CONTAINER *parent = get_parent_container()) {
            while (parent->count_children() > 1)
                parent->remove_child(parent->count_children() - 1, true);
            remove_from_parent();
        }
        return false;
    }
};

} // namespace

TEST_F(Container, ADispatchStopsAtTheChildrenThatAreLeft)
{
    auto *parent = new RECORDING_CONTAINER;
    screen.add_child(parent, true, -1);
    auto *clearing = new CLEARING_WIDGET;
    parent->add_child(clearing, true, -1);
    for (int i = 0; i < 3; ++i)
        parent->add_child(new RECORDING_WIDGET, true, -1);
    EVENT event(code("test"), 5);
    parent->post_event(event);
    EXPECT_EQ(parent->count_children(), 0);
    EXPECT_EQ(clearing->count(code("test")), 1);
    EXPECT_TRUE(get_captured_reports().empty());
    // The removed widgets go at the next update, each once however often it was queued.
    screen.queue_delete(clearing);
    screen.queue_delete(clearing);
    screen.delete_deferred();
}

TEST_F(Container, AChildDeletedByItsOwnerLeavesTheList)
{
    RECORDING_CONTAINER parent;
    auto *first = new RECORDING_WIDGET;
    auto *second = new RECORDING_WIDGET;
    parent.add_child(first, false, -1);
    parent.add_child(second, false, -1);
    delete first;
    ASSERT_EQ(parent.count_children(), 1);
    EXPECT_EQ(parent.get_child(0), second);
    // A child queued for deletion and deleted with its tree is not deleted again.
    auto *queued = new RECORDING_WIDGET;
    parent.add_child(queued, false, -1);
    screen.queue_delete(queued);
    parent.clear_children(true);
    screen.delete_deferred();
}

TEST_F(Container, FindsTheTopmostWidgetUnderAPoint)
{
    RECORDING_CONTAINER root;
    root.clear_flags(~0u);
    root.add_flags(0x6);
    root.set_rectangle(RECTANGLE(0, 0, 200, 200));
    RECORDING_WIDGET *under = widget_at(root, RECTANGLE(10, 10, 50, 50));
    RECORDING_WIDGET *over = widget_at(root, RECTANGLE(30, 30, 50, 50));
    RECORDING_CONTAINER *box = container_at(root, RECTANGLE(100, 100, 80, 80), 0x6);
    RECORDING_WIDGET *inside = widget_at(*box, RECTANGLE(110, 110, 20, 20));
    RECORDING_CONTAINER *hidden = container_at(root, RECTANGLE(0, 150, 50, 50), 0x804);
    widget_at(*hidden, RECTANGLE(0, 150, 50, 50));
    widget_at(root, RECTANGLE(150, 10, 20, 20), 0x6); // not mouse-sensitive

    const struct
    {
        int16_t x, y;
        const WIDGET *found;
    } cases[] = {
        {40, 40, over},     {15, 15, under},
        {120, 120, inside}, {170, 170, nullptr}, // a box without 0x800
        {10, 160, nullptr},                      // a hidden box
        {155, 15, nullptr}, {250, 10, nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(root.find_widget_at(POINT(c.x, c.y), 0x806, 6), c.found) << c.x << "," << c.y;
    // Without the container mask the children are not searched; the widget mask alone.
    EXPECT_EQ(root.find_widget_at(POINT(40, 40), 0x6, 0x8), &root);
}

TEST_F(Container, DrawsItsChildrenInsideItsClientAreaOnly)
{
    IMAGE image;
    image.create(40, 40, COLOUR(0xFF000000u));
    RECORDING_CONTAINER box;
    box.set_rectangle(RECTANGLE(10, 10, 20, 20));
    box.colour = COLOUR(0xFF0000FFu);
    RECORDING_WIDGET *wide = widget_at(box, RECTANGLE(0, 15, 40, 5), 0x6);
    wide->colour = COLOUR(0xFFFF0000u);
    RECORDING_WIDGET *outside = widget_at(box, RECTANGLE(35, 35, 3, 3), 0x6);
    RECORDING_WIDGET *hidden = widget_at(box, RECTANGLE(12, 12, 3, 3), 0x4);
    image.set_clip_rectangle(RECTANGLE(0, 0, 40, 40));
    box.draw_tree(image);
    EXPECT_EQ(box.draws, 1);
    EXPECT_EQ(wide->draws, 1);
    EXPECT_EQ(outside->draws, 0);
    EXPECT_EQ(hidden->draws, 0);
    uint32_t pixel_row[40];
    int16_t stride = 0;
    const uint32_t *pixels = image.lock(RECTANGLE(0, 0, 40, 40), 1, stride);
    for (int x = 0; x < 40; ++x)
        pixel_row[x] = pixels[17 * stride + x];
    image.unlock();
    EXPECT_EQ(pixel_row[9], 0xFF000000u);
    EXPECT_EQ(pixel_row[10], 0xFFFF0000u);
    EXPECT_EQ(pixel_row[29], 0xFFFF0000u);
    EXPECT_EQ(pixel_row[30], 0xFF000000u);
    EXPECT_EQ(image.get_clip_rectangle(), RECTANGLE(0, 0, 40, 40));
}

TEST_F(Container, PassesDisablingAndHidingToItsChildren)
{
    auto *box = new RECORDING_CONTAINER;
    screen.add_child(box, true, -1);
    auto *first = new RECORDING_WIDGET, *second = new RECORDING_WIDGET;
    box->add_child(first, true, -1);
    box->add_child(second, true, -1);
    first->disable();
    box->disable();
    EXPECT_FALSE(first->is_enabled());
    EXPECT_FALSE(second->is_enabled());
    box->enable();
    EXPECT_FALSE(first->is_enabled());
    EXPECT_TRUE(second->is_enabled());
    EXPECT_FALSE(second->has_flags(WIDGET_FLAGS::disabled_by_parent));

    box->hide();
    EXPECT_EQ(first->count(code("hidp")), 1);
    box->show();
    EXPECT_EQ(second->count(code("shwp")), 1);
}

TEST_F(Container, SavesTheStateOfItsChildrenByIdOrIndex)
{
    auto *saved_box = new RECORDING_CONTAINER;
    for (int i = 0; i < 3; ++i) {
        auto *child = new RECORDING_WIDGET;
        child->set_property(code("scst"), TYPED_VALUE::construct_bool(true));
        child->set_property(code("stat"), TYPED_VALUE::construct_long(10 + i));
        saved_box->add_child(child, true, -1);
    }
    saved_box->get_child(1)->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("name")));
    // Nothing is saved below a container until a saving child has been initialised.
    TYPED_VALUE state;
    EXPECT_FALSE(saved_box->save_state(state, code("csta")));
    screen.add_child(saved_box, true, -1);
    EXPECT_TRUE(saved_box->has_flags(WIDGET_FLAGS::descendant_saves_state));
    EXPECT_TRUE(screen.has_flags(WIDGET_FLAGS::descendant_saves_state));
    ASSERT_TRUE(saved_box->get_property(code("csta"), state));
    const PROPERTY_LIST &below = state.get_property_list().get_value(code("esta")).get_property_list();
    ASSERT_EQ(below.get_count(), 3);
    EXPECT_EQ(below.key_at(0), code("#000"));
    EXPECT_EQ(below.key_at(1), code("name"));
    EXPECT_EQ(below.key_at(2), code("#002"));
    EXPECT_FALSE(state.get_property_list().has_property(code("osta")));

    // Into a container of two children: "#002" selects nothing; "name" is found anywhere
    // below; a key that is no index selects nothing.
    PROPERTY_LIST changed(state.get_property_list());
    PROPERTY_LIST entries(below);
    PROPERTY_LIST seven;
    seven.set_value(code("stat"), TYPED_VALUE::construct_long(7));
    for (uint32_t key : {code("#000"), code("#002"), code("#0x1")})
        entries.set_value(key, TYPED_VALUE::construct_property_list(seven));
    changed.set_value(code("esta"), TYPED_VALUE::construct_property_list(entries));
    RECORDING_CONTAINER fewer;
    RECORDING_WIDGET *kept[2];
    for (auto *&child : kept) {
        child = new RECORDING_WIDGET;
        child->set_property(code("scst"), TYPED_VALUE::construct_bool(true));
        fewer.add_child(child, false, -1);
    }
    auto *inner = new RECORDING_CONTAINER;
    fewer.add_child(inner, false, -1);
    auto *named = new RECORDING_WIDGET;
    named->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("name")));
    named->set_property(code("scst"), TYPED_VALUE::construct_bool(true));
    inner->add_child(named, false, -1);
    fewer.remove_child(1, false);
    delete kept[1];
    EXPECT_TRUE(fewer.set_property(code("csta"), TYPED_VALUE::construct_property_list(changed)));
    TYPED_VALUE value;
    ASSERT_TRUE(kept[0]->get_property(code("stat"), value));
    EXPECT_EQ(value.get_long(), 7);
    ASSERT_TRUE(named->get_property(code("stat"), value));
    EXPECT_EQ(value.get_long(), 11);
    EXPECT_FALSE(inner->get_property(code("stat"), value));
}

TEST_F(Container, HandsAScreenUpToWhoeverShowsScreens)
{
    TEST_CONTAINER top;
    top.shows_screens = true;
    auto *middle = static_cast<TEST_CONTAINER *>(top.create_child_by_code(code("tscr")));
    WIDGET *button = middle->create_child_by_code(code("tscr"));
    auto *shown = new SCREEN;
    button->goto_screen(shown);
    EXPECT_EQ(top.shown.get(), shown);
    EXPECT_EQ(middle->shown.get(), nullptr);
}

TEST_F(Container, ReachesDescendantsValuesThroughTheirIds)
{
    RECORDING_CONTAINER top;
    auto *box = new RECORDING_CONTAINER;
    top.add_child(box, false, -1);
    auto *field = new RECORDING_WIDGET;
    field->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("fild")));
    box->add_child(field, false, -1);
    EXPECT_EQ(top.get_child_long(code("fild"), -1), -1);
    RAW_STRING text;
    top.get_child_value(code("fild"), text);
    EXPECT_EQ(text_of(text), "");
    top.set_child_value(code("fild"), TYPED_VALUE::construct_long(300));
    EXPECT_EQ(top.get_child_long(code("fild"), -1), 300);
    EXPECT_EQ(top.get_child_short(code("fild"), -1), 300);
    EXPECT_TRUE(top.get_child_bool(code("fild"), false));
    EXPECT_EQ(top.get_child_char(code("none"), 4), 4);
    top.get_child_value_or(code("none"), text, RAW_STRING("else"));
    EXPECT_EQ(text_of(text), "else");
    EXPECT_EQ(top.set_child_property(code("none"), code("text"), TYPED_VALUE::construct_long(1)), nullptr);
    TYPED_VALUE value;
    EXPECT_FALSE(top.get_child_property(code("none"), code("valu"), value));
}

#include "report_capture.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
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
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tcnt"), widget_category, "TEST_CONTAINER") {}
        PERSISTENT *create() const override { return new TEST_CONTAINER; }
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool handle_event(EVENT &event) override
    {
        if (!shows_screens || event.get_type() != WIDGET::goto_type)
            return false;
        shown.reset(static_cast<SCREEN *>(event.get_value(WIDGET::screen_key).get_pointer()));
        return true;
    }

    bool shows_screens = false;
    std::unique_ptr<SCREEN> shown;
};

class Container : public testing::Test
{
protected:
    static void SetUpTestSuite() { TEST_CONTAINER::get_static_class_info(); }
};

} // namespace

TEST_F(Container, MakesChildrenByTheirWidgetClassCode)
{
    TEST_CONTAINER top;
    WIDGET *child = top.create_child_by_code(code("tcnt"));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(top.count_children(), 1);
    EXPECT_EQ(top.get_child(0), child);
    EXPECT_EQ(child->get_parent_container(), &top);

    // No widget class has the code: nothing is made.
    EXPECT_EQ(top.create_child_by_code(code("none")), nullptr);
    EXPECT_EQ(top.count_children(), 1);
    EXPECT_EQ(top.get_child(1), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST_F(Container, KeepsEveryPropertyByItsKey)
{
    TEST_CONTAINER widget;
    TYPED_VALUE value;
    EXPECT_FALSE(widget.get_property(code("text"), value));
    EXPECT_TRUE(widget.set_property(code("text"), TYPED_VALUE::construct_text("Respond")));
    EXPECT_TRUE(widget.set_property(code("asiz"), TYPED_VALUE::construct_long(3)));
    EXPECT_TRUE(widget.set_property(code("asiz"), TYPED_VALUE::construct_long(1)));
    ASSERT_TRUE(widget.get_property(code("text"), value));
    EXPECT_EQ(text_of(value.get_string()), "Respond");
    ASSERT_TRUE(widget.get_property(code("asiz"), value));
    EXPECT_EQ(value.get_long(), 1);
}

TEST_F(Container, HandsAScreenUpToWhoeverShowsScreens)
{
    TEST_CONTAINER top;
    top.shows_screens = true;
    auto *middle = static_cast<TEST_CONTAINER *>(top.create_child_by_code(code("tcnt")));
    WIDGET *button = middle->create_child_by_code(code("tcnt"));
    auto *screen = new SCREEN;
    button->goto_screen(screen);
    EXPECT_EQ(top.shown.get(), screen);
    EXPECT_EQ(middle->shown.get(), nullptr);

    // Nobody shows it: the screen is destroyed rather than lost (the leak check sees it).
    TEST_CONTAINER alone;
    alone.goto_screen(new SCREEN);
    alone.goto_screen(nullptr);
}

TEST_F(Container, AnActionEventCarriesItsCode)
{
    const ACTION_EVENT action(code("grsc"));
    EXPECT_EQ(action.get_type(), code("actn"));
    EXPECT_EQ(action.get_value(code("actn")).get_unsigned_long(), code("grsc"));
    // Stored as a property and made again, it is the same event.
    const TYPED_VALUE stored = TYPED_VALUE::construct_property_list(action);
    const EVENT again(stored.get_property_list());
    EXPECT_EQ(again.get_type(), code("actn"));
    EXPECT_TRUE(again.equals(action));
    EXPECT_EQ(EVENT().get_type(), 0u);
}

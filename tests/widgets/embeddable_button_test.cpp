// A button standing for a game object: its label from a template once initialised, its
// click and context events from the object's link.
#include "widgets/embeddable_button.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/text_template.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

namespace {

class PERSON : public STRING_CLIENT
{
public:
    PERSON(const char *name, uint32_t link_action) : name(name), link_action(link_action) {}
    // Gives the name whatever the format asks for, so a label shows only whether the template was
    // filled.
    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        output = RAW_STRING(name);
        return 0;
    }
    const char *get_type_name() const override { return "person"; }
    bool get_link_properties(PROPERTY_LIST &properties, int8_t variant) const override
    {
        // Counted even when there is no link to give; the counter is mutable because this method
        // is const.
        ++link_asks;
        if (link_action == 0)
            return false;
        properties.set_value(code("clke"), TYPED_VALUE::construct_unsigned_long(link_action));
        // One above the click action, so that the tests can tell which of the two an event was
        // built from.
        properties.set_value(code("conx"), TYPED_VALUE::construct_unsigned_long(link_action + 1));
        return true;
    }

    const char *name;
    // 0 stands for an object without a link.
    uint32_t link_action;
    mutable int link_asks = 0;
};

class TEST_OBJECT_BUTTON : public EMBEDDABLE_BUTTON
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tobb"), widget_category, "TEST_OBJECT_BUTTON") {}
        PERSISTENT *create() const override { return new TEST_OBJECT_BUTTON; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        // Made on the first call and never deleted, so the reference returned stays valid to the
        // end of the program.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
};

class EmbeddableButton : public testing::Test
{
protected:
    // The screen's init is not sent here: each test sends it itself, since what is set before and
    // after it is part of what is tested.
    void SetUp() override
    {
        screen.make_current();
        button = new TEST_OBJECT_BUTTON;
        screen.add_child(button, false, -1);
    }
    void set_object(const STRING_CLIENT *object)
    {
        // The property takes a plain pointer, so the const has to be cast away.
        button->set_property(EMBEDDABLE_BUTTON::object_key, TYPED_VALUE::construct_pointer(const_cast<STRING_CLIENT *>(object)));
    }
    std::string label() { return text_of(button->get_label().get_text()); }
    uint32_t click_action() const { return button->get_click_event()->get_value(code("actn")).get_unsigned_long(); }

    RECORDING<SCREEN, code("tscn")> screen;
    TEST_OBJECT_BUTTON *button = nullptr;
};

} // namespace

TEST_F(EmbeddableButton, TheLabelIsFilledFromTheObjectOnlyOnceInitialised)
{
    PERSON person("Alan Dodd", code("pers"));
    button->set_property(code("text"), TYPED_VALUE::construct_text("old"));
    button->set_property(EMBEDDABLE_BUTTON::format_key, TYPED_VALUE::construct_text("<%person#1>"));
    set_object(&person);
    EXPECT_EQ(label(), "old");
    EXPECT_EQ(person.link_asks, 0);
    EXPECT_EQ(button->get_link_event(), nullptr);

    // Until now the button only held what it was given; init fills the label and takes the click
    // and context actions from the object.
    screen.send_init();
    EXPECT_EQ(label(), "Alan Dodd");
    EXPECT_EQ(click_action(), code("pers"));
    ASSERT_NE(button->get_link_event(), nullptr);
    EXPECT_EQ(button->get_link_event()->get_value(code("actn")).get_unsigned_long(), code("pers") + 1);

    // The same object and the same format again rebuild nothing.
    set_object(&person);
    button->set_property(EMBEDDABLE_BUTTON::format_key, TYPED_VALUE::construct_text("<%person#1>"));
    // The count would be above 1 if either of the two calls before it had built the link again.
    EXPECT_EQ(person.link_asks, 1);
    // A new format rebuilds the text alone.
    button->set_property(EMBEDDABLE_BUTTON::format_key, TYPED_VALUE::construct_text("Manager: <%person#1>"));
    EXPECT_EQ(label(), "Manager: Alan Dodd");
    EXPECT_EQ(person.link_asks, 1);
}

TEST_F(EmbeddableButton, AnEmptyFormatLeavesTheLabel)
{
    PERSON person("Alan Dodd", code("pers"));
    button->set_property(code("text"), TYPED_VALUE::construct_text("Squad"));
    screen.send_init();
    // No format was set, so the label keeps the text it was given, even though the object arrives
    // after init.
    set_object(&person);
    EXPECT_EQ(label(), "Squad");
    EXPECT_EQ(person.link_asks, 1) << "the link is built all the same";
}

TEST_F(EmbeddableButton, AnObjectWithoutLinkKeepsTheLinkBefore)
{
    PERSON first("Alan Dodd", code("pers"));
    PERSON unlinked("Nobody", 0);
    screen.send_init();
    set_object(&first);
    // This person is asked and has no link, so the context action stays the first person's,
    // code("pers") + 1.
    set_object(&unlinked);
    EXPECT_EQ(unlinked.link_asks, 1);
    ASSERT_NE(button->get_link_event(), nullptr);
    EXPECT_EQ(button->get_link_event()->get_value(code("actn")).get_unsigned_long(), code("pers") + 1);
}

TEST_F(EmbeddableButton, AClickEventOfItsOwnIsKept)
{
    PERSON person("Alan Dodd", code("pers"));
    // Set before the object arrives; the object's own 'clke' then does not replace it.
    button->set_property(code("clke"), TYPED_VALUE::construct_unsigned_long(code("mine")));
    screen.send_init();
    set_object(&person);
    EXPECT_EQ(click_action(), code("mine"));
}

TEST_F(EmbeddableButton, TheContextRequestGoesToTheLink)
{
    auto *source = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
    // The events carry the source as a bare pointer, and this reference keeps it alive to the end
    // of the test.
    MENU_ITEM_REF held(source);
    EVENT request(EVENT::context_type);
    request.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(source));
    screen.send_init();
    // The count is compared with this one rather than with 0, so that actions sent during init do
    // not matter.
    const int before = screen.count(code("actn"));
    EXPECT_TRUE(button->post_event(request)) << "answered without a link";
    EXPECT_EQ(screen.count(code("actn")), before) << "and nothing sent";

    // With a link event aimed at the screen, the request carries the menu there.
    EVENT link(code("pmnu"));
    link.set_value(code("evtg"), TYPED_VALUE::construct_unsigned_long(code("scrn")));
    button->set_property(EMBEDDABLE_BUTTON::link_event_key, TYPED_VALUE::construct_property_list(link));
    EXPECT_TRUE(button->post_event(request));
    ASSERT_EQ(screen.count(code("pmnu")), 1);
    // Compares addresses: the screen gets the very menu source that came with the request, not a
    // copy of it.
    EXPECT_EQ(screen.last(code("pmnu"))->get_pointer(MENU_ITEM::items_key), source);
}

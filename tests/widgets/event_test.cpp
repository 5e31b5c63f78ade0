// Events and the handlers they pass through: the chain along the parents, the two
// attachment lists and the routing flags that choose who is offered an event.
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr uint32_t test_type = code("test");

// A parent with one child widget W; the child may carry pre-attachments A (attached first)
// and B, and a post-attachment C.
struct CHAIN
{
    RECORDING_CONTAINER parent;
    RECORDING_WIDGET *widget = new RECORDING_WIDGET;
    RECORDING_ATTACHMENT *a = nullptr;
    RECORDING_ATTACHMENT *b = nullptr;
    RECORDING_ATTACHMENT *c = nullptr;

    CHAIN() { parent.add_child(widget, false, -1); }

    std::vector<std::string> order() const
    {
        const std::map<const void *, std::string> names = {
            {&parent, "P"}, {widget, "W"}, {a, "A"}, {b, "B"}, {c, "C"}};
        std::vector<std::string> out;
        for (const OFFERED_EVENT &offered : offered_log())
            out.push_back(names.at(offered.receiver));
        return out;
    }
};

} // namespace

TEST(Events, RoutingFlagsChooseWhoIsOffered)
{
    const struct
    {
        const char *name;
        uint32_t flags;
        bool attachments;     // A and B on the pre-list
        bool post_attachment; // C on the post-list
        bool b_takes, widget_takes, parent_takes;
        bool result;
        std::vector<std::string> order;
    } cases[] = {
        {"bubbles to the parent", 0, false, false, false, false, false, false, {"W", "P"}},
        {"taken by the widget", 0, false, false, false, true, false, true, {"W"}},
        {"no bubbling", 4, false, false, false, false, true, false, {"W"}},
        {"skip self and no bubbling: nobody", 0x14, false, false, false, true, true, false, {}},
        {"skip self starts at the parent", 0x10, false, false, false, true, true, true, {"P"}},
        // The attachment list is walked whatever no_bubbling says; the widget then alone.
        {"attachments, last attached first", 4, true, false, false, false, false, false, {"B", "A", "W"}},
        {"B takes it from A and, stopping, from the widget", 2, true, false, true, true, false, true, {"B"}},
        {"without stopping the widget's own result", 0, true, false, true, false, false, false, {"B", "W", "P"}},
        {"skip attachments", 8, true, true, false, false, false, false, {"W", "P"}},
        {"the post-list answers last", 0, false, true, false, true, false, false, {"W", "C"}},
        {"a post-list that stops once handled", 2, false, true, false, true, false, true, {"W"}},
    };
    for (const auto &c : cases) {
        offered_log().clear();
        CHAIN chain;
        if (c.attachments) {
            chain.a = static_cast<RECORDING_ATTACHMENT *>(chain.widget->attach(new RECORDING_ATTACHMENT, true));
            chain.b =
                static_cast<RECORDING_ATTACHMENT *>(chain.widget->attach(new RECORDING_ATTACHMENT(c.b_takes), true));
        }
        if (c.post_attachment)
            chain.c = static_cast<RECORDING_ATTACHMENT *>(chain.widget->attach(new RECORDING_ATTACHMENT, false));
        if (c.widget_takes)
            chain.widget->takes.insert(test_type);
        if (c.parent_takes)
            chain.parent.takes.insert(test_type);
        EVENT event(test_type, c.flags);
        EXPECT_EQ(chain.widget->post_event(event), c.result) << c.name;
        EXPECT_EQ(chain.order(), c.order) << c.name;
        // The flags are the sender's again afterwards.
        EXPECT_EQ(event.get_flags(), c.flags) << c.name;
    }
    offered_log().clear();
}

TEST(Events, AHandlerWithoutNextIsOfferedAlone)
{
    offered_log().clear();
    RECORDING_WIDGET alone;
    EXPECT_FALSE(alone.send_event(test_type));
    ASSERT_EQ(offered_log().size(), 1u);
    // The post names the poster.
    EXPECT_EQ(alone.seen[0].get_handler(EVENT::target_key), static_cast<EVENT_HANDLER *>(&alone));
    offered_log().clear();
}

TEST(Events, TheAttachedHandlerIsNamedWhileItsAttachmentsRun)
{
    offered_log().clear();
    RECORDING_WIDGET widget;
    auto *attachment = static_cast<RECORDING_ATTACHMENT *>(widget.attach(new RECORDING_ATTACHMENT, true));
    EVENT fresh(test_type, 0);
    widget.post_event(fresh);
    ASSERT_EQ(attachment->seen.size(), 1u);
    EXPECT_EQ(attachment->seen[0].get_handler(EVENT::attached_key), static_cast<EVENT_HANDLER *>(&widget));
    EXPECT_FALSE(fresh.has_property(EVENT::attached_key));

    // An event passed on from another dispatch gets its earlier value back.
    RECORDING_WIDGET other;
    EVENT passed(test_type, 0);
    passed.set_handler(EVENT::attached_key, &other);
    widget.post_event(passed);
    EXPECT_EQ(attachment->seen[1].get_handler(EVENT::attached_key), static_cast<EVENT_HANDLER *>(&widget));
    EXPECT_EQ(passed.get_handler(EVENT::attached_key), static_cast<EVENT_HANDLER *>(&other));

    // Deleting the handler deletes its attachments (the leak check sees any left).
    widget.attach(new RECORDING_ATTACHMENT, false);
    widget.detach_all();
    EXPECT_EQ(widget.get_pre_attachments(), nullptr);
    EXPECT_EQ(widget.get_post_attachments(), nullptr);
    EXPECT_EQ(widget.attach(nullptr, true), nullptr);
    offered_log().clear();
}

TEST(Events, KeepTheirTypeAndFlagsInTheList)
{
    PROPERTY_LIST stored;
    stored.set_value(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(test_type));
    stored.set_value(EVENT::flags_key, TYPED_VALUE::construct_unsigned_long(4));
    const EVENT built(stored, 1);
    EXPECT_EQ(built.get_type(), test_type);
    EXPECT_EQ(built.get_flags(), 5u);
    EXPECT_TRUE(built.to_children());
    EXPECT_TRUE(built.no_bubbling());
    EXPECT_FALSE(built.stop_when_handled());

    EVENT event(code("frst"), stored, 0x20);
    EXPECT_EQ(event.get_type(), code("frst"));
    EXPECT_EQ(event.get_value(EVENT::type_key).get_unsigned_long(), code("frst"));
    EXPECT_TRUE(event.children_first());
    event.set_type(code("scnd"));
    EXPECT_EQ(event.get_value(EVENT::type_key).get_unsigned_long(), code("scnd"));
    // Reloading reads 'evfl' alone: the constructor's flags are gone.
    event.reload_from_properties();
    EXPECT_EQ(event.get_type(), code("scnd"));
    EXPECT_EQ(event.get_flags(), 4u);

    RAW_STRING described;
    RECORDING_ATTACHMENT attachment;
    EXPECT_EQ(text_of(attachment.describe(described)).rfind("unknown event handler (", 0), 0u);
    EXPECT_EQ(attachment.get_category(), code("atch"));
    EXPECT_EQ(attachment.get_id(), 0u);
}

TEST(Events, AnActionEventCarriesItsCode)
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

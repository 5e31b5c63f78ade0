// The news inbox's filter: its one rule carries the manager's saved news filters, and its
// panel offers them as radio buttons.
#include "../../foundation/byte_stream.h"

#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/filters/simple_news_filter.h"
#include "game_panels/filters/simple_news_filter_panel.h"
#include "news/news_filter.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/basic_button.h"
#include "widgets/boxes.h"
#include "widgets/check_box.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A bare item with nothing but a kind: the rule has to pass it without looking for any further
// data.
class OTHER_ITEM : public FILTERABLE
{
public:
    uint32_t get_kind() const override { return 0x6E657773u; } // 'news'
};

TEST(SimpleNewsFilter, ItsRulePassesEverythingAndWritesNothing)
{
    SIMPLE_NEWS_FILTER filter;
    EXPECT_EQ(filter.get_mode(), 1);
    // A rule type of the news filter is refused with null, although both filters share their
    // record codes.
    EXPECT_EQ(filter.create_rule(NEWS_STATUS_FILTER_RULE::rule_type), nullptr);
    FILTER_RULE *made = filter.create_rule(SIMPLE_NEWS_FILTER_RULE::rule_type);
    auto *rule = dynamic_cast<SIMPLE_NEWS_FILTER_RULE *>(made);
    ASSERT_NE(rule, nullptr);
    // A rule made by the filter has no list yet and selects position 0, so code that uses it must
    // allow for a null list.
    EXPECT_EQ(rule->filters, nullptr);
    EXPECT_EQ(rule->selected, 0);
    filter.add_rule(made);
    const FILTER_CONTEXT context;
    EXPECT_TRUE(filter.matches(OTHER_ITEM(), context));

    BYTE_STREAM out;
    ASSERT_TRUE(filter.pack(out));
    SIMPLE_NEWS_FILTER read;
    BYTE_STREAM in(1, out.bytes);
    // The rule adds no data of its own to the stream, so its type alone is enough for the reader
    // to make it again.
    ASSERT_TRUE(read.unpack(in));
    EXPECT_TRUE(in.at_end());
    ASSERT_EQ(read.get_rule_count(), 1);
    EXPECT_EQ(read.get_rule(0)->get_rule_type(), SIMPLE_NEWS_FILTER_RULE::rule_type);
    EXPECT_TRUE(read.all_rules_flagged());
}

TEST(SimpleNewsFilter, ThePanelOffersEachSavedFilterAndRecordsTheChoice)
{
    register_toolkit_classes();
    register_widget_classes();
    // This vector owns the filters, while the list holds plain pointers to them. It is declared
    // first so that it is destroyed last. Growing it moves the unique_ptrs but not the filters, so
    // the pointers in the list stay valid.
    std::vector<std::unique_ptr<NEWS_FILTER>> saved;
    SAVED_FILTER_LIST list;
    for (const char *name : {"All News", "Unread", "Transfers", "My Club", "Cups"}) {
        saved.push_back(std::make_unique<NEWS_FILTER>(RAW_STRING(name), 0, 0));
        list.add(saved.back().get());
    }
    // The choice is a position in the list: 3 is "My Club", so only the fourth button starts on.
    SIMPLE_NEWS_FILTER_RULE rule(&list, 3);
    SIMPLE_NEWS_FILTER_PANEL panel;
    PROPERTY_LIST properties;
    properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(SIMPLE_NEWS_FILTER_PANEL::filters_id));
    auto *area = dynamic_cast<CONTAINER *>(panel.create_child(GROUP_BOX::class_code, &properties));
    ASSERT_NE(area, nullptr);
    panel.set_property(SIMPLE_NEWS_FILTER_PANEL::value_key, TYPED_VALUE::construct_pointer(&rule));
    panel.set_rule(&rule);
    ASSERT_EQ(area->count_children(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        auto *button = dynamic_cast<RADIO_BUTTON *>(area->get_child(i));
        ASSERT_NE(button, nullptr);
        TYPED_VALUE text;
        ASSERT_TRUE(button->get_property(0x74657874u, text)); // 'text'
        EXPECT_EQ(text.get_string().compare(saved[static_cast<size_t>(i)]->get_name()), 0);
        EXPECT_EQ(button->get_state(), i == 3 ? CHECK_BOX::on : CHECK_BOX::off) << i;
    }
    TYPED_VALUE sent;
    ASSERT_TRUE(area->get_child(1)->get_property(WIDGET::click_event_key, sent));
    ACTION_EVENT event(SIMPLE_NEWS_FILTER_PANEL::select_action);
    event.add_properties(sent.get_property_list());
    EXPECT_EQ(event.get_value(SIMPLE_NEWS_FILTER_PANEL::rule_key).get_pointer(), &panel);
    // The event names the filter by pointer, not by position. The panel has to find it in the
    // rule's list to store the choice, here position 1 for "Unread".
    EXPECT_EQ(event.get_value(SIMPLE_NEWS_FILTER_PANEL::filter_key).get_pointer(), saved[1].get());
    EXPECT_FALSE(panel.handle_action(SIMPLE_NEWS_FILTER_PANEL::select_action, event));
    EXPECT_EQ(rule.selected, 1);

    // A rule without a list gives no buttons.
    SIMPLE_NEWS_FILTER_RULE empty;
    SIMPLE_NEWS_FILTER_PANEL bare;
    auto *none = dynamic_cast<CONTAINER *>(bare.create_child(GROUP_BOX::class_code, &properties));
    bare.set_rule(&empty);
    // The area exists, so the count of 0 comes from the rule's null list and not from a missing
    // place for the buttons.
    EXPECT_EQ(none->count_children(), 0);
}

} // namespace

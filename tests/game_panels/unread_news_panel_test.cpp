// The line that tells the manager what news waits for him, following the manager record
// the current screen publishes.
#include "game_panels/unread_news_panel.h"

#include "foundation/typed_value.h"
#include "managers/client_records/client_human.h"
#include "screen_framework/screen.h"
#include "text_helpers.h"
#include "widgets/event.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UnreadNewsPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.make_current();
        news = new TEXT;
        news->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(UNREAD_NEWS_PANEL::news_id));
        panel.add_child(news, false, -1);
        panel.send_init();
        screen.set_property(code("mngr"), TYPED_VALUE::construct_pointer(&human));
    }
    void TearDown() override { SCREEN::make_no_screen_current(); }

    // An update broadcast naming the manager record as changed, or only another key.
    void update(bool manager_changed) { update(manager_changed ? code("mngr") : code("date")); }
    void update(uint32_t key)
    {
        EVENT event(WIDGET::update_type, 0);
        event.set_value(key, TYPED_VALUE::construct_long(1));
        panel.post_event(event);
    }

    std::string text() const
    {
        TYPED_VALUE value;
        RAW_STRING out;
        if (news->get_property(WIDGET::text_key, value))
            out.assign_value(value);
        return out.get_text();
    }

    SCREEN screen;
    UNREAD_NEWS_PANEL panel;
    TEXT *news = nullptr;
    CLIENT_HUMAN human;
};

TEST_F(UnreadNewsPanel, ShowsTheCountOrTheResponseTextAndHidesWithNeither)
{
    EXPECT_FALSE(panel.is_shown()) << "hidden from the start";
    struct CASE
    {
        int16_t unread;
        uint8_t awaiting;
        bool shown;
        const char *text;
    };
    const CASE cases[] = {
        {3, 0, true, "You have 3 unread messages."},
        {1, 0, true, "You have 1 unread message."},
        {0, 1, true, "You have news requiring a response."},
        {0, 0, false, nullptr},
        {2, 1, true, "You have 2 unread messages."},
    };
    for (const CASE &c : cases) {
        human.unread = c.unread;
        human.awaiting_response = c.awaiting;
        update(true);
        EXPECT_EQ(panel.is_shown(), c.shown) << c.unread;
        if (c.text) {
            EXPECT_EQ(text(), c.text);
        }
    }
    // An update of other keys changes nothing.
    human.unread = 0;
    human.awaiting_response = 0;
    update(false);
    EXPECT_TRUE(panel.is_shown());
    EXPECT_EQ(text(), "You have 2 unread messages.");

    TYPED_VALUE file;
    ASSERT_TRUE(panel.get_property(code("file"), file));
    RAW_STRING name;
    name.assign_value(file);
    EXPECT_STREQ(name.get_text(), "unread news");
}

// The count alone is published when news arrives and when the news screen marks an item
// read: the line follows it at once, not at the next change of the manager record.
TEST_F(UnreadNewsPanel, FollowsTheUnreadCountPublishedAlone)
{
    human.unread = 4;
    update(true);
    ASSERT_EQ(text(), "You have 4 unread messages.");
    human.unread = 3;
    update(code("nuns"));
    EXPECT_EQ(text(), "You have 3 unread messages.");
    human.unread = 0;
    update(code("nuns"));
    EXPECT_FALSE(panel.is_shown());
}

TEST(UnreadNewsPanelWithoutText, StaysHidden)
{
    SCREEN screen;
    screen.make_current();
    CLIENT_HUMAN human;
    human.unread = 4;
    screen.set_property(code("mngr"), TYPED_VALUE::construct_pointer(&human));
    UNREAD_NEWS_PANEL panel;
    panel.send_init();
    EVENT event(WIDGET::update_type, 0);
    event.set_value(code("allg"), TYPED_VALUE::construct_long(1));
    EXPECT_TRUE(panel.post_event(event));
    EXPECT_FALSE(panel.is_shown());
    SCREEN::make_no_screen_current();
}

} // namespace

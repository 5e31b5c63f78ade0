// The ticker's run on the host's own ticks: measured at the first idle step, one pixel a
// period after that with the missed periods caught up, round again from the right edge,
// and on the idle list only while it has a text to run.
#include "widgets/ticker.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/host/host.h"
#include "platform/outline_font.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/widget_flags.h"

#include <gtest/gtest.h>

namespace {

// Every character 5 pixels wide.
class FIVE_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 11; }
    int16_t line_height() const override { return 14; }
    int16_t text_width(const RAW_STRING &text, uint8_t) const override { return int16_t(text.get_length() * 5); }
    // Nothing is drawn, as the tests look only at the ticker's width, offset and flags.
    bool draw_text(IMAGE_BASE *, int16_t, int16_t, COLOUR, const RAW_STRING &, FONT_CELL_CALLBACK) override
    {
        return false;
    }
};

// Holds a 300 pixel wide ticker on a recording screen. Time moves only when a test advances it and
// idle events are posted by hand, so each offset can be worked out exactly.
class Ticker : public testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is fixed before the ticker exists, so the ticker never sees a real tick.
        host::set_manual_ticks(40000);
        FONT_TABLE::set_font(1, &font);
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 640, 480));
        ticker = new TICKER;
        ticker->set_property(code("font"), TYPED_VALUE::construct_long(1));
        ticker->set_rectangle(RECTANGLE(0, 0, 300, 22));
        // send_init() is left to the tests, because one of them needs the ticker started with an
        // empty text.
        screen.add_child(ticker, true, -1);
    }
    void TearDown() override
    {
        // Deferred deletions run while the font is still in its slot and the clock is still
        // manual.
        screen.delete_deferred();
        FONT_TABLE::set_font(1, nullptr);
        host::clear_manual_ticks();
    }
    // Posts straight to the ticker, whether or not it is on the idle list.
    void idle()
    {
        EVENT event(WIDGET::idle_type);
        ticker->post_event(event);
    }
    bool on_idle_list() const { return ticker->has_flags(WIDGET_FLAGS::idle_receiver); }
    void text(const char *t) { ticker->set_property(code("text"), TYPED_VALUE::construct_string(RAW_STRING(t))); }

    FIVE_FONT font;
    RECORDING<SCREEN, code("kscn")> screen;
    TICKER *ticker = nullptr;
};

} // namespace

TEST_F(Ticker, RunsOnePixelAPeriodCatchingUpAndEntersAgainFromTheRight)
{
    text("Goal!"); // 25 pixels
    screen.send_init();
    EXPECT_TRUE(on_idle_list());
    idle();
    EXPECT_EQ(ticker->get_text_width(), 25);
    EXPECT_EQ(ticker->get_offset(), 300) << "it starts at the right edge";
    // One millisecond short of the 20 ms period, so nothing moves. This idle step must not restart
    // the count either, or the next one would fall short of 295.
    host::advance_manual_ticks(19);
    idle();
    EXPECT_EQ(ticker->get_offset(), 300);
    host::advance_manual_ticks(81); // 100 ms after the restart: (100 - 20) / 20 + 1
    idle();
    EXPECT_EQ(ticker->get_offset(), 295);
    // 320 periods of one pixel each take the offset from 295 to -25.
    host::advance_manual_ticks(20 * 320); // to -25: its last pixel still shows
    idle();
    EXPECT_EQ(ticker->get_offset(), -25);
    // Two more periods would lead to -27, but passing -25 puts the text back at 300 with nothing
    // carried over.
    host::advance_manual_ticks(40);
    idle();
    EXPECT_EQ(ticker->get_offset(), 300) << "past its last pixel the text starts again";

    // The same text changes nothing; a new one runs again from the right.
    text("Goal!");
    EXPECT_EQ(ticker->get_text_width(), 25);
    text("Own goal");
    // Zero here means not yet measured; the next idle step sets both the width and the starting
    // offset.
    EXPECT_EQ(ticker->get_text_width(), 0);
    EXPECT_EQ(ticker->get_offset(), 0);
    idle();
    EXPECT_EQ(ticker->get_text_width(), 40);
    EXPECT_EQ(ticker->get_offset(), 300);
}

TEST_F(Ticker, TheSpeedSetsThePeriodAndZeroActsAsOne)
{
    // The distance is (200 - period) / period + 1: 10 pixels for a period of 20, 5 for 40 and 200
    // for 1. A speed of 0 is also read back as 1.
    const struct
    {
        int32_t speed;
        int32_t period;
        int32_t moved_in_200_ms;
    } cases[] = {{20, 20, 10}, {40, 40, 5}, {0, 1, 200}};
    text("Goal!");
    screen.send_init();
    for (const auto &c : cases) {
        ticker->set_property(TICKER::speed_key, TYPED_VALUE::construct_long(c.speed));
        TYPED_VALUE read;
        ASSERT_TRUE(ticker->get_property(TICKER::speed_key, read));
        EXPECT_EQ(read.get_long(), c.period) << c.speed;
        // Setting the same text again changes nothing, so it is emptied first to make each case
        // start from the right edge.
        text("");
        text("Goal!");
        idle();
        host::advance_manual_ticks(200);
        idle();
        EXPECT_EQ(300 - ticker->get_offset(), c.moved_in_200_ms) << c.speed;
    }
}

TEST_F(Ticker, RunsOnlyWithATextWhileShownAndEnabledAndClicksOnlyWithAnEvent)
{
    screen.send_init();
    EXPECT_FALSE(on_idle_list()) << "an empty text";
    text("Transfer news");
    EXPECT_TRUE(on_idle_list());
    ticker->disable();
    EVENT shown(WIDGET::shown_type);
    // The idle list is checked only after a shown event has followed the change of state.
    ticker->post_event(shown);
    EXPECT_FALSE(on_idle_list()) << "disabled";
    ticker->enable();
    ticker->post_event(shown);
    EXPECT_TRUE(on_idle_list());
    EVENT hidden(WIDGET::hidden_type);
    ticker->post_event(hidden);
    EXPECT_FALSE(on_idle_list());

    EVENT click(code("clic"));
    // Calling the handler directly gives the ticker's own answer to the click.
    EXPECT_FALSE(ticker->handle_event(code("clic"), click)) << "no 'clke'";
    ticker->set_property(code("clke"), TYPED_VALUE::construct_unsigned_long(code("NEWS")));
    // Cleared so that the count below covers this click alone.
    screen.seen.clear();
    EXPECT_TRUE(ticker->handle_event(code("clic"), click));
    EXPECT_EQ(screen.count(code("actn")), 1);
}

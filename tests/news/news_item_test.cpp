/*
 * Exercises the shared behaviour of NEWS_ITEM through a minimal derived kind whose data byte,
 * texts and screen the tests set directly. The items are written to and read from in-memory byte
 * streams, matched against patterns, and asked for deadlines and buttons. A small container stands
 * in for the screen that receives a button's action and keeps whatever screen the item opens. The
 * last tests fill the 50-place ring with items that count themselves, so that deletion by the ring
 * shows up as a number.
 */
#include "../foundation/byte_stream.h"
#include "report_capture.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "news/news_item.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// A kind of its own: one byte of data, fixed texts, and a screen when asked for one.
class TEST_KIND : public NEWS_ITEM
{
public:
    uint16_t type_id() const override { return 17; }
    uint8_t category() const override { return category_messages; }
    // Part 0 gives the headline and any other part the body. Both start empty and the answer is
    // true even then, so an item with no texts set is matched as two empty strings.
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override
    {
        output = RAW_STRING((part == 0 ? headline : body).c_str());
        return true;
    }
    bool write_kind_data(DATA_STREAM &stream) const override { return stream.write_char(value); }
    bool read_kind_data(DATA_STREAM &stream) override
    {
        // The forced failure takes no byte from the stream. It arises after the common fields have
        // been read, which lets a test check that those fields keep their new values.
        return fails_to_read ? false : stream.read_char(value);
    }
    // Each call makes a new screen that the item does not keep, so whoever receives the pointer
    // must delete it. Here it ends up in SCREEN_CONTAINER::shown.
    SCREEN *screen_to_open() override { return opens_screen ? new SCREEN : nullptr; }

    uint8_t value = 0xAB;
    bool fails_to_read = false;
    bool opens_screen = false;
    std::string headline;
    std::string body;
};

// A news screen's response container: it shows the screens handed up to it.
class SCREEN_CONTAINER : public CONTAINER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tsc1"), widget_category, "SCREEN_CONTAINER") {}
        PERSISTENT *create() const override { return new SCREEN_CONTAINER; }
    };
    // One info object is made on the first call and never deleted, so the returned reference stays
    // valid until the process ends, even while other statics are being destroyed.
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type != WIDGET::goto_type)
            return false;
        // The container takes ownership of the screen, and reset deletes the one shown before. The
        // cast is unchecked, so the value under screen_key must really point to a SCREEN.
        shown.reset(static_cast<SCREEN *>(event.get_value(WIDGET::screen_key).get_pointer()));
        return true;
    }

    // Null until a goto event brings a screen, which is how a test tells that nothing was opened.
    std::unique_ptr<SCREEN> shown;
};

class NewsItem : public testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each one, so all the tests share
    // these registrations.
    static void SetUpTestSuite()
    {
        register_toolkit_classes();
        register_widget_classes();
    }
};

// Uses EXPECT because the ASSERT macros return without a value and so cannot be used in a function
// that returns one. After a failed write the bytes gathered so far are still returned.
BYTES written(const NEWS_ITEM &item)
{
    BYTE_STREAM out;
    EXPECT_TRUE(item.write(out));
    return out.bytes;
}

// The array reference accepts only four characters plus the terminating zero, so a key of another
// length does not compile. If the property is absent the test is marked failed and a default value
// is returned.
TYPED_VALUE property(const WIDGET &widget, const char (&key)[5])
{
    TYPED_VALUE value;
    EXPECT_TRUE(widget.get_property(code(key), value)) << key;
    return value;
}

} // namespace

TEST_F(NewsItem, AFreshItemStreamsItsDefaultsThenItsKindsData)
{
    TEST_KIND item;
    const BYTES expected = {
        0x00,                   // reserved
        0x00, 0x00, 0x00,       // date: slot 0, day 0
        0x6C, 0x07,             // year 1900
        0x00, 0x00, 0x00, 0x00, // serial 0
        0x18, 0x00,             // flags 24: changed and listed
        0xFF,                   // status: no response asked
        0x00,                   // response window
        0xAB,                   // the kind's byte
    };
    EXPECT_EQ(written(item), expected);
    // Saved news is the same from run to run: nothing is left to chance.
    TEST_KIND other;
    EXPECT_EQ(written(other), expected);
    EXPECT_EQ(item.get_kind(), code("news"));
}

// The time is written as decimal hours and minutes, so 1530 means 15:30.
QV_DATE dated(int32_t hhmm, int32_t day, int32_t month, uint16_t year)
{
    QV_DATE date;
    date.set_date_and_time(hhmm, day, month, year, 0);
    return date;
}

TEST_F(NewsItem, ReadsTheCommonFieldsBackAndStopsAtTheFirstFailure)
{
    TEST_KIND original;
    original.set_date(dated(1530, 16, 7, 2003));
    // 70001 does not fit in 16 bits, so the round trip fails if the upper bytes of the serial are
    // lost.
    original.set_serial_id(70001);
    original.set_status(NEWS_ITEM::needs_response);
    original.set_response_window(2);
    original.set_flags(NEWS_ITEM::read_flag | NEWS_ITEM::changed_flag);
    // Differs from the 0xAB that a fresh item holds, so a copy that never read the byte would be
    // noticed.
    original.value = 0x5A;
    const BYTES bytes = written(original);

    TEST_KIND copy;
    BYTE_STREAM in(1, bytes);
    ASSERT_TRUE(copy.read(in));
    // The read must consume exactly what was written; a leftover byte would shift whatever follows
    // in the same stream.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(copy.get_reserved(), 0);
    EXPECT_EQ(copy.get_date().get_value(), original.get_date().get_value());
    EXPECT_EQ(copy.get_serial_id(), 70001);
    EXPECT_EQ(copy.status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(copy.get_response_window(), 2);
    EXPECT_EQ(copy.get_flags(), 0x09);
    EXPECT_TRUE(copy.is_read());
    EXPECT_EQ(copy.value, 0x5A);
    EXPECT_EQ(written(copy), bytes);

    // Cut anywhere, the read answers false; so does a kind that cannot read its data.
    for (size_t length = 0; length < bytes.size(); ++length) {
        TEST_KIND cut;
        BYTE_STREAM short_in(1, BYTES(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_FALSE(cut.read(short_in)) << length;
    }
    TEST_KIND refusing;
    refusing.fails_to_read = true;
    BYTE_STREAM again(1, bytes);
    EXPECT_FALSE(refusing.read(again));
    EXPECT_EQ(refusing.get_serial_id(), 70001) << "the fields before the failure keep what was read";

    // A write that runs out of room at any byte answers false.
    for (size_t room = 0; room < bytes.size(); ++room) {
        BYTE_STREAM out;
        // The limit stays below the full size for the same reason: with room for every byte the
        // write would succeed.
        out.write_limit = static_cast<int32_t>(room);
        EXPECT_FALSE(original.write(out)) << room;
    }
}

TEST_F(NewsItem, TheBaseAnswersOfTheVirtualOperations)
{
    // TEST_KIND overrides none of the operations asked here, so the answers come from the base
    // class, which must cope with the null arguments.
    TEST_KIND item;
    EXPECT_FALSE(item.concerns_team(nullptr));
    EXPECT_FALSE(item.test_second_record(nullptr));
    EXPECT_FALSE(item.test_third_record(nullptr));
    EXPECT_EQ(item.transfer_recipients(), 0);
    EXPECT_FALSE(item.concerns(nullptr));
    EXPECT_EQ(item.value_16(), -1);
    EXPECT_EQ(item.value_32(), 0);
    EXPECT_EQ(item.status(), 255);
    EXPECT_EQ(item.related_record(), nullptr);
    EXPECT_FALSE(item.mark_handled(nullptr));
    RAW_STRING label;
    item.button_text(label);
    EXPECT_EQ(text_of(label), "Respond");
}

TEST_F(NewsItem, TheResponseWindowGivesTheDeadline)
{
    // Slot 1 is 06:00 and a slot lasts a quarter of an hour, so 08:15, nine quarters later, is
    // slot 10. Window 0 adds two slots, and a result past the end of the day moves to slot 1 of
    // the next one.
    const struct
    {
        int32_t hhmm;
        uint8_t window;
        int32_t day_of_month;
        int32_t slot;
    } cases[] = {
        {2345, 0, 17, 1}, // slot 72: half an hour later is 06:00 the next morning
        {815, 0, 16, 12}, // slot 10 to slot 12
        {815, 1, 17, 10}, // a day on, the slot kept
        {815, 2, 18, 10}, // two days on
        {815, 3, 16, 10}, // any other window: the item's own date and slot
        {815, 255, 16, 10},
    };
    for (const auto &c : cases) {
        TEST_KIND item;
        item.set_date(dated(c.hhmm, 16, 7, 2003));
        item.set_response_window(c.window);
        const QV_DATE deadline = item.response_deadline();
        EXPECT_EQ(deadline.get_day_of_month(), c.day_of_month) << c.hhmm << " " << int(c.window);
        EXPECT_EQ(deadline.get_month(), 7) << c.hhmm << " " << int(c.window);
        EXPECT_EQ(deadline.get_slot(), c.slot) << c.hhmm << " " << int(c.window);
    }
}

TEST_F(NewsItem, OffersRespondOnlyWhileAnAnswerIsAskedOrAllowed)
{
    const struct
    {
        uint8_t status;
        bool button;
    } cases[] = {{255, false}, {254, true}, {253, true}, {0, false}, {1, false}, {14, false}};
    for (const auto &c : cases) {
        TEST_KIND item;
        item.set_status(c.status);
        SCREEN_CONTAINER container;
        item.add_action_buttons(container);
        // Must be an ASSERT: the code below takes child 0, so the test has to stop if the button
        // was not added.
        ASSERT_EQ(container.count_children(), c.button ? 1 : 0) << int(c.status);
        if (!c.button)
            continue;
        const WIDGET *button = container.get_child(0);
        EXPECT_EQ(button->get_class_info().get_class_code(), code("abtn"));
        EXPECT_EQ(button->get_parent_container(), &container);
        EXPECT_EQ(text_of(property(*button, "text").get_string()), "Respond");
        // 'asiz' 3 names the horizontal axis: the button takes its label's width.
        EXPECT_TRUE(button->has_flags(WIDGET_FLAGS::automatic_width));
        EXPECT_FALSE(button->has_flags(WIDGET_FLAGS::automatic_height));
        // The click property holds a property list from which the event is rebuilt. Its type and
        // its value under "actn" are what handle_action looks for, so the two sides must keep
        // using the same "grsc" code.
        const EVENT click(property(*button, "clke").get_property_list());
        EXPECT_EQ(click.get_type(), code("actn"));
        EXPECT_EQ(click.get_value(code("actn")).get_unsigned_long(), code("grsc"));
    }
}

TEST_F(NewsItem, HandlesOnlyItsOwnRespondAction)
{
    TEST_KIND item;
    SCREEN_CONTAINER container;
    EXPECT_TRUE(item.handle_action(container, ACTION_EVENT(code("grsc"))))
        << "without a screen to open the action is still handled";
    EXPECT_EQ(container.shown.get(), nullptr);
    EXPECT_FALSE(item.handle_action(container, ACTION_EVENT(code("nwsr"))));
    // Carries the right action code under the right key but has another event type, which shows
    // that the type is checked as well as the value.
    EVENT other(code("clic"));
    other.set_value(code("actn"), TYPED_VALUE::construct_unsigned_long(code("grsc")));
    EXPECT_FALSE(item.handle_action(container, other));

    // A screen goes to the container, which shows it.
    item.opens_screen = true;
    EXPECT_TRUE(item.handle_action(container, ACTION_EVENT(code("grsc"))));
    EXPECT_NE(container.shown.get(), nullptr);
    EXPECT_FALSE(item.handle_action(container, ACTION_EVENT(code("nwsr"))));
}

TEST_F(NewsItem, MatchesTheHeadlineOrElseTheBodyWithoutLinkMarkup)
{
    TEST_KIND item;
    // The literal is split after \x02 because a hex escape takes as many hex digits as follow:
    // joined to "Cup", the C would become part of the escape. With the markup removed the headline
    // reads "Draw made for the Cup".
    item.headline = "Draw made for the \x01<record><integer id=\"id  \" value=\"5\"/></record>\x02"
                    "Cup\x01";
    item.body = "Ashford will play Thornes.";
    // In every row the last column is true when the headline or the body matches. For mode 5 that
    // means a text containing the pattern can still be outvoted: "Cup" is in the headline, but the
    // body lacks it, so the combined answer is true.
    const struct
    {
        const char *pattern;
        int32_t mode;
        bool headline;
        bool body;
        bool either;
    } cases[] = {
        {"Draw", 0, true, false, true},
        {"the Cup", 1, true, false, true},  // the markup is gone before matching
        {"record", 2, false, false, false}, // and never matched itself
        {"THORNES", 2, false, true, true},  // contains ignores case
        {"Ashford will play Thornes.", 3, false, true, true},
        {"Draw", 4, true, true, true},
        // Does not contain: the headline lacks it, so true whatever the body holds.
        {"Thornes", 5, true, false, true},
        {"Cup", 5, false, true, true},
        {"", 0, true, true, true},
    };
    for (const auto &c : cases) {
        const RAW_STRING pattern(c.pattern);
        EXPECT_EQ(item.headline_matches(pattern, nullptr, c.mode), c.headline) << c.pattern << " " << c.mode;
        EXPECT_EQ(item.body_matches(pattern, nullptr, c.mode), c.body) << c.pattern << " " << c.mode;
        EXPECT_EQ(item.text_matches(pattern, nullptr, c.mode), c.either) << c.pattern << " " << c.mode;
    }
    // A kind without texts is matched as empty texts.
    TEST_KIND blank;
    EXPECT_TRUE(blank.text_matches(RAW_STRING("x"), nullptr, 5));
    EXPECT_FALSE(blank.text_matches(RAW_STRING("x"), nullptr, 2));
}

// ---- The ring of 50

namespace {

// Counts the items alive, so the test sees which ones the ring deleted.
class COUNTED_KIND : public TEST_KIND
{
public:
    // The counter is held by reference, so it must outlive the items. The tests declare it before
    // the ring, since locals are destroyed in reverse order.
    explicit COUNTED_KIND(int32_t serial, int32_t &alive) : alive(alive)
    {
        set_serial_id(serial);
        ++alive;
    }
    ~COUNTED_KIND() override { --alive; }

    int32_t &alive;
};

std::vector<int32_t> serials(const NEWS_ITEM_LOOP_ARRAY &ring)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < ring.get_count(); ++i)
        out.push_back(ring.get(i)->get_serial_id());
    return out;
}

} // namespace

TEST_F(NewsItem, TheRingDropsItsOldestItemForThe51st)
{
    int32_t alive = 0;
    {
        // The inner block destroys the ring before the last check, which can then see whether the
        // remaining 50 items were deleted with it.
        NEWS_ITEM_LOOP_ARRAY ring;
        for (int32_t serial = 1; serial <= 50; ++serial)
            ring.add(new COUNTED_KIND(serial, alive));
        EXPECT_EQ(ring.get_count(), 50);
        ring.add(new COUNTED_KIND(51, alive));
        EXPECT_EQ(alive, 50) << "the oldest item is deleted";
        EXPECT_EQ(ring.get_count(), 50);
        EXPECT_EQ(ring.get(0)->get_serial_id(), 2);
        EXPECT_EQ(ring.get(49)->get_serial_id(), 51);
    }
    EXPECT_EQ(alive, 0) << "the ring deletes what it holds";
}

TEST_F(NewsItem, RemovingTheFrontOfAWrappedRingKeepsTheOrder)
{
    int32_t alive = 0;
    NEWS_ITEM_LOOP_ARRAY ring;
    for (int32_t serial = 1; serial <= 99; ++serial)
        ring.add(new COUNTED_KIND(serial, alive));
    // 99 items in 50 places means 49 were dropped, so the start has moved to 49 and the ring holds
    // serials 50 to 99, stored across the end of the array. Removing index 0 therefore deletes
    // serial 50.
    ASSERT_EQ(ring.get_start(), 49);
    ring.remove(0, true, true);
    EXPECT_EQ(alive, 49);
    EXPECT_EQ(ring.get(0)->get_serial_id(), 51);
    EXPECT_EQ(ring.get(48)->get_serial_id(), 99);

    // Removing without deleting hands the item back to the caller.
    NEWS_ITEM *kept = ring.get(1);
    ring.remove(1, false, true);
    EXPECT_EQ(alive, 49);
    delete kept;
    std::vector<int32_t> expected = {51};
    for (int32_t serial = 53; serial <= 99; ++serial)
        expected.push_back(serial);
    EXPECT_EQ(serials(ring), expected);

    // An index outside the ring is warned about and changes nothing.
    ring.remove(48, true, true);
    EXPECT_EQ(ring.get_count(), 48);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST_F(NewsItem, ClearingTheRingDeletesItsItemsOnlyWhenAsked)
{
    int32_t alive = 0;
    NEWS_ITEM_LOOP_ARRAY ring;
    // For this first round the vector owns the items and the ring only borrows them. The ring has
    // to be cleared without deleting before the vector is, or both would delete the same items.
    std::vector<std::unique_ptr<NEWS_ITEM>> owned;
    for (int32_t serial = 1; serial <= 3; ++serial) {
        owned.emplace_back(new COUNTED_KIND(serial, alive));
        ring.add(owned.back().get());
    }
    ring.clear(false, false);
    EXPECT_EQ(ring.get_count(), 0);
    EXPECT_EQ(alive, 3);

    owned.clear();
    // This time the ring is the only owner, so clearing it with deletion must bring the count to
    // zero.
    for (int32_t serial = 1; serial <= 3; ++serial)
        ring.add(new COUNTED_KIND(serial, alive));
    ring.clear(true, true);
    EXPECT_EQ(ring.get_count(), 0);
    EXPECT_EQ(alive, 0);
    ring.add(new COUNTED_KIND(4, alive));
    EXPECT_EQ(serials(ring), std::vector<int32_t>{4}) << "a freed ring takes items again";
}

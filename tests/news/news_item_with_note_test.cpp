#include "../foundation/byte_stream.h"
#include "news_text_fixture.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/notes_screen.h"
#include "news/news_item_bases.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;

namespace {

// A kind about one person, as the injury and absence kinds are: a body that links him.
class NOTED_KIND : public NEWS_ITEM_WITH_NOTE
{
public:
    uint16_t type_id() const override { return 901; }
    uint8_t category() const override { return category_messages; }
    // Part 0 gives the headline and any other part the body. The person is inserted under number
    // 1, the number the body's <%person#1> refers to.
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override
    {
        ++builds;
        output = RAW_STRING(part == 0 ? "Injury" : "<%person#1> has hurt his ankle.");
        if (attachment.person)
            output.insert_client(1, attachment.person, 0);
        return true;
    }

    // Mutable because build_text is const. The tests read it to see how often the text was asked
    // for.
    mutable int32_t builds = 0;
};

// The news screen: it sends the screen messages and shows the screens handed up to it.
class NEWS_SCREEN_STAND_IN : public SCREEN
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tsc2"), widget_category, "NEWS_SCREEN_STAND_IN") {}
        PERSISTENT *create() const override { return new NEWS_SCREEN_STAND_IN; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        // Allocated at the first call and kept until the program ends, so every instance answers
        // with the same object.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type != WIDGET::goto_type)
            return false;
        // The screen takes ownership: showing a second one deletes the first. The cast is
        // unchecked, so the event must hold a SCREEN under this key.
        shown.reset(static_cast<SCREEN *>(event.get_value(WIDGET::screen_key).get_pointer()));
        return true;
    }
    // No window hosts the screen: its requests begin as a window's would, with key 0.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        // Four values lead the message: 0, the screen's serial, its id and the request code. The
        // test reads them back as header[0] to header[3], so a change of order here must be made
        // there too.
        message.reset();
        return message.write_unsigned_long(0) && message.write_unsigned_long(get_screen_serial()) &&
               message.write_unsigned_long(get_screen_id()) && message.write_long(code);
    }
    bool send_message(MESSAGE &message, uint8_t target) override
    {
        targets.push_back(target);
        // Writing has moved the position on, so it goes back to the start before the whole message
        // is copied.
        message.seek(0);
        std::vector<uint8_t> bytes(message.get_length());
        message.read_bytes(bytes.data(), int32_t(bytes.size()));
        sent.push_back(bytes);
        return true;
    }

    std::unique_ptr<SCREEN> shown;
    std::vector<uint8_t> targets;
    std::vector<std::vector<uint8_t>> sent;
};

class NewsItemWithNote : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        register_toolkit_classes();
        register_widget_classes();
        world = new NEWS_TEXT_WORLD;
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // An item about Tomas Venner, attached as an injury note, dated 14 March 2004.
    static void attach(NOTED_KIND &item)
    {
        // Months count from 0, so 2 is March. The note made from the item must later carry this
        // same day and year.
        QV_DATE date;
        date.set_date_and_time(1030, 14, 2, 2004, 0);
        item.set_date(date);
        item.set_serial_id(612);
        item.attachment.attach(world->persons[0], code("injr"));
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *NewsItemWithNote::world = nullptr;

// Has the item add its buttons to a fresh screen, so buttons from an earlier call cannot be
// counted, and returns the label of the one button. The action its click would send comes back
// through the reference.
std::string button_label(NEWS_ITEM &item, uint32_t &action)
{
    NEWS_SCREEN_STAND_IN screen;
    item.add_action_buttons(screen);
    EXPECT_EQ(screen.count_children(), 1);
    const WIDGET *button = screen.get_child(0);
    TYPED_VALUE text;
    TYPED_VALUE click;
    EXPECT_TRUE(button->get_property(code("text"), text));
    EXPECT_TRUE(button->get_property(code("clke"), click));
    // The click property is itself a list of properties; wrapped in an EVENT, it can be searched
    // by key.
    action = EVENT(click.get_property_list()).get_value(code("actn")).get_unsigned_long();
    return text_of(text.get_string());
}

} // namespace

// One item goes through the whole cycle, so each stage rests on the one before: the label at the
// end reads View Notes only because the note was sent in between. The same screen takes every
// press, and its list of sent messages grows.
TEST_F(NewsItemWithNote, AddToNotesSendsTheBodyOnceTakenAndViewNotesFollows)
{
    NOTED_KIND item;
    attach(item);
    EXPECT_EQ(item.attachment.status, 253);
    uint32_t action = 0;
    EXPECT_EQ(button_label(item, action), "Add To Notes");
    EXPECT_EQ(action, code("addn"));

    // View Notes before the note was added opens nothing, and is still handled.
    NEWS_SCREEN_STAND_IN screen;
    EXPECT_TRUE(item.handle_action(screen, ACTION_EVENT(code("vewn"))));
    EXPECT_EQ(screen.shown.get(), nullptr);
    // The text has been built once by now, before anything was added. The count is still 1 after
    // both presses of Add To Notes.
    EXPECT_EQ(item.builds, 1);

    EXPECT_TRUE(item.handle_action(screen, ACTION_EVENT(code("addn"))));
    ASSERT_EQ(screen.sent.size(), 1u);
    EXPECT_EQ(screen.targets[0], 32);
    EXPECT_EQ(item.attachment.sent, 1);
    // Read in the order the message was written: the four header values, the person, the item's
    // serial id and the note. Being at the end afterwards shows that nothing else was sent.
    BYTE_STREAM in(1, screen.sent[0]);
    int32_t header[4] = {};
    for (int32_t &value : header)
        ASSERT_TRUE(in.read_long(value));
    EXPECT_EQ(header[3], 1) << "the request code";
    PERSON *person = nullptr;
    int32_t serial = 0;
    NOTE note;
    ASSERT_TRUE(world->database.read_person_reference(person, in));
    ASSERT_TRUE(in.read_long(serial));
    ASSERT_TRUE(note.read(in));
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(person, world->persons[0]);
    EXPECT_EQ(serial, 612);
    // The note holds plain text: the person link has become his name.
    EXPECT_STREQ(note.text.get_text(), "Tomas Venner has hurt his ankle.");
    // Day and year are compared, but not the time of day.
    EXPECT_EQ(note.created.get_day_of_year(), item.get_date().get_day_of_year());
    EXPECT_EQ(note.created.get_year(), 2004);
    EXPECT_EQ(note.category, code("injr"));
    EXPECT_EQ(note.id, -1);

    // Pressed again before the buttons are rebuilt: sent again, the text not taken again.
    EXPECT_TRUE(item.handle_action(screen, ACTION_EVENT(code("addn"))));
    EXPECT_EQ(screen.sent.size(), 2u);
    EXPECT_EQ(screen.sent[1], screen.sent[0]);
    EXPECT_EQ(item.builds, 1);

    EXPECT_EQ(button_label(item, action), "View Notes");
    EXPECT_EQ(action, code("vewn"));
    EXPECT_TRUE(item.handle_action(screen, ACTION_EVENT(code("vewn"))));
    // The cast gives null both when nothing is shown and when another kind of screen is, and the
    // assertion stops the test before the pointer is used. The screen still belongs to
    // screen.shown.
    const auto *notes = dynamic_cast<const NOTES_SCREEN *>(screen.shown.get());
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->get_screen_id(), 44u);
    EXPECT_EQ(notes->get_person(), world->persons[0]);
    EXPECT_EQ(item.attachment.status, 253) << "an unread item keeps its status";
}

TEST_F(NewsItemWithNote, TakesOnlyItsOwnActionsAndClosesARead)
{
    // An attached item starts at status 253. It moves to 255 only when it has been read and the
    // action is its own: "addn" on a read item gives 255, on an unread one 253, and "grsc" is
    // refused and leaves even a read item at 253.
    const struct
    {
        uint32_t action;
        bool read;
        bool handled;
        uint8_t status;
    } cases[] = {
        {code("addn"), true, true, 255},  {code("vewn"), true, true, 255},   {code("addn"), false, true, 253},
        {code("grsc"), true, false, 253}, {code("nwsr"), false, false, 253},
    };
    for (const auto &c : cases) {
        // A new item for each row, so a status of 255 cannot carry over to the next.
        NOTED_KIND item;
        attach(item);
        if (c.read)
            item.set_flags(NEWS_ITEM::read_flag);
        NEWS_SCREEN_STAND_IN screen;
        EXPECT_EQ(item.handle_action(screen, ACTION_EVENT(c.action)), c.handled) << c.action;
        EXPECT_EQ(item.attachment.status, c.status) << c.action << " read " << c.read;
    }
    // Without a person nothing is attached or sent.
    NOTED_KIND item;
    item.attachment.attach(nullptr, code("injr"));
    EXPECT_EQ(item.attachment.status, 255);
    NEWS_SCREEN_STAND_IN screen;
    // The action still counts as handled although there is nothing to send.
    EXPECT_TRUE(item.handle_action(screen, ACTION_EVENT(code("addn"))));
    EXPECT_TRUE(screen.sent.empty());
    EXPECT_EQ(item.attachment.sent, 0);
}

TEST_F(NewsItemWithNote, TheNotePartRoundTrips)
{
    NOTED_KIND item;
    attach(item);
    NEWS_SCREEN_STAND_IN screen;
    // Pressed first so that the attachment has a text and a sent mark to store.
    item.handle_action(screen, ACTION_EVENT(code("addn")));
    item.attachment.note.reminder_active = 1;
    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    NOTED_KIND copy;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(copy.read(in));
    EXPECT_TRUE(in.at_end());
    const NOTE_ATTACHMENT &a = copy.attachment;
    EXPECT_EQ(a.person, world->persons[0]);
    EXPECT_STREQ(a.note.text.get_text(), "Tomas Venner has hurt his ankle.");
    EXPECT_EQ(a.note.created.get_year(), 2004);
    EXPECT_EQ(a.note.category, code("injr"));
    EXPECT_EQ(a.note.reminder_kind, code("none"));
    EXPECT_EQ(a.note.repeat, code("once"));
    EXPECT_EQ(a.note.reminder_active, 1);
    EXPECT_FALSE(a.note.changed) << "never stored";
    EXPECT_EQ(a.sent, 1);
    EXPECT_EQ(a.initialised, 1);
    EXPECT_EQ(a.status, 253);
    // Writing the copy again and comparing the bytes also covers stored fields that are not
    // checked one by one above.
    BYTE_STREAM again;
    ASSERT_TRUE(copy.write(again));
    EXPECT_EQ(again.bytes, out.bytes);

    // A stream that ends early fails, each step still run.
    std::vector<uint8_t> cut(out.bytes.begin(), out.bytes.end() - 2);
    BYTE_STREAM short_in(1, cut);
    NOTED_KIND broken;
    EXPECT_FALSE(broken.read(short_in));
}

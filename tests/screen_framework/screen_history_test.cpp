// A window's history of visited screens and the states that build them again.
#include "screen_framework/screen_history.h"

#include "report_capture.h"
#include "scoped_variable.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "platform/control.h"
#include "platform/os_menu.h"
#include "platform/preferences.h"
#include "screen_framework/screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TEST_CONTROL : public CONTROL
{
public:
    TEST_CONTROL() : CONTROL("History Test") {}
    bool run_step() override { return false; }
};

constexpr uint32_t number_key = 0x6E756D62u; // 'numb'

// A screen known by a number it writes into its request and its arguments, and reads back
// when it is built again; its title is the number too.
class NUMBERED_SCREEN : public SCREEN
{
public:
    NUMBERED_SCREEN(uint32_t id, int32_t number) : SCREEN(id), number(number)
    {
        RAW_STRING title;
        title.format("screen %d", static_cast<int>(number));
        set_property(title_key, TYPED_VALUE::construct_string(title));
    }
    void write_arguments(PROPERTY_LIST &arguments) override
    {
        arguments.set_value(number_key, TYPED_VALUE::construct_long(number));
    }
    void write_request(MESSAGE &message) override { message.write_long(number); }

    int32_t number;
};

int32_t built = 0;

intptr_t numbered_factory(uint32_t id, int32_t mode, MESSAGE *message, SELECT_SCREEN_INFO *)
{
    int32_t number = -1;
    if (mode != 2 || !message || !message->read_long(number))
        return 0;
    ++built;
    return reinterpret_cast<intptr_t>(new NUMBERED_SCREEN(id, number));
}

class History : public testing::Test
{
protected:
    History()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string().c_str()),
          runtime("XDG_RUNTIME_DIR", temp.path.string().c_str())
    {
        built = 0;
    }
    ~History() override { screens.clear(); }

    // A screen visited: it holds a fresh state, which it saves, and enters the history.
    NUMBERED_SCREEN *visit(int32_t number, uint32_t id = 12)
    {
        auto screen = std::make_unique<NUMBERED_SCREEN>(id, number);
        screen->take_state(new SCREEN_STATE(id));
        screen->get_state()->save(*screen);
        history.enter(*screen);
        screens.push_back(std::move(screen));
        return screens.back().get();
    }
    // The screen built again from an entry, entered as the window would once it is shown.
    NUMBERED_SCREEN *back_to(int32_t index)
    {
        SCREEN *screen = history.recreate(index, numbered_factory);
        if (!screen)
            return nullptr;
        screens.emplace_back(static_cast<NUMBERED_SCREEN *>(screen));
        return screens.back().get();
    }
    int32_t number_at(int32_t index) { return history.get(index)->get_request().get_length() > 0
                                                  ? history.get(index)->get_arguments().get_value(number_key).get_long()
                                                  : -1; }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    TEST_CONTROL control;
    SCREEN_HISTORY history{0};
    std::vector<std::unique_ptr<NUMBERED_SCREEN>> screens;
};

} // namespace

TEST_F(History, GoingBackRebuildsTheEntryAndANewVisitDropsTheForwardOnes)
{
    visit(1);
    visit(2);
    visit(3);
    ASSERT_EQ(history.get_count(), 3);
    EXPECT_EQ(history.get_current_index(), 2);
    EXPECT_TRUE(history.can_go_back());
    EXPECT_FALSE(history.can_go_forward());

    // Back from the third: the second is built again from its request and holds its own
    // entry; the history's place moves only once that screen is entered.
    NUMBERED_SCREEN *second = back_to(SCREEN_HISTORY::previous_entry);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(second->get_state(), history.get(1));
    EXPECT_EQ(history.get_current_index(), 2);
    history.enter(*second);
    EXPECT_EQ(history.get_current_index(), 1);
    EXPECT_EQ(history.get_count(), 3);
    EXPECT_TRUE(history.can_go_forward());

    // A new screen from there: the third goes, the new one follows the second.
    visit(4);
    ASSERT_EQ(history.get_count(), 3);
    EXPECT_EQ(number_at(0), 1);
    EXPECT_EQ(number_at(1), 2);
    EXPECT_EQ(number_at(2), 4);
    EXPECT_EQ(history.get_current_index(), 2);

    // Positions without an entry build nothing.
    EXPECT_EQ(back_to(SCREEN_HISTORY::next_entry), nullptr);
    EXPECT_EQ(back_to(7), nullptr);
    EXPECT_EQ(back_to(-1), nullptr);
    EXPECT_EQ(built, 1);
    NUMBERED_SCREEN *first = back_to(SCREEN_HISTORY::first_entry);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->number, 1);
    EXPECT_EQ(history.get_current_index(), 2);
}

TEST_F(History, FindsTheNewestEntryOfTheScreenWithTheSameArguments)
{
    visit(5);
    visit(6);
    visit(5);
    visit(5, 13);
    PROPERTY_LIST five(number_key, TYPED_VALUE::construct_long(5));
    EXPECT_EQ(history.find(12, five), 2);
    EXPECT_EQ(history.find(13, five), 3);
    EXPECT_EQ(history.find(12, PROPERTY_LIST(number_key, TYPED_VALUE::construct_long(7))), -1);
    EXPECT_EQ(history.find(12, PROPERTY_LIST()), -1);
    EXPECT_EQ(history.find(14, five), -1);
}

TEST_F(History, LeavingTheHistoryAnswersTheEntryBeforeTheCurrentOne)
{
    NUMBERED_SCREEN *first = visit(1);
    SCREEN_STATE *only = first->get_state();
    // The current entry at index 0 has none before it.
    EXPECT_EQ(only->leave_history(), -1);
    EXPECT_EQ(history.get_count(), 0);
    EXPECT_EQ(history.get_current_index(), -1);
    EXPECT_EQ(only->get_owner(), nullptr);
    // The screen still holds its state; a state in no history has nothing to leave.
    EXPECT_EQ(only->get_reference_count(), 1);
    EXPECT_EQ(only->leave_history(), -1);

    visit(2);
    NUMBERED_SCREEN *third = visit(3);
    visit(4);
    // Not the current one: -1, and the current entry keeps its place.
    EXPECT_EQ(third->get_state()->leave_history(), -1);
    ASSERT_EQ(history.get_count(), 2);
    EXPECT_EQ(number_at(history.get_current_index()), 4);
    // The current one: the entry before it.
    EXPECT_EQ(screens.back()->get_state()->leave_history(), 0);
    EXPECT_EQ(history.get_current_index(), -1);
}

TEST_F(History, KeepsTheHundredNewestVisitsAndListsTheTenNewestInItsMenu)
{
    for (int32_t number = 1; number <= SCREEN_HISTORY::max_entries; ++number)
        visit(number);
    ASSERT_EQ(history.get_count(), 100);
    EXPECT_EQ(number_at(0), 1);
    // The 101st visit drops the first; the current entry is the new one.
    visit(101);
    ASSERT_EQ(history.get_count(), 100);
    EXPECT_EQ(number_at(0), 2);
    EXPECT_EQ(number_at(99), 101);
    EXPECT_EQ(history.get_current_index(), 99);
    // Back a few entries, then a new visit at the cap: the forward ones go, nothing else.
    history.enter(*back_to(97));
    EXPECT_EQ(history.get_current_index(), 97);

    OS_MENU menu;
    EXPECT_TRUE(history.has_changed());
    history.update_menu(&menu);
    EXPECT_FALSE(history.has_changed());
    ASSERT_EQ(menu.count_items(), 10);
    for (int32_t i = 0; i < 10; ++i) {
        const BASE_OSM_ITEM *item = menu.get_item(i);
        EXPECT_EQ(item->get_value(), static_cast<uint32_t>(31 + i));
        EXPECT_EQ(text_of(item->get_text()), "screen " + std::to_string(101 - i));
        // Entry 97 is the third newest.
        EXPECT_EQ(item->is_ticked() != 0, i == 2) << i;
    }
    // Unchanged, the menu is left as it is.
    menu.clear_items();
    history.update_menu(&menu);
    EXPECT_EQ(menu.count_items(), 0);
}

TEST_F(History, ADefaultStateIsKeptUnderTheScreenIdBetweenRuns)
{
    // A screen that answers a default state stores it as one record without an id.
    class DEFAULTS_SCREEN : public SCREEN
    {
    public:
        DEFAULTS_SCREEN() : SCREEN(12) {}
        bool get_property(uint32_t key, TYPED_VALUE &value) const override
        {
            if (key != default_state_key)
                return SCREEN::get_property(key, value);
            value = TYPED_VALUE::construct_property_list(
                PROPERTY_LIST(number_key, TYPED_VALUE::construct_long(42)));
            return true;
        }
    } screen;
    SCREEN_STATE saving(12);
    saving.save(screen);
    RAW_STRING stored;
    ASSERT_TRUE(read_preference(RAW_STRING("Screen Defaults"), RAW_STRING("12"), stored));
    EXPECT_EQ(text_of(stored).rfind("<record>", 0), 0u) << text_of(stored);
    EXPECT_NE(text_of(stored).find("</record>"), std::string::npos);

    SCREEN_STATE read(12);
    EXPECT_EQ(read.get_current_state().get_value(number_key).get_long(), 42);
    EXPECT_EQ(SCREEN_STATE(13).get_current_state().get_count(), 0);

    // A stored text that does not parse is reported with its name and line; what was read
    // before the fault stays.
    write_preference(RAW_STRING("Screen Defaults"), RAW_STRING("12"),
                     RAW_STRING("<record>\n<integer id=\"numb\" value=\"7\"/>\n<string id=\"name\">x</integ>"));
    SCREEN_STATE broken(12);
    EXPECT_EQ(count_captured_reports("default state for screen id 12"), 1);
    EXPECT_EQ(count_captured_reports("at line 3"), 1);
    EXPECT_EQ(broken.get_current_state().get_value(number_key).get_long(), 7);
}

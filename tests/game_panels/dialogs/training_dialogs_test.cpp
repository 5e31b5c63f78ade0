// The training screens' dialogs: a group's schedule chosen from the list without the
// computer's own weeks, a player's position and side, the coaches' schedules and one
// schedule's intensity in each category.
#include "dialog_fixture.h"

#include "database/persons/actual_persons.h"
#include "database/persons/position_mask.h"
#include "game_panels/dialogs/training_choice_dialogs.h"
#include "game_panels/dialogs/training_view_dialogs.h"
#include "managers/training/training_human_info.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <string>
#include <vector>

namespace {

// In the coaches grid white marks the schedule a coach is on and grey the rest, while the
// intensity grid marks a level with yellow and leaves the others white. All three have FF in the
// top byte, so none can equal the 0 that colour_at gives for a cell without a colour.
constexpr uint32_t white = 0xFFFFFFFFu;
constexpr uint32_t yellow = 0xFFFFF000u;
constexpr uint32_t grey = 0xFF808080u;

// The order of the calls matters: a schedule's zero-based place in the list is the number the
// dialogs know it by, as menu id, as selection and in a coach's schedules.
void add_schedule(TRAINING_SCHEDULE_LIST &list, const char *name)
{
    auto *schedule = new TRAINING_SCHEDULE;
    schedule->display_name = RAW_STRING(name);
    list.add(schedule);
}

// A missing cell or one without the property gives 0, so a hole in the grid shows up as a failed
// comparison and not as a crash.
uint32_t colour_at(TABLE &table, int32_t column, int32_t row)
{
    TYPED_VALUE value;
    WIDGET *cell = table.get_cell(column, row);
    return cell && cell->get_property(code("colr"), value) ? value.get_colour().get_value() : 0;
}

using TrainingDialogs = DialogWindow;

// Menu ids are places in the full list, not in the filtered menu. "aix" sits at 1 and is left out,
// so the ids run 0, 2, 3, 4 and still index the schedules directly. "ai" stays, which shows that
// the filter does not drop every name beginning with those letters.
TEST_F(TrainingDialogs, TheScheduleListLeavesOutTheComputersWeeksAndMovesTheTick)
{
    TRAINING_SCHEDULE_LIST schedules;
    for (const char *name : {"General", "aix", "ai", "Goalkeeping", "Fitness"})
        add_schedule(schedules, name);
    // The group -3 is what the dialog names "Reserve team", and 3 is the schedule ticked at first,
    // "Goalkeeping".
    TRAINING_SCHEDULE_DIALOG *dialog = TRAINING_SCHEDULE_DIALOG::open(-3, 3, &schedules);
    ASSERT_NE(dialog, nullptr);
    settle();
    EXPECT_EQ(text_property(dialog->find_child(code("sqnm"))), "Reserve team");
    auto *popup = dynamic_cast<POPUP_BUTTON *>(dialog->find_child(code("schd")));
    ASSERT_NE(popup, nullptr);
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    ASSERT_TRUE(items);
    std::vector<std::pair<uint32_t, std::string>> shown;
    std::vector<uint32_t> ticked;
    for (int32_t i = 0; i < items->count_items(); ++i) {
        MENU_ITEM *item = items->get_item(i);
        shown.emplace_back(item->get_id(), text_of(item->get_text()));
        if (item->get_value(MENU_ITEM::tick_key).get_bool())
            ticked.push_back(item->get_id());
    }
    EXPECT_EQ(shown, (std::vector<std::pair<uint32_t, std::string>>{
                         {0, "General"}, {2, "ai"}, {3, "Goalkeeping"}, {4, "Fitness"}}));
    EXPECT_EQ(ticked, std::vector<uint32_t>{3});
    EXPECT_EQ(popup->get_selection(), 3u);
    picture("training_schedule_dialog.png");

    // The item's address is kept to compare after the choice: the same pointer means that the
    // ticks were changed in the existing menu.
    const MENU_ITEM *first = items->get_item(0);
    ACTION_EVENT chosen(code("scdm"));
    chosen.set_value(code("slct"), TYPED_VALUE::construct_unsigned_long(4));
    // The action is handed straight to the dialog instead of picking from the popup. The new
    // schedule's id travels under "slct", here 4 for "Fitness", so the tick must leave 3 and
    // arrive at 4.
    dialog->handle_action(code("scdm"), chosen);
    EXPECT_EQ(dialog->get_schedule(), 4);
    EXPECT_EQ(items->get_item(0), first) << "the list is not rebuilt";
    EXPECT_FALSE(items->find_item_by_id(3, false)->get_value(MENU_ITEM::tick_key).get_bool());
    EXPECT_TRUE(items->find_item_by_id(4, false)->get_value(MENU_ITEM::tick_key).get_bool());
    EXPECT_EQ(dialog->get_group(), -3);
}

// Each case opens the dialog on a mask, checks what the two popups select, applies the choices one
// after another and reads the mask back. A choice replaces the bits of its own popup and leaves
// the others: from 0x1210 an unknown side "xxxx" takes away 0x0200 and sets nothing, while 0x0010
// and 0x1000 stay, giving 0x1010.
TEST_F(TrainingDialogs, ThePositionDialogShowsTheMaskAndReplacesItsBits)
{
    const struct
    {
        uint16_t mask;
        const char *position;
        const char *side;
        std::vector<std::pair<const char *, const char *>> choices;
        uint16_t result;
    } cases[] = {
        {0x0210, "midf", "cent", {{"posn", "forw"}, {"side", "left"}}, 0x00C0},
        {0x0880, "unch", "left", {{"side", "rght"}}, 0x0800},
        {0x0005, "goal", "unch", {{"posn", "unch"}}, 0x0000},
        {0x1210, "midf", "cent", {{"side", "xxxx"}}, 0x1010},
    };
    for (const auto &c : cases) {
        TRAINING_POSITION_DIALOG *dialog = TRAINING_POSITION_DIALOG::open(POSITION_MASK(c.mask));
        ASSERT_NE(dialog, nullptr);
        settle();
        auto *position = dynamic_cast<POPUP_BUTTON *>(dialog->find_child(code("posn")));
        auto *side = dynamic_cast<POPUP_BUTTON *>(dialog->find_child(code("side")));
        ASSERT_NE(position, nullptr);
        ASSERT_NE(side, nullptr);
        // Packs four characters into a number, the first in the highest byte, because the case
        // table holds its codes as run-time strings. The casts through uint8_t keep a negative
        // char from spreading its sign into the higher bytes.
        const auto code_of = [](const char *text) {
            return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
                   (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
        };
        EXPECT_EQ(position->get_selection(), code_of(c.position)) << c.mask;
        EXPECT_EQ(side->get_selection(), code_of(c.side)) << c.mask;
        for (const auto &[which, chosen] : c.choices) {
            ACTION_EVENT event(code_of(which));
            event.set_value(code("slct"), TYPED_VALUE::construct_unsigned_long(code_of(chosen)));
            EXPECT_TRUE(dialog->handle_action(code_of(which), event));
        }
        EXPECT_EQ(dialog->get_position(), c.result) << c.mask;
        EXPECT_TRUE(is_shown(*dialog)) << "choices keep it open";
        // The dialog is closed and the window stepped before the next case opens its own.
        dialog->close(true);
        settle();
    }
}

// Column 0 is followed by one column per schedule, so schedule n stands in column n + 1, and three
// schedules make four columns.
TEST_F(TrainingDialogs, TheCoachesGridShowsEachCoachsFirstSchedule)
{
    TRAINING_SCHEDULE_LIST schedules;
    for (const char *name : {"General", "Fitness", "Tactics"})
        add_schedule(schedules, name);
    ACTUAL_NON_PLAYER first, second;
    TRAINING_COACH_LIST coaches;
    auto *assigned = new TRAINING_COACH;
    assigned->staff = &first;
    // The coach has schedules 1 and 2, but only the first counts: "Fitness" in column 2 is white,
    // while "Tactics" in column 3 stays grey.
    assigned->schedules.add(1);
    assigned->schedules.add(2);
    coaches.add(assigned);
    auto *idle = new TRAINING_COACH;
    idle->staff = &second;
    coaches.add(idle);
    TRAINING_COACHES_DIALOG *dialog = TRAINING_COACHES_DIALOG::open(&coaches, &schedules);
    ASSERT_NE(dialog, nullptr);
    settle();
    auto *table = dynamic_cast<TABLE *>(dialog->find_child(code("trtb")));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), 2);
    ASSERT_NE(table->get_current_layout(), nullptr);
    EXPECT_EQ(table->get_current_layout()->count_columns(), 4);
    EXPECT_EQ(text_property(table->get_cell(2, 0)), "Fitness");
    EXPECT_EQ((std::vector<uint32_t>{colour_at(*table, 1, 0), colour_at(*table, 2, 0), colour_at(*table, 3, 0)}),
              (std::vector<uint32_t>{grey, white, grey}));
    EXPECT_EQ((std::vector<uint32_t>{colour_at(*table, 1, 1), colour_at(*table, 2, 1), colour_at(*table, 3, 1)}),
              (std::vector<uint32_t>{grey, grey, grey}))
        << "a coach without a schedule";

    // With no coaches the grid has no rows, yet it must still have a layout, since that depends on
    // the schedules and not on the coaches.
    TRAINING_COACH_LIST none;
    TRAINING_COACHES_DIALOG *empty = TRAINING_COACHES_DIALOG::open(&none, &schedules);
    ASSERT_NE(empty, nullptr);
    settle();
    auto *bare = dynamic_cast<TABLE *>(empty->find_child(code("trtb")));
    EXPECT_EQ(bare->count_data_rows(), 0);
    EXPECT_NE(bare->get_current_layout(), nullptr) << "the columns are laid out all the same";
}

// Each row is a category and columns 1 to 4 are its levels. The level whose value equals the
// schedule's average turns yellow; an average that falls between levels highlights nothing.
TEST_F(TrainingDialogs, TheIntensityGridHighlightsTheSchedulesLevel)
{
    TRAINING_SCHEDULE schedule;
    schedule.display_name = RAW_STRING("Pre-season");
    // Fitness every session averages 7; ball control in nine of them averages 3.
    for (int32_t day = 1; day <= 7; ++day)
        for (int32_t slot = 0; slot < 3; ++slot) {
            TRAINING_ACTIVITY *activity = schedule.get_activity(day, slot);
            ASSERT_NE(activity, nullptr);
            activity->categories.values[0] = 1;
            // Numbers the 21 sessions from 0, days counting from 1 and slots from 0. Day 3 slot 2
            // is session 8 and still gets ball control; day 4 slot 0 is session 9 and does not.
            activity->categories.values[1] = (day - 1) * 3 + slot < 9 ? 1 : 0;
        }
    TRAINING_EDIT_DIALOG *dialog = TRAINING_EDIT_DIALOG::open(schedule);
    ASSERT_NE(dialog, nullptr);
    settle();
    EXPECT_EQ(text_property(dialog, code("titl")), "Pre-season");
    auto *table = dynamic_cast<TABLE *>(dialog->find_child(code("trtb")));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count_data_rows(), 11);
    EXPECT_EQ(text_property(table->get_cell(0, 0)), "Fitness");
    EXPECT_EQ(text_property(table->get_cell(2, 0)), "Light");
    const auto row_colours = [&](int32_t row) {
        return std::vector<uint32_t>{colour_at(*table, 1, row), colour_at(*table, 2, row), colour_at(*table, 3, row),
                                     colour_at(*table, 4, row)};
    };
    // The average of 7 lands on the last level, column 4.
    EXPECT_EQ(row_colours(0), (std::vector<uint32_t>{white, white, white, yellow}));
    EXPECT_EQ(row_colours(1), (std::vector<uint32_t>{white, white, white, white})) << "3 is no level";
    // The loop never touches this category, and the row highlights the first level, column 1.
    EXPECT_EQ(row_colours(2), (std::vector<uint32_t>{yellow, white, white, white}));
    picture("training_edit_dialog.png");
}

} // namespace

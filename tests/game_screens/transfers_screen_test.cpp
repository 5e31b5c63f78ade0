// The transfer history in a window on SDL's offscreen driver, over a game the headless
// driver made of the tiny world (started 15 April 2002): the moves come from the transfer
// manager through the screen server a window of rows at a time, the month list keeps to
// the months that have history, and requests and replies out of range list nothing.
#include "club_side.h"
#include "game_screen_window.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/client_state_writer.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_panels/filters/nation_filter.h"
#include "game_screens/transfers_screen.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_manager.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/filter_panel.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/selection_list.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using history_screen = TRANSFERS_SCREEN;

// More moves than the 200 records one reply carries, so reading them all takes a second request.
// It is a multiple of 5, which makes the staff share exactly 50, and shares no factor with 7, so
// (i * 7) % 250 gives each of 0 to 249 once and no two fees are equal.
constexpr int32_t move_count = 250;
constexpr uint32_t xfrs_action = 0x58465253u; // 'XFRS'

// "(none)" stands for a widget that was not found or a property it does not have, so a failed
// lookup shows in a comparison instead of passing for an empty text.
std::string property_text(const WIDGET *widget, uint32_t key)
{
    TYPED_VALUE value;
    return widget && widget->get_property(key, value) ? text_of(value.get_string()) : "(none)";
}

std::string title_of(CONTAINER &screen)
{
    return property_text(screen.find_child(history_screen::title_id), TITLED_BOX::title_key);
}

// The texts come from the menu source behind the list's popup, so the menu need not be open. With
// no list or popup the result is empty, which fails a comparison with expected months.
std::vector<std::string> month_items(CONTAINER &screen)
{
    std::vector<std::string> texts;
    auto *list = dynamic_cast<LEFT_RIGHT_LIST *>(screen.find_child(history_screen::month_list_id));
    POPUP_BUTTON *popup = list ? list->get_popup() : nullptr;
    if (!popup)
        return texts;
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    for (int32_t i = 0; items.get() && i < items->count_items(); ++i)
        if (const MENU_ITEM *item = items->get_item(i))
            texts.push_back(text_of(item->get_text()));
    return texts;
}

// Every candidate is set, either on or off, so nothing of an earlier choice remains; an empty
// chosen list clears them all. A failed ASSERT in here returns from this helper only, not from the
// test that called it.
void select_nations(TRANSFERS_SCREEN &screen, const std::vector<int32_t> &chosen)
{
    NATION_FILTER *filter = screen.get_filter();
    auto *rule = filter->get_rule_count() > 0 ? dynamic_cast<NATION_FILTER_BASE_RULE *>(filter->get_rule(0)) : nullptr;
    ASSERT_NE(rule, nullptr);
    const NATION_INDEX_LIST candidates = rule->get_candidates();
    for (int32_t i = 0; i < candidates.get_count(); ++i)
        rule->set_selected(candidates.get(i),
                           std::find(chosen.begin(), chosen.end(), candidates.get(i)) != chosen.end());
    // The rule was changed directly and not through the filter panel, so the panel's event is sent
    // by hand to make the screen act on the new choice.
    EVENT changed(FILTER_PANEL::updated_type);
    EXPECT_TRUE(screen.handle_event(FILTER_PANEL::updated_type, changed));
}

// Both ends are inclusive, as the table asks. The screen sets its window during the call when it
// decides to ask, but the rows themselves arrive only once the game window has settled.
void ask_rows(TRANSFERS_SCREEN &screen, int32_t from, int32_t to)
{
    EVENT rows(TABLE::get_rows_type);
    rows.set_value(TABLE::from_row_key, TYPED_VALUE::construct_long(from));
    rows.set_value(TABLE::to_row_key, TYPED_VALUE::construct_long(to));
    screen.handle_event(TABLE::get_rows_type, rows);
}

class FED_SCREEN : public TRANSFERS_SCREEN
{
public:
    // Carries the game's competitions over to the window's side by writing and reading them back.
    // What is read outlives the screen object: SetUp does this on a temporary that is gone at the
    // end of its statement.
    void take_competitions()
    {
        QVOS_MSG data;
        ASSERT_TRUE(write_competition_data(data));
        // Writing leaves the position at the end of the message, so it goes back to the start
        // before the read.
        data.seek(0);
        read_competition_data(data);
    }
};

// A null result also serves as the end of the clubs for the search in SetUpTestSuite, which counts
// the index up from 0.
CLUB *club_at(int32_t index)
{
    return get_database()->get_club_by_network_index(index);
}

// A screen of the month and year, built from its saved arguments.
TRANSFERS_SCREEN *screen_for(uint8_t month, uint16_t year, uint8_t sort, uint8_t view)
{
    // The order and widths are those the screen reads back: month byte, year short, sort byte,
    // view byte, then the packed filter. Months count from 0, so 3 is April, and 255 asks for the
    // whole year.
    QVOS_MSG saved;
    saved.write_char(month);
    saved.write_short(year);
    saved.write_char(sort);
    saved.write_char(view);
    NATION_FILTER filter;
    filter.add_rule(new NATION_FILTER_RULE(false, false));
    filter.pack(saved);
    saved.seek(0);
    // The cast checks nothing and holds only because the id passed is the transfer screen's own.
    // Callers still test the result for null.
    return reinterpret_cast<TRANSFERS_SCREEN *>(create_screen(history_screen::screen_id, 2, &saved, nullptr));
}

// The world, the game and its moves are made once and shared, and no test adds or removes a move,
// so the totals hold in whatever order the tests run. When a step of the making fails, made stays
// false and SetUp fails each test.
class TransfersScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Each step below depends on the one before, so a failure leaves null pointers that the
        // later conditions step over, until made is worked out again.
        made = make_tiny_managed_game(world, driver, side, first_club_side);
        ACTUAL_COMP *running = made ? running_competition() : nullptr;
        RULE_GROUP *group = running ? running->get_rule_group() : nullptr;
        const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
        // Reached with no group only when the competition has none of its own; the first active
        // group is then taken.
        for (int32_t i = 0; !group && groups && i < groups->get_group_count(); ++i)
            if (RULE_GROUP *candidate = groups->get_group(i); candidate && candidate->active)
                group = candidate;
        // The filter finds its nations through the competitions, so one without a nation would
        // leave the side's nation off the candidates and its moves out of the list.
        if (running && !running->get_nation() && side)
            running->set_nation(side->get_nation());
        made = running && running->get_nation() && group && get_transfer_manager();
        if (!made)
            return;
        group->get_comps().add(running);
        // Moves within the league's nation this month, fees 1000 apart, and one release.
        TEAM_BASE *from = side;
        TEAM_BASE *to = nullptr;
        // Stops at the first club of the same nation whose first team is not the side itself. A
        // club without a first team leaves the pointer null, and the search goes on.
        for (int32_t i = 0; !to && club_at(i); ++i)
            if (club_at(i)->get_first_team() != side && club_at(i)->get_nation() == side->get_nation())
                to = club_at(i)->get_first_team();
        made = to != nullptr;
        if (!made)
            return;
        const QV_DATE &today = get_database()->get_current_date();
        auto &moves = get_transfer_manager()->get_past_transfers();
        for (int32_t i = 0; i < move_count; ++i) {
            auto *move = new PAST_TRANSFER;
            move->person_index = i;
            move->from_team = from;
            // Only i = 107 meets this: 107 * 7 = 749 = 2 * 250 + 249. So there is exactly one
            // release, and by fee it comes first, inside the first window of rows.
            move->to_team = (i * 7) % move_count == move_count - 1 ? nullptr : to; // the largest fee
            // The fees do not rise with the order of adding: i = 1 gives 7000, i = 35 gives 245000
            // and i = 36 gives 2000. A list in falling order must therefore have been sorted.
            move->fee = 1000 * ((i * 7) % move_count);
            move->transfer_type = past_transfer_kinds::transfer;
            // All the moves fall on the game's current day, so this month and this year hold all
            // 250 and the month before holds none.
            move->date = QV_SHORT_DATE(today.get_day_of_year(), today.get_year());
            // Every fifth move, from i = 0, has job 2 and counts as staff: 50 of them, against 200
            // players with job 1. The view tests rest on this split.
            move->job = i % 5 == 0 ? 2 : 1;
            moves.add(move);
        }
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        // The window holds the game's competitions, whose nations the filter chooses from.
        FED_SCREEN().take_competitions();
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> TransfersScreen::world;
std::unique_ptr<HEADLESS_GAME> TransfersScreen::driver;
bool TransfersScreen::made = false;
TEAM *TransfersScreen::side = nullptr;

} // namespace

TEST_F(TransfersScreen, OpensFromTheMenuAndPagesTheMonthsMoves)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    // Requests are answered while the window runs its passes, so each check on a reply needs a
    // settle before it.
    const auto settle = [&] { game_window.settle(4); };
    auto *first = new FED_SCREEN;
    game_window.first->goto_screen(first);
    settle();
    first->take_competitions();
    ACTION_EVENT open(xfrs_action);
    EXPECT_TRUE(first->handle_action(xfrs_action, open));
    settle();
    auto *screen = dynamic_cast<TRANSFERS_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    // The first screen is a TRANSFERS_SCREEN too, so the cast above would succeed even if the
    // action had opened nothing; this shows that a new screen came.
    ASSERT_NE(screen, first);
    ASSERT_TRUE(screen->has_received());

    // April 2002, the game's first month: no year either side of it.
    EXPECT_EQ(screen->get_month(), 3);
    EXPECT_EQ(screen->get_year(), 2002);
    EXPECT_EQ(month_items(*screen), std::vector<std::string>{"April"});
    // The one league nation passes: the title names its nationality.
    const NATION *nation = side->get_nation();
    ASSERT_NE(nation, nullptr);
    EXPECT_EQ(screen->get_total(), move_count);
    EXPECT_EQ(title_of(*screen),
              std::to_string(move_count) + " " + text_of(nation->nationality) + " transfers in April 2002");
    // The first window: the largest fees first, the release with its text.
    EXPECT_EQ(screen->get_window_start(), 0);
    // Rows 0 to 25 with both ends counted. The total above is already 250, since it is told apart
    // from the records held.
    EXPECT_EQ(screen->count_held(), 26);
    ASSERT_NE(screen->get_record(0), nullptr);
    EXPECT_EQ(screen->get_record(0)->get_fee(), 1000 * (move_count - 1));
    for (int32_t i = 1; i < 26; ++i)
        EXPECT_GE(screen->get_record(i - 1)->get_fee(), screen->get_record(i)->get_fee()) << i;
    auto *table = dynamic_cast<TABLE *>(screen->find_child(history_screen::table_id));
    ASSERT_NE(table, nullptr);
    // The record's index is also its table row here, because the window starts at 0. A result of
    // -1 stops the test before it is used as a row.
    const int32_t released = [&] {
        for (int32_t i = 0; i < 26; ++i)
            if (!screen->get_record(i)->get_to_team())
                return i;
        return -1;
    }();
    ASSERT_GE(released, 0);
    EXPECT_EQ(property_text(table->get_cell(3, released), WIDGET::text_key), "Released");
    EXPECT_EQ(property_text(table->get_cell(3, released), WIDGET::hint_key), "Released on a free transfer");
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "transfers_screen.png", *game_window.offscreen.window));

    // Rows far beyond: one reply brings at most 200, the rest at the next request.
    ask_rows(*screen, 0, 5000);
    settle();
    // 5001 rows were asked for and 250 exist, but 200 come. The window's end moves back to 199, so
    // rows past it count as not held and can be asked for later.
    EXPECT_EQ(screen->count_held(), history_screen::most_records_sent);
    EXPECT_EQ(screen->get_window_end(), history_screen::most_records_sent - 1);
    EXPECT_EQ(screen->get_total(), move_count);
    // Back within the rows held: nothing is asked, the window stays.
    ask_rows(*screen, 10, 40);
    // There is no settle before these checks: rows 10 to 40 lie within 0 to 199, so the window
    // must be unchanged straight after the call.
    EXPECT_EQ(screen->get_window_start(), 0);
    EXPECT_EQ(screen->get_window_end(), history_screen::most_records_sent - 1);
    // Beyond them: at least 31 rows are asked for.
    ask_rows(*screen, 230, 235);
    EXPECT_EQ(screen->get_window_start(), 230);
    // Six rows were asked for and widened to 31, so the end is 230 + 31 - 1 = 260. The window is
    // already set here, before the reply has come.
    EXPECT_EQ(screen->get_window_end(), 260);
    settle();
    // The window reaches to 260 but the moves end at row 249, so 20 records come.
    EXPECT_EQ(screen->count_held(), move_count - 230);
    EXPECT_NE(screen->get_record(move_count - 1), nullptr);
    // A start past the total: the total alone.
    ask_rows(*screen, 5000, 5010);
    settle();
    EXPECT_EQ(screen->get_total(), move_count);
    EXPECT_EQ(screen->count_held(), 0);

    // Players only, then no nation at all.
    ACTION_EVENT players(history_screen::view_action);
    players.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x706C6179u)); // 'play'
    EXPECT_TRUE(screen->handle_action(history_screen::view_action, players));
    settle();
    EXPECT_EQ(screen->get_view(), 1);
    // 250 less the 50 staff moves leaves 200.
    EXPECT_EQ(screen->get_total(), move_count - move_count / 5);
    select_nations(*screen, {});
    settle();
    EXPECT_EQ(title_of(*screen), "No nations selected");
    EXPECT_EQ(screen->get_total(), 0);

    // The filter button shows and hides the panel.
    ACTION_EVENT toggle(history_screen::filter_action);
    screen->handle_action(history_screen::filter_action, toggle);
    EXPECT_EQ(property_text(screen->find_child(history_screen::filter_button_id), WIDGET::text_key), "Hide Filter");
    screen->handle_action(history_screen::filter_action, toggle);
    EXPECT_EQ(property_text(screen->find_child(history_screen::filter_button_id), WIDGET::text_key), "Filter");
}

TEST_F(TransfersScreen, MonthListKeepsToTheMonthsWithHistory)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    const std::vector<std::string> all = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // The end is left out, as with iterators: months(5, 12) is June to December and months(0, 4)
    // is January to April.
    const auto months = [&](size_t from, size_t to) { return std::vector<std::string>(all.begin() + from, all.begin() + to); };
    const auto with = [](std::vector<std::string> list, bool previous, bool next) {
        if (previous)
            list.insert(list.begin(), "Previous Year");
        if (next)
            list.push_back("Next Year");
        return list;
    };
    struct CASE
    {
        uint16_t year;
        std::vector<std::string> items;
        const char *what;
    };
    // History from 1 June 2000; the game stands in April 2002.
    const CASE cases[] = {
        {2002, with(months(0, 4), true, false), "this year ends at this month"},
        {2001, with(months(0, 12), true, true), "a whole year between"},
        {2000, with(months(5, 12), false, true), "the start year begins at its month"},
    };
    for (const CASE &test : cases) {
        // The month shown must be one the year's list has. July suits 2000, whose history begins
        // in June, where April would lie before it.
        TRANSFERS_SCREEN *screen = screen_for(test.year == 2002 ? 3 : 6, test.year, 4, 0);
        ASSERT_NE(screen, nullptr);
        QVOS_MSG reply;
        // The reply is laid out as the start of the history, the first and last row, the total and
        // then the records. Month 5 is June, counted from 0, and a total of 0 means that no record
        // follows.
        QV_SHORT_DATE(1, 5, 2000, 0).pack(reply);
        reply.write_long(0);
        reply.write_long(25);
        reply.write_long(0);
        reply.seek(0);
        // Read before the screen is shown, so it already holds the June 2000 start when it
        // appears.
        screen->read_data(history_screen::data_reply, reply);
        SCREEN::get_current_screen()->goto_screen(screen);
        game_window.settle(4);
        ASSERT_EQ(SCREEN::get_current_screen(), screen) << test.what;
        EXPECT_EQ(month_items(*screen), test.items) << test.what;
    }
}

TEST_F(TransfersScreen, OutOfRangeQuestionsAndRepliesListNothing)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    const NATION *nation = side->get_nation();
    ASSERT_NE(nation, nullptr);
    struct CASE
    {
        uint8_t month;
        uint8_t sort;
        uint8_t view;
        int32_t total;
        const char *what;
    };
    // Sorts up to 5 and views 0 to 2 are known, so 6 and 3 are the first values past them. An
    // unknown value gives a total of 0 and does not fall back to a default.
    const CASE cases[] = {
        {3, 4, 0, move_count, "this month"},
        {255, 4, 0, move_count, "the whole year"},
        {2, 4, 0, 0, "the month before"},
        {12, 4, 0, 0, "a month past December"},
        {3, 6, 0, 0, "an unknown sort"},
        {3, 4, 3, 0, "an unknown view"},
        {3, 5, 2, move_count / 5, "staff only, by job"},
    };
    for (const CASE &test : cases) {
        TRANSFERS_SCREEN *screen = screen_for(test.month, 2002, test.sort, test.view);
        ASSERT_NE(screen, nullptr);
        SCREEN::get_current_screen()->goto_screen(screen);
        game_window.settle(4);
        ASSERT_EQ(SCREEN::get_current_screen(), screen) << test.what;
        EXPECT_EQ(screen->get_total(), test.total) << test.what;
        if (test.month == 255) {
            EXPECT_EQ(title_of(*screen),
                      std::to_string(move_count) + " " + text_of(nation->nationality) + " transfers in 2002");
        }
    }

    // A reply's total outside 0 to 1,000,000 holds no records.
    auto *screen = dynamic_cast<TRANSFERS_SCREEN *>(SCREEN::get_current_screen());
    // The last case's screen is still shown with its total of 50, so the zeros below prove that
    // each bad reply cleared what was held.
    ASSERT_NE(screen, nullptr);
    for (const int32_t total : {history_screen::most_total + 1, -1}) {
        QVOS_MSG reply;
        QV_SHORT_DATE(74, 2002).pack(reply);
        reply.write_long(0);
        reply.write_long(25);
        reply.write_long(total);
        // A real record follows the bad total, so a screen that took the total as it stands would
        // have something to hold.
        const PAST_TRANSFER *held = get_transfer_manager()->get_past_transfers().get(0);
        ASSERT_NE(held, nullptr);
        held->write(reply);
        reply.seek(0);
        screen->read_data(history_screen::data_reply, reply);
        EXPECT_EQ(screen->get_total(), 0) << total;
        EXPECT_EQ(screen->count_held(), 0) << total;
    }

    // The game side answers only a window that has its human, and a whole request.
    SELECT_SCREEN_INFO stranger;
    stranger.connection = 7;
    stranger.client_key = 99;
    stranger.screen_id = history_screen::screen_id;
    stranger.request_code = history_screen::data_request;
    QVOS_MSG request;
    NATION_FILTER filter;
    filter.add_rule(new NATION_FILTER_RULE(false, false));
    filter.pack(request);
    // Writes a month byte and a year short, twice over; the size of the value picks the width.
    // With the rows, sort and view after them the request is whole, so its refusal comes from the
    // stranger and not from its form.
    for (const int32_t value : {3, 2002, 3, 2002})
        value > 255 ? request.write_short(static_cast<uint16_t>(value)) : request.write_char(static_cast<uint8_t>(value));
    request.write_long(0);
    request.write_long(25);
    request.write_char(4);
    request.write_char(0);
    request.seek(0);
    EXPECT_FALSE(TRANSFERS_SCREEN::server_receive(request, stranger));
    QVOS_MSG empty;
    EXPECT_FALSE(TRANSFERS_SCREEN::server_receive(empty, stranger));
}

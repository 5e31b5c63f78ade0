// The person search screen's results table over the game made of the tiny world: the
// column views and their headings, what a click on a heading asks of the game side, the
// view menu, the cells of the rows and the list heading.
#include "person_search_fixture.h"

#include "database/clubs/team.h"
#include "database/persons/playing_data.h"
#include "widgets/table_parts.h"

namespace {

// The fixture builds game-side replies by hand, feeds them to a watched screen and reads back what
// the results table and the menus then hold. Control mostly runs one way: list_of opens the
// screen, fills it and empties its record of sent messages, then a test swaps the columns with
// show_again or acts on a widget. Requests travel back through that record, where last_view finds
// the newest one. Replies change the screen's state, so the order of steps inside a test matters.
constexpr uint32_t columns_built_key = code_of("ptin");

class PersonSearchTable : public PersonSearchScreen
{
protected:
    // A list of the kind whose rows are given whole, shown from row 0.
    WATCHED_SCREEN *list_of(uint8_t kind, uint32_t column_flags, const std::vector<PSS_SCOUTED_PERSON> &rows)
    {
        // The same answer is used twice, once to open the screen and once as a reply. The record
        // is emptied afterwards, so a test sees just the requests its own actions cause. Null is
        // returned on failure because the fatal assertions of googletest need a function returning
        // void; callers assert on the result.
        REPLY answer = reply_of(kind, column_flags, rows);
        WATCHED_SCREEN *screen = open(new WATCHED_SCREEN(0), answer);
        if (!screen)
            return nullptr;
        reply(*screen, answer);
        screen->sent.clear();
        return screen;
    }
    // The kind indexes the array of panel codes, so it must lie between 0 and 4, and the order of
    // that array has to follow the numbers of the kinds.
    static REPLY reply_of(uint8_t kind, uint32_t column_flags, const std::vector<PSS_SCOUTED_PERSON> &rows)
    {
        REPLY answer;
        answer.kind = kind;
        answer.current = kind;
        const uint32_t codes[] = {panels::shortlist, panels::players, panels::staff, panels::scouts, panels::draft};
        answer.view_code = codes[kind];
        answer.view.column_flags = column_flags;
        // The count follows the rows given, but it is a field of its own. A test may raise it
        // afterwards to stand for a longer list than it supplies.
        answer.count = int32_t(rows.size());
        answer.full = rows;
        return answer;
    }
    // The same list again in other columns, as after a choice of view.
    void show_again(WATCHED_SCREEN &screen, const REPLY &answer)
    {
        // The property is set back to zero before the reply goes in, so the table does not count
        // as having its columns built when the new flags arrive. A plain reply leaves the property
        // alone and suits a change of rows under the same columns.
        if (TABLE *table = screen.results_table())
            table->set_property(columns_built_key, TYPED_VALUE::construct_long(0));
        reply(screen, answer);
    }
    // Person, value and age are filled in here and the other fields stay as the record's
    // constructor left them. Tests rely on that for cells such as a missing team, which shows as
    // "-".
    static PSS_SCOUTED_PERSON row_of(int32_t index)
    {
        PSS_SCOUTED_PERSON row;
        row.person = person_at(index);
        row.value = 250000;
        row.age = 24;
        return row;
    }
    static std::vector<std::string> headings(TABLE &table)
    {
        std::vector<std::string> texts;
        // Row -1 is the heading row. The layout is checked on each turn, so a table without one
        // gives an empty list and not a crash.
        for (int32_t column = 0; table.get_current_layout() && column < table.get_current_layout()->count_columns();
             ++column)
            texts.push_back(text_at(table.get_cell(column, -1)));
        return texts;
    }
    // The last view request the screen sent.
    static PSS_VIEW_RECORD last_view(WATCHED_SCREEN &screen)
    {
        // The walk goes from the newest message to the oldest and skips other codes. With no view
        // request it records a failure and hands back a default record, so the caller's
        // comparisons still run.
        for (auto sent = screen.sent.rbegin(); sent != screen.sent.rend(); ++sent)
            if (sent->code == SCREEN_CLASS::requests::data)
                return READ_REQUEST(*sent).view;
        ADD_FAILURE() << "no view request";
        return PSS_VIEW_RECORD();
    }
    // The click lands in the middle of the widget: a left edge of 10 and a width of 80 give x =
    // 50. Settling afterwards lets the window work through the click before the test looks at its
    // effects. A null widget ends this helper but not the calling test.
    void click(WIDGET *widget)
    {
        ASSERT_NE(widget, nullptr);
        const RECTANGLE place = widget->get_rectangle();
        window->offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
        window->settle(4);
    }
};

TEST_F(PersonSearchTable, EachViewHasItsColumnsAndTheDraftListEndsInItsTeam)
{
    WATCHED_SCREEN *screen = list_of(0, person_search_codes::columns_general, {row_of(1), row_of(2)});
    ASSERT_NE(screen, nullptr);
    TABLE *table = screen->results_table();
    ASSERT_NE(table, nullptr);
    // Each entry pairs view flags with the number of columns and the exact headings. An empty
    // heading list skips that comparison, as for the physical attributes, whose names come from
    // the game and are sampled after the loop.
    const struct
    {
        uint32_t flags;
        int32_t columns;
        std::vector<std::string> some;
    } views[] = {
        {0x1, 7, {"Rec", "Stat", "Player", "Club", "Based", "Pos", "Value"}},
        {0x2, 13, {"Rec", "Stat", "Player", "Apps", "Gls", "Asts", "MoM", "Pass", "Tck", "Drb", "Sh Tar", "Av R", "Value"}},
        {0x4, 13, {"Rec", "Stat", "Player", "Con", "Pens", "Yel", "Red", "Won", "Lost", "Tgls", "Tcon", "Av R", "Value"}},
        {0x8 | 0x80, 13, {}},
        {0x20, 11, {"Rec", "Stat", "Player", "Nat.", "Age", "Caps", "I.Gls", "Form", "Morale", "Cond.", "Value"}},
        {0x40, 7, {"Rec", "Stat", "Player", "Club", "Basic Wage", "Expiry", "Value"}},
        {0x2000, 9, {"Match", "Stat", "Player", "Gls", "Asst", "Con", "Av R", "Last Match", "Value"}},
    };
    for (const auto &each : views) {
        // One screen and one table serve all the views, so each turn also checks that the columns
        // of the previous view have been replaced.
        show_again(*screen, reply_of(0, each.flags, {row_of(1), row_of(2)}));
        const LAYOUT *layout = table->get_current_layout();
        ASSERT_NE(layout, nullptr) << each.flags;
        EXPECT_EQ(layout->count_columns(), each.columns) << each.flags;
        EXPECT_EQ(layout->get_column(each.columns - 1)->width, 80) << each.flags;
        if (!each.some.empty()) {
            EXPECT_EQ(headings(*table), each.some) << each.flags;
        }
        // Cells are addressed by column first, then row, so this is the second person in the
        // Player column.
        EXPECT_NE(dynamic_cast<PERSON_BUTTON *>(table->get_cell(2, 1)), nullptr) << each.flags;
    }
    // The physical attributes by their short names, the long ones as hints.
    show_again(*screen, reply_of(0, 0x8 | 0x80, {row_of(1), row_of(2)}));
    RAW_STRING pace;
    RAW_STRING pace_hint;
    player_attribute_name(38, pace, 1);
    player_attribute_name(38, pace_hint, 2);
    // Three leading columns come before the attributes, so 3 + 5 is the sixth attribute, in column
    // 8. Attribute 38 is expected there, its short form as the heading and its long form as the
    // hint.
    EXPECT_EQ(text_at(table->get_cell(3 + 5, -1)), text_of(pace));
    TYPED_VALUE hint;
    ASSERT_TRUE(table->get_cell(3 + 5, -1)->get_property(WIDGET::hint_key, hint));
    EXPECT_EQ(text_of(hint.get_string()), text_of(pace_hint));

    // The draft list: its heading, and its last column the team each player is drafted to.
    PSS_SCOUTED_PERSON drafted = row_of(3);
    drafted.draft_club = side->get_club();
    REPLY draft = reply_of(4, person_search_codes::columns_general, {drafted});
    // The screen still shows the shortlist at this point, so the draft reply is given twice, much
    // as the cell cases below send a plain reply before show_again when the kind changes.
    reply(*screen, draft);
    reply(*screen, draft);
    ASSERT_EQ(screen->get_current_kind(), PSS_PERSON_SEARCH::draft);
    CONTAINER *draft_panel = screen->find_container(panels::draft);
    ASSERT_NE(draft_panel, nullptr);
    auto *draft_table = dynamic_cast<TABLE *>(draft_panel->find_child(ids::results));
    ASSERT_NE(draft_table, nullptr);
    // The columns are built directly on the draft panel's own table, and the layout is computed
    // before it is read, since the checks below need its widths and headings.
    screen->build_columns(*draft_table, draft_panel);
    draft_table->compute_layout();
    ASSERT_NE(draft_table->get_current_layout(), nullptr);
    // Column 6 is the seventh and last here, and it is 110 wide where the last column of the other
    // views is 80.
    EXPECT_EQ(draft_table->get_current_layout()->get_column(6)->width, 110);
    EXPECT_EQ(text_at(draft_table->get_cell(6, -1)), "Draft Team");
    EXPECT_EQ(text_at(draft_panel->find_child(ids::heading)), "Players in your draft (1 found)");
    EXPECT_TRUE(draft_panel->find_child(ids::draft_table)->is_shown());
}

TEST_F(PersonSearchTable, AnEmptyListSaysSoAcrossThreeColumnsAndOffersNoViews)
{
    WATCHED_SCREEN *screen = list_of(0, person_search_codes::columns_general, {});
    ASSERT_NE(screen, nullptr);
    TABLE *table = screen->results_table();
    ASSERT_NE(table, nullptr);
    // An empty list still has one data row, which carries the message. The message sits in column
    // 2 and spans three columns, while column 0 of that row has no cell at all.
    ASSERT_EQ(table->count_data_rows(), 1);
    WIDGET *text = table->get_cell(2, 0);
    EXPECT_EQ(text_at(text), "There are no players in the list");
    TYPED_VALUE value;
    ASSERT_TRUE(text && text->get_property(code_of("clsp"), value));
    EXPECT_EQ(value.get_long(), 3);
    EXPECT_EQ(table->get_cell(0, 0), nullptr);
    ASSERT_TRUE(table->get_row_property(0, code_of("!sel"), value));
    EXPECT_EQ(value.get_long(), 1);
    ASSERT_NE(screen->popup(ids::view_menu), nullptr);
    EXPECT_FALSE(screen->popup(ids::view_menu)->is_enabled());
    // Filtering stays possible on an empty list, unlike the choice of views.
    EXPECT_TRUE(screen->popup(ids::filter_menu)->is_enabled());
    // A heading clicked on an empty list asks nothing.
    click(table->get_cell(2, -1));
    EXPECT_TRUE(screen->sent.empty());

    // With a row the views are offered again.
    reply(*screen, reply_of(0, person_search_codes::columns_general, {row_of(1)}));
    EXPECT_TRUE(screen->popup(ids::view_menu)->is_enabled());
    EXPECT_EQ(text_at(table->get_cell(2, 0)), name_of(person_at(1)));
}

TEST_F(PersonSearchTable, AStaffListOffersTheGeneralAndAttributeViewsOnly)
{
    PSS_SCOUTED_PERSON coach = row_of(2);
    coach.job = 0x10;
    WATCHED_SCREEN *screen = list_of(2, person_search_codes::columns_general, {coach});
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->get_panel(), panels::staff);
    POPUP_BUTTON *views = screen->popup(ids::view_menu);
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(menu_texts(views), (std::vector<std::string>{"General", "Attributes"}));
    MENU_ITEM_REF source;
    views->get_menu_source(source);
    ASSERT_TRUE(source);
    // Menu items carry the view flag as their id: 0x1 is General and 0x8 is Attributes. The latter
    // is itself a menu, hence the cast before its sub-views can be listed.
    auto *attributes = dynamic_cast<MENU_ITEM_SOURCE *>(source->find_item_by_id(0x8, false));
    ASSERT_NE(attributes, nullptr);
    std::vector<std::string> sub_views;
    for (int32_t i = 0; i < attributes->count_items(); ++i)
        sub_views.push_back(text_of(attributes->get_item(i)->get_text()));
    EXPECT_EQ(sub_views, (std::vector<std::string>{"Non Playing", "Filtered"}));
    EXPECT_EQ(source->find_item_by_id(0x1, false)->get_value(MENU_ITEM::tick_key).get_long(), 1);
    TABLE *table = screen->results_table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(headings(*table), (std::vector<std::string>{"Rec", "Stat", "Staff", "Club/Nation", "Based", "Job", "Rep"}));
    EXPECT_EQ(text_at(screen->current_panel()->find_child(ids::heading)), "Staff in your region (1 found)");
}

TEST_F(PersonSearchTable, ChoosingAViewKeepsTheAttributeSubViewForTheNextVisit)
{
    // This bit belongs to none of the views chosen below, yet each request must still carry it. It
    // shows that choosing a view swaps its own bits and leaves the rest of the flags alone.
    const uint32_t kept_high_bit = 0x4000;
    WATCHED_SCREEN *screen = list_of(0, 0x2 | 0x80 | kept_high_bit, {row_of(1)});
    ASSERT_NE(screen, nullptr);
    MENU_ITEM_REF source;
    screen->popup(ids::view_menu)->get_menu_source(source);
    ASSERT_TRUE(source);
    EXPECT_EQ(menu_texts(screen->popup(ids::view_menu)),
              (std::vector<std::string>{"General", "Contract", "Stats", "More Stats", "Attributes", "Other"}))
        << "no scout report without a club assigned";
    EXPECT_EQ(source->find_item_by_id(0x2, false)->get_value(MENU_ITEM::tick_key).get_long(), 1);
    // Chosen as a person would: the item's own properties come with its action.
    const auto choose = [&](uint32_t flag) {
        // The search has to go into submenus, because 0x100 lies inside Attributes and not on the
        // top level. The lambda returns a value, so a missing item is reported and answered with
        // zero.
        MENU_ITEM *item = source->find_item_by_id_recursive(flag);
        EXPECT_NE(item, nullptr) << flag;
        if (!item)
            return 0u;
        // Without emptying the record first, a choice that sent nothing would pass off the
        // previous request as its own.
        screen->sent.clear();
        act(*screen, item->get_value(MENU_ITEM::action_key).get_unsigned_long(), *item);
        return last_view(*screen).column_flags;
    };
    // The choices build on each other, so their order counts. The flags start as 0x4082; choosing
    // 0x100 swaps 0x2 for 0x8 and 0x80 for 0x100, giving 0x4108. Stats then gives 0x4102 and 0x20
    // gives 0x4120, with the sub-view bit carried along although neither view is the attribute
    // one.
    EXPECT_EQ(choose(0x100), 0x8u | 0x100u | kept_high_bit) << "Mental under Stats";
    EXPECT_EQ(choose(0x2), 0x2u | 0x100u | kept_high_bit) << "Stats again keeps the sub-view";
    EXPECT_EQ(choose(0x20), 0x20u | 0x100u | kept_high_bit);
}

TEST_F(PersonSearchTable, HeadingsAskTheGameSideToSortAndFlipOnASecondClick)
{
    WATCHED_SCREEN *screen = list_of(0, person_search_codes::columns_stats, {row_of(1), row_of(2), row_of(3)});
    ASSERT_NE(screen, nullptr);
    TABLE *table = screen->results_table();
    ASSERT_NE(table, nullptr);
    // Each click asks again; the game side answers with the view as it settled it.
    const auto click_heading = [&](int32_t column) {
        screen->sent.clear();
        click(table->get_cell(column, -1));
        const PSS_VIEW_RECORD asked = last_view(*screen);
        REPLY answer = reply_of(0, asked.column_flags, {row_of(1), row_of(2), row_of(3)});
        answer.view = asked;
        reply(*screen, answer);
        return asked;
    };
    // Apps sorts by key 0x400 with statistic 29, at first with descending 0, and a second click
    // turns it to 1. Gls shares the key but has statistic 2, so it counts as a new sort and starts
    // from 0 again. Sorting by name changes the key to 0x4 and leaves the statistic at 2.
    PSS_VIEW_RECORD asked = click_heading(3);
    EXPECT_EQ(asked.sort_key, 0x400u);
    EXPECT_EQ(asked.statistic_index, 29);
    EXPECT_EQ(asked.descending, 0);
    EXPECT_EQ(asked.recompute, 1);
    EXPECT_EQ(click_heading(3).descending, 1) << "Apps twice";
    asked = click_heading(4);
    EXPECT_EQ(asked.sort_key, 0x400u);
    EXPECT_EQ(asked.statistic_index, 2) << "Gls";
    EXPECT_EQ(asked.descending, 0);
    asked = click_heading(2);
    EXPECT_EQ(asked.sort_key, 0x4u) << "by name";
    EXPECT_EQ(asked.statistic_index, 2);

    // "Pens" sorts by the statistic it shows.
    show_again(*screen, reply_of(0, person_search_codes::columns_more_stats, {row_of(1), row_of(2), row_of(3)}));
    ASSERT_EQ(text_at(table->get_cell(4, -1)), "Pens");
    asked = click_heading(4);
    EXPECT_EQ(asked.sort_key, 0x400u);
    EXPECT_EQ(asked.statistic_index, 4);

    // The scout report's figures carry the name's key; its first column sorts by matches.
    show_again(*screen, reply_of(0, person_search_codes::columns_scout_report, {row_of(1), row_of(2), row_of(3)}));
    // Column 5 is a figure, yet it asks for the same key 0x4 as the name column, while column 0
    // has a key of its own.
    EXPECT_EQ(click_heading(0).sort_key, 0x80000000u);
    EXPECT_EQ(click_heading(5).sort_key, 0x4u);
}

TEST_F(PersonSearchTable, CellsShowTheFactsOfTheirRows)
{
    WATCHED_SCREEN *screen = list_of(0, person_search_codes::columns_general, {row_of(1)});
    ASSERT_NE(screen, nullptr);
    TEAM *team = side;
    // Score and age vary together because the reputation text depends on both: a score of 200
    // reads "Very Poor" at 40 but "Unproven" at 30.
    const auto staff = [](int32_t score, uint8_t age) {
        PSS_SCOUTED_PERSON row = row_of(2);
        row.score = score;
        row.age = age;
        return row;
    };
    // Being without an employer is shown by three fields at once: kind -1, a null employer and no
    // wage. The age and the expiry are passed separately, since the expiry cell looks at either:
    // at 16 it reads "Youth" even with a later date, and at 30 the date of 1900 reads "Monthly".
    const auto contract = [team](uint8_t age, bool employed, QV_SHORT_DATE expiry) {
        PSS_SCOUTED_PERSON row = row_of(3);
        row.age = age;
        row.contract_kind = employed ? 0 : -1;
        row.employer = employed ? team : nullptr;
        row.wage = employed ? 1500 : 0;
        row.expiry = expiry;
        return row;
    };
    // Neighbouring counters get different values, so reading the wrong one would show 9 where 7 is
    // expected.
    PSS_SCOUTED_PERSON more = row_of(4);
    more.counters[1] = 7;
    more.counters[2] = 9;
    PSS_SCOUTED_PERSON rated = row_of(4);
    rated.has_report = 1;
    rated.report_entries = 3;
    // The third decimal tells cutting from rounding: 6.789 must show as 6.78, where rounding would
    // give 6.79.
    rated.report_rating = 6.789;
    rated.report_text = RAW_STRING("Good game");
    PSS_SCOUTED_PERSON starred = row_of(5);
    starred.status = 3;
    PSS_SCOUTED_PERSON formed = row_of(5);
    formed.ratings[3] = 7;
    formed.ratings[4] = 8;
    formed.condition = 100;
    const QV_SHORT_DATE later(200, 2004);
    // Each case checks one cell of row 0 in a list holding a single row. The name is printed with
    // a failure, so it should say which rule broke.
    const struct
    {
        const char *name;
        uint8_t kind;
        uint32_t flags;
        PSS_SCOUTED_PERSON row;
        int32_t column;
        std::string text;
    } cases[] = {
        {"staff aged 40, 3000", 2, 0x1, staff(3000, 40), 6, "Poor"},
        {"staff aged 40, 200", 2, 0x1, staff(200, 40), 6, "Very Poor"},
        {"staff aged 30, 200", 2, 0x1, staff(200, 30), 6, "Unproven"},
        {"staff aged 50, 9500", 2, 0x1, staff(9500, 50), 6, "Superb"},
        {"a youth's expiry", 0, 0x40, contract(16, true, later), 5, "Youth"},
        {"a monthly contract", 0, 0x40, contract(30, true, QV_SHORT_DATE(1, 1900)), 5, "Monthly"},
        {"no employer: club", 0, 0x40, contract(30, false, QV_SHORT_DATE()), 3, "-"},
        {"no employer: wage", 0, 0x40, contract(30, false, QV_SHORT_DATE()), 4, "-"},
        {"no employer: expiry", 0, 0x40, contract(30, false, QV_SHORT_DATE()), 5, "-"},
        {"no team", 0, 0x1, row_of(1), 3, "-"},
        {"not scouted", 0, 0x1, row_of(1), 0, "--"},
        {"a scout's three stars", 3, 0x1, starred, 0, "***"},
        {"Pens shows statistic 4", 0, 0x4, more, 4, "7"},
        {"a report's rating cut to hundredths", 0, 0x2000, rated, 6, "6.78"},
        {"a report's last match", 0, 0x2000, rated, 7, "Good game"},
        {"a report's matches", 0, 0x2000, rated, 0, "3"},
        {"form of the matches rated", 0, 0x20, formed, 7, "7-8"},
        {"condition", 0, 0x20, formed, 9, "100%"},
    };
    for (const auto &each : cases) {
        REPLY answer = reply_of(each.kind, each.flags, {each.row});
        // A scout's list needs the scout and a matching entry among the searches, which the other
        // kinds here do without.
        if (each.kind == 3) {
            answer.scout = person_at(4);
            answer.searches.push_back(PSS_PERSON_SEARCH{3, person_at(4)});
        }
        // A change of kind brings in another panel, so a plain reply goes first and show_again
        // then acts on the table now current. The table is fetched anew on each turn for the same
        // reason.
        if (screen->get_current_kind() != each.kind)
            reply(*screen, answer);
        show_again(*screen, answer);
        TABLE *table = screen->results_table();
        ASSERT_NE(table, nullptr) << each.name;
        EXPECT_EQ(text_at(table->get_cell(each.column, 0)), each.text) << each.name;
    }
}

TEST_F(PersonSearchTable, AStoredTopRowPastTheEndShowsTheLastRows)
{
    WATCHED_SCREEN *screen = list_of(0, person_search_codes::columns_general, {row_of(1)});
    ASSERT_NE(screen, nullptr);
    TABLE *table = screen->results_table();
    ASSERT_NE(table, nullptr);
    // As long a list as the world has persons, far more than the table shows at once.
    const int32_t count = get_database()->get_table(table_ids::persons)->get_count();
    REPLY long_list = reply_of(0, person_search_codes::columns_general, {row_of(1), row_of(2)});
    // The count claims many more rows than the two supplied. The stored row 500 must be at or past
    // count - shown for the expected result to hold: with 100 rows and 20 shown the top row would
    // be 80. A world with many more persons would need a larger stored row.
    long_list.count = count;
    long_list.view.stored_first_row = 500;
    show_again(*screen, long_list);
    ASSERT_EQ(table->count_data_rows(), count);
    const int32_t shown = table->get_shown_row_count();
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, count);
    TYPED_VALUE top;
    ASSERT_TRUE(table->get_property(code_of("topr"), top));
    EXPECT_EQ(top.get_long(), count - shown) << "the last " << shown << " of " << count << " rows";
    EXPECT_EQ(table->get_first_shown_row(), count - shown);
    // The stored row is used up once applied and becomes -1, so a later reply does not find the
    // old position still waiting.
    EXPECT_EQ(screen->get_view().stored_first_row, -1);
}

TEST_F(PersonSearchTable, TheListHeadingSaysWhatWasFoundAndWhetherItIsFiltered)
{
    PERSON *scout = person_at(4);
    CLUB *club = side->get_club();
    REPLY answer = reply_of(3, person_search_codes::columns_general, {row_of(1), row_of(2)});
    answer.scout = scout;
    // The entry's club decides the wording: with one the scout is assigned, and with null the
    // heading speaks of the last search.
    answer.searches.push_back(PSS_PERSON_SEARCH{3, scout, nullptr, club});
    WATCHED_SCREEN *screen = open(new WATCHED_SCREEN(0), answer);
    ASSERT_NE(screen, nullptr);
    reply(*screen, answer);
    const auto heading = [&] { return text_at(screen->current_panel()->find_child(ids::heading)); };
    // The expected text is built from placeholders filled with the same scout and club, so the
    // test does not depend on the names in the world.
    RAW_STRING assigned("Scout <%person#1> is assigned to <%club#1-short> (2 players found)");
    assigned.insert_client(1, scout, -1);
    assigned.insert_client(1, club, -1);
    EXPECT_EQ(heading(), text_of(assigned));
    // The view menu offers the report of a scout who is assigned.
    EXPECT_EQ(menu_texts(screen->popup(ids::view_menu)).size(), 7u);

    answer.searches.back().club = nullptr;
    show_again(*screen, answer);
    RAW_STRING unassigned("Scout <%person#1> (2 players found during last search)");
    unassigned.insert_client(1, scout, -1);
    EXPECT_EQ(heading(), text_of(unassigned));

    // A filter in force says so.
    QVOS_MSG filtered;
    // The message holds the state a screen can be opened from. The parts must be written in the
    // order the screen reads them: panel code, view, criteria bits, the criteria themselves, then
    // the context. It is wound back to the start before the screen reads it.
    filtered.write_unsigned_long(panels::shortlist);
    PSS_VIEW_RECORD view;
    view.write(filtered, *get_database());
    PERSON_SEARCH_CRITERIA criteria;
    // Exclusive or toggles bits, so this takes age_any out and puts age_range in as long as the
    // defaults hold the first and not the second. The result differs from the defaults, which is
    // what makes the list count as filtered.
    criteria.criteria = search_options::defaults ^ search_options::age_any ^ search_options::age_range;
    filtered.write_int64(int64_t(criteria.criteria));
    criteria.write(filtered);
    SEARCH_FILTER_CONTEXT context;
    context.write(filtered);
    filtered.seek(0);
    WATCHED_SCREEN *again = open(new WATCHED_SCREEN(static_cast<MESSAGE &>(filtered)),
                                 reply_of(0, person_search_codes::columns_general, {row_of(1)}));
    ASSERT_NE(again, nullptr);
    reply(*again, reply_of(0, person_search_codes::columns_general, {row_of(1)}));
    EXPECT_EQ(text_at(again->current_panel()->find_child(ids::heading)), "Shortlisted players (1 found) (Filtered)");
}

TEST_F(PersonSearchTable, TheGeneralViewOfAShortlistAsAPersonSeesIt)
{
    std::vector<PSS_SCOUTED_PERSON> rows;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // Records that are not players are skipped, and the loop stops at eight rows or at the end of
    // the table, whichever comes first.
    for (int32_t i = 0; i < persons->get_count() && rows.size() < 8; ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        if (!person || !person->is_player())
            continue;
        PSS_SCOUTED_PERSON row;
        row.person = person;
        // The number of rows so far makes each row different: values run from 100000 to at most
        // 800000 and ages from 20 to 27. The position is a single bit out of seven, so an eighth
        // row comes back to the first bit.
        row.value = 100000 * int32_t(rows.size() + 1);
        row.age = 20 + uint8_t(rows.size());
        row.team = side;
        row.nationality = side->get_nation();
        row.positions = uint16_t(1u << (rows.size() % 7));
        rows.push_back(row);
    }
    ASSERT_GE(rows.size(), 3u);
    WATCHED_SCREEN *screen = list_of(0, person_search_codes::columns_general, rows);
    ASSERT_NE(screen, nullptr);
    TABLE *table = screen->results_table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count_data_rows(), int32_t(rows.size()));
    RAW_STRING team("<%team#1-short>");
    team.insert_client(1, side, -1);
    EXPECT_EQ(text_at(table->get_cell(3, 0)), text_of(team));
    EXPECT_NE(dynamic_cast<NATION_BUTTON *>(table->get_cell(4, 0)), nullptr) << "abroad, or no manager: the country";
    // The environment variable chooses where the picture goes, and without it the file lands in
    // the window's temporary folder. The check covers the writing alone; the picture is not
    // compared with anything.
    const char *out = std::getenv("BW4_PNG_OUT_TABLE");
    EXPECT_TRUE(write_png(out ? std::filesystem::path(out) : window->offscreen.temp.path / "person_search_table.png",
                          *window->offscreen.window));
}

} // namespace

// The person search screen over the game made of the tiny world: the look-ups of the list
// shown, the row window, the scout's assignment question, deleting from the shortlist, the
// search menu, the filter and the draft panel.
#include "person_search_fixture.h"

namespace {

// Each case fills one or more targets and checks the one that is named. The order shown is nation
// before club, club before region, and youth before next opposition. The return value must agree
// with the text: false goes with "is not assigned".
TEST_F(PersonSearchScreen, AssignmentTextsTellTheFirstTargetHeld)
{
    // A table can have empty slots, so this walks to the first record that is there. With none it
    // returns null, and the cast on that return gives the lambda one return type; a bare nullptr
    // would be deduced as another type and not compile.
    const auto first_of = [](int32_t table) {
        const DATABASE_TABLE *records = get_database()->get_table(table);
        for (int32_t i = 0; i < records->get_count(); ++i)
            if (records->get_record(i))
                return records->get_record(i);
        return static_cast<DATABASE_RECORD *>(nullptr);
    };
    auto *nation = dynamic_cast<NATION *>(first_of(table_ids::nations));
    CLUB *club = side->get_club();
    auto *region = dynamic_cast<REGION *>(first_of(table_ids::regions));
    // The region is left out of this check on purpose: a world without one is allowed, and the
    // third case then expects the unassigned text and false.
    ASSERT_TRUE(nation && club);
    // Renders the wanted text through the same placeholder insertion the game uses, so the cases
    // don't depend on what the tiny world calls its records.
    const auto expected = [](const char *format, const STRING_CLIENT *record) {
        RAW_STRING text(format);
        if (record)
            text.insert_client(1, record, -1);
        return text_of(text);
    };
    const struct
    {
        // The cases fill this by position: kind, scout, nation, club, region, competition, youth,
        // next opposition. A field added or moved in the struct would silently shift the values
        // below.
        PSS_PERSON_SEARCH search;
        std::string text;
        bool assigned;
    } cases[] = {
        {{3, nullptr, nullptr, club, region}, expected("is assigned to <%club#1-short>", club), true},
        {{3, nullptr, nation, club}, expected("assigned to <%nation#1-short>", nation), true},
        {{3, nullptr, nullptr, nullptr, region}, region ? expected("is assigned to <%region#1-short>", region)
                                                        : "is not assigned", region != nullptr},
        {{3, nullptr, nullptr, nullptr, nullptr, nullptr, 1, 1}, "is scouting for youth players", true},
        {{3, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 1}, "is scouting your next opposition", true},
        {{3}, "is not assigned", false},
    };
    for (const auto &each : cases) {
        RAW_STRING text;
        EXPECT_EQ(SCREEN_CLASS::assignment_text(each.search, text), each.assigned) << each.text;
        EXPECT_EQ(text_of(text), each.text);
    }
}

// A screen built without a mode asks for its data under the panel code none and lets the reply
// decide which panel to show. The test goes through both steps: a reply whose panel has no list,
// then one naming the player list.
TEST_F(PersonSearchScreen, OpensUnchosenAndTakesThePanelTheReplyNames)
{
    REPLY empty;
    empty.view_code = panels::draft;
    empty.kind = 4;
    WATCHED_SCREEN *screen = open(new WATCHED_SCREEN(0), empty);
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(opening.empty());
    // The requests sent while opening are kept apart from those sent later, and each must be a
    // plain data request with no panel chosen.
    for (const SENT &sent : opening) {
        EXPECT_EQ(sent.code, SCREEN_CLASS::requests::data);
        EXPECT_EQ(READ_REQUEST(sent).panel, panels::none);
    }
    // Without a list chosen nothing is found.
    for (const uint32_t code : {panels::none, panels::draft, code_of("zzzz")})
        EXPECT_EQ(SCREEN_CLASS::list_panel_code(code), 0xFFFFFFFFu);
    // The first reply named the draft, which has no list code, so there is no list panel, no
    // results table and no menu source. These look-ups must answer null or false in that state and
    // not fail.
    EXPECT_EQ(screen->current_panel(), nullptr);
    EXPECT_EQ(screen->results_table(), nullptr);
    EXPECT_EQ(screen->popup(ids::search_menu), nullptr);
    MENU_ITEM_REF source;
    EXPECT_FALSE(screen->menu_source(ids::filter_menu, source));

    REPLY answer;
    answer.view_code = panels::players;
    answer.current = 1;
    answer.kind = 1;
    answer.count = 3;
    answer.rows = {person_at(1), person_at(2), person_at(3)};
    // This first reply settles which panel is shown. Its three rows are not checked here, because
    // the screen asks again once the panel is known; the second reply with the same contents is
    // the one whose rows are counted.
    reply(*screen, answer);
    EXPECT_EQ(screen->get_panel(), panels::players);
    ASSERT_NE(screen->current_panel(), nullptr);
    EXPECT_TRUE(screen->current_panel()->is_shown());
    EXPECT_NE(screen->popup(ids::search_menu), nullptr);
    EXPECT_TRUE(screen->menu_source(ids::filter_menu, source));
    TABLE *table = screen->results_table();
    ASSERT_NE(table, nullptr);
    // Showing the list named asks for it again, as that list.
    ASSERT_FALSE(screen->sent.empty());
    EXPECT_EQ(READ_REQUEST(screen->sent.back()).panel, panels::players);
    reply(*screen, answer);
    EXPECT_EQ(table->count_data_rows(), 3);
    // Cells are addressed as column, then row, both from 0, so row 1 is the second person of the
    // reply.
    EXPECT_EQ(text_at(table->get_cell(2, 1)), name_of(person_at(2)));
    // The draft comes from the draft news; the scouts' list for a scout.
    WATCHED_SCREEN draft(SCREEN_CLASS::draft_mode);
    EXPECT_EQ(draft.get_panel(), panels::draft);
    WATCHED_SCREEN scout(SCREEN_CLASS::scout_mode, person_at(4));
    EXPECT_EQ(scout.get_panel(), panels::scouts);
    // The scout given to the constructor must reach the view record, since that is how the request
    // tells the game side whose list is wanted.
    EXPECT_EQ(scout.get_view().scout, person_at(4));
}

// The table asks for the rows it needs and the screen widens that to a window for its request. The
// four calls depend on their order, because each one moves the window that the next is compared
// with.
TEST_F(PersonSearchScreen, TheRowWindowReachesBackTwentyRowsOrForwardTwenty)
{
    WATCHED_SCREEN *screen = shortlist_of_five();
    ASSERT_NE(screen, nullptr);
    const auto ask_rows = [&](int32_t from, int32_t to) {
        EVENT rows(TABLE::get_rows_type, 0);
        rows.set_value(TABLE::from_row_key, TYPED_VALUE::construct_long(from));
        rows.set_value(TABLE::to_row_key, TYPED_VALUE::construct_long(to));
        screen->sent.clear();
        screen->handle_event(TABLE::get_rows_type, rows);
        EXPECT_EQ(screen->sent.size(), 1u);
        // An ASSERT macro returns void and can't stand in a lambda that returns a pair. This check
        // does its work: after a failed count it returns impossible rows instead of calling back()
        // on an empty vector.
        if (screen->sent.empty())
            return std::pair<int32_t, int32_t>(-99, -99);
        EXPECT_EQ(screen->sent.back().code, SCREEN_CLASS::requests::data);
        const READ_REQUEST request(screen->sent.back());
        return std::pair<int32_t, int32_t>(request.view.first_row, request.view.last_row);
    };
    EXPECT_EQ(ask_rows(50, 70), std::make_pair(50, 70));
    // The window starts at 50 from the call before. Row 30 lies before it and past row 20, so the
    // start goes back to 30 - 20 = 10, while the end stays at the 60 asked for.
    EXPECT_EQ(ask_rows(30, 60), std::make_pair(10, 60)) << "before the window and past row 20: back 20";
    // Row 50 is not before the window's start of 10, so the start is taken as asked. The end 55 is
    // less than 20 rows on and becomes 50 + 20 = 70.
    EXPECT_EQ(ask_rows(50, 55), std::make_pair(50, 70)) << "at least 20 rows on";
    // Row 10 is before the window's start of 50 but not past row 20, so it is not moved back. The
    // end is raised from 20 to 10 + 20 = 30.
    EXPECT_EQ(ask_rows(10, 20), std::make_pair(10, 30));
}

// The cases build on each other. The first two must leave the five rows of the shortlist as they
// were, while the last two do replace them, each with as much as could be read.
TEST_F(PersonSearchScreen, AStaleOrOverlongReplyChangesNoRows)
{
    WATCHED_SCREEN *screen = shortlist_of_five();
    ASSERT_NE(screen, nullptr);
    TABLE *table = screen->results_table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(screen->get_results().size(), 5u);

    // An answer for another window than the one asked for.
    REPLY stale;
    // The screen's window starts at row 0, so a reply for row 40 belongs to another request.
    // Neither its count of 2 nor its row may be taken over.
    stale.count = 2;
    stale.view.first_row = 40;
    stale.rows = {person_at(5)};
    reply(*screen, stale);
    EXPECT_EQ(screen->get_view().first_row, 0);
    ASSERT_EQ(screen->get_results().size(), 5u);
    EXPECT_EQ(screen->get_results()[0]->person, person_at(1));

    // More results than there are persons, or more rows than results.
    clear_captured_reports();
    REPLY overlong;
    // One more than the number of persons is the smallest count that can't be true. It must be
    // refused before the results are resized, which the unchanged size of 5 shows, and a report
    // must be made.
    overlong.count = get_database()->get_table(table_ids::persons)->get_count() + 1;
    reply(*screen, overlong);
    EXPECT_EQ(screen->get_results().size(), 5u);
    EXPECT_FALSE(get_captured_reports().empty());
    REPLY too_many;
    // The count of 1 is valid in itself, so the results are resized to one before the surplus
    // second row is met. That is why this fault, unlike the one above, leaves the new row in place
    // of the old five.
    too_many.count = 1;
    too_many.rows = {person_at(2), person_at(3)};
    reply(*screen, too_many);
    ASSERT_EQ(screen->get_results().size(), 1u);
    EXPECT_EQ(screen->get_results()[0]->person, person_at(2)) << "the row read before the fault stays";

    // A reply cut inside its rows keeps the rows read whole.
    REPLY whole;
    whole.count = 3;
    whole.rows = {person_at(3), person_at(4), person_at(5)};
    QVOS_MSG message;
    whole.write(message);
    BYTES bytes = body_of(message);
    // Taking 20 bytes off the end reaches into the last row. The results already have the size of
    // the count, 3, so the row that couldn't be read whole stays as a null entry; code that walks
    // the results has to allow for null.
    bytes.resize(bytes.size() - 20);
    QVOS_MSG cut;
    fill_message(cut, bytes);
    screen->read_data(SCREEN_CLASS::replies::data, cut);
    ASSERT_EQ(screen->get_results().size(), 3u);
    EXPECT_EQ(screen->get_results()[0]->person, person_at(3));
    EXPECT_EQ(screen->get_results()[2], nullptr);
}

// Three selections go through the same action: everyone, four with the heading, and two. They
// differ in what is sent and in whether the rows leave the table at once or wait for a refresh.
TEST_F(PersonSearchScreen, DeletingFromTheShortlistSendsTheChosenPersons)
{
    WATCHED_SCREEN *screen = shortlist_of_five();
    ASSERT_NE(screen, nullptr);
    TABLE *table = screen->results_table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), 5);

    // Nothing chosen: nothing sent.
    act(*screen, SCREEN_CLASS::actions::delete_selected);
    EXPECT_TRUE(screen->sent.empty());

    // Everyone, chosen in the search menu: the whole shortlist goes, the rows stay until
    // the refresh.
    POPUP_BUTTON *search_menu = screen->popup(ids::search_menu);
    ASSERT_NE(search_menu, nullptr);
    search_menu->select_by_id(SCREEN_CLASS::actions::select_all, false, true);
    window->settle(4);
    TYPED_LIST everyone;
    // The selection may hold the heading row as well. Data rows are told apart by an "indx" of 0
    // or more, so the loop counts those and not the size of the list.
    table->get_selected_rows(everyone);
    int32_t data_rows = 0;
    for (int32_t i = 0; i < everyone.get_count(); ++i)
        data_rows += everyone.value_at(i).get_property_list().get_value(code_of("indx")).get_long() >= 0 ? 1 : 0;
    EXPECT_EQ(data_rows, 5);
    act(*screen, SCREEN_CLASS::actions::delete_selected);
    ASSERT_EQ(screen->sent.size(), 1u);
    EXPECT_EQ(screen->sent[0].code, SCREEN_CLASS::requests::remove_from_shortlist);
    READ_REQUEST all(screen->sent[0]);
    int32_t count = -5;
    int32_t index = -5;
    ASSERT_TRUE(all.message.read_long(count) && all.message.read_long(index));
    // The whole shortlist is not sent as five indices but as a count of 0 followed by the index
    // -1. The message must end there, so a reader has to treat this pair as a case of its own.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(all.message.at_end());
    EXPECT_EQ(table->count_data_rows(), 5);

    // Four of five with the heading row chosen too: only the four go.
    act(*screen, SCREEN_CLASS::actions::select_none);
    screen->sent.clear();
    // Row -1 is the heading. With it the selection has five entries, as many as there are persons
    // in the list, so comparing the plain sizes would take four chosen persons for the whole
    // shortlist and send the 0 and -1 pair.
    table->toggle_row_selection(table->get_row(-1), true, true, true);
    for (const int32_t row : {0, 1, 2, 3})
        table->toggle_row_selection(table->get_row(row), true, true, true);
    act(*screen, SCREEN_CLASS::actions::delete_selected);
    ASSERT_EQ(screen->sent.size(), 1u);
    READ_REQUEST four(screen->sent[0]);
    ASSERT_TRUE(four.message.read_long(count));
    EXPECT_EQ(count, 4) << "not the whole shortlist";
    // Unlike the whole list, a partial deletion takes the rows out at once. One of five is left,
    // so the full reply below is needed to give the next step its five rows again.
    ASSERT_EQ(table->count_data_rows(), 1);
    REPLY again;
    again.count = 5;
    for (int32_t i = 1; i <= 5; ++i)
        again.rows.push_back(person_at(i));
    reply(*screen, again);
    ASSERT_EQ(table->count_data_rows(), 5);

    // Two of five go at once, the later chosen first.
    act(*screen, SCREEN_CLASS::actions::select_none);
    screen->sent.clear();
    table->toggle_row_selection(table->get_row(1), true, true, true);
    table->toggle_row_selection(table->get_row(3), true, true, true);
    TYPED_LIST chosen;
    table->get_selected_rows(chosen);
    ASSERT_EQ(chosen.get_count(), 2);
    // The order in which the table lists its selection is not assumed; it is read here. It has to
    // be read before the action runs, because the action removes these rows.
    const int32_t last_chosen = chosen.value_at(1).get_property_list().get_value(code_of("indx")).get_long();
    act(*screen, SCREEN_CLASS::actions::delete_selected);
    ASSERT_EQ(screen->sent.size(), 1u);
    READ_REQUEST two(screen->sent[0]);
    int32_t first = -5;
    int32_t second = -5;
    ASSERT_TRUE(two.message.read_long(count) && two.message.read_long(first) && two.message.read_long(second));
    EXPECT_EQ(count, 2);
    // Row n holds person_at(n + 1), and the last entry of the selection is sent first. If that is
    // row 3, the message holds the index of person 4, then that of person 2; if it is row 1, the
    // other way round.
    EXPECT_EQ(first, person_at(last_chosen + 1)->get_index());
    EXPECT_EQ(second, person_at((last_chosen == 1 ? 3 : 1) + 1)->get_index());
    EXPECT_EQ(table->count_data_rows(), 3);
    std::vector<std::string> left;
    for (int32_t row = 0; row < 3; ++row)
        left.push_back(text_at(table->get_cell(2, row)));
    // Rows 1 and 3 are gone and the rest keep their order. Had row 1 been removed first and 3 then
    // used as a plain position, the row holding person 5 would have moved up into it and been lost
    // instead of person 4.
    EXPECT_EQ(left, (std::vector<std::string>{name_of(person_at(1)), name_of(person_at(3)), name_of(person_at(5))}));
}

// The same menu is checked in two panels. Its items are replaced on a panel change, and loading
// stays listed in both but is disabled outside the shortlist.
TEST_F(PersonSearchScreen, TheSearchMenuOffersLoadingAndDeletingOnlyInTheShortlist)
{
    WATCHED_SCREEN *screen = shortlist_of_five();
    ASSERT_NE(screen, nullptr);
    POPUP_BUTTON *menu = screen->popup(ids::search_menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu_texts(menu), (std::vector<std::string>{"Load List...", "Save List...", "Select All", "Select None",
                                                          "Delete Selected"}));
    MENU_ITEM_REF source;
    menu->get_menu_source(source);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->find_item_by_id(SCREEN_CLASS::actions::load, false)->is_enabled());
    // A popup may be missing altogether or exist and be hidden; both count as not shown.
    const auto shown = [](WIDGET *widget) { return widget && widget->is_shown(); };
    EXPECT_FALSE(shown(screen->popup(ids::scouts_menu)));
    EXPECT_FALSE(shown(screen->popup(ids::assign_menu)));

    // The picture of the shortlist.
    const char *out = std::getenv("BW4_PNG_OUT");
    // The environment variable names a file to keep the picture in. Without it the picture goes to
    // the window's own temporary folder. Writing it must succeed in both cases.
    EXPECT_TRUE(write_png(out ? std::filesystem::path(out) : window->offscreen.temp.path / "person_search.png",
                          *window->offscreen.window));

    // The player search from a panel change: no loading, no deleting.
    act(*screen, GLOBAL_SCREEN::sub_option_action, [] {
        PROPERTY_LIST chosen;
        chosen.set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(panels::players));
        return chosen;
    }());
    // A panel change sends at least two messages and their order matters: the game side is first
    // told that the shortlist is left, and the last message asks for the new panel. The first
    // therefore still carries the old panel code.
    ASSERT_FALSE(screen->sent.empty());
    EXPECT_EQ(screen->sent.front().code, SCREEN_CLASS::requests::leave_panel);
    EXPECT_EQ(READ_REQUEST(screen->sent.front()).panel, panels::shortlist);
    EXPECT_EQ(READ_REQUEST(screen->sent.back()).panel, panels::players);
    // The new panel is asked for with a first row of -1, not with the row window of the shortlist;
    // the reply below then names row 0.
    EXPECT_EQ(READ_REQUEST(screen->sent.back()).view.first_row, -1);
    REPLY players;
    players.view_code = panels::players;
    players.kind = 1;
    players.count = 1;
    players.view.first_row = 0;
    players.rows = {person_at(2)};
    reply(*screen, players);
    // The popup and its source are looked up again after the reply, so the checks don't rest on
    // pointers taken while the shortlist was shown.
    menu = screen->popup(ids::search_menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu_texts(menu), (std::vector<std::string>{"Load List...", "Save List..."}));
    menu->get_menu_source(source);
    EXPECT_FALSE(source->find_item_by_id(SCREEN_CLASS::actions::load, false)->is_enabled());
}

// Asking and carrying out are two actions: "scl?" opens the question and "scl!" sends the
// assignment. The warning depends on the saved flag of the scout's current search, and the target
// must be one of the clubs the reply offered.
TEST_F(PersonSearchScreen, TheAssignmentQuestionWarnsOnlyForAnUnsavedSearch)
{
    WATCHED_SCREEN *screen = open(new WATCHED_SCREEN(0));
    ASSERT_NE(screen, nullptr);
    PERSON *scout = person_at(4);
    CLUB *club = side->get_club();
    REPLY answer;
    answer.view_code = panels::scouts;
    answer.current = 3;
    answer.kind = 3;
    answer.scout = scout;
    answer.clubs = {club};
    answer.searches.push_back(PSS_PERSON_SEARCH{3, scout});
    // The reply is given twice for the same reason as on opening: the first makes the screen take
    // the scouts' panel, the second answers the request that the panel then makes.
    reply(*screen, answer);
    reply(*screen, answer);
    ASSERT_EQ(screen->get_panel(), panels::scouts);
    EXPECT_TRUE(screen->popup(ids::assign_menu) && screen->popup(ids::assign_menu)->is_shown());
    const std::vector<std::string> assign = menu_texts(screen->popup(ids::assign_menu));
    EXPECT_EQ(assign, (std::vector<std::string>{"Next Opposition", "Youth Players", "Club", "Nation", "Region",
                                                "Competition"}));

    const auto question = [&]() {
        PROPERTY_LIST target;
        // The pointer is turned into its record base before it goes into the value. For a class
        // with several bases that address can differ from the CLUB address, so whoever reads the
        // value has to start from the same base type.
        target.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_pointer(static_cast<DATABASE_RECORD *>(club)));
        act(*screen, code_of("scl?"), target);
        auto *dialog = find_of<YES_NO_DIALOG>(screen->get_window_root());
        // The text is read before the dialog is closed. A missing dialog gives a text that can't
        // match, so the comparison fails with a readable message instead of a null access.
        std::string text = dialog ? text_at(dialog->find_child(code_of("text"))) : "(no dialog)";
        if (dialog)
            dialog->close(true);
        window->settle(4);
        return text;
    };
    // The placeholders are numbered for each kind of record, so the person and the club are both
    // number 1 and are both inserted with 1.
    RAW_STRING plain("Do you want <%person#1> to scout <%club#1-short>?");
    plain.insert_client(1, scout, -1);
    plain.insert_client(1, club, -1);
    const std::string unsaved = question();
    EXPECT_EQ(unsaved, text_of(plain) + "\n\nWarning: Current search is not saved and any returned results will be lost.");

    // Nothing but the saved flag differs from the reply before, so the lost warning can be put
    // down to it. The single reply is enough here because the panel is already shown.
    answer.searches.back().saved = 1;
    reply(*screen, answer);
    EXPECT_EQ(question(), text_of(plain));

    // Yes: the scout goes to the club alone, the search no longer saved.
    screen->sent.clear();
    PROPERTY_LIST target;
    target.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_pointer(static_cast<DATABASE_RECORD *>(club)));
    act(*screen, code_of("scl!"), target);
    ASSERT_FALSE(screen->sent.empty());
    EXPECT_EQ(screen->sent.front().code, SCREEN_CLASS::requests::assign_scout);
    READ_REQUEST request(screen->sent.front());
    uint8_t kind = 0;
    PSS_PERSON_SEARCH sent;
    // The message holds the search kind as one byte and then the assignment, and they must be read
    // in that order. All other targets must be clear, or the scout would be given two at once and
    // the assignment text would name whichever comes first.
    ASSERT_TRUE(request.message.read_char(kind) && sent.read_assignment(*get_database(), request.message));
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(sent.scout, scout);
    EXPECT_EQ(sent.club, club);
    EXPECT_TRUE(!sent.nation && !sent.region && !sent.comp && !sent.youth && !sent.next_opposition && !sent.saved);

    // A club not offered is no target.
    screen->sent.clear();
    PROPERTY_LIST stranger;
    stranger.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_pointer(static_cast<DATABASE_RECORD *>(
                                                  dynamic_cast<CLUB *>(get_database()->get_table(table_ids::clubs)->get_record(
                                                      club->get_index() == 0 ? 1 : 0)))));
    act(*screen, code_of("scl!"), stranger);
    // Other requests may be sent without harm to the test; what must not appear is an assignment
    // to a club that was missing from the reply's list.
    for (const SENT &each : screen->sent)
        EXPECT_NE(each.code, SCREEN_CLASS::requests::assign_scout);
}

// The criteria belong to the panel: they are fetched on first need, kept while the filter is
// switched on and off, and dropped when the panel changes. The steps follow that life in order,
// each starting from the state the last one left.
TEST_F(PersonSearchScreen, TheFilterAsksForItsCriteriaAfterAPanelChangeAndIsNotSwitchedOnUnset)
{
    WATCHED_SCREEN *screen = shortlist_of_five();
    ASSERT_NE(screen, nullptr);
    // Chosen in the filter menu: the popup's choice reaches the screen.
    POPUP_BUTTON *filter_menu = screen->popup(ids::filter_menu);
    ASSERT_NE(filter_menu, nullptr);
    // No criteria are held yet, so choosing the filter gives a notice and sends nothing. The
    // notice has to be closed and settled before the next step, which looks for another dialog.
    filter_menu->select_by_id(ids::filter_item, false, true);
    window->settle(4);
    auto *dialog = find_of<OK_DIALOG>(screen->get_window_root());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text_at(dialog->find_child(code_of("text"))),
              "There are no settings specified in the current filter. No players will be filtered.");
    dialog->close(true);
    window->settle(4);
    EXPECT_TRUE(screen->sent.empty());

    // The criteria come from the game side, then the dialog opens with them.
    act(*screen, SCREEN_CLASS::actions::define_filter);
    ASSERT_EQ(screen->sent.size(), 1u);
    EXPECT_EQ(screen->sent[0].code, SCREEN_CLASS::requests::criteria);
    PERSON_SEARCH_CRITERIA criteria;
    criteria.age_min = 18;
    // Each exclusive-or flips one bit of the default word, here age_any and age_range. The result
    // differs from the defaults, which is what lets the filter be switched on further down.
    criteria.criteria = search_options::defaults ^ search_options::age_any ^ search_options::age_range;
    SEARCH_FILTER_CONTEXT context;
    context.kind = 0;
    QVOS_MSG message;
    // The criteria come first and the context after them. Writing leaves the position at the end
    // of the message, so it is wound back to the start before the screen reads it.
    ASSERT_TRUE(criteria.write(message) && context.write(message));
    message.seek(0);
    screen->read_data(SCREEN_CLASS::replies::criteria, message);
    window->settle(4);
    EXPECT_TRUE(screen->has_criteria());
    auto *filters = find_of<SEARCH_FILTERS_DIALOG>(screen->get_window_root());
    ASSERT_NE(filters, nullptr);
    filters->close(true);
    window->settle(4);
    screen->sent.clear();
    act(*screen, SCREEN_CLASS::actions::define_filter);
    EXPECT_TRUE(screen->sent.empty()) << "the criteria are held";
    // Although no request was sent, the dialog may have opened from the criteria held. It is
    // closed so that it doesn't stay over the steps that follow.
    if (auto *again = find_of<SEARCH_FILTERS_DIALOG>(screen->get_window_root()))
        again->close(true);
    window->settle(4);

    // Switched on and off: the criteria go with their word, then with the default word.
    act(*screen, SCREEN_CLASS::actions::switch_filter);
    ASSERT_EQ(screen->sent.size(), 1u);
    EXPECT_EQ(screen->get_active_filter(), criteria.criteria);
    reply(*screen, [] {
        REPLY answer;
        answer.count = 0;
        return answer;
    }());
    screen->sent.clear();
    act(*screen, SCREEN_CLASS::actions::switch_filter);
    ASSERT_EQ(screen->sent.size(), 1u);
    EXPECT_EQ(screen->sent[0].code, SCREEN_CLASS::requests::new_criteria);
    READ_REQUEST off(screen->sent[0]);
    PERSON_SEARCH_CRITERIA sent;
    ASSERT_TRUE(sent.read(off.message));
    // Switching off is sent as criteria too, with the default word in place of the user's. The
    // screen's own copy keeps the real word, so the active filter and the stored criteria differ
    // while the filter is off.
    EXPECT_EQ(sent.criteria, search_options::defaults);
    EXPECT_EQ(screen->get_active_filter(), search_options::defaults);
    EXPECT_EQ(screen->get_criteria().criteria, criteria.criteria) << "switching on again restores them";

    // Another panel drops the criteria: defining asks again.
    PROPERTY_LIST chosen;
    chosen.set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(panels::staff));
    act(*screen, GLOBAL_SCREEN::sub_option_action, chosen);
    EXPECT_FALSE(screen->has_criteria());
    // The panel change sends requests of its own. They are cleared so that the single request
    // counted next is the one for the criteria.
    screen->sent.clear();
    act(*screen, SCREEN_CLASS::actions::define_filter);
    ASSERT_EQ(screen->sent.size(), 1u);
    EXPECT_EQ(screen->sent[0].code, SCREEN_CLASS::requests::criteria);
}

// Here the answer comes from the game's handler and not from a prepared reply. The panel it
// chooses depends on the game, so the test asks for a panel that has a list and is shown, without
// naming it.
TEST_F(PersonSearchScreen, PlayerSearchActionAsksTheGameWhichListToShow)
{
    WATCHED_SCREEN *from = open(new WATCHED_SCREEN(0));
    ASSERT_NE(from, nullptr);
    ACTION_EVENT event(code_of("PLSE"));
    EXPECT_TRUE(from->handle_action(code_of("PLSE"), event));
    window->settle(12);
    // The game's own handler answers: the screen shows the list it names.
    auto *screen = dynamic_cast<PERSON_SEARCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->is_data_received());
    EXPECT_NE(screen->get_panel(), panels::none);
    EXPECT_NE(SCREEN_CLASS::list_panel_code(screen->get_panel()), 0xFFFFFFFFu);
    ASSERT_NE(screen->current_panel(), nullptr);
    EXPECT_TRUE(screen->current_panel()->is_shown());
    EXPECT_GE(screen->get_searches().size(), 3u);
    EXPECT_NE(screen->results_table(), nullptr);
}

// This follows a deletion from the screen to the manager's own record. The shortlist is filled
// through the scout manager, shown, refreshed, deleted whole, and then counted in the game data
// and not on the screen.
TEST_F(PersonSearchScreen, TheWholeShortlistDeletedOnTheScreenLeavesTheManagersShortlistEmpty)
{
    HUMAN_NON_PLAYER *ann = PERSON::as_human_non_player(side->get_manager());
    ASSERT_NE(ann, nullptr);
    get_edit_session_manager()->drop_human_sessions(ann, false);
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    int32_t added = 0;
    for (int32_t i = 0; i < persons->get_count() && added < 3; ++i)
        if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
            person && person->is_player() && get_scout_manager()->add_person_to_shortlist(person, ann))
            ++added;
    ASSERT_EQ(added, 3);
    // Returns -1 when the manager has no search of the shortlist kind, so that a missing shortlist
    // isn't mistaken for the empty one, 0, that the end of the test expects.
    const auto shortlisted = [ann] {
        for (int32_t i = 0; i < ann->scout_searches.get_count(); ++i)
            if (const PERSON_SEARCH *search = ann->scout_searches.get(i);
                search && search->get_kind() == PERSON_SEARCH::shortlist)
                return int32_t(search->results.get_count());
        return -1;
    };
    ASSERT_EQ(shortlisted(), 3);

    WATCHED_SCREEN *from = open(new WATCHED_SCREEN(0));
    ASSERT_NE(from, nullptr);
    ACTION_EVENT event(code_of("PLSE"));
    from->handle_action(code_of("PLSE"), event);
    window->settle(12);
    auto *screen = dynamic_cast<PERSON_SEARCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    // The game may open on another list. The panel is changed through the same action as the menu
    // uses, and time is given for the answer before the rows are counted.
    if (screen->get_panel() != panels::shortlist) {
        ACTION_EVENT chosen(GLOBAL_SCREEN::sub_option_action);
        chosen.set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(panels::shortlist));
        screen->handle_action(GLOBAL_SCREEN::sub_option_action, chosen);
        window->settle(12);
    }
    ASSERT_EQ(screen->get_panel(), panels::shortlist);
    EXPECT_EQ(screen->get_result_count(), 3);
    TABLE *table = screen->results_table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count_data_rows(), 3);

    // A refresh from the game asks again and gets the same list.
    QVOS_MSG nothing;
    // The refresh message carries no data; it makes the screen ask again. The count must still be
    // 3, so the rows are replaced and not added to those shown.
    screen->receive_server_message(person_search_codes::refresh_message, nothing);
    window->settle(12);
    EXPECT_EQ(screen->get_result_count(), 3);

    ACTION_EVENT all(SCREEN_CLASS::actions::select_all);
    screen->handle_action(SCREEN_CLASS::actions::select_all, all);
    ACTION_EVENT gone(SCREEN_CLASS::actions::delete_selected);
    screen->handle_action(SCREEN_CLASS::actions::delete_selected, gone);
    window->settle(12);
    EXPECT_EQ(shortlisted(), 0);
}

// The screen writes its state into a message and another screen is built from it. The two halves
// check a record the screen wrote itself and one put together by hand, with a filter and then cut
// short.
TEST_F(PersonSearchScreen, TheHistoryRecordBringsBackThePanelViewAndFilter)
{
    WATCHED_SCREEN *screen = shortlist_of_five();
    ASSERT_NE(screen, nullptr);
    EVENT rows(TABLE::get_rows_type, 0);
    rows.set_value(TABLE::from_row_key, TYPED_VALUE::construct_long(2));
    rows.set_value(TABLE::to_row_key, TYPED_VALUE::construct_long(4));
    screen->handle_event(TABLE::get_rows_type, rows);
    QVOS_MSG kept;
    screen->write_request(kept);
    kept.seek(0);
    WATCHED_SCREEN again(static_cast<MESSAGE &>(kept));
    EXPECT_EQ(again.get_panel(), panels::shortlist);
    EXPECT_EQ(again.get_view().first_row, 2);
    // The table asked for rows 2 to 4, but the window is widened to at least 20 rows on, so the
    // record holds 2 + 20 = 22 and not 4.
    EXPECT_EQ(again.get_view().last_row, 22);
    EXPECT_EQ(again.get_view().stored_first_row, 0) << "the table's top row";
    EXPECT_EQ(again.get_active_filter(), search_options::defaults);
    EXPECT_FALSE(again.has_criteria());

    // A filter in force travels with its criteria; a cut record keeps what it read.
    QVOS_MSG filtered;
    // The fields must be written in the order the constructor reads them: panel, view, the 64-bit
    // filter word, then the criteria and their context. The first record had the default word and
    // came back without criteria.
    filtered.write_unsigned_long(panels::staff);
    PSS_VIEW_RECORD view;
    view.first_row = 7;
    view.write(filtered, *get_database());
    PERSON_SEARCH_CRITERIA criteria;
    criteria.criteria = search_options::defaults ^ search_options::age_any ^ search_options::age_range;
    criteria.age_min = 20;
    filtered.write_int64(int64_t(criteria.criteria));
    criteria.write(filtered);
    SEARCH_FILTER_CONTEXT context;
    context.kind = 2;
    context.write(filtered);
    filtered.seek(0);
    WATCHED_SCREEN restored(static_cast<MESSAGE &>(filtered));
    EXPECT_EQ(restored.get_panel(), panels::staff);
    EXPECT_EQ(restored.get_view().first_row, 7);
    EXPECT_EQ(restored.get_active_filter(), criteria.criteria);
    EXPECT_TRUE(restored.has_criteria());
    EXPECT_EQ(restored.get_criteria().age_min, 20);
    BYTES bytes = body_of(filtered);
    // Ten bytes hold the panel code but not the whole view. The panel survives, and the first row
    // is 0 instead of the 7 that was written.
    bytes.resize(10);
    QVOS_MSG cut;
    fill_message(cut, bytes);
    WATCHED_SCREEN partial(static_cast<MESSAGE &>(cut));
    EXPECT_EQ(partial.get_panel(), panels::staff);
    EXPECT_EQ(partial.get_view().first_row, 0);
}

// Drafts of rounds of the same size, the first `made` picks made (the second of them
// passed), each club taken in turn from those given.
std::vector<PSS_DRAFT_CLUB_CHOICE> draft_of(int32_t rounds, int32_t per_round, int32_t made,
                                            const std::vector<CLUB *> &clubs, PERSON *player)
{
    std::vector<PSS_DRAFT_CLUB_CHOICE> picks;
    // Rounds are counted from 0 and clubs repeat in turn, so the club list must not be empty. For
    // 2 rounds of 3 with 2 made, pick 0 has the player, pick 1 is made with no player and so is
    // passed, and picks 2 to 5 are open.
    for (int32_t i = 0; i < rounds * per_round; ++i)
        picks.push_back({uint8_t(i / per_round), clubs[size_t(i) % clubs.size()], i < made && i != 1 ? player : nullptr,
                         uint8_t(i < made ? 1 : 0)});
    return picks;
}

// One draft screen is taken through many replies. Each reply replaces the picks and the manager
// who is due, and the rows, the label, the buttons and the scroll position are all worked out from
// these again.
TEST_F(PersonSearchScreen, TheDraftPanelListsThePicksByRoundAndEnablesTheMovesThatAreOpen)
{
    const DATABASE_TABLE *club_table = get_database()->get_table(table_ids::clubs);
    std::vector<CLUB *> clubs;
    for (int32_t i = 0; i < club_table->get_count() && clubs.size() < 3; ++i)
        if (auto *club = dynamic_cast<CLUB *>(club_table->get_record(i)))
            clubs.push_back(club);
    ASSERT_EQ(clubs.size(), 3u);
    PERSON *own = side->get_manager();
    // This must be someone other than the window's manager, or the case of another human's pick
    // would turn into his own.
    PERSON *other = person_at(2) != own ? person_at(2) : person_at(3);
    ASSERT_NE(own, nullptr);
    // The window's own manager is Ann Lee.
    CLIENT_HUMAN client;
    client.person = own->get_index();
    // The global pointer is about to be set to a local object. The destructor puts the old one
    // back even when an ASSERT leaves the test early, and since it is declared after the client it
    // runs before the client is gone.
    struct KEEP_HUMAN
    {
        CLIENT_HUMAN *kept = get_client_game_state().own_human;
        ~KEEP_HUMAN() { get_client_game_state().own_human = kept; }
    } keep;
    get_client_game_state().own_human = &client;
    ASSERT_EQ(GLOBAL_SCREEN::get_client_human(true), &client);

    REPLY draft;
    draft.view_code = panels::draft;
    draft.kind = PSS_PERSON_SEARCH::draft;
    draft.draft_rounds = 2;
    draft.view.sort_key = 0x100;
    draft.picks = draft_of(2, 3, 2, clubs, person_at(1));
    WATCHED_SCREEN *screen = open(new WATCHED_SCREEN(SCREEN_CLASS::draft_mode), draft);
    ASSERT_NE(screen, nullptr);
    CONTAINER *area = screen->find_container(panels::draft);
    ASSERT_TRUE(area && area->is_shown());
    auto *table = dynamic_cast<TABLE *>(area->find_child(ids::draft_table));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->is_shown());
    const auto top_row = [table] {
        TYPED_VALUE value;
        return table->get_property(code_of("topr"), value) ? value.get_long() : -99;
    };
    const auto enabled = [area](uint32_t id) {
        WIDGET *widget = area->find_child(id);
        return widget && widget->is_enabled();
    };

    // Title, three picks, a gap, title, three picks.
    ASSERT_EQ(table->count_data_rows(), 9);
    // The cell rows are counted with the headings, so the first data row is found by adding their
    // number. The nine rows are 1 title + 3 picks + 1 gap + 1 title + 3 picks.
    const int32_t first = table->get_heading_row_count();
    const std::vector<std::string> column_0 = {"Round 1 of 2", "1", "2", "3", "", "Round 2 of 2", "1", "2", "3"};
    for (int32_t row = 0; row < 9; ++row)
        EXPECT_EQ(text_at(table->get_cell(0, first + row)), column_0[size_t(row)]) << "row " << row;
    EXPECT_NE(dynamic_cast<CLUB_BUTTON *>(table->get_cell(2, first + 1)), nullptr);
    EXPECT_NE(dynamic_cast<PERSON_BUTTON *>(table->get_cell(3, first + 1)), nullptr) << "a made pick names his player";
    EXPECT_EQ(text_at(table->get_cell(3, first + 2)), "Passed");
    EXPECT_EQ(table->get_cell(3, first + 3), nullptr) << "an open pick names nobody";
    RAW_STRING next("Next club: <%club#1-short>");
    // Two picks are made, so the next is pick 2, which draft_of gave to the third club.
    next.insert_client(1, clubs[2], -1);
    EXPECT_EQ(text_at(area->find_child(ids::draft_next_club)), text_of(next));

    // Who may move the draft on: nobody due, all made, his own pick, another human's.
    const struct
    {
        const char *name;
        int32_t made;
        PERSON *due;
        bool moves;
        bool own_pick;
        const char *label;
    } cases[] = {
        {"open, nobody due", 2, nullptr, true, false, nullptr},
        {"all made", 6, nullptr, false, false, "Draft finished"},
        {"his own pick", 2, own, false, true, nullptr},
        {"another human's pick", 2, other, false, false, nullptr},
    };
    // Moving the draft on and making a pick exclude each other: the first is open when no human is
    // due and picks remain, the second when the window's own manager is due. For another human's
    // pick, or a finished draft, all four buttons are off.
    for (const auto &each : cases) {
        draft.picks = draft_of(2, 3, each.made, clubs, person_at(1));
        draft.due_manager = each.due;
        reply(*screen, draft);
        EXPECT_EQ(enabled(ids::draft_next_button), each.moves) << each.name;
        EXPECT_EQ(enabled(ids::draft_to_human_button), each.moves) << each.name;
        EXPECT_EQ(enabled(ids::draft_automatic_button), each.own_pick) << each.name;
        EXPECT_EQ(enabled(ids::draft_own_pick_button), each.own_pick) << each.name;
        if (each.label) {
            EXPECT_EQ(text_at(area->find_child(ids::draft_next_club)), each.label) << each.name;
        }
        EXPECT_EQ(top_row(), 0) << each.name;
    }

    // The first open pick three rows down from the top: row 10 shows from 7, row 2 from 0.
    draft.due_manager = nullptr;
    // With rounds of four, the rows are title 0, picks 1 to 4, gap 5, title 6 and picks 7 to 10.
    // After 7 picks the first open one is row 10, and 10 - 3 = 7. After 1 pick it is row 2, and 2
    // - 3 is below 0, so the top stays 0.
    for (const auto &[made, top] : {std::pair{7, 7}, std::pair{1, 0}}) {
        draft.picks = draft_of(2, 4, made, clubs, person_at(1));
        reply(*screen, draft);
        EXPECT_EQ(top_row(), top) << made << " made";
    }

    // The picture of the draft with his own pick due.
    draft.picks = draft_of(2, 3, 2, clubs, person_at(1));
    draft.due_manager = own;
    reply(*screen, draft);
    const char *out = std::getenv("BW4_PNG_OUT_DRAFT");
    EXPECT_TRUE(write_png(out ? std::filesystem::path(out) : window->offscreen.temp.path / "person_search_draft.png",
                          *window->offscreen.window));

    // The buttons move the draft on; a list sorted by value is sorted again afterwards.
    screen->sent.clear();
    // The actions are handed to the screen directly and not through the buttons. The list of
    // requests isn't cleared between them, so the last entry is the one to compare.
    for (const auto &[action, request] : {std::pair{SCREEN_CLASS::actions::draft_next, SCREEN_CLASS::requests::next_pick},
                                          std::pair{SCREEN_CLASS::actions::draft_to_human,
                                                    SCREEN_CLASS::requests::picks_to_human},
                                          std::pair{SCREEN_CLASS::actions::draft_automatic,
                                                    SCREEN_CLASS::requests::automatic_pick}}) {
        act(*screen, action);
        ASSERT_FALSE(screen->sent.empty());
        const READ_REQUEST sent(screen->sent.back());
        EXPECT_EQ(screen->sent.back().code, request);
        EXPECT_EQ(sent.panel, panels::draft);
        // The draft was opened with a sort key set, so the request also asks for the order to be
        // worked out again after the pick.
        EXPECT_EQ(sent.view.recompute, 1);
    }

    // A draft with no picks is finished: nothing to show and nothing to move on.
    draft.picks.clear();
    draft.due_manager = nullptr;
    reply(*screen, draft);
    // With no picks there are no round titles or gaps either, although the reply still says two
    // rounds. No open pick means finished, the same as when all are made.
    EXPECT_EQ(table->count_data_rows(), 0);
    EXPECT_EQ(text_at(area->find_child(ids::draft_next_club)), "Draft finished");
    EXPECT_FALSE(enabled(ids::draft_next_button));
    EXPECT_FALSE(enabled(ids::draft_to_human_button));
    EXPECT_FALSE(enabled(ids::draft_automatic_button));
}

} // namespace

// The search as a manager finds it: the screen's own title, and the side bar's "Player
// Search" shows the players of the world's other clubs, the shortlist being empty.
TEST_F(PersonSearchScreen, TheSideBarsPlayerSearchListsPlayersOfOtherClubsUnderTheScreensTitle)
{
    WATCHED_SCREEN *from = open(new WATCHED_SCREEN(0));
    ASSERT_NE(from, nullptr);
    ACTION_EVENT event(code_of("PLSE"));
    EXPECT_TRUE(from->handle_action(code_of("PLSE"), event));
    window->settle(12);
    auto *screen = dynamic_cast<PERSON_SEARCH_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    TYPED_VALUE title;
    ASSERT_TRUE(screen->get_property(code_of("titl"), title));
    RAW_STRING title_text;
    title_text.assign_value(title);
    EXPECT_EQ(text_of(title_text), "Player/Staff Search");

    CONTAINER *bars = SCREEN::get_global_panels();
    ASSERT_NE(bars, nullptr);
    auto *options = dynamic_cast<CONTAINER *>(bars->find_child(code_of("opts")));
    ASSERT_NE(options, nullptr);
    WIDGET *player_search = nullptr;
    for (int32_t i = 0; i < options->count_children(); ++i) {
        TYPED_VALUE value;
        RAW_STRING name;
        // A child without a text property leaves the name empty and is passed over. The button is
        // found by its caption, so the test doesn't depend on its place in the side bar.
        if (options->get_child(i)->get_property(WIDGET::text_key, value))
            name.assign_value(value);
        if (text_of(name) == "Player Search")
            player_search = options->get_child(i);
    }
    ASSERT_NE(player_search, nullptr);
    const RECTANGLE place = player_search->get_rectangle();
    // A click in the middle of the button goes through the window as a user's would, so the way
    // from the side bar to the screen is tested along with the list.
    window->offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
    window->settle(12);
    EXPECT_EQ(screen->get_panel(), panels::players);
    EXPECT_EQ(screen->get_current_kind(), PSS_PERSON_SEARCH::player_search);
    // The loop below would pass on an empty list, so there must be results first. Entries can be
    // null or have no person, and these are skipped.
    ASSERT_GT(screen->get_result_count(), 0);
    const TEAM_CONTAINER *own = side->get_club();
    for (const auto &row : screen->get_results()) {
        if (row && row->person) {
            EXPECT_NE(row->person->get_club(), own);
        }
    }
}

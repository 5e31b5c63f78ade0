// The club screen's client side in a hand-made world of one club and one nation: what it
// offers (sub-options, buttons, title), the columns and changes its squad requests carry,
// how a linked team's screen and the screen history keep its view, and the team
// selection the picking actions ask for.
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/message.h"
#include "database/persons/contract.h"
#include "game/widget_classes.h"
#include "game_panels/dialogs/edit_box_dialog.h"
#include "game_panels/buttons/state_icons.h"
#include "managers/tactics/squad_availability_report.h"
#include "game_panels/filters/squad_filter.h"
#include "game_panels/info_panels/squad_panel.h"
#include "game_screens/picking_panels.h"
#include "game_screens/tactic_screen.h"
#include "game_screens/team_screen.h"
#include "news/kinds/squad_selection_news.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/arrange_attachment.h"
#include "widgets/basic_button.h"
#include "widgets/boxes.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using actions = TEAM_SCREEN::actions;
// The value under this key comes in two forms: the actions sent through act() carry a person's
// index as a long, while a squad list cell carries a pointer to its TS_SQUAD_PLAYER row.
constexpr uint32_t person_key = 0x70657273u; // 'pers'
// With give_number this holds the squad number itself, so {index_key, 7} gives the person number
// 7.
constexpr uint32_t index_key = 0x696E6478u;  // 'indx'

// One kept request: the code taken out of the header, and the bytes after the header. Tests
// compare the body byte for byte or read its last fields.
struct SENT
{
    int32_t code = 0;
    // Starts with the part common to the screen's requests and ends with the fields of this one,
    // which is why the readers below count back from the end instead of forward.
    std::vector<uint8_t> body;
};

// The screen with the state its replies would give it set by hand; the requests it sends
// are kept after the framework's header.
class CLIENT_SCREEN : public TEAM_SCREEN
{
public:
    using TEAM_SCREEN::TEAM_SCREEN;
    using TEAM_SCREEN::build_squad_tab;
    using TEAM_SCREEN::fill_squad_tab;
    using TEAM_SCREEN::show_selection_check;
    using TEAM_SCREEN::rebuild_player_menu;
    // Writes a header of four 32-bit values: 1, 7, the screen id and the code. That puts the code
    // at byte 12 and the first body byte at 16, the two offsets send_message relies on; a field
    // added here has to move both.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    // Keeps the request instead of passing it on and reports success, so the screen carries on as
    // if it had been sent. Nothing ever answers, so the screen's state changes only by its own
    // code or by the setters below.
    bool send_message(MESSAGE &message, uint8_t) override
    {
        SENT request;
        message.seek(12);
        message.read_long(request.code);
        // Byte 16 is the end of the header written by begin_message; the code read just above is
        // its last field and is left out of the body.
        request.body.assign(message.get_body() + 16, message.get_body() + message.get_length());
        sent.push_back(request);
        return true;
    }
    // Puts in the three values that decide what the screen offers. In the tests own is 1 for a
    // managed team, and mode is 0 for the plain squad, 1 for a registration and 3 for squad
    // numbers.
    void set_reply(uint8_t own, uint8_t flags, uint8_t reply_mode)
    {
        own_team = own;
        status = flags;
        mode = reply_mode;
    }
    // Places count from 0, so place 0 is the strip's first button and place 22 its last. A place
    // whose person was not set counts as empty.
    void hold(int32_t place, PERSON *person) { selection.places[place].person = person; }
    void name_place(int32_t place, const char *name) { selection.places[place].position = RAW_STRING(name); }
    void set_substitutes(uint8_t count) { substitutes = count; }
    // The index is the key by which the selection is chosen and sent (4 or 7 in the tests); the
    // position is only its rank in the list. Position is taken from the count before adding, so
    // the first one saved gets 0.
    void save_tactic(const char *name, int16_t index)
    {
        auto *tactic = new TS_TEAM_SELECTION_INFO;
        tactic->name = RAW_STRING(name);
        tactic->index = index;
        tactic->position = saved_tactics.get_count();
        saved_tactics.add(tactic);
    }
    // Takes a selection's index, not its position: with "Usual" at 4 and "Cup" at 7, the value 7
    // makes "Cup" current.
    void set_current_tactic(int16_t index) { current_tactic = index; }
    void forget_tactics() { saved_tactics.clear(true, false); }
    // Marks the place whether or not anybody holds it, which lets a test check that a warning on
    // an empty place is not shown.
    void warn(int32_t place) { selection.places[place].warning = true; }
    void list_in_squad(PERSON *person, uint8_t competition_squad)
    {
        auto *row = new TS_SQUAD_PLAYER;
        row->person = person;
        row->competition_squad = competition_squad;
        squad_rows.add(row);
    }
    void let_edit() { selection_editable = 1; }
    // The registration change a squad request carries.
    static int32_t registration(const SENT &request)
    {
        QVOS_MSG message;
        message.write_bytes(request.body.data(), int32_t(request.body.size()));
        // The change starts fifteen bytes from the end: itself (4), the wanted flag (1), numbers
        // (4), kind (1), the number change (4) and the number (1). changes() reads the same tail
        // from further back, so a field added to the request alters both offsets.
        message.seek(int32_t(request.body.size()) - 15);
        int32_t value = 0;
        message.read_long(value);
        return value;
    }
    void list_on_shortlist(PERSON *person)
    {
        auto *row = new TS_SQUAD_PLAYER;
        row->person = person;
        shortlist_rows.add(row);
    }
    // The last 32-bit value of a request: the call-up person of a shortlist request.
    static int32_t last_long(const SENT &request)
    {
        QVOS_MSG message;
        message.write_bytes(request.body.data(), int32_t(request.body.size()));
        message.seek(int32_t(request.body.size()) - 4);
        int32_t value = 0;
        message.read_long(value);
        return value;
    }
    // Rules and values are two lists matched by position: the value added here is what the squad
    // has for the rule added with it. Adding to one list alone would shift each later pair.
    void add_rule(uint8_t kind, int32_t limit, int8_t direction, int32_t value)
    {
        registration_rules.add_rule(kind, limit, direction);
        registration_values.add_value(value);
    }
    void forget_rules()
    {
        // Copying an empty set over the rules empties them; the values have to go in the same
        // step, or old values would stand beside the next rules added.
        registration_rules.copy(SQUAD_SELECTION_RULES());
        registration_values.clear();
    }
    // Position of the broken rule in the list, with 255 for none. The screen takes this as given:
    // it is set apart from the values, which may say otherwise.
    void break_rule(uint8_t index) { first_broken_rule = index; }
    // The report on arrival: a full side of eleven and a bench of the given size.
    void report_side(uint8_t eleven, uint8_t bench)
    {
        // The report is created here, so this call must come before set_missing_numbers,
        // set_bench_size and set_beyond_squad, which write through the pointer without testing it.
        availability_report = std::make_unique<SQUAD_AVAILABILITY_REPORT>();
        availability_report->first_eleven_count = eleven;
        availability_report->bench_count = bench;
        // Count and size start equal, so the bench is full. A test that wants a short one raises
        // the size afterwards: report_side(11, 1) and then set_bench_size(7) gives one man on a
        // bench of seven.
        availability_report->bench_size = bench;
        // Marks the check as still due; show_selection_check is expected to clear it.
        availability_wanted = 1;
    }
    void set_missing_numbers(uint8_t count) { availability_report->missing_numbers = count; }
    void set_bench_size(uint8_t size) { availability_report->bench_size = size; }
    void set_beyond_squad(uint8_t count) { availability_report->beyond_squad_count = count; }
    bool is_availability_wanted() const { return availability_wanted != 0; }
    // Slot 2 is the number of players selected and slot 4 the fewest allowed, so set_counts(10,
    // 16) is a squad six short.
    void set_counts(uint8_t selected, uint8_t minimum)
    {
        registration_counts[2] = selected;
        registration_counts[4] = minimum;
    }
    // The selection and squad-number changes a squad request ends with: from, to, place,
    // number change and number.
    static std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t> changes(const SENT &request)
    {
        QVOS_MSG message;
        message.write_bytes(request.body.data(), int32_t(request.body.size()));
        // The tail is 24 bytes: from (4), to (4), place (1), registration (4), wanted (1), numbers
        // (4), kind (1), number change (4) and number (1). The reads below must keep this order
        // and these widths, or each later value comes out wrong.
        message.seek(int32_t(request.body.size()) - 24);
        int32_t from = 0, to = 0, registration = 0, numbers = 0, number_change = 0;
        uint8_t place = 0, wanted = 0, kind = 0, number = 0;
        message.read_long(from);
        message.read_long(to);
        message.read_char(place);
        // The registration, wanted, numbers and kind values are read only to step over them to the
        // number change; they are not returned.
        message.read_long(registration);
        message.read_char(wanted);
        message.read_long(numbers);
        message.read_char(kind);
        message.read_long(number_change);
        message.read_char(number);
        // A request that changes nothing reads as -100, -100, 255 for the selection and -1, 255
        // for the numbers. Otherwise from is the person put into the place and to the person taken
        // out of it, with -1 for the side not used.
        return {from, to, place, number_change, number};
    }
    std::vector<SENT> sent;
};

// Writes each column as "type.kind", in request order, so a whole set can be compared at once:
// "19.31" is column type 19 with sub-index 31, and a column without a sub-index ends in ".0".
std::vector<std::string> columns_of(const TEAM_SCREEN &screen)
{
    std::vector<std::string> out;
    const TS_SQUAD_FIELDS &columns = screen.get_squad_columns();
    for (int32_t i = 0; i < columns.get_count(); ++i)
        out.push_back(std::to_string(columns.get(i).type) + "." + std::to_string(columns.get(i).kind));
    return out;
}

// Performs an action as a chosen menu item would: the action goes both into the event and to
// handle_action, and the further values are stored as signed longs. Returns whether the screen
// handled it, which does not say that a request was sent.
bool act(TEAM_SCREEN &screen, uint32_t action, std::initializer_list<std::pair<uint32_t, int32_t>> values = {})
{
    EVENT event(ACTION_EVENT::action_type, 0);
    event.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(action));
    for (const auto &[key, value] : values)
        event.set_value(key, TYPED_VALUE::construct_long(value));
    return screen.handle_action(action, event);
}

// A world of one club with its first team, one nation with its national team, and 24 players
// without names. Each test gets a new one, so nothing picked or saved in one reaches another.
class TeamScreen : public testing::Test
{
protected:
    // Each record goes into its table before the tests use it, since requests and the history name
    // teams and persons by what the database holds. The fixture keeps plain pointers and deletes
    // none of them itself.
    void SetUp() override
    {
        club = new CLUB;
        club->short_name = RAW_STRING("Rovers");
        club->long_name = RAW_STRING("Rovers Athletic");
        database.get_table(table_ids::clubs)->add_record(club);
        first_team = new TEAM(0, club, 1);
        database.get_table(table_ids::teams)->add_record(first_team);
        club->get_teams().add(first_team);
        nation = new NATION;
        nation->short_name = RAW_STRING("Ruritania");
        nation->long_name = RAW_STRING("Kingdom of Ruritania");
        database.get_table(table_ids::nations)->add_record(nation);
        // The national side lives in the same table as the club's team and is kept as a plain
        // TEAM, so one screen class can be opened for either.
        national_team = new NATIONAL_TEAM(0, nation, 1);
        database.get_table(table_ids::teams)->add_record(national_team);
        nation->get_teams().add(national_team);
        // One player more than the strip's 23 places: players 1 to 23 can fill the whole strip
        // while player 0 is still left to be picked.
        for (int32_t i = 0; i < 24; ++i) {
            auto *player = new ACTUAL_PLAYER;
            database.get_table(table_ids::persons)->add_record(player);
            players.push_back(player);
        }
    }

    // The texts of the offered entries in order, with " (off)" after a disabled one. A screen that
    // offers no block gives an empty list, which is what the registration and numbers modes are
    // expected to do.
    std::vector<std::string> sub_options(TEAM_SCREEN &screen)
    {
        SUB_OPTION_BLOCK block;
        std::vector<std::string> out;
        if (!screen.get_sub_options(block))
            return out;
        for (uint8_t i = 0; i < block.count; ++i) {
            const PROPERTY_LIST &entry = block.entries[i];
            const bool disabled = entry.get_value(MENU_ITEM::disabled_key).get_bool();
            out.push_back(std::string(entry.get_value(MENU_ITEM::text_key).get_string().get_text()) +
                          (disabled ? " (off)" : ""));
        }
        return out;
    }

    DATABASE database;
    CLUB *club = nullptr;
    TEAM *first_team = nullptr;
    NATION *nation = nullptr;
    TEAM *national_team = nullptr;
    std::vector<ACTUAL_PLAYER *> players;
};

TEST_F(TeamScreen, TheSubOptionsFollowTheTeamAndTheMode)
{
    using list = std::vector<std::string>;
    // National side or club, managed or not, and the mode. Entries that are merely off keep their
    // place in the list, whereas Shortlist and Transfers are left out altogether where they do not
    // apply.
    const struct
    {
        bool national;
        uint8_t own;
        uint8_t mode;
        list expected;
    } cases[] = {
        {false, 1, 0, {"Squad", "Staff", "Finances/Information", "Fixtures", "Transfers", "Tactics", "Training",
                       "Last Match (off)", "History"}},
        {false, 0, 0, {"Squad", "Staff", "Finances/Information", "Fixtures", "Transfers", "Tactics (off)",
                       "Training (off)", "Last Match (off)", "History"}},
        // A managed national side: its shortlist, no transfers, no training.
        {true, 1, 0, {"Squad", "Staff", "Finances/Information", "Fixtures", "Shortlist", "Tactics",
                      "Training (off)", "Last Match (off)", "History"}},
        {true, 0, 0, {"Squad", "Staff", "Finances/Information", "Fixtures", "Tactics (off)", "Training (off)",
                      "Last Match (off)", "History"}},
        {false, 1, 1, {}},
        {false, 1, 3, {}},
    };
    // A new screen for each case, so no mode or ownership is carried over from the one before.
    for (const auto &c : cases) {
        CLIENT_SCREEN screen(c.national ? national_team : first_team, nullptr);
        screen.set_reply(c.own, 0, c.mode);
        EXPECT_EQ(sub_options(screen), c.expected) << c.national << int(c.own) << int(c.mode);
    }
}

TEST_F(TeamScreen, TheTitleIsTheTeamAndTheSubtitleItsPlaceOrNation)
{
    CLIENT_SCREEN screen(first_team, nullptr);
    screen.show_title();
    // The screen's title uses the club's long name; the tactics screen, tested further down,
    // builds its title from the short one.
    EXPECT_EQ(std::string(screen.get_title_text().get_text()), "Rovers Athletic");
    // Outside a running league the subtitle is empty, or the nation's name for a screen
    // opened for the nation.
    EXPECT_EQ(std::string(screen.get_subtitle_text().get_text()), "");
    CLIENT_SCREEN for_nation(nation);
    for_nation.show_title();
    EXPECT_EQ(std::string(for_nation.get_subtitle_text().get_text()), "Kingdom of Ruritania");
}

TEST_F(TeamScreen, SquadRequestsAskForTheViewsColumnsAndTheSortTurnsBack)
{
    CLIENT_SCREEN screen(first_team, nullptr);
    // View 0: the sort column alone, which the sort changes.
    EXPECT_EQ(columns_of(screen), std::vector<std::string>{"1.0"});
    act(screen, actions::sort, {{WIDGET::id_key, 11}});
    EXPECT_EQ(columns_of(screen), std::vector<std::string>{"11.0"});
    // The first sort by a column sets direction 1, and each further sort by the same column turns
    // it over: 1, 0, 1.
    EXPECT_EQ(screen.get_direction(), 1);
    act(screen, actions::sort, {{WIDGET::id_key, 11}});
    EXPECT_EQ(screen.get_direction(), 0);
    act(screen, actions::sort, {{WIDGET::id_key, 11}});
    EXPECT_EQ(screen.get_direction(), 1);
    // A fourth sort leaves the direction at 0. Without it the check after the next column could
    // not tell a direction that was reset from one that was simply kept.
    act(screen, actions::sort, {{WIDGET::id_key, 11}});
    // A column with a sub-index is asked for under a key of its own instead of the id key: the
    // value 31 becomes column type 19, kind 31.
    act(screen, actions::sort, {{0x73746174u, 31}});
    EXPECT_EQ(columns_of(screen), std::vector<std::string>{"19.31"});
    EXPECT_EQ(screen.get_direction(), 1) << "a new column starts at 1";
    act(screen, actions::view, {{WIDGET::id_key, 2}});
    // View 2 brings a set of its own. The sort column 19.31 is not added to it, unlike in view 0,
    // where the sort column is the whole request.
    EXPECT_EQ(columns_of(screen), (std::vector<std::string>{"16.0", "11.0", "12.0", "21.0", "22.0"}));
    ASSERT_FALSE(screen.sent.empty());
    EXPECT_EQ(screen.sent.back().code, TEAM_SCREEN::request_codes::get_data);

    // Squad numbers: every view ends with the number column.
    CLIENT_SCREEN numbers(first_team, nullptr, nullptr, 0, TEAM_SCREEN::screen_id, nullptr, 1);
    // The last constructor argument is the kind of numbers change; 1 opens the screen in mode 3,
    // while 255 elsewhere means that no numbers are being changed.
    EXPECT_EQ(numbers.get_mode(), 3);
    for (int32_t view : {0, 1, 4, 11}) {
        act(numbers, actions::view, {{WIDGET::id_key, view}});
        // Checked before back() is used below, because back() on an empty vector is undefined.
        ASSERT_FALSE(columns_of(numbers).empty());
        EXPECT_EQ(columns_of(numbers).back(), "2.0") << view;
    }
}

TEST_F(TeamScreen, ALinkedTeamsScreenKeepsTheViewAndTheHistoryRestoresIt)
{
    CLIENT_SCREEN screen(first_team, nullptr);
    act(screen, actions::view, {{WIDGET::id_key, 3}});
    act(screen, actions::sort, {{WIDGET::id_key, 14}});
    act(screen, actions::sort, {{WIDGET::id_key, 14}});
    screen.set_tab(TEAM_SCREEN::transfers_view);
    // Two sorts by column 14 have brought the direction to 0. The linked screen is expected to
    // show 1 and the restored one 0, so the two ways of keeping the view can be told apart.
    ASSERT_EQ(screen.get_direction(), 0);
    screen.set_transfer_view(4, 2001);
    // Rule 1 of the filter is the position rule. Switching one group off gives the filter a state
    // that differs from a new one, so that a linked screen which started afresh would be noticed.
    auto *positions = dynamic_cast<POSITION_FILTER_RULE *>(screen.get_squad_filter()->get_rule(1));
    ASSERT_NE(positions, nullptr);
    positions->set_group(POSITION_FILTER_RULE::goal, false);

    // Given the first screen as its source, the new one takes over tab, view, sort column,
    // transfer kind, season and filter, though it is for another team.
    TEAM_SCREEN linked(national_team, &screen, nullptr, 0, TEAM_SCREEN::screen_id, nullptr, 255);
    EXPECT_EQ(linked.get_tab(), TEAM_SCREEN::transfers_view);
    EXPECT_EQ(linked.get_squad_view(), 3);
    EXPECT_EQ(linked.get_sort_column().type, 14);
    EXPECT_EQ(linked.get_direction(), 1) << "the direction starts again";
    EXPECT_EQ(linked.get_transfer_kind(), 4);
    EXPECT_EQ(linked.get_season_shown(), 2001);
    auto *copied = dynamic_cast<POSITION_FILTER_RULE *>(linked.get_squad_filter()->get_rule(1));
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->has_group(POSITION_FILTER_RULE::goal));

    // The history's record brings the same view back.
    QVOS_MSG record;
    screen.write_request(record);
    // Back to the start, because the restoring constructor reads from the message's current
    // position.
    record.seek(0);
    TEAM_SCREEN restored(record);
    EXPECT_EQ(restored.get_team(), first_team);
    EXPECT_EQ(restored.get_tab(), TEAM_SCREEN::transfers_view);
    EXPECT_EQ(restored.get_squad_view(), 3);
    EXPECT_EQ(restored.get_sort_column().type, 14);
    // Unlike a link, the history keeps the direction as it was.
    EXPECT_EQ(restored.get_direction(), 0);
    EXPECT_EQ(restored.get_transfer_kind(), 4);
    // Nothing is left unread, so write_request and the reading constructor agree on the fields. A
    // field added to one alone would fail here or garble the values above.
    EXPECT_TRUE(record.at_end());

    // A screen left before its filter was ever used still writes one.
    CLIENT_SCREEN unused(first_team, nullptr);
    QVOS_MSG unused_record;
    // The filter was not asked for before this call, so writing has to provide one; the reader
    // expects it in the record and would otherwise run out of step.
    unused.write_request(unused_record);
    unused_record.seek(0);
    TEAM_SCREEN from_unused(unused_record);
    EXPECT_TRUE(unused_record.at_end());
    EXPECT_EQ(from_unused.get_team(), first_team);
}

TEST_F(TeamScreen, PickingAsksForThePlaceTheSelectionLeaves)
{
    CLIENT_SCREEN screen(first_team, nullptr);
    screen.set_reply(1, 0, 0);
    const int32_t x = players[0]->get_index();
    const int32_t y = players[1]->get_index();
    // Reads the newest request, so it may only be called after something has been sent: back() on
    // an empty list is undefined.
    const auto last = [&] { return CLIENT_SCREEN::changes(screen.sent.back()); };

    // Onto himself: nothing is sent.
    screen.swap_players(x, x);
    EXPECT_TRUE(screen.sent.empty());
    // An unplaced player onto a placed one takes his place.
    screen.hold(3, players[1]);
    screen.swap_players(x, y);
    // x goes into place 3. The request does not name y as leaving, although he held that place;
    // only taking a man out by picking him fills the second value.
    EXPECT_EQ(last(), std::make_tuple(x, -1, 3, -1, 255));
    screen.swap_places(3, 3);
    screen.swap_places(5, 6);
    EXPECT_EQ(screen.sent.size(), 1u) << "an empty or the same place changes nothing";
    // Place 5 is empty and place 3 holds y, so this is a move and not an exchange: y is asked for
    // at place 5.
    screen.swap_places(5, 3);
    EXPECT_EQ(last(), std::make_tuple(y, -1, 5, -1, 255));

    // Picking from the list: into the first free place, out of his place, and with all
    // 23 taken no change but the list again.
    act(screen, actions::pick, {{person_key, x}});
    EXPECT_EQ(last(), std::make_tuple(x, -1, 0, -1, 255));
    act(screen, actions::pick, {{person_key, y}});
    // Picking a man who is already placed takes him out: nobody in, y out, and the place is the
    // one he holds.
    EXPECT_EQ(last(), std::make_tuple(-1, y, 3, -1, 255));
    // Players 1 to 23 take places 0 to 22, which leaves x, player 0, without a free place.
    for (int32_t place = 0; place < 23; ++place)
        screen.hold(place, players[size_t(place) + 1]);
    const size_t before = screen.sent.size();
    act(screen, actions::pick, {{person_key, x}});
    // The pick still sends one request, though it carries no change, so the list is asked for
    // again.
    ASSERT_EQ(screen.sent.size(), before + 1);
    EXPECT_EQ(last(), std::make_tuple(-100, -100, 255, -1, 255));
}

TEST_F(TeamScreen, AGivenSquadNumberIsSentOnceAndTheMenuListsNinetyNine)
{
    CLIENT_SCREEN screen(first_team, nullptr, nullptr, 0, TEAM_SCREEN::screen_id, nullptr, 1);
    const int32_t x = players[4]->get_index();
    act(screen, actions::give_number, {{person_key, x}, {index_key, 7}});
    // The number change names the person and 7, while the selection part stays at its idle -100,
    // -100, 255.
    EXPECT_EQ(CLIENT_SCREEN::changes(screen.sent.back()), std::make_tuple(-100, -100, 255, x, 7));
    // A later request, a sort here, does not give the number again (which would take it
    // back from him).
    act(screen, actions::sort, {{WIDGET::id_key, 2}});
    EXPECT_EQ(CLIENT_SCREEN::changes(screen.sent.back()), std::make_tuple(-100, -100, 255, -1, 255));
    act(screen, actions::auto_numbers);
    // Numbering everybody uses the same field as a single number: -3 stands where the person's
    // index would be, with 255 for no particular number.
    EXPECT_EQ(CLIENT_SCREEN::changes(screen.sent.back()), std::make_tuple(-100, -100, 255, -3, 255));

    screen.rebuild_player_menu(true, true);
    ASSERT_NE(screen.get_player_menu(), nullptr);
    // One entry for each number from 1 to 99; the menu's action is give_number, so a chosen entry
    // comes back as the action tested above.
    EXPECT_EQ(screen.get_player_menu()->count_items(), 99);
    EXPECT_EQ(screen.get_player_menu_action(), actions::give_number);
}

TEST_F(TeamScreen, ARegistrationBelowTheMinimumIsNotSent)
{
    SQUAD_SELECTION_NEWS item;
    // Opening the screen with a squad selection news item puts it in mode 1, the registration.
    CLIENT_SCREEN screen(first_team, nullptr, &item, 0, TEAM_SCREEN::screen_id, nullptr, 255);
    EXPECT_EQ(screen.get_mode(), 1);
    // Ten selected where sixteen are needed, so asking must stop before anything is sent.
    screen.set_counts(10, 16);
    act(screen, actions::ask_registration);
    EXPECT_TRUE(screen.sent.empty());
    // The minimum is judged when asking. This action is the answer to the question, so it sends
    // the request with the same counts and then ends the mode.
    act(screen, actions::confirm_registration);
    ASSERT_EQ(screen.sent.size(), 1u);
    EXPECT_EQ(screen.sent.back().code, TEAM_SCREEN::request_codes::confirm_registration);
    EXPECT_EQ(screen.get_mode(), 0);
}

// Gives "(none)" for a missing widget and for one without a text property, so that neither can
// pass for a widget whose text is empty.
std::string text_of(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? value.get_string().get_text() : "(none)";
}

// The squad panel's team selection widgets as the layouts give them: the strip's box and
// the menu's pop-up with its fixed items.
struct PICKING_WIDGETS
{
    // Builds panel, strip and menu and hangs them on the screen. The screen is handed only this
    // tree, so the ids set here have to be the ones TEAM_SCREEN, PICKING_PANEL and PICKING_MENU
    // name for their parts.
    explicit PICKING_WIDGETS(TEAM_SCREEN &screen)
    {
        register_toolkit_classes();
        register_widget_classes();
        panel = new SQUAD_PANEL;
        panel->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(TEAM_SCREEN::squad_view));
        strip = new PICKING_PANEL;
        strip->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(TEAM_SCREEN::picking_panel_id));
        auto *box = new GROUP_BOX;
        box->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(PICKING_PANEL::box_id));
        strip->add_child(box, false, -1);
        menu = new PICKING_MENU;
        menu->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(TEAM_SCREEN::picking_menu_id));
        popup = new POPUP_BUTTON;
        popup->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(PICKING_MENU::popup_id));
        using menu_actions = PICKING_MENU::actions;
        for (uint32_t id : {menu_actions::ask_create, menu_actions::ask_rename, menu_actions::ask_delete})
            popup->add_item(RAW_STRING("command"), id, id);
        // The fourth fixed item stands for the first saved selection. Its id is first_selection
        // and its action is select, so it shares the action of the other selections and is told
        // apart by its id.
        popup->add_item(RAW_STRING("First"), menu_actions::first_selection, menu_actions::select);
        menu->add_child(popup, false, -1);
        panel->add_child(strip, false, -1);
        panel->add_child(menu, false, -1);
        screen.add_child(panel, false, -1);
    }

    MENU_ITEM_SOURCE *items() const
    {
        MENU_ITEM_REF source;
        popup->get_menu_source(source);
        return source.get();
    }
    // False both when the flag is not set and when the menu has no item with that id, so a false
    // result says nothing about whether the item is there.
    bool item_flag(uint32_t id, uint32_t key) const
    {
        MENU_ITEM *item = items()->find_item_by_id(id, false);
        return item && item->get_value(key).get_bool();
    }

    SQUAD_PANEL *panel = nullptr;
    PICKING_PANEL *strip = nullptr;
    PICKING_MENU *menu = nullptr;
    POPUP_BUTTON *popup = nullptr;
};

TEST_F(TeamScreen, TheStripShowsThePlacesAndTheMenuTheSavedSelections)
{
    CLIENT_SCREEN screen(first_team, nullptr);
    screen.set_reply(1, 0, 0);
    // With three substitutes, places 0 to 10 are the starters, 11 to 13 the bench and 14 to 22 the
    // spare places.
    screen.set_substitutes(3);
    PICKING_WIDGETS widgets(screen);
    widgets.strip->build_buttons();
    widgets.strip->build_buttons();
    ASSERT_EQ(widgets.strip->count_buttons(), 23) << "built once";
    // Before a position name is set the button shows its place counted from 1, so button 22 reads
    // "23".
    EXPECT_EQ(text_of(widgets.strip->get_button(22)), "23");
    // The last argument is the number of substitutes, the same 3 that the screen was given.
    widgets.menu->attach(&screen, widgets.strip, widgets.panel, 3);
    for (int32_t place = 0; place < 23; ++place)
        screen.name_place(place, ("P" + std::to_string(place)).c_str());
    screen.hold(0, players[0]);
    screen.hold(12, players[1]);
    screen.hold(16, players[2]);
    screen.warn(12);
    screen.warn(3); // empty: no warning to show
    screen.save_tactic("Usual", 4);
    screen.save_tactic("Cup", 7);
    screen.set_current_tactic(7);
    screen.fill_squad_tab();

    for (int32_t place = 0; place < 23; ++place) {
        WIDGET *button = widgets.strip->get_button(place);
        ASSERT_NE(button, nullptr);
        TYPED_VALUE state, colour, fold;
        button->get_property(state_key, state);
        EXPECT_EQ(text_of(button), "P" + std::to_string(place));
        EXPECT_EQ(button->get_id(), uint32_t(place));
        EXPECT_EQ(state.get_long(), place == 0 || place == 12 || place == 16 ? PICKED_BUTTON::filled_place
                                                                            : PICKED_BUTTON::empty_place)
            << place;
        // get_property tells whether the property is there at all, so this also checks that no
        // other button starts a new line.
        EXPECT_EQ(button->get_property(ARRANGE_ITEMS_ATTACHMENT::fold_before_key, fold), place == 11)
            << "the substitutes start a line: " << place;
        // A warned man on place 12 gets the warning ink, places from 14 on the spare ink, and 0
        // means that there is no ink to compare for this place.
        const uint32_t expected = place == 12   ? PICKING_PANEL::place_ink(PICKING_PANEL::warning_colour).get_value()
                                  : place >= 14 ? PICKING_PANEL::place_ink(PICKING_PANEL::spare_colour).get_value()
                                                : 0;
        if (expected != 0) {
            ASSERT_TRUE(button->get_property(0x636F6C72u, colour)) << place;
            EXPECT_EQ(colour.get_colour().get_value(), expected) << place;
            // The ink is not enough by itself: it must also stand out from the skin's background
            // by at least the legible contrast.
            EXPECT_GE(COLOUR::contrast(colour.get_colour(), SKIN_MANAGER::get_instance()->get_background_colour()),
                      COLOUR::legible_contrast)
                << place;
        }
    }

    // The second saved selection is listed after the first's item and ticked; with two,
    // the current one may be deleted.
    using menu_actions = PICKING_MENU::actions;
    MENU_ITEM_SOURCE *items = widgets.items();
    // Four fixed items and "Cup". "Usual" adds none, because the first saved selection is already
    // represented by the fixed item "First".
    ASSERT_EQ(items->count_items(), 5);
    EXPECT_EQ(std::string(items->get_item(4)->get_text().get_text()), "Cup");
    // An added item has the selection's index as its id, which is what select later sends.
    EXPECT_EQ(items->get_item(4)->get_id(), 7u);
    EXPECT_TRUE(widgets.item_flag(7, MENU_ITEM::tick_key));
    EXPECT_FALSE(widgets.item_flag(menu_actions::first_selection, MENU_ITEM::tick_key));
    EXPECT_FALSE(widgets.item_flag(menu_actions::ask_delete, MENU_ITEM::disabled_key));
    EXPECT_EQ(std::string(widgets.menu->get_current_name().get_text()), "Cup");
    // The default key is the index of the first saved selection, 4, although "Cup" is the current
    // one.
    EXPECT_EQ(widgets.menu->get_default_key(), 4);
    EXPECT_TRUE(widgets.menu->is_shown());

    // One selection: the fixed items alone, the first ticked, and it cannot be deleted.
    screen.forget_tactics();
    screen.save_tactic("Usual", 4);
    screen.set_current_tactic(4);
    screen.fill_squad_tab();
    // The pointer taken before the refill is used again here, so the menu has to be rebuilt inside
    // the same item source and not replaced by a new one.
    EXPECT_EQ(items->count_items(), 4);
    EXPECT_TRUE(widgets.item_flag(menu_actions::first_selection, MENU_ITEM::tick_key));
    EXPECT_TRUE(widgets.item_flag(menu_actions::ask_delete, MENU_ITEM::disabled_key));
    EXPECT_TRUE(widgets.popup->is_enabled());
    // None: the menu is off. Another team's screen hides it.
    screen.forget_tactics();
    screen.fill_squad_tab();
    EXPECT_FALSE(widgets.popup->is_enabled());
    screen.set_reply(0, 0, 0);
    screen.fill_squad_tab();
    EXPECT_FALSE(widgets.menu->is_shown());
}

TEST_F(TeamScreen, EachMenuChoiceSendsItsRequest)
{
    CLIENT_SCREEN screen(first_team, nullptr);
    screen.set_reply(1, 0, 0);
    PICKING_WIDGETS widgets(screen);
    screen.save_tactic("Usual", 4);
    screen.save_tactic("Cup", 7);
    widgets.menu->rebuild_menu(screen.get_saved_tactics(), 7);
    // Unattached, the menu sends nothing; a rename is not its to handle.
    using menu_actions = PICKING_MENU::actions;
    EVENT unattached(ACTION_EVENT::action_type, 0);
    widgets.menu->handle_action(menu_actions::clear, unattached);
    // This answer holds for the unattached menu. Once attached, the table below expects a rename
    // to be handled and sent as code 11.
    EXPECT_FALSE(widgets.menu->handle_action(menu_actions::rename, unattached));
    EXPECT_TRUE(screen.sent.empty());
    // The 7 here is the number of substitutes; that it equals the index of "Cup" is a coincidence.
    widgets.menu->attach(&screen, widgets.strip, widgets.panel, 7);

    // Every request begins with the screen's common part.
    ASSERT_TRUE(screen.send_request(TEAM_SCREEN::request_codes::get_data));
    // A plain data request adds no fields of its own, so its body serves as the beginning expected
    // of each request in the table.
    const std::vector<uint8_t> common = screen.sent.back().body;
    // Packs the given fields into an empty message and returns their bytes, so expected and sent
    // fields are written by the same routines and differ only if type, order or value does.
    const auto packed = [](auto &&write) {
        QVOS_MSG message;
        write(message);
        return std::vector<uint8_t>(message.get_body(), message.get_body() + message.get_length());
    };
    const std::vector<uint8_t> none;
    const struct
    {
        uint32_t action;
        const char *typed; // the dialog's 'edit', or none
        uint32_t item;     // the menu item's id, or 0
        int32_t code;      // -1: nothing sent
        // The fields expected after the common part. For select that is the selection's index as a
        // 16-bit value: item 7 sends 7, and the item first_selection sends 4, the index of
        // "Usual".
        std::vector<uint8_t> fields;
    } cases[] = {
        {menu_actions::create, "Cup replay", 0, 10, packed([](MESSAGE &m) { STRING("Cup replay").pack(m); })},
        {menu_actions::create, "", 0, -1, none},
        {menu_actions::rename, "Derby", 0, 11, packed([](MESSAGE &m) { STRING("Derby").pack(m); })},
        {menu_actions::rename, "", 0, -1, none},
        {menu_actions::remove, nullptr, 0, 12, none},
        {menu_actions::select, nullptr, 7, 13, packed([](MESSAGE &m) { m.write_short(7); })},
        {menu_actions::select, nullptr, menu_actions::first_selection, 13,
         packed([](MESSAGE &m) { m.write_short(4); })},
        {menu_actions::clear, nullptr, 0, 16, none},
        {menu_actions::pick, nullptr, 0, 17, packed([&screen](MESSAGE &m) { screen.get_squad_filter()->pack(m); })},
        {menu_actions::restore, nullptr, 0, 18, none},
    };
    for (const auto &c : cases) {
        // Emptied for each case, so that the count of one below refers to this action alone.
        screen.sent.clear();
        EVENT event(ACTION_EVENT::action_type, 0);
        // A null pointer leaves the entry out of the event, while "" puts in an empty text. The
        // empty text is the case where create and rename send nothing.
        if (c.typed)
            event.set_value(EDIT_BOX_DIALOG::entry_key, TYPED_VALUE::construct_string(RAW_STRING(c.typed)));
        if (c.item)
            event.set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(c.item));
        // The action counts as handled even when an empty name keeps it from sending.
        EXPECT_TRUE(widgets.menu->handle_action(c.action, event));
        if (c.code < 0) {
            EXPECT_TRUE(screen.sent.empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(screen.sent.size(), 1u) << c.code;
        EXPECT_EQ(screen.sent[0].code, c.code);
        std::vector<uint8_t> expected = common;
        expected.insert(expected.end(), c.fields.begin(), c.fields.end());
        // Compares the whole body, so an extra or missing byte fails as surely as a wrong value.
        EXPECT_EQ(screen.sent[0].body, expected) << c.code;
    }
}

// A container in the window's place that keeps the screen a goto asks for.
class SCREEN_CATCHER : public GROUP_BOX
{
public:
    // Takes the new screen out of a goto event and reports the event as handled; other events go
    // on to the group box. The catcher then owns the screen, and a second goto deletes the one
    // caught before.
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type != WIDGET::goto_type)
            return GROUP_BOX::handle_event(type, event);
        opened.reset(static_cast<SCREEN *>(event.get_value(WIDGET::screen_key).get_pointer()));
        return true;
    }
    std::unique_ptr<SCREEN> opened;
};

TEST_F(TeamScreen, TacticsOpensTheTeamsTacticsScreenWhichTheHistoryRestores)
{
    SCREEN_CATCHER window;
    auto *screen = new CLIENT_SCREEN(first_team, nullptr);
    // The screen has to be a child of the catcher, because the goto event it sends travels up to
    // its parent.
    window.add_child(screen, false, -1);
    screen->set_reply(1, 0, 0);
    act(*screen, actions::tactics);
    auto *tactics = dynamic_cast<TACTIC_SCREEN *>(window.opened.get());
    ASSERT_NE(tactics, nullptr);
    EXPECT_EQ(tactics->get_screen_id(), 25u);
    EXPECT_EQ(tactics->get_team(), first_team);
    EXPECT_EQ(tactics->get_session(), 0u);
    EXPECT_EQ(tactics->get_view_index(), -1);

    // Its title is the team's; without a team the stand-in name.
    const auto title_of = [](TACTIC_SCREEN &shown) {
        shown.make_current();
        shown.send_event(SCREEN::built_type);
        TYPED_VALUE title;
        const bool published = shown.get_property(SCREEN::title_key, title);
        SCREEN::make_no_screen_current();
        return published ? std::string(title.get_string().get_text()) : "";
    };
    EXPECT_EQ(title_of(*tactics), "Rovers Tactics");
    TACTIC_SCREEN nobody(nullptr, 0, -1);
    EXPECT_EQ(title_of(nobody), "Green Park Rangers");

    QVOS_MSG record;
    // A session of 77 and a view of 2 differ from the 0 and -1 of a screen opened outside a match,
    // so a value lost from the record would show.
    TACTIC_SCREEN in_match(first_team, 77, 2);
    in_match.write_request(record);
    record.seek(0);
    TACTIC_SCREEN restored(record);
    EXPECT_TRUE(record.at_end());
    EXPECT_EQ(restored.get_team(), first_team);
    EXPECT_EQ(restored.get_session(), 77u);
    EXPECT_EQ(restored.get_view_index(), 2);
    // The chosen view and panel are not brought back as choices: the restored screen starts with
    // none selected.
    EXPECT_EQ(restored.get_selected_view(), TACTIC_SCREEN::no_view);
    EXPECT_EQ(restored.get_selected_panel(), -1);
}

TEST_F(TeamScreen, OnlyMovesUnderWayAndTheDraftAreAskedForWhenTheTransferKindChanges)
{
    CLIENT_SCREEN screen(first_team, nullptr);
    screen.set_tab(TEAM_SCREEN::transfers_view);
    // The steps run on one screen and depend on their order. Kind 3 asks the first time and is not
    // handled the second, because it is then already shown.
    const struct
    {
        int32_t kind;
        bool handled;
        bool asks;
    } steps[] = {
        {2, true, false}, {5, true, false}, {8, true, false}, {3, true, true}, {3, false, false},
        {4, true, true},  {1, true, true},  {9, true, true},  {6, true, true}, {0, true, false},
        {10, true, false},
    };
    for (const auto &step : steps) {
        // Requests pile up over the steps, so each one is judged by whether the count has grown.
        const size_t before = screen.sent.size();
        EXPECT_EQ(act(screen, actions::transfer_kind, {{WIDGET::id_key, step.kind}}), step.handled) << step.kind;
        EXPECT_EQ(screen.sent.size() > before, step.asks) << step.kind;
    }
    // The last valid step chose 6; 0 and 10 came after it and were handled without changing the
    // kind.
    EXPECT_EQ(screen.get_transfer_kind(), 6) << "kinds outside 1-9 are left alone";
    // A season chosen asks for its moves: the request ends with the kind and the year.
    act(screen, actions::transfer_season, {{0x76616C75u, 2004}});
    ASSERT_FALSE(screen.sent.empty());
    const std::vector<uint8_t> &body = screen.sent.back().body;
    QVOS_MSG tail;
    // The last three bytes are the kind (1 byte) and the year (2 bytes), read back in that order.
    tail.write_bytes(body.data() + body.size() - 3, 3);
    tail.seek(0);
    uint8_t kind = 0;
    uint16_t season = 0;
    ASSERT_TRUE(tail.read_char(kind) && tail.read_short(season));
    EXPECT_EQ(kind, 6);
    EXPECT_EQ(season, 2004);
}

TEST_F(TeamScreen, AShortlistedPlayerIsCalledUpWithTheNextRequestOnly)
{
    CLIENT_SCREEN screen(national_team, nullptr);
    screen.set_tab(TEAM_SCREEN::shortlist_view);
    // Only player 3 is on the shortlist; player 4 exists in the database but must not be called up
    // from here.
    screen.list_on_shortlist(players[3]);
    // A person not on the list is not asked for.
    act(screen, actions::call_up, {{MENU_ITEM::info_2_key, players[4]->get_index()}});
    EXPECT_TRUE(screen.sent.empty());
    act(screen, actions::call_up, {{MENU_ITEM::info_2_key, players[3]->get_index()}});
    ASSERT_EQ(screen.sent.size(), 1u);
    EXPECT_EQ(CLIENT_SCREEN::last_long(screen.sent.back()), players[3]->get_index());
    // A new view rebuilds the columns and asks again, with nobody to call up.
    act(screen, actions::shortlist_view, {{MENU_ITEM::info_1_key, 6}});
    EXPECT_EQ(screen.get_shortlist_view(), 6);
    ASSERT_EQ(screen.sent.size(), 2u);
    // The person was sent with the request before, and the field is back to -1. Kept any longer,
    // he would be called up again by each later request.
    EXPECT_EQ(CLIENT_SCREEN::last_long(screen.sent.back()), -1);
    // The same view, and views without columns, ask nothing.
    for (int32_t view : {6, 5, 0, 12})
        act(screen, actions::shortlist_view, {{MENU_ITEM::info_1_key, view}});
    EXPECT_EQ(screen.sent.size(), 2u);
    EXPECT_EQ(screen.get_shortlist_view(), 6);
}

TEST_F(TeamScreen, TheRulesTableShowsEachRuleOverTheSquadsValueForHisOwnSideOnly)
{
    CLIENT_SCREEN screen(first_team, nullptr);
    screen.set_reply(1, 0, 0);
    PICKING_WIDGETS widgets(screen);
    auto *table = new TABLE;
    table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(TEAM_SCREEN::rules_table_id));
    widgets.panel->add_child(table, false, -1);
    table->send_init();
    // Reads one cell as text, with " (yellow)" added when its ink is that exact colour. Each rule
    // has its own column: row 0 holds the rule's wording and row 1 the squad's value.
    const auto cell = [table](int32_t column, int32_t row) {
        WIDGET *found = table->get_cell(column, row);
        TYPED_VALUE colour;
        const bool yellow = found && found->get_property(0x636F6C72u, colour) &&
                            colour.get_colour().get_value() == 0xFFFFF000u;
        return text_of(found) + (yellow ? " (yellow)" : "");
    };
    // A salary cap of 1,000 a week with 900 a week paid, and at least two under-21s with three.
    screen.add_rule(squad_rule_kinds::salary_cap, 52 * 1000, SQUAD_SELECTION_RULE::at_most, 52 * 900);
    screen.add_rule(squad_rule_kinds::under_21, 2, SQUAD_SELECTION_RULE::at_least, 3);
    screen.fill_squad_tab();
    ASSERT_TRUE(table->is_shown());
    ASSERT_NE(table->get_current_layout(), nullptr);
    EXPECT_EQ(table->get_current_layout()->count_columns(), 2);
    RAW_STRING wage;
    // The expected wage is made with the game's own formatter, so the test does not depend on the
    // currency or its layout.
    format_wage_text(900, wage, 50);
    EXPECT_EQ(cell(1, 0), "Min of 2 Under-21 Players");
    EXPECT_EQ(cell(1, 1), "3 (yellow)");
    EXPECT_EQ(cell(0, 1), std::string(wage.get_text()) + " (yellow)");
    EXPECT_EQ(cell(0, 0).rfind("Max Squad Salary of ", 0), 0u) << cell(0, 0);

    // The list shrinks to its rules; the values follow the squad.
    screen.forget_rules();
    screen.add_rule(squad_rule_kinds::squad_size, 26, SQUAD_SELECTION_RULE::at_most, 24);
    screen.fill_squad_tab();
    // One rule in place of two must also take away the second column, not just leave it blank.
    EXPECT_EQ(table->get_current_layout()->count_columns(), 1);
    EXPECT_EQ(cell(0, 0), "Maximum Squad Size of 26 Players");
    EXPECT_EQ(cell(0, 1), "24 (yellow)");

    // Hidden without rules, for another side and in the squad numbers mode.
    for (const auto &[own, mode, rules] : {std::tuple{1, 0, false}, std::tuple{0, 0, true}, std::tuple{1, 3, true}}) {
        // Cleared in each pass, so that only a case with rules set has one; the first case is a
        // managed team in the plain mode and is hidden for lack of rules alone.
        screen.forget_rules();
        if (rules)
            screen.add_rule(squad_rule_kinds::squad_size, 26, SQUAD_SELECTION_RULE::at_most, 24);
        screen.set_reply(uint8_t(own), 0, uint8_t(mode));
        // Shown again by hand first, so that the hidden state checked below can only come from
        // this fill.
        table->show();
        screen.fill_squad_tab();
        EXPECT_FALSE(table->is_shown()) << own << mode << rules;
    }
}

// The title and text of the dialog shown over the screen and its yes button; empty when
// none is shown.
struct SHOWN_DIALOG
{
    std::string title;
    std::string text;
    // Points into the dialog on the screen, so it may be used only while that dialog exists. Null
    // also when the button is there but hidden.
    WIDGET *yes = nullptr;
    DIALOG *box = nullptr;
};

// Looks two levels down, for a dialog inside a container child of the screen, and starts from the
// last child, so the layer added last is found first.
SHOWN_DIALOG shown_dialog(SCREEN &screen)
{
    SHOWN_DIALOG out;
    for (int32_t i = screen.count_children() - 1; i >= 0; --i) {
        auto *layer = dynamic_cast<CONTAINER *>(screen.get_child(i));
        for (int32_t k = 0; layer && k < layer->count_children(); ++k)
            if (auto *dialog = dynamic_cast<DIALOG *>(layer->get_child(k)); dialog && dialog->is_shown()) {
                TYPED_VALUE value;
                out.box = dialog;
                if (dialog->get_property(SCREEN::title_key, value))
                    out.title = value.get_string().get_text();
                out.text = text_of(dialog->find_child(DIALOG::text_id));
                out.yes = dialog->find_child(DIALOG::yes_id);
                // The layout has the button even where no answer is wanted, so a hidden one is
                // treated as none.
                if (out.yes && !out.yes->is_shown())
                    out.yes = nullptr;
                return out;
            }
    }
    return out;
}

TEST_F(TeamScreen, TheConfirmationsAskTheirQuestionsAndRefuseABrokenRule)
{
    // The dialogs' buttons and message come with their layout.
    scan_base_folders();
    register_toolkit_classes();
    register_widget_classes();
    SQUAD_SELECTION_NEWS item;
    const struct
    {
        const char *what;
        uint8_t numbers_kind; // 255: a registration
        uint8_t selected;
        int8_t broken;        // the broken rule, -1 none
        uint32_t action;
        const char *title;
        const char *text;
        int32_t yes_sends; // the request a yes sends, -1 no yes
    } cases[] = {
        {"too few", 255, 10, -1, actions::ask_registration, "Squad List Invalid",
         "You must select at least 16 players in the squad", -1},
        {"a broken rule", 255, 18, 0, actions::ask_registration, "Squad List Invalid", nullptr, -1},
        {"a whole squad", 255, 18, -1, actions::ask_registration, "Please Confirm", "Submit completed squad list?",
         TEAM_SCREEN::request_codes::confirm_registration},
        {"changed numbers", 1, 0, -1, actions::ask_numbers, "Please Confirm", "Submit new squad number changes?",
         TEAM_SCREEN::request_codes::confirm_numbers},
        {"a season's numbers", 0, 0, -1, actions::ask_numbers, "Please Confirm",
         "Submit the current set of squad numbers for the forthcoming season?",
         TEAM_SCREEN::request_codes::confirm_numbers},
    };
    for (const auto &c : cases) {
        // Either the news item or a numbers kind is given, not both: 255 opens the registration
        // with the item, 0 and 1 open the squad numbers without it.
        CLIENT_SCREEN screen(first_team, nullptr, c.numbers_kind == 255 ? &item : nullptr, 0, TEAM_SCREEN::screen_id,
                             nullptr, c.numbers_kind);
        screen.make_current();
        screen.set_counts(c.selected, 16);
        // The rule is there in each case with a value of 0 against a minimum of 2. Only break_rule
        // decides whether it counts as broken, so "a whole squad" still gets its question.
        screen.add_rule(squad_rule_kinds::under_21, 2, SQUAD_SELECTION_RULE::at_least, 0);
        screen.break_rule(c.broken < 0 ? 255 : uint8_t(c.broken));
        act(screen, c.action);
        const SHOWN_DIALOG dialog = shown_dialog(screen);
        EXPECT_EQ(dialog.title, c.title) << c.what;
        // A null text means that the message should be the broken rule's own description, which is
        // fetched from the screen's rule 0 instead of being written out.
        if (c.text) {
            EXPECT_EQ(dialog.text, c.text) << c.what;
        } else {
            RAW_STRING rule;
            screen.get_registration_rules().get_rule(0)->get_description(rule, nullptr, -1);
            EXPECT_EQ(dialog.text, rule.get_text()) << c.what;
        }
        EXPECT_TRUE(screen.sent.empty()) << "asking sends nothing: " << c.what;
        // An assertion, because the yes button is used next; a refusal must offer none.
        ASSERT_EQ(dialog.yes != nullptr, c.yes_sends >= 0) << c.what;
        if (dialog.yes) {
            dialog.yes->send_event(EVENT::click_type);
            ASSERT_EQ(screen.sent.size(), 1u) << c.what;
            EXPECT_EQ(screen.sent[0].code, c.yes_sends) << c.what;
            EXPECT_EQ(screen.get_mode(), 0) << "the mode ends once sent: " << c.what;
        }
        // The screen is local to this pass, so it stops being the current one before it is
        // destroyed.
        SCREEN::make_no_screen_current();
    }
}

TEST_F(TeamScreen, TheTeamSelectionCheckConfirmsASideThatMayPlayAndOnlyTellsOfOneThatMayNot)
{
    scan_base_folders();
    register_toolkit_classes();
    register_widget_classes();
    // Eleven men may play and nine may not; the bench is full both times, so the eleven alone
    // makes the difference.
    for (const uint8_t eleven : {uint8_t(11), uint8_t(9)}) {
        CLIENT_SCREEN screen(first_team, nullptr);
        screen.make_current();
        screen.set_reply(1, 0, 0);
        screen.report_side(eleven, 7);
        screen.show_selection_check();
        EXPECT_FALSE(screen.is_availability_wanted()) << "asked once";
        const SHOWN_DIALOG dialog = shown_dialog(screen);
        EXPECT_EQ(dialog.title, "Team Selection");
        ASSERT_NE(dialog.box, nullptr);
        EXPECT_EQ(dialog.box->get_rectangle().width, 450);
        EXPECT_EQ(dialog.box->get_rectangle().height, 250);
        EXPECT_EQ(dialog.yes != nullptr, eleven == 11) << "only a side that may play is confirmed";
        if (dialog.yes) {
            EXPECT_NE(dialog.text.find("Proceed to match?"), std::string::npos) << dialog.text;
            dialog.yes->send_event(EVENT::click_type);
            ASSERT_EQ(screen.sent.size(), 1u);
            EXPECT_EQ(screen.sent[0].code, TEAM_SCREEN::request_codes::confirm_selection);
        } else {
            EXPECT_EQ(dialog.text.find("Proceed to match?"), std::string::npos) << dialog.text;
        }
        SCREEN::make_no_screen_current();
    }

    // A report of many faults makes the box taller, so that the question closing it is
    // read whole.
    {
        CLIENT_SCREEN screen(first_team, nullptr);
        screen.make_current();
        screen.set_reply(1, 0, 0);
        // Three faults together: one man on a bench of seven, two men beyond the squad and one
        // without a number. The eleven is whole, so the question is still asked after the longer
        // report.
        screen.report_side(11, 1);
        screen.set_bench_size(7);
        screen.set_beyond_squad(2);
        screen.set_missing_numbers(1);
        screen.show_selection_check();
        const SHOWN_DIALOG dialog = shown_dialog(screen);
        ASSERT_NE(dialog.box, nullptr);
        EXPECT_NE(dialog.text.find("A squad number will have to be given"), std::string::npos) << dialog.text;
        // Sizes are settled by the layout pass, so the heights below are compared only after it.
        screen.layout_pass();
        auto *text = dialog.box->find_child(DIALOG::text_id);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(dialog.box->get_rectangle().width, 450);
        EXPECT_GT(dialog.box->get_rectangle().height, 250);
        EXPECT_GE(text->get_height(), text->get_preferred_height()) << "the whole text shows";
        SCREEN::make_no_screen_current();
    }

    // Men of the side without a squad number: yes goes on to the numbers, sending nothing.
    SCREEN_CATCHER window;
    // Placed in a catcher, since saying yes here opens another screen and the goto needs somewhere
    // to arrive.
    auto *screen = new CLIENT_SCREEN(first_team, nullptr);
    window.add_child(screen, false, -1);
    screen->make_current();
    screen->set_reply(1, 0, 0);
    screen->report_side(11, 7);
    screen->set_missing_numbers(2);
    screen->show_selection_check();
    const SHOWN_DIALOG dialog = shown_dialog(*screen);
    EXPECT_NE(dialog.text.find("Proceed to squad number selection?"), std::string::npos) << dialog.text;
    ASSERT_NE(dialog.yes, nullptr);
    dialog.yes->send_event(EVENT::click_type);
    // The selection is not confirmed yet: the numbers come first, in a screen of mode 3 for the
    // same team.
    EXPECT_TRUE(screen->sent.empty());
    auto *numbers = dynamic_cast<TEAM_SCREEN *>(window.opened.get());
    ASSERT_NE(numbers, nullptr) << "the squad numbers are opened";
    EXPECT_EQ(numbers->get_team(), first_team);
    EXPECT_EQ(numbers->get_mode(), 3);
    SCREEN::make_no_screen_current();
}

TEST_F(TeamScreen, AChoiceFromTheAuthoredMenuReachesTheMenuAsItsAction)
{
    scan_base_folders();
    register_toolkit_classes();
    register_widget_classes();
    auto *screen = new CLIENT_SCREEN(first_team, nullptr);
    SCREEN_CATCHER window;
    window.add_child(screen, false, -1);
    // Created by its class code, so the pop-up and its items come from the layout and not from the
    // hand-built PICKING_WIDGETS.
    auto *menu = dynamic_cast<PICKING_MENU *>(create_widget_by_code(PICKING_MENU::class_code));
    ASSERT_NE(menu, nullptr);
    screen->add_child(menu, false, -1);
    auto *popup = dynamic_cast<POPUP_BUTTON *>(menu->find_child(PICKING_MENU::popup_id));
    ASSERT_NE(popup, nullptr) << "the layout was loaded";
    screen->save_tactic("Usual", 4);
    screen->save_tactic("Cup", 7);
    menu->rebuild_menu(screen->get_saved_tactics(), 7);
    menu->attach(screen, nullptr, nullptr, 7);
    // What the open menu does with a chosen item: the button's selection event with the
    // item's properties, sent where the event's target says.
    const auto choose = [popup](uint32_t id) {
        MENU_ITEM_REF source;
        popup->get_menu_source(source);
        MENU_ITEM *item = source->find_item_by_id(id, false);
        TYPED_VALUE stored;
        if (!item || !popup->get_property(POPUP_BUTTON::select_event_key, stored))
            return false;
        EVENT sent(stored.get_property_list());
        // The item's properties are laid over the button's event, which is how the item's own id
        // and action get into it.
        sent.add_properties(*item);
        // The event was built before the item's properties were added, so its own fields have to
        // be read again from the merged list before it is routed.
        sent.reload_from_properties();
        return popup->route_event_to_target(sent);
    };
    // Index 7 and first_selection both arrive as code 13, as both are the select action with a
    // different item id.
    for (const auto &[item, code] : {std::pair{PICKING_MENU::actions::clear, 16}, std::pair{uint32_t(7), 13},
                                     std::pair{PICKING_MENU::actions::first_selection, 13},
                                     std::pair{PICKING_MENU::actions::restore, 18}}) {
        screen->sent.clear();
        EXPECT_TRUE(choose(item)) << item;
        ASSERT_EQ(screen->sent.size(), 1u) << item;
        EXPECT_EQ(screen->sent[0].code, code) << item;
    }
}


TEST_F(TeamScreen, TheAuthoredMenuShowsAndHidesTheStripsGroupsOfPlaces)
{
    scan_base_folders();
    register_toolkit_classes();
    register_widget_classes();
    CLIENT_SCREEN screen(first_team, nullptr);
    auto *strip = dynamic_cast<PICKING_PANEL *>(create_widget_by_code(PICKING_PANEL::class_code));
    auto *menu = dynamic_cast<PICKING_MENU *>(create_widget_by_code(PICKING_MENU::class_code));
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(menu, nullptr);
    screen.add_child(strip, false, -1);
    screen.add_child(menu, false, -1);
    strip->build_buttons();
    ASSERT_EQ(strip->count_buttons(), 23) << "the layout's box holds the places";
    menu->attach(&screen, strip, nullptr, 7);

    // Seven substitutes: places 19 to 23 are the rest, in orange.
    for (int32_t place = 0; place < 23; ++place) {
        TYPED_VALUE colour;
        const bool orange = strip->get_button(place)->get_property(0x636F6C72u, colour) &&
                            colour.get_colour().get_value() == PICKING_PANEL::place_ink(PICKING_PANEL::spare_colour).get_value();
        // The first spare place is 11 starters plus 7 substitutes, so index 18, which is place 19
        // when counted from 1.
        EXPECT_EQ(orange, place >= 18) << place + 1;
    }
    // One mark for each place in order, + for shown and - for hidden, so that a whole step is
    // checked with one string.
    const auto shown = [strip]() {
        std::string out;
        for (int32_t place = 0; place < 23; ++place)
            out += strip->get_button(place)->is_shown() ? '+' : '-';
        return out;
    };
    using menu_actions = PICKING_MENU::actions;
    // Each action turns its group over, so the steps build on one another. The flags add up
    // starters 1, substitutes 2 and the rest 4: from all shown, hiding the substitutes leaves 5,
    // hiding the rest 1, bringing back the substitutes 3, hiding the starters 2.
    const struct
    {
        uint32_t action;
        const char *places;
        uint8_t flags;
    } steps[] = {
        {menu_actions::show_substitutes, "+++++++++++-------+++++", 5},
        {menu_actions::show_rest, "+++++++++++------------", 1},
        {menu_actions::show_substitutes, "++++++++++++++++++-----", 3},
        {menu_actions::show_starters, "-----------+++++++-----", 2},
    };
    EXPECT_EQ(shown(), std::string(23, '+'));
    for (const auto &step : steps) {
        EVENT event(ACTION_EVENT::action_type, 0);
        EXPECT_TRUE(menu->handle_action(step.action, event));
        EXPECT_EQ(shown(), step.places) << step.action;
        EXPECT_EQ(menu->get_display_flags(), step.flags);
    }
    EVENT event(ACTION_EVENT::action_type, 0);
    menu->handle_action(menu_actions::hide_strip, event);
    EXPECT_FALSE(strip->is_shown());
    menu->handle_action(menu_actions::show_strip, event);
    EXPECT_TRUE(strip->is_shown());

    // A selection that is not editable is neither renamed nor deleted.
    screen.save_tactic("Usual", 4);
    screen.save_tactic("Cup", 7);
    auto *popup = dynamic_cast<POPUP_BUTTON *>(menu->find_child(PICKING_MENU::popup_id));
    ASSERT_NE(popup, nullptr);
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    const auto disabled = [&items](uint32_t id) {
        MENU_ITEM *item = items->find_item_by_id(id, false);
        return item && item->get_value(MENU_ITEM::disabled_key).get_bool();
    };
    menu->rebuild_menu(screen.get_saved_tactics(), 7);
    EXPECT_FALSE(disabled(menu_actions::ask_rename));
    EXPECT_FALSE(disabled(menu_actions::ask_delete));
    // Entry 1 is "Cup", the current selection. The screen gives out its list as read-only, hence
    // the cast. Two selections are still saved, so the delete item is off because of this flag and
    // not for want of a second one.
    const_cast<TS_TEAM_SELECTION_INFO *>(screen.get_saved_tactics().get(1))->editable = 0;
    menu->rebuild_menu(screen.get_saved_tactics(), 7);
    EXPECT_TRUE(disabled(menu_actions::ask_rename));
    EXPECT_TRUE(disabled(menu_actions::ask_delete));
}

} // namespace

// The squad list's selection cells carry their row, not a person index: a click on one,
// and its context menu, act for that row's player, whatever the person table holds first.
TEST_F(TeamScreen, TheSquadListsCellsActForTheirRowsPlayer)
{
    register_toolkit_classes();
    register_widget_classes();
    // Mode 0 picks the team, 1 registers the squad and 3 gives numbers. The same cell has to lead
    // to its own player in all three.
    for (const uint8_t mode : {0, 1, 3}) {
        SCOPED_TRACE(int(mode));
        CLIENT_SCREEN screen(first_team, nullptr);
        screen.set_reply(1, 0, mode);
        screen.let_edit();
        screen.set_tab(TEAM_SCREEN::squad_view);
        auto *panel = new SQUAD_PANEL;
        panel->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(TEAM_SCREEN::squad_view));
        auto *table = new TABLE;
        table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(SQUAD_PANEL::list_view_id));
        table->set_rectangle(RECTANGLE(0, 0, 600, 120));
        // Ten columns, five for each of two players on a line, so the slots begin at columns 0 and
        // 5.
        table->set_property(0x6C61796Fu /* 'layo' */, TYPED_VALUE::construct_string(RAW_STRING("40, 24, -2, 90, 12, 40, 24, -2, 90, 4")));
        table->set_column_property(0, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x73656C65u)); // 'sele'
        panel->add_child(table, true, -1);
        screen.add_child(panel, false, -1);
        // Changeable for the competition's squad.
        screen.list_in_squad(players[5], 8);
        screen.list_in_squad(players[6], 8);
        screen.fill_squad_tab();
        // The list's two slots of one line; the second player's cell.
        ASSERT_EQ(table->count_data_rows(), 1);
        const int32_t wanted = players[6]->get_index();
        int32_t column = -1;
        // The wanted player may stand in either slot, so both are searched by the cell's id, which
        // is the person's index.
        for (int32_t c : {0, 5})
            if (table->get_cell(c, 0) && table->get_cell(c, 0)->get_id() == uint32_t(wanted))
                column = c;
        ASSERT_GE(column, 0);
        auto *cell = dynamic_cast<PICKED_BUTTON *>(table->get_cell(column, 0));
        ASSERT_NE(cell, nullptr);

        if (mode == 3) {
            // The numbers view gives numbers from the menu the cell's context shows.
            screen.rebuild_player_menu(true, true);
            // An empty item source for the context event to fill. The reference has to outlive the
            // call, because the event carries only a plain pointer to the source.
            MENU_ITEM_REF items(new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
            EVENT context(0x636E7478u /* 'cntx' */, 0);
            context.set_handler(EVENT::target_key, cell);
            context.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(items.get()));
            ASSERT_TRUE(screen.handle_event(0x636E7478u, context));
            ASSERT_GT(items->count_items(), 0);
            // The items name the player by his index, although the cell they were made for carries
            // a row pointer.
            EXPECT_EQ(items->get_item(0)->get_value(person_key).get_long(), wanted);
            continue;
        }
        const EVENT *click = cell->get_click_event();
        ASSERT_NE(click, nullptr);
        // A copy, because the cell gives out its click event as read-only and handle_action needs
        // one it may change.
        EVENT sent_event(*click);
        const uint32_t action = sent_event.get_value(ACTION_EVENT::action_key).get_unsigned_long();
        EXPECT_EQ(action, mode == 1 ? actions::toggle_registered : actions::pick);
        ASSERT_TRUE(screen.handle_action(action, sent_event));
        ASSERT_EQ(screen.sent.size(), 1u);
        if (mode == 1)
            EXPECT_EQ(CLIENT_SCREEN::registration(screen.sent.back()), wanted);
        else
            EXPECT_EQ(CLIENT_SCREEN::changes(screen.sent.back()), std::make_tuple(wanted, -1, 0, -1, 255));
    }
    // A row pointer the list does not show names nobody, and nothing is sent.
    CLIENT_SCREEN screen(first_team, nullptr);
    screen.set_reply(1, 0, 1);
    screen.set_tab(TEAM_SCREEN::squad_view);
    // Its person is a real player of the database, so if nothing is sent it is because the row is
    // not in the list. The action still counts as handled.
    TS_SQUAD_PLAYER stray;
    stray.person = players[2];
    EVENT event(ACTION_EVENT::action_type, 0);
    event.set_value(person_key, TYPED_VALUE::construct_pointer(&stray));
    EXPECT_TRUE(screen.handle_action(actions::toggle_registered, event));
    EXPECT_TRUE(screen.sent.empty());
}

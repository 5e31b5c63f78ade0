// The person screen reading the game side's replies: the page it corrects for the person's
// kind, a reply cut short, its title and subtitle, its sub-options and the tables it
// builds; and, in a window on SDL's offscreen driver, a person link that opens it.
#include "person_screen_game.h"

#include "game_screen_window.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "report_capture.h"
#include "staged_screen.h"
#include "text_helpers.h"

#include "competitions/player_stats.h"
#include "database/persons/injury.h"
#include "game/widget_classes.h"
#include "game_screens/person_compare_screen.h"
#include "widgets/popup_button.h"
#include "managers/client_records/client_human.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_panels/info_panels/person_information_panels.h"
#include "game_panels/info_panels/player_availability_panel.h"
#include "game_panels/info_panels/player_profile_panel.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/table.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace person_screen_test;

// The screen as a window holds it, its requests kept after the framework's header.
class READING_SCREEN : public PERSON_SCREEN
{
public:
    using PERSON_SCREEN::PERSON_SCREEN;
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    // Nothing leaves the test: the body is copied into sent and true tells the screen that the
    // request went out. The reply comes when a test hands it over, usually through answer().
    bool send_message(MESSAGE &message, uint8_t) override
    {
        constexpr int32_t header = 16;
        sent.push_back(BYTES(message.get_body() + header, message.get_body() + message.get_length()));
        return true;
    }
    // The page the last request asked for.
    uint32_t last_page() const
    {
        // The body starts with the person reference and the page follows it, so the person has to
        // be read first even though he is not used. At least one request must have been sent, as
        // back() on an empty vector is undefined.
        QVOS_MSG message;
        fill_message(message, sent.back());
        PERSON *person = nullptr;
        uint32_t page = 99;
        get_database()->read_person_reference(person, message);
        message.read_unsigned_long(page);
        return page;
    }
    // Request bodies without their header, oldest first. Tests use the size to count how often the
    // screen asked, and answer() works on the last one.
    std::vector<BYTES> sent;
};

// A null widget or one without a text property gives "(none)", while a widget with an empty text
// gives "". The table checks below rely on telling these two apart.
std::string text_at(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

// Column first, then row, both from 0. Row -1 is the heading row, as the statistics check below
// reads it.
std::string cell_text(const TABLE &table, int32_t column, int32_t row)
{
    return text_at(table.get_cell(column, row));
}

// Asks the screen to fill a block and takes the texts of the first count entries, in the order the
// screen offers them.
std::vector<std::string> sub_option_texts(PERSON_SCREEN &screen)
{
    SUB_OPTION_BLOCK block;
    screen.get_sub_options(block);
    std::vector<std::string> texts;
    for (uint8_t i = 0; i < block.count; ++i)
        texts.push_back(text_of(block.entries[i].get_value(WIDGET::text_key).get_string()));
    return texts;
}

// Searches depth first and tests the root itself before its children, so the first match in child
// order wins. For a widget that is no container the cast gives null, the loop condition fails at
// once and the result is nullptr.
template <class KIND> KIND *find_of(WIDGET *root)
{
    if (auto *found = dynamic_cast<KIND *>(root))
        return found;
    auto *container = dynamic_cast<CONTAINER *>(root);
    for (int32_t i = 0; container && i < container->count_children(); ++i)
        if (KIND *found = find_of<KIND>(container->get_child(i)))
            return found;
    return nullptr;
}

// Pictures go to the folder named by the environment variable when it is set and not empty;
// otherwise they go to the window's temporary folder.
std::filesystem::path png_folder(const OFFSCREEN_WINDOW &window)
{
    const char *kept = std::getenv("BW4_TEST_PICTURES");
    return kept && *kept ? std::filesystem::path(kept) : window.temp.path;
}

class PersonScreen : public PERSON_SCREEN_GAME
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since ann() and the client state used below belong to the
        // game it prepares. Clearing the captured reports lets a test count just the warnings it
        // caused itself.
        PERSON_SCREEN_GAME::SetUp();
        register_toolkit_classes();
        register_widget_classes();
        clear_captured_reports();
        own.person = ann()->get_index();
        CLIENT_GAME_STATE &state = get_client_game_state();
        // The client state outlives this fixture, so its own human is remembered here and put back
        // in TearDown. Left in place, the pointer would refer to the fixture's member after that
        // is destroyed.
        kept_human = state.own_human;
        state.own_human = &own;
    }
    void TearDown() override { get_client_game_state().own_human = kept_human; }
    // The game side's reply to the screen's last request, handed to the screen.
    static bool answer(READING_SCREEN &screen)
    {
        // Gives false when the screen has asked for nothing, so a missing request fails the
        // caller's assertion instead of reading from an empty vector.
        if (screen.sent.empty())
            return false;
        QVOS_MSG request;
        fill_message(request, screen.sent.back());
        // The request is run against the real game side, and anything but exactly one reply counts
        // as failure.
        const auto replies = ask(request);
        if (replies.size() != 1)
            return false;
        QVOS_MSG reply;
        fill_message(reply, replies[0].body);
        // Reading the reply can make the screen send another request, which is then the last in
        // sent. One call therefore plays one round, and a corrected page needs a second call.
        screen.read_data(replies[0].code, reply);
        return true;
    }

    // The client state points at this object for the length of a test, so it has to be a member
    // and not a local of SetUp.
    CLIENT_HUMAN own;
    CLIENT_HUMAN *kept_human = nullptr;
};

} // namespace

TEST_F(PersonScreen, APageThePersonsKindLacksIsAskedForAgainOnce)
{
    // A member of staff opened on his playing profile asks for his staff profile before
    // showing anything.
    READING_SCREEN staff(a_staff_member(), PERSON_SCREEN::profile_page, PERSON_SCREEN::default_panel);
    // The first call has no data to report, so it returns false and sends the opening request,
    // which is the one answered next.
    EXPECT_FALSE(staff.ensure_data_requested());
    ASSERT_TRUE(answer(staff));
    // The first reply reveals the person's kind but is not shown: the page changes from profile to
    // staff and request number two goes out for it. Only the reply to that second request gives
    // the screen data.
    EXPECT_FALSE(staff.has_data());
    EXPECT_EQ(staff.get_page(), PERSON_SCREEN::staff_page);
    ASSERT_EQ(staff.sent.size(), 2u);
    EXPECT_EQ(staff.last_page(), PERSON_SCREEN::staff_page);
    ASSERT_TRUE(answer(staff));
    EXPECT_TRUE(staff.has_data());
    const std::vector<std::string> options = sub_option_texts(staff);
    // This must hold before front() is called, which is undefined on an empty vector.
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(options.front(), "Profile");
    EXPECT_EQ(std::find(options.begin(), options.end(), "Information"), options.end())
        << "a coach's information waits for his records";

    // A player who is no member of staff is moved from the staff profile to his own.
    READING_SCREEN player(a_player(), PERSON_SCREEN::staff_page, PERSON_SCREEN::default_panel);
    player.ensure_data_requested();
    ASSERT_TRUE(answer(player));
    EXPECT_EQ(player.get_page(), PERSON_SCREEN::profile_page);
    ASSERT_EQ(player.sent.size(), 2u);
    // Shown his staff page again without choosing it, the reply is taken as it is: one
    // correction per page chosen, so a person of neither kind cannot swing for ever.
    player.set_current_sub_option(PERSON_SCREEN::staff_page);
    // The page was set without going through a choice, so the refresh asks for the staff page as
    // it stands.
    player.request_refresh();
    ASSERT_TRUE(answer(player));
    // Three requests in all: the opening one, the correction to the playing profile and this
    // refresh. A second correction would have made a fourth.
    EXPECT_EQ(player.sent.size(), 3u);
    EXPECT_TRUE(player.has_data());
    EXPECT_EQ(player.get_page(), PERSON_SCREEN::staff_page);
}

TEST_F(PersonScreen, ACutReplyKeepsWhatIsShownAndWarns)
{
    // This screen first takes a whole reply, so there is something to lose when the cut ones
    // arrive. The other screen, fresh, has nothing and must still have nothing afterwards.
    READING_SCREEN screen(a_player(), PERSON_SCREEN::profile_page, PERSON_SCREEN::default_panel);
    screen.ensure_data_requested();
    QVOS_MSG request;
    fill_message(request, screen.sent.back());
    const auto replies = ask(request);
    ASSERT_EQ(replies.size(), 1u);
    QVOS_MSG whole;
    fill_message(whole, replies[0].body);
    screen.read_data(PERSON_SCREEN::data_reply, whole);
    ASSERT_TRUE(screen.has_data());
    // Two values are remembered for comparison: a plain number and the length of a list. A cut
    // reply read straight into the shown data could change either, for instance by leaving the
    // list half filled.
    const int16_t condition = screen.get_data().condition;
    const size_t linked = screen.get_data().linked.size();

    READING_SCREEN fresh(a_player(), PERSON_SCREEN::profile_page, PERSON_SCREEN::default_panel);
    // One cut loses just the last byte, so nearly everything reads well before the failure; the
    // other loses about half. For a reply of 101 bytes the parts would be 100 and 50 bytes long.
    for (size_t cut : {replies[0].body.size() - 1, replies[0].body.size() / 2}) {
        BYTES part(replies[0].body.begin(), replies[0].body.begin() + std::ptrdiff_t(cut));
        QVOS_MSG message;
        fill_message(message, part);
        EXPECT_FALSE(fresh.read_reply(message)) << cut;
        EXPECT_FALSE(fresh.has_data());
        // The failed read has moved the message's position, so it is rewound before the second
        // screen reads the same bytes. Without this the second screen would start in the middle.
        message.seek(0);
        screen.read_data(PERSON_SCREEN::data_reply, message);
        EXPECT_EQ(screen.get_data().condition, condition);
        EXPECT_EQ(screen.get_data().linked.size(), linked);
    }
    // SetUp cleared the reports, so this warning comes from the reads above. The count is a lower
    // bound because several cut replies were read.
    EXPECT_GE(count_captured_reports("cut short"), 1);
}

TEST_F(PersonScreen, TheTitleNamesTheSideAndTheSubtitleTheCaps)
{
    READING_SCREEN screen(a_player(), PERSON_SCREEN::profile_page, PERSON_SCREEN::default_panel);
    screen.ensure_data_requested();
    ASSERT_TRUE(answer(screen));
    ASSERT_TRUE(screen.has_data());
    // A reference into the screen's own data, so the squad numbers set below show in the next
    // make_title() without another reply.
    PERSON_SCREEN_DATA &data = screen.get_data();
    RAW_STRING name;
    a_player()->get_text(name, "long");
    // 255 stands for no squad number. The check looks for ". " because that is what separates a
    // number from the name, as in "7. ".
    data.squad_number = 255;
    EXPECT_EQ(text_of(screen.make_title().text).find(". "), std::string::npos) << "no number";
    EXPECT_NE(text_of(screen.make_title().text).find(text_of(name)), std::string::npos);
    data.squad_number = 7;
    // rfind with position 0 can match only at the start, so this tests that the title begins with
    // "7. " and not merely that it contains it.
    EXPECT_EQ(text_of(screen.make_title().text).rfind("7. ", 0), 0u);

    // Without a side (nothing received yet): the plain name in the default colours.
    READING_SCREEN alone(a_staff_member(), PERSON_SCREEN::staff_page, PERSON_SCREEN::default_panel);
    // This screen has sent no request and received no reply, so its title has no side's colours to
    // take.
    const SCREEN_TITLE title = alone.make_title();
    EXPECT_EQ(title.background.get_value(), 0xFFFFFFFFu);
    EXPECT_EQ(title.text_colour.get_value(), 0xFF002060u);

    // No caps gives an empty text even with 4 goals. Goals are left out at 0, and each word takes
    // its singular at 1 independently of the other, so 12 caps and 1 goal read " (12 caps/1
    // goal)".
    const struct
    {
        int32_t caps;
        int32_t goals;
        const char *text;
    } cases[] = {{0, 4, ""},
                 {1, 0, " (1 cap)"},
                 {1, 1, " (1 cap/1 goal)"},
                 {1, 3, " (1 cap/3 goals)"},
                 {12, 0, " (12 caps)"},
                 {12, 1, " (12 caps/1 goal)"},
                 {12, 5, " (12 caps/5 goals)"}};
    for (const auto &c : cases)
        EXPECT_EQ(text_of(PERSON_SCREEN::caps_text(c.caps, c.goals)), c.text) << c.caps << " " << c.goals;
}

TEST_F(PersonScreen, TheComparisonAnswersOnlyTheOwnManagerAndReadsBackItsRecords)
{
    const DATABASE &database = *get_database();
    PERSON *player = a_player();
    PERSON *staff = a_staff_member();
    // Writes the viewer first and the two compared persons after him. The order is what gives each
    // his part: the first compared person comes back as get_first() and the second as
    // get_second().
    const auto request = [&](const PERSON *viewer) {
        QVOS_MSG message;
        database.write_person_reference(viewer, message, 0);
        database.write_person_reference(player, message, 0);
        database.write_person_reference(staff, message, 0);
        return ask(message, PERSON_COMPARE_SCREEN::data_request, PERSON_COMPARE_SCREEN::screen_id);
    };
    // A refused request gets no reply at all, not an empty or an error one, so the list of replies
    // is what is checked.
    EXPECT_TRUE(request(staff).empty()) << "a viewer naming another";
    EXPECT_TRUE(request(nullptr).empty());
    const auto replies = request(ann());
    ASSERT_EQ(replies.size(), 1u);
    // Built without persons, so the two found after the read can only have come from the reply.
    PERSON_COMPARE_SCREEN screen(nullptr, nullptr);
    QVOS_MSG reply;
    fill_message(reply, replies[0].body);
    ASSERT_TRUE(screen.read_reply(reply));
    // The read must use up the whole reply. This also supports the loop below: with no spare bytes
    // at the end, even the loss of one byte has to be noticed.
    EXPECT_TRUE(reply.at_end());
    EXPECT_EQ(screen.get_first(), player);
    EXPECT_EQ(screen.get_second(), staff);
    EXPECT_EQ(screen.get_first_record().is_player, 1);
    EXPECT_EQ(screen.get_second_record().is_non_player, 1);
    // Cut anywhere, the reply is not taken.
    for (size_t cut = 0; cut < replies[0].body.size(); ++cut) {
        BYTES part(replies[0].body.begin(), replies[0].body.begin() + std::ptrdiff_t(cut));
        QVOS_MSG message;
        fill_message(message, part);
        PERSON_COMPARE_SCREEN fresh(nullptr, nullptr);
        fresh.read_data(PERSON_COMPARE_SCREEN::data_reply, message);
        EXPECT_FALSE(fresh.has_data()) << cut;
    }
}

namespace {

// Gives the display text for a code string that the compare screen returns untranslated, so that
// the tests can compare it with plain letters.
RAW_STRING translated_text(const char *text)
{
    RAW_STRING output;
    output.translate(text, 0);
    return output;
}

// Plays a menu choice: the item's id travels as a property of the event, and the same action code
// goes into both the event and the call. Returns whether the screen took the action.
bool act(GLOBAL_SCREEN &screen, uint32_t code, int32_t id)
{
    ACTION_EVENT event(code);
    event.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(id));
    return screen.handle_action(code, event);
}

} // namespace

TEST_F(PersonScreen, TheStatisticsPanelAndTheHistoryTablesShowTheScreensData)
{
    OFFSCREEN_WINDOW offscreen;
    scan_base_folders();
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
    // This screen is neither opened nor answered. Its data is filled in by hand and the builder
    // methods are called directly, so no request or reply plays a part here.
    READING_SCREEN screen(a_player(), PERSON_SCREEN::history_page, PERSON_SCREEN::default_panel);
    PERSON_SCREEN_DATA &data = screen.get_data();

    // A goalkeeper's columns: conceded and clean sheets where others have goals and
    // assists; forms outside 1-10 show as dashes.
    const uint8_t form[] = {0, 5, 11, 10, 1};
    // The five values cover both limits and a step beyond each: 0 and 11 fall outside, 1 and 10
    // are the last that count, and 5 lies between.
    std::copy(std::begin(form), std::end(form), data.form);
    // Flag value 1 is the goalkeeper's case and 0x40 that of another player. The expected headings
    // below are picked by the same value.
    for (uint16_t flags : {uint16_t(1), uint16_t(0x40)}) {
        data.positions.set_flags(flags);
        // A new holder for each round, so find_child cannot come upon the table of the round
        // before.
        GROUP_BOX holder;
        screen.build_statistics_panel(holder);
        auto *table = dynamic_cast<TABLE *>(holder.find_child(0x70737474u)); // 'pstt'
        ASSERT_NE(table, nullptr);
        RAW_STRING second;
        RAW_STRING third;
        // The expected headings are asked from PLAYER_STATS and not spelled out, so the test
        // checks which statistic a column shows and does not depend on its wording. Goalkeepers
        // get 3 and 27, others 2 and 6.
        PLAYER_STATS::get_stat_short_name(flags == 1 ? 3 : 2, second);
        PLAYER_STATS::get_stat_short_name(flags == 1 ? 27 : 6, third);
        EXPECT_EQ(text_at(table->get_cell(2, -1)), text_of(second)) << flags;
        EXPECT_EQ(text_at(table->get_cell(3, -1)), text_of(third)) << flags;
        TYPED_VALUE title;
        ASSERT_TRUE(holder.find_child(0x70736C74u)->get_property(panel_support::title_key, title)); // 'pslt'
        EXPECT_EQ(text_of(title.get_string()), "Statistics (Form: - 5 - 10 1)");
    }

    // Two seasons, the older in one year and the newer across two, newest first.
    for (int32_t i = 0; i < 2; ++i) {
        // Both entries carry the year 2002 and differ in the flag: the first is the season "2002",
        // the second "2002-03". Their first counters are 5 and 10, their second 0 and 2, and their
        // fees 250000 and -1.
        auto entry = std::make_unique<PS_STATS_HISTORY>();
        entry->two_year_season = uint8_t(i);
        entry->history.year = 2002;
        entry->history.team = side;
        entry->history.fee = i == 0 ? 250000 : -1;
        entry->history.stats[5].counters[0] = int16_t(5 + 5 * i);
        entry->history.stats[5].counters[1] = int16_t(2 * i);
        data.stats_history.push_back(std::move(entry));
    }
    auto injury = std::make_unique<INJURY_HISTORY>();
    const DATABASE_TABLE *injuries = get_database()->get_table(table_ids::injuries);
    ASSERT_GT(injuries->get_count(), 0);
    auto *kind = dynamic_cast<INJURY *>(injuries->get_record(0));
    // The record belongs to the database and not to this test, so its type is remembered, set to 0
    // for building the tables and put back after it.
    const int8_t kept_type = kind->type;
    kind->type = 0;
    // Refers to the injury at index 0, the record whose type was just changed. A cause is given as
    // well, so the empty cell expected later comes from the type and not from a missing cause.
    injury->injury = 0;
    injury->cause = 2;
    injury->injury_date = QV_SHORT_DATE(40, 2002);
    injury->days_out = 12;
    data.injury_history.push_back(std::move(injury));

    GROUP_BOX holder;
    auto *panel = dynamic_cast<CONTAINER *>(holder.create_child(PLAYER_HISTORY_PANEL::class_code, nullptr));
    ASSERT_NE(panel, nullptr);
    screen.build_history_tables(*panel);
    kind->type = kept_type;
    auto *seasons = dynamic_cast<TABLE *>(panel->find_child(0x70686361u)); // 'phca'
    ASSERT_NE(seasons, nullptr);
    // The entries were added oldest first and the table turns them round, so row 0 shows entry 1
    // and row 1 shows entry 0.
    EXPECT_EQ(cell_text(*seasons, 0, 0), "2002-03");
    EXPECT_EQ(cell_text(*seasons, 0, 1), "2002");
    RAW_STRING fee;
    // A fee appears one season later than the entry that holds it: the 250000 of entry 0 is shown
    // in row 0, beside the 2002-03 season. Row 1 has no earlier entry to take a fee from.
    data.stats_history[0]->history.get_fee_text(fee);
    EXPECT_EQ(cell_text(*seasons, 3, 0), text_of(fee)) << "the move that ended the season before";
    EXPECT_EQ(cell_text(*seasons, 3, 1), "") << "the first season has no move before it";
    // The total is worked out here by adding both seasons, which makes the first counter 5 + 10 =
    // 15. A season's cell is compared with text 29 and the total's with text 0, since the two are
    // worded differently.
    PLAYER_STATS sum;
    sum.add_counters(data.stats_history[0]->history.stats[5]);
    sum.add_counters(data.stats_history[1]->history.stats[5]);
    RAW_STRING apps;
    RAW_STRING total_apps;
    data.stats_history[1]->history.stats[5].get_text(29, apps);
    sum.get_text(0, total_apps);
    EXPECT_EQ(cell_text(*seasons, 4, 0), text_of(apps));
    EXPECT_EQ(cell_text(*seasons, 0, 3), "Total");
    EXPECT_EQ(cell_text(*seasons, 4, 3), text_of(total_apps)) << "the total row counts appearances alone";
    EXPECT_EQ(cell_text(*seasons, 0, 2), "(none)") << "a row left empty before the total";
    auto *healed = dynamic_cast<TABLE *>(panel->find_child(0x7068696Eu)); // 'phin'
    ASSERT_NE(healed, nullptr);
    EXPECT_EQ(cell_text(*healed, 3, 0), "") << "an injury of type 0 says nothing of how";
    // No career: its title goes, the others stay.
    EXPECT_EQ(panel->find_child(0x70686174u), nullptr); // 'phat'
    EXPECT_NE(panel->find_child(0x70686374u), nullptr); // 'phct'
}

TEST_F(PersonScreen, APersonLinkOpensTheScreenAndItsPagesSwitch)
{
    // The kernel carries the window's requests to the game's own screens and the replies back.
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    ASSERT_NE(game_window.kernel, nullptr);
    ASSERT_NE(game_window.server, nullptr);
    OFFSCREEN_WINDOW &offscreen = game_window.offscreen;
    // Requests and replies pass through the kernel while the window runs, so each step is followed
    // by a settle before its result is checked.
    const auto settle = [&] { game_window.settle(4); };
    settle();
    // A plain screen to start from, so that the person screen found later must have come from the
    // link. It is handed to goto_screen and not deleted here.
    auto *linking = new GLOBAL_SCREEN(0);
    SCREEN::get_current_screen()->goto_screen(linking);
    settle();

    // The manager's own player, from a person link.
    ACTION_EVENT link(GLOBAL_SCREEN::link_action);
    // The link carries the person's index in the persons table, not a pointer, under the key
    // 'pers'.
    link.set_value(0x70657273u, TYPED_VALUE::construct_long(a_player()->get_index())); // 'pers'
    linking->handle_action(GLOBAL_SCREEN::link_action, link);
    settle();
    auto *screen = dynamic_cast<PERSON_SCREEN *>(SCREEN::get_current_screen());
    // If the cast fails, the message prints 1 when the linking screen is still shown and 0 when
    // some other screen took its place.
    ASSERT_NE(screen, nullptr) << (SCREEN::get_current_screen() == linking);
    ASSERT_TRUE(screen->has_data());
    EXPECT_EQ(screen->get_page(), PERSON_SCREEN::profile_page);
    EXPECT_NE(find_of<PLAYER_PROFILE_PANEL>(screen), nullptr);
    EXPECT_NE(find_of<PLAYER_AVAILABILITY_PANEL>(screen), nullptr);
    EXPECT_NE(find_of<PLAYER_STATS_PANEL>(screen), nullptr);
    // His person actions under Actions.
    MENU_ITEM_SOURCE *actions = screen->get_actions_menu();
    ASSERT_NE(actions, nullptr);
    EXPECT_GT(actions->count_items(), 0);
    EXPECT_TRUE(write_png(png_folder(offscreen) / "person_profile.png", *offscreen.window));

    // "History" asks for page 4 and shows the history panel.
    const std::vector<std::string> options = sub_option_texts(*screen);
    // Makes sure the option is really offered, because the action below would send its page number
    // whether or not the menu had such an entry.
    ASSERT_NE(std::find(options.begin(), options.end(), "History"), options.end());
    act(*screen, GLOBAL_SCREEN::sub_option_action, int32_t(PERSON_SCREEN::history_page));
    settle();
    EXPECT_EQ(screen->get_page(), PERSON_SCREEN::history_page);
    EXPECT_NE(find_of<PLAYER_HISTORY_PANEL>(screen), nullptr);
    EXPECT_TRUE(write_png(png_folder(offscreen) / "person_history.png", *offscreen.window));

    // "Information" shows his information panel.
    act(*screen, GLOBAL_SCREEN::sub_option_action, int32_t(PERSON_SCREEN::information_page));
    settle();
    EXPECT_NE(find_of<PLAYER_INFORMATION_PANEL>(screen), nullptr);
    EXPECT_TRUE(write_png(png_folder(offscreen) / "person_information.png", *offscreen.window));

    // Once his release is pending the Actions menu stays empty.
    QVOS_MSG released;
    // The reply's code alone carries the news, so the message stays empty.
    screen->read_data(person_action_requests::release_reply, released);
    settle();
    EXPECT_TRUE(screen->is_free_transfer_pending());
    EXPECT_EQ(screen->get_actions_menu()->count_items(), 0);

    offscreen.close();
}

TEST(PersonCompareMarks, DifferencesTakeTheirColourFootAndPositionMarks)
{
    // Each row gives a difference with its two limits. A difference equal to the small limit still
    // counts as the same (3 with 3 and 13), 11 lies between them and is better, and 9 passes the
    // large limit of 8 and is much better. Negative differences mirror this with the worse keys.
    const struct
    {
        int32_t difference;
        int32_t small;
        int32_t large;
        uint32_t key;
    } colours[] = {
        {9, 0, 8, PERSON_COMPARE_SCREEN::much_better_key}, {1, 0, 8, PERSON_COMPARE_SCREEN::better_key},
        {0, 0, 8, PERSON_COMPARE_SCREEN::same_key},        {-2, 0, 7, PERSON_COMPARE_SCREEN::worse_key},
        {-8, 0, 7, PERSON_COMPARE_SCREEN::much_worse_key}, {11, 3, 13, PERSON_COMPARE_SCREEN::better_key},
        {3, 3, 13, PERSON_COMPARE_SCREEN::same_key},
    };
    for (const auto &c : colours)
        EXPECT_EQ(PERSON_COMPARE_SCREEN::difference_key(c.difference, c.small, c.large), c.key) << c.difference;
    // The gap between the feet does not decide by itself: 20 and 14 give "LR", while 16 and 10,
    // also 6 apart, give "L". A weaker foot of 10 leaves the plain letter, and 7 or 5 adds the
    // "O".
    const struct
    {
        int32_t left;
        int32_t right;
        const char *code;
    } feet[] = {{20, 14, "LR"}, {10, 20, "R"}, {5, 20, "RO"}, {16, 10, "L"}, {18, 7, "LO"}};
    for (const auto &c : feet)
        EXPECT_EQ(text_of(translated_text(PERSON_COMPARE_SCREEN::foot_code(c.left, c.right))), c.code) << c.left;
    // The mark follows the size of the difference and not its sign, so -18 has four stars between
    // the three of 11 and the five of 19. Neighbouring values such as 3 and 4, or 10 and 11, pin
    // where the marks change.
    const struct
    {
        int32_t difference;
        const char *mark;
    } marks[] = {{3, "="}, {-4, "*"}, {10, "**"}, {11, "***"}, {-18, "****"}, {19, "*****"}};
    // position_mark gives a C string, so the characters are compared here; a plain equality check
    // would compare the pointers.
    for (const auto &c : marks)
        EXPECT_STREQ(PERSON_COMPARE_SCREEN::position_mark(c.difference), c.mark) << c.difference;
}

TEST_F(PersonScreen, CompareWithSetsTwoPlayersSideBySide)
{
    // The kernel carries the window's requests to the game's own screens and the replies back.
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    ASSERT_NE(game_window.kernel, nullptr);
    ASSERT_NE(game_window.server, nullptr);
    OFFSCREEN_WINDOW &offscreen = game_window.offscreen;
    const auto settle = [&] { game_window.settle(4); };
    settle();
    auto *linking = new GLOBAL_SCREEN(0);
    SCREEN::get_current_screen()->goto_screen(linking);
    settle();
    // Two players seen, the second's screen shown.
    std::vector<PERSON *> players;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // Takes the first two persons who play and are not staff as well, since staff among them would
    // turn this into the mixed comparison tested at the end.
    for (int32_t i = 0; i < persons->get_count() && players.size() < 2; ++i)
        if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
            PERSON::as_actual_player(person) && !person->is_non_player())
            players.push_back(person);
    ASSERT_EQ(players.size(), 2u);
    for (PERSON *seen : players) {
        ACTION_EVENT link(GLOBAL_SCREEN::link_action);
        link.set_value(0x70657273u, TYPED_VALUE::construct_long(seen->get_index())); // 'pers'
        // The current screen is looked up for each link: the first link is followed from the plain
        // screen, the second from the first player's own screen.
        SCREEN *current = SCREEN::get_current_screen();
        ASSERT_NE(dynamic_cast<GLOBAL_SCREEN *>(current), nullptr);
        static_cast<GLOBAL_SCREEN *>(current)->handle_action(GLOBAL_SCREEN::link_action, link);
        settle();
    }
    auto *shown = dynamic_cast<PERSON_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->get_person(), players[1]);
    // His actions compare him with the player seen before.
    ACTION_EVENT compare(0x7065636Fu); // 'peco'
    // The event names the other player by his index. The person on the screen becomes the first of
    // the comparison and the one named the second, so the order of the visits is reversed here.
    compare.set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_long(players[0]->get_index()));
    shown->handle_action(0x7065636Fu, compare);
    settle();
    auto *screen = dynamic_cast<PERSON_COMPARE_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->has_data());
    EXPECT_EQ(screen->get_first(), players[1]);
    EXPECT_EQ(screen->get_second(), players[0]);
    auto *attributes = dynamic_cast<TABLE *>(screen->find_child(PERSON_COMPARE_SCREEN::attributes_id));
    auto *positions = dynamic_cast<TABLE *>(screen->find_child(PERSON_COMPARE_SCREEN::positions_id));
    ASSERT_NE(attributes, nullptr);
    ASSERT_NE(positions, nullptr);
    // Labels in columns 0 and 4 have their values in the column after them, which is why the later
    // checks read columns 1 and 5.
    EXPECT_EQ(cell_text(*attributes, 0, 0), "Aerial Ability");
    EXPECT_EQ(cell_text(*attributes, 4, 17), "Preferred Foot");
    EXPECT_EQ(cell_text(*positions, 4, 0), "Attacker");
    // Both were seen lately: the popup offers the other one, ticked.
    auto *popup = dynamic_cast<POPUP_BUTTON *>(screen->find_child(PERSON_COMPARE_SCREEN::compare_with_id));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(screen->get_candidates().empty());
    EXPECT_TRUE(write_png(png_folder(offscreen) / "person_compare.png", *offscreen.window));

    // Equal appearances but two fewer substitute ones, a hidden attribute, and ratings
    // of 15 and 4, as the reply gives them.
    PCS_PERSON one = screen->get_first_record();
    PCS_PERSON two = screen->get_second_record();
    // Equal appearances give 0 and the substitute ones 1 - 3 = -2, so the cell reads "0 (-2)".
    one.appearances = two.appearances = 10;
    one.sub_appearances = 1;
    two.sub_appearances = 3;
    one.attributes[3] = PCS_PERSON::hidden;
    // 15 - 4 = 11, which position_mark shows as three stars.
    one.position_ratings[0] = 15;
    two.position_ratings[0] = 4;
    // 20 and 14 give "LR" for the first player. The second has only his left foot set, to 10, and
    // his right foot as the game made it has to be clearly stronger for the expected "R".
    one.left_foot = 20;
    one.right_foot = 14;
    two.left_foot = 10;
    QVOS_MSG reply;
    one.pack(reply);
    two.pack(reply);
    // A short follows the two records in the reply. Rewinding afterwards lets the screen read from
    // the first record and not from the end.
    reply.write_short(0);
    reply.seek(0);
    screen->read_data(PERSON_COMPARE_SCREEN::data_reply, reply);
    settle();
    // The tables are looked up again after the reply, as pointers taken before it may belong to
    // widgets that were replaced.
    attributes = dynamic_cast<TABLE *>(screen->find_child(PERSON_COMPARE_SCREEN::attributes_id));
    positions = dynamic_cast<TABLE *>(screen->find_child(PERSON_COMPARE_SCREEN::positions_id));
    ASSERT_NE(attributes, nullptr);
    ASSERT_NE(positions, nullptr);
    EXPECT_EQ(cell_text(*attributes, 1, 3), "n/a");
    EXPECT_EQ(cell_text(*attributes, 5, 12), "0 (-2)");
    TYPED_VALUE colour;
    ASSERT_TRUE(attributes->get_cell(5, 12)->get_property(panel_support::colour_key, colour));
    EXPECT_EQ(colour.get_colour().get_value(), 0xFFFFD000u) << "'cnen'";
    EXPECT_EQ(cell_text(*positions, 1, 0), "***");
    ASSERT_TRUE(positions->get_cell(1, 0)->get_property(panel_support::colour_key, colour));
    EXPECT_EQ(colour.get_colour().get_value(), 0xFF00C800u) << "'cpon'";
    EXPECT_EQ(cell_text(*attributes, 5, 17), "LR ~ R");

    // A player against a member of staff: no tables, no sub-options.
    one.person = a_staff_member();
    one.is_player = 0;
    one.is_non_player = 1;
    QVOS_MSG mixed;
    one.pack(mixed);
    two.pack(mixed);
    mixed.write_short(0);
    mixed.seek(0);
    screen->read_data(PERSON_COMPARE_SCREEN::data_reply, mixed);
    settle();
    TYPED_VALUE subtitle;
    ASSERT_TRUE(screen->get_property(GLOBAL_SCREEN::subtitle_key, subtitle));
    EXPECT_EQ(text_of(subtitle.get_string()), "Non-Player Comparison");
    attributes = dynamic_cast<TABLE *>(screen->find_child(PERSON_COMPARE_SCREEN::attributes_id));
    ASSERT_NE(attributes, nullptr);
    // The table widget itself is still found; it is its data rows that are gone.
    EXPECT_EQ(attributes->count_data_rows(), 0);
    MENU_ITEM_SOURCE *menu = screen->get_sub_options_menu();
    // A missing menu and an empty one both mean that no sub-options are offered.
    EXPECT_TRUE(!menu || menu->count_items() == 0);
    EXPECT_TRUE(write_png(png_folder(offscreen) / "person_compare_mixed.png", *offscreen.window));

    offscreen.close();
}

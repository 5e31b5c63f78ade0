// The person search filters dialog over a game the headless driver made of the tiny world,
// shown in a window on SDL's offscreen driver: the groups each search kind shows, the
// controls filled from criteria and read back, the context the dialog is measured from,
// the filter files, and a whole round of clicks and keys that a test screen, standing in
// for the person search screen, answers as that screen would.
#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "report_capture.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_search.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "foundation/data_stream.h"
#include "foundation/file_stream.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/dialogs/search_filters_dialog.h"
#include "game_screens/global_screen.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/basic_button.h"
#include "widgets/boxes.h"
#include "widgets/check_box.h"
#include "widgets/event.h"
#include "widgets/file_select_dialog.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace so = search_options;

namespace {

// The shift is done in 64 bits because the options used below reach bit 53 and would be lost in a
// 32-bit one. n must stay within 0 to 63. For example option(47) is the bit that ticks "cpsw".
constexpr uint64_t option(int32_t n)
{
    return uint64_t(1) << n;
}
// Seven bits, 46 to 52, one for each main position from "cpgk" at 46 to "cpfo" at 52. The tests
// mask with this together with position_any, so that a stray or missing position bit shows while
// unrelated options are left out of the comparison.
constexpr uint64_t main_positions = 0x7Full << 46;

constexpr uint32_t file_key = code("file");
constexpr uint32_t linked_key = SEARCH_FILTERS_DIALOG::linked_key;

// The stand-in for the person search screen: it keeps the criteria OK hands it, and answers
// a file dialog's choice through the dialog that opened it.
class FILTER_SCREEN : public SCREEN
{
public:
    FILTER_SCREEN() : SCREEN(36) {}

    // Every action is recorded before it is looked at and every one is answered with true. A test
    // can therefore tell an action that the dialog dealt with itself, which leaves no entry here,
    // from one that rose as far as the screen.
    bool handle_action(uint32_t action, EVENT &event) override
    {
        actions.push_back(action);
        if (action == SEARCH_FILTERS_DIALOG::ok_action) {
            // Both pointers are kept so that a test can compare their addresses with the dialog it
            // opened. The screen reads through the dialog pointer during this call and not later.
            ok_sfdl = static_cast<WIDGET *>(event.get_value(SEARCH_FILTERS_DIALOG::dialog_key).get_pointer());
            ok_dlog = static_cast<WIDGET *>(event.get_value(DIALOG::dialog_key).get_pointer());
            // The criteria are copied while the action is being handled, so a test can read them
            // after the dialog has closed. If the pointer is not a filters dialog, the criteria
            // from an earlier OK stay as they were.
            if (auto *dialog = dynamic_cast<SEARCH_FILTERS_DIALOG *>(ok_sfdl))
                criteria.copy_from(dialog->get_criteria());
            return true;
        }
        if (action == SEARCH_FILTERS_DIALOG::save_chosen_action ||
            action == SEARCH_FILTERS_DIALOG::load_chosen_action) {
            // Here the event's dialog is the file dialog, not the filters dialog. The filters
            // dialog is reached in a second step, through the property the file dialog carries
            // under SEARCH_FILTERS_DIALOG::dialog_key.
            auto *chooser = static_cast<WIDGET *>(event.get_value(DIALOG::dialog_key).get_pointer());
            TYPED_VALUE owner;
            // The result is null when there is no file dialog, when it carries no owner, or when
            // the owner is of another type. All three count as a failed answer below.
            auto *dialog =
                chooser && chooser->get_property(SEARCH_FILTERS_DIALOG::dialog_key, owner)
                    ? dynamic_cast<SEARCH_FILTERS_DIALOG *>(static_cast<WIDGET *>(owner.get_pointer()))
                    : nullptr;
            // One answer is added for each save or load, in the order they came, so a save
            // followed by a load that both work reads as {true, true}. Without a dialog the &&
            // stops before either call and records false.
            file_answers.push_back(dialog && (action == SEARCH_FILTERS_DIALOG::save_chosen_action
                                                  ? dialog->save_filter_file(event)
                                                  : dialog->load_filter_file(event)));
            return true;
        }
        return true;
    }

    std::vector<uint32_t> actions;
    std::vector<bool> file_answers;
    WIDGET *ok_sfdl = nullptr;
    WIDGET *ok_dlog = nullptr;
    // Holds what the last OK handed over. Until then it is as constructed, which the cancel test
    // relies on when it compares it with the defaults.
    PERSON_SEARCH_CRITERIA criteria;
};

std::string text_of_widget(WIDGET *widget, uint32_t key = WIDGET::text_key)
{
    // A missing widget or property gives "(none)" and not a crash, so a comparison on it fails
    // with a readable message.
    TYPED_VALUE value;
    RAW_STRING out;
    if (!widget || !widget->get_property(key, value))
        return "(none)";
    out.assign_value(value);
    return text_of(out);
}

// The four-character id of its text.
uint32_t id_of(const char *text)
{
    // The first character ends up in the highest byte: "cpna" gives 0x63706E61. It is the run-time
    // partner of code() for ids that come from a list in a loop. The text must have at least four
    // characters, since four are read without looking for its end.
    uint32_t id = 0;
    for (int i = 0; i < 4; ++i)
        id = (id << 8) | uint8_t(text[i]);
    return id;
}

// False means that the box is off, but also that there is no such child or that it has no selected
// property, so the id has to be spelled right for a false to mean anything.
bool is_on(SEARCH_FILTERS_DIALOG &dialog, const char *id)
{
    TYPED_VALUE value;
    return dialog.get_child_property(id_of(id), CHECK_BOX::selected_key, value) && value.get_bool();
}

// Sets the box's property directly, where click_box posts a click to the box. The array parameter
// accepts four letters and their terminator, so a literal of another length does not compile.
void set_on(SEARCH_FILTERS_DIALOG &dialog, const char (&id)[5], bool on)
{
    dialog.set_child_property(code(id), CHECK_BOX::selected_key, TYPED_VALUE::construct_bool(on));
}

POPUP_BUTTON *popup(SEARCH_FILTERS_DIALOG &dialog, const char (&id)[5])
{
    return dynamic_cast<POPUP_BUTTON *>(dialog.find_child(code(id)));
}

// The item of the popup with the id, looked for in its submenus too.
MENU_ITEM *item_of(POPUP_BUTTON *button, uint32_t id)
{
    // A null button gives a null item, so the result of popup() can be passed straight in. Where
    // two submenus hold the same id, one item comes back: in the last test id 2 under "ppba" finds
    // the nation Brenn and not the region.
    MENU_ITEM_REF items;
    if (button)
        button->get_menu_source(items);
    return items ? items->find_item_by_id(id, true) : nullptr;
}

std::vector<uint8_t> bytes_of(const PERSON_SEARCH_CRITERIA &criteria)
{
    // Comparing the written form covers everything that write() puts out, beyond the option bits
    // alone. The stream stands at its end after writing, so it has to be taken back to 0 before it
    // is read.
    QVOS_MSG out;
    criteria.write(out);
    out.seek(0);
    std::vector<uint8_t> bytes;
    for (uint8_t c = 0; !out.at_end() && out.read_char(c);)
        bytes.push_back(c);
    return bytes;
}

std::vector<uint8_t> file_bytes(const fs::path &path)
{
    // A file that cannot be opened gives an empty vector, which then differs from any saved filter
    // it is compared with.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// An answer of a file dialog as it reaches the screen.
ACTION_EVENT chosen(uint32_t action, const FOLDER &folder, const char *name)
{
    // The folder and the name travel under the keys 'sfol' and 'sfil'. The name goes without its
    // type: saving under "plain" makes plain.sff.
    ACTION_EVENT event(action);
    event.set_value(code("sfol"), TYPED_VALUE::construct_folder(folder));
    event.set_value(code("sfil"), TYPED_VALUE::construct_string(RAW_STRING(name)));
    return event;
}

// The action as the dialog's button sends it: rising from the button to the dialog.
void press_button(OFFSCREEN_WINDOW &offscreen, SEARCH_FILTERS_DIALOG &dialog, uint32_t button,
                  uint32_t action)
{
    // The event is posted at the button itself, so no coordinates are involved; the click helper
    // in the whole-round test covers the mouse. A failed ASSERT leaves this helper but not the
    // test that called it.
    ACTION_EVENT event(action);
    WIDGET *pressed = dialog.find_child(button);
    ASSERT_NE(pressed, nullptr);
    pressed->post_event(event);
    offscreen.step();
}

// The game is made once for the suite, while the window, the screen and the folder of filters are
// made anew for each test. What a test changes in the world is still there for the next one, so a
// change that could disturb others has to be put back.
class SearchFilters : public testing::Test
{
protected:
    // a_side is handed over as a function because the team can be looked for only once the driver
    // has a world. The outcome is kept in made, and SetUp then fails every test with the driver's
    // own reason when it is false.
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, a_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        scan_base_folders();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
        // This looks for the manager by the team in side, so it depends on the suite set-up having
        // filled that in.
        human = the_human();
        ASSERT_NE(human, nullptr);
        screen = new FILTER_SCREEN;
        offscreen.open(screen, 1024, 768);
        ASSERT_NE(offscreen.window, nullptr);
        offscreen.step();
        // A folder of the data folder, where filters may be kept, for this test alone.
        filters =
            fs::path(FOLDER(FOLDER::data_folder).get_path()) / ("filters_test_" + std::to_string(::getpid()));
        // The process id in the name keeps two runs of the tests at the same time out of each
        // other's folder.
        fs::create_directories(filters);
        // filters and filters_folder must name the same directory: the first is what the tests
        // inspect through the file system, the second is what the dialog and FILE_STREAM are
        // given.
        ASSERT_TRUE(filters_folder.set_standard(FOLDER::data_folder));
        ASSERT_TRUE(filters_folder.enter_subfolder(filters.filename().string().c_str()));
    }
    void TearDown() override
    {
        // TearDown runs even when an ASSERT ended SetUp early, and then the folder may not exist.
        // The overload with an error code lets the removal fail without throwing.
        std::error_code ignored;
        fs::remove_all(filters, ignored);
    }

    // A first team with players of a club of the running competition, which a new manager
    // may take.
    static TEAM *a_side()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        ACTUAL_COMP *running = nullptr;
        // Takes the first active competition in record order; the condition on running ends the
        // loop as soon as one is found. Records of other competition types fail the cast and are
        // passed over.
        for (int32_t i = 0; i < comps->get_count() && !running; ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                running = comp;
        if (!running)
            return nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // The order of these checks matters, since the club is known to exist before its first
            // team is asked for. The nation is compared only if the competition has one, so a
            // competition without a nation accepts a team from anywhere.
            if (!team || team->is_national() || !team->get_club() ||
                team->get_club()->get_first_team() != team || team->get_players().get_count() < 1 ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // The division is set before can_take_team is asked, so the answer is about the team
            // as a member of the running competition.
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                return team;
        }
        return nullptr;
    }
    static HUMAN_NON_PLAYER *the_human()
    {
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (auto *found = dynamic_cast<HUMAN_NON_PLAYER *>(persons->get_record(i));
                found && found->get_club_team() == side)
                return found;
        return nullptr;
    }

    SEARCH_FILTER_CONTEXT context(uint8_t kind) const
    {
        // The context is measured through a real search of the given kind made for the manager, so
        // its nation and club come from the manager's side. The search itself ends with this
        // function.
        PERSON_SEARCH search(kind, human);
        SEARCH_FILTER_CONTEXT made_context;
        made_context.setup(human, search);
        return made_context;
    }
    SEARCH_FILTERS_DIALOG *open(const PERSON_SEARCH_CRITERIA &criteria, uint8_t kind, int32_t suitability = 1)
    {
        // The suitability is 1 unless a test says otherwise, because 0 means no value and would
        // disable the "cpaf" box. The action passed here is the one by which FILTER_SCREEN
        // recognises OK.
        SEARCH_FILTERS_DIALOG *dialog = open_search_filters_dialog(criteria, context(kind), suitability,
                                                                   SEARCH_FILTERS_DIALOG::ok_action);
        offscreen.step();
        return dialog;
    }
    void press(SEARCH_FILTERS_DIALOG &dialog, uint32_t button, uint32_t action)
    {
        press_button(offscreen, dialog, button, action);
    }
    void ok(SEARCH_FILTERS_DIALOG &dialog) { press(dialog, DIALOG::ok_id, SEARCH_FILTERS_DIALOG::ok_action); }
    // A click on the check box, as the toolkit gives it.
    void click_box(SEARCH_FILTERS_DIALOG &dialog, const char (&id)[5])
    {
        // The click goes through the box's own handling, and with it the linked control is enabled
        // or disabled. Tests about that link therefore use this and not set_on.
        EVENT click(EVENT::click_type, 0);
        WIDGET *box = dialog.find_child(code(id));
        ASSERT_NE(box, nullptr) << id;
        box->post_event(click);
    }

    // These four belong to the suite and outlive the single tests; the members after them are made
    // for one test.
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    HUMAN_NON_PLAYER *human = nullptr;
    OFFSCREEN_WINDOW offscreen;
    FILTER_SCREEN *screen = nullptr;
    fs::path filters;
    FOLDER filters_folder;
};

std::unique_ptr<TINY_WORLD> SearchFilters::world;
std::unique_ptr<HEADLESS_GAME> SearchFilters::driver;
bool SearchFilters::made = false;
TEAM *SearchFilters::side = nullptr;

} // namespace

// ---- The dialog.

TEST_F(SearchFilters, EachKindShowsItsOwnGroupsUnderItsTitle)
{
    // Kind 2 is the one staff search. The others share the player groups and the taller dialog,
    // and differ here in their titles.
    const struct
    {
        uint8_t kind;
        bool staff;
        const char *title;
    } cases[] = {
        {0, false, "Filters for Short List"},  {1, false, "Filters for Player Search"},
        {2, true, "Filters for Staff Search"}, {3, false, "Filters for Scout Search"},
        {4, false, "Filters for Draft"},
    };
    for (const auto &c : cases) {
        SEARCH_FILTERS_DIALOG *dialog = open(PERSON_SEARCH_CRITERIA(), c.kind);
        ASSERT_NE(dialog, nullptr) << int(c.kind);
        EXPECT_EQ(dialog->get_height(), c.staff ? 400 : 600) << int(c.kind);
        EXPECT_EQ(dialog->get_width(), 750);
        EXPECT_EQ(text_of_widget(dialog, code("titl")), c.title);
        // The player groups and the staff groups exclude one another, so for every kind both pairs
        // are checked, one for being shown and the other for being hidden.
        for (const char *id : {"sfpg", "sfpa"})
            EXPECT_EQ(dialog->find_child(id_of(id))->is_shown(), !c.staff) << int(c.kind) << id;
        for (const char *id : {"sfng", "sfna"})
            EXPECT_EQ(dialog->find_child(id_of(id))->is_shown(), c.staff) << int(c.kind) << id;
        // Pictures are written only when the environment variable names a folder; they are for
        // looking at and no check depends on them.
        if (const char *pictures = std::getenv("BW4_TEST_PICTURES"))
            write_png(fs::path(pictures) / ("search_filters_kind_" + std::to_string(c.kind) + ".png"),
                      *offscreen.window);
        auto *opened = dynamic_cast<COLLAPSABLE_BOX *>(dialog->find_child(code(c.staff ? "sfng" : "sfpg")));
        ASSERT_NE(opened, nullptr);
        EXPECT_FALSE(opened->is_collapsed());
        dialog->cancel();
        offscreen.step();
    }
}

TEST_F(SearchFilters, ResetThenOkGivesTheDefaultsAndTheScreenReachesTheDialogThroughTheAction)
{
    PERSON_SEARCH_CRITERIA narrowed;
    // The criteria are narrowed in every sort of field: options, an age, the text, an attribute
    // range and a skill range. Setting an age or a range does not set its option bit, which is why
    // set_criterion is called as well.
    narrowed.set_criterion(so::age_range, nullptr);
    narrowed.age_min = 20;
    narrowed.set_criterion(option(46), nullptr);
    narrowed.set_criterion(option(40), nullptr);
    narrowed.text = "Lee";
    narrowed.set_criterion(option(30), nullptr);
    narrowed.attribute_min[3] = 12;
    narrowed.skill_max[1] = 8;
    // Kind 4, the draft, is left out because its controls are not filled on opening or on reset;
    // it has a test of its own below.
    for (uint8_t kind : {0, 1, 2, 3}) {
        SEARCH_FILTERS_DIALOG *dialog = open(narrowed, kind);
        ASSERT_NE(dialog, nullptr);
        press(*dialog, code("sfrc"), SEARCH_FILTERS_DIALOG::reset_action);
        ASSERT_EQ(screen->actions.size(), 0u) << "reset stays in the dialog";
        ok(*dialog);
        ASSERT_EQ(screen->actions.size(), 1u) << int(kind);
        EXPECT_EQ(screen->criteria.criteria, so::defaults) << int(kind);
        // The comparison above would still hold if so::defaults itself changed, so its value is
        // pinned here in two halves. The upper half, 2108074, is 0x202AAA: bit 33 is set, which is
        // the ignored state of the suits box, and none of the position bits 46 to 52 is.
        EXPECT_EQ(uint32_t(screen->criteria.criteria), 2720335106u);
        EXPECT_EQ(uint32_t(screen->criteria.criteria >> 32), 2108074u);
        EXPECT_EQ(screen->ok_sfdl, dialog) << "'sfdl' is the dialog";
        EXPECT_EQ(screen->ok_dlog, dialog) << "'dlog' is the dialog";
        // The screen is the same for all four kinds, so its list is emptied for the next round to
        // find no action after reset and exactly one after OK.
        screen->actions.clear();
        offscreen.step();
    }
}

TEST_F(SearchFilters, CancelLeavesTheCallersCriteriaAsTheyWere)
{
    PERSON_SEARCH_CRITERIA mine;
    mine.set_criterion(option(47), nullptr);
    // The bytes are taken before the dialog opens, so that the whole of the criteria can be
    // compared afterwards and not just the options.
    const std::vector<uint8_t> before = bytes_of(mine);
    SEARCH_FILTERS_DIALOG *dialog = open(mine, 1);
    ASSERT_NE(dialog, nullptr);
    // One box is switched on and one that the criteria had ticked is switched off, so a dialog
    // that wrote into the caller's object would be noticed in either direction.
    set_on(*dialog, "cpin", true);
    set_on(*dialog, "cpsw", false);
    press(*dialog, DIALOG::cancel_id, DIALOG::cancel_id);
    ASSERT_EQ(screen->actions, std::vector<uint32_t>{DIALOG::cancel_id});
    EXPECT_EQ(bytes_of(mine), before);
    EXPECT_EQ(screen->criteria.criteria, so::defaults) << "nothing was handed over";
}

TEST_F(SearchFilters, TheDraftKeepsTheLayoutsStatesYetOkReadsThePlayerControls)
{
    PERSON_SEARCH_CRITERIA narrowed;
    narrowed.set_criterion(option(46), nullptr);
    narrowed.set_criterion(option(32), nullptr);
    SEARCH_FILTERS_DIALOG *dialog = open(narrowed, 4);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(is_on(*dialog, "cppo")) << "no fill on opening";
    EXPECT_FALSE(is_on(*dialog, "cpin"));
    MENU_ITEM_REF nationalities;
    popup(*dialog, "ppna")->get_menu_source(nationalities);
    // The -1 tells a popup without any menu apart from one whose menu is empty; the test wants the
    // second.
    EXPECT_EQ(nationalities ? nationalities->count_items() : -1, 0) << "the layout's empty popup";
    auto *grid = dynamic_cast<TABLE *>(dialog->find_child(SEARCH_FILTERS_DIALOG::player_grid_id));
    ASSERT_NE(grid, nullptr);
    // Cells are addressed by column and then row, and column 1 holds the first range of a built
    // grid. A null cell there shows that the fill did not run.
    EXPECT_EQ(grid->get_cell(1, 0), nullptr) << "no grid built";
    press(*dialog, code("sfrc"), SEARCH_FILTERS_DIALOG::reset_action);
    // Reset does its work on the criteria in the draft too; it is the filling of the controls that
    // does not happen.
    EXPECT_EQ(dialog->get_criteria().criteria, so::defaults);
    EXPECT_EQ(grid->get_cell(1, 0), nullptr) << "no fill on reset";

    set_on(*dialog, "cppo", true);
    set_on(*dialog, "cpfo", true);
    ok(*dialog);
    ASSERT_EQ(screen->actions.size(), 1u);
    // The draft reads its controls on OK although it did not fill them. With "cppo" and "cpfo"
    // ticked, bit 52 must be the one position left, and position_any must have gone.
    EXPECT_EQ(screen->criteria.criteria & (main_positions | so::position_any), option(52));
    EXPECT_TRUE(screen->criteria.criteria & so::attributes_any) << "a grid never built ignores the ranges";
}

// ---- The controls.

TEST_F(SearchFilters, DefaultCriteriaFillEveryBoxOffEveryPopupAnyAndTheGridFullAndReadBackAsTheDefaults)
{
    SEARCH_FILTERS_DIALOG *dialog = open(PERSON_SEARCH_CRITERIA(), 1);
    ASSERT_NE(dialog, nullptr);
    for (const char *id :
         {"cpna", "cpla", "cpba", "cpva", "cpst", "cpco", "cptx", "cpag", "cppo", "cpgk", "cpsw", "cpde",
          "cpdm", "cpmi", "cpam", "cpfo", "cpsi", "cpsl", "cpsc", "cpsr", "cpin", "cpso", "cpis", "cpaf"})
        EXPECT_FALSE(is_on(*dialog, id)) << id;
    for (const char *id : {"ppna", "ppla", "ppba", "pvmi", "pvma", "ppst", "ppco"})
        EXPECT_EQ(text_of_widget(dialog->find_child(id_of(id))), "Any") << id;
    // These are the popups, groups and edit boxes that follow a box. With every box off they must
    // all be disabled.
    for (const char *id : {"ppna", "ppba", "pvgp", "agpg", "popg", "sigp", "ppst", "ppco", "eptx"})
        EXPECT_FALSE(dialog->find_child(id_of(id))->is_enabled()) << id << ": its box is off";

    // The grid: attribute 0 alone on the left of row 0, 1 right and 2 left of row 1, 41
    // right of row 21; every range 1 to 20.
    auto *grid = dynamic_cast<TABLE *>(dialog->find_child(SEARCH_FILTERS_DIALOG::player_grid_id));
    ASSERT_NE(grid, nullptr);
    // The expected names come from the program's own naming function, so the test is about where a
    // name stands and not about its wording.
    const auto name = [](int32_t attribute) {
        RAW_STRING out;
        player_attribute_name(attribute, out, 2);
        return text_of(out);
    };
    EXPECT_EQ(text_of_widget(grid->get_cell(0, 0)), name(0));
    EXPECT_EQ(grid->get_cell(2, 0), nullptr);
    EXPECT_EQ(text_of_widget(grid->get_cell(2, 1)), name(1));
    EXPECT_EQ(text_of_widget(grid->get_cell(0, 1)), name(2));
    EXPECT_EQ(text_of_widget(grid->get_cell(2, 21)), name(41));
    // For attributes up to 41, the left of row r holds attribute 2r and the right, from row 1 on,
    // holds 2r - 1. So 40 stands on the left of row 20 and 41 on the right of row 21, which makes
    // 22 rows, numbered 0 to 21, with the left of the last one empty.
    EXPECT_EQ(grid->count_data_rows(), 22);
    // Names are in columns 0 and 2 and their ranges in columns 1 and 3. Cells without a range fail
    // the cast and are not counted, so the total must come to the number of attributes: 21 on the
    // left and 21 on the right.
    int32_t ranges = 0;
    for (int32_t row = 0; row < 22; ++row)
        for (int32_t column : {1, 3})
            if (auto *range = dynamic_cast<CONTAINER *>(grid->get_cell(column, row))) {
                ++ranges;
                EXPECT_EQ(text_of_widget(range->find_child(SEARCH_FILTERS_DIALOG::range_minimum_id)), "1");
                EXPECT_EQ(text_of_widget(range->find_child(SEARCH_FILTERS_DIALOG::range_maximum_id)), "20");
            }
    EXPECT_EQ(ranges, 42);
    ok(*dialog);
    ASSERT_EQ(screen->actions.size(), 1u);
    EXPECT_EQ(screen->criteria.criteria, so::defaults);

    // The staff grid begins in its heading row.
    SEARCH_FILTERS_DIALOG *staff = open(PERSON_SEARCH_CRITERIA(), 2);
    ASSERT_NE(staff, nullptr);
    auto *staff_grid = dynamic_cast<TABLE *>(staff->find_child(SEARCH_FILTERS_DIALOG::staff_grid_id));
    ASSERT_NE(staff_grid, nullptr);
    RAW_STRING first_skill;
    NON_PLAYING_DATA::staff_attribute_name(0, first_skill, 2);
    // Row -1 is the heading row. The staff grid thus lies one row higher than the player grid:
    // skill 1 is on the right of row 0, where attribute 1 is on the right of row 1.
    EXPECT_EQ(text_of_widget(staff_grid->get_cell(0, -1)), text_of(first_skill));
    RAW_STRING second_skill;
    NON_PLAYING_DATA::staff_attribute_name(1, second_skill, 2);
    EXPECT_EQ(text_of_widget(staff_grid->get_cell(2, 0)), text_of(second_skill));
    ok(*staff);
    EXPECT_EQ(screen->criteria.criteria, so::defaults);
}

TEST_F(SearchFilters, ThePositionsTickedAreExactlyThoseReadBackAndNoneIsAny)
{
    PERSON_SEARCH_CRITERIA two;
    // Bits 47 and 48 belong to "cpsw" and "cpde". The box over the group, "cppo", must come on
    // with them and enable the group.
    two.set_criterion(option(47) | option(48), nullptr);
    SEARCH_FILTERS_DIALOG *dialog = open(two, 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(is_on(*dialog, "cppo"));
    EXPECT_TRUE(is_on(*dialog, "cpsw"));
    EXPECT_TRUE(is_on(*dialog, "cpde"));
    EXPECT_TRUE(dialog->find_child(code("popg"))->is_enabled());
    set_on(*dialog, "cpsw", false);
    set_on(*dialog, "cpde", false);
    set_on(*dialog, "cpgk", true);
    set_on(*dialog, "cpfo", true);
    // The controls are read by a direct call and not through OK, so the dialog stays open for a
    // second reading.
    dialog->read_player_controls();
    // The old bits 47 and 48 must be cleared as well as 46 and 52 set; the mask makes a leftover
    // bit fail the comparison.
    EXPECT_EQ(dialog->get_criteria().criteria & (main_positions | so::position_any), option(46) | option(52));
    set_on(*dialog, "cpgk", false);
    set_on(*dialog, "cpfo", false);
    dialog->read_player_controls();
    // "cppo" is still ticked here but no position is. That must read as any position, since
    // otherwise the search would be asked for no position at all.
    EXPECT_EQ(dialog->get_criteria().criteria & (main_positions | so::position_any), so::position_any);
    dialog->cancel();
}

TEST_F(SearchFilters, WithoutASuitabilityValueTheSuitsBoxIsOffDisabledAndReadsAsIgnored)
{
    PERSON_SEARCH_CRITERIA suited;
    suited.set_criterion(option(34), nullptr);
    // 0 stands for no suitability value, 7 for a value that is there. The same criteria are used
    // for both, so the difference comes from the value alone.
    for (const int32_t suitability : {0, 7}) {
        SEARCH_FILTERS_DIALOG *dialog = open(suited, 1, suitability);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(is_on(*dialog, "cpaf"), suitability != 0);
        EXPECT_EQ(dialog->find_child(code("cpaf"))->is_enabled(), suitability != 0);
        ok(*dialog);
        // Bit 34 asks for suited players and bit 33 ignores the matter. Both are in the mask
        // because exactly one of them may be set.
        EXPECT_EQ((screen->criteria.criteria & (option(33) | option(34))),
                  suitability ? option(34) : option(33));
        offscreen.step();
    }
}

TEST_F(SearchFilters, EuAndBasqueAreOfferedOnlyWhereTheyApplyAndOnlyTheMaximumValueOffersAny)
{
    NATION *home = context(1).nation;
    ASSERT_NE(home, nullptr);
    // The nation belongs to the world shared by the suite, so its status is kept here and put back
    // at the end of the test.
    const uint8_t status = home->domestic_status;
    // This club is in no database table; it stands in for the context's club in the third case. It
    // is declared outside the loop so that it outlives the dialogs whose context points to it.
    CLUB basque;
    basque.set_unique_id(1664);
    const struct
    {
        uint8_t domestic_status;
        CLUB *club;
        bool eu, basque_item;
    } cases[] = {
        {2, nullptr, true, false},
        {0, nullptr, false, false},
        {0, &basque, false, true},
        {2, side->get_club(), true, false},
    };
    for (const auto &c : cases) {
        // The status is changed before the dialog opens, because the items offered depend on it at
        // that moment.
        home->domestic_status = c.domestic_status;
        SEARCH_FILTER_CONTEXT where = context(1);
        where.club = c.club;
        // Opened directly and not through open(), which would measure the context afresh and lose
        // the club put in above.
        SEARCH_FILTERS_DIALOG *dialog =
            open_search_filters_dialog(PERSON_SEARCH_CRITERIA(), where, 1, SEARCH_FILTERS_DIALOG::ok_action);
        ASSERT_NE(dialog, nullptr);
        // The special choices have negative ids, which wrap round in the unsigned id type: -1 is
        // 0xFFFFFFFF. They therefore stay clear of the small unique ids of nations.
        MENU_ITEM *eu = item_of(popup(*dialog, "ppna"), uint32_t(-1));
        MENU_ITEM *basque_choice = item_of(popup(*dialog, "ppna"), uint32_t(-2));
        EXPECT_EQ(eu != nullptr, c.eu) << int(c.domestic_status);
        EXPECT_EQ(basque_choice != nullptr, c.basque_item) << int(c.domestic_status);
        if (eu) {
            EXPECT_EQ(text_of(eu->get_text()), "EU National");
        }
        if (basque_choice) {
            EXPECT_EQ(text_of(basque_choice->get_text()), "Basque");
        }
        // The two ends of the value range differ: "any", item 9, makes sense only as an upper
        // limit, while "free", item -1, is offered as the lower one.
        EXPECT_NE(item_of(popup(*dialog, "pvma"), 9), nullptr);
        EXPECT_EQ(item_of(popup(*dialog, "pvmi"), 9), nullptr);
        EXPECT_NE(item_of(popup(*dialog, "pvmi"), uint32_t(-1)), nullptr) << "free";
        dialog->cancel();
        offscreen.step();
    }
    home->domestic_status = status;
}

TEST_F(SearchFilters, AnAgeThatIsNoNumberKeepsTheStoredAge)
{
    PERSON_SEARCH_CRITERIA aged;
    aged.set_criterion(so::age_range, nullptr);
    aged.age_min = 17;
    aged.age_max = 30;
    const struct
    {
        // 300 is a number but does not fit in a byte, where it would be cut to 44; the stored 17
        // has to stay instead. Spaces around a number do no harm, so " 21 " reads as 21.
        const char *typed;
        uint8_t read;
    } cases[] = {{"abc", 17}, {"19", 19}, {"300", 17}, {"", 17}, {" 21 ", 21}};
    for (const auto &c : cases) {
        // A new dialog is opened from the same criteria for each case, so the stored age is 17
        // every time, whatever the case before it typed.
        SEARCH_FILTERS_DIALOG *dialog = open(aged, 1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(is_on(*dialog, "cpag"));
        EXPECT_EQ(text_of_widget(dialog->find_child(code("eami"))), "17");
        dialog->set_child_property(code("eami"), WIDGET::text_key,
                                   TYPED_VALUE::construct_string(RAW_STRING(c.typed)));
        ok(*dialog);
        EXPECT_EQ(int(screen->criteria.age_min), int(c.read)) << c.typed;
        EXPECT_EQ(int(screen->criteria.age_max), 30);
        offscreen.step();
    }
}

TEST_F(SearchFilters, AClickedBoxEnablesItsControlAndGivesAnUnchosenPopupItsFirstItem)
{
    SEARCH_FILTERS_DIALOG *dialog = open(PERSON_SEARCH_CRITERIA(), 1);
    ASSERT_NE(dialog, nullptr);
    WIDGET *status = dialog->find_child(code("ppst"));
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->is_enabled());
    click_box(*dialog, "cpst");
    EXPECT_TRUE(is_on(*dialog, "cpst"));
    EXPECT_TRUE(status->is_enabled());
    // The popup had no choice, so ticking its box picks the first item, whose id is 19. An enabled
    // popup with nothing chosen would leave OK without a status to read.
    EXPECT_EQ(popup(*dialog, "ppst")->get_selection(), 19u);
    EXPECT_EQ(text_of_widget(status), "Transfer Listed");
    click_box(*dialog, "cpst");
    EXPECT_FALSE(status->is_enabled());
    // A group of controls follows its box too, and a box without a link changes nothing else.
    click_box(*dialog, "cpva");
    // Enabling the group "pvgp" must reach the controls within it, which is why "pvmi" is checked
    // as well.
    EXPECT_TRUE(dialog->find_child(code("pvgp"))->is_enabled());
    EXPECT_TRUE(dialog->find_child(code("pvmi"))->is_enabled());
    click_box(*dialog, "cpin");
    EXPECT_TRUE(is_on(*dialog, "cpin"));
    // This event names no linked control. The dialog must report that it did nothing, as it does
    // for a box such as "cpin" that has no control to follow it.
    EVENT unnamed(SEARCH_FILTERS_DIALOG::box_changed_type, 0);
    EXPECT_FALSE(dialog->update_linked_control(unnamed));
    ok(*dialog);
    EXPECT_TRUE(screen->criteria.criteria & so::exclude_injured);
    EXPECT_TRUE(screen->criteria.criteria & so::value_bands);
    // Free is -1, which an unsigned byte would give back as 255, so the value is compared as a
    // signed one.
    EXPECT_EQ(int8_t(screen->criteria.value_band_min), -1) << "no choice: from free";
    EXPECT_EQ(screen->criteria.value_band_max, 9) << "no choice: to any";
}

// ---- The context.

TEST_F(SearchFilters, TheContextTravelsInAMessageAndANationPastTheTableReadsAsNone)
{
    SEARCH_FILTER_CONTEXT sent = context(3);
    ASSERT_NE(sent.nation, nullptr);
    // The expected nation and club are those of the team the manager was given when the world was
    // made.
    EXPECT_EQ(sent.nation, side->get_nation()) << "measured from the manager's side";
    EXPECT_EQ(sent.club, side->get_club());
    EXPECT_EQ(sent.kind, 3);
    QVOS_MSG message;
    ASSERT_TRUE(sent.write(message));
    message.seek(0);
    SEARCH_FILTER_CONTEXT read;
    ASSERT_TRUE(read.read(message));
    EXPECT_EQ(read.nation, sent.nation);
    EXPECT_EQ(read.kind, 3);
    EXPECT_EQ(read.club, sent.club);
    // Being at the end shows that read() took exactly what write() had put, so whatever follows a
    // context in a message would be read from the right place.
    EXPECT_TRUE(message.at_end());

    QVOS_MSG past;
    // The message is built by hand in the order write() uses: nation index, kind, club reference.
    // The count is the first index past the table; with 16 nations, 0 to 15 are valid and 16 is
    // not. Such a message is still accepted, with no nation.
    past.write_short(int16_t(get_database()->get_table(table_ids::nations)->get_count()));
    past.write_char(2);
    DATABASE::write_club_reference(nullptr, past);
    past.seek(0);
    // The same object is read into again, so the null nation, the null club and the new kind must
    // replace the values from the first message.
    ASSERT_TRUE(read.read(past));
    EXPECT_EQ(read.nation, nullptr);
    EXPECT_EQ(read.kind, 2);
    EXPECT_EQ(read.club, nullptr);

    QVOS_MSG cut;
    // Only the nation's index is written, so the message ends before the kind and the reading has
    // to fail.
    cut.write_short(0);
    cut.seek(0);
    EXPECT_FALSE(read.read(cut));
}

TEST_F(SearchFilters, WithoutANationNoLanguageNorHomeIsOffered)
{
    SEARCH_FILTER_CONTEXT nowhere;
    SEARCH_FILTERS_DIALOG *dialog =
        open_search_filters_dialog(PERSON_SEARCH_CRITERIA(), nowhere, 1, SEARCH_FILTERS_DIALOG::ok_action);
    ASSERT_NE(dialog, nullptr);
    MENU_ITEM_REF languages;
    popup(*dialog, "ppla")->get_menu_source(languages);
    // An empty menu is wanted here, not a missing one, which would give -1. Without a nation there
    // are no languages to fill it with.
    EXPECT_EQ(languages ? languages->count_items() : -1, 0);
    EXPECT_EQ(text_of_widget(dialog->find_child(code("ppla"))), "Any");
    EXPECT_EQ(item_of(popup(*dialog, "ppba"), uint32_t(-3)), nullptr);
    // Home, item -3, needs a nation to mean anything, while abroad, item -4, is offered without
    // one.
    EXPECT_NE(item_of(popup(*dialog, "ppba"), uint32_t(-4)), nullptr) << "abroad";
    ok(*dialog);
    EXPECT_EQ(screen->criteria.criteria, so::defaults);

    SEARCH_FILTERS_DIALOG *home = open(PERSON_SEARCH_CRITERIA(), 1);
    ASSERT_NE(home, nullptr);
    // Checks the world and not the dialog: if the home nation had no first language, item 1 would
    // be missing for a reason that has nothing to do with the code under test.
    ASSERT_NE(context(1).nation->get_first_language(), nullptr);
    EXPECT_NE(item_of(popup(*home, "ppla"), 1), nullptr);
    EXPECT_NE(item_of(popup(*home, "ppba"), uint32_t(-3)), nullptr);
    home->cancel();
}

// ---- Filter files.

TEST_F(SearchFilters, DefaultsSavedAndLoadedBackAreTheDefaultsWithTheNameWordsEmpty)
{
    SEARCH_FILTERS_DIALOG *dialog = open(PERSON_SEARCH_CRITERIA(), 1);
    ASSERT_NE(dialog, nullptr);
    ACTION_EVENT save = chosen(SEARCH_FILTERS_DIALOG::save_chosen_action, filters_folder, "plain");
    ASSERT_TRUE(dialog->save_filter_file(save));
    const std::vector<uint8_t> bytes = file_bytes(filters / "plain.sff");
    ASSERT_EQ(bytes.size(), 12u + 150u + 4u + 2u) << "an empty text is its length alone";
    // The offset 162 is 12 + 150, so these are the four bytes of the third term in the size above;
    // the two bytes after them end the file at 168.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 162, bytes.begin() + 166), std::vector<uint8_t>(4, 0));
    // The folder is remembered after a save so that the next file dialog opens there, which the
    // whole-round test sees from the user's side.
    EXPECT_TRUE(dialog->get_filter_folder().equals(filters_folder));
    EXPECT_FALSE(fs::exists(filters / "plain.sfw")) << "nothing left beside it";

    // The criteria are changed directly in the dialog, in an option, a range and the text, so that
    // the load has something of each sort to replace.
    dialog->get_criteria().set_criterion(option(47), nullptr);
    dialog->get_criteria().attribute_max[0] = 9;
    dialog->get_criteria().text = "kept";
    ACTION_EVENT load = chosen(SEARCH_FILTERS_DIALOG::load_chosen_action, filters_folder, "plain");
    ASSERT_TRUE(dialog->load_filter_file(load));
    EXPECT_EQ(dialog->get_criteria().criteria, so::defaults);
    // Index 0 and index 41 are the first and the last attribute, so the two checks span the whole
    // array as well as both limits.
    EXPECT_EQ(dialog->get_criteria().attribute_max[0], 20);
    EXPECT_EQ(dialog->get_criteria().attribute_min[41], 1);
    EXPECT_TRUE(dialog->get_criteria().text.is_empty());
    EXPECT_FALSE(is_on(*dialog, "cpsw")) << "the controls refilled";
    dialog->cancel();
}

TEST_F(SearchFilters, AHeaderOfAnotherVersionLoadsWhileAnotherTypeOrAPlaceOutsideTheFiltersIsRefused)
{
    PERSON_SEARCH_CRITERIA saved;
    saved.set_criterion(option(49), nullptr);
    // Writes a filter through FILE_STREAM and not through the dialog, so the test chooses the type
    // and the version that go into the header.
    const auto write_file = [&](const char *name, const char *type, int16_t version) {
        FILE_STREAM out;
        ASSERT_TRUE(out.open(filters_folder, FILE_NAME(name), FILE_TYPE(type), FILE_STREAM::write_binary,
                             version, 0));
        ASSERT_TRUE(saved.write(out));
        ASSERT_TRUE(out.close());
    };
    write_file("newer", ".sff", 7);
    write_file("list", ".slf", 1);
    // The file is written as ".slf" and then renamed, so its name says filter while its header
    // still says list. The refusal therefore has to come from what is inside the file.
    fs::rename(filters / "list.slf", filters / "list.sff");

    SEARCH_FILTERS_DIALOG *dialog = open(PERSON_SEARCH_CRITERIA(), 1);
    ASSERT_NE(dialog, nullptr);
    ACTION_EVENT newer = chosen(SEARCH_FILTERS_DIALOG::load_chosen_action, filters_folder, "newer");
    ASSERT_TRUE(dialog->load_filter_file(newer));
    EXPECT_EQ(dialog->get_criteria().criteria, saved.criteria);
    // Bit 49, which was saved, is the one shown by "cpdm", so the controls were filled from the
    // file of version 7 too.
    EXPECT_TRUE(is_on(*dialog, "cpdm"));

    dialog->get_criteria().reset();
    // These are the bytes of criteria just reset. Every refused load and save below must leave
    // them unchanged, so they are compared once after the list file and again at the end.
    const std::vector<uint8_t> before = bytes_of(dialog->get_criteria());
    ACTION_EVENT list = chosen(SEARCH_FILTERS_DIALOG::load_chosen_action, filters_folder, "list");
    EXPECT_FALSE(dialog->load_filter_file(list));
    EXPECT_EQ(bytes_of(dialog->get_criteria()), before) << "a saved search list is refused";
    ACTION_EVENT missing = chosen(SEARCH_FILTERS_DIALOG::load_chosen_action, filters_folder, "missing");
    EXPECT_FALSE(dialog->load_filter_file(missing));
    // This event carries neither folder nor name, as if the choice had reached the dialog without
    // its values.
    ACTION_EVENT nameless(SEARCH_FILTERS_DIALOG::load_chosen_action);
    EXPECT_FALSE(dialog->load_filter_file(nameless));

    // A folder outside the filters' tree and a name with a path are refused, with a report
    // for the folder; nothing is written there.
    clear_captured_reports();
    ACTION_EVENT outside =
        chosen(SEARCH_FILTERS_DIALOG::save_chosen_action, FOLDER(FOLDER::temporary_folder), "away");
    EXPECT_FALSE(dialog->save_filter_file(outside));
    EXPECT_FALSE(fs::exists(fs::path(FOLDER(FOLDER::temporary_folder).get_path()) / "away.sff"));
    // Taken literally, this name would put up.sff one level above the test's folder, which is
    // where the next check looks for it.
    ACTION_EVENT climbing = chosen(SEARCH_FILTERS_DIALOG::save_chosen_action, filters_folder, "../up");
    EXPECT_FALSE(dialog->save_filter_file(climbing));
    EXPECT_FALSE(fs::exists(filters.parent_path() / "up.sff"));
    // Two saves were refused but one report is expected: the foreign folder is reported, the name
    // with a path is turned down without one.
    EXPECT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(bytes_of(dialog->get_criteria()), before);
    dialog->cancel();
}

TEST_F(SearchFilters, ALoadDuringTheDraftReplacesTheCriteriaButFillsNoControls)
{
    PERSON_SEARCH_CRITERIA saved;
    saved.set_criterion(option(46), nullptr);
    saved.set_criterion(option(32), nullptr);
    FILE_STREAM out;
    // The file is written directly, since the point of the test is the load. Its options are the
    // same two as in the draft test above.
    ASSERT_TRUE(
        out.open(filters_folder, FILE_NAME("keepers"), FILE_TYPE(".sff"), FILE_STREAM::write_binary, 1, 0));
    ASSERT_TRUE(saved.write(out));
    ASSERT_TRUE(out.close());
    SEARCH_FILTERS_DIALOG *dialog = open(PERSON_SEARCH_CRITERIA(), 4);
    ASSERT_NE(dialog, nullptr);
    ACTION_EVENT load = chosen(SEARCH_FILTERS_DIALOG::load_chosen_action, filters_folder, "keepers");
    ASSERT_TRUE(dialog->load_filter_file(load));
    // The criteria follow the file although no box moves. The two checks together show that the
    // draft skips the filling and not the load.
    EXPECT_EQ(dialog->get_criteria().criteria, saved.criteria);
    EXPECT_FALSE(is_on(*dialog, "cppo"));
    EXPECT_FALSE(is_on(*dialog, "cpgk"));
    EXPECT_FALSE(is_on(*dialog, "cpin"));
    dialog->cancel();
}

TEST_F(SearchFilters, ASaveThatFailsPartWayLeavesTheEarlierFilterWhole)
{
    SEARCH_FILTERS_DIALOG *dialog = open(PERSON_SEARCH_CRITERIA(), 1);
    ASSERT_NE(dialog, nullptr);
    dialog->get_criteria().text = "the earlier filter";
    ACTION_EVENT save = chosen(SEARCH_FILTERS_DIALOG::save_chosen_action, filters_folder, "mine");
    ASSERT_TRUE(dialog->save_filter_file(save));
    const std::vector<uint8_t> earlier = file_bytes(filters / "mine.sff");
    // A filter with an empty text takes 168 bytes, so a larger file shows that the text was
    // written. It also puts the file well over the limit of 100 bytes set below.
    ASSERT_GT(earlier.size(), 168u);

    // Files may grow to 100 bytes only, so the next write stops part way.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The old limits are kept whole. Only the soft limit is lowered, and a process may raise that
    // again up to the hard one.
    const rlimit kept = limit;
    limit.rlim_cur = 100;
    // A write past the limit sends SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, and that is the failure the dialog must
    // handle. This comes before the limit is lowered.
    void (*before)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    dialog->get_criteria().text = "a newer filter that does not fit";
    // The result is kept and checked later, after the limit and the signal handler are back, so
    // that neither a failed check nor the test's own output has to work under the limit.
    const bool saved = dialog->save_filter_file(save);
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, before);
    EXPECT_FALSE(saved);
    // The earlier file must be the same byte for byte, and the partly written .sfw beside it must
    // be gone.
    EXPECT_EQ(file_bytes(filters / "mine.sff"), earlier);
    EXPECT_FALSE(fs::exists(filters / "mine.sfw"));
    dialog->cancel();
}

// ---- A whole round, by clicks and keys.

TEST_F(SearchFilters, TickedGoalkeepersAgedEighteenToTwentyOneAreSavedResetLoadedAndFound)
{
    // The tiny world's keepers are older: one of them is made twenty.
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // Flag 0x1 marks a goalkeeper. Only the first keeper found is changed, which is enough for the
    // search to have something to find.
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        PLAYER *player = PERSON::as_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (player && player->get_playing_data() &&
            (player->get_playing_data()->get_positions().get_flags() & 0x1)) {
            player->set_date_of_birth(QV_SHORT_DATE(1, 0, 1982, 0));
            // Makes sure the birth date gives the wanted age on the game's current date; if not,
            // the counts at the end would mean little.
            ASSERT_EQ(player->get_age(nullptr), 20);
            break;
        }
    }

    SEARCH_FILTERS_DIALOG *dialog = open(PERSON_SEARCH_CRITERIA(), 1);
    ASSERT_NE(dialog, nullptr);
    // A real mouse click in the middle of the widget: one with its left at 100 and 40 wide is
    // clicked at x 120. Unlike the posted events, it needs the widget to be in view with nothing
    // over it.
    const auto click = [&](uint32_t id) {
        WIDGET *widget = dialog->find_child(id);
        ASSERT_NE(widget, nullptr);
        const RECTANGLE r = widget->get_rectangle();
        offscreen.click_at(r.left + r.width / 2, r.top + r.height / 2);
        offscreen.step();
    };
    // The click puts the caret in the box, End takes it behind the text, and the backspaces clear
    // up to four characters before the new age is typed key by key.
    const auto type_age = [&](uint32_t id, const char *age) {
        click(id);
        offscreen.key(SDLK_END);
        for (int i = 0; i < 4; ++i)
            offscreen.key(SDLK_BACKSPACE);
        for (const char *c = age; *c; ++c)
            offscreen.type(std::string(1, *c).c_str());
        offscreen.step();
    };
    // The order matters: the positions and the age boxes are disabled until "cppo" and "cpag" are
    // ticked, so those come before the controls under them.
    click(code("cppo"));
    click(code("cpgk"));
    click(code("cpag"));
    type_age(code("eami"), "18");
    type_age(code("eama"), "21");
    EXPECT_TRUE(is_on(*dialog, "cppo"));
    EXPECT_TRUE(is_on(*dialog, "cpgk"));
    EXPECT_TRUE(is_on(*dialog, "cpag"));
    EXPECT_EQ(text_of_widget(dialog->find_child(code("eami"))), "18");
    EXPECT_EQ(text_of_widget(dialog->find_child(code("eama"))), "21");
    EXPECT_TRUE(write_png(offscreen.temp.path / "search_filters.png", *offscreen.window));
    if (const char *pictures = std::getenv("BW4_TEST_PICTURES"))
        write_png(fs::path(pictures) / "search_filters.png", *offscreen.window);

    // Save through the file dialog, into this test's folder of filters.
    click(code("sfsc"));
    // The file dialog is the first child of the topmost layer. With no layer open the pointer is
    // null and the check below fails.
    auto *saving = dynamic_cast<FILE_SELECT_DIALOG *>(
        screen->get_top_layer() ? dynamic_cast<CONTAINER *>(screen->get_top_layer())->get_child(0) : nullptr);
    ASSERT_NE(saving, nullptr) << "the save dialog is on top";
    EXPECT_EQ(text_of_widget(saving->find_child(FILE_SELECT_DIALOG::name_id)), "my filter");
    // The folder is set through the property, which spares the test from browsing to it. The
    // proposed name is kept, so the file becomes "my filter.sff".
    saving->set_property(FILE_SELECT_DIALOG::start_folder_key, TYPED_VALUE::construct_folder(filters_folder));
    offscreen.step();
    if (const char *pictures = std::getenv("BW4_TEST_PICTURES"))
        write_png(fs::path(pictures) / "search_filters_save.png", *offscreen.window);
    {
        WIDGET *choose = saving->find_child(FILE_SELECT_DIALOG::choose_id);
        ASSERT_NE(choose, nullptr);
        const RECTANGLE r = choose->get_rectangle();
        offscreen.click_at(r.left + r.width / 2, r.top + r.height / 2);
        offscreen.step();
        offscreen.step();
    }
    // One true answer means that the screen found the filters dialog through the file dialog and
    // that the save itself succeeded.
    ASSERT_EQ(screen->file_answers, std::vector<bool>{true});
    EXPECT_TRUE(fs::exists(filters / "my filter.sff"));

    click(code("sfrc"));
    EXPECT_FALSE(is_on(*dialog, "cppo")) << "reset";
    // The age boxes fall back to the default criteria, so the 18 seen after the load below can
    // only have come from the file.
    EXPECT_EQ(text_of_widget(dialog->find_child(code("eami"))), "0");

    click(code("sflc"));
    auto *loading = dynamic_cast<FILE_SELECT_DIALOG *>(
        screen->get_top_layer() ? dynamic_cast<CONTAINER *>(screen->get_top_layer())->get_child(0) : nullptr);
    ASSERT_NE(loading, nullptr) << "the open dialog is on top";
    EXPECT_TRUE(loading->get_folder().equals(filters_folder)) << "it opens where the filter was saved";
    // The folder was made for this test, so exactly one entry means that the saved filter is
    // listed and nothing else was left there.
    ASSERT_EQ(loading->get_entries().get_count(), 1);
    {
        WIDGET *choose = loading->find_child(FILE_SELECT_DIALOG::choose_id);
        ASSERT_NE(choose, nullptr);
        const RECTANGLE r = choose->get_rectangle();
        offscreen.click_at(r.left + r.width / 2, r.top + r.height / 2);
        offscreen.step();
        offscreen.step();
    }
    // The extra parentheses keep the comma inside the braces from being taken as a separator
    // between the macro's arguments.
    ASSERT_EQ(screen->file_answers, (std::vector<bool>{true, true}));
    EXPECT_TRUE(is_on(*dialog, "cppo"));
    EXPECT_TRUE(is_on(*dialog, "cpgk"));
    EXPECT_FALSE(is_on(*dialog, "cpfo"));
    EXPECT_TRUE(is_on(*dialog, "cpag"));
    EXPECT_EQ(text_of_widget(dialog->find_child(code("eami"))), "18");
    EXPECT_EQ(text_of_widget(dialog->find_child(code("eama"))), "21");

    click(DIALOG::ok_id);
    // The save and load choices were recorded before it, so OK is looked for at the end of the
    // list and not as its single entry.
    ASSERT_EQ(screen->actions.back(), SEARCH_FILTERS_DIALOG::ok_action);
    PERSON_SEARCH_CRITERIA &found = screen->criteria;
    // The persons are counted twice, once by the criteria and once by a plain test of position and
    // age. Each match is checked for being a young keeper, and the equal totals then show that no
    // young keeper was missed.
    int32_t matched = 0;
    int32_t keepers = 0;
    int32_t young_others = 0;
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        PLAYER *player = PERSON::as_player(dynamic_cast<PERSON *>(persons->get_record(i)));
        if (!player || !player->get_playing_data())
            continue;
        const bool keeper = player->get_playing_data()->get_positions().get_flags() & 0x1;
        const int32_t age = player->get_age(nullptr);
        keepers += keeper && age >= 18 && age <= 21;
        young_others += !keeper && age >= 18 && age <= 21;
        if (!found.matches(player, human))
            continue;
        ++matched;
        EXPECT_TRUE(keeper) << i;
        EXPECT_GE(age, 18) << i;
        EXPECT_LE(age, 21) << i;
    }
    // Without this the equality below would also hold if nobody matched at all.
    EXPECT_GT(matched, 0);
    EXPECT_EQ(matched, keepers) << "every young keeper is found";
    // There must be people whom the age alone would let in; otherwise the position could be
    // ignored without any check noticing.
    EXPECT_GT(young_others, 0) << "young players of other positions are left out";
}

// ---- The leading nations, over a small world of sixteen nations and three regions.

namespace {

// This fixture makes its own small database instead of a game, so the number, the names and the
// standing of the nations are fixed by the test.
class SearchFilterNations : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        register_widget_classes();
        scan_base_folders();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
        // Standing 16 down to 1: the last two are not among the leading fourteen.
        for (int32_t i = 0; i < 13; ++i)
            add_nation(i);
        // The ids run from 1 while the table's indexes run from 0, so the region with id 2 is at
        // index 1.
        for (int32_t id = 1; id <= 3; ++id)
            put(table_ids::regions, new REGION, id);
        screen = new FILTER_SCREEN;
        offscreen.open(screen, 1024, 768);
        offscreen.step();
    }
    void TearDown() override { offscreen.close(); }
    void ok(SEARCH_FILTERS_DIALOG &dialog)
    {
        press_button(offscreen, dialog, DIALOG::ok_id, SEARCH_FILTERS_DIALOG::ok_action);
    }

    void add_nation(int32_t i)
    {
        // The names are deliberately out of alphabetical order by index. Nation i gets unique id 1
        // + i and standing 16 - i: Pell at index 8 has id 9 and standing 8. i must stay below 16,
        // the number of names.
        static const char *const names[] = {"Kelda",  "Brenn", "Morva",  "Arlund", "Corrin", "Zemla",
                                            "Tavia",  "Orrin", "Pell",   "Quessa", "Dorn",   "Essary",
                                            "Fallow", "Gance", "Hollin", "Ivra"};
        auto *nation = static_cast<NATION *>(put(table_ids::nations, new NATION, 1 + i));
        nation->short_name.assign_text(names[i]);
        nation->long_name.assign_text(names[i]);
        nation->set_standing(int8_t(16 - i));
    }
    DATABASE_RECORD *put(int32_t table_id, DATABASE_RECORD *record, int32_t unique_id)
    {
        DATABASE_TABLE *table = database.get_table(table_id);
        record->set_unique_id(unique_id);
        // The record goes in at the current count, so records added one after another stand at
        // indexes 0, 1, 2 and so on. The tests use this to get from an index to an id.
        table->set_record(record, table->get_count(), true);
        return record;
    }
    NATION *nation(int32_t index)
    {
        return dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(index));
    }
    std::vector<std::string> leading_names()
    {
        // The list holds indexes into the nations table and not unique ids, so each one is looked
        // up with nation().
        std::vector<int32_t> list;
        GLOBAL_SCREEN::get_nation_list(list, 1);
        std::vector<std::string> names;
        for (const int32_t index : list)
            names.push_back(text_of(nation(index)->short_name));
        return names;
    }

    // Declared before the window, so it is destroyed after it: members go in reverse order, and
    // the widgets hold pointers to nations and regions.
    DATABASE database;
    OFFSCREEN_WINDOW offscreen;
    FILTER_SCREEN *screen = nullptr;
};

} // namespace

TEST_F(SearchFilterNations, TheFourteenOfHighestStandingAreOfferedByNameAndAChoiceSurvivesByUniqueId)
{
    EXPECT_TRUE(leading_names().empty()) << "thirteen nations make no list";
    for (int32_t i = 13; i < 16; ++i)
        add_nation(i);
    // Written by name apart from Gance, the fourteenth by standing, and sorted below. Hollin and
    // Ivra, with standing 2 and 1, fall outside the fourteen.
    const std::vector<std::string> expected = {"Arlund", "Brenn", "Corrin", "Dorn",  "Essary",
                                               "Fallow", "Kelda", "Morva",  "Orrin", "Pell",
                                               "Quessa", "Tavia", "Zemla",  "Gance"};
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(leading_names(), sorted) << "Hollin and Ivra stand lowest";

    SEARCH_FILTER_CONTEXT where;
    where.nation = nation(0);
    SEARCH_FILTERS_DIALOG *dialog =
        open_search_filters_dialog(PERSON_SEARCH_CRITERIA(), where, 1, SEARCH_FILTERS_DIALOG::ok_action);
    ASSERT_NE(dialog, nullptr);
    offscreen.step();
    // The Nations submenu after what the context offers; Pell is nation 8. Nations and
    // regions count their unique ids apart: Brenn and Asia are both 2.
    MENU_ITEM *pell = item_of(popup(*dialog, "ppna"), 9);
    ASSERT_NE(pell, nullptr);
    EXPECT_EQ(text_of(pell->get_text()), "Pell");
    // The item carries the nation's record as well as its id. Its action, 'chnn', differs from the
    // 'chbr' of a region, which tells the two apart when their ids are equal.
    EXPECT_EQ(pell->get_value(code("natn")).get_pointer(), nation(8));
    EXPECT_EQ(pell->get_value(MENU_ITEM::action_key).get_unsigned_long(), code("chnn"));
    // 15 is the unique id of Hollin, at index 14.
    EXPECT_EQ(item_of(popup(*dialog, "ppna"), 15), nullptr) << "Hollin is not offered";
    auto *region = dynamic_cast<REGION *>(database.get_table(table_ids::regions)->get_record(1));
    MENU_ITEM_REF based;
    popup(*dialog, "ppba")->get_menu_source(based);
    ASSERT_TRUE(based && based->count_items() == 4) << "home, abroad, nations, regions";
    auto *regions = dynamic_cast<MENU_ITEM_SOURCE *>(based->get_item(3));
    ASSERT_NE(regions, nullptr);
    // The search stays within the regions submenu. Through the whole popup id 2 would find Brenn,
    // as the next check shows.
    MENU_ITEM *asia = regions->find_item_by_id(2, false);
    ASSERT_NE(asia, nullptr);
    EXPECT_EQ(text_of(item_of(popup(*dialog, "ppba"), 2)->get_text()), "Brenn")
        << "the same id among the nations";
    EXPECT_EQ(asia->get_value(MENU_ITEM::action_key).get_unsigned_long(), code("chbr"));

    set_on(*dialog, "cpna", true);
    popup(*dialog, "ppna")->select_item(pell, true);
    set_on(*dialog, "cpba", true);
    popup(*dialog, "ppba")->select_item(asia, true);
    ok(*dialog);
    ASSERT_EQ(screen->actions.size(), 1u);
    // A copy is taken because the second OK overwrites the screen's criteria, and the second
    // dialog is opened from these.
    PERSON_SEARCH_CRITERIA chosen = screen->criteria;
    // 0x7E covers bits 1 to 6 and 0x7C00, below, bits 10 to 14. In each range the chosen option
    // must be the one bit set, so the default choice has to be cleared when another is made.
    EXPECT_EQ(chosen.criteria & 0x7E, so::nationality_nation);
    EXPECT_EQ(chosen.nationality_nation, nation(8));
    EXPECT_EQ(chosen.criteria & 0x7C00, so::workplace_region);
    EXPECT_EQ(chosen.workplace_region, region);

    SEARCH_FILTERS_DIALOG *again =
        open_search_filters_dialog(chosen, where, 1, SEARCH_FILTERS_DIALOG::ok_action);
    ASSERT_NE(again, nullptr);
    offscreen.step();
    EXPECT_TRUE(is_on(*again, "cpna"));
    EXPECT_EQ(popup(*again, "ppna")->get_selection(), 9u);
    EXPECT_EQ(text_of_widget(again->find_child(code("ppna"))), "Pell");
    // The selection alone does not settle it, since Brenn has id 2 as well; the text after it
    // tells which of the two was chosen.
    EXPECT_EQ(popup(*again, "ppba")->get_selection(), 2u);
    EXPECT_EQ(text_of_widget(again->find_child(code("ppba"))), text_of(asia->get_text()))
        << "the region, not Brenn";
    // Nothing was touched in the second dialog, so this shows that filling the popups and reading
    // them back keeps the nation and the region.
    ok(*again);
    EXPECT_EQ(screen->criteria.nationality_nation, nation(8));
    EXPECT_EQ(screen->criteria.workplace_region, region);
}

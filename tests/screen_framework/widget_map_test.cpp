// The widget map on SDL's offscreen driver: after a presented frame the file lists the
// current screen and its shown widgets with ids where they are drawn, never a hidden-text
// box's text, and is rewritten only when the tree changed; without the variable there is
// no file; an open menu's rows are listed where a click chooses them.
#include "png_writer.h"
#include "recording_widgets.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "staged_screen.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/control.h"
#include "platform/host/host.h"
#include "platform/main_loop.h"
#include "platform/qv_window_platform.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_map.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/modal_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The least control that message_pump can be given. It has no work of its own, so its step answers
// false.
class MAP_CONTROL : public CONTROL
{
public:
    MAP_CONTROL() : CONTROL("Widget Map Test") {}
    bool run_step() override { return false; }
};

// Binary mode keeps the bytes as they were written. A file that is not there reads as an empty
// text, not as an error.
std::string read_whole(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A closing line break adds no empty line: "a\nb\n" gives two lines. The count on the map's last
// line is checked against this.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class WidgetMap : public testing::Test
{
protected:
    WidgetMap()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string().c_str()),
          runtime("XDG_RUNTIME_DIR", temp.path.string().c_str())
    {
    }

    // The screen 'rslg' with a named widget, a disabled one with a text, a hidden one,
    // one without an id, an entry and a hidden-text entry.
    void open(const char *map_variable)
    {
        // The variable is set only while open runs, so start_from_environment has to read it here.
        // A null text stands for running without the variable.
        SCOPED_VARIABLE variable(WIDGET_MAP::variable, map_variable);
        WIDGET_MAP::start_from_environment();
        // The clock is fixed, so steps do not depend on how fast the test runs. TearDown gives the
        // real clock back.
        host::set_manual_ticks(10000);
        control = std::make_unique<MAP_CONTROL>();
        manager = std::make_unique<SCREEN_CLIENT_MANAGER>();
        SCREEN_GEOMETRY settings;
        settings.design_width = 640;
        settings.design_height = 480;
        settings.minimum_width = 400;
        settings.minimum_height = 300;
        settings.maximum_width = 1600;
        settings.maximum_height = 1200;
        settings.window_options = window_flags::windowed | window_flags::requested_mode;
        // The geometry is stored before the window opens, because the window takes its size and
        // mode from these settings.
        SCREEN_SETTINGS::store(settings, nullptr);

        screen = new STAGED_SCREEN(code("rslg"));
        button = add(new RECORDING_WIDGET, code("cont"), RECTANGLE(20, 30, 100, 40));
        disabled = add(new RECORDING_WIDGET, code("save"), RECTANGLE(140, 30, 100, 40));
        // The tab in this text would split the line into one field too many if the map did not
        // escape it.
        disabled->set_property(WIDGET::text_key, TYPED_VALUE::construct_text("Save\tGame"));
        disabled->disable();
        hidden = add(new RECORDING_WIDGET, code("gone"), RECTANGLE(260, 30, 100, 40));
        hidden->hide();
        // This id is the code 'NULL', which counts as having no id. With no text and no mouse flag
        // the widget must stay out of the map, and its left edge of 380, used by no other widget,
        // is what the test searches for.
        add(new RECORDING_WIDGET, 0x4E554C4Cu, RECTANGLE(380, 30, 100, 40));
        add(new RECORDING_WIDGET, 0x4E554C4Cu, RECTANGLE(500, 30, 100, 40))
            ->set_property(WIDGET::text_key, TYPED_VALUE::construct_text("England"));
        // It has no id and no text, but it takes the mouse, and that alone is enough to get it
        // listed.
        add(new RECORDING_WIDGET, 0x4E554C4Cu, RECTANGLE(500, 80, 20, 20))
            ->add_flags(WIDGET_FLAGS::mouse_sensitive);
        auto *name = new EDIT_BOX;
        add(name, code("name"), RECTANGLE(20, 100, 200, 24));
        name->set_property(WIDGET::text_key, TYPED_VALUE::construct_text("Jo Bloggs"));
        secret = new EDIT_BOX;
        add(secret, code("pass"), RECTANGLE(20, 140, 200, 24));
        // The hidden-text flag is set before the text, so the secret is never held by a box that
        // would show it.
        secret->set_property(EDIT_BOX::hidden_text_key, TYPED_VALUE::construct_bool(true));
        secret->set_property(WIDGET::text_key, TYPED_VALUE::construct_text("hunter2"));
        // Texts with linked stretches, as news and lists carry them: the map shows their
        // words, not the stretches' property documents.
        add(new RECORDING_WIDGET, code("link"), RECTANGLE(20, 180, 300, 40))
            ->set_property(WIDGET::text_key,
                           TYPED_VALUE::construct_text("\x01<record><integer id=\"pers\" value=\"160\"/></record>"
                                                       "\x02Norert Cartelmshaw\x01 is concerned\n\nabout the "
                                                       "\x01<record/>\x02" "Fenwilbury\x01 squad."));
        // Here the linked stretch is opened but not closed. The map must still drop the property
        // document and keep the words up to the end.
        add(new RECORDING_WIDGET, code("open"), RECTANGLE(20, 230, 300, 40))
            ->set_property(WIDGET::text_key, TYPED_VALUE::construct_text("Go \x01<record/>\x02on and on"));
        // The widgets are staged before the screen is opened, so the first step already finds the
        // whole tree.
        manager->open_window(screen);
        window = manager->get_client(0)->client->get_window();
        // ASSERT_NE returns without a value when it fails, so open has to stay a void method.
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override
    {
        // The manager goes before the control, the reverse of the order in which open made them.
        manager.reset();
        control.reset();
        // The settings, the clock and the map's file are static and outlive the fixture. Each is
        // put back so that the next test does not start with this one's.
        SCREEN_SETTINGS::store(SCREEN_GEOMETRY(), nullptr);
        host::clear_manual_ticks();
        WIDGET_MAP::set_file("");
    }

    // The widget comes back as its own kind, so callers can keep a typed pointer or chain a
    // further property onto the call. The text may follow the staging, as nothing is drawn before
    // the first step.
    template <class KIND> KIND *add(KIND *widget, uint32_t id, const RECTANGLE &rectangle)
    {
        widget->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        widget->set_rectangle(rectangle);
        screen->stage(widget);
        return widget;
    }

    // One round of the program: messages are handled first, then the screens tick and draw. The
    // map is brought up to date within it, so tests change widgets, call this and then read the
    // file.
    void step()
    {
        message_pump(control.get());
        manager->tick();
    }

    // The folder must be declared before the two variables, because members are built in this
    // order and both take their values from its path.
    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    std::unique_ptr<MAP_CONTROL> control;
    std::unique_ptr<SCREEN_CLIENT_MANAGER> manager;
    STAGED_SCREEN *screen = nullptr;
    QV_WINDOW_PLATFORM *window = nullptr;
    RECORDING_WIDGET *button = nullptr;
    RECORDING_WIDGET *disabled = nullptr;
    RECORDING_WIDGET *hidden = nullptr;
    EDIT_BOX *secret = nullptr;
};

} // namespace

TEST_F(WidgetMap, ListsTheScreenAndItsShownWidgetsWhereTheyAreDrawn)
{
    const std::filesystem::path map = temp.path / "map.txt";
    open(map.string().c_str());
    step();
    ASSERT_TRUE(write_png(temp.path / "map_screen.png", *window));
    ASSERT_TRUE(std::filesystem::exists(map));
    // The name the map is written under while unfinished must be gone once the map itself is
    // there.
    EXPECT_FALSE(std::filesystem::exists(temp.path / "map.txt.writing"));
    const std::vector<std::string> lines = lines_of(read_whole(map));
    // The checks below need a first and a last line, and with fewer than two lines the unsigned
    // "size - 2" would wrap to a huge number.
    ASSERT_GE(lines.size(), 2u);
    // A code appears twice, as hex and as characters: 'rslg' is 72, 73, 6c, 67.
    EXPECT_EQ(lines.front(), "screen\t72736c67\trslg\t" + std::to_string(window->get_width()) + "\t" +
                                 std::to_string(window->get_height()));
    // The last line counts the widget lines without itself and the screen line: 12 lines in all
    // would end with "end" and 10.
    EXPECT_EQ(lines.back(), "end\t" + std::to_string(lines.size() - 2));

    // Each widget by id: class, rectangle, enabled flag, text (tabs escaped); the hidden
    // widget and the one with neither id nor text are absent, and so is the hidden-text
    // entry's text; one without an id that shows a text or takes the mouse is listed
    // under 'NULL'.
    const std::string recording = "74776964\ttwid";
    const std::string edit = "65646974\tedit";
    // Eleven fields split by tabs: the word "widget", the id in hex and characters, the class
    // likewise, left, top, width, height, the enabled flag and the text. An empty text still
    // leaves its tab at the end.
    const std::vector<std::string> expected = {
        "widget\t636f6e74\tcont\t" + recording + "\t20\t30\t100\t40\t1\t",
        "widget\t73617665\tsave\t" + recording + "\t140\t30\t100\t40\t0\tSave\\tGame",
        "widget\t6e616d65\tname\t" + edit + "\t20\t100\t200\t24\t1\tJo Bloggs",
        "widget\t70617373\tpass\t" + edit + "\t20\t140\t200\t24\t1\t",
        "widget\t4e554c4c\tNULL\t" + recording + "\t500\t30\t100\t40\t1\tEngland",
        "widget\t4e554c4c\tNULL\t" + recording + "\t500\t80\t20\t20\t1\t",
        "widget\t6c696e6b\tlink\t" + recording +
            "\t20\t180\t300\t40\t1\tNorert Cartelmshaw is concerned\\n\\nabout the Fenwilbury squad.",
        "widget\t6f70656e\topen\t" + recording + "\t20\t230\t300\t40\t1\tGo on and on",
    };
    // Each line is looked for on its own, so this neither fixes the order of the widgets nor
    // forbids others.
    for (const std::string &line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    const std::string whole = read_whole(map);
    EXPECT_EQ(whole.find("gone"), std::string::npos);
    EXPECT_EQ(whole.find("hunter2"), std::string::npos);
    // The tabs on both sides make 380 a whole field, so a longer number holding the same digits
    // cannot match.
    EXPECT_EQ(whole.find("\t380\t"), std::string::npos);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(WidgetMap, IsRewrittenOnlyWhenTheTreeChanged)
{
    const std::filesystem::path map = temp.path / "map.txt";
    open(map.string().c_str());
    step();
    // Later checks compare with this count instead of a fixed number, since the first step may
    // write more than once.
    const int32_t writes = WIDGET_MAP::get_write_count();
    ASSERT_GE(writes, 1);

    // A redraw of the same tree leaves the file alone.
    button->invalidate();
    step();
    // The widget was drawn again but nothing the map lists has changed, so no write may follow.
    EXPECT_EQ(WIDGET_MAP::get_write_count(), writes);

    // Shown, enabled and moved, the widgets are listed anew.
    hidden->show();
    // Both changes fall before the same step, so they cost one write and not two.
    disabled->enable();
    step();
    EXPECT_EQ(WIDGET_MAP::get_write_count(), writes + 1);
    const std::string whole = read_whole(map);
    EXPECT_NE(whole.find("\tgone\t"), std::string::npos);
    // The flag after the rectangle is now 1; it was 0 while the widget was disabled.
    EXPECT_NE(whole.find("\t140\t30\t100\t40\t1\tSave"), std::string::npos);
}

TEST_F(WidgetMap, WithoutTheVariableNothingIsWritten)
{
    open(nullptr);
    step();
    EXPECT_FALSE(WIDGET_MAP::is_on());
    EXPECT_EQ(WIDGET_MAP::get_write_count(), 0);
    // The search covers the configuration folder too, so a map written under a default name
    // anywhere in the temporary folder would be caught.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(temp.path))
        EXPECT_EQ(entry.path().filename().string().find("map"), std::string::npos) << entry.path();
}

TEST_F(WidgetMap, AMapThatCannotBeWrittenIsReportedOnceAndStops)
{
    // The folder in this path is not made by the test, and the map has to give up instead of
    // creating it.
    open((temp.path / "no such folder" / "map.txt").string().c_str());
    step();
    // The first failure turns the map off. This is what keeps a program from reporting the same
    // trouble with every frame.
    EXPECT_FALSE(WIDGET_MAP::is_on());
    EXPECT_EQ(get_captured_reports().size(), 1u);
    // The second frame gives the map a fresh chance to fail; the count of reports must stay at 1.
    button->invalidate();
    step();
    EXPECT_EQ(get_captured_reports().size(), 1u);
}

namespace {

// The map's widget lines of the class, as their fields.
std::vector<std::vector<std::string>> lines_of_class(const std::string &map, const std::string &class_chars)
{
    std::vector<std::vector<std::string>> found;
    for (const std::string &line : lines_of(map)) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        // Splitting at tabs works because tabs inside a text are written as a backslash and a 't'.
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        // getline gives no field after a closing tab: "a\tb\t" yields two. The empty text is added
        // here so that a widget without one still has all eleven fields.
        if (line.back() == '\t')
            fields.emplace_back();
        // The size is tested first, so the shorter screen and end lines drop out before their
        // fields are indexed.
        if (fields.size() == 11 && fields[0] == "widget" && fields[4] == class_chars)
            found.push_back(fields);
    }
    return found;
}

// The event goes straight to the widget, past the window's own mouse handling. The point is in the
// map's coordinates and is narrowed to 16 bits.
bool post_at(WIDGET &widget, uint32_t type, int32_t x, int32_t y)
{
    EVENT event(type, 0);
    event.set_value(code("posn"), TYPED_VALUE::construct_coordinate(POINT(int16_t(x), int16_t(y))));
    return widget.post_event(event);
}

} // namespace

TEST_F(WidgetMap, AnOpenMenusRowsAreListedWhereAClickChoosesThem)
{
    const std::filesystem::path map = temp.path / "map.txt";
    open(map.string().c_str());
    // The screen is drawn once before the menu opens, so the menu comes up over a screen that is
    // already listed.
    step();
    // The properties below carry only a plain pointer to these items. This reference keeps them
    // alive while the menu uses them.
    MENU_ITEM_REF source(new MENU_ITEM_SOURCE(false, code("menu")));
    source->add_item(RAW_STRING("Ashby Town"), code("ashb"));
    source->add_item(RAW_STRING("Closed\tClub"), code("clsd"))
        ->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(true));
    source->add_separator();
    source->add_item(RAW_STRING("Hidden Club"), code("hidn"))
        ->set_value(MENU_ITEM::hidden_key, TYPED_VALUE::construct_bool(true));
    // The id 0 means none, and the map has to show 'NULL' for it.
    source->add_item(RAW_STRING("Choose Other..."), 0);
    PROPERTY_LIST properties;
    properties.set_value(MODAL_MENU::items_key, TYPED_VALUE::construct_pointer(source.get()));
    // The pointer travels without its type, so it is turned into a WIDGET first; whoever reads it
    // back must find the same base at that address.
    properties.set_value(MODAL_MENU::target_widget_key,
                         TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(button)));
    properties.set_value(MODAL_MENU::target_bounds_key,
                         TYPED_VALUE::construct_rectangle(button->get_rectangle()));
    properties.set_value(MODAL_MENU::mode_key, TYPED_VALUE::construct_long(MODAL_MENU::below));
    MODAL_MENU *menu = MODAL_MENU::open_popup_menu(properties);
    ASSERT_NE(menu, nullptr);
    step();
    ASSERT_TRUE(write_png(temp.path / "map_menu.png", *window));

    // The shown rows in order, each with its id, whether it can be chosen and its text:
    // no separator, no hidden row; an item without an id is listed under 'NULL'.
    const std::string whole = read_whole(map);
    const auto rows = lines_of_class(whole, "mrow");
    // Five entries were added, and the separator and the hidden item drop out. The loop below uses
    // the row number as an index into the three expected rows, so this has to stop the test on a
    // mismatch.
    ASSERT_EQ(rows.size(), 3u) << whole;
    const std::vector<std::vector<std::string>> expected = {
        {"ashb", "1", "Ashby Town"}, {"clsd", "0", "Closed\\tClub"}, {"NULL", "1", "Choose Other..."}};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Field 2 is the id as characters, 9 the enabled flag and 10 the text, counted from 0.
        EXPECT_EQ(rows[i][2], expected[i][0]);
        EXPECT_EQ(rows[i][9], expected[i][1]);
        EXPECT_EQ(rows[i][10], expected[i][2]);
    }
    EXPECT_NE(whole.find("\tpopr\t6d6d656e\tmmen\t"), std::string::npos) << "the menu itself is listed";
    EXPECT_EQ(whole.find("Hidden Club"), std::string::npos);

    // Each row lies in the menu's box, below the one before it; the pointer at the centre
    // of the last one's rectangle highlights it and a click there chooses it.
    const RECTANGLE box = menu->get_rectangle();
    // Starting from the top of the box lets the first row be tested like the others, each against
    // the bottom of the one before.
    int32_t previous_bottom = box.top;
    for (const auto &row : rows) {
        const int32_t x = std::stoi(row[5]), y = std::stoi(row[6]), w = std::stoi(row[7]),
                      h = std::stoi(row[8]);
        EXPECT_GE(x, box.left);
        EXPECT_LE(x + w, box.left + box.width);
        // Equal is allowed, since rows may touch. A gap is fine too, as one is needed where the
        // separator lies.
        EXPECT_GE(y, previous_bottom);
        EXPECT_LE(y + h, box.top + box.height);
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        previous_bottom = y + h;
    }
    // The last row is the hardest to hit: it comes after a separator and a hidden item, so a wrong
    // count of either would move the click to another place.
    const auto &other = rows.back();
    // Half the width is rounded down: a row at 20 that is 101 wide gives 70, still inside it.
    const int32_t cx = std::stoi(other[5]) + std::stoi(other[7]) / 2;
    const int32_t cy = std::stoi(other[6]) + std::stoi(other[8]) / 2;
    // Earlier events are dropped, so the one found below must come from this move and click.
    button->seen.clear();
    // The move comes before the click, as it would with a real pointer, and highlights the row
    // that the click then chooses.
    post_at(*menu, code("msmv"), cx, cy);
    post_at(*menu, code("clic"), cx, cy);
    // The choice is sent to the target widget named in the properties, not to the menu's own
    // parent, and carries a pointer to the chosen item.
    const EVENT *chosen = button->last(MODAL_MENU::chosen_type);
    ASSERT_NE(chosen, nullptr);
    const auto *item = static_cast<const MENU_ITEM *>(chosen->get_pointer(MODAL_MENU::item_key));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(text_of(item->get_text()), "Choose Other...");

    // Closed, the menu's rows leave the map.
    step();
    EXPECT_TRUE(lines_of_class(read_whole(map), "mrow").empty());
}

TEST_F(WidgetMap, ALongMenuListsOnlyTheRowsShownWholeInItsBox)
{
    const std::filesystem::path map = temp.path / "map.txt";
    open(map.string().c_str());
    step();
    MENU_ITEM_REF source(new MENU_ITEM_SOURCE(false, code("menu")));
    constexpr int32_t items = 200;
    // The ids run from 1 to 200, one above the number in the text, because the id 0 would count as
    // none.
    for (int32_t i = 0; i < items; ++i)
        source->add_item(RAW_STRING(("Club " + std::to_string(i)).c_str()), uint32_t(i + 1));
    PROPERTY_LIST properties;
    properties.set_value(MODAL_MENU::items_key, TYPED_VALUE::construct_pointer(source.get()));
    properties.set_value(MODAL_MENU::target_widget_key,
                         TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(button)));
    properties.set_value(MODAL_MENU::target_bounds_key,
                         TYPED_VALUE::construct_rectangle(button->get_rectangle()));
    properties.set_value(MODAL_MENU::mode_key, TYPED_VALUE::construct_long(MODAL_MENU::below));
    MODAL_MENU *menu = MODAL_MENU::open_popup_menu(properties);
    ASSERT_NE(menu, nullptr);
    step();
    const auto rows = lines_of_class(read_whole(map), "mrow");
    ASSERT_FALSE(rows.empty());
    // Without this the test would prove nothing: if all 200 rows fitted, none would have to be
    // left out.
    EXPECT_LT(rows.size(), size_t(items)) << "the screen holds fewer rows than the menu";
    EXPECT_EQ(rows.front()[10], "Club 0");
    const RECTANGLE box = menu->get_rectangle();
    const auto &last = rows.back();
    // A row cut off by the bottom edge may not be listed, so the last one listed has to end inside
    // the box.
    EXPECT_LE(std::stoi(last[6]) + std::stoi(last[8]), box.top + box.height);

    // Scrolled on, the list starts further down and still ends inside the box.
    EVENT wheel(code("whlm"), 0);
    // A negative turn scrolls down by rows: -5 from the top makes row 5 the first.
    wheel.set_value(code("dlta"), TYPED_VALUE::construct_long(-5));
    menu->post_event(wheel);
    ASSERT_EQ(menu->get_first_row(), 5);
    step();
    const auto scrolled = lines_of_class(read_whole(map), "mrow");
    ASSERT_FALSE(scrolled.empty());
    // Rows count from 0, so five rows scrolled away leave "Club 5" on top.
    EXPECT_EQ(scrolled.front()[10], "Club 5");
    EXPECT_GE(std::stoi(scrolled.front()[6]), box.top);
    EXPECT_LE(std::stoi(scrolled.back()[6]) + std::stoi(scrolled.back()[8]), box.top + box.height);
}

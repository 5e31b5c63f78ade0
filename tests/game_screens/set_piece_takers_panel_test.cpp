// The tactics screen's set-piece takers panels in a window on SDL's offscreen driver, built
// from their layout over a working tactic published as the screen's details, edited by
// drags from a stand-in for the team sheet's rows and between rows, and by the rows'
// remove buttons.
#include "../match/match_server_world.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "staged_screen.h"

#include "database/persons/player.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/draggable_label.h"
#include "game_screens/set_piece_takers_panel.h"
#include "match/tactics.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests set this on the team-sheet names, where it carries the name's position in the sheet.
constexpr uint32_t id_key = 0x69642020u;           // 'id  '
constexpr uint32_t person_index_key = 0x70657269u; // 'peri'
constexpr uint32_t no_select_key = 0x2173656Cu;    // '!sel'
// The row kind that marks a drag as coming from the team sheet and not from a takers list.
constexpr uint32_t sheet_name_row = 0x656C7365u;   // 'else'
// Panel ids. A panel works out from its id which kind of set piece it lists, so this one shows
// corners_kind and the next penalties_kind.
constexpr uint32_t corners_left = 0x636F6C74u;     // 'colt'
constexpr uint32_t penalties = 0x70656E74u;        // 'pent'
constexpr int8_t corners_kind = 2;
constexpr int8_t penalties_kind = 6;

// The working tactic in details is the one source of truth: panels show its lists, and drops and
// remove buttons change it. A test fills the lists, calls open(), acts on the widgets and then
// reads the lists back with takers(). Edits made directly on details need refresh() before the
// panels show them. The window has to run a pass between a change and a look at the table.
class SetPieceTakersPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.world.templates_written);
        register_toolkit_classes();
        register_widget_classes();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        details.working.info.tactic = TACTICS(3);
        details.working.info.tactic.update_positions();
        TEAM *side = server.sides[0];
        // The lists hold person indexes and not pointers, so five of them from the first side are
        // enough for the tests.
        for (int32_t i = 0; i < 5; ++i)
            people.push_back(side->get_players().get(i).get()->get_index());
    }
    void TearDown() override
    {
        // The window closes before the images and resources are unloaded, so no widget is left
        // that could still draw with them.
        offscreen.close();
        unload_all_state_images();
        clear_resources();
    }

    // A corners panel, a penalties panel and five team-sheet names.
    void open(uint32_t corners_id = corners_left)
    {
        auto *screen = new STAGED_SCREEN(0x74737470u);
        const uint32_t ids[] = {corners_id, penalties};
        for (int32_t i = 0; i < 2; ++i) {
            panels[i] = dynamic_cast<SET_PIECE_TAKERS_PANEL *>(
                create_widget_by_code(SET_PIECE_TAKERS_PANEL::class_code));
            ASSERT_NE(panels[i], nullptr);
            // The id goes in before the panel is staged, because the panel's kind follows from it.
            panels[i]->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(ids[i]));
            screen->stage(panels[i]);
        }
        for (int32_t i = 0; i < int32_t(people.size()); ++i) {
            auto *name = dynamic_cast<DRAGGABLE_LABEL *>(create_widget_by_code(DRAGGABLE_LABEL::class_code));
            ASSERT_NE(name, nullptr);
            // A drop target learns from these properties what is being dragged: the kind of row,
            // and below it the index of the person it stands for.
            name->set_property(SET_PIECE_TAKERS_PANEL::row_kind_key,
                               TYPED_VALUE::construct_unsigned_long(sheet_name_row));
            name->set_property(id_key, TYPED_VALUE::construct_long(i));
            name->set_property(person_index_key, TYPED_VALUE::construct_long(people[i]));
            name->set_property(WIDGET::text_key, TYPED_VALUE::construct_text("sheet"));
            screen->stage(name);
            sheet.push_back(name);
        }
        offscreen.open(screen, 900, 500);
        ASSERT_NE(offscreen.window, nullptr);
        offscreen.step();
        // The places are set by hand once the window has run, so that drags have known targets.
        // The panels cover x 200 to 440 and 460 to 700, and the names start at 720, 24 pixels
        // apart and 20 high, so nothing overlaps.
        panels[0]->set_rectangle(RECTANGLE(200, 60, 240, 200));
        panels[1]->set_rectangle(RECTANGLE(460, 60, 240, 200));
        for (int32_t i = 0; i < int32_t(sheet.size()); ++i)
            sheet[i]->set_rectangle(RECTANGLE(720, int16_t(60 + 24 * i), 120, 20));
        // This sets a property of the current screen, so it must wait until the window shows the
        // staged one. The passes after it let the panels pick the tactic up, which the check on
        // get_details() confirms.
        SCREEN::set_current_screen_property(SET_PIECE_TAKERS_PANEL::details_key,
                                            TYPED_VALUE::construct_pointer(&details));
        offscreen.step();
        offscreen.step();
        ASSERT_EQ(panels[0]->get_details(), &details);
        // table belongs to the first panel only. The penalties table is reached through name_in().
        table = dynamic_cast<TABLE *>(panels[0]->find_child(SET_PIECE_TAKERS_PANEL::table_id));
        ASSERT_NE(table, nullptr);
    }
    void list(int8_t kind, const std::vector<int32_t> &who)
    {
        // Removing entry 0 until the count is 0 empties the list, and each person is then inserted
        // at the current count, which appends him and keeps the order of who.
        while (details.get_set_piece_taker_count(kind) > 0)
            details.remove_set_piece_taker(kind, 0);
        for (const int32_t person : who)
            details.insert_set_piece_taker(kind, details.get_set_piece_taker_count(kind), person);
    }
    std::vector<int32_t> takers(int8_t kind) const
    {
        std::vector<int32_t> out;
        for (int16_t n = 0; n < details.get_set_piece_taker_count(kind); ++n)
            out.push_back(details.get_set_piece_taker(kind, n));
        return out;
    }
    // Setting this property tells the panels that the lists have changed behind their backs. They
    // fill their tables again in the pass that follows.
    void refresh()
    {
        SCREEN::set_current_screen_property(SET_PIECE_TAKERS_PANEL::undone_key,
                                            TYPED_VALUE::construct_long(1));
        offscreen.step();
    }
    // True means only that the drag started and was dropped, not that the target accepted it, so
    // callers check the lists as well. Both points are the top left corners of the widgets.
    bool drag(WIDGET *from, WIDGET *onto)
    {
        if (!from || !onto)
            return false;
        DRAG_RECORD record(from, 0, 1);
        if (!record.start(POINT(from->get_rectangle().left, from->get_rectangle().top)))
            return false;
        record.drop(onto, POINT(onto->get_rectangle().left, onto->get_rectangle().top));
        offscreen.step();
        return true;
    }
    WIDGET *name_in(SET_PIECE_TAKERS_PANEL *panel, int32_t row) const
    {
        auto *of = dynamic_cast<TABLE *>(panel->find_child(SET_PIECE_TAKERS_PANEL::table_id));
        // Column 1 holds the name, between the position number in column 0 and the remove button
        // in column 2.
        return of ? of->get_cell(1, row) : nullptr;
    }
    static std::string text_of(const WIDGET *widget)
    {
        TYPED_VALUE value;
        return widget && widget->get_property(WIDGET::text_key, value) ? value.get_string().get_text() : "";
    }

    SEEDED_MATCH_SERVER server;
    OFFSCREEN_WINDOW offscreen;
    // The panels hold a pointer to this object. Members are destroyed in reverse order, so it goes
    // before the window object, but TearDown has closed the window by then.
    TS_TACTICS_DETAILS details;
    SET_PIECE_TAKERS_PANEL *panels[2] = {};
    TABLE *table = nullptr;
    std::vector<int32_t> people;
    std::vector<WIDGET *> sheet;
};

TEST_F(SetPieceTakersPanel, DroppedPlayersJoinWhereTheyAreDroppedOnceAndOutsideTheTableAtTheEnd)
{
    const int32_t a = people[0], b = people[1], c = people[2], d = people[3];
    list(corners_kind, {a, b, c});
    open();
    EXPECT_EQ(panels[0]->get_kind(), corners_kind);
    EXPECT_EQ(table->count_data_rows(), 3);
    // Positions are shown from 1, so row 2 reads "3".
    EXPECT_EQ(text_of(table->get_cell(0, 2)), "3");

    // The third dropped on row 0 goes to the top, listed once.
    const int32_t undo_before = details.get_undo_count();
    ASSERT_TRUE(drag(sheet[2], name_in(panels[0], 0)));
    EXPECT_EQ(takers(corners_kind), (std::vector<int32_t>{c, a, b}));
    // Moving a man is a removal and an insertion, yet it counts as one undo step.
    EXPECT_EQ(details.get_undo_count(), undo_before + 1);
    // Outside the table, on the heading: appended.
    ASSERT_TRUE(drag(sheet[3], panels[0]->find_child(SET_PIECE_TAKERS_PANEL::heading_id)));
    EXPECT_EQ(takers(corners_kind), (std::vector<int32_t>{c, a, b, d}));
    EXPECT_EQ(table->count_data_rows(), 4);
    // The other kind's list is its own.
    EXPECT_TRUE(takers(penalties_kind).empty());
}

TEST_F(SetPieceTakersPanel, RowsDraggedOntoRowsChangePlacesAndAnotherListsRowAddsItsManOnce)
{
    const int32_t a = people[0], b = people[1], c = people[2], e = people[4];
    list(corners_kind, {a, b, c});
    list(penalties_kind, {e, a});
    open();
    // The drag starts from the number cell, so a row can be taken by more than its name. Rows 0
    // and 2 swap and b keeps his place; a move would have given b, c, a instead.
    ASSERT_TRUE(drag(table->get_cell(0, 0), name_in(panels[0], 2)));
    EXPECT_EQ(takers(corners_kind), (std::vector<int32_t>{c, b, a}));
    // A row dropped on itself changes nothing.
    ASSERT_TRUE(drag(name_in(panels[0], 1), name_in(panels[0], 1)));
    EXPECT_EQ(takers(corners_kind), (std::vector<int32_t>{c, b, a}));

    // Penalties row 1 (a) onto corners row 0: a joins at the top, not twice, and no taker
    // of the corners is lost; the penalties keep theirs.
    ASSERT_TRUE(drag(name_in(panels[1], 1), name_in(panels[0], 0)));
    // The corners were c, b, a. His old entry at the end goes and he is inserted at row 0, which
    // gives a, c, b. A swap of rows 0 and 2 would have given a, b, c.
    EXPECT_EQ(takers(corners_kind), (std::vector<int32_t>{a, c, b}));
    EXPECT_EQ(takers(penalties_kind), (std::vector<int32_t>{e, a}));
    // Penalties row 0 (e) onto corners row 2.
    ASSERT_TRUE(drag(name_in(panels[1], 0), name_in(panels[0], 2)));
    // e was not among the corners, so the list grows: he takes row 2 and b moves down to row 3.
    EXPECT_EQ(takers(corners_kind), (std::vector<int32_t>{a, c, e, b}));
}

TEST_F(SetPieceTakersPanel, RemovingTakesASnapshotAndTheLastLeavesTheHintRow)
{
    const int32_t a = people[0];
    list(corners_kind, {a});
    open();
    // Cleared first, so that the 1 found after the removal can only have been set by the panel.
    SCREEN::set_current_screen_property(SET_PIECE_TAKERS_PANEL::undone_key, TYPED_VALUE::construct_long(0));
    offscreen.step();
    WIDGET *remove = table->get_cell(2, 0);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(text_of(remove), "-");
    const int32_t undo_before = details.get_undo_count();
    // The button's message is built by hand, with the action and the man to remove, and posted to
    // the button itself, so no mouse click or button position is involved.
    EVENT click(ACTION_EVENT::action_type, 0);
    click.set_value(WIDGET::action_key,
                    TYPED_VALUE::construct_unsigned_long(SET_PIECE_TAKERS_PANEL::remove_action));
    click.set_value(person_index_key, TYPED_VALUE::construct_long(a));
    remove->post_event(click);
    EXPECT_TRUE(takers(corners_kind).empty());
    // The snapshot is what lets undo() bring him back below.
    EXPECT_EQ(details.get_undo_count(), undo_before + 1);
    TYPED_VALUE announced;
    ASSERT_TRUE(SCREEN::get_current_screen_property(SET_PIECE_TAKERS_PANEL::undone_key, announced));
    EXPECT_EQ(announced.get_long(), 1);
    // Undone, he is back.
    ASSERT_TRUE(details.undo());
    EXPECT_EQ(takers(corners_kind), (std::vector<int32_t>{a}));
    details.push_undo();
    list(corners_kind, {});
    refresh();
    // An empty list still shows one row, with the hint in the name column. It stands for no
    // person, which is why it must not be selectable.
    EXPECT_EQ(text_of(table->get_cell(1, 0)), "Drag and drop a player onto the list");
    TYPED_VALUE unselectable;
    ASSERT_TRUE(table->get_row_property(0, no_select_key, unselectable));
    EXPECT_TRUE(unselectable.get_bool());
    EXPECT_TRUE(write_png(offscreen.temp.path / "set_piece_takers_empty.png", *offscreen.window));
}

TEST_F(SetPieceTakersPanel, AnUnknownIdNeverFillsAndAReadOnlyTacticTakesNoDrop)
{
    list(corners_kind, {people[0], people[1]});
    // This id matches no kind, so the table stays empty although the corners list has two takers.
    open(0x7A7A7A7Au);
    EXPECT_EQ(panels[0]->get_kind(), SET_PIECE_TAKERS_PANEL::no_kind);
    EXPECT_EQ(table->count_data_rows(), 0);

    list(penalties_kind, {people[0]});
    // A mark other than 0 makes the tactic read-only for the panels.
    details.mark = 1;
    refresh();
    const int32_t undo_before = details.get_undo_count();
    // The drag itself goes through and only the drop is refused: the list stays the same and no
    // undo step is taken.
    ASSERT_TRUE(drag(sheet[3], name_in(panels[1], 0)));
    EXPECT_EQ(takers(penalties_kind), (std::vector<int32_t>{people[0]}));
    EXPECT_EQ(details.get_undo_count(), undo_before);
}

TEST_F(SetPieceTakersPanel, ListsPicture)
{
    list(corners_kind, {people[0], people[1], people[2]});
    list(penalties_kind, {people[3]});
    open();
    EXPECT_EQ(table->count_data_rows(), 3);
    // The name cell carries its man and the person's text (the match world's men have
    // no names to show).
    TYPED_VALUE person;
    ASSERT_TRUE(name_in(panels[0], 0)->get_property(person_index_key, person));
    EXPECT_EQ(person.get_long(), people[0]);
    RAW_STRING expected;
    // The expected text comes from details, the same source for a person's name, so the check
    // holds even if that text is empty.
    details.get_person_text(people[0], expected, "");
    EXPECT_EQ(text_of(name_in(panels[0], 0)), expected.get_text());
    EXPECT_EQ(text_of(table->get_cell(2, 0)), "-");
    EXPECT_TRUE(write_png(offscreen.temp.path / "set_piece_takers.png", *offscreen.window));
}

} // namespace

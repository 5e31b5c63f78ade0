// The game's widget classes: their records, the shared frame's child look-ups and update
// reading, the team-selection markers, the column labels, drag and drop, and the small
// layout widgets.
#include "offscreen_window.h"
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/class_info.h"
#include "foundation/symbol.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/draggable_button.h"
#include "game_panels/buttons/draggable_label.h"
#include "game_panels/buttons/game_buttons.h"
#include "game_panels/buttons/info_action_button.h"
#include "game_panels/buttons/pitch_action_zones.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/buttons/state_icons.h"
#include "game_panels/frame/game_widget_frame.h"
#include "platform/image.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/drag_record.h"
#include "widgets/label.h"
#include "widgets/progress_bar.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Locks a one-by-one rectangle at the point and reads its single value. A lock that gives no
// pointer reads as 0, which matches none of the stepped bar's expected colours, since those all
// have full alpha. The unlock runs in either case.
uint32_t pixel(IMAGE &image, int16_t x, int16_t y)
{
    int16_t stride = 0;
    const uint32_t *p = image.lock(RECTANGLE(x, y, 1, 1), 1, stride);
    const uint32_t value = p ? *p : 0;
    image.unlock();
    return value;
}

// Only the colour varies between calls, so two looks built here differ in nothing else, and a
// pixel's colour is enough to tell which one was drawn.
TYPED_VALUE box_look(uint32_t colour)
{
    PROPERTY_LIST look;
    look.set_value(code("imod"), TYPED_VALUE::construct_long(1));
    look.set_value(code("bsty"), TYPED_VALUE::construct_unsigned_long(0x10));
    look.set_value(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(colour)));
    return TYPED_VALUE::construct_property_list(look);
}

// Lit steps blue, unlit grey.
TYPED_VALUE lit_and_unlit_looks()
{
    // The lit look goes under 'nprp' and the unlit one under 'dprp'. The stepped bar receives the
    // pair as one list under 'aprn', so swapping the two keys would invert every expected colour
    // in that test.
    PROPERTY_LIST looks;
    looks.set_value(code("nprp"), box_look(0xFF2040C0u));
    looks.set_value(code("dprp"), box_look(0xFF808080u));
    return TYPED_VALUE::construct_property_list(looks);
}

// Gives "(none)" when the widget does not answer the text key, so that a widget without a text can
// be told from one whose text is empty.
std::string text_property(const WIDGET &widget)
{
    TYPED_VALUE value;
    if (!widget.get_property(WIDGET::text_key, value))
        return "(none)";
    return text_of(value.get_string());
}

// A bar that follows the screen through the frame: 'ttl1' becomes the text of its button
// child 'capt', 'ttl2' the text of any child 'note'.
class TEST_BAR : public GROUP_BOX
{
public:
    // Registering here is what lets the screen's broadcast reach the bar. The tests that call
    // handle_event directly do not depend on it.
    TEST_BAR() { register_for_updates(); }

    bool handle_event(uint32_t type, EVENT &event) override
    {
        // The count goes up before any key is read, so an update that concerns none of the bar's
        // keys is still counted. The update is reported as handled whether or not a child was
        // written to.
        if (type == update_type) {
            ++updates;
            const SCREEN_UPDATE update(event);
            TYPED_VALUE value;
            // The read comes first and the child look-up second, so a child is not looked for
            // until an update concerns its key. The new text comes from the screen's property, not
            // from the value stored in the event.
            if (update.read(code("ttl1"), value))
                if (LABELLED_BUTTON *button = caption.get(*this))
                    button->set_property(text_key, value);
            if (update.read(code("ttl2"), value))
                if (WIDGET *widget = note.get(*this))
                    widget->set_property(text_key, value);
            return true;
        }
        return GROUP_BOX::handle_event(type, event);
    }
    bool get_property(uint32_t key, TYPED_VALUE &value) const override
    {
        // The layout name is tried first and answers 'file' with "test bar". Any key it does not
        // answer falls through to the group box.
        return answer_layout_name(key, "test bar", value) || GROUP_BOX::get_property(key, value);
    }

    // The type argument is a filter as well as a convenience: a child with the right id but
    // another class counts as missing. The first look-up settles the result, even when it finds
    // nothing, so the children must be in place before the first update that reads their key.
    CACHED_CHILD<LABELLED_BUTTON> caption{code("capt")};
    CACHED_CHILD<WIDGET> note{code("note")};
    int updates = 0;
};

// The zones, noting the playing area each fitting gives.
class NOTED_ZONES : public PITCH_ACTION_ZONES
{
public:
    // Counts the fitting and copies the area before handing it on, so a test can compare the box
    // that the base class lays out with the area it was given.
    void pitch_area_changed(const RECTANGLE &area) override
    {
        ++fittings;
        playing_area = area;
        PITCH_ACTION_ZONES::pitch_area_changed(area);
    }
    RECTANGLE playing_area;
    int fittings = 0;
};

// Posts the layout event to a container and not to a single widget. The pitch test uses it on the
// whole screen after drawing, before it compares any rectangles.
void lay_out(CONTAINER &root)
{
    EVENT event(WIDGET::layout_type, 5);
    event.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(2));
    root.post_event(event);
}

class GameWidgets : public testing::Test
{
protected:
    // The classes are registered before any test makes a widget from a class code or a layout. The
    // screen is made current because the tests set their values through
    // SCREEN::set_current_screen_property, which names no screen.
    void SetUp() override
    {
        register_toolkit_classes();
        register_widget_classes();
        screen.make_current();
        screen.send_init();
    }
    // The screen is a member of the fixture and is destroyed after this runs, so it must stop
    // being the current one first.
    void TearDown() override { SCREEN::make_no_screen_current(); }

    // Returns the pointer with its own type, so a test can create, add and keep a widget in one
    // expression without a cast.
    template <class T> T *add(T *widget)
    {
        screen.add_child(widget, true, -1);
        return widget;
    }
    // Either child may be null, which leaves it out and gives a bar that lacks that id. The bar is
    // on the screen before its children join it, so screen.find_child can reach them through the
    // bar.
    TEST_BAR *bar_with(WIDGET *caption, WIDGET *note)
    {
        auto *bar = add(new TEST_BAR);
        for (WIDGET *child : {caption, note})
            if (child)
                bar->add_child(child, true, -1);
        return bar;
    }

    RECORDING<SCREEN, code("tscn")> screen;
};

// The parameter is an array of exactly five characters, so a literal such as "capt" fits with its
// terminator, while a shorter or longer id does not compile.
WIDGET *with_id(WIDGET *widget, const char (&id)[5], const char *text)
{
    widget->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code(id)));
    widget->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING(text)));
    return widget;
}

} // namespace

TEST_F(GameWidgets, EveryClassHasOneRecordFoundByCodeAndByName)
{
    const struct
    {
        // The table holds the function and not its result, so the loop can call it twice and
        // compare the two addresses.
        const PERSISTANT_CLASS_INFO &(*record)();
        const char *code_text;
        const char *name;
    } classes[] = {
        {&INFO_ACTION_BUTTON::get_static_class_info, "iabt", "INFO_ACTION_BUTTON"},
        {&CAPTAIN_BUTTON::get_static_class_info, "cabt", "CAPTAIN_BUTTON"},
        {&INSTRUCTION_BUTTON::get_static_class_info, "inbt", "INSTRUCTION_BUTTON"},
        {&FIRST_COLUMN_LABEL::get_static_class_info, "fclb", "FIRST_COLUMN_LABEL"},
        {&LAST_COLUMN_LABEL::get_static_class_info, "lclb", "LAST_COLUMN_LABEL"},
        {&STANDARD_COLUMN_LABEL::get_static_class_info, "sclb", "STANDARD_COLUMN_LABEL"},
        {&DRAGGABLE_BUTTON::get_static_class_info, "drgb", "DRAGGABLE_BUTTON"},
        {&DRAGGABLE_LABEL::get_static_class_info, "drgl", "DRAGGABLE_LABEL"},
        {&SELECTION_BUTTON::get_static_class_info, "selb", "SELECTION_BUTTON"},
        {&STANDALONE_LABEL::get_static_class_info, "stal", "STANDALONE_LABEL"},
        {&STEPPED_PROGRESSBAR::get_static_class_info, "spgb", "STEPPED_PROGRESSBAR"},
        {&PITCH_ACTION_ZONES::get_static_class_info, "ptaz", "PITCH_ACTION_ZONES"},
        {&PERSON_BUTTON::get_static_class_info, "ptbt", "PERSON_BUTTON"},
        {&TEAM_BUTTON::get_static_class_info, "tmbt", "TEAM_BUTTON"},
        {&CLUB_BUTTON::get_static_class_info, "ctbt", "CLUB_BUTTON"},
        {&NATION_BUTTON::get_static_class_info, "ntbt", "NATION_BUTTON"},
        {&COMP_BUTTON::get_static_class_info, "cpbt", "COMP_BUTTON"},
        {&FIXTURE_NAME_BUTTON::get_static_class_info, "fnbt", "FIXTURE_NAME_BUTTON"},
        {&PICKED_BUTTON::get_static_class_info, "pkbt", "PICKED_BUTTON"},
        {&PLAYER_STATUS_BUTTON::get_static_class_info, "pstb", "PLAYER_STATUS_BUTTON"},
        {&TACTIC_BUTTON::get_static_class_info, "tcbt", "TACTIC_BUTTON"},
        {&TACTIC_STATUS_BUTTON::get_static_class_info, "tcsb", "TACTIC_STATUS_BUTTON"},
    };
    for (const auto &entry : classes) {
        SCOPED_TRACE(entry.name);
        const PERSISTANT_CLASS_INFO &record = entry.record();
        // Records are compared by address throughout this test, so each call has to return the
        // same object and not an equal copy.
        EXPECT_EQ(&entry.record(), &record);
        EXPECT_EQ(text_of(record.get_class_code_text()), entry.code_text);
        EXPECT_EQ(record.get_category(), widget_category);
        EXPECT_EQ(CLASS_INFO_LIST::find(record.get_class_code(), widget_category), &record);
        // The class name's symbol points back at the record.
        SYMBOL symbol;
        ASSERT_TRUE(SYMBOL::find_symbol(RAW_STRING(entry.name), symbol));
        EXPECT_EQ(symbol.get_property(code("info")).get_pointer(), &record);
        // The widget joins no container here, so the unique_ptr deletes it. Matching its class
        // record by address shows that the code made this very class and not a base of it.
        const std::unique_ptr<WIDGET> made(create_widget_by_code(record.get_class_code()));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(&made->get_class_info(), &record);
    }
}

TEST_F(GameWidgets, ALayoutMakesTheSameClassesAsCode)
{
    // Each kind is a class code from the table in the test above. The attributes become
    // properties: 'text' is read back as the label's text, and maxv="4" as four steps.
    const std::string layout = "<container><widget kind=\"sclb\" id=\"onee\" text=\"Name:\"/>"
                               "<widget kind=\"drgl\" id=\"twoo\" text=\"Ann Lee\"/>"
                               "<widget kind=\"spgb\" id=\"thre\" maxv=\"4\"/></container>";
    WIDGET_XML_PARSER parser;
    parser.set_file_name(RAW_STRING("test"));
    ASSERT_TRUE(parser.parse(layout.data(), static_cast<int32_t>(layout.size())));
    const TYPED_LIST &children = parser.get_result().get_value(code("cont")).get_typed_list();
    ASSERT_EQ(children.get_count(), 3);
    const PERSISTANT_CLASS_INFO *expected[] = {&STANDARD_COLUMN_LABEL::get_static_class_info(),
                                               &DRAGGABLE_LABEL::get_static_class_info(),
                                               &STEPPED_PROGRESSBAR::get_static_class_info()};
    // The expected records stand in the order of the widgets in the layout, so a change to one
    // list has to be made in the other.
    for (int32_t i = 0; i < 3; ++i) {
        WIDGET *child = add(create_widget_from_record(children.value_at(i).get_property_list()));
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(&child->get_class_info(), expected[i]);
    }
    EXPECT_EQ(text_property(*screen.find_child(code("twoo"))), "Ann Lee");
    EXPECT_EQ(static_cast<STEPPED_PROGRESSBAR *>(screen.find_child(code("thre")))->get_steps(), 4);
}

TEST_F(GameWidgets, TheUpdateReaderRefreshesOnlyTheKeysItIsToldOf)
{
    // Both children start with the text "old", so any write by the bar shows. The captain button
    // serves as 'capt' because it is a LABELLED_BUTTON, which the bar's caption asks for.
    TEST_BAR *bar = bar_with(with_id(new CAPTAIN_BUTTON, "capt", "old"), with_id(new LABEL, "note", "old"));
    TYPED_VALUE file;
    ASSERT_TRUE(bar->get_property(code("file"), file));
    EXPECT_EQ(text_of(file.get_string()), "test bar");

    // The screen holds the values, and an update only says which of them to read again. That is
    // why the events below carry a plain 1 while the children end up with "Squad" and "Ready".
    SCREEN::set_current_screen_property(code("ttl1"), TYPED_VALUE::construct_string(RAW_STRING("Squad")));
    SCREEN::set_current_screen_property(code("ttl2"), TYPED_VALUE::construct_string(RAW_STRING("Ready")));
    // An update naming none of the bar's keys, without 'allg', changes nothing.
    EVENT unrelated(WIDGET::update_type);
    unrelated.set_value(code("othr"), TYPED_VALUE::construct_long(1));
    EXPECT_TRUE(bar->handle_event(WIDGET::update_type, unrelated));
    EXPECT_EQ(bar->updates, 1);
    // The caption has not even been looked for, as the read of 'ttl1' said no before the bar came
    // to ask for the child.
    EXPECT_FALSE(bar->caption.is_looked_up());
    EXPECT_EQ(text_property(*screen.find_child(code("capt"))), "old");
    EXPECT_EQ(text_property(*screen.find_child(code("note"))), "old");

    // One key: that child only.
    EVENT one(WIDGET::update_type);
    one.set_value(code("ttl2"), TYPED_VALUE::construct_long(1));
    bar->handle_event(WIDGET::update_type, one);
    EXPECT_EQ(text_property(*screen.find_child(code("capt"))), "old");
    EXPECT_EQ(text_property(*screen.find_child(code("note"))), "Ready");

    // The screen's broadcast with 'allg' reaches the registered bar and refreshes both.
    screen.broadcast_update(true);
    // Two updates were handed over directly and the broadcast adds one, so 3 also shows that the
    // broadcast reached the bar exactly once.
    EXPECT_EQ(bar->updates, 3);
    EXPECT_EQ(text_property(*screen.find_child(code("capt"))), "Squad");
}

TEST_F(GameWidgets, AMissingChildOrOneOfAnotherKindIsSkippedForGood)
{
    EVENT all(WIDGET::update_type);
    // With this key in the event both titles count as changed, though neither is named. The same
    // event is used for every bar in this test.
    all.set_value(SCREEN_UPDATE::all_key, TYPED_VALUE::construct_long(1));
    SCREEN::set_current_screen_property(code("ttl1"), TYPED_VALUE::construct_string(RAW_STRING("Squad")));
    SCREEN::set_current_screen_property(code("ttl2"), TYPED_VALUE::construct_string(RAW_STRING("Ready")));

    // No 'capt': the note is still driven.
    TEST_BAR *missing = bar_with(nullptr, with_id(new LABEL, "note", "old"));
    missing->handle_event(WIDGET::update_type, all);
    // The update has already tried this look-up and failed. Asking again still gives null and does
    // no harm to the bar.
    EXPECT_EQ(missing->caption.get(*missing), nullptr);
    EXPECT_EQ(text_property(*missing->find_child(code("note"))), "Ready");

    // A 'capt' that is no button is left alone, and stays unused once a button arrives.
    WIDGET *label = with_id(new LABEL, "capt", "old");
    TEST_BAR *other = bar_with(label, nullptr);
    other->handle_event(WIDGET::update_type, all);
    EXPECT_EQ(text_property(*label), "old");
    other->remove_child_by_id(code("capt"), false);
    // The label has left its parent by now, so the unique_ptr takes it over and deletes it when
    // the test ends.
    const std::unique_ptr<WIDGET> removed(label);
    // The new child has both the right id and the right class, so only the remembered failure of
    // the first look-up can keep its text at "old".
    WIDGET *button = with_id(new CAPTAIN_BUTTON, "capt", "old");
    other->add_child(button, true, -1);
    other->handle_event(WIDGET::update_type, all);
    EXPECT_EQ(text_property(*button), "old");
}

TEST_F(GameWidgets, TheCaptainMarkerDragsAndTheInstructionMarkerNever)
{
    auto *captain = add(new CAPTAIN_BUTTON);
    auto *instruction = add(new INSTRUCTION_BUTTON);
    // The test sets no rectangle on either marker, so the widths of 40 and 25 are the widgets'
    // own.
    EXPECT_EQ(captain->get_rectangle().width, 40);
    EXPECT_TRUE(captain->is_draggable());
    EXPECT_EQ(instruction->get_rectangle().width, 25);
    EXPECT_FALSE(instruction->is_draggable());
    // Whatever a layout says.
    instruction->set_draggable(true);
    EXPECT_FALSE(instruction->is_draggable());
    EXPECT_EQ(text_of(captain->get_default_state_images().get_name()), "tactics/captain");
    EXPECT_EQ(text_of(instruction->get_default_state_images().get_name()), "tactics/instruction");
    // The casts give both pointers one type, which the braced list needs before the loop can
    // deduce what it runs over.
    for (LABELLED_BUTTON *marker : {static_cast<LABELLED_BUTTON *>(captain), static_cast<LABELLED_BUTTON *>(instruction)})
        EXPECT_EQ(marker->get_label().get_alignment().get_value(), TEXT_ALIGN_FLAGS::centre);
}

TEST_F(GameWidgets, ColumnLabelsShareOneLookAndDifferOnlyInTextStyle)
{
    // The text style made to differ from the control style.
    SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    // A copy of the style, put back as soon as the four labels exist and before the first check.
    // The derived labels still show the changed colour after that, so they take the text style
    // when they are constructed and do not follow later changes to the skin.
    const SKIN_TEXT_STYLE kept = skin.get_text_style(SKIN_MANAGER::text_style);
    SKIN_TEXT_STYLE text = kept;
    text.colour = COLOUR(0xFF123456u);
    skin.set_text_style(SKIN_MANAGER::text_style, text);

    // The plain column label is the control case. It is built under the same changed text style
    // but does not pick up the colour.
    COLUMN_LABEL plain;
    FIRST_COLUMN_LABEL first;
    LAST_COLUMN_LABEL last;
    STANDARD_COLUMN_LABEL standard;
    skin.set_text_style(SKIN_MANAGER::text_style, kept);

    for (COLUMN_LABEL *label : {static_cast<COLUMN_LABEL *>(&first), static_cast<COLUMN_LABEL *>(&last),
                                static_cast<COLUMN_LABEL *>(&standard)}) {
        EXPECT_EQ(label->get_label().get_font().colour.get_value(), 0xFF123456u);
        EXPECT_EQ(label->get_label().get_alignment().get_value(), TEXT_ALIGN_FLAGS::centre);
        // The addresses are compared, so the labels must share one set of state images and not
        // merely hold sets that look alike.
        EXPECT_EQ(&label->get_default_state_images(), &plain.get_default_state_images());
    }
    EXPECT_NE(plain.get_label().get_font().colour.get_value(), 0xFF123456u);
    EXPECT_EQ(plain.get_label().get_alignment().get_value(), first.get_label().get_alignment().get_value());
    EXPECT_EQ(text_of(plain.get_default_state_images().get_name()), "column label");
}

TEST_F(GameWidgets, ALabelFollowsItsDragModeAndFillsTheDragRecord)
{
    // Mode, draggable, whether a started drag carries 'dspr', whether a drop goes on.
    const struct
    {
        // Mode 0 works both ways, 1 only as a source and 2 only as a target. Mode 3 can still be
        // picked up, yet its record gets neither a source list nor a target list. In each row a
        // drop that goes on is one for which handle_event returns false.
        int32_t mode;
        bool draggable;
        bool carries_source;
        bool drop_goes_on;
    } cases[] = {
        {0, true, true, true},
        {1, true, true, false},
        {2, false, false, true},
        {3, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        auto *label = add(new DRAGGABLE_LABEL);
        ASSERT_TRUE(label->is_draggable());
        label->set_property(DRAG_PROPERTIES::mode_key, TYPED_VALUE::construct_long(c.mode));
        EXPECT_EQ(label->is_draggable(), c.draggable);
        PROPERTY_LIST carried;
        // The 17 is there to be recognised. Finding it in the record next to the label's own
        // pointer shows that the label adds itself to the list it was given and does not replace
        // that list.
        carried.set_value(code("pers"), TYPED_VALUE::construct_long(17));
        label->set_property(DRAG_PROPERTIES::source_list_key, TYPED_VALUE::construct_property_list(carried));

        // The record lives on the stack and the events carry only its address, so it has to
        // outlast both handle_event calls. The same record serves the start and the drop, as in
        // one real drag.
        DRAG_RECORD record(label, 0, 1);
        EVENT start(DRAG_RECORD::start_type);
        start.set_value(DRAG_RECORD::record_key, TYPED_VALUE::construct_pointer(&record));
        EXPECT_TRUE(label->handle_event(DRAG_RECORD::start_type, start));
        EXPECT_EQ(record.has_property(DRAG_PROPERTIES::source_list_key), c.carries_source);
        if (c.carries_source) {
            const PROPERTY_LIST &source = record.get_value(DRAG_PROPERTIES::source_list_key).get_property_list();
            EXPECT_EQ(source.get_value(code("pers")).get_long(), 17);
            EXPECT_EQ(source.get_pointer(DRAG_PROPERTIES::source_key), label);
        }

        EVENT drop(DRAG_RECORD::drop_type);
        drop.set_value(DRAG_RECORD::record_key, TYPED_VALUE::construct_pointer(&record));
        // True means the label has consumed the drop. In mode 1 it returns true and writes no
        // target list; in mode 2 it returns false after writing one, so whoever receives the event
        // next can read where the drop landed.
        EXPECT_EQ(label->handle_event(DRAG_RECORD::drop_type, drop), !c.drop_goes_on);
        EXPECT_EQ(record.has_property(DRAG_PROPERTIES::target_list_key), c.drop_goes_on);
        if (c.drop_goes_on) {
            // No target list was ever set on this label, so the list found here was made for the
            // drop, with the label's own pointer in it.
            EXPECT_EQ(record.get_value(DRAG_PROPERTIES::target_list_key).get_property_list().get_pointer(
                          DRAG_PROPERTIES::target_key),
                      label);
        }
        label->remove_from_parent();
    }
}

TEST_F(GameWidgets, ADragEventWithoutItsRecordChangesNothing)
{
    auto *label = add(new DRAGGABLE_LABEL);
    // Neither event carries a record. The label still gives the answers of mode 0, true for the
    // start and false for the drop.
    EVENT start(DRAG_RECORD::start_type);
    EXPECT_TRUE(label->handle_event(DRAG_RECORD::start_type, start));
    EVENT drop(DRAG_RECORD::drop_type);
    EXPECT_FALSE(label->handle_event(DRAG_RECORD::drop_type, drop));
    TYPED_VALUE source;
    ASSERT_TRUE(label->get_property(DRAG_PROPERTIES::source_list_key, source));
    // The source list is answered even though none was set, and it is empty. The start without a
    // record did not leave the label's pointer in the label's own list.
    EXPECT_EQ(source.get_property_list().get_count(), 0);
    // 'stat' is the drag mode, not the button state.
    label->set_property(DRAG_PROPERTIES::mode_key, TYPED_VALUE::construct_long(2));
    TYPED_VALUE mode;
    ASSERT_TRUE(label->get_property(DRAG_PROPERTIES::mode_key, mode));
    EXPECT_EQ(mode.get_long(), 2);
    label->set_property(DRAG_PROPERTIES::mode_key, TYPED_VALUE::construct_long(0));
    EXPECT_TRUE(label->is_draggable());
}

TEST_F(GameWidgets, ASteppedBarLightsItsFirstStepsAndDrawsNothingWithoutSteps)
{
    auto *bar = add(new STEPPED_PROGRESSBAR);
    // Ten steps across 100 pixels are 10 wide each, so x = 5 falls in the first step, 45 in the
    // fifth, 55 in the sixth and 95 in the tenth. With five lit, 45 and 55 lie on either side of
    // the boundary.
    bar->set_rectangle(RECTANGLE(0, 0, 100, 12));
    bar->set_property(code("aprn"), lit_and_unlit_looks());
    constexpr uint32_t lit = 0xFF2040C0u;
    constexpr uint32_t unlit = 0xFF808080u;
    constexpr uint32_t white = 0xFFFFFFFFu;
    // Lit count, the colours at x = 5, 45, 55 and 95.
    const struct
    {
        int16_t steps;
        int16_t lit_steps;
        uint32_t at[4];
    } cases[] = {
        {10, 5, {lit, lit, unlit, unlit}},
        {10, 0, {unlit, unlit, unlit, unlit}},
        {10, 12, {lit, lit, lit, lit}},
        {0, 5, {white, white, white, white}},
        {-3, 5, {white, white, white, white}},
    };
    for (const auto &c : cases) {
        // Folds both numbers into one for the failure message: 10 steps with 5 lit reads as 1005,
        // and -3 with 5 as -295.
        SCOPED_TRACE(c.steps * 100 + c.lit_steps);
        bar->set_property(STEPPED_PROGRESSBAR::steps_key, TYPED_VALUE::construct_short(c.steps));
        bar->set_property(STEPPED_PROGRESSBAR::lit_key, TYPED_VALUE::construct_short(c.lit_steps));
        IMAGE image;
        // The image is ten pixels wider than the bar, so a step drawn past the end, as 12 lit
        // steps might be, would show at x = 105.
        image.create(110, 12, COLOUR(white));
        bar->draw(image);
        const int16_t xs[] = {5, 45, 55, 95};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pixel(image, xs[i], 6), c.at[i]) << "x " << xs[i];
        // Ten steps 10 apart end at the bar's end.
        if (c.steps == 10) {
            EXPECT_EQ(pixel(image, 99, 6), c.lit_steps >= 10 ? lit : unlit);
        }
        EXPECT_EQ(pixel(image, 105, 6), white);
    }
    TYPED_VALUE steps;
    ASSERT_TRUE(bar->get_property(STEPPED_PROGRESSBAR::steps_key, steps));
    // The last row of the table set -3. The property gives it back unchanged, so a count that
    // draws nothing is not corrected when it is stored.
    EXPECT_EQ(steps.get_short(), -3);
}

TEST_F(GameWidgets, TheStandaloneLabelAndSelectionButtonTakeTheirLooks)
{
    STANDALONE_LABEL label;
    // Measured against the skin's default control height and not a fixed number, so the check
    // holds whatever that height is.
    EXPECT_EQ(label.get_rectangle().height, SKIN_MANAGER::get_instance()->get_default_control_height() + 10);
    EXPECT_EQ(label.get_look().background_colour.get_value(), 0xFF000000u);
    EXPECT_EQ(label.get_look().font.colour.get_value(), 0xFFFFFFFFu);
    EXPECT_EQ(label.get_look().text_alignment.get_value(), TEXT_ALIGN_FLAGS::centre);
    EXPECT_EQ(label.get_look().box_style.get_value(), 0x50u);

    SELECTION_BUTTON selection;
    EXPECT_EQ(text_of(selection.get_default_state_images().get_name()), "selection");
    EXPECT_EQ(selection.get_label().get_alignment().get_value(), TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::centre_y);
}

TEST_F(GameWidgets, PitchZonesShowTheirSharesAndCoverThePlayingArea)
{
    auto *pitch = add(new NOTED_ZONES);
    const auto label_text = [&](uint32_t id) { return text_of(static_cast<LABEL *>(pitch->find_child(id))->get_text()); };
    // A child of another class comes back as null, which the ASSERT_NE below catches before the
    // pointer is used.
    const auto bar = [&](uint32_t id) { return dynamic_cast<POSSESSION_BAR *>(pitch->find_child(id)); };
    const uint32_t labels[] = {PITCH_ACTION_ZONES::defence_label_id, PITCH_ACTION_ZONES::middle_label_id,
                               PITCH_ACTION_ZONES::attack_label_id};
    const uint32_t bars[] = {PITCH_ACTION_ZONES::defence_bar_id, PITCH_ACTION_ZONES::middle_bar_id,
                             PITCH_ACTION_ZONES::attack_bar_id};
    for (int i = 0; i < 3; ++i) {
        // A zone's label and its bar hold separate values: the labels start at 50% while the bars
        // start at 0.
        EXPECT_EQ(label_text(labels[i]), "50%");
        ASSERT_NE(bar(bars[i]), nullptr);
        EXPECT_EQ(bar(bars[i])->get_value(), 0);
        TYPED_VALUE maximum;
        ASSERT_TRUE(bar(bars[i])->get_property(PROGRESS_BAR::maximum_key, maximum));
        EXPECT_EQ(maximum.get_long(), 100);
    }

    // The child's id doubles as the property key on the pitch. A number sent to a label id becomes
    // text, 37 giving "37%", and one sent to a bar id becomes the bar's value. Setting the attack
    // bar to 62 leaves the attack label at 50%.
    pitch->set_property(PITCH_ACTION_ZONES::middle_label_id, TYPED_VALUE::construct_long(37));
    pitch->set_property(PITCH_ACTION_ZONES::attack_bar_id, TYPED_VALUE::construct_long(62));
    EXPECT_EQ(label_text(labels[0]), "50%");
    EXPECT_EQ(label_text(labels[1]), "37%");
    EXPECT_EQ(label_text(labels[2]), "50%");
    EXPECT_EQ(bar(bars[0])->get_value(), 0);
    EXPECT_EQ(bar(bars[2])->get_value(), 62);
    // Set once on the pitch, under a key that belongs to the bars, the colour has to reach all
    // three of them.
    pitch->set_property(POSSESSION_BAR::home_colour_key, TYPED_VALUE::construct_colour(COLOUR(0xFFC02020u)));
    for (uint32_t id : bars) {
        TYPED_VALUE colour;
        ASSERT_TRUE(bar(id)->get_property(POSSESSION_BAR::home_colour_key, colour));
        EXPECT_EQ(colour.get_colour().get_value(), 0xFFC02020u);
    }

    // Each size: the zones box over the playing area, the three zones side by side in it.
    for (const RECTANGLE &size : {RECTANGLE(0, 0, 420, 300), RECTANGLE(10, 20, 700, 300)}) {
        // Each size must bring at least one new fitting. Without that check, playing_area could
        // still hold the area of the size before.
        const int before = pitch->fittings;
        pitch->set_rectangle(size);
        IMAGE image;
        image.create(720, 330, COLOUR(0xFF000000u));
        pitch->draw(image);
        lay_out(screen);
        ASSERT_GT(pitch->fittings, before);
        const RECTANGLE zones = pitch->get_zones()->get_rectangle();
        EXPECT_EQ(zones, pitch->playing_area);
        int16_t right = zones.left;
        for (uint32_t id : bars) {
            // A bar sits inside its zone's box, so the zone is the bar's parent container and not
            // the bar itself.
            const RECTANGLE zone = pitch->find_child(id)->get_parent_container()->get_rectangle();
            EXPECT_GE(zone.left, right);
            EXPECT_LE(zone.left + zone.width, zones.left + zones.width);
            // Three zones side by side, each above a quarter, also bounds them from above. In a
            // box 400 wide each is over 100, so two take more than 200 and the third is left with
            // less than 200.
            EXPECT_GT(zone.width, zones.width / 4);
            right = static_cast<int16_t>(zone.left + zone.width);
        }
    }
}

TEST_F(GameWidgets, ADraggableButtonIsPickedUpAsASourceOnlyAndDrawsItsDragLook)
{
    auto *button = add(new DRAGGABLE_BUTTON);
    EXPECT_TRUE(button->is_draggable());
    // Indexed by the drag mode. Modes 0 to 2 match the draggable label, but mode 3 differs: the
    // label can be picked up in it and the button cannot.
    const bool draggable[] = {true, true, false, false};
    for (int32_t mode = 0; mode < 4; ++mode) {
        button->set_property(DRAG_PROPERTIES::mode_key, TYPED_VALUE::construct_long(mode));
        EXPECT_EQ(button->is_draggable(), draggable[mode]) << mode;
    }
    // A drop on a source-only button goes no further.
    button->set_property(DRAG_PROPERTIES::mode_key, TYPED_VALUE::construct_long(1));
    DRAG_RECORD record(button, 0, 1);
    EVENT drop(DRAG_RECORD::drop_type);
    drop.set_value(DRAG_RECORD::record_key, TYPED_VALUE::construct_pointer(&record));
    EXPECT_TRUE(button->handle_event(DRAG_RECORD::drop_type, drop));
    EXPECT_FALSE(record.has_property(DRAG_PROPERTIES::target_list_key));

    const struct
    {
        // Looks 0 to 3 each have their own images. Any number tried outside that range, above or
        // below, falls back to "drag0".
        int32_t look;
        const char *name;
    } looks[] = {{0, "drag0"}, {1, "drag1"}, {2, "drag2"}, {3, "drag3"}, {7, "drag0"}, {-1, "drag0"}};
    for (const auto &c : looks) {
        button->set_property(DRAGGABLE_BUTTON::drag_look_key, TYPED_VALUE::construct_long(c.look));
        EXPECT_EQ(text_of(button->get_default_state_images().get_name()), c.name) << c.look;
    }
    // The look key is still the label's too.
    TYPED_VALUE kept;
    EXPECT_TRUE(button->get_property(DRAGGABLE_BUTTON::drag_look_key, kept));
}

TEST_F(GameWidgets, TheEndMarkIsAnsweredAndDrawsAsWithoutIt)
{
    OFFSCREEN_WINDOW offscreen;
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
    auto *plain = add(new INFO_ACTION_BUTTON);
    auto *marked = add(new INFO_ACTION_BUTTON);
    ASSERT_TRUE(marked->set_property(INFO_ACTION_BUTTON::end_key, TYPED_VALUE::construct_long(1)));
    TYPED_VALUE mark;
    ASSERT_TRUE(marked->get_property(INFO_ACTION_BUTTON::end_key, mark));
    EXPECT_TRUE(mark.get_bool());
    ASSERT_TRUE(plain->get_property(INFO_ACTION_BUTTON::end_key, mark));
    EXPECT_FALSE(mark.get_bool());
    // Both pictures start from the same green and both buttons get the same rectangle, so the end
    // mark is the only thing that could make them differ.
    IMAGE pictures[2];
    INFO_ACTION_BUTTON *buttons[2] = {plain, marked};
    for (int i = 0; i < 2; ++i) {
        buttons[i]->set_rectangle(RECTANGLE(0, 0, 80, 22));
        pictures[i].create(80, 22, COLOUR(0xFF00FF00u));
        buttons[i]->draw(pictures[i]);
    }
    int drawn = 0;
    for (int16_t y = 0; y < 22; ++y)
        for (int16_t x = 0; x < 80; ++x) {
            const uint32_t p = pixel(pictures[0], x, y);
            // The comparison adds 1 for each pixel that is no longer the background green. More
            // than 880 of the 1760 must have changed, so two pictures left blank cannot pass as
            // equal.
            drawn += p != 0xFF00FF00u;
            ASSERT_EQ(pixel(pictures[1], x, y), p) << x << "," << y;
        }
    EXPECT_GT(drawn, 80 * 22 / 2);
    // Lets go of the images loaded for the retro skin while the offscreen window still exists, so
    // that they are not carried over into the next test.
    unload_all_state_images();
    clear_resources();
}

TEST_F(GameWidgets, AFocusedActionButtonIsOutlinedRoundItsLabelAndAMarkerRoundItself)
{
    OFFSCREEN_WINDOW offscreen;
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
    auto *action = add(new ACTION_BUTTON);
    auto *info = add(new INFO_ACTION_BUTTON);
    auto *captain = add(new CAPTAIN_BUTTON);
    const RECTANGLE placed(10, 5, 80, 22);
    for (WIDGET *button : {static_cast<WIDGET *>(action), static_cast<WIDGET *>(info), static_cast<WIDGET *>(captain)})
        button->set_rectangle(placed);
    for (ACTION_BUTTON *button : {action, static_cast<ACTION_BUTTON *>(info)}) {
        RECTANGLE outline;
        RECTANGLE label;
        button->get_outer_rectangle(outline);
        button->get_label_rectangle(label);
        // For both kinds of action button the outer rectangle is the label's own, so the focus
        // outline follows the text area when the picture's borders change.
        EXPECT_EQ(outline, label);
        // Inside the picture's borders, not the widget's rectangle.
        EXPECT_GT(outline.left, placed.left);
        EXPECT_LT(outline.width, placed.width);
    }
    RECTANGLE marker;
    captain->get_outer_rectangle(marker);
    // From (10, 5, 80, 22), two pixels on every side give 10 - 2 = 8, 5 - 2 = 3, 80 + 4 = 84 and
    // 22 + 4 = 26.
    EXPECT_EQ(marker, RECTANGLE(8, 3, 84, 26)) << "the widget's own, two pixels out";
    unload_all_state_images();
    clear_resources();
}

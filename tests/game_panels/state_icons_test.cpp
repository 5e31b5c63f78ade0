// The squad lists' selection cells and status icons and the tactics markers: the picture
// each state shows, the set-up from a squad row, and the selection changes that clicks
// and drops ask of the club screen.
#include "text_helpers.h"

#include "database/persons/actual_persons.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/state_icons.h"
#include "game_screens/team_screen.h"
#include "game_screens/team_screen_rows.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <tuple>

#include <string>

namespace {

// Puts selection cells, status icons and tactics markers on a screen that sends nothing, then
// reads back their picture, text, colour, hint and click event. Cells get their state either
// straight through state_key or through setup, which matches a squad row against the fixture's
// selection array. Clicks and drops are posted as events and leave a pending change in the current
// screen, which change() returns as from, to and place. Drops look players up in the screen's own
// places, filled by hold(), and not in the fixture's selection array.
std::string look_of(const LABELLED_BUTTON &button)
{
    return text_of(button.get_default_state_images().get_name());
}

// A missing property gives "(none)", so a check against "" also proves that the property was set.
std::string text_property(const WIDGET &widget, uint32_t key)
{
    TYPED_VALUE value;
    return widget.get_property(key, value) ? text_of(value.get_string()) : "(none)";
}

// Nought stands for a widget without a colour; it can't be mistaken for an expected colour, as
// those all have full alpha.
uint32_t colour_of(const WIDGET &widget)
{
    TYPED_VALUE value;
    return widget.get_property(code("colr"), value) ? value.get_colour().get_value() : 0;
}

// A row whose status the test chooses.
class STATUS_ROW : public TS_SQUAD_PLAYER
{
public:
    uint8_t get_status(uint8_t) const override { return status; }
    void get_status_texts(uint8_t, RAW_STRING &text, RAW_STRING &explanation) const override
    {
        text = RAW_STRING("!");
        explanation = RAW_STRING("Should rest");
    }
    // Offers its action whatever the status is, so an icon without a click event must have been
    // left so because of the status.
    bool get_status_action(EVENT &event) const override
    {
        event.set_value(ACTION_EVENT::action_key, TYPED_VALUE::construct_unsigned_long(code("rest")));
        return true;
    }
    // One past the five statuses that have pictures, 0 to 4, so a new row gives the icon nothing
    // to show.
    uint8_t status = 5;
};

// A club screen holding places, as its replies would have filled them; it sends nothing.
class PLACES_SCREEN : public TEAM_SCREEN
{
public:
    PLACES_SCREEN() : TEAM_SCREEN(nullptr, nullptr) {}
    // Does nothing, so a requested change stays in the screen's selection fields for change() to
    // read.
    void request_refresh() override {}
    // Keeps the bare pointer and doesn't check the index, so the place must exist and the person
    // must live as long as the screen uses him.
    void hold(int32_t place, PERSON *person) { selection.places[place].person = person; }
    // The pending change as from, to, place.
    std::tuple<int32_t, int32_t, int32_t> change() const
    {
        return {get_selection_from(), get_selection_to(), get_selection_place()};
    }
};

class StateIcons : public testing::Test
{
protected:
    // The widget classes are registered and the screen made current before a test adds any widget.
    // Place 0 is left without a person and place 1 holds the placed player, so row matches "LB"
    // while other_row matches nothing.
    void SetUp() override
    {
        register_toolkit_classes();
        register_widget_classes();
        screen.make_current();
        screen.send_init();
        selection[0].position = RAW_STRING("GK");
        selection[1].position = RAW_STRING("LB");
        selection[1].person = &placed;
        row.person = &placed;
        other_row.person = &unplaced;
    }
    // The screen is a member of the fixture and is destroyed after this, so it must stop being the
    // current one first.
    void TearDown() override { SCREEN::make_no_screen_current(); }

    // The id carries meaning in the drop tests: for a place it is the place number, for a player's
    // cell the player's index.
    template <class T> T *add(int32_t id)
    {
        auto *button = new T;
        button->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(uint32_t(id)));
        screen.add_child(button, true, -1);
        return button;
    }
    // The event carries a pointer to the caller's record, so what a start handler writes there is
    // still present for later enter and drop events. Clicks pass null and carry no record.
    void post(WIDGET &widget, uint32_t type, DRAG_RECORD *record)
    {
        EVENT event(type);
        if (record)
            event.set_value(DRAG_RECORD::record_key, TYPED_VALUE::construct_pointer(record));
        widget.post_event(event);
    }

    PLACES_SCREEN screen;
    ACTUAL_PLAYER placed;
    ACTUAL_PLAYER unplaced;
    TS_PLAYER_SELECTION selection[2];
    TS_SQUAD_PLAYER row;
    TS_SQUAD_PLAYER other_row;
};

} // namespace

TEST_F(StateIcons, APlaceShowsItsStateAndAClickAsksToEmptyIt)
{
    auto *place = add<PICKED_BUTTON>(7);
    EXPECT_EQ(look_of(*place), "picked/unpicked");
    EXPECT_FALSE(place->is_draggable());
    EXPECT_EQ(place->get_rectangle().width, 40);
    place->set_property(state_key, TYPED_VALUE::construct_long(1));
    EXPECT_EQ(look_of(*place), "picked/empty");
    EXPECT_TRUE(place->is_draggable());
    post(*place, EVENT::click_type, nullptr);
    // Both players are -1 and the place is the cell's own id, 7: nobody is to stand there.
    EXPECT_EQ(screen.change(), std::make_tuple(-1, -1, 7));
    // An unplaced player's state keeps the flag it had.
    place->set_property(state_key, TYPED_VALUE::construct_long(2));
    EXPECT_EQ(look_of(*place), "picked/unpicked");
    EXPECT_TRUE(place->is_draggable());
    // The value -4 lies outside the known states and falls back to the unpicked picture.
    for (const auto &c :
         {std::pair{0, "picked/filled"}, std::pair{3, "picked/picked"}, std::pair{-4, "picked/unpicked"}}) {
        place->set_property(state_key, TYPED_VALUE::construct_long(c.first));
        EXPECT_EQ(look_of(*place), c.second) << c.first;
    }
}

TEST_F(StateIcons, PickingTheSideShowsThePlaceInRedForAnUnavailablePlayer)
{
    row.status_flags = 0x1000; // suspended
    auto *cell = add<PICKED_BUTTON>(1);
    cell->setup(selection, 2, row, squad_views::pick_side, true);
    // The row's person is the one in selection[1], which makes him placed and gives the cell that
    // entry's position as its text.
    EXPECT_EQ(cell->get_state(), PICKED_BUTTON::placed_player);
    EXPECT_EQ(text_property(*cell, WIDGET::text_key), "LB");
    EXPECT_EQ(colour_of(*cell), 0xFFE00000u);
    EXPECT_TRUE(cell->is_draggable());
    EXPECT_TRUE(cell->has_flags(WIDGET_FLAGS::context_menu));
    EXPECT_NE(text_property(*cell, WIDGET::hint_key).find("Drag to another player"), std::string::npos);
    const EVENT *click = cell->get_click_event();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->get_value(ACTION_EVENT::action_key).get_unsigned_long(), code("pkpl"));
    // The event refers to the row itself, so the row must outlive the cell's click event.
    EXPECT_EQ(click->get_pointer(code("pers")), &row);

    auto *free_cell = add<PICKED_BUTTON>(2);
    // Read before setup, so the later comparison shows that an available player's cell keeps the
    // colour it started with.
    const uint32_t normal = colour_of(*free_cell);
    free_cell->setup(selection, 2, other_row, squad_views::pick_side, true);
    EXPECT_EQ(free_cell->get_state(), PICKED_BUTTON::unplaced_player);
    EXPECT_EQ(text_property(*free_cell, WIDGET::text_key), "");
    EXPECT_EQ(
        text_property(*free_cell, WIDGET::hint_key),
        " Left click to assign next available position to the player\nRight click to choose position from "
        "the list");
    EXPECT_EQ(colour_of(*free_cell), normal);
    EXPECT_FALSE(free_cell->is_draggable());

    // Not editable: neither action nor hint.
    auto *still = add<PICKED_BUTTON>(3);
    // The same row and view as the first cell; the last argument alone takes away the click, the
    // hint and the dragging, though the player is placed.
    still->setup(selection, 2, row, squad_views::pick_side, false);
    EXPECT_EQ(still->get_click_event(), nullptr);
    EXPECT_EQ(text_property(*still, WIDGET::hint_key), "");
    EXPECT_FALSE(still->is_draggable());
}

TEST_F(StateIcons, EachSquadViewFillsTheCellFromItsOwnField)
{
    // View, national squad kind, competition-squad byte, squad number; text, action,
    // yellow.
    const struct
    {
        uint8_t view;
        uint8_t national;
        uint8_t squad;
        // A negative number other than -1 shows in yellow as two less than its magnitude: -7 gives
        // 7 - 2 = 5. With -1 the cell is empty, and 12 shows as it is.
        int8_t number;
        const char *text;
        uint32_t action;
        bool yellow;
        // Whether the click event has a "pers" value; the check is for its presence, not for a
        // null pointer.
        bool carries_row;
    } cases[] = {
        {2, 0, 0, -1, "Main", code("chns"), false, true},
        {2, 9, 0, -1, "U23", code("chns"), false, true},
        {2, 10, 0, -1, "U21", code("chns"), false, true},
        {2, 3, 0, -1, "", code("chns"), false, true},
        {3, 0, 1 | 4, -1, "Out", code("spis"), true, false},
        {3, 0, 2 | 8, -1, "In", code("spis"), false, true},
        {3, 0, 1 | 2, -1, "", code("spis"), false, false},
        {4, 0, 0, 12, "12", code("gsqn"), false, false},
        {4, 0, 0, -7, "5", code("gsqn"), true, false},
        {4, 0, 0, -1, "", code("gsqn"), false, false},
    };
    // The row is shared by the cases, so each case sets all three fields again and nothing carries
    // over from the one before.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + " " + c.text);
        row.national_squad_kind = c.national;
        row.competition_squad = c.squad;
        row.squad_number = c.number;
        auto *cell = add<PICKED_BUTTON>(1);
        const uint32_t normal = colour_of(*cell);
        cell->setup(selection, 2, row, c.view, true);
        EXPECT_EQ(text_property(*cell, WIDGET::text_key), c.text);
        const EVENT *click = cell->get_click_event();
        ASSERT_NE(click, nullptr);
        EXPECT_EQ(click->get_value(ACTION_EVENT::action_key).get_unsigned_long(), c.action);
        EXPECT_EQ(click->has_property(code("pers")), c.carries_row);
        EXPECT_EQ(colour_of(*cell), c.yellow ? 0xFFFFF000u : normal);
        if (c.view == 4) {
            // The index is -1 even when the player already has a number, as with 12.
            EXPECT_EQ(click->get_value(code("indx")).get_long(), -1);
        }
        // Each case adds a cell with id 1, so the old one has to leave the screen first.
        cell->remove_from_parent();
    }
}

TEST_F(StateIcons, DropsAskForTheChangeTheirKindsMean)
{
    // These ids match the indices given to the players below, 11 and 12, while the place's id, 4,
    // is a place the screen holds nobody in.
    auto *first = add<PICKED_BUTTON>(11);
    auto *second = add<PICKED_BUTTON>(12);
    auto *place = add<PICKED_BUTTON>(4);
    first->set_property(state_key, TYPED_VALUE::construct_long(PICKED_BUTTON::placed_player));
    second->set_property(state_key, TYPED_VALUE::construct_long(PICKED_BUTTON::placed_player));
    place->set_property(state_key, TYPED_VALUE::construct_long(PICKED_BUTTON::empty_place));

    // The players the cells stand for, in the screen's places 0, 1 and 5.
    ACTUAL_PLAYER players[3];
    for (int32_t i = 0; i < 3; ++i) {
        // Gives index 11 in place 0, 12 in place 1 and 13 in place 5.
        players[i].set_index(11 + i);
        screen.hold(i == 2 ? 5 : i, &players[i]);
    }
    // What change() returns before anything has been asked for; it differs from -1, which is a
    // real answer meaning no player.
    const auto none = std::make_tuple(-100, -100, 255);

    DRAG_RECORD record(first, 0, 1);
    // The start event must come before the others: it writes the kind and the person into the
    // record, and the drops below work from that same record.
    post(*first, DRAG_RECORD::start_type, &record);
    EXPECT_EQ(record.get_value(PICKED_BUTTON::kind_key).get_unsigned_long(), PICKED_BUTTON::player_kind);
    EXPECT_EQ(record.get_value(PICKED_BUTTON::person_key).get_long(), 11);

    // On itself: no highlight, no request.
    post(*first, DRAG_RECORD::enter_type, &record);
    EXPECT_FALSE(first->has_flags(WIDGET_FLAGS::mouse_over));
    post(*first, DRAG_RECORD::drop_type, &record);
    EXPECT_EQ(screen.change(), none);

    // Two placed players change places: the dragged one takes the other's.
    post(*second, DRAG_RECORD::enter_type, &record);
    EXPECT_TRUE(second->has_flags(WIDGET_FLAGS::mouse_over));
    post(*second, DRAG_RECORD::drop_type, &record);
    // From and to name the two players, 11 and 12. The place is 0, where player 11 stands, and not
    // 12's place 1.
    EXPECT_EQ(screen.change(), std::make_tuple(11, 12, 0));

    post(*place, DRAG_RECORD::drop_type, &record);
    // An empty place has no player to swap with, so to is -1 and the place is the target's id.
    EXPECT_EQ(screen.change(), std::make_tuple(11, -1, 4));

    // A place dragged onto a player puts him there; onto another place, that place's
    // player moves into the empty one.
    DRAG_RECORD from_place(place, 0, 1);
    post(*place, DRAG_RECORD::start_type, &from_place);
    EXPECT_EQ(from_place.get_value(PICKED_BUTTON::kind_key).get_unsigned_long(), PICKED_BUTTON::place_kind);
    post(*second, DRAG_RECORD::drop_type, &from_place);
    // The roles turn round here: the player comes from the cell dropped on, the place from the
    // record.
    EXPECT_EQ(screen.change(), std::make_tuple(12, -1, 4));
    auto *other_place = add<PICKED_BUTTON>(5);
    other_place->set_property(state_key, TYPED_VALUE::construct_long(PICKED_BUTTON::filled_place));
    post(*other_place, DRAG_RECORD::drop_type, &from_place);
    // The target's id is only the place number 5; the player's index 13 comes from the person the
    // screen holds there.
    EXPECT_EQ(screen.change(), std::make_tuple(13, -1, 4));

    // An unplaced player starts no drag of his own.
    auto *free_cell = add<PICKED_BUTTON>(13);
    DRAG_RECORD nothing(free_cell, 0, 1);
    post(*free_cell, DRAG_RECORD::start_type, &nothing);
    EXPECT_FALSE(nothing.has_property(PICKED_BUTTON::kind_key));
}

TEST_F(StateIcons, TheStatusIconHidesWithNothingToShowAndComesBackForAStatus)
{
    STATUS_ROW status_row;
    auto *icon = add<PLAYER_STATUS_BUTTON>(1);
    // Status 5 hides the icon and leaves it without a click event, although the row would supply
    // an action.
    icon->setup(status_row, squad_views::pick_side);
    EXPECT_FALSE(icon->is_shown());
    EXPECT_EQ(icon->get_click_event(), nullptr);
    // The screen's own rows have nothing to show yet.
    icon->setup(row, squad_views::pick_side);
    EXPECT_FALSE(icon->is_shown());

    status_row.status = 2;
    // The same icon is set up again after being hidden, so setup must show it as well as hide it.
    icon->setup(status_row, squad_views::pick_side);
    EXPECT_TRUE(icon->is_shown());
    EXPECT_EQ(look_of(*icon), "status/shouldnt_play");
    EXPECT_EQ(text_property(*icon, WIDGET::text_key), "!");
    EXPECT_EQ(text_property(*icon, WIDGET::hint_key), "Should rest");
    EXPECT_EQ(colour_of(*icon), 0xFF8888BBu);
    ASSERT_NE(icon->get_click_event(), nullptr);
    EXPECT_EQ(icon->get_click_event()->get_value(ACTION_EVENT::action_key).get_unsigned_long(), code("rest"));
    // Ordered by status, so the index is the status itself: 0 is the first picture and 4 the last.
    const char *looks[] = {"status/cant_play_bad", "status/cant_play", "status/shouldnt_play",
                           "status/warning", "status/advisory"};
    for (uint8_t status = 0; status < 5; ++status) {
        status_row.status = status;
        icon->setup(status_row, squad_views::pick_side);
        EXPECT_EQ(look_of(*icon), looks[status]);
    }
}

TEST_F(StateIcons, TacticMarkersFollowTheirState)
{
    auto *marker = add<TACTIC_BUTTON>(1);
    EXPECT_EQ(look_of(*marker), "tactics/on");
    EXPECT_TRUE(marker->is_draggable());
    EXPECT_EQ(marker->get_rectangle().width, 40);
    // Two different values give the off picture, so it does not hang on the value 1 alone.
    for (int32_t state : {1, 7}) {
        marker->set_property(state_key, TYPED_VALUE::construct_long(state));
        EXPECT_EQ(look_of(*marker), "tactics/off");
    }
    auto *card = add<TACTIC_STATUS_BUTTON>(2);
    // A new card already shows the picture of state 2, before any state is set.
    EXPECT_EQ(look_of(*card), "tactics/injured");
    EXPECT_FALSE(card->is_draggable());
    const char *cards[] = {"tactics/yellow_card", "tactics/red_card", "tactics/injured"};
    for (int32_t state = 0; state < 3; ++state) {
        card->set_property(state_key, TYPED_VALUE::construct_long(state));
        EXPECT_EQ(look_of(*card), cards[state]);
        TYPED_VALUE kept;
        // The state must also read back as a property, not merely change the picture.
        ASSERT_TRUE(card->get_property(state_key, kept));
        EXPECT_EQ(kept.get_long(), state);
    }
}

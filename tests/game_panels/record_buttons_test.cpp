// Record buttons: the text, colour, hint and link each set-up gives, and what a set-up
// without a record leaves alone.
#include "recording_widgets.h"
#include "text_helpers.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "competitions/fixture_name.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/record_buttons.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Each test puts buttons on a recording screen, sets them up with a record, and reads the
// resulting text, colour, alignment, hint and events back as properties. New buttons start with a
// known text and hint, which makes it visible when a set-up leaves them alone. The small readers
// return a marker for a property that is missing, so a check fails with a clear value and does not
// stop the test. Expected names are either written out or produced by the same text formatter the
// records are used with.
std::string text_of_property(const WIDGET &widget, uint32_t key)
{
    TYPED_VALUE value;
    if (!widget.get_property(key, value))
        return "(none)";
    return text_of(value.get_string());
}

// Gives 0 for a button without a colour, which differs from the opaque colours expected below, as
// those have 0xFF in the top byte.
uint32_t colour_of(const WIDGET &widget)
{
    TYPED_VALUE value;
    return widget.get_property(code("colr"), value) ? value.get_colour().get_value() : 0;
}

// Gives -1 when no alignment is set, so an unset one is not mistaken for a real flag value.
int32_t alignment_of(const WIDGET &widget)
{
    TYPED_VALUE value;
    return widget.get_property(code("algn"), value) ? value.get_long() : -1;
}

// Fills a format with the record as its first reference, matching the "#1" in the tags. Expected
// texts made this way follow the formatter's own wording for a side's type.
std::string filled(const char *format, const STRING_CLIENT &record)
{
    RAW_STRING text(format);
    text.insert_client_ref(1, record);
    return text_of(text);
}

class RecordButtons : public testing::Test
{
protected:
    void SetUp() override
    {
        // Classes are registered and the screen made current before any button exists, so that
        // each button is created into a working screen.
        register_toolkit_classes();
        register_widget_classes();
        screen.make_current();
        screen.send_init();
        nation.long_name = RAW_STRING("Republic of Arvonia");
        nation.short_name = RAW_STRING("Arvonia");
        nation.three_letter_code = RAW_STRING("ARV");
        club.long_name = RAW_STRING("Kestrel Vale Athletic");
        club.short_name = RAW_STRING("Kestrel Vale");
        club.set_nation(&nation);
        // A reserve league, one of the league kinds, and a cup named in full.
        league.set_kind(2);
        cup.set_long_name(RAW_STRING("Arvonian Cup"));
        cup.set_short_name(RAW_STRING("Cup"));
        cup.set_three_letter_name(RAW_STRING("ACU"));
        cup.set_kind(1);
    }
    void TearDown() override { SCREEN::make_no_screen_current(); }

    // Makes a button on the screen with the text "before" and the hint "old hint". A test that
    // still finds these knows that the set-up wrote nothing there.
    template <class T> T *add()
    {
        auto *button = new T;
        screen.add_child(button, true, -1);
        button->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING("before")));
        button->set_property(WIDGET::hint_key, TYPED_VALUE::construct_string(RAW_STRING("old hint")));
        return button;
    }

    RECORDING<SCREEN, code("rscn")> screen;
    NATION nation;
    CLUB club;
    // A side of type 2, unlike the first team below, so its type can appear in its name. The club
    // is declared above because its address is passed here.
    TEAM reserves{2, &club, 1};
    TEAM first{TEAM_BASE::first_team, &club, 1};
    COMP league;
    COMP cup;
};

} // namespace

TEST_F(RecordButtons, NationAndCompetitionNamesFollowTheirDisplayType)
{
    // Read from a button that was never set up, to give the colour that the cases without a badge
    // must keep.
    const uint32_t normal = colour_of(*add<NATION_BUTTON>());
    // Display type (-1 unset), format, text, whether it shows as the badge.
    const struct
    {
        int32_t type;
        const char *format;
        const char *text;
        bool badge;
    } nations[] = {
        {-1, nullptr, "Republic of Arvonia", false},
        {0, nullptr, "Republic of Arvonia", false},
        {1, nullptr, "Arvonia", false},
        {2, nullptr, "ARV", true},
        {2, "<%nation#1-3letter>", "ARV", false},
    };
    for (const auto &c : nations) {
        SCOPED_TRACE(c.type);
        auto *button = add<NATION_BUTTON>();
        // A type of -1 leaves the property unset. It is expected to give the same long name as
        // type 0, so 0 is the default.
        if (c.type >= 0)
            button->set_property(nation_display_key, TYPED_VALUE::construct_long(c.type));
        // A format given here wins over the display type: type 2 alone shows the code "ARV" as a
        // coloured, centred badge, while type 2 with a format shows the same text without the
        // badge look.
        button->setup(&nation, c.format);
        EXPECT_EQ(text_of_property(*button, WIDGET::text_key), c.text);
        EXPECT_EQ(colour_of(*button), c.badge ? 0xFF002080u : normal);
        EXPECT_EQ(alignment_of(*button) == TEXT_ALIGN_FLAGS::centre, c.badge);
        // The hint uses the long name in every case, whatever the button itself shows.
        EXPECT_EQ(text_of_property(*button, WIDGET::hint_key), "Select to view Republic of Arvonia");
    }

    auto *badge = add<COMP_BUTTON>();
    badge->set_property(comp_display_key, TYPED_VALUE::construct_long(2));
    badge->setup(&cup);
    EXPECT_EQ(text_of_property(*badge, WIDGET::text_key), "ACU");
    EXPECT_EQ(colour_of(*badge), 0xFF002080u);
    EXPECT_EQ(text_of_property(*badge, WIDGET::hint_key), "Select to view Arvonian Cup");
    // A given format sets no hint; neither record nor format changes nothing shown.
    auto *formatted = add<COMP_BUTTON>();
    formatted->setup(&cup, "<%comp#1-3letter>");
    EXPECT_EQ(text_of_property(*formatted, WIDGET::text_key), "ACU");
    EXPECT_EQ(text_of_property(*formatted, WIDGET::hint_key), "old hint");
    auto *empty = add<COMP_BUTTON>();
    // With no record and no format the button keeps its seeded text, and its object and format are
    // both empty.
    empty->setup(nullptr);
    EXPECT_EQ(text_of_property(*empty, WIDGET::text_key), "before");
    EXPECT_EQ(empty->get_object(), nullptr);
    EXPECT_EQ(empty->get_format().get_length(), 0);
}

TEST_F(RecordButtons, ASideShowsItsTypeOutsideLeaguesAndAHumansSideIsYellow)
{
    // The league drops the reserve side's type, a cup or no competition keeps it.
    ASSERT_NE(filled("<%team#1-short>", reserves), filled("<%team#1-short-notype>", reserves));
    const struct
    {
        const COMP *comp;
        const char *format;
    } cases[] = {
        {&league, "<%team#1-short-notype>"},
        {&cup, "<%team#1-short>"},
        {nullptr, "<%team#1-short>"},
    };
    for (const auto &c : cases) {
        auto *button = add<TEAM_BUTTON>();
        // The competition decides whether the side's type is dropped. The assertion above makes
        // sure that the two formats really differ for this side, as otherwise each case would pass
        // with either one.
        button->setup(&reserves, nullptr, c.comp);
        EXPECT_EQ(text_of_property(*button, WIDGET::text_key), filled(c.format, reserves)) << c.format;
        EXPECT_EQ(text_of_property(*button, WIDGET::hint_key), filled("Select to view <%team#1-long>", reserves));
    }

    const uint32_t skin_text = SKIN_MANAGER::get_instance()->get_text_style(SKIN_MANAGER::text_style).colour.get_value();
    // The colour check at the end would prove nothing if the skin's own text were already this
    // yellow.
    ASSERT_NE(skin_text, 0xFFFFF000u);
    first.set_human_marker(1);
    auto *button = add<TEAM_BUTTON>();
    button->setup(&first);
    EXPECT_EQ(colour_of(*button), 0xFFFFF000u);
    // The same button is set up again with a side that no human manages, so the yellow from the
    // first set-up must be replaced by the skin's colour and not linger.
    button->setup(&reserves);
    EXPECT_EQ(colour_of(*button), skin_text);
    EXPECT_EQ(text_of_property(*button, WIDGET::text_key), filled("<%team#1-short>", reserves));
}

TEST_F(RecordButtons, TheStatusFlagsColourAPersonLastBitWinning)
{
    // Bits 4, 1 and 2 are applied in that order and a later one overwrites an earlier one. So 4 |
    // 1 ends in the colour of 1, and 4 | 2 | 1 | 8 in that of 2, with 8 changing nothing. Flags of
    // 0 leave the colour that was set before.
    const struct
    {
        uint64_t flags;
        uint32_t colour;
    } cases[] = {
        {0, 0xFF123456u}, {4, 0xFFC8C8C8u}, {1, 0xFF60C0FFu}, {2, 0xFFFFC000u},
        {1 | 2, 0xFFFFC000u}, {4 | 1, 0xFF60C0FFu}, {4 | 2 | 1 | 8, 0xFFFFC000u},
    };
    for (const auto &c : cases) {
        auto *button = add<PERSON_BUTTON>();
        button->setup(nullptr);
        // Set after the set-up, so that the case with no flags has a known colour to keep.
        button->set_property(code("colr"), TYPED_VALUE::construct_colour(COLOUR(0xFF123456u)));
        button->set_flag_colour(c.flags);
        EXPECT_EQ(colour_of(*button), c.colour) << c.flags;
        // No person: the format stands alone and the hint is kept.
        EXPECT_EQ(text_of_property(*button, WIDGET::hint_key), "old hint");
    }
}

TEST_F(RecordButtons, WithoutARecordClubNationAndFixtureButtonsKeepWhatTheyShow)
{
    auto *club_button = add<CLUB_BUTTON>();
    club_button->setup(&club, "<%club#1-long>");
    EXPECT_EQ(text_of_property(*club_button, WIDGET::text_key), "Kestrel Vale Athletic");
    EXPECT_EQ(text_of_property(*club_button, WIDGET::hint_key), "Kestrel Vale Athletic");
    auto *nation_button = add<NATION_BUTTON>();
    nation_button->setup(&nation);

    // The stage's index is set to 3, apart from the 7 passed to its constructor, so the link check
    // below shows that the index is the number carried.
    STAGE_NAME final_stage(RAW_STRING("Final"), 7);
    final_stage.set_index(3);
    cup.set_index(5);
    FIXTURE_NAME name(&cup, &final_stage, nullptr, nullptr);
    auto *fixture_button = add<FIXTURE_NAME_BUTTON>();
    fixture_button->setup(&name);

    for (EMBEDDABLE_BUTTON *button : std::initializer_list<EMBEDDABLE_BUTTON *>{club_button, nation_button, fixture_button}) {
        const std::string text = text_of_property(*button, WIDGET::text_key);
        const std::string hint = text_of_property(*button, WIDGET::hint_key);
        // The addresses are kept, so the later comparison shows that the very same events are
        // still in place and not equal ones built again.
        const EVENT *click = button->get_click_event();
        const EVENT *context = button->get_link_event();
        // Each button is cast back to its own type because the set-up takes a different record
        // type in each class, and a bare null must reach the right one.
        if (button == fixture_button)
            static_cast<FIXTURE_NAME_BUTTON *>(button)->setup(nullptr);
        else if (button == club_button)
            static_cast<CLUB_BUTTON *>(button)->setup(nullptr);
        else
            static_cast<NATION_BUTTON *>(button)->setup(nullptr);
        EXPECT_EQ(text_of_property(*button, WIDGET::text_key), text);
        EXPECT_EQ(text_of_property(*button, WIDGET::hint_key), hint);
        EXPECT_EQ(button->get_click_event(), click);
        EXPECT_EQ(button->get_link_event(), context);
    }
    // The fixture name's link opens its competition at its stage names.
    const EVENT *click = fixture_button->get_click_event();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->get_value(code("actn")).get_unsigned_long(), code("LINK"));
    // The link carries the indexes set above, 5 for the competition and 3 for the stage. The name
    // was built with null after its first stage, and the second stage value is -1.
    EXPECT_EQ(click->get_value(code("comp")).get_long(), 5);
    EXPECT_EQ(click->get_value(code("cmsn")).get_long(), 3);
    EXPECT_EQ(click->get_value(code("cssn")).get_long(), -1);
    ASSERT_NE(fixture_button->get_link_event(), nullptr);
    EXPECT_EQ(fixture_button->get_link_event()->get_value(code("actn")).get_unsigned_long(), code("GETA"));
}

TEST_F(RecordButtons, AFixtureButtonKeepsItsOwnCopyAndANameOfNoCompetitionHasNoLink)
{
    // Held by pointer so that the name can be destroyed in the middle of the test while its stage
    // lives on.
    auto stage = std::make_unique<STAGE_NAME>(RAW_STRING("Semi-Final"), 9);
    auto name = std::make_unique<FIXTURE_NAME>(nullptr, stage.get(), nullptr, nullptr);
    auto *button = add<FIXTURE_NAME_BUTTON>();
    button->setup(name.get());
    const std::string shown = text_of_property(*button, WIDGET::text_key);
    EXPECT_NE(shown, "before");
    name.reset();
    // Makes the button work its text out again after the name is gone. Without this the check
    // could pass on the text stored earlier.
    button->update_text();
    EXPECT_EQ(text_of_property(*button, WIDGET::text_key), shown);
    // The name has no competition to open, so both the click and the link event stay null although
    // a text is shown.
    EXPECT_EQ(button->get_click_event(), nullptr);
    EXPECT_EQ(button->get_link_event(), nullptr);
}

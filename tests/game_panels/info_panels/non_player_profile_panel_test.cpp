// The staff profile: the attributes by name in their two tables, the preference rows'
// texts, and the details panels made only for a person who is not also a player.
#include "scoped_variable.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "database/persons/non_playing_data.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/contract_panels.h"
#include "game_panels/info_panels/non_player_profile_panel.h"
#include "game_panels/info_panels/transfer_panels.h"
#include "game_screens/person_actions.h"
#include "game_screens/person_screen_records.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using PANEL = NON_PLAYER_PROFILE_PANEL;

// Checks a staff profile panel first through its preference texts and then through its filled
// tables and details. The fixture builds the three tables by hand, gives them the ids the panel
// looks for and hands over the attributes by pointer, so only the details panels need layouts from
// the data folder. Folders and widget classes are set up before any widget is made. Values reach
// the panel as properties, and fill or get_summary_row then turns them into text, which this
// helper reads, giving "(none)" for a missing widget or text.
std::string text_property(const WIDGET *widget)
{
    TYPED_VALUE value;
    if (!widget || !widget->get_property(WIDGET::text_key, value))
        return "(none)";
    return text_of(value.get_string());
}

class NonPlayerProfilePanel : public testing::Test
{
protected:
    // The details panels load their layouts from the program's data.
    NonPlayerProfilePanel()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string().c_str()),
          program("BW4_PROGRAM_FOLDER", std::filesystem::path(BW4_DATA_FOLDER).parent_path().string().c_str())
    {
    }
    void SetUp() override
    {
        scan_base_folders();
        register_toolkit_classes();
        register_widget_classes();
        screen.make_current();
        // The tables go into the panel before it joins the screen, so they are in place when the
        // init is sent.
        for (const uint32_t id : {PANEL::coaching_table_id, PANEL::mental_table_id, PANEL::preferences_table_id}) {
            auto *table = new TABLE;
            table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
            table->add_layout(RAW_STRING("-3,-1"));
            panel->add_child(table, false, -1);
        }
        screen.add_child(panel, true, -1);
        screen.send_init();
        attributes.fill(9);
        // The panel gets the address of the fixture's array. A test can therefore change an
        // element later and see it at the next fill.
        panel->set_property(PANEL::attributes_key, TYPED_VALUE::construct_pointer(attributes.data()));
    }
    void TearDown() override
    {
        // The screen is a member and dies after this call, so it must stop being the current one
        // first.
        SCREEN::make_no_screen_current();
        clear_resources();
    }

    TABLE *table(uint32_t id) { return dynamic_cast<TABLE *>(panel->find_child(id)); }
    std::string preference(int32_t row, uint32_t key, int32_t v)
    {
        // No fill is needed here: the row's text is worked out from the property just set. A
        // refused row is reported as a failure and gives an empty text.
        panel->set_property(key, TYPED_VALUE::construct_long(v));
        RAW_STRING caption;
        RAW_STRING value;
        EXPECT_TRUE(panel->get_summary_row(row, caption, value));
        return text_of(value);
    }
    // The group box the panel made for the details, if any.
    GROUP_BOX *details()
    {
        // Only direct children are searched; the first group box wins and null means no details
        // were made.
        for (int32_t i = 0; i < panel->count_children(); ++i)
            if (auto *box = dynamic_cast<GROUP_BOX *>(panel->get_child(i)))
                return box;
        return nullptr;
    }

    // Stands before the two variables because config is built from its path, and is destroyed
    // after them.
    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE program;
    SCREEN screen;
    PANEL *panel = new PANEL;
    std::array<int8_t, 12> attributes{};
};

} // namespace

TEST_F(NonPlayerProfilePanel, PreferenceRowsFollowTheirBands)
{
    // The values sit on both sides of the band edges. For pressing, 6 is the last "Stand Off", 7
    // and 13 are the ends of "Mixed" and 14 is the first "Closing Down".
    const struct
    {
        int32_t row;
        uint32_t key;
        int32_t value;
        const char *text;
    } cases[] = {
        {PANEL::style_row, PANEL::style_key, 17, "Direct"},     {PANEL::style_row, PANEL::style_key, 18, "Long"},
        {PANEL::style_row, PANEL::style_key, 6, "Mixed"},       {PANEL::style_row, PANEL::style_key, 7, "Passing"},
        {PANEL::pressing_row, PANEL::pressing_key, 7, "Mixed"}, {PANEL::pressing_row, PANEL::pressing_key, 13, "Mixed"},
        {PANEL::pressing_row, PANEL::pressing_key, 6, "Stand Off"},
        {PANEL::pressing_row, PANEL::pressing_key, 14, "Closing Down"},
        {PANEL::coaching_row, PANEL::coaching_key, 5, "Fitness-based"},
        {PANEL::coaching_row, PANEL::coaching_key, 15, "Technique-based"},
        {PANEL::coaching_row, PANEL::coaching_key, 6, "General"},
        {PANEL::mentality_row, PANEL::mentality_key, 17, "Sitting Back"},
        {PANEL::mentality_row, PANEL::mentality_key, 7, "Adventurous"},
        {PANEL::marking_row, PANEL::marking_key, 14, "Man"}, {PANEL::marking_row, PANEL::marking_key, 6, "Zonal"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(preference(c.row, c.key, c.value), c.text) << c.row << " " << c.value;
    RAW_STRING caption("kept");
    RAW_STRING value;
    EXPECT_FALSE(panel->get_summary_row(11, caption, value)) << "an attribute is no preference row";
    // A refused row leaves the caller's caption as it was.
    EXPECT_EQ(text_of(caption), "kept");
}

TEST_F(NonPlayerProfilePanel, AttributesByNameAndTheDetailsOnlyWithoutPlaying)
{
    // Set after the pointer was handed over and before the fill, so that a zero shows in the
    // table.
    attributes[0] = 0;
    ASSERT_TRUE(panel->fill(false));
    std::vector<std::string> coaching;
    for (int32_t row = 0; row < table(PANEL::coaching_table_id)->count_data_rows(); ++row)
        coaching.push_back(text_property(table(PANEL::coaching_table_id)->get_cell(0, row)));
    std::vector<std::string> expected;
    // Attributes 0 to 5 are the coaching ones. Their names are asked for by number and sorted,
    // because the table lists them by name; comparing whole lists also checks that there are six
    // rows.
    for (int32_t i = 0; i <= 5; ++i) {
        RAW_STRING name;
        NON_PLAYING_DATA::staff_attribute_name(i, name, 2);
        expected.push_back(text_of(name));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(coaching, expected);
    EXPECT_EQ(table(PANEL::mental_table_id)->count_data_rows(), 6);
    EXPECT_EQ(table(PANEL::preferences_table_id)->count_data_rows(), 6);
    EXPECT_EQ(details(), nullptr) << "a player gets the three tables only";
    // "Coaching Goalkeepers" leads the coaching table and shows its 0 as "-".
    EXPECT_EQ(text_property(table(PANEL::coaching_table_id)->get_cell(1, 0)), "-");

    // The panel receives only the addresses of these three, so they must live through the fill
    // below.
    PERSON_ACTIONS actions;
    QV_SHORT_DATE birth(30, 1961);
    PS_TRANSFER_INFO transfer;
    panel->set_property(PANEL::actions_key, TYPED_VALUE::construct_pointer(&actions));
    panel->set_property(PANEL::birth_date_key, TYPED_VALUE::construct_pointer(&birth));
    panel->set_property(PANEL::transfer_key, TYPED_VALUE::construct_pointer(&transfer));
    ASSERT_TRUE(panel->fill(true));
    GROUP_BOX *box = details();
    ASSERT_NE(box, nullptr);
    // The transfer panel comes first and the contract panel second; the casts below rely on that
    // order.
    ASSERT_EQ(box->count_children(), 2);
    auto *transfer_panel = dynamic_cast<NON_PLAYER_TRANSFER_PANEL *>(box->get_child(0));
    auto *contract_panel = dynamic_cast<NON_PLAYER_CONTRACT_PANEL *>(box->get_child(1));
    ASSERT_NE(transfer_panel, nullptr);
    ASSERT_NE(contract_panel, nullptr);
    EXPECT_EQ(text_property(transfer_panel->find_child(TRANSFER_PANEL_CHILDREN::offers_id)), "None")
        << "the transfer panel was filled from its layout";
    // An empty text means that the field exists but was not filled; a missing field would give
    // "(none)".
    EXPECT_EQ(text_property(contract_panel->find_child(CONTRACT_PANEL_CHILDREN::end_id)), "")
        << "no contract summary: the contract panel is left unfilled";

    // An empty value takes the attributes away. Without them fill reports failure, even though the
    // other properties are still set.
    panel->set_property(PANEL::attributes_key, TYPED_VALUE());
    EXPECT_FALSE(panel->fill(true));
}

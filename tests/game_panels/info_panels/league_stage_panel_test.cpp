// The league table panel: the column sets of the modes, the signed goal difference, the
// movement arrows of a live table and the positions' link to the league positions screen.
#include "recording_widgets.h"
#include "text_helpers.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/info_panels/league_stage_panel.h"
#include "game_screens/league_positions_screen.h"
#include "widgets/basic_button.h"
#include "widgets/label.h"
#include "widgets/picture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

// Fills a league table panel from small hand-made stages and reads the result back cell by cell.
// The fixture prepares three teams, a recording parent and one panel. Each test then builds its
// stages with make_stage, calls fill and looks at the cells through text or get_cell. Points are
// set before a stage is sorted, because the sorted order decides which team stands in which row.
// The last test goes on from a cell to the screen that its click asks the parent to open.
constexpr uint32_t column_layout_keys[] = {LEAGUE_STAGE_PANEL::normal_layout_key,
                                           LEAGUE_STAGE_PANEL::extended_layout_key};

class LeagueStagePanel : public testing::Test
{
protected:
    void SetUp() override
    {
        STANDARD_COLUMN_LABEL::get_static_class_info();
        TEAM_BUTTON::get_static_class_info();
        LABEL::get_static_class_info();
        PICTURE::get_static_class_info();
        // The click test reads this event back from the parent to get at the screen it carries.
        parent.takes.insert(WIDGET::goto_type);
        // The table finds a team's row by its id.
        for (size_t i = 0; i < teams.size(); ++i)
            teams[i]->set_unique_id(int32_t(i) + 1);
        // Seventeen widths: four leading ones and thirteen of 20, as many as the extended mode has
        // statistics. Both keys get the same string, so a test may fill in either mode.
        for (const uint32_t key : column_layout_keys)
            panel->set_property(key, TYPED_VALUE::construct_text(
                                         "30, 20, 100, 10, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20"));
        panel->set_property(code("toph"), TYPED_VALUE::construct_long(1));
        parent.add_child(panel, false, -1);
        parent.send_init();
    }

    // Three teams whose overall points put them in list order.
    std::unique_ptr<LEAGUE_STAGE> make_stage(const std::array<int16_t, 3> &points) const
    {
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *team : teams)
            list.add(team);
        auto stage = std::make_unique<LEAGUE_STAGE>(0, list, nullptr);
        auto *settings = new LEAGUE_SETTINGS;
        // Has to agree with the number of teams put in the list above.
        settings->team_count = 3;
        stage->set_table_settings(settings);
        for (size_t i = 0; i < teams.size(); ++i)
            stage->find_table_row(teams[i])->overall.points = points[i];
        // Must follow the points. With {9, 12, 3} the second team takes row 0, the first row 1 and
        // the third row 2.
        stage->sort_table(table_kinds::overall, false);
        return stage;
    }

    std::string text(int32_t column, int32_t row) const
    {
        TYPED_VALUE value;
        WIDGET *cell = panel->get_cell(column, row);
        // "(none)" means no cell or a cell without a text property, which keeps it apart from a
        // label whose text is empty.
        if (!cell || !cell->get_property(WIDGET::text_key, value))
            return "(none)";
        return text_of(value.get_string());
    }
    int32_t heading_count() const
    {
        int32_t n = 0;
        // Row -1 holds the headings; the count ends at the first column without one.
        while (panel->get_cell(LEAGUE_STAGE_PANEL::first_statistic_column + n, -1))
            ++n;
        return n;
    }

    std::array<TEAM *, 3> teams = {new TEAM, new TEAM, new TEAM};
    RECORDING<CONTAINER, code("tprn")> parent;
    LEAGUE_STAGE_PANEL *panel = new LEAGUE_STAGE_PANEL;

public:
    ~LeagueStagePanel() override
    {
        // This body runs before the members are destroyed, so the teams go while the parent still
        // exists. The stages are locals of the tests and are already gone.
        for (TEAM *team : teams)
            delete team;
    }
};

} // namespace

TEST_F(LeagueStagePanel, TheModesShowEightOrThirteenStatisticsWithASignedGoalDifference)
{
    auto stage = make_stage({9, 6, 3});
    // The differences are 5 - 5 = 0, 4 - 1 = 3 and 1 - 3 = -2: one without a sign, one with a plus
    // and one with a minus.
    const int16_t goals_for[] = {5, 4, 1};
    const int16_t goals_against[] = {5, 1, 3};
    for (int32_t i = 0; i < 3; ++i) {
        LEAGUE_TEAM *row = stage->find_table_row(teams[size_t(i)]);
        row->overall.goals_for = goals_for[i];
        row->overall.goals_against = goals_against[i];
    }
    panel->fill(*stage, false, nullptr, -1, -1, 0, nullptr);
    EXPECT_EQ(heading_count(), 8);
    EXPECT_EQ(panel->count_data_rows(), 3);
    const int32_t difference = LEAGUE_STAGE_PANEL::first_statistic_column + 6;
    EXPECT_EQ(text(difference, 0), "0");
    EXPECT_EQ(text(difference, 1), "+3");
    EXPECT_EQ(text(difference, 2), "-2");
    EXPECT_EQ(text(0, 0) + text(0, 1) + text(0, 2), "1st2nd3rd");
    EXPECT_EQ(text(LEAGUE_STAGE_PANEL::first_statistic_column + 7, 0), "9");

    // The extended set of a fresh panel, in overall order even after a home sort.
    auto *extended = new LEAGUE_STAGE_PANEL;
    for (const uint32_t key : column_layout_keys)
        extended->set_property(key, TYPED_VALUE::construct_text("30, 20, 100, 10, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20"));
    extended->set_property(code("toph"), TYPED_VALUE::construct_long(1));
    parent.add_child(extended, true, -1);
    // The helpers read the member, so the swap turns text and heading_count to the new panel.
    std::swap(panel, extended);
    // Nine home points would put the third team at the top of a home order, though it is last
    // overall.
    stage->find_table_row(teams[2])->home.points = 9;
    stage->sort_by_table_kind(table_kinds::home);
    panel->fill(*stage, false, nullptr, -1, -1, LEAGUE_STAGE_PANEL::extended_mode, nullptr);
    EXPECT_EQ(heading_count(), 13);
    EXPECT_EQ(text(LEAGUE_STAGE_PANEL::first_statistic_column + 12, 0), "9");
    // The third team's -2 still standing in the last row is what shows that the overall order was
    // used.
    EXPECT_EQ(text(LEAGUE_STAGE_PANEL::first_statistic_column + 11, 2), "-2");
    auto *first = dynamic_cast<BASIC_BUTTON *>(panel->get_cell(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_click_event(), nullptr) << "not clickable";
}

TEST_F(LeagueStagePanel, ALiveTableMarksEachTeamsMoveSinceTheEarlierTable)
{
    auto before = make_stage({9, 6, 3});
    // The second team has gone top, the first dropped to second, the third kept its place.
    auto now = make_stage({9, 12, 3});
    panel->fill(*now, false, nullptr, -1, -1, 0, before.get());
    const auto picture = [&](int32_t row) -> std::string {
        WIDGET *cell = panel->get_cell(1, row);
        // A team that kept its place has a label with empty text, read as "label "; one that moved
        // has a picture.
        if (dynamic_cast<LABEL *>(cell))
            return "label " + text(1, row);
        if (auto *arrow = dynamic_cast<PICTURE *>(cell))
            return text_of(arrow->get_name());
        return "(none)";
    };
    EXPECT_EQ(picture(0), "table_arrow_up");
    EXPECT_EQ(picture(1), "table_arrow_down");
    EXPECT_EQ(picture(2), "label ");

    // A team the earlier table does not hold gets nothing.
    TEAM stranger;
    stranger.set_unique_id(99);
    now->find_table_row(teams[2])->team = &stranger;
    panel->fill(*now, false, nullptr, -1, -1, 0, before.get());
    // No cell at all, unlike the empty label of a team that did not move.
    EXPECT_EQ(panel->get_cell(1, 2), nullptr);
    // The row is found through the stranger's id, 99. It must get its own team back because the
    // stranger, declared after the stage, is destroyed first.
    now->find_table_row(&stranger)->team = teams[2];
}

TEST_F(LeagueStagePanel, AClickablePositionOpensTheLeaguePositionsWithItsFourValues)
{
    auto stage = make_stage({9, 6, 3});
    stage->find_table_row(teams[0])->flags |= row_flags::champion;
    int marker = 0;
    // The address of a local serves as a recognisable pointer; the test compares it and never
    // reads through it.
    auto *competition = reinterpret_cast<COMP *>(&marker); // only passed on
    panel->fill(*stage, true, competition, 4, -2, 0, nullptr);
    EXPECT_EQ(text(1, 0), "C");
    // The table hosts the cells it shows once laid out.
    panel->set_rectangle(RECTANGLE(0, 0, 400, 200));
    EVENT layout(WIDGET::layout_type, EVENT::to_children_flag | EVENT::no_bubbling_flag);
    parent.post_event(layout);
    auto *second = dynamic_cast<BASIC_BUTTON *>(panel->get_cell(0, 1));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->get_click_event(), nullptr);
    // A copy is sent, so the event that belongs to the button stays as it was.
    EVENT click(*second->get_click_event());
    second->route_event_to_target(click);
    const EVENT *gone = parent.last(WIDGET::goto_type);
    ASSERT_NE(gone, nullptr);
    // The event carries the new screen as a plain pointer; the test takes it over and deletes it.
    std::unique_ptr<SCREEN> shown(static_cast<SCREEN *>(gone->get_value(WIDGET::screen_key).get_pointer()));
    auto *positions = dynamic_cast<LEAGUE_POSITIONS_SCREEN *>(shown.get());
    ASSERT_NE(positions, nullptr);
    EXPECT_EQ(positions->get_competition(), competition);
    EXPECT_EQ(positions->get_first_info(), 4);
    EXPECT_EQ(positions->get_second_info(), -2);
    EXPECT_EQ(positions->get_team(), teams[1]);
}

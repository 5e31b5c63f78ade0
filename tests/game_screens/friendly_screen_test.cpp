// The friendly form and the friendly date screen in a window on SDL's offscreen driver,
// over a game the headless driver made of the tiny world with one human, Ann Lee: the
// screens' requests go through the game's screen server and its replies come back to them.
// The form's own choices are also tried with replies the test writes, for a team that is
// not Ann's (the game side answers nothing for it). The club list that the form's and the
// add-manager form's "Choose Other..." open leads to a club's screen, which picks it.
#include "game_screen_window.h"
#include "loaded_game_window.h"
#include "png_writer.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "competitions/proposed_friendly.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/shared_screen_state.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/info_panels/fixtures_panel.h"
#include "game_screens/add_manager_screen.h"
#include "game_screens/club_list_screen.h"
#include "game_screens/credits_screen.h"
#include "game_screens/friendly_date_screen.h"
#include "game_screens/friendly_screen.h"
#include "game_screens/friendly_server.h"
#include "game_screens/global_screen.h"
#include "game_screens/team_screen.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace friendly_codes;

constexpr uint32_t selection_key = 0x736C6374u;  // 'slct'
constexpr uint32_t first_info_key = 0x696E6631u; // 'inf1'

// The form as the window shows it, counting the requests it sends.
class WATCHED_FORM : public FRIENDLY_SCREEN
{
public:
    using FRIENDLY_SCREEN::FRIENDLY_SCREEN;
    bool send_message(MESSAGE &message, uint8_t target) override
    {
        ++sent;
        return FRIENDLY_SCREEN::send_message(message, target);
    }
    int32_t sent = 0;
};

// The texts of a popup's items, "-" for a separator.
std::vector<std::string> items_of(POPUP_BUTTON *popup)
{
    std::vector<std::string> texts;
    MENU_ITEM_REF source;
    if (!popup)
        return texts;
    popup->get_menu_source(source);
    for (int32_t i = 0; source.get() && i < source.get()->count_items(); ++i) {
        const MENU_ITEM *item = source.get()->get_item(i);
        texts.push_back(item->is_separator() ? "-" : text_of(item->get_text()));
    }
    return texts;
}

std::string short_of(const TEAM_BASE *team)
{
    RAW_STRING text("<%team#1-short>");
    text.insert_client(1, team, -1);
    return text_of(text);
}

EVENT chosen(int32_t value, int32_t slot = 0)
{
    EVENT event(ACTION_EVENT::action_type, 0);
    event.set_value(selection_key, TYPED_VALUE::construct_long(value));
    event.set_value(first_info_key, TYPED_VALUE::construct_long(slot));
    return event;
}

// A reply of the form's game side, written as the test wants it.
struct REPLY_STATE
{
    uint8_t kind = 0;
    uint8_t slots = 1;
    std::vector<QV_SHORT_DATE> dates;
    std::vector<TEAM_BASE *> chosen;
    std::vector<TEAM_BASE *> candidates;
    NATION *country = nullptr;
    uint8_t outcome = nothing_asked;

    void send_to(FRIENDLY_SCREEN &form) const
    {
        QVOS_MSG message;
        message.write_char(kind);
        message.write_char(1);
        message.write_short(static_cast<int16_t>(0));
        for (int32_t i = 0; i < 28; ++i)
            message.write_char(i % 3 == 1 ? 1 : 0);
        RAW_STRING().pack(message);
        DATABASE::write_record_reference_16(country, message);
        message.write_char(slots);
        message.write_char(static_cast<uint8_t>(dates.size()));
        for (const QV_SHORT_DATE &date : dates)
            date.pack(message);
        message.write_char(static_cast<uint8_t>(chosen.size()));
        for (TEAM_BASE *team : chosen)
            DATABASE::write_team_reference(team, message, 0, false);
        message.write_short(static_cast<int16_t>(candidates.size()));
        for (TEAM_BASE *team : candidates)
            DATABASE::write_team_reference(team, message, 0, false);
        message.write_short(static_cast<int16_t>(0));
        message.write_char(outcome);
        message.seek(0);
        form.read_data(state_reply, message);
    }
};

class FriendlyScreens : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, a_side) && driver->continue_days(1);
        // Every club of her nation is within her reach.
        if (made)
            side->set_reputation(9999);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    static TEAM *a_side()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t c = 0; c < comps->get_count(); ++c) {
            auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(c));
            if (!comp || !comp->is_active(true))
                continue;
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                    (comp->get_nation() && team->get_nation() != comp->get_nation()))
                    continue;
                team->set_division(comp);
                if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                    return team;
            }
        }
        return nullptr;
    }
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static TEAM_BASE *team_at(int32_t index)
    {
        return dynamic_cast<TEAM_BASE *>(get_database()->get_table(table_ids::teams)->get_record(index));
    }
    // A club with several sides, and sides of other clubs.
    static bool club_with_sides(TEAM_BASE *&first, std::vector<TEAM_BASE *> &same, std::vector<TEAM_BASE *> &others)
    {
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count() && !first; ++i) {
            TEAM_BASE *team = team_at(i);
            const TEAM_CONTAINER *club = team ? team->get_club() : nullptr;
            if (club && club->get_team_count() >= 3 && team != side)
                first = team;
        }
        for (int32_t i = 0; first && i < teams->get_count(); ++i)
            if (TEAM_BASE *team = team_at(i); team && team != first && team->get_club()) {
                if (team->get_club() == first->get_club())
                    same.push_back(team);
                else
                    others.push_back(team);
            }
        return first && same.size() >= 2 && others.size() >= 3;
    }

    // Going back rebuilds the form from the window's history.
    struct WINDOW : GAME_SCREEN_WINDOW
    {
        WINDOW() : GAME_SCREEN_WINDOW(true, 800, 600, true)
        {
            set_client_tracking(true);
            own.person = side->get_manager()->get_index();
            own.club_team = side;
            CLIENT_GAME_STATE &state = get_client_game_state();
            kept_human = state.own_human;
            kept_date = state.game_date;
            state.own_human = &own;
            state.game_date = get_database()->get_current_date();
            settle();
        }
        ~WINDOW()
        {
            set_client_tracking(false);
            get_client_game_state().own_human = kept_human;
            get_client_game_state().game_date = kept_date;
        }
        template <class T> T *open(T *screen)
        {
            SCREEN *shown = SCREEN::get_current_screen();
            (shown ? shown : first)->goto_screen(screen);
            settle();
            return SCREEN::get_current_screen() == screen ? screen : nullptr;
        }
        void keep_picture(const char *name)
        {
            EXPECT_TRUE(write_png(offscreen.temp.path / name, *offscreen.window));
            if (const char *keep = std::getenv("BW4_KEEP_PNG"))
                write_png(std::string(keep) + "/" + name, *offscreen.window);
        }
        CLIENT_HUMAN own;
        CLIENT_HUMAN *kept_human = nullptr;
        QV_DATE kept_date;
    };

    // The club list shown turned to the nation, when it offers it, and answered again.
    static void show_nation(WINDOW &window, NATION *nation)
    {
        auto *list = dynamic_cast<CLUB_LIST_SCREEN *>(SCREEN::get_current_screen());
        if (!list || list->get_nation() == nation)
            return;
        if (list->get_nation_choices().empty()) {
            // The game's nations as its state gives them the client; the tiny world's
            // game gives none, and the list asks again to take them.
            CLIENT_GAME_STATE &state = get_client_game_state();
            auto *group = new RULE_GROUP_ENTRY;
            group->nation = nation;
            state.rule_groups.add(group);
            list->request_refresh();
            window.settle();
            state.rule_groups.remove(state.rule_groups.get_count() - 1, true, true);
        }
        const std::vector<NATION *> &choices = list->get_nation_choices();
        const auto at = std::find(choices.begin(), choices.end(), nation);
        if (at == choices.end())
            return;
        ACTION_EVENT choice(CLUB_LIST_SCREEN::nation_action);
        choice.set_value(POPUP_BUTTON::selected_key,
                         TYPED_VALUE::construct_long(int32_t(at - choices.begin())));
        list->handle_action(CLUB_LIST_SCREEN::nation_action, choice);
        window.settle();
    }

    // On the club list shown, a click on the button of the first side that takes: its
    // club's screen, answered by the game; none when no side takes or the screen is not.
    template <class TAKES> static TEAM_SCREEN *open_listed(WINDOW &window, TAKES takes, TEAM_BASE *&opened)
    {
        opened = nullptr;
        auto *list = dynamic_cast<CLUB_LIST_SCREEN *>(SCREEN::get_current_screen());
        auto *grid = list ? dynamic_cast<TABLE *>(list->find_child(CLUB_LIST_SCREEN::table_id)) : nullptr;
        if (!grid || !list->has_received())
            return nullptr;
        // Two to a row: the entry's button is the first or the second of its row.
        const std::vector<CLUB_LIST_TEAM> &entries = list->get_entries();
        std::size_t i = 0;
        while (i < entries.size() && !takes(entries[i].team))
            ++i;
        if (i == entries.size())
            return nullptr;
        WIDGET *button = nullptr;
        for (int32_t column = 0, seen = 0; column < 8 && !button; ++column)
            if (WIDGET *cell = grid->get_cell(column, int32_t(i / 2)); dynamic_cast<TEAM_BUTTON *>(cell))
                if (seen++ == int32_t(i % 2))
                    button = cell;
        if (!button)
            return nullptr;
        // The click replaces the list, and its entries with it.
        opened = entries[i].team;
        const RECTANGLE r = button->get_rectangle();
        window.offscreen.click_at(r.left + r.width / 2, r.top + r.height / 2);
        window.settle();
        auto *club = dynamic_cast<TEAM_SCREEN *>(SCREEN::get_current_screen());
        return club && club->get_team() == opened && club->is_data_received() ? club : nullptr;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> FriendlyScreens::world;
std::unique_ptr<HEADLESS_GAME> FriendlyScreens::driver;
bool FriendlyScreens::made = false;
TEAM *FriendlyScreens::side = nullptr;

TEST(FriendlyConfirmCheck, TheFirstFaultOfTheFormIsTheOneShown)
{
    using namespace friendly_codes::faults;
    const uint16_t extra = friendly_codes::extra_time;
    const uint16_t penalties = friendly_codes::penalties;
    const struct
    {
        const char *what;
        uint8_t kind;
        int32_t dates;
        bool name;
        uint16_t rules;
        bool country;
        int32_t filled;
        int32_t slots;
        uint8_t fault;
    } cases[] = {
        {"a match without a date", friendly_kinds::match, 0, false, 0, false, 1, 1, no_date},
        {"a match without an opponent", friendly_kinds::match, 1, false, 0, false, 0, 1, no_opponent},
        {"a match", friendly_kinds::match, 1, false, 0, false, 1, 1, none},
        {"a cup without a name", friendly_kinds::cup, 1, false, penalties, false, 3, 3, no_name},
        {"a cup with extra time only", friendly_kinds::cup, 1, true, extra, false, 3, 3, no_penalties},
        {"a cup with penalties", friendly_kinds::cup, 1, true, extra | penalties, false, 3, 3, none},
        {"a league with extra time", friendly_kinds::league, 1, true, extra, false, 3, 3, none},
        {"a league two short", friendly_kinds::league, 1, true, 0, false, 1, 3, too_few_opponents},
        {"a tour without a country", friendly_kinds::tour, 2, false, 0, false, 2, 2, no_tour_country},
        {"a tour one short", friendly_kinds::tour, 2, false, 0, true, 1, 2, too_few_opponents},
    };
    for (const auto &c : cases)
        EXPECT_EQ(friendly_codes::find_confirm_fault(c.kind, c.dates, c.name, c.rules, c.country, c.filled, c.slots),
                  c.fault)
            << c.what;
}

TEST(FriendlyFlagList, ADayPastTheEndGrowsTheListInStepsWithZerosBetween)
{
    FRIENDLY_FLAG_LIST flags;
    EXPECT_TRUE(flags.set(5, 2));
    EXPECT_EQ(flags.get_count(), 6);
    EXPECT_EQ(flags.get_capacity(), 100);
    EXPECT_TRUE(flags.set(250, 1));
    EXPECT_EQ(flags.get_count(), 251);
    EXPECT_EQ(flags.get_capacity(), 300);
    EXPECT_EQ(flags.get(5), 2);
    EXPECT_EQ(flags.get(100), 0);
    EXPECT_EQ(flags.get(250), 1);
    EXPECT_TRUE(flags.set(3, 1));
    EXPECT_EQ(flags.get_count(), 251) << "a day inside the list does not move its end";
    EXPECT_FALSE(flags.set(-1, 1));
    EXPECT_FALSE(flags.set(FRIENDLY_FLAG_LIST::most_days, 1));
    EXPECT_EQ(flags.get_count(), 251);
}

TEST_F(FriendlyScreens, TheFormFollowsTheReplyAndOffersEachOpponentOnce)
{
    TEAM_BASE *team = nullptr;
    std::vector<TEAM_BASE *> same;
    std::vector<TEAM_BASE *> others;
    ASSERT_TRUE(club_with_sides(team, same, others));
    WINDOW window;
    auto *form = new WATCHED_FORM(team, QV_SHORT_DATE(), -1);
    window.first->goto_screen(form);
    window.settle();
    EXPECT_FALSE(form->has_received()) << "the game side answers nothing for a team that is not hers";
    EXPECT_EQ(form->get_kind(), FRIENDLY_SCREEN::no_kind);
    EXPECT_EQ(form->sent, 1);

    // Her club's sides come first, then the others by their club's name.
    REPLY_STATE reply;
    reply.slots = 1;
    reply.dates = {QV_SHORT_DATE(get_database()->get_current_date()).add_days(4)};
    // The game side lists her club's sides first.
    reply.candidates = {same[0], same[1], others[2], others[0], others[1]};
    reply.chosen = {others[1]};
    reply.send_to(*form);
    window.settle();
    ASSERT_TRUE(form->has_received());
    ASSERT_EQ(SCREEN::get_current_screen(), form) << "shown once its first reply is in";
    std::vector<TEAM_BASE *> rest = {others[2], others[0], others[1]};
    std::stable_sort(rest.begin(), rest.end(), [](const TEAM_BASE *a, const TEAM_BASE *b) {
        return TEAM_BASE::compare_teams_by_container_name(a, b) < 0;
    });
    std::vector<std::string> expected = {"Choose Other...", "-", short_of(same[0]), short_of(same[1]), "-"};
    for (TEAM_BASE *each : rest)
        expected.push_back(short_of(each));
    EXPECT_EQ(items_of(dynamic_cast<POPUP_BUTTON *>(form->find_child(FRIENDLY_SCREEN::slot_popup_id(0)))), expected);
    EXPECT_TRUE(form->find_child(FRIENDLY_SCREEN::slot_row_id(0))->is_shown());
    EXPECT_FALSE(form->find_child(FRIENDLY_SCREEN::slot_row_id(1))->is_shown());
    EXPECT_TRUE(form->find_child(FRIENDLY_SCREEN::venue_row_id)->is_shown());
    EXPECT_FALSE(form->find_child(FRIENDLY_SCREEN::country_row_id)->is_shown());

    // A cup's second slot offers neither the team chosen in the first, which stays offered
    // in its own slot.
    reply.kind = friendly_kinds::cup;
    reply.slots = 3;
    reply.chosen = {others[1], nullptr, nullptr};
    reply.send_to(*form);
    const std::vector<std::string> second =
        items_of(dynamic_cast<POPUP_BUTTON *>(form->find_child(FRIENDLY_SCREEN::slot_popup_id(1))));
    EXPECT_EQ(std::count(second.begin(), second.end(), short_of(others[1])), 0);
    const std::vector<std::string> own =
        items_of(dynamic_cast<POPUP_BUTTON *>(form->find_child(FRIENDLY_SCREEN::slot_popup_id(0))));
    EXPECT_EQ(std::count(own.begin(), own.end(), short_of(others[1])), 1);
    EXPECT_TRUE(form->find_child(FRIENDLY_SCREEN::slot_row_id(2))->is_shown());
    EXPECT_FALSE(form->find_child(FRIENDLY_SCREEN::slot_row_id(3))->is_shown());
    EXPECT_TRUE(form->find_child(FRIENDLY_SCREEN::name_row_id)->is_shown());
    EXPECT_EQ(items_of(dynamic_cast<POPUP_BUTTON *>(form->find_child(FRIENDLY_SCREEN::date_popup_id)))[0],
              "Pick Other...");

    // A choice in a popup reaches the form as its item's action.
    form->sent = 0;
    auto *second_popup = dynamic_cast<POPUP_BUTTON *>(form->find_child(FRIENDLY_SCREEN::slot_popup_id(1)));
    second_popup->select_by_id(0, false, true);
    window.settle();
    EXPECT_EQ(form->sent, 1);
    ASSERT_EQ(form->get_chosen().size(), 3u);
    EXPECT_EQ(form->get_chosen()[1], form->get_candidates()[0]);

    // The kind already chosen sends nothing, and neither do venue, rules or name.
    form->sent = 0;
    EVENT same_kind = chosen(friendly_kinds::cup);
    form->handle_action(FRIENDLY_SCREEN::kind_action, same_kind);
    EVENT rules = chosen(friendly_codes::penalties);
    form->handle_action(FRIENDLY_SCREEN::rules_action, rules);
    EVENT away = chosen(0);
    away.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(0));
    form->handle_action(FRIENDLY_SCREEN::venue_action, away);
    EXPECT_EQ(form->sent, 0);
    EXPECT_EQ(form->get_rules(), friendly_codes::penalties);
    EXPECT_EQ(form->get_venue(), 0);

    // To a tour with no country: every chosen team goes, and it is sent.
    EVENT tour = chosen(friendly_kinds::tour);
    form->handle_action(FRIENDLY_SCREEN::kind_action, tour);
    EXPECT_EQ(form->sent, 1);
    EXPECT_EQ(std::count(form->get_chosen().begin(), form->get_chosen().end(), nullptr),
              static_cast<std::ptrdiff_t>(form->get_chosen().size()));
    // The game side's answer: a tour without dates has no opposition rows and no days in
    // its date popup.
    reply.kind = friendly_kinds::tour;
    reply.slots = 0;
    reply.dates.clear();
    reply.chosen.clear();
    reply.send_to(*form);
    EXPECT_FALSE(form->find_child(FRIENDLY_SCREEN::opposition_label_id)->is_shown());
    for (int32_t slot = 0; slot < FRIENDLY_SCREEN::slot_rows; ++slot)
        EXPECT_FALSE(form->find_child(FRIENDLY_SCREEN::slot_row_id(slot))->is_shown()) << slot;
    EXPECT_EQ(items_of(dynamic_cast<POPUP_BUTTON *>(form->find_child(FRIENDLY_SCREEN::date_popup_id))),
              std::vector<std::string>{"Pick Dates..."});
    EXPECT_TRUE(form->find_child(FRIENDLY_SCREEN::country_row_id)->is_shown());

    // "Choose Other..." on a tour with no country asks for one first.
    EVENT other = chosen(-1, 0);
    form->handle_action(FRIENDLY_SCREEN::opponent_action, other);
    window.settle();
    auto *told = find_on_top<OK_DIALOG>(*form->get_window_root());
    ASSERT_NE(told, nullptr);
    RAW_STRING text;
    TYPED_VALUE shown;
    if (WIDGET *body = told->find_child(DIALOG::text_id); body && body->get_property(WIDGET::text_key, shown))
        text.assign_value(shown);
    EXPECT_EQ(text_of(text), "Please choose a country to tour first.");
    EXPECT_EQ(form->get_waiting_slot(), 0);
    EXPECT_EQ(SCREEN::get_current_screen(), form);

    // Back to a match: the first row and the label show again; a cup with extra time only
    // is refused with the penalties text.
    reply.kind = friendly_kinds::match;
    reply.dates = {QV_SHORT_DATE(get_database()->get_current_date()).add_days(4)};
    reply.slots = 1;
    reply.send_to(*form);
    EXPECT_TRUE(form->find_child(FRIENDLY_SCREEN::opposition_label_id)->is_shown());
    EXPECT_TRUE(form->find_child(FRIENDLY_SCREEN::slot_row_id(0))->is_shown());
    window.keep_picture("friendly_form_choices.png");
}

// Ann arranges a match on her form: a free day, an opponent, Confirm and Yes commit it and
// the form goes back; the date screen of her team shows a free day chosen.
TEST_F(FriendlyScreens, AMatchArrangedOnTheFormIsCommittedAndTheDateScreenShowsItsDays)
{
    WINDOW window;
    ASSERT_NE(window.server, nullptr);
    // The form is opened from a screen the history can build again.
    ASSERT_NE(window.open(new CREDITS_SCREEN), nullptr);
    WATCHED_FORM *form = window.open(new WATCHED_FORM(side, QV_SHORT_DATE(), -1));
    ASSERT_NE(form, nullptr);
    window.settle();
    ASSERT_TRUE(form->has_received());
    EXPECT_EQ(form->get_kind(), friendly_kinds::match);
    ASSERT_FALSE(form->get_candidates().empty());
    const std::vector<std::string> days =
        items_of(dynamic_cast<POPUP_BUTTON *>(form->find_child(FRIENDLY_SCREEN::date_popup_id)));
    ASSERT_GE(days.size(), 3u) << "free days follow the pick item";
    EXPECT_EQ(days[0], "Pick Other...");

    // The date screen of her team: the days of the coming weeks, one chosen by a click.
    EVENT pick = chosen(-1);
    form->handle_action(FRIENDLY_SCREEN::date_action, pick);
    window.settle(12);
    auto *dates = dynamic_cast<FRIENDLY_DATE_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(dates, nullptr);
    EXPECT_EQ(dates->get_data_state(), FRIENDLY_DATE_SCREEN::fixtures_received);
    FIXTURES_PANEL *panel = dates->get_panel();
    ASSERT_NE(panel, nullptr);
    auto *table = dynamic_cast<TABLE *>(panel->find_child(FIXTURES_PANEL::table_id));
    ASSERT_NE(table, nullptr);
    const int32_t today = dates->get_today_row();
    const auto state_text = [&](int32_t row) {
        const WIDGET *cell = table->get_cell(3, row);
        TYPED_VALUE value;
        RAW_STRING text;
        if (cell && cell->get_property(WIDGET::text_key, value))
            text.assign_value(value);
        return text_of(text);
    };
    // Scrolled to today, the rows ask for their days.
    TYPED_VALUE top = TYPED_VALUE::construct_long(today);
    table->set_property(0x746F7072u, top); // 'topr'
    window.settle(12);
    int32_t free_row = -1;
    for (int32_t row = today + 1; row < today + 28 && free_row < 0; ++row)
        if (state_text(row) == "Date Available")
            free_row = row;
    ASSERT_GE(free_row, 0) << state_text(today + 1);
    EXPECT_EQ(state_text(today), "Date Unavailable") << "no friendly is played today";
    window.keep_picture("friendly_dates.png");
    EVENT click(ACTION_EVENT::action_type, 0);
    click.set_value(first_info_key, TYPED_VALUE::construct_long(free_row));
    EXPECT_TRUE(dates->handle_action(FIXTURES_PANEL::choose_date_action, click));
    window.settle();
    EXPECT_EQ(state_text(free_row), "Date Selected");
    EXPECT_EQ(dates->get_day_flags().get(free_row), FRIENDLY_EDIT_SESSION::date_chosen);
    window.keep_picture("friendly_dates_chosen.png");
    dates->go_back();
    window.settle(12);
    // The form comes back as the history rebuilds it.
    auto *again = dynamic_cast<FRIENDLY_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(again, nullptr) << "back on the form";
    window.settle();
    ASSERT_TRUE(again->has_received());
    ASSERT_EQ(again->get_dates().size(), 1u) << "the day chosen there is the match's date";
    EXPECT_EQ(again->get_dates()[0].get_days_since(QV_SHORT_DATE(get_database()->get_current_date())),
              free_row - today);

    // An opponent, then Confirm: the game side checks it and the form asks once more.
    EVENT opponent = chosen(0, 0);
    again->handle_action(FRIENDLY_SCREEN::opponent_action, opponent);
    window.settle();
    ASSERT_EQ(again->get_chosen().size(), 1u);
    EXPECT_EQ(again->get_chosen()[0], again->get_candidates()[0]);
    window.keep_picture("friendly_form.png");
    EVENT confirm(ACTION_EVENT::action_type, 0);
    again->handle_action(FRIENDLY_SCREEN::confirm_action, confirm);
    window.settle();
    auto *question = find_on_top<YES_NO_DIALOG>(*again->get_window_root());
    ASSERT_NE(question, nullptr);
    window.keep_picture("friendly_confirm.png");
    WIDGET *yes = question->find_child(DIALOG::yes_id);
    ASSERT_NE(yes, nullptr);
    const int32_t committed_before = ann()->committed_sessions.get_count();
    window.offscreen.click_at(yes->get_x() + yes->get_width() / 2, yes->get_y() + yes->get_height() / 2);
    window.settle(12);
    EXPECT_EQ(ann()->committed_sessions.get_count(), committed_before + 1);
    EXPECT_NE(dynamic_cast<CREDITS_SCREEN *>(SCREEN::get_current_screen()), nullptr) << "the form has gone back";
}

// "Choose Other..." opens the clubs of her nation; the club opened from there offers itself
// for the waiting slot, and once picked the game opens her form again with it in that slot.
TEST_F(FriendlyScreens, AnOpponentPickedOnAClubScreenFromTheListFillsTheWaitingSlot)
{
    WINDOW window;
    ASSERT_NE(window.open(new CREDITS_SCREEN), nullptr);
    WATCHED_FORM *form = window.open(new WATCHED_FORM(side, QV_SHORT_DATE(), -1));
    ASSERT_NE(form, nullptr);
    window.settle();
    ASSERT_TRUE(form->has_received());
    ASSERT_GE(form->get_opposition_slots(), 1);
    EVENT other = chosen(-1, 0);
    form->handle_action(FRIENDLY_SCREEN::opponent_action, other);
    window.settle();
    auto *list = dynamic_cast<CLUB_LIST_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->get_category(), club_list_categories::major_clubs);
    EXPECT_EQ(list->get_nation(), side->get_nation());
    // The tiny world's continent has too few clubs for a major one: all of her nation's.
    ACTION_EVENT all(GLOBAL_SCREEN::sub_option_action);
    all.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(club_list_categories::all_clubs));
    list->handle_action(GLOBAL_SCREEN::sub_option_action, all);
    window.settle();

    // Her own side is listed too, and is no opponent: its screen offers no pick.
    TEAM_BASE *opened = nullptr;
    TEAM_SCREEN *own = open_listed(
        window, [&](TEAM_BASE *team) { return team == side; }, opened);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->get_status_flags() & TEAM_SCREEN::status_flags::friendly_opponent);
    own->go_back();
    window.settle();

    TEAM_SCREEN *club = open_listed(
        window, [&](TEAM_BASE *team) { return team != side && team->get_club() && !team->is_national(); },
        opened);
    ASSERT_NE(club, nullptr);
    EXPECT_TRUE(club->get_status_flags() & TEAM_SCREEN::status_flags::friendly_opponent);
    EVENT pick(ACTION_EVENT::action_type, 0);
    club->handle_action(TEAM_SCREEN::actions::pick_friendly, pick);
    window.settle();
    auto *again = dynamic_cast<FRIENDLY_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(again, nullptr) << "the game opens her form again";
    ASSERT_TRUE(again->has_received());
    EXPECT_EQ(again->get_team(), side);
    ASSERT_FALSE(again->get_chosen().empty());
    EXPECT_EQ(again->get_chosen()[0], opened);
    window.keep_picture("friendly_opponent_picked.png");
}

// The add-manager form's "Choose Other..." lists the clubs a new manager may take and
// "Choose From List..." every club; on the screen of a club opened from either he takes
// control of it or picks it as his favourite, and the game opens the form again with it.
TEST_F(FriendlyScreens, TheNewManagersTeamAndFavouriteClubArePickedOnClubScreensFromTheList)
{
    // Ann stands for a manager who has not joined yet.
    const uint8_t joined = ann()->in_game;
    ann()->in_game = 0;
    struct REJOIN
    {
        uint8_t joined;
        ~REJOIN()
        {
            HUMAN_NON_PLAYER *human = ann();
            if (EDIT_SESSION_MANAGER *sessions = get_edit_session_manager())
                if (EDIT_SESSION *session =
                        sessions->find_edit_session(human, edit_session_types::add_manager, -1, -1))
                    sessions->discard_edit_session(human, session);
            human->in_game = joined;
        }
    } rejoin{joined};
    // Every first team of her nation plays in her side's league, and may be taken; as they
    // were afterwards.
    std::vector<std::pair<TEAM *, COMP *>> divisions;
    const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i)
        if (auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
            club && club->get_nation() == side->get_nation())
            if (auto *first = dynamic_cast<TEAM *>(club->get_team(0)); first && first != side) {
                divisions.emplace_back(first, first->get_division());
                first->set_division(side->get_division());
            }
    struct RESTORE
    {
        std::vector<std::pair<TEAM *, COMP *>> &divisions;
        ~RESTORE()
        {
            for (auto &[team, division] : divisions)
                team->set_division(division);
        }
    } restore{divisions};

    WINDOW window;
    ASSERT_NE(window.open(new CREDITS_SCREEN), nullptr);
    ASSERT_NE(window.open(new ADD_MANAGER_SCREEN), nullptr);
    window.settle();
    const auto choose_other = [&](uint32_t action) {
        EVENT other(ACTION_EVENT::action_type, 0);
        other.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(0));
        SCREEN::get_current_screen()->handle_action(action, other);
        window.settle();
    };
    const auto form_shown = [&]() -> ADD_MANAGER_SCREEN * {
        auto *form = dynamic_cast<ADD_MANAGER_SCREEN *>(SCREEN::get_current_screen());
        return form && form->has_received() ? form : nullptr;
    };

    choose_other(ADD_MANAGER_SCREEN::team_action);
    auto *playable = dynamic_cast<CLUB_LIST_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(playable, nullptr);
    EXPECT_EQ(playable->get_category(), club_list_categories::playable_clubs);
    show_nation(window, side->get_nation());
    TEAM_BASE *taken = nullptr;
    TEAM_SCREEN *club = open_listed(
        window,
        [&](TEAM_BASE *team) { return team != side && ADD_MANAGER_EDIT_SESSION::can_take_team(team); },
        taken);
    ASSERT_NE(club, nullptr);
    EXPECT_TRUE(club->get_status_flags() & TEAM_SCREEN::status_flags::take_control);
    EVENT take(ACTION_EVENT::action_type, 0);
    club->handle_action(TEAM_SCREEN::actions::take_control, take);
    window.settle();
    ADD_MANAGER_SCREEN *form = form_shown();
    ASSERT_NE(form, nullptr) << "the game opens the form again";
    EXPECT_EQ(form->get_data().team, taken);
    EXPECT_EQ(form->get_data().team_id, taken->get_unique_id());

    choose_other(ADD_MANAGER_SCREEN::favourite_action);
    auto *every = dynamic_cast<CLUB_LIST_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(every, nullptr);
    EXPECT_EQ(every->get_category(), club_list_categories::world_clubs);
    show_nation(window, side->get_nation());
    TEAM_BASE *favourite = nullptr;
    club = open_listed(
        window, [&](TEAM_BASE *team) { return team != taken && team->get_club() && !team->is_national(); },
        favourite);
    ASSERT_NE(club, nullptr);
    EXPECT_TRUE(club->get_status_flags() & TEAM_SCREEN::status_flags::favourite_club);
    EVENT pick(ACTION_EVENT::action_type, 0);
    club->handle_action(TEAM_SCREEN::actions::favourite_club, pick);
    window.settle();
    form = form_shown();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->get_data().favourite_club_id, favourite->get_club()->get_unique_id());
    EXPECT_EQ(form->get_data().team, taken) << "the team picked before stays";
    window.keep_picture("new_manager_picks.png");
}

} // namespace

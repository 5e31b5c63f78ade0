// The club screen's transfers tab in an offscreen window over a game the headless driver
// made of the tiny world, with Ann Lee at a club's first team; the screen's requests reach
// the game's own side. Her club's season holds a signing, a free signing, a release, a
// loan: each kind lists its own, the completed kinds switch without asking the game, and
// the moves under way are asked for. The national side's shortlist tab calls a player up.
// Each tab's picture is written.
#include "club_side.h"
#include "game_screen_window.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"

#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/season_selection_list.h"
#include "game_panels/buttons/state_icons.h"
#include "game_panels/info_panels/squad_panel.h"
#include "game_panels/info_panels/transfers_panel.h"
#include "game_screens/team_screen.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A nation's senior side whose squad may change today: a side called up for a match near
// at hand keeps its squad locked until the match.
inline bool is_open_senior_side(const TEAM *team)
{
    // The cast gives null for a club's team as well as for a null pointer, so the kind and the
    // squad lock are asked of national sides only.
    const auto *side = dynamic_cast<const NATIONAL_TEAM *>(team);
    return side && side->get_kind() == TEAM_BASE::first_team && side->can_change_squad(true);
}

// The club screen, counting the requests it sends on to the game.
class COUNTING_SCREEN : public TEAM_SCREEN
{
public:
    using TEAM_SCREEN::TEAM_SCREEN;
    // Counts the request before handing it to the real screen, so one the base class turns down is
    // counted too.
    bool send_message(MESSAGE &message, uint8_t process) override
    {
        ++sent;
        return TEAM_SCREEN::send_message(message, process);
    }
    // Only ever grows. Opening the screen can raise it already, so a test takes a reading first
    // and compares later values with that, not with zero.
    int32_t sent = 0;
};

// Row -1 reads the column's heading. A missing cell, or one without the property, gives "(none)",
// which a failed check then prints. Pass the hint key to read a cell's hint in place of its text.
std::string cell_text(const TABLE &table, int32_t column, int32_t row, uint32_t key = WIDGET::text_key)
{
    WIDGET *cell = table.get_cell(column, row);
    TYPED_VALUE value;
    return cell && cell->get_property(key, value) ? text_of(value.get_string()) : "(none)";
}

class ClubTransfersWindow : public testing::Test
{
protected:
    // Runs once for the whole suite, so the tests share one world and each has to undo what it
    // changes there. The day is played only if the game was made, and `made` is true only if both
    // steps worked.
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test's body from running, so no test touches a game
        // that was not made; the driver's own account of the failure is printed instead.
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    // A club's first team with players whose nation's rule group gives its seasons.
    static TEAM *club_side_with_seasons()
    {
        // Takes the first match in table order, or null if there is none. The checks leave the
        // caller free to follow club, nation and rule group without testing each, and to take
        // player 0 of the squad.
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && team->get_club() && team->get_club()->get_first_team() == team &&
                team->get_club()->get_nation() && team->get_club()->get_nation()->get_rule_group() &&
                team->get_players().get_count() > 0)
                return team;
        return nullptr;
    }
    // Records a finished move directly, without running a transfer, so the player's actual team
    // does not change. A null `to` stands for a release and a null `from` for a signing from no
    // club.
    static void add_move(PERSON *person, TEAM_BASE *to, TEAM_BASE *from, uint8_t type, int32_t fee)
    {
        auto *move = new PAST_TRANSFER;
        move->person_index = person->get_index();
        move->to_team = to;
        move->from_team = from;
        move->transfer_type = type;
        move->fee = fee;
        // Every move carries the game's current date, so the moves have no order by date among
        // themselves.
        move->date = QV_SHORT_DATE(get_database()->get_current_date());
        get_transfer_manager()->get_past_transfers().add(move);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    // Starts false, so SetUp stops the tests if the suite's preparation did not get through.
    static bool made;
    // Filled in when the game is made: the team whose manager the later tests take as Ann.
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> ClubTransfersWindow::world;
std::unique_ptr<HEADLESS_GAME> ClubTransfersWindow::driver;
bool ClubTransfersWindow::made = false;
TEAM *ClubTransfersWindow::side = nullptr;

} // namespace

TEST_F(ClubTransfersWindow, EachKindListsItsMovesAndOnlyMovesUnderWayAreAskedFor)
{
    TEAM *shown = club_side_with_seasons();
    ASSERT_NE(shown, nullptr);
    ASSERT_GE(shown->get_players().get_count(), 1);
    std::vector<PLAYER *> others;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // Owners are compared and not teams, so a player in another side under the same owner is not
    // taken for an outsider. The loop stops at the third player found.
    for (int32_t i = 0; i < persons->get_count() && others.size() < 3; ++i)
        if (PLAYER *player = PERSON::as_player(persons->get_person(i));
            player && player->get_club_team() && player->get_club_team()->get_owner() != shown->get_owner())
            others.push_back(player);
    ASSERT_EQ(others.size(), 3u);
    PLAYER *bought = others[0];
    PLAYER *free_signing = others[1];
    PLAYER *loaned = others[2];
    // He must come from the shown squad itself, since his move is recorded as leaving it; the
    // helper only returns a side with at least one player.
    PLAYER *released = shown->get_players().get(0).get();
    // The moves are today's; the season has begun by then, here.
    RULE_GROUP *group = shown->get_club()->get_nation()->get_rule_group();
    // Read before the next line overwrites it, and put back at the end, because the rule group
    // belongs to the world the other tests use.
    const QV_SHORT_DATE season_start = group->get_season_start();
    group->set_season_start(QV_SHORT_DATE(1, season_start.get_year()));
    using namespace past_transfer_kinds;
    // Three of the four moves have the shown side as buyer, but the loan belongs to a kind of its
    // own, so two count as signings. Only this one carries a fee, which makes the expected total
    // easy to tell.
    add_move(bought, shown, bought->get_club_team(), transfer, 250000);
    add_move(free_signing, shown, nullptr, free_transfer, 0);
    add_move(released, nullptr, shown, player_release, 0);
    add_move(loaned, shown, loaned->get_club_team(), loan, 0);

    GAME_SCREEN_WINDOW window(true, 1024, 768);
    auto *screen = new COUNTING_SCREEN(shown, nullptr);
    // Chosen before the screen is shown, so it opens on the transfers with no click needed.
    screen->set_tab(TEAM_SCREEN::transfers_view);
    SCREEN::get_current_screen()->goto_screen(screen);
    window.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    ASSERT_TRUE(screen->is_data_received()) << "the game answered";
    auto *panel = dynamic_cast<CONTAINER *>(screen->find_child(TEAM_SCREEN::transfers_view));
    ASSERT_NE(panel, nullptr);
    auto *table = dynamic_cast<TABLE *>(panel->find_child(TRANSFERS_PANEL::table_id));
    ASSERT_NE(table, nullptr);
    WIDGET *title = panel->find_child(TRANSFERS_PANEL::title_id);
    ASSERT_NE(title, nullptr);
    // Reads the property afresh on each call, since the title changes with the kind chosen.
    const auto title_text = [&] {
        TYPED_VALUE value;
        title->get_property(TITLED_BOX::title_key, value);
        return text_of(value.get_string());
    };

    // Signed: the buy with its fee and the free signing, then the total.
    RAW_STRING season;
    season_text(screen->get_season_shown(), group->is_season_across_years(), false, RAW_STRING(), season);
    // The 2 are the buy and the free signing; the loan also comes in but is not counted here. The
    // season's wording is built from the rule group, so the check does not depend on a fixed year.
    EXPECT_EQ(title_text(), "2 Players In - Season " + text_of(season));
    ASSERT_EQ(table->count_data_rows(), 3);
    EXPECT_EQ(cell_text(*table, 0, -1), "Date");
    EXPECT_EQ(cell_text(*table, 2, -1), "From");
    // Both signings bear the same date, so the test does not rely on their order. If row 0 reads
    // "Bosman", the buy is row 1 and the free signing row 0; otherwise the buy is row 0 and the
    // free signing row 1.
    const int32_t buy_row = cell_text(*table, 3, 0) == "Bosman" ? 1 : 0;
    const int32_t free_row = 1 - buy_row;
    EXPECT_EQ(cell_text(*table, 3, free_row), "Bosman");
    EXPECT_EQ(cell_text(*table, 2, free_row), "Free Transfer");
    EXPECT_NE(cell_text(*table, 2, free_row, WIDGET::hint_key).find("was signed from a free transfer"),
              std::string::npos);
    EXPECT_NE(cell_text(*table, 2, buy_row, WIDGET::hint_key).find("transferred from"), std::string::npos);
    EXPECT_EQ(cell_text(*table, 1, 2), "Total");
    // The total is 250000 + 0, so it must read the same as the buy's own fee.
    EXPECT_EQ(cell_text(*table, 3, 2), cell_text(*table, 3, buy_row)) << "the free signing adds nothing";

    // The completed kinds come from what the screen holds: no request.
    const int32_t before = screen->sent;
    // Hands the screen the action with the kind's number as its id, without opening the popup,
    // then lets the window settle so that the table can be read at once.
    const auto choose = [&](int32_t kind) {
        ACTION_EVENT chosen(TEAM_SCREEN::actions::transfer_kind);
        chosen.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(kind));
        screen->handle_action(TEAM_SCREEN::actions::transfer_kind, chosen);
        window.settle();
    };
    // Kind 2 is the players out: the one release and the total make two rows, and the third
    // column's heading turns from "From" to "To".
    choose(2);
    EXPECT_EQ(screen->sent, before);
    ASSERT_EQ(table->count_data_rows(), 2);
    EXPECT_EQ(cell_text(*table, 2, -1), "To");
    EXPECT_EQ(cell_text(*table, 2, 0), "Free Transfer");
    EXPECT_NE(cell_text(*table, 2, 0, WIDGET::hint_key).find("was released on a free transfer"), std::string::npos);
    // Kind 5 holds the loan, which was left out of the signings although the player came to this
    // side.
    choose(5);
    EXPECT_EQ(screen->sent, before);
    EXPECT_EQ(table->count_data_rows(), 2) << "the loan and its total";
    EXPECT_EQ(cell_text(*table, 3, 0), "Loan");
    // With the variable unset nothing is written here. The copy that the test checks goes to the
    // window's own temporary folder below, and both show the loans.
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/club_transfers.png", *window.offscreen.window);
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "club_transfers.png", *window.offscreen.window));

    // Moves under way are the game's to tell: none here, so no rows and no total.
    choose(3);
    // The opposite of the completed kinds: this choice has to raise the count above the reading
    // taken before the first switch.
    EXPECT_GT(screen->sent, before);
    EXPECT_EQ(table->count_data_rows(), 0);
    EXPECT_EQ(title_text(), "0 Future Transfers In");

    // The tiny world's clubs hold no draft picks: the kinds end with the staff moves.
    auto *kinds = dynamic_cast<POPUP_BUTTON *>(panel->find_child(TRANSFERS_PANEL::kinds_id));
    ASSERT_NE(kinds, nullptr);
    MENU_ITEM_REF items;
    kinds->get_menu_source(items);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->count_items(), 8);
    // A negative index means the menu has no item with that id.
    EXPECT_LT(items->index_of_id(9), 0);
    // One season so far: no season list.
    WIDGET *seasons = panel->find_child(TRANSFERS_PANEL::seasons_id);
    ASSERT_NE(seasons, nullptr);
    // The id may be found on a widget inside the list, in which case its parent container is the
    // list itself.
    if (!dynamic_cast<SEASON_SELECTION_LIST *>(seasons))
        seasons = seasons->get_parent_container();
    ASSERT_NE(dynamic_cast<SEASON_SELECTION_LIST *>(seasons), nullptr);
    // The expected answer follows the game's season: hidden while it is 2002, shown in any other.
    // The season is printed if the check fails.
    EXPECT_EQ(seasons->is_shown(), screen->get_current_season() != 2002) << screen->get_current_season();

    // The later tests use the same transfer manager, so the made-up moves must not stay in its
    // list.
    get_transfer_manager()->get_past_transfers().clear(true, false);
    group->set_season_start(season_start);
}

// Ann's side has a bid under way for a stranger, made while the game stood still, and
// another club wants one of her players. The bid stands for the market's quiet copy of it
// (one row, his fee); the other club's offer is listed going out; a move between two
// other clubs is not hers to see.
TEST_F(ClubTransfersWindow, MovesUnderWayListHerBidsAndTheOffersForHerPlayers)
{
    HUMAN_NON_PLAYER *ann = PERSON::as_human_non_player(side->get_manager());
    ASSERT_NE(ann, nullptr);
    ASSERT_GE(side->get_players().get_count(), 1);
    PLAYER *wanted = side->get_players().get(0).get();
    std::vector<PLAYER *> strangers;
    std::vector<TEAM *> clubs;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // Finds two players at two different clubs, neither under Ann's owner. The vectors run side by
    // side: clubs[0] is the team of strangers[0], clubs[1] that of strangers[1].
    for (int32_t i = 0; i < persons->get_count() && strangers.size() < 2; ++i)
        if (PLAYER *player = PERSON::as_player(persons->get_person(i)); player && player->get_club_team()) {
            auto *team = dynamic_cast<TEAM *>(player->get_club_team());
            if (team && team->get_owner() != side->get_owner() &&
                std::find(clubs.begin(), clubs.end(), team) == clubs.end()) {
                strangers.push_back(player);
                clubs.push_back(team);
            }
        }
    ASSERT_EQ(strangers.size(), 2u);
    TRANSFER_MANAGER *market = get_transfer_manager();
    // The offer for Ann's own player, put straight on the market without an edit session; a
    // negative result from the add would mean it was not taken.
    auto *theirs = new TRANSFER_OFFER;
    theirs->set_person(wanted);
    theirs->set_buying_team(clubs[0]);
    ASSERT_GE(market->add_transfer_offer(theirs, true), 0);
    // Here clubs[0] wants the player of clubs[1], so Ann's side is neither buyer nor seller.
    auto *elsewhere = new TRANSFER_OFFER;
    elsewhere->set_person(strangers[1]);
    elsewhere->set_buying_team(clubs[0]);
    ASSERT_GE(market->add_transfer_offer(elsewhere, true), 0);
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // Her bid goes through an edit session, as a manager's own would: the session is added first,
    // then its fee is set, then it is submitted and committed.
    auto *bid = new TRANSFER_OFFER_EDIT_SESSION(ann, side, strangers[0], -1, -1, -1, 0);
    ASSERT_TRUE(sessions->add_edit_session(ann, bid));
    bid->get_current_state().fee = 350000;
    const char *refusal = nullptr;
    ASSERT_TRUE(bid->submit(TRANSFER_OFFER_STATE::make_action, refusal)) << refusal;
    sessions->commit_edit_session(bid, false, false, false);
    // An offer is looked up by player and buyer together, which is also how the clean-up below
    // finds each one.
    ASSERT_NE(market->find_offer(strangers[0], side), nullptr) << "the bid's quiet copy";

    GAME_SCREEN_WINDOW window(true, 1024, 768);
    auto *screen = new TEAM_SCREEN(side, nullptr);
    screen->set_tab(TEAM_SCREEN::transfers_view);
    // Kind 3, the moves coming in, is set before the screen is shown, so it opens on them
    // directly.
    screen->set_transfer_view(3, 0);
    SCREEN::get_current_screen()->goto_screen(screen);
    window.settle();
    ASSERT_TRUE(screen->is_data_received());
    auto *panel = dynamic_cast<CONTAINER *>(screen->find_child(TEAM_SCREEN::transfers_view));
    ASSERT_NE(panel, nullptr);
    auto *table = dynamic_cast<TABLE *>(panel->find_child(TRANSFERS_PANEL::table_id));
    ASSERT_NE(table, nullptr);
    // Three offers are on the market, but the screen receives two: her bid, counted once despite
    // its copy, and the offer for her player.
    ASSERT_EQ(screen->get_offers().get_count(), 2);
    ASSERT_EQ(table->count_data_rows(), 2) << "coming in: her bid only, and the total";
    EXPECT_EQ(cell_text(*table, 0, 0), "Offer");
    EXPECT_NE(cell_text(*table, 2, 0, WIDGET::hint_key).find("transfering from"), std::string::npos);
    // Looks only for the leading digits of 350000, so the check holds whatever separators or
    // shortening the fee is shown with.
    EXPECT_NE(cell_text(*table, 3, 0).find("350"), std::string::npos) << cell_text(*table, 3, 0);
    // With a single bid the total equals its fee.
    EXPECT_EQ(cell_text(*table, 3, 1), cell_text(*table, 3, 0));

    // Kind 4 turns the same two offers round: the bid drops out and the offer for her player takes
    // row 0.
    ACTION_EVENT chosen(TEAM_SCREEN::actions::transfer_kind);
    chosen.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(4));
    screen->handle_action(TEAM_SCREEN::actions::transfer_kind, chosen);
    window.settle();
    ASSERT_EQ(table->count_data_rows(), 2) << "going out: the offer for her player, and the total";
    EXPECT_EQ(cell_text(*table, 0, 0), "Offer");
    EXPECT_NE(cell_text(*table, 2, 0, WIDGET::hint_key).find("transfering to"), std::string::npos);

    // Her session goes first, then the offers. Two buyers and three players make six pairs, of
    // which the test made three: her side for strangers[0], and clubs[0] for `wanted` and
    // strangers[1]. The other pairs find nothing and are passed over.
    sessions->drop_human_sessions(ann, false);
    for (const TEAM *buyer : {static_cast<const TEAM *>(side), static_cast<const TEAM *>(clubs[0])})
        for (PLAYER *player : {wanted, strangers[0], strangers[1]})
            if (TRANSFER_OFFER *offer = market->find_offer(player, buyer))
                market->remove_offer(offer);
}

// Ann runs her nation's side too: its shortlist tab lists the nation's shortlisted
// player, and a click on his squad cell calls him up; a second click leaves him out.
TEST_F(ClubTransfersWindow, AShortlistedPlayerIsCalledUpAndLeftOutFromHisSquadCell)
{
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    TEAM *national = nullptr;
    // Takes the first senior national side whose squad is open, since a locked one could not take
    // the call-up tested below.
    for (int32_t i = 0; i < teams->get_count() && !national; ++i)
        if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && is_open_senior_side(team))
            national = team;
    ASSERT_NE(national, nullptr);
    NATION *nation = national->get_nation();
    ASSERT_NE(nation, nullptr);
    HUMAN_NON_PLAYER *ann = PERSON::as_human_non_player(side->get_manager());
    ASSERT_NE(ann, nullptr);
    // The post is held at both ends, on the person and on the team, so both are set. The side's
    // former manager is kept in between, to be put back at the end.
    ann->set_national_team(national);
    PERSON *manager = national->get_manager();
    national->set_manager(ann);
    PLAYER *listed = nullptr;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // He must have no national side yet: the test ends by checking that he has none again, which
    // would say nothing of the second click if he had started elsewhere.
    for (int32_t i = 0; i < persons->get_count() && !listed; ++i)
        if (PLAYER *player = PERSON::as_player(persons->get_person(i));
            player && player->get_playing_data() && !player->get_national_team() &&
            player->can_join_national_squad(national))
            listed = player;
    ASSERT_NE(listed, nullptr);
    // The shortlist belongs to the nation and not to the team, so he is added there.
    ASSERT_TRUE(nation->add_to_callup_list(listed));

    GAME_SCREEN_WINDOW window(true, 1024, 768);
    auto *screen = new TEAM_SCREEN(national, nullptr);
    screen->set_tab(TEAM_SCREEN::shortlist_view);
    SCREEN::get_current_screen()->goto_screen(screen);
    window.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    ASSERT_TRUE(screen->is_data_received());
    // Exactly one row also shows that the nation's shortlist was empty before he was added.
    ASSERT_EQ(screen->get_shortlist_rows().get_count(), 1);
    auto *panel = dynamic_cast<CONTAINER *>(screen->find_child(TEAM_SCREEN::shortlist_view));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->is_shown());
    auto *table = dynamic_cast<TABLE *>(panel->find_child(SQUAD_PANEL::column_view_id));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), 1);
    // Fetches the cell anew on each call, as the table may have been rebuilt since the last click.
    // It returns false if the first cell is not a squad button, which the caller reports as a
    // failure.
    const auto click = [&] {
        auto *cell = dynamic_cast<PICKED_BUTTON *>(table->get_cell(0, 0));
        if (!cell)
            return false;
        EVENT pressed(ACTION_EVENT::action_type, 0);
        cell->on_click(pressed);
        window.settle();
        return true;
    };
    ASSERT_TRUE(click());
    EXPECT_EQ(listed->get_national_team(), national) << "called up";
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/club_shortlist.png", *window.offscreen.window);
    EXPECT_TRUE(write_png(window.offscreen.temp.path / "club_shortlist.png", *window.offscreen.window));
    // The same cell now works the other way, which also leaves the player as the test found him.
    ASSERT_TRUE(click());
    EXPECT_EQ(listed->get_national_team(), nullptr) << "left out again";

    // Takes back the shortlist entry and both ends of the post, so the shared world keeps no trace
    // of the test.
    nation->remove_from_callup_list(listed);
    national->set_manager(manager);
    ann->set_national_team(nullptr);
}

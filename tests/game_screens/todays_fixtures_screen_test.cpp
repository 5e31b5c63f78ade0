// The day's fixtures screen over the tiny world made by the headless driver: the replies
// of the match-day manager are made here, the requests the screen sends are kept, and the
// competitions are records the test adds to the world with the nations, kinds and weights
// each case needs.
#include "club_side.h"
#include "message_bytes.h"
#include "tiny_managed_game.h"

#include "competitions/actual_comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/competition_fixtures_panel.h"
#include "game_screens/todays_fixtures_screen.h"
#include "platform/control.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Packs four characters into a number with the first in the top byte, so code("actn") is
// 0x6163746E. The array size of 5 counts the terminator, and a literal of another length does not
// compile. Going through uint8_t keeps a negative char from filling the higher bytes with ones.
constexpr uint32_t code(const char (&c)[5])
{
    return (uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16) |
           (uint32_t(uint8_t(c[2])) << 8) | uint32_t(uint8_t(c[3]));
}

// A competition that can be put in the world without building stages: the hook that would create
// them does nothing, so a test has just the name, nation, kind and weight it sets.
class STAGELESS_COMP : public ACTUAL_COMP
{
public:
    STAGELESS_COMP(int32_t unique_id, uint8_t type_code) : ACTUAL_COMP(unique_id, type_code, 0) {}
    void create_first_stages(bool) override {}
};

// One request the screen sent: its code and what followed the header.
struct SENT
{
    int32_t code = 0;
    BYTES body;
};

// The screen under test with its outgoing side replaced. begin_message notes the request's code
// and send_message files it with its body in sent, so nothing leaves the test. The answers come
// from the test itself, which builds a reply and passes it to read_data.
class READING : public TODAYS_FIXTURES_SCREEN
{
public:
    using TODAYS_FIXTURES_SCREEN::TODAYS_FIXTURES_SCREEN;
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        pending = code;
        // Four fields of four bytes make the 16-byte header that send_message skips. The 1 and the
        // 7 just fill their places, as the tests read nothing before the body.
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    bool send_message(MESSAGE &message, uint8_t target) override
    {
        // Must equal the size of what begin_message writes; a field added there without a change
        // here would put header bytes at the front of each recorded body.
        constexpr int32_t header = 16;
        sent.push_back(
            {pending, BYTES(message.get_body() + header, message.get_body() + message.get_length())});
        // Kept in step with sent: entry i here is the process that request i went to.
        targets.push_back(target);
        return true;
    }
    std::vector<int32_t> codes() const
    {
        std::vector<int32_t> out;
        for (const SENT &s : sent)
            out.push_back(s.code);
        return out;
    }
    // begin_message is const in the base class, so the code it leaves for send_message has to be
    // mutable.
    mutable int32_t pending = 0;
    std::vector<SENT> sent;
    std::vector<uint8_t> targets;
};

std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), static_cast<std::size_t>(text.get_length()));
}

// The world is made once and shared by the suite, while each test builds its own screen.
// Competitions added by one test are not taken out in TearDown, so each test names in its replies
// exactly those it wants the screen to see. Changed nation names are put back.
class TodaysFixtures : public testing::Test
{
protected:
    // The result is kept and asserted in SetUp, so each test fails there with the driver's own
    // reason if the world could not be made.
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, first_club_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        const DATABASE_TABLE &nations = *get_database()->get_table(table_ids::nations);
        // The first nation found becomes alpha and the second beta; the loop ends as soon as both
        // are set.
        for (int32_t i = 0; i < nations.get_count() && (!alpha || !beta); ++i)
            if (auto *nation = dynamic_cast<NATION *>(nations.get_record(i)))
                (alpha ? beta : alpha) = nation;
        ASSERT_TRUE(alpha && beta);
        // Saved before the names are overwritten, as the nations belong to the shared world. The
        // order is long, long, short, short, and TearDown restores by the same indices.
        kept_names[0] = alpha->long_name;
        kept_names[1] = beta->long_name;
        kept_names[2] = alpha->short_name;
        kept_names[3] = beta->short_name;
        // Fixed names make the order by nation known: Alpha sorts before Beta whatever the world
        // called them. Long and short names are both set, so it does not matter which one the
        // screen reads.
        alpha->long_name = alpha->short_name = RAW_STRING("Alpha");
        beta->long_name = beta->short_name = RAW_STRING("Beta");
        const DATABASE_TABLE &continents = *get_database()->get_table(table_ids::continents);
        for (int32_t i = 0; i < continents.get_count() && !continent; ++i)
            continent = dynamic_cast<CONTINENT *>(continents.get_record(i));
        ASSERT_NE(continent, nullptr);
    }
    void TearDown() override
    {
        alpha->long_name = kept_names[0];
        beta->long_name = kept_names[1];
        alpha->short_name = kept_names[2];
        beta->short_name = kept_names[3];
        // The current screen is global, and some tests make theirs current; the next test starts
        // with none.
        SCREEN::make_no_screen_current();
    }

    // A competition of the world, named, of the nation, kind and weight.
    STAGELESS_COMP *comp(const char *name, NATION *nation, uint8_t kind, int16_t weight,
                         uint8_t type_code = 4)
    {
        // The counter is static and keeps rising through the suite, so a competition left behind
        // by an earlier test cannot share an id with a new one.
        auto *made_comp = new STAGELESS_COMP(next_id++, type_code);
        made_comp->set_short_name(RAW_STRING(name));
        made_comp->set_long_name(RAW_STRING(name));
        made_comp->set_nation(nation);
        made_comp->set_kind(kind);
        made_comp->set_reputation_level(weight);
        get_database()->get_table(table_ids::competitions)->add_record(made_comp);
        return made_comp;
    }
    // Builds the manager's list as the screen reads it: a short with the count, then for each
    // entry a competition reference and one byte of group code. An empty list is just a count of
    // 0. The message is rewound at the end because read_data reads from the current position.
    static void day_comps(QVOS_MSG &reply, const std::vector<COMP_INFO> &entries)
    {
        reply.reset();
        ASSERT_TRUE(reply.write_short(static_cast<int16_t>(entries.size())));
        for (const COMP_INFO &entry : entries)
            ASSERT_TRUE(get_database()->write_comp_reference(entry.competition, reply) &&
                        reply.write_char(entry.group_code));
        reply.seek(0);
    }
    // Builds the answer to "which competition next". The kind byte follows when there is a
    // competition; a null reference stands alone and means that there is none.
    static void comp_to_show(QVOS_MSG &reply, const COMP *shown, uint8_t kind)
    {
        reply.reset();
        ASSERT_TRUE(get_database()->write_comp_reference(shown, reply));
        if (shown) {
            ASSERT_TRUE(reply.write_char(kind));
        }
        reply.seek(0);
    }
    // The competition a request 1 names.
    static COMP *named(const SENT &sent)
    {
        QVOS_MSG body;
        fill_message(body, sent.body);
        // The addresses 1 and 2 are markers and are not dereferenced. 1 shows that the read
        // reported success without setting the pointer, and 2 that it failed, so a result of null
        // proves that a null reference was really in the body.
        COMP *out = reinterpret_cast<COMP *>(1);
        return get_database()->read_comp_reference(out, body) ? out : reinterpret_cast<COMP *>(2);
    }
    static std::vector<std::string> order(const READING &screen)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < screen.get_competitions().get_count(); ++i)
            names.push_back(text_of(screen.get_competitions().get(i)->competition->get_short_name()));
        return names;
    }
    // Expands the short-name tag through the game's own text system, so a menu label is compared
    // with what that system gives for the competition.
    static std::string short_text(const COMP *shown)
    {
        RAW_STRING text("<%comp#1-short>");
        text.insert_client(1, shown, -1);
        return text_of(text);
    }
    // "(none)" tells a property that was not set from one set to an empty text.
    static std::string title_property(uint32_t key)
    {
        TYPED_VALUE value;
        return SCREEN::get_current_screen_property(key, value) ? text_of(value.get_string()) : "(none)";
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    // Static, so the ids go on from one test to the next.
    static int32_t next_id;

    NATION *alpha = nullptr;
    NATION *beta = nullptr;
    CONTINENT *continent = nullptr;
    RAW_STRING kept_names[4];
};

std::unique_ptr<TINY_WORLD> TodaysFixtures::world;
std::unique_ptr<HEADLESS_GAME> TodaysFixtures::driver;
bool TodaysFixtures::made = false;
TEAM *TodaysFixtures::side = nullptr;
int32_t TodaysFixtures::next_id = 9100000;

} // namespace

TEST_F(TodaysFixtures, ADayWithoutCompetitionsIsReadyWithNothingAndContinuesAtOnce)
{
    READING screen;
    EXPECT_FALSE(screen.ensure_data_requested());
    // Asking again while the reply is still due sends nothing more: the list of codes below holds
    // a single request.
    EXPECT_FALSE(screen.ensure_data_requested());
    EXPECT_EQ(screen.codes(), std::vector<int32_t>{TODAYS_FIXTURES_SCREEN::competitions_request});
    EXPECT_EQ(screen.targets, std::vector<uint8_t>{TODAYS_FIXTURES_SCREEN::matchday_process});
    QVOS_MSG reply;
    day_comps(reply, {});
    // Reading the list makes the screen send its next request by itself, without another call to
    // ensure_data_requested.
    screen.read_data(TODAYS_FIXTURES_SCREEN::competitions_reply, reply);
    ASSERT_EQ(screen.sent.size(), 2u);
    EXPECT_EQ(screen.sent[1].code, TODAYS_FIXTURES_SCREEN::next_competition_request);
    EXPECT_EQ(named(screen.sent[1]), nullptr) << "asks with no competition";
    EXPECT_FALSE(screen.ensure_data_requested());

    // The same empty answer has two meanings. Here it answers the opening question and makes the
    // screen ready with nothing shown; after Continue, below, it sends the game on.
    comp_to_show(reply, nullptr, 0);
    screen.read_data(TODAYS_FIXTURES_SCREEN::competition_reply, reply);
    EXPECT_TRUE(screen.ensure_data_requested()) << "ready with nothing shown";
    EXPECT_EQ(screen.get_current_competition(), nullptr);

    // Continue asks; none again is nothing left: the game's own continue goes out.
    ACTION_EVENT go_on(TODAYS_FIXTURES_SCREEN::continue_action);
    EXPECT_TRUE(screen.handle_action(TODAYS_FIXTURES_SCREEN::continue_action, go_on));
    ASSERT_EQ(screen.sent.size(), 3u);
    EXPECT_EQ(screen.sent[2].code, TODAYS_FIXTURES_SCREEN::next_competition_request);
    comp_to_show(reply, nullptr, 0);
    screen.read_data(TODAYS_FIXTURES_SCREEN::competition_reply, reply);
    ASSERT_EQ(screen.sent.size(), 4u);
    EXPECT_EQ(screen.sent[3].code, GLOBAL_SCREEN::request_continue);
}

// The weights are chosen to work against the other keys: Friendlies has the highest, 9, and still
// comes last, and Beta league with 5 comes after Alpha low with 1.
TEST_F(TodaysFixtures, CompetitionsSortByGroupThenNationNameThenWeight)
{
    STAGELESS_COMP *beta_league = comp("Beta league", beta, 0, 5);
    STAGELESS_COMP *alpha_low = comp("Alpha low", alpha, 0, 1);
    STAGELESS_COMP *friendlies = comp("Friendlies", alpha, 0, 9);
    STAGELESS_COMP *continental = comp("Continental", nullptr, 0, 2);
    STAGELESS_COMP *alpha_cup = comp("Alpha cup", alpha, 0, 7);
    STAGELESS_COMP *alpha_high = comp("Alpha high", alpha, 0, 3);
    READING screen;
    screen.ensure_data_requested();
    QVOS_MSG reply;
    // The entries go in out of order. Group 3 comes out as Alpha cup (7) and Continental (2),
    // group 9 as Alpha high (3), Alpha low (1) and Beta league (5), and group 255 closes the list.
    day_comps(reply, {{beta_league, 9},
                      {alpha_low, 9},
                      {friendlies, 255},
                      {continental, 3},
                      {alpha_cup, 3},
                      {alpha_high, 9}});
    screen.read_data(TODAYS_FIXTURES_SCREEN::competitions_reply, reply);
    // Group 3: a competition without a nation goes by weight; group 9: one nation's by
    // weight, the nations by name; 255 last whatever its weight.
    EXPECT_EQ(order(screen), (std::vector<std::string>{"Alpha cup", "Continental", "Alpha high", "Alpha low",
                                                       "Beta league", "Friendlies"}));

    // Entries equal in every key keep the order they came in.
    STAGELESS_COMP *first = comp("First", beta, 0, 4);
    STAGELESS_COMP *second = comp("Second", beta, 0, 4);
    day_comps(reply, {{second, 9}, {first, 9}});
    screen.read_data(TODAYS_FIXTURES_SCREEN::competitions_reply, reply);
    EXPECT_EQ(order(screen), (std::vector<std::string>{"Second", "First"}));

    // A list cut short keeps what was read, unsorted, and the screen stays pending.
    READING cut;
    cut.ensure_data_requested();
    day_comps(reply, {{friendlies, 255}, {alpha_cup, 3}});
    BYTES bytes = body_of(reply);
    // The last byte is the group code of the second entry. The count still says 2, so the first
    // entry reads whole and the second fails at its end and is not kept.
    bytes.resize(bytes.size() - 1);
    QVOS_MSG short_reply;
    fill_message(short_reply, bytes);
    cut.read_data(TODAYS_FIXTURES_SCREEN::competitions_reply, short_reply);
    EXPECT_EQ(order(cut), std::vector<std::string>{"Friendlies"});
    EXPECT_EQ(cut.sent.size(), 1u) << "no competition asked for";
    EXPECT_EQ(cut.get_data_state(), TODAYS_FIXTURES_SCREEN::competitions_requested);
}

TEST_F(TodaysFixtures, TheMenuGroupsTheDaysCompetitionsAndTicksTheOneShownAtTheStart)
{
    STAGELESS_COMP *reserves_a = comp("Reserves A", alpha, 2, 5);
    STAGELESS_COMP *reserves_b = comp("Reserves B", alpha, 2, 4);
    STAGELESS_COMP *cup = comp("Alpha cup", alpha, 0, 3);
    STAGELESS_COMP *continental = comp("Continental", nullptr, 0, 2);
    // With no nation to be listed under, this competition takes its menu group's name from the
    // continent.
    continental->set_continent(continent);
    READING screen;
    // The title and subtitle are read back as properties of the current screen, so this one has to
    // be current before it shows anything.
    screen.make_current();
    screen.ensure_data_requested();
    QVOS_MSG reply;
    day_comps(reply, {{reserves_a, 9}, {reserves_b, 9}, {cup, 9}, {continental, 3}});
    screen.read_data(TODAYS_FIXTURES_SCREEN::competitions_reply, reply);
    // The cup is named, not the first entry of the list, so the tick has to follow the competition
    // shown and not the position in the menu.
    comp_to_show(reply, cup, 1);
    screen.read_data(TODAYS_FIXTURES_SCREEN::competition_reply, reply);
    ASSERT_TRUE(screen.ensure_data_requested());
    screen.show_competition();

    MENU_ITEM_SOURCE *menu = screen.get_sub_options_menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->count_items(), 2);
    const auto *continental_group = dynamic_cast<const MENU_ITEM_SOURCE *>(menu->get_item(0));
    const auto *nation_group = dynamic_cast<const MENU_ITEM_SOURCE *>(menu->get_item(1));
    ASSERT_TRUE(continental_group && nation_group);
    EXPECT_EQ(text_of(continental_group->get_text()), text_of(continent->name));
    EXPECT_EQ(text_of(nation_group->get_text()), "Alpha");
    // The two reserve leagues of one nation are shown together: the first stands for both.
    ASSERT_EQ(nation_group->count_items(), 2);
    const MENU_ITEM *first = nation_group->get_item(0);
    const MENU_ITEM *second = nation_group->get_item(1);
    EXPECT_EQ(text_of(first->get_text()), short_text(reserves_a));
    EXPECT_EQ(text_of(second->get_text()), short_text(cup));
    // The sorted list is Continental 0, Reserves A 1, Reserves B 2 and Alpha cup 3. Ids count
    // through that whole list and not within a group, so the first item of the Alpha group has 1.
    EXPECT_EQ(first->get_id(), 1u) << "the entry's index in the sorted list";
    EXPECT_EQ(first->get_value(code("actn")).get_unsigned_long(), code("lncm"));
    EXPECT_FALSE(first->get_value(MENU_ITEM::tick_key).get_bool());
    EXPECT_TRUE(second->get_value(MENU_ITEM::tick_key).get_bool());

    // The title is the competition's in its colours, the subtitle the date.
    EXPECT_EQ(title_property(SCREEN::title_key), "Alpha cup");
    // The date depends on the world's day, so the test checks just that a subtitle was set.
    EXPECT_NE(title_property(GLOBAL_SCREEN::subtitle_key), "(none)");
}

TEST_F(TodaysFixtures, AChosenCompetitionIsShownWithItsOwnDisplayKind)
{
    STAGELESS_COMP *league = comp("Top league", alpha, 0, 5);
    STAGELESS_COMP *friendlies = comp("Friendlies", nullptr, 0, 1, 9); // a friendly tournament
    READING screen;
    screen.make_current();
    auto *panel = new COMPETITION_FIXTURES_PANEL;
    // The panel needs the id the screen knows its fixtures panel by; the mode checks below show
    // that the display kind reaches it.
    panel->set_property(WIDGET::id_key,
                        TYPED_VALUE::construct_unsigned_long(TODAYS_FIXTURES_SCREEN::fixtures_panel_id));
    ASSERT_TRUE(screen.add_child(panel, true, -1));
    screen.ensure_data_requested();
    QVOS_MSG reply;
    // Both share group 255 and one has no nation, so the test looks up the friendlies' place
    // further down instead of assuming it.
    day_comps(reply, {{league, 255}, {friendlies, 255}});
    screen.read_data(TODAYS_FIXTURES_SCREEN::competitions_reply, reply);
    comp_to_show(reply, league, 1);
    screen.read_data(TODAYS_FIXTURES_SCREEN::competition_reply, reply);
    screen.show_competition();
    EXPECT_EQ(panel->get_mode(), 1);

    // The friendly tournament without a rule group shows its badges (kind 3), not the
    // league's kind received last.
    const int32_t index = screen.get_competitions().get(0)->competition == friendlies ? 0 : 1;
    ACTION_EVENT chosen(TODAYS_FIXTURES_SCREEN::menu_action);
    // The event carries a pointer to an entry in the screen's own list, not to the competition
    // itself.
    chosen.set_value(TODAYS_FIXTURES_SCREEN::entry_key,
                     TYPED_VALUE::construct_pointer(screen.get_competitions().get(index)));
    EXPECT_TRUE(screen.handle_action(TODAYS_FIXTURES_SCREEN::menu_action, chosen));
    EXPECT_EQ(screen.get_current_competition(), friendlies);
    EXPECT_EQ(screen.get_display_kind(), 3);
    EXPECT_EQ(panel->get_mode(), 3);

    // An entry the screen does not hold is not followed.
    COMP_INFO stranger{league, 9};
    chosen.set_value(TODAYS_FIXTURES_SCREEN::entry_key, TYPED_VALUE::construct_pointer(&stranger));
    EXPECT_TRUE(screen.handle_action(TODAYS_FIXTURES_SCREEN::menu_action, chosen));
    EXPECT_EQ(screen.get_current_competition(), friendlies);
}

// One screen is followed through four requests: the day's list, Continue naming the cup, Continue
// naming the league, and the game's own continue.
TEST_F(TodaysFixtures, ContinueWalksTheUnseenCompetitionsAndAScreenFromTheHistoryAsksForNone)
{
    STAGELESS_COMP *league = comp("Top league", alpha, 0, 5);
    STAGELESS_COMP *cup = comp("Cup", alpha, 0, 4);
    // From the history: the competition and its kind.
    QVOS_MSG arguments;
    // The same layout as a competition reply: the reference and then the kind.
    ASSERT_TRUE(get_database()->write_comp_reference(cup, arguments) && arguments.write_char(2));
    arguments.seek(0);
    READING screen(arguments);
    EXPECT_EQ(screen.get_current_competition(), cup);
    EXPECT_EQ(screen.get_display_kind(), 2);
    screen.ensure_data_requested();
    QVOS_MSG reply;
    day_comps(reply, {{league, 9}, {cup, 9}});
    screen.read_data(TODAYS_FIXTURES_SCREEN::competitions_reply, reply);
    // The competition to show is already known from the arguments, so the list alone makes the
    // screen ready and the first question is not sent.
    EXPECT_TRUE(screen.ensure_data_requested()) << "ready without asking which to show";
    EXPECT_EQ(screen.codes(), std::vector<int32_t>{TODAYS_FIXTURES_SCREEN::competitions_request});

    // The arguments it writes bring it back the same.
    QVOS_MSG written;
    // What the screen writes about itself has to be readable by the constructor used above, or
    // going back through the history would lose the competition or its kind.
    screen.write_request(written);
    written.seek(0);
    READING again(written);
    EXPECT_EQ(again.get_current_competition(), cup);
    EXPECT_EQ(again.get_display_kind(), 2);

    // "CONT" names the competition shown; another one is shown in its place.
    ACTION_EVENT go_on(TODAYS_FIXTURES_SCREEN::continue_action);
    screen.handle_action(TODAYS_FIXTURES_SCREEN::continue_action, go_on);
    ASSERT_EQ(screen.sent.size(), 2u);
    EXPECT_EQ(named(screen.sent[1]), cup);
    // Continue asked with the cup and the answer is the league, a different competition, so the
    // screen shows it and the count of requests stays at 2.
    comp_to_show(reply, league, 0);
    screen.read_data(TODAYS_FIXTURES_SCREEN::competition_reply, reply);
    EXPECT_EQ(screen.get_current_competition(), league);
    EXPECT_EQ(screen.sent.size(), 2u) << "the game does not go on yet";
    // The same one back: nothing is left, and the game goes on.
    screen.handle_action(TODAYS_FIXTURES_SCREEN::continue_action, go_on);
    // Continue has now asked with the league, the third request, and the league comes back. An
    // answer equal to the competition shown means that nothing is left, just as a null one does,
    // so the fourth request is the game's continue.
    comp_to_show(reply, league, 0);
    screen.read_data(TODAYS_FIXTURES_SCREEN::competition_reply, reply);
    ASSERT_EQ(screen.sent.size(), 4u);
    EXPECT_EQ(screen.sent[3].code, GLOBAL_SCREEN::request_continue);
}

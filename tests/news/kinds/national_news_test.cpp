// The national squad kinds: the request to name a squad with its "Confirm Squad" gate, the
// press on a squad packed from one club, and the club's call-up notice with its own copies
// of the call-ups and the instructions given.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "news_answer.h"
#include "report_capture.h"
#include "text_helpers.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/persons/player.h"
#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/int_friendly_inst_screen.h"
#include "news/kinds/call_up.h"
#include "news/kinds/national_squad_news.h"
#include "news/kinds/national_team_squad_selection_news.h"
#include "news/kinds/national_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// A competition that makes no stages, since create_first_stages is overridden with an empty body.
// The tests need it only as a tournament to name in a squad request. The 9100 passed to the base
// is also the number SetUpTestSuite stores it under.
class FINALS_COMP : public ACTUAL_COMP
{
public:
    FINALS_COMP() : ACTUAL_COMP(9100, comp_types::top_league, 0) {}
    void create_first_stages(bool start) override {}
};

// A bare container that gives add_action_buttons somewhere to put its widgets, so a test can count
// the children and read their properties without a screen around them.
class BUTTON_BOX : public CONTAINER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tbx9"), widget_category, "BUTTON_BOX") {}
        PERSISTENT *create() const override { return new BUTTON_BOX; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        // Made on the first call and never deleted, so the returned reference stays valid until
        // the program ends, even while other statics are being destroyed.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
};

// The world, the two national sides and the tournament are static and shared by the tests. A test
// that locks a squad or fills its player list changes what a later test finds, which is why
// squad_locked is put back to 0 after use.
class NationalNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The classes are registered once for the suite, before a test asks an item for its
        // buttons or its screen.
        register_toolkit_classes();
        register_widget_classes();
        world = new NEWS_TEXT_WORLD;
        for (int32_t i = 0; i < 2; ++i) {
            // Side i belongs to nation i and is stored as team 9000 + i, so the sides are records
            // 9000 and 9001. The expected texts call sides[0] Vellaria and sides[1] Ostmark, names
            // that come from the nations and are not set here.
            sides[i] = new NATIONAL_TEAM(0, world->nations[i], 0);
            sides[i]->set_national(true);
            sides[i]->set_owner(world->nations[i]);
            world_fixture::put(world->database, table_ids::teams, sides[i], 9000 + i);
        }
        finals = new FINALS_COMP;
        // The two names differ on purpose for the checks: the squad request is expected to say
        // "the Nations Championship", which is the short name. With equal names a text using the
        // long one would pass unnoticed.
        finals->set_long_name(RAW_STRING("Ardenian Nations Championship"));
        finals->set_short_name(RAW_STRING("Nations Championship"));
        world_fixture::put(world->database, table_ids::competitions, finals, 9100);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }
    // Reports captured by one test would otherwise be counted in the next, and the opponent list
    // test expects exactly one.
    void SetUp() override { clear_captured_reports(); }

    // Part 0 is the headline and part 1 the body. A failed build is recorded by EXPECT_TRUE but
    // does not stop the test, so the caller still compares whatever was written to the output.
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }
    // The expected texts depend on these positions: club 0 is Kelbury, 1 is Ostvale and 2 is
    // Harrowby. Persons 0 to 3 serve as players, while 4 and 5 are used as managers.
    static TEAM *club(int32_t i) { return world->teams[i]; }
    static PERSON *player(int32_t i) { return world->persons[i]; }
    // A squad of n entries; who they are does not matter to the count.
    static void select_players(NATIONAL_TEAM &side, int32_t n)
    {
        // Clearing first makes the list hold exactly n entries whatever was there before. Only
        // four players are used, so 22 entries repeat them in turn; the tests therefore rely on
        // the count including repeats.
        side.get_players().clear(false, false);
        for (int32_t i = 0; i < n; ++i) {
            STORED_REFERENCE<PLAYER> entry;
            entry.set(PERSON::as_player(player(i % 4)));
            side.get_players().add(entry);
        }
    }
    // Builds a call-up from plain lists. The caller owns the record and hands setup a list of raw
    // pointers to it, so the returned pointer must live until setup has run. The manager may be
    // null, and a null player is passed on as it is, which one test uses.
    static std::unique_ptr<CALL_UP> call_up(TEAM_BASE *side, PERSON *manager, std::vector<PERSON *> players,
                                            std::vector<TEAM_BASE *> opponents)
    {
        auto made = std::make_unique<CALL_UP>();
        made->national_team = side;
        made->manager = manager;
        for (PERSON *p : players)
            made->players.add(p);
        for (TEAM_BASE *t : opponents)
            made->opponents.add(t);
        return made;
    }
    // Writes the item and reads the bytes into a new object of the same kind. The at_end check
    // fails if reading takes fewer bytes than writing produced, which would show the two have
    // drifted apart. Texts checked on the copy prove that the fields they need are stored, not
    // just present in the original.
    template <class KIND> static std::unique_ptr<KIND> reread(const KIND &item)
    {
        BYTE_STREAM out;
        EXPECT_TRUE(item.write(out));
        auto copy = std::make_unique<KIND>();
        BYTE_STREAM in(1, out.bytes);
        EXPECT_TRUE(copy->read(in));
        EXPECT_TRUE(in.at_end());
        return copy;
    }

    static NEWS_TEXT_WORLD *world;
    static NATIONAL_TEAM *sides[2];
    static FINALS_COMP *finals;
};

NEWS_TEXT_WORLD *NationalNews::world = nullptr;
NATIONAL_TEAM *NationalNews::sides[2] = {};
FINALS_COMP *NationalNews::finals = nullptr;

} // namespace

TEST_F(NationalNews, EveryKindStreamsThroughTheRegistryAndFillsItsTexts)
{
    NATIONAL_TEAM_SQUAD_SELECTION_NEWS request;
    ASSERT_TRUE(request.setup(sides[0], nullptr, finals));
    MEDIA_BIASED_SQUAD_SELECTION press;
    press.setup(sides[0], club(0), world->persons[4], 12, world->comp, nullptr, 0);
    // The two call-ups differ so that both filled and empty fields pass through the stream: the
    // first has a manager, two players and an opponent, the second has no manager and no
    // opponents.
    const auto first = call_up(sides[0], world->persons[4], {player(0), player(2)}, {sides[1]});
    const auto second = call_up(sides[1], nullptr, {player(1)}, {});
    STEP_ARRAY<CALL_UP *, int8_t, 2> given;
    given.add(first.get());
    given.add(second.get());
    PLAYER_IN_NATIONAL_SQUAD_NEWS notice;
    notice.setup(club(0), given, world->comp);
    // The casts give the three addresses one common type, which the braced list needs for its
    // element type to be deduced.
    for (const NEWS_ITEM *item : {static_cast<const NEWS_ITEM *>(&request), static_cast<const NEWS_ITEM *>(&press),
                                  static_cast<const NEWS_ITEM *>(&notice)})
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_competitions);

    // Every row of the family, filled as its kind fills it.
    using namespace national_texts;
    // One filler serves the whole family, so it supplies each value a row may ask for. The side,
    // the manager and the competition all go in under index 1.
    const auto fill_call_up = [&](RAW_STRING &t) {
        t.insert_string(1, RAW_STRING("x"));
        t.insert_string(2, RAW_STRING("y"));
        t.insert_client(1, sides[0], 0);
        t.insert_client(1, world->persons[4], 0);
        t.insert_client(1, world->comp, 0);
        t.insert_number(1, 4);
    };
    const struct
    {
        // Both ends are markers and not rows: get_text gives null for them, and the loop below
        // runs strictly between them.
        int32_t first, last;
        std::function<void(RAW_STRING &)> fill;
    } families[] = {
        {selection_first, selection_last,
         [&](RAW_STRING &t) {
             // The request was set up for a tournament and so has no opponents, but some rows name
             // one. It is added for the fill and cleared afterwards, so that the next row starts
             // from the same request and the list does not grow.
             request.opponents.add(club(1));
             request.fill_text(t);
             request.opponents.clear(false, false);
             t.insert_number(1, 22);
         }},
        {opponents_first, opponents_last,
         [&](RAW_STRING &t) {
             // The remainder picks clubs 1, 2, 3 and then 0, giving four different sides without
             // running past the clubs used here.
             for (int16_t i = 1; i <= 4; ++i)
                 t.insert_client(i, club(i % 4), 0);
         }},
        {biased_first, biased_last, [&](RAW_STRING &t) { press.fill_text(t); }},
        {called_first, called_last, fill_call_up},
    };
    int32_t rows = 0;
    for (const auto &family : families) {
        EXPECT_EQ(get_text(family.first), nullptr);
        EXPECT_EQ(get_text(family.last), nullptr);
        for (int32_t row = family.first + 1; row < family.last; ++row) {
            const char *key = get_text(row);
            // This has to stop the test, because the key goes straight to translate on the next
            // step.
            ASSERT_NE(key, nullptr) << row;
            RAW_STRING filled;
            filled.translate(key, 0);
            family.fill(filled);
            EXPECT_FALSE(has_placeholder(plain(filled))) << row << ": " << plain(filled);
            ++rows;
        }
    }
    // Four families have two markers each, so the rows visited must be row_count less 8. A row
    // added outside these ranges makes the totals differ, and a new family must be entered in the
    // table above to be counted.
    EXPECT_EQ(rows, row_count - 2 * int32_t(std::size(families)));
}

TEST_F(NationalNews, TheSquadRequestNamesTheTournamentOrTheSidesToFace)
{
    NATIONAL_TEAM_SQUAD_SELECTION_NEWS for_finals;
    FIXTURE opener;
    opener.home_team = sides[0];
    opener.away_team = sides[1];
    // With a tournament the fixture's opponents are not looked for.
    ASSERT_TRUE(for_finals.setup(sides[0], &opener, finals));
    EXPECT_EQ(for_finals.opponents.get_count(), 0);
    EXPECT_EQ(for_finals.status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(for_finals.get_response_window(), 2);
    EXPECT_EQ(for_finals.related_record(), sides[0]);
    // The texts are taken from the reread copy, so the tournament and the side must both survive
    // the stream for the wording to match.
    const auto copy = reread(for_finals);
    EXPECT_EQ(copy->tournament, finals);
    EXPECT_EQ(text(*copy, 0), "Vellaria squad to be decided");
    EXPECT_EQ(text(*copy, 1), "You have been asked to select a Vellaria squad for the Nations Championship.");

    // The same side met twice is listed once.
    FIXTURE games[3];
    // Three fixtures against only two different sides: club 1 is met first and last, so the list
    // should come out as club 1, club 2.
    TEAM_BASE *met[] = {club(1), club(2), club(1)};
    STEP_ARRAY<FIXTURE *, int16_t, 4> fixtures;
    for (int32_t i = 0; i < 3; ++i) {
        // The middle fixture is played away, with club 2 at home and the national side as visitor.
        // The opponent must be found in either slot, not just taken from away_team.
        games[i].home_team = i == 1 ? met[i] : sides[0];
        games[i].away_team = i == 1 ? sides[0] : met[i];
        fixtures.add(&games[i]);
    }
    NATIONAL_TEAM_SQUAD_SELECTION_NEWS item;
    ASSERT_TRUE(item.setup(sides[0], nullptr, nullptr));
    // The set-up had neither a fixture nor a tournament, so the opponents come entirely from this
    // call.
    national_news::add_opponents(item.opponents, sides[0], fixtures);
    ASSERT_EQ(item.opponents.get_count(), 2);
    const std::string ask = "You have been asked to select a Vellaria squad for the ";
    EXPECT_EQ(text(*reread(item), 1), ask + "matches against Ostvale and Harrowby.");
    // Removing the second entry leaves club 1 alone, which must change the wording from "matches
    // against" two sides to "match against" one.
    item.opponents.remove(1, false, true);
    EXPECT_EQ(text(*reread(item), 1), ask + "match against Ostvale.");

    // A list holds three at most; an index past it is no side and is reported.
    national_news::OPPONENT_LIST list;
    // Four different sides, so that none is dropped as a repeat and the limit alone decides. The
    // fourth, sides[1], is the one that does not fit.
    TEAM_BASE *many[] = {club(1), club(2), club(3), sides[1]};
    STEP_ARRAY<FIXTURE *, int16_t, 4> four;
    FIXTURE more[4];
    for (int32_t i = 0; i < 4; ++i) {
        more[i].home_team = sides[0];
        more[i].away_team = many[i];
        four.add(&more[i]);
    }
    national_news::add_opponents(list, sides[0], four);
    ASSERT_EQ(list.get_count(), 3);
    EXPECT_EQ(list.get(3), nullptr);
    // Exactly one report is expected, from get(3) just above. It also shows that add_opponents
    // leaves out the fourth side quietly, without writing past the end.
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST_F(NationalNews, ConfirmSquadWaitsForTheMinimumWhicheverSideAsks)
{
    NATIONAL_TEAM &side = *sides[1];
    // The set-up copies these onto the item, squad_size as it is and refill_below as
    // minimum_players. Changing 22 here also means changing the cases and the hint text below.
    side.squad_size = 26;
    side.refill_below = 22;
    // The squad must be unlocked for the request to stay open; a locked one is closed by recheck.
    side.squad_locked = 0;
    NATIONAL_TEAM_SQUAD_SELECTION_NEWS item;
    ASSERT_TRUE(item.setup(&side, nullptr, finals));
    EXPECT_EQ(item.squad_size, 26);
    EXPECT_EQ(item.minimum_players, 22);
    EXPECT_EQ(item.players_selected, 0);

    // The two counts stand on either side of the limit of 22. The short one comes last on purpose:
    // it leaves the squad at 21 for the refused confirmation after the loop.
    const struct
    {
        int32_t selected;
        bool enabled;
    } cases[] = {{22, true}, {21, false}};
    for (const auto &c : cases) {
        select_players(side, c.selected);
        // The item holds its own players_selected, which does not follow the side's list by
        // itself. The recheck brings it up to date before the buttons are made.
        item.recheck(nullptr);
        EXPECT_EQ(item.players_selected, c.selected);
        BUTTON_BOX box;
        item.add_action_buttons(box);
        // The second child is dereferenced below, so a wrong count must end the test here.
        ASSERT_EQ(box.count_children(), 2) << c.selected;
        TYPED_VALUE label;
        ASSERT_TRUE(box.get_child(0)->get_property(code("text"), label));
        EXPECT_EQ(text_of(label.get_string()), "Respond");
        const WIDGET *button = box.get_child(1);
        TYPED_VALUE click;
        ASSERT_TRUE(button->get_property(code("text"), label));
        ASSERT_TRUE(button->get_property(code("clke"), click));
        EXPECT_EQ(text_of(label.get_string()), "Confirm Squad");
        // The button holds its click as a property list, from which the event is rebuilt. Its
        // action code and the response number are what connect the press to the news item, so both
        // are checked as stored values.
        const EVENT event(click.get_property_list());
        EXPECT_EQ(event.get_value(code("actn")).get_unsigned_long(), code("nwsr"));
        EXPECT_EQ(event.get_value(code("nrsp")).get_char(), 1);
        EXPECT_EQ(button->is_enabled(), c.enabled) << c.selected;
        TYPED_VALUE hint;
        // get_property returns false when the property is absent. With 22 players there must be no
        // hint at all, and with 21 there must be one, which is then read for its wording.
        EXPECT_EQ(button->get_property(code("hint"), hint), !c.enabled);
        if (!c.enabled) {
            EXPECT_EQ(text_of(hint.get_string()), "At least 22 players must be selected in the squad first.");
        }
    }

    // A confirmation sent anyway for the short squad changes nothing.
    answer_item(item, NATIONAL_TEAM_SQUAD_SELECTION_NEWS::confirm_response, false);
    EXPECT_EQ(item.status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(side.squad_locked, 0);

    // With the minimum it is confirmed, said so in the body, and no button is left.
    select_players(side, 22);
    answer_item(item, NATIONAL_TEAM_SQUAD_SELECTION_NEWS::confirm_response, false);
    EXPECT_EQ(item.status(), 1);
    EXPECT_EQ(side.squad_locked, 1);
    // The article follows the name, "an Ostmark squad" here against "a Vellaria squad" elsewhere,
    // and the confirmation is added as a paragraph of its own.
    EXPECT_EQ(text(item, 1),
              "You have been asked to select an Ostmark squad for the Nations Championship.\n\nA squad has been "
              "selected.");
    BUTTON_BOX none;
    item.add_action_buttons(none);
    EXPECT_EQ(none.count_children(), 0);
    // The side is shared by the suite, so the lock set by the confirmation is taken off again.
    side.squad_locked = 0;
}

TEST_F(NationalNews, RecheckClosesARequestWhoseSquadWasConfirmedElsewhere)
{
    NATIONAL_TEAM &side = *sides[0];
    side.squad_locked = 0;
    NATIONAL_TEAM_SQUAD_SELECTION_NEWS item;
    ASSERT_TRUE(item.setup(&side, nullptr, finals));
    // Seven players on an unlocked side: the recheck updates the count but has no reason to close
    // the request.
    select_players(side, 7);
    item.recheck(nullptr);
    EXPECT_EQ(item.status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(item.players_selected, 7);
    // Setting the lock directly on the side stands for a confirmation that did not go through this
    // item, which can learn of it only by rechecking.
    side.squad_locked = 1;
    select_players(side, 9);
    // The flags are emptied first so that changed_flag, when found below, can only have been set
    // by the second recheck.
    item.set_flags(0);
    item.recheck(nullptr);
    EXPECT_EQ(item.status(), NEWS_ITEM::no_response);
    EXPECT_EQ(item.get_response_window(), 2);
    EXPECT_NE(item.get_flags() & NEWS_ITEM::changed_flag, 0);
    // The count is refreshed even when the same recheck closes the item, so it moves from 7 to 9.
    EXPECT_EQ(item.players_selected, 9);
    // Lock and players are both put back, since later tests use the same side.
    side.squad_locked = 0;
    side.get_players().clear(false, false);
}

TEST_F(NationalNews, TheBiasedSelectionIsToldToTheManagerOrAboutHim)
{
    MEDIA_BIASED_SQUAD_SELECTION item;
    // The last argument chooses the voice: 1 addresses the reader as the manager, 0 tells the
    // story about him by name. The count of 11 is printed in the body as given.
    item.setup(sides[0], club(0), world->persons[4], 11, nullptr, nullptr, 1);
    EXPECT_EQ(item.status(), NEWS_ITEM::no_response);
    EXPECT_EQ(item.related_record(), nullptr);
    // The set-up had no competition and no fixture, so the opponent is added by hand. It is read
    // back from the copy, which proves that the list is stored.
    item.opponents.add(sides[1]);
    const auto copy = reread(item);
    EXPECT_EQ(text(*copy, 0), "Kelbury squad criticised");
    const std::string you = "You have been widely criticised in the national press after you selected 11 players "
                            "from your club side for the ";
    EXPECT_EQ(text(*copy, 1), you + "Vellaria squad to face Ostmark.");
    // An opponent counts as a side the story concerns, though it is neither the national side nor
    // the club; a club not mentioned does not.
    EXPECT_TRUE(copy->concerns_team(sides[1]));
    EXPECT_FALSE(copy->concerns_team(club(2)));

    const std::string boss = "Current Vellaria boss Piet Harlan has been widely criticised in the national press "
                             "after he selected 11 players from his club side Kelbury for the ";
    // The opening depends only on who is addressed and the ending only on the competition. With
    // one, its name ends the sentence; without one, the national squad and the sides it faces do.
    const struct
    {
        COMP *comp;
        uint8_t addressed;
        std::string body;
    } cases[] = {
        {world->comp, 1, you + "Premier League."},
        {world->comp, 0, boss + "Premier League."},
        {nullptr, 0, boss + "Vellaria squad to face Ostmark and Ostvale."},
    };
    for (const auto &c : cases) {
        // A new item for each case keeps the opponents of one from showing up in the next.
        MEDIA_BIASED_SQUAD_SELECTION told;
        told.setup(sides[0], club(0), world->persons[4], 11, c.comp, nullptr, c.addressed);
        if (!c.comp) {
            told.opponents.add(sides[1]);
            told.opponents.add(club(1));
        }
        EXPECT_EQ(text(told, 1), c.body);
    }
}

TEST_F(NationalNews, ACallUpNoticeWordsOneSideBySentenceAndSeveralAsAList)
{
    const std::string manager = " manager Rune Okafor";
    // The cases vary one choice at a time. A manager gives "called up by" him, no manager gives
    // "called up to" the squad. One or two players are all named, while four are given as a number
    // with the first three names. A competition takes the place of the opponents at the end.
    const struct
    {
        std::vector<PERSON *> players;
        bool with_manager;
        bool with_comp;
        std::vector<TEAM_BASE *> opponents;
        const char *headline;
        std::string body;
    } cases[] = {
        {{player(0)}, true, false, {sides[1]}, "Player called up for international duty",
         "Tomas Venner has been called up by Vellaria manager Rune Okafor for his squad to face Ostmark.\n\n"},
        {{player(0), player(2)}, false, false, {sides[1], club(1)}, "Two players called up for international duty",
         "Tomas Venner and Corin Maddox have been called up to the Vellaria squad to face Ostmark and Ostvale.\n\n"},
        {{player(0), player(2), player(1), player(3)}, true, false, {sides[1], club(1), club(2)},
         "Four players called up for international duty",
         "Four of your players including Tomas Venner, Corin Maddox and Aldo Brisk have been called up by Vellaria "
         "manager Rune Okafor for his squad to face Ostmark, Ostvale and Harrowby.\n\n"},
        {{player(0)}, false, true, {}, "Player called up for international duty",
         "Tomas Venner has been called up to the Vellaria squad for the Vellarian Premier League.\n\n"},
        {{player(0), player(2), player(1), player(3)}, true, true, {}, "Four players called up for international duty",
         "Four of your players including Tomas Venner, Corin Maddox and Aldo Brisk have been called up by Vellaria "
         "manager Rune Okafor for his Vellarian Premier League squad.\n\n"},
    };
    for (const auto &c : cases) {
        const auto given = call_up(sides[0], c.with_manager ? world->persons[5] : nullptr, c.players, c.opponents);
        STEP_ARRAY<CALL_UP *, int8_t, 2> list;
        list.add(given.get());
        PLAYER_IN_NATIONAL_SQUAD_NEWS item;
        item.setup(club(0), list, c.with_comp ? world->comp : nullptr);
        // The total counts all the players, including the fourth, whom the body leaves unnamed.
        EXPECT_EQ(item.total_called_up, c.players.size());
        const auto copy = reread(item);
        EXPECT_EQ(text(*copy, 0), c.headline);
        EXPECT_EQ(text(*copy, 1), c.body);
    }

    // Two sides: the list, each side's players on its line.
    const auto first = call_up(sides[0], world->persons[5], {player(0), player(2), player(1)}, {});
    // This side has one player and no manager. The opening line adds both call-ups together, 3 + 1
    // = 4, and the list leaves out the manager whom the first call-up does have.
    const auto second = call_up(sides[1], nullptr, {player(3)}, {});
    STEP_ARRAY<CALL_UP *, int8_t, 2> both;
    both.add(first.get());
    both.add(second.get());
    PLAYER_IN_NATIONAL_SQUAD_NEWS item;
    item.setup(club(0), both, nullptr);
    EXPECT_EQ(text(item, 1), "Four of your players have been called up for international duty.\n\nVellaria: Tomas "
                             "Venner, Corin Maddox and Aldo Brisk\nOstmark: Ivo Staller\n");
    // The notice concerns the sides that made the calls as well as the club it is written for.
    EXPECT_TRUE(item.concerns_team(sides[1]));
    EXPECT_TRUE(item.concerns_team(club(0)));
    EXPECT_FALSE(item.concerns_team(club(3)));
}

TEST_F(NationalNews, TheNoticeOwnsItsCallUpsAndTellsTheInstructionsGiven)
{
    PLAYER_IN_NATIONAL_SQUAD_NEWS item;
    {
        // The creator frees its records once the item is set up.
        auto first = call_up(sides[0], nullptr, {player(0), nullptr, player(2)}, {sides[1]});
        auto second = call_up(sides[1], nullptr, {player(1)}, {});
        STEP_ARRAY<CALL_UP *, int8_t, 2> list;
        list.add(first.get());
        list.add(second.get());
        item.setup(club(0), list, nullptr);
    }
    // The call-ups were destroyed at the end of the block, so the texts and the screen checked
    // from here on can come only from copies the item made.
    EXPECT_EQ(item.status(), NEWS_ITEM::response_optional);
    EXPECT_EQ(item.related_record(), club(0));
    RAW_STRING label;
    item.button_text(label);
    EXPECT_EQ(text_of(label), "Set Friendly Instructions");
    // The serial number is set before the screen is made, because the screen is given it at that
    // point and must return 77 below.
    item.set_serial_id(77);
    // The screen returned belongs to the caller, so it is held in a unique_ptr; the cast pointer
    // below only borrows it.
    const std::unique_ptr<SCREEN> opened(item.screen_to_open());
    const auto *screen = dynamic_cast<const INT_FRIENDLY_INST_SCREEN *>(opened.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->get_screen_id(), 55u);
    EXPECT_EQ(screen->get_news_serial_id(), 77);
    // The missing player is left out.
    ASSERT_EQ(screen->get_players().get_count(), 3);
    // Players and sides are two parallel lists, where one index gives a player and the side that
    // called him. The null entry leaves no gap: player 2 moves up to index 1, still paired with
    // sides[0].
    EXPECT_EQ(screen->get_players().get(1), player(2));
    EXPECT_EQ(screen->get_sides().get(1), sides[0]);
    EXPECT_EQ(screen->get_players().get(2), player(1));
    EXPECT_EQ(screen->get_sides().get(2), sides[1]);

    // Half-game instructions are told first and withdrawals second, each with singular and plural
    // wording, and an empty list adds no sentence. Player 3 is in neither call-up, yet is named
    // all the same: the sentences follow the lists given.
    const struct
    {
        std::vector<PERSON *> half, withdrawn;
        std::string tail;
    } cases[] = {
        {{player(0)}, {}, "\nTomas Venner has been given a half a game instruction.\n"},
        {{player(0), player(2), player(1)}, {player(3)},
         "\nTomas Venner, Corin Maddox and Aldo Brisk have been given half a game instructions.\nIvo Staller has "
         "been withdrawn from his squad.\n"},
        {{}, {player(0), player(1)}, "\nTomas Venner and Aldo Brisk have been withdrawn from their respective "
                                     "squads.\n"},
    };
    // Taken before any instruction is recorded, this is the part of the body that must stay
    // unchanged in front of the added sentences.
    const std::string list = text(item, 1);
    for (const auto &c : cases) {
        STEP_ARRAY<PERSON *, int32_t, 4> half;
        STEP_ARRAY<PERSON *, int32_t, 4> withdrawn;
        for (PERSON *p : c.half)
            half.add(p);
        for (PERSON *p : c.withdrawn)
            withdrawn.add(p);
        // The same item is used for all the cases, so a correct text also shows that a new call
        // replaces the earlier lists instead of adding to them.
        item.record_instructions(half, withdrawn);
        EXPECT_EQ(item.status(), PLAYER_IN_NATIONAL_SQUAD_NEWS::instructed);
        EXPECT_EQ(text(*reread(item), 1), list + c.tail);
    }
    // Handling the notice closes it even after instructions were given, moving it from instructed
    // to no_response.
    EXPECT_TRUE(item.mark_handled(nullptr));
    EXPECT_EQ(item.status(), NEWS_ITEM::no_response);
}

TEST_F(NationalNews, OlderAndDamagedStreamsAreReadAsTheirVersionAllows)
{
    const auto given = call_up(sides[0], nullptr, {player(0)}, {sides[1]});
    STEP_ARRAY<CALL_UP *, int8_t, 2> list;
    list.add(given.get());
    PLAYER_IN_NATIONAL_SQUAD_NEWS item;
    item.setup(club(0), list, nullptr);
    BYTE_STREAM out;
    ASSERT_TRUE(item.write(out));
    // A version 19 stream ends after the total: no instruction lists.
    std::vector<uint8_t> old(out.bytes.begin(), out.bytes.end() - 2);
    // The version is a global that reading consults. It is saved here and put back before the next
    // read, which needs the current layout.
    const uint16_t saved = news_stream_version;
    news_stream_version = 19;
    PLAYER_IN_NATIONAL_SQUAD_NEWS from_old;
    BYTE_STREAM old_in(1, old);
    EXPECT_TRUE(from_old.read(old_in));
    // Reading must stop exactly where the shortened data does, with both lists left empty.
    EXPECT_TRUE(old_in.at_end());
    EXPECT_EQ(from_old.half_game_players.get_count(), 0);
    EXPECT_EQ(from_old.withdrawn_players.get_count(), 0);
    news_stream_version = saved;
    PLAYER_IN_NATIONAL_SQUAD_NEWS too_short;
    // The same bytes under the current version lack the two instruction lists, so the read must
    // fail and not quietly take them as empty.
    BYTE_STREAM short_in(1, old);
    EXPECT_FALSE(too_short.read(short_in));

    // A squad request naming a club side where its national side stood is refused.
    NATIONAL_TEAM_SQUAD_SELECTION_NEWS request;
    ASSERT_TRUE(request.setup(sides[0], nullptr, nullptr));
    BYTE_STREAM request_out;
    ASSERT_TRUE(request.write(request_out));
    BYTE_STREAM national_reference;
    BYTE_STREAM club_reference;
    // The two references are written alone to learn their exact bytes, one to recognise in the
    // stream and the other to put in its place.
    ASSERT_TRUE(transfer_news::write_team(national_reference, sides[0]));
    ASSERT_TRUE(transfer_news::write_team(club_reference, club(0)));
    // The side is the first of the kind's own fields.
    BYTE_STREAM kind_data;
    ASSERT_TRUE(request.write_kind_data(kind_data));
    std::vector<uint8_t> swapped = request_out.bytes;
    // The kind's own fields close the stream, so counting their size back from the end gives the
    // place where they begin.
    const auto side_at = swapped.end() - kind_data.bytes.size();
    // This confirms that the computed place really holds the national side's reference. Without
    // it, a change of layout could make the patch hit some other field and the refusal below would
    // prove nothing about the side.
    ASSERT_TRUE(std::equal(national_reference.bytes.begin(), national_reference.bytes.end(), side_at));
    // The bytes are overwritten in place, so the fields after them stay readable only while both
    // references have the same length.
    std::copy(club_reference.bytes.begin(), club_reference.bytes.end(), side_at);
    NATIONAL_TEAM_SQUAD_SELECTION_NEWS misread;
    BYTE_STREAM swapped_in(1, swapped);
    EXPECT_FALSE(misread.read(swapped_in));

    // A call-up naming four opponents is refused.
    CALL_UP written;
    written.national_team = sides[0];
    for (TEAM_BASE *t : {static_cast<TEAM_BASE *>(sides[1]), static_cast<TEAM_BASE *>(club(1)),
                         static_cast<TEAM_BASE *>(club(2))})
        written.opponents.add(t);
    BYTE_STREAM record;
    ASSERT_TRUE(written.write(record));
    CALL_UP back;
    BYTE_STREAM record_in(1, record.bytes);
    // The untouched record, with three opponents, has to read back first, so that the refusal
    // below can be put down to the changed count.
    ASSERT_TRUE(back.read(record_in));
    EXPECT_EQ(back.opponents.get_count(), 3);
    std::vector<uint8_t> four = record.bytes;
    // The opponents close the record: their count, then their references.
    BYTE_STREAM count_only;
    ASSERT_TRUE(national_news::write_opponents(count_only, written.opponents));
    // The opponents are written alone to measure them. Taking that size from the whole record
    // gives the index of the count.
    const size_t at = four.size() - count_only.bytes.size();
    // The count goes from 3 to 4, one more than an opponent list holds.
    four[at] = 4;
    CALL_UP refused;
    BYTE_STREAM four_in(1, four);
    EXPECT_FALSE(refused.read(four_in));
}

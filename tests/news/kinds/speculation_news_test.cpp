// Transfer speculation, agent approaches and transfer requests: every story filled, the
// kinds streamed through the registry, and their answers, buttons and screens.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"
#include "media_world.h"
#include "news_answer.h"
#include "text_helpers.h"

#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "foundation/cash.h"
#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/contract_offer_screen.h"
#include "game_screens/manager_speculation_response_screen.h"
#include "game_screens/transfer_offer_screen.h"
#include "news/kinds/speculation_news.h"
#include "news/kinds/speculation_texts.h"
#include "news/news_kinds.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// A container the buttons can be added to.
class BUTTON_BOX : public CONTAINER
{
public:
    // The box needs a class record of its own, which holds its code and name and can make another
    // box through create().
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(code("tsc4"), widget_category, "BUTTON_BOX") {}
        PERSISTENT *create() const override { return new BUTTON_BOX; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        // The record is made on the first call and is not deleted afterwards, so the reference
        // handed out stays valid to the end of the run.
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
};

// The labels of the buttons an item adds, in order, and the answer each carries (-1 none).
std::vector<std::pair<std::string, int32_t>> buttons_of(NEWS_ITEM &item)
{
    BUTTON_BOX container;
    item.add_action_buttons(container);
    std::vector<std::pair<std::string, int32_t>> labels;
    for (int32_t i = 0; i < container.count_children(); ++i) {
        const WIDGET *button = container.get_child(i);
        TYPED_VALUE text;
        TYPED_VALUE click;
        button->get_property(code("text"), text);
        button->get_property(code("clke"), click);
        // The click property holds the event as a property list, so an event is rebuilt from it
        // here. An answer travels in that event as "nrsp", and a button that only opens something
        // has none.
        const EVENT event(click.get_property_list());
        const bool has_answer = event.has_property(code("nrsp"));
        // The label is stored as a std::string, so it outlives the box, which goes when the
        // function returns. The -1 is a marker for no answer and must not clash with a real answer
        // value.
        labels.emplace_back(text_of(text.get_string()),
                            has_answer ? event.get_value(code("nrsp")).get_long() : -1);
    }
    return labels;
}

// The tests share one static world, so what one test changes in a team, club or person is still
// there for the next. A test that alters a shared record puts it back or has to allow for the
// change.
class SpeculationNews : public testing::Test
{
protected:
    // This runs once, before the first test. The classes are registered before anything in the
    // suite builds a widget or a screen.
    static void SetUpTestSuite()
    {
        register_toolkit_classes();
        register_widget_classes();
        world = new NEWS_TEXT_WORLD;
        fallback = news_text_fixture::add_fallback_stadium(*world);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // This is Aldo Brisk in the expected texts, the full back of the second club.
    static PERSON *player() { return world->persons[1]; }

    // Kelbury linked with Ostvale's player.
    static void fill(MEDIA_TRANSFER_SPECULATION_NEWS &item, uint16_t story)
    {
        // Each team is followed by its manager: teams[0] and persons[4] are the interested side,
        // teams[1] and persons[5] the player's side. Swapping the pairs would turn the expected
        // texts round, since story 17 has Ostvale's manager warn off Kelbury.
        item.setup(world->teams[0], world->persons[4], nullptr, world->teams[1], world->persons[5], nullptr,
                   player(), nullptr, story, nullptr, nullptr, 1500000, nullptr, nullptr);
        // The mask is written after setup, so it holds this value whatever setup put there.
        item.positions = POSITION_MASK(position_flags::defender);
    }

    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        // The return value must be true even where the text comes out empty, as with the headline
        // of story 14. Part 0 is the headline and part 1 the body.
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    // Writes the item behind its type id, then reads the id back, has the registry make an item of
    // that kind and lets it read the rest. The result is null if the registry makes another kind,
    // so callers test it before use.
    template <class KIND> static std::unique_ptr<KIND> copy_of(const KIND &item)
    {
        BYTE_STREAM out;
        EXPECT_TRUE(out.write_unsigned_short(item.type_id()));
        EXPECT_TRUE(item.write(out));
        BYTE_STREAM in(1, out.bytes);
        uint16_t id = 0;
        EXPECT_TRUE(in.read_short(id));
        // The id must be read first, because it decides which class is created to read the
        // remaining bytes.
        std::unique_ptr<NEWS_ITEM> copy(create_news_item(id));
        EXPECT_TRUE(copy && copy->read(in));
        return std::unique_ptr<KIND>(dynamic_cast<KIND *>(copy.release()));
    }

    static NEWS_TEXT_WORLD *world;
    static STADIUM *fallback;
};

NEWS_TEXT_WORLD *SpeculationNews::world = nullptr;
STADIUM *SpeculationNews::fallback = nullptr;

} // namespace

TEST_F(SpeculationNews, EveryStoryIsFilledFromTheFixture)
{
    int32_t count = 0;
    const speculation_texts::SPECULATION_TEXT_ROW *rows = speculation_texts::get_rows(count);
    // An empty table would let the loop below pass without checking a single story.
    ASSERT_GT(count, 0);
    const POSITION_MASK positions(position_flags::midfielder);
    const PLAYER_DESCRIPTION description;
    for (int32_t i = 0; i < count; ++i) {
        // Each row gets the full set of values, whether its text uses them or not. A placeholder
        // still standing afterwards means that the row asks for a value or a number beyond this
        // set.
        RAW_STRING filled;
        filled.translate(rows[i].text, 0);
        for (int16_t n = 1; n <= 4; ++n)
            filled.insert_client(n, world->teams[n - 1], -1);
        // Texts may number up to eight people, so the index wraps round at person_count to stay
        // inside the array: the slot after the last person gets persons[0] again.
        for (int16_t n = 1; n <= 8; ++n)
            filled.insert_client(n, world->persons[(n - 1) % NEWS_TEXT_WORLD::person_count], -1);
        for (int16_t n = 1; n <= 2; ++n) {
            filled.insert_client(n, world->nations[n - 1], -1);
            filled.insert_client(n, world->comp, -1);
            filled.insert_client(n, n == 1 ? world->stadium : fallback, -1);
        }
        // The mask and the description are passed by address, so they are declared outside the
        // loop and outlive each filled string.
        filled.insert_client(1, &positions, -1);
        filled.insert_cash(1, CASH(1500000));
        filled.insert_string(1, RAW_STRING("a local newspaper"));
        filled.insert_client(1, &description, -1);
        filled.insert_number(1, 27);
        const std::string shown = plain(filled);
        EXPECT_FALSE(has_placeholder(shown)) << "story " << rows[i].story << ": " << shown;
    }
    for (uint16_t story = 1; story <= 74; ++story) {
        EXPECT_NE(speculation_texts::find_text(story, 1, 0), nullptr) << story;
        // Both sides are truth values: for story 14 the headline must be missing, and for each
        // other story from 1 to 74 it must be found. One comparison covers both cases.
        EXPECT_EQ(speculation_texts::find_text(story, 0, 0) == nullptr, story == 14) << story;
    }
    // Story 75 is the first number past the table, and asking for it gives null.
    EXPECT_EQ(speculation_texts::find_text(75, 1, 0xFF), nullptr);
}

TEST_F(SpeculationNews, EveryKindStreamsThroughTheRegistryAndBuildsItsTexts)
{
    MEDIA_TRANSFER_SPECULATION_NEWS speculation;
    fill(speculation, 17);
    speculation.store_answer(0x40);
    MEDIA_AGENT_APPROACH_NEWS agent;
    agent.setup(world->clubs[0], world->clubs[1], player(), 3, 0x800);
    PLAYER_ASKS_TO_BE_TRANSFER_LISTED request;
    request.setup(player(), world->teams[1], 1);
    request.set_status(PLAYER_ASKS_TO_BE_TRANSFER_LISTED::rejected);
    // The list's type is spelled out because the three pointers have different types, and a plain
    // braced list of them could not be deduced.
    for (const NEWS_ITEM *item : std::initializer_list<const NEWS_ITEM *>{&speculation, &agent, &request})
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_media);
}

TEST_F(SpeculationNews, SpeculationTextsAnswersAndRecheck)
{
    MEDIA_TRANSFER_SPECULATION_NEWS item;
    fill(item, 17);
    EXPECT_EQ(text(item, 0), "Ostvale issue hands off warning");
    // The lowest answer bit is told, the same every time the body is built.
    item.store_answer(3);
    // Answer 3 is bits 1 and 2 together. The lowest of them, 1, gives the status and the closing
    // line of the body.
    EXPECT_EQ(item.status(), 1);
    const std::string body = text(item, 1);
    EXPECT_EQ(body,
              "After recent interest from Kelbury Wanderers, Ostvale Rovers manager Rune Okafor has issued a "
              "'hands off' warning to any other clubs interested in the services of his full back Aldo "
              "Brisk.\n\nYou issued a hands off warning\n");
    EXPECT_EQ(text(item, 1), body);
    // Telling one answer does not use up the others: after two builds of the body both bits are
    // still stored.
    EXPECT_EQ(item.answer_bits, 3u);
    EXPECT_EQ(item.related_record(), world->teams[0]);
    EXPECT_EQ(item.interested_stadium, world->teams[0]->get_stadium());
    EXPECT_EQ(item.players_stadium, world->teams[1]->get_stadium());

    RAW_STRING label;
    item.button_text(label);
    EXPECT_EQ(plain(label), "Respond To Transfer Speculation");
    // The caller owns the screen it gets, so it goes straight into a unique_ptr.
    const std::unique_ptr<SCREEN> screen(item.screen_to_open());
    ASSERT_NE(dynamic_cast<MANAGER_SPECULATION_RESPONSE_SCREEN *>(screen.get()), nullptr);

    // The player gone from the world, the next recheck closes the item.
    item.set_status(NEWS_ITEM::response_optional);
    item.recheck(nullptr);
    // With the player still there, a recheck leaves an open item as it was. This shows that the
    // closing below comes from the missing player and not from the recheck itself.
    EXPECT_EQ(item.status(), NEWS_ITEM::response_optional);
    item.player = nullptr;
    item.recheck(nullptr);
    EXPECT_EQ(item.status(), NEWS_ITEM::no_response);
    EXPECT_EQ(item.get_response_window(), 2);

    // Story 14 has a body and no headline; a story outside the table has neither.
    fill(item, 14);
    // The refill also puts back the player that was cleared above, so the body of story 14 has
    // someone to name.
    EXPECT_EQ(text(item, 0), "");
    EXPECT_NE(text(item, 1), "");
    MEDIA_TRANSFER_SPECULATION_NEWS unknown;
    fill(unknown, 75);
    EXPECT_EQ(text(unknown, 1), "");
}

TEST_F(SpeculationNews, AgentsTellOneReasonAndOpenTheOfferScreens)
{
    // The approached club without a nation: the first reason that can be told is bit 2.
    NATION *nation = world->clubs[0]->get_nation();
    // The nation has to be gone before setup runs, because setup is what the missing nation must
    // influence.
    world->clubs[0]->set_nation(nullptr);
    MEDIA_AGENT_APPROACH_NEWS agent;
    // Reasons 1 and 2 are both offered. Without a nation 1 cannot be told, so 2 is left, which is
    // the wish for financial stability in the body below.
    agent.setup(world->clubs[0], world->clubs[1], player(), 3, 0x1 | 0x2);
    // The nation is restored at once, as the club is shared. The body is built after this and
    // still tells reason 2, so the choice belongs to setup and is not made again with the text.
    world->clubs[0]->set_nation(nation);
    EXPECT_EQ(agent.status(), NEWS_ITEM::response_optional);
    EXPECT_EQ(text(agent, 0), "Brisk's agent tries hard-sell");
    EXPECT_EQ(text(agent, 1),
              "The agent for Ostvale's Aldo Brisk has included your club in a list of teams "
              "he has contacted to offer his client's services.\n\nIn his correspondence, the agent "
              "mentions that his client would be keen to discuss terms should you be interested. "
              "\n\nBrisk's agent has also spoken of his client's wish to join a club which boasts "
              "financial stability.");
    RAW_STRING label;
    agent.button_text(label);
    EXPECT_EQ(plain(label), "Offer Contract To Player");
    {
        // The inner block ends this screen's life before the second one is made, and frees the
        // name for it.
        const std::unique_ptr<SCREEN> screen(agent.screen_to_open());
        const auto *offer = dynamic_cast<CONTRACT_OFFER_SCREEN *>(screen.get());
        ASSERT_NE(offer, nullptr);
        // The offer comes from the approached club's team, the first argument of setup, and not
        // from the player's own club.
        EXPECT_EQ(offer->get_team(), world->teams[0]);
        EXPECT_EQ(offer->get_person(), player());
    }
    // Changing only the story turns the same item from a contract offer into a transfer offer:
    // label, screen and headline are looked up from it on each call.
    agent.story = 1;
    label.clear();
    agent.button_text(label);
    EXPECT_EQ(plain(label), "Make Transfer Offer For Player");
    const std::unique_ptr<SCREEN> screen(agent.screen_to_open());
    ASSERT_NE(dynamic_cast<TRANSFER_OFFER_SCREEN *>(screen.get()), nullptr);
    EXPECT_EQ(text(agent, 0), "Agent offers Brisk to Kelbury");
}

TEST_F(SpeculationNews, TransferRequestsAreAnsweredWithTwoButtons)
{
    // A player of the second club under a full contract with it.
    PERSON *asking = world->persons[3];
    auto *contract = new FULL_CONTRACT;
    // The employer has to be the club of the team named in the request. The item called
    // "elsewhere" below names the other team and is closed for that reason.
    contract->set_employer(world->clubs[1]);
    PERSON::as_actual_person(asking)->add_contract(contract);

    PLAYER_ASKS_TO_BE_TRANSFER_LISTED request;
    request.setup(asking, world->teams[1], 1);
    EXPECT_EQ(request.status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(text(request, 1), "Ivo Staller has asked to be placed on the transfer list.");
    // The order counts as well as the content. The answers are the resulting statuses, 2 for
    // rejected and 1 for accepted, while the first button carries none.
    const std::vector<std::pair<std::string, int32_t>> waiting = {
        {"Respond", -1}, {"Reject Request", 2}, {"Accept Request", 1}};
    EXPECT_EQ(buttons_of(request), waiting);
    // The copy a manager reads has no manager-concerned flag: the third-person body.
    const auto copy = copy_of(request);
    // The copy was taken before an answer was given, so the later answers to the original do not
    // reach it.
    ASSERT_TRUE(copy);
    EXPECT_EQ(text(*copy, 1),
              "Ostvale player Ivo Staller has requested that he be placed on the transfer list.");

    // Buttons are offered only while an answer is awaited; accepted (1), rejected (2) and 255 show
    // none. The cast to int in the message prints a number and not a character.
    for (const uint8_t status : {uint8_t(1), uint8_t(2), uint8_t(255)}) {
        request.set_status(status);
        EXPECT_TRUE(buttons_of(request).empty()) << int(status);
    }
    request.set_status(NEWS_ITEM::needs_response);
    answer_item(request, PLAYER_ASKS_TO_BE_TRANSFER_LISTED::rejected, false);
    EXPECT_EQ(request.status(), 2);
    EXPECT_EQ(text(*copy, 0), "Staller asks for transfer");
    EXPECT_NE(text(request, 1).find("\n\nThe request was rejected."), std::string::npos);
    // The request is answered again without going back to needs_response. The later answer
    // replaces the rejection in the text and lists the player in his contract.
    answer_item(request, PLAYER_ASKS_TO_BE_TRANSFER_LISTED::accepted, false);
    EXPECT_NE(contract->transfer_status & transfer_status_flags::listed_by_request, 0);
    EXPECT_NE(text(request, 1).find("\n\nThe request was accepted."), std::string::npos);

    // A recheck: listed already is accepted; no contract closes it.
    PLAYER_ASKS_TO_BE_TRANSFER_LISTED again;
    again.setup(asking, world->teams[1], 1);
    // This relies on the acceptance above having left the listing flag in the contract.
    again.recheck(nullptr);
    EXPECT_EQ(again.status(), PLAYER_ASKS_TO_BE_TRANSFER_LISTED::accepted);
    PLAYER_ASKS_TO_BE_TRANSFER_LISTED elsewhere;
    elsewhere.setup(asking, world->teams[0], 1);
    elsewhere.recheck(nullptr);
    EXPECT_EQ(elsewhere.status(), NEWS_ITEM::no_response);
    // The time running out lists him after all.
    contract->transfer_status = 0;
    // The contract's flags were cleared just before, otherwise the last check would pass on the
    // flag left by the earlier acceptance.
    PLAYER_ASKS_TO_BE_TRANSFER_LISTED late;
    late.setup(asking, world->teams[1], 1);
    EXPECT_TRUE(late.mark_handled(nullptr));
    // The status tells that nobody answered, although the effect on the contract is the same as
    // that of an acceptance.
    EXPECT_EQ(late.status(), NEWS_ITEM::no_response);
    EXPECT_NE(contract->transfer_status & transfer_status_flags::listed_by_request, 0);
}

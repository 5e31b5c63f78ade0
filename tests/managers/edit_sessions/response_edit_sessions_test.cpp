// The answers to news items: the generic news answer, the media story answer, the answer
// to transfer speculation and the answer to a player's complaint.
#include "managers/edit_sessions/response_edit_sessions.h"

#include "database/persons/human_non_player.h"
#include "managers/edit_sessions/player_conflict_edit_session.h"
#include "managers/media_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "news/kinds/speculation_news.h"
#include "tests/foundation/byte_stream.h"
#include "tests/managers/morale/talks_world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using morale_test::TALKS_WORLD;

// Bit 30 of the first complaint mask. The complaint test hands the same value to the news item's
// setup and to the session, so both speak of one grievance.
constexpr uint32_t underachieving = 0x40000000u;

// An item that counts the answers it is handed.
class PROBE_ITEM : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 4242;
    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    // The real pass adds 1000, so a single list shows both which answer came and in which pass:
    // answer 3 is recorded as 3 when tentative and as 1003 when real.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override
    {
        answers.push_back(session.response + (for_real ? 1000 : 0));
    }
    std::vector<int32_t> answers;
};

// Differs from its base in the type id alone (4243 against 4242) and still records answers, so an
// answer delivered by serial id without comparing the type would show up here.
class OTHER_PROBE_ITEM : public PROBE_ITEM
{
public:
    uint16_t type_id() const override { return kind + 1; }
};

class RECORDING_SHORTLISTS : public SHORTLIST_MAN
{
public:
    // Replaces the base handling completely and only notes the call; the club argument is not
    // recorded.
    void continue_speculation(PERSON *player, TEAM_BASE *team, CLUB *, uint8_t code) override
    {
        told.push_back({player, team, code});
    }
    struct TOLD
    {
        PERSON *player;
        TEAM_BASE *team;
        uint8_t code;
    };
    std::vector<TOLD> told;
};

class ResponseSessions : public testing::Test
{
protected:
    // The human is entered in the persons table and then given the world's team. Sessions owned by
    // him find their news item and his club through him, so both steps come before any session is
    // made.
    ResponseSessions()
    {
        human = new HUMAN_NON_PLAYER;
        w.world.add(table_ids::persons, human, w.world.next_id++);
        human->set_club_team(w.team);
    }

    // The serial id is what a session later finds the item by, so it is set before the item is
    // added. The check is an EXPECT because a fatal ASSERT returns without a value and cannot be
    // used in a function that returns one.
    template <class ITEM>
    ITEM *add_item(int32_t serial_id)
    {
        auto *item = new ITEM;
        item->set_serial_id(serial_id);
        item->set_status(NEWS_ITEM::response_optional);
        EXPECT_TRUE(human->add_news_item(item, true));
        return item;
    }

    TALKS_WORLD w;
    MEDIA_MANAGER media;
    HUMAN_NON_PLAYER *human = nullptr;
};

} // namespace

TEST_F(ResponseSessions, TheNewsAnswerReachesOnlyTheItemItWasFor)
{
    PROBE_ITEM *item = add_item<PROBE_ITEM>(5);
    // The item builds its own answer and fills in the owner, its serial id and its type; the test
    // supplies only the human and response 3.
    NEWS_EDIT_SESSION *session = item->create_edit_session(human, 3);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->get_type(), 6);
    EXPECT_EQ(session->owner, human);
    EXPECT_EQ(session->news_id, 5);
    EXPECT_EQ(session->news_type, PROBE_ITEM::kind);
    EXPECT_TRUE(session->apply(false));
    EXPECT_TRUE(session->apply(true));
    EXPECT_EQ(item->answers, (std::vector<int32_t>{3, 1003}));

    // The serial id now names an item of another type, then none.
    human->remove_news_item(0);
    OTHER_PROBE_ITEM *other = add_item<OTHER_PROBE_ITEM>(5);
    // Serial id 5 is found again, but its type is 4243 while the session remembers 4242, so the
    // answer is refused and the new item hears nothing.
    EXPECT_FALSE(session->apply(true));
    EXPECT_TRUE(other->answers.empty());
    human->remove_news_item(0);
    EXPECT_FALSE(session->apply(true));
    // Without an owner there is no news list to search, so apply has to fail cleanly instead of
    // following the null pointer.
    session->owner = nullptr;
    EXPECT_FALSE(session->apply(true));
    // The session was never committed to a queue, so it still belongs to the caller.
    delete session;
}

TEST_F(ResponseSessions, TheNewsAnswerWritesItsPayloadAndReadsItBack)
{
    // The values show up a wrong width or sign: 0xFFFE read as a signed 16-bit number would come
    // back as -2, and 200 as a signed byte would come back as -56.
    NEWS_EDIT_SESSION session(-9, 0xFFFE, 200);
    session.payload.write_long(0x01020304);
    BYTE_STREAM out;
    ASSERT_TRUE(session.write(out));
    BYTE_STREAM in(1, out.bytes);
    NEWS_EDIT_SESSION back;
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.news_id, -9);
    EXPECT_EQ(back.news_type, 0xFFFE);
    EXPECT_EQ(back.response, 200);
    // Rewound first, so that the check does not depend on where reading the session left the
    // payload's position.
    back.payload.seek(0);
    int32_t value = 0;
    ASSERT_TRUE(back.payload.read_long(value));
    EXPECT_EQ(value, 0x01020304);
}

TEST_F(ResponseSessions, AMediaAnswerGoesOnlyToTheStoriesItAnswers)
{
    // A denied transfer rumour leaves the press a story to follow; a complaint item's
    // type is no story the media answer.
    const struct
    {
        uint16_t type;
        int32_t markers;
    } cases[] = {{401, 0}, {404, 1}};
    for (const auto &c : cases) {
        // Both cases use the same player, so markers are counted as a difference; a marker left by
        // one case does not disturb the next.
        const int32_t before = w.player->get_relationship_count();
        MEDIA_RESPONSE_EDIT_SESSION session(w.team, w.player, nullptr, 0x20, 0);
        EXPECT_EQ(session.get_type(), 4);
        // Applying reports false even for real. The count was taken before this call, so a marker
        // left here would make the 401 case fail; the story is answered through respond, which is
        // told its type.
        EXPECT_FALSE(session.apply(true));
        session.respond(c.type);
        EXPECT_EQ(w.player->get_relationship_count() - before, c.markers) << c.type;
    }
}

TEST_F(ResponseSessions, ASpeculationAnswerIsToldOnOnlyForRealWithABuyer)
{
    // Never passed to the session, which still reaches it further down; it therefore has to exist
    // before the session is applied and outlive it.
    RECORDING_SHORTLISTS shortlists;
    TEAM *buyer = w.world.add_club(7000, w.world.league);
    auto *item = add_item<MEDIA_TRANSFER_SPECULATION_NEWS>(12);
    MANAGER_SPECULATION_RESPONSE_EDIT_SESSION session(w.team, w.player, buyer, 12, 1);
    EXPECT_EQ(session.get_type(), 16);
    // The last constructor argument, the mode, picks the answers on offer: mode 1 gives 0x7, mode
    // 0 none, and mode 2 gives 448, which is 0x1C0.
    EXPECT_EQ(session.allowed_answers, 0x7u);
    EXPECT_EQ(session.answer, 0u);
    session.owner = human;
    session.answer = speculation_answers::hands_off;
    EXPECT_TRUE(session.apply(false));
    // The tentative pass already closes the item and stores the answer on it; only telling the
    // shortlists waits for the real pass.
    EXPECT_EQ(item->status(), 1);
    EXPECT_EQ(item->answer_bits, speculation_answers::hands_off);
    EXPECT_TRUE(shortlists.told.empty());
    EXPECT_TRUE(session.apply(true));
    ASSERT_EQ(shortlists.told.size(), 1u);
    EXPECT_EQ(shortlists.told[0].team, buyer) << "a named buyer is the one told";
    EXPECT_EQ(shortlists.told[0].player, w.player);

    // Without a buyer nothing is told, even for real.
    session.buyer = nullptr;
    EXPECT_TRUE(session.apply(true));
    // Still the one entry from the earlier real pass with a buyer.
    EXPECT_EQ(shortlists.told.size(), 1u);
    EXPECT_EQ(MANAGER_SPECULATION_RESPONSE_EDIT_SESSION(w.team, w.player, buyer, 12, 0).allowed_answers, 0u);
    EXPECT_EQ(MANAGER_SPECULATION_RESPONSE_EDIT_SESSION(w.team, w.player, buyer, 12, 2).allowed_answers, 448u);

    // A null refusal means he may answer. The two refused calls each change one thing: the buyer's
    // team instead of his own, then serial id 13, which is not in his news.
    EXPECT_EQ(MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::get_refusal(human, w.team, 12), nullptr);
    const char *text = "You can only answer speculation about your own club in your own news.";
    EXPECT_STREQ(MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::get_refusal(human, buyer, 12), text);
    EXPECT_STREQ(MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::get_refusal(human, w.team, 13), text);
}

TEST_F(ResponseSessions, AComplaintAnsweredForRealIsPlayedOutByTheMorale)
{
    auto *reply = add_item<MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS>(21);
    reply->setup(w.player, w.team->get_club(), w.manager, nullptr, 9, underachieving, 0, 0, 1);
    PLAYER_CONFLICT_EDIT_SESSION session(w.team, w.player, underachieving, 0, 21, 3, 0x0C);
    session.owner = human;
    // Deliberately different from the extra answers 0x0C given to the constructor, so the story
    // handed on shows which of the two was used.
    session.answer = 0x20;
    EXPECT_TRUE(session.apply(false));
    EXPECT_EQ(reply->answer_bits, 0x20);
    EXPECT_TRUE(w.news.handed.empty());
    EXPECT_TRUE(session.apply(true));
    ASSERT_FALSE(w.news.handed.empty());
    EXPECT_EQ(w.news.handed[0].type, 401);
    EXPECT_EQ(w.news.handed[0].answers, 0x0C) << "an outburst's extra answers stand for the answer";
}

TEST_F(ResponseSessions, SpeculationAndComplaintAnswersWriteAndReadBackUnchanged)
{
    TEAM *buyer = w.world.add_club(7000, w.world.league);
    MANAGER_SPECULATION_RESPONSE_EDIT_SESSION speculation(w.team, w.player, buyer, 12, 1);
    // Mode 1 set the allowed answers to 0x7. Overwriting them with 0x1C0 proves that they are
    // streamed, since working them out again from the mode would give 0x7.
    speculation.story_code = -3;
    speculation.allowed_answers = 0x1C0;
    speculation.answer = 0x100;
    BYTE_STREAM out;
    ASSERT_TRUE(speculation.write(out));
    // Three references of five bytes, four 32-bit values and the mode byte: 15 + 16 + 1 = 32
    // bytes.
    EXPECT_EQ(out.bytes.size(), 5u + 5u + 4u + 4u + 4u + 5u + 4u + 1u);
    BYTE_STREAM in(1, out.bytes);
    MANAGER_SPECULATION_RESPONSE_EDIT_SESSION back;
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.player, w.player);
    EXPECT_EQ(back.team, w.team);
    EXPECT_EQ(back.buyer, buyer);
    EXPECT_EQ(back.story_code, -3);
    EXPECT_EQ(back.allowed_answers, 0x1C0u);
    EXPECT_EQ(back.answer, 0x100u);
    EXPECT_EQ(back.news_id, 12);
    EXPECT_EQ(back.mode, 1);

    // No byte occurs twice in the two masks, so swapped halves or a wrong byte order cannot go
    // unnoticed.
    PLAYER_CONFLICT_EDIT_SESSION conflict(w.team, w.player, 0x11223344u, 0x55667788u, 77, 1, 0xBEEF);
    conflict.answer = 0x08;
    conflict.reaction = 0x04;
    conflict.contract_flags = 0x21;
    BYTE_STREAM conflict_out;
    ASSERT_TRUE(conflict.write(conflict_out));
    // The complaint is one 64-bit value after the two references (5 bytes each), the flag
    // byte and the two answer sets, the kind data in its low half.
    const std::vector<uint8_t> complaint(conflict_out.bytes.begin() + 15, conflict_out.bytes.begin() + 23);
    uint64_t value = 0;
    // Copied bytewise because a byte vector may not be read through a 64-bit pointer. The stream
    // is low byte first, so the comparison holds on a little-endian host. The offset 15 is 5 + 5 +
    // 1 + 2 + 2.
    std::memcpy(&value, complaint.data(), sizeof value);
    EXPECT_EQ(value, 0x5566778811223344ull);
    BYTE_STREAM conflict_in(1, conflict_out.bytes);
    PLAYER_CONFLICT_EDIT_SESSION conflict_back;
    ASSERT_TRUE(conflict_back.read(conflict_in));
    EXPECT_EQ(conflict_back.player, w.player);
    EXPECT_EQ(conflict_back.team, w.team);
    EXPECT_EQ(conflict_back.contract_flags, 0x21);
    EXPECT_EQ(conflict_back.allowed_answers, conflict.allowed_answers);
    EXPECT_EQ(conflict_back.answer, 0x08);
    EXPECT_EQ(conflict_back.mask_1, 0x11223344u);
    EXPECT_EQ(conflict_back.mask_2, 0x55667788u);
    EXPECT_EQ(conflict_back.reaction, 0x04);
    EXPECT_EQ(conflict_back.news_id, 77);
    EXPECT_EQ(conflict_back.kind, 1);
    EXPECT_EQ(conflict_back.extra, 0xBEEF);
}

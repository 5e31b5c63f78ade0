/*
 * Follows edit sessions from being opened to being applied and deleted. A session is added to a
 * human's open list, committing it applies it provisionally and moves it to his committed queue,
 * and the start of game time applies that queue for real and then deletes it. Sessions committed
 * to the manager's own queue wait for a clock tick instead. The tests use a probe session that
 * writes each apply and its own destruction to a shared event list, so that order and lifetime can
 * be compared as plain text. The later tests take both kinds of queue through the save file and
 * feed the loader damaged records.
 */
#include "managers/edit_sessions/edit_session_manager.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "foundation/data_stream.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/edit_sessions/training_edit_session.h"
#include "managers/human_non_players.h"
#include "news/kinds/contract_expiry_news.h"
#include "news/kinds/transfer_completion_news.h"
#include "report_capture.h"
#include "tests/managers/enrolled_human.h"

#include "../../foundation/file_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What the probe sessions did, in order: "<name> provisional", "<name> real", "<name> gone".
std::vector<std::string> events;

// A kind of its own for the tests: its keys, whether it commits itself at the step, and a
// name it streams with its keys.
class PROBE_SESSION : public EDIT_SESSION
{
public:
    // The probe borrows a kind that the manager can stream, so a loaded record comes back through
    // the maker installed in SetUp. Its id is the 14 seen in the file bytes below.
    static constexpr int16_t type_id = edit_session_types::hold_talks;

    // The type can be overridden, which lets a probe pass as another kind, such as a friendly or a
    // job application, where a test needs two kinds side by side.
    PROBE_SESSION(std::string name = "", int32_t key1 = -1, int32_t key2 = -1, int16_t type = type_id,
                  bool at_step = false)
        : name(std::move(name)), key1(key1), key2(key2), type(type), at_step(at_step)
    {
    }
    // Makes deletion visible. A test can tell from this event both that a session was destroyed
    // and at what point.
    ~PROBE_SESSION() override { events.push_back(name + " gone"); }

    uint16_t get_type() const override { return static_cast<uint16_t>(type); }
    // Called with false when the session is committed and with true when its queue is run; it
    // reports success both times.
    bool apply(bool for_real) override
    {
        events.push_back(name + (for_real ? " real" : " provisional"));
        return true;
    }
    int32_t get_key1() const override { return key1; }
    int32_t get_key2() const override { return key2; }
    bool commit_at_step() const override { return at_step; }
    // Nine bytes: two longs and one letter. Only the first letter of the name is kept, so probes
    // that go through the file have one-letter names. The type and the step flag are not written.
    bool write(DATA_STREAM &stream) const override
    {
        return stream.write_long(key1) && stream.write_long(key2) &&
               stream.write_char(static_cast<uint8_t>(name.empty() ? '?' : name[0]));
    }
    bool read(DATA_STREAM &stream) override
    {
        // Stops at the first read that fails, which is how a cut record is noticed. The name is
        // replaced only after all three reads have worked.
        uint8_t letter = 0;
        if (!stream.read_long(key1) || !stream.read_long(key2) || !stream.read_char(letter))
            return false;
        name = std::string(1, static_cast<char>(letter));
        return true;
    }

    std::string name;
    int32_t key1;
    int32_t key2;
    int16_t type;
    bool at_step;
};

// Gives the loader an empty probe of the default type, whose keys and name are then filled in by
// read().
EDIT_SESSION *make_probe()
{
    return new PROBE_SESSION;
}

// A session that is not a probe shows as "?", so it still takes up its place and the order of the
// others can be checked.
std::vector<std::string> names_of(const DEL_STEP_ARRAY<EDIT_SESSION *, int16_t, 10> &list)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const auto *probe = dynamic_cast<const PROBE_SESSION *>(list.get(i));
        names.push_back(probe ? probe->name : "?");
    }
    return names;
}

using NAMES = std::vector<std::string>;

// Strings whole or partial records together into the body of one file.
BYTES joined(std::initializer_list<BYTES> parts)
{
    BYTES all;
    for (const BYTES &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class EditSessions : public FILE_FIXTURE
{
protected:
    // The order of the persons matters: the staff member gets index 0, the first human 1 and the
    // second human 2. The file tests have these indices written into their bytes.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        events.clear();
        // The makers are static, so the one replaced here is kept for TearDown to put back.
        replaced = EDIT_SESSION_MANAGER::set_kind_maker(PROBE_SESSION::type_id, make_probe);
        database.get_table(table_ids::persons)->add_record(new ACTUAL_NON_PLAYER);
        first = enrol_new_human(registry);
        second = enrol_new_human(registry);
    }
    void TearDown() override
    {
        EDIT_SESSION_MANAGER::set_kind_maker(PROBE_SESSION::type_id, replaced);
        FILE_FIXTURE::TearDown();
    }

    // The session belongs to the manager's lists from here on. The returned pointer is good only
    // until the session is applied, replaced, discarded or dropped.
    PROBE_SESSION *open(HUMAN_NON_PLAYER *human, const std::string &name, int32_t key1 = 1, int32_t key2 = 2,
                        bool at_step = false)
    {
        auto *session = new PROBE_SESSION(name, key1, key2, PROBE_SESSION::type_id, at_step);
        EXPECT_TRUE(manager.add_edit_session(human, session));
        return session;
    }

    void tick(int16_t time_code)
    {
        QVOS_MSG message;
        message.write_short(time_code);
        // Back to the start, so that the receiver reads the time code just written and not the end
        // of the message.
        message.seek(0);
        manager.receive_process_event(process_events::clock_tick, &message);
    }

    FOLDER folder() const { return FOLDER(FOLDER::temporary_folder); }
    fs::path file_path() const { return fs::path(folder().get_path()) / "edit_session_man.dat"; }

    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    EDIT_SESSION_MANAGER manager;
    HUMAN_NON_PLAYER *first = nullptr;
    HUMAN_NON_PLAYER *second = nullptr;
    EDIT_SESSION_MANAGER::KIND_MAKER replaced = nullptr;
};

} // namespace

// A session is found by its human, its type and both keys together; a difference in any one of
// them gives null.
TEST_F(EditSessions, FindsByTypeThenKeysAndIgnoresNulls)
{
    PROBE_SESSION *a = open(first, "a", 1, 2);
    // The same keys as the first probe, so only the type tells the two apart.
    auto *other_kind = new PROBE_SESSION("k", 1, 2, edit_session_types::friendly);
    manager.add_edit_session(first, other_kind);
    EXPECT_EQ(a->owner, first);
    EXPECT_EQ(manager.find_edit_session(first, PROBE_SESSION::type_id, 1, 2), a);
    EXPECT_EQ(manager.find_edit_session(first, edit_session_types::friendly, 1, 2), other_kind);
    EXPECT_EQ(manager.find_edit_session(first, edit_session_types::tactic, 1, 2), nullptr);
    EXPECT_EQ(manager.find_edit_session(first, PROBE_SESSION::type_id, 1, 3), nullptr);
    EXPECT_EQ(manager.find_edit_session(second, PROBE_SESSION::type_id, 1, 2), nullptr);
    EXPECT_EQ(manager.find_committed_edit_session(first, PROBE_SESSION::type_id, 1, 2), nullptr);

    // Null arguments are refused without taking the session over; it is still in the open list
    // when the count is checked below.
    EXPECT_FALSE(manager.add_edit_session(nullptr, a));
    EXPECT_FALSE(manager.add_edit_session(first, nullptr));
    EXPECT_EQ(manager.find_edit_session(nullptr, PROBE_SESSION::type_id, 1, 2), nullptr);
    EXPECT_EQ(manager.get_committed_edit_sessions(nullptr, PROBE_SESSION::type_id), nullptr);
    manager.discard_edit_session(nullptr, a);
    manager.discard_edit_session(first, nullptr);
    EXPECT_EQ(first->edit_sessions.get_count(), 2);

    // Moves the session from the open list to the committed queue. The second argument asks for an
    // equal session to be replaced, and the last one sends the session to the manager's own queue.
    manager.commit_edit_session(a, false, false, false);
    EXPECT_EQ(manager.find_committed_edit_session(first, PROBE_SESSION::type_id, 1, 2), a);
    // The caller owns this list but not the sessions in it: the discard below deletes the session
    // while the list is still held.
    std::unique_ptr<EDIT_SESSION_LIST> listed(manager.get_committed_edit_sessions(first, PROBE_SESSION::type_id));
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->get_count(), 1);
    // When nothing of the type is committed the answer is null, not an empty list.
    EXPECT_EQ(manager.get_committed_edit_sessions(first, edit_session_types::friendly), nullptr);

    // Discarding works on a committed session too. It is deleted without having been applied for
    // real.
    manager.discard_edit_session(first, a);
    EXPECT_EQ(first->committed_sessions.get_count(), 0);
    EXPECT_EQ(events, (NAMES{"a provisional", "a gone"}));
}

// Each case: what is opened and committed, then the queue and the game-start applies.
TEST_F(EditSessions, CommitsQueueAndApplyInCommitOrder)
{
    // Committed twice with replace equal: once in the queue, at its end.
    {
        PROBE_SESSION *a = open(first, "a", 1, 1);
        PROBE_SESSION *b = open(first, "b", 2, 2);
        manager.commit_edit_session(a, true, false, false);
        manager.commit_edit_session(b, true, false, false);
        // The very same session again: it moves from the front to the end and is applied
        // provisionally a second time, but it is not deleted as a replaced one would be.
        manager.commit_edit_session(a, true, false, false);
        EXPECT_EQ(names_of(first->committed_sessions), (NAMES{"b", "a"}));
        EXPECT_EQ(first->edit_sessions.get_count(), 0);
        manager.receive_process_event(process_events::game_time_started, nullptr);
        // The whole queue is applied before any of it is deleted, so a session can still rely on
        // the others while the pass runs.
        EXPECT_EQ(events, (NAMES{"a provisional", "b provisional", "a provisional", "b real", "a real", "b gone",
                                 "a gone"}));
        events.clear();
    }
    // Two equal sessions: the second takes the first's place, the first never applied.
    {
        PROBE_SESSION *a = open(first, "a", 1, 1);
        PROBE_SESSION *b = open(first, "b", 2, 2);
        PROBE_SESSION *c = open(first, "c", 1, 1);
        manager.commit_edit_session(a, true, false, false);
        manager.commit_edit_session(b, true, false, false);
        // This one equals the first in type and keys, so it takes position 0 and the queue becomes
        // c, b. The first is deleted here, and its pointer must not be used again.
        manager.commit_edit_session(c, true, false, false);
        EXPECT_EQ(names_of(first->committed_sessions), (NAMES{"c", "b"}));
        EXPECT_EQ(c->owner, first);
        manager.receive_process_event(process_events::game_time_started, nullptr);
        EXPECT_EQ(events, (NAMES{"a provisional", "b provisional", "c provisional", "a gone", "c real", "b real",
                                 "c gone", "b gone"}));
        events.clear();
    }
    // Open at the step: the self-committing ones join after the committed, last attached
    // first; any other open one goes unapplied. Each human's queue is his own.
    {
        PROBE_SESSION *done = open(first, "d", 5, 5);
        manager.commit_edit_session(done, false, false, false);
        // The order of opening is t, x, u, but the open list is walked from its end, so u is
        // committed before t. The one without the flag is deleted.
        open(first, "t", 1, -1, true);
        open(first, "x", 2, -1);
        open(first, "u", 3, -1, true);
        PROBE_SESSION *theirs = open(second, "s", 1, -1);
        manager.commit_edit_session(theirs, false, false, false);
        // Clears away the provisional events of the commits above, leaving only what the step
        // itself does.
        events.clear();
        manager.receive_process_event(process_events::game_time_started, nullptr);
        // The committed session keeps its place ahead of the late ones. The first human's queue is
        // applied and deleted completely before the second human's begins.
        EXPECT_EQ(events, (NAMES{"u provisional", "t provisional", "x gone", "d real", "u real", "t real", "d gone",
                                 "u gone", "t gone", "s real", "s gone"}));
        for (HUMAN_NON_PLAYER *human : {first, second}) {
            EXPECT_EQ(human->edit_sessions.get_count(), 0);
            EXPECT_EQ(human->committed_sessions.get_count(), 0);
        }
    }
}

// A human who leaves his club or national side, or the game, no longer acts for it: his
// open and queued sessions, and his in the own queue, go unapplied; leaving a post, he keeps
// what looks for the next one (his applications, his answers to job offers).
TEST_F(EditSessions, AHumanWhoLeavesLosesHisQueueButKeepsHisJobSearch)
{
    // The owner is set by hand because these sessions are committed directly, without passing
    // through add_edit_session, which would set it. Not being probes, they leave no events.
    const auto answer = [this](uint16_t kind) {
        auto *session = new NEWS_EDIT_SESSION(7, kind, 11);
        session->owner = first;
        return session;
    };
    // The same queues are built twice: first for a human who leaves a post and keeps his job
    // search, then for one who is removed and keeps nothing.
    for (const bool removed : {false, true}) {
        events.clear();
        manager.commit_edit_session(open(first, "a"), false, false, false);
        auto *application = new PROBE_SESSION("j", 1, 2, edit_session_types::apply_for_job);
        ASSERT_TRUE(manager.add_edit_session(first, application));
        manager.commit_edit_session(application, false, false, false);
        NEWS_EDIT_SESSION *job_answer = answer(HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::kind);
        manager.commit_edit_session(job_answer, false, false, false);
        manager.commit_edit_session(answer(TRANSFER_OFFER_CONFIRMATION_NEWS::kind), false, false, false);
        open(first, "o");
        // Waits in the manager's own queue but has an owner, which is what lets the drop find it
        // there.
        auto *queued = new PROBE_SESSION("q");
        queued->owner = first;
        manager.commit_edit_session(queued, false, false, true);
        manager.commit_edit_session(open(second, "s"), false, false, false);
        events.clear();

        // The second argument says whether the job search is kept.
        manager.drop_human_sessions(first, !removed);
        EXPECT_EQ(first->edit_sessions.get_count(), 0) << removed;
        EXPECT_EQ(manager.get_own_queue_count(), 0) << removed;
        if (removed) {
            EXPECT_EQ(first->committed_sessions.get_count(), 0);
            // The open session goes first, then the committed ones from the end of the queue to
            // its start, then the one in the own queue.
            EXPECT_EQ(events, (NAMES{"o gone", "j gone", "a gone", "q gone"}));
        } else {
            ASSERT_EQ(first->committed_sessions.get_count(), 2);
            // The two survivors keep their order, although entries before and after them were
            // taken out.
            EXPECT_EQ(first->committed_sessions.get(0), application);
            EXPECT_EQ(first->committed_sessions.get(1), job_answer);
            EXPECT_EQ(events, (NAMES{"o gone", "a gone", "q gone"}));
            // A second drop, this time without keeping anything, clears the survivors so that the
            // next round starts empty.
            manager.drop_human_sessions(first, false);
            EXPECT_EQ(first->committed_sessions.get_count(), 0);
        }
        // The other human's queue is untouched by the drop. It is emptied afterwards so that the
        // next round again finds just one session in it.
        EXPECT_EQ(names_of(second->committed_sessions), (NAMES{"s"}));
        second->committed_sessions.clear(true, true);
    }
}

// Asked while his queue is being applied (a session's own effect loses him his post), the
// drop waits until the queue has been applied: the sessions of the pass run, each checking
// its owner itself, and what the pass queued for him next goes.
TEST_F(EditSessions, ADropAskedWhileTheQueueIsAppliedWaitsForTheQueueToEnd)
{
    class LEAVING : public PROBE_SESSION
    {
    public:
        LEAVING(EDIT_SESSION_MANAGER &manager) : PROBE_SESSION("x"), manager(manager) {}
        // Also runs provisionally at the commit, when it must not yet queue or drop anything;
        // hence the test of for_real.
        bool apply(bool for_real) override
        {
            PROBE_SESSION::apply(for_real);
            if (for_real) {
                // Joins the queue while that queue is being run. The owner is needed first, as the
                // commit uses it to find the queue.
                auto *next = new PROBE_SESSION("z");
                next->owner = owner;
                manager.commit_edit_session(next, false, false, false);
                // Dropping at once would delete this very session while its apply is still
                // running.
                manager.drop_human_sessions(owner, false);
            }
            return true;
        }
        EDIT_SESSION_MANAGER &manager;
    };
    auto *leaving = new LEAVING(manager);
    ASSERT_TRUE(manager.add_edit_session(first, leaving));
    manager.commit_edit_session(leaving, false, false, false);
    manager.commit_edit_session(open(first, "y"), false, false, false);
    events.clear();
    manager.receive_process_event(process_events::game_time_started, nullptr);
    // The new session is applied provisionally but never for real: the pass covers the two that
    // were queued when it began, and the waiting drop then deletes the third.
    EXPECT_EQ(events, (NAMES{"x real", "z provisional", "y real", "x gone", "y gone", "z gone"}));
    EXPECT_EQ(first->committed_sessions.get_count(), 0);
}

// The own queue is tied to the clock tick, not to the start of game time, and clearing the manager
// deletes it unapplied.
TEST_F(EditSessions, TheOwnQueueWaitsForTheNextTickAndGoesWithAClosedGame)
{
    auto *offer = new PROBE_SESSION("o");
    manager.commit_edit_session(offer, false, false, true);
    manager.commit_edit_session(new PROBE_SESSION("p"), false, false, true);
    manager.receive_process_event(process_events::game_time_started, nullptr);
    EXPECT_EQ(manager.get_own_queue_count(), 2);
    // Sessions in the own queue may have no owner. This has to be read before the tick, which
    // deletes the session.
    EXPECT_EQ(offer->owner, nullptr);
    // Not only the day's first tick.
    tick(600);
    EXPECT_EQ(events, (NAMES{"o provisional", "p provisional", "o real", "p real", "o gone", "p gone"}));
    EXPECT_EQ(manager.get_own_queue_count(), 0);

    events.clear();
    manager.commit_edit_session(new PROBE_SESSION("q"), false, false, true);
    // The tick that follows finds nothing to run, so the last probe has a provisional event but no
    // real one.
    manager.clear();
    tick(0);
    EXPECT_EQ(events, (NAMES{"q provisional", "q gone"}));
}

TEST_F(EditSessions, TheFactoryBuildsOnlyItsKindsAndTrainingChangesNothing)
{
    // Puts the real maker back for this test, because the list below includes the kind the probe
    // borrows.
    EDIT_SESSION_MANAGER::set_kind_maker(PROBE_SESSION::type_id, replaced);
    for (int16_t type : {int16_t(-1), int16_t(-300), int16_t(13), int16_t(21), int16_t(25)})
        EXPECT_EQ(EDIT_SESSION_MANAGER::create_edit_session(type), nullptr) << type;
    // A kind the factory does not build cannot be added through this call: it returns null, and
    // creating that kind still gives null afterwards.
    EXPECT_EQ(EDIT_SESSION_MANAGER::set_kind_maker(13, make_probe), nullptr);
    EXPECT_EQ(EDIT_SESSION_MANAGER::create_edit_session(13), nullptr);

    std::unique_ptr<EDIT_SESSION> made(EDIT_SESSION_MANAGER::create_edit_session(edit_session_types::training));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->get_type(), 17);
    EXPECT_EQ(made->owner, nullptr);
    EXPECT_EQ(static_cast<TRAINING_EDIT_SESSION *>(made.get())->training_view, nullptr);
    // The registration answer, the search copies, the staff options, contract talks,
    // releases and loan ends, the transfer status, the job application, the talks and the
    // answers to news come back from a saved game too.
    for (int16_t type :
         {edit_session_types::squad_selection, edit_session_types::person_search, edit_session_types::manager_options,
          edit_session_types::contract_offer, edit_session_types::free_transfer, edit_session_types::terminate_loan,
          edit_session_types::set_transfer_status, edit_session_types::news, edit_session_types::apply_for_job,
          edit_session_types::hold_talks, edit_session_types::manager_speculation_response,
          edit_session_types::player_conflict}) {
        // Each kind comes back with its own type and no owner, since the owner is stored
        // separately and set by the loader.
        std::unique_ptr<EDIT_SESSION> kind(EDIT_SESSION_MANAGER::create_edit_session(type));
        ASSERT_NE(kind, nullptr) << type;
        EXPECT_EQ(kind->get_type(), type);
        EXPECT_EQ(kind->owner, nullptr);
        EXPECT_TRUE(EDIT_SESSION_MANAGER::is_streamed_kind(type));
    }

    // The training screen's session: found with no keys, committed, applied, gone.
    auto *training = new TRAINING_EDIT_SESSION;
    ASSERT_TRUE(manager.add_edit_session(first, training));
    // The training session has no keys of its own, so it is looked up with -1 for both.
    EXPECT_EQ(manager.find_edit_session(first, edit_session_types::training, -1, -1), training);
    EXPECT_FALSE(training->commit_at_step());
    manager.commit_edit_session(training, false, false, false);
    EXPECT_EQ(first->committed_sessions.get_count(), 1);
    manager.receive_process_event(process_events::game_time_started, nullptr);
    EXPECT_EQ(first->committed_sessions.get_count(), 0);
    EXPECT_EQ(manager.get_own_queue_count(), 0);
    EXPECT_TRUE(get_captured_reports().empty());
}

// Saves, checks the exact bytes, loads into emptied queues and saves again; equal files show that
// nothing was lost or added on the way.
TEST_F(EditSessions, QueuesGoThroughTheFileAndComeBackTheSame)
{
    PROBE_SESSION *a = open(second, "a", 7, 8);
    manager.commit_edit_session(a, false, false, false);
    // No stream data: left out rather than failing the save.
    auto *training = new TRAINING_EDIT_SESSION;
    manager.add_edit_session(first, training);
    manager.commit_edit_session(training, false, false, false);
    manager.commit_edit_session(new PROBE_SESSION("o", 3, -1), false, false, true);
    ASSERT_TRUE(manager.save(folder()));

    const BYTES bytes = read_bytes(file_path());
    // Makes sure that the 12 header bytes exist before they are skipped and that some body follows
    // them.
    ASSERT_GT(bytes.size(), 12u);
    const BYTES body(bytes.begin() + 12, bytes.end());
    // Type id, the owner as a person reference by index (his index 2; -1 for none), then
    // the kind's own data.
    const BYTES expected = {14, 0, 2, 0, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 'a',
                            14, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'o'};
    // Two records of 16 bytes: 2 for the type, 5 for the owner and 9 for the probe's own data. The
    // human's queue is written before the own queue, and the training session in the first human's
    // queue has left no trace.
    EXPECT_EQ(body, expected);
    // The format version, a 16-bit number in the header with its low byte first.
    EXPECT_EQ(bytes[9] | bytes[10] << 8, 6);

    // Back into emptied queues: the owner's and the own.
    second->committed_sessions.clear(true, true);
    first->committed_sessions.clear(true, true);
    manager.clear();
    ASSERT_TRUE(manager.load(folder()));
    EXPECT_EQ(names_of(second->committed_sessions), (NAMES{"a"}));
    // The stored index leads back to the same human object, and the record returns to his queue.
    EXPECT_EQ(second->committed_sessions.get(0)->owner, second);
    EXPECT_EQ(first->committed_sessions.get_count(), 0);
    ASSERT_EQ(manager.get_own_queue_count(), 1);
    // An owner index of -1 sends the record to the manager's own queue, with no owner.
    EXPECT_EQ(manager.get_own_queue_session(0)->owner, nullptr);
    EXPECT_EQ(manager.get_own_queue_session(0)->get_key1(), 3);
    ASSERT_TRUE(manager.save(folder()));
    EXPECT_EQ(read_bytes(file_path()), bytes);
}

namespace {

// Returns nothing because the ASSERT macros need a void function. The stream writes the header
// with the given version, and the body follows as raw bytes, so a test can store records that a
// save would never produce.
void write_sessions_file(const FOLDER &folder, int16_t version, const BYTES &body)
{
    FILE_STREAM file;
    ASSERT_TRUE(file.open(folder, FILE_NAME("edit_session_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, version,
                          0));
    ASSERT_TRUE(body.empty() || file.write_bytes(body.data(), int32_t(body.size())));
    ASSERT_TRUE(file.close());
}

} // namespace

// Some problems end the load and some cost just one record. When the load ends early it reports
// failure, but the sessions read before that point stay queued.
TEST_F(EditSessions, AFileItCannotReadIsRefusedKeepingWhatWasRead)
{
    // Index 0 is a staff member, no human manager.
    const BYTES good = {14, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'g'};
    // A whole record apart from its owner. It can be read to its end, so the loader drops it and
    // goes on with the next one.
    const BYTES stranger = {14, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 's'};
    const struct
    {
        const char *what;
        int16_t version;
        BYTES body;
        bool loads;
        NAMES queued;
        const char *warning;
    } cases[] = {
        {"an old version loads as empty", 5, good, true, {}, nullptr},
        {"an unknown kind stops the load", 6, joined({good, {13, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0}, good}), false,
         {"g"}, "unknown edit session type 13"},
        {"a negative kind stops the load", 6, joined({{0xFE, 0xFF}, good}), false, {}, "unknown edit session type -2"},
        {"an owner who is no human manager drops the record", 6, joined({stranger, good}), true, {"g"},
         "edit session of type 14 belongs to no human manager"},
        {"a cut record", 6, BYTES(good.begin(), good.end() - 3), false, {}, nullptr},
        {"a cut owner", 6, BYTES(good.begin(), good.begin() + 4), false, {}, nullptr},
    };
    // In the unknown kind's case the bad record stands between two good ones: the first is queued,
    // and the second is never reached, because the length of an unknown kind's data cannot be
    // known. The type is read as signed, so FE FF counts as -2.
    for (const auto &c : cases) {
        clear_captured_reports();
        events.clear();
        write_sessions_file(folder(), c.version, c.body);
        EXPECT_EQ(manager.load(folder()), c.loads) << c.what;
        EXPECT_EQ(names_of(second->committed_sessions), c.queued) << c.what;
        // No record ends up here by mistake: a person who is no human manager is not treated like
        // the -1 that stands for no owner.
        EXPECT_EQ(manager.get_own_queue_count(), 0) << c.what;
        if (c.warning)
            EXPECT_EQ(count_captured_reports(c.warning), 1) << c.what;
        else
            EXPECT_TRUE(get_captured_reports().empty()) << c.what;
        // The sessions that were loaded would otherwise still be in the queue for the next case.
        second->committed_sessions.clear(true, true);
    }

    // A file that is missing altogether is a failure with a report, unlike the old version above,
    // which loads as empty.
    std::filesystem::remove(file_path());
    clear_captured_reports();
    EXPECT_FALSE(manager.load(folder()));
    EXPECT_EQ(count_captured_reports("EDIT_SESSION_MANAGER::load() - cannot load save file"), 1);
    FOLDER gone(FOLDER::temporary_folder);
    ASSERT_TRUE(gone.create_subfolder("gone", true));
    // The folder object still holds its path after the folder itself is removed, so the save has
    // nowhere to write and must fail.
    std::filesystem::remove_all(gone.get_path());
    EXPECT_FALSE(manager.save(gone));
    EXPECT_EQ(count_captured_reports("EDIT_SESSION_MANAGER::save() - cannot load save file"), 1);
}

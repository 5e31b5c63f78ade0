// A computer club's turn on the clock: the next look of a slot, the slots that only count
// down, the clubs left alone or only reviewed, the bids, loans and looks of a due slot,
// the targets given up, a review that shrinks the list under the walk, and the caretakers.
#include "../../competitions/comp_fixture.h"
#include "database/persons/human_non_player.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"
#include "shortlist_world.h"

#include <functional>
#include <map>
#include <vector>

using namespace shortlist_test;

namespace {

// The shortlists with the market stood in for: the answers and offer numbers the test
// sets, the offers asked for and the reviews, in order.
class PURSUING_SHORTLISTS : public SHORTLIST_MAN
{
public:
    using SHORTLIST_MAN::appoint_caretaker;

    void update_club_requirements(int32_t club_index, PERSON *excluded, uint8_t flags,
                                  int32_t offer_key) override
    {
        reviews.push_back({club_index, excluded, flags, offer_key});
        if (on_review)
            on_review(club_index);
    }

    uint8_t signing_chance = 100;
    uint8_t loan_chance = 100;
    int32_t caretaker_level = 0;
    int32_t transfer_number = 7;
    int32_t loan_number = 8;
    std::vector<REVIEW> reviews;
    std::vector<const PERSON *> bids;
    std::vector<const PERSON *> loans;
    int32_t assessments = 0;
    std::function<void(int32_t)> on_review;

protected:
    int32_t rate_caretaker(const CLUB &) const override { return caretaker_level; }
    uint8_t assess_signing(PERSON *, TEAM_BASE *, const SHORTLIST_ENTRY &) override
    {
        ++assessments;
        return signing_chance;
    }
    uint8_t assess_loan(PERSON *, TEAM_BASE *) override
    {
        ++assessments;
        return loan_chance;
    }
    int32_t make_transfer_offer(PERSON *person, TEAM_BASE *, SHORTLIST_ENTRY &) override
    {
        bids.push_back(person);
        return transfer_number;
    }
    int32_t make_loan_offer(PERSON *person, TEAM_BASE *, SHORTLIST_ENTRY &) override
    {
        loans.push_back(person);
        return loan_number;
    }
};

// A player whose fit at each club the test decides (0 elsewhere).
class FITTING_PLAYER : public TEST_PLAYER
{
public:
    int32_t get_squad_fit(CLUB *club, bool, int8_t) const override
    {
        const auto found = fits.find(club);
        return found == fits.end() ? 0 : found->second;
    }
    std::map<const CLUB *, int32_t> fits;
};

// A member of staff whose rating for any job the test sets.
class RATED_STAFF : public ACTUAL_NON_PLAYER
{
public:
    int32_t get_job_rating(TEAM_BASE *, NON_PLAYER *, uint8_t) const override { return rating; }
    int32_t rating = 0;
};

// Books whose guideline wage for any post the test sets.
class TERMS_FINANCE : public TEST_FINANCE
{
public:
    int32_t get_wage_guideline(const PERSON *, uint8_t, int32_t) const override { return wage; }
    int32_t wage = 0;
};

class RECORDING_NEWS : public NEWS
{
public:
    bool send_news_to_team_and_interested_humans(NEWS_ITEM &item, TEAM_BASE *team,
                                                 uint8_t importance) override
    {
        sent.push_back({item.type_id(), team, importance});
        return true;
    }
    struct SENT
    {
        uint16_t type;
        const TEAM_BASE *team;
        uint8_t importance;
        bool operator==(const SENT &) const = default;
    };
    std::vector<SENT> sent;
};

class ShortlistPursuit : public SHORTLIST_WORLD_OF<PURSUING_SHORTLISTS>
{
protected:
    void SetUp() override
    {
        SHORTLIST_WORLD_OF::SetUp();
        buyer = add_club(5000);
        seller = add_club(5000);
        for (CLUB *&rival : rivals)
            rival = add_club(6000);
        transfers.setup();
        shortlists.setup(true);
        first_team(buyer)->set_manager(add_staff<ACTUAL_NON_PLAYER>(buyer, job_codes::manager));
        wanted = add_player(seller);
    }

    // A member of staff of the club (none: no club) in the job, long settled there.
    template <class STAFF> STAFF *add_staff(CLUB *club, uint8_t job)
    {
        auto *staff = new STAFF;
        staff->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(staff);
        staff->set_club_job(job);
        if (club)
            staff->set_club_team(first_team(club));
        return staff;
    }

    // The buyer's one player slot after the holder, chasing the wanted player, due now.
    SHORTLIST_ENTRY &due_slot()
    {
        SHORTLIST_ENTRY &slot = give_slots(buyer, 1).entries[0];
        slot.target = wanted->get_index();
        slot.countdown = 0;
        return slot;
    }

    // The buyer without a manager, run by its caretaker assistant (rated 50), and its
    // manager slot due, chasing a manager of the seller's (rated 40) who counts the buyer
    // among his shortlisting clubs.
    struct CARETAKER_CLUB
    {
        RATED_STAFF *caretaker;
        RATED_STAFF *sought;
    };
    CARETAKER_CLUB give_caretaker_a_due_manager_slot()
    {
        first_team(buyer)->set_manager(nullptr);
        auto *caretaker = add_staff<RATED_STAFF>(buyer, job_codes::caretaker_assistant);
        STORED_REFERENCE<NON_PLAYER> listed;
        listed.set(caretaker);
        first_team(buyer)->get_coaching_staff().add(listed);
        caretaker->rating = 50;
        auto *sought = add_staff<RATED_STAFF>(seller, job_codes::manager);
        sought->rating = 40;
        SHORTLIST_ENTRY &entry = give_slots(buyer, 1).entries[0];
        entry.job = job_codes::manager;
        entry.holder = caretaker->get_index();
        entry.target = sought->get_index();
        entry.countdown = 0;
        shortlists.add_shortlisted_person(sought, buyer);
        return {caretaker, sought};
    }

    SHORTLIST_ENTRY &slot(int32_t i)
    {
        return shortlists.get_club_shortlist(buyer->get_index())->entries[size_t(i)];
    }

    TRANSFER_MANAGER transfers;
    CLUB *buyer = nullptr;
    CLUB *seller = nullptr;
    // Bigger clubs that may want the same players.
    CLUB *rivals[5] = {};
    TEST_PLAYER *wanted = nullptr;
};

} // namespace

// Each case gives the draws its next look takes: base + random(a) + random(b), in days for a
// move to come and for the waits by need, which the slot counts down in visits of its club:
// at most every five days, so that its look falls on the day meant or before, not five
// times as late.
TEST_F(ShortlistPursuit, TheNextLookBySlotNeedAndWindow)
{
    const int32_t none = SHORTLIST_MAN::no_days;
    const struct
    {
        const char *what;
        int32_t days_to_move, days_to_close;
        bool covered;
        int16_t countdown;
        int32_t cover;
        uint8_t status, job;
        bool manager;
        int32_t base, a, b;
    } cases[] = {
        {"a move in 12 days", 12, none, false, 0, 0, 2, 1, true, 12, 6, 0},
        {"a move for the holder", 12, none, true, 3, 0, 2, 1, true, 20, 0, 15},
        {"the window closes in 40 days", none, 40, false, 0, 0, 2, 1, true, 5, 5, 0},
        {"in 30 days", none, 30, false, 0, 0, 2, 1, true, 3, 4, 0},
        {"in 21 days", none, 21, false, 0, 0, 2, 1, true, 3, 4, 0},
        {"in 20 days", none, 20, false, 0, 0, 2, 1, true, 1, 2, 0},
        {"closed 3 days ago", none, -3, false, 0, 0, 2, 1, true, 1, 2, 0},
        {"in 50 days", none, 50, false, 3, 0, 2, 1, true, 20, 0, 15},
        {"a look still to come", none, none, false, 3, 0, 2, 1, true, 20, 0, 15},
        {"need 0", none, none, false, 0, 0, 2, 1, true, 60, 10, 15},
        {"need 1", none, none, false, -1, -200, 2, 1, true, 20, 5, 15},
        {"need 2", none, none, false, 0, -600, 2, 1, true, 12, 5, 15},
        {"need 3", none, none, false, 0, 300, 2, 1, true, 90, 25, 15},
        {"need 4", none, none, false, 0, 600, 2, 1, true, 130, 60, 15},
        {"a manager slot without a manager", none, none, false, 0, 0, 1, job_codes::manager, false, 2, 0, 0},
        {"a manager slot with a manager", none, none, false, 0, 0, 1, job_codes::manager, true, 60, 10, 15},
    };
    for (const auto &c : cases) {
        first_team(buyer)->set_manager(c.manager ? add_staff<ACTUAL_NON_PLAYER>(buyer, job_codes::manager)
                                                 : nullptr);
        SHORTLIST_ENTRY entry;
        entry.job = c.job;
        entry.holder = 4;
        entry.target = c.covered ? 4 : 5;
        entry.countdown = c.countdown;
        entry.wage_level = 1000;
        entry.cover = c.cover;
        entry.squad_status = c.status;
        shortlists.get_random().set_seed(RANDOM_SEED(3, 11));
        RANDOM twin(RANDOM_SEED(3, 11));
        int32_t expected = c.base;
        if (c.a)
            expected += twin.get_number(c.a);
        if (c.b)
            expected += twin.get_number(c.b);
        shortlists.reschedule_entry(entry, *buyer, c.days_to_move, c.days_to_close);
        const bool in_days = c.base != 2 && (c.days_to_close == none || c.days_to_close >= 50);
        if (in_days) {
            EXPECT_LE(entry.countdown * SHORTLIST_MAN::slowest_pace, expected) << c.what;
            EXPECT_GT((entry.countdown + 1) * SHORTLIST_MAN::slowest_pace, expected) << c.what;
        } else {
            EXPECT_EQ(entry.countdown, expected) << c.what;
        }
    }

    // A caretaker standing in for no manager leaves the post to be filled as soon.
    give_caretaker_a_due_manager_slot();
    ASSERT_NE(first_team(buyer)->get_manager(), nullptr);
    SHORTLIST_ENTRY entry;
    entry.job = job_codes::manager;
    entry.holder = entry.target = 4;
    entry.countdown = 0;
    shortlists.reschedule_entry(entry, *buyer, none, none);
    EXPECT_EQ(entry.countdown, 2);
}

TEST_F(ShortlistPursuit, CoveredSlotsAndOpenOffersOnlyCountDown)
{
    CLUB_SHORTLIST &list = give_slots(buyer, 3);
    list.entries[0].holder = list.entries[0].target = wanted->get_index();
    list.entries[0].countdown = 5;
    list.entries[1].holder = list.entries[1].target = -1;
    list.entries[1].countdown = 0;
    list.entries[2].target = wanted->get_index();
    list.entries[2].offer_id = 3;
    list.entries[2].countdown = 0;
    shortlists.process_club(buyer);
    EXPECT_EQ(slot(0).countdown, 4);
    // Past its look, a slot its holder covers (an empty one without a target too) waits
    // again and does nothing else.
    EXPECT_GT(slot(1).countdown, 0);
    EXPECT_EQ(slot(2).countdown, -1);
    EXPECT_EQ(slot(2).offer_id, 3);
    EXPECT_EQ(shortlists.assessments, 0);
    EXPECT_TRUE(shortlists.bids.empty());
    EXPECT_TRUE(shortlists.reviews.empty());
}

TEST_F(ShortlistPursuit, AHumanRunClubIsLeftAloneAndAMarkedOneOnlyReviewed)
{
    due_slot().countdown = 3;
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    first_team(buyer)->set_manager(human);
    shortlists.set_requirement_update(buyer, true);
    shortlists.process_club(buyer);
    EXPECT_EQ(slot(0).countdown, 3);
    EXPECT_TRUE(shortlists.reviews.empty());
    EXPECT_TRUE(shortlists.needs_requirement_update(buyer));

    first_team(buyer)->set_manager(add_staff<ACTUAL_NON_PLAYER>(buyer, job_codes::manager));
    shortlists.process_club(buyer);
    EXPECT_EQ(slot(0).countdown, 3);
    EXPECT_EQ(shortlists.reviews, (std::vector<REVIEW>{{buyer->get_index(), nullptr, 18, -1}}));
    EXPECT_FALSE(shortlists.needs_requirement_update(buyer));
    shortlists.process_club(buyer);
    EXPECT_EQ(slot(0).countdown, 2);
}

// 1 July 2004 lies in the market's summer window; 1 November in no window.
TEST_F(ShortlistPursuit, ADueSlotBidsBorrowsOrLooksAgain)
{
    enum
    {
        none,
        bid,
        loan,
        review
    };
    const struct
    {
        const char *what;
        uint8_t loan_state, search_mode, signing, lending;
        int32_t loan_number;
        bool own_player, window_shut;
        int32_t outcome;
    } cases[] = {
        {"a bid", 0, 4, 100, 100, 8, false, false, bid},
        {"a signing the market rules out", 0, 4, 255, 100, 8, false, false, review},
        {"a loan", 1, 3, 100, 100, 8, false, false, loan},
        {"a loan the market rules out", 1, 3, 100, 255, 8, false, false, review},
        {"a loan offer not made", 2, 3, 100, 100, -1, false, false, review},
        {"a target only watched", 0, 2, 100, 100, 8, false, false, none},
        {"his own club's player", 0, 4, 100, 100, 8, true, false, none},
        {"the window shut", 0, 4, 100, 100, 8, false, true, none},
    };
    for (const auto &c : cases) {
        shortlists.reviews.clear();
        shortlists.bids.clear();
        shortlists.loans.clear();
        set_date(1, c.window_shut ? 10 : 6, 2004);
        TEST_PLAYER *target = add_player(c.own_player ? buyer : seller);
        SHORTLIST_ENTRY &entry = due_slot();
        entry.target = target->get_index();
        entry.loan_state = c.loan_state;
        entry.search_mode = c.search_mode;
        shortlists.signing_chance = c.signing;
        shortlists.loan_chance = c.lending;
        shortlists.loan_number = c.loan_number;
        shortlists.process_club(buyer);

        const std::vector<const PERSON *> him = {target};
        EXPECT_EQ(shortlists.bids, c.outcome == bid ? him : std::vector<const PERSON *>{}) << c.what;
        EXPECT_EQ(shortlists.loans.size(), c.outcome == loan || c.loan_number < 0 ? 1u : 0u) << c.what;
        EXPECT_EQ(slot(0).offer_id, c.outcome == bid ? 7 : c.outcome == loan ? 8 : -1) << c.what;
        const std::vector<REVIEW> reviews = {{buyer->get_index(), target, 18, -1}};
        EXPECT_EQ(shortlists.reviews, c.outcome == review ? reviews : std::vector<REVIEW>{}) << c.what;
        // The next look: soon while the window is open, by the window's opening on 1 January
        // (92 days off) when it is shut, counted in visits at most five days apart.
        if (c.window_shut) {
            EXPECT_GT(slot(0).countdown * SHORTLIST_MAN::slowest_pace, 50) << c.what;
            EXPECT_LE(slot(0).countdown * SHORTLIST_MAN::slowest_pace, 92 + 5) << c.what;
        } else
            EXPECT_GT(slot(0).countdown, 0) << c.what;
    }
}

TEST_F(ShortlistPursuit, UnobtainableTargetsAreDropped)
{
    const struct
    {
        const char *what;
        int32_t days_at_club;
        bool free_agent;
        bool crowded;
        bool favoured;
    } cases[] = {
        {"too new at his club", 249, false, false, false},
        {"no team to sell him", -1, true, false, false},
        {"suitors that suit him better", -1, false, true, false},
    };
    for (const auto &c : cases) {
        shortlists.reviews.clear();
        shortlists.set_requirement_update(buyer, false);
        auto *target = new FITTING_PLAYER;
        target->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(target);
        if (!c.free_agent) {
            CONTRACT *contract = create_contract(contract_kinds::full);
            contract->set_employer(seller);
            target->add_contract(contract);
            target->set_club_team(first_team(seller));
        }
        if (c.days_at_club >= 0)
            target->set_club_team_date(QV_SHORT_DATE(database.get_current_date()).add_days(-c.days_at_club));
        SHORTLIST_ENTRY &entry = due_slot();
        entry.target = target->get_index();
        shortlists.add_shortlisted_person(target, buyer);
        if (c.crowded) {
            // Five bigger clubs want him, four of whose slots would suit him better.
            target->fits[buyer] = 100;
            for (int32_t i = 0; i < 5; ++i) {
                give_slots(rivals[i], 1).entries[0].target = target->get_index();
                shortlists.add_shortlisted_person(target, rivals[i]);
                target->fits[rivals[i]] = i < 4 ? 101 : 100;
            }
        }
        shortlists.process_club(buyer);
        EXPECT_EQ(slot(0).target, -1) << c.what;
        EXPECT_FALSE(target->has_approaching_club(buyer)) << c.what;
        EXPECT_TRUE(shortlists.bids.empty()) << c.what;
        // Given up for others, he leaves the club to look again at its next visit.
        const std::vector<REVIEW> reviews = {{buyer->get_index(), target, 18, -1}};
        EXPECT_EQ(shortlists.reviews, c.crowded ? std::vector<REVIEW>{} : reviews) << c.what;
        EXPECT_EQ(shortlists.needs_requirement_update(buyer), c.crowded) << c.what;
    }
}

TEST_F(ShortlistPursuit, ACrowdedTargetIsKeptWhenOnlyThreeSuitHimBetterOrTheManagerLikesHim)
{
    auto *target = new FITTING_PLAYER;
    target->set_unique_id(next_id++);
    database.get_table(table_ids::persons)->add_record(target);
    CONTRACT *contract = create_contract(contract_kinds::full);
    contract->set_employer(seller);
    target->add_contract(contract);
    target->set_club_team(first_team(seller));
    for (int32_t i = 0; i < 5; ++i) {
        give_slots(rivals[i], 1).entries[0].target = target->get_index();
        shortlists.add_shortlisted_person(target, rivals[i]);
        target->fits[rivals[i]] = i < 3 ? 101 : 0;
    }
    due_slot().target = target->get_index();
    shortlists.add_shortlisted_person(target, buyer);
    shortlists.process_club(buyer);
    EXPECT_EQ(shortlists.bids, (std::vector<const PERSON *>{target}));

    for (auto &fit : target->fits)
        fit.second = 101;
    shortlists.bids.clear();
    due_slot().target = target->get_index();
    ASSERT_TRUE(PERSON::as_actual_person(buyer->get_manager())->raise_relation_kind1(target, 5));
    shortlists.process_club(buyer);
    EXPECT_EQ(shortlists.bids, (std::vector<const PERSON *>{target}));
}

// A review that leaves the club fewer slots, in a new block, while the walk is at its first
// slot: the walk ends there and nothing of the old block is touched.
TEST_F(ShortlistPursuit, AShrinkingReviewEndsTheWalk)
{
    CLUB_SHORTLIST &list = give_slots(buyer, 3);
    for (SHORTLIST_ENTRY &entry : list.entries) {
        entry.target = wanted->get_index();
        entry.countdown = 0;
    }
    shortlists.signing_chance = 255;
    shortlists.on_review = [this](int32_t club) {
        CLUB_SHORTLIST *shrunk = shortlists.get_club_shortlist(club);
        std::vector<SHORTLIST_ENTRY>().swap(shrunk->entries);
        shrunk->entries.assign(1, SHORTLIST_ENTRY());
        shrunk->count = 1;
        shrunk->entries[0].countdown = 40;
    };
    shortlists.process_club(buyer);
    EXPECT_EQ(shortlists.reviews.size(), 1u);
    ASSERT_EQ(list.entries.size(), 1u);
    // The review's slot gets its next look by the window's close.
    EXPECT_LT(slot(0).countdown, 40);
}

TEST_F(ShortlistPursuit, ACaretakerClubLooksForAManager)
{
    const auto [caretaker, sought] = give_caretaker_a_due_manager_slot();
    shortlists.process_club(buyer);
    // The club's own man rates better for the job than the one it was after, but no
    // approach reaches a man the club employs, and no caretaker is rated good enough to
    // keep the job outright: the slot asks the man it was after. Asking its own man, it
    // asked no one, visit after visit.
    EXPECT_EQ(shortlists.bids, (std::vector<const PERSON *>{sought}));
    EXPECT_FALSE(transfers.can_make_offer(first_team(buyer), caretaker, offer_kinds::approach));
    EXPECT_EQ(slot(0).offer_id, 7);
    EXPECT_EQ(slot(0).target, sought->get_index());
    EXPECT_TRUE(sought->has_approaching_club(buyer));
    EXPECT_FALSE(caretaker->has_approaching_club(buyer));
    EXPECT_EQ(first_team(buyer)->get_manager(), caretaker);
    EXPECT_GT(slot(0).countdown, 0);

    // A sought man who only just joined his club is given up.
    shortlists.bids.clear();
    sought->set_club_team_date(QV_SHORT_DATE(database.get_current_date()).add_days(-149));
    slot(0).offer_id = -1;
    slot(0).target = sought->get_index();
    slot(0).countdown = 0;
    shortlists.process_club(buyer);
    EXPECT_TRUE(shortlists.bids.empty());
    EXPECT_EQ(slot(0).target, -1);
    EXPECT_EQ(shortlists.reviews, (std::vector<REVIEW>{{buyer->get_index(), sought, 18, -1}}));
}

// A manager released at his contract's end, hired away or retired leaves no review behind:
// the manager's slot keeps the long wait it drew while he was in post, and the club still
// looks within the two visits an empty post waits, not 25 visits on.
TEST_F(ShortlistPursuit, AClubWhoseManagerWentWithoutAReviewLooksForTheNextAtOnce)
{
    const auto [caretaker, sought] = give_caretaker_a_due_manager_slot();
    slot(0).countdown = 25;
    shortlists.process_club(buyer);
    EXPECT_EQ(slot(0).countdown, 1);
    EXPECT_TRUE(shortlists.bids.empty());
    shortlists.process_club(buyer);
    shortlists.process_club(buyer);
    EXPECT_EQ(shortlists.bids, (std::vector<const PERSON *>{sought}));
    EXPECT_EQ(slot(0).offer_id, 7);

    // With a manager in post the slot keeps its wait.
    slot(0).offer_id = -1;
    slot(0).countdown = 25;
    first_team(buyer)->set_manager(add_staff<ACTUAL_NON_PLAYER>(buyer, job_codes::manager));
    shortlists.process_club(buyer);
    EXPECT_EQ(slot(0).countdown, 24);
}

// A club whose search finds no one for its manager's post still weighs its caretaker at
// each look, as it does beside a man it finds: good enough for a club of 5000 (a level
// above 4), he takes the post; otherwise he stands in and the club looks again.
TEST_F(ShortlistPursuit, ACaretakerGoodEnoughTakesThePostThoughTheSearchFindsNobody)
{
    RECORDING_NEWS news;
    MANAGER_MANAGER jobs;
    RATED_STAFF *caretaker = give_caretaker_a_due_manager_slot().caretaker;
    for (const int32_t level : {4, 5}) {
        SCOPED_TRACE(level);
        slot(0).target = -1;
        slot(0).countdown = 0;
        shortlists.caretaker_level = level;
        shortlists.reviews.clear();
        news.sent.clear();
        shortlists.process_club(buyer);
        EXPECT_TRUE(shortlists.bids.empty());
        EXPECT_EQ(shortlists.reviews, (std::vector<REVIEW>{{buyer->get_index(), nullptr, 18, -1}}));
        if (level == 4) {
            EXPECT_EQ(first_team(buyer)->get_appointed_manager(), nullptr);
            EXPECT_EQ(first_team(buyer)->get_manager(), caretaker);
            EXPECT_TRUE(news.sent.empty());
            continue;
        }
        EXPECT_EQ(first_team(buyer)->get_appointed_manager(), caretaker);
        EXPECT_EQ(caretaker->get_club_job(), job_codes::manager);
        EXPECT_EQ(news.sent, (std::vector<RECORDING_NEWS::SENT>{{507, first_team(buyer), 10}}));
    }
}

// A club whose terms for its manager's post every man it might approach would refuse
// (its guideline below the least any of them asks) makes its caretaker manager, however
// he does: it would otherwise search every other day for good. A search that finds a man
// who would come, or passes one over for now only (another club is after him), leaves
// the caretaker standing in.
class CaretakerTerms : public ShortlistPursuit
{
protected:
    void SetUp() override
    {
        ShortlistPursuit::SetUp();
        // A free manager, in the pool the search walks, keen on any post.
        free_man = add_staff<ACTUAL_NON_PLAYER>(nullptr, job_codes::manager);
        free_man->set_date_of_birth(QV_SHORT_DATE(1, 0, 1964, 0));
        free_man->set_club_team_date(QV_SHORT_DATE(database.get_current_date()).add_days(-200));
        free_man->set_current_reputation(500);
        shortlists.setup(true);
        caretaker = give_caretaker_a_due_manager_slot().caretaker;
        buyer->set_finance(finance);
        // The club's look again at its needs searches for a manager as a review does.
        shortlists.on_review = [this](int32_t) {
            ++searches;
            int32_t target = -1;
            shortlists.SHORTLIST_MAN::find_staff_for_role(first_team(buyer), job_codes::manager, 0, target, nullptr);
            slot(0).target = target;
        };
    }

    // The club's look with its slot due and no man in view, offering the wage.
    void look(int32_t offered)
    {
        finance->wage = offered;
        slot(0).target = -1;
        slot(0).countdown = 0;
        slot(0).offer_id = -1;
        shortlists.remove_shortlisted_staff(free_man, buyer);
        searches = 0;
        news.sent.clear();
        shortlists.process_club(buyer);
        EXPECT_TRUE(shortlists.bids.empty());
    }

    RECORDING_NEWS news;
    TERMS_FINANCE *finance = new TERMS_FINANCE;
    ACTUAL_NON_PLAYER *free_man = nullptr;
    RATED_STAFF *caretaker = nullptr;
    int32_t searches = 0;
};

TEST_F(CaretakerTerms, ACaretakerTakesThePostNoManWouldTakeOnTheClubsTerms)
{
    ASSERT_GE(free_man->get_interest_in_club(buyer, job_codes::manager, 255, 255), 0);
    look(0);
    // The look's search, and the review his appointment asks.
    EXPECT_EQ(searches, 2);
    EXPECT_EQ(first_team(buyer)->get_appointed_manager(), caretaker);
    EXPECT_EQ(caretaker->get_club_job(), job_codes::manager);
    EXPECT_EQ(news.sent, (std::vector<RECORDING_NEWS::SENT>{{507, first_team(buyer), 10}}));
}

TEST_F(CaretakerTerms, AManWhoWouldComeOrIsSoughtElsewhereLeavesTheCaretakerStandingIn)
{
    look(3000);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(slot(0).target, free_man->get_index()) << "he would come";
    EXPECT_EQ(first_team(buyer)->get_appointed_manager(), nullptr);
    EXPECT_EQ(first_team(buyer)->get_manager(), caretaker);

    // Another club is after him: he is passed over for now, not for the club's terms.
    SHORTLIST_ENTRY &theirs = give_slots(rivals[0], 1).entries[0];
    theirs.job = job_codes::manager;
    theirs.target = free_man->get_index();
    shortlists.add_shortlisted_person(free_man, rivals[0]);
    look(0);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(slot(0).target, -1);
    EXPECT_EQ(first_team(buyer)->get_appointed_manager(), nullptr);
    EXPECT_EQ(first_team(buyer)->get_manager(), caretaker);
    EXPECT_TRUE(news.sent.empty());
}

// An approach that does not go out leaves the slot after the man it had, who still counts
// the club among his shortlisting clubs; the club's own man is not made its target.
TEST_F(ShortlistPursuit, AManagerSlotKeepsItsTargetWhenNoApproachGoesOut)
{
    const auto [coach, sought] = give_caretaker_a_due_manager_slot();
    shortlists.transfer_number = -1;
    shortlists.process_club(buyer);
    EXPECT_EQ(shortlists.bids, (std::vector<const PERSON *>{sought}));
    EXPECT_EQ(slot(0).offer_id, -1);
    EXPECT_EQ(slot(0).target, sought->get_index());
    EXPECT_TRUE(sought->has_approaching_club(buyer));
    EXPECT_FALSE(coach->has_approaching_club(buyer));
    ASSERT_EQ(buyer->get_approached_persons().get_count(), 1);
    EXPECT_EQ(buyer->get_approached_persons().get(0).get(), sought);
}

// A man found by the search may be asked by other clubs before the slot's look comes: at
// the look a man asked three times this season, or who said no to the club, is given up
// and the club looks again; one asked twice is still asked.
TEST_F(ShortlistPursuit, AManagerSlotGivesUpAManAskedOftenEnoughSinceItsSearch)
{
    const struct
    {
        const char *what;
        int32_t asked_elsewhere;
        bool refused_here;
        bool asked;
    } cases[] = {
        {"asked twice", 2, false, true},
        {"asked three times", 3, false, false},
        {"said no to the club", 0, true, false},
    };
    give_caretaker_a_due_manager_slot();
    for (const auto &c : cases) {
        // A man of his own for each case: the approaches are counted by the man.
        auto *sought = add_staff<RATED_STAFF>(seller, job_codes::manager);
        sought->rating = 40;
        slot(0).target = sought->get_index();
        slot(0).offer_id = -1;
        slot(0).countdown = 0;
        shortlists.add_shortlisted_person(sought, buyer);
        shortlists.bids.clear();
        shortlists.reviews.clear();
        for (int32_t i = 0; i < c.asked_elsewhere; ++i)
            shortlists.record_manager_approach(sought, rivals[i]);
        if (c.refused_here) {
            shortlists.record_manager_approach(sought, buyer);
            shortlists.record_manager_refusal(sought, buyer);
        }
        shortlists.process_club(buyer);
        if (c.asked) {
            EXPECT_EQ(shortlists.bids, (std::vector<const PERSON *>{sought})) << c.what;
            EXPECT_EQ(slot(0).offer_id, 7) << c.what;
            EXPECT_EQ(shortlists.count_manager_approaches(sought), c.asked_elsewhere + 1) << c.what;
            continue;
        }
        EXPECT_TRUE(shortlists.bids.empty()) << c.what;
        EXPECT_EQ(slot(0).target, -1) << c.what;
        EXPECT_FALSE(sought->has_approaching_club(buyer)) << c.what;
        EXPECT_EQ(shortlists.reviews, (std::vector<REVIEW>{{buyer->get_index(), sought, 18, -1}})) << c.what;
    }
}

TEST(ShortlistCaretaker, TheBiggerTheClubTheBetterTheCaretakerItKeeps)
{
    const struct
    {
        int16_t reputation;
        int32_t least_level;
    } cases[] = {
        {10000, 7}, {8000, 7}, {7999, 6}, {6000, 6}, {5999, 5},
        {4000, 5},  {3999, 4}, {2000, 4}, {1999, 3}, {1, 3},
    };
    for (const auto &c : cases) {
        CLUB club;
        auto *team = new TEAM(TEAM_BASE::first_team, &club, 0);
        team->set_reputation(c.reputation);
        club.get_teams().add(team);
        EXPECT_TRUE(SHORTLIST_MAN::is_caretaker_good_enough(&club, c.least_level)) << c.reputation;
        EXPECT_FALSE(SHORTLIST_MAN::is_caretaker_good_enough(&club, c.least_level - 1)) << c.reputation;
        club.get_teams().clear(false, false);
        delete team;
    }
}

TEST_F(ShortlistPursuit, AnAppointedCaretakerBecomesTheManager)
{
    RECORDING_NEWS news;
    MANAGER_MANAGER jobs;
    TEAM *first = first_team(buyer);
    first->set_manager(nullptr);
    auto *caretaker = add_staff<ACTUAL_NON_PLAYER>(buyer, job_codes::caretaker_coach);
    const QV_SHORT_DATE joined = QV_SHORT_DATE(database.get_current_date()).add_days(-400);
    caretaker->set_club_team_date(joined);
    FULL_CONTRACT *contract = new FULL_CONTRACT;
    contract->set_employer(buyer);
    contract->set_job(job_codes::caretaker_coach);
    caretaker->add_contract(contract);
    ASSERT_TRUE(buyer->add_person(caretaker, job_codes::caretaker_coach, first, nullptr, 255));
    ASSERT_EQ(first->get_manager(), caretaker);

    shortlists.appoint_caretaker(*buyer, *first, *caretaker);
    EXPECT_EQ(first->get_appointed_manager(), caretaker);
    EXPECT_EQ(caretaker->get_club_job(), job_codes::manager);
    EXPECT_EQ(caretaker->get_club_team(), first);
    // His time in the post starts now: the board's grace for a new manager is his.
    EXPECT_EQ(caretaker->get_days_at_club(false), 0);
    EXPECT_EQ(first->get_coaching_staff().get_count(), 0);
    EXPECT_EQ(contract->get_job(), job_codes::manager);
    EXPECT_EQ(shortlists.reviews, (std::vector<REVIEW>{{buyer->get_index(), nullptr, 18, -1}}));
    EXPECT_EQ(news.sent, (std::vector<RECORDING_NEWS::SENT>{{507, first, 10}}));
}

// A club that sacks its manager looks for another man: the one it has just let go stood
// highest among the men out of work, and is still the choice of another club, but not its
// own again until a season has passed.
TEST_F(ShortlistPursuit, AClubThatSacksItsManagerHiresAnotherManWhomAnotherClubMayHire)
{
    CLUB *other = rivals[0];
    for (CLUB *club : {buyer, other}) {
        auto *terms = new TERMS_FINANCE;
        terms->wage = 3000;
        club->set_finance(terms);
    }
    const auto free_manager = [&](int32_t rating) {
        auto *man = add_staff<RATED_STAFF>(nullptr, job_codes::manager);
        man->set_date_of_birth(QV_SHORT_DATE(1, 0, 1964, 0));
        man->set_club_team_date(QV_SHORT_DATE(database.get_current_date()).add_days(-200));
        man->set_current_reputation(500);
        man->rating = rating;
        return man;
    };
    RATED_STAFF *sacked = free_manager(80);
    RATED_STAFF *next = free_manager(60);
    shortlists.setup(true);
    const auto search = [&](CLUB *club) {
        int32_t target = -1;
        shortlists.SHORTLIST_MAN::find_staff_for_role(first_team(club), job_codes::manager, 0, target, nullptr);
        for (RATED_STAFF *man : {sacked, next})
            shortlists.remove_shortlisted_staff(man, club);
        return target;
    };
    ASSERT_EQ(search(buyer), sacked->get_index()) << "the best man out of work";

    sacked->set_club_team(first_team(buyer));
    first_team(buyer)->set_manager(sacked);
    MANAGER_MANAGER jobs;
    jobs.create_details();
    jobs.sack_manager(buyer, 1, 2);
    ASSERT_EQ(first_team(buyer)->get_appointed_manager(), nullptr);
    ASSERT_EQ(sacked->get_club_team(), nullptr);
    EXPECT_EQ(shortlists.reviews, (std::vector<REVIEW>{{buyer->get_index(), sacked, 18, -1}}));
    EXPECT_EQ(search(buyer), next->get_index());
    EXPECT_EQ(search(other), sacked->get_index());
    EXPECT_EQ(shortlists.count_manager_approaches(sacked), 0) << "a sacking is no approach";

    set_date(30, 5, 2005);
    EXPECT_EQ(search(buyer), next->get_index()) << "364 days on";
    set_date(1, 6, 2005);
    EXPECT_EQ(search(buyer), sacked->get_index()) << "a season on";
}

// Without transfers no club looks outside for staff: the board of a played league's club
// gives the caretaker the post, once; with transfers, or outside the played leagues, it
// leaves him standing in for the market to find a man.
TEST_F(ShortlistPursuit, WithoutTransfersTheBoardGivesItsCaretakerThePost)
{
    RECORDING_NEWS news;
    MANAGER_MANAGER jobs;
    TEST_COMP league;
    first_team(buyer)->set_division(&league);
    RATED_STAFF *caretaker = give_caretaker_a_due_manager_slot().caretaker;
    EXPECT_FALSE(shortlists.appoint_caretaker_without_market(*buyer)) << "transfers on";

    shortlists.setup(false);
    league.set_start_day(ACTUAL_COMP::switched_off);
    EXPECT_FALSE(shortlists.appoint_caretaker_without_market(*buyer)) << "a league not played";
    EXPECT_EQ(first_team(buyer)->get_appointed_manager(), nullptr);

    league.set_start_day(1);
    EXPECT_TRUE(shortlists.appoint_caretaker_without_market(*buyer));
    EXPECT_EQ(first_team(buyer)->get_appointed_manager(), caretaker);
    EXPECT_EQ(caretaker->get_club_job(), job_codes::manager);
    EXPECT_EQ(news.sent, (std::vector<RECORDING_NEWS::SENT>{{507, first_team(buyer), 10}}));
    EXPECT_FALSE(shortlists.appoint_caretaker_without_market(*buyer)) << "he is the manager";
    first_team(buyer)->set_division(nullptr);
}

// Without transfers a club of a played league fills its other empty posts from the men out
// of work: each post takes the man its judge rates best of those of the job who would come,
// under a contract on the club's terms, and leaves the list; a post held stays so, and a
// man at another club is not listed.
TEST_F(ShortlistPursuit, WithoutTransfersAClubHiresItsStaffFromTheMenOutOfWork)
{
    TEST_COMP league;
    first_team(buyer)->set_division(&league);
    // A man out of work for some months, keen on a post at the club.
    const auto out_of_work = [&](uint8_t job, int32_t rating) {
        RATED_STAFF *man = add_staff<RATED_STAFF>(nullptr, job);
        man->rating = rating;
        man->set_date_of_birth(QV_SHORT_DATE(1, 0, 1964, 0));
        man->set_club_team_date(QV_SHORT_DATE(database.get_current_date()).add_days(-200));
        man->set_current_reputation(500);
        EXPECT_GE(man->get_interest_in_club(buyer, job, 255, 255), 0);
        return man;
    };
    RATED_STAFF *physio = out_of_work(job_codes::physiotherapist, 40);
    RATED_STAFF *other_physio = out_of_work(job_codes::physiotherapist, 30);
    RATED_STAFF *coach = out_of_work(job_codes::coach, 20);
    add_staff<RATED_STAFF>(seller, job_codes::scout);
    std::vector<ACTUAL_NON_PLAYER *> men = SHORTLIST_MAN::list_staff_out_of_work();
    ASSERT_EQ(men.size(), 3u);
    EXPECT_FALSE(shortlists.hire_staff_without_market(*buyer, men)) << "transfers on";

    shortlists.setup(false);
    EXPECT_TRUE(shortlists.hire_staff_without_market(*buyer, men));
    ASSERT_EQ(first_team(buyer)->get_physio_staff().get_count(), 1);
    EXPECT_EQ(first_team(buyer)->get_physio_staff().get(0).get(), physio);
    EXPECT_EQ(physio->get_club(), buyer);
    ASSERT_NE(physio->get_contract_with(first_team(buyer)), nullptr);
    EXPECT_EQ(physio->get_contract_with(first_team(buyer))->get_job_code(), job_codes::physiotherapist);
    // The coach takes the assistant's post, the first the club fills; the coach's stays
    // empty, with nobody else of a coaching job out of work.
    EXPECT_EQ(coach->get_club(), buyer);
    EXPECT_EQ(other_physio->get_club(), nullptr);
    EXPECT_EQ(std::count(men.begin(), men.end(), nullptr), 2);
    EXPECT_FALSE(shortlists.hire_staff_without_market(*buyer, men)) << "the physio's post is held";
    first_team(buyer)->set_division(nullptr);
}

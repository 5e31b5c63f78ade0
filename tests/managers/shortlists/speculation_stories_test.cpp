// The press's transfer speculation: the story codes chosen from the facts, and the three
// stories as the shortlists send them, with the mark that keeps a person out of a second
// interest story.
#include "managers/shortlists/speculation_codes.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/club_finance.h"
#include "database/persons/relationship.h"
#include "foundation/random.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/morale/morale_manager.h"
#include "news/kinds/speculation_news.h"
#include "news/news.h"
#include "shortlist_world.h"

#include <vector>

using namespace shortlist_test;

namespace {

// Hands out a newly seeded generator at each call, so a table row draws the same numbers wherever
// it stands. Sharing one generator would let a row added or removed above change the draws of the
// rows below it.
RANDOM seeded_random()
{
    RANDOM random;
    random.set_seed(RANDOM_SEED(5, 9));
    return random;
}

} // namespace

// Each row copies a baseline, changes a few facts and names the code it expects. Rows that come in
// pairs differ by one fact or one unit, which pins down which fact a rule needs and where its
// limit lies. Code 0 means that no story is told.
TEST(SpeculationCodes, TheFirstRuleThatHoldsTellsTheStory)
{
    // The facts refer to nations by address, so three separate objects stand for three different
    // nations. They must outlive the table, which keeps the pointers.
    NATION a, b, c;
    // A settled player of a club of 5000 wanted by a club of 6000 that has a manager; no
    // rule holds for him.
    SPECULATION_FACTS quiet;
    quiet.interested_manager = true;
    quiet.interested_reputation = 6000;
    quiet.own_reputation = 5000;
    quiet.age = 26;
    quiet.happiness = 30;
    quiet.national = 4000;
    // His contract ends within 250 days, he has caps, a bigger club also wants him.
    SPECULATION_FACTS sought = quiet;
    sought.contract_ending = true;
    sought.caps = 11;
    sought.national = 4751;
    sought.sale_weight = 2;
    sought.best_team = true;
    // One point over the limit: the row that lowers this to 5750 and keeps everything else gets 0
    // instead of 13.
    sought.best_reputation = 5751;

    // The lambdas are called on the spot, so each row holds a finished copy and the baselines stay
    // unchanged for the next row.
    const struct
    {
        const char *label;
        SPECULATION_FACTS facts;
        uint8_t code;
    } cases[] = {
        {"no rule holds", quiet, 0},
        {"ending, abroad",
         [&] {
             // Interested club, person and team each have a different nation here, which gives 35.
             // The next row puts all three in one nation and gets 13 from otherwise equal facts.
             auto f = sought;
             f.interested_nation = &a;
             f.person_nation = &b;
             f.team_nation = &c;
             return f;
         }(),
         35},
        {"ending, one nation",
         [&] {
             auto f = sought;
             f.interested_nation = f.person_nation = f.team_nation = &a;
             return f;
         }(),
         13},
        {"ending, one nation, a human asks",
         [&] {
             auto f = sought;
             f.interested_nation = f.person_nation = f.team_nation = &a;
             // The single difference from the row that gives 13: a human on the interested side
             // silences the story.
             f.interested_human = true;
             return f;
         }(),
         0},
        {"ending, the best other team too small",
         [&] {
             auto f = sought;
             f.interested_nation = f.person_nation = f.team_nation = &a;
             f.best_reputation = 5750;
             return f;
         }(),
         0},
        {"in form, another team interested",
         [&] {
             auto f = quiet;
             f.own_manager = true;
             // The limit on form is strict: 7.6 tells story 31, while 7.5 in the next row tells
             // none.
             f.form = 7.6;
             f.best_team = true;
             return f;
         }(),
         31},
        {"form of 7.5",
         [&] {
             auto f = quiet;
             f.own_manager = true;
             f.form = 7.5;
             f.best_team = true;
             return f;
         }(),
         0},
        {"unhappy with his contract",
         [&] {
             auto f = quiet;
             f.happiness = 4;
             return f;
         }(),
         69},
        {"unhappy, no one to talk to",
         [&] {
             auto f = quiet;
             f.happiness = 4;
             // Takes away the one fact the previous row also relied on. An unhappy player alone is
             // not enough for 69; the interested club must have a manager.
             f.interested_manager = false;
             return f;
         }(),
         0},
        {"a staff member",
         [&] {
             auto f = quiet;
             // Story 69 is for players: the same low happiness yields nothing once the person is
             // not looked at as one.
             f.as_player = false;
             f.happiness = 4;
             return f;
         }(),
         0},
        {"manager, confident board",
         [&] {
             auto f = quiet;
             // With a club, a manager's story follows his board: confident gives 4, unhappy gives
             // 5 and neither gives 6.
             f.manager_job = true;
             f.board_confident = true;
             return f;
         }(),
         4},
        {"manager, unhappy board",
         [&] {
             auto f = quiet;
             f.manager_job = true;
             f.board_unhappy = true;
             return f;
         }(),
         5},
        {"manager, board neither",
         [&] {
             auto f = quiet;
             f.manager_job = true;
             return f;
         }(),
         6},
        {"manager without a club",
         [&] {
             auto f = quiet;
             f.manager_job = true;
             // Without a club there is no board to go by, and the interested club's chairman
             // decides instead: 7 if it has one, 8 if not.
             f.has_team = false;
             f.interested_chairman = true;
             return f;
         }(),
         7},
        {"manager without a club, no chairman",
         [&] {
             auto f = quiet;
             f.manager_job = true;
             f.has_team = false;
             return f;
         }(),
         8},
        {"before its season below a higher division",
         [&] {
             auto f = quiet;
             f.interested_preseason_higher = f.own_higher_division = true;
             // The fee must exceed a million: 1000001 gives 42, and exactly 1000000 in the next
             // row gives 0.
             f.fee = 1000001;
             return f;
         }(),
         42},
        {"the same for a million",
         [&] {
             auto f = quiet;
             f.interested_preseason_higher = f.own_higher_division = true;
             f.fee = 1000000;
             return f;
         }(),
         0},
        {"the same, a player who favours his club",
         [&] {
             auto f = quiet;
             f.interested_preseason_higher = f.own_higher_division = true;
             // The fee here is also above the million that gave 42, so the answer 11 shows that
             // favouring his club changes the outcome.
             f.favours_club = true;
             f.fee = 2000001;
             return f;
         }(),
         11},
        {"the same, a big fee late in the window",
         [&] {
             auto f = quiet;
             f.interested_preseason_higher = f.own_higher_division = true;
             // These facts satisfy two rules. Without the higher division they give 41, as the
             // next row shows; with it the answer is 42, so the order in which the rules are tried
             // matters. Swapping them would break this row.
             f.interested_before_season = f.best_team = true;
             f.fee = 10000000;
             return f;
         }(),
         42},
        {"a big fee late in the window, his team no higher",
         [&] {
             auto f = quiet;
             f.interested_preseason_higher = true;
             f.interested_before_season = f.best_team = true;
             f.fee = 10000000;
             return f;
         }(),
         41},
    };
    // The loop variable hides the nation of the same name declared above. The table has already
    // taken that nation's address, so nothing in the loop needs it.
    for (const auto &c : cases) {
        RANDOM random = seeded_random();
        EXPECT_EQ(choose_speculation_code(c.facts, random), c.code) << c.label;
    }
}

// Built like the table of story codes: a neutral baseline that gives 0, then rows that alter a few
// facts. Several rows sit exactly on a limit, so a changed comparison such as less-than for
// at-most shows up at once.
TEST(SpeculationCodes, PlayerReactions)
{
    REACTION_FACTS base;
    base.happiness = 30;
    base.temperament = 10;
    base.professionalism = 5;
    const struct
    {
        const char *label;
        REACTION_FACTS facts;
        uint8_t code;
    } cases[] = {
        {"likes the move, professional and loyal",
         [&] {
             auto f = base;
             f.fit = 5001;
             // Three bits are set at once: 0x80, 0x40 and 0x01. The next row likes the move for
             // another reason, 0x100, and with professionalism 1 gets 9 rather than 19.
             f.join_reasons = 0xC1;
             f.professionalism = 20;
             f.loyalty = 20;
             return f;
         }(),
         19},
        {"likes the move, unprofessional",
         [&] {
             auto f = base;
             f.fit = 5001;
             f.join_reasons = 0x100;
             f.professionalism = 1;
             return f;
         }(),
         9},
        {"does not fit, loyal and happy",
         [&] {
             auto f = base;
             f.fit = -2000;
             f.loyalty = 17;
             // Happiness must be above 40 for the refusal: 41 gives 26, while 40 in the next row
             // gives 0 although fit and loyalty are the same.
             f.happiness = 41;
             return f;
         }(),
         26},
        {"does not fit, loyal, not happy enough",
         [&] {
             auto f = base;
             f.fit = -2000;
             f.loyalty = 17;
             f.happiness = 40;
             return f;
         }(),
         0},
        {"does not fit, reasons 0x700",
         [&] {
             auto f = base;
             f.fit = -2000;
             // One bit out of the group 0x700 is enough to give 53; the row leaves 0x100 and 0x200
             // unset.
             f.stay_reasons = 0x400;
             return f;
         }(),
         53},
        {"a fit of -1999 is no refusal, only a happy player",
         [&] {
             auto f = base;
             // One point above the refusal limit of -2000. Loyalty 17 and happiness 41 are those
             // of the row that gave 26, so the fit alone turns the answer into 63.
             f.fit = -1999;
             f.loyalty = 17;
             f.happiness = 41;
             return f;
         }(),
         63},
        {"unhappy",
         [&] {
             auto f = base;
             f.happiness = -1;
             return f;
         }(),
         21},
        {"listed",
         [&] {
             auto f = base;
             // Happiness stays at the baseline's 30, so being listed is by itself enough for the
             // 21 that an unhappy player also gets.
             f.listed = true;
             return f;
         }(),
         21},
        {"nothing to say", base, 0},
    };
    for (const auto &c : cases) {
        RANDOM random = seeded_random();
        EXPECT_EQ(choose_player_reaction_code(c.facts, random), c.code) << c.label;
    }
}

namespace {

// One sending as the test compares it. The defaulted equality compares the team by address, and a
// null team stands for a message aimed at humans by their interest in the person.
struct SENT
{
    uint16_t story;
    uint8_t status;
    const TEAM_BASE *team;
    bool operator==(const SENT &) const = default;
};

// Stands in for the news by routing four ways of sending into one method that notes the story and
// delivers nothing. Tests then compare the notes in order, so both the number and the sequence of
// sendings count.
class RECORDING_NEWS : public NEWS
{
public:
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override { return note(item, team); }
    // The person and flags are dropped, so in the notes this looks the same as a message to
    // shortlisting humans: both have a null team.
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *, uint8_t) override
    {
        return note(item, nullptr);
    }
    bool send_news_to_shortlisting_humans(NEWS_ITEM &item, const PERSON *) override
    {
        return note(item, nullptr);
    }
    bool send_news_to_team_and_interested_humans(NEWS_ITEM &item, TEAM_BASE *team, uint8_t) override
    {
        return note(item, team);
    }
    // Copies the values out at the moment of sending, because the item comes by reference and the
    // recorded statuses of one story differ from sending to sending. Other kinds of news are
    // ignored, yet every call reports success.
    bool note(NEWS_ITEM &item, TEAM_BASE *team)
    {
        if (auto *story = dynamic_cast<MEDIA_TRANSFER_SPECULATION_NEWS *>(&item)) {
            sent.push_back({story->story, story->status(), team});
            // The stories name the interested club's manager first, its chairman second,
            // then the player's club's manager and chairman.
            named = {story->person_1, story->person_2, story->person_3, story->person_4};
        }
        return true;
    }
    std::vector<SENT> sent;
    // Holds the people of the latest story only, since each sending overwrites it. Clearing the
    // sent list between steps leaves it as it was.
    std::vector<const PERSON *> named;
};

// A finance whose state can be changed after the club has been given it, so one object serves
// several checks.
class STATE_FINANCE : public CLUB_FINANCE_BASE
{
public:
    int8_t get_financial_state() const override { return state; }
    int8_t state = 0;
};

// Sets up the common scene: a player content with his contract at a club of 5000, a club of 6000
// that wants him, and a manager at each. Tests then alter the one thing they are about.
class Speculation : public SHORTLIST_WORLD
{
protected:
    // The base runs first because it sets the date and puts the game in progress. Both clubs are
    // in the database before the shortlists are set up, and the player is added with a club
    // because without one he would get no contract to set the happiness on.
    void SetUp() override
    {
        SHORTLIST_WORLD::SetUp();
        own = add_club(5000);
        interested = add_club(6000);
        shortlists.setup(true);
        player = add_player(own);
        player->get_main_contract()->happiness = 30;
        first_team(own)->set_manager(add_staff());
        first_team(interested)->set_manager(add_staff());
    }

    // Takes its id from the same counter as clubs, teams and players, so ids stay distinct
    // throughout the database.
    ACTUAL_NON_PLAYER *add_staff()
    {
        auto *staff = new ACTUAL_NON_PLAYER;
        staff->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(staff);
        return staff;
    }

    // Counts the person's relationships of one kind; a person with no list counts as 0. The cast
    // is there because the conversion takes a non-const person, and nothing is changed through it.
    int32_t count_marks(const PERSON *person, uint8_t kind) const
    {
        const RELATIONSHIP_LIST *list =
            PERSON::as_actual_person(const_cast<PERSON *>(person))->get_relationships();
        int32_t count = 0;
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            count += list->get(i).kind == kind ? 1 : 0;
        return count;
    }

    CLUB *own = nullptr;
    CLUB *interested = nullptr;
    TEST_PLAYER *player = nullptr;
    RECORDING_NEWS news;
    MANAGER_MANAGER jobs;
};

} // namespace

TEST_F(Speculation, AnInterestStoryIsToldOnceAndMarksThePerson)
{
    // Unhappy with his contract, and the interested club has a manager: story 69.
    player->get_main_contract()->happiness = 4;
    TEAM *r = first_team(interested);
    TEAM *s = first_team(own);
    shortlists.create_speculation_story(player, r, job_codes::player, false);
    // Order matters: his own team and then the interested one with status 253, two messages to
    // humans with no team, and last the interested team with its followers under status 255.
    const std::vector<SENT> expected = {
        {69, 253, s}, {69, 253, r}, {69, 255, nullptr}, {69, 255, nullptr}, {69, 255, r}};
    EXPECT_EQ(news.sent, expected);
    // Story 69's text speaks of "<%person#1>" as the interested club's manager; neither
    // club has a chairman.
    const std::vector<const PERSON *> named = {interested->get_manager(), nullptr, own->get_manager(),
                                               nullptr};
    EXPECT_EQ(news.named, named);
    // Each kind must appear exactly once, so a mark written twice fails as well as a missing one.
    for (const uint8_t kind : {36, 41, 86, 87})
        EXPECT_EQ(count_marks(player, kind), 1) << int(kind);

    // Without this the first story's five sendings would still be in the list and the check for
    // silence could not work.
    news.sent.clear();
    shortlists.create_speculation_story(player, r, job_codes::player, false);
    EXPECT_TRUE(news.sent.empty());

    // The mark is a stored link: written with the person and read back, it still stops a
    // second story.
    BYTE_STREAM stream;
    ASSERT_TRUE(player->get_relationships()->write_list(stream));
    // Back to the start, since writing left the position at the end of the data.
    stream.seek(0);
    RELATIONSHIP_LIST read;
    ASSERT_TRUE(read.read_list(stream));
    // The links read from the stream are tied to the database's records before they are copied to
    // another person.
    read.resolve_list(database);
    // A new player has no marks of his own, so if the story is withheld it must be due to the
    // links copied from the stream. He is made unhappy too, as otherwise no story would be due in
    // the first place.
    TEST_PLAYER *again = add_player(own);
    again->get_main_contract()->happiness = 4;
    for (int32_t i = 0; i < read.get_count(); ++i)
        again->add_relationship(read.get(i));
    EXPECT_EQ(count_marks(again, 87), 1);
    shortlists.create_speculation_story(again, r, job_codes::player, false);
    EXPECT_TRUE(news.sent.empty());
}

TEST_F(Speculation, NoInterestStoryAboutHisOwnClub)
{
    player->get_main_contract()->happiness = 4;
    // A second team of the same club, not the team he plays for. This shows that the club is what
    // counts: comparing teams alone would let the story through.
    TEAM *reserves = new TEAM(1, own, 0);
    reserves->set_unique_id(next_id++);
    database.get_table(table_ids::teams)->add_record(reserves);
    own->get_teams().add(reserves);
    shortlists.create_speculation_story(player, reserves, job_codes::player, false);
    EXPECT_TRUE(news.sent.empty());
    // A story that is not told must leave no mark either, or it would block a later, genuine one.
    EXPECT_EQ(count_marks(player, 87), 0);
}

// Runs through squad status with and without a shortlist slot for him, then lays the club's
// finances, a given code and a missing manager over the same facts. The later checks build on the
// state the earlier ones leave, so their order matters.
TEST_F(Speculation, TheClubAnswersByItsPlansForHim)
{
    TEAM *r = first_team(interested);
    CONTRACT *contract = player->get_main_contract();
    const struct
    {
        const char *label;
        int8_t status;
        bool covered;
        uint8_t code;
    } cases[] = {
        {"no slot, first team", 2, false, 64},
        {"no slot, rotation", 3, false, 64},
        {"no slot, prospect", 5, false, 17},
        {"no slot, backup", 4, false, 65},
        {"no status", 0, false, 0},
        {"his slot, first team", 2, true, 17},
        {"his slot, backup", 4, true, 64},
    };
    // A reference into the shortlists' own data, so changing the slot below changes what the next
    // call sees.
    CLUB_SHORTLIST &slots = give_slots(own, 1);
    for (const auto &c : cases) {
        contract->set_squad_status(c.status);
        // A covered slot names him as both holder and target; -1 in both leaves it empty. First
        // team status then gives 17 instead of 64, and backup 64 instead of 65.
        slots.entries[0].holder = slots.entries[0].target = c.covered ? player->get_index() : -1;
        news.sent.clear();
        // Asked only, nothing is written.
        EXPECT_EQ(shortlists.create_club_reaction_story(player, r, true, 0), c.code) << c.label;
        EXPECT_TRUE(news.sent.empty()) << c.label;
        EXPECT_EQ(shortlists.create_club_reaction_story(player, r, false, 0), c.code) << c.label;
        // The humans watching him, his shortlisters, and both clubs with their followers.
        EXPECT_EQ(news.sent.size(), c.code ? 4u : 0u) << c.label;
    }

    // The club's finances speak first; a manager's answer is the code as given.
    contract->set_squad_status(2);
    // The slot still names him from the last row, and with first team status that meant 17.
    // Getting 68 and 67 therefore shows that the finances override the plans.
    auto *finance = new STATE_FINANCE;
    own->set_finance(finance);
    for (const auto &[state, code] : {std::pair{-2, 68}, std::pair{-1, 67}}) {
        finance->state = static_cast<int8_t>(state);
        EXPECT_EQ(shortlists.create_club_reaction_story(player, r, true, 0), code) << state;
    }
    // The finance state is still -1, which gave 67 a moment ago, so a code handed in takes
    // precedence over the finances as well.
    EXPECT_EQ(shortlists.create_club_reaction_story(player, r, true, 73), 73);
    // The edit session asks the code of speculation naming a buyer.
    EXPECT_EQ(shortlists.speculation_step(player, r, 1, 0), 67);

    // No story from his own club, nor for a club without a manager.
    EXPECT_EQ(shortlists.create_club_reaction_story(player, first_team(own), true, 0), 0);
    // Done last, because without a manager every later answer here would be 0. The same call
    // returned 67 while he was in place.
    first_team(own)->set_manager(nullptr);
    EXPECT_EQ(shortlists.create_club_reaction_story(player, r, true, 0), 0);
}

// The middle band runs from 4800 to 7200, 20 percent either side of 6000, with both ends included:
// 7200 gives 73 and 7201 gives 74, 4800 gives 73 and 4799 gives 72.
TEST_F(Speculation, SizeCodeByHisStandingAgainstTheClub)
{
    // The interested club's reputation is 6000.
    for (const auto &[national, code] :
         {std::pair{7201, 74}, std::pair{7200, 73}, std::pair{4800, 73}, std::pair{4799, 72}}) {
        player->set_current_reputation(static_cast<int16_t>(national));
        EXPECT_EQ(SHORTLIST_MAN::get_speculation_size_code(first_team(interested), player), code) << national;
    }
    // With no team to measure him against, the answer is the middle code.
    EXPECT_EQ(SHORTLIST_MAN::get_speculation_size_code(nullptr, player), 73);
}

// Builds candidates that each miss a single condition by one, then one who sits exactly on every
// limit, then a better one. Ratings are all left at zero, so positions do not tell these players
// apart.
TEST_F(Speculation, TheDisplacedVeteranIsTheBestKnownOldHandOfHisPositions)
{
    TEAM *r = first_team(interested);
    // Born on 1 January, each man has had his birthday by 1 July 2004 and is exactly the age asked
    // for. The contract runs 180 days, the shortest that still counts: the same man with 179 is
    // passed over further down.
    const auto veteran = [&](int32_t age, int16_t national, int32_t days) {
        TEST_PLAYER *p = add_player(interested);
        p->set_date_of_birth(QV_SHORT_DATE(1, 0, static_cast<uint16_t>(2004 - age), 0));
        p->set_current_reputation(national);
        QV_SHORT_DATE today(database.get_current_date());
        p->set_club_team_date(today.subtract_days(static_cast<int16_t>(days)));
        p->get_main_contract()->end_date = today.add_days(180);
        return p;
    };
    veteran(29, 6000, 2000); // too young
    veteran(31, 4749, 2000); // not known well enough for a 6000 team
    veteran(31, 6000, 1459); // not long enough at the club
    // Exactly on the limits of age 30, reputation 4750 and 1460 days at the club, so all three
    // limits are inclusive.
    TEST_PLAYER *second = veteran(30, 4750, 1460);
    EXPECT_EQ(SHORTLIST_MAN::find_displaced_veteran(player, r), second);
    TEST_PLAYER *best = veteran(33, 5000, 3000);
    EXPECT_EQ(SHORTLIST_MAN::find_displaced_veteran(player, r), best);
    // One whose contract runs out within 180 days is leaving anyway.
    best->get_main_contract()->end_date = QV_SHORT_DATE(database.get_current_date()).add_days(179);
    // The choice falls back to the next man who qualifies rather than to nobody.
    EXPECT_EQ(SHORTLIST_MAN::find_displaced_veteran(player, r), second);
    // The other club's first team holds just the player himself, so there is no veteran to find.
    EXPECT_EQ(SHORTLIST_MAN::find_displaced_veteran(player, first_team(own)), nullptr);
}

namespace {

// Records which of the reasons the liked move brought up, and raises it when told to.
class UNSETTLING_MORALE : public MORALE_MANAGER
{
public:
    void react_to_bigger_club_interest(ACTUAL_PLAYER *, CONTRACT *contract, TEAM_BASE *, double factor) override
    {
        // An unexpected factor is noted under a different text, so the comparison of what was
        // heard also checks the arguments.
        heard.push_back(factor == 0.8 ? "bigger club" : "bigger club, other factor");
        if (raise)
            contract->happiness_reasons |= 0x1;
    }
    bool check_new_challenge(ACTUAL_PLAYER *, CONTRACT *contract, TEAM_BASE *, double weight, bool test) override
    {
        heard.push_back(weight == 1.0 && !test ? "new challenge" : "new challenge, other weight");
        if (raise)
            contract->happiness_reasons |= 0x100;
        // False even when a reason has just been raised. The caller can learn of it only from the
        // contract's reasons, and the test expects the mark all the same.
        return false;
    }
    bool check_transfer_speculation(ACTUAL_PLAYER *, CONTRACT *contract, TEAM_BASE *, bool raise_mode,
                                    bool test) override
    {
        heard.push_back(raise_mode && !test ? "speculation" : "speculation, other mode");
        // Widened to 64 bits before the shift, because shifting a 32-bit value by 32 is undefined.
        // The result is bit 39.
        if (raise)
            contract->happiness_reasons |= uint64_t(0x80) << 32;
        return false;
    }
    std::vector<std::string> heard;
    bool raise = true;
};

} // namespace

// Covers both branches: a contented player, where the gap between the teams picks one reason to
// raise, and one unhappy with his contract, where morale is not asked at all.
TEST_F(Speculation, AMoveHeLikesUnsettlesHimByTheInterestedClubsStanding)
{
    // His own team stands at 5000: the interested team 500 above it is not yet bigger.
    const struct
    {
        int16_t interested;
        bool raise;
        const char *reason;
        int32_t marks;
    } cases[] = {
        {5501, true, "bigger club", 1},
        {5499, true, "new challenge", 1},
        {5500, true, "speculation", 1},
        {5501, false, "bigger club", 0},
    };
    for (const auto &c : cases) {
        // A new player for each row, since reasons and marks stay with the person and would spoil
        // the next count.
        TEST_PLAYER *p = add_player(own);
        CONTRACT *contract = p->get_main_contract();
        contract->happiness = 30;
        first_team(interested)->set_reputation(c.interested);
        UNSETTLING_MORALE morale;
        morale.raise = c.raise;
        react_to_liked_move(morale, p, contract, first_team(interested), first_team(own));
        // Expects a list of exactly one entry, so a second reason brought up after the first would
        // fail here.
        EXPECT_EQ(morale.heard, std::vector<std::string>{c.reason}) << c.interested;
        EXPECT_EQ(count_marks(p, 85), c.marks) << c.interested;
        EXPECT_EQ(count_marks(p, 43), 0) << c.interested;
    }

    // Unhappy with his contract he thinks of leaving instead: an agent's approach while his
    // loyalty is low, nothing otherwise.
    for (const uint8_t loyalty : {14, 15}) {
        TEST_PLAYER *p = add_player(own);
        // The test player returns this field as his third attribute. The limit lies between the
        // two values: 14 leaves one mark of kind 43, 15 leaves none.
        p->loyal = loyalty;
        p->get_main_contract()->happiness = -51;
        UNSETTLING_MORALE morale;
        react_to_liked_move(morale, p, p->get_main_contract(), first_team(interested), first_team(own));
        // The interested team still stands at 5501 from the last row, which would have brought up
        // the bigger club, so the silence comes from his unhappiness.
        EXPECT_TRUE(morale.heard.empty());
        EXPECT_EQ(count_marks(p, 43), loyalty < 15 ? 1 : 0) << int(loyalty);
        EXPECT_EQ(count_marks(p, 85), 0);
    }
}

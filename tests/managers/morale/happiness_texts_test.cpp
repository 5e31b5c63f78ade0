// The happiness panel's words from a PLAYER_HAPPINESS_INFO: the status sentence by its
// rules, a sentence per concern (second or third person, team-mates named, the club's
// nation filled in), the milder sentences for the concerns he may develop, and the same
// words from a record sent and read back.
#include "managers/morale/player_happiness_info.h"

#include "../../foundation/byte_stream.h"
#include "database/persons/person_name.h"
#include "database/persons/relationship.h"
#include "foundation/array.h"
#include "morale_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace morale_test;
using INFO = PLAYER_HAPPINESS_INFO;
using TEXTS = std::vector<std::string>;

struct TEXTS_FIXTURE
{
    // Builds one club in a nation whose name and adjective differ, Ostland and Ostish, so a test
    // can tell which of the two a sentence used. The team-mates stand in the order Ulla, Brin,
    // Odo, Rask, Tiv, and the expected texts depend on that order.
    TEXTS_FIXTURE()
    {
        world.nation->short_name = "Ostland";
        world.nation->nationality = "Ostish";
        team = world.add_club(5000, world.league);
        club = static_cast<CLUB *>(team->get_owner());
        for (const char *name : {"Ulla", "Brin", "Odo", "Rask", "Tiv"}) {
            // Each name is allocated on its own because a player is given its address. The
            // addresses stay good when the vector grows, which they would not if the names were
            // stored in it directly.
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(RAW_STRING(name));
            ACTUAL_PLAYER *player = world.add_player(team);
            player->set_common_name(names.back().get());
            // Both vectors hold the same people at the same index: this one for calls that need an
            // ACTUAL_PLAYER, the other because a record's lists hold PERSON pointers.
            actual.push_back(player);
            players.push_back(player);
        }
    }

    // A player at the club with nothing on his mind.
    INFO record() const
    {
        // What is not set here keeps the record's own default, and the tests lean on that. Several
        // status rows marked 76 set no happiness, and season_under_way must start non-zero, since
        // a row that clears it expects another sentence than the same row without the change.
        INFO info;
        info.club = club;
        info.is_player = 1;
        return info;
    }

    std::vector<PERSON *> first(size_t count) const
    {
        // count may be at most 5, the number of team-mates; a larger one would run past the end of
        // the vector. The result is a copy, so a record can keep it.
        return std::vector<PERSON *>(players.begin(), players.begin() + long(count));
    }

    // The names outlive the players, whom the database deletes.
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    MORALE_WORLD world;
    TEAM *team = nullptr;
    CLUB *club = nullptr;
    std::vector<ACTUAL_PLAYER *> actual;
    std::vector<PERSON *> players;
};

std::string status_of(const INFO &info)
{
    // Starts from a marker text, so a call that wrote nothing, or that merely appended, would
    // leave "(was)" in the result and fail the comparison.
    RAW_STRING text("(was)");
    info.write_status_text(text);
    return text.get_text();
}

// Copies the program's own array into a vector of strings, which a test can compare whole. Empty
// entries are kept, because an empty line is part of the expected answer.
TEXTS as_texts(const ARRAY<RAW_STRING, int32_t> &list)
{
    TEXTS texts;
    for (int32_t i = 0; i < list.get_count(); ++i)
        texts.push_back(list.get(i).get_text());
    return texts;
}

// The texts, checked against the count answered.
TEXTS concerns_of(const INFO &info)
{
    ARRAY<RAW_STRING, int32_t> list;
    // The count answered must equal the length of the list with its empty lines: three concerns
    // without words still count as 3.
    const int32_t count = info.list_concerns(list);
    EXPECT_EQ(count, list.get_count());
    return as_texts(list);
}

// The masks are passed in here, whereas concerns_of takes them from the record. The record
// supplies the circumstances that choose the wording.
TEXTS possible_concerns_of(const INFO &info, uint32_t low, uint32_t high)
{
    ARRAY<RAW_STRING, int32_t> list;
    const int32_t count = info.list_possible_concerns(low, high, list);
    EXPECT_EQ(count, list.get_count());
    return as_texts(list);
}

// n runs from 0 to 31, as each mask is 32 bits wide, and the unsigned literal keeps bit(31) well
// defined. Concerns beyond that go in the high mask, counted from 0 again.
constexpr uint32_t bit(int32_t n)
{
    return 1u << n;
}

struct STATUS_CASE
{
    const char *name;
    std::function<void(INFO &)> set;
    const char *text;
};

// Checks which rule wins as well as what it says, so rows often set flags for two rules at once. A
// player without a club who is also retiring and has a reason is looking for a new club, and one
// who is leaving but considering an offer gets the offer's sentence.
TEST(HappinessTexts, TheStatusSentenceByItsRules)
{
    TEXTS_FIXTURE f;
    // Helpers for the recurring mixes.
    auto rebel = [](INFO &p) { p.ambitious = p.unprofessional = 1; };
    // The mix that lets a player speak of the club's success. It depends on under_achievement
    // being above 2: the row that lowers it from 3 to 2 falls back to the plain "Is happy playing
    // for the club". Rows must call this first and then change single fields, or it would
    // overwrite them.
    auto successful = [](INFO &p) {
        p.status = 1;
        p.happiness = 50;
        p.under_achievement = 3;
        p.loyal = 1;
    };
    // The numbers sit on the edges of the rules. Happiness is tried at 76 and 75, 0 and -1, -49
    // and -50: a non-player is happy at 75, unhappy at -1 and very unhappy at -50. For a listed
    // player under low pressure, reputation 2499 brings the sentence about a career that is over
    // and 2500 does not. uint8_t(-5) is the byte 251, which the record must take as -5, a club
    // short of what was expected.
    const STATUS_CASE cases[] = {
        {"no club, retiring", [](INFO &p) { p.club = nullptr; p.retiring = 1; p.reasons_low = bit(3); },
         "Is looking for a new club"},
        {"considering an offer", [](INFO &p) { p.considering_offer = 1; p.leaving = 1; },
         "Currently considering a new contract offer"},
        {"successful, new arrival", [&](INFO &p) { successful(p); p.new_arrival = 1; },
         "Is pleased to have joined a successful club"},
        {"successful, in form", [&](INFO &p) { successful(p); p.form_figure = 41; p.appearances = 2; },
         "Enjoys the team's style of play"},
        {"successful, season not under way",
         [&](INFO &p) { successful(p); p.form_figure = 41; p.appearances = 2; p.season_under_way = 0; },
         "Is proud of the club's league position"},
        {"successful, no appearances", [&](INFO &p) { successful(p); p.long_serving = p.settled = 1; },
         "Is happy to see the club performing well in the league"},
        {"successful, settled", [&](INFO &p) { successful(p); p.settled = 1; }, "Is pleased to be at a successful club"},
        {"club only as expected", [&](INFO &p) { successful(p); p.under_achievement = 2; },
         "Is happy playing for the club"},
        {"leaving without reasons", [](INFO &p) { p.leaving = 1; }, "Looking forward to leaving the club"},
        {"leaving, loyal long server with reasons",
         [](INFO &p) { p.leaving = p.loyal = p.long_serving = 1; p.reasons_high = bit(20); },
         "Resigned to leaving the club"},
        {"leaving with reasons", [](INFO &p) { p.leaving = p.loyal = 1; p.reasons_low = bit(3); },
         "Looking to the future"},
        {"listed new arrival", [](INFO &p) { p.listed = p.new_arrival = 1; },
         "Feels he was brought to the club under false pretences"},
        {"listed new arrival, felt wronged",
         [](INFO &p) { p.listed = p.new_arrival = 1; p.reasons_low = bit(9); },
         "Expecting to leave the club in the near future"},
        {"listed, low pressure, small name", [](INFO &p) { p.listed = p.low_pressure = 1; p.national_reputation = 2499; },
         "Believes his ambition for a professional career is over"},
        {"listed, hot-headed young loyal long server",
         [](INFO &p) { p.listed = p.long_serving = p.young = p.loyal = p.hot_headed = 1; },
         "Is angry that his mentor has abandoned him"},
        {"listed, loyal, young", [](INFO &p) { p.listed = p.loyal = p.young = 1; }, "Reluctant to leave the club"},
        {"listed", [](INFO &p) { p.listed = 1; p.national_reputation = 2500; p.low_pressure = 1; },
         "Doesn't want to leave the club"},
        {"on loan, young professional",
         [](INFO &p) { p.status_bit_2 = p.young = p.professional = 1; p.status = 5; p.national_reputation = 4249; },
         "Looking forward to gaining first team experience by going on loan"},
        {"on loan, young ambitious", [](INFO &p) { p.status_bit_2 = p.young = p.ambitious = 1; },
         "Not sure what he will gain by going on loan"},
        {"on loan, young, replaced", [](INFO &p) { p.status_bit_2 = p.young = 1; p.reasons_high = bit(2); },
         "Thinks he is being loaned out in order to ensure he leaves the club"},
        {"on loan, older, out of the team", [](INFO &p) { p.status_bit_2 = 1; p.reasons_low = bit(4); },
         "Feels he is to good to be loaned out"},
        {"on loan, older", [](INFO &p) { p.status_bit_2 = 1; }, "Unknown"},
        {"new arrival for the manager", [](INFO &p) { p.ambitious = p.loyal = p.new_arrival = p.low_pressure = 1; },
         "Hoping to impress his new manager"},
        {"new arrival, no manager",
         [](INFO &p) { p.ambitious = p.loyal = p.new_arrival = p.no_manager = 1; p.status = 5; },
         "Happy to stay at the club"},
        {"retiring loyal long server", [](INFO &p) { p.loyal = p.long_serving = p.retiring = 1; },
         "Would like to remain at the club after his playing career is over"},
        {"club falling short, determined",
         [](INFO &p) { p.status = 1; p.happiness = 26; p.under_achievement = uint8_t(-5); p.determined = 1; },
         "Will strive to help the club improve it's league position"},
        {"club falling short, disloyal below 76",
         [](INFO &p) { p.status = 1; p.happiness = 75; p.under_achievement = uint8_t(-5); p.disloyal = 1; },
         "Is happy playing for the club"},
        {"club falling short", [](INFO &p) { p.status = 3; p.happiness = 76; p.under_achievement = uint8_t(-5); p.disloyal = 1; },
         "Feels the team has more potential than it is showing"},
        {"non-player at 76", [](INFO &p) { p.is_player = 0; p.happiness = 76; }, "Happy with his role at the club"},
        {"76, leaving wanted with reasons", [](INFO &p) { p.status_bit_8 = 1; p.reasons_low = bit(3); },
         "Considering leaving the club"},
        {"76, ambitious rebel", [&](INFO &p) { rebel(p); }, "Happy with conditions at the club currently"},
        {"76, out of the team, club falling short",
         [](INFO &p) { p.reasons_low = bit(2); p.unprofessional = 1; p.under_achievement = uint8_t(-5); p.status = 5; },
         "Believes the club's poor position is partly due to his absence"},
        {"76, young", [](INFO &p) { p.young = 1; p.status = 5; }, "Enthusiastic about his future at the club"},
        {"76, reasons, not loyal", [](INFO &p) { p.status = 5; p.reasons_low = bit(3); }, "Happy to remain at the club"},
        {"75, non-player", [](INFO &p) { p.is_player = 0; p.happiness = 75; }, "Happy with his role at the club"},
        {"0, leaving wanted with reasons", [](INFO &p) { p.happiness = 0; p.status_bit_8 = 1; p.reasons_high = bit(1); },
         "Looking to leave the club"},
        {"40, out of the team, disloyal", [](INFO &p) { p.happiness = 40; p.reasons_low = bit(4); p.disloyal = 1; },
         "Prepared to remain at the club"},
        {"40, young squad player", [](INFO &p) { p.happiness = 40; p.status = 5; p.young = 1; },
         "Optimistic about his future at the club"},
        {"40, injured", [](INFO &p) { p.happiness = 40; p.long_injury = 1; }, "Is happy being at the club"},
        {"40, wants a bigger club", [](INFO &p) { p.happiness = 40; p.reasons_low = bit(0); },
         "Considering leaving the club"},
        {"-50, non-player", [](INFO &p) { p.is_player = 0; p.happiness = -50; }, "Very unhappy in his role at the club"},
        {"-50, ambitious rebel", [&](INFO &p) { rebel(p); p.happiness = -50; },
         "Has instructed his agent to look for a more suitable club to join"},
        {"-50, leaving wanted", [](INFO &p) { p.happiness = -50; p.status_bit_8 = 1; },
         "Looking forward to leaving the club"},
        {"-50, leaving wanted, professional", [](INFO &p) { p.happiness = -50; p.status_bit_8 = p.professional = 1; },
         "Hoping to leave the club in the near future"},
        {"-50, reasons", [](INFO &p) { p.happiness = -50; p.reasons_low = bit(3); }, "Wants to leave the club"},
        {"-50, young worrier",
         [](INFO &p) { p.happiness = -50; p.young = p.low_pressure = 1; p.status = 6; p.national_reputation = 4249; },
         "Concerned about his future at the club"},
        {"-50", [](INFO &p) { p.happiness = -500; }, "Unknown"},
        {"-1, non-player", [](INFO &p) { p.is_player = 0; p.happiness = -1; }, "Unhappy with his role at the club"},
        {"-49, loyal rebel", [&](INFO &p) { rebel(p); p.loyal = 1; p.happiness = -49; }, "Thinking of moving clubs"},
        {"-1, young worrier", [](INFO &p) { p.happiness = -1; p.young = p.low_pressure = 1; },
         "Feels insecure"},
        {"-1, leaving wanted, loyal, reasons",
         [](INFO &p) { p.happiness = -1; p.status_bit_8 = p.loyal = 1; p.reasons_low = bit(3); },
         "Resigned to leaving the club"},
        {"-1, leaving wanted", [](INFO &p) { p.happiness = -1; p.status_bit_8 = 1; }, "Looking forward to leaving the club"},
        {"-1", [](INFO &p) { p.happiness = -1; }, "Unsettled"},
    };
    for (const STATUS_CASE &c : cases) {
        // Each case starts from a new record, so no flag set by one row can decide the next.
        INFO info = f.record();
        c.set(info);
        EXPECT_EQ(status_of(info), c.text) << c.name;
    }
}

struct CONCERN_CASE
{
    const char *name;
    uint32_t low;
    uint32_t high;
    std::function<void(INFO &)> set;
    TEXTS texts;
};

void check_concerns(const TEXTS_FIXTURE &f, const std::vector<CONCERN_CASE> &cases)
{
    for (const CONCERN_CASE &c : cases) {
        INFO info = f.record();
        info.reasons_low = c.low;
        info.reasons_high = c.high;
        // Runs after the club and the masks are in place, so a row can overrule them; the rows
        // without a club nation clear the club this way.
        c.set(info);
        EXPECT_EQ(concerns_of(info), c.texts) << c.name;
    }
}

// The low mask is read from its lowest bit up, then the high one: low bits 3 and 31 with high bit
// 1 give the manager, the player and the rumours, in that order. The rows after that keep to one
// or two bits and vary the circumstances that choose among several sentences for the same bit.
TEST(HappinessTexts, OneSentencePerConcernInBitOrder)
{
    TEXTS_FIXTURE f;
    auto none = [](INFO &) {};
    // Bit 4 is the concern of a player out of the team. With two appearances, loyalty and
    // happiness of 0 it turns into being glad to be back. The rows then spoil one thing at a time:
    // happiness -1 makes him hope to stay in the plans, bit 20 beside it makes him hope to retain
    // his place, and a transfer listing makes him look elsewhere.
    auto back_in_the_team = [](INFO &p) {
        p.loyal = 1;
        p.happiness = 0;
        p.appearances = 2;
    };
    // Neighbouring rows show what takes precedence. For high bit 17 a settled manager outranks one
    // from below the club's level; with neither, the player waits, unless he is disloyal, of
    // status 1, and the club lies ninth where fourth was predicted. viewer_is_his_manager turns
    // the sentence to the second person: "Dislikes the club's manager" becomes "Dislikes you".
    // Reputation 3751 against the team's 3750 makes a big name, 3249 against 5000 a small one.
    check_concerns(f, {
        {"no concerns", 0, 0, none, {}},
        // Bits without words, the text of a retiring player's contract included, still
        // keep their line.
        {"empty lines", bit(1), bit(20) | bit(31), [](INFO &p) { p.retiring = 1; }, {"", "", ""}},
        {"low before high", bit(3) | bit(31), bit(1),
         none,
         {"Unhappy with his manager", "Irritated by player",
          "Worried by rumours that the club is signing a replacement for him"}},
        {"a settled manager", 0, bit(17), [](INFO &p) { p.manager_settled = 1; p.manager_below_club = 1; },
         {"Has lost confidence in his manager's ability"}},
        {"a new manager from below", 0, bit(17), [](INFO &p) { p.manager_below_club = 1; },
         {"Worried by his manager's lack of experience at this level"}},
        {"a new manager", 0, bit(17), none, {"Waiting to see how the club's new manager changes things"}},
        {"a new manager, club doing worse",
         0, bit(17), [](INFO &p) { p.disloyal = 1; p.status = 1; p.predicted_position = 4; p.current_position = 9; },
         {"Not convinced the club's new manager can turn the club around"}},
        {"back in the team", bit(4), 0, back_in_the_team, {"Is glad to be back in the team"}},
        {"back in the team, unhappy", bit(4), 0, [&](INFO &p) { back_in_the_team(p); p.happiness = -1; },
         {"Hopes to stay in the managers plans"}},
        {"back in the team, unhappy, to his manager", bit(4), 0,
         [&](INFO &p) { back_in_the_team(p); p.happiness = -1; p.viewer_is_his_manager = 1; },
         {"Hopes to stay in your plans"}},
        {"back in the team among other concerns", bit(4) | bit(20), 0, back_in_the_team,
         {"Hopes to retain his place in the team", "Jaded"}},
        {"back in the team, listed", bit(4), 0, [&](INFO &p) { back_in_the_team(p); p.listed = 1; },
         {"May look elsewhere if he doesn't get first team football soon"}},
        {"out of the team, young", bit(4), 0, [](INFO &p) { p.young = 1; }, {"Worried about his future at the club"}},
        {"out of the team, before the season", bit(4), 0, [](INFO &p) { p.season_under_way = 0; },
         {"Wants to play first team football next season"}},
        {"contract while leaving, loyal professional", bit(1), 0,
         [](INFO &p) { p.leaving = p.loyal = p.professional = 1; }, {"Sad to be leaving the club"}},
        {"contract ending, low pressure", bit(1), 0, [](INFO &p) { p.contract_ending = p.low_pressure = 1; },
         {"Desperate to negotiate a new contract"}},
        {"first contract due, leaving", bit(1), 0, [](INFO &p) { p.first_contract_due = p.leaving = 1; },
         {"Wants to sign professional contract"}},
        {"a big name out of the team, shocked", bit(2), 0,
         [](INFO &p) { p.national_reputation = 3751; p.team_reputation = 3750; p.ambitious = 1; },
         {"Is shocked that his manager doesn't treat him as a first team regular"}},
        {"a small name out of the team", bit(2), 0,
         [](INFO &p) { p.national_reputation = 3249; p.team_reputation = 5000; },
         {"Feels he may have to move clubs to get regular first team football"}},
        {"a hot-headed dislike, the manager under pressure", bit(13), 0,
         [](INFO &p) { p.hot_headed = p.manager_under_pressure = p.manager_weak_at_selection = 1; },
         {"Thinks the club's manager's team selection is poor"}},
        {"a dislike of his manager", bit(13), 0, [](INFO &p) { p.hot_headed = p.manager_weak_at_tactics = 1; },
         {"Dislikes the club's manager"}},
        {"a dislike of his manager, to him", bit(13), 0, [](INFO &p) { p.viewer_is_his_manager = 1; },
         {"Dislikes you"}},
        {"treatment of a team-mate, to him", bit(10), 0, [](INFO &p) { p.hot_headed = p.viewer_is_his_manager = 1; },
         {"Angry at the your treatment of team-mate"}},
        {"the league position, calm", bit(30), 0, [](INFO &p) { p.calm = 1; },
         {"Thinks the club is underachieving and doesn't believe his manager can turn this around"}},
        {"the league position, losing", bit(30), 0, [](INFO &p) { p.losing_run = 3; p.loyal = 1; },
         {"Is ashamed of the team's recent dismal league form"}},
        {"finances, with a wish to leave", bit(23), bit(14), none,
         {"Wants to join a club that has a more secure financial position",
          "Unhappy at the club's refusal to let him move to another club immediately"}},
        {"refusals", 0, bit(9) | bit(16), none,
         {"Unhappy at the club's refusal to offer him an improved contract",
          "Unhappy at the club's refusal to offer him first team football immediately"}},
    });
}

// Up to three people are named, with "and" before the last. From four on the total comes first and
// three names follow it: four rivals read "4 rival players including Ulla, Brin and Odo".
TEST(HappinessTexts, GrievancesNameTheTeamMates)
{
    TEXTS_FIXTURE f;
    const std::vector<PERSON *> four = f.first(4);
    // A null entry stands for a person who cannot be named. It is skipped without leaving a stray
    // comma, so three entries with one gap read as two people, "Ulla and Odo".
    const std::vector<PERSON *> gap = {f.players[0], nullptr, f.players[2]};
    // An empty list has its own outcome for each bit: rivals and stars have a sentence without
    // names, disliked team-mates give an empty line. The stars' wording also depends on the
    // league: predicted third and now fifth, a loyal player hopes the sale sets no trend, and with
    // nobody to name that case gives an empty line. The lambdas capture by reference, which works
    // because check_concerns runs them before it returns.
    check_concerns(f, {
        {"one rival", 0, bit(0), [&](INFO &p) { p.rivals_signed = f.first(1); },
         {"Is disappointed at the signing of Ulla"}},
        {"three rivals", 0, bit(0), [&](INFO &p) { p.rivals_signed = f.first(3); },
         {"Is disappointed at the signing of Ulla, Brin and Odo"}},
        {"four rivals", 0, bit(0), [&](INFO &p) { p.rivals_signed = four; p.low_pressure = 1; },
         {"Is upset at the signing of 4 rival players including Ulla, Brin and Odo"}},
        {"no rivals listed", 0, bit(0), [](INFO &) {}, {"Feels the manager may be considering replacing him"}},
        {"two disliked", bit(11), 0, [&](INFO &p) { p.disliked_team_mates = f.first(2); },
         {"Dislikes Ulla and Brin"}},
        {"five disliked", bit(11), 0, [&](INFO &p) { p.disliked_team_mates = f.first(5); },
         {"Dislikes 5 of your players including Ulla, Brin and Odo"}},
        {"a gap is never named", bit(11), 0, [&](INFO &p) { p.disliked_team_mates = gap; },
         {"Dislikes Ulla and Odo"}},
        {"no one disliked", bit(11), 0, [](INFO &) {}, {""}},
        {"stars sold", 0, bit(5), [&](INFO &p) { p.stars_sold = four; },
         {"Unhappy at the sale of 4 star players including Ulla, Brin and Odo"}},
        {"no star listed", 0, bit(5), [](INFO &) {}, {"Unhappy at the sale of the club's star player"}},
        {"stars sold, club falling, loyal", 0, bit(5),
         [&](INFO &p) { p.stars_sold = f.first(1); p.loyal = 1; p.predicted_position = 3; p.current_position = 5; },
         {"Hopes the sale of Ulla will not set a trend for the future"}},
        {"no star listed, club falling, loyal", 0, bit(5),
         [](INFO &p) { p.loyal = 1; p.predicted_position = 3; p.current_position = 5; }, {""}},
        {"youngsters sold", 0, bit(6), [&](INFO &p) { p.youngsters_sold = f.first(2); },
         {"Is disappointed at the sale of Ulla and Brin"}},
    });
}

// The sentences about life abroad and about referees take the nation from the record's club, so
// clearing the club tests the fallback: "abroad" instead of Ostland, or no place at all. The
// Ostish lifestyle then gives way to the sentence about a mistaken move. The homesick veteran
// names his own nationality instead, set here to the same nation.
TEST(HappinessTexts, TheNationFillsInOrFallsBack)
{
    TEXTS_FIXTURE f;
    check_concerns(f, {
        {"hot-headed abroad", bit(5), 0, [](INFO &p) { p.hot_headed = 1; },
         {"Feels he may have made a mistake in moving to Ostland"}},
        {"abroad", bit(5), 0, [](INFO &) {}, {"Finding it hard to adjust to the Ostish lifestyle"}},
        {"abroad, no club nation", bit(5), 0, [](INFO &p) { p.club = nullptr; },
         {"Feels he may have made a mistake in moving abroad"}},
        {"referees", bit(25), 0, [](INFO &) {}, {"Feels that referees in Ostland are victimising him"}},
        {"referees, no club nation", bit(25), 0, [](INFO &p) { p.club = nullptr; },
         {"Feels that referees are victimising him"}},
        {"homesick veteran", bit(17), 0, [&](INFO &p) { p.old = 1; p.nationality = f.world.nation; },
         {"Wants to end career in Ostland"}},
        {"homesick veteran, no nationality", bit(17), 0, [](INFO &p) { p.old = 1; }, {"Is homesick "}},
    });
}

// The bits mean the same concerns as before but get softer words: bit 5 reads "Having some
// difficulties adjusting" here and "Finding it hard to adjust" once it is a real concern. Lines
// follow the bits, not the way a mask is written: bits 24 and 16 give the empty line of 16 first.
TEST(HappinessTexts, TheMilderWordsForConcernsHeMayDevelop)
{
    TEXTS_FIXTURE f;
    const struct
    {
        const char *name;
        // low and high go to the call and not into the record, unlike the fields of the same name
        // in CONCERN_CASE.
        uint32_t low;
        uint32_t high;
        std::function<void(INFO &)> set;
        TEXTS texts;
    } cases[] = {
        {"nothing predicted", 0, 0, [](INFO &) {}, {}},
        {"a professional's move", bit(0), 0, [](INFO &p) { p.professional = 1; }, {"Feels it may be time to move on"}},
        {"a retiring player's contract", bit(1), 0, [](INFO &p) { p.retiring = 1; p.first_contract_due = 1; }, {""}},
        {"a contract while leaving", bit(1), 0, [](INFO &p) { p.leaving = 1; }, {"Would like a new contract"}},
        // The harmony of the club and a manager's dislike have no milder words.
        {"bits without a predicted text", bit(3) | bit(29), bit(0), [](INFO &) {}, {"", "", ""}},
        {"no manager", bit(4), 0, [](INFO &p) { p.no_manager = 1; },
         {"Hopes the club's next manager will put him back in the side"}},
        // Nobody is glad to be back before he is.
        {"back in the team", bit(4), 0, [](INFO &p) { p.loyal = 1; p.happiness = 0; p.appearances = 2; },
         {"Hopes to stay in the managers plans"}},
        {"a big name out of the team, to his manager", bit(2), 0,
         [](INFO &p) { p.national_reputation = 6000; p.hot_headed = p.viewer_is_his_manager = 1; },
         {"Is concerned that you don't consider him to be a first team regular"}},
        {"abroad, long serving", bit(5), 0, [](INFO &p) { p.long_serving = 1; }, {"Feeling it maybe time to move on"}},
        {"abroad", bit(5), 0, [](INFO &) {}, {"Having some difficulties adjusting to the Ostish lifestyle"}},
        {"homesick", bit(17), 0, [](INFO &) {}, {"Is starting to feel homesick"}},
        {"valuation, wanting to leave", bit(24) | bit(16), 0, [](INFO &p) { p.professional = 1; },
         {"", "Feels the club may have placed an unrealistic value of him"}},
        {"valuation, young", bit(24), 0, [](INFO &p) { p.young = 1; }, {""}},
        {"the league position, calm", bit(30), 0, [](INFO &p) { p.calm = 1; p.viewer_is_his_manager = 1; },
         {"Thinks the club may be underachieving"}},
        {"a new challenge while leaving", bit(8), 0, [](INFO &p) { p.leaving = 1; }, {""}},
        {"settling, withdrawal", 0, bit(8) | bit(19), [](INFO &p) { p.viewer_is_his_manager = 1; },
         {"Hasn't settled as well as he would like in the area",
          "Is concerned at your withdrawal of him from his international squad"}},
    };
    for (const auto &c : cases) {
        INFO info = f.record();
        // His own concerns are not the ones listed.
        info.reasons_low = bit(20) | bit(21);
        c.set(info);
        // Bits 20 and 21, held by the record itself, would show up as extra lines if the call
        // mixed the record's concerns with the masks passed in.
        EXPECT_EQ(possible_concerns_of(info, c.low, c.high), c.texts) << c.name;
    }
}

// Goes the whole way from a contract and relationships through fill, write and read. It compares
// words and not fields, so the layout of the stream may change as long as the panel says the same.
TEST(HappinessTexts, ARecordSentAndReadGivesTheSameWords)
{
    TEXTS_FIXTURE f;
    ACTUAL_PLAYER *player = f.actual[0];
    // happiness_reasons holds both masks in 64 bits, the high one in the upper half. The cast
    // comes before the shift because shifting a 32-bit value by 32 is undefined. Five bits are
    // set, so the sentences come out as low 4, 11 and 25, then high 0 and 5.
    player->get_contract_with(f.team)->happiness_reasons = uint64_t(bit(0) | bit(5)) << 32 | bit(4) | bit(11) | bit(25);
    // Links of kind 16 give the disliked team-mates and the one of kind 22 the signed rival. The
    // second number is an index into players: the four disliked are Brin, Odo, Rask and Tiv, of
    // whom the sentence names three, and the rival is Odo.
    const struct { uint8_t kind; int32_t other; } links[] = {{16, 1}, {16, 2}, {16, 3}, {16, 4}, {22, 2}};
    for (const auto &l : links) {
        RELATIONSHIP link;
        link.kind = l.kind;
        link.set_target(f.players[size_t(l.other)]);
        link.target_type = relationship_targets::person;
        ASSERT_TRUE(player->add_relationship(link));
    }
    INFO before;
    before.fill(player, nullptr);
    BYTE_STREAM out;
    ASSERT_TRUE(before.write(out));
    BYTE_STREAM in(1, out.bytes);
    INFO after;
    ASSERT_TRUE(after.read(in));

    EXPECT_EQ(status_of(after), status_of(before));
    const TEXTS concerns = concerns_of(before);
    // An ASSERT, since the lines below index into the list: entry 1 belongs to low bit 11 and
    // entry 3 to high bit 0.
    ASSERT_EQ(concerns.size(), 5u);
    EXPECT_EQ(concerns[1], "Dislikes 4 of your players including Brin, Odo and Rask");
    EXPECT_EQ(concerns[3], "Is disappointed at the signing of Odo");
    EXPECT_EQ(concerns_of(after), concerns);
    EXPECT_EQ(possible_concerns_of(after, bit(0) | bit(1) | bit(4), bit(19)),
              possible_concerns_of(before, bit(0) | bit(1) | bit(4), bit(19)));
}

TEST(HappinessTexts, AListThatDoesNotResolveIsReadEmpty)
{
    TEXTS_FIXTURE f;
    INFO info = f.record();
    info.reasons_low = bit(11);
    info.disliked_team_mates = f.first(2);
    BYTE_STREAM out;
    ASSERT_TRUE(info.write(out));
    // Each reference is an index and a kind byte; the list's second names no person. The
    // list is left empty, not cut to its first person.
    INFO empty = f.record();
    BYTE_STREAM none;
    ASSERT_TRUE(empty.write(none));
    // Finds the list without knowing the record's layout: the two records differ in it, so the
    // first byte that differs is taken as its count, 0 against 2. They differ in bit 11 of the
    // reasons as well, whose byte would read 8, so the assertion on the value 2 confirms that the
    // place is right.
    const size_t count_at =
        size_t(std::mismatch(none.bytes.begin(), none.bytes.end(), out.bytes.begin()).first - none.bytes.begin());
    ASSERT_EQ(out.bytes[count_at], 2);
    std::vector<uint8_t> bad = out.bytes;
    const int32_t nobody = 9999;
    // Steps over the count byte and the first reference, 4 bytes of index and 1 of kind, to
    // overwrite the second person's index. The count and the first reference stay intact, so the
    // failure comes from the unknown index alone. memcpy is used because the position need not be
    // aligned for an int32_t.
    std::memcpy(&bad[count_at + 1 + 5], &nobody, sizeof(nobody));
    BYTE_STREAM in(1, bad);
    INFO read;
    // Cleared before and after, so that whatever the refused read reports stays within this test.
    clear_captured_reports();
    ASSERT_FALSE(read.read(in));
    EXPECT_TRUE(read.disliked_team_mates.empty());
    clear_captured_reports();
}

} // namespace

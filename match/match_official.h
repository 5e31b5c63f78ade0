// The match officials: the referee and the two linesmen, figures without a database
// person or a side.
#pragma once

#include "match/match_person.h"

class MATCH_PLAYER;

class MATCH_OFFICIAL : public MATCH_PERSON
{
public:
    // Binds the official to the match and the person (none for every official of a match
    // set up from a fixture), without a side.
    void setup(MATCH *new_match, PERSON *new_person);

protected:
    // Where his plot has him now.
    void bring_up_to_date();
};

// What the referee makes of a foul: the card he shows and the kind of offence.
namespace card_codes {
constexpr int32_t none = 0;
constexpr int32_t word = 1;
constexpr int32_t booking = 2;
constexpr int32_t sending_off = 3;
// For denying an obvious goal-scoring opportunity.
constexpr int32_t denied_chance = 4;
} // namespace card_codes

namespace foul_kinds {
constexpr int32_t none = 0;
constexpr int32_t handball = 2;
constexpr int32_t ordinary = 4;
constexpr int32_t threatening = 5;
constexpr int32_t professional = 9;
constexpr int32_t dangerous_play = 10;
constexpr int32_t violent_conduct = 11;
// A foul found in a challenge the player thought fair.
constexpr int32_t unseen_by_offender = 252;
} // namespace foul_kinds

// Why the referee took a player's misconduct up.
namespace misconduct_reasons {
constexpr uint8_t other = 0;
constexpr uint8_t kicking_ball_away = 1;
constexpr uint8_t dissent_or_diving = 5;
constexpr uint8_t foul_language = 8;
constexpr uint8_t laying_hands_on_referee = 12;
} // namespace misconduct_reasons

class MATCH_REFEREE : public MATCH_OFFICIAL
{
public:
    void setup(MATCH *new_match) { MATCH_OFFICIAL::setup(new_match, nullptr); }
    // Runs, at his sprint, to a viewing spot two thirds of the way from the players' centre
    // to the point of interest, kept behind the play and off the lines; while the ball is
    // out of play the point of interest is the restart's. The match asks it in play and at
    // a restart alike.
    void follow_play();
    // What really happened when the offender's action may be a foul against the victim
    // (or none): the action code he sees, the card and the kind of offence. With no_card
    // he may still find the foul but shows no card, unless the foul denied a chance. A
    // card for violent conduct goes on the match's violent-conduct list. Every draw comes
    // from the match's generator in a fixed order.
    int32_t judge_foul(MATCH_PLAYER *offender, MATCH_PLAYER *victim, int32_t action, int32_t &card,
                       int32_t &kind, bool no_card);
    // A word, a booking or a sending-off for a dive, dissent, foul language, kicking the
    // ball away or laying hands on an official, queued for the match to apply; or nothing.
    void judge_misconduct(MATCH_PLAYER *offender, int32_t code, bool no_card);
    // What an ordinary foul's severity must beat the booking draw by: a first trip (5) is
    // booked three times in ten, a shirt tug (4) twice and a push or an obstruction (3)
    // once. By more than 4 only one trip in ten was booked and nothing else, and a match
    // saw under one yellow card where a league sees three or four.
    static constexpr int32_t booking_margin = 2;

private:
    // The severity and kind of a foul by action code, or an answer at once (true).
    bool grade_foul(MATCH_PLAYER &offender, MATCH_PLAYER *victim, int32_t &action, int32_t b, bool dive,
                    int32_t leniency, int32_t &severity, int32_t &kind);
    int32_t choose_card(const MATCH_PLAYER &offender, int32_t action, int32_t severity, bool denied,
                        bool no_card, int32_t &kind);
    void list_violent_conduct(MATCH_PLAYER &offender, int32_t action, int32_t card, int32_t kind);
};

class MATCH_LINESMAN : public MATCH_OFFICIAL
{
public:
    void setup(MATCH *new_match) { MATCH_OFFICIAL::setup(new_match, nullptr); }
    // Keeps level with the offside line of his half along his touchline: a jog when
    // nearly there, a sprint facing the play when close, a flat sprint when far off.
    void follow_play();
};

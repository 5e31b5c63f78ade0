// Bookings, bans and appeals under the discipline rule sets of every rule group. It keeps
// no file: the bans and booking counts are the players', the rule sets the groups', and
// pending appeals are not kept over a save.
#pragma once

#include "competitions/discipline_appeal.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class ACTUAL_PLAYER;
class COMP;
class DISCIPLINE_RULES;
class FIXTURE;
class MATCH_PLAYER_STATS;
class MATCH_STATS;
class PERSON;
class PLAYER_BAN;
class RESULT;
class TEAM_BASE;

class DISCIPLINE
{
public:
    // The list is indexed by a signed byte.
    static constexpr int32_t max_rule_sets = 127;
    // A ban's length in matches is a signed byte; a season's counter of ban matches a byte.
    static constexpr int32_t max_ban_length = 127;
    static constexpr int32_t max_season_ban_matches = 255;

    DISCIPLINE() = default;
    ~DISCIPLINE();
    DISCIPLINE(const DISCIPLINE &) = delete;
    DISCIPLINE &operator=(const DISCIPLINE &) = delete;

    // New game: the list is emptied and collected again.
    void setup();
    // Every set of every rule group with sets, in the groups' order, each stamped with its
    // place in the list and its group. Bans and booking counts name sets by that place,
    // so the groups must come in the same order every time.
    void collect_rules();
    // The noon step: the appeals due are decided.
    void daily_step();

    // A played fixture, with its statistics from the match store; nothing is counted
    // when the store does not have them.
    void process_match(RESULT &result);
    // Home side, then away side: bans are served, then each player's cards are counted.
    void process_match(const RESULT &result, const MATCH_STATS &stats);

    // The set a side's match counts under: a friendly's from the side's nation's group,
    // any other's from the competition's group; none without one.
    DISCIPLINE_RULES *get_rules_for_fixture(const FIXTURE &fixture, const TEAM_BASE *team) const;
    // The ban step a count reaches under a threshold scheme; -1 before the first, and for
    // an unknown scheme. Scheme 10 goes by the fixture's date within its season.
    int16_t get_ban_step(uint8_t scheme, int16_t count, const FIXTURE *fixture);
    // The disciplinary points of a match's cards under booking kind 5 or 6; 0 otherwise.
    static uint8_t get_card_points(const MATCH_PLAYER_STATS &record, uint8_t booking_kind);
    // Whether adding to the count takes it to a new step: the length is then the sum of
    // the lengths of the steps crossed and the trigger the count at which the last began.
    bool check_ban_threshold(const DISCIPLINE_RULES &set, int16_t count, int16_t added,
                             const FIXTURE *fixture, int32_t &length, int16_t &trigger);
    // The team's players serve one match of the first ban covering the fixture. Only a
    // club's first team serves, and never in a friendly or a national-team match.
    void serve_bans(const FIXTURE &fixture, const TEAM_BASE *team);
    // One player's bookings and sendings-off in the match.
    void process_player_cards(ACTUAL_PLAYER &player, TEAM_BASE *team, const MATCH_PLAYER_STATS &record,
                              const RESULT &fixture, const DISCIPLINE_RULES &set);
    // The scope a new ban takes from the set's scope kind and the match's competition.
    void set_ban_scope(PLAYER_BAN &ban, const DISCIPLINE_RULES &set, const COMP *comp) const;
    // Whether the ban covers the competition on the date: from its start date on, under a
    // rule set of the list, and within its scope.
    bool ban_applies(const PLAYER_BAN &ban, const COMP *comp, const QV_SHORT_DATE &date) const;

    // Lodges a human manager's appeal and fixes its outcome; true when it will succeed.
    bool appeal_ban(PERSON *player, PLAYER_BAN *ban);
    // Decides every pending appeal dated on or before the date.
    void process_pending_appeals(const QV_SHORT_DATE *date);
    // Lifts or shortens the ban as the appeal decided.
    void process_successfully_appealed_ban(PERSON *player, PLAYER_BAN *ban, const BAN_APPEAL *appeal);
    // A retiring player's pending appeals go.
    void process_retirement(const PERSON *player);

    const ARRAY<DISCIPLINE_RULES *, int8_t> &get_rules() const { return rules; }
    const ARRAY<BAN_APPEAL *, int16_t> &get_pending_appeals() const { return pending_appeals; }

private:
    void process_bookings(ACTUAL_PLAYER &player, TEAM_BASE *team, const MATCH_PLAYER_STATS &record,
                          const RESULT &fixture, const DISCIPLINE_RULES &set);
    void process_dismissals(ACTUAL_PLAYER &player, TEAM_BASE *team, const MATCH_PLAYER_STATS &record,
                            const RESULT &fixture, const DISCIPLINE_RULES &set);
    void issue_accumulated_ban(ACTUAL_PLAYER &player, TEAM_BASE *team, int32_t length, uint8_t reason,
                               int16_t trigger, const RESULT &fixture, const DISCIPLINE_RULES &set);
    // Scheme 10's cut-offs for the season year.
    void compute_cut_offs(uint16_t season_year);

    // The rule groups own the sets.
    STEP_ARRAY<DISCIPLINE_RULES *, int8_t, 10> rules;
    DEL_STEP_ARRAY<BAN_APPEAL *, int16_t, 10> pending_appeals;
    uint16_t cut_off_year = 0;
    QV_SHORT_DATE first_cut_off;
    QV_SHORT_DATE second_cut_off;
};

// The current game's discipline manager, or none.
DISCIPLINE *get_discipline();

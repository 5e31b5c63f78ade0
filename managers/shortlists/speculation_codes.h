// The story codes of the press's transfer speculation, chosen from the facts the
// shortlists gather about the person, his club and the interested team. The codes are the
// text variants of the speculation news; 0 is no story.
#pragma once

#include <cstdint>

class CONTRACT;
class MORALE_MANAGER;
class NATION;
class PERSON;
class RANDOM;
class TEAM;
class TEAM_BASE;

// The interested club's angle on a person it wants.
struct SPECULATION_FACTS
{
    // A player's story, or a staff member's.
    bool as_player = true;
    // The job sought is a manager's, and he is a manager.
    bool manager_job = false;
    bool has_team = true;
    // His club's board.
    bool board_confident = false;
    bool board_unhappy = false;
    // The interested club: a chairman, a manager, run by a human, its board unhappy, its
    // manager's days there, no league record, a continental place, before its season,
    // short of money, its available funds (0 without finances), its division active
    // below the top level.
    bool interested_chairman = false;
    bool interested_manager = false;
    bool interested_human = false;
    bool interested_board_unhappy = false;
    int32_t interested_manager_days = 0;
    bool interested_league_record = false;
    bool interested_continental = false;
    bool interested_before_season = false;
    bool interested_short = false;
    int32_t interested_funds = 0;
    bool interested_lower_active_division = false;
    int32_t interested_reputation = 0;
    // The interested team waits for its season with a second competition above its
    // division.
    bool interested_preseason_higher = false;
    // His own team and club: its reputation, a manager, short of money, deep in debt, a
    // rival of the interested team in the same division.
    int32_t own_reputation = 0;
    bool own_manager = false;
    bool own_short = false;
    bool own_deep_in_debt = false;
    bool rivals = false;
    // His team plays higher up the interested team's nation's pyramid, both divisions
    // running.
    bool own_higher_division = false;
    // The stories a human's interest or a repeated look leaves out.
    bool extra = false;
    // The nations of the interested team, the person and his team; none is unknown.
    const NATION *interested_nation = nullptr;
    const NATION *person_nation = nullptr;
    const NATION *team_nation = nullptr;
    // The person.
    int32_t age = 0;
    int32_t caps = 0;
    int32_t national = 0;
    int32_t potential = 0;
    double sale_weight = 0.0;
    double form = 0.0;
    bool favours_club = false;
    // His contract: ends within 250 days, happiness, kind, listed.
    bool contract_ending = false;
    int32_t happiness = 0;
    bool loan_contract = false;
    bool trial_contract = false;
    bool listed = false;
    // The quoted fee.
    int32_t fee = 0;
    // The other interested teams (the best one's reputation), the veteran he would push
    // out, the interested club's lost target and its slot's status.
    bool best_team = false;
    int32_t best_reputation = 0;
    bool next_team = false;
    bool veteran = false;
    bool lost_target = false;
    uint8_t slot_status = 0;
};

// The player's own answer to the interest.
struct REACTION_FACTS
{
    // How well he would fit the interested club, with the reasons to join and to stay.
    double fit = 0.0;
    uint32_t join_reasons = 0;
    uint32_t stay_reasons = 0;
    int32_t happiness = 0;
    int32_t loyalty = 0;
    int32_t ambition = 0;
    int32_t professionalism = 0;
    int32_t temperament = 0;
    int32_t age = 0;
    int32_t national = 0;
    double form = 0.0;
    double sale_weight = 0.0;
    int32_t interested_reputation = 0;
    int32_t own_reputation = 0;
    bool favours_club = false;
    bool same_nation = false;
    bool best_team = false;
    int32_t best_reputation = 0;
    bool listed = false;
    bool own_short = false;
    // His contract's transfer status flags.
    uint8_t transfer_status = 0;
};

// The draws come from the generator, only when a rule asks for one.
uint8_t choose_speculation_code(const SPECULATION_FACTS &facts, RANDOM &random);
uint8_t choose_player_reaction_code(const REACTION_FACTS &facts, RANDOM &random);

// A player who likes the move to the interested team and is unhappy with his contract
// may look for a way out; a settled one is unsettled by the interest of a bigger club, a
// new challenge or the speculation itself, and the reason raised leaves its mark.
void react_to_liked_move(MORALE_MANAGER &morale, PERSON *person, CONTRACT *contract, TEAM *team, TEAM_BASE *own);

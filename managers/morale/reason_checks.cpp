// The reason checks: each looks after one reason of one player on his contract with a
// side, raising it when it arises and resolving it when it has gone. Until their rules
// are written each check leaves the contract as it is and answers false.
#include "managers/morale/morale_manager.h"

bool MORALE_MANAGER::check_bigger_club(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, double weight,
                                       bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_improved_contract(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                             int32_t &unused, bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_first_team_place(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                            double weight, bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_first_team_football(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                               double weight, bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_new_challenge(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, double weight,
                                         bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_settling_in_area(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                            bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_settling_in_country(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                               bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_homesick(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_club_finances(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                         bool raise_mode, bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_underachieving(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                          int32_t measure, bool raise_mode, bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_underachieving_follow_up(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                    int32_t measure, bool raise_mode)
{
    return false;
}

void MORALE_MANAGER::check_manager(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side) {}

bool MORALE_MANAGER::check_personal_reasons(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side)
{
    return false;
}

bool MORALE_MANAGER::check_transfer_speculation(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                bool raise_mode, bool test_mode)
{
    return false;
}

bool MORALE_MANAGER::check_manager_listening(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                             bool raise_mode)
{
    return false;
}

bool MORALE_MANAGER::check_dislikes_team_mate(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side)
{
    return false;
}

bool MORALE_MANAGER::check_dislikes_assistant_manager(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side)
{
    return false;
}

bool MORALE_MANAGER::check_dislikes_manager(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side)
{
    return false;
}

bool MORALE_MANAGER::check_bid_rejected(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                        TEAM_BASE *bidding_side, bool raise_mode)
{
    return false;
}

/*
 * Compares a human's two jobs with a team, and resets the human's session state, password, jobs
 * and name.
 */
#include "database/human_non_player.h"

bool HUMAN_NON_PLAYER::manages_team(const TEAM_BASE *team) const
{
    // An unset job is null, so without the first test a null team would match it.
    return team && (club_job == team || nation_job == team);
}

void HUMAN_NON_PLAYER::clear_for_reuse()
{
    client_number = absent_client;
    holiday = 0;
    ready = 0;
    confirmed = 0;
    resume = 0;
    in_game = 0;
    state_sent = 0;
    continue_state = 0;
    continue_argument = 0;
    continue_team = nullptr;
    news_pending = 0;
    news_needing_answer = 0;
    password.clear();
    club_job = nullptr;
    nation_job = nullptr;
    default_name.clear();
}

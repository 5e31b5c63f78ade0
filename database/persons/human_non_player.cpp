#include "database/human_non_player.h"

bool HUMAN_NON_PLAYER::manages_team(const TEAM_BASE *team) const
{
    return team && (get_club_team() == team || get_national_team() == team);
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
    set_club_team(nullptr);
    set_national_team(nullptr);
    default_name.clear();
}

bool HUMAN_NON_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                            int32_t index, bool host)
{
    if (!whole)
        return true;
    return ACTUAL_NON_PLAYER::load(stream, false, database, table_id, index, host) &&
           ACTUAL_PERSON::load(stream, false, database, table_id, index, host) &&
           NON_PLAYER::load(stream, false, database, table_id, index, host) &&
           PERSON::load(stream, false, database, table_id, index, host);
}

bool HUMAN_NON_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!whole)
        return true;
    return write_type_code(stream, whole, person_kinds::human_non_player) &&
           ACTUAL_NON_PLAYER::save(stream, false, host) && ACTUAL_PERSON::save(stream, false, host) &&
           NON_PLAYER::save(stream, false, host) && PERSON::save(stream, false, host);
}

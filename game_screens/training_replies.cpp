/*
 * Checks who may ask about a team, reads the column pairs of a request, writes the head of a data
 * reply and sends it. The order of writing in write_training_lists is the order
 * TRAINING_SCREEN::read_data reads in, so the two must change together. Nothing is kept between
 * calls.
 */
#include "game_screens/training_replies.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "kernel/process.h"
#include "managers/training/training_manager.h"

bool training_may_act_for(const HUMAN_NON_PLAYER &human, const TEAM_BASE *team)
{
    if (!team)
        return false;
    if (human.manages_team(team))
        return true;
    const TEAM_CONTAINER *club = team->get_club();
    // Testing club first matters when both sides have none: two null pointers would otherwise
    // compare equal and let the request through.
    return club && club == human.get_club();
}

bool read_training_columns(MESSAGE &message, TRAINING_COLUMNS &columns, int32_t most)
{
    // One pass more than most leaves room for the closing 0: with most 32, the 33rd code must be 0
    // or the request is refused.
    for (int32_t i = 0; i <= most; ++i) {
        uint32_t code = 0;
        if (!message.read_unsigned_long(code))
            return false;
        if (code == 0)
            return true;
        uint32_t kind = 0;
        if (i == most || !message.read_unsigned_long(kind))
            return false;
        columns.emplace_back(code, kind);
    }
    return false;
}

bool send_training_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    PROCESS *server = request.server ? request.server : get_game();
    if (!server)
        return false;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}

bool write_training_lists(MESSAGE &reply, const TRAINING_COLUMNS &columns, TRAINING_MANAGER &training,
                          HUMAN_NON_PLAYER &human)
{
    for (const auto &[code, kind] : columns)
        if (!reply.write_unsigned_long(code) || !reply.write_unsigned_long(kind))
            return false;
    if (!reply.write_unsigned_long(0))
        return false;
    const TRAINING_ACTIVITY_LIST &activities = training.get_activities();
    if (!reply.write_long(activities.get_count()))
        return false;
    // Sent last first because the reader inserts each record at the front: C, B, A arrives as A,
    // B, C.
    for (int32_t i = activities.get_count() - 1; i >= 0; --i)
        if (!activities.get(i)->pack(reply))
            return false;
    const TRAINING_SCHEDULE_LIST &schedules = training.get_schedules();
    if (!reply.write_short(schedules.get_count()))
        return false;
    for (int32_t i = schedules.get_count() - 1; i >= 0; --i)
        if (!schedules.get(i)->pack(reply))
            return false;
    // A manager without a list still sends an empty one, so the reader finds something to unpack.
    const TRAINING_COACH_LIST none;
    const TRAINING_COACH_LIST *coaches = training.get_human_coach_list(&human);
    return (coaches ? *coaches : none).pack(reply);
}

// What the game sides of the training screen and the training debug screen share: who may
// be asked about, the column pairs of a request, and the lists at the head of a data reply.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class HUMAN_NON_PLAYER;
class MESSAGE;
class TEAM_BASE;
class TRAINING_MANAGER;
struct SELECT_SCREEN_INFO;

// The column pairs a request names: a code and its kind or key.
using TRAINING_COLUMNS = std::vector<std::pair<uint32_t, uint32_t>>;

// His club's teams, or the national side he runs.
bool training_may_act_for(const HUMAN_NON_PLAYER &human, const TEAM_BASE *team);
// The pairs up to the closing 0, at most the given number; false for more, or a request
// cut short.
bool read_training_columns(MESSAGE &message, TRAINING_COLUMNS &columns, int32_t most);
// The reply goes to the window that asked.
bool send_training_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &request);
// The columns sent back with their closing 0, the activities and the schedules (each list
// last first) and his coach list (empty when he has no training record).
bool write_training_lists(MESSAGE &reply, const TRAINING_COLUMNS &columns, TRAINING_MANAGER &training,
                          HUMAN_NON_PLAYER &human);

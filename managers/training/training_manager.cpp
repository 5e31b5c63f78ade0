#include "managers/training/training_manager.h"

#include "database/persons/actual_persons.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "database/persons/training_info.h"
#include "foundation/error_reporter.h"

#include <algorithm>

namespace {

// Category 3, team work, is listed but never trained into attributes.
constexpr int32_t team_work = 3;
// Items 12 to 22 are kept relative to the player's ability, on a wider scale.
constexpr int32_t first_relative_item = 12;
constexpr int32_t last_relative_item = 22;
constexpr int32_t relative_step = 6;
constexpr int32_t relative_limit = 125;
constexpr int16_t course_complete = 15;

// The real player the training works on; none, with the warning, for anyone else. The
// position course warns in the same words.
ACTUAL_PLAYER *trained_player(PERSON *person)
{
    if (!person) {
        report_error(true, "TRAINING_MANAGER::get_modified_player_data() : invalid staff pointer", 0);
        return nullptr;
    }
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!person->is_player() || person->is_virtual() || !player) {
        report_error(true, "TRAINING_MANAGER::get_modified_player_data() : invalid player data", 0);
        return nullptr;
    }
    return player;
}

} // namespace

TRAINING_MANAGER::TRAINING_MANAGER() : PROCESS(process_ids::training_manager) {}

void TRAINING_MANAGER::get_modified_player_data(PERSON *person, const TRAINING_CATEGORIES &change)
{
    ACTUAL_PLAYER *player = trained_player(person);
    PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
    if (!data)
        return;
    PLAYER_TRAINING_INFO &training = player->get_training_info();
    for (int32_t j = 0; j < TRAINING_CATEGORIES::count; ++j) {
        const int32_t c = change.values[j];
        if (c == 0 || j == team_work)
            continue;
        const int32_t built_up = training.accumulated.values[j];
        const int32_t step = (c + built_up) / 2 - built_up / 2;
        for (const int8_t *item = training_category_items(j); step != 0 && *item; ++item) {
            const int32_t value = data->get_item(*item);
            if (*item >= first_relative_item && *item <= last_relative_item)
                data->set_item(*item, int8_t(std::clamp(value + relative_step * step, -relative_limit, relative_limit)));
            else
                data->set_item(*item, int8_t(std::clamp(value + step, 1, 20)));
        }
        training.accumulated.values[j] = int8_t(built_up + c);
    }
    training.last_change = change;
}

void TRAINING_MANAGER::apply_position_training(PERSON *person)
{
    ACTUAL_PLAYER *player = trained_player(person);
    PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
    if (!data)
        return;
    const PLAYER_TRAINING_INFO &training = player->get_training_info();
    if (training.position_progress < course_complete)
        return;
    using namespace position_flags;
    const uint16_t target = training.position_target.get_flags();
    // Only a course for a single position or a single side completes; a mixed set
    // changes nothing.
    for (int32_t item = 0; item < 7 && (target & positions); ++item) {
        if (target == uint16_t(1u << item))
            data->set_item(item, PLAYING_DATA::natural_rating);
    }
    if (target & sides) {
        if (target == left)
            data->set_item(playing_items::left_side, PLAYING_DATA::natural_rating);
        else if (target == centre)
            data->set_item(playing_items::central, PLAYING_DATA::natural_rating);
        else if (target == right)
            data->set_item(playing_items::right_side, PLAYING_DATA::natural_rating);
    }
}

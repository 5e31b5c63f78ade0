#include "tools/world_builder/world_training.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/training/training_schedule.h"

#include <cstdint>

namespace {

struct SESSION
{
    const char *type;
    const char *name;
    // Categories 0-8: Fitness, Ball control, Movement, team work, Set pieces, Shot
    // stopping, Tactics, Shooting, Reflexes.
    int8_t values[9];
};

const SESSION laps = {"team", "Laps", {4, 0, 0, 0, 0, 0, 0, 0, 0}};
const SESSION rondo = {"team", "Rondo", {1, 3, 1, 2, 0, 0, 0, 0, 0}};
const SESSION shape = {"team", "Shape", {0, 0, 2, 2, 0, 0, 3, 0, 0}};
const SESSION finishing = {"outfield", "Finishing", {0, 1, 1, 0, 1, 0, 0, 3, 0}};
const SESSION handling = {"goalkeeper", "Handling", {0, 0, 0, 0, 0, 4, 0, 0, 3}};
const SESSION rest = {"team", "None", {0, 0, 0, 0, 0, 0, 0, 0, 0}};

// A week of three sessions a day, days 1 to 7; the last day is a day of rest.
const SESSION *const general_week[7][3] = {
    {&laps, &rondo, &shape},   {&rondo, &finishing, &laps}, {&shape, &rondo, &finishing},
    {&laps, &shape, &rondo},   {&finishing, &rondo, &laps}, {&shape, &rest, &rest},
    {&rest, &rest, &rest},
};
// The two weeks a manager may set for his club himself: a hard-working one of running
// and shape, and a technical one on the ball.
const SESSION *const hard_work_week[7][3] = {
    {&laps, &shape, &laps},    {&laps, &rondo, &laps},   {&shape, &laps, &finishing},
    {&laps, &shape, &laps},    {&rondo, &laps, &shape},  {&laps, &rest, &rest},
    {&rest, &rest, &rest},
};
const SESSION *const technical_week[7][3] = {
    {&rondo, &finishing, &rondo}, {&rondo, &shape, &finishing}, {&finishing, &rondo, &laps},
    {&rondo, &finishing, &shape}, {&finishing, &rondo, &rondo}, {&shape, &rest, &rest},
    {&rest, &rest, &rest},
};
const SESSION *const goalkeeper_week[7][3] = {
    {&laps, &handling, &rondo}, {&handling, &handling, &laps}, {&shape, &handling, &rondo},
    {&laps, &handling, &rondo}, {&handling, &rondo, &laps},    {&handling, &rest, &rest},
    {&rest, &rest, &rest},
};

bool write_schedule(const FOLDER &training, const char *file, int32_t id, int32_t kind,
                    const SESSION *const (&week)[7][3], const char *name = nullptr)
{
    {
        FILE_STREAM existing;
        if (existing.open(training, FILE_NAME(file), FILE_TYPE(".tsc"), FILE_STREAM::read_text, 0, 0))
            return true;
    }
    TRAINING_SCHEDULE schedule(kind);
    schedule.id = id;
    if (name)
        schedule.display_name = RAW_STRING(name);
    for (int32_t day = 1; day <= 7; ++day)
        for (int32_t slot = 0; slot < 3; ++slot) {
            const SESSION &session = *week[day - 1][slot];
            auto *activity = new TRAINING_ACTIVITY(0);
            activity->type = RAW_STRING(session.type);
            activity->display_name = RAW_STRING(session.name);
            for (int32_t i = 0; i < 9; ++i)
                activity->categories.values[i] = session.values[i];
            schedule.set_activity(day, slot, activity);
        }
    FILE_STREAM out;
    if (!out.open_replacing(training, FILE_NAME(file), FILE_TYPE(".tsc"), FILE_STREAM::write_text, 0, 0))
        return false;
    const bool written = schedule.write_text(out);
    return out.close() && written;
}

} // namespace

bool write_training_schedules(const FOLDER &training)
{
    return write_schedule(training, "general", TRAINING_SCHEDULE::general_schedule, 1, general_week) &&
           write_schedule(training, "goalkeeping", 2, 2, goalkeeper_week) &&
           write_schedule(training, "hard_work", TRAINING_SCHEDULE::hard_work_schedule, 1, hard_work_week,
                          "Hard work") &&
           write_schedule(training, "technical", TRAINING_SCHEDULE::technical_schedule, 1, technical_week,
                          "Technical");
}

// The checks of a headless run that the clubs' manager jobs stay sound: after every day
// and at every save. Each failed check is kept as one line, "<check>: <what> on
// DD/MM/YYYY"; a fault that stays is kept once, with the day it was first seen. The run
// fails on any.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CLUB;
class DATABASE;

class JOB_WATCH
{
public:
    // The movement trace the manager-jobs process writes ("manager_movement.out" in the
    // program folder).
    explicit JOB_WATCH(std::string movement_trace);

    // Shown the game before every pass while a game is in progress: the first pass of a
    // day checks the world as the day before left it, with the new day's work done.
    void watch();
    // Every check, now.
    void check();

    const std::vector<std::string> &get_failures() const { return failures; }
    int32_t get_checks() const { return checks; }
    // Movement lines matched with their club's record and their news.
    int32_t get_movements() const { return movements; }

private:
    void check_records(const DATABASE &database);
    void check_managers(const DATABASE &database);
    void check_confidence(const DATABASE &database);
    void check_movements(const DATABASE &database);
    void check_movement(const DATABASE &database, const std::string &line);
    void check_humans(const DATABASE &database);
    void check_training(const DATABASE &database);
    void check_edits(const DATABASE &database);
    void note_seasons(const DATABASE &database);
    // The club's league has begun a new season since the check before.
    bool has_new_season(const CLUB *club) const;
    void fail(const char *check, const std::string &text);

    std::string movement_trace;
    // How far the trace was read; a trace begun afresh is read from its start.
    uint64_t trace_read = 0;
    QV_SHORT_DATE today;
    QV_SHORT_DATE last_day;
    bool seen_day = false;
    std::vector<std::string> failures;
    // The failures without their day, so that one that stays is kept once.
    std::vector<std::string> kept;
    int32_t checks = 0;
    int32_t movements = 0;
    // Each club's league (by unique id) and its season year at the check before, by the
    // club's index.
    std::map<int32_t, std::pair<int32_t, uint16_t>> seasons;
};

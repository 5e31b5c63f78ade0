// Process 34, the awards: the running data of every award in play, and the season's and
// calendar year's candidate lists that every competitive match feeds. Each new day it
// decides the awards that fall due; it keeps "award_man" in the saved game and the year
// history pair "award_year_hist" (with "award_team_hist", which no award writes) in
// the temporary folder.
#pragma once

#include "foundation/del_array.h"
#include "kernel/process.h"
#include "managers/awards/award_person_list.h"
#include "managers/awards/history_file_desc.h"

#include <cstdint>

class AWARD;
class AWARD_DATA;
class COMP;
class FOLDER;
class HISTORY_FILE_DESC;
class MATCH_STATS;
class PERSON;
class QV_SHORT_DATE;
class TEAM_CONTAINER;
class YEAR_AWARD_HISTORY;

class AWARD_MANAGER : public PROCESS
{
public:
    AWARD_MANAGER();
    ~AWARD_MANAGER() override;

    static constexpr int16_t calendar_year_clear_day = 1;
    static constexpr int16_t season_clear_day = 180;

    // Both a closed game and the kernel's end: clear_game.
    void clear() override { clear_game(); }
    int32_t tick() override { return tick_results::go_on; }
    // A new day's clock tick, once the game has begun: process_day with today.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // A new game: the award data of every award in play, empty lists with their clear
    // days and the history pairs described afresh in the temporary folder.
    void setup_award_date();
    // A closed game: no award data, empty lists, no descriptors.
    void clear_game();
    // "award_man" in the folder. A file that cannot be opened warns and answers true;
    // a failed write answers false.
    bool save(const FOLDER &folder) const;
    // Reads "award_man" back (the award data read before a bad entry stays) and describes
    // the history pairs again. False, with a warning, when the file cannot be opened;
    // false when an entry's kind byte names no kind or an entry or list cannot be read.
    bool load(const FOLDER &folder);

    // The day's decisions, in the order of the award data: a week's award on a Monday at
    // least 3 days into its window, a month's on the 1st more than 10 days into it, a
    // calendar year's on 2 January and a season's award of no competition on day 180 of
    // the year; then the season list is emptied on its clear day and the calendar-year
    // list on its own.
    void process_day(const QV_SHORT_DATE &today);
    // The competition's season has ended: its awards of the season and of the competition
    // are decided on it, in the order of the award data, while its clubs still stand in
    // the divisions they played it in. Nothing for no competition.
    void process_competition_end(const COMP *competition);
    // A rule group of the nation starts its new season: every award of the nation runs in
    // the new season's window. Nothing for no nation.
    void process_new_season(const TEAM_CONTAINER *nation);

    // The data of the award's kind, with its window set up as of today, the caller's to
    // keep: a team kind for a team award and a goal kind for a goal award whatever their
    // period; otherwise a monthly kind for a month (and for a player award of the week), a
    // yearly kind for a season, competition or calendar year, with a shortlist when the
    // award is voted for. None for an award not run and for a week's award other than a
    // player award; none, with a warning, for no award or a period that names none.
    AWARD_DATA *setup_award_data(AWARD *award);

    // A winner's reputation grows by a share of the award's value: a player's for a
    // player award, a staff member's for a manager award; more worldwide for one who
    // plays in his own nation. False when either is missing.
    bool apply_winner_reputation(PERSON *person, AWARD *award);

    // A match played, once the game has begun: the awards of its scope and then the
    // season's and the calendar year's lists take it. Friendlies and matches of an
    // inactive competition count for nothing (true). No statistics: a warning and false.
    bool process_match(MATCH_STATS *stats);

    // The award's data, by a linear search; none, with a warning for no award.
    AWARD_DATA *get_award_data(const AWARD *award) const;
    // The monthly places that hold a winner, January first, into the list (emptied
    // first); their count, or -1 for no award or one without monthly data.
    int16_t get_month_award_list(const AWARD *award, AWARD_PERSON_POINTERS &list) const;
    // A new list, the caller's, of the yearly award's years, oldest first; none, with a
    // warning, for no award, no year history or no yearly data for it.
    HISTORY_ENTRY_LIST<YEAR_AWARD_HISTORY> *get_year_award_history_list(const AWARD *award) const;
    // The record goes to the end of the award's chain of years (the slot is set by the
    // first); nothing for no record or no year history. A record that cannot be written
    // is lost.
    void append_year_history(const YEAR_AWARD_HISTORY *record, int32_t &slot) const;
    const HISTORY_FILE_DESC *get_year_history() const { return year_history; }
    const HISTORY_FILE_DESC *get_team_history() const { return team_history; }

    // The data of every award in play, which the manager owns.
    DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> &get_award_data_list() { return award_data; }
    AWARD_PERSON_LIST &get_calendar_year_list() { return calendar_year_list; }
    AWARD_PERSON_LIST &get_season_list() { return season_list; }
    // Of the season and calendar-year lists, the one that has taken every match since the
    // date: the one last emptied on or before it (the later emptied when both were); when
    // both were emptied since, the one emptied first, which holds the more of that time.
    AWARD_PERSON_LIST &get_list_since(const QV_SHORT_DATE &since, const QV_SHORT_DATE &today);

private:
    void delete_histories();
    void setup_histories();

    DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> award_data;
    AWARD_PERSON_LIST calendar_year_list;
    AWARD_PERSON_LIST season_list;
    HISTORY_FILE_DESC *year_history = nullptr;
    HISTORY_FILE_DESC *team_history = nullptr;
};

// Null while the process does not exist.
AWARD_MANAGER *get_award_manager();

// The game clock's share of the match day: the hold while a batch of fixtures is open,
// and the run-on to the end of a human's match window.

#include "game/game.h"

#include "foundation/folder.h"
#include "match/matchday_manager.h"
#include "platform/host/host_files.h"

#include <optional>

namespace {

// While a batch is open, the listings of the folders its matches write into are read once
// and kept: every full match writes its snapshot under a new name into the program's
// "matches", which keeps every snapshot ever written, and its match file into the run's
// own temporary folder, and a name not there yet had the whole folder read and sorted to
// look for it in another letter case. Only this program writes into either meanwhile.
std::optional<host::LISTING_HOLD> snapshots_held;
std::optional<host::LISTING_HOLD> match_files_held;

void hold_match_folders()
{
    FOLDER snapshots(FOLDER::program_folder);
    if (!snapshots_held && snapshots.enter_subfolder("matches"))
        snapshots_held.emplace(snapshots.get_path());
    const FOLDER match_files(FOLDER::temporary_folder);
    if (!match_files_held && match_files.exists())
        match_files_held.emplace(match_files.get_path());
}

void release_match_folders()
{
    snapshots_held.reset();
    match_files_held.reset();
}

} // namespace

void GAME::begin_match_day(bool has_interests)
{
    if (has_interests)
        reset_ready_flags(false, 0);
    match_day_hold = 1;
    hold_match_folders();
}

void GAME::end_match_day(const QV_DATE *window_end)
{
    match_day_hold = 0;
    release_match_folders();
    if (window_end && in_progress) {
        // The fixtures up to the window's end were played with this batch: the clock runs
        // on to it without collecting them again.
        finishing_match_window = 1;
        match_window_end = *window_end;
        return;
    }
    finishing_match_window = 0;
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    if (matchday && matchday->get_interests().get_count() > 0) {
        reset_ready_flags(false, 0);
    } else {
        refresh_all_windows();
        send_client_state_to_all(1);
    }
}

void GAME::settle_match_day_before_save()
{
    if (MATCHDAY_MANAGER *matchday = get_matchday_manager(); matchday && matchday->is_batch_open())
        matchday->finish_batch();
}

void GAME::resume_match_day_after_load()
{
    clear_match_day_hold();
    if (MATCHDAY_MANAGER *matchday = get_matchday_manager())
        matchday->prepare_match_day();
}

void GAME::clear_match_day_hold()
{
    match_day_hold = 0;
    release_match_folders();
    finishing_match_window = 0;
}

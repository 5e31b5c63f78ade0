/*
 * Gathers the description of a saved game from the running game and moves it to and from a stream.
 * GAME::fill_summary empties the summary, then fills it from the rule groups, the human registry,
 * the current date and the clock. Filling is more than a query: it also moves the game's played
 * time and last save date forward. write and read handle the same fields in the same order, so a
 * change to one needs the same change in the other.
 */
#include "game/save_game_summary.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/human_non_player.h"
#include "foundation/data_stream.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "platform/host/host.h"

void SAVE_GAME_SUMMARY::clear()
{
    leagues = RAW_STRING();
    version = RAW_STRING();
    for (int32_t i = 0; i < listed_managers; ++i) {
        manager_names[i] = RAW_STRING();
        manager_jobs[i] = RAW_STRING();
    }
    date = QV_SHORT_DATE();
    total_seconds = 0;
    manager_count = 0;
}

bool SAVE_GAME_SUMMARY::write(DATA_STREAM &stream) const
{
    if (!leagues.pack(stream) || !version.pack(stream))
        return false;
    // All sixteen pairs are written, empty ones included, so the layout does not depend on
    // manager_count, which comes last in the stream.
    for (int32_t i = 0; i < listed_managers; ++i)
        if (!manager_names[i].pack(stream) || !manager_jobs[i].pack(stream))
            return false;
    return date.pack(stream) && stream.write_long(total_seconds) && stream.write_long(manager_count);
}

// On false the fields read so far hold new values and the rest their old ones, so the summary as a
// whole is not usable.
bool SAVE_GAME_SUMMARY::read(DATA_STREAM &stream)
{
    if (!leagues.unpack(stream) || !version.unpack(stream))
        return false;
    for (int32_t i = 0; i < listed_managers; ++i)
        if (!manager_names[i].unpack(stream) || !manager_jobs[i].unpack(stream))
            return false;
    return date.unpack(stream) && stream.read_long(total_seconds) && stream.read_long(manager_count);
}

const char *program_version_text()
{
    return "Benchwright 4";
}

namespace {

// The side a human runs at his club and at his nation, when he has one.
TEAM_CONTAINER *managed_club(const HUMAN_NON_PLAYER &human)
{
    return human.get_club_team() ? human.get_club() : nullptr;
}

TEAM_CONTAINER *managed_nation(const HUMAN_NON_PLAYER &human)
{
    const TEAM_BASE *team = human.get_national_team();
    return team ? team->get_owner() : nullptr;
}

RAW_STRING job_text(const HUMAN_NON_PLAYER &human)
{
    const TEAM_CONTAINER *club = managed_club(human);
    const TEAM_CONTAINER *nation = managed_nation(human);
    RAW_STRING text;
    if (club && nation) {
        text.translate("<%club#1-club> / <%nation#1-national>", 0);
        // Both go in under number 1 because the pattern's two tags share that number and differ in
        // kind, club and nation.
        text.insert_client(1, club);
        text.insert_client(1, nation);
    } else if (club) {
        club->get_text(text, "short");
    } else if (nation) {
        nation->get_text(text, "short");
    } else {
        text.translate("Unemployed", 0);
    }
    return text;
}

// Two groups that pass the tests give a text such as "A (X), B (Y)"; without a manager or a
// fitting group it stays empty.
RAW_STRING leagues_text()
{
    RAW_STRING leagues;
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    if (!manager)
        return leagues;
    for (int32_t i = 0; i < manager->get_group_count(); ++i) {
        const RULE_GROUP *group = manager->get_group(i);
        const RULE_GROUP_SETTINGS *settings = group->get_settings();
        if (!group->get_nation() || !group->active || !settings)
            continue;
        // The depth names the lowest league modelled; a group without a league there
        // adds nothing.
        if (settings->depth >= settings->get_league_level_count())
            continue;
        const COMP *league = settings->get_league_comp(settings->depth);
        if (!league || !league->get_nation())
            continue;
        RAW_STRING entry;
        // The separator depends on the text so far, not on the index: when group 0 is skipped,
        // group 1 still starts without a comma.
        entry.translate(leagues.is_empty() ? "<%nation#1-short> (<%comp#2-short>)"
                                           : ", <%nation#1-short> (<%comp#2-short>)",
                        0);
        entry.insert_client(1, league->get_nation());
        entry.insert_client(2, league);
        leagues.append(entry);
    }
    return leagues;
}

} // namespace

// The clock's seconds, not the tick count's: the tick count wraps every 49 days, and a
// run whose ticks are set from outside keeps its time played as it stands.
uint32_t GAME::seconds_now()
{
    return host::get_time_seconds();
}

bool GAME::fill_summary(SAVE_GAME_SUMMARY &summary)
{
    summary.clear();
    summary.leagues = leagues_text();
    summary.version = program_version_text();
    if (const HUMAN_NON_PLAYERS *registry = get_human_registry()) {
        // With 20 managers the first 16 are listed, while manager_count below still says 20. A
        // null entry leaves its slot empty but is counted too.
        const int32_t listed = registry->get_count() < SAVE_GAME_SUMMARY::listed_managers
                                   ? registry->get_count()
                                   : SAVE_GAME_SUMMARY::listed_managers;
        for (int32_t i = 0; i < listed; ++i) {
            const HUMAN_NON_PLAYER *human = registry->get_human(i);
            if (!human)
                continue;
            human->get_text(summary.manager_names[i], "");
            summary.manager_jobs[i] = job_text(*human);
        }
        summary.manager_count = registry->get_count();
    }
    summary.date = get_current_date();

    const uint32_t now = seconds_now();
    // Moving the mark with each addition keeps seconds from being counted twice: with the mark at
    // 1000, a call at 1600 adds 600 and the next at 1650 adds 50.
    total_seconds_played += now - time_mark;
    time_mark = now;
    last_save_date = get_current_date();
    summary.total_seconds = static_cast<int32_t>(total_seconds_played);
    return true;
}

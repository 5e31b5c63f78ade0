// The game side of the job list: the jobs of the clubs of the game's running leagues, by
// nation as the request's filter passes them.
#include "game_screens/job_screen.h"

#include "competitions/actual_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/filterable.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_panels/filters/nation_filter.h"
#include "kernel/process.h"
#include "managers/manager_jobs/manager_manager.h"
#include "screen_framework/screen_server.h"

#include <algorithm>

namespace {

// Statuses 4 to 6 rank as one; a status read as a signed byte, so an unset one (255)
// comes first.
int32_t status_rank(uint8_t status)
{
    // The cast turns an unset 255 into -1, which ranks ahead of a vacant 0. Statuses 5 and 6 both
    // give 4, so the league and name tests in job_before decide among them, while 7 keeps its own
    // rank at the end.
    const int32_t value = static_cast<int8_t>(status);
    return value >= 4 && value <= 6 ? 4 : value;
}

uint8_t job_status(const MANAGER_MANAGER *jobs, const CLUB &club)
{
    // Without a manager manager the status can only say whether the post is filled: 4, from the
    // middle rank, for a club with a manager and 0 for a vacant one.
    if (jobs)
        return static_cast<uint8_t>(jobs->get_job_security_level(&club));
    return club.get_manager() ? 4 : 0;
}

} // namespace

std::vector<const NATION *> game_nations()
{
    std::vector<const NATION *> nations;
    const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    const int32_t group_count = groups ? groups->get_group_count() : 0;
    for (int32_t g = 0; g < group_count; ++g) {
        RULE_GROUP *group = groups->get_group(g);
        if (!group || !group->active)
            continue;
        // The loop has no early exit, so a later running competition with a nation replaces an
        // earlier one. A group whose competitions yield no nation adds nothing. Two groups may add
        // the same nation, and callers must cope with duplicates.
        const NATION *nation = nullptr;
        ARRAY<ACTUAL_COMP *, int8_t> &comps = group->get_comps();
        for (int32_t c = 0; c < comps.get_count(); ++c)
            if (const ACTUAL_COMP *comp = comps.get(c); comp && comp->is_active(true) && comp->get_nation())
                nation = comp->get_nation();
        if (nation)
            nations.push_back(nation);
    }
    return nations;
}

bool job_before(const JOB_INFORMATION &first, const JOB_INFORMATION &second)
{
    const int32_t first_rank = status_rank(first.status);
    const int32_t second_rank = status_rank(second.status);
    if (first_rank != second_rank)
        return first_rank < second_rank;
    // Records without a club go last. When both lack one the result is false either way round,
    // which keeps this the strict ordering that a standard sort requires.
    if (!first.club || !second.club)
        return first.club && !second.club;
    const COMP *first_comp = first.club->get_division();
    const COMP *second_comp = second.club->get_division();
    if (!first_comp || !second_comp)
        return first_comp && !second_comp;
    // Reached for two jobs of equal rank, whatever that rank is: with ranks equal, a league of
    // reputation 8 comes before one of 5, and equal reputations fall through to the club name.
    if (first_comp->get_reputation_level() != second_comp->get_reputation_level())
        return first_comp->get_reputation_level() > second_comp->get_reputation_level();
    return first.club->short_name.compare(second.club->short_name) < 0;
}

bool JOB_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    if (!database || request.request_code < 0)
        return false;
    COMP *named = nullptr;
    NATION_FILTER filter;
    // The competition is read before the filter because both come from the same message in
    // sequence. A failure of either ends the call before a reply is started.
    if (!database->read_comp_reference(named, message) || !filter.unpack(message))
        return false;
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, list_reply, request))
        return false;

    // The game's own list, not a window's copy of it: a console server has no window.
    std::vector<const NATION *> nations;
    const FILTER_CONTEXT context;
    for (const NATION *nation : game_nations()) {
        // The search for a duplicate comes first, so a nation already accepted is not put to the
        // filter again.
        if (std::find(nations.begin(), nations.end(), nation) == nations.end() &&
            filter.matches(NATION_FILTER_ITEM(nation), context))
            nations.push_back(nation);
    }
    std::vector<JOB_INFORMATION> jobs;
    const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
    const MANAGER_MANAGER *managers = get_manager_manager();
    const int32_t count = clubs ? clubs->get_count() : 0;
    // Each club once: its own nation passing, or, with a competition named, playing in it
    // while some nation passes.
    for (int32_t i = 0; i < count && !nations.empty(); ++i) {
        CLUB *club = database->get_club_by_network_index(i);
        COMP *division = club ? club->get_division() : nullptr;
        if (!division || !division->is_active(true))
            continue;
        NATION *nation = club->get_nation();
        if (std::find(nations.begin(), nations.end(), nation) == nations.end() && (!named || division != named))
            continue;
        JOB_INFORMATION job;
        job.club = club;
        job.comp = division;
        job.nation = nation;
        job.manager = club->get_manager();
        job.status = job_status(managers, *club);
        jobs.push_back(job);
    }
    std::stable_sort(jobs.begin(), jobs.end(), job_before);
    // The reading side must take the fields in this same order: competition, nation, club,
    // manager, status. This loop writes no count ahead of the records. One failed write abandons
    // the whole reply, so a partial list is not sent.
    for (const JOB_INFORMATION &job : jobs)
        if (!database->write_comp_reference(job.comp, reply) || !DATABASE::write_record_reference_16(job.nation, reply) ||
            !DATABASE::write_club_reference(job.club, reply) ||
            !database->write_person_reference(job.manager, reply, 0) || !reply.write_char(job.status))
            return false;
    // The process named in the request takes precedence, and the lookup by id serves only a
    // request that names none.
    PROCESS *server = request.server ? request.server : PROCESS_TABLE::find_process(process_ids::screen_server);
    if (!server)
        return false;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}

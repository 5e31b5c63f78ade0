/*
 * Builds and sends the reports of a club's staff on a player, and gives the coach's and the
 * physio's news items their behaviour. send_coach_reports finds the manager's club, gathers its
 * coaches without repeats and sends one item for each coach that qualifies. An item's setup fills
 * the report and attaches the note on the player; its texts, the teams it concerns and its stored
 * form all come from that report afterwards.
 */
#include "news/kinds/staff_report_news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/array.h"
#include "news/news.h"

namespace {

// The clubs of the staff member and of the player the report is about.
bool names_clubs_of(const TEAM_BASE *team, const PERSON *staff, const PERSON *player)
{
    const TEAM_CONTAINER *staff_club = staff ? staff->get_club() : nullptr;
    const TEAM_CONTAINER *player_club = player ? player->get_club() : nullptr;
    // Each club is tested for null before it is compared, so a team without an owner does not
    // match a person without a club. The clubs are asked for at each call, so the answer follows a
    // later move.
    return team && ((staff_club && team->get_owner() == staff_club) || (player_club && team->get_owner() == player_club));
}

// The club of the manager's club side, or none.
TEAM_CONTAINER *club_of(const PERSON *person)
{
    const TEAM_BASE *team = person ? person->get_club_team() : nullptr;
    return team ? team->get_owner() : nullptr;
}

// The coaching staff of every side of the club, each person once.
void collect_coaches(const TEAM_CONTAINER &club, STEP_ARRAY<PERSON *, int32_t, 8> &coaches)
{
    STEP_ARRAY<PERSON *, int32_t, 8> staff;
    club.collect_staff(staff);
    for (int32_t i = 0; i < staff.get_count(); ++i) {
        PERSON *person = staff.get(i);
        bool seen = false;
        // A person may serve several sides of the club, and a repeat here would send the same
        // report twice.
        for (int32_t j = 0; j < coaches.get_count() && !seen; ++j)
            seen = coaches.get(j) == person;
        if (!seen)
            coaches.add(person);
    }
}

} // namespace

int32_t send_coach_reports(HUMAN_NON_PLAYER *human, PERSON *player, PERSON *coach)
{
    NEWS *news = get_news();
    TEAM_CONTAINER *club = club_of(human);
    // A missing manager, or one without a club team, gives no club and so ends here with 0, as
    // does a subject who is not a player.
    if (!news || !club || !PERSON::as_player(player))
        return 0;
    STEP_ARRAY<PERSON *, int32_t, 8> coaches;
    collect_coaches(*club, coaches);
    int32_t sent = 0;
    for (int32_t i = 0; i < coaches.get_count(); ++i) {
        PERSON *reporter = coaches.get(i);
        // A named coach is looked for in the club's own list, so one from elsewhere matches nobody
        // and the result is 0.
        if ((coach && reporter != coach) || !PERSON::as_non_player(reporter))
            continue;
        // A new item for each coach keeps one coach's report from carrying over into the next.
        COACH_REPORT_NEWS_ITEM item;
        item.setup(reporter, player);
        if (news->send_news_to_club(item, club))
            ++sent;
    }
    return sent;
}

// ---- the coach's report

void COACH_REPORT_NEWS_ITEM::setup(PERSON *coach, PERSON *player)
{
    report.setup(coach, player);
    attachment.attach(player, report_note);
}

bool COACH_REPORT_NEWS_ITEM::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    report.get_report_text(output, part);
    return true;
}

bool COACH_REPORT_NEWS_ITEM::concerns_team(const TEAM_BASE *team) const
{
    return names_clubs_of(team, report.coach, report.player);
}

bool COACH_REPORT_NEWS_ITEM::write_kind_data(DATA_STREAM &stream) const
{
    return report.write(stream) && NEWS_ITEM_WITH_NOTE::write_kind_data(stream);
}

bool COACH_REPORT_NEWS_ITEM::read_kind_data(DATA_STREAM &stream)
{
    // The flag tells the report whether the stream holds the positions: version 25 gives false, 26
    // gives true. The order must match write_kind_data, report first and note second.
    return report.read(stream, news_stream_version >= positions_version) &&
           NEWS_ITEM_WITH_NOTE::read_kind_data(stream);
}

// ---- the physio's report

void PHYSIO_REPORT_NEWS_ITEM::setup(PERSON *physio, PERSON *player)
{
    report.build(physio, player);
    attachment.attach(player, report_note);
}

bool PHYSIO_REPORT_NEWS_ITEM::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    return report.get_text(output, part);
}

bool PHYSIO_REPORT_NEWS_ITEM::concerns_team(const TEAM_BASE *team) const
{
    return names_clubs_of(team, report.physio, report.player);
}

bool PHYSIO_REPORT_NEWS_ITEM::write_kind_data(DATA_STREAM &stream) const
{
    return report.pack(stream) && NEWS_ITEM_WITH_NOTE::write_kind_data(stream);
}

bool PHYSIO_REPORT_NEWS_ITEM::read_kind_data(DATA_STREAM &stream)
{
    return report.unpack(stream) && NEWS_ITEM_WITH_NOTE::read_kind_data(stream);
}

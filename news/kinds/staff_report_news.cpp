#include "news/kinds/staff_report_news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"

namespace {

// The clubs of the staff member and of the player the report is about.
bool names_clubs_of(const TEAM_BASE *team, const PERSON *staff, const PERSON *player)
{
    const TEAM_CONTAINER *staff_club = staff ? staff->get_club() : nullptr;
    const TEAM_CONTAINER *player_club = player ? player->get_club() : nullptr;
    return team && ((staff_club && team->get_owner() == staff_club) || (player_club && team->get_owner() == player_club));
}

} // namespace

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

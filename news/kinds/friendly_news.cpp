#include "news/kinds/friendly_news.h"

#include "competitions/fixture.h"
#include "competitions/proposed_friendly.h"
#include "database/clubs/team.h"

void FRIENDLY_CANCELLATION_NEWS::setup(uint8_t friendly_kind, const FIXTURE *clashing, NATION *nation,
                                       TEAM_BASE *first, TEAM_BASE *second, ACTUAL_COMP *comp)
{
    kind = friendly_kind;
    teams[0] = first;
    teams[1] = second;
    teams[2] = clashing ? clashing->home_team : nullptr;
    teams[3] = clashing ? clashing->away_team : nullptr;
    if (clashing)
        clash_date = clashing->date;
    tour_nation = nation;
    tournament = comp;
}

void FRIENDLY_INVITATION_NEWS::setup(const PROPOSED_FRIENDLY &proposal, int32_t invited_index)
{
    organiser = proposal.organiser;
    kind = proposal.get_kind();
    invited = proposal.get_invited(invited_index);
    index = invited_index;
    first_date = proposal.get_first_date();
    date = first_date;
    if (const auto *tour = dynamic_cast<const PROPOSED_FRIENDLY_TOUR *>(&proposal)) {
        if (invited_index >= 0 && invited_index < static_cast<int32_t>(tour->dates.size()))
            date = tour->dates[static_cast<size_t>(invited_index)];
        venue = invited ? invited->get_stadium() : nullptr;
    } else if (proposal.organiser_hosts_matches()) {
        venue = organiser ? organiser->get_stadium() : nullptr;
    } else {
        venue = invited ? invited->get_stadium() : nullptr;
    }
    if (const auto *comp = dynamic_cast<const PROPOSED_FRIENDLY_COMP *>(&proposal))
        name = comp->get_name();
}

void FRIENDLY_INVITATION_DECISION_NEWS::setup(const PROPOSED_FRIENDLY &proposal, int32_t index, bool was_accepted)
{
    organiser = proposal.organiser;
    kind = proposal.get_kind();
    answering = proposal.get_invited(index);
    date = proposal.get_first_date();
    accepted = was_accepted ? 1 : 0;
}

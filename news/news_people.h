// Who works where, as the news rules see it: a person's team is his club's side, else his
// national side; his second team is his national side beside a club side; two teams share
// an owner when they belong to the same club or nation.
#pragma once

class COMP;
class PERSON;
class TEAM_BASE;

TEAM_BASE *news_person_team(const PERSON *person);
TEAM_BASE *news_person_second_team(const PERSON *person);
bool news_teams_share_owner(const TEAM_BASE *a, const TEAM_BASE *b);
// The league the team plays in; none for a team without one.
COMP *news_team_division(const TEAM_BASE *team);

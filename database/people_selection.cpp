#include "database/people_selection.h"

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "database/persons/person.h"
#include "foundation/random.h"

#include <algorithm>

namespace people_selection {

namespace {

bool in_top_league(const SELECTION_PERSON &p)
{
    return p.has_club && p.has_league && p.league_level <= 0;
}

bool flagged(const SELECTION_NATION &nation)
{
    return nation.exists && nation.has_continent && nation.continent_flagged;
}

// The first-team reputation of a club or nation; 0 when it has no first team.
int16_t first_team_reputation(const TEAM_CONTAINER *owner)
{
    const TEAM *first = dynamic_cast<const TEAM *>(owner ? owner->get_first_team() : nullptr);
    return first ? first->get_reputation() : 0;
}

bool draw_zero(RANDOM &random, int32_t n)
{
    return random.get_number(n) == 0;
}

bool must_keep_large(const SELECTION_PERSON &p, RANDOM &random)
{
    if (p.nation.exists && p.nation.playable)
        return true;
    if (p.has_team && p.team_nation.exists && p.team_nation.playable)
        return true;
    if (p.has_team && p.owner_first_team_reputation >= 7000)
        return true;
    if (p.caps >= 1)
        return true;
    // The draw comes first, so it is made for every person who reaches this rule.
    return draw_zero(random, 25) && p.has_team && p.team_reputation > 1000;
}

// The rules for a club in a top league of a strong nation on a continent that is played.
bool must_keep_at_strong_club(const SELECTION_PERSON &p, RANDOM &random)
{
    if (p.is_staff && p.staff.current > 80 && p.club_job_manager)
        return true;
    if (p.national_job_manager)
        return true;
    if (p.caps > 0 && p.is_player && p.player.current > 100)
        return true;
    if (p.is_player && p.player.current > 60 && draw_zero(random, 4))
        return true;
    return p.caps > 20 && ((p.is_player && p.player.current > 80) || (p.is_staff && p.staff.current > 80));
}

// The answer for a club of a playable nation: 1 keep, 0 drop at once, -1 go on.
int must_keep_at_playable_club(const SELECTION_PERSON &p, uint8_t size, RANDOM &random)
{
    if (p.is_staff || p.caps > 0)
        return 1;
    if (p.has_league && p.league_running) {
        if (size == normal)
            return 1;
        if (p.club_reputation > 750 && p.is_player) {
            const SELECTION_ABILITY &a = p.player;
            if (a.fourth > 65 || a.third > 60 || a.fifth > 65 || a.potential > 100)
                return 1;
            return draw_zero(random, 250) ? 1 : -1;
        }
        return -1;
    }
    if (size == small)
        return 0;
    return p.club_reputation > 1250 && draw_zero(random, 250) ? 1 : -1;
}

bool must_keep_smaller(const SELECTION_PERSON &p, uint8_t size, RANDOM &random)
{
    if (p.has_club && p.has_league && p.league_senior)
        return true;
    if (p.is_player && (p.player.third > 105 || p.player.potential == -2))
        return true;
    // The youth intakes of a playable nation's clubs are made from its players without a
    // club. The quota of a playable nation fills with its club players long before them, so
    // they are kept here, as a large world keeps every person of such a nation. No rule
    // below draws for a person without a club, so nobody else's draw changes.
    if (p.is_player && !p.has_team && p.nation.exists && p.nation.playable)
        return true;
    // So are its staff out of work: its clubs fill their posts from them when a man leaves
    // or moves up, or a club that loses its manager, his assistant and its coach to other
    // clubs in turn is left with nobody to run it and nobody to hire.
    if (p.is_staff && !p.is_player && !p.has_team && p.nation.exists && p.nation.playable)
        return true;
    if (p.has_club) {
        if (p.has_league && p.league_level <= 0 && p.club_nation.exists && p.club_nation.standing > 11 &&
            p.club_first_team_reputation > 7000 && flagged(p.club_nation) &&
            must_keep_at_strong_club(p, random))
            return true;
        if (p.club_nation.exists && p.club_nation.playable) {
            const int answer = must_keep_at_playable_club(p, size, random);
            if (answer >= 0)
                return answer == 1;
        }
    }
    const int16_t least_ability = size == normal ? 60 : 80;
    const int32_t draw = size == normal ? 200 : 250;
    const int16_t least_team_reputation = size == normal ? 3250 : 4250;
    if (p.has_club && flagged(p.club_nation) && p.has_league && p.league_level <= 0 && p.is_player &&
        p.player.current > least_ability && draw_zero(random, draw) && p.has_team &&
        p.team_reputation > least_team_reputation)
        return true;
    return flagged(p.nation) && p.nation.continent_id == 5;
}

// The nation's reputation above the band's floor, in steps; a nation on a continent that
// is not played gets half.
int32_t band_steps(const SELECTION_NATION &nation, int16_t low, int16_t high, int32_t step)
{
    const int32_t steps =
        nation.reputation < low ? 0 : (std::min<int32_t>(nation.reputation, high) - low) / step;
    return flagged(nation) ? steps : steps / 2;
}

} // namespace

void describe_nation(const NATION *nation, SELECTION_NATION &out)
{
    out = SELECTION_NATION();
    if (!nation)
        return;
    out.exists = true;
    out.reputation = nation->get_nation_reputation();
    out.standing = nation->get_standing();
    out.playable = nation->is_playable();
    if (const CONTINENT *continent = nation->get_continent()) {
        out.has_continent = true;
        out.continent_id = continent->get_unique_id();
        out.continent_flagged = continent->flag != 0;
    }
}

void describe_person(const PERSON &person, SELECTION_PERSON &out)
{
    out = SELECTION_PERSON();
    PERSON *p = const_cast<PERSON *>(&person);
    out.nationality = person.get_nationality();
    describe_nation(out.nationality, out.nation);
    if (const PLAYER *player = PERSON::as_player(p)) {
        out.is_player = true;
        out.player.current = player->get_current_ability();
        out.player.potential = player->get_potential_ability();
        out.player.third = player->get_world_reputation();
        out.player.fourth = player->get_home_reputation();
        out.player.fifth = player->get_current_reputation();
    }
    if (const NON_PLAYER *staff = PERSON::as_non_player(p)) {
        out.is_staff = true;
        out.staff.current = staff->get_current_ability();
        out.staff.potential = staff->get_potential_ability();
        out.staff.third = staff->get_world_reputation();
        out.staff.fourth = staff->get_home_reputation();
        out.staff.fifth = staff->get_current_reputation();
    }
    // A player or staff member read from the people file names his data record by its
    // slot there until the data block is in.
    if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(p))
        out.playing_data_index = player->get_playing_data() ? player->get_playing_data()->get_index()
                                                            : player->get_stored_playing_data_index();
    if (const ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(p))
        out.non_playing_data_index = staff->get_staff_data() ? staff->get_staff_data()->get_index()
                                                             : staff->get_stored_staff_data_index();
    if (const OFFICIAL *official = PERSON::as_official(p)) {
        out.is_official = true;
        out.official_standing = official->get_official_figure_3();
    }

    if (const TEAM_BASE *team = person.get_club_team()) {
        out.has_team = true;
        const TEAM *side = dynamic_cast<const TEAM *>(team);
        out.team_reputation = side ? side->get_reputation() : 0;
        describe_nation(team->get_nation(), out.team_nation);
        out.owner_first_team_reputation = first_team_reputation(team->get_owner());
        if (CLUB *club = team->get_club()) {
            out.has_club = true;
            describe_nation(club->get_nation(), out.club_nation);
            out.club_first_team_reputation = first_team_reputation(club);
            out.club_reputation = club->get_reputation();
            const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
            if (const COMP *league = first ? first->get_division() : nullptr) {
                out.has_league = true;
                out.league_running = league->is_active(false);
                out.league_level = league->get_league_level();
                // A league of a level the game models keeps every player of its clubs.
                out.league_senior = league->is_playable_level();
            }
        }
    }

    out.club_job_manager = job_is_manager(person.get_club_job());
    out.national_job_manager = job_is_manager(person.get_national_job());
    out.has_national_team = person.get_national_team() != nullptr;
    out.caps = person.get_international_caps();
    // Once resolved, a person names his personal data by record; the reader of the people
    // file takes the index from the file before that. The player and staff views keep no
    // data slots, so they stay none.
    if (const DATABASE_RECORD *data = person.get_person_data())
        out.person_data_index = data->get_index();
}

int32_t nation_quota(const SELECTION_NATION &nation, uint8_t size)
{
    if (!nation.exists)
        return 0;
    if (nation.playable)
        return playable_quota;
    int32_t quota = (int32_t(nation.reputation) + 500 * int32_t(nation.standing)) / 20;
    if (!nation.has_continent)
        quota /= 10;
    else if (!nation.continent_flagged)
        quota /= 2;
    if (size == small)
        quota /= 2;
    else if (size == large)
        quota *= 2;
    return quota;
}

bool must_keep(const SELECTION_PERSON &person, uint8_t size, RANDOM &random)
{
    return size == large ? must_keep_large(person, random) : must_keep_smaller(person, size, random);
}

bool keep_player_by_quota(const SELECTION_PERSON &p, int32_t kept, uint8_t size)
{
    if (!p.nation.exists)
        return false;
    if (p.nation.playable && kept < 1250)
        return true;
    int16_t bar = 80;
    int16_t low = 4250;
    int16_t high = 7500;
    if (size == large) {
        bar = 60;
        high = 10000;
    } else if (size == small) {
        bar = 100;
        low = flagged(p.nation) ? 5250 : 5750;
        if (!flagged(p.nation) && !in_top_league(p))
            return false;
    }
    const int32_t g = band_steps(p.nation, low, high, 150);
    const SELECTION_ABILITY &a = p.player;
    if (kept < g && in_top_league(p) && a.current > bar)
        return true;
    if (a.third >= 150 || a.current > 150)
        return true;
    if (size != small) {
        if (a.potential > 150 || a.potential < 0)
            return true;
        if ((a.fifth > 160 || a.fourth > 155) && a.current > bar)
            return true;
    }
    return false;
}

bool keep_staff_by_quota(const SELECTION_PERSON &p, int32_t kept, uint8_t size)
{
    if (!p.nation.exists)
        return false;
    const int16_t low = size == small ? 5250 : 4250;
    const int16_t high = size == large ? 10000 : 7500;
    const int32_t f = band_steps(p.nation, low, high, 500);
    if (!flagged(p.nation) && !in_top_league(p))
        return false;
    if (kept < f && (p.club_job_manager || p.national_job_manager))
        return true;
    const SELECTION_ABILITY &a = p.staff;
    if (a.third >= 150)
        return true;
    if (p.has_national_team && p.national_job_manager)
        return true;
    return size == large &&
           (a.potential >= 150 || a.potential < 0 || a.current >= 150 || a.fourth >= 155 || a.fifth >= 160);
}

} // namespace people_selection

namespace {

int compare_slots(const void *a, const void *b)
{
    const int32_t x = *static_cast<const int32_t *>(a);
    const int32_t y = *static_cast<const int32_t *>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace

void PEOPLE_SELECTION::finish_protecting()
{
    if (protected_slots.get_count() >= 2)
        protected_slots.sort(compare_slots);
}

bool PEOPLE_SELECTION::is_protected(int32_t slot) const
{
    return protected_slots.get_count() > 0 && protected_slots.binary_search(&slot, compare_slots);
}

void PEOPLE_SELECTION::start_group(const SELECTION_PERSON &person)
{
    // A person without a nationality is a group of his own, with no quota and no nation
    // to count for.
    group_started = person.nationality != nullptr;
    nation = person.nationality;
    players_kept = 0;
    staff_kept = 0;
    players_kept_by_quota = 0;
    if (nation) {
        nation->set_kept_player_count(0);
        nation->set_kept_staff_count(0);
    }
    quota = people_selection::nation_quota(person.nation, size);
}

bool PEOPLE_SELECTION::select(const SELECTION_PERSON &p, int32_t slot)
{
    if (!group_started || p.nationality != nation)
        start_group(p);
    bool droppable = !people_selection::must_keep(p, size, random);
    if (p.is_player) {
        if (!droppable) {
            ++players_kept;
        } else {
            // The share of the nation's kept players that the quota brought in holds back
            // further quota players.
            const int32_t h = std::clamp<int32_t>(
                50 - players_kept_by_quota * 100 / std::max<int32_t>(players_kept, 1), 0, 100);
            if ((size == people_selection::large || int64_t(players_kept) <= int64_t(h) * quota / 100) &&
                people_selection::keep_player_by_quota(p, players_kept, size)) {
                droppable = false;
                ++players_kept;
                ++players_kept_by_quota;
            } else if (is_protected(slot)) {
                droppable = false;
            }
        }
    }
    bool keep = false;
    if (p.is_staff && (!droppable || people_selection::keep_staff_by_quota(p, staff_kept, size))) {
        ++staff_kept;
        keep = true;
    }
    if (!keep && !droppable)
        keep = true;
    else if (!keep && p.is_official && p.nation.exists)
        keep = p.nation.playable || p.official_standing >= OFFICIAL::kept_standing;
    if (!keep)
        return false;
    if (p.is_player && p.playing_data_index >= 0) {
        ++players_kept;
        if (nation)
            nation->set_kept_player_count(nation->get_kept_player_count() + 1);
    }
    if (p.is_staff && p.non_playing_data_index >= 0) {
        ++staff_kept;
        if (nation)
            nation->set_kept_staff_count(nation->get_kept_staff_count() + 1);
    }
    return true;
}

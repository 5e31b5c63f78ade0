// Process 13: the computer clubs' shortlists, told of every transfer that fails.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class CLUB;
class PERSON;
struct SHORTLIST_ENTRY;
template <class T, class I> class ARRAY;
class TEAM_BASE;
class TEAM_CONTAINER;
struct SHORTLIST_ENTRY;
class TRANSFER_OFFER;

class SHORTLIST_MAN : public PROCESS
{
public:
    SHORTLIST_MAN() : PROCESS(process_ids::shortlist_man) {}

    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }

    // A move the shortlists were waiting on will not happen: rejected, withdrawn,
    // collapsed or cancelled. No club keeps a shortlist yet, so there is nothing to undo.
    virtual void process_failed_transfer(TRANSFER_OFFER *offer) {}
    // The club's slot whose holder or target is the person, the first one that matches;
    // none when the club keeps no slots, and no club keeps any yet.
    virtual SHORTLIST_ENTRY *find_shortlist_entry(const TEAM_CONTAINER *club, const PERSON *person) const
    {
        return nullptr;
    }
    // Whether the team's club wants the person; no club wants anyone yet.
    bool is_team_interested_in_person(const TEAM_BASE *team, const PERSON *person) const { return false; }
    // Recomputes the club's squad requirements (the club's index in the club table and the
    // three values its callers pass). No club keeps requirements yet: nothing to do.
    virtual void update_club_requirements(int32_t club_index, int32_t first, int32_t second, int32_t third) {}
    // The club's slot whose holder or target the person is; no club keeps slots yet.
    virtual SHORTLIST_ENTRY *find_shortlist_entry(const CLUB *club, const PERSON *person) { return nullptr; }
    // The clubs that could buy the player, told he is available (fee -1 when no price is
    // set; only the club of only_team when one is given). No club keeps a shortlist yet.
    virtual void find_buyers_for_person(PERSON *player, TEAM_BASE *only_team, int32_t fee) {}
    // An injured player: the shortlists weigh him again. No club keeps a shortlist yet.
    virtual void process_player_injury(PERSON *player) {}
    // A person leaves the world and every shortlist. No club keeps a shortlist yet.
    virtual void process_player_retirement(PERSON *person) {}
    // The clubs whose shortlists hold the person, into the list; with all clear the clubs
    // that would pay nothing for him and his own club are left out. None yet.
    virtual void get_shortlisting_clubs(const PERSON *person, ARRAY<CLUB *, int32_t> &clubs, bool all) {}
    // The next story of the press's speculation about the player at the team, after his
    // manager's answer (its code) or a club's move (the club). No story is told yet.
    virtual void continue_speculation(PERSON *player, TEAM_BASE *team, CLUB *club, uint8_t answer_code) {}
    // The press's first story of the team's interest in the player. No story is told yet.
    virtual void start_speculation(PERSON *player, TEAM_BASE *team) {}
    // Whether the manager keeps a shortlist record for the club; no club has one yet.
    virtual bool has_club_record(const CLUB *club) const { return false; }
    // A move went through, from the old team. No club keeps a shortlist yet, so there is
    // nothing to settle.
    virtual void process_completed_transfer(TRANSFER_OFFER *offer, TEAM_BASE *old_team) {}
};

// The shortlist manager, or none while it does not exist.
SHORTLIST_MAN *get_shortlist_man();

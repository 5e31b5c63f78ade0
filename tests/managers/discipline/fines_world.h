// The hand-made world of the fines and disputes tests: the job tests' league with one club
// and a plain player, the job, absence, fines and disputes processes, a market that
// records releases and a news process that keeps what it is handed.
#pragma once

#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "managers/discipline/awol_manager.h"
#include "managers/discipline/dispute.h"
#include "managers/discipline/fine_manager.h"
#include "managers/manager_jobs/jobs_world.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/discipline_news.h"
#include "news/news.h"

#include <vector>

namespace fines_test {

// What went out: the kind and its telling detail (the fined player's response, the
// board's first-warning flag, the dispute's stage).
struct SENT
{
    uint16_t type = 0;
    int32_t detail = -1;
    uint8_t warning = 0;
};

class KEEPING_NEWS : public NEWS
{
public:
    bool send_news_to_club_and_interested_humans(NEWS_ITEM &item, TEAM_CONTAINER *club,
                                                 uint8_t importance) override
    {
        return keep(item);
    }
    bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club) override { return keep(item); }

    int32_t count(uint16_t type, int32_t detail = -1) const
    {
        int32_t n = 0;
        for (const SENT &s : sent)
            n += s.type == type && (detail == -1 || s.detail == detail);
        return n;
    }

    std::vector<SENT> sent;

private:
    bool keep(NEWS_ITEM &item)
    {
        SENT s;
        s.type = item.type_id();
        if (auto *fine = dynamic_cast<FINE_NEWS *>(&item)) {
            s.detail = fine->reaction;
            s.warning = fine->warning;
        }
        else if (auto *board = dynamic_cast<BOARD_REACTION_TO_FINE_NEWS *>(&item))
            s.detail = board->first_warning;
        else if (auto *dispute = dynamic_cast<PLAYER_DISPUTE_NEWS *>(&item))
            s.detail = dispute->stage;
        sent.push_back(s);
        return true;
    }
};

class RELEASING_MARKET : public TRANSFER_MANAGER
{
public:
    void release_on_free_transfer(PERSON *person) override { released.push_back(person); }
    std::vector<PERSON *> released;
};

class FINES_WORLD : public jobs_test::JOBS_WORLD
{
public:
    FINES_WORLD()
    {
        club = add_club(5000);
        player = add_player(first_team(club));
        jobs.create_details();
        calm_board(club);
        fines.setup_new_game();
        disputes.create_list();
    }

    // Board and supporters neutral, the board not delighted.
    void calm_board(const CLUB *of)
    {
        MANAGER_DETAILS *details = jobs.get_details(of);
        details->board.confidence = 5000;
        details->supporters.confidence = 5000;
    }

    CLUB *add_other_club()
    {
        CLUB *other = add_club(5000);
        // The job records follow the club table.
        jobs.create_details();
        calm_board(club);
        calm_board(other);
        return other;
    }

    // The player's contract now binds him to the other club.
    void move_player(ACTUAL_PLAYER *who, CLUB *to) { who->get_main_contract()->set_employer(to); }

    HUMAN_NON_PLAYER *hire_human(CLUB *of)
    {
        auto *human = new HUMAN_NON_PLAYER;
        add(table_ids::persons, human, next_id++);
        TEAM *team = first_team(of);
        human->set_club_team(team);
        team->set_manager(human);
        return human;
    }

    void next_days(int16_t days)
    {
        QV_DATE now = database.get_current_date();
        database.set_current_date(now.add_days(days));
    }

    CONTRACT *contract_of(ACTUAL_PLAYER *who) const { return who->get_main_contract(); }

    KEEPING_NEWS news;
    MANAGER_MANAGER jobs;
    AWOL_MANAGER awol;
    RELEASING_MARKET market;
    FINE_MANAGER fines;
    DISPUTE disputes;
    CLUB *club = nullptr;
    ACTUAL_PLAYER *player = nullptr;
};

} // namespace fines_test

// A hand-made world for the contract tests: the database with one nation and one club,
// the clock at 1 March 2003, and stand-ins for the news, the transfer market and the
// players' own contract offers that record what they are asked.
#pragma once

#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "foundation/message.h"
#include "game/game.h"
#include "managers/contracts/contract_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/contract_expiry_news.h"
#include "news/news.h"

#include <memory>
#include <utility>
#include <vector>

namespace contract_test {

// A player whose club's offers are recorded; answer says whether one was made, unless the
// club's offers are made for real.
class OFFER_PLAYER : public ACTUAL_PLAYER
{
public:
    struct OFFER
    {
        double factor = 0;
        uint8_t flag = 0;
        uint8_t reason = 0;
    };

    bool make_contract_offer(TEAM_CONTAINER *club, TRANSFER_OFFER *offer, double wage_factor, uint8_t mode,
                             uint8_t announce, uint8_t reason) override
    {
        offers.push_back({wage_factor, announce, reason});
        if (real_offers)
            return ACTUAL_PLAYER::make_contract_offer(club, offer, wage_factor, mode, announce, reason);
        return answer;
    }
    bool is_injured() const override { return injured || ACTUAL_PLAYER::is_injured(); }
    int32_t get_squad_fit(CLUB *club, bool for_transfer, int8_t status) const override
    {
        return fixed_fit ? fit : ACTUAL_PLAYER::get_squad_fit(club, for_transfer, status);
    }

    std::vector<OFFER> offers;
    // A squad fit answered for every club, when fixed.
    bool fixed_fit = false;
    int32_t fit = 0;
    bool answer = false;
    bool real_offers = false;
    bool injured = false;
};

// One news item as it was sent.
struct SENT
{
    uint16_t type = 0;
    const TEAM_BASE *team = nullptr;
    const PERSON *person = nullptr;
    // The reminder code of a 301, the leaving flag of a 302, the count of a 306.
    int32_t detail = 0;
};

class RECORDING_NEWS : public NEWS
{
public:
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        to_team.push_back(describe(item, team));
        return true;
    }
    bool send_news_to_shortlisting_humans(NEWS_ITEM &item, const PERSON *person) override
    {
        to_shortlisters.push_back(describe(item, nullptr));
        return false;
    }
    bool send_news_to_human(NEWS_ITEM &item, HUMAN_NON_PLAYER *human, uint8_t importance) override
    {
        SENT sent = describe(item, nullptr);
        sent.person = human;
        to_human.push_back(sent);
        return true;
    }

    std::vector<SENT> to_team;
    std::vector<SENT> to_shortlisters;
    std::vector<SENT> to_human;

private:
    static SENT describe(NEWS_ITEM &item, TEAM_BASE *team)
    {
        SENT sent{item.type_id(), team};
        if (auto *soon = dynamic_cast<CONTRACT_EXPIRES_SOON_NEWS *>(&item)) {
            sent.person = soon->person;
            sent.detail = soon->when;
        } else if (auto *ends = dynamic_cast<CONTRACT_EXPIRES_NEWS *>(&item)) {
            sent.person = ends->person;
            sent.detail = ends->leaves;
        } else if (auto *clauses = dynamic_cast<CONTRACT_CLAUSE_ACTIVATED_NEWS *>(&item)) {
            sent.detail = clauses->get_player_count();
        }
        return sent;
    }
};

// A market that lets everyone go and records the releases, the persons' verdicts and the
// loans it ends.
class RECORDING_MARKET : public TRANSFER_MANAGER
{
public:
    void release_on_free_transfer(PERSON *person) override { released.push_back(person); }
    void person_accepts_contract(PERSON *person, CONTRACT_OFFER *offer,
                                 const ARRAY<CONTRACT_OFFER *, int32_t> &all) override
    {
        accepted.push_back(person);
        TRANSFER_MANAGER::person_accepts_contract(person, offer, all);
    }
    void end_loan(PERSON *person, CONTRACT *loan_contract, bool send_news, TEAM_BASE *ended_by) override
    {
        ended_loans.push_back(loan_contract);
    }
    std::vector<PERSON *> released;
    std::vector<PERSON *> accepted;
    std::vector<CONTRACT *> ended_loans;
};

// The contract manager, with the ratings of offers set by the test when it names them: an
// offer from a club in the table is rated so, against a demanded wage of 1,000.
class RATED_CONTRACTS : public CONTRACT_MANAGER
{
public:
    int32_t rate_contract_offer(ACTUAL_PERSON *person, CONTRACT_OFFER *offer, int32_t &demanded_wage) override
    {
        for (const auto &[club, value] : ratings)
            if (offer->get_contract()->get_employer() == club) {
                demanded_wage = 1000;
                return value;
            }
        return CONTRACT_MANAGER::rate_contract_offer(person, offer, demanded_wage);
    }
    std::vector<std::pair<const TEAM_CONTAINER *, int32_t>> ratings;
};

// Finances in a chosen state; a guideline of 0 or more is the weekly wage they offer anyone
// for any job.
class STEADY_FINANCE : public CLUB_FINANCE_BASE
{
public:
    int8_t get_financial_state() const override { return state; }
    int32_t get_wage_guideline(const PERSON *person, uint8_t job, int32_t squad_status) const override
    {
        return guideline >= 0 ? guideline : CLUB_FINANCE_BASE::get_wage_guideline(person, job, squad_status);
    }
    int8_t state = 0;
    int32_t guideline = -1;
};

// The world. The clock stands at 1 March 2003, slot 0.
class CONTRACT_WORLD
{
public:
    CONTRACT_WORLD()
    {
        nation = new NATION;
        nation->set_modelled(true);
        add(table_ids::nations, nation, next_id++);
        club = new CLUB;
        club->set_nation(nation);
        add(table_ids::clubs, club, next_id++);
        team = new TEAM;
        team->set_owner(club);
        team->set_reputation(5000);
        club->get_teams().add(team);
        add(table_ids::teams, team, next_id++);
        finance = new STEADY_FINANCE;
        club->set_finance(finance);
        set_today(1, 2, 2003);
    }
    CONTRACT_WORLD(const CONTRACT_WORLD &) = delete;
    CONTRACT_WORLD &operator=(const CONTRACT_WORLD &) = delete;

    void add(int32_t table, DATABASE_RECORD *record, int32_t unique_id)
    {
        record->set_unique_id(unique_id);
        database.get_table(table)->add_record(record);
    }

    // Day of the month and month (0 January).
    void set_today(int32_t day, int32_t month, uint16_t year)
    {
        QV_DATE now;
        now.set_date_and_time(0, day, month, year, 0);
        database.set_current_date(now);
    }
    QV_SHORT_DATE today() const
    {
        const QV_DATE &now = database.get_current_date();
        return QV_SHORT_DATE(now.get_day_of_year(), now.get_year());
    }
    void move_days(int16_t days)
    {
        QV_DATE now = database.get_current_date().add_days(days);
        database.set_current_date(now);
    }

    // The contract manager's clock from now through the days: every quarter hour in turn,
    // with the day's clearing at its start and the noon pass, as the game's clock runs it.
    void run_clock(int32_t days)
    {
        QV_DATE now = database.get_current_date();
        for (int32_t step = 0; step < days * 73; ++step) {
            now.next_time_slot();
            database.set_current_date(now);
            QVOS_MSG event;
            event.write_short(int16_t(now.get_time_code()));
            event.seek(0);
            contracts.receive_process_event(process_events::clock_tick, &event);
        }
    }

    // A player of the side (the first team when none) with a full contract of the squad
    // status and weekly wage, started a year ago and ending in days_left days (-1: a
    // rolling contract), aged age today.
    OFFER_PLAYER *add_player(int32_t age, int8_t squad_status = 2, int32_t wage = 1000, int32_t days_left = 400,
                             TEAM *side = nullptr, int32_t unique_id = -1)
    {
        auto *player = new OFFER_PLAYER;
        personal.push_back(std::make_unique<PERSON_DATA>());
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            personal.back()->set_attribute(a, 10);
        player->set_person_data(personal.back().get());
        playing.push_back(std::make_unique<PLAYING_DATA>());
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            playing.back()->set_item(item, 10);
        player->set_playing_data(playing.back().get());
        const QV_SHORT_DATE now = today();
        QV_SHORT_DATE birth;
        birth.set_date(now.get_day_of_month(), now.get_month(), uint16_t(now.get_year() - age), 0);
        player->set_date_of_birth(birth.subtract_days(10));
        add(table_ids::persons, player, unique_id >= 0 ? unique_id : next_id++);

        auto *contract = new FULL_CONTRACT;
        contract->set_employer(club);
        contract->set_squad_status(squad_status);
        contract->weekly_wage = wage;
        contract->full_time = 1;
        contract->start_date = now.subtract_days(365);
        contract->end_date = days_left < 0 ? QV_SHORT_DATE(1, 1900) : now.add_days(int16_t(days_left));
        player->add_contract(contract);
        TEAM *plays_for = side ? side : team;
        player->set_club_team(plays_for);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        plays_for->get_players().add(entry);
        return player;
    }

    // An active human manager runs the first team.
    HUMAN_NON_PLAYER *add_human()
    {
        auto *human = new HUMAN_NON_PLAYER;
        human->client_id = HUMAN_NON_PLAYER::local_client;
        human->set_club_team(team);
        add(table_ids::persons, human, next_id++);
        team->set_manager(human);
        return human;
    }

    // The players' data outlive the players, which the database deletes.
    std::vector<std::unique_ptr<PERSON_DATA>> personal;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    DATABASE database;
    GAME game;
    RECORDING_NEWS news;
    // Reset it for a world without a transfer market.
    std::unique_ptr<RECORDING_MARKET> market = std::make_unique<RECORDING_MARKET>();
    RATED_CONTRACTS contracts;
    NATION *nation = nullptr;
    CLUB *club = nullptr;
    TEAM *team = nullptr;
    STEADY_FINANCE *finance = nullptr;
    int32_t next_id = 100;
};

} // namespace contract_test

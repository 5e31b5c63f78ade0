/*
 * Judges the fines a manager gives his players and works out what follows. fine_player is the way
 * in: it settles the reason, asks is_fine_justified, and goes on to accept_justified, where the
 * player may improve, or to judge_unjustified, where player, squad, supporters and board may turn
 * against those responsible. The FINE_DATA record it then keeps is read by later verdicts on the
 * same player. The lists and the count of unjustified fines per club are shared state that
 * setup_new_game or load must make first. Many steps are drawn, so the same fine can end
 * differently.
 */
#include "managers/discipline/fine_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/relationship.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/message.h"
#include "foundation/random.h"
#include "managers/discipline/awol_manager.h"
#include "managers/discipline/dispute.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_manager.h"
#include "match/match_stats.h"
#include "news/kinds/absence_news.h"
#include "news/kinds/discipline_news.h"
#include "news/news.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr uint8_t news_importance = 1;
// Happiness-reason bits of the fined player's contract and his team-mates'.
constexpr uint32_t wants_away_reason = 0x20;
constexpr uint32_t fined_reason = 0x200;
constexpr uint32_t team_mate_fined_reason = 0x400;
constexpr uint32_t grievance_reason = 0x10000000;
// The relationship a media story leaves between the player and the press.
constexpr uint8_t unprofessional_link = 'U';
// How far back the last played match is looked for.
constexpr int16_t match_window_days = 56;
constexpr int32_t relationship_strength = 50;
// The FINE_NEWS responses.
constexpr uint8_t resented = 0;
constexpr uint8_t team_mates_resent = 1;
constexpr uint8_t accepted = 2;

// Each draw comes from a generator of its own, seeded from the game.
int32_t draw(int32_t n)
{
    // The answer runs from 0 to n - 1. draw(n) == 0 therefore comes up 1 time in n, rarer as the
    // attribute behind n grows, and draw(1) is always 0.
    return RANDOM().get_number(n);
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

CLUB *club_of(PERSON *person)
{
    // The cast gives null when the contract is with a team container that is not a club; callers
    // treat that like having no club.
    return person ? dynamic_cast<CLUB *>(person->get_contract_club()) : nullptr;
}

CONTRACT *club_contract(PERSON *person, const CLUB *club)
{
    // The contract is looked up with the club's first team, not with the club itself. A null club
    // or a club without a first team gives null, but person must not be null.
    const TEAM_BASE *first = club ? club->get_first_team() : nullptr;
    return first ? person->get_contract_with(first) : nullptr;
}

bool has_reason(const CONTRACT *contract, uint32_t bit)
{
    return contract && (contract->get_happiness_low() & bit) != 0;
}

bool has_any_reason(const CONTRACT *contract)
{
    return contract && (contract->get_happiness_low() != 0 || contract->get_happiness_high() != 0);
}

// The grievance is noted on the contract; a warning costs no wages, so it leaves the
// player's happiness as it was.
void note_grievance(CONTRACT *contract, uint32_t bit, int32_t weeks)
{
    const int8_t happiness = contract->happiness;
    contract->add_unhappiness_reasons(bit, 0);
    if (weeks == 0)
        contract->happiness = happiness;
}

void change_happiness(CONTRACT *contract, int32_t amount)
{
    // The sum is an int and is clamped before it is narrowed, so a large amount cannot wrap: from
    // 30, a change of -200 gives -170, which is stored as -100.
    contract->happiness = int8_t(std::clamp(contract->happiness + amount, -100, 100));
}

uint8_t age_of(const PERSON *person)
{
    const QV_SHORT_DATE date = today();
    return person->get_age(&date);
}

int32_t raised(int32_t value)
{
    // 20 is the ceiling for a raised attribute: 19 becomes 20, and 20 stays 20.
    return std::min(value + 1, 20);
}

// The player's absence as the absence service answers it (without only querying: an
// absent player with no club contract is first brought back); no service, not absent.
bool is_absent(ACTUAL_PLAYER *player)
{
    AWOL_MANAGER *absences = get_awol_manager();
    return absences && absences->is_player_awol(player, false);
}

// He walks out on his club, wanting to leave.
void goes_absent(PERSON *person)
{
    if (AWOL_MANAGER *absences = get_awol_manager())
        absences->player_goes_awol(person, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
}

bool has_unprofessional_link(const ACTUAL_PLAYER *player)
{
    const RELATIONSHIP_LIST *links = player->get_relationships();
    return links && links->find_kind(unprofessional_link);
}

void send_fine_news(PERSON *player, CLUB *club, uint8_t reason, uint8_t response, int32_t weeks,
                    uint8_t effects)
{
    NEWS *news = get_news();
    if (!news)
        return;
    // The item asks whether this was an official warning (no weeks' wages), not the fine's size.
    FINE_NEWS item;
    item.setup(player, reason, response, uint8_t(weeks == 0 ? 1 : 0), effects);
    news->send_news_to_club_and_interested_humans(item, club, news_importance);
}

void send_board_news(CLUB *club, int32_t first_warning)
{
    NEWS *news = get_news();
    if (!news)
        return;
    BOARD_REACTION_TO_FINE_NEWS item;
    item.set_first_warning(first_warning);
    news->send_news_to_club_and_interested_humans(item, club, news_importance);
}

// The signed bytes of the player's entry in the club's last match, by their place in the
// stored entry.
struct MATCH_ENTRY
{
    // False while no played match lies in the window.
    bool played = false;
    // False when the club fielded no side in it.
    bool has_side = false;
    // False when the player has no entry in the match or the entry could not be packed; the bytes
    // below are then all 0 and say nothing about him.
    bool found = false;
    int8_t e43 = 0;
    int8_t e44 = 0;
    int8_t e45 = 0;
    int8_t e46 = 0;
    int8_t e51 = 0;
};

void read_entry_bytes(const MATCH_PLAYER_STATS &stats, MATCH_ENTRY &entry)
{
    // The entry is packed so that its bytes can be read by position. Each index is 4 above the
    // number in the field's name, so e43 comes from bytes[47] and e51 from bytes[55]. The length
    // test keeps these reads inside the packed body.
    QVOS_MSG packed;
    if (!stats.pack(packed) || packed.get_length() < MATCH_PLAYER_STATS::stream_size)
        return;
    const uint8_t *bytes = packed.get_body();
    entry.found = true;
    entry.e43 = int8_t(bytes[47]);
    entry.e44 = int8_t(bytes[48]);
    entry.e45 = int8_t(bytes[49]);
    entry.e46 = int8_t(bytes[50]);
    entry.e51 = int8_t(bytes[55]);
}

// The first played match of the club's first team among its fixtures of the last eight
// weeks, and the player's entry in it.
MATCH_ENTRY find_match_entry(const PERSON *player, const CLUB *club)
{
    MATCH_ENTRY entry;
    COMP_MANAGER *comps = get_comp_manager();
    const TEAM_BASE *first = club->get_first_team();
    if (!comps || !first)
        return entry;
    QV_DATE to = get_database()->get_current_date();
    QV_DATE from = to.subtract_days(match_window_days);
    // The unique_ptr owns the collected list and frees it on each return. The loop tests it for
    // null before asking its count.
    std::unique_ptr<FIXTURE_LIST> list(
        comps->collect_fixtures(from, to, false, nullptr, first, false, -1, -1));
    const RESULT *result = nullptr;
    // The search stops at the first fixture that is a result, so the order in which
    // collect_fixtures lists them decides which match counts.
    for (int32_t i = 0; list && i < list->get_count() && !result; ++i)
        if (list->get(i)->is_result())
            result = static_cast<const RESULT *>(list->get(i));
    if (!result)
        return entry;
    // Set before the statistics are loaded. A match whose statistics cannot be loaded thus counts
    // as played with no side, which is_fine_justified does not take as support for a fine.
    entry.played = true;
    MATCH_STATS stats;
    if (!result->load_match_stats(stats))
        return entry;
    for (const MATCH_TEAM_STATS &side : stats.sides) {
        if (side.team_index != first->get_index())
            continue;
        entry.has_side = true;
        // Match entries name a player by his table index, while the fine records hold his unique
        // id; the two must not be mixed up.
        for (const MATCH_PLAYER_STATS &stat : side.players)
            if (stat.person == player->get_index()) {
                read_entry_bytes(stat, entry);
                break;
            }
        break;
    }
    return entry;
}

bool save_failed(FILE_STREAM &file)
{
    // A failed write_body leaves the file open, so it is closed here before the warning.
    file.close();
    report_error(true, "FINE_MANAGER::save() - Unable to write \"fine.dat\".", 0);
    return false;
}

} // namespace

bool FINE_DATA::save(DATA_STREAM &stream) const
{
    return stream.write_long(person) && stream.write_char(reason) && stream.write_char(justified) &&
           until.pack(stream);
}

bool FINE_DATA::load(DATA_STREAM &stream)
{
    return stream.read_long(person) && stream.read_char(reason) && stream.read_char(justified) &&
           until.unpack(stream);
}

bool COACH_REACTION::save(DATA_STREAM &stream) const
{
    return stream.write_long(coach) && stream.write_long(person) && stream.write_char(kind) &&
           date.pack(stream);
}

bool COACH_REACTION::load(DATA_STREAM &stream)
{
    return stream.read_long(coach) && stream.read_long(person) && stream.read_char(kind) &&
           date.unpack(stream);
}

FINE_MANAGER::FINE_MANAGER() : PROCESS(process_ids::fine_manager) {}

FINE_MANAGER::~FINE_MANAGER()
{
    drop_lists();
}

void FINE_MANAGER::drop_lists()
{
    if (fines)
        fines->clear(true, true);
    if (coach_reactions)
        coach_reactions->clear(true, true);
    delete fines;
    delete coach_reactions;
    delete[] club_fine_counts;
    // The pointers go back to null and club_count to 0 together. The count is the bound for
    // reading club_fine_counts, in write_body too, so it must not outlive the array.
    fines = nullptr;
    coach_reactions = nullptr;
    club_fine_counts = nullptr;
    club_count = 0;
}

void FINE_MANAGER::make_lists()
{
    fines = new FINE_LIST;
    coach_reactions = new COACH_REACTION_LIST;
}

bool FINE_MANAGER::setup_new_game()
{
    drop_lists();
    const DATABASE *database = get_database();
    // The old lists are already gone at this point. If the table is missing they stay null, and
    // fine_player then returns without doing anything.
    person_table = database ? database->get_table(table_ids::persons) : nullptr;
    if (!person_table) {
        report_error(false, "FINE_MANAGER::setup() - Unable to retrieve 'person table' from database", 0);
        return false;
    }
    make_lists();
    const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
    club_count = clubs ? clubs->get_count() : 0;
    // The closing brackets set the counts to 0. At least one element is allocated and the pointer
    // is not null even with no clubs, which matters because fine_player takes a null array as not
    // set up.
    club_fine_counts = new int8_t[std::max(club_count, 1)]();
    state_byte = 0;
    return true;
}

void FINE_MANAGER::clear()
{
    drop_lists();
    person_table = nullptr;
}

int8_t FINE_MANAGER::get_club_fine_count(const CLUB *club) const
{
    // A null club gets index -1, fails the range test below and is answered with 0.
    const int32_t index = club ? club->get_index() : -1;
    return club_fine_counts && index >= 0 && index < club_count ? club_fine_counts[index] : 0;
}

void FINE_MANAGER::reset_club_fine_count(const CLUB *club)
{
    const int32_t index = club ? club->get_index() : -1;
    if (club_fine_counts && index >= 0 && index < club_count)
        club_fine_counts[index] = 0;
}

const char *FINE_MANAGER::get_fine_refusal(const HUMAN_NON_PLAYER *human, PERSON *person, int32_t weeks,
                                           int32_t reason)
{
    // A text says why the fine is refused; null at the end means that it may go ahead.
    if (!human || !person)
        return "There is no player to fine.";
    const CLUB *club = club_of(person);
    const TEAM_BASE *own = human->get_club_team();
    // The human's team must be owned by the very club that holds the player's contract, and he
    // cannot fine himself.
    if (!club || !own || own->get_owner() != club || person == static_cast<const PERSON *>(human))
        return "Only the manager of the player's club can fine him.";
    if (weeks < 0 || weeks > most_weeks)
        return "A fine is 0 (a warning) to 127 weeks' wages.";
    if (reason < fine_reasons::none || reason > fine_reasons::absence)
        return "There is no such reason for a fine.";
    return nullptr;
}

void FINE_MANAGER::fine_player(PERSON *person, int32_t weeks, int32_t reason_given)
{
    // Values out of range are dropped without a message; get_fine_refusal has the wording for
    // them. The limits also keep the later casts in range: 127 weeks are 889 days, which fits an
    // int16_t.
    if (weeks < 0 || weeks > most_weeks || reason_given < fine_reasons::none ||
        reason_given > fine_reasons::absence)
        return;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    CLUB *club = club_of(person);
    if (!player || person->is_virtual() || !club || !fines || !club_fine_counts || !get_awol_manager() ||
        !get_manager_manager())
        return;
    const int32_t count = club->count_players(true);
    if (count <= 0 || !club_contract(person, club))
        return;
    std::vector<PERSON *> players(size_t(count), nullptr);
    // min keeps collected within the array, as both verdict methods walk the players up to that
    // number.
    const int32_t collected = std::min(club->collect_players(count, players.data()), count);

    uint8_t reason = uint8_t(reason_given);
    // An absent player fined for no reason or for unprofessional conduct is fined for his absence
    // instead. This has to come before the verdict, because is_fine_justified turns down a fine
    // without a reason whatever the player has done.
    if ((reason == fine_reasons::none || reason == fine_reasons::unprofessional) && is_absent(player))
        reason = fine_reasons::absence;
    const bool justified = is_fine_justified(person, weeks, reason);
    // judge_unjustified answers false when the board has stepped in or a one-week fine goes no
    // further. No record is kept then, so that fine does not weigh on later verdicts.
    if (justified)
        accept_justified(person, club, weeks, reason, players.data(), collected);
    else if (!judge_unjustified(person, club, weeks, reason, players.data(), collected))
        return;

    auto *record = new FINE_DATA;
    record->person = person->get_unique_id();
    record->reason = reason;
    record->justified = justified ? 1 : 0;
    // A fine of 2 weeks runs for 14 days and a warning only until today. is_fine_justified counts
    // the record once this date has passed.
    record->until = today().add_days(int16_t(7 * weeks));
    fines->add(record);
}

void FINE_MANAGER::accept_justified(PERSON *person, CLUB *club, int32_t weeks, uint8_t reason,
                                    PERSON **players, int32_t player_count)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    // A deserved fine settles old grievances in the squad.
    for (int32_t i = 0; i < player_count; ++i) {
        CONTRACT *contract = players[i] ? club_contract(players[i], club) : nullptr;
        // With an attribute 5 of 10 a team-mate drops the grievance 9 times in 10; with 1 the draw
        // is always 0 and he keeps it.
        if (has_reason(contract, grievance_reason) && draw(players[i]->get_attribute_5()) != 0)
            contract->clear_unhappiness_reasons(grievance_reason, 0);
    }

    CONTRACT *contract = club_contract(person, club);
    const int32_t p5 = person->get_attribute_5();
    const int32_t p7 = person->get_attribute_7();
    // A high enough attribute 5 rules out a protest for these reasons. Otherwise the player
    // protests 1 time in p5: with a p5 of 4, a fine for violence is taken quietly, while one for
    // absence is resented 1 time in 4.
    const bool no_protest =
        (p5 > 2 && (reason == fine_reasons::dismissal || reason == fine_reasons::violence)) ||
        (p5 > 4 && reason == fine_reasons::unprofessional);
    if (!no_protest && draw(p5) == 0) {
        send_fine_news(person, club, reason, resented, weeks, 0);
        note_grievance(contract, fined_reason, weeks);
        const uint8_t age = age_of(person);
        // Failing any one of these five tests puts him among the lesser players, who can only walk
        // out. A player who passes them all, for example with a reputation of 6751 and not 6750,
        // can only file a dispute.
        if (player->get_current_reputation() <= 6750 || player->get_home_reputation() <= 3750 ||
            player->get_current_ability() <= 120 || age < 20 || age > 33) {
            // All of these must hold together, and the last draw makes a walkout rare: with a p7
            // of 4 it is draw(36), 1 time in 36.
            if (has_reason(contract, wants_away_reason) && draw(person->get_attribute_4()) == 0 &&
                (person->get_flags() & person_flags::set_at_new_game) && person->get_attribute_3() < 5 &&
                draw((p7 + 5) * p7) == 0)
                goes_absent(person);
        } else if (person->get_attribute_2() > 15 && p5 < 6 && person->get_attribute_3() < 6 && p7 < 6 &&
                   has_any_reason(contract) && contract->happiness < -25 &&
                   draw(person->get_attribute_3() + 2) == 0) {
            // With flag 0 the complaint leads to his release when it is decided, and team-mates
            // and the chairman may turn against him at once.
            if (DISPUTE *dispute = get_dispute())
                dispute->start_dispute(person, club, DISPUTE::cause_fair_fine, 0);
        }
        return;
    }

    // One bit for each change made, handed to the news below: 1 for attribute 5, 2 for work rate,
    // 4 for attribute 7, 8 for aggression and 16 for the kind attribute.
    uint8_t effects = 0;
    uint8_t coach_kind = 0;
    const int32_t club_reputation = club->get_reputation();
    switch (reason) {
    case fine_reasons::unprofessional:
        // A heavier fine reaches higher values: 1 week works on a p5 of up to 8, 4 weeks on one of
        // up to 11. The draw must not be 0, so a p5 of 1 never rises and a higher one rises more
        // often.
        if (p5 < weeks + 8 && draw(p5) != 0) {
            person->set_attribute_5(uint8_t(raised(p5)));
            effects = 1;
        }
        // Attribute 5 is read again so that a rise just made counts. From 9 to 10 it closes this
        // branch; from 8 to 9 it leaves it open, and with effects already set the draw no longer
        // matters.
        if (contract->happiness < -25 && player->get_work_rate() < 10 && person->get_attribute_5() < 10 &&
            player->get_current_reputation() > club_reputation + 250 &&
            (draw(person->get_attribute_5()) != 0 || effects != 0)) {
            player->raise_work_rate();
            contract->happiness = 0;
            effects |= 2;
        }
        break;
    case fine_reasons::dismissal:
        // Here the draw must be 0, so a low p7 rises more readily than a high one: 1 time in 3
        // from 3, but 1 time in 8 from 8.
        if (p7 < weeks + 8 && draw(p7) == 0) {
            person->set_attribute_7(uint8_t(raised(p7)));
            effects = 4;
        }
        break;
    case fine_reasons::violence: {
        const int32_t aggression = player->get_aggression();
        // The more weeks, the milder the player who can still be changed: 2 weeks need an
        // aggression above 12, 5 weeks one above 9. The draw against 0 to 20 then favours a drop
        // where aggression is high.
        if (aggression > 14 - weeks && draw(aggression) > draw(21)) {
            player->lower_aggression();
            effects = 8;
        }
        // Attribute 7 is drawn apart from aggression, so one fine can change both; the bit is
        // added, not assigned, to keep the 8 from above.
        if (p7 < weeks + 10 && draw(p7) == 0) {
            person->set_attribute_7(uint8_t(raised(p7)));
            effects |= 4;
        }
        break;
    }
    case fine_reasons::poor_performance: {
        const int32_t most = weeks + 14;
        const int32_t determination = player->get_kind_attribute();
        if (determination < most && draw(determination) < draw(21) && draw(determination) > draw(10)) {
            player->set_kind_attribute(uint8_t(raised(determination)));
            effects = 16;
        }
        const int32_t work_rate = player->get_work_rate();
        if (work_rate < most && work_rate < draw(21) && draw(p5) > draw(10)) {
            player->raise_work_rate();
            effects |= 2;
        }
        const int32_t modifier = player->get_ability_modifier();
        if (draw(30) < person->get_attribute_4() && modifier < -12) {
            player->set_ability_modifier(modifier / 2);
            coach_kind = COACH_REACTION::motivated;
        } else if (person->get_attribute_4() < draw(10) && modifier >= -29) {
            player->adjust_ability_modifier(-(draw(10) + 1));
            coach_kind = COACH_REACTION::pressured;
        }
        break;
    }
    default:
        break;
    }
    send_fine_news(person, club, reason, accepted, weeks, effects);

    PERSON *assistant = coach_kind ? club->get_assistant_manager() : nullptr;
    const NON_PLAYER *staff = PERSON::as_non_player(assistant);
    if (staff && club->is_human_managed(false) && draw(staff->get_raw_man_management()) > draw(6) + 5) {
        auto *reaction = new COACH_REACTION;
        reaction->coach = assistant->get_unique_id();
        reaction->person = person->get_unique_id();
        reaction->kind = coach_kind;
        reaction->date = today().add_days(int16_t(draw(5) + 2));
        coach_reactions->add(reaction);
    }
}

bool FINE_MANAGER::judge_unjustified(PERSON *person, CLUB *club, int32_t weeks, uint8_t reason,
                                     PERSON **players, int32_t player_count)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    MANAGER_MANAGER *jobs = get_manager_manager();
    NON_PLAYER *chairman = club->get_chairman();
    // The shift by two divides by 4, dropping the rest: an attribute of 10 gives 2 + 5 = 7
    // tolerated fines, one of 20 gives 10. The result is kept between 4 and 12.
    const int32_t tolerance = chairman ? std::clamp((chairman->get_staff_attribute_9() >> 2) + 5, 4, 12)
                                       : tolerance_without_chairman;
    // This is a reference into the array, so the new count stays with the club and is saved. It is
    // raised before the board looks at it and so includes the present fine.
    int8_t &counter = club_fine_counts[club->get_index()];
    if (counter < 0)
        counter = 0;
    if (counter < most_counted)
        ++counter;

    PERSON *manager = club->get_manager();
    // At a club run by a human, 2 times in 3 its manager loses up to as many points of attribute 3
    // as the fine has weeks, never going below 1. A warning uses draw(1), which is 0, and costs
    // him nothing.
    if (manager && club->is_human_managed(false) && draw(3) != 0)
        manager->set_attribute_3(uint8_t(std::max(manager->get_attribute_3() - draw(weeks + 1), 1)));

    const bool delighted = jobs->is_board_delighted(club);
    // With a tolerance of 7, the 8th unjustified fine costs confidence if a reason was given, and
    // the 9th, or an 8th without a reason, gets the manager sacked. The count also grows while the
    // board is delighted, so when that ends the very next fine can lead straight to the sack.
    if (!delighted && counter > tolerance) {
        if (counter == tolerance + 1 && reason != fine_reasons::none) {
            const int32_t discipline = chairman ? chairman->get_discipline() : discipline_without_chairman;
            send_board_news(club, 0);
            jobs->adjust_board_confidence(club, int16_t(-100 * discipline), 1);
            jobs->adjust_supporter_confidence(club, -250, 1);
            send_board_news(club, 0);
        } else {
            jobs->sack_manager(club, 1, sacking_reason);
        }
        return false;
    }
    // At the tolerance itself the loss of 100 below replaces the usual 50. With a delighted board
    // both apply, 150 together.
    if (delighted || counter != tolerance)
        jobs->adjust_supporter_confidence(club, -50, 1);
    if (counter == tolerance) {
        jobs->adjust_supporter_confidence(club, -100, 1);
        send_board_news(club, 1);
    }

    CONTRACT *contract = club_contract(person, club);
    if (!contract)
        return true;
    const int32_t p5 = person->get_attribute_5();
    const int32_t national = player->get_current_reputation();
    const int32_t club_reputation = club->get_reputation();
    // He says his piece and takes it harder or easier as his nature goes.
    const auto resent = [&]() {
        // In this helper a 2-week fine costs 10 happiness, or 30 when the draw is 0, which happens
        // 1 time in the value of attribute 3. For a warning the product is 0 and happiness stays
        // put.
        send_fine_news(person, club, reason, resented, weeks, 0);
        note_grievance(contract, fined_reason, weeks);
        change_happiness(contract, weeks * (draw(person->get_attribute_3()) != 0 ? -5 : -15));
    };
    // A player without grievances whose reputation does not exceed the club's gets only this one
    // reaction. Anyone else first loses 20 a week, so when he ends up in resent a single week
    // costs him 25 or 35 in all.
    if (!has_any_reason(contract) && national <= club_reputation) {
        resent();
    } else {
        change_happiness(contract, weeks * -20);
        if (draw(person->get_attribute_3()) != 0) {
            resent();
        } else {
            note_grievance(contract, fined_reason, weeks);
            // The halving drops the rest, so a p5 of 8 or 9 gives draw(4), 1 time in 4. Club and
            // manager are drawn for separately, so he can turn against one and not the other.
            if (draw(p5 / 2) == 0)
                person->raise_relation_kind3(club, relationship_strength);
            if (manager && draw(p5 / 2) == 0)
                person->raise_relation_kind2(manager, relationship_strength);
            if (chairman && draw(chairman->get_attribute_7()) == 0)
                chairman->raise_relation_kind2(person, relationship_strength);
            // Most one-week fines end here, before the squad is asked and without a record. With a
            // p5 of 10 it goes on 1 time in 10 times 1 in 2, so 1 in 20.
            if (weeks == 1 && !(draw(p5) == 0 && draw(2) == 0))
                return false;

            bool told = false;
            for (int32_t i = 0; i < player_count; ++i) {
                ACTUAL_PLAYER *mate = PERSON::as_actual_player(players[i]);
                if (!mate || players[i] == person)
                    continue;
                const int32_t mate_national = mate->get_current_reputation();
                // Both must hold for a team-mate to be passed over: a little known player of 21,
                // or a well known one of 20, still has his say.
                if (mate_national < 3250 && age_of(mate) < 21)
                    continue;
                // The team-mate joins in 1 time in n, and for certain once n is 0 or less. Take an
                // attribute 3 of 8: he is far less known than the fined player, so 7; the player
                // outshines the club, so 5; they are friends, so 4, and he joins 1 time in 4. With
                // equal reputations, no outshining and no friendship it is 9.
                int32_t n = mate->get_attribute_3();
                if (mate_national + 1250 < national) {
                    if (n >= 5 && n <= 126)
                        --n;
                } else {
                    ++n;
                }
                // Values from 1 to 5 lose 1 and larger ones lose 2. An n of 0 drops to -2, which
                // still means that he joins in.
                if (national > 3250 && national > club_reputation)
                    n -= n < 6 && n != 0 ? 1 : 2;
                bool at_once = false;
                if (mate->is_friend_of(person)) {
                    if (n > 15 || n == 0)
                        at_once = true;
                    else
                        n -= n < 6 ? 1 : 2;
                }
                if (!at_once && n > 0 && draw(n) != 0)
                    continue;
                if (CONTRACT *mate_contract = club_contract(mate, club))
                    note_grievance(mate_contract, team_mate_fined_reason, weeks);
                // The first team-mate to join in brings one news item for the whole squad; the
                // others only take the grievance and perhaps turn against the manager.
                if (!told) {
                    send_fine_news(person, club, reason, team_mates_resent, weeks, 0);
                    told = true;
                }
                if (manager && draw(mate->get_attribute_5()) == 0)
                    mate->raise_relation_kind2(manager, relationship_strength);
            }
            if (has_reason(contract, wants_away_reason) && draw(person->get_attribute_4()) == 0 &&
                (person->get_flags() & person_flags::set_at_new_game) && person->get_attribute_3() < 10)
                goes_absent(person);
        }
    }

    const uint8_t age = age_of(person);
    // Only a well known, able player between 20 and 33 who is already unhappy gets as far as a
    // dispute. Without a reason for the fine the last draw is skipped, so he complains whenever
    // the rest holds. If he has just gone absent, start_dispute turns him away.
    if (national > 6750 && player->get_home_reputation() > 3250 && player->get_current_ability() > 120 &&
        age >= 20 && age <= 33 && person->get_attribute_2() > 10 && p5 < 10 &&
        person->get_attribute_3() < 10 && person->get_attribute_7() < 10 && has_any_reason(contract) &&
        contract->happiness < -25 && (reason == fine_reasons::none || draw(person->get_attribute_3()) == 0)) {
        // Flag 1 keeps start_dispute from asking team-mates and chairman, who have had their own
        // draws in this method.
        if (DISPUTE *dispute = get_dispute())
            dispute->start_dispute(person, club, DISPUTE::cause_unfair_fine, 1);
    }
    return true;
}

bool FINE_MANAGER::is_fine_justified(PERSON *person, int32_t weeks, int32_t reason) const
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    CLUB *club = club_of(person);
    // With no player, club or contract there is nothing to weigh, and the answer is true.
    // fine_player has ruled these cases out before it asks.
    if (!player || !club || !club_contract(person, club))
        return true;

    // A player once fined unfairly is never again fined fairly; one fined fairly may still
    // feel hard done by.
    const QV_SHORT_DATE now = today();
    for (int32_t i = 0; fines && i < fines->get_count(); ++i) {
        const FINE_DATA *fine = fines->get(i);
        // A fine whose weeks are still running does not count yet, so a second fine during the
        // first is not judged by it.
        if (fine->person != person->get_unique_id() || !fine->until.is_before(now))
            continue;
        // The draw is repeated for each past fair fine, so they add up: with an attribute 5 of 10,
        // one gives a 10% chance of an unjustified verdict and three give about 27%.
        if (!fine->justified || draw(person->get_attribute_5()) == 0)
            return false;
    }
    // The history above comes first, so even a good reason can be lost to it. A fine with no
    // reason or for poor performance gets no further than this.
    if (reason < fine_reasons::unprofessional || reason > fine_reasons::absence ||
        reason == fine_reasons::poor_performance)
        return false;

    if (reason == fine_reasons::dismissal) {
        const MATCH_ENTRY entry = find_match_entry(person, club);
        // With no match played in the window there is nothing to contradict the reason, and the
        // fine stands. Once there is one, a missing side, a missing entry or an e51 of 0 speaks
        // against it.
        if (!entry.played)
            return true;
        if (!entry.has_side || !entry.found || entry.e51 == 0)
            return false;
        // The sign of e45 and e46 does not matter: 9 and -9 both pass, 8 does not. If none of the
        // three bytes supports the fine, it is still justified when it is for one week.
        return std::abs(entry.e45) > 8 || std::abs(entry.e46) > 8 || entry.e44 != 0 || weeks == 1;
    }
    if (reason == fine_reasons::violence) {
        const MATCH_ENTRY entry = find_match_entry(person, club);
        // Only sizes 10, 11 and 12 count, with either sign: -11 passes, 9 and 13 do not. Unlike a
        // dismissal, violence needs a played match and an entry to be accepted.
        const auto violent = [](int8_t value) { return std::abs(value) >= 10 && std::abs(value) <= 12; };
        return entry.played && entry.has_side && entry.found && (violent(entry.e45) || violent(entry.e46));
    }

    const CONTRACT *contract = club_contract(person, club);
    const AWOL_MANAGER *absences = get_awol_manager();
    // Each ground is enough by itself, but some carry only light fines: missed training up to 3
    // weeks, a drinking incident up to 2. The last group is the same state of mind that lets
    // accept_justified raise the work rate, with the same limits.
    if ((get_media_manager() && has_unprofessional_link(player)) || is_absent(player) ||
        (player->has_missed_training() && weeks <= 3) ||
        (absences && absences->has_drinking_incident(person) && weeks <= 2) ||
        (contract->happiness < -25 && player->get_work_rate() < 10 && person->get_attribute_5() < 10 &&
         player->get_current_reputation() > club->get_reputation() + 250))
        return true;
    // The match is looked up only when none of the grounds above held. A played match without a
    // side for the club settles it against the fine, while no match at all leaves it to the draws
    // at the end.
    const MATCH_ENTRY entry = find_match_entry(person, club);
    if (entry.played && !entry.has_side)
        return false;
    if (entry.found) {
        // A nonzero e43 needs an e45 of size 9 or more, or a fine of one week. If e43 is 0, a
        // nonzero e44 supports up to 3 weeks.
        if (entry.e43 != 0 && (std::abs(entry.e45) > 8 || weeks == 1))
            return true;
        if (entry.e43 == 0 && entry.e44 != 0 && weeks <= 3)
            return true;
    }
    // With attributes 7 and 4 at 10 each, the draw from 0 to 49 must be below 20, so a one-week
    // fine passes 40% of the time.
    if (weeks == 1 && draw(50) < person->get_attribute_7() + person->get_attribute_4())
        return true;
    // With nothing to support it, a fine is still taken as justified 1 time in 100.
    return draw(100) == 0;
}

bool FINE_MANAGER::write_body(DATA_STREAM &stream) const
{
    // read_body expects this same order: state byte, club counts, fines, coach reactions, each
    // group led by its count. The two methods must change together.
    if (!stream.write_char(state_byte) || !stream.write_long(club_count))
        return false;
    for (int32_t i = 0; i < club_count; ++i)
        if (!stream.write_char(uint8_t(club_fine_counts[i])))
            return false;
    const int32_t fine_count = fines ? fines->get_count() : 0;
    if (!stream.write_long(fine_count))
        return false;
    for (int32_t i = 0; i < fine_count; ++i)
        if (!fines->get(i)->save(stream))
            return false;
    const int32_t reaction_count = coach_reactions ? coach_reactions->get_count() : 0;
    if (!stream.write_long(reaction_count))
        return false;
    for (int32_t i = 0; i < reaction_count; ++i)
        if (!coach_reactions->get(i)->save(stream))
            return false;
    return true;
}

bool FINE_MANAGER::read_body(DATA_STREAM &stream, int32_t length)
{
    drop_lists();
    make_lists();
    int32_t count = 0;
    // Each club's count takes one byte, so the bytes left in the file are the most clubs it can
    // hold. A damaged count fails here, before it is used as an array size.
    if (!stream.read_char(state_byte) || !stream.read_long(count) || count < 0 ||
        count > length - stream.tell())
        return false;
    club_fine_counts = new int8_t[std::max(count, 1)]();
    // The bound is set as soon as the zeroed array exists. If the loop below fails, the clubs not
    // yet read keep a count of 0.
    club_count = count;
    for (int32_t i = 0; i < count; ++i) {
        int8_t value = 0;
        if (!stream.read_char(value))
            return false;
        club_fine_counts[i] = value;
    }
    // The lists are filled as far as they read; what they can still hold bounds each count.
    if (!stream.read_long(count) || count < 0 || count > (length - stream.tell()) / FINE_DATA::stream_size)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        // The unique_ptr frees a record that fails to load; the list receives only complete ones.
        auto record = std::make_unique<FINE_DATA>();
        if (!record->load(stream))
            return false;
        fines->add(record.release());
    }
    if (!stream.read_long(count) || count < 0 ||
        count > (length - stream.tell()) / COACH_REACTION::stream_size)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<COACH_REACTION>();
        if (!record->load(stream))
            return false;
        coach_reactions->add(record.release());
    }
    return true;
}

bool FINE_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("fine"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version,
                   0)) {
        report_error(true, "FINE_MANAGER::save() - Unable to open \"fine.dat\".", 0);
        return false;
    }
    // save_failed closes the file on this path; on the other one close is called below, and its
    // failure also counts as a failed save.
    if (!write_body(file))
        return save_failed(file);
    if (!file.close()) {
        report_error(true, "FINE_MANAGER::save() - Unable to write \"fine.dat\".", 0);
        return false;
    }
    return true;
}

bool FINE_MANAGER::load(const FOLDER &folder)
{
    const DATABASE *database = get_database();
    // The table is fetched here as well, since a game can be loaded without setup_new_game having
    // run.
    person_table = database ? database->get_table(table_ids::persons) : nullptr;
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("fine"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, file_version, 0)) {
        drop_lists();
        // This makes the two lists but no club counts. fine_player tests for those and does
        // nothing until a new game or a successful load supplies them.
        make_lists();
        report_error(true, "FINE_MANAGER::load() - Unable to open \"fine.dat\".", 0);
        return false;
    }
    const int32_t length = file.get_length();
    const bool read = read_body(file, length);
    // The file is closed before the result is looked at, so a failed read does not leave it open.
    // What was read up to the failure stays in the lists.
    file.close();
    if (!read) {
        report_error(true, "FINE_MANAGER::load() - Unable to read \"fine.dat\".", 0);
        return false;
    }
    return true;
}

FINE_MANAGER *get_fine_manager()
{
    return dynamic_cast<FINE_MANAGER *>(PROCESS_TABLE::find_process(process_ids::fine_manager));
}

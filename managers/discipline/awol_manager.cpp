/*
 * Keeps three lists of dated records, for absences, missed training and drinking incidents, and
 * settles them as the game clock moves. A record names its person by table index, and player_at
 * turns that back into a player when the record is due. A new game or a load must make the lists
 * and find the person table before anything can be recorded or settled. The daily pass seeds the
 * generator, then settles at most one player's record from each list. Saving writes the lists
 * alone, and loading rebuilds the players' absence marks from them.
 */
#include "managers/discipline/awol_manager.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "game/game.h"
#include "news/kinds/absence_news.h"
#include "news/news.h"

#include <algorithm>
#include <memory>

namespace {

const char *const file_name = "awol";
constexpr int32_t work_rate = 42;
constexpr int32_t natural_fitness = 63;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The club of the player's club contract, or none.
CLUB *contract_club(const PERSON &person)
{
    const CONTRACT *contract = person.get_main_contract();
    // An employer that is not a club gives none, just as a missing contract does.
    return contract ? dynamic_cast<CLUB *>(contract->get_employer()) : nullptr;
}

// A reputation cut by a draw of 0-40 per cent.
int32_t cut(int32_t reputation, RANDOM &random)
{
    // The fraction is dropped: 5000 with a draw of 25 becomes 3750.
    return int32_t(reputation * (1.0 - 0.01 * random.get_number(41)));
}

// The value must be above 1 beforehand, as the callers check: it then never falls below 1, while a
// 0 would wrap to 255 in the byte.
void lower_attribute_5(PERSON &person)
{
    person.set_attribute_5(uint8_t(person.get_attribute_5() - 1));
}

void lower_attribute_7(PERSON &person)
{
    person.set_attribute_7(uint8_t(person.get_attribute_7() - 1));
}

// The records' stream forms: the person's place in the table first.
bool write_record(FILE_STREAM &file, const AWOL_PLAYER &record)
{
    return file.write_long(record.person) && record.return_date.pack(file);
}

bool write_record(FILE_STREAM &file, const SKIVE_DATA &record)
{
    return file.write_long(record.person) && file.write_char(record.flag) && record.date.pack(file);
}

bool write_record(FILE_STREAM &file, const PISSED_UP_DATA &record)
{
    return file.write_long(record.person) && file.write_long(record.value) && file.write_char(record.flag) &&
           record.date.pack(file);
}

// The fields must be read in the order write_record wrote them, since nothing in the stream marks
// where one ends. The first failed read ends the chain.
bool read_record(FILE_STREAM &file, AWOL_PLAYER &record)
{
    return file.read_long(record.person) && record.return_date.unpack(file);
}

bool read_record(FILE_STREAM &file, SKIVE_DATA &record)
{
    return file.read_long(record.person) && file.read_char(record.flag) && record.date.unpack(file);
}

bool read_record(FILE_STREAM &file, PISSED_UP_DATA &record)
{
    return file.read_long(record.person) && file.read_long(record.value) && file.read_char(record.flag) &&
           record.date.unpack(file);
}

// The record is passed only for its type: the overload lets the save_list template report the text
// of the right record.
const char *invalid_person_text(const AWOL_PLAYER &)
{
    return "AWOL_PLAYER::save() - Invalid staff id";
}

const char *invalid_person_text(const SKIVE_DATA &)
{
    return "SKIVE_DATA::save() - Invalid staff id";
}

const char *invalid_person_text(const PISSED_UP_DATA &)
{
    return "PISSED_UP_DATA::save() - Invalid staff id";
}

const char *no_table_text(const AWOL_PLAYER &)
{
    return "AWOL_PLAYER::save() - Can't get a pointer to the person table";
}

const char *no_table_text(const SKIVE_DATA &)
{
    return "SKIVE_DATA::save() - Can't get a pointer to the person table";
}

const char *no_table_text(const PISSED_UP_DATA &)
{
    return "PISSED_UP_DATA::save() - Can't get a pointer to the person table";
}

template <class RECORD>
bool save_list(FILE_STREAM &file, const DEL_STEP_ARRAY<RECORD *, int16_t, 50> *list,
               const DATABASE_TABLE *persons)
{
    // A list never made is saved as a count of 0 and loads as an empty one. The person table is
    // looked at only inside the loop, so an empty list saves even without it.
    const int16_t count = list ? list->get_count() : 0;
    if (!file.write_short(count)) {
        report_error(true, "AWOL::save() - Unable to write data", 0);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        const RECORD *record = list->get(i);
        if (!record) {
            report_error(true, "AWOL::save() - Cannot retrieve data", 0);
            return false;
        }
        // A record naming no person of the table would load as a player who never comes
        // back: the save refuses it.
        if (!persons || record->person < 0 || record->person >= persons->get_count()) {
            report_error(true, persons ? invalid_person_text(*record) : no_table_text(*record), 0);
            report_error(true, "AWOL::save() - Unable to write data", 0);
            return false;
        }
        if (!write_record(file, *record)) {
            report_error(true, "AWOL::save() - Unable to write data", 0);
            return false;
        }
    }
    return true;
}

// The count is held to what the rest of the file can hold, and each record must name a
// person of the table, before it is kept.
template <class RECORD>
bool load_list(FILE_STREAM &file, DEL_STEP_ARRAY<RECORD *, int16_t, 50> &list, const DATABASE_TABLE &persons)
{
    int16_t count = 0;
    const int32_t left = file.get_length() - file.tell();
    // The 2 bytes are the count itself, since the space left was measured before reading it. With
    // 42 bytes left and records of, say, 8 bytes, at most (42 - 2) / 8 = 5 are accepted. A damaged
    // count is thus refused before any record is made.
    if (!file.read_short(count) || count < 0 || count > (left - 2) / RECORD::stream_size) {
        report_error(true, "AWOL::load() - Unable to load save file", 0);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        // The pointer frees the record if reading or checking fails; only a good one is released
        // to the list. Records accepted before a failure stay in the list.
        auto record = std::make_unique<RECORD>();
        if (!read_record(file, *record) || record->person < 0 || record->person >= persons.get_count())
            return false;
        list.add(record.release());
    }
    return true;
}

template <class RECORD> void remove_person(DEL_STEP_ARRAY<RECORD *, int16_t, 50> *list, int32_t person)
{
    // Walking backwards keeps the places still to be visited unchanged by a removal, and every
    // record of the person goes, not just the first. A null list starts at -1 and skips the loop.
    for (int32_t i = list ? list->get_count() - 1 : -1; i >= 0; --i)
        if (list->get(i)->person == person)
            list->remove(i, true, true);
}

// Taking the pointer by reference lets the member itself become null, so clearing twice is
// harmless and later null checks on the list hold.
template <class RECORD> void delete_list(DEL_STEP_ARRAY<RECORD *, int16_t, 50> *&list)
{
    delete list;
    list = nullptr;
}

} // namespace

// The generator starts from a fixed pair, not the clock: a game seeds it before its first
// draw.
AWOL_MANAGER::AWOL_MANAGER() : PROCESS(process_ids::awol_manager), random(RANDOM_SEED()) {}

AWOL_MANAGER::~AWOL_MANAGER()
{
    clear();
}

void AWOL_MANAGER::clear()
{
    delete_list(awol_players);
    delete_list(skive_data);
    delete_list(pissed_up_data);
}

// The pointer is looked up afresh for each new game or load. On failure it is left null, and
// player_at then finds nobody.
bool AWOL_MANAGER::take_person_table()
{
    DATABASE *database = get_database();
    person_table = database ? database->get_table(table_ids::persons) : nullptr;
    if (!person_table) {
        report_error(false, "AWOL::setup() - Unable to retrieve 'person table' from database", 0);
        return false;
    }
    return true;
}

// Clearing first frees the lists of a game already running before the new ones replace them.
void AWOL_MANAGER::make_lists()
{
    clear();
    awol_players = new DEL_STEP_ARRAY<AWOL_PLAYER *, int16_t, 50>;
    skive_data = new DEL_STEP_ARRAY<SKIVE_DATA *, int16_t, 50>;
    pissed_up_data = new DEL_STEP_ARRAY<PISSED_UP_DATA *, int16_t, 50>;
}

// The lists and the seed are ready even when the table is not found and false is returned.
bool AWOL_MANAGER::setup_new_game()
{
    make_lists();
    seed_random();
    return take_person_table();
}

// The seed is requested for today's date and this process; without a game the fixed default is
// used.
void AWOL_MANAGER::seed_random()
{
    GAME *game = get_game();
    random.set_seed(game ? game->take_process_seed(today().get_value(), process_ids::awol_manager) : RANDOM_SEED());
}

void AWOL_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    const GAME *game = get_game();
    if (kind != process_events::clock_tick || !message || !game || !game->is_game_in_progress())
        return;
    // The code starts at -1, so a message that cannot be read does not pass for the 0 that starts
    // the daily pass. Ticks with other codes are ignored.
    int16_t time_code = -1;
    if (!message->read_short(time_code) || time_code != 0)
        return;
    // Seeding must come before the pass, so that its draws do not depend on how many were made
    // since the last one.
    seed_random();
    run_daily_pass();
}

// Gives null for a missing table, an index outside it or a record that is no actual player, so a
// caller must check the result.
ACTUAL_PLAYER *AWOL_MANAGER::player_at(int32_t index) const
{
    if (!person_table || index < 0 || index >= person_table->get_count())
        return nullptr;
    auto *person = dynamic_cast<PERSON *>(person_table->get_record(index));
    return person ? PERSON::as_actual_player(person) : nullptr;
}

// Every check comes before the first change, so a refused call leaves the player, the list and the
// generator as they were. A player already absent is refused, which prevents a second record for
// the same absence.
void AWOL_MANAGER::player_goes_awol(PERSON *person, uint8_t reason)
{
    NEWS *news = get_news();
    ACTUAL_PLAYER *player = person && !person->is_virtual() ? PERSON::as_actual_player(person) : nullptr;
    CLUB *club = player ? contract_club(*player) : nullptr;
    if (!news || !player || player->is_awol() || !club || !awol_players)
        return;
    PERSON *manager = club->get_manager();
    player->set_absence_status(absence_bits::awol);
    // Each reputation has its own draw, so the three usually fall by different shares.
    player->set_current_reputation(int16_t(cut(player->get_current_reputation(), random)));
    player->set_world_reputation(int16_t(cut(player->get_world_reputation(), random)));
    player->set_home_reputation(int16_t(cut(player->get_home_reputation(), random)));
    if (manager)
        player->raise_relation_kind2(manager, 50);
    // A player late from leave stays away 2 to 32 days, for any other reason 21 to 170. The same
    // number goes into both the record and the news.
    const int16_t days =
        int16_t(reason == PLAYER_AWOL_NEWS_ITEM::leave_not_returned ? random.get_number(31) + 2
                                                                    : random.get_number(150) + 21);
    auto *record = new AWOL_PLAYER;
    record->person = player->get_index();
    record->return_date = today().add_days(days);
    awol_players->add(record);
    PLAYER_AWOL_NEWS_ITEM item;
    item.setup(player, club, reason, days, nullptr);
    news->send_news_to_interested_humans(item, player, news_importance);
}

void AWOL_MANAGER::player_missed_training(PERSON *person)
{
    NEWS *news = get_news();
    ACTUAL_PLAYER *player = person && !person->is_virtual() ? PERSON::as_actual_player(person) : nullptr;
    CLUB *club = player ? contract_club(*player) : nullptr;
    // A player still marked as having missed training is refused, so resolve_missed_training must
    // clear the mark before calling here again.
    if (!news || !player || !club || player->has_missed_training() || !skive_data)
        return;
    PLAYER_MISSED_TRAINING_NEWS_ITEM item;
    item.setup(player, club);
    news->send_news_to_interested_humans(item, player, news_importance);
    // The whole byte: an absent player who is found to have missed training is no longer
    // counted absent.
    player->set_absence_status(absence_bits::missed_training);
    player->adjust_ability_modifier(-random.get_number(10));
    // The lower the natural fitness, the larger both the fixed and the drawn part of the loss. A
    // value of 20 gives k = 25 and a loss of 125 to 149; a value of 1 gives k = 500 and a loss of
    // 600 to 1099.
    const int32_t k = 25 * (21 - player->get_data_value(natural_fitness));
    const int32_t loss = 100 + k + random.get_number(k);
    player->set_fitness(
        std::clamp(player->get_fitness(false) - loss, 1, int32_t(ACTUAL_PLAYER::full_fitness)));
    auto *record = new SKIVE_DATA;
    record->person = player->get_index();
    record->date = today();
    // New records take the rule that weighs his attribute against a draw of 15.
    record->flag = 0;
    skive_data->add(record);
}

// This is more than a question unless query_only is set: an absent player without a main contract
// has his status cleared. His record stays in the list until resolve_return reaches it.
bool AWOL_MANAGER::is_player_awol(PERSON *person, bool query_only)
{
    ACTUAL_PLAYER *player = person && !person->is_virtual() ? PERSON::as_actual_player(person) : nullptr;
    if (!player)
        return false;
    if (!query_only && player->is_awol() && !player->get_main_contract())
        player->clear_absence_status();
    return player->is_awol();
}

// The answer comes from the list, not from a status mark, so it stays true until the record is
// removed.
bool AWOL_MANAGER::has_drinking_incident(const PERSON *person) const
{
    if (!person || person->is_virtual() || !pissed_up_data)
        return false;
    for (int32_t i = 0; i < pissed_up_data->get_count(); ++i)
        if (pissed_up_data->get(i)->person == person->get_index())
            return true;
    return false;
}

// Records left behind would still be settled by later passes, so the person is taken out of all
// three lists.
void AWOL_MANAGER::process_retirement(PERSON *person)
{
    if (!person) {
        report_error(true, "AWOL_MANAGER::process_retirement -  NULL player.", 0);
        return;
    }
    const int32_t index = person->get_index();
    remove_person(awol_players, index);
    remove_person(skive_data, index);
    remove_person(pissed_up_data, index);
}

// Without news nothing is settled and the records wait for a later day. Missed training and
// drinking draw from one generator in turn, so changing their order changes the results.
void AWOL_MANAGER::run_daily_pass()
{
    if (!get_news())
        return;
    resolve_return();
    resolve_missed_training();
    resolve_drinking_incident();
}

// Settles the first due absence in list order; others due the same day wait for later passes.
void AWOL_MANAGER::resolve_return()
{
    const QV_SHORT_DATE now = today();
    for (int32_t i = 0; awol_players && i < awol_players->get_count(); ++i) {
        const AWOL_PLAYER *record = awol_players->get(i);
        // The date must have passed: a return date of day 102 is first due on day 103.
        if (!record->return_date.is_before(now))
            continue;
        ACTUAL_PLAYER *player = player_at(record->person);
        if (!player) {
            // Nobody can come back from it: kept, it would stand first among the due
            // returns every day and hold back every absence after it. It is no return, so
            // the walk goes on to the next one due.
            report_error(true, "AWOL_MANAGER::resolve_return() - An absence names no player; it is dropped", 0);
            awol_players->remove(i, true, true);
            // The later records have moved down one place, so the same index must be looked at
            // again.
            --i;
            continue;
        }
        NEWS *news = get_news();
        if (!news)
            return;
        CLUB *club = contract_club(*player);
        // The mark may already be gone, cleared by is_player_awol or replaced when he was found to
        // have missed training. His return is still announced and the record still removed.
        if (player->is_awol())
            player->clear_absence_status();
        if (club) {
            PLAYER_AWOL_NEWS_ITEM item;
            item.setup(player, club, PLAYER_AWOL_NEWS_ITEM::returned, 0, nullptr);
            news->send_news_to_interested_humans(item, player, news_importance);
        }
        awol_players->remove(i, true, true);
        return;
    }
}

// The first due record that names a player is always settled here, whether he passes or fails, and
// the walk then stops. Records naming no player are stepped over.
void AWOL_MANAGER::resolve_missed_training()
{
    const QV_SHORT_DATE now = today();
    for (int32_t i = 0; skive_data && i < skive_data->get_count(); ++i) {
        const SKIVE_DATA *record = skive_data->get(i);
        ACTUAL_PLAYER *player = player_at(record->person);
        if (!record->date.add_days(days_to_resolve).is_before(now) || !player)
            continue;
        const int32_t p5 = player->get_attribute_5();
        const int32_t p7 = player->get_attribute_7();
        bool passes = false;
        if (record->flag) {
            // He fails only if both draws are 0: with both attributes at 10, once in 100. The
            // second draw is made only when the first is 0, which also decides how many numbers
            // the later draws have behind them.
            passes = random.get_number(p5) != 0 || random.get_number(p7) != 0;
            if (!passes) {
                if (p5 > 1 && random.get_number(p5) == 0)
                    lower_attribute_5(*player);
                if (p7 > 1 && random.get_number(p7) == 0)
                    lower_attribute_7(*player);
            }
        } else {
            // The attribute's draw must reach a number from 1 to 15. At 1 it can only draw 0 and
            // always fails; at 20 he passes six times in ten on average.
            passes = random.get_number(p5) >= random.get_number(15) + 1;
            if (!passes) {
                if (p5 > 1 && random.get_number(p5) != 0)
                    lower_attribute_5(*player);
                const int32_t rate = player->get_data_value(work_rate);
                if (rate > 1 && random.get_number(rate) != 0)
                    player->set_work_rate(rate - 1);
            }
        }
        // The mark must go before player_missed_training is called below, which would otherwise
        // refuse him and leave him without a new record.
        if (player->has_missed_training())
            player->clear_missed_training();
        skive_data->remove(i, true, true);
        // Gone badly: he misses training again, a fresh record from today.
        if (!passes)
            player_missed_training(player);
        return;
    }
}

// Unlike missed training, a due record can survive its draws: it then stays for another day and
// the walk tries the next one. Several records may be drawn for in one pass, but the first to be
// removed ends it.
void AWOL_MANAGER::resolve_drinking_incident()
{
    const QV_SHORT_DATE now = today();
    for (int32_t i = 0; pissed_up_data && i < pissed_up_data->get_count(); ++i) {
        const PISSED_UP_DATA *record = pissed_up_data->get(i);
        ACTUAL_PLAYER *player = player_at(record->person);
        if (!record->date.add_days(days_to_resolve).is_before(now) || !player)
            continue;
        const int32_t p5 = player->get_attribute_5();
        if (record->flag) {
            const int32_t p7 = player->get_attribute_7();
            // The record goes only when both draws are 0. With both attributes at 10 that is once
            // in 100 on each attempt.
            if (random.get_number(p5) != 0 || random.get_number(p7) != 0)
                continue;
            // This is a fresh draw, separate from the one that settled the record: an attribute of
            // 10 falls once in ten. An attribute of 1 is left alone.
            if (p5 > 1 && random.get_number(p5) == 0)
                lower_attribute_5(*player);
            if (p7 > 1 && random.get_number(p7) == 0)
                lower_attribute_7(*player);
        } else {
            // The record is kept when the attribute's draw reaches a number from 1 to 5. At 20 it
            // is removed three times in twenty on average, at 1 always.
            if (random.get_number(p5) >= random.get_number(5) + 1)
                continue;
            if (p5 > 1 && random.get_number(p5) == 0)
                lower_attribute_5(*player);
            const int32_t rate = player->get_data_value(work_rate);
            if (rate > 1 && random.get_number(rate) == 0)
                player->set_work_rate(rate - 1);
        }
        pissed_up_data->remove(i, true, true);
        return;
    }
}

// The lists must exist, as they do after make_lists. Each mark is joined to the status already
// there, so a player in both lists carries both marks; drinking records set none.
void AWOL_MANAGER::restore_absence_status()
{
    for (int32_t i = 0; i < awol_players->get_count(); ++i)
        if (ACTUAL_PLAYER *player = player_at(awol_players->get(i)->person))
            player->set_absence_status(player->get_absence_status() | absence_bits::awol);
    for (int32_t i = 0; i < skive_data->get_count(); ++i)
        if (ACTUAL_PLAYER *player = player_at(skive_data->get(i)->person))
            player->set_absence_status(player->get_absence_status() | absence_bits::missed_training);
}

bool AWOL_MANAGER::load(const FOLDER &folder)
{
    // Lists the file does not reach stay empty: nothing of the game before survives.
    make_lists();
    if (!take_person_table())
        return false;
    // Seeding before the file is opened leaves the generator ready even if the load fails.
    seed_random();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, file_version,
                   0)) {
        report_error(true, "AWOL_MANAGER::load() - cannot open save file", 0);
        return false;
    }
    // The lists are read in the order save writes them. A failure stops the rest, since the
    // position in the file can no longer be relied on.
    const bool loaded = load_list(file, *awol_players, *person_table) &&
                        load_list(file, *skive_data, *person_table) &&
                        load_list(file, *pissed_up_data, *person_table);
    file.close();
    // This runs after a failed read too, so the records that were kept and the players' marks
    // agree.
    restore_absence_status();
    return loaded;
}

bool AWOL_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version,
                   0))
        return false;
    const bool saved = save_list(file, awol_players, person_table) &&
                       save_list(file, skive_data, person_table) &&
                       save_list(file, pissed_up_data, person_table);
    // Closing comes first so that the file is closed even when a list failed; a failed close also
    // fails the save.
    return file.close() && saved;
}

// Gives null when no such process is found, so callers must check.
AWOL_MANAGER *get_awol_manager()
{
    return dynamic_cast<AWOL_MANAGER *>(PROCESS_TABLE::find_process(process_ids::awol_manager));
}

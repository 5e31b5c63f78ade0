/*
 * Keeps the players' open complaints in one list and settles them on the first clock tick of a new
 * day once their decision date has passed. start_dispute sours relations, adds a record and sends
 * the first news item; receive_process_event passes the new day to decide_due_disputes, which
 * releases the player or lets him stay and removes the record. create_list or read_body must have
 * made the list before a complaint can be taken: with a null list start_dispute does nothing and
 * write_body writes a count of 0. Records hold table indexes, so player and club are looked up
 * again when the complaint is decided.
 */
#include "managers/discipline/dispute.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/message.h"
#include "foundation/random.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/discipline_news.h"
#include "news/news.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int32_t relationship_strength = 50;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

bool is_absent(const PERSON *person)
{
    return person && person->is_awol();
}

void send_dispute_news(CLUB *club, PERSON *player, uint8_t stage, uint8_t cause, uint8_t flag)
{
    NEWS *news = get_news();
    if (!news)
        return;
    PLAYER_DISPUTE_NEWS item;
    item.setup(club, player, stage, cause, flag);
    news->send_news_to_club(item, club);
}

} // namespace

bool DISPUTE_PLAYER::save(DATA_STREAM &stream) const
{
    return stream.write_long(person) && stream.write_long(club) && decision_date.pack(stream) &&
           stream.write_char(withdrawn);
}

bool DISPUTE_PLAYER::load(DATA_STREAM &stream)
{
    return stream.read_long(person) && stream.read_long(club) && decision_date.unpack(stream) &&
           stream.read_char(withdrawn);
}

DISPUTE::DISPUTE() : PROCESS(process_ids::dispute) {}

DISPUTE::~DISPUTE()
{
    drop_list();
}

void DISPUTE::drop_list()
{
    // The list is emptied before it is deleted and the pointer goes back to null, so clear,
    // create_list and the destructor can follow one another without a second delete.
    if (disputes)
        disputes->clear(true, true);
    delete disputes;
    disputes = nullptr;
}

void DISPUTE::create_list()
{
    drop_list();
    disputes = new DISPUTE_LIST;
}

void DISPUTE::clear()
{
    drop_list();
}

void DISPUTE::start_dispute(PERSON *person, CLUB *club, uint8_t cause, uint8_t flag)
{
    if (!person || person->is_virtual() || !disputes)
        return;
    const TEAM_CONTAINER *contract_club = person->get_contract_club();
    // A player keeps one complaint: the one against his present club stands, one against
    // a club he has left gives way to the new one.
    for (int32_t i = 0; i < disputes->get_count(); ++i) {
        const DISPUTE_PLAYER *record = disputes->get(i);
        if (record->person != person->get_index())
            continue;
        if (contract_club && record->club == contract_club->get_index())
            return;
        // The old complaint goes before the checks below. A player who is absent or has no
        // contract club therefore loses it without getting a new one.
        disputes->remove(i, true, true);
        break;
    }
    if (is_absent(person) || !contract_club || !club)
        return;

    RANDOM random;
    person->raise_relation_kind3(club, relationship_strength);
    PERSON *manager = club->get_manager();
    if (manager)
        person->raise_relation_kind2(manager, relationship_strength);
    if (flag == 0) {
        const int32_t count = club->count_players(true);
        std::vector<PERSON *> players(size_t(std::max(count, 0)), nullptr);
        // The array holds count pointers, so min keeps the loop inside it whatever collect_players
        // answers.
        const int32_t collected =
            count > 0 ? std::min(club->collect_players(count, players.data()), count) : 0;
        for (int32_t i = 0; i < collected; ++i) {
            PERSON *mate = players[i];
            if (!mate || mate == person)
                continue;
            // get_number(n) gives 0 to n - 1, so a team-mate whose attribute 3 is 6 or less cannot
            // draw above 5. With 10 he does so 4 times in 10, and with an attribute 5 of 8 he then
            // turns against the player 1 time in 8, which makes 1 in 20.
            if (random.get_number(mate->get_attribute_3()) > 5 &&
                random.get_number(mate->get_attribute_5()) == 0)
                mate->raise_relation_kind2(person, relationship_strength);
        }
        if (NON_PLAYER *chairman = club->get_chairman())
            chairman->raise_relation_kind2(person, relationship_strength);
    }

    auto *record = new DISPUTE_PLAYER;
    record->person = person->get_index();
    record->club = club->get_index();
    // A draw of 0 gives 2 days and one of 19 gives 21. The date itself must have passed, so the
    // earliest decision falls on the day after it.
    record->decision_date = today().add_days(int16_t(random.get_number(20) + 2));
    record->withdrawn = flag;
    if (flag != 0 && random.get_number(10) == 0)
        record->withdrawn = 1;
    disputes->add(record);
    send_dispute_news(club, person, stage_filed, cause, flag);
}

void DISPUTE::receive_process_event(int32_t kind, MESSAGE *message)
{
    int16_t time_code = -1;
    // The tests run from left to right, so the message of any other kind of event is left unread.
    // Only time code 0, the day's first tick, goes on.
    if (kind != process_events::clock_tick || !message || !message->read_short(time_code) || time_code != 0 ||
        !disputes)
        return;
    decide_due_disputes();
}

void DISPUTE::decide_due_disputes()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    if (!disputes || !persons)
        return;
    const QV_SHORT_DATE now = today();
    // The index moves on only past a record that stays. After a removal the next record takes
    // place i, and raising i there would skip it.
    for (int32_t i = 0; i < disputes->get_count();) {
        const DISPUTE_PLAYER *record = disputes->get(i);
        if (!record->decision_date.is_before(now)) {
            ++i;
            continue;
        }
        // A record that names nobody holds up the rest until a later day.
        PERSON *player = record->person >= 0 && record->person < persons->get_count()
                             ? dynamic_cast<PERSON *>(persons->get_record(record->person))
                             : nullptr;
        if (!player)
            return;
        const TEAM_CONTAINER *contract_club = player->get_contract_club();
        // A player who has changed clubs or has no contract club has nothing left to decide: his
        // record is dropped without news or release.
        if (contract_club && contract_club->get_index() == record->club) {
            CLUB *club = clubs ? dynamic_cast<CLUB *>(clubs->get_record(record->club)) : nullptr;
            uint8_t stage = stage_stays;
            if (record->withdrawn == 0) {
                PERSON *manager = club ? club->get_manager() : nullptr;
                if (TRANSFER_MANAGER *transfers = get_transfer_manager())
                    transfers->release_on_free_transfer(player);
                if (manager) {
                    manager->raise_relation_kind2(player, relationship_strength);
                    player->raise_relation_kind2(manager, relationship_strength);
                }
                stage = stage_released;
            }
            send_dispute_news(club, player, stage, 0, 0);
        }
        disputes->remove(i, true, true);
    }
}

bool DISPUTE::write_body(DATA_STREAM &stream) const
{
    // A null list is written as a count of 0, which read_body turns into an empty list.
    const int32_t count = disputes ? disputes->get_count() : 0;
    if (!stream.write_long(count))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!disputes->get(i)->save(stream))
            return false;
    return true;
}

bool DISPUTE::read_body(DATA_STREAM &stream, int32_t length)
{
    create_list();
    int32_t count = 0;
    // The count is checked against the bytes left before a record is created. With 30 bytes left,
    // 30 / 13 allows 2 records, so a count of 3 fails at once.
    if (!stream.read_long(count) || count < 0 ||
        count > (length - stream.tell()) / DISPUTE_PLAYER::stream_size)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        // A record that fails to load is freed by the unique_ptr; release hands only a fully read
        // one to the list.
        auto record = std::make_unique<DISPUTE_PLAYER>();
        if (!record->load(stream))
            return false;
        disputes->add(record.release());
    }
    return true;
}

bool DISPUTE::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("dispute"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version,
                   0)) {
        report_error(true, "DISPUTE::save() - Unable to open \"dispute.dat\".", 0);
        return false;
    }
    const bool written = write_body(file);
    // close stands first in the condition, so the file is closed even when the body could not be
    // written.
    if (!file.close() || !written) {
        report_error(true, "DISPUTE::save() - Unable to write \"dispute.dat\".", 0);
        return false;
    }
    return true;
}

bool DISPUTE::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("dispute"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, file_version,
                   0)) {
        // Without a file there is still an empty list, so start_dispute can take new complaints
        // after the failed load.
        create_list();
        report_error(true, "DISPUTE::load() - Unable to open \"dispute.dat\".", 0);
        return false;
    }
    const int32_t length = file.get_length();
    const bool read = read_body(file, length);
    file.close();
    if (!read) {
        report_error(true, "DISPUTE::load() - Unable to read \"dispute.dat\".", 0);
        return false;
    }
    return true;
}

DISPUTE *get_dispute()
{
    return dynamic_cast<DISPUTE *>(PROCESS_TABLE::find_process(process_ids::dispute));
}

/*
 * Answers the training screen's requests on the server side. server_receive finds the human
 * manager a request comes from and hands the message to the handler for its code. A data request
 * is answered with one reply that carries the training lists, options, group schedules, facilities
 * rating and a row of columns for each listed player. A save is read whole into a SAVE, checked
 * against the live records and only then applied, so a refused save leaves the training as it was.
 * An export unpacks one schedule and passes it to the training manager. Handlers end silently on
 * bad input.
 */
#include "game_screens/training_screen.h"
#include "game_screens/training_replies.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "kernel/process.h"
#include "managers/training/training_manager.h"
#include "screen_framework/screen_server.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// Packs a four-letter code with its first letter in the highest byte, whatever the machine's byte
// order: "rate" gives 0x72617465. The parameter is an array of five characters, four letters and
// the closing zero, so a literal of another length does not compile.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

// The two kinds matter only for category columns, where they choose between a level and its
// improvement. The other columns are picked by their code alone.
constexpr uint32_t rate_kind = code_of("rate");
constexpr uint32_t improvement_kind = code_of("impr");
constexpr uint32_t categories[] = {code_of("ovrl"), code_of("ment"), code_of("phys"),
                                   code_of("goal"), code_of("defn"), code_of("attk")};
// The order is part of the message format: answer_data sends the club's schedules in it, and
// apply_save gives defaults[g] to groups[g]. Moving an entry would pair schedules with the wrong
// groups.
constexpr int32_t groups[] = {TRAINING_SCHEDULE::first_team_group, TRAINING_SCHEDULE::reserve_team_group,
                              TRAINING_SCHEDULE::goalkeepers_group};
// A save names at most as many changed players as a club can list; the count is checked
// against this before anything is read.
constexpr int32_t most_changed_players = 2000;

using COLUMNS = TRAINING_COLUMNS;

bool is_category(uint32_t code)
{
    for (const uint32_t category : categories)
        if (category == code)
            return true;
    return false;
}

bool is_group(int32_t key)
{
    for (const int32_t group : groups)
        if (group == key)
            return true;
    return false;
}

// The name must go on after the two letters: "ai1" matches, "ai" itself does not, and neither does
// "AI1". apply_save keeps a matching schedule in the list even when nobody follows it.
bool is_hidden_schedule(const TRAINING_SCHEDULE &schedule)
{
    return schedule.display_name.get_length() > 2 && schedule.display_name.get_char(0) == 'a' &&
           schedule.display_name.get_char(1) == 'i';
}

// Lent by the listed club to another: he belongs to it (by his league registration, else
// by his contract) but plays elsewhere on loan.
bool away_on_loan(const ACTUAL_PLAYER &player, const TEAM_CONTAINER *listed)
{
    // The registration wins when there is one; the contract is asked only when it is null. With
    // neither, or with no current team, the answer is false and the player stays listed.
    const TEAM_BASE *home = player.get_league_allocated_team();
    if (!home)
        home = player.get_contract_first_team();
    const TEAM_BASE *current = player.get_club_team();
    // Owners are compared rather than teams, so a loan between two sides of one club does not
    // count as away.
    return home && home->get_owner() == listed && current && player.is_on_loan() && current->get_owner() != listed;
}

// Pairs a player with the side he was found in, because the comment column is written for that
// side. Both pointers are borrowed; nothing here frees them.
struct LISTED_PLAYER
{
    ACTUAL_PLAYER *player = nullptr;
    TEAM_BASE *team = nullptr;
};

// Every real player of every side of the team's club or nation, in its lists' order; a
// player in two of its sides is listed twice.
std::vector<LISTED_PLAYER> listed_players(const TEAM_BASE &team)
{
    std::vector<LISTED_PLAYER> listed;
    TEAM_CONTAINER *owner = team.get_owner();
    // A team without an owner gives an empty list: answer_data then sends no rows, and
    // is_valid_save refuses a save that changes a player.
    if (!owner)
        return listed;
    for (int32_t t = 0; t < owner->get_team_count(); ++t) {
        auto *side = dynamic_cast<TEAM *>(owner->get_team(t));
        if (!side)
            continue;
        auto &players = side->get_players();
        for (int32_t p = 0; p < players.get_count(); ++p) {
            PLAYER *person = players.get(p).get();
            ACTUAL_PLAYER *player = person ? PERSON::as_actual_player(person) : nullptr;
            if (player && !away_on_loan(*player, owner))
                listed.push_back({player, side});
        }
    }
    return listed;
}

// Writes one player's values in the order the columns were asked for, with no codes between them,
// so a reader has to walk the same column list. A code without a branch here adds nothing to the
// row. False means a write failed and the reply must not be sent.
bool write_row(MESSAGE &reply, const COLUMNS &columns, TRAINING_MANAGER &training, HUMAN_NON_PLAYER *human,
               const LISTED_PLAYER &listed, const DATABASE &database)
{
    ACTUAL_PLAYER *player = listed.player;
    for (const auto &[code, kind] : columns) {
        bool written = true;
        if (is_category(code)) {
            // Both values are cut to a signed byte before they are widened to a long, so 0xFF goes
            // out as -1 and not as 255.
            if (kind == rate_kind)
                written = reply.write_long(int8_t(training.get_general_training_level(player, code)));
            else if (kind == improvement_kind)
                written = reply.write_long(int8_t(training.get_general_training_improvement(player, code) & 0xFF));
        } else if (code == code_of("desc")) {
            // This column alone depends on the manager and on the side, which is why both are
            // handed to write_row.
            RAW_STRING comment;
            training.get_general_training_comment(comment, human, player, listed.team);
            written = comment.pack(reply);
        } else if (code == code_of("name")) {
            written = database.write_person_reference(player, reply, 0);
        } else if (code == code_of("posi")) {
            // A player without playing data is sent an empty mask, so the column keeps its place
            // in the row.
            const PLAYING_DATA *data = player->get_playing_data();
            written = reply.write_long(int16_t(data ? data->get_positions().get_flags() : 0));
        } else if (code == code_of("tpos")) {
            written = reply.write_short(int16_t(training.get_position_training(player).get_flags()));
        } else if (code == code_of("type")) {
            written = reply.write_unsigned_long(uint32_t(training.get_player_schedule(player)));
        }
        if (!written)
            return false;
    }
    return true;
}

// The request holds the view, the team and the columns, in that order; a failed read or a team the
// manager may not act for ends it without an answer. The reply is then built piece by piece, and
// each failed write returns before send_training_reply, so a half-built reply is never sent.
void answer_data(MESSAGE &message, const SELECT_SCREEN_INFO &request, HUMAN_NON_PLAYER &human,
                 TRAINING_MANAGER &training, DATABASE &database)
{
    uint32_t view = 0;
    TEAM_BASE *team = nullptr;
    COLUMNS columns;
    if (!message.read_unsigned_long(view) || !database.read_team_reference(team, message) ||
        !training_may_act_for(human, team) ||
        !read_training_columns(message, columns, TRAINING_SCREEN::most_columns))
        return;
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, TRAINING_SCREEN::data_reply, request))
        return;
    // A manager without a training record is sent an empty coach list and the default
    // options.
    if (!write_training_lists(reply, columns, training, human))
        return;
    const TRAINING_OPTIONS defaults;
    const TRAINING_OPTIONS *options = training.get_human_training_options(&human);
    if (!(options ? *options : defaults).pack(reply))
        return;
    CLUB *club = team->get_club();
    for (const int32_t group : groups)
        if (!reply.write_unsigned_long(uint32_t(training.get_club_schedule(club, group))))
            return;
    const TEAM_CONTAINER *owner = team->get_owner();
    // A team without a club is rated as if its facilities were at level 1, and one without an
    // owner as if its reputation were 0.
    const int32_t level = club ? int8_t(club->training_facilities) : 1;
    if (!reply.write_char(TRAINING_SCREEN::get_facilities_rating(level, owner ? owner->get_reputation() : 0)))
        return;
    // The rows follow the rating with no count between them. A player in two sides gets two rows,
    // which can differ in the comment column.
    for (const LISTED_PLAYER &listed : listed_players(*team)) {
        // His training is brought up to date before it is shown.
        if (!listed.player->is_virtual())
            training.update_player(listed.player, 0);
        if (!write_row(reply, columns, training, &human, listed, database))
            return;
    }
    send_training_reply(reply, request);
}

// A save read whole before anything of it is used.
struct SAVE
{
    // Owned here until apply_save releases them towards the manager's list; a save refused before
    // that frees them when it goes out of scope.
    std::vector<std::unique_ptr<TRAINING_SCHEDULE>> schedules;
    TRAINING_COACH_LIST coaches;
    TRAINING_OPTIONS options;
    TEAM_BASE *team = nullptr;
    int32_t defaults[3] = {0, 0, 0};
    // One changed player: the schedule or group he is to follow, and the mask of positions he is
    // to be trained for.
    struct CHANGE
    {
        PERSON *person = nullptr;
        int32_t key = 0;
        uint16_t position = 0;
    };
    std::vector<CHANGE> players;

    // Looks only among the schedules the save carries, not in the manager's live list. Null means
    // the key is not carried.
    const TRAINING_SCHEDULE *find(int32_t key) const
    {
        for (const auto &schedule : schedules)
            if (schedule->id == key)
                return schedule.get();
        return nullptr;
    }
};

// Reads the message in its fixed order: schedules, coaches, options, team, three group keys,
// changed players. On false the save may be partly filled and has to be dropped. Apart from the
// counts and the position bits, whether the values make sense is left to is_valid_save.
bool read_save(MESSAGE &message, DATABASE &database, SAVE &save)
{
    int16_t count = 0;
    // The count is signed, so a negative one is refused together with one above the limit, before
    // a schedule is allocated.
    if (!message.read_short(count) || count < 0 || count > TRAINING_SCREEN::most_schedules)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto schedule = std::make_unique<TRAINING_SCHEDULE>(1);
        if (!schedule->unpack(message))
            return false;
        // The screen sends its list last one first.
        save.schedules.insert(save.schedules.begin(), std::move(schedule));
    }
    if (!save.coaches.unpack(message) || !save.options.unpack(message) ||
        !database.read_team_reference(save.team, message))
        return false;
    for (int32_t &key : save.defaults) {
        uint32_t value = 0;
        if (!message.read_unsigned_long(value))
            return false;
        // Keys travel unsigned and are held signed: 0xFFFFFFFF becomes -1, an id is_valid_save
        // allows no carried schedule to have.
        key = int32_t(value);
    }
    int16_t changed = 0;
    if (!message.read_short(changed) || changed < 0 || changed > most_changed_players)
        return false;
    for (int32_t i = 0; i < changed; ++i) {
        SAVE::CHANGE change;
        uint32_t key = 0;
        int16_t position = 0;
        if (!database.read_person_reference(change.person, message) || !message.read_unsigned_long(key) ||
            !message.read_short(position))
            return false;
        change.key = int32_t(key);
        // The mask travels as a signed short. As uint16_t, 0x8000 stays a single bit; left as
        // -32768 it would be sign-extended and show bits above the sixteenth to the test below.
        change.position = uint16_t(position);
        if ((change.position & ~TRAINING_SCREEN::position_training_bits) != 0)
            return false;
        save.players.push_back(change);
    }
    return true;
}

bool is_switch(uint8_t value)
{
    return value == 0 || value == 1;
}

// What a save may name: the manager's own club's players and staff, schedules it carries
// (each a full week, under a key of its own that is no group's), group keys where a player
// or coach may follow a group, and switches that are on or off.
bool is_valid_save(const SAVE &save, const HUMAN_NON_PLAYER &human, const TRAINING_COACH_LIST *held)
{
    if (!training_may_act_for(human, save.team))
        return false;
    for (std::size_t i = 0; i < save.schedules.size(); ++i) {
        const TRAINING_SCHEDULE &schedule = *save.schedules[i];
        if (schedule.version != 2 || schedule.activities.get_count() != TRAINING_SCHEDULE::activity_count ||
            is_group(schedule.id) || schedule.id == -1)
            return false;
        // Keys are resolved by id, so ids must be unique: find would return only the first of two
        // alike, and apply_save takes one schedule for each built-in key.
        for (std::size_t j = 0; j < i; ++j)
            if (save.schedules[j]->id == schedule.id)
                return false;
    }
    // A group's default has to be a carried schedule. A group key fails here, since no carried
    // schedule may use one as its id, so a group can't be made to follow a group.
    for (const int32_t key : save.defaults)
        if (!save.find(key))
            return false;
    const auto names_schedule = [&](int32_t key) { return is_group(key) || save.find(key); };
    // Null for a manager without a training record. His coaches and options are then not looked
    // at, which fits apply_save, where they are left alone too.
    if (held) {
        for (int32_t i = 0; i < save.coaches.get_count(); ++i) {
            const TRAINING_COACH *coach = save.coaches.get(i);
            // The coach must already be on the manager's list, and the lookup in the save must
            // come back to this very place: with the same member of staff at places 0 and 2, place
            // 2 finds 0 and the save is refused. apply_save relies on the first of these when it
            // looks the coach up unchecked.
            if (!coach || held->find_coach(coach->staff) < 0 || save.coaches.find_coach(coach->staff) != i)
                return false;
            for (int32_t k = 0; k < coach->schedules.get_count(); ++k)
                if (!names_schedule(coach->schedules.get(k)))
                    return false;
        }
        const TRAINING_OPTIONS &options = save.options;
        if (!is_switch(options.day_after_match) || !is_switch(options.day_before_match) ||
            !is_switch(options.break_flag) || !is_switch(options.option_byte))
            return false;
    }
    const std::vector<LISTED_PLAYER> listed = listed_players(*save.team);
    for (const SAVE::CHANGE &change : save.players) {
        bool found = false;
        // Matched by pointer against the players listed now, so someone away on loan is refused. A
        // null person can't match, because listed_players adds only players it has resolved.
        for (std::size_t i = 0; i < listed.size() && !found; ++i)
            found = listed[i].player == change.person;
        if (!found || !names_schedule(change.key))
            return false;
    }
    return true;
}

// Whether anything of the world still follows the schedule: a player, a club's group
// default or a coach of any manager.
bool is_schedule_in_use(int32_t key, const DATABASE &database, const TRAINING_MANAGER &training)
{
    // The search stops at the first follower. A player counts only when his own code is this key;
    // one who follows a group is covered by his club's default for that group, tested next. A
    // table that can't be had is passed over.
    if (const DATABASE_TABLE *persons = database.get_table(table_ids::persons))
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
                player && player->get_training_info().schedule_code == key)
                return true;
    if (const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs))
        for (int32_t i = 0; i < clubs->get_count(); ++i)
            if (const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i)))
                for (const int32_t group : groups)
                    if (club->get_training_code(group) == key)
                        return true;
    const HUMAN_TRAINING_LIST &humans = training.get_human_training_list();
    for (int32_t h = 0; h < humans.get_count(); ++h) {
        const TRAINING_HUMAN_INFO *info = humans.get(h);
        // The test of info inside the condition skips an empty place without a separate branch.
        for (int32_t c = 0; info && c < info->coaches.get_count(); ++c)
            if (const TRAINING_COACH *coach = info->coaches.get(c))
                for (int32_t k = 0; k < coach->schedules.get_count(); ++k)
                    if (coach->schedules.get(k) == key)
                        return true;
    }
    return false;
}

// Needs a save that is_valid_save has accepted, as lookups below go unchecked. The order counts:
// players, group defaults and coaches are set first, so that is_schedule_in_use, called while the
// list is rebuilt, judges by the new state and a schedule just abandoned can go.
void apply_save(SAVE &save, HUMAN_NON_PLAYER &human, TRAINING_MANAGER &training, const DATABASE &database)
{
    for (const SAVE::CHANGE &change : save.players) {
        training.set_player_schedule(change.person, change.key);
        // Starting a course again would lose the progress of the one he is on.
        if (training.get_position_training(change.person).get_flags() != change.position)
            training.start_position_training(change.person, POSITION_MASK(change.position));
    }
    if (CLUB *club = save.team->get_club())
        for (int32_t g = 0; g < 3; ++g)
            training.set_club_schedule(club, groups[g], save.defaults[g]);
    if (TRAINING_COACH_LIST *coaches = training.get_human_coach_list(&human)) {
        for (int32_t i = 0; i < save.coaches.get_count(); ++i) {
            // The lookup must come before the manager's list is cleared, while the old entry can
            // still be read.
            TRAINING_COACH *coach = save.coaches.get(i);
            // The kind of a member of staff is the club's, not the screen's.
            coach->non_coach = coaches->get(coaches->find_coach(coach->staff))->non_coach;
            coach->schedules.changed = 0;
        }
        coaches->clear(true, false);
        for (int32_t i = 0; i < save.coaches.get_count(); ++i)
            coaches->add(save.coaches.get(i));
        // The same coach objects were just added to the manager's list, so the save's list is
        // emptied with false where the replaced coaches were cleared with true.
        save.coaches.clear(false, false);
        if (TRAINING_OPTIONS *options = training.get_human_training_options(&human)) {
            // The whole structure is overwritten, so this field is put aside and written back; the
            // value that came with the save is ignored.
            const uint8_t set = options->set;
            *options = save.options;
            options->set = set;
        }
    }

    // The built-in schedules keep the first three places; a schedule the screen left out
    // stays while something still follows it, as do the computer's own.
    TRAINING_SCHEDULE_LIST &list = training.get_schedules();
    // Gathers the new list in order: built-in schedules, then the other received ones, then held
    // ones worth keeping. If 0, 1, 2, 5 and 7 are held, the save carries 0, 1, 2 and 7, and a
    // player still follows 5, the result is 0, 1, 2, 7, 5. With no follower, 5 is dropped unless
    // it is hidden.
    std::vector<TRAINING_SCHEDULE *> kept;
    for (int32_t key = TRAINING_SCHEDULE::none_schedule; key <= 2; ++key) {
        TRAINING_SCHEDULE *schedule = nullptr;
        // Releasing leaves a null behind, which the later pass over the received schedules skips,
        // so none is added twice.
        for (auto &received : save.schedules)
            if (received && received->id == key)
                schedule = received.release();
        if (!schedule)
            if (const TRAINING_SCHEDULE *held = training.find_schedule(key)) {
                // A copy is kept instead of the held object, because the list is cleared before
                // the kept schedules are added to it.
                schedule = new TRAINING_SCHEDULE(1);
                schedule->copy_from(*held);
            }
        if (schedule)
            kept.push_back(schedule);
    }
    for (auto &received : save.schedules)
        if (received)
            kept.push_back(received.release());
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TRAINING_SCHEDULE *held = list.get(i);
        bool carried = false;
        // Compared by id, so a received schedule takes the place of the held one with the same
        // key.
        for (const TRAINING_SCHEDULE *schedule : kept)
            carried = carried || schedule->id == held->id;
        if (!carried && (is_hidden_schedule(*held) || is_schedule_in_use(held->id, database, training))) {
            auto *copy = new TRAINING_SCHEDULE(1);
            copy->copy_from(*held);
            kept.push_back(copy);
        }
    }
    list.clear(true, false);
    for (TRAINING_SCHEDULE *schedule : kept) {
        schedule->changed = 0;
        list.add(schedule);
    }
}

void save_changes(MESSAGE &message, HUMAN_NON_PLAYER &human, TRAINING_MANAGER &training, DATABASE &database)
{
    SAVE save;
    // Nothing is changed until both the read and the check have passed. Either failure ends here
    // with no reply.
    if (!read_save(message, database, save))
        return;
    // A manager without a training record keeps none: his coaches and options are read
    // and dropped.
    if (!is_valid_save(save, human, training.get_human_coach_list(&human)))
        return;
    apply_save(save, human, training, database);
}

void export_schedule(MESSAGE &message, const SELECT_SCREEN_INFO &request, TRAINING_MANAGER &training)
{
    // The file is written on the machine that runs the game: only its own window asks.
    if (request.connection != -1)
        return;
    // Unpacked into a local schedule, so exporting neither needs a save first nor touches the
    // manager's list.
    TRAINING_SCHEDULE schedule(1);
    if (schedule.unpack(message))
        training.export_schedule(schedule);
}

} // namespace

// Rates facilities from 1 to 6 by the reputation each level has to carry. Levels above 15 give 1
// whatever the reputation, and levels below 1 count as 1, which also avoids a division by zero.
// The division drops the remainder: reputation 6009 at level 10 is 600 and rates 3, while 6010 is
// 601 and rates 4.
uint8_t TRAINING_SCREEN::get_facilities_rating(int32_t level, int32_t reputation)
{
    if (level > 15)
        return 1;
    const int32_t per_level = reputation / (level < 1 ? 1 : level);
    if (per_level <= 400)
        return 2;
    if (per_level <= 600)
        return 3;
    if (per_level <= 800)
        return 4;
    return per_level <= 1000 ? 5 : 6;
}

// True means the code belongs to this screen and its handler ran, even if the handler dropped the
// message. False means an unknown code, or that the database, training manager or human manager
// could not be found.
bool TRAINING_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    GAME *game = get_game();
    DATABASE *database = get_database();
    TRAINING_MANAGER *training = get_training_manager();
    // The manager is taken from the request and not from the message body, and each later
    // permission check is made for him.
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    if (!database || !training || !human)
        return false;
    switch (request.request_code) {
    case data_request:
        answer_data(message, request, *human, *training, *database);
        return true;
    case save_request:
        save_changes(message, *human, *training, *database);
        return true;
    case export_request:
        export_schedule(message, request, *training);
        return true;
    default:
        return false;
    }
}

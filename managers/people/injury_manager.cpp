/*
 * Runs the world's injuries day by day. A clock tick with time code 0 reseeds the generator, moves
 * due recoveries through light training to full training, spreads illnesses inside clubs and then
 * draws new injuries at random. The last two steps hand their victims to injure_player, while a
 * new game's own injuries go through start_injury and schedule_recovery. The schedule lists are
 * shared state kept in date order: the daily steps read them from the front and stop at the first
 * later date, so whatever adds an entry must keep that order. setup_new_game or load prepares the
 * lists and the history descriptor.
 */
#include "managers/people/injury_manager.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/injury.h"
#include "database/persons/job.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "database/persons/starting_injury.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "game/game.h"
#include "managers/people/injury_records.h"
#include "managers/training/training_manager.h"
#include "news/kinds/injury_news.h"
#include "news/news.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Handed to the stream on both writing and reading, so save and load must go on using the same
// number.
constexpr int16_t file_version = 1;
const char *const file_name = "injury_manager";
const char *const history_name = "injury_histories";

// Only long absences are news when a player returns to training.
constexpr int32_t light_training_news_days = 120;
constexpr int32_t full_training_news_days = 21;
// An illness spreads for a few days after it struck.
constexpr int16_t danger_window_days = 5;
constexpr int32_t most_contagion_draws = 20;
// Compared with a type's unique id, not with its place in the injury table, which is what a danger
// date holds.
constexpr int32_t food_poisoning_id = 4;
// Each day at least this many players are looked at for an injury; drawing persons who
// do not count stops at this many draws a turn.
constexpr int32_t least_random_turns = 10;
constexpr int32_t draws_per_turn = 10;
// When this many draws give no usable kind, the turn ends without an injury instead of looping on.
constexpr int32_t most_kind_draws = 100;
// The close season's first weeks still bring knocks.
constexpr int32_t close_season_injury_days = 40;
// Kinds of injury with a rule of their own: the hands, which only a goalkeeper hurts in
// training, and a kind that is never an injury at all.
constexpr int32_t hand_kind = 7;
constexpr int32_t no_injury_kind = 21;
constexpr int32_t goalkeeper_only_id = 47;
// The playing attributes an injury may wear.
constexpr int32_t acceleration_item = 47;
constexpr int32_t pace_item = 51;
constexpr int32_t agility_item = 59;

// Writes the count before the records, which lets load_list check it against the bytes left before
// it reads one. Stops at the first record that fails.
template <class RECORD> bool save_list(FILE_STREAM &file, const DEL_STEP_ARRAY<RECORD *, int32_t, 10> &list)
{
    if (!file.write_long(list.get_count()))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!list.get(i)->pack(file))
            return false;
    return true;
}

// A place in a table as a file may name it: -1 none, else inside the table.
bool is_table_index(int32_t index, int32_t table_id)
{
    if (index == -1)
        return true;
    // Without a database or the table, no index but -1 passes.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    return index >= 0 && table && index < table->get_count();
}

// load_list picks the check by record type. An overload for a further type has to stand above that
// template, or the call inside it will not find it.
bool names_known_records(const RECOVERY &recovery)
{
    return is_table_index(recovery.person, table_ids::persons);
}

bool names_known_records(const INJURY_DANGER_DATE &danger)
{
    return is_table_index(danger.club, table_ids::clubs);
}

// The count is checked against what the file still holds before anything is made.
template <class RECORD> bool load_list(FILE_STREAM &file, int32_t length, DEL_STEP_ARRAY<RECORD *, int32_t, 10> &list)
{
    int32_t count = 0;
    // The division rounds down: with 100 bytes left and records of 12 bytes, a count of 8 passes
    // and 9 is refused. The subtraction comes after read_long, so the count's own bytes are no
    // longer included.
    if (!file.read_long(count) || count < 0 || count > (length - file.tell()) / RECORD::stream_size)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        // The record belongs to the pointer until it has passed both checks, so a bad one is freed
        // on return. Records added before it stay in the list, and the caller has to clear them.
        auto record = std::make_unique<RECORD>();
        if (!record->unpack(file) || !names_known_records(*record))
            return false;
        list.add(record.release());
    }
    return true;
}

// Falls back to a default-made date when there is no database.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

PERSON *person_at(int32_t index)
{
    return find_record_at<PERSON>(table_ids::persons, index);
}

// None both for an empty place in the table and for a person who is not an actual player, so
// callers need a single test.
ACTUAL_PLAYER *actual_player_at(int32_t index)
{
    PERSON *person = person_at(index);
    return person ? person->get_actual_player() : nullptr;
}

INJURY *injury_type_at(int32_t index)
{
    return find_record_at<INJURY>(table_ids::injuries, index);
}

int32_t index_of_type(const INJURY *type)
{
    return type ? type->get_index() : -1;
}

// Searches by the injury's own list_position, the number a RECOVERY stores, and not by its place
// in the loop.
PLAYER_INJURY *find_injury_in_slot(const ACTUAL_PLAYER &player, uint8_t slot)
{
    for (int32_t i = 0; i < player.get_injury_count(); ++i) {
        PLAYER_INJURY *injury = player.get_injury(i);
        if (injury && injury->list_position == slot)
            return injury;
    }
    return nullptr;
}

// Whether training and everyday life may hurt the player today: never without a team or
// while his club's first team plays a continental competition; in the close season only
// in its first 40 days; otherwise only while he is not injured already.
bool may_be_injured(const ACTUAL_PLAYER &player)
{
    if (!player.get_club_team())
        return false;
    const TEAM_CONTAINER *club = player.get_club();
    const auto *own = dynamic_cast<const CLUB *>(club);
    if (own && own->get_continental_cup())
        return false;
    if (club) {
        // Day numbers within the year are compared. With a season ending on day 150 and starting
        // on day 220, day 180 is 30 days into the break and allowed, while day 195 is 45 days in
        // and refused. This branch returns before the is_injured test, so in those weeks a player
        // who is already injured may be hurt again.
        const int32_t day = today().get_day_of_year();
        QV_SHORT_DATE start;
        QV_SHORT_DATE end;
        club->get_season_start_date(start);
        club->get_season_end_date(end);
        if (day > end.get_day_of_year() && day < start.get_day_of_year())
            return day - end.get_day_of_year() <= close_season_injury_days;
    }
    return !player.is_injured();
}

// The days from the injury's start to its end, counted on the calendar.
int32_t whole_length(const PLAYER_INJURY &injury)
{
    return injury.injury_date.add_days(injury.days_out).get_days_since(injury.injury_date);
}

} // namespace

// The generator starts from a fixed pair, not the clock: a game seeds it before its first
// draw.
INJURY_MANAGER::INJURY_MANAGER() : PROCESS(process_ids::injury_manager), random(RANDOM_SEED()) {}

INJURY_MANAGER::~INJURY_MANAGER()
{
    delete history_desc;
}

void INJURY_MANAGER::drop_game_data()
{
    delete history_desc;
    // Set to null because the destructor and make_history_desc delete the pointer again.
    history_desc = nullptr;
    danger_dates.clear(true, true);
    light_training.clear(true, true);
    full_training.clear(true, true);
    injured_persons.clear();
    // Makes the emptied vector count as not yet gathered, rather than as a world without injured
    // players.
    injured_persons_known = false;
}

void INJURY_MANAGER::setup()
{
    drop_game_data();
}

void INJURY_MANAGER::clear()
{
    drop_game_data();
}

// Called before the day's first draw, and also by setup_new_game and load. Within a day the steps
// share one sequence, so an added or removed draw shifts the outcome of those after it.
void INJURY_MANAGER::seed_random()
{
    GAME *game = get_game();
    const DATABASE *database = get_database();
    const uint32_t today = database ? QV_SHORT_DATE(database->get_current_date()).get_value() : 0;
    // Without a game the generator gets the same fixed start as in the constructor.
    random.set_seed(game ? game->take_process_seed(today, process_ids::injury_manager) : RANDOM_SEED());
}

void INJURY_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    const GAME *game = get_game();
    if (kind != process_events::clock_tick || !message || !game || !game->is_game_in_progress())
        return;
    // Starts at a value other than 0, and a failed read also leaves the method, so only a tick
    // that really carries time code 0 starts the daily pass.
    int16_t time_code = -1;
    if (!message->read_short(time_code) || time_code != 0)
        return;
    seed_random();
    // Recoveries go first, so a player whose injury ends today is already fit when the random pass
    // asks may_be_injured about him.
    process_recoveries();
    process_injury_danger_dates();
    process_random_injuries();
}

// Works in two passes over date-ordered lists. The first moves entries whose light-training date
// has come into full_training, the second ends the injuries whose full-training date has come. An
// entry due on both counts goes through both passes on the same day.
void INJURY_MANAGER::process_recoveries()
{
    const QV_SHORT_DATE now = today();
    int32_t due = 0;
    // Counts the leading entries dated today or earlier, so dates passed over on earlier days are
    // caught up as well.
    while (due < light_training.get_count() && !light_training.get(due)->light_training_date.is_after(now))
        ++due;
    for (int32_t i = 0; i < due; ++i) {
        RECOVERY *recovery = light_training.get(i);
        // It waits for its full-training date whatever becomes of the player.
        full_training.add(recovery);
        // The entry holds a person index and a slot instead of pointers, so both are looked up
        // again. If the player or the injury is gone, the entry still moves on and is removed
        // later without effect.
        ACTUAL_PLAYER *player = actual_player_at(recovery->person);
        PLAYER_INJURY *injury = player ? find_injury_in_slot(*player, recovery->injury_slot) : nullptr;
        if (!injury)
            continue;
        TEAM *team = dynamic_cast<TEAM *>(player->get_club_team());
        if (team && team->is_human_managed(true) && whole_length(*injury) > light_training_news_days)
            if (NEWS *news = get_news()) {
                INJURY_LIGHT_TRAINING_NEWS item;
                item.setup(player, *injury);
                news->send_news_to_interested_humans(item, player, 1);
            }
        player->update_condition();
    }
    if (due > 0) {
        // The entries now belong to full_training, so they are taken out here without being
        // deleted. The sort has to follow, because they were added at the end and the next loop
        // stops at the first later date.
        light_training.remove_range(0, due - 1, false);
        full_training.sort(RECOVERY::compare_full_training);
    }

    due = 0;
    while (due < full_training.get_count() && !full_training.get(due)->full_training_date.is_after(now))
        ++due;
    // Ending an injury renumbers the player's later injuries in this list, so the due
    // entries stay in it until all are done.
    for (int32_t i = 0; i < due; ++i) {
        const RECOVERY *recovery = full_training.get(i);
        ACTUAL_PLAYER *player = actual_player_at(recovery->person);
        PLAYER_INJURY *injury =
            player && player->is_injured() ? find_injury_in_slot(*player, recovery->injury_slot) : nullptr;
        if (!injury)
            continue;
        TEAM *team = dynamic_cast<TEAM *>(player->get_club_team());
        // Checked while the injury still exists, since both the length and the news item are read
        // from it before recover_player ends it.
        if (team && team->is_human_managed(true) && whole_length(*injury) > full_training_news_days)
            send_full_training_news(player, injury);
        if (recover_player(player, injury))
            player->update_condition();
    }
    if (due > 0)
        full_training.remove_range(0, due - 1, true);
}

// Takes the dates that have come, drops those more than five days old, and for each remaining one
// draws a few players from all teams of the club. Those drawn get the same injury type unless it
// was already their last one.
void INJURY_MANAGER::process_injury_danger_dates()
{
    const QV_SHORT_DATE now = today();
    const QV_SHORT_DATE earliest = now.subtract_days(danger_window_days);
    int32_t due = 0;
    while (due < danger_dates.get_count() && !danger_dates.get(due)->date.is_after(now))
        ++due;
    if (due == 0)
        return;
    // The due dates leave the list before anyone falls ill: a new illness adds its own
    // date to the list, for another day.
    std::vector<std::unique_ptr<INJURY_DANGER_DATE>> collected;
    // Each entry gets an owner in collected first, so the removal below must not delete it. The
    // entries are freed when the method ends.
    for (int32_t i = 0; i < due; ++i)
        collected.emplace_back(danger_dates.get(i));
    danger_dates.remove_range(0, due - 1, false);

    for (const auto &danger : collected) {
        if (danger->date.is_before(earliest))
            continue;
        const INJURY *type = injury_type_at(danger->injury);
        int32_t attempts = 0;
        // This type strikes at least one draw, as 1 is added to the number, while other illnesses
        // may get none and pass without effect.
        if (type && type->get_unique_id() == food_poisoning_id) {
            // Everyone ate the same meal: it strikes on the day or not at all.
            if (danger->date.get_value() != now.get_value())
                continue;
            attempts = 1 + random.get_number(4);
        } else {
            attempts = random.get_number(3);
        }
        const DATABASE *database = get_database();
        // A club of -1, which load accepts, is stopped here before the lookup.
        TEAM_CONTAINER *club = database && danger->club >= 0 ? database->get_club_by_network_index(danger->club) : nullptr;
        if (!club || !club->is_club())
            continue;
        int32_t total = 0;
        for (int32_t t = 0; t < club->get_team_count(); ++t)
            if (auto *team = dynamic_cast<TEAM *>(club->get_team(t)))
                total += team->get_players().get_count();
        for (int32_t tries = 0; attempts > 0 && tries < most_contagion_draws && total > 0; ++tries, --attempts) {
            // One number picks from all squads laid end to end, which gives each squad place the
            // same weight. With squads of 25 and 30, position 27 passes the first team, becomes 2
            // and names the third player of the second.
            int32_t position = random.get_number(total);
            PERSON *person = nullptr;
            for (int32_t t = 0; !person && t < club->get_team_count(); ++t) {
                auto *team = dynamic_cast<TEAM *>(club->get_team(t));
                const int32_t players = team ? team->get_players().get_count() : 0;
                if (position < players)
                    person = dynamic_cast<PERSON *>(team->get_players().get_element_address(position)->get());
                position -= players;
            }
            ACTUAL_PLAYER *player = person ? person->get_actual_player() : nullptr;
            if (!player)
                continue;
            // Keeps the same illness from striking a player twice in a row. A player without a
            // status record has no last injury and can fall ill.
            const INJURY_STATUS *status = player->find_injury_status();
            if (!status || status->last_injury != danger->injury)
                injure_player(player, danger->injury);
        }
    }
}

void INJURY_MANAGER::process_random_injuries()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const int32_t count = persons ? persons->get_count() : 0;
    if (count <= 0)
        return;
    // A table of 30000 persons gives 120 turns and at most 1200 draws. Below 2500 persons the
    // minimum of 10 turns applies.
    const int32_t turns = std::max(count / 250, least_random_turns);
    // Persons who do not count are drawn again, but a world with few players (or only
    // outfield players drawn for a goalkeeper's injury) must still end its day.
    const int32_t most_draws = turns * draws_per_turn;
    int32_t draws = 0;
    // Each call uses up a draw, but only a true result uses up a turn.
    for (int32_t turn = 0; turn < turns && draws < most_draws; ++draws)
        if (try_random_injury(turn, count))
            ++turn;
}

// A chain of filters, ordered so that most of them end the turn with true and no injury. False is
// returned for a person who is not an actual player and for a hand injury drawn for an outfield
// player; the caller then draws again within the same turn.
bool INJURY_MANAGER::try_random_injury(int32_t turn, int32_t person_count)
{
    PERSON *person = person_at(random.get_number(person_count));
    if (!person)
        return true;
    ACTUAL_PLAYER *player = person->get_actual_player();
    if (!player)
        return false;
    INJURY_STATUS *status = player->find_injury_status();
    // An injured player is let through only where may_be_injured allows it, which is the early
    // close season.
    if (!job_is_player(person->get_club_job()) || person->is_awol() || !status ||
        (player->is_injured() && !may_be_injured(*player)))
        return true;
    const int32_t goalkeeping = player->get_goalkeeper_rating();
    if (goalkeeping > 14) {
        // For ratings above 14 a further draw is made, and a first number larger than the second
        // spares the player, so fewer goalkeepers reach the later steps.
        const int32_t first = random.get_number(5);
        if (first > random.get_number(3))
            return true;
    }
    TRAINING_MANAGER *training = get_training_manager();
    if (training && !training->is_training_day(player))
        return true;

    const int32_t fatigue = player->get_fatigue();
    const int32_t work_rate = player->get_work_rate();
    const int32_t stamina = player->get_stamina();
    const int32_t professionalism = player->get_attribute_5();
    // Fatigue counts only above 1000 plus the three attributes. With work rate 10, stamina 12 and
    // professionalism 8 the threshold is 1030; a fatigue of 1530 then gives (1530 - 12 + 10 + 8 -
    // 1000) / 10, which is 53.
    const int32_t bonus =
        fatigue > work_rate + stamina + professionalism + 1000 ? (fatigue - stamina + work_rate + professionalism - 1000) / 10 : 0;
    const int32_t proneness = player->get_injury_proneness(true);
    const int32_t strain = status->strain;
    // The level is stored unsigned, so the cast brings a stored 255 back as -1, the sign that
    // selects the other formula below.
    const int32_t level = int8_t(status->recurring_level);
    if (level >= 0) {
        // The player goes on when the draw does not exceed the limit. Without a bonus, proneness
        // 5, strain 4 and level 3 give 2 * (10 + 4 + 3) = 34. Proneness below 3 lowers the limit,
        // and without a recurring level the draw comes from the wider range of 160.
        if (random.get_number(100) > bonus + 2 * ((proneness - 3) * 5 + strain + level))
            return true;
    } else if (random.get_number(160) > bonus + 2 * ((proneness - 3) * 5 + strain)) {
        return true;
    }
    if (random.get_number(3) == 0)
        return true;
    TEAM *team = dynamic_cast<TEAM *>(player->get_club_team());
    // Players of such teams are passed over here until their strain reaches 20.
    if (team && team->is_human_managed(false) && strain < 20)
        return true;

    const INJURY *chronic = status->has_recurring_injury() ? injury_type_at(status->recurring_injury) : nullptr;
    int32_t kind = -1;
    if (chronic) {
        // A higher level widens the first draw and makes it likelier that the old kind returns.
        // Otherwise the kind stays -1 and is drawn freely below.
        const int32_t first = random.get_number(level + 2);
        if (first > random.get_number(3))
            kind = chronic->type;
    }
    // Rehabilitation is no injury one picks up, and the internal kinds are rare.
    for (int32_t draw = 0; kind < 0 && draw < most_kind_draws; ++draw) {
        const int32_t drawn = random.get_number(13);
        if (drawn == injury_types::rehabilitation || (drawn == injury_types::internal && random.get_number(50) != 0))
            continue;
        kind = drawn;
    }
    if (kind < 0)
        return true;
    if (kind == hand_kind && goalkeeping < 15)
        return false;
    // Asked again for everyone, because the earlier call applied only to players already injured.
    // This one also refuses fit players without a team or in a continental competition.
    if (!may_be_injured(*player))
        return true;
    // The first few turns allow any severity and the later ones ask for class 1. With 30000
    // persons, turns 0 to 5 are the open ones; below 5000 persons there are none.
    const int32_t index = choose_injury(kind, turn < person_count / 5000 ? 0 : 1, player);
    const INJURY *type = injury_type_at(index);
    // The kind test above cannot catch this type for outfield players, because it is known by its
    // unique id only after choose_injury has picked it.
    if (!type || (type->get_unique_id() == goalkeeper_only_id && goalkeeping < 15))
        return true;
    if (type->type == no_injury_kind)
        return true;
    wear_attributes(player, type, chronic);
    injure_player(player, index);
    return true;
}

// Lowers attributes according to the kind of injury. Only high values are touched: pace from 18,
// acceleration and agility from 16, and kind 29 wears acceleration only at 20 and when it recurs.
// In each test the draw stands last, so no random number is used when the value is out of range.
void INJURY_MANAGER::wear_attributes(ACTUAL_PLAYER *player, const INJURY *type, const INJURY *chronic)
{
    PLAYING_DATA *data = player->get_playing_data();
    if (!data)
        return;
    const int32_t kind = type->type;
    const bool recurring = chronic && chronic->type == kind;
    const auto lower = [data](int32_t item) {
        // Takes one point off and holds the result between 1 and 20: 17 becomes 16, and 1 stays 1.
        data->set_item(item, int8_t(std::clamp<int32_t>(data->get_item(item) - 1, 1, 20)));
    };
    const auto top_up = [this, data](int32_t item, int32_t below) {
        data->set_item(item, int8_t(std::clamp<int32_t>(21 - random.get_number(below), 1, 20)));
    };
    switch (kind) {
    case 13: case 24: case 27: case 28: case 32: {
        const int32_t acceleration = data->get_item(acceleration_item);
        if (acceleration == 20) {
            if (recurring)
                top_up(acceleration_item, 3);
            else if (random.get_number(3) != 0)
                top_up(acceleration_item, 2);
        } else if (acceleration >= 16 && acceleration <= 19 && random.get_number(3) == 0) {
            lower(acceleration_item);
        }
        const int32_t pace = data->get_item(pace_item);
        if (pace == 20) {
            if (recurring)
                top_up(pace_item, 3);
            else if (random.get_number(3) != 0)
                lower(pace_item);
        } else if ((pace == 18 || pace == 19) && random.get_number(3) == 0) {
            lower(pace_item);
        }
        break;
    }
    case 29:
        if (recurring && data->get_item(acceleration_item) == 20 && random.get_number(3) == 0)
            lower(acceleration_item);
        break;
    case 46: {
        const int32_t agility = data->get_item(agility_item);
        if (agility == 20 || (agility >= 16 && agility <= 19 && random.get_number(3) == 0))
            lower(agility_item);
        break;
    }
    case 60: case 61: {
        const int32_t agility = data->get_item(agility_item);
        if (agility == 20) {
            if (random.get_number(3) != 0)
                lower(agility_item);
        } else if (agility >= 16 && agility <= 19 && random.get_number(3) == 0) {
            lower(agility_item);
        }
        break;
    }
    default:
        break;
    }
}

// The lists and the generator must be ready before the starting records are read, since giving an
// injury schedules a recovery and a recurring level may need a draw. Each player's condition is
// set last, once the injuries are in place.
void INJURY_MANAGER::setup_new_game()
{
    drop_game_data();
    make_history_desc();
    seed_random();
    DATABASE *database = get_database();
    if (!database)
        return;
    const QV_SHORT_DATE start(database->get_game_start_date());
    const DATABASE_TABLE *starting = database->get_table(table_ids::starting_injuries);
    for (int32_t i = 0; starting && i < starting->get_count(); ++i) {
        const auto *record = dynamic_cast<const STARTING_INJURY *>(starting->get_record(i));
        PERSON *person = record ? record->person.get() : nullptr;
        ACTUAL_PLAYER *player = person ? person->get_actual_player() : nullptr;
        if (!player)
            continue;
        auto injury = std::make_unique<PLAYER_INJURY>(*record);
        // A record whose injury type cannot be found is skipped, and the copy is freed with its
        // pointer.
        if (!injury->get_injury())
            continue;
        INJURY_STATUS *status = player->get_injury_status();
        if (record->recurring || record->recurring_only)
            status->recurring_injury = index_of_type(record->injury.get());
        // Such a record only marks a weakness: the status gets its type and level, but no injury
        // starts and no recovery is scheduled. A record with just recurring set does both.
        if (record->recurring_only) {
            int32_t level = record->recurring_level;
            if (level < 0 && random.get_number(level / 10) == 0)
                level = 1;
            status->recurring_level = uint8_t(int8_t(level));
            continue;
        }
        start_injury(player, injury.release(), start);
    }
    const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        PERSON *person = dynamic_cast<PERSON *>(persons->get_record(i));
        if (ACTUAL_PLAYER *player = person ? person->get_actual_player() : nullptr)
            set_starting_condition(player, start);
    }
}

// Takes over the injury: it is deleted here if the player refuses it, and otherwise stays with
// him.
void INJURY_MANAGER::start_injury(ACTUAL_PLAYER *player, PLAYER_INJURY *injury, const QV_SHORT_DATE &start)
{
    if (!player->add_injury(injury)) {
        delete injury;
        return;
    }
    note_injured(player);
    player->update_condition();
    auto *recovery = new RECOVERY;
    recovery->person = player->get_index();
    // Together with the person index this is how process_recoveries finds the injury again, so it
    // is read only after add_injury has accepted the injury.
    recovery->injury_slot = injury->list_position;
    // Both days count from the start of the game: day 20 and 30 days out give dates 20 and 30 days
    // after it.
    recovery->light_training_date = start.add_days(injury->light_training_day);
    recovery->full_training_date = start.add_days(injury->days_out);
    schedule_recovery(recovery);
}

// Takes ownership of the recovery. One whose light-training date is not before its full-training
// date skips the first list and goes straight to the second.
void INJURY_MANAGER::schedule_recovery(RECOVERY *recovery)
{
    // Where a stable sort of the list with the recovery added last puts it: after every
    // entry not later than it. The lists are in that order whenever this manager made
    // them; one that came otherwise (a file's, say) is sorted whole, as the sort would.
    const bool light = recovery->light_training_date.is_before(recovery->full_training_date);
    DEL_STEP_ARRAY<RECOVERY *, int32_t, 10> &list = light ? light_training : full_training;
    int (*const compare)(const void *, const void *) =
        light ? RECOVERY::compare_light_training : RECOVERY::compare_full_training;
    // The compare functions take addresses of list elements, as a sort passes them, so the pointer
    // is copied into a local whose address can be given.
    const auto later = [&list, compare](int32_t i, RECOVERY *than) {
        RECOVERY *const entry = list.get(i);
        return compare(&entry, &than) > 0;
    };
    const int32_t count = list.get_count();
    // The search below is only right on an ordered list, so the neighbours are checked first.
    bool ordered = true;
    for (int32_t i = 1; ordered && i < count; ++i)
        ordered = !later(i - 1, list.get(i));
    if (!ordered) {
        list.add(recovery);
        list.sort(compare);
        return;
    }
    // Finds the first entry later than the new one. Among days 5, 8, 8 and 12 a new 8 ends with
    // low at 3, behind both equal entries, so recoveries of the same day keep the order in which
    // they came.
    int32_t low = 0;
    int32_t high = count;
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (later(middle, recovery))
            high = middle;
        else
            low = middle + 1;
    }
    list.insert(recovery, low);
}

// Sets fatigue and fitness to fixed starting values, then dates that fitness and resets the load.
// Fitness is set after update_condition, so these values are the ones that stand.
void INJURY_MANAGER::set_starting_condition(ACTUAL_PLAYER *player, const QV_SHORT_DATE &start)
{
    player->update_condition();
    INJURY_STATUS *status = player->get_injury_status();
    TEAM_CONTAINER *club = player->get_club();
    QV_SHORT_DATE fitness_date = today();
    const CLUB *own_club = dynamic_cast<const CLUB *>(club);
    if (own_club && own_club->get_nation()) {
        // The change is given relative to the present value: a fatigue of 300 is adjusted by -300,
        // and in the other branch by -1300 to aim at -1000.
        player->adjust_fatigue(-player->get_fatigue());
        player->set_fitness(ACTUAL_PLAYER::full_fitness);
        player->set_match_fitness(ACTUAL_PLAYER::full_fitness);
        QV_SHORT_DATE season_start;
        club->get_season_start_date(season_start);
        QV_SHORT_DATE season_end;
        club->get_season_end_date(season_end);
        // A season that began before the game starts gives its own first day. Otherwise the date
        // is 365 days before the season's end, so an end on 31 May gives about 31 May of the year
        // before.
        fitness_date = season_start.is_before(start) ? season_start : season_end.subtract_days(365);
    } else {
        // A player without a club starts short of fitness.
        player->adjust_fatigue(-1000 - player->get_fatigue());
        player->set_fitness(7000);
        player->set_match_fitness(5000);
        // Here the season comes from the player's nation. Without a nationality the date stays at
        // today.
        if (const NATION *nation = player->get_nationality()) {
            QV_SHORT_DATE season_start;
            nation->get_season_start_date(season_start);
            QV_SHORT_DATE season_end;
            nation->get_season_end_date(season_end);
            fitness_date = season_start.is_before(start) ? season_start : season_end.subtract_days(365);
        }
    }
    status->set_fitness_date(fitness_date);
    status->reset_load(INJURY_STATUS::default_load_level);
}

void INJURY_MANAGER::process_retirement(PERSON *person)
{
    if (!person) {
        report_error(true, "INJURY_MANAGER::process_retirement - NULL player ", 0);
        return;
    }
    ACTUAL_PLAYER *player = person->get_actual_player();
    if (!player)
        return;
    // Runs from the last injury down, so a removal does not shift those still to be visited.
    for (int32_t i = player->get_injury_count() - 1; i >= 0; --i)
        player->remove_injury(i);
    // His way back through training ends with him: the record that takes his index is
    // no player of the lists.
    const int32_t index = player->get_index();
    for (auto *list : {&light_training, &full_training})
        for (int32_t i = list->get_count() - 1; i >= 0; --i)
            if (const RECOVERY *recovery = list->get(i); recovery && recovery->person == index)
                list->remove(i, true, true);
    // A negative slot means the player never had a chain, so there is nothing to clear.
    const INJURY_STATUS *status = player->find_injury_status();
    if (status && history_desc && status->history_slot >= 0)
        history_desc->clear_chain(status->history_slot);
}

void INJURY_MANAGER::make_history_desc()
{
    // Replaces an earlier descriptor. Deleting a null pointer does nothing, so this also works
    // right after drop_game_data.
    delete history_desc;
    history_desc = new HISTORY_FILE_DESC;
    history_desc->setup(FOLDER(FOLDER::temporary_folder), history_name, history_record_size);
    // A healed injury is filed nearly every day: the two files stay open from one to the
    // next, and reading or clearing a chain closes them again.
    history_desc->keep_files_open(true);
}

bool INJURY_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    // A game saved without its injuries would load with every recovery lost: the save
    // fails instead of going on.
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, "INJURY_MANAGER::save() - Could not save data to file.", 0);
        return false;
    }
    // The lists follow one another without names or marks, so load has to read them in this same
    // order.
    if (!save_list(file, danger_dates) || !save_list(file, light_training) || !save_list(file, full_training)) {
        file.close();
        return false;
    }
    // A failure in closing the file also counts as a failed save.
    return file.close();
}

bool INJURY_MANAGER::load(const FOLDER &folder)
{
    // Comes before make_history_desc, because it deletes the descriptor. It also discards the
    // gathered injured persons, who belonged to the previous game.
    drop_game_data();
    // The histories came with the saved game whatever becomes of its own file.
    make_history_desc();
    seed_random();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, file_version, 0)) {
        report_error(true, "INJURY_MANAGER::load() - Could not load data from file.", 0);
        return false;
    }
    const int32_t length = file.get_length();
    if (!load_list(file, length, danger_dates) || !load_list(file, length, light_training) ||
        !load_list(file, length, full_training)) {
        // A failure in a later list leaves the earlier ones filled, and the failing one may be
        // partly filled, so all three are emptied.
        danger_dates.clear(true, true);
        light_training.clear(true, true);
        full_training.clear(true, true);
        return false;
    }
    return true;
}

HISTORY_RECORD_LIST *INJURY_MANAGER::get_injury_history(const PERSON *person) const
{
    const ACTUAL_PLAYER *player = person ? const_cast<PERSON *>(person)->get_actual_player() : nullptr;
    const INJURY_STATUS *status = player ? player->find_injury_status() : nullptr;
    if (!history_desc || !status || status->history_slot == -1)
        return nullptr;
    // The function passed in makes one empty INJURY_HISTORY for each record that read_chain fills.
    HISTORY_RECORD_LIST *list =
        history_desc->read_chain(status->history_slot, []() -> DATA_STREAM_CLIENT * { return new INJURY_HISTORY; });
    // An empty chain is reported like a missing one, so a caller who gets a list can count on at
    // least one record.
    if (list && list->get_count() == 0) {
        delete list;
        return nullptr;
    }
    return list;
}

// The cast gives null both when no process has this id and when the one found is of another type.
INJURY_MANAGER *get_injury_manager()
{
    return dynamic_cast<INJURY_MANAGER *>(PROCESS_TABLE::find_process(process_ids::injury_manager));
}

#include "managers/training/training_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "database/persons/training_info.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/message.h"
#include "kernel/work_meter.h"

#include <algorithm>

namespace {

// Category 3, team work, is listed but never trained into attributes.
constexpr int32_t team_work = 3;
// Items 12 to 36 are kept relative to the player's ability, on a wider scale: a step of
// Handling, Anticipation, Positioning or Reflexes (items 23-33) moves them by 6 there too.
// Taken on the 1-20 scale, a step pulled every one of them into 1-20, lifting an outfield
// man's Handling from far below his ability to about it and cutting a good keeper's
// Reflexes down, and the world's defending and keeping drifted season by season.
constexpr int32_t first_relative_item = 12;
constexpr int32_t last_relative_item = 36;
constexpr int32_t relative_step = 6;
constexpr int32_t relative_limit = 125;
constexpr int16_t course_complete = 15;

// The real player the training works on; none, with the warning, for anyone else. The
// position course warns in the same words.
ACTUAL_PLAYER *trained_player(PERSON *person)
{
    if (!person) {
        report_error(true, "TRAINING_MANAGER::get_modified_player_data() : invalid staff pointer", 0);
        return nullptr;
    }
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!person->is_player() || person->is_virtual() || !player) {
        report_error(true, "TRAINING_MANAGER::get_modified_player_data() : invalid player data", 0);
        return nullptr;
    }
    return player;
}

constexpr char training_folder_name[] = "training";
constexpr char save_name[] = "training_man";
constexpr int16_t save_version = 1;
// The fewest bytes a schedule and an activity take in the saved game: a count that the
// rest of the file cannot hold is a damaged file, not a reason to read on.
constexpr int32_t smallest_schedule = 20;
constexpr int32_t smallest_activity = 16;
// A human's entry: the human's reference, a nation's (shorter than a club's), an empty
// coach list and the options.
constexpr int32_t smallest_human_entry = 30;
// A goalkeeper rated above this trains with the goalkeepers.
constexpr int32_t goalkeeper_rating = 14;

bool same_display_name(const RAW_STRING &a, const RAW_STRING &b)
{
    RAW_STRING lower_a(a), lower_b(b);
    lower_a.make_lower(-1);
    lower_b.make_lower(-1);
    return lower_a.compare(lower_b) == 0;
}

int compare_activities(const void *a, const void *b)
{
    const TRAINING_ACTIVITY *first = *static_cast<TRAINING_ACTIVITY *const *>(a);
    const TRAINING_ACTIVITY *second = *static_cast<TRAINING_ACTIVITY *const *>(b);
    if (!first || !second)
        return 0;
    const int32_t by_type = first->type.compare(second->type);
    return by_type != 0 ? by_type : first->display_name.compare(second->display_name);
}

template <class T> T *read_text_file(const FOLDER &folder, const FILE_NAME &name, const char *type, int32_t kind)
{
    FILE_STREAM in;
    if (!in.open(folder, name, FILE_TYPE(type), FILE_STREAM::read_text, 0, 0))
        return nullptr;
    auto *object = new T(kind);
    if (!object->read_text(in)) {
        delete object;
        return nullptr;
    }
    return object;
}

// A default the folder lacks is written back under its display name; a folder that
// cannot take it is no reason to stop.
template <class T> void write_text_file(const FOLDER &folder, const T &object, const char *type)
{
    FILE_STREAM out;
    // A schedule with an empty slot answers false but is written whole all the same.
    if (out.open_replacing(folder, FILE_NAME(object.display_name), FILE_TYPE(type), FILE_STREAM::write_text, 0, 0)) {
        object.write_text(out);
        out.close();
    }
}

DATABASE_TABLE *find_table(int32_t id)
{
    DATABASE *database = get_database();
    return database ? database->get_table(id) : nullptr;
}

} // namespace

TRAINING_MANAGER::TRAINING_MANAGER() : PROCESS(process_ids::training_manager), training_folder(FOLDER::program_folder)
{
    if (!training_folder.enter_subfolder(training_folder_name))
        training_folder.init_empty();
}

TRAINING_MANAGER::~TRAINING_MANAGER() = default;

void TRAINING_MANAGER::setup()
{
    FOLDER folder(FOLDER::program_folder);
    if (!folder.enter_subfolder(training_folder_name))
        folder.create_subfolder(training_folder_name, true);
    training_folder = folder;
}

void TRAINING_MANAGER::clear()
{
    week_counter = 0;
    empty_lists();
    free_ranking();
}

void TRAINING_MANAGER::empty_lists()
{
    schedules.clear(true, false);
    activities.clear(true, false);
    // A loaded game's entries are added to the list: it starts empty for every game.
    human_training.clear(true, false);
}

void TRAINING_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    int16_t time_code = -1;
    if (kind != process_events::clock_tick || !message || !message->read_short(time_code) || time_code != 0)
        return;
    const WORK_METER::SCOPE measured(meter);
    if (const DATABASE *database = get_database())
        update_training_manager(database->get_current_date().get_day_of_year());
}

bool TRAINING_MANAGER::take_tables() const
{
    if (!find_table(table_ids::persons)) {
        report_error(true, "TRAINING_MANAGER::setup() - Unable to retrieve 'person table' from database", 0);
        return false;
    }
    if (!find_table(table_ids::clubs)) {
        report_error(true, "TRAINING_MANAGER::setup() - Unable to retrieve 'club table' from database", 0);
        return false;
    }
    return true;
}

bool TRAINING_MANAGER::setup_new_game()
{
    if (!take_tables())
        return false;
    const DATABASE_TABLE *persons = find_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        auto *player = dynamic_cast<PLAYER *>(persons->get_record(i));
        if (TEAM_BASE *team = player ? player->get_club_team() : nullptr)
            assign_player_training_schedule(player, team);
    }
    const DATABASE_TABLE *clubs = find_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        if (auto *club = dynamic_cast<CLUB *>(clubs->get_record(i)))
            club->set_default_training_codes(false);
    }
    // The world's own weeks, written with it, so that every program making a game of the
    // world trains its clubs alike; the program's folder adds only the user's own files.
    FOLDER world(FOLDER::database_folder);
    if (world.enter_subfolder(training_folder_name))
        load_training_files(world, training_folder);
    else
        load_training_files(training_folder);
    return true;
}

bool TRAINING_MANAGER::export_schedule(const TRAINING_SCHEDULE &schedule) const
{
    RAW_STRING name;
    if (!schedule_file_name(schedule.display_name, name)) {
        report_error(true, "TRAINING_MANAGER::export_schedule() - The schedule has no name to save it under.", 0);
        return false;
    }
    FILE_STREAM out;
    if (!out.open_replacing(training_folder, FILE_NAME(name), FILE_TYPE(".tsc"), FILE_STREAM::write_text, 0, 0)) {
        report_error(true, "TRAINING_MANAGER::export_schedule() - Could not open the schedule file.", 0);
        return false;
    }
    const bool written = schedule.write_text(out);
    return out.close() && written;
}

void TRAINING_MANAGER::load_training_files(const FOLDER &training)
{
    load_training_files(training, training);
}

void TRAINING_MANAGER::load_training_files(const FOLDER &authored, const FOLDER &own)
{
    const bool apart = !authored.equals(own);
    load_default_activity(authored, own);
    load_default_schedule(authored, own, "none", 0);
    load_default_schedule(authored, own, "general", 1);
    load_default_schedule(authored, own, "goalkeeping", 2);
    merge_training_folder(authored);
    if (apart)
        merge_training_folder(own);
}

void TRAINING_MANAGER::load_default_activity(const FOLDER &authored, const FOLDER &own)
{
    auto *activity = read_text_file<TRAINING_ACTIVITY>(authored, FILE_NAME("none"), ".tat", 0);
    if (!activity && !authored.equals(own))
        activity = read_text_file<TRAINING_ACTIVITY>(own, FILE_NAME("none"), ".tat", 0);
    if (!activity) {
        activity = new TRAINING_ACTIVITY(0);
        write_text_file(own, *activity, ".tat");
    }
    activities.add(activity);
}

void TRAINING_MANAGER::load_default_schedule(const FOLDER &authored, const FOLDER &own, const char *name,
                                             int32_t kind)
{
    auto *schedule = read_text_file<TRAINING_SCHEDULE>(authored, FILE_NAME(name), ".tsc", kind);
    if (!schedule && !authored.equals(own))
        schedule = read_text_file<TRAINING_SCHEDULE>(own, FILE_NAME(name), ".tsc", kind);
    if (!schedule) {
        // Made by number, it takes the number as its key: the clubs' defaults and the
        // players name the built-in schedules by 0, 1 and 2.
        schedule = new TRAINING_SCHEDULE(kind);
        schedule->id = kind;
        write_text_file(own, *schedule, ".tsc");
    }
    add_schedule(schedule);
}

void TRAINING_MANAGER::add_schedule(TRAINING_SCHEDULE *schedule)
{
    const int32_t index = schedules.add(schedule);
    if (schedule->get_flag_word() == 1 && index >= 0)
        schedule->id = index;
}

void TRAINING_MANAGER::merge_training_folder(const FOLDER &training)
{
    FILE_DESC_LIST entries;
    training.list_files(FILE_TYPE(".tsc"), &entries, false);
    // The last file listed wins a name the earlier ones share.
    for (int32_t i = entries.get_count() - 1; i >= 0; --i) {
        auto *schedule = read_text_file<TRAINING_SCHEDULE>(training, entries.get(i)->name, ".tsc", 1);
        if (!schedule)
            continue;
        bool known = false;
        for (int32_t j = 0; j < schedules.get_count() && !known; ++j)
            known = same_display_name(schedules.get(j)->display_name, schedule->display_name);
        if (known)
            delete schedule;
        else
            add_schedule(schedule);
    }
    entries.clear(true, false);
    training.list_files(FILE_TYPE(".tat"), &entries, false);
    for (int32_t i = entries.get_count() - 1; i >= 0; --i) {
        auto *activity = read_text_file<TRAINING_ACTIVITY>(training, entries.get(i)->name, ".tat", 0);
        if (!activity)
            continue;
        bool known = false;
        for (int32_t j = 0; j < activities.get_count() && !known; ++j)
            known = same_display_name(activities.get(j)->display_name, activity->display_name);
        if (known)
            delete activity;
        else
            activities.add(activity);
    }
    activities.sort(compare_activities);
}

void TRAINING_MANAGER::assign_player_training_schedule(PLAYER *player, TEAM_BASE *team)
{
    if (!player)
        report_error(true, "TRAINING_MANAGER::assign_player_training_schedule() - no player", 0);
    if (!team)
        report_error(true, "TRAINING_MANAGER::assign_player_training_schedule() - no team", 0);
    ACTUAL_PLAYER *actual = player ? PERSON::as_actual_player(player) : nullptr;
    if (!actual)
        return;
    PLAYER_TRAINING_INFO &training = actual->get_training_info();
    training.schedule_code = TRAINING_SCHEDULE::reserve_team_group;
    training.last_training_day = int32_t(week_counter);
    if (player->get_goalkeeper_rating() > goalkeeper_rating) {
        training.schedule_code = TRAINING_SCHEDULE::goalkeepers_group;
        return;
    }
    const uint8_t status = player->get_squad_status_at(team);
    if (status >= 1 && status <= 4)
        training.schedule_code = TRAINING_SCHEDULE::first_team_group;
}

void TRAINING_MANAGER::proces_player_retirement(PERSON *person)
{
    if (!person) {
        report_error(true, "TRAINING_MANAGER::proces_player_retirement - NULL person", 0);
        return;
    }
    // A staff member leaving the world leaves the humans' coach lists, which would
    // otherwise hand schedules to a record no longer in the person table.
    for (int32_t i = 0; i < human_training.get_count(); ++i)
        if (TRAINING_HUMAN_INFO *info = human_training.get(i))
            while (info->coaches.remove_coach(person)) {
            }
}

bool TRAINING_MANAGER::is_development_day(int32_t day, const PERSON *player) const
{
    if (!player || player->get_index() < 0)
        return false;
    // Days 350-364 are never chosen: the last development day of a player falls in 280-349.
    int32_t development_day = player->get_index() % 350 / 10 * 10;
    for (int32_t pass = 0; pass < 5; ++pass) {
        if (day == std::clamp(development_day, 0, 350))
            return true;
        development_day = (development_day + 70) % 350 / 10 * 10;
    }
    return false;
}

int32_t TRAINING_MANAGER::get_player_schedule(const PERSON *person) const
{
    const ACTUAL_PLAYER *player = person ? PERSON::as_actual_player(const_cast<PERSON *>(person)) : nullptr;
    return player ? player->get_training_info().schedule_code : TRAINING_SCHEDULE::none_schedule;
}

bool TRAINING_MANAGER::set_player_schedule(PERSON *person, int32_t reference)
{
    ACTUAL_PLAYER *player = person ? PERSON::as_actual_player(person) : nullptr;
    if (!player)
        return false;
    player->get_training_info().schedule_code = reference;
    return true;
}

int32_t TRAINING_MANAGER::get_club_schedule(const CLUB *club, int32_t group) const
{
    return club ? club->get_training_code(group) : TRAINING_SCHEDULE::none_schedule;
}

bool TRAINING_MANAGER::set_club_schedule(CLUB *club, int32_t group, int32_t id)
{
    return club && club->set_training_code(group, id);
}

TRAINING_SCHEDULE *TRAINING_MANAGER::find_schedule(int32_t id) const
{
    for (int32_t i = 0; i < schedules.get_count(); ++i) {
        if (TRAINING_SCHEDULE *schedule = schedules.get(i); schedule && schedule->id == id)
            return schedule;
    }
    return nullptr;
}

void TRAINING_MANAGER::update_training_manager(int32_t day)
{
    if (day % 7 == 0)
        ++week_counter;
    if (!PROCESS_TABLE::find_process(process_ids::game)) {
        report_error(false, "TRAINING_MANAGER::update_training_manager() - Unable to get pointer to game process", 0);
        return;
    }
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || database->get_current_date().get_year() <= 2002 || day % 10 != 0)
        return;
    // The table of an earlier day may name persons who have since left the world: every
    // run ranks the world afresh.
    free_ranking();
    int32_t passes = 0;
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(persons->get_person(i));
        if (!player || !is_development_day(day, player))
            continue;
        develop_player(player, passes == 0);
        ++passes;
    }
    if (passes > 0)
        redistribute_abilities(day, passes);
}

bool TRAINING_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(save_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, save_version, 0)) {
        report_error(true, "TRAINING_MANAGER::save() - cannot load save file", 0);
        return false;
    }
    bool written = file.write_unsigned_long(week_counter) && file.write_short(int16_t(schedules.get_count()));
    for (int32_t i = schedules.get_count() - 1; written && i >= 0; --i)
        written = schedules.get(i)->pack(file);
    written = written && file.write_long(activities.get_count());
    for (int32_t i = activities.get_count() - 1; written && i >= 0; --i)
        written = activities.get(i)->pack(file);
    // The human training list: its count less one, then its entries last first. A failed
    // write here loses the humans' training as surely as any other, so it fails the save.
    written = written && file.write_short(int16_t(human_training.get_count() - 1));
    for (int32_t i = human_training.get_count() - 1; written && i >= 0; --i)
        written = human_training.get(i)->pack(file);
    written = file.close() && written;
    if (!written)
        report_error(true, "TRAINING_MANAGER::save() - cannot write save file", 0);
    return written;
}

bool TRAINING_MANAGER::load(const FOLDER &folder)
{
    week_counter = 0;
    empty_lists();
    free_ranking();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(save_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, save_version, 0)) {
        report_error(true, "TRAINING_MANAGER::load() - cannot open save file", 0);
        return false;
    }
    const int64_t length = file.get_length();
    const auto room = [&](int64_t count, int32_t smallest) {
        return count >= 0 && count <= (length - file.tell()) / smallest;
    };
    int16_t schedule_count = 0;
    int32_t activity_count = 0;
    int16_t human_count = 0;
    bool read = file.read_unsigned_long(week_counter) && file.read_short(schedule_count) &&
                room(schedule_count, smallest_schedule);
    for (int32_t i = 0; read && i < schedule_count; ++i) {
        auto *schedule = new TRAINING_SCHEDULE(1);
        read = schedule->unpack(file);
        if (read)
            schedules.insert(schedule, 0);
        else
            delete schedule;
    }
    read = read && file.read_long(activity_count) && room(activity_count, smallest_activity);
    for (int32_t i = 0; read && i < activity_count; ++i) {
        auto *activity = new TRAINING_ACTIVITY(0);
        read = activity->unpack(file);
        if (read)
            activities.insert(activity, 0);
        else
            delete activity;
    }
    read = read && file.read_short(human_count) && human_count >= -1 && room(human_count + 1, smallest_human_entry);
    for (int32_t i = 0; read && i <= human_count; ++i) {
        auto *info = new TRAINING_HUMAN_INFO;
        read = info->unpack(file);
        if (read)
            human_training.insert(info, 0);
        else
            delete info;
    }
    if (!read) {
        report_error(true, "TRAINING_MANAGER::load() - cannot load save file", 0);
        return false;
    }
    // The saved game's schedules and activities are the game's whole training: files of a
    // training folder are not merged in, or a game loaded by a program with other files
    // beside it would train, and play on, otherwise than the game that was saved.
    return take_tables();
}

void TRAINING_MANAGER::get_modified_player_data(PERSON *person, const TRAINING_CATEGORIES &change)
{
    ACTUAL_PLAYER *player = trained_player(person);
    PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
    if (!data)
        return;
    PLAYER_TRAINING_INFO &training = player->get_training_info();
    for (int32_t j = 0; j < TRAINING_CATEGORIES::count; ++j) {
        const int32_t c = change.values[j];
        if (c == 0 || j == team_work)
            continue;
        const int32_t built_up = training.accumulated.values[j];
        const int32_t step = (c + built_up) / 2 - built_up / 2;
        for (const int8_t *item = training_category_items(j); step != 0 && *item; ++item) {
            const int32_t value = data->get_item(*item);
            if (*item >= first_relative_item && *item <= last_relative_item)
                data->set_item(*item, int8_t(std::clamp(value + relative_step * step, -relative_limit, relative_limit)));
            else
                data->set_item(*item, int8_t(std::clamp(value + step, 1, 20)));
        }
        training.accumulated.values[j] = int8_t(built_up + c);
    }
    training.last_change = change;
}

void TRAINING_MANAGER::apply_position_training(PERSON *person)
{
    ACTUAL_PLAYER *player = trained_player(person);
    PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
    if (!data)
        return;
    const PLAYER_TRAINING_INFO &training = player->get_training_info();
    if (training.position_progress < course_complete)
        return;
    using namespace position_flags;
    const uint16_t target = training.position_target.get_flags();
    // Only a course for a single position or a single side completes; a mixed set
    // changes nothing.
    for (int32_t item = 0; item < 7 && (target & positions); ++item) {
        if (target == uint16_t(1u << item))
            data->set_item(item, PLAYING_DATA::natural_rating);
    }
    if (target & sides) {
        if (target == left)
            data->set_item(playing_items::left_side, PLAYING_DATA::natural_rating);
        else if (target == centre)
            data->set_item(playing_items::central, PLAYING_DATA::natural_rating);
        else if (target == right)
            data->set_item(playing_items::right_side, PLAYING_DATA::natural_rating);
    }
}

// The world file: its load in a counting and a loading pass, the records the game builds
// into every world it loads, and the world builder's writer of the file. The parts that
// the saved game's database shares with it are here too.
#include "database/database.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "competitions/find_comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/find_club.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_language_table.h"
#include "database/persons/person_records.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/language_text.h"
#include "foundation/raw_string.h"
#include "platform/program_entry.h"

namespace {

constexpr const char *host_world_name = "server_db";
constexpr const char *client_world_name = "client_db";
constexpr const char *database_file_type = ".dat";
constexpr uint8_t phase_world = 1;

// The steps a load reports: 1 the header, 2-8 the plan's blocks (a client's file ends
// with step 6), 9 the resolving pass, 10 the languages.
constexpr int32_t host_step_count = 10;
constexpr int32_t client_step_count = 8;
constexpr uint8_t last_world_step = 6;
constexpr uint8_t host_starting_step = 7;
constexpr uint8_t host_links_step = 8;

// The built-in records.
constexpr int32_t league_body_club_id = 10000000;
constexpr int32_t clubs_outside_leagues_comp_id = 1301432;
constexpr int32_t divisionless_nation_id = 390;
constexpr int32_t league_body_comp_id = 40;
constexpr int32_t league_body_side_kinds[] = {4, 5, 6, 7, 8};
// This club's first team plays at a ground someone else owns.
constexpr int32_t tenant_club_id = 738;

struct CLUB_LINKS
{
    int32_t club_id;
    int32_t linked[7];
};

// Each club with the clubs it is linked to, in the order the links are made; 0 ends a list.
constexpr CLUB_LINKS built_in_club_links[] = {
    {108893, {2307, 6800067, 2306, 6800073}},
    {1903, {2307, 2279, 2315, 975542}},
    {1904, {4400000, 6800067, 6800073, 2314}},
    {1905, {975911, 2302, 2306, 975527}},
    {1913, {2313, 2279, 2269, 108907, 2298}},
    {1906, {6800073, 4400000, 2314, 975779, 2292}},
    {1907, {2302, 975489, 2315, 978102, 108921}},
    {1909, {2269, 2313, 2299, 2301, 2262, 978086}},
    {1908, {2299, 4400000, 975911, 108898, 978091, 2305, 108919}},
    {1910, {975489, 2315, 2307, 2297}},
};

// A maker of our own invention.
constexpr const char *built_in_sponsor_name = "Lumenbyte";
constexpr const char *built_in_sponsor_business = "Console Manufacturer";

struct PROGRESS
{
    int32_t &count;
    DATABASE::PROGRESS_CALLBACK callback;

    // A step's work is done: the caller hears of it (when the step reports) and it counts.
    void step_done(bool report = true)
    {
        if (report && callback)
            callback();
        ++count;
    }
};

QV_SHORT_DATE date_of(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month, year, 0);
    return date;
}

// The club's first team's ground, or none.
STADIUM *get_club_stadium(const CLUB &club)
{
    const TEAM *team = dynamic_cast<const TEAM *>(club.get_first_team());
    return team ? team->get_stadium() : nullptr;
}

// A new side of the kind for the club, filed in the team table, which owns it.
void add_club_side(DATABASE &database, CLUB &club, int32_t kind)
{
    if (club.get_teams().get_count() >= INT8_MAX)
        return;
    TEAM *team = new TEAM;
    team->setup_new_side(database, &club, kind, 0, nullptr);
    if (!database.get_table(table_ids::teams)->add_record(team)) {
        delete team;
        return;
    }
    club.get_teams().add(team);
}

} // namespace

bool DATABASE::load_file_step(DATA_STREAM &stream, const DATABASE_FILE_PLAN &plan, uint8_t step, bool host)
{
    for (int32_t i = 0; i < plan.get_block_count(); ++i) {
        const DATABASE_FILE_BLOCK &block = plan.get_block(i);
        if (block.step != step || !block.is_in_version(version))
            continue;
        // Every block is looked at, the first ones too: a damaged block would leave the
        // blocks after it read out of step.
        const bool loaded = block.table_id == DATABASE_FILE_BLOCK::person_language_links
                                ? person_language_links->read_table(stream)
                                : get_table(block.table_id)->load(stream, *this, host, false);
        if (!loaded)
            return false;
    }
    return true;
}

bool DATABASE::save_file_blocks(DATA_STREAM &stream, const DATABASE_FILE_PLAN &plan, bool host) const
{
    for (int32_t i = 0; i < plan.get_block_count(); ++i) {
        const DATABASE_FILE_BLOCK &block = plan.get_block(i);
        const bool saved = block.table_id == DATABASE_FILE_BLOCK::person_language_links
                               ? person_language_links->write_table(stream)
                               : get_table(block.table_id)->save(stream, host);
        if (!saved)
            return false;
    }
    return true;
}

void DATABASE::delete_default_staff_member()
{
    if (!default_staff_member)
        return;
    // His data is in no table: it is his alone.
    delete default_staff_member->get_staff_data();
    delete default_staff_member;
    default_staff_member = nullptr;
}

void DATABASE::renew_default_staff_member()
{
    delete_default_staff_member();
    default_staff_member = new ACTUAL_NON_PLAYER;
}

void DATABASE::set_up_default_staff_member()
{
    if (!default_staff_member)
        return;
    delete default_staff_member->get_staff_data();
    NON_PLAYING_DATA *data = new NON_PLAYING_DATA;
    data->set_all_attributes_to_ten();
    default_staff_member->set_staff_data(data);
}

bool DATABASE::fail_file_load()
{
    // The records read so far still hold stored indices where their references go; a
    // later use would follow them.
    clear_tables();
    return false;
}

bool DATABASE::load_world(const FOLDER &folder, bool client, bool counting, int32_t &count,
                          PROGRESS_CALLBACK callback)
{
    const bool host = !client;
    if (counting) {
        count += host ? host_step_count : client_step_count;
        return true;
    }
    PROGRESS progress{count, callback};

    renew_default_staff_member();
    clear_tables();
    // The world's own records set the counter again: a new game made in a process that has
    // played another must make its records with the ids a new game in a fresh one would.
    next_unique_id = 0;
    host_flag = host ? 1 : 0;
    const DATABASE_FILE_KIND kind = host ? DATABASE_FILE_KIND::world_host : DATABASE_FILE_KIND::world_client;
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(host ? host_world_name : client_world_name),
                   FILE_TYPE(database_file_type), FILE_STREAM::read_binary, 0, 0)) {
        show_message_box(RAW_STRING().translate("Error", 0),
                         RAW_STRING().translate("Could not load the database", 0));
        return false;
    }
    const auto fail = [&] {
        file.close();
        return fail_file_load();
    };
    if (!DATABASE_FILE_PLAN::take_version(kind, file.get_version(), version))
        return fail();
    int32_t language_index = -1;
    if (!file.read_long(language_index))
        return fail();
    set_current_language_index(language_index);
    if (host && (!current_date.unpack(file) || !game_start_date.unpack(file) || !file.read_char(game_held)))
        return fail();
    progress.step_done();

    const DATABASE_FILE_PLAN &plan = DATABASE_FILE_PLAN::get(kind);
    for (uint8_t step = 2; step <= last_world_step; ++step) {
        if (!load_file_step(file, plan, step, host))
            return fail();
        progress.step_done();
    }
    if (host) {
        if (!load_file_step(file, plan, host_starting_step, host))
            return fail();
        // A world older than the starting tables has only its histories here, which the
        // progress display does not count as a part of its own.
        progress.step_done(version >= database_versions::starting_tables);
        if (!load_file_step(file, plan, host_links_step, host))
            return fail();
        progress.step_done();
    }
    file.close();

    resolve_tables(phase_world);
    progress.step_done(false);

    if (!load_language_index(folder))
        return fail_file_load();
    // A world without a current language has no texts to read; the language of the loaded
    // text file is chosen below all the same.
    if (LANGUAGE *language = get_current_language())
        set_language(language, nullptr);
    set_up_default_staff_member();
    progress.step_done();

    set_language(get_language_file_name(), nullptr);
    add_built_in_records();
    return true;
}

void DATABASE::add_built_in_records()
{
    if (find_club_by_id(*this, league_body_club_id))
        return;

    if (host_flag) {
        COMP *pool = find_comp_by_id(*this, clubs_outside_leagues_comp_id);
        const int32_t team_slots = get_table(table_ids::teams)->get_count();
        for (int32_t i = 0; i < team_slots; ++i) {
            TEAM *team = dynamic_cast<TEAM *>(get_team_by_network_index(i));
            if (!team || team->get_division() || team->get_kind() != TEAM_BASE::first_team)
                continue;
            const NATION *nation = team->get_nation();
            const CLUB *club = team->get_club();
            if (!nation || nation->get_unique_id() != divisionless_nation_id || !club ||
                club->is_outside_own_association())
                continue;
            team->set_division(pool);
        }
    }

    // The stage names go in with the ids they are known by; the table is sorted afterwards.
    DATABASE_TABLE *stage_names = get_table(table_ids::stage_names);
    STAGE_NAME *first_phase = new STAGE_NAME(RAW_STRING("First Phase Overall"), 10000005);
    if (!stage_names->add_record(first_phase))
        delete first_phase;
    STAGE_NAME *second_phase = new STAGE_NAME(RAW_STRING("Second Phase Overall"), 10000006);
    if (!stage_names->add_record(second_phase))
        delete second_phase;

    for (const CLUB_LINKS &links : built_in_club_links)
        for (const int32_t linked : links.linked)
            if (linked != 0)
                add_club_link(links.club_id, linked, 0);

    SPONSOR *sponsor = new SPONSOR;
    sponsor->set_unique_id(0);
    sponsor->name = RAW_STRING(built_in_sponsor_name);
    sponsor->business = RAW_STRING(built_in_sponsor_business);
    if (!get_table(table_ids::sponsors)->add_record(sponsor))
        delete sponsor;

    add_league_body_club(league_body_comp_id, league_body_club_id);
    // A world whose clubs go past the body's id gives the body another one; it then has
    // no sides of its own.
    if (CLUB *body = find_club_by_id(*this, league_body_club_id))
        for (const int32_t kind : league_body_side_kinds)
            add_club_side(*this, *body, kind);

    const DATABASE_TABLE *clubs = get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        if (!club || club->get_unique_id() == tenant_club_id)
            continue;
        if (STADIUM *stadium = get_club_stadium(*club))
            stadium->set_owner(club);
    }

    add_stadium_change(765, 102969, -1, date_of(1, 0, 2001), date_of(1, 4, 2004), 90000, 2, -1);

    // The searches by unique id go in halves: every table the built-ins were appended to
    // is put back in unique-id order.
    for (const int32_t table_id : {table_ids::stage_names, table_ids::sponsors, table_ids::clubs})
        get_table(table_id)->sort(DATABASE_RECORD::compare_unique_ids, true);
}

bool DATABASE::save_world(const FOLDER &folder, bool client)
{
    const bool host = !client;
    const DATABASE_FILE_KIND kind = host ? DATABASE_FILE_KIND::world_host : DATABASE_FILE_KIND::world_client;
    FILE_STREAM file;
    if (!file.open_replacing(folder, FILE_NAME(host ? host_world_name : client_world_name),
                             FILE_TYPE(database_file_type), FILE_STREAM::write_binary, database_versions::current, 0))
        return false;
    const LANGUAGE *language = get_current_language();
    bool saved = file.write_long(language ? language->get_index() : -1);
    if (saved && host)
        saved = current_date.pack(file) && game_start_date.pack(file) && file.write_char(game_held);
    saved = saved && save_file_blocks(file, DATABASE_FILE_PLAN::get(kind), host);
    // A world written only in part does not take the old one's place.
    return saved && file.close();
}

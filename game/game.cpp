#include "game/game.h"

#include "database/database.h"
#include "database/database_record.h"
#include "database/wage_text.h"
#include "foundation/cash.h"
#include "foundation/language_settings.h"
#include "foundation/language_text.h"
#include "foundation/random.h"
#include "game/client_window.h"
#include "game/game_screen_side.h"
#include "game/shared_screen_state.h"
#include "managers/tactics/tactic_server_game.h"
#include "platform/keyboard_language.h"
#include "platform/preferences.h"
#include "platform/sound_player.h"

namespace {

const char *const settings_section = "Settings";
const char *const languages_folder_name = "languages";
// The language files' type.
const char *const language_file_type = ".ltf";
// Currencies of the money type.
constexpr int32_t highest_currency = 24;
// The tactic server's start number is drawn below this.
constexpr int32_t start_number_range = 1234;

bool read_setting(const char *key, RAW_STRING &value)
{
    return read_preference(RAW_STRING(settings_section), RAW_STRING(key), value);
}

void write_setting(const char *key, const RAW_STRING &value)
{
    // A preference that cannot be written keeps only this run's value.
    write_preference(RAW_STRING(settings_section), RAW_STRING(key), value);
}

void write_number_setting(const char *key, int32_t value)
{
    RAW_STRING text;
    text.format("%d", value);
    write_setting(key, text);
}

// The program-wide language code of a language file's name, whatever its capitals: the
// grammar table spells every language with one capital letter first.
uint8_t language_code_of(const RAW_STRING &name)
{
    RAW_STRING spelling(name);
    spelling.make_lower(-1);
    spelling.make_upper(0);
    return find_language_grammar_type(spelling);
}

FOLDER languages_folder()
{
    FOLDER folder(FOLDER::data_folder);
    folder.create_subfolder(languages_folder_name, true);
    return folder;
}

// In a game, every fresh generator draws from the game's seed.
bool game_seed_source(void *context, RANDOM_SEED &pair)
{
    return static_cast<GAME *>(context)->take_fresh_random_seed(pair);
}

} // namespace

GAME::GAME() : PROCESS(process_ids::game), server_name("BW4 Server"), saved_game_name("autosave")
{
    set_random_seed_source(game_seed_source, this);
}

GAME::~GAME()
{
    if (get_random_seed_source() == game_seed_source)
        set_random_seed_source(nullptr, nullptr);
    windows.clear(true, true);
    language_files.clear(true, true);
}

GAME *get_game()
{
    return dynamic_cast<GAME *>(PROCESS_TABLE::get_process(process_ids::game));
}

void GAME::setup()
{
    RANDOM random;
    const int32_t start_number = random.get_number(start_number_range);
    if (TACTIC_SERVER_GAME *tactic_server = get_tactic_server_game())
        tactic_server->set_start_number(start_number);

    // Saved games live beside the data folder, not in it.
    saved_game_folder.set_standard(FOLDER::data_folder);
    saved_game_folder.go_to_parent();
    saved_game_folder.create_subfolder("saved games", true);
    saved_game_name = FILE_NAME("autosave");

    language_files.clear(true, true);
    languages_folder().list_files(FILE_TYPE(language_file_type), &language_files, false);

    RAW_STRING value;
    if (read_setting("Server Name", value))
        server_name = value;
    else
        server_name = "BW4 Server";
    if (read_setting("Start Server", value))
        start_server = value.to_bool() ? 1 : 0;
    if (read_setting("Temperature Scale", value))
        temperature_scale = static_cast<uint8_t>(value.to_number_or_code());
    if (read_setting("Enable Background Picture Changes", value))
        background_picture_changes = value.to_bool() ? 1 : 0;
    RAW_STRING language;
    const bool has_language = read_setting("Language", language);
    int32_t currency = 0;
    if (read_setting("Currency", value))
        currency = value.to_number_or_code();
    if (read_setting("Database Size", value))
        if (DATABASE *database = get_database())
            database->set_database_size(static_cast<uint8_t>(value.to_number_or_code()));
    int32_t wages = wage_period_week;
    if (read_setting("Wages", value))
        wages = value.to_number_or_code();

    if (!has_language)
        keyboard_language_name(language);
    set_language(find_language(language));

    if (currency < 0 || currency > highest_currency)
        currency = 0;
    CASH::set_currency(currency);
    if (wages < wage_period_week || wages > wage_period_year)
        wages = wage_period_week;
    set_wage_display_period(static_cast<uint8_t>(wages));
}

void GAME::clear()
{
    reset_shared_screen_state();
    if (get_game_screen_side().reset_client_state)
        get_game_screen_side().reset_client_state();
}

void GAME::set_start_choice(uint8_t choice, const QV_SHORT_DATE &date, const DATABASE_RECORD *nation)
{
    start_choice = choice;
    start_date = date;
    start_nation_id = nation ? nation->get_unique_id() : -1;
}

namespace {

// How many takes ahead the first outputs of a pair are asked for: the morale pass makes
// a generator every few hundred nanoseconds, sooner than one line of the openings comes
// from memory.
constexpr uint32_t openings_lead = 6;

// The pairs of the next takes, worked out as the takes before them were handed out, with
// what they were made from, which alone decides them: the pair of count c is kept at
// c % openings_lead, those of next_count to next_count + openings_lead - 1 while known.
// Kept in memory only, one set for each thread that takes pairs.
struct FRESH_PAIRS_AHEAD
{
    bool known;
    uint32_t seed;
    uint32_t slot;
    uint32_t next_count;
    // Each pair's first and second numbers: plain numbers, so that the set needs no
    // construction on a thread's first take.
    uint32_t pairs[openings_lead][2];
};

// Keeps the pair of count at its place in the set and asks for its first outputs.
void keep_ahead(FRESH_PAIRS_AHEAD &ahead, uint32_t seed, uint32_t slot, uint32_t count)
{
    const RANDOM_SEED pair = mix_random_seed(seed, slot, count);
    uint32_t *kept = ahead.pairs[count % openings_lead];
    kept[0] = pair.first;
    kept[1] = pair.second;
    prefetch_random_openings(pair);
}

[[gnu::tls_model("initial-exec")]] thread_local FRESH_PAIRS_AHEAD fresh_pairs_ahead;

} // namespace

bool GAME::take_fresh_random_seed(RANDOM_SEED &pair)
{
    if (!seeded_draws)
        return false;
    // The same game at the same slot makes the same generators, however often it was
    // saved and loaded on the way: the count of the slot goes with the saved game.
    const uint32_t slot = get_current_date().get_value();
    const auto count = static_cast<uint32_t>(reserved_counter);
    ++reserved_counter;
    // The pairs worked out ahead serve while nothing they were made from has changed: one
    // mix a take, for the pair openings_lead takes on, whose first outputs are asked for
    // now so that its first draw finds them.
    FRESH_PAIRS_AHEAD &ahead = fresh_pairs_ahead;
    if (ahead.known && ahead.seed == random_seed && ahead.slot == slot && ahead.next_count == count) {
        const uint32_t *kept = ahead.pairs[count % openings_lead];
        pair = RANDOM_SEED(kept[0], kept[1]);
        keep_ahead(ahead, random_seed, slot, count + openings_lead);
        ahead.next_count = count + 1;
        return true;
    }
    pair = mix_random_seed(random_seed, slot, count);
    ahead.known = true;
    ahead.seed = random_seed;
    ahead.slot = slot;
    ahead.next_count = count + 1;
    for (uint32_t k = 1; k <= openings_lead; ++k)
        keep_ahead(ahead, random_seed, slot, count + k);
    return true;
}

RANDOM_SEED GAME::take_process_seed(uint32_t today, uint32_t process_id)
{
    RANDOM_SEED pair;
    if (!take_fresh_random_seed(pair))
        pair = mix_random_seed(random_seed, today, process_id);
    return pair;
}

void GAME::set_memory_info(uint32_t physical, uint32_t virtual_memory)
{
    physical_memory = physical;
    virtual_memory_size = virtual_memory;
}

void GAME::get_memory_info(uint32_t &physical, uint32_t &virtual_memory) const
{
    physical = physical_memory;
    virtual_memory = virtual_memory_size;
}

int16_t GAME::find_language(const RAW_STRING &name) const
{
    int32_t exact = -1;
    int32_t english = -1;
    for (int32_t i = 0; i < language_files.get_count(); ++i) {
        const FILE_NAME &file_name = language_files.get(i)->name;
        if (RAW_STRING(file_name).equals(name))
            exact = i;
        if (file_name.equals("English"))
            english = i;
    }
    if (exact >= 0)
        return static_cast<int16_t>(exact);
    if (english >= 0)
        return static_cast<int16_t>(english);
    return 0;
}

void GAME::set_language(int32_t index)
{
    if (index < 0 || index >= language_files.get_count()) {
        current_language = -1;
        set_language_grammar_type(grammar_english);
        free_language_table();
        return;
    }
    current_language = static_cast<int16_t>(index);
    const FILE_NAME &file = language_files.get(index)->name;
    const RAW_STRING name(file);
    load_language_file(languages_folder(), file);
    if (DATABASE *database = get_database())
        if (!database->set_language(name))
            database->set_language(RAW_STRING("English"));
    write_setting("Language", name);
    set_language_grammar_type(language_code_of(name));
}

void GAME::store_preference(uint8_t &field, uint8_t value, const char *key)
{
    field = value;
    write_number_setting(key, value);
}

void GAME::set_use_real_players(uint8_t value)
{
    store_preference(use_real_players, value, "Use Real Players");
}

uint8_t GAME::get_database_size() const
{
    const DATABASE *database = get_database();
    return database ? database->get_database_size() : 0;
}

void GAME::set_database_size(uint8_t value)
{
    if (DATABASE *database = get_database())
        database->set_database_size(value);
    write_number_setting("Database Size", value);
}

uint8_t GAME::get_play_sounds() const
{
    return play_sounds_flag;
}

void GAME::set_play_sounds(uint8_t value)
{
    store_preference(play_sounds_flag, value, "Play Sounds");
}

void GAME::set_server_name(const RAW_STRING &name)
{
    server_name = name;
    write_setting("Server Name", name);
}

uint8_t GAME::get_currency() const
{
    return CASH::get_currency();
}

void GAME::set_currency(int32_t index)
{
    if (!CASH::set_currency(index))
        return;
    write_number_setting("Currency", index);
}

uint8_t GAME::get_wages() const
{
    return get_wage_display_period();
}

void GAME::set_wages(int32_t period)
{
    const bool known = period >= wage_period_week && period <= wage_period_year;
    set_wage_display_period(static_cast<uint8_t>(known ? period : int32_t(wage_period_week)));
    write_number_setting("Wages", get_wage_display_period());
}

void GAME::set_auto_save(uint8_t value)
{
    store_preference(auto_save, value, "Auto Save");
    update_autosave_date();
}

void GAME::set_continue_game_timeout(uint8_t value)
{
    store_preference(continue_game_timeout, value, "Continue Game Timeout");
}

void GAME::set_start_server(uint8_t value)
{
    store_preference(start_server, value, "Start Server");
}

void GAME::set_enable_transfers(uint8_t value)
{
    store_preference(enable_transfers, value, "Enable transfers");
}

void GAME::set_enable_extended_stats(uint8_t value)
{
    store_preference(enable_extended_stats, value, "Enable extended stats");
}

void GAME::set_enable_match_engine(uint8_t value)
{
    store_preference(enable_match_engine, value, "Enable match engine");
}

void GAME::set_enable_match_screen(uint8_t value)
{
    store_preference(enable_match_screen, value, "Enable match screen");
}

void GAME::set_enable_regeneration(uint8_t value)
{
    store_preference(enable_regeneration, value, "Enable regeneration");
}

void GAME::set_delay_edit_session_processing(uint8_t value)
{
    store_preference(delay_edit_session_processing, value, "Delay edit session processing");
}

void GAME::set_enable_friendlies(uint8_t value)
{
    store_preference(enable_friendlies, value, "Enable Friendlies");
}

void GAME::set_news_to_file(uint8_t value)
{
    store_preference(news_to_file, value, "News to File");
}

void GAME::set_morale_to_file(uint8_t value)
{
    store_preference(morale_to_file, value, "Morale to File");
}

void GAME::set_wages_to_file(uint8_t value)
{
    store_preference(wages_to_file, value, "Wages to File");
}

void GAME::set_game_cycle_debug(uint8_t value)
{
    store_preference(game_cycle_debug, value, "Game Cycle Debug");
}

void GAME::set_contract_negotiation_system(uint8_t value)
{
    store_preference(contract_negotiation_system, value, "Contract Negotiation System");
}

void GAME::set_update_shortlists_every(uint8_t value)
{
    store_preference(update_shortlists_every, value, "Update Shortlists Every");
}

void GAME::set_simulate_player_stats(uint8_t value)
{
    store_preference(simulate_player_stats, value, "Simulate Player Stats");
}

void GAME::set_temperature_scale(uint8_t value)
{
    store_preference(temperature_scale, value <= 2 ? value : 0, "Temperature Scale");
}

void GAME::set_enable_background_picture_changes(uint8_t value)
{
    store_preference(background_picture_changes, value, "Enable Background Picture Changes");
}

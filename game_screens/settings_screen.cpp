/*
 * Shows the game's preferences in widgets and writes them back when confirmed. 'preferences' is
 * the working copy: it is filled from the game, or from a message on top of that, shown once the
 * widget tree is built, and updated from the widgets only on confirm. Until then nothing reaches
 * the game, so cancelling just goes back in the history. A new skin takes a longer way out: the
 * skin is loaded first, and the screen leaves after a count of idle events.
 */
#include "game_screens/settings_screen.h"

#include "foundation/cash.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "managers/weather_manager.h"
#include "platform/qv_window.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/skin_manager.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"

namespace {

// Currencies are numbered 0 to 24, and the number is both the popup item's id and what
// CASH::get_currency_name is asked for.
constexpr int32_t currency_count = 25;
constexpr int32_t scale_count = 3;
// The history entry before the current one.
constexpr int32_t previous_screen = -3;
// At most this many languages and skins are offered: each is one popup item.
constexpr int32_t most_items = 1000;

POPUP_BUTTON *popup_in(CONTAINER *container, uint32_t id)
{
    // Accepts a null container, so the result of container_of can be passed in untested. A widget
    // of another class gives null as well.
    return container ? dynamic_cast<POPUP_BUTTON *>(container->find_child(id)) : nullptr;
}

CONTAINER *container_of(SCREEN &screen, uint32_t id)
{
    return dynamic_cast<CONTAINER *>(screen.find_child(id));
}

// A popup's choice is its item's id, an unsigned value.
TYPED_VALUE byte_value(uint8_t value)
{
    return TYPED_VALUE::construct_unsigned_long(value);
}

// The widget's value, or the block's own when the container lacks the widget.
uint8_t read_byte(CONTAINER &container, uint32_t id, uint8_t kept)
{
    return container.find_child(id) ? static_cast<uint8_t>(container.get_child_long(id, kept)) : kept;
}

uint8_t read_flag(CONTAINER &container, uint32_t id, uint8_t kept)
{
    // A widget's answer is stored as exactly 0 or 1, while a kept value is returned unchanged.
    return container.find_child(id) ? (container.get_child_bool(id, kept != 0) ? 1 : 0) : kept;
}

} // namespace

// Shared by all settings screens. count_down sets it back to 0 before leaving, so the next skin
// change counts from the start.
int32_t SETTINGS_SCREEN::return_countdown = 0;

SETTINGS_SCREEN::SETTINGS_SCREEN() : GLOBAL_SCREEN(screen_id)
{
    read_game();
    // Full screen is a state of the window and not one of the game's preferences, so read_game
    // does not supply it.
    preferences.full_screen = window_full_screen() ? 1 : 0;
}

SETTINGS_SCREEN::SETTINGS_SCREEN(MESSAGE &arguments) : GLOBAL_SCREEN(screen_id)
{
    // What the arguments lack keeps the game's value; the start-server flag is never
    // among them, so the game's is written back unchanged.
    read_game();
    PREFERENCES &p = preferences;
    RAW_STRING name;
    int16_t language = -1;
    // Name and language are taken together or not at all: if either read fails, both keep the
    // game's values.
    if (!name.unpack(arguments) || !arguments.read_short(language))
        return;
    p.server_name = name;
    p.language = language;
    // These 24 bytes must stand in the same order as in write_request. They carry no names or
    // tags, so a field moved in one list only would land in another preference without any read
    // failing.
    uint8_t *bytes[] = {&p.currency,        &p.wage_period,       &p.transfers,       &p.extended_stats,
                        &p.match_engine,    &p.match_screen,      &p.regeneration,    &p.friendlies,
                        &p.delayed_edit_sessions, &p.auto_save,   &p.continue_timeout, &p.database_size,
                        &p.real_players,    &p.play_sounds,       &p.news_to_file,    &p.morale_to_file,
                        &p.wages_to_file,   &p.game_cycle_debug,  &p.contract_negotiation,
                        &p.simulate_player_stats, &p.temperature_scale, &p.background_pictures,
                        &p.update_shortlists, &p.full_screen};
    for (uint8_t *field : bytes)
        if (!arguments.read_char(*field))
            return;
}

void SETTINGS_SCREEN::read_game()
{
    // Without a game the preferences keep their initial values.
    const GAME *game = get_game();
    if (!game)
        return;
    PREFERENCES &p = preferences;
    p.server_name = game->get_server_name();
    p.language = game->get_current_language();
    p.currency = game->get_currency();
    p.wage_period = game->get_wages();
    p.transfers = game->get_enable_transfers();
    p.extended_stats = game->get_enable_extended_stats();
    p.match_engine = game->get_enable_match_engine();
    p.match_screen = game->get_enable_match_screen();
    p.regeneration = game->get_enable_regeneration();
    p.friendlies = game->get_enable_friendlies();
    p.delayed_edit_sessions = game->get_delay_edit_session_processing();
    p.auto_save = game->get_auto_save();
    p.continue_timeout = game->get_continue_game_timeout();
    p.database_size = game->get_database_size();
    p.real_players = game->get_use_real_players();
    p.play_sounds = game->get_play_sounds();
    p.news_to_file = game->get_news_to_file();
    p.morale_to_file = game->get_morale_to_file();
    p.wages_to_file = game->get_wages_to_file();
    p.game_cycle_debug = game->get_game_cycle_debug();
    p.contract_negotiation = game->get_contract_negotiation_system();
    p.simulate_player_stats = game->get_simulate_player_stats();
    p.temperature_scale = game->get_temperature_scale();
    p.background_pictures = game->get_enable_background_picture_changes();
    p.update_shortlists = game->get_update_shortlists_every();
    // Not part of the request message, so this is the only source of the value that confirm writes
    // back.
    p.start_server = game->get_start_server();
}

bool SETTINGS_SCREEN::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        value = TYPED_VALUE::construct_text("preferences");
        return true;
    }
    return GLOBAL_SCREEN::get_property(key, value);
}

void SETTINGS_SCREEN::write_request(MESSAGE &message)
{
    const PREFERENCES &p = preferences;
    if (!p.server_name.pack(message) || !message.write_short(p.language))
        return;
    // The counterpart of the list in the message constructor; a field added here must be added
    // there at the same place. Writing stops at the first failure.
    const uint8_t bytes[] = {p.currency,        p.wage_period,       p.transfers,       p.extended_stats,
                             p.match_engine,    p.match_screen,      p.regeneration,    p.friendlies,
                             p.delayed_edit_sessions, p.auto_save,   p.continue_timeout, p.database_size,
                             p.real_players,    p.play_sounds,       p.news_to_file,    p.morale_to_file,
                             p.wages_to_file,   p.game_cycle_debug,  p.contract_negotiation,
                             p.simulate_player_stats, p.temperature_scale, p.background_pictures,
                             p.update_shortlists, p.full_screen};
    for (uint8_t byte : bytes)
        if (!message.write_char(byte))
            return;
}

bool SETTINGS_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // The screen registers for idle events only after a skin change in confirm, so an idle event
    // here means that it is waiting to leave.
    if (type == idle_type) {
        count_down();
        return true;
    }
    if (type == built_type) {
        // The popups get their items first, because the values that show_values sets are the ids
        // of those items.
        fill_languages();
        fill_currencies();
        fill_temperature_scales();
        fill_skins();
        show_values();
    }
    return GLOBAL_SCREEN::handle_event(type, event);
}

void SETTINGS_SCREEN::count_down()
{
    // Leaves on the event after return_passes counted ones. If return_passes were 3, the events
    // that find 0, 1 and 2 only count, and the fourth finds 3 and goes back.
    if (return_countdown <= return_passes - 1) {
        ++return_countdown;
        return;
    }
    return_countdown = 0;
    // Unregistered before leaving, so that no further idle event starts a new count.
    unregister_for_idle();
    goto_history_screen(previous_screen);
}

bool SETTINGS_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case cancel_action:
        // The widgets have not been read into the preferences yet, so there is nothing to undo.
        goto_history_screen(previous_screen);
        return true;
    case confirm_action:
        return confirm();
    case show_action:
        // Picks made since then live only in the widgets, so showing the held values again
        // replaces them.
        show_values();
        return true;
    case skin_action:
        return show_skin_details(event);
    default:
        return GLOBAL_SCREEN::handle_action(action, event);
    }
}

void SETTINGS_SCREEN::fill_languages()
{
    POPUP_BUTTON *popup = popup_in(container_of(*this, values_id), language_id);
    const GAME *game = get_game();
    if (!popup || !game)
        return;
    popup->clear_items();
    const FILE_DESC_LIST &languages = game->get_language_files();
    // The id is the position in the game's file list, and that is the number kept in p.language. A
    // null entry is skipped without closing the gap: if entry 2 is null, entry 3 still gets id 3.
    for (int32_t i = 0; i < languages.get_count() && i < most_items; ++i)
        if (const FILE_DESC *language = languages.get(i))
            popup->add_item(RAW_STRING(language->name.get_text()), static_cast<uint32_t>(i), 0);
}

void SETTINGS_SCREEN::fill_currencies()
{
    POPUP_BUTTON *popup = popup_in(container_of(*this, values_id), currency_id);
    if (!popup)
        return;
    popup->clear_items();
    for (int32_t i = 0; i < currency_count; ++i) {
        RAW_STRING name;
        CASH::get_currency_name(name, i);
        popup->add_item(name, static_cast<uint32_t>(i), 0);
    }
}

void SETTINGS_SCREEN::fill_temperature_scales()
{
    POPUP_BUTTON *popup = popup_in(container_of(*this, values_id), scale_id);
    if (!popup)
        return;
    popup->clear_items();
    for (int32_t i = 0; i < scale_count; ++i) {
        RAW_STRING name;
        get_temperature_unit_text(name, i, false);
        popup->add_item(name, static_cast<uint32_t>(i), 0);
    }
    // Selects the scale at once, even though show_values sets it again after the lists are filled.
    popup->set_property(WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(preferences.temperature_scale));
}

int32_t SETTINGS_SCREEN::current_skin_index()
{
    const SKIN_MANAGER *skins = SKIN_MANAGER::get_instance();
    const int32_t count = skins->count_skins();
    // Skins are told apart by folder name, as the display name is only a label. The bound matches
    // fill_skins, so an index returned here has an item in the popup.
    for (int32_t i = 0; i < count && i < most_items; ++i) {
        RAW_STRING folder, display, author, description, version;
        skins->get_skin_info(i, folder, display, author, description, version);
        if (folder.equals(skins->get_skin_name()))
            return i;
    }
    // No listed skin is the loaded one. show_values then leaves the popup's selection alone.
    return -1;
}

void SETTINGS_SCREEN::fill_skins()
{
    POPUP_BUTTON *popup = popup_in(container_of(*this, display_id), skin_id);
    if (!popup)
        return;
    popup->clear_items();
    const SKIN_MANAGER *skins = SKIN_MANAGER::get_instance();
    const int32_t count = skins->count_skins();
    // Unlike current_skin_index, this falls back to the first item when no folder matches.
    int32_t current = 0;
    for (int32_t i = 0; i < count && i < most_items; ++i) {
        RAW_STRING folder, display, author, description, version;
        skins->get_skin_info(i, folder, display, author, description, version);
        popup->add_item(display, static_cast<uint32_t>(i), 0);
        if (folder.equals(skins->get_skin_name()))
            current = i;
    }
    popup->set_property(WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(current)));
    // Uses the same path as a pick by the user: an action event carrying the selected index fills
    // in author, version and description.
    ACTION_EVENT details(skin_action);
    details.set_value(WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(current)));
    show_skin_details(details);
}

bool SETTINGS_SCREEN::window_full_screen() const
{
    // The window is tested first, since the screen may be asked before it has one.
    return get_window() && is_full_screen();
}

void SETTINGS_SCREEN::show_values()
{
    for (uint32_t panel : {database_panel_id, save_panel_id})
        if (WIDGET *widget = find_child(panel))
            widget->hide();
    const PREFERENCES &p = preferences;
    if (CONTAINER *values = container_of(*this, values_id)) {
        // Each value is sent in the type its widget works with: a short for the language, unsigned
        // for the byte popups, bool for the switches.
        values->set_child_value(language_id, TYPED_VALUE::construct_short(p.language));
        const struct
        {
            uint32_t id;
            uint8_t value;
        } bytes[] = {{currency_id, p.currency}, {wages_id, p.wage_period}, {auto_save_id, p.auto_save},
                     {timeout_id, p.continue_timeout}, {size_id, p.database_size}, {scale_id, p.temperature_scale}};
        for (const auto &entry : bytes)
            values->set_child_value(entry.id, byte_value(entry.value));
        values->set_child_value(real_players_id, TYPED_VALUE::construct_bool(p.real_players != 0));
        values->set_child_value(sounds_id, TYPED_VALUE::construct_bool(p.play_sounds != 0));
    }
    CONTAINER *display = container_of(*this, display_id);
    if (!display)
        return;
    display->set_child_value(pictures_id, TYPED_VALUE::construct_bool(p.background_pictures != 0));
    // Taken from the window itself and not from p.full_screen, so the box shows the mode really in
    // use.
    display->set_child_value(full_screen_id, TYPED_VALUE::construct_bool(window_full_screen()));
    if (const int32_t current = current_skin_index(); current >= 0)
        display->set_child_value(skin_id, TYPED_VALUE::construct_long(current));
}

bool SETTINGS_SCREEN::show_skin_details(const EVENT &event)
{
    // Returning false marks the action as not handled. Once an index is given the answer is true,
    // even if there is no display container to fill.
    if (!event.has_property(WIDGET::select_key))
        return false;
    const int32_t index = event.get_value(WIDGET::select_key).get_long();
    RAW_STRING folder, display_name, author, description, version;
    SKIN_MANAGER::get_instance()->get_skin_info(index, folder, display_name, author, description, version);
    CONTAINER *display = container_of(*this, display_id);
    if (!display)
        return true;
    // Blank details are replaced before the texts are set, so a skin without them shows a default
    // and not the previous skin's text.
    if (author.is_empty())
        author.translate("Unknown", 0);
    if (version.is_empty())
        version = RAW_STRING("0.0");
    if (description.is_empty())
        description.translate("None given", 0);
    display->set_child_property(author_id, WIDGET::text_key, TYPED_VALUE::construct_string(author));
    display->set_child_property(version_id, WIDGET::text_key, TYPED_VALUE::construct_string(version));
    display->set_child_property(description_id, WIDGET::text_key, TYPED_VALUE::construct_string(description));
    return true;
}

void SETTINGS_SCREEN::read_widgets()
{
    PREFERENCES &p = preferences;
    if (CONTAINER *values = container_of(*this, values_id)) {
        // Tested for presence so that a layout without the language popup keeps the language held.
        // read_byte and read_flag do the same for the fields below.
        if (values->find_child(language_id))
            p.language = values->get_child_short(language_id, p.language);
        p.currency = read_byte(*values, currency_id, p.currency);
        p.wage_period = read_byte(*values, wages_id, p.wage_period);
        p.auto_save = read_byte(*values, auto_save_id, p.auto_save);
        p.continue_timeout = read_byte(*values, timeout_id, p.continue_timeout);
        p.database_size = read_byte(*values, size_id, p.database_size);
        p.real_players = read_flag(*values, real_players_id, p.real_players);
        p.play_sounds = read_flag(*values, sounds_id, p.play_sounds);
        p.temperature_scale = read_byte(*values, scale_id, p.temperature_scale);
    }
    // Cleared on every read and before the early returns, so that a skin picked in an earlier
    // confirm is not loaded again.
    skin_changed = false;
    CONTAINER *display = container_of(*this, display_id);
    if (!display)
        return;
    p.background_pictures = read_flag(*display, pictures_id, p.background_pictures);
    p.full_screen = read_flag(*display, full_screen_id, p.full_screen);
    if (!display->find_child(skin_id))
        return;
    // The loaded skin's index is the fallback, which then compares equal below and counts as no
    // change.
    const int32_t chosen = display->get_child_long(skin_id, current_skin_index());
    RAW_STRING folder, display_name, author, description, version;
    SKIN_MANAGER::get_instance()->get_skin_info(chosen, folder, display_name, author, description, version);
    // An empty folder name means that the index gave no usable skin, so nothing is changed.
    // Picking the skin already loaded is no change either.
    if (!folder.is_empty() && !folder.equals(SKIN_MANAGER::get_instance()->get_skin_name())) {
        skin_changed = true;
        chosen_skin = folder;
    }
}

bool SETTINGS_SCREEN::confirm()
{
    GAME *game = get_game();
    if (!game)
        return false;
    // Has to come first: the setters below take their values from the preferences, and this is
    // where the user's picks get there.
    read_widgets();
    const PREFERENCES &p = preferences;
    game->set_server_name(p.server_name);
    game->set_language(p.language);
    game->set_currency(p.currency);
    game->set_wages(p.wage_period);
    // Transfers and the other settings that read_widgets does not touch are written back with the
    // values they were loaded with.
    game->set_enable_transfers(p.transfers);
    game->set_enable_extended_stats(p.extended_stats);
    game->set_enable_match_engine(p.match_engine);
    game->set_enable_match_screen(p.match_screen);
    game->set_enable_regeneration(p.regeneration);
    game->set_enable_friendlies(p.friendlies);
    game->set_delay_edit_session_processing(p.delayed_edit_sessions);
    game->set_auto_save(p.auto_save);
    game->set_continue_game_timeout(p.continue_timeout);
    game->set_start_server(p.start_server);
    game->set_database_size(p.database_size);
    game->set_use_real_players(p.real_players);
    game->set_news_to_file(p.news_to_file);
    game->set_morale_to_file(p.morale_to_file);
    game->set_wages_to_file(p.wages_to_file);
    game->set_game_cycle_debug(p.game_cycle_debug);
    game->set_contract_negotiation_system(p.contract_negotiation);
    game->set_simulate_player_stats(p.simulate_player_stats);
    game->set_play_sounds(p.play_sounds);
    game->set_temperature_scale(p.temperature_scale);
    game->set_enable_background_picture_changes(p.background_pictures);
    game->set_update_shortlists_every(p.update_shortlists);
    // The window mode belongs to the client and not to the game, so it is set separately.
    if (SCREEN_CLIENT *client = get_client())
        client->set_full_screen(p.full_screen != 0);
    if (skin_changed) {
        // Loaded by folder name. The panels are rebuilt and the window redrawn afterwards, since
        // what they show was made with the old skin.
        SKIN_MANAGER::get_instance()->load_skin(chosen_skin, true);
        request_panel_rebuild();
        invalidate_window();
        // count_down goes back later, so this branch must not call goto_history_screen as well;
        // doing both would go back twice.
        register_for_idle();
    } else {
        goto_history_screen(previous_screen);
    }
    return true;
}

namespace {

// Enters the factory for the screen id at program start. With a message the screen starts from the
// values in it, otherwise from the game's. No game-side function is entered, as confirm sets the
// game directly.
const SCREEN_REGISTRY::ENTERED entered_settings_screen(SETTINGS_SCREEN::screen_id,
                                                       [](MESSAGE *message) -> SCREEN * {
                                                           return message ? new SETTINGS_SCREEN(*message)
                                                                          : new SETTINGS_SCREEN();
                                                       });

} // namespace

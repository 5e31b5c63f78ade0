/*
 * Keeps what is needed to show visited screens again, and builds them from it. A SCREEN_STATE is
 * filled from a live screen by its save methods; SCREEN_HISTORY::enter places that state in the
 * list and makes it current, and recreate runs an entry's stored request through the factory.
 * recreate leaves the current index alone, which moves when the new screen is entered. A screen
 * can hold a state longer than the list does, so entries are disowned before they are dropped.
 */
#include "screen_framework/screen_history.h"

#include "foundation/typed_value.h"
#include "platform/os_menu.h"
#include "platform/preferences.h"
#include "screen_framework/property_parser.h"
#include "screen_framework/screen.h"

namespace {

constexpr uint32_t title_key = 0x7469746Cu; // 'titl'

RAW_STRING decimal(uint32_t value)
{
    RAW_STRING text;
    // The cast makes the argument fit %u. Id 42 gives "42", the name a default state is both
    // stored and read under, so the two uses must keep the same form.
    text.format("%u", static_cast<unsigned>(value));
    return text;
}

} // namespace

const char *const SCREEN_STATE::defaults_section = "Screen Defaults";

SCREEN_STATE::SCREEN_STATE(uint32_t screen_id) : screen_id(screen_id), request(0)
{
    RAW_STRING stored;
    if (!read_preference(RAW_STRING(defaults_section), decimal(screen_id), stored))
        return;
    PROPERTY_PARSER parser;
    RAW_STRING document("default state for screen id ");
    document.append_text(decimal(screen_id).get_text());
    parser.set_file_name(document);
    parser.parse(stored.get_text(), stored.get_length());
    // The stored default is where a new entry's current state starts; a later save replaces it
    // when the screen answers a property list.
    current_state.clear();
    current_state.add_properties(parser.get_result());
}

void SCREEN_STATE::save(SCREEN &screen)
{
    save_title_and_arguments(screen);
    save_request_and_state(screen);
}

void SCREEN_STATE::save_title_and_arguments(SCREEN &screen)
{
    TYPED_VALUE value;
    // A screen that answers no title leaves the one saved before.
    if (screen.get_property(title_key, value)) {
        title.assign_value(value);
        title.strip_link_markup();
    }
    screen.write_arguments(arguments);
}

void SCREEN_STATE::save_request_and_state(SCREEN &screen)
{
    // Emptied first, so a repeated save replaces the request instead of adding to it.
    request.reset();
    screen.write_request(request);
    TYPED_VALUE value;
    if (screen.get_property(WIDGET::current_state_key, value) &&
        value.get_type() == TYPED_VALUE::type_property_list) {
        current_state.clear();
        current_state.add_properties(value.get_property_list());
    }
    TYPED_VALUE defaults;
    if (screen.get_property(WIDGET::default_state_key, defaults) &&
        defaults.get_type() == TYPED_VALUE::type_property_list) {
        RAW_STRING text;
        // A SCREEN_STATE made later for the same id parses this text in its constructor.
        defaults.get_property_list().write_xml(text, null_code);
        write_preference(RAW_STRING(defaults_section), decimal(screen_id), text);
    }
}

int32_t SCREEN_STATE::leave_history()
{
    // Copied because remove_at clears the owner through disown and gives up the list's reference
    // to this state.
    SCREEN_HISTORY *history = owner;
    if (!history)
        return -1;
    const int32_t index = history->index_of(this);
    if (index < 0)
        return -1;
    // Worked out before the removal, which resets the current index. Leaving as current entry 3
    // answers 2, an index the removal does not shift; leaving as current entry 0 answers -1.
    const int32_t answer = index == history->get_current_index() ? index - 1 : -1;
    history->remove_at(index);
    return answer;
}

SCREEN_HISTORY::~SCREEN_HISTORY()
{
    for (int32_t i = 0; i < get_count(); ++i)
        disown(i);
}

void SCREEN_HISTORY::disown(int32_t index)
{
    SCREEN_STATE *state = get(index);
    // A state entered into another history already names that one, and must not lose its new owner
    // when this list lets go of it.
    if (state && state->get_owner() == this)
        state->set_owner(nullptr);
}

int32_t SCREEN_HISTORY::index_of(const SCREEN_STATE *state) const
{
    for (int32_t i = 0; state && i < get_count(); ++i)
        if (*get_element_address(i) == state)
            return i;
    return -1;
}

void SCREEN_HISTORY::enter(SCREEN &screen)
{
    SCREEN_STATE *state = screen.get_state();
    if (!state)
        return;
    if (state->get_owner() == this && index_of(state) >= 0) {
        // A revisit only moves the index, so the forward entries stay.
        current_index = index_of(state);
    } else {
        state->set_owner(this);
        // With entries 0 to 4 and current 2, entries 4 and 3 go and the new one lands at 3. Going
        // from the end keeps the lower indexes valid. With no current entry nothing is cut.
        if (current_index != -1)
            for (int32_t i = get_count() - 1; i > current_index; --i)
                remove_at(i);
        // The oldest visits make way; the entry shown keeps its place among the others.
        while (get_count() >= max_entries)
            remove_at(0);
        // Fewer than max_entries remain here, so the list does not grow past 100.
        add(state);
        current_index = index_of(state);
    }
    changed = true;
}

SCREEN *SCREEN_HISTORY::recreate(int32_t index, SCREEN_FACTORY factory)
{
    const int32_t count = get_count();
    // With no current entry, next and previous give -1 and find nothing, while current_entry falls
    // back on the newest. Among 5 entries, next from 4 gives 5 and previous from 0 gives -1; the
    // range check below refuses both, as it does any position in an empty list.
    switch (index) {
    case next_entry:
        index = current_index == -1 ? -1 : current_index + 1;
        break;
    case previous_entry:
        index = current_index == -1 ? -1 : current_index - 1;
        break;
    case first_entry:
        index = 0;
        break;
    case last_entry:
        index = count - 1;
        break;
    case current_entry:
        index = current_index == -1 ? count - 1 : current_index;
        break;
    default:
        break;
    }
    if (index < 0 || index >= count || !factory)
        return nullptr;
    SCREEN_STATE *entry = get(index);
    if (!entry)
        return nullptr;
    // The message may stand at its end after being written or read, and the constructor must read
    // it from the start.
    entry->get_request().seek(0);
    auto *screen = reinterpret_cast<SCREEN *>(
        factory(entry->get_screen_id(), screen_factory_modes::client, &entry->get_request(), nullptr));
    // The screen has to carry this very entry, or enter would not find it in the list and would
    // append a second one.
    if (screen && screen->get_state() != entry)
        screen->take_state(entry);
    return screen;
}

int32_t SCREEN_HISTORY::find(uint32_t screen_id, const PROPERTY_LIST &entry_arguments) const
{
    // Searched from the end, so the latest of several equal visits wins.
    for (int32_t i = get_count() - 1; i >= 0; --i) {
        SCREEN_STATE *state = *get_element_address(i);
        if (state && state->get_screen_id() == screen_id && state->get_arguments().equals(entry_arguments))
            return i;
    }
    return -1;
}

// With current index 4, removing entry 1 makes it 3, removing entry 6 leaves it at 4, and removing
// entry 4 itself makes it -1. An index out of range does nothing.
void SCREEN_HISTORY::remove_at(int32_t index)
{
    if (index < 0 || index >= get_count())
        return;
    // Must come before the removal, which may release the last reference to the state.
    disown(index);
    remove(index, true, true);
    changed = true;
    // The current index stays on its entry.
    if (index == current_index)
        current_index = -1;
    else if (index < current_index)
        --current_index;
}

void SCREEN_HISTORY::clear_entries()
{
    current_index = -1;
    changed = true;
    for (int32_t i = 0; i < get_count(); ++i)
        disown(i);
    clear(true, true);
}

void SCREEN_HISTORY::update_menu(OS_MENU *menu)
{
    if (!menu || !changed)
        return;
    menu->clear_items();
    const int32_t last = get_count() - 1;
    // With 12 entries, indexes 11 down to 2 are listed under ids 31 to 40.
    for (int32_t i = last; i >= 0 && i > last - menu_entries; --i) {
        const SCREEN_STATE *state = *get_element_address(i);
        const int32_t id = first_menu_id + (last - i);
        // An empty slot still gets an untitled item, so the ids stay in step with the positions.
        menu->add_item(state ? state->get_title() : RAW_STRING(), id, 0, i == current_index ? OS_MENU::ticked_flag : 0,
                       static_cast<uint32_t>(id));
    }
    changed = false;
}

// A window's back-and-forward list of visited screens. Each entry is a shared state that
// keeps what is needed to build its screen again (the screen id, the request its
// client-mode constructor reads, the arguments that identify it, its title) and the
// widget state of its children; a screen holds its own entry while it is shown. A
// screen's default widget state also lasts between runs, in the preferences.
#pragma once

#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/reference_array.h"
#include "foundation/reference_counted.h"
#include "screen_framework/screen_settings.h"

#include <cstdint>

class OS_MENU;
class SCREEN;
class SCREEN_HISTORY;

class SCREEN_STATE : public REFERENCE_COUNTED
{
public:
    // Reads the default state stored for the screen id; a stored text that does not
    // parse is reported under "default state for screen id " and the id, and what was
    // read before the fault is kept.
    explicit SCREEN_STATE(uint32_t screen_id);

    // The title and the arguments, then the request and the states.
    void save(SCREEN &screen);
    // The title without its link markup, and the screen's arguments over the ones kept.
    void save_title_and_arguments(SCREEN &screen);
    // The request written afresh; the current state taken when the screen answers one;
    // a default state the screen answers is stored in the preferences.
    void save_request_and_state(SCREEN &screen);
    // Leaves the owning history: the index of the entry before it when it was the current
    // one, else -1 (also without an owner).
    int32_t leave_history();

    uint32_t get_screen_id() const { return screen_id; }
    SCREEN_HISTORY *get_owner() const { return owner; }
    void set_owner(SCREEN_HISTORY *history) { owner = history; }
    MESSAGE &get_request() { return request; }
    const RAW_STRING &get_title() const { return title; }
    PROPERTY_LIST &get_current_state() { return current_state; }
    PROPERTY_LIST &get_arguments() { return arguments; }

    // The preference section of the default states; each value is named by the screen id
    // in decimal.
    static const char *const defaults_section;

private:
    uint32_t screen_id;
    SCREEN_HISTORY *owner = nullptr;
    MESSAGE request;
    RAW_STRING title;
    PROPERTY_LIST current_state;
    PROPERTY_LIST arguments;
};

class SCREEN_HISTORY : public REFERENCE_ARRAY<SCREEN_STATE, int32_t, 10>
{
public:
    // Every visit adds an entry and a remote game may open screens at will: past this the
    // oldest entry goes.
    static constexpr int32_t max_entries = 100;
    // The menu lists this many of the newest entries, numbered from the first id on.
    static constexpr int32_t menu_entries = 10;
    static constexpr int32_t first_menu_id = 31;

    // Positions recreate takes besides an index.
    enum : int32_t
    {
        next_entry = -2,
        previous_entry = -3,
        first_entry = -4,
        last_entry = -5,
        current_entry = -6,
    };

    explicit SCREEN_HISTORY(uint32_t key) : key(key) {}
    // The entries no longer name this history as theirs.
    ~SCREEN_HISTORY() override;

    // The screen that just became current: its state is found in place, or appended
    // after the entries before the current one (the forward ones go).
    void enter(SCREEN &screen);
    // The screen of the entry built again from its request; the history's current entry
    // stays until the screen is entered. None for a position with no entry, or when the
    // factory builds none.
    SCREEN *recreate(int32_t index, SCREEN_FACTORY factory);
    // The newest entry of the screen id with equal arguments, or -1.
    int32_t find(uint32_t screen_id, const PROPERTY_LIST &entry_arguments) const;
    void remove_at(int32_t index);
    void clear_entries();
    // The entry's index, -1 when the history does not hold it.
    int32_t index_of(const SCREEN_STATE *state) const;

    uint32_t get_key() const { return key; }
    int32_t get_current_index() const { return current_index; }
    bool can_go_back() const { return get_count() > 0 && current_index != 0; }
    bool can_go_forward() const { return current_index != -1 && current_index != get_count() - 1; }
    bool has_changed() const { return changed; }
    // Refills the menu with the newest entries when the history changed.
    void update_menu(OS_MENU *menu);

private:
    // An entry leaving the history no longer names it.
    void disown(int32_t index);

    uint32_t key;
    int32_t current_index = -1;
    bool changed = false;
};

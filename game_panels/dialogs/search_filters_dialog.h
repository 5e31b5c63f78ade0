// The dialog in which a manager narrows one of his person searches: the short list, the
// player, staff or scout search, or the draft. It edits its own copy of the search's
// criteria through check boxes, each enabling the controls of its criterion, popups, edit
// boxes and a grid of attribute ranges; it resets them, saves them to a filter file
// ".sff" and loads one back, and on OK hands the copy to the screen that opened it. The
// layout "person search filter" gives the player groups 'sfpg' and 'sfpa' and the staff
// groups 'sfng' and 'sfna' with their controls.
#pragma once

#include "database/persons/person_search_criteria.h"
#include "foundation/class_info.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "widgets/dialog.h"

#include <cstdint>

class CLUB;
class DATA_STREAM;
class EVENT;
class HUMAN_NON_PLAYER;
class MENU_ITEM;
class NATION;
class PERSON_SEARCH;
class POPUP_BUTTON;
class TABLE;

// What a person search is measured from, as it travels from the screen's server side to
// the dialog: the nation, the search's kind and the manager's club.
class SEARCH_FILTER_CONTEXT
{
public:
    // The nation the criteria measure from for the manager, the search's kind and the
    // club of his current team (none without a team).
    void setup(HUMAN_NON_PLAYER *human, const PERSON_SEARCH &search);
    // The nation as a 16-bit table index (-1 none), the kind as a byte, the club as a club
    // reference. Reading takes a peer's message: a nation index outside the table reads
    // as none. Both answer false at the first value that fails.
    bool write(DATA_STREAM &message) const;
    bool read(DATA_STREAM &message);

    NATION *nation = nullptr;
    uint8_t kind = 1;
    CLUB *club = nullptr;
};

class SEARCH_FILTERS_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x7366646Cu;       // 'sfdl'
    static constexpr uint32_t dialog_key = 0x7366646Cu;       // 'sfdl'
    static constexpr uint32_t linked_key = 0x6C6E6B77u;       // 'lnkw'
    static constexpr uint32_t box_changed_type = 0x73667063u; // 'sfpc'

    // The actions it answers.
    static constexpr uint32_t ok_action = 0x73666F63u;          // 'sfoc'
    static constexpr uint32_t reset_action = 0x73667263u;       // 'sfrc'
    static constexpr uint32_t save_action = 0x73667363u;        // 'sfsc'
    static constexpr uint32_t load_action = 0x73666C63u;        // 'sflc'
    static constexpr uint32_t save_chosen_action = 0x53464353u; // 'SFCS'
    static constexpr uint32_t load_chosen_action = 0x53464C43u; // 'SFLC'

    // The groups of controls.
    static constexpr uint32_t player_group_id = 0x73667067u;  // 'sfpg'
    static constexpr uint32_t player_ranges_id = 0x73667061u; // 'sfpa'
    static constexpr uint32_t staff_group_id = 0x73666E67u;   // 'sfng'
    static constexpr uint32_t staff_ranges_id = 0x73666E61u;  // 'sfna'
    static constexpr uint32_t player_grid_id = 0x74706166u;   // 'tpaf'
    static constexpr uint32_t staff_grid_id = 0x746E6166u;    // 'tnaf'
    static constexpr uint32_t range_minimum_id = 0x66726562u; // 'freb'
    static constexpr uint32_t range_maximum_id = 0x746F6562u; // 'toeb'

    // The search kinds that change what the dialog shows.
    static constexpr uint8_t staff_search = 2;
    static constexpr uint8_t draft_search = 4;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(SEARCH_FILTERS_DIALOG::class_code, widget_category,
                                    "SEARCH_FILTERS_DIALOG")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Default criteria, the filter "default" in the data folder.
    SEARCH_FILTERS_DIALOG();
    ~SEARCH_FILTERS_DIALOG() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    // 'file' is "person search filter".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The player set (short list, player, scout and draft searches) and the staff set.
    void fill_player_controls();
    void fill_player_attribute_grid();
    void fill_staff_controls();
    void fill_staff_attribute_grid();
    void read_player_controls();
    void read_player_attribute_grid();
    void read_staff_controls();
    void read_staff_attribute_grid();
    // The answer to 'sfpc': the box named by 'evtg' enables or disables its linked control
    // and, switched on, gives a linked popup without a choice its first item. False
    // without 'evtg'.
    bool update_linked_control(EVENT &event);

    // 'SFCS' and 'SFLC': the event names the chosen folder 'sfol' and file 'sfil'. Saving
    // writes the file whole or leaves the one there as it was; loading refills the
    // controls (none for the draft). False, and nothing done, without both values, for a
    // name that is not one plain file name or a folder outside the filter folder.
    bool save_filter_file(EVENT &event);
    bool load_filter_file(EVENT &event);

    // The controls of the search kind's set filled from the criteria, or read into them.
    void fill_controls();
    void read_controls();

    PERSON_SEARCH_CRITERIA &get_criteria() { return criteria; }
    const PERSON_SEARCH_CRITERIA &get_criteria() const { return criteria; }
    void set_context(const SEARCH_FILTER_CONTEXT &context, int32_t suitability_value);
    uint8_t get_search_kind() const { return search_kind; }
    const FOLDER &get_filter_folder() const { return filter_folder; }
    const FILE_NAME &get_file_name() const { return file_name; }

    // The ids of the controls both sets have.
    struct CRITERION_IDS
    {
        uint32_t name_box, name_edit;
        uint32_t age_box, age_minimum, age_maximum;
        uint32_t language_box, language_popup;
        uint32_t nationality_box, nationality_popup;
        uint32_t based_box, based_popup;
    };

private:
    void fill_common(const CRITERION_IDS &ids);
    void read_common(const CRITERION_IDS &ids);
    void fill_attribute_grid(bool staff);
    void read_attribute_grid(bool staff);
    void fill_language_popup(POPUP_BUTTON &popup);
    void fill_nationality_popup(POPUP_BUTTON &popup);
    void fill_based_popup(POPUP_BUTTON &popup);
    void fill_value_popup(POPUP_BUTTON &popup, bool maximum);

    // The box set, then its linked control enabled with it.
    void set_box(uint32_t id, bool on, bool update_link);
    bool is_box_on(uint32_t id);
    void set_linked_state(uint32_t box_id);
    POPUP_BUTTON *find_popup(uint32_t id);
    // No choice: 'slct' -100 and the caption "Any".
    void show_no_choice(uint32_t popup_id);
    // The item of the id (and of the action, when not 0) becomes the choice.
    void choose(uint32_t popup_id, uint32_t item_id, uint32_t action);
    // The item the popup has chosen, searched in its submenus too; none without one.
    MENU_ITEM *chosen_item(uint32_t popup_id);
    bool criteria_option(int32_t option) const;
    void set_option(int32_t option);
    // The number the edit box shows, when it shows one.
    bool read_number(uint32_t id, int32_t &out);
    bool is_safe_choice(const FOLDER &folder, const FILE_NAME &name) const;

    PERSON_SEARCH_CRITERIA criteria;
    NATION *context_nation = nullptr;
    uint8_t search_kind = 1;
    CLUB *context_club = nullptr;
    int32_t suitability = 0;
    FILE_NAME file_name;
    FOLDER filter_folder;
};

// Opens the dialog over the current screen for the caller's criteria (only read) and
// context; OK sends the action given, the criteria read back from the controls by then.
// None when the dialog cannot be made.
SEARCH_FILTERS_DIALOG *open_search_filters_dialog(const PERSON_SEARCH_CRITERIA &criteria,
                                                  const SEARCH_FILTER_CONTEXT &context, int32_t suitability,
                                                  uint32_t ok_action);

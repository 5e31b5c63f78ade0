// Small buttons that show one state of a player as a skin picture, with a short text: the
// selection cell and the status icon of the squad lists, and the on/off and card markers
// of the tactics screens. The selection cell is set up from a squad row and moves players
// between selection places by click and by drag and drop, through the club screen.
#pragma once

#include "foundation/class_info.h"
#include "widgets/composite_button.h"

#include <cstdint>

class TS_PLAYER_SELECTION;
class TS_SQUAD_PLAYER;

// The squad views: picking the side for the next match, a national squad, a competition
// squad's registration, squad numbers.
namespace squad_views {
constexpr uint8_t pick_side = 1;
constexpr uint8_t national_squad = 2;
constexpr uint8_t competition_squad = 3;
constexpr uint8_t squad_numbers = 4;
} // namespace squad_views

inline constexpr uint32_t state_key = 0x73746174u; // 'stat'

class PICKED_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x706B6274u; // 'pkbt'
    // Places of the match-selection grid, then players of a squad list.
    enum STATE : int32_t
    {
        filled_place = 0,
        empty_place = 1,
        unplaced_player = 2,
        placed_player = 3
    };
    // What a drag started on the button carries.
    static constexpr uint32_t kind_key = 0x6B696E64u;    // 'kind'
    static constexpr uint32_t place_kind = 0x73717073u;  // 'sqps'
    static constexpr uint32_t player_kind = 0x7371706Cu; // 'sqpl'
    static constexpr uint32_t index_key = 0x696E6478u;   // 'indx'
    static constexpr uint32_t person_key = 0x70657273u;  // 'pers'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PICKED_BUTTON::class_code, widget_category, "PICKED_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // An unplaced player, 40 wide, not draggable.
    PICKED_BUTTON();

    STATE_IMAGE_SET &get_default_state_images() const override;
    // A place's click and every drop ask the club screen for the change; drag starts carry
    // the button's place or player.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'stat' stores the state; any state but an unplaced player makes the button draggable.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The selection holds count places; the row and its cells outlive the button's use of
    // them. Not editable: no click action and no hint.
    void setup(const TS_PLAYER_SELECTION *selection, int32_t count, const TS_SQUAD_PLAYER &row,
               uint8_t view_type, bool editable);

    int32_t get_state() const { return state; }

private:
    void set_state(int32_t new_state);
    int32_t get_subject() const { return static_cast<int32_t>(get_id()); }
    bool on_drop(EVENT &event);

    int32_t state = unplaced_player;
};

class PLAYER_STATUS_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x70737462u; // 'pstb'
    static constexpr uint32_t status_colour = 0xFF8888BBu;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(PLAYER_STATUS_BUTTON::class_code, widget_category, "PLAYER_STATUS_BUTTON")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Nothing to show until set up.
    PLAYER_STATUS_BUTTON();

    STATE_IMAGE_SET &get_default_state_images() const override;

    // Status 5 hides the button and changes nothing else; any other shows it with the
    // row's status texts and action.
    void setup(const TS_SQUAD_PLAYER &row, uint8_t view_type);

    int32_t get_state() const { return state; }

private:
    int32_t state = 5;
};

class TACTIC_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x74636274u; // 'tcbt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TACTIC_BUTTON::class_code, widget_category, "TACTIC_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // On, 40 wide, draggable.
    TACTIC_BUTTON();

    STATE_IMAGE_SET &get_default_state_images() const override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    int32_t state = 0;
};

class TACTIC_STATUS_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x74637362u; // 'tcsb'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(TACTIC_STATUS_BUTTON::class_code, widget_category, "TACTIC_STATUS_BUTTON")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Injured.
    TACTIC_STATUS_BUTTON();

    STATE_IMAGE_SET &get_default_state_images() const override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    int32_t state = 2;
};

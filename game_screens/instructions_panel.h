// The tactics screen's four instruction panels: the instructions and set-piece
// instructions of the selected tactic position, and the team's. Each edits one
// instruction word of the screen's working tactic (its 'deta' property) as a column of
// rows: a check box naming the instruction and, through its 'lnkw', a linked widget. A
// checked option row has a choice of its own, the linked drop-down's selected bit; an
// unchecked one stores the group's team-default bit and its disabled drop-down tells what
// applies instead. A yes/no row is the check box alone, its indicator shown when checked.
// A change takes an undo snapshot and names the panel in the screen's 'psti', and the
// rows are stored on the screen's next update; the panels send nothing to the game.
#pragma once

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "widgets/container.h"

#include <cstdint>

class EVENT;
class TS_TACTICS_DETAILS;
struct INSTRUCTION_GROUP;

class INSTRUCTIONS_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t no_position = 255;

    // Screen properties read and written.
    static constexpr uint32_t details_key = 0x64657461u;         // 'deta'
    static constexpr uint32_t selected_key = 0x70707365u;        // 'ppse'
    static constexpr uint32_t undone_key = 0x70757064u;          // 'pupd'
    static constexpr uint32_t team_set_pieces_key = 0x70747463u; // 'pttc'
    static constexpr uint32_t shown_key = 0x70736869u;           // 'pshi'
    static constexpr uint32_t store_key = 0x70737469u;           // 'psti'
    static constexpr uint32_t instructions_key = 0x70667069u;    // 'pfpi'

    static constexpr uint32_t link_key = 0x6C6E6B77u;               // 'lnkw'
    static constexpr uint32_t instructions_key_value = 0x70696E73u; // 'pins'
    static constexpr uint32_t check_event = 0x65696E63u;            // 'einc'
    static constexpr uint32_t choice_action = 0x65697073u;          // 'eips'
    static constexpr uint32_t store_event = 0x65737469u;            // 'esti'
    static constexpr uint32_t refresh_event = 0x65736869u;          // 'eshi'

    INSTRUCTIONS_PANEL(uint8_t word, uint32_t rows_id, const char *layout_name);

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    // 'file' the layout; 'pins' the rows' value, written shows one.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    void draw(IMAGE_BASE &image) override {}

    virtual void update_from_screen(const EVENT &event);
    virtual bool handle_instruction_check(EVENT &event);
    virtual bool handle_instruction_action(EVENT &event);
    // The descendant the widget's 'lnkw' names; none without one.
    virtual WIDGET *find_linked_widget(WIDGET *widget);
    // The widget's 'lnkw', -1 without one.
    virtual int64_t get_link_id(WIDGET *widget) const;
    // The rows' value: 64-bit, signed 32-bit for the team instructions.
    virtual TYPED_VALUE read_instructions();
    virtual void show_instructions(const TYPED_VALUE &value);

    // The word as a number (the team word zero-extended).
    uint64_t read_word();
    void show_word(uint64_t value);
    TS_TACTICS_DETAILS *get_details() const { return details; }
    uint8_t get_position() const { return position; }
    uint8_t get_word() const { return word; }
    // The rows stored into the working tactic, and the word shown from it.
    void store_instructions();
    void refresh_instructions();

private:
    bool is_read_only() const;
    bool is_player_kind() const;
    CONTAINER *get_rows() const;
    uint8_t get_scan_last(const INSTRUCTION_GROUP &group) const;
    void get_unchecked_text(const INSTRUCTION_GROUP &group, RAW_STRING &text) const;
    void set_title();
    void mark_for_storing();
    // The word of the working tactic this panel edits; false when it edits none.
    bool get_stored_word(uint64_t &value) const;

    TS_TACTICS_DETAILS *details = nullptr;
    uint8_t position = no_position;
    uint8_t word;
    uint32_t rows_id;
    const char *layout_name;
};

#define BW4_INSTRUCTIONS_PANEL_KIND(NAME, CODE, TEXT)                                                        \
    class NAME : public INSTRUCTIONS_PANEL                                                                   \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr uint32_t class_code = CODE;                                                         \
        class CLASS_INFO : public PERSISTANT_CLASS_INFO                                                      \
        {                                                                                                    \
        public:                                                                                              \
            CLASS_INFO() : PERSISTANT_CLASS_INFO(CODE, widget_category, TEXT) {}                             \
            PERSISTENT *create() const override;                                                             \
        };                                                                                                   \
        static const PERSISTANT_CLASS_INFO &get_static_class_info();                                         \
        const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }     \
        NAME();                                                                                              \
    };

BW4_INSTRUCTIONS_PANEL_KIND(PLAYER_INSTRUCTIONS_PANEL, 0x706C6970u, "PLAYER_INSTRUCTIONS_PANEL") // 'plip'
BW4_INSTRUCTIONS_PANEL_KIND(PLAYER_SET_PIECE_INSTRUCTIONS_PANEL, 0x70737070u,
                            "PLAYER_SET_PIECE_INSTRUCTIONS_PANEL")                           // 'pspp'
BW4_INSTRUCTIONS_PANEL_KIND(TEAM_INSTRUCTIONS_PANEL, 0x74656970u, "TEAM_INSTRUCTIONS_PANEL") // 'teip'
BW4_INSTRUCTIONS_PANEL_KIND(TEAM_SET_PIECE_INSTRUCTIONS_PANEL, 0x74737070u,
                            "TEAM_SET_PIECE_INSTRUCTIONS_PANEL") // 'tspp'

#undef BW4_INSTRUCTIONS_PANEL_KIND

// One set-piece kind's takers on the tactics screen: the ordered list of players who take
// it, from the screen's working tactic (its 'deta' property), as numbered rows of a table.
// A man dragged from the team sheet joins the list where he is dropped (once: a man
// already listed moves), a row dragged onto another changes places with it, and each
// row's button takes its man off the list. Every change takes an undo snapshot and
// announces itself through 'pupd'; the panel sends nothing to the game.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>

class EVENT;
class TABLE;
class TS_TACTICS_DETAILS;

class SET_PIECE_TAKERS_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x73707470u; // 'sptp'
    static constexpr uint32_t table_id = 0x73707474u;   // 'sptt'
    static constexpr uint32_t heading_id = 0x74656869u; // 'tehi'
    static constexpr uint8_t no_kind = 255;

    static constexpr uint32_t details_key = 0x64657461u;   // 'deta'
    static constexpr uint32_t undone_key = 0x70757064u;    // 'pupd'
    static constexpr uint32_t remove_action = 0x61726574u; // 'aret'

    // The drag kinds of the rows: the number button and the name.
    static constexpr uint32_t row_kind_key = 0x64696521u; // 'die!'
    static constexpr uint32_t number_row = 0x77696C6Cu;   // 'will'
    static constexpr uint32_t name_row = 0x796F7521u;     // 'you!'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(SET_PIECE_TAKERS_PANEL::class_code, widget_category,
                                    "SET_PIECE_TAKERS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    SET_PIECE_TAKERS_PANEL();

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    // 'file' is "set_piece_takers".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    void draw(IMAGE_BASE &image) override {}

    // The kind from the panel's id; false without the table.
    bool initialise();
    // Refills the table from the list; nothing without a kind or the table.
    void fill_list();
    uint8_t get_kind() const { return kind; }
    TS_TACTICS_DETAILS *get_details() const { return details; }

private:
    TABLE *get_table() const;
    bool is_read_only() const;
    void update_from_screen(const EVENT &event);
    void handle_drop(EVENT &event);
    void add_dropped_player(const WIDGET &source, const WIDGET &target);
    void swap_takers(const WIDGET &source, const WIDGET &target);
    void remove_taker(const EVENT &event);
    void route_context_event(EVENT &event);
    void changed();

    TS_TACTICS_DETAILS *details = nullptr;
    uint8_t kind = no_kind;
};

// The text-entry widget: one line, or with 'mlti' a wrapped text area, in a skin frame. It
// keeps a caret and a selection, takes keys, drags and double-clicks, offers cut, copy,
// paste, undo, clear and select all in its context menu, and keeps an undo list. Every
// change is offered to its attachments in a 'vldt' event; a check that marks it 'nvld'
// makes the box take the change back.
#pragma once

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "platform/timers.h"
#include "widgets/clickable_text.h"
#include "widgets/widget.h"

#include <cstdint>
#include <deque>
#include <memory>

class STATE_IMAGE_SET;

class EDIT_BOX : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x65646974u;         // 'edit'
    static constexpr uint32_t change_event_key = 0x63686576u;   // 'chev'
    static constexpr uint32_t return_event_key = 0x72746576u;   // 'rtev'
    static constexpr uint32_t scroll_event_key = 0x73636576u;   // 'scev'
    static constexpr uint32_t edit_event_key = 0x65646576u;     // 'edev'
    static constexpr uint32_t invalid_event_key = 0x65696E76u;  // 'einv'
    static constexpr uint32_t hidden_text_key = 0x68647478u;    // 'hdtx'
    static constexpr uint32_t multi_line_key = 0x6D6C7469u;     // 'mlti'
    static constexpr uint32_t top_line_key = 0x746F706Cu;       // 'topl'
    static constexpr uint32_t validate_type = 0x766C6474u;      // 'vldt'
    static constexpr uint32_t invalid_key = 0x6E766C64u;        // 'nvld'

    // The context menu's items, each its own action.
    static constexpr uint32_t cut_action = 0x63757420u;        // 'cut '
    static constexpr uint32_t copy_action = 0x636F7079u;       // 'copy'
    static constexpr uint32_t paste_action = 0x70617374u;      // 'past'
    static constexpr uint32_t undo_action = 0x756E646Fu;       // 'undo'
    static constexpr uint32_t clear_action = 0x64656C65u;      // 'dele'
    static constexpr uint32_t select_all_action = 0x616C6C20u; // 'all '

    // Typing and pasting stop at these lengths; a text set by code is kept whole.
    static constexpr int32_t single_line_limit = 1000;
    static constexpr int32_t multi_line_limit = 30000;
    // The undo list forgets its oldest records beyond this many.
    static constexpr int32_t undo_limit = 1000;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(EDIT_BOX::class_code, widget_category, "EDIT_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The skin's control size, focusable, with a context menu; one line, left-aligned and
    // centred vertically.
    EDIT_BOX();
    ~EDIT_BOX() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    // Wraps the text for the frame's inside.
    void set_layout_rectangle(const RECTANGLE &rectangle) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // Positions are brought inside the text; an anchor of -1 (or at the caret) is no
    // selection.
    void set_caret(int32_t position, int32_t new_anchor);
    void insert_character(char c);
    // The selection, or without one the character at the caret.
    void delete_selection();
    void paste();
    void undo();

    // The caret index for a point in window coordinates; -1 outside the text.
    int32_t index_at_point(int16_t x, int16_t y) const;
    // Cell i in window coordinates, as last drawn; empty for no such cell.
    RECTANGLE character_rectangle(int32_t index) const;
    int32_t line_move(int32_t index, bool up) const;
    int32_t line_end(int32_t index) const;
    int32_t visible_line_count() const;
    void scroll_to_caret(bool backwards);

    const STRING &get_text() const { return text.get_text(); }
    int32_t get_caret() const { return caret; }
    int32_t get_anchor() const { return anchor; }
    bool has_selection() const { return anchor != -1 && anchor != caret; }
    bool is_overwrite() const { return overwrite != 0; }
    bool is_multi_line() const { return multi_line != 0; }
    int32_t count_undo_records() const { return static_cast<int32_t>(undo_list.size()); }
    int32_t get_top_glyph() const { return top_glyph; }
    EDITABLE_TEXT &get_editable_text() { return text; }

protected:
    // After every change: the text laid out again, the 'vldt' check (a refused text taken
    // back) and the change event.
    void after_change();

private:
    // One undo record: kind 1 an insertion, 0 a removal; an insertion chained to the
    // removal before it (overwriting) takes that back with it.
    struct EDIT
    {
        uint8_t kind;
        uint8_t chained;
        int32_t position;
        RAW_STRING characters;
    };

    STATE_IMAGE_SET &look() const;
    RECTANGLE inner_rectangle() const;
    // The cells the caret and the hit test use: the asterisks' while the text is hidden.
    const EDITABLE_TEXT &geometry() const;
    void refresh_mask();
    int32_t typing_limit() const;
    void record(uint8_t kind, bool chained, int32_t position, const RAW_STRING &characters);
    // Takes the newest record (and the removal it is chained to) back without checking;
    // false when there was none.
    bool take_back();
    bool handle_key(const EVENT &event);
    void caret_move(int32_t target, bool shift);
    void add_menu_items(const EVENT &event);
    void enable_menu_items(const EVENT &event);
    void lose_focus_ability();
    bool send_stored(const std::unique_ptr<EVENT> &stored);
    static bool glyph_drawn(int16_t x, int16_t y, int16_t width, int16_t height);

    uint8_t caret_visible = 0;
    TICK_TIMER blink_timer;
    int32_t anchor = -1;
    int32_t caret = 0;
    uint8_t overwrite = 0;
    uint8_t multi_line = 0;
    uint8_t focused = 0;
    uint8_t hidden_text = 0;
    int32_t draw_index = 0;
    IMAGE_BASE *draw_target = nullptr;
    int32_t top_glyph = 0;
    int16_t origin_x = 0;
    int16_t origin_y = 0;
    std::unique_ptr<EVENT> change_event;
    std::unique_ptr<EVENT> return_event;
    std::unique_ptr<EVENT> scroll_event;
    std::unique_ptr<EVENT> edit_event;
    std::unique_ptr<EVENT> invalid_event;
    EDITABLE_TEXT text;
    // One asterisk per character, laid out as the text, while the text is hidden.
    EDITABLE_TEXT mask;
    std::deque<EDIT> undo_list;
};

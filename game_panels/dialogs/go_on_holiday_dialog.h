// The dialog in which a human manager sets how his club is run while he is on holiday (a
// row of check boxes) and when he comes back (in a week, in four weeks, at his team's next
// fixture, or a date picked in the calendar). Its confirming action 'hdoc' goes to the
// global screen, which reads the options and the return date back before it closes.
#pragma once

#include "foundation/class_info.h"
#include "foundation/qv_date.h"
#include "game_panels/frame/game_widget_frame.h"
#include "widgets/dialog.h"

#include <cstdint>

class CHECK_BOX;
class EVENT;
class PERSON;
class POPUP_BUTTON;
class TABLE;
class TEAM_BASE;

class GO_ON_HOLIDAY_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x676F6864u;       // 'gohd'
    static constexpr uint32_t table_id = 0x676F7462u;         // 'gotb'
    static constexpr uint32_t return_menu_id = 0x7274646Du;   // 'rtdm'
    static constexpr uint32_t in_a_week = 0x72746E77u;        // 'rtnw'
    static constexpr uint32_t in_four_weeks = 0x72746E6Du;    // 'rtnm'
    static constexpr uint32_t at_next_fixture = 0x72746E61u;  // 'rtna'
    static constexpr uint32_t return_on_date_id = 0x72746474u; // 'rtdt'
    static constexpr uint32_t change_date_action = 0x63686474u; // 'chdt'
    static constexpr uint32_t date_chosen_action = 0x736C6474u; // 'sldt'
    static constexpr uint32_t rules_action = 0x676F6863u;      // 'gohc'
    static constexpr uint32_t confirm_action = 0x68646F63u;    // 'hdoc'
    static constexpr uint32_t close_action = 0x68646363u;      // 'hdcc'
    static constexpr uint16_t next_fixture_option = 0x0400;
    static constexpr const char *layout_name = "go on holiday";

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(GO_ON_HOLIDAY_DIALOG::class_code, widget_category, "GO_ON_HOLIDAY_DIALOG")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    GO_ON_HOLIDAY_DIALOG() : DIALOG(2) {}

    // Nothing without a manager. The team makes the next-fixture choice available; the
    // offered date is that fixture's day. Returning in a week is chosen at first.
    static GO_ON_HOLIDAY_DIALOG *open(PERSON *manager, TEAM_BASE *team, uint16_t options, const QV_SHORT_DATE &today,
                                      const QV_SHORT_DATE *offered);

    bool handle_action(uint32_t action, EVENT &event) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The options as the boxes show them, with the next-fixture bit.
    uint16_t collect_options();
    void fill(bool initial);
    void apply_rules();

    PERSON *get_manager() const { return manager; }
    const QV_SHORT_DATE &get_return_date() const { return return_date; }
    bool is_next_fixture_chosen() const { return next_fixture_chosen; }

private:
    TABLE *get_table();
    CHECK_BOX *find_box(uint32_t id);
    POPUP_BUTTON *find_return_menu();
    void show_return_date();

    PERSON *manager = nullptr;
    uint16_t options = 0;
    QV_SHORT_DATE offered_date;
    bool next_fixture_chosen = false;
    QV_SHORT_DATE today;
    QV_SHORT_DATE return_date;
    bool offer_available = false;
    CACHED_CHILD<TABLE> table{table_id};
};

// One page of a team's history screen, told apart by its id: the honours and the
// histories in each competition ('cmps'), the club's records ('recs'), the landmarks of
// its history ('ldmk'), or one record season by season (the record categories). The
// panel builds its children itself; the game side writes a page's data with write_data
// and the screen hands the reply to read_data.
#pragma once

#include "foundation/class_info.h"
#include "widgets/boxes.h"

#include <cstdint>

class MESSAGE;
class POPUP_BUTTON;
class SCROLLING_BOX;
class TABLE;
class TEAM_BASE;
class TEAM_RECORDS_SCREEN;
class TITLED_BOX;

class TEAM_RECORDS_PANEL : public GROUP_BOX
{
public:
    static constexpr uint32_t class_code = 0x74726370u; // 'trcp'

    static constexpr uint32_t records_table_id = 0x7461626Cu; // 'tabl'
    static constexpr uint32_t league_table_id = 0x6C676873u;  // 'lghs'
    static constexpr uint32_t view_id = 0x76696577u;          // 'view'
    static constexpr uint32_t title_box_id = 0x74727462u;     // 'trtb'
    // The page's chosen entry, which the popup shows as its selection.
    static constexpr uint32_t view_key = 0x76696577u; // 'view'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TEAM_RECORDS_PANEL::class_code, widget_category, "TEAM_RECORDS_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'init' builds the children first; 'shwn' tells a records screen that this page is
    // shown.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The page's data for the team, the page's id and the entry chosen. False, with only
    // the entry written, when the entry names a competition that is missing or not
    // active; an id of no page writes nothing.
    static bool write_data(TEAM_BASE *team, uint32_t page, int32_t entry, MESSAGE &reply);
    // The page's data from the screen's reply, read after the screen's season flag and
    // the page's id. The first reply has the screen fill the popup, which hides when the
    // screen offers nothing. A read that fails ends the list being read.
    void read_data(MESSAGE &message, TEAM_RECORDS_SCREEN &screen);

    TABLE *get_records_table() const { return records_table; }
    TABLE *get_league_table() const { return league_table; }
    SCROLLING_BOX *get_honours_scroller() const { return honours_scroller; }
    GROUP_BOX *get_honours_list() const { return honours_list; }
    POPUP_BUTTON *get_view_popup() const { return view_popup; }
    bool is_season_across_years() const { return season_across_years; }

private:
    void build_children();
    void set_title(const RAW_STRING &title);
    void show_only(WIDGET *shown);
    void read_competitions(MESSAGE &message);
    void read_honours(MESSAGE &message);
    void read_league_history(MESSAGE &message);
    void read_cup_history(MESSAGE &message);
    void read_records(MESSAGE &message);
    void read_landmarks(MESSAGE &message);
    void read_record_by_season(MESSAGE &message);
    RAW_STRING season_label(uint16_t year) const;

    TABLE *records_table = nullptr;
    TABLE *league_table = nullptr;
    SCROLLING_BOX *honours_scroller = nullptr;
    GROUP_BOX *honours_list = nullptr;
    POPUP_BUTTON *view_popup = nullptr;
    TITLED_BOX *title_box = nullptr;
    bool choices_asked = false;
    bool season_across_years = false;
    int32_t view = 0;
};

// The dialog for choosing a file to open, a name to save under, or a folder. It lists one
// folder (its sub-folders first, then the files of one type), moves up and down the tree,
// makes folders and deletes files, and reports the choice through its result event. The
// children it works with come from the panel layout "file select"; a missing one makes
// the step that uses it do nothing.
#pragma once

#include "foundation/class_info.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "widgets/dialog.h"

#include <cstdint>

class FILE_SELECT_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x66736467u; // 'fsdg'

    // The dialog's type is its mode.
    enum : uint32_t
    {
        open_mode = 0,
        folder_mode = 1,
        save_mode = 2,
    };

    static constexpr uint32_t prompt_key = 0x70727074u;      // 'prpt'
    static constexpr uint32_t start_folder_key = 0x73666F6Cu; // 'sfol'
    static constexpr uint32_t start_file_key = 0x7366696Cu;  // 'sfil'
    static constexpr uint32_t select_key = 0x736C6374u;      // 'slct'
    static constexpr uint32_t show_types_key = 0x73747970u;  // 'styp'
    static constexpr uint32_t filter_key = 0x66696C74u;      // 'filt'

    // The children the layout gives it.
    static constexpr uint32_t prompt_id = 0x70727074u;   // 'prpt'
    static constexpr uint32_t path_id = 0x70617468u;     // 'path'
    static constexpr uint32_t parent_id = 0x70726E74u;   // 'prnt'
    static constexpr uint32_t list_id = 0x6C697374u;     // 'list'
    static constexpr uint32_t name_panel_id = 0x6E616D70u; // 'namp'
    static constexpr uint32_t name_id = 0x6E616D65u;     // 'name'
    static constexpr uint32_t choose_id = 0x736C6374u;   // 'slct'
    static constexpr uint32_t open_id = 0x6F70656Eu;     // 'open'
    static constexpr uint32_t new_folder_id = 0x6E657766u; // 'newf'
    static constexpr uint32_t delete_id = 0x64656C65u;   // 'dele'

    // The actions it answers.
    static constexpr uint32_t item_action = 0x6974656Du;        // 'item'
    static constexpr uint32_t double_click_action = 0x646F7562u; // 'doub'
    static constexpr uint32_t choose_action = 0x736C6374u;      // 'slct'
    static constexpr uint32_t open_action = 0x6F70656Eu;        // 'open'
    static constexpr uint32_t parent_action = 0x70726E74u;      // 'prnt'
    static constexpr uint32_t path_action = 0x70617468u;        // 'path'
    static constexpr uint32_t ask_new_folder_action = 0x6E65773Fu; // 'new?'
    static constexpr uint32_t new_folder_action = 0x6E657766u;  // 'newf'
    static constexpr uint32_t ask_delete_action = 0x64656C3Fu;  // 'del?'
    static constexpr uint32_t delete_action = 0x64656C21u;      // 'del!'
    static constexpr uint32_t replace_action = 0x636F6E72u;     // 'conr'
    static constexpr uint32_t refuse_action = 0x61627274u;      // 'abrt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(FILE_SELECT_DIALOG::class_code, widget_category, "FILE_SELECT_DIALOG") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // An open dialog, centred, 500 by 400, listing files of any type.
    FILE_SELECT_DIALOG();

    // 'init' sets the controls up for the mode and lists the folder.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // 'file' names its own panel layout.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The name entry, when there is one, takes the keyboard focus.
    void give_name_the_focus();

    const FOLDER &get_folder() const { return folder; }
    const FILE_DESC_LIST &get_entries() const { return entries; }
    int32_t get_selected() const { return selected; }
    const FILE_TYPE &get_filter() const { return filter; }

private:
    void set_up_controls();
    void refresh_listing();
    // Picked: the user chose the entry, rather than a new listing selecting it.
    void update_for_selection(bool picked);
    // Lists the folder as it now is, from the first entry; nothing before 'init'.
    void relist();
    void choose(bool confirmed);
    void confirm_replace(const RAW_STRING &name);
    void ask_new_folder_name();
    void create_folder(const RAW_STRING &name);
    void ask_delete();
    void delete_selected();
    // None when the listing holds no such entry.
    const FILE_DESC *entry(int32_t index) const;
    bool is_folder(const FILE_DESC &entry) const;
    void enable_child(uint32_t id, bool enabled);
    void show_child(uint32_t id, bool shown);
    // The dialog answering a question this one asked sends its answer here.
    void own(WIDGET *question);

    FOLDER folder;
    FILE_DESC_LIST entries;
    int32_t selected = 0;
    bool show_types = false;
    FILE_TYPE filter{"file"};
};

// Each shows a file dialog over the current screen at once and answers it, or none when
// none could be made or shown. The choice comes later to the screen as an 'actn' event of
// the action (none when the action is 0) with 'sfil', 'styp', 'dlog' and 'sfol'.
WIDGET *show_file_open_dialog(const STRING &prompt, const FOLDER &start_folder, const FILE_TYPE &type,
                              uint32_t action);
WIDGET *show_file_save_dialog(const STRING &prompt, const FOLDER &start_folder, const FILE_NAME &start_name,
                              const FILE_TYPE &type, uint32_t action);

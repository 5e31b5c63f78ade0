// The dialog that shows a sectioned text file of the data folder as a scrolling text with
// a picture beside it, the picture following the paragraph in the middle of the view. Its
// kinds differ in the folder and file type they read: the help pages and the history
// texts. The layout is "information_dialog": the text 'indt', its scroll bar 'idsb' and
// the picture 'indp'.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/dialogs/information_page.h"
#include "widgets/dialog.h"
#include "widgets/text.h"
#include "widgets/widget_watch.h"

#include <cstdint>

class FILE_NAME;
class FOLDER;

// The scrolling text: after each layout it wraps for its size and keeps the scroll bar
// its 'idsp' names in step with its lines.
class INFORMATION_DIALOG_TEXT : public TEXT
{
public:
    static constexpr uint32_t class_code = 0x69647463u;     // 'idtc'
    static constexpr uint32_t scroll_bar_key = 0x69647370u; // 'idsp'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(INFORMATION_DIALOG_TEXT::class_code, widget_category, "INFORMATION_DIALOG_TEXT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool handle_event(uint32_t type, EVENT &event) override;
    // 'idsp' holds the scroll bar (a widget pointer).
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    WIDGET_WATCH scroll_bar;
};

class INFORMATION_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x696E6464u; // 'indd'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(INFORMATION_DIALOG::class_code, widget_category, "INFORMATION_DIALOG") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    INFORMATION_DIALOG() : DIALOG(1) {}

    // The folder under the data folder and the file type the kind reads; the data folder
    // itself and none here.
    virtual RAW_STRING get_folder_name() const { return RAW_STRING(); }
    virtual RAW_STRING get_file_type() const { return RAW_STRING(); }

    // The page of that name in the kind's folder (made when missing); false when it
    // cannot be opened, leaving the dialog empty.
    bool load(const RAW_STRING &file_name);
    // The page read from a file's text, in place of the one held.
    void take_text(const uint8_t *text, int32_t length);

    // 'init' lays the page out, 'valc' makes the picture follow the scrolling.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'file' is "information_dialog".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    const INFORMATION_PAGE &get_page() const { return page; }

    // The whole of a text file of the folder, or false when it cannot be opened.
    static bool read_text_file(const FOLDER &folder, const FILE_NAME &name, const RAW_STRING &type,
                               std::vector<uint8_t> &out);

private:
    void lay_out_page();
    void follow_scrolling();

    INFORMATION_PAGE page;
};

class HISTORY_OF_FOOTBALL_DIALOG : public INFORMATION_DIALOG
{
public:
    static constexpr uint32_t class_code = 0x686F6664u; // 'hofd'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(HISTORY_OF_FOOTBALL_DIALOG::class_code, widget_category,
                                    "HISTORY_OF_FOOTBALL_DIALOG")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    RAW_STRING get_folder_name() const override { return RAW_STRING("history_of_football"); }
    RAW_STRING get_file_type() const override { return RAW_STRING(".his"); }
};

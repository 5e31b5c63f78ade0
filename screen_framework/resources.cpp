#include "screen_framework/resources.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/random.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/symbol.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "platform/preferences.h"
#include "screen_framework/property_parser.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/widget_xml_parser.h"

namespace {

constexpr uint32_t text_proxy_key = 0x2E786D6Cu; // '.xml'
constexpr uint32_t picture_proxy_key = 0x2E696D67u; // '.img'
constexpr uint32_t folder_pictures_key = 0x696D6773u; // 'imgs'
constexpr uint32_t layout_key = 0x21786D6Cu;     // '!xml'
constexpr uint32_t properties_key = 0x70726F70u; // 'prop'
constexpr uint32_t fold_key = 0x666F6C64u;       // 'fold'
constexpr uint32_t no_scan_key = 0x6473636Eu;    // 'dscn'
constexpr uint32_t no_recurse_key = 0x64726563u; // 'drec'
constexpr uint32_t no_preload_key = 0x64707265u; // 'dpre'

const char *const picture_types[] = {".bmp", ".gif", ".png", ".jpg", ".rgn", ".pcx"};

// 0 not read yet, 1 on, 2 off.
int32_t xml_caching_state = 0;

// The pictures of a folder are drawn from a generator of their own with a fixed seed, so a
// run shows the same pictures whatever the game's draws.
RANDOM &picture_random()
{
    static RANDOM random(RANDOM_SEED(1, 1));
    return random;
}

bool is_picture_type(const FILE_TYPE &type)
{
    for (const char *picture : picture_types)
        if (type.equals(picture))
            return true;
    return false;
}

RAW_STRING joined_name(const RAW_STRING &prefix, const FILE_NAME &name)
{
    RAW_STRING joined(prefix);
    if (!joined.is_empty())
        joined.append_char('/');
    joined.append_text(name.get_text());
    return joined;
}

void register_text(const RAW_STRING &resource_name, const SYMBOL &root, bool preload)
{
    SYMBOL name(resource_name.get_text());
    // The first file of a name wins: the folders are scanned in their order of priority.
    if (name.has_property(text_proxy_key))
        return;
    TEXT_PROXY *proxy = new TEXT_PROXY(preload, name, root);
    name.set_property(text_proxy_key, TYPED_VALUE::construct_pointer(proxy));
    if (preload) {
        // What stays in memory is the parsed layout, not its text.
        proxy->load();
        parse_layout(name);
        proxy->detach();
    }
}

// Answers the new proxy, or null when the name has its picture already.
PICTURE_PROXY *register_picture(const RAW_STRING &resource_name, const SYMBOL &root, bool preload)
{
    SYMBOL name(resource_name.get_text());
    if (name.has_property(picture_proxy_key))
        return nullptr;
    PICTURE_PROXY *proxy = new PICTURE_PROXY(preload, name, root);
    name.set_property(picture_proxy_key, TYPED_VALUE::construct_pointer(proxy));
    if (preload)
        proxy->load();
    return proxy;
}

void scan_folder(const FOLDER &folder, const SYMBOL &root, const PROPERTY_LIST &inherited, const RAW_STRING &prefix)
{
    FILE_DESC_LIST entries;
    folder.list_files(FILE_TYPE("*"), &entries, false);

    PROPERTY_LIST configuration(inherited);
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        const FILE_DESC *entry = entries.get(i);
        if (!entry->name.equals("config") || !entry->type.equals(".xml"))
            continue;
        // A settings file that does not parse leaves the inherited settings; the parser has
        // told the user.
        PROPERTY_PARSER parser;
        if (parser.parse_file(folder, entry->name, entry->type))
            configuration.add_properties(parser.get_result());
        entries.remove(i, true, true);
        break;
    }
    if (configuration.get_bool(no_scan_key))
        return;
    const bool recurse = !configuration.get_bool(no_recurse_key);
    const bool preload = !configuration.get_bool(no_preload_key);

    TYPED_LIST pictures;
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        const FILE_DESC *entry = entries.get(i);
        if (entry->type.equals("fold")) {
            FOLDER inside(folder);
            if (recurse && inside.enter_subfolder(entry->name))
                scan_folder(inside, root, configuration, joined_name(prefix, entry->name));
        } else if (entry->type.equals(".xml")) {
            register_text(joined_name(prefix, entry->name), root, preload);
        } else if (is_picture_type(entry->type)) {
            if (PICTURE_PROXY *proxy = register_picture(joined_name(prefix, entry->name), root, preload))
                pictures.add_copy(TYPED_VALUE::construct_pointer(proxy));
        }
    }
    if (pictures.get_count() == 0)
        return;
    // The folder's name may have pictures from a folder of the same name scanned before.
    SYMBOL folder_name(prefix.get_text());
    TYPED_LIST all(folder_name.get_property(folder_pictures_key).get_typed_list());
    all.add_copies(pictures);
    folder_name.set_property(folder_pictures_key, TYPED_VALUE::construct_typed_list(all));
}

void scan_root(const FOLDER &folder)
{
    SYMBOL root(folder.get_path());
    // A folder scanned since the resources were last cleared registers nothing new: the
    // first file of each name is already there.
    if (root.has_property(fold_key))
        return;
    root.set_property(fold_key, TYPED_VALUE::construct_folder(folder));
    scan_folder(folder, root, PROPERTY_LIST(), RAW_STRING());
}

void clear_symbol(SYMBOL &symbol, void *)
{
    if (!symbol.get_properties())
        return;
    if (symbol.has_property(picture_proxy_key)) {
        PICTURE_PROXY *proxy = static_cast<PICTURE_PROXY *>(symbol.get_property(picture_proxy_key).get_pointer());
        if (proxy) {
            proxy->detach();
            delete proxy;
        }
        symbol.remove_property(picture_proxy_key);
    }
    symbol.remove_property(folder_pictures_key);
    if (symbol.has_property(text_proxy_key)) {
        TEXT_PROXY *proxy = static_cast<TEXT_PROXY *>(symbol.get_property(text_proxy_key).get_pointer());
        if (proxy) {
            proxy->detach();
            delete proxy;
        }
        symbol.remove_property(text_proxy_key);
    }
    symbol.remove_property(properties_key);
    symbol.remove_property(layout_key);
    symbol.remove_property(fold_key);
}

TEXT_PROXY *text_proxy_of(const SYMBOL &name)
{
    return static_cast<TEXT_PROXY *>(name.get_property(text_proxy_key).get_pointer());
}

} // namespace

void scan_base_folders()
{
    scan_root(FOLDER(FOLDER::data_folder));
    scan_root(FOLDER(FOLDER::qvos_data_folder));
}

void scan_skin_folders(const RAW_STRING &skin_name)
{
    for (const int16_t kind : {FOLDER::qvos_data_folder, FOLDER::data_folder}) {
        // A missing "skins" leaves the data folder itself to hold the skin folders, but a
        // missing skin folder scans nothing: the folder above it would otherwise come
        // before the game data folder with every other skin's files.
        FOLDER folder(kind);
        folder.enter_subfolder("skins");
        if (folder.enter_subfolder(skin_name.get_text()))
            scan_root(folder);
    }
}

void clear_resources()
{
    SYMBOL::visit_all(clear_symbol, nullptr);
}

PICTURE_RESOURCE_IMP *get_picture(const RAW_STRING &name, int16_t width, int16_t height, int32_t mode)
{
    RAW_STRING full("graphics/");
    full.append(name);
    SYMBOL symbol;
    if (!SYMBOL::find_symbol(full, symbol))
        return nullptr;
    PICTURE_PROXY *proxy = nullptr;
    if (symbol.has_property(picture_proxy_key)) {
        proxy = static_cast<PICTURE_PROXY *>(symbol.get_property(picture_proxy_key).get_pointer());
    } else if (symbol.has_property(folder_pictures_key)) {
        const TYPED_LIST &pictures = symbol.get_property(folder_pictures_key).get_typed_list();
        const int32_t count = pictures.get_count();
        const int32_t index = count < 2 ? 0 : picture_random().get_number(count);
        const TYPED_VALUE *picked = pictures.get(index);
        proxy = picked ? static_cast<PICTURE_PROXY *>(picked->get_pointer()) : nullptr;
    }
    if (!proxy)
        return nullptr;
    if (proxy->mode != mode || proxy->height != height || proxy->width != width) {
        proxy->detach();
        proxy->mode = mode;
        proxy->height = height;
        proxy->width = width;
    }
    if (!proxy->get_loaded())
        proxy->load();
    RESOURCE_IMP *loaded = proxy->get_loaded();
    if (!loaded)
        return nullptr;
    loaded->add_reference();
    return static_cast<PICTURE_RESOURCE_IMP *>(loaded);
}

PICTURE_RESOURCE_IMP *get_picture(const SYMBOL &name, int16_t width, int16_t height, int32_t mode)
{
    return get_picture(name.get_name(), width, height, mode);
}

bool has_picture(const RAW_STRING &name)
{
    SYMBOL symbol;
    return SYMBOL::find_symbol(name, symbol) &&
           (symbol.has_property(picture_proxy_key) || symbol.has_property(folder_pictures_key));
}

TEXT_RESOURCE_IMP *get_text(const SYMBOL &name)
{
    TEXT_PROXY *proxy = text_proxy_of(name);
    if (!proxy)
        return nullptr;
    if (xml_caching_state == 2) {
        // Every request reads the file afresh, so an edited layout shows without a restart.
        proxy->detach();
        proxy->load();
    } else if (!proxy->get_loaded()) {
        proxy->load();
    }
    RESOURCE_IMP *loaded = proxy->get_loaded();
    if (!loaded) {
        // Registered at the scan, so the file was there: it is unreadable now, or too large.
        report_damaged_text(name, "could not be read.");
        return nullptr;
    }
    loaded->add_reference();
    return static_cast<TEXT_RESOURCE_IMP *>(loaded);
}

TEXT_RESOURCE_IMP *get_text(const RAW_STRING &name)
{
    SYMBOL symbol;
    return SYMBOL::find_symbol(name, symbol) ? get_text(symbol) : nullptr;
}

void read_properties(const SYMBOL &name, PROPERTY_LIST &list)
{
    if (name.has_property(properties_key)) {
        const PROPERTY_LIST copy(name.get_property(properties_key).get_property_list());
        list.clear();
        list.add_properties(copy);
        return;
    }
    TEXT_RESOURCE_IMP *text = get_text(name);
    if (!text)
        return;
    PROPERTY_PARSER parser;
    parser.set_file_name(name.get_name());
    const char *bytes = nullptr;
    int32_t size = 0;
    text->get_data(bytes, size);
    if (bytes && size > 0)
        parser.parse(bytes, size);
    else if (!name.has_property(layout_key))
        // Unless the scan's layout parse of the same text told of it already.
        report_damaged_text(name, "is empty.");
    list.clear();
    list.add_properties(parser.get_result());
    // Kept whatever the caching: a property file is read once.
    SYMBOL kept(name);
    kept.set_property(properties_key, TYPED_VALUE::construct_property_list(parser.get_result()));
    text->release();
}

void read_properties(const RAW_STRING &name, PROPERTY_LIST &list)
{
    SYMBOL symbol;
    if (SYMBOL::find_symbol(name, symbol))
        read_properties(symbol, list);
}

void report_damaged_text(const SYMBOL &name, const char *fault)
{
    RAW_STRING text("The file ");
    if (const TEXT_PROXY *proxy = text_proxy_of(name)) {
        text.append(proxy->get_root().get_name());
        text.append_char('/');
    }
    text.append(name.get_name());
    text.append_text(".xml ");
    text.append_text(fault);
    report_error_string(true, text, 0);
}

bool is_xml_caching_on()
{
    if (xml_caching_state == 0) {
        const RAW_STRING section("Resources");
        const RAW_STRING key("cached xml");
        bool on = true;
        if (!read_bool_preference(section, key, on)) {
            on = true;
            write_bool_preference(section, key, true);
        }
        xml_caching_state = on ? 1 : 2;
    }
    return xml_caching_state == 1;
}

void forget_xml_caching_state()
{
    xml_caching_state = 0;
}

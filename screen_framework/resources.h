// The user interface's resources: every picture and XML text of the skins and the data
// folders, found by resource name, loaded when first asked for (or at the scan, unless
// the folder says otherwise) and shared by reference.
//
// A resource name is the file's path below the scanned folder it was found in, without
// the file type, its parts joined by "/": graphics/boxes/plain for graphics/boxes/plain.png.
// The folders are scanned in the order of priority, and the first file registered under
// a name is the one used. What is known of a name lives in its symbol's properties:
//   '.xml' its TEXT_PROXY, '!xml' the layout parsed from it, 'prop' the property list last
//   read from it, '.img' its PICTURE_PROXY; 'imgs' on a folder's name the proxies of the
//   pictures in it; 'fold' on a scanned folder's full path a copy of that folder.
//
// A folder may hold a "config.xml" property document whose booleans 'dscn' (register
// nothing here or below), 'drec' (do not enter sub-folders) and 'dpre' (do not preload)
// hold for it and, unless they set their own, its sub-folders.
#pragma once

#include <cstdint>

class PICTURE_RESOURCE_IMP;
class PROPERTY_LIST;
class RAW_STRING;
class SYMBOL;
class TEXT_RESOURCE_IMP;

// The game data folder, then the framework data folder (once, when they are the same).
void scan_base_folders();
// The skin's folder in the "skins" folder of the framework data folder, then of the game
// data folder (the data folder itself standing for a missing "skins"); a skin without its
// folder there adds nothing.
void scan_skin_folders(const RAW_STRING &skin_name);
// Forgets every registered name and what was loaded for it; a holder of a loaded resource
// keeps it until it releases it.
void clear_resources();

// The picture "graphics/" + name with one reference for the caller, or null. A name that
// is a folder of pictures gives one of them, drawn anew on every request. Width and height
// -1 ask for the natural size; a request with another size or mode than the last one
// reads the picture again, and a holder of the earlier one keeps it.
PICTURE_RESOURCE_IMP *get_picture(const RAW_STRING &name, int16_t width, int16_t height, int32_t mode);
PICTURE_RESOURCE_IMP *get_picture(const SYMBOL &name, int16_t width, int16_t height, int32_t mode);
// True when the name, as given (no "graphics/" in front), is a picture or a folder of them.
bool has_picture(const RAW_STRING &name);

// The text of that resource name with one reference for the caller, or null (with a
// warning naming the file when it is registered but cannot be read). With XML caching off
// every request reads the file again.
TEXT_RESOURCE_IMP *get_text(const RAW_STRING &name);
TEXT_RESOURCE_IMP *get_text(const SYMBOL &name);
// Fills the list (cleared first) with the property document of that name, read once and
// then kept on the name; leaves the list alone when there is no such text. An empty
// document is warned of.
void read_properties(const RAW_STRING &name, PROPERTY_LIST &list);
void read_properties(const SYMBOL &name, PROPERTY_LIST &list);

// A warning that the text of that name cannot be used, naming its file: "The file ", the
// path, " " and the fault ("is empty.").
void report_damaged_text(const SYMBOL &name, const char *fault);

// The preference "cached xml" of the section "Resources", read on the first call of the
// run ("1" written when it is absent) and kept.
bool is_xml_caching_on();
// The preference not read yet, as at the start of a run (for tests between cases).
void forget_xml_caching_state();

/*
 * Reads resources from their files on request and drops them when their last user lets go.
 * RESOURCE_PROXY::load walks the folders in the resource name and leaves the reading to the
 * derived proxy's load_resource, then links resource and proxy to each other. When a user releases
 * the resource, before_release asks the proxy whether to give up its own reference too.
 */
#include "screen_framework/resource_proxy.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/item_parser.h"

#include <new>

namespace {

constexpr uint32_t fold_key = 0x666F6C64u;   // 'fold'
constexpr uint32_t height_key = 0x68656967u; // 'heig'
constexpr uint32_t width_key = 0x77696474u;  // 'widt'

bool load_image(IMAGE &image, const FOLDER &folder, const FILE_NAME &name, uint32_t mode,
                const PROPERTY_LIST &options)
{
    return image.load(folder, name, mode, options);
}

PICTURE_READER picture_reader = load_image;

} // namespace

void RESOURCE_IMP::before_release()
{
    if (proxy)
        proxy->release_if_unused(this);
}

void RESOURCE_PROXY::load()
{
    // Done first, so a load that fails leaves nothing loaded.
    detach();
    FOLDER folder(root.get_property(fold_key).get_folder());
    // Every item but the last is a folder on the way to the file.
    const RAW_STRING &text = name.get_name();
    ITEM_PARSER items('/');
    items.reset();
    if (!text.next_chunk(items))
        return;
    // Held back by one item, as only the next step shows whether it was the last:
    // "graphics/boxes/plain" enters graphics and boxes, then loads plain.
    RAW_STRING item = items.get_chunk();
    while (text.next_chunk(items)) {
        folder.enter_subfolder(FILE_NAME(item));
        item = items.get_chunk();
    }
    RESOURCE_IMP *made = load_resource(folder, FILE_NAME(item));
    if (!made)
        return;
    made->proxy = this;
    made->add_reference();
    loaded = made;
}

void RESOURCE_PROXY::detach()
{
    RESOURCE_IMP *resource = loaded;
    if (!resource)
        return;
    // Both links are cleared before the release, whose before_release would otherwise call back
    // into this proxy.
    loaded = nullptr;
    resource->proxy = nullptr;
    resource->release();
}

void RESOURCE_PROXY::release_if_unused(RESOURCE_IMP *resource)
{
    // Two references: the proxy's own and the one being given back.
    if (!keep && resource == loaded && resource->get_reference_count() == 2)
        detach();
}

RESOURCE_IMP *TEXT_PROXY::load_resource(const FOLDER &folder, const FILE_NAME &file_name)
{
    FILE_STREAM stream;
    if (!stream.open_without_header(folder, file_name, FILE_TYPE(".xml"), 0, FILE_STREAM::read_binary))
        return nullptr;
    const int32_t length = stream.get_length();
    std::unique_ptr<char[]> bytes;
    // An empty file counts as read, with no buffer.
    bool read = length >= 0 && length <= max_text_size;
    if (read && length > 0) {
        // A failed allocation gives null here, not an exception, and ends as a failed read.
        bytes.reset(new (std::nothrow) char[static_cast<size_t>(length)]);
        read = bytes && stream.read_exactly(bytes.get(), length);
    }
    stream.close();
    if (!read)
        return nullptr;
    return new TEXT_RESOURCE_IMP(std::move(bytes), length);
}

PICTURE_RESOURCE_IMP::~PICTURE_RESOURCE_IMP()
{
    delete image;
}

RESOURCE_IMP *PICTURE_PROXY::load_resource(const FOLDER &folder, const FILE_NAME &file_name)
{
    PROPERTY_LIST options;
    // -1 means no size was asked for, and the option is left out.
    if (height != -1)
        options.set_value(height_key, TYPED_VALUE::construct_short(height));
    if (width != -1)
        options.set_value(width_key, TYPED_VALUE::construct_short(width));
    IMAGE *image = new IMAGE;
    if (!picture_reader(*image, folder, file_name, static_cast<uint32_t>(mode), options)) {
        // Until the resource takes the image, it has to be deleted here.
        delete image;
        return nullptr;
    }
    return new PICTURE_RESOURCE_IMP(image);
}

void set_picture_reader(PICTURE_READER reader)
{
    picture_reader = reader ? reader : load_image;
}

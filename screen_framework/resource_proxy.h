// What the resource registry keeps for each registered file, and the loaded resources it
// hands out. A proxy lives from the scan that finds its file until the resources are
// cleared; its loaded resource comes and goes. A loaded resource is reference counted:
// the proxy holds one reference while it keeps it, and whoever receives one from the
// registry gives it back with release().
#pragma once

#include "foundation/reference_counted.h"
#include "foundation/symbol.h"

#include <cstdint>
#include <memory>

class FILE_NAME;
class FOLDER;
class IMAGE;
class PROPERTY_LIST;
class RESOURCE_PROXY;

class RESOURCE_IMP : public REFERENCE_COUNTED
{
public:
    RESOURCE_IMP() = default;
    RESOURCE_IMP(const RESOURCE_IMP &) = delete;
    RESOURCE_IMP &operator=(const RESOURCE_IMP &) = delete;

    // Lets the proxy drop a resource it need not keep before the last user's reference goes.
    void before_release() override;

    // Null once detached: the resource then lives only as long as its holders.
    RESOURCE_PROXY *proxy = nullptr;
};

class TEXT_RESOURCE_IMP : public RESOURCE_IMP
{
public:
    TEXT_RESOURCE_IMP(std::unique_ptr<char[]> bytes, int32_t size) : bytes(std::move(bytes)), size(size) {}

    // The file's bytes, not terminated; null and 0 for an empty file.
    void get_data(const char *&data, int32_t &count) const
    {
        data = bytes.get();
        count = size;
    }

private:
    std::unique_ptr<char[]> bytes;
    int32_t size;
};

class PICTURE_RESOURCE_IMP : public RESOURCE_IMP
{
public:
    // Takes the image.
    explicit PICTURE_RESOURCE_IMP(IMAGE *image) : image(image) {}
    ~PICTURE_RESOURCE_IMP() override;

    IMAGE *get_image() const { return image; }

private:
    IMAGE *image;
};

class RESOURCE_PROXY
{
public:
    // keep: the file was preloaded, and its resource stays loaded until the resources are
    // cleared. root names the scanned folder tree the file lies in (its 'fold').
    RESOURCE_PROXY(bool keep, const SYMBOL &name, const SYMBOL &root) : keep(keep), name(name), root(root) {}
    RESOURCE_PROXY(const RESOURCE_PROXY &) = delete;
    RESOURCE_PROXY &operator=(const RESOURCE_PROXY &) = delete;
    // The owner detaches the loaded resource first.
    virtual ~RESOURCE_PROXY() = default;

    // A new resource read from the file of that name in the folder, with no references;
    // null when the file cannot be read.
    virtual RESOURCE_IMP *load_resource(const FOLDER &folder, const FILE_NAME &file_name) = 0;

    // Finds the file's folder from the resource name and loads it; the proxy keeps what it
    // loads (one reference). Nothing kept when the load fails, so the next request tries again.
    void load();
    // Lets go of the loaded resource: holders keep it until they release it.
    void detach();
    // Part of every release of the loaded resource: one that is not kept is dropped as its
    // last user lets go, so that it is read again on the next request.
    void release_if_unused(RESOURCE_IMP *resource);

    RESOURCE_IMP *get_loaded() const { return loaded; }
    bool is_kept() const { return keep; }
    const SYMBOL &get_name() const { return name; }
    // Named by the scanned folder's path.
    const SYMBOL &get_root() const { return root; }

private:
    RESOURCE_IMP *loaded = nullptr;
    bool keep;
    SYMBOL name;
    SYMBOL root;
};

class TEXT_PROXY : public RESOURCE_PROXY
{
public:
    // The most a text resource may hold: a larger file gives no resource.
    static constexpr int32_t max_text_size = 4 * 1024 * 1024;

    using RESOURCE_PROXY::RESOURCE_PROXY;

    // The whole ".xml" file; null when it cannot be opened, is larger than the limit or
    // reads short.
    RESOURCE_IMP *load_resource(const FOLDER &folder, const FILE_NAME &file_name) override;
};

class PICTURE_PROXY : public RESOURCE_PROXY
{
public:
    using RESOURCE_PROXY::RESOURCE_PROXY;

    // The picture through the picture reader, with this proxy's mode and, as 'heig' and
    // 'widt', the size asked for; null when no importer reads it.
    RESOURCE_IMP *load_resource(const FOLDER &folder, const FILE_NAME &file_name) override;

    // The values of the last request, handed to the picture reader; none asked for and
    // the import mode 1 when registered.
    int16_t height = -1;
    int16_t width = -1;
    int32_t mode = 1;
};

// How a picture proxy reads its picture: IMAGE::load unless a test puts a reader of its
// own in its place, to see what is asked for; null puts IMAGE::load back.
using PICTURE_READER = bool (*)(IMAGE &image, const FOLDER &folder, const FILE_NAME &name, uint32_t mode,
                                const PROPERTY_LIST &options);
void set_picture_reader(PICTURE_READER reader);

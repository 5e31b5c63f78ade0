// The in-memory surface: a 32-bit pixel buffer, rows unpadded (the stride is the width),
// with the single colour that lets drawing fill instead of blend when every pixel is the
// same. Pictures are read into it through its importers.
#pragma once

#include "platform/image_base.h"

#include <cstdint>

class FILE_NAME;
class FOLDER;
class PROPERTY_LIST;
class RAW_STRING;

class IMAGE : public IMAGE_BASE
{
public:
    // No pixels, sizes 0, clip rectangle (0, 0, 0, 0), no importers.
    IMAGE() = default;
    ~IMAGE() override;

    void create(int16_t width, int16_t height, COLOUR colour) override;
    // The old pixels stay at the start of the buffer. A negative size, or a buffer that
    // cannot be had, leaves an empty image of 0 by 0; the single colour is kept.
    void set_size(int16_t width, int16_t height) override;
    void release() override;
    int16_t get_width() const override { return width; }
    int16_t get_height() const override { return height; }
    // An image without pixels has no single colour.
    void find_single_colour() override;
    bool is_single_colour() const override { return single_colour_flag != 0; }
    void get_single_colour(COLOUR &colour) const override { colour = single_colour; }
    void set_single_colour(COLOUR colour) override { single_colour = colour; }
    // The mode and the rectangle's size are not needed here.
    uint32_t *lock(const RECTANGLE &rectangle, int32_t mode, int16_t &stride) override;
    void unlock() override {}

    // The image becomes a copy of that part of the source, cut to the source.
    void copy_region(IMAGE_BASE &source, const RECTANGLE &rectangle);
    // Every channel multiplied by the colour's: (c x k) >> 8.
    void tint(COLOUR colour);
    // Recolours a grey picture from its brightness: the threshold's brightness becomes
    // the base colour, brighter pixels blend towards white, darker towards black; each
    // pixel keeps its alpha.
    void colourise(COLOUR base, uint8_t threshold);

    // Reads the picture of that name (without extension): each importer in turn looks for
    // its own file type, the first that reads it wins. When none does and the name is a
    // subfolder, its files are tried once each from a random one on. The flags and the
    // properties go to every importer unchanged.
    bool load(const FOLDER &folder, const FILE_NAME &name, uint32_t flags, const PROPERTY_LIST &properties);
    bool load_file(const FOLDER &folder, const RAW_STRING &name, uint32_t flags);
    // One importer of each picture type the program reads, in the order they are asked.
    void add_default_importers();

private:
    bool try_importers(const FOLDER &folder, const FILE_NAME &name, uint32_t flags,
                       const PROPERTY_LIST &properties);

    uint32_t *pixels = nullptr;
    int16_t width = 0;
    int16_t height = 0;
    int16_t stride = 0;
    uint8_t single_colour_flag = 0;
    COLOUR single_colour{0};
};

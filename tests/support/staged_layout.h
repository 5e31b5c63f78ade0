// A test panel layout read from its file and staged on a test screen, one widget for each
// record of its contents.
#pragma once

#include "staged_screen.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/widget_xml_parser.h"

#include <fstream>
#include <iterator>
#include <string>

// False when the file is missing or empty or the parser refuses it; the records it read
// are staged either way, so a test that asserts the result sees what went wrong.
inline bool stage_layout(STAGED_SCREEN &screen, const std::string &path, const char *name)
{
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WIDGET_XML_PARSER parser;
    parser.set_file_name(RAW_STRING(name));
    const bool parsed = !text.empty() && parser.parse(text.data(), static_cast<int32_t>(text.size()));
    const TYPED_LIST &children = parser.get_result().get_value(code("cont")).get_typed_list();
    for (int32_t i = 0; i < children.get_count(); ++i)
        if (WIDGET *child = create_widget_from_record(children.value_at(i).get_property_list()))
            screen.stage(child);
    return parsed;
}

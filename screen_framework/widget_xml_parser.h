// Layout files and the widgets built from them.
#pragma once

#include <cstdint>

class PROPERTY_LIST;
class WIDGET;

// The one way to make a widget by class code: a widget of the class in the category
// 'widg' with the properties applied, or null for a code no widget class has.
WIDGET *create_widget(uint32_t class_code, const PROPERTY_LIST &properties);

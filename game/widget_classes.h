// The game's widget and filter classes, made known by their four-character codes and class
// names so that layouts can name them and stored filters can be read back. Each class is
// entered (CLASS_INFO_ENTRY) by the file that defines it.
#pragma once

// Registers every entered widget class once; a record that exists already is not built again.
void register_widget_classes();
// The filter kinds, the news filter's record first.
void register_filter_classes();

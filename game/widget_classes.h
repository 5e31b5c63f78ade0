// The game's widget and filter classes, made known by their four-character codes and class
// names so that layouts can name them and stored filters can be read back.
#pragma once

// Registers every class record once; a record that exists already is not built again.
void register_widget_classes();
// The filter kinds, the news filter's record first.
void register_filter_classes();

// The game's widget classes, made known by their four-character codes and class names
// so that layouts can name them.
#pragma once

// Registers every class record once; a record that exists already is not built again.
void register_widget_classes();

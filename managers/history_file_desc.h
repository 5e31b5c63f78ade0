// The description of a random-access history file: where it lies, the names of its index
// and data files, their type, and the figure its records are written with.
#pragma once

#include "foundation/file_name.h"
#include "foundation/folder.h"

#include <cstdint>

class HISTORY_FILE_DESC
{
public:
    HISTORY_FILE_DESC(const FOLDER &folder, const FILE_NAME &index_name, const FILE_NAME &data_name,
                      const FILE_TYPE &type, int32_t record_figure)
        : folder(folder), index_name(index_name), data_name(data_name), type(type),
          record_figure(record_figure)
    {
    }

    const FOLDER &get_folder() const { return folder; }
    const FILE_NAME &get_index_name() const { return index_name; }
    const FILE_NAME &get_data_name() const { return data_name; }
    const FILE_TYPE &get_type() const { return type; }
    int32_t get_record_figure() const { return record_figure; }

private:
    FOLDER folder;
    FILE_NAME index_name;
    FILE_NAME data_name;
    FILE_TYPE type;
    int32_t record_figure;
};

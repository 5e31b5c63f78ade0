/*
 * Copies the built-in training files byte for byte into the training subfolder, stopping at the
 * first that fails.
 */
#include "tools/world_builder/world_training.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

bool write_training_files(const FOLDER &database_folder)
{
    FOLDER training(database_folder);
    // Creation is tried only when the subfolder cannot be entered.
    if (!training.enter_subfolder("training") && !training.create_subfolder("training", true))
        return false;
    for (int32_t i = 0; i < authored_training_file_count; ++i) {
        const AUTHORED_TRAINING_FILE &file = authored_training_files[i];
        FILE_STREAM out;
        if (!out.open_replacing_without_header(training, FILE_NAME(file.name), FILE_TYPE(file.type), 1,
                                               FILE_STREAM::write_binary))
            return false;
        int32_t written = 0;
        const bool whole = out.write(file.bytes, file.size, written) && written == file.size;
        // The close stands first in the test so that it runs even after a short or failed write.
        if (!out.close() || !whole)
            return false;
    }
    return true;
}

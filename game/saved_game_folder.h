// The scratch folder a saved game is written into and read back from: the sub-folder
// "savegame" of the temporary folder, made when missing.
#pragma once

class FOLDER;
class RAW_STRING;

FOLDER saved_game_scratch_folder();
// Copies every history (".bwt") and match (".pkm") file of one folder into the other;
// false when one could not be copied.
bool copy_game_files(const FOLDER &from, const FOLDER &to, RAW_STRING *failure = nullptr);

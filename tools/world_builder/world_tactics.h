// The formation templates that computer managers play: one tactic file "<formation>_BW4"
// per formation, written beside the world's files.
#pragma once

class FOLDER;

// Writes the nineteen tactic files into the folder; false when one cannot be written.
bool write_formation_templates(const FOLDER &folder);

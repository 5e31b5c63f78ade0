// The training schedules a world's clubs follow by default: "General" (id 1),
// "Goalkeeper" (id 2), and the two a club's manager picks by his discipline and
// coaching, "Hard work" ('aihw') and "Technical" ('aitc'); written into the "training"
// folder beside the program unless it holds them already.
#pragma once

class FOLDER;

// Writes the schedules the folder lacks; false when one cannot be written.
bool write_training_schedules(const FOLDER &training);

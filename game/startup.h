// The game's start-up: builds the running system for the program entry.
#pragma once

class KERNEL;

// Reads the game's switches, builds the kernel with the screen geometry, the screen
// factory and the discovery port, and starts the program in windowed or console-server
// mode. None when the kernel could not be started.
KERNEL *create_kernel();
// None is ignored.
void destroy_kernel(KERNEL *kernel);

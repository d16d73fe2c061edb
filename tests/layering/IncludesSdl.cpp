// Must not build: game code uses the engine's window, input and drawing, never SDL.
#include <SDL.h>

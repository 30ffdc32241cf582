// The generator draws its noise from the game's own random generator.
#include "platform/rand.cpp"

// What the SDL files of the platform layer share, and what the SDL tests
// drive directly: the one window and the event translation.
#pragma once
#include <SDL.h>
#include <cstdint>

struct tOsMessage;

SDL_Window* SdlWindowGet();    // null while no window exists
uint32_t SdlWindowIdGet();     // 0 while no window exists
void SdlVideoEnsure();         // SDL's video, events and timer subsystems are up

// The Windows virtual-key number of a key; 0 for keys the game has no number for.
int SdlVirtualKey(SDL_Scancode scancode, SDL_Keycode keycode, bool numLock);
// Turns one SDL event into a message; 0 when it gives none (dropped). A
// typed text of several characters leaves the rest for SdlTextPendingTake.
uint8_t SdlEventToMessage(const SDL_Event* event, tOsMessage* msg);
uint8_t SdlTextPendingTake(tOsMessage* msg);
void SdlTranslatorReset();     // forgets button state, Alt state and pending text

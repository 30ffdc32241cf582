// What the asset tools and the art checks read from the game's slot table:
// the row that loads a picture as a strip, and the full-screen backdrops.
#pragma once
#include <cstring>

#include "resources/textures.h"

// The slot-table row that loads `name` as a strip of frames, or null for a
// single picture or one the table does not load.
inline const tTextureFile* StripRowFind(const char* name) {
  for (int i = 0; i < kTextureFileCount; i++) {
    if (kTextureFiles[i].frames > 0 && strcmp(kTextureFiles[i].name, name) == 0) return &kTextureFiles[i];
  }
  return nullptr;
}

// The backdrops the loader cuts into tiles of the whole screen's size.
inline constexpr const char* kBackdropNames[] = {"titelbg.tga", "titelfg.tga", "bg.tga", "fg.tga", "fgfg.tga"};

// The OpenGL back end's texture atlases (gfx_atlas.cpp): small pictures
// copied into a few large textures so that quads from different pictures
// batch together. Used by gfx_gl.cpp only.
#pragma once
#include <cstdint>

// Forgets every atlas and place (their context is gone).
void GfxAtlasesForget();
// An upload of picture name: holds a copy when it is small enough to go
// into an atlas once its wrapping is known.
void GfxAtlasUploadNote(uint32_t name, int width, int height, int components,
                        const uint8_t* pixels);
// The wrapping of name was set right after its upload: puts the held
// picture into an atlas, with linear filtering there. Returns that atlas's
// texture name (left bound), or 0 when the picture has no place; the caller
// binds its own texture again.
uint32_t GfxAtlasParamsNote(uint32_t name, uint8_t repeat);
void GfxAtlasNamesDeleted(const uint32_t* names, int count);
// For a quad of texture name whose coordinates stay inside the picture:
// its atlas's name, with the coordinates moved there. Otherwise name,
// coordinates untouched.
uint32_t GfxAtlasRemap(uint32_t name, float texels[8]);

// Test fixture: builds gSky from a small text picture and prints it back.
// Header only, so any test folder can include it as "sky/sky_text.h".
//
// A picture is one line per row and one character per cell; leading and
// trailing blanks of a line are ignored (so raw strings may be indented) and
// blank lines are skipped. The first line is row y0, its first character
// column x0 (by default the field's top-left cell (1, 1)).
//
// Kind layer characters: '.' or '0' empty, '1'..'9' that kind, and the
// picture aliases '-' 1, '|' 2, '+' 7, '#' 8 (cloud), '$' 9 (gold).
// Other layers take '.' as "leave alone" and '0'..'9' as the value.
// The overlay of SkyFromText: '1'..'3' frozen, 's' steel, 'a'/'b'/'c'
// multiplier kind 1/2/3, 'f' fixed piece, '.' nothing.
#pragma once
#include <cstring>
#include <string>

#include "sky/segment.h"
#include "sky/sky.h"

enum tSkyTextLayer {
  kSkyTextKind,
  kSkyTextIce,
  kSkyTextMultiplier,
  kSkyTextFixed,
  kSkyTextTemplateKind,
  kSkyTextGhost,
};

// Clears the sky, then writes the kinds picture (and the overlay, when
// given) with its top-left at field cell (1, 1).
inline void SkyFromText(const char *kinds, const char *overlay = nullptr);

// Writes one layer of a picture without clearing; x0, y0 is the cell of the
// first character and may lie in the border. Characters outside the grid
// are ignored.
inline void SkyLayerFromText(tSkyTextLayer layer, const char *text, int x0 = 1, int y0 = 1);

// Writes the SkyFromText overlay characters without clearing.
inline void SkyOverlayFromText(const char *overlay, int x0 = 1, int y0 = 1);

// Prints a layer of columns x0..x1 and rows y0..y1 (the field by default),
// one line per row ending in '\n'; kinds print as digits with '.' for empty,
// other layers as digits with '.' for 0 ('*' above 9).
inline std::string SkyToText(tSkyTextLayer layer = kSkyTextKind, int x0 = 1, int y0 = 1,
                      int x1 = 15, int y1 = 8);

// Trims a picture the way SkyLayerFromText reads it (blank lines dropped,
// each line trimmed and ended with '\n'), for comparing with SkyToText.
inline std::string SkyTextNormalize(const char *text);

// Restores the sky, the segment catalog and gSegment to a fresh state.
inline void SkyTestStateReset();

// ---- implementation ----

// Calls fn(x, y, ch) for every cell character of a picture.
template <typename Fn>
inline void SkyTextPictureWalk(const char *text, int x0, int y0, Fn fn) {
  if (!text) return;
  int y = y0;
  const char *p = text;
  while (*p) {
    const char *end = strchr(p, '\n');
    if (!end) end = p + strlen(p);
    const char *a = p;
    const char *b = end;
    while (a < b && (*a == ' ' || *a == '\t' || *a == '\r')) a++;
    while (b > a && (b[-1] == ' ' || b[-1] == '\t' || b[-1] == '\r')) b--;
    if (a < b) {
      for (int i = 0; a + i < b; i++) fn(x0 + i, y, a[i]);
      y++;
    }
    p = *end ? end + 1 : end;
  }
}

inline int SkyTextKindFromChar(char ch) {
  switch (ch) {
    case '-': return 1;
    case '|': return 2;
    case '+': return 7;
    case '#': return 8;
    case '$': return 9;
    default: break;
  }
  if (ch >= '0' && ch <= '9') return ch - '0';
  return 0;
}

inline void SkyLayerFromText(tSkyTextLayer layer, const char *text, int x0, int y0) {
  SkyTextPictureWalk(text, x0, y0, [layer](int x, int y, char ch) {
    if (!SkyCellInGrid(x, y)) return;
    tSkyCell &c = gSky[x][y];
    if (layer == kSkyTextKind) {
      c.kind = SkyTextKindFromChar(ch);
      return;
    }
    if (ch < '0' || ch > '9') return;
    int v = ch - '0';
    switch (layer) {
      case kSkyTextIce: c.ice = v; break;
      case kSkyTextMultiplier: c.multiplier = v; break;
      case kSkyTextFixed: c.fixed = v; break;
      case kSkyTextTemplateKind: c.templateKind = (uint8_t)v; break;
      case kSkyTextGhost: c.ghost = v; break;
      default: break;
    }
  });
}

inline void SkyOverlayFromText(const char *overlay, int x0, int y0) {
  SkyTextPictureWalk(overlay, x0, y0, [](int x, int y, char ch) {
    if (!SkyCellInGrid(x, y)) return;
    tSkyCell &c = gSky[x][y];
    if (ch >= '1' && ch <= '3') c.ice = ch - '0';
    else if (ch == 's') c.ice = 4;
    else if (ch >= 'a' && ch <= 'c') c.multiplier = ch - 'a' + 1;
    else if (ch == 'f') c.fixed = 1;
  });
}

inline void SkyFromText(const char *kinds, const char *overlay) {
  SkyClear();
  SkyLayerFromText(kSkyTextKind, kinds);
  SkyOverlayFromText(overlay);
}

inline int SkyTextLayerValue(tSkyTextLayer layer, const tSkyCell &c) {
  switch (layer) {
    case kSkyTextKind: return c.kind;
    case kSkyTextIce: return c.ice;
    case kSkyTextMultiplier: return c.multiplier;
    case kSkyTextFixed: return c.fixed;
    case kSkyTextTemplateKind: return c.templateKind;
    case kSkyTextGhost: return c.ghost;
  }
  return 0;
}

inline std::string SkyToText(tSkyTextLayer layer, int x0, int y0, int x1, int y1) {
  std::string out;
  for (int y = y0; y <= y1; y++) {
    for (int x = x0; x <= x1; x++) {
      if (!SkyCellInGrid(x, y)) {
        out += ' ';
        continue;
      }
      int v = SkyTextLayerValue(layer, gSky[x][y]);
      if (v == 0) out += '.';
      else if (v > 0 && v <= 9) out += (char)('0' + v);
      else out += '*';
    }
    out += '\n';
  }
  return out;
}

inline std::string SkyTextNormalize(const char *text) {
  std::string out;
  int lastY = -1;
  SkyTextPictureWalk(text, 0, 0, [&](int, int y, char ch) {
    if (lastY != -1 && y != lastY) out += '\n';
    lastY = y;
    out += ch;
  });
  if (lastY != -1) out += '\n';
  return out;
}

inline void SkyTestStateReset() {
  SkyClear();
  SegmentShapesReset();
  memset(&gSegment, 0, sizeof(gSegment));
}

// The round intro panels, as their drawing, their input and their tests
// reach them: the panel table with its sizes and texts, and the lines of a
// panel as they are drawn now.
#pragma once
#include <cstdint>

constexpr int kIntroPanelCount = 20;  // 1..15 practice rounds, 16..20 Quiva, Tesa, Kumo, Pipe, Fall
constexpr int kIntroMaxLines = 24;
constexpr int kIntroLineBytes = 128;
constexpr int kIntroScratchLines = 4;
constexpr int kIntroPieceRowCount = 3;

// One panel: its height H, inner width W and shift E, its title (the
// practice rounds' come from their round table) and its lines, an empty
// line between paragraphs. difficulty: the two lines chosen by the
// difficulty for the panels that have them.
struct tIntroPanel {
  int H;
  int W;
  int E;
  const char* title;
  const char* const* lines;
  int count;
  const char* const (*difficulty)[2];
};
extern const tIntroPanel kIntroPanels[kIntroPanelCount + 1];

// A row of panel 14 drawn in pieces: keywords stand out.
struct tIntroPiece {
  int offset;  // from the panel's left edge
  const char* text;
  uint8_t keyword;
};
struct tIntroPieceRow {
  int row;    // body line, 0 the first
  int count;
  tIntroPiece pieces[4];
};
extern const tIntroPieceRow kIntroPieceRows[kIntroPieceRowCount];

// The body lines of a panel as drawn now (the key hint of a practice panel
// included), pointing into the tables or into scratch.
struct tIntroLines {
  const char* lines[kIntroMaxLines];
  int count;
  char scratch[kIntroScratchLines][kIntroLineBytes];
};

const char* IntroTitle(int id);
int IntroLinesBuild(int id, tIntroLines* out);  // the number of lines

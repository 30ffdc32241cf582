// Stand-ins until their own files land: the intro panel over the game
// screen and the falling-blocks game's next shape.
#include "title/title.h"

void RoundIntroDraw() {}

void BlocksShapeNext() {}

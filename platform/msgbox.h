// Modal message boxes. The SDL layer shows SDL message boxes; the fake layer
// records every box and answers from a script.
#pragma once

enum tMsgBoxIcon {
  kMsgBoxError = 0,
  kMsgBoxWarning,
  kMsgBoxExclamation,
  kMsgBoxInformation,
};

enum tMsgBoxButtons {
  kMsgBoxOk = 0,
  kMsgBoxYesNo,
};

enum tMsgBoxAnswer {
  kAnswerOk = 1,
  kAnswerYes = 6,
  kAnswerNo = 7,
};

// Shows a modal box; ownedByWindow makes the main window its owner. Returns
// the answer; a box that cannot be shown answers Ok or Yes.
int MessageBoxShow(const char* title, const char* text, tMsgBoxIcon icon,
                   tMsgBoxButtons buttons, bool ownedByWindow);

// Message boxes over the operating-system layer.
#include "platform/msgbox.h"

#include "platform/os.h"

int MessageBoxShow(const char* title, const char* text, tMsgBoxIcon icon,
                   tMsgBoxButtons buttons, bool ownedByWindow) {
  int answer = OsMessageBox(title, text, icon, buttons, ownedByWindow ? 1 : 0);
  if (answer == kAnswerOk || answer == kAnswerYes || answer == kAnswerNo) return answer;
  // A box that could not be shown (no display) lets the program go on.
  return buttons == kMsgBoxYesNo ? kAnswerYes : kAnswerOk;
}

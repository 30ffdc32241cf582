// What the tutorial's files share: the nine page builders, the buttons
// every page ends with, and the page-2 preset list.
#pragma once
#include "dialogs/dialogs.h"

struct tDialogList;

void TutorialTabsDraw(tDialog* dialog);
void TutorialPageWelcome(tDialog* dialog);
void TutorialPageControls(tDialog* dialog);
void TutorialPageRules(tDialog* dialog);
void TutorialPageSpecials(tDialog* dialog);
void TutorialPageRareSpecials(tDialog* dialog);
void TutorialPageScoring(tDialog* dialog);
void TutorialPageBonuses(tDialog* dialog);
void TutorialPageSettings(tDialog* dialog);
void TutorialPageKeys(tDialog* dialog);
// The Back and Next arrows (greyed ones cannot be pressed) and Close.
void TutorialBackAdd(tDialog* dialog, bool disabled);
void TutorialNextAdd(tDialog* dialog, bool disabled);
void TutorialCloseAdd(tDialog* dialog);
// Page 2's preset items for a detection d (0..3 a preset, 4 custom mouse,
// 5 custom keyboard); a custom choice equal to a preset becomes that preset.
void TutorialPresetListFill(tDialogList* list, int detected);

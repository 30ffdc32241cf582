// Inside the settings dialog: the references its refresh keeps to the
// widgets of the page shown, and the three page builders.
#pragma once

#include "dialogs/dialogs.h"
#include "resources/settings.h"

// Lifetime: a page; cleared whole whenever a page's widgets are freed (and
// at start-up). Entries are null for widgets the page shown does not have.
struct tSettingsWidgetRefs {
  // gameplay page
  tWidget* modesLabel;
  tWidget* frequencyLabel;
  tWidget* modeBoxes[kModeCount];       // by kMode index
  tWidget* frequencyLists[kFreqCount];  // by kFreq index
  tWidget* unlockAllBox;
  tWidget* gameTypeList;
  tWidget* difficultyList;
  // controls page
  tWidget* mouseBoxes[4];  // swap buttons, accelerate, middle click, wheel rotate
  tWidget* speedLabels[2];
  tWidget* speedLists[2];
  // presentation page
  tWidget* proxyField;
  tWidget* proxyLabel;
  tWidget* updateBox;
};
extern tSettingsWidgetRefs gSettingsWidgets;

constexpr int kSettingsTabGameplay = 1;
constexpr int kSettingsTabControls = 2;
constexpr int kSettingsTabPresentation = 3;

tWidget* SettingsTabGameplay(tDialog* dialog);
tWidget* SettingsTabControls(tDialog* dialog);
tWidget* SettingsTabSound(tDialog* dialog);
// The Close button every page ends with, remembered for the toggles.
tWidget* SettingsCloseButtonAdd(tDialog* dialog);

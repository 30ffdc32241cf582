// A full dialog page with every widget kind the toolkit draws, laid out as
// a settings page would be: lists with labels, check boxes, a ring of key
// slots, text fields, buttons and the status line. Used by the dialog
// benchmark and the dialog screenshots.
#pragma once
#include <cstdio>
#include <cstring>

#include "dialogs/dialogs.h"
#include "dialogs/widgets.h"
#include "resources/settings.h"

// Lifetime: one page at a time; the values its widgets edit.
struct tSamplePageValues {
  // The widgets are handed pointers into these fields, so entry i of lists, boxes and keys is the
  // value of the i-th widget of its kind, in the order SamplePageBuild adds them.
  int lists[8];
  int boxes[8];
  int keys[13];
  int button;
  char name[kNameLength];
  char proxy[kProxyLength];
};
// Being inline, this is one object shared by each source that includes the header. Building a
// second page resets the values the first page's widgets were given.
inline tSamplePageValues gSamplePage;

// Adds widgets to whatever d already holds, so the caller frees the old controls first, as
// FullPageOpen does.
inline void SamplePageBuild(tDialog* d) {
  static const char* const kListNames[8] = {"Game:",  "Difficulty:", "Droplets:", "Stars:",
                                            "Music:", "Effects:",    "Speed:",    "Turns:"};
  static const char* const kItems[5] = {"none", "less", "default", "more", "lots"};
  static const char kListKeys[8] = {'g', 'd', 'r', 's', 'm', 'e', 'p', 'u'};
  // The clearing has to come before the widgets, since the loops below and the text copies fill in
  // starting values.
  memset(&gSamplePage, 0, sizeof gSamplePage);
  for (int i = 0; i < 8; i++) {
    gSamplePage.lists[i] = 2;
    tDialogList* list = DialogListNew(90, 5, 0);
    for (int k = 0; k < 5; k++) snprintf(list->items[k], kListCaptionLength, "%s", kItems[k]);
    // The per-item hints and locks vary from list to list, so one page covers several item states:
    // odd lists hint their last item, and list 1 locks "more".
    list->itemHints[4] = i % 2 ? 9 : 0;
    list->itemLocked[3] = i == 1 ? 1 : 0;
    // Two columns of four rows: list 5 has x = 250 and y = 30 + 30 * 1 = 60, which puts its box at
    // x = 345.
    const double x = i < 4 ? 10 : 250;
    const double y = 30 + 30 * (i % 4);
    tWidget* w = DialogAddControl(d, x + 95, y, kWidgetList, list, &gSamplePage.lists[i], nullptr, kListKeys[i], 0);
    w->hintId = 9;
    if (i == 3) w->disabled = 1;
    // The label comes after its list because it takes the list's widget as its link.
    DialogAddControl(d, x, y - 3, kWidgetLabel, (void*)kListNames[i], nullptr, w, kListKeys[i], 'a' + i);
  }
  static const char* const kBoxes[8] = {"debris", "timeless", "helpful", "vicious",
                                        "golden", "winter",   "wind",    "decay"};
  static const char kBoxKeys[8] = {'b', 't', 'h', 'v', 'o', 'w', 'i', 'c'};
  for (int i = 0; i < 8; i++) {
    // Boxes 0, 3 and 6 start ticked, while 5 is disabled and 7 locked, so the special states fall
    // on unticked boxes.
    gSamplePage.boxes[i] = i % 3 == 0;
    tWidget* w = DialogAddControl(d, 10 + 120 * (i % 4), 160 + 22 * (i / 4), kWidgetCheckBox, (void*)kBoxes[i],
                                  &gSamplePage.boxes[i], nullptr, kBoxKeys[i], kBoxKeys[i]);
    w->hintId = 26 + i % 8;
    if (i == 5) w->disabled = 1;
    if (i == 7) w->locked = 1;
  }
  tWidget* slots[13];
  static const int kDefaults[13] = {'8', '2', '4', '6', '7', '9', '1', '3', 4, '5', 'P', 6, 20};
  for (int i = 0; i < 13; i++) {
    gSamplePage.keys[i] = kDefaults[i];
    slots[i] = DialogAddControl(d, 10 + 32 * i, 240, kWidgetKey, DialogKeySlotNew(), &gSamplePage.keys[i], nullptr,
                                i == 0 ? 'k' : 0, 0);
  }
  // The ring needs a second pass, as a slot can only point to a successor that exists already. The
  // modulo closes it: slot 12 links to slot (12 + 1) % 13 = 0.
  for (int i = 0; i < 13; i++) ((tDialogKeySlot*)slots[i]->data)->next = slots[(i + 1) % 13];
  ((tDialogKeySlot*)slots[12]->data)->chain = 1;
  snprintf(gSamplePage.name, sizeof gSamplePage.name, "Ilse");
  snprintf(gSamplePage.proxy, sizeof gSamplePage.proxy, "proxy.example:8080");
  tWidget* label = DialogAddControl(d, 10, 280, kWidgetLabel, (void*)"Name:", nullptr, nullptr, 'n', 0);
  // Here the link runs the other way from the lists: the label is made first and the field refers
  // to it.
  DialogAddControl(d, 60, 283, kWidgetTextField, DialogTextFieldNew(92, gSamplePage.name, kNameLength), nullptr,
                   label, 'n', 0);
  tWidget* proxy = DialogAddControl(d, 200, 283, kWidgetTextField,
                                    DialogTextFieldNew(150, gSamplePage.proxy, kProxyLength), nullptr, nullptr, 'x', 0);
  proxy->disabled = 1;
  DialogAddControl(d, 10, 300, kWidgetNetStatus, nullptr, nullptr, nullptr, 't', 0);
  DialogAddControl(d, 300, 330, kWidgetButton, DialogButtonNew(40, "Reset", 9), &gSamplePage.button, nullptr, 'r',
                   0);
  // Close writes into the dialog's own result, whereas Reset writes into the sample values.
  gDialogCloseButton = DialogAddControl(d, -40, 373, kWidgetButton, DialogButtonNew(30, "Close", kButtonClose),
                                        &d->result, nullptr, 0, 0);
}

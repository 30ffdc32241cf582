// The name entry: the waiting box while the server is asked, the full box
// with prompt, field and button, greying, captions and the medal.
#include "dialogs_fixture.h"

class NameEntryTest : public DialogTest {
 protected:
  void OpenEntry(const char* name = "Ilse") {
    snprintf(gSettings.playerName, kNameLength, "%s", name);
    d = NameEntryDialogOpen(GreatScoreBoxDraw, NameEntryDialogLogic, &gInputEvent);
    gEnterLatch = 0;
  }
  tWidget* Button() { return d->firstWidget; }
  const char* Caption() { return ((tDialogButton*)Button()->data)->text; }
};

TEST_F(NameEntryTest, OpensWithTheWholeNameSelectedForTyping) {
  OpenEntry();
  EXPECT_EQ(d->kind, kDialogNameEntry);
  EXPECT_EQ(gDialogCloseButton, nullptr);
  const tWidget* field = Button()->next->next;
  ASSERT_EQ(field->type, kWidgetTextField);
  EXPECT_EQ(field->state, 1);
  const tDialogTextField* f = (const tDialogTextField*)field->data;
  EXPECT_EQ(f->selStart, 0);
  EXPECT_EQ(f->selEnd, 4);
  EXPECT_EQ(f->caret, 4);
  EXPECT_EQ(field->next->type, kWidgetNetStatus);
  gGameOverResult.LocalScore = 1;
  for (char c : std::string("Bo")) Send(Char(c));
  EXPECT_STREQ(gSettings.playerName, "Bo");
  Send(Key(kKeyEnter));  // the field passes Enter on to the button
  EXPECT_EQ(d->result, kButtonByKey);
  EXPECT_STREQ(Caption(), "Done ");
}

TEST_F(NameEntryTest, WaitingGreyingAndCaptionsFollowTheRequest) {
  const struct {
    uint8_t local, query;
    int error;
    double timeout;
    bool waiting, greyed, done;
  } cases[] = {
      {1, 0, 0, 0, false, false, true},  // a local entry, nothing asked
      {1, 1, 0, 0, false, true, true},   // a local entry while the position is asked
      {0, 1, 0, 0, true, true, false},   // no local entry: wait for the reply
      {0, 1, 1, 0, true, false, false},  // the request failed: the button is usable
      {0, 0, 0, 0, false, false, true},  // the reply placed the score
      {0, 0, 0, 30, true, true, true},   // placed nowhere: the dialog closes by itself
      {1, 0, 0, 30, true, true, true},
  };
  for (const auto& c : cases) {
    SetUp();
    gGameOverResult.LocalScore = c.local;
    gGameOverResult.netQuery = c.query;
    gNetwork.error = c.error;
    gGameOverResult.nameDialogTimeout = c.timeout;
    OpenEntry("Ilse");
    Send(Char('x'));
    const bool typed = strcmp(gSettings.playerName, "x") == 0;
    EXPECT_EQ(typed, !c.waiting) << +c.local << +c.query << c.error << c.timeout;
    EXPECT_EQ(Button()->disabled != 0, c.greyed) << +c.local << +c.query << c.error << c.timeout;
    EXPECT_EQ(std::string(Caption()), c.done ? "Done " : "Cancel ");
    DialogItemsUpdate(d, 1.0);
    EXPECT_EQ(Button()->disabled != 0, c.greyed);
    if (c.timeout == 0 || c.timeout >= 10) {
      const std::vector<tDrawnText> texts = Draw();
      EXPECT_EQ(FindText(texts, "Retrieving global scores...") != nullptr, c.waiting);
      EXPECT_EQ(FindText(texts, "Please enter your name:") != nullptr, !c.waiting);
    }
    if (c.timeout) {
      // In the last ticks nothing of the box is drawn, only the greyed button.
      gGameOverResult.nameDialogTimeout = 9;
      const std::vector<tDrawnText> texts = Draw();
      for (int i = 0; i < gQuadRecorder.count; i++) EXPECT_EQ(QuadSlot(gQuadRecorder.quads[i]), kTexCheckbox);
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].text, "Done ");
    }
    TearDown();
  }
}

TEST_F(NameEntryTest, TheFullBoxReplaysOneMouseMoveOnceTheWaitEnds) {
  gGameOverResult.netQuery = 1;
  OpenEntry();
  gInputEvent = Move(Button()->x + 5, Button()->y - 5);
  Draw();
  EXPECT_EQ(gGameOverResult.nameBoxReplayed, 0);
  EXPECT_EQ(Button()->hover, 0);
  double top = 1000;
  for (int i = 0; i < gQuadRecorder.count; i++)
    if (QuadSlot(gQuadRecorder.quads[i]) == kTexGreatScoreBg && gQuadRecorder.quads[i].y < top)
      top = gQuadRecorder.quads[i].y;
  EXPECT_EQ(top, 135 + 76);
  gGameOverResult.netQuery = 0;  // the reply placed the score
  gInputEvent = Ev(kEventLeftDown, Button()->x + 5, Button()->y - 5);
  Draw();
  EXPECT_EQ(gGameOverResult.nameBoxReplayed, 1);
  EXPECT_EQ(gInputEvent.type, kEventMouseMove);
  EXPECT_EQ(Button()->hover, 1);
  const int clicks = SoundPlays(37);
  Draw();
  EXPECT_EQ(SoundPlays(37), clicks);
}

TEST_F(NameEntryTest, MedalFollowsTheBetterPlacementOrARecord) {
  const struct {
    int local, net, netRecords;
    uint8_t holder;
    const char* medal;  // first and second in the medals' first frame, third in the second
  } cases[] = {
      {1, 0, 0, 0, "first"},     {2, 0, 0, 0, "second"},    {0, 2, 0, 0, "second"}, {2, 6666, 0, 0, "second"},
      {0, 1, 0, 0, "first"},     {3, 0, 0, 0, "third"},     {0, 0, 0, 0, "third"},  {7, 0, 0, 1, "first"},
      {7, 0, 0x104, 0, "first"}, {7, 0, 0x100, 0, "third"},
  };
  for (const auto& c : cases) {
    SetUp();
    gGameOverResult.LocalScore = 1;
    gGameOverResult.entrySlot = c.local;
    gGameOverResult.positionNet = c.net;
    gGameOverResult.netRecords = c.netRecords;
    gGameOverResult.recordHolder = c.holder;
    OpenEntry();
    Draw();
    int found = 0;
    for (int i = 0; i < gQuadRecorder.count; i++) {
      const tQuad& q = gQuadRecorder.quads[i];
      const int slot = QuadSlot(q);
      if (slot != kTexPrizes && slot != kTexPrizes + 1) continue;
      found++;
      SCOPED_TRACE(std::to_string(c.local) + " " + std::to_string(c.net));
      const int frame = c.medal == std::string("third") ? 1 : 0;
      ExpectQuadRegion(q, {kTexPrizes + frame, 257, 144, 0, 0, 64, 128}, ArtFrameRegion("priser.tga", c.medal, 128));
    }
    EXPECT_EQ(found, 1);
    TearDown();
  }
}

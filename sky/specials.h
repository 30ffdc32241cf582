// The special pieces: what a dropped heart, balloon, rotator, star, mystery
// or droplet segment does, the star's effects, the mystery effects, the
// Fall minigame's drop and landing, the per-cell sky update with the Pipe
// liquid, and the clean-up of practice rounds with loop templates.
#pragma once
#include <cstdint>

// Lifetime: one game (cleared by SpecialsGameClear). Set by the scramble
// mystery effects, cleared by the clearing one; while it is set the next
// bonus evaluation pays the peripety bonus.
extern uint8_t gScrambleBonus;
void SpecialsGameClear();

// ---- drop branches ---------------------------------------------------------------
// Called by SegmentDrop after its readiness checks and its preparation.
// Each returns 1 when the piece was used (and has then set
// gScore.placedFlag and counted one non-segment piece) and 0 when the sky
// refuses it; the caller then plays the refusal (SegmentDropRefuse).
uint8_t SegmentDropMystery();
uint8_t SegmentDropHeart();
uint8_t SegmentDropBalloon();
uint8_t SegmentDropRotator();
uint8_t SegmentDropStar();      // with the Kumo star score in Kumo
uint8_t SegmentDropDroplets();  // 26, 27, 77..88

// The whole drop in the Fall minigame: 1 when the segment was sent down.
uint8_t SegmentDropFall();

// Kumo: scores a star dropped on a cloud (the box centre).
void KumoStarScore();

// ---- star --------------------------------------------------------------------------
// Chooses the star's effect from the cell under it (phases 6..10).
void PrepareStar();
// Carries out the chosen effect; once per star.
void StarEffectApply();

// ---- mystery -----------------------------------------------------------------------
// The effect a mystery drop takes, 1..11 (fixed in practice round 13).
int MysteryEffectChoose();
// Applies effect n (1..15). 1 when it applied; sets gSegment.phase to 4
// (bad) or 5 (good) when it did. Effects 12..15 always apply.
uint8_t MysteryEffectApply(int n);
// The fallback when the chosen effect did not apply: picks one of 12..15
// and applies it; returns its number.
int MysteryFallbackApply();
// Choice, effect, fallback, sound and unlock counting of one mystery drop.
void MysteryDropRun();

// ---- practice templates --------------------------------------------------------------
// Removes every field piece that breaks the practice template.
void TemplateMismatchRemove();

// ---- per-cell update ------------------------------------------------------------------
// Pause scroll, gold, the placed segment's hold, the cell timers and the
// Pipe liquid; once per update step.
void SkyUpdateCells(double dt);
// Pipe: whether the liquid's way ahead is complete.
uint8_t PipeAllConnected();

// ---- Fall --------------------------------------------------------------------------
// Sideways gravity: 1 while anything still slides or vanishes.
uint8_t FallGravityStep(double dt);
// The landing of the Fall segment (its motion's landing step): runs only
// while gScore.fallBlocked is set and no turn animates; a star or rotator
// that has already landed is skipped.
void FallSegmentLand(double dt);
// The Fall level after a landing: raises it with the burst and the
// statistics record, then sets the step interval from the level.
void FallLevelUpdate();
// max(1, 100 - 10 difficulty - 2 level).
double FallIntervalGet();

// TEMPORARY adapters: services the loop score calls whose own subsystems
// have not landed yet (record notices, practice-round templates and
// checks). Each body in loops_adapters.cpp is a weak stand-in that the real
// definition replaces; remove this pair once the owners' headers exist.
#pragma once
#include <cstdint>

// Raises record notice i (0..5) in a regular game.
void RecordBeatenMark(int i);

// Practice-round templates and checks.
void TemplatesClear();
void LoopTemplateGenerate(int length, int minRowSpread, int minColumnSpread, int maxRows,
                          int maxColumns, bool centre, int gapMode, int crossings);
void TutorialSkyFixed(int stage);
void TutorialRound6EndCheck();
void TutorialRound8EndCheck();

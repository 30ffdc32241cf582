// The backends behind QuadBackendEmit / QuadBackendColour.
#pragma once
#include <cstdint>

// Declares the emit and colour functions QuadBackendEmit and QuadBackendColour switch between; the
// null backend needs none.
struct tQuad;

void QuadGlEmit(const tQuad* q, uint8_t ownColour);
void QuadGlColour(double r, double g, double b, double a);
void QuadRecorderEmit(const tQuad* q, uint8_t ownColour);
void QuadRecorderColour(double r, double g, double b, double a);

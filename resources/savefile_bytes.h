// The record loaders without the file system: each takes the whole contents
// of its file and fills its records, falling back to defaults per record
// exactly as loading the file does. Used by the loaders and the fuzzer.
#pragma once
#include <cstddef>
#include <cstdint>

void SettingsFromBytes(const uint8_t *bytes, size_t size);  // "Settings/S000"
void ScoresFromBytes(const uint8_t *bytes, size_t size);    // "Settings/S001"
void UnlockFromBytes(const uint8_t *bytes, size_t size);    // "Settings/S002"

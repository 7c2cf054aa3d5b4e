#pragma once

#include <cstddef>

// The number text rules on raw UTF-8 bytes, for the bulk calculations that read and write
// whole tables: the same results as numberValue and formatNumber, without building strings.
namespace calc {

// Longest normalised number text ("-1,23456789012345E-308" and the like) plus room.
constexpr std::size_t numberBytesCapacity = 32;

// The value of a stored number text given as UTF-8 bytes; as numberValue: unreadable is 0.
double bytesValue(const char* text, std::size_t length);

// Writes the normalised number text of `value` (as formatNumber) into `out`, which holds
// numberBytesCapacity bytes; returns its length. The text is plain ASCII.
std::size_t formatNumberBytes(double value, char* out);

// The value a number has once stored as its normalised text and read back.
double storedValue(double value);

} // namespace calc

#pragma once

// The upper halves (bytes 0x80..0xFF) of the single-byte pages we hold as tables.
namespace CodePageTables {

// Null when the page is not one of ours.
const char16_t *upperHalf(int codePage);

} // namespace CodePageTables

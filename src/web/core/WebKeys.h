#pragma once

// Ctrl+Shift with a digit reports the shifted symbol on some keyboards (Shift+2
// is "@" on an English one, but "2" on a Czech one). The web keys mean the key
// itself, so the symbols of the top row are read back as their digits.
int webKeyOf(int qtKey);

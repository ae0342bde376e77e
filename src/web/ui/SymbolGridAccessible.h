#pragma once

// Lets screen readers see the cells of the symbol grids: one list item per
// code, named by its character, described by its codes, taken by its press
// action. Installed once, by the first grid.
void installSymbolGridAccessibility();

#pragma once

// How large a document window shows its text, in percent of the real size:
// a fixed ladder of levels, so repeated zooming always lands on the same
// sizes and ends at the smallest and the largest.
namespace ZoomLevels {

inline constexpr int kNormal = 100;

int smallest();
int largest();
// The next level up or down from `percent` (a level or any value between);
// the end levels stay where they are.
int larger(int percent);
int smaller(int percent);

// A wheel turns in steps of 120 (one notch); a fine-grained wheel or a touch
// pad sends parts of a notch. Whole notches become levels, the rest waits for
// the next turn in the same direction.
class Wheel
{
public:
    // Adds a turn; returns how many levels to go up (positive) or down.
    int turn(int angleDelta);

private:
    int m_pending = 0;
};

} // namespace ZoomLevels

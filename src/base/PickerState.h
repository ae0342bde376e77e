#pragma once

// Which dialog field the class picker and the style editor fill when they
// close with a result. The CLASS and STYLE buttons of the tag dialogs set them
// before they open the picker; both use one numbering (0 BODY, 1 A, 2 IMG,
// 3 to 6 the table, its row, cell and header cell, 7 HR, 8 FORM, 9 the lists,
// 10 INPUT, 11 to 13 SELECT, OPTGROUP and OPTION, 14 TEXTAREA).
struct PickerState
{
    int gClassCaller = 0;
    int gStyleCaller = 0;
};

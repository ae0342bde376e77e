#pragma once

// Which fields the class picker and the style editor fill, by the caller
// number the CLASS and STYLE buttons set: the dialog and the object names of
// its CLASS and STYLE fields.
struct PickerCaller
{
    int number;
    const char *dialog;
    const char *classField;
    const char *styleField;
};

constexpr PickerCaller kPickerCallers[] = {
    {0, "frmHbody", "txtClass", "txtStyle"},
    {1, "frmHa", "txtClass", "txtStyle"},
    {2, "frmHimg", "txtClass", "txtStyle"},
    {3, "frmHtable", "txtClass", "txtStyle"},
    {4, "frmHtable", "txtTrClass", "txtTrStyle"},
    {5, "frmHtable", "txtTdClass", "txtTdStyle"},
    {6, "frmHtable", "txtThClass", "txtThStyle"},
    {7, "frmHhr", "txtClass", "txtStyle"},
    {8, "frmHform", "txtClass", "txtStyle"},
    {9, "frmBullets", "txtClass", "txtStyle"},
    {10, "frmHinput", "txtClass", "txtStyle"},
    {11, "frmHselect", "txtClass", "txtStyle"},
    {12, "frmHselect", "txtGroupClass", "txtGroupStyle"},
    {13, "frmHselect", "txtOptionClass", "txtOptionStyle"},
    {14, "frmHtextarea", "txtClass", "txtStyle"},
};

inline const PickerCaller *pickerCaller(int number)
{
    for (const PickerCaller &caller : kPickerCallers)
        if (caller.number == number)
            return &caller;
    return nullptr;
}

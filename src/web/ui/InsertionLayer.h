#pragma once

#include "Snippet.h"

#include <QString>

class RichTextBox;
class Prompts;
struct EditorSettings;
struct ShellState;

// Every command that writes markup goes through here. With colour coding off a
// snippet is one write in whatever style the caret has; with it on, the same
// characters go in piece by piece, each in the colour and weight of its kind,
// so a tag always ends in the plain style.
class InsertionLayer
{
public:
    InsertionLayer(const EditorSettings &colors, const ShellState &shell, Prompts &prompts);

    // The selection saved by the last command, written back between tags.
    QString gSelText;

    // Saves the selection into gSelText.
    void saveSelection(RichTextBox &text);

    // Writes a snippet template (see Snippet.h) with the saved selection; a
    // `coloured` template replaces the derived coloured form when given.
    void write(RichTextBox &text, const QString &templ, const QString &coloured = QString());
    // The same, saving the selection first.
    void insert(RichTextBox &text, const QString &templ, const QString &coloured = QString());

    void ccTagStyle(RichTextBox &text) const;
    void ccTagEnd(RichTextBox &text) const;
    void applyStyle(RichTextBox &text, PieceStyle style) const;

    void dHTtag(RichTextBox &text, const QString &sTag);
    void iComment(RichTextBox &text);
    void iAnchor(RichTextBox &text);
    // Returns false when the user cancelled the font chooser: nothing is written.
    bool iFont(RichTextBox &text);

private:
    const EditorSettings &m_colors;
    const ShellState &m_shell;
    Prompts &m_prompts;
};

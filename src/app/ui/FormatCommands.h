#pragma once

#include "FormatState.h"
#include "Ruler.h"

#include <QColor>
#include <QObject>
#include <functional>

class ActiveDocument;
class CommandRegistry;
class DocWindow;
class InsertionLayer;
class QComboBox;
class QLabel;
class Prompts;
class QToolBar;
struct EditorSettings;
struct ShellState;

// The formatting bar, the Format menu and the ruler. In text mode they format
// the selection; in web mode the bar writes SPAN, B, I, U, STRIKE and P tags,
// each button remembering whether its tag is open (shared by every document).
class FormatCommands : public QObject
{
    Q_OBJECT
public:
    using Key = FormatState::Key;

    // `bar` holds the font combos and the two colour swatches; `state` is the
    // shared pressed state of the buttons; the mode is read from `shell`.
    FormatCommands(ActiveDocument &active, FormatState &state, const ShellState &shell, const EditorSettings &editor,
                   Prompts &prompts, CommandRegistry &commands, InsertionLayer &layer, QToolBar &bar,
                   QObject *parent = nullptr);

    void toggle(Key attribute); // Bold, Italic, Underline or Strike
    void align(int alignment);  // 0 left, 1 right, 2 centre
    void bullet();
    void formatColor();
    void colorPick();
    void fontDialog();
    void currentSwatchClicked();
    // Both swatches take a colour the palette page applied.
    void paintSwatches(const QColor &color);
    void reserveSwatchClicked();
    void fontChosen(bool name);
    // A web-mode click of a tobFormat button: Ok, Bold, Italic, Underline,
    // Strike, Left, Center or Right.
    void webFormat(Key key);
    bool isOpen(Key key) const { return m_state.open[key]; }
    // What the bullets button opens in web mode: the list dialog.
    void setListDialog(std::function<void()> open) { m_openList = std::move(open); }

    QColor currentColor() const { return m_current; }
    QColor reserveColor() const { return m_reserve; }

    // Markers, combos and buttons follow the caret.
    void selectionChanged(DocWindow *doc);
    void rulerReleased(DocWindow *doc, Ruler::Marker marker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setSwatch(QLabel *swatch, QColor &slot, const QColor &color);
    void setPressed(Key key, bool pressed) { m_state.pressed[key] = pressed; }
    void applyAttribute(DocWindow *doc, Key key, bool on);

    ActiveDocument &m_active;
    const ShellState &m_shell;
    const EditorSettings &m_editor;
    Prompts &m_prompts;
    CommandRegistry &m_commands;
    InsertionLayer &m_layer;
    FormatState &m_state;
    QComboBox *m_fontName = nullptr;
    QComboBox *m_fontSize = nullptr;
    QLabel *m_swatchCurrent = nullptr;
    QLabel *m_swatchReserve = nullptr;
    QColor m_current = Qt::black;
    QColor m_reserve = Qt::black;
    std::function<void()> m_openList;
};

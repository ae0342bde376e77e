#pragma once

#include "UserServices.h"

#include <QDialog>
#include <QFont>
#include <QSet>

class ActiveDocument;
class QLabel;
class QTextEdit;
struct EditorSettings;
struct ShellState;

// The character grid of both symbol pickers: one cell per code from 33 to
// 255, rows of 24. The mouse or the arrow keys point at a cell, a click or
// Space takes it; a taken cell keeps a border.
class SymbolGrid : public QWidget
{
    Q_OBJECT
public:
    SymbolGrid(const QFont &font, QWidget *parent);

    QSize sizeHint() const override;
    QRect cellRect(int code) const;
    int codeAt(const QPoint &point) const;
    bool isTaken(int code) const { return m_taken.contains(code); }
    // The cell pointed at, -1 before the first.
    int current() const { return m_current; }
    // Takes a cell as a click would; an empty cell gives nothing.
    void take(int code);

signals:
    void pointed(int code);
    void taken(int code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void point(int code);

    QFont m_font;
    int m_cell;
    int m_current = -1;
    QSet<int> m_taken;
};

// What both pickers share: the grid, the preview of the character pointed at
// with its codes, and "&Použít", "&Zrušit" and help. Each opening is a new
// window, destroyed when it closes.
class SymbolPicker : public QDialog
{
    Q_OBJECT
public:
    SymbolGrid *grid() const { return m_grid; }

protected:
    SymbolPicker(const QString &name, const QString &caption, const QFont &font, const QString &helpPage,
                 const UserServices &user, QWidget *parent);
    // Puts what the picker collects under the grid, with "Vybrané znaky:".
    void addCollected(QWidget *collected, QWidget *extra = nullptr);
    virtual void take(int code) = 0;

    ActiveDocument *m_active = nullptr;

private:
    const UserServices m_user;
    SymbolGrid *m_grid;
    QLabel *m_preview;
    QLabel *m_codes;
    class QVBoxLayout *m_column;
};

// frmSymbols: characters of the font the formatting bar shows, inserted in
// that font.
class FrmSymbols : public SymbolPicker
{
    Q_OBJECT
public:
    FrmSymbols(const QString &fontName, ActiveDocument &active, const UserServices &user, QWidget *parent);
    QString collected() const;

protected:
    void take(int code) override;

private:
    void write();
    QString m_fontName;
    QString m_collected;
    QLabel *m_insert;
};

// frmSymbolsHTML: numeric references ("&#0233;") collected in an editable
// box, inserted with their looks.
class FrmSymbolsHTML : public SymbolPicker
{
    Q_OBJECT
public:
    // `editor` and `shell` give the looks (and colour codes) the references
    // are inserted with.
    FrmSymbolsHTML(ActiveDocument &active, const UserServices &user, const EditorSettings &editor,
                   const ShellState &shell, QWidget *parent);
    QTextEdit *box() const { return m_insert; }

protected:
    void take(int code) override;

private:
    void write();
    const EditorSettings &m_editor;
    const ShellState &m_shell;
    QTextEdit *m_insert;
};

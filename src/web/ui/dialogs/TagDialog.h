#pragma once

#include "UserServices.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>

class IniFile;
class InsertionLayer;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TextSink;
struct EditorSettings;
struct PickerState;
struct ShellState;

// What every tag dialog works with: the texts, prompts and paths, the colours
// of coded markup, the settings file (authors), the picker callers, the
// insertion layer, and the class picker and style editor once they exist
// (until then their buttons stay disabled).
struct TagDialogEnv
{
    UserServices user;
    const EditorSettings &editor;
    const ShellState &shell;
    const IniFile &ini;
    PickerState &pickers;
    InsertionLayer &layer;
    std::function<void()> pickClass;
    std::function<void()> pickStyle;
    // The STYLE fields by their picker caller number, for the style editor's answer.
    QHash<int, QPointer<QLineEdit>> styleFields;
};

// The frame every tag dialog shares: a fixed-size tool window captioned with
// its element (" BASE"), rows of labelled fields, help buttons, and OK
// ("&Použit", Enter) and Cancel ("&Zrušit", Escape). A dialog only collects
// fields; write() hands them to the web core, which decides what they become.
class TagDialog : public QDialog
{
    Q_OBJECT
public:
    TagDialog(const QString &name, const QString &caption, TagDialogEnv &env, QWidget *parent);

    // Writes what the fields ask for into the document, after OK.
    virtual void write(TextSink &document) = 0;
    // What the opening command chose beforehand (the INPUT type); most dialogs take nothing.
    virtual void preset(const QString &choice) { Q_UNUSED(choice); }

protected:
    // A row: the label (its tooltip names the attribute it fills) and the
    // field, or a layout of fields; the label text becomes the accessible name
    // of every control in the row that has none yet.
    QLabel *addRow(const QString &label, const QString &tooltip, QWidget *field);
    QLabel *addRow(const QString &label, const QString &tooltip, QLayout *fields);
    // A titled box of rows ("Barva dokumentu"); rows go into it until endGroup().
    QGroupBox *beginGroup(const QString &title);
    // A page of `tabs` captioned `title`; rows go into it until endGroup().
    QWidget *beginPage(QTabWidget *tabs, const QString &title);
    void endGroup();
    // Any other widget spanning the width of the dialog.
    void addWide(QWidget *widget);

    // "?" with the tooltip "Nápověda": the HTML manual at `page`.
    QPushButton *helpButton(const QString &name, const QString &page);
    // Puts the help buttons not placed in a row, and OK and Cancel, under the fields.
    void finish(const QList<QPushButton *> &helpButtons);

    // CLASS and STYLE rows with their "..." buttons; `caller` is the number
    // the pickers are told, so they fill these fields. A dialog with several
    // pairs names them apart: `part` "Tr" gives txtTrClass, cmdTrClass ...
    struct ClassStyle
    {
        QLineEdit *txtClass;
        QLineEdit *txtStyle;
    };
    ClassStyle addClassStyle(int caller, const QString &part = QString());

    TagDialogEnv &m_env;

private:
    void nameControls(QLayout *layout, const QString &label);

    QVBoxLayout *m_column;
    QGridLayout *m_grid;
    QGridLayout *m_outerGrid;
};

// A label's text as an accessible name: without its access-key marker.
QString accessibleText(const QString &label);

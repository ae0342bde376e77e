#pragma once

#include "LinkLists.h"
#include "UserServices.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>
#include <functional>

class IniFile;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
struct EditorSettings;

// frmOptions: the settings a user may change, one tab each. Every tab writes
// its own values with "Uložit" and reloads them from the settings file with
// "Původní"; closing the dialog writes nothing.
class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    // The tabs read and write `ini`; saving the editor's looks also updates
    // `editor`. `screenFonts` lists the font families offered.
    OptionsDialog(const UserServices &user, IniFile &ini, EditorSettings &editor,
                  const std::function<QStringList()> &screenFonts, QWidget *parent);

    // The link list shown ("" while none is).
    const QString &sLinkFile() const { return m_linkFile; }

    // The tabs' procedures, as their buttons run them.
    void LoadAddress();
    void LoadAuthors();
    void LoadEditor();
    void LoadColorCode();
    void saveAddress();
    void saveAuthors();
    void saveEditor();
    void saveColorCode();
    void saveLinks();
    // A link option (0 http, 1 ftp, 2 mailto) was chosen.
    void chooseLink(int option);

private:
    QWidget *buildAddressTab();
    QWidget *buildAuthorsTab();
    QWidget *buildEditorTab();
    QWidget *buildColorTab();
    QWidget *buildLinksTab();
    // "Uložit" and "Původní" at the foot of a tab.
    void addTabButtons(QWidget *tab, const char *saveName, const char *reloadName, void (OptionsDialog::*save)(),
                       void (OptionsDialog::*reload)());
    QLineEdit *addField(QWidget *tab, const QString &label, const char *name);

    void showPreview();
    void showColor(int row, const QColor &color);
    void pickColor(int row);

    // True when the list file is there, or the user had it made just now.
    bool linkFileAvailable(const QString &path);
    void loadLinkFile();
    // Asks about edits of the shown list before it is replaced; false: stay.
    bool linkEditsSettled();
    void settingsNotSaved();

    const UserServices m_user;
    IniFile &m_ini;
    EditorSettings &m_editor;
    const std::function<QStringList()> m_screenFonts;
    QTabWidget *m_tabs = nullptr;
    QList<QLineEdit *> m_address;
    QList<QLineEdit *> m_authors; // the five authors, then the copyright
    QComboBox *m_fontName = nullptr;
    QComboBox *m_codeFont = nullptr;
    QComboBox *m_fontSize = nullptr;
    QLabel *m_preview = nullptr;
    std::array<QColor, 9> m_colors{};
    std::array<QLabel *, 9> m_samples{};
    std::array<QLabel *, 9> m_swatches{};
    QCheckBox *m_lowerCaseTags = nullptr;
    QCheckBox *m_livePreview = nullptr;
    class QCheckBox *m_colourOnOpen = nullptr;
    QButtonGroup *m_linkOptions = nullptr;
    QPlainTextEdit *m_links = nullptr;
    QString m_linkFile;
    LinkLists::ListText m_linkFormat;
    int m_linkOption = 0;
};

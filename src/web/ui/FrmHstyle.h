#pragma once

#include "CssDeclarations.h"
#include "CssOutputs.h"
#include "StyleSheetFile.h"
#include "UserServices.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class ActiveDocument;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextEdit;
class UrlField;
struct EditorSettings;
struct ShellState;

// The CSS editor: ten tabs of property fields, the declaration box they fill,
// and four ways out of it (inline STYLE, CLASS with a rule in the document's
// style block, the STYLE field of the tag dialog that opened it, a rule in the
// style-sheet pane). What the fields become is CssDeclarations' business and
// where it goes CssOutputs'; the dialog collects fields and keeps them between
// openings.
class FrmHstyle : public QDialog
{
    Q_OBJECT
public:
    // `editor` and `shell` give the looks (and colour codes) the declarations
    // are written with; `screenFonts` lists the families the font tab offers.
    FrmHstyle(ActiveDocument &active, const UserServices &user, const EditorSettings &editor, const ShellState &shell,
              const std::function<QStringList()> &screenFonts, QWidget *parent);

    // From the menu: the document outputs shown, the dialog field's hidden.
    void openForDocument();
    // From a tag dialog's STYLE button: only the dialog field's output shown.
    void openForField();

    CssFields fields() const;
    QTextEdit *declarationBox() const { return m_rtbStyle; }
    QTextEdit *styleSheet() const { return m_rtbCss; }

    // The outputs and the commands of the dialog, as its buttons run them.
    void cmdUse();
    void cmdClear();
    void cmdAsStyle();
    void cmdAsStyle2();
    void cmdAsClass();
    void cmdToFile();
    void cmdOpen();
    void cmdSave();
    // The border of tab 1, as one declaration or as separate ones.
    void cBorderNormal();
    void cBorderNormal2();

signals:
    // cmdAsStyle2: the style on one line, for the STYLE field that asked.
    void styleChosen(const QString &style);

private:
    // Tabs, one function each (FrmHstyleTabs.cpp).
    void buildTabs();
    QWidget *backgroundTab();
    QWidget *borderTab();
    QWidget *fontTab();
    QWidget *listTab();
    QWidget *marginTab();
    QWidget *textTab();
    QWidget *text2Tab();
    QWidget *sizeTab();
    QWidget *positionTab();
    QWidget *otherTab();
    void clearTab(int tab);

    void buildRule(QWidget *page);
    void buildSheet(QWidget *page);
    void buildButtons(QLayout *column);

    // A row of a tab: a label, its fields and, when `help` names one, the
    // "?" button of the topic `page`.
    void row(QGridLayout *grid, const QString &label, const QList<QWidget *> &fields, const char *help = nullptr,
             const char *page = nullptr);
    QPushButton *helpButton(const QString &name, const QString &page);
    // A colour text with its colour button and swatch.
    QList<QWidget *> colourField(QLineEdit *&text, const QString &buttonName, QLabel *&swatch, const QColor &initial,
                                 const std::function<void()> &chosen = {});
    QComboBox *unitCombo(const QString &name, bool percent = true, const QString &preset = QStringLiteral("pt"));

    void showBorderStyle();
    void showListType();
    void updateStates();
    CssOutputs::Rule rule() const;
    QList<CssOutputs::Run> boxRuns() const;
    void writeIntoDocument(const std::function<void(TextSink &)> &write);

    ActiveDocument &m_active;
    const UserServices m_user;
    const EditorSettings &m_editor;
    const ShellState &m_shell;
    const std::function<QStringList()> m_screenFonts;
    StyleSheetFile m_sheetFile;

    QTabWidget *m_tabs = nullptr;
    QTabWidget *m_lower = nullptr;
    // Tab 0
    QLineEdit *m_backgroundColor = nullptr;
    QLabel *m_backgroundSwatch = nullptr;
    UrlField *m_bgUrl = nullptr;
    QComboBox *m_backgroundRepeat = nullptr;
    QComboBox *m_backgroundPosition = nullptr;
    QCheckBox *m_backgroundAttachment = nullptr;
    // Tab 1
    QComboBox *m_border = nullptr;
    QLineEdit *m_borderColor = nullptr;
    QLabel *m_borderSwatch = nullptr;
    QPushButton *m_borderColorButton = nullptr;
    QComboBox *m_borderStyle = nullptr;
    QLabel *m_borderPreview = nullptr;
    QComboBox *m_borderWidthKeyword = nullptr;
    QLineEdit *m_borderWidth = nullptr;
    QComboBox *m_borderWidthUnit = nullptr;
    // Tab 2
    QLineEdit *m_color = nullptr;
    QLabel *m_colorSwatch = nullptr;
    QComboBox *m_fontFamily = nullptr;
    QListWidget *m_fonts = nullptr;
    QComboBox *m_fontSize = nullptr;
    QComboBox *m_fontSize2 = nullptr;
    QComboBox *m_fontWeight = nullptr;
    QComboBox *m_fontStyle = nullptr;
    QComboBox *m_textDecoration = nullptr;
    QComboBox *m_fontVariant = nullptr;
    // Tab 3
    UrlField *m_listUrl = nullptr;
    QComboBox *m_listPosition = nullptr;
    QComboBox *m_listType = nullptr;
    QLabel *m_listPreview = nullptr;
    QLabel *m_lblListType = nullptr;
    // Tab 4
    QComboBox *m_marginKind = nullptr;
    QLineEdit *m_margin = nullptr;
    QComboBox *m_marginUnit = nullptr;
    QComboBox *m_paddingKind = nullptr;
    QLineEdit *m_padding = nullptr;
    QComboBox *m_paddingUnit = nullptr;
    // Tab 5
    QLineEdit *m_letterSpacing = nullptr;
    QComboBox *m_letterSpacingUnit = nullptr;
    QLineEdit *m_wordSpacing = nullptr;
    QComboBox *m_wordSpacingUnit = nullptr;
    QLineEdit *m_lineHeight = nullptr;
    QComboBox *m_lineHeightUnit = nullptr;
    QLineEdit *m_textIndent = nullptr;
    QComboBox *m_textIndentUnit = nullptr;
    QComboBox *m_textAlign = nullptr;
    QComboBox *m_verticalAlign = nullptr;
    // Tab 6
    QComboBox *m_textTransform = nullptr;
    // Tab 7
    QLineEdit *m_height = nullptr;
    QComboBox *m_heightUnit = nullptr;
    QLineEdit *m_width = nullptr;
    QComboBox *m_widthUnit = nullptr;
    QComboBox *m_overflow = nullptr;
    // Tab 8
    QComboBox *m_position = nullptr;
    QComboBox *m_side = nullptr;
    QLineEdit *m_size = nullptr;
    QComboBox *m_sizeUnit = nullptr;
    QLineEdit *m_zIndex = nullptr;
    // Tab 9
    QComboBox *m_clear = nullptr;
    QComboBox *m_display = nullptr;
    QComboBox *m_float = nullptr;
    QComboBox *m_visibility = nullptr;
    // The rule and the box
    QComboBox *m_selector = nullptr;
    QLineEdit *m_ownSelector = nullptr;
    QLineEdit *m_className = nullptr;
    QComboBox *m_pseudo = nullptr;
    QCheckBox *m_important = nullptr;
    QTextEdit *m_rtbStyle = nullptr;
    QTextEdit *m_rtbCss = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QList<QPushButton *> m_outputs; // cmdAsStyle2, cmdAsStyle, cmdAsClass, cmdToFile
};

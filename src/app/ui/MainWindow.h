#pragma once

#include "ActionTable.h"
#include "AppContext.h"
#include "CommandRegistry.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class ActiveDocument;
class DocWindow;
class DocumentController;
class EditCommands;
class InsertionLayer;
class ModeController;
class PanelHost;
class RecentFilesMenu;
class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QTabBar;
class QToolBar;
class StatusBar;
class WebCommands;
class WebPreview;
class FormatCommands;
class PictureCommands;
class PrintCommands;
class SpellCommands;
class PageCheckCommands;
class PageCheckPanel;

// mdiMain: the frame around the documents. It makes the controllers with what
// each of them uses, builds its menus and bars from the commands they and it
// register, and shows the shell's state in its bars and panels; the work itself
// happens in the controllers, which never see this window.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(AppContext &context);
    ~MainWindow() override;

    AppContext &context() { return m_context; }
    ActiveDocument &active() { return *m_active; }
    CommandRegistry &commands() { return *m_commands; }
    EditCommands &edit() { return *m_edit; }
    DocumentController &documents() { return *m_documents; }
    ModeController &modes() { return *m_modes; }
    WebCommands &web() { return *m_web; }
    WebPreview &preview() { return *m_preview; }
    FormatCommands &format() { return *m_format; }
    PanelHost &panels() { return *m_panels; }
    PrintCommands &printing() { return *m_print; }
    PictureCommands &pictures() { return *m_pictures; }
    SpellCommands &spelling() { return *m_spell; }
    PageCheckCommands &pageCheck() { return *m_pageCheck; }
    RecentFilesMenu &recentFiles() { return *m_recent; }

    // Runs the start-up sequence: settings, mode and panels, texts, date.
    void startUp();
    // Writes the Application section, as closing the window does.
    void writeSession() const;

    // What the enable rules and check marks read now.
    CommandState commandState() const;

    QMdiArea *mdiArea() const { return m_mdi; }
    DocWindow *activeDocument() const;
    QList<DocWindow *> documentWindows() const;

    // Regions, by their names.
    QToolBar *tobMain() const { return m_tobMain; }
    QToolBar *tobFormat() const { return m_tobFormat; }
    QToolBar *picWeb() const { return m_picWeb; }
    QTabBar *tasWeb() const { return m_tasWeb; }
    const QList<QToolBar *> &htmlBars() const { return m_htmlBars; }
    QToolBar *tobAtribut() const { return m_tobAtribut; }
    QToolBar *tobPanLeft() const { return m_tobPanLeft; }
    QWidget *picLeft() const { return m_picLeft; }
    const QList<QWidget *> &leftPages() const { return m_leftPages; }
    QLabel *lblExit() const { return m_lblExit; }
    QWidget *picStep() const { return m_picStep; }
    QComboBox *cobWebStandard() const { return m_cobWebStandard; }
    QWidget *picFiles() const { return m_picFiles; }
    QComboBox *cobFontName() const { return m_cobFontName; }
    QComboBox *cobFontSize() const { return m_cobFontSize; }
    StatusBar *statusBarWidget() const { return m_status; }
    PageCheckPanel *picPageCheck() const { return m_picPageCheck; }

    // A tool bar button by its key, a menu item or a menu by its name.
    QAction *button(QToolBar *bar, const QString &key) const;
    QAction *menuItem(const QString &name) const;
    QMenu *menu(const QString &name) const;
    bool showingDocumentMenus() const { return m_documentMenusShown; }

    // Left panel pages and the text pad.
    void showLeftPage(int index);
    void closeLeftPanel();
    void togglePlainPanel();
    void setLeftPanelWidth(double twips);
    void setStepPanelWidth(double twips);

    // The HTML tool bar strip: shows the bar of the tab (0 = HTML ... 7 = CSS).
    void showHtmlBar(int index);

    // Shows the documents as tabs of the area, or as windows in it.
    void setTabbedView(bool tabs);

    // Menus of the main window alone, or of an active document.
    void showDocumentMenus(bool documents);

    // Ends the program without the closing sequence (the main window's own Exit).
    void exitAtOnce();
    // The session ends from outside (SIGTERM, SIGHUP): no question can be
    // answered now, so unsaved work goes to the recovery journals, the event
    // loop ends and the program's temporary folders go with its objects.
    void endFromOutside();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeControllers();
    void showShellState();
    void activated(DocWindow *doc);
    void showTitle();
    void buildToolBars();
    void buildLeftSide();
    void buildMenus();
    void buildCentre();
    void registerCommands();
    void buildCommandItems();
    void fillFontCombo();
    void applyWindowState(int state);
    int windowStateNumber() const;
    void updateWindowMenu();
    void tile(bool stacked);
    void arrangeIcons();
    void showHelp(const char *topic);

    AppContext &m_context;
    CommandRegistry *m_commands = nullptr;
    ActiveDocument *m_active = nullptr;
    std::unique_ptr<InsertionLayer> m_layer;
    EditCommands *m_edit = nullptr;
    DocumentController *m_documents = nullptr;
    ModeController *m_modes = nullptr;
    WebCommands *m_web = nullptr;
    WebPreview *m_preview = nullptr;
    FormatCommands *m_format = nullptr;
    PanelHost *m_panels = nullptr;
    PrintCommands *m_print = nullptr;
    PictureCommands *m_pictures = nullptr;
    SpellCommands *m_spell = nullptr;
    PageCheckCommands *m_pageCheck = nullptr;
    RecentFilesMenu *m_recent = nullptr;

    QMdiArea *m_mdi = nullptr;
    QToolBar *m_tobMain = nullptr;
    QToolBar *m_tobFormat = nullptr;
    QToolBar *m_picWeb = nullptr;
    QTabBar *m_tasWeb = nullptr;
    QList<QToolBar *> m_htmlBars;
    QToolBar *m_tobAtribut = nullptr;
    QToolBar *m_tobPanLeft = nullptr;
    QWidget *m_picLeft = nullptr;
    QList<QWidget *> m_leftPages;
    QLabel *m_lblExit = nullptr;
    QWidget *m_picStep = nullptr;
    QComboBox *m_cobWebStandard = nullptr;
    QWidget *m_picFiles = nullptr;
    QComboBox *m_cobFontName = nullptr;
    QComboBox *m_cobFontSize = nullptr;
    StatusBar *m_status = nullptr;
    PageCheckPanel *m_picPageCheck = nullptr;

    QHash<MenuId, QMenu *> m_menus;
    QList<QMenu *> m_mainMenuBar;
    QList<QMenu *> m_documentMenuBar;
    QList<QAction *> m_windowListActions;
    bool m_documentMenusShown = false;
    bool m_exitAtOnce = false;
    bool m_closing = false;
};

#pragma once

#include "UserServices.h"

#include <QColor>
#include <QObject>
#include <functional>

class ActiveDocument;
class ColorPanel;
class DictionaryPanel;
class DocumentController;
class FilePanel;
class InsertionLayer;
class QWidget;
class TextPad;
class WebManualPanel;
struct EditorSettings;
struct ShellState;

// What the side panels work with; nothing of it is a widget of theirs.
struct PanelServices
{
    UserServices user;
    const EditorSettings &editor;
    const ShellState &shell;
    // The file panel's folder and pattern, kept for the settings file.
    QString &fileDirPath;
    QString &filePattern;
    ActiveDocument &active;
    DocumentController &documents;
    InsertionLayer &layer;
    // Paints the formatting bar's two colour swatches.
    std::function<void(const QColor &)> paintSwatches;
};

// Makes the side panels' pages when they are first shown, so starting the
// program costs none of them (no folder listing, no database, no lists).
class PanelHost : public QObject
{
    Q_OBJECT
public:
    PanelHost(const PanelServices &services, QObject *parent = nullptr);

    enum Page { Files = 0, Colors = 1, Dictionary = 2, WebStandards = 3 };
    // Fills a page of the left panel the first time; returns the control that
    // takes the focus when the page is shown.
    QWidget *leftPage(int index, QWidget *page);
    // Fills the text pad's strip the first time; returns the pad's text.
    QWidget *textPad(QWidget *strip);

    // The pages made so far (null until then).
    FilePanel *files() const { return m_files; }
    ColorPanel *colors() const { return m_colors; }
    DictionaryPanel *dictionary() const { return m_dictionary; }
    WebManualPanel *webManual() const { return m_webManual; }
    TextPad *pad() const { return m_pad; }

private:
    PanelServices m_services;
    // Owned by the pages they fill, which live as long as the main window.
    FilePanel *m_files = nullptr;
    ColorPanel *m_colors = nullptr;
    DictionaryPanel *m_dictionary = nullptr;
    WebManualPanel *m_webManual = nullptr;
    TextPad *m_pad = nullptr;
};

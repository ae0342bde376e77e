#pragma once

#include "SpellWords.h"
#include "WebText.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <optional>

class QTextBlock;
class RichTextBox;
class SpellChecker;

// Marks the misspelled words of one editing surface with a red wavy line,
// drawn by the view over the text (never a format of the document). Only the
// part of the text on show is checked, again when it moves or its text
// changes; the checker remembers its answers, so unchanged words cost a look-up.
// In web text only the text content of the page is checked.
class SpellMarker : public QObject
{
    Q_OBJECT
public:
    SpellMarker(RichTextBox &box, SpellChecker &checker, QObject *parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    void setWebText(bool web);
    bool isWebText() const { return m_web; }

    // Checks the part on show now, rather than after the short wait.
    void refreshNow();
    // The misspelled words marked now, as positions in the text.
    QList<SpellWords::Range> marked() const;

    // The misspelled word at a position, when there is one (also when checking
    // while typing is off).
    std::optional<SpellWords::Range> misspelledAt(int position);
    // The first misspelled word that starts at `from` or later and before `to`.
    std::optional<SpellWords::Range> findNext(int from, int to);

    // How many words the last check looked at (for measurements).
    int lastChecked() const { return m_lastChecked; }

signals:
    // A check found no dictionary to ask. The dictionary is read on this
    // request rather than when a window opens, so reading it never competes
    // with loading a file and a program without a document never reads it.
    void dictionaryNeeded();

private:
    void schedule();
    void refresh();
    // The words to check in a block, between two positions of the whole text.
    // In web text `state` is where the scan stands at the block's start; it is
    // found when not given.
    QList<SpellWords::Range> wordsIn(const QTextBlock &block, int from, int to,
                                     std::optional<WebText::State> state = std::nullopt);
    WebText::State stateAt(const QTextBlock &block);

    RichTextBox &m_box;
    SpellChecker &m_checker;
    QTimer m_timer;
    bool m_active = false;
    bool m_web = false;
    int m_typedAt = -1; // where the last edit ended: the word there is still being typed
    int m_lastChecked = 0;
    std::map<int, WebText::State> m_checkpoints; // web scan state at block starts
};

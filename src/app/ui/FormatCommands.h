#pragma once

#include "Ruler.h"

#include <QColor>
#include <QHash>
#include <QObject>

class DocWindow;
class MainWindow;
class QLabel;

// The formatting bar, the Format menu and the ruler. In text mode they format
// the selection; in web mode the bar writes SPAN, B, I, U, STRIKE and P tags,
// each button remembering whether its tag is open.
class FormatCommands : public QObject
{
    Q_OBJECT
public:
    enum class Attribute { Bold, Italic, Underline, Strike };

    explicit FormatCommands(MainWindow &window);

    void toggle(Attribute attribute);
    void align(int alignment); // 0 left, 1 right, 2 centre
    void bullet();
    void formatColor();
    void colorPick();
    void fontDialog();
    void currentSwatchClicked();
    void reserveSwatchClicked();
    void fontChosen(bool name);
    // A web-mode click of a tobFormat button: ok, bold, italic, underline,
    // strike, left, center or right.
    void webFormat(const QString &key);
    bool isOpen(const QString &key) const { return m_open.value(key); }

    QColor currentColor() const { return m_current; }
    QColor reserveColor() const { return m_reserve; }

    // Markers, combos and buttons follow the caret.
    void selectionChanged(DocWindow *doc);
    void rulerReleased(DocWindow *doc, Ruler::Marker marker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setSwatch(QLabel *swatch, QColor &slot, const QColor &color);
    void setPressed(const char *key, bool pressed);
    bool pressed(const char *key) const;
    void applyAttribute(DocWindow *doc, const QString &key, bool on);

    MainWindow &m_window;
    QLabel *m_swatchCurrent = nullptr;
    QLabel *m_swatchReserve = nullptr;
    QColor m_current = Qt::black;
    QColor m_reserve = Qt::black;
    QHash<QString, bool> m_open; // web mode: the button's tag is open
};

#pragma once

#include "TagDialog.h"

#include <QFrame>

class QCheckBox;
class QComboBox;

// Picture1: a white box with the rule drawn to scale, a dark line and, a
// little lower and to the right, its lighter shadow (Line1, Line2).
class RulePreview : public QFrame
{
    Q_OBJECT
public:
    explicit RulePreview(QWidget *parent);

    QFrame *line() const { return m_line; }
    QFrame *shadow() const { return m_shadow; }
    // Both lines this many pixels thick, the shadow `offsetTwips` below the rule.
    void setThickness(int pixels, int offsetTwips);
    int offsetTwips() const { return m_offsetTwips; }
    void setShaded(bool shaded);

private:
    QFrame *m_line;
    QFrame *m_shadow;
    int m_offsetTwips = 0;
};

// frmHhr: a rule in front of the selection, which stays.
class RuleDialog : public TagDialog
{
    Q_OBJECT
public:
    RuleDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

    RulePreview *preview() const { return m_preview; }

private:
    void thicknessChosen(const QString &size);

    QComboBox *m_align;
    QComboBox *m_size;
    QLineEdit *m_width;
    QCheckBox *m_noShade;
    ClassStyle m_classStyle{};
    RulePreview *m_preview;
};

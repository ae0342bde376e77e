#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QTextEdit;

// picStep: the code language, one of three lists (tags, attributes, values)
// and the help box, laid out down the right edge of the main window.
class StepPanel : public QWidget
{
    Q_OBJECT
public:
    explicit StepPanel(QWidget *parent = nullptr);

    QComboBox *cobWebStandard() const { return m_language; }
    QListWidget *cobTag() const { return m_tags; }
    QListWidget *cobAtribut() const { return m_attributes; }
    QListWidget *cobHodnota() const { return m_values; }
    QTextEdit *rtbHelp() const { return m_help; }

    // Shows one list filled with `entries`, hides the other two and selects
    // the first entry (which asks for its help like a click). `marks`, one per
    // entry where given, are shown beside the entries ("HTML5", "zastaralé");
    // an entry's own text stays what taking it writes.
    void showList(QListWidget *list, const QStringList &entries, const QStringList &marks = {});
    // The mark shown beside an entry.
    static QString markOf(const QListWidgetItem *item);
    void clearLists();

signals:
    // An entry was highlighted, by the user or by filling a list.
    void highlighted(QListWidget *list, const QString &entry);
    // An entry was taken with a double click or Enter.
    void taken(QListWidget *list, const QString &entry);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *makeList(const char *name, const QString &accessible);

    QComboBox *m_language;
    QListWidget *m_tags;
    QListWidget *m_attributes;
    QListWidget *m_values;
    QTextEdit *m_help;
};

#pragma once

#include <QDialog>

struct SearchState;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

// frmSearch: the find and replace dialog. It keeps the search state in step with
// its controls and asks for the work through its signals; the searching itself
// happens in the search wiring.
class SearchDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SearchDialog(SearchState &state, QWidget *parent = nullptr);

    // Fills the controls from the state, with `findText` to search for, and shows
    // the dialog modal. Returns at once; the dialog stays up until closed.
    void start(const QString &findText);

    QString findText() const;
    QString replaceText() const;

signals:
    void findRequested();
    void replaceRequested();
    void replaceAllRequested();
    void helpRequested();

public slots:
    // Escape and the close box do what cmdExit does.
    void reject() override;

private:
    void takeTexts();
    void updateButtons();

    SearchState &m_state;
    QLineEdit *m_find = nullptr;
    QLineEdit *m_replace = nullptr;
    QButtonGroup *m_direction = nullptr;
    QCheckBox *m_case = nullptr;
    QPushButton *m_cmdFind = nullptr;
    QPushButton *m_cmdReplace = nullptr;
    QPushButton *m_cmdReplaceAll = nullptr;
};

#pragma once

#include <QDialog>

class Prompts;
class QLineEdit;
class QPushButton;

// The insert-object dialog: an object made from a file, chosen by its path or
// through the file dialog. (Objects of other kinds have no program here to
// make them, so the dialog offers none.)
class InsertObjectDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InsertObjectDialog(Prompts &prompts, QWidget *parent = nullptr);

    QString path() const;
    void setPath(const QString &path);

private:
    Prompts &m_prompts;
    QLineEdit *m_file = nullptr;
    QPushButton *m_ok = nullptr;
};

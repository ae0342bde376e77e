#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The fields being read (they nest): each one's instruction text, so that its
// result can become a hyperlink when the instruction is HYPERLINK.
class Fields
{
public:
    void open() { m_instructions.append(QString()); }
    void close();
    void instruction(QStringView text);
    // The innermost field's link target; empty when it is no hyperlink.
    QString target() const;

    // "HYPERLINK "url" \l "anchor" ..." -> "url#anchor"; empty for other fields.
    static QString hyperlinkTarget(const QString &instruction);

private:
    QList<QString> m_instructions;
};

#pragma once

#include <QObject>

// The program's tool tips are plain captions from its tables, and many of them
// are HTML ("<HTML> Vymezení dokumentu", "&lt;"). Qt guesses rich text from such
// strings and would swallow the tag or show the entity as its character, so
// this filter, installed on the application, shows every widget's own tool tip
// exactly as written.
class PlainToolTips : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

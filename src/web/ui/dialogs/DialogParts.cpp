/*
 * Small widget factories the tag dialogs share. Each one creates a control with the given object
 * name and parent, sets its tooltip, icon or layout, and returns it for the caller to place.
 * fileTextButton also wires behaviour: it reads a chosen file into a text box.
 */
#include "DialogParts.h"

#include "ButtonIcons.h"
#include "FileErrors.h"
#include "FrameFields.h"
#include "Seams.h"
#include "TextFile.h"
#include "Texts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>

QCheckBox *checkBox(const QString &name, const QString &text, const QString &tooltip, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setToolTip(tooltip);
    return box;
}

QPushButton *tagToggle(const QString &name, const QString &tag, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(tagIcon(tag));
    // The wide 40×20 icon size fits the tag picture, and the "<TAG>" tooltip also serves as the
    // accessible name.
    button->setIconSize(QSize(40, 20));
    const QString tip = QLatin1Char('<') + tag + QLatin1Char('>');
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setCheckable(true);
    // With autoDefault off, pressing Enter in the dialog never toggles a tag.
    button->setAutoDefault(false);
    return button;
}

QWidget *alignedRight(QWidget *widget, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    // The widget is reparented into the holder, and the stretch before it pushes it to the right
    // edge.
    widget->setParent(holder);
    row->addWidget(widget);
    return holder;
}

QPushButton *fileTextButton(const QString &name, QTextEdit *box, const UserServices &user, QWidget *parent)
{
    QPushButton *button = browseButton(name, parent);
    // The connection's context is the box, so the handler goes away when the box is destroyed.
    QObject::connect(button, &QPushButton::clicked, box, [box, user] {
        const QString path = user.prompts.openFileName(QString(), user.texts.gFilterLink, QString());
        if (path.isEmpty())
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            user.prompts.message(user.texts.msgOpenFailed + QLatin1Char('\n') + QDir::toNativeSeparators(path)
                                     + QLatin1Char('\n') + FileErrors::text(file),
                                 user.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
            return;
        }
        // The bytes are decoded through TextFile::decode, and the cursor is then placed at the end
        // of the new text.
        box->setPlainText(TextFile::decode(file.readAll()).text);
        box->moveCursor(QTextCursor::End);
    });
    return button;
}

/*
 * Builds narrow buttons: makeSmall keeps a button from becoming a dialog's default and sizes it to
 * four dots plus 12 pixels, and helpButton makes a "?" button that calls `open` when clicked.
 */
#include "SmallButtons.h"

#include <QPushButton>

void makeSmall(QPushButton *button)
{
    button->setAutoDefault(false);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
}

QPushButton *helpButton(QWidget *parent, const QString &name, std::function<void()> open)
{
    auto *button = new QPushButton(QStringLiteral("?"), parent);
    button->setObjectName(name);
    button->setToolTip(QStringLiteral("Nápověda"));
    button->setAccessibleName(QStringLiteral("Nápověda"));
    makeSmall(button);
    QObject::connect(button, &QPushButton::clicked, button, std::move(open));
    return button;
}

#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// A button with a short caption ("...", "?") as narrow as its caption, never
// the dialog's default button.
void makeSmall(QPushButton *button);

// The small "?" button beside a field or a group; `open` shows its help page.
QPushButton *helpButton(QWidget *parent, const QString &name, std::function<void()> open);

#pragma once

// What the tag dialog tests share: a main window in web mode with a new
// document, and the ways a user reaches a dialog and fills it.
#include "DialogControls.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "ModeController.h"
#include "Product.h"
#include "RichTextBox.h"
#include "ShellFixture.h"
#include "WebCommands.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

inline const QColor kTagBlue(0, 0, 255);

class TagDialogFixture : public QObject
{
protected:
    std::unique_ptr<ShellFixture> f;
    RichTextBox *box = nullptr;

    void startWeb(bool colour = false)
    {
        f = std::make_unique<ShellFixture>(
            "[Application]\nTypeWorks=1\n[User]\nName1=Jan Novák\nName2=Eva\n[Copy]\nCopyright=© Jan Novák\n"_ba);
        QApplication::setActiveWindow(f->window.get());
        box = f->window->documents().docNew()->rtbText();
        if (colour)
            f->window->modes().dWebColorCode();
    }
    void setDocument(const QString &marked) { setMarkedText(*box, marked); }
    QDialog *dialog(const char *name) const { return f->window->findChild<QDialog *>(QLatin1String(name)); }
    // "tobForm/select" or a menu item "mHFselect": the dialog it shows.
    QDialog *open(const QString &entry)
    {
        WebCommands &web = f->window->web();
        QAction *action = entry.contains(u'/') ? web.htmlButton(entry.section(u'/', 0, 0), entry.section(u'/', 1))
                                               : web.htmlMenuItem(entry);
        if (!action || !action->isEnabled())
            return nullptr;
        action->trigger();
        QDialog *shown = nullptr;
        for (QDialog *d : f->window->findChildren<QDialog *>())
            if (d->isVisible()) {
                if (shown)
                    qFatal("two dialogs on screen");
                shown = d;
            }
        return shown;
    }
    QDialog *open(const QString &entry, const char *name)
    {
        QDialog *d = open(entry);
        return d && d->objectName() == QLatin1String(name) ? d : nullptr;
    }
    // A button of the HTML bar, "base": its dialog when it shows.
    QDialog *openFromBar(const char *key, const char *name)
    {
        QAction *button = f->window->web().htmlButton(u"tobHTML"_s, QLatin1String(key));
        if (!button || !button->isEnabled())
            return nullptr;
        button->trigger();
        QDialog *d = dialog(name);
        return d && d->isVisible() ? d : nullptr;
    }
    // A choice from a combo's list, as the user makes it.
    static void choose(QComboBox *combo, const QString &item)
    {
        const int index = combo->findText(item);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void undoOnce() { QTest::keyClick(box->view(), Qt::Key_Z, Qt::ControlModifier); }
    static void click(QWidget *d, const char *name) { control<QPushButton>(d, QLatin1String(name))->click(); }
    static QString generatorLines()
    {
        return u"   <META NAME=\"Generator\" CONTENT=\"Kalvi Text Editor v"_s + Product::version() + u"\">\n"_s
               + u"   <META NAME=\"Generator-WebSite\" CONTENT=\""_s + Product::webSite() + u"\">\n"_s;
    }
};

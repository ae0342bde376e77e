#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;
class Shell;

// frmAbout: the program's name and version, its maker, and links to the
// maker's web site and e-mail, opened by the desktop.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(Shell &desktop, const QString &appTitle, QWidget *parent);

    // "verze " and the build's version.
    static QString versionText();
    // What a click on the e-mail link opens: a message whose subject names the
    // program and its version.
    static QUrl mailLink(const QString &appTitle);

private:
    Shell &m_desktop;
};

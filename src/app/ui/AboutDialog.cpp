/*
 * Builds a fixed-size modal dialog from a program group box, a maker group box, a rights line and
 * a close button, filling every text from Product's getters at construction. The maker's e-mail
 * and web site are flat push buttons styled as links, so Tab reaches them. Their clicks open URLs
 * through the Shell passed in, which the dialog holds by reference, so the Shell must outlive the
 * dialog. versionText and mailLink are static, so the version line and the mail subject can be
 * built without a dialog.
 */
#include "AboutDialog.h"

#include "Product.h"
#include "Seams.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A link that the keyboard reaches too: a flat button drawn as a link.
QPushButton *linkButton(const QString &name, const QString &text, QWidget *parent)
{
    // Parented to `parent`, so the widget tree owns the button; the caller only has to add it to a
    // layout.
    auto *link = new QPushButton(text, parent);
    link->setObjectName(name);
    link->setAccessibleName(text);
    link->setFlat(true);
    // Without this, giving the link focus inside the dialog would make it the default button, and
    // Enter would open the link instead of pressing the close button.
    link->setAutoDefault(false);
    link->setCursor(Qt::PointingHandCursor);
    // The style sheet removes the button frame and padding and aligns left, so the link lines up
    // with the address labels above it.
    link->setStyleSheet(QStringLiteral("QPushButton { color: blue; text-decoration: underline; font-size: 12pt;"
                                       " border: none; text-align: left; padding: 0; }"));
    return link;
}

} // namespace

QString AboutDialog::versionText()
{
    // Shown under the title, and appended again to the mail subject by mailLink.
    return QStringLiteral("verze ") + Product::version();
}

QUrl AboutDialog::mailLink(const QString &appTitle)
{
    // The URL has the form mailto:<e-mail>?subject=<appTitle> verze <version>. appTitle and the
    // version go in as they are, with one space between them.
    return QUrl(QStringLiteral("mailto:") + Product::makerEmail() + QStringLiteral("?subject=") + appTitle
                + QLatin1Char(' ') + versionText());
}

// CustomizeWindowHint with only the title and close hints leaves the frame with just a title bar
// and a close button.
AboutDialog::AboutDialog(Shell &desktop, const QString &appTitle, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral(" O Kalvi Text Editoru"));
    setModal(true);
    auto *column = new QVBoxLayout(this);
    // SetFixedSize gives the dialog its layout's size hint and stops the user from resizing it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto *program = new QGroupBox(QStringLiteral("Program:"), this);
    auto *programRow = new QHBoxLayout(program);
    auto *icon = new QLabel(program);
    // Takes the application's window icon at 48 × 48; if no window icon is set, the pixmap is null
    // and the label stays empty.
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    programRow->addWidget(icon, 0, Qt::AlignTop);
    auto *programText = new QVBoxLayout;
    auto *title = new QLabel(appTitle, program);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(26.25);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: red;"));
    title->setAlignment(Qt::AlignCenter);
    programText->addWidget(title);
    auto *version = new QLabel(versionText(), program);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAlignment(Qt::AlignCenter);
    programText->addWidget(version);
    auto *purpose = new QLabel(QStringLiteral("Program pro tvorbu a úpravu prostého textu *.TXT, formátovaného textu *.RTF "
                                              "a také tvorbu WWW stránek."),
                               program);
    purpose->setWordWrap(true);
    programText->addWidget(purpose);
    // Stretch 1 gives any spare width to the text column, so the icon keeps its own width.
    programRow->addLayout(programText, 1);
    column->addWidget(program);

    auto *maker = new QGroupBox(QStringLiteral("Autor:"), this);
    auto *makerRow = new QHBoxLayout(maker);
    auto *picture = new QLabel(maker);
    picture->setPixmap(QIcon::fromTheme(QStringLiteral("user-identity")).pixmap(48, 48));
    makerRow->addWidget(picture, 0, Qt::AlignTop);
    auto *makerText = new QVBoxLayout;
    makerText->addWidget(new QLabel(Product::makerName(), maker));
    // One label for each address line, in the order Product returns them.
    for (const QString &line : Product::makerAddress())
        makerText->addWidget(new QLabel(line, maker));
    QPushButton *email = linkButton(QStringLiteral("lblEmail"), Product::makerEmail(), maker);
    QPushButton *web = linkButton(QStringLiteral("lblWeb"), Product::webSite(), maker);
    makerText->addWidget(email);
    makerText->addWidget(web);
    makerRow->addLayout(makerText, 1);
    column->addWidget(maker);

    column->addWidget(new QLabel(Product::rightsNotice(), this));
    auto *close = new QPushButton(QStringLiteral("&Konec"), this);
    close->setObjectName(QStringLiteral("cmdCancel"));
    close->setAccessibleName(QStringLiteral("Konec"));
    // As the default button, the close button takes Enter from anywhere in the dialog, because
    // linkButton turns auto-default off on the links.
    close->setDefault(true);
    auto *foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(close);
    column->addLayout(foot);

    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(web, &QPushButton::clicked, this, [this] { m_desktop.open(QUrl(Product::webSite())); });
    // appTitle is captured by value because the constructor's reference argument is gone by the
    // time the link is clicked.
    connect(email, &QPushButton::clicked, this, [this, appTitle] { m_desktop.open(mailLink(appTitle)); });
    // Initial focus goes to the close button rather than to the first link in tab order.
    close->setFocus();
}

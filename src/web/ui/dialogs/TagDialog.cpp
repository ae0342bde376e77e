/*
 * Lays out the frame shared by the tag dialogs: a vertical column holding an outer grid of
 * label/field rows, then the button row added by finish. addRow and addWide place items in m_grid.
 * beginGroup and beginPage point m_grid at a new grid inside a group box or tab page, and endGroup
 * points it back at the outer grid, so a group or page must be ended before rows meant for the
 * outer grid. addRow gives each unnamed control its label as an accessible name. addClassStyle
 * wires picker buttons that store a caller number in PickerState before calling the picker.
 */
#include "TagDialog.h"

#include "FrameFields.h"
#include "HelpOpener.h"
#include "PickerState.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

QString accessibleText(const QString &label)
{
    QString text = label;
    // Removes each & that is not followed by another &. "&Použit" becomes "Použit", and "a&&b"
    // becomes "a&b", because only the second & is removed.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

TagDialog::TagDialog(const QString &name, const QString &caption, TagDialogEnv &env, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_env(env)
    , m_column(new QVBoxLayout(this))
    , m_grid(new QGridLayout)
{
    setObjectName(name);
    setWindowTitle(caption);
    m_outerGrid = m_grid;
    m_grid->setColumnStretch(1, 1);
    m_column->addLayout(m_grid);
    // The dialog is fixed at its layout's size and cannot be resized.
    m_column->setSizeConstraint(QLayout::SetFixedSize);
}

// Walks the layout recursively, entering nested layouts and widgets that own a layout, but not
// group boxes. Each leaf control without an accessible name gets the label's text.
void TagDialog::nameControls(QLayout *layout, const QString &label)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QLayout *inner = item->layout()) {
            nameControls(inner, label);
        } else if (QWidget *w = item->widget()) {
            // A field made of several controls names each of them.
            if (w->layout() && !qobject_cast<QGroupBox *>(w))
                nameControls(w->layout(), label);
            else if (w->accessibleName().isEmpty())
                w->setAccessibleName(accessibleText(label));
        }
    }
}

QLabel *TagDialog::addRow(const QString &label, const QString &tooltip, QWidget *field)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field);
    return addRow(label, tooltip, row);
}

QLabel *TagDialog::addRow(const QString &label, const QString &tooltip, QLayout *fields)
{
    const int row = m_grid->rowCount();
    auto *caption = new QLabel(label, this);
    caption->setToolTip(tooltip);
    m_grid->addWidget(caption, row, 0);
    m_grid->addLayout(fields, row, 1);
    nameControls(fields, label);
    // The buddy is the row's first control, so the label's access key focuses it. If the first
    // item is not a widget, no buddy is set.
    if (fields->count() > 0)
        if (QWidget *first = fields->itemAt(0)->widget())
            caption->setBuddy(first);
    return caption;
}

QGroupBox *TagDialog::beginGroup(const QString &title)
{
    auto *box = new QGroupBox(title, this);
    m_grid = new QGridLayout(box);
    m_grid->setColumnStretch(1, 1);
    // A group always goes into the outer grid, spanning both columns, whatever grid is current.
    m_outerGrid->addWidget(box, m_outerGrid->rowCount(), 0, 1, 2);
    return box;
}

QWidget *TagDialog::beginPage(QTabWidget *tabs, const QString &title)
{
    auto *page = new QWidget(tabs);
    m_grid = new QGridLayout(page);
    m_grid->setColumnStretch(1, 1);
    // The page goes only into the tab widget; the caller must place the tab widget itself.
    tabs->addTab(page, title);
    return page;
}

void TagDialog::endGroup()
{
    m_grid = m_outerGrid;
}

void TagDialog::addWide(QWidget *widget)
{
    m_grid->addWidget(widget, m_grid->rowCount(), 0, 1, 2);
}

QPushButton *TagDialog::helpButton(const QString &name, const QString &page)
{
    // The page is captured by value, and the user services are read from m_env when the button is
    // clicked.
    return ::helpButton(this, name, [this, page] {
        const UserServices &c = m_env.user;
        ShowHelp(htmlHelpTopic(page), c.paths, c.desktop, c.prompts, c.texts);
    });
}

void TagDialog::finish(const QList<QPushButton *> &helpButtons)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *help : helpButtons)
        row->addWidget(help);
    row->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral("&Použit"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setAccessibleName(QStringLiteral("Použit"));
    // OK is the default button, so Enter accepts the dialog. Cancel is not auto-default, so
    // focusing it does not take Enter away from OK.
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Zrušit"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAccessibleName(QStringLiteral("Zrušit"));
    cancel->setAutoDefault(false);
    row->addWidget(ok);
    row->addWidget(cancel);
    m_column->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TagDialog::ClassStyle TagDialog::addClassStyle(int caller, const QString &part)
{
    // Both fields are made unnamed and named from part below, so an empty part gives "txtClass"
    // and "txtStyle".
    ClassStyle fields{textField(QString(), this), textField(QString(), this)};
    fields.txtClass->setObjectName(QStringLiteral("txt%1Class").arg(part));
    fields.txtStyle->setObjectName(QStringLiteral("txt%1Style").arg(part));
    const auto pickerRow = [this](QLineEdit *text, const QString &buttonName, const std::function<void()> &pick,
                                  int PickerState::*callerField, int number) {
        auto *button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(buttonName);
        makeSmall(button);
        // Until the picker exists the button does nothing, so it is off.
        button->setEnabled(bool(pick));
        connect(button, &QPushButton::clicked, this, [this, pick, callerField, number] {
            // The caller number is stored before pick() runs, so the picker knows which fields to
            // fill. pick was copied when the button was made, so later changes to m_env do not
            // reach existing buttons.
            m_env.pickers.*callerField = number;
            pick();
        });
        auto *row = new QHBoxLayout;
        row->addWidget(text, 1);
        row->addWidget(button);
        return row;
    };
    addRow(QStringLiteral("Třída kaskádového stylu:"), QStringLiteral("CLASS="),
           pickerRow(fields.txtClass, QStringLiteral("cmd%1Class").arg(part), m_env.pickClass, &PickerState::gClassCaller, caller));
    // A later dialog registering the same caller number replaces this entry.
    m_env.styleFields.insert(caller, fields.txtStyle);
    addRow(QStringLiteral("Kaskádový styl:"), QStringLiteral("STYLE="),
           pickerRow(fields.txtStyle, QStringLiteral("cmd%1Style").arg(part), m_env.pickStyle, &PickerState::gStyleCaller, caller));
    return fields;
}

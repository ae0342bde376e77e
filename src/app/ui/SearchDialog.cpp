/*
 * Builds the find and replace dialog and keeps the shared SearchState in step with it. The
 * direction buttons and the case box write gSearchDir and gCase as soon as they change. The two
 * texts reach gFind and gReplace only through takeTexts: on Find, on Replace, or on closing. The
 * buttons do no searching themselves; they emit signals for the owner of the dialog to act on.
 * start fills the controls from the state each time the dialog is shown.
 */
#include "SearchDialog.h"

#include "SearchState.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

namespace {

// Gives each button an object name so it can be found later with findChild.
QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// The hints leave only a title bar with its system menu and close box. The fixed-size hint keeps
// Windows from drawing a resize frame.
SearchDialog::SearchDialog(SearchState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Hledání a nahrazování ..."));
    setWindowModality(Qt::ApplicationModal);

    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("txtFind"));
    m_replace = new QLineEdit(this);
    m_replace->setObjectName(QStringLiteral("txtReplace"));
    // A line edit stops at 32,767 characters unless told otherwise.
    m_find->setMaxLength(std::numeric_limits<int>::max());
    m_replace->setMaxLength(std::numeric_limits<int>::max());

    auto *lblFind = new QLabel(QStringLiteral("&Co hledat:"), this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    lblFind->setBuddy(m_find);
    auto *lblReplace = new QLabel(QStringLiteral("&Nahradit s:"), this);
    lblReplace->setObjectName(QStringLiteral("lblReplace"));
    lblReplace->setBuddy(m_replace);

    auto *frame = new QGroupBox(QStringLiteral("Směr:"), this);
    frame->setObjectName(QStringLiteral("fraDirection"));
    auto *up = new QRadioButton(QStringLiteral("Nahor&u"), frame);
    up->setObjectName(QStringLiteral("optDirection_0"));
    auto *down = new QRadioButton(QStringLiteral("&Dole"), frame);
    down->setObjectName(QStringLiteral("optDirection_1"));
    // Ids 0 and 1 are the values stored in gSearchDir: 0 for the upward button, 1 for the other.
    m_direction = new QButtonGroup(this);
    m_direction->addButton(up, 0);
    m_direction->addButton(down, 1);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(up);
    frameLayout->addWidget(down);

    m_case = new QCheckBox(QStringLiteral("Rozlišovat velikost &písmen"), this);
    m_case->setObjectName(QStringLiteral("chkCase"));

    m_cmdFind = button("cmdFind", QStringLiteral("&Hledat"), this);
    m_cmdFind->setDefault(true);
    m_cmdReplace = button("cmdReplace", QStringLiteral("Nah&radit"), this);
    m_cmdReplaceAll = button("cmdReplaceAll", QStringLiteral("N&ahradit vše"), this);
    QPushButton *cmdExit = button("cmdExit", QStringLiteral("&Zrušit"), this);
    QPushButton *cmdHelp = button("cmdHelp1", QStringLiteral("Nápo&věda"), this);

    auto *fields = new QGridLayout;
    fields->addWidget(lblFind, 0, 0);
    fields->addWidget(m_find, 0, 1);
    fields->addWidget(lblReplace, 1, 0);
    fields->addWidget(m_replace, 1, 1);
    fields->setColumnMinimumWidth(1, 240);
    auto *options = new QHBoxLayout;
    options->addWidget(frame);
    options->addWidget(m_case, 0, Qt::AlignBottom);
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(options);
    left->addStretch();
    auto *right = new QVBoxLayout;
    for (QPushButton *b : {m_cmdFind, m_cmdReplace, m_cmdReplaceAll, cmdExit, cmdHelp})
        right->addWidget(b);
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    // SetFixedSize pins the dialog to the size its layout asks for, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order runs through the fields, the direction, the case box and Find. The other buttons
    // follow in the order Qt gives them.
    setTabOrder(m_find, m_replace);
    setTabOrder(m_replace, up);
    setTabOrder(up, down);
    setTabOrder(down, m_case);
    setTabOrder(m_case, m_cmdFind);

    connect(m_find, &QLineEdit::textChanged, this, [this] {
        // Any edit of the find text marks the next search as a new one. The buttons then follow
        // whether any text is left.
        m_state.bNewSearch = true;
        updateButtons();
    });
    // idToggled fires both for the button turned off and for the one turned on. Only the checked
    // button is written to the state.
    connect(m_direction, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            m_state.gSearchDir = id;
    });
    // The state stores the case setting as 1 or 0, not as a bool.
    connect(m_case, &QCheckBox::toggled, this, [this](bool on) { m_state.gCase = on ? 1 : 0; });
    connect(m_cmdFind, &QPushButton::clicked, this, [this] {
        takeTexts();
        emit findRequested();
    });
    connect(m_cmdReplace, &QPushButton::clicked, this, [this] {
        takeTexts();
        emit replaceRequested();
    });
    // Replace All skips takeTexts, so gFind and gReplace keep their earlier values while the
    // dialog's texts are used.
    connect(m_cmdReplaceAll, &QPushButton::clicked, this, &SearchDialog::replaceAllRequested);
    connect(cmdExit, &QPushButton::clicked, this, &SearchDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &SearchDialog::helpRequested);
}

void SearchDialog::start(const QString &findText)
{
    // setText emits textChanged only when the text differs, so bNewSearch and the buttons are also
    // set below regardless.
    m_find->setText(findText);
    m_find->selectAll();
    m_replace->setText(m_state.gReplace);
    m_case->setChecked(m_state.gCase == 1);
    // Any gSearchDir other than 0 checks button 1. The null check covers a lookup that finds no
    // button.
    if (QAbstractButton *b = m_direction->button(m_state.gSearchDir == 0 ? 0 : 1))
        b->setChecked(true);
    m_state.bNewSearch = true;
    updateButtons();
    m_find->setFocus();
    show();
    activateWindow();
}

QString SearchDialog::findText() const
{
    return m_find->text();
}

QString SearchDialog::replaceText() const
{
    return m_replace->text();
}

void SearchDialog::reject()
{
    // Closing keeps both texts in the state, so F3 and F4 use what was typed even though no search
    // ran.
    takeTexts();
    m_state.gCase = m_case->isChecked() ? 1 : 0;
    QDialog::reject();
}

void SearchDialog::takeTexts()
{
    m_state.gFind = m_find->text();
    m_state.gReplace = m_replace->text();
}

void SearchDialog::updateButtons()
{
    // Find, Replace and Replace All need a non-empty find text. Cancel and Help stay enabled.
    const bool any = !m_find->text().isEmpty();
    m_cmdFind->setEnabled(any);
    m_cmdReplace->setEnabled(any);
    m_cmdReplaceAll->setEnabled(any);
}

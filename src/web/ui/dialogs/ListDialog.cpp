/*
 * Builds the list dialog: a group of radio buttons picks the list type, a small rich box takes one
 * item's text, and a long plain box gathers the items. The LI button turns the small box's text
 * into an LI through the insertion layer, writes it at the long box's caret and empties the small
 * box for the next item. write frames the long box's content, with its colours and weight, between
 * the chosen type's before and after pieces, and writes it all to the document as one looked text.
 */
#include "ListDialog.h"

#include "DialogParts.h"
#include "HelpOpener.h"
#include "InsertionLayer.h"
#include "RichBox.h"
#include "Settings.h"
#include "TagAssembly.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// Matches entry 9 of the picker caller table, frmBullets with its txtClass and txtStyle fields.
constexpr int kCaller = 9;

// The shapes beside the first three types: an open circle, a filled circle,
// a filled square.
QIcon shape(int type)
{
    // The 7 by 7 box from 2.5 to 9.5 leaves a margin of 2.5 on each side of the 12 by 12 pixmap,
    // room for the pen's width.
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(type == 0 ? Qt::NoBrush : QBrush(Qt::black));
    const QRectF box(2.5, 2.5, 7, 7);
    if (type == 2)
        p.drawRect(box);
    else
        p.drawEllipse(box);
    return QIcon(pixmap);
}

} // namespace

ListDialog::ListDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmBullets"), QStringLiteral(" HTML seznam ..."), env, parent)
    , m_types(new QButtonGroup(this))
    , m_item(richBox(QStringLiteral("rtbBullets"), env.editor, this))
    , m_items(longBox(QStringLiteral("rtbLi"), env.editor, this))
{
    QGroupBox *typeBox = beginGroup(QStringLiteral("Typ:"));
    endGroup();
    auto *grid = new QGridLayout;
    const auto types = TagAssembly::listTypes();
    for (int i = 0; i < int(types.size()); ++i) {
        auto *option = new QRadioButton(QString::fromUtf8(types[i].label), typeBox);
        option->setObjectName(QStringLiteral("optType(%1)").arg(i));
        if (i < 3)
            option->setIcon(shape(i));
        m_types->addButton(option, i);
        // Options fill four rows per column: option i goes to row i % 4 of column i / 4, so option
        // 5 lands in row 1 of the second column.
        grid->addWidget(option, i % 4, i / 4);
    }
    m_types->button(TagAssembly::kDefaultListType)->setChecked(true);
    // The group's layout is removed first, since a widget takes a new layout only while it has
    // none.
    delete typeBox->layout();
    typeBox->setLayout(grid);
    auto *helpTypes = new QHBoxLayout;
    helpTypes->addStretch(1);
    helpTypes->addWidget(helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("ul.htm")));
    helpTypes->addWidget(helpButton(QStringLiteral("cmdHelp2"), QStringLiteral("ol.htm")));
    // The two help buttons sit in row 4, under the four rows of options, spanning two columns.
    grid->addLayout(helpTypes, 4, 0, 1, 2);

    m_classStyle = addClassStyle(kCaller);
    auto *itemRow = new QHBoxLayout;
    // Three lines of the editor font high.
    m_item->setFixedHeight(m_item->fontMetrics().height() * 3);
    itemRow->addWidget(m_item, 1);
    itemRow->addWidget(fileTextButton(QStringLiteral("cmdFile"), m_item, env.user, this), 0, Qt::AlignTop);
    auto *li = new QPushButton(QStringLiteral("LI"), this);
    li->setObjectName(QStringLiteral("cmdLi"));
    li->setAutoDefault(false);
    itemRow->addWidget(li, 0, Qt::AlignTop);
    addRow(QStringLiteral("Odrážka:"), QString(), itemRow);
    m_items->setMinimumSize(420, 160);
    m_items->setAccessibleName(QStringLiteral("LI"));
    addWide(m_items);

    // The third help button opens the program's own help on lists.
    auto *general = new QPushButton(QStringLiteral("?"), this);
    general->setObjectName(QStringLiteral("cmdHelp3"));
    general->setToolTip(QStringLiteral("Nápověda"));
    general->setAccessibleName(QStringLiteral("Nápověda"));
    general->setAutoDefault(false);
    general->setFixedWidth(general->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
    connect(general, &QPushButton::clicked, this, [this] {
        const UserServices &c = m_env.user;
        const HelpTopic topic{QStringLiteral("help/default/VORNA.chm"), QStringLiteral("help/default/bullets.htm"),
                              QStringLiteral("help/default/VORNA.hlp"), QStringLiteral("help/default/VORNA.pdf")};
        ShowHelp(topic, c.paths, c.desktop, c.prompts, c.texts);
    });
    finish({general});
    // Its own captions for OK and Cancel.
    if (auto *ok = findChild<QPushButton *>(QStringLiteral("cmdOk"))) {
        ok->setObjectName(QStringLiteral("cmdInsert"));
        ok->setText(QStringLiteral("&Použít"));
        ok->setAccessibleName(QStringLiteral("Použít"));
    }
    if (auto *cancel = findChild<QPushButton *>(QStringLiteral("cmdCancel"))) {
        cancel->setText(QStringLiteral("&Zavřít"));
        cancel->setAccessibleName(QStringLiteral("Zavřít"));
    }

    connect(li, &QPushButton::clicked, this, &ListDialog::addItem);
}

void ListDialog::addItem()
{
    BoxSink box(*m_items);
    m_env.layer.writePieces(box, TagAssembly::listItem(m_item->toPlainText()));
    // The small box is emptied and refocused so the next item can be typed at once; the long box
    // keeps its caret after the new LI.
    m_item->clear();
    m_item->setFocus();
}

void ListDialog::write(TextSink &document)
{
    Fields fields;
    fields.set(Field::Class, m_classStyle.txtClass->text()).set(Field::Style, m_classStyle.txtStyle->text());
    InsertionLayer &layer = m_env.layer;
    const TagAssembly::Framing framing = TagAssembly::list(m_types->checkedId(), fields);
    const bool empty = m_items->document()->isEmpty();
    // With no items in the box, the framing's own empty piece stands between before and after, so
    // an empty list is still written whole.
    layer.writeLooked(document, layer.looksOf(framing.before)
                                    + (empty ? layer.looksOf(framing.empty) : lookedText(*m_items->document()))
                                    + layer.looksOf(framing.after));
}

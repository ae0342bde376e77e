/*
 * Provides the code-stepping panel: a language combo box, three lists (tags, attributes, values)
 * of which showList shows one at a time, and a read-only help box. Each list emits highlighted
 * when its current text changes, and taken on a double-click or Enter. An entry may carry a mark
 * under kMarkRole, which MarkDelegate draws after the entry's text and adds to its width.
 * resizeEvent places every child by twip offsets from the panel's size.
 */
#include "StepPanel.h"

#include "Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextEdit>

namespace {

// The mark is stored apart from the item's text, so the text alone is what taken and highlighted
// pass on.
constexpr int kMarkRole = Qt::UserRole + 1;

// Draws an entry's mark just after its text, in italics and a quieter colour,
// so the entry's own text stays what is written into the document.
class MarkDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The item is drawn normally first; the mark is then painted to the right of the text that
        // was already drawn.
        QStyledItemDelegate::paint(painter, option, index);
        const QString mark = index.data(kMarkRole).toString();
        if (mark.isEmpty())
            return;
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QWidget *view = item.widget;
        const QStyle *style = view ? view->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        // For example, a text rect starting at x 20 with text 40 pixels wide puts the mark at x
        // 68, after the 8-pixel gap.
        const int left = text.left() + item.fontMetrics.horizontalAdvance(item.text) + kGap;
        painter->save();
        painter->setFont(markFont(option.font));
        const bool selected = option.state & QStyle::State_Selected;
        // On a selected row the highlighted-text colour keeps the mark readable against the
        // highlight; otherwise the quieter placeholder colour is used.
        painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.placeholderText().color());
        painter->drawText(QRect(left, option.rect.top(), option.rect.right() - left, option.rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, mark);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString mark = index.data(kMarkRole).toString();
        // The width grows by the gap plus the mark's width in italics, so the mark is not clipped.
        if (!mark.isEmpty())
            size.rwidth() += kGap + QFontMetrics(markFont(option.font)).horizontalAdvance(mark);
        return size;
    }

private:
    static constexpr int kGap = 8;
    static QFont markFont(QFont font)
    {
        font.setItalic(true);
        return font;
    }
};

} // namespace

StepPanel::StepPanel(QWidget *parent)
    : QWidget(parent)
    , m_language(new QComboBox(this))
    , m_tags(makeList("cobTag", QStringLiteral("Tágy")))
    , m_attributes(makeList("cobAtribut", QStringLiteral("Atributy")))
    , m_values(makeList("cobHodnota", QStringLiteral("Hodnoty")))
    , m_help(new QTextEdit(this))
{
    setObjectName(QStringLiteral("picStep"));
    setAccessibleName(QStringLiteral("Krokování kódu"));
    m_language->setObjectName(QStringLiteral("cobWebStandard"));
    m_language->setAccessibleName(QStringLiteral("Jazyk kódu"));
    // Any other language may be typed in; typing then treats no character
    // specially, and the list keeps offering the two the program knows.
    m_language->setEditable(true);
    // Typed text is not added to the list.
    m_language->setInsertPolicy(QComboBox::NoInsert);
    m_language->addItems({QStringLiteral("CSS"), QStringLiteral("HTML")});
    // Index 1 is HTML, the starting language.
    m_language->setCurrentIndex(1);
    m_help->setObjectName(QStringLiteral("rtbHelp"));
    m_help->setAccessibleName(QStringLiteral("Nápověda k položce"));
    m_help->setReadOnly(true);
    m_attributes->hide();
    m_values->hide();
}

QListWidget *StepPanel::makeList(const char *name, const QString &accessible)
{
    auto *list = new QListWidget(this);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessible);
    // The panel filters the list's keys so that Enter can take the current entry.
    list->installEventFilter(this);
    list->setItemDelegate(new MarkDelegate(list));
    // The list is captured so receivers know which of the three lists spoke.
    connect(list, &QListWidget::currentTextChanged, this, [this, list](const QString &text) { emit highlighted(list, text); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list](QListWidgetItem *item) { emit taken(list, item->text()); });
    return list;
}

QString StepPanel::markOf(const QListWidgetItem *item)
{
    return item ? item->data(kMarkRole).toString() : QString();
}

void StepPanel::showList(QListWidget *list, const QStringList &entries, const QStringList &marks)
{
    for (QListWidget *l : {m_tags, m_attributes, m_values})
        l->setVisible(l == list);
    list->clear();
    list->addItems(entries);
    // Marks pair with entries by index. Marks beyond the entries are ignored, and an empty mark
    // leaves its item unmarked.
    for (qsizetype i = 0; i < marks.size() && i < list->count(); ++i) {
        if (marks[i].isEmpty())
            continue;
        QListWidgetItem *item = list->item(int(i));
        item->setData(kMarkRole, marks[i]);
        item->setToolTip(marks[i]);
        item->setData(Qt::AccessibleDescriptionRole, marks[i]);
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
    // Filling fires no change when the first entry reads as the old one; an
    // empty list or entry empties the help box.
    emit highlighted(list, list->count() > 0 ? list->item(0)->text() : QString());
}

void StepPanel::clearLists()
{
    for (QListWidget *l : {m_tags, m_attributes, m_values})
        l->clear();
}

bool StepPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *list = qobject_cast<QListWidget *>(watched);
        // Both Return and keypad Enter take the entry. Returning true keeps the list from handling
        // the key too. With no current item the key passes on.
        if (list && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && list->currentItem()) {
            emit taken(list, list->currentItem()->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StepPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // In twips, as the panel has always been laid out: lists from (45, 405),
    // the help box in the bottom 1455.
    const double innerHeight = Twips::fromPixels(height());
    // The width is the panel's width in twips less 120, rounded.
    const double w = std::round(Twips::fromPixels(width()) - 120);
    const auto px = [](double twips) { return Twips::toPixels(twips); };
    m_language->setGeometry(px(45), px(45), px(w), m_language->sizeHint().height());
    // The list height is innerHeight minus 1885 twips (405 above, 1480 below), clamped at zero: a
    // 4000-twip panel gives a 2115-twip list.
    const QRect listRect(px(45), px(405), px(w), std::max(0, px(innerHeight - 1885)));
    for (QListWidget *l : {m_tags, m_attributes, m_values})
        l->setGeometry(listRect);
    // The help box starts at innerHeight minus 1480 twips, exactly where the list ends.
    m_help->setGeometry(px(45), px(innerHeight - 1480), px(w), px(1455));
}

#include "StepPanel.h"

#include "Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTextEdit>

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
    m_language->setInsertPolicy(QComboBox::NoInsert);
    m_language->addItems({QStringLiteral("CSS"), QStringLiteral("HTML")});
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
    list->installEventFilter(this);
    connect(list, &QListWidget::currentTextChanged, this, [this, list](const QString &text) { emit highlighted(list, text); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list](QListWidgetItem *item) { emit taken(list, item->text()); });
    return list;
}

void StepPanel::showList(QListWidget *list, const QStringList &entries)
{
    for (QListWidget *l : {m_tags, m_attributes, m_values})
        l->setVisible(l == list);
    list->clear();
    list->addItems(entries);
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
    const double w = std::round(Twips::fromPixels(width()) - 120);
    const auto px = [](double twips) { return Twips::toPixels(twips); };
    m_language->setGeometry(px(45), px(45), px(w), m_language->sizeHint().height());
    const QRect listRect(px(45), px(405), px(w), std::max(0, px(innerHeight - 1885)));
    for (QListWidget *l : {m_tags, m_attributes, m_values})
        l->setGeometry(listRect);
    m_help->setGeometry(px(45), px(innerHeight - 1480), px(w), px(1455));
}

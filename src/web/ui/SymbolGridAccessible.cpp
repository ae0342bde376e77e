/*
 * Gives each symbol grid an accessibility tree with one list item per code. A factory, installed
 * once, wraps every SymbolGrid in SymbolGridAccessibleWidget, which makes the item interfaces on
 * demand and keeps their registered ids. Each item reads its name, description, rectangle and
 * state straight from the grid and Symbols, and its press action calls SymbolGrid::take, so
 * screen-reader use follows the same path as a click. Items hold the grid through a QPointer, so
 * an item that outlives its grid reports itself invalid and returns an empty rectangle and state.
 */
#include "SymbolGridAccessible.h"

#include "SymbolPickers.h"
#include "Symbols.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

// Child index i stands for code kFirst + i; with codes 33 to 255, as the grid's header gives, that
// is 223 children, index 0 being code 33.
constexpr int kCells = Symbols::kLast - Symbols::kFirst + 1;

class SymbolCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    SymbolCellAccessible(SymbolGrid *grid, int code)
        : m_grid(grid)
        , m_code(code)
    {
    }

    int code() const { return m_code; }

    bool isValid() const override { return !m_grid.isNull(); }
    // Items are not QObjects; they exist only as interfaces registered with QAccessible.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // A code the page leaves undefined gets no name, matching its blank cell and the
            // disabled state below.
            return Symbols::isDefined(m_code) ? QString(Symbols::character(m_code)) : QString();
        case QAccessible::Description:
            return Symbols::codes(m_code);
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!m_grid)
            return QRect();
        const QRect cell = m_grid->cellRect(m_code);
        // cellRect is in grid coordinates, while accessibility rectangles are on screen, so the
        // top-left corner is mapped and the size kept.
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_grid)
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = m_grid->isTaken(m_code);
        // Focus needs both keyboard focus on the grid and this code being current, the same test
        // paintEvent uses for the dotted frame.
        state.focused = m_grid->hasFocus() && m_grid->current() == m_code;
        state.disabled = !Symbols::isDefined(m_code);
        state.invisible = !m_grid->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other interface type gives null.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return Symbols::isDefined(m_code) ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &name) override
    {
        if (m_grid && name == pressAction())
            m_grid->take(m_code);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<SymbolGrid> m_grid;
    int m_code;
};

class SymbolGridAccessibleWidget : public QAccessibleWidget
{
public:
    explicit SymbolGridAccessibleWidget(SymbolGrid *grid)
        : QAccessibleWidget(grid, QAccessible::List)
    {
    }
    ~SymbolGridAccessibleWidget() override
    {
        // Each item made by child was registered, so its id is removed from the registry here when
        // the grid's interface goes.
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return kCells; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= kCells)
            return nullptr;
        // A cached id is reused, so repeated queries for one index return the same interface,
        // which indexOfChild relies on when it compares by identity.
        if (const auto known = m_cells.constFind(index); known != m_cells.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto *cell = new SymbolCellAccessible(grid(), Symbols::kFirst + index);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only items made so far are searched; any other interface gives -1.
        for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // x and y are screen coordinates; codeAt gives -1 off the cells, which yields no child.
        const int code = grid()->codeAt(grid()->mapFromGlobal(QPoint(x, y)));
        return code < 0 ? nullptr : child(code - Symbols::kFirst);
    }

private:
    SymbolGrid *grid() const { return static_cast<SymbolGrid *>(widget()); }

    // Mutable because child, a const query, fills it lazily.
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface *symbolGridFactory(const QString &className, QObject *object)
{
    // isWidgetType guards the static_cast; any other class name or object makes this factory
    // decline with null.
    if (className == QLatin1String("SymbolGrid") && object && object->isWidgetType())
        return new SymbolGridAccessibleWidget(static_cast<SymbolGrid *>(object));
    return nullptr;
}

} // namespace

void installSymbolGridAccessibility()
{
    // The static's initialiser runs once per process, so however many grids call this, the factory
    // is installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(symbolGridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

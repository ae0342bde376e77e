#include "HtmlCatalogue.h"

// Tables are being filled in.
namespace HtmlCatalogue {
std::span<const HtmlButtonRow> buttons() { return {}; }
std::span<const HtmlMenuRow> menu() { return {}; }
std::span<const WebKeyRow> webKeys() { return {}; }
std::span<const InputPresetRow> inputPresets() { return {}; }
std::span<const AttributeButtonRow> attributeButtons() { return {}; }

QString attributeTemplate(const AttributeButtonRow &row)
{
    switch (row.kind) {
    case AttributeKind::Attribute:
        return QStringLiteral("{attr}") + QLatin1String(row.name) + QStringLiteral("{value}") + QLatin1String(row.value)
               + QStringLiteral("{valueoff}");
    case AttributeKind::Entity:
        return QStringLiteral("{entity}") + QLatin1String(row.name) + QStringLiteral("{plain};");
    case AttributeKind::WrapEntities:
        return QStringLiteral("{entity}&lt{plain};{S}{entity}&gt{plain};");
    }
    return QString();
}
} // namespace HtmlCatalogue

#pragma once

#include "Snippet.h"

#include <QList>
#include <QString>

struct EditorSettings;

// How inserted markup spells element and attribute names. The catalogues,
// snippets and dialogs write them in capitals; with "Psát značky malými
// písmeny" on, the names alone go in lower case. Values, the user's text,
// comments, entities, scripts, declarations ("<!DOCTYPE") and server code
// ("<?php", "<%") are written as they are. Every writer of markup passes its
// pieces through here, so this is the one place that decides.
namespace MarkupCase {

// The pieces as the settings have markup written.
QList<Piece> written(QList<Piece> pieces, const EditorSettings &settings);

// A name offered on its own (a tag or "ALIGN=" from the step panel's lists)
// as the settings have it written: its leading name characters lower-cased,
// the rest ("=", a declaration) as it is.
QString name(const QString &name, const EditorSettings &settings);

// The rule itself, whatever the settings say.
QList<Piece> lowered(QList<Piece> pieces);

} // namespace MarkupCase

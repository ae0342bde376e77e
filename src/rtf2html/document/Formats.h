#pragma once

#include "ImportState.h"
#include "RtfCommands.h"

class RtfParser;

// Character and paragraph format words of the document text.
namespace RtfImport {

// Applies a character-format word to the group; false when cmd is none.
bool applyCharacterFormat(const RtfParser &parser, RtfCommands::Cmd cmd, bool hasParam, int param, GroupState &state);

// Applies a paragraph-format word; false when cmd is none.
bool applyParagraphFormat(RtfCommands::Cmd cmd, bool hasParam, int param, Para &para);

} // namespace RtfImport

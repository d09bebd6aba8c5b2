// The About text's markup: whole entries that stand for a divider, an empty
// line or a change of colour, recognised in any letter case.
#pragma once

namespace tallymarker {

enum class AboutEntry { text, divider, emptyLine, yellow, black };

AboutEntry classifyAboutEntry(const char *entry);

}  // namespace tallymarker

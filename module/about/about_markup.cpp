/*
 * Settles any entry without a leading '<' as text at once; an unknown tag such as "<RED>" also
 * falls through to text and is shown literally.
 */
#include "about/about_markup.h"

#include "support/text_compare.h"

namespace tallymarker {

AboutEntry classifyAboutEntry(const char *entry) {
  if (entry[0] != '<') return AboutEntry::text;
  if (equalsIgnoringCase(entry, "<HDIV>")) return AboutEntry::divider;
  if (equalsIgnoringCase(entry, "<VTAB>")) return AboutEntry::emptyLine;
  if (equalsIgnoringCase(entry, "<YELLOW>")) return AboutEntry::yellow;
  if (equalsIgnoringCase(entry, "<BLACK>")) return AboutEntry::black;
  return AboutEntry::text;
}

}  // namespace tallymarker

#pragma once

#include <QByteArray>

// Qt's PDF engine embeds a subset of each font, naming it with its tag ("QIBAAA+Arial") in
// the font's descriptor only, not in the fonts that use it: readers then take it for the
// whole font. The same PDF with the tag in those names too and the cross-reference table
// moved to match; unchanged when it is not laid out as Qt writes it (one table, no streams
// of objects).
QByteArray MitTeilschriftnamen(const QByteArray& pdf);

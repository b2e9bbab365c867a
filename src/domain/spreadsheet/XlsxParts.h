#pragma once

#include <QString>
#include <QXmlStreamReader>
#include <functional>

class ZipPackage;

// Calls visit at every element that starts in the part; a damaged, oversized or malformed part
// refuses the file. `shown` names the part in messages.
void forEachElement(ZipPackage& package, const QString& part, const QString& shown,
                    const std::function<void(QXmlStreamReader&)>& visit);

// Appends the characters of the element the reader stands on; false when the text would grow
// beyond what a cell holds (kXlsxCellTextBound).
bool appendText(QXmlStreamReader& xml, QString& text);
// Appends the runs of the rich text the reader stands on (phonetic hints left out); false as
// appendText.
bool appendRichText(QXmlStreamReader& xml, QString& text);

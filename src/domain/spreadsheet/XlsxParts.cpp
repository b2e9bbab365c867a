/*
 * Streams the XML parts of the package and collects cell text. forEachElement reads one part
 * through a ZipPart device and calls visit at each start element; appendText and appendRichText
 * gather character data up to kXlsxCellTextBound.
 */
#include "XlsxParts.h"

#include "XlsxReader.h"
#include "ZipPackage.h"

void forEachElement(ZipPackage& package, const QString& part, const QString& shown,
                    const std::function<void(QXmlStreamReader&)>& visit) {
    ZipPart device(package, part, shown);
    QXmlStreamReader xml(&device);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            visit(xml);
    // The device's failure is reported before any markup error, so a damaged or oversized part is
    // named as such.
    if (!device.failure().isEmpty())
        failReadingWorkbook(package.path(), device.failure());
    if (xml.hasError())
        failReadingWorkbook(package.path(), QStringLiteral("%1: ошибка разметки: %2").arg(shown, xml.errorString()));
}

bool appendText(QXmlStreamReader& xml, QString& text) {
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            // The bound is checked before appending: with the bound one character away and two
            // arriving, nothing is added and false is returned.
            if (text.size() + xml.text().size() > kXlsxCellTextBound)
                return false;
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            // Nested elements are skipped whole, so their text is left out.
            xml.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    return true;
}

bool appendRichText(QXmlStreamReader& xml, QString& text) {
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t") {
            if (!appendText(xml, text))
                return false;
        } else if (xml.name() == u"r") {
            if (!appendRichText(xml, text))
                return false;
        } else {
            xml.skipCurrentElement();
        }
    }
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the Cyrillic translation of Qt's strings from the Latin one, with the program's own
// conversion, so the two never drift apart.
// Usage: varelok-cyrillic-ts LATIN.ts CYRILLIC.ts
#include "common/transliteration.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// Outside of markup (<b>, <p>), and leaving names of formats and standards (PDF, CUPS, ANSI)
// in the letters they are known by.
QString toCyrillic(const QString &latin)
{
    static const QRegularExpression pieces(QStringLiteral("(<[^>]*>)|\\b([A-Z]{2,})\\b"));
    QString out;
    qsizetype at = 0;
    for (auto it = pieces.globalMatch(latin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += transliteration::toCyrillic(QStringView(latin).sliced(at, m.capturedStart() - at));
        out += m.captured(0);
        at = m.capturedEnd();
    }
    out += transliteration::toCyrillic(QStringView(latin).sliced(at));
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LATIN.ts CYRILLIC.ts\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot open the files\n", argv[0]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    bool inTranslation = false;
    while (!reader.atEnd()) {
        reader.readNext();
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::DTD:
            writer.writeDTD(reader.text().toString());
            break;
        case QXmlStreamReader::StartElement: {
            writer.writeStartElement(reader.name().toString());
            QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &a : attributes) {
                if (reader.name() == u"TS" && a.name() == u"language")
                    writer.writeAttribute(a.name().toString(), QStringLiteral("sr_Cyrl_RS"));
                else
                    writer.writeAttribute(a);
            }
            inTranslation = reader.name() == u"translation";
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            inTranslation = false;
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                writer.writeCharacters(inTranslation ? toCyrillic(reader.text().toString())
                                                     : reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        default:
            break;
        }
    }
    writer.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    return out.flush() ? 0 : 1;
}

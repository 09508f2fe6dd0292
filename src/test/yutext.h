#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The YU letter codes of the test texts: 7-bit bytes that stand for the Serbian letters
// ("^" for Č, "~" for č, "q" for lj, ...). The test keeps and compares these bytes; only what
// the learner sees and types goes through here.
namespace yu {

// The letters the bytes stand for. Bytes that are no code are read as UTF-8.
QString draw(QByteArrayView bytes);

// The bytes of text as typed or shown: Serbian letters and the lj, nj digraphs become their
// codes, the codes themselves stay, any other character keeps its UTF-8 bytes.
QByteArray encode(QStringView text);

} // namespace yu

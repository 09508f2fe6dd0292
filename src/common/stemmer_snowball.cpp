// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/stemmer.h"

#include <libstemmer.h>

namespace stemming {

struct Stemmer::Engine
{
    sb_stemmer *stemmer = sb_stemmer_new("serbian", "UTF_8");
    ~Engine()
    {
        if (stemmer)
            sb_stemmer_delete(stemmer);
    }
};

Stemmer::Stemmer() : m_engine(std::make_unique<Engine>()) {}

Stemmer::~Stemmer() = default;

bool Stemmer::isAvailable() const
{
    return m_engine->stemmer != nullptr;
}

QString Stemmer::stem(QStringView word) const
{
    if (!m_engine->stemmer || word.isEmpty())
        return word.toString();
    const QString key = word.toString();
    const auto cached = m_stems.constFind(key);
    if (cached != m_stems.cend())
        return *cached;
    const QByteArray utf8 = key.toUtf8();
    const sb_symbol *stem = sb_stemmer_stem(
        m_engine->stemmer, reinterpret_cast<const sb_symbol *>(utf8.constData()), int(utf8.size()));
    // Out of memory is the only failure: the word stands for itself.
    const QString result = stem ? QString::fromUtf8(reinterpret_cast<const char *>(stem),
                                                    sb_stemmer_length(m_engine->stemmer))
                                : key;
    if (m_stems.size() > 500000)
        m_stems.clear();
    m_stems.insert(key, result);
    return result;
}

} // namespace stemming

// SPDX-License-Identifier: GPL-3.0-or-later
// Built without libstemmer: search finds the forms the learner typed and no others.
#include "common/stemmer.h"

namespace stemming {

struct Stemmer::Engine
{
};

Stemmer::Stemmer() : m_engine(std::make_unique<Engine>()) {}

Stemmer::~Stemmer() = default;

bool Stemmer::isAvailable() const
{
    return false;
}

QString Stemmer::stem(QStringView word) const
{
    return word.toString();
}

} // namespace stemming

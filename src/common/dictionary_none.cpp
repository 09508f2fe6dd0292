// SPDX-License-Identifier: GPL-3.0-or-later
// Built without Hunspell: no dictionary ever loads, so the program spells nothing and the
// script switch keeps to its rules.
#include "common/dictionary.h"

namespace spelling {

struct Dictionary::Engine
{
};

Dictionary::Dictionary(std::unique_ptr<Engine> engine, const QString &language)
    : m_engine(std::move(engine)), m_language(language)
{}

Dictionary::~Dictionary() = default;

std::unique_ptr<Dictionary> Dictionary::open(const QString &, const QString &, const QString &)
{
    return nullptr;
}

bool Dictionary::knows(const QString &) const
{
    return false;
}

QStringList Dictionary::suggestions(QStringView, int) const
{
    return {};
}

bool isAvailable()
{
    return false;
}

} // namespace spelling

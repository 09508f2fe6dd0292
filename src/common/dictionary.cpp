// SPDX-License-Identifier: GPL-3.0-or-later
// What does not depend on Hunspell: where the dictionaries are, and loading them in the
// background. dictionary_hunspell.cpp reads them; dictionary_none.cpp stands in without it.
#include "common/dictionary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QStandardPaths>

namespace spelling {

QStringList standardSearchPaths()
{
    QStringList paths;
    const QString fromEnvironment = qEnvironmentVariable("DICPATH");
    for (const QString &path : fromEnvironment.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        paths << path;
    for (const QString &data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        paths << data + QStringLiteral("/hunspell") << data + QStringLiteral("/myspell")
              << data + QStringLiteral("/myspell/dicts");
    if (QCoreApplication::instance())
        paths << QCoreApplication::applicationDirPath() + QStringLiteral("/dictionaries");
    paths.removeDuplicates();
    return paths;
}

DictionaryStore::DictionaryStore(QStringList searchPaths) : m_paths(std::move(searchPaths)) {}

DictionaryStore::~DictionaryStore()
{
    joinLoaders();
}

DictionaryStore &DictionaryStore::shared()
{
    static DictionaryStore store;
    return store;
}

void DictionaryStore::joinLoaders()
{
    for (std::thread &loader : m_loaders)
        if (loader.joinable())
            loader.join();
    m_loaders.clear();
}

void DictionaryStore::setSearchPaths(const QStringList &paths)
{
    joinLoaders();
    m_loads.clear();
    m_paths = paths;
}

QStringList DictionaryStore::installed() const
{
    QStringList languages;
    for (const QString &path : m_paths) {
        const QDir dir(path);
        for (const QFileInfo &aff : dir.entryInfoList({QStringLiteral("*.aff")}, QDir::Files)) {
            const QString language = aff.completeBaseName();
            if (dir.exists(language + QStringLiteral(".dic")) && !languages.contains(language))
                languages << language;
        }
    }
    languages.sort();
    return languages;
}

std::optional<QDir> DictionaryStore::folderOf(const QString &language) const
{
    for (const QString &path : m_paths) {
        const QDir dir(path);
        if (dir.exists(language + QStringLiteral(".aff")) &&
            dir.exists(language + QStringLiteral(".dic")))
            return dir;
    }
    return std::nullopt;
}

bool DictionaryStore::isInstalled(const QString &language) const
{
    return folderOf(language).has_value();
}

QFuture<std::shared_ptr<Dictionary>> DictionaryStore::load(const QString &language)
{
    const auto known = m_loads.find(language);
    if (known != m_loads.end())
        return known->second;

    QString aff, dic;
    if (const std::optional<QDir> dir = folderOf(language)) {
        aff = dir->filePath(language + QStringLiteral(".aff"));
        dic = dir->filePath(language + QStringLiteral(".dic"));
    }
    QPromise<std::shared_ptr<Dictionary>> promise;
    QFuture<std::shared_ptr<Dictionary>> future = promise.future();
    m_loads.emplace(language, future);
    promise.start();
    if (aff.isEmpty() || !isAvailable()) {
        promise.addResult(std::shared_ptr<Dictionary>());
        promise.finish();
        return future;
    }
    m_loaders.emplace_back([promise = std::move(promise), aff, dic, language]() mutable {
        promise.addResult(std::shared_ptr<Dictionary>(Dictionary::open(aff, dic, language)));
        promise.finish();
    });
    return future;
}

std::shared_ptr<Dictionary> DictionaryStore::get(const QString &language)
{
    QFuture<std::shared_ptr<Dictionary>> future = load(language);
    future.waitForFinished();
    return future.result();
}

} // namespace spelling

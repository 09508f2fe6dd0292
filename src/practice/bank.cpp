// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/bank.h"

#include "practice/giftreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace practice {
namespace {

// No bank file comes near this; a larger one is no bank file.
constexpr qint64 LargestFile = qint64(16) * 1024 * 1024;

} // namespace

Bank Bank::load(const QString &folder)
{
    const QDir dir(folder);
    const QString shownFolder = QFileInfo(folder).fileName();
    const QStringList names = dir.entryList({u"*.gift"_s}, QDir::Files, QDir::Name);

    // Each file is read on its own, so the files are read side by side, one worker a core;
    // they join the bank in name order.
    struct Read
    {
        bool readable = false;
        QString baseName;
        gift::Result result;
    };
    std::vector<Read> reads(size_t(names.size()));
    std::vector<QString> paths;
    for (const QString &name : names)
        paths.push_back(dir.filePath(name));
    const auto readSome = [&reads, &paths](size_t first, size_t step) {
        for (size_t i = first; i < reads.size(); i += step) {
            QFile file(paths[i]);
            const QFileInfo info(file);
            reads[i].baseName = info.completeBaseName();
            if (!info.isFile() || info.size() > LargestFile || !file.open(QIODevice::ReadOnly))
                continue;
            reads[i].readable = true;
            reads[i].result = gift::read(file.readAll());
        }
    };
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1,
                                              std::min<size_t>(8, reads.size()));
    std::vector<std::future<void>> running;
    for (size_t w = 1; w < workers; ++w)
        running.push_back(std::async(std::launch::async, readSome, w, workers));
    readSome(0, workers);
    for (std::future<void> &f : running)
        f.get();

    Bank bank;
    for (size_t i = 0; i < reads.size(); ++i) {
        Read &r = reads[i];
        const QString shown = shownFolder + u'/' + names[qsizetype(i)];
        if (!r.readable) {
            bank.m_problems << u"%1: datoteka ne može da se pročita"_s.arg(shown);
            continue;
        }
        if (r.result.error) {
            bank.m_problems << u"%1, red %2: %3"_s.arg(shown)
                                   .arg(r.result.error->line)
                                   .arg(r.result.error->what);
            continue;
        }
        bank.add({r.baseName, r.result.file.category, std::move(r.result.file.questions)}, shown);
    }
    return bank;
}

Bank Bank::fromFiles(std::vector<BankFile> files)
{
    Bank bank;
    for (BankFile &file : files) {
        const QString shown = BankFolder + u'/' + file.name + u".gift"_s;
        bank.add(std::move(file), shown);
    }
    return bank;
}

void Bank::add(BankFile file, const QString &shownName)
{
    const qsizetype fileIndex = qsizetype(m_files.size());
    QList<Question> kept;
    kept.reserve(file.questions.size());
    for (Question &q : file.questions) {
        const auto known = m_index.constFind(q.id);
        if (known != m_index.cend()) {
            m_problems << u"%1, red %2: oznaka „%3“ već postoji u %4.gift"_s.arg(shownName)
                              .arg(q.line)
                              .arg(q.id, m_files[size_t(known->first)].name);
            continue;
        }
        m_index.insert(q.id, {fileIndex, kept.size()});
        kept.append(std::move(q));
    }
    file.questions = std::move(kept);
    m_byName.insert(file.name, fileIndex);
    m_files.push_back(std::move(file));
}

const BankFile *Bank::file(const QString &name) const
{
    const auto it = m_byName.constFind(name);
    return it == m_byName.cend() ? nullptr : &m_files[size_t(*it)];
}

const Question *Bank::question(const QString &id) const
{
    const auto it = m_index.constFind(id);
    if (it == m_index.cend())
        return nullptr;
    return &m_files[size_t(it->first)].questions[it->second];
}

QStringList Bank::questionIds() const
{
    QStringList ids;
    ids.reserve(questionCount());
    for (const BankFile &f : m_files)
        for (const Question &q : f.questions)
            ids << q.id;
    return ids;
}

QString Bank::fileOf(const QString &id) const
{
    const auto it = m_index.constFind(id);
    return it == m_index.cend() ? QString() : m_files[size_t(it->first)].name;
}

} // namespace practice

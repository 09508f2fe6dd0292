// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace practice {

class Bank;

// The catalog as the practice windows show it: its branches and leaves, each with the
// questions under it. Captions are the bank's, written with their diacritics ("Književnost"),
// where a bank file's category names the node; the menu's own caption otherwise.
struct TopicNode
{
    QString caption;
    QByteArray objectName; // the catalog row's
    QString file;          // a leaf's study text, "Glagoli.nuv"; empty for a branch
    int parent = -1;
    QList<int> children;
    QStringList questions; // each question under the node once, in bank order
    QStringList files;     // the study texts under the node, each once
};

class Topics
{
public:
    Topics() = default;
    static Topics build(const Bank &bank);

    const std::vector<TopicNode> &nodes() const { return m_nodes; }
    const TopicNode &node(int index) const { return m_nodes[size_t(index)]; }
    QList<int> roots() const;
    // The first leaf that shows the study text, or -1.
    int leafFor(const QString &fileName) const;
    // "Gramatika › Fonetika › Glasovne promene"
    QString path(int index) const;

private:
    std::vector<TopicNode> m_nodes;
};

} // namespace practice

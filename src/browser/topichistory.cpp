// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/topichistory.h"

void TopicHistory::start(const Place &place)
{
    m_places = {place};
    m_current = 0;
}

void TopicHistory::show(const QString &file, int leftAt)
{
    if (m_places.empty()) {
        start({file, 0});
        return;
    }
    if (m_places[m_current].file == file) {
        m_places[m_current].paragraph = 0;
        return;
    }
    m_places[m_current].paragraph = leftAt;
    m_places.resize(m_current + 1);
    m_places.push_back({file, 0});
    if (m_places.size() > Capacity)
        m_places.erase(m_places.begin(), m_places.begin() + (m_places.size() - Capacity));
    m_current = m_places.size() - 1;
}

std::optional<TopicHistory::Place> TopicHistory::back(int leftAt)
{
    if (!canGoBack())
        return std::nullopt;
    m_places[m_current].paragraph = leftAt;
    return m_places[--m_current];
}

std::optional<TopicHistory::Place> TopicHistory::forward(int leftAt)
{
    if (!canGoForward())
        return std::nullopt;
    m_places[m_current].paragraph = leftAt;
    return m_places[++m_current];
}

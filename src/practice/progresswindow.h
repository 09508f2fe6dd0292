// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace practice {
class PracticeData;
namespace charts {
class DayChart;
class ScoreChart;
} // namespace charts
} // namespace practice

// "Napredak": for each branch and topic of the catalog a bar of known, learning, new and not
// yet seen questions, the reviews of today and of this week, the reviews of each of the last
// 30 days, the scores of the "Jul 1990" test, and the export and import of the review log.
class ProgressWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressWindow)

public:
    explicit ProgressWindow(practice::PracticeData &data, QWidget *parent = nullptr);
    ~ProgressWindow() override;

    static constexpr int Days = 30;

    void setScript(transliteration::Script script);
    // Brings the window up with its figures as they are now.
    void present();
    void refresh();

    // Asks for the file to export to or import from; an empty name is no choice. Tests
    // answer in advance; an empty function restores the file dialog.
    enum class FilePurpose
    {
        Export,
        Import,
    };
    using FileChooser =
        std::function<QString(QWidget *parent, FilePurpose purpose, const QString &suggested)>;
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    void exportProgress();
    void importProgress();

    QLabel *summaryLabel = nullptr;
    QLabel *legendLabel = nullptr;
    QTreeWidget *topicList = nullptr;
    practice::charts::DayChart *dayChart = nullptr;
    practice::charts::ScoreChart *scoreChart = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *statusLabel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString inScript(const QString &latin) const;
    void retitle();
    void setStatus(const QString &latin);
    QString chooseFile(FilePurpose purpose, const QString &suggested);

    practice::PracticeData &m_data;
    transliteration::Script m_script = transliteration::Script::Latin;
    FileChooser m_chooser;
    QLabel *m_topicsHeading = nullptr;
    QLabel *m_daysHeading = nullptr;
    QLabel *m_testHeading = nullptr;
    QString m_status;
    bool m_placed = false;
};

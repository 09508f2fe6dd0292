// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"
#include "quiz/answerreview.h"

#include <QDialog>

class QAbstractButton;
class QLabel;
class QPushButton;
class QTableWidget;

// "Pregled odgovora": the nine graded screens of a finished run in a table, wrong rows marked,
// each with the right answer, why it is right, and the study text to read. Enter, a double
// click or a click on the topic opens a row's study text.
class ReviewWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReviewWindow)

public:
    explicit ReviewWindow(QWidget *parent = nullptr);

    void setRun(const closingscreen::Results &results, const answerreview::Answers &answers);
    void setScript(transliteration::Script script);

    QTableWidget *table() const { return m_table; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *closeButton() const { return m_close; }

    enum Column
    {
        Verdict,
        Question,
        Answer,
        RightAnswer,
        Explanation,
        Topic,
        ColumnCount
    };

signals:
    // The content file of the topic a row links to.
    void topicRequested(const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fill();
    void fitRows();
    void openRow(int row);
    QString inScript(QStringView latin) const;

    QLabel *m_summary = nullptr;
    QAbstractButton *m_corner = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_close = nullptr;
    closingscreen::Results m_results{};
    answerreview::Answers m_answers;
    std::vector<answerreview::Row> m_rows;
    transliteration::Script m_script = transliteration::Script::Latin;
    bool m_fitPending = false;
};

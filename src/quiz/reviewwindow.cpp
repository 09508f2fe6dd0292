// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/reviewwindow.h"

#include "common/glyphs.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Tinted rows keep dark text: 13:1 and more on these grounds.
const QColor WrongGround(0xFD, 0xE4, 0xE4);
const QColor WrongText(0x8B, 0x00, 0x00);
const QColor RightText(0x00, 0x5A, 0x00);

} // namespace

ReviewWindow::ReviewWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReviewWindow"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("ReviewSummary"));
    m_summary->setWordWrap(true);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("ReviewTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(true);
    m_table->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(Question, QHeaderView::Stretch);
    header->setSectionResizeMode(Explanation, QHeaderView::Stretch);
    m_table->setColumnWidth(Verdict, 100);
    m_table->setColumnWidth(Answer, 150);
    m_table->setColumnWidth(RightAnswer, 170);
    m_table->setColumnWidth(Topic, 170);
    // One row at a time is chosen, so the corner selects nothing; it heads the numbers.
    m_table->setCornerButtonEnabled(false);
    m_corner = m_table->findChild<QAbstractButton *>();
    m_table->installEventFilter(this);
    // Wrapped cells are as tall as their text at the columns' widths, once the stretched
    // columns have settled.
    connect(header, &QHeaderView::sectionResized, this, &ReviewWindow::fitRows);
    m_summary->setBuddy(m_table);

    m_open = glyphs::makeButton(this, QString(), glyphs::notes(), QRect());
    m_open->setObjectName(QStringLiteral("ReviewOpenTopic"));
    m_close = glyphs::makeButton(this, QString(), glyphs::ok(), QRect());
    m_close->setObjectName(QStringLiteral("ReviewClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_open);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { openRow(row); });
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == Topic)
            openRow(row);
    });
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_open->setEnabled(row >= 0); });
    connect(m_open, &QPushButton::clicked, this, [this] { openRow(m_table->currentRow()); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    resize(1060, 640);
    fill();
}

void ReviewWindow::setRun(const closingscreen::Results &results,
                          const answerreview::Answers &answers)
{
    m_results = results;
    m_answers = answers;
    fill();
    // Start on the first wrong answer, where there is one.
    const auto wrong = std::find(m_results.begin(), m_results.end(), false);
    m_table->setCurrentCell(wrong != m_results.end() ? int(wrong - m_results.begin()) : 0, Verdict);
}

void ReviewWindow::setScript(transliteration::Script script)
{
    if (script == m_script)
        return;
    m_script = script;
    const int current = m_table->currentRow();
    fill();
    m_table->setCurrentCell(current, Verdict);
}

QString ReviewWindow::inScript(QStringView latin) const
{
    return transliteration::inScript(latin, m_script);
}

void ReviewWindow::fill()
{
    const QString title = inScript(u"Pregled odgovora");
    setWindowTitle(title);
    m_table->setAccessibleName(title);
    m_rows = answerreview::rows(m_results, m_answers, m_script);
    const auto rightCount = std::count_if(m_rows.begin(), m_rows.end(),
                                          [](const answerreview::Row &r) { return r.right; });
    m_summary->setText(inScript(u"Tačnih odgovora: %1 od %2. Netačni odgovori su označeni; "
                                u"Enter ili dvostruki klik na red otvara gradivo za to pitanje.")
                           .arg(rightCount)
                           .arg(m_rows.size()));
    m_table->setHorizontalHeaderLabels({inScript(u"Ocena"), inScript(u"Pitanje"),
                                        inScript(u"Tvoj odgovor"), inScript(u"Tačan odgovor"),
                                        inScript(u"Objašnjenje"), inScript(u"Gradivo")});
    if (m_corner)
        m_corner->setAccessibleName(inScript(u"Broj pitanja"));
    m_open->setText(inScript(u"&Otvori gradivo"));
    m_close->setText(inScript(u"&Zatvori"));

    m_table->setRowCount(int(m_rows.size()));
    QFont link = m_table->font();
    link.setUnderline(true);
    QFont bold = m_table->font();
    bold.setBold(true);
    const QString openTopic = inScript(u"Otvori gradivo: ");
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const answerreview::Row &row = m_rows[std::size_t(r)];
        const QString said = inScript(row.right ? u"Tačno" : u"Netačno");
        auto *verdict =
            new QTableWidgetItem((row.right ? QStringLiteral("✓ ") : QStringLiteral("✗ ")) + said);
        verdict->setData(Qt::AccessibleTextRole, said);
        verdict->setFont(bold);
        verdict->setForeground(row.right ? RightText : WrongText);
        auto *answer =
            new QTableWidgetItem(row.answer.isEmpty() ? inScript(u"(bez odgovora)") : row.answer);
        if (row.answer.isEmpty()) {
            QFont italic = m_table->font();
            italic.setItalic(true);
            answer->setFont(italic);
        }
        auto *topic = new QTableWidgetItem(row.topic);
        topic->setFont(link);
        topic->setForeground(palette().color(QPalette::Link));
        topic->setToolTip(openTopic + row.topic);
        topic->setData(Qt::AccessibleDescriptionRole, openTopic + row.topic);
        const QList<QTableWidgetItem *> items{verdict,
                                              new QTableWidgetItem(row.question),
                                              answer,
                                              new QTableWidgetItem(row.rightAnswer),
                                              new QTableWidgetItem(row.explanation),
                                              topic};
        for (int c = 0; c < ColumnCount; ++c) {
            QTableWidgetItem *item = items[c];
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (!row.right)
                item->setBackground(WrongGround);
            m_table->setItem(r, c, item);
        }
        auto *number = new QTableWidgetItem(QString::number(row.number));
        number->setData(Qt::AccessibleTextRole, inScript(u"Pitanje %1").arg(row.number));
        m_table->setVerticalHeaderItem(r, number);
    }
    m_table->resizeRowsToContents();
    fitRows();
    m_open->setEnabled(m_table->currentRow() >= 0);
}

void ReviewWindow::fitRows()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_fitPending = false;
        m_table->resizeRowsToContents();
    });
}

void ReviewWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitRows();
}

void ReviewWindow::openRow(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || m_rows[std::size_t(row)].topicFile.isEmpty())
        return;
    emit topicRequested(m_rows[std::size_t(row)].topicFile);
}

bool ReviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a row opens its topic; the dialog never sees it, so it presses no button too.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            openRow(m_table->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

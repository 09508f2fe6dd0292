// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progresswindow.h"

#include "common/errors.h"
#include "common/placement.h"
#include "common/plural.h"
#include "practice/practicedata.h"
#include "practice/progresscharts.h"
#include "practice/progressfigures.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace practice;

namespace {

constexpr int CaptionRole = Qt::UserRole;
// The "Jul 1990" test grades nine screens, a point each.
constexpr int TestBestScore = 9;

enum Column
{
    CaptionColumn,
    BarColumn,
    KnownColumn,
};

QLabel *heading(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

ProgressWindow::ProgressWindow(PracticeData &data, QWidget *parent)
    : QWidget(parent, Qt::Window), m_data(data)
{
    setObjectName(u"ProgressWindow"_s);
    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(u"summaryLabel"_s);
    summaryLabel->setWordWrap(true);
    summaryLabel->setFocusPolicy(Qt::TabFocus);
    QFont big = summaryLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.15);
    summaryLabel->setFont(big);

    m_topicsHeading = heading(this);
    legendLabel = new QLabel(this);
    legendLabel->setObjectName(u"legendLabel"_s);
    legendLabel->setTextFormat(Qt::RichText);
    legendLabel->setFocusPolicy(Qt::TabFocus);

    topicList = new QTreeWidget(this);
    topicList->setObjectName(u"topicList"_s);
    topicList->setColumnCount(3);
    topicList->setUniformRowHeights(true);
    topicList->setAllColumnsShowFocus(true);
    topicList->setSelectionMode(QAbstractItemView::SingleSelection);
    topicList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    topicList->setItemDelegateForColumn(BarColumn, new charts::MasteryDelegate(topicList));
    topicList->header()->setStretchLastSection(false);
    topicList->header()->setSectionResizeMode(CaptionColumn, QHeaderView::Stretch);
    topicList->header()->setSectionResizeMode(BarColumn, QHeaderView::Fixed);
    topicList->header()->setSectionResizeMode(KnownColumn, QHeaderView::ResizeToContents);
    topicList->setColumnWidth(BarColumn, 260);

    m_daysHeading = heading(this);
    dayChart = new charts::DayChart(this);
    m_testHeading = heading(this);
    scoreChart = new charts::ScoreChart(this);

    exportButton = new QPushButton(this);
    exportButton->setObjectName(u"exportButton"_s);
    exportButton->setAutoDefault(true);
    importButton = new QPushButton(this);
    importButton->setObjectName(u"importButton"_s);
    importButton->setAutoDefault(true);
    closeButton = new QPushButton(this);
    closeButton->setObjectName(u"closeButton"_s);
    closeButton->setAutoDefault(true);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(u"statusLabel"_s);
    statusLabel->setWordWrap(true);
    statusLabel->setTextFormat(Qt::PlainText);
    statusLabel->setFocusPolicy(Qt::TabFocus);
    errors::connectHandler(exportButton, &QPushButton::clicked, this,
                           &ProgressWindow::exportProgress);
    errors::connectHandler(importButton, &QPushButton::clicked, this,
                           &ProgressWindow::importProgress);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(importButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summaryLabel);
    auto *topicsRow = new QHBoxLayout;
    topicsRow->addWidget(m_topicsHeading);
    topicsRow->addStretch();
    topicsRow->addWidget(legendLabel);
    layout->addLayout(topicsRow);
    layout->addWidget(topicList, 3);
    layout->addWidget(m_daysHeading);
    layout->addWidget(dayChart, 1);
    layout->addWidget(m_testHeading);
    layout->addWidget(scoreChart, 1);
    layout->addWidget(statusLabel);
    layout->addLayout(buttons);
    resize(760, 720);
    retitle();
}

ProgressWindow::~ProgressWindow() = default;

QString ProgressWindow::inScript(const QString &latin) const
{
    return transliteration::inScript(latin, m_script);
}

void ProgressWindow::retitle()
{
    setWindowTitle(inScript(u"Napredak"_s));
    m_topicsHeading->setText(inScript(u"Po oblastima"_s));
    m_daysHeading->setText(inScript(u"Ponavljanja u poslednjih 30 dana"_s));
    m_testHeading->setText(inScript(u"Test „Jul 1990“"_s));
    topicList->setHeaderLabels(
        {inScript(u"Oblast"_s), inScript(u"Napredak"_s), inScript(u"Naučeno"_s)});
    topicList->setAccessibleName(inScript(u"Napredak po oblastima"_s));
    QStringList legend;
    const QStringList names{u"naučeno"_s, u"u učenju"_s, u"novo"_s, u"nije viđeno"_s};
    for (int i = 0; i < 4; ++i)
        legend << u"<span style=\"color:%1\">■</span> %2"_s.arg(charts::masteryColour(i).name(),
                                                                inScript(names[i]).toHtmlEscaped());
    legendLabel->setText(legend.join(u"&nbsp;&nbsp; "_s));
    legendLabel->setAccessibleName(inScript(u"Boje: naučeno, u učenju, novo, nije viđeno"_s));
    summaryLabel->setAccessibleName(inScript(u"Ukratko"_s));
    exportButton->setText(inScript(u"&Izvezi napredak..."_s));
    exportButton->setAccessibleName(inScript(u"Izvezi napredak"_s));
    importButton->setText(inScript(u"&Uvezi napredak..."_s));
    importButton->setAccessibleName(inScript(u"Uvezi napredak"_s));
    closeButton->setText(inScript(u"&Zatvori"_s));
    closeButton->setAccessibleName(inScript(u"Zatvori napredak"_s));
    statusLabel->setAccessibleName(inScript(u"Obaveštenje"_s));
    statusLabel->setText(inScript(m_status));
}

void ProgressWindow::setScript(transliteration::Script script)
{
    if (script == m_script)
        return;
    m_script = script;
    retitle();
    if (isVisible())
        errors::guard([this] { refresh(); });
}

void ProgressWindow::setStatus(const QString &latin)
{
    m_status = latin;
    statusLabel->setText(inScript(latin));
    statusLabel->setVisible(!latin.isEmpty());
}

void ProgressWindow::present()
{
    errors::guard([this] { refresh(); });
    show();
    raise();
    activateWindow();
    topicList->setFocus(Qt::OtherFocusReason);
}

void ProgressWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
}

void ProgressWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProgressWindow::refresh()
{
    const Topics &topics = m_data.topics();
    ProgressStore *store = m_data.store(this);
    const QHash<QString, fsrs::Card> &cards = m_data.cards(this);
    const qint64 today = m_data.today();
    if (m_status.isEmpty() || m_status == m_data.notice())
        setStatus(m_data.notice());
    exportButton->setEnabled(store != nullptr);
    importButton->setEnabled(store && !store->readOnly());

    // Reviews of the last 30 days, this week's among them.
    QList<qint64> moments;
    if (store)
        moments = store->reviewTimes(studyDayStart(today - Days + 1).toMSecsSinceEpoch(),
                                     studyDayStart(today + 1).toMSecsSinceEpoch());
    const QList<int> perDay = reviewsPerDay(moments, today - Days + 1, Days);
    const int week = std::min<qint64>(today - weekStart(today) + 1, Days);
    int thisWeek = 0;
    for (int i = Days - week; i < Days; ++i)
        thisWeek += perDay[i];
    dayChart->setDays(perDay, QDate::fromJulianDay(today - Days + 1), m_script);

    const Mastery overall = masteryOf(m_data.bank().questionIds(), cards);
    summaryLabel->setText(inScript(
        u"Danas: %1 · ove nedelje: %2 · naučeno %3 od %4"_s
            .arg(plural::counted(perDay.back(), "ponavljanje", "ponavljanja", "ponavljanja"))
            .arg(thisWeek)
            .arg(overall.known)
            .arg(plural::counted(overall.total(), "pitanja", "pitanja", "pitanja"))));

    topicList->clear();
    const std::function<void(QTreeWidgetItem *, int)> add = [&](QTreeWidgetItem *parent,
                                                                int index) {
        const TopicNode &n = topics.node(index);
        if (n.questions.isEmpty())
            return;
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(topicList);
        const Mastery m = masteryOf(n.questions, cards);
        item->setText(CaptionColumn, inScript(n.caption));
        item->setData(CaptionColumn, CaptionRole, n.caption);
        item->setData(BarColumn, charts::MasteryDelegate::MasteryRole,
                      QVariantList{m.known, m.learning, m.fresh, m.unseen});
        const QString parts =
            inScript(u"naučeno %1, u učenju %2, novo %3, nije viđeno %4"_s.arg(m.known)
                         .arg(m.learning)
                         .arg(m.fresh)
                         .arg(m.unseen));
        item->setData(BarColumn, Qt::AccessibleTextRole, parts);
        item->setToolTip(BarColumn, parts);
        item->setText(KnownColumn, u"%1 / %2"_s.arg(m.known).arg(m.total()));
        item->setTextAlignment(KnownColumn, Qt::AlignRight | Qt::AlignVCenter);
        for (int child : n.children)
            add(item, child);
    };
    for (int root : topics.roots())
        add(nullptr, root);
    for (int i = 0; i < topicList->topLevelItemCount(); ++i)
        topicList->topLevelItem(i)->setExpanded(true);
    if (topicList->topLevelItemCount() > 0)
        topicList->setCurrentItem(topicList->topLevelItem(0));

    scoreChart->setResults(store ? store->testResults() : QList<TestResult>(), TestBestScore,
                           m_script);
}

QString ProgressWindow::chooseFile(FilePurpose purpose, const QString &suggested)
{
    if (m_chooser)
        return m_chooser(this, purpose, suggested);
    const QString filter = inScript(u"Napredak (*.txt);;Sve datoteke (*)"_s);
    if (purpose == FilePurpose::Export)
        return QFileDialog::getSaveFileName(this, inScript(u"Izvezi napredak"_s), suggested,
                                            filter);
    return QFileDialog::getOpenFileName(this, inScript(u"Uvezi napredak"_s), suggested, filter);
}

void ProgressWindow::exportProgress()
{
    ProgressStore *store = m_data.store(this);
    if (!store)
        return;
    const QString suggested = QDir::home().filePath(
        u"Varelok-napredak-%1.txt"_s.arg(m_data.now().date().toString(Qt::ISODate)));
    const QString file = chooseFile(FilePurpose::Export, suggested);
    if (file.isEmpty())
        return;
    store->exportTo(file);
    setStatus(u"Napredak je izvezen u „%1“."_s.arg(QFileInfo(file).fileName()));
}

void ProgressWindow::importProgress()
{
    ProgressStore *store = m_data.store(this);
    if (!store || store->readOnly())
        return;
    const QString file = chooseFile(FilePurpose::Import, QDir::homePath());
    if (file.isEmpty())
        return;
    const ImportSummary summary = store->importFrom(file);
    const QString name = QFileInfo(file).fileName();
    if (summary.reviews == 0 && summary.tests == 0)
        setStatus(u"Iz „%1“ nema ništa novo: sve je već ovde."_s.arg(name));
    else
        setStatus(
            u"Uvezeno iz „%1“: %2 i %3."_s.arg(name)
                .arg(plural::counted(summary.reviews, "nova ocena", "nove ocene", "novih ocena"))
                .arg(plural::counted(summary.tests, "rezultat testa", "rezultata testa",
                                     "rezultata testa")));
    refresh();
}

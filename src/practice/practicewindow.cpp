// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window: its pages, the choice of scope and the end of a sitting.
#include "practice/practicewindow.h"

#include "common/errors.h"
#include "common/placement.h"
#include "common/plural.h"
#include "practice/practicedata.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace practice;

namespace {

constexpr int ScopeDataRole = Qt::UserRole;
constexpr int CaptionRole = Qt::UserRole + 1; // the Latin caption, for a change of script

enum Column
{
    CaptionColumn,
    FreshColumn,
    LearningColumn,
    DueColumn,
};

QString number(int n)
{
    return n > 0 ? QString::number(n) : u"–"_s;
}

} // namespace

PracticeWindow::PracticeWindow(PracticeData &data, QWidget *parent)
    : QWidget(parent, Qt::Window), m_data(data)
{
    setObjectName(u"PracticeWindow"_s);
    undoAction = new QAction(this);
    undoAction->setObjectName(u"undoGrade"_s);
    undoAction->setShortcut(QKeySequence::Undo);
    undoAction->setShortcutContext(Qt::WindowShortcut);
    undoAction->setEnabled(false);
    addAction(undoAction);
    connect(undoAction, &QAction::triggered, this,
            [this] { errors::guard([this] { takeBackGrade(); }); });

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(u"practicePages"_s);
    buildScopePage();
    buildQuestionPage();
    buildDonePage();
    m_pages->addWidget(m_scopePage);
    m_pages->addWidget(m_questionPage);
    m_pages->addWidget(m_donePage);

    noticeLabel = new QLabel(this);
    noticeLabel->setObjectName(u"noticeLabel"_s);
    noticeLabel->setWordWrap(true);
    noticeLabel->setTextFormat(Qt::PlainText);
    noticeLabel->setVisible(false);
    noticeLabel->setFocusPolicy(Qt::TabFocus);
    QPalette warn = noticeLabel->palette();
    warn.setColor(QPalette::WindowText, QColor(0x9a, 0x4b, 0x00));
    noticeLabel->setPalette(warn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(noticeLabel);
    resize(680, 520);
    retitle();
}

PracticeWindow::~PracticeWindow() = default;

QString PracticeWindow::inScript(const QString &latin) const
{
    return transliteration::inScript(latin, m_script);
}

void PracticeWindow::buildScopePage()
{
    m_scopePage = new QWidget(this);
    m_scopePage->setObjectName(u"scopePage"_s);
    m_scopeHeading = new QLabel(m_scopePage);
    QFont heading = m_scopeHeading->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    heading.setBold(true);
    m_scopeHeading->setFont(heading);

    scopeList = new QTreeWidget(m_scopePage);
    scopeList->setObjectName(u"scopeList"_s);
    scopeList->setColumnCount(4);
    scopeList->setUniformRowHeights(true);
    scopeList->setAllColumnsShowFocus(true);
    scopeList->setSelectionMode(QAbstractItemView::SingleSelection);
    scopeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    scopeList->header()->setStretchLastSection(false);
    scopeList->header()->setSectionResizeMode(CaptionColumn, QHeaderView::Stretch);
    for (int c : {FreshColumn, LearningColumn, DueColumn})
        scopeList->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    scopeList->installEventFilter(this);
    connect(scopeList, &QTreeWidget::itemActivated, this,
            [this] { errors::guard([this] { startSelected(); }); });
    connect(scopeList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        startButton->setEnabled(item && !item->isDisabled());
    });

    m_newPerDayPrompt = new QLabel(m_scopePage);
    newPerDayBox = new QSpinBox(m_scopePage);
    newPerDayBox->setObjectName(u"newPerDayBox"_s);
    newPerDayBox->setRange(0, 500);
    newPerDayBox->setValue(20);
    m_newPerDayPrompt->setBuddy(newPerDayBox);
    newTodayLabel = new QLabel(m_scopePage);
    newTodayLabel->setObjectName(u"newTodayLabel"_s);
    connect(newPerDayBox, &QSpinBox::valueChanged, this, [this](int value) {
        errors::guard([&] {
            if (value != m_data.newPerDay(this))
                m_data.setNewPerDay(this, value);
            updateNewToday();
        });
    });

    startButton = new QPushButton(m_scopePage);
    startButton->setObjectName(u"startButton"_s);
    startButton->setDefault(true);
    closeButton = new QPushButton(m_scopePage);
    closeButton->setObjectName(u"closeButton"_s);
    errors::connectHandler(startButton, &QPushButton::clicked, this,
                           &PracticeWindow::startSelected);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *settings = new QHBoxLayout;
    settings->addWidget(m_newPerDayPrompt);
    settings->addWidget(newPerDayBox);
    settings->addWidget(newTodayLabel, 1);
    settings->addWidget(startButton);
    settings->addWidget(closeButton);
    auto *layout = new QVBoxLayout(m_scopePage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scopeHeading);
    layout->addWidget(scopeList, 1);
    layout->addLayout(settings);
    setTabOrder(scopeList, newPerDayBox);
    setTabOrder(newPerDayBox, startButton);
    setTabOrder(startButton, closeButton);
}

void PracticeWindow::buildDonePage()
{
    m_donePage = new QWidget(this);
    m_donePage->setObjectName(u"donePage"_s);
    summaryLabel = new QLabel(m_donePage);
    summaryLabel->setObjectName(u"summaryLabel"_s);
    summaryLabel->setWordWrap(true);
    summaryLabel->setTextFormat(Qt::PlainText);
    summaryLabel->setAlignment(Qt::AlignCenter);
    summaryLabel->setFocusPolicy(Qt::TabFocus);
    QFont big = summaryLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    summaryLabel->setFont(big);
    backButton = new QPushButton(m_donePage);
    backButton->setObjectName(u"backButton"_s);
    backButton->setAutoDefault(true);
    errors::connectHandler(backButton, &QPushButton::clicked, this, &PracticeWindow::showScopes);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(backButton);
    row->addStretch();
    auto *layout = new QVBoxLayout(m_donePage);
    layout->addStretch();
    layout->addWidget(summaryLabel);
    layout->addSpacing(16);
    layout->addLayout(row);
    layout->addStretch();
}

// Every text of the window in the current script; the question page redraws its own.
void PracticeWindow::retitle()
{
    setWindowTitle(inScript(u"Vežbanje"_s));
    m_scopeHeading->setText(inScript(u"Šta vežbaš?"_s));
    scopeList->setHeaderLabels({inScript(u"Oblast"_s), inScript(u"Novo"_s), inScript(u"U učenju"_s),
                                inScript(u"Za ponavljanje"_s)});
    scopeList->setAccessibleName(inScript(u"Oblasti za vežbanje"_s));
    scopeList->setAccessibleDescription(
        inScript(u"Za svaku oblast: broj novih pitanja, pitanja u učenju i pitanja za "
                 u"ponavljanje danas. Enter počinje vežbanje."_s));
    m_newPerDayPrompt->setText(inScript(u"&Novih pitanja dnevno:"_s));
    newPerDayBox->setAccessibleName(inScript(u"Novih pitanja dnevno"_s));
    startButton->setText(inScript(u"&Počni"_s));
    startButton->setAccessibleName(inScript(u"Počni vežbanje"_s));
    closeButton->setText(inScript(u"&Zatvori"_s));
    closeButton->setAccessibleName(inScript(u"Zatvori vežbanje"_s));
    backButton->setText(inScript(u"&Nazad na izbor oblasti"_s));
    backButton->setAccessibleName(inScript(u"Nazad na izbor oblasti"_s));
    undoAction->setText(inScript(u"Vrati poslednju ocenu"_s));
    noticeLabel->setAccessibleName(inScript(u"Obaveštenje"_s));
    summaryLabel->setAccessibleName(inScript(u"Kraj vežbanja"_s));
    newTodayLabel->setAccessibleName(inScript(u"Novih pitanja danas"_s));
    for (QTreeWidgetItemIterator it(scopeList); *it; ++it)
        (*it)->setText(CaptionColumn, inScript((*it)->data(CaptionColumn, CaptionRole).toString()));
    nameQuestionControls();
}

void PracticeWindow::setScript(transliteration::Script script)
{
    if (script == m_script)
        return;
    m_script = script;
    retitle();
    noticeLabel->setText(inScript(noticeLabel->property("latin").toString()));
    updateNewToday();
    if (m_stage == Stage::Asking || m_stage == Stage::Answered) {
        showQuestionTexts();
        if (m_stage == Stage::Answered)
            showResultTexts();
    } else if (m_stage == Stage::Done) {
        showDone();
    }
}

void PracticeWindow::setCurrentTopic(const QString &fileName)
{
    m_currentTopic = fileName;
    if (m_stage == Stage::Choosing && isVisible())
        errors::guard([this] { fillScopes(); });
}

void PracticeWindow::present()
{
    if (m_stage == Stage::Choosing || m_stage == Stage::Done)
        showScopes();
    show();
    raise();
    activateWindow();
}

void PracticeWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
}

void PracticeWindow::showScopes()
{
    m_stage = Stage::Choosing;
    m_question = nullptr;
    undoAction->setEnabled(false);
    m_pages->setCurrentWidget(m_scopePage);
    fillScopes();
    scopeList->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::fillScopes()
{
    const Topics &topics = m_data.topics();
    const Bank &bank = m_data.bank();
    const QHash<QString, fsrs::Card> &cards = m_data.cards(this);
    const qint64 today = m_data.today();

    QString notice = m_data.notice();
    if (bank.questionCount() == 0)
        notice = (notice.isEmpty() ? QString() : notice + u' ') +
                 u"Nema pitanja za vežbanje: fascikla „vezbe“ pored tekstova je prazna."_s;
    noticeLabel->setProperty("latin", notice);
    noticeLabel->setText(inScript(notice));
    noticeLabel->setVisible(!notice.isEmpty());

    const QSignalBlocker block(newPerDayBox);
    newPerDayBox->setValue(m_data.newPerDay(this));
    newPerDayBox->setEnabled(true);
    updateNewToday();

    const int previous = scopeList->currentItem()
                             ? scopeList->currentItem()->data(CaptionColumn, ScopeDataRole).toInt()
                             : TopicShownScope;
    scopeList->clear();
    // Each text counted once; a branch adds up its texts.
    QHash<QString, Counts> byFile;
    Counts all;
    for (const BankFile &f : bank.files()) {
        QStringList ids;
        ids.reserve(f.questions.size());
        for (const Question &q : f.questions)
            ids << q.id;
        const Counts c = countsFor(ids, cards, today);
        byFile.insert(f.name + u".nuv"_s, c);
        all += c;
    }
    const auto countsOf = [&byFile](const QStringList &files) {
        Counts sum;
        for (const QString &file : files)
            sum += byFile.value(file);
        return sum;
    };
    const auto addRow = [&](QTreeWidgetItem *item, const QString &caption, int role,
                            const Counts &c, bool withNew) {
        item->setData(CaptionColumn, CaptionRole, caption);
        item->setData(CaptionColumn, ScopeDataRole, role);
        item->setText(CaptionColumn, inScript(caption));
        item->setText(FreshColumn, withNew ? number(c.fresh) : u"–"_s);
        item->setText(LearningColumn, number(c.learning));
        item->setText(DueColumn, number(c.due));
        for (int col : {FreshColumn, LearningColumn, DueColumn})
            item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        return c;
    };

    const int leaf = topics.leafFor(m_currentTopic);
    const QStringList shownIds = leaf >= 0 ? topics.node(leaf).questions : QStringList();
    auto *shown = new QTreeWidgetItem(scopeList);
    addRow(shown,
           shownIds.isEmpty() ? u"Tema u glavnom prozoru nema pitanja za vežbanje"_s
                              : u"Tema u glavnom prozoru: "_s + topics.node(leaf).caption,
           TopicShownScope, countsOf({m_currentTopic}), true);
    shown->setDisabled(shownIds.isEmpty());

    auto *due = new QTreeWidgetItem(scopeList);
    const Counts dueCounts = addRow(due, u"Sve za ponavljanje danas"_s, DueTodayScope, all, false);
    due->setDisabled(dueCounts.learning + dueCounts.due == 0);

    const std::function<void(QTreeWidgetItem *, int)> addNode = [&](QTreeWidgetItem *parent,
                                                                    int index) {
        const TopicNode &n = topics.node(index);
        if (n.questions.isEmpty())
            return;
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(scopeList);
        addRow(item, n.caption, index, countsOf(n.files), true);
        for (int child : n.children)
            addNode(item, child);
    };
    for (int root : topics.roots())
        addNode(nullptr, root);
    for (int i = 2; i < scopeList->topLevelItemCount(); ++i)
        scopeList->topLevelItem(i)->setExpanded(true);

    // The row chosen before, else the topic shown, else the first that has something.
    QTreeWidgetItem *current = nullptr;
    for (QTreeWidgetItemIterator it(scopeList); *it && !current; ++it)
        if ((*it)->data(CaptionColumn, ScopeDataRole).toInt() == previous && !(*it)->isDisabled())
            current = *it;
    for (QTreeWidgetItemIterator it(scopeList); *it && !current; ++it)
        if (!(*it)->isDisabled())
            current = *it;
    scopeList->setCurrentItem(current);
    startButton->setEnabled(current != nullptr);
}

void PracticeWindow::updateNewToday()
{
    const int left = std::max(0, m_data.newPerDay(this) - m_data.introducedToday(this));
    newTodayLabel->setText(
        inScript(u"danas još "_s + plural::counted(left, "novo", "nova", "novih")));
}

void PracticeWindow::startSelected()
{
    QTreeWidgetItem *item = scopeList->currentItem();
    if (!item || item->isDisabled())
        return;
    const Topics &topics = m_data.topics();
    const int role = item->data(CaptionColumn, ScopeDataRole).toInt();
    QStringList ids;
    int newAllowed = std::max(0, m_data.newPerDay(this) - m_data.introducedToday(this));
    if (role == DueTodayScope) {
        ids = m_data.bank().questionIds();
        newAllowed = 0;
        m_sittingCaption = u"Ponavljanje"_s;
    } else if (role == TopicShownScope) {
        const int leaf = topics.leafFor(m_currentTopic);
        if (leaf < 0)
            return;
        ids = topics.node(leaf).questions;
        m_sittingCaption = topics.node(leaf).caption;
    } else {
        ids = topics.node(role).questions;
        m_sittingCaption = topics.node(role).caption;
    }
    m_session = Session(ids, m_data.cards(this), m_data.today(), newAllowed);
    m_rightCount = 0;
    if (m_session.finished()) {
        showDone();
        return;
    }
    m_pages->setCurrentWidget(m_questionPage);
    askCurrent();
}

void PracticeWindow::endSitting()
{
    showDone();
}

void PracticeWindow::showDone()
{
    m_stage = Stage::Done;
    m_question = nullptr;
    undoAction->setEnabled(m_session.canUndo());
    m_pages->setCurrentWidget(m_donePage);

    const qint64 tomorrow = m_data.today() + 1;
    int waiting = 0;
    for (const fsrs::Card &c : m_data.cards(this))
        waiting += c.seen && c.dueDay <= tomorrow;
    QString text;
    if (m_session.answered() == 0)
        text = u"Ovde za danas nema ništa za vežbanje."_s;
    else
        text = u"Gotovo! Odgovoreno: %1, tačno %2."_s
                   .arg(plural::counted(m_session.answered(), "pitanje", "pitanja", "pitanja"))
                   .arg(m_rightCount);
    text += u"\n\n"_s +
            (waiting == 0 ? u"Sutra nema pitanja za ponavljanje."_s
                          : u"Sutra za ponavljanje: "_s +
                                plural::counted(waiting, "pitanje", "pitanja", "pitanja") + u'.');
    summaryLabel->setText(inScript(text));
    backButton->setFocus(Qt::OtherFocusReason);
}

bool PracticeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scopeList && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            errors::guard([this] { startSelected(); });
            return true;
        }
    }
    if (watched == answerField && event->type() == QEvent::ShortcutOverride) {
        // Ctrl+Z undoes typing while there is typing to undo, and then the last grade.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) && !answerField->isUndoAvailable()) {
            event->ignore();
            return true;
        }
    }
    for (QComboBox *box : matchBoxes) {
        if (watched == box && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                errors::guard([this] { checkMatching(); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

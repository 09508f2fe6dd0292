// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/searchwindow.h"

#include "common/interfacelanguage.h"
#include "common/placement.h"
#include "common/plural.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int FileRole = Qt::UserRole;
// The hits in the context, as (start, length) points.
constexpr int HitsRole = Qt::UserRole + 1;

// The context in the chosen script, with its hits moved along: each stretch between hit
// boundaries is converted on its own, so the marks still cover exactly the hits.
void convertContext(QString &context, QList<searchfold::Range> &hits,
                    transliteration::Script script, transliteration::Lexicon *lexicon)
{
    if (script == transliteration::Script::Latin)
        return;
    QString out;
    QList<searchfold::Range> moved;
    qsizetype at = 0;
    for (const searchfold::Range &h : hits) {
        out += transliteration::toCyrillic(QStringView(context).sliced(at, h.start - at), lexicon);
        const QString hit =
            transliteration::toCyrillic(QStringView(context).sliced(h.start, h.length), lexicon);
        moved.append({out.size(), hit.size()});
        out += hit;
        at = h.start + h.length;
    }
    out += transliteration::toCyrillic(QStringView(context).sliced(at), lexicon);
    context = out;
    hits = moved;
}

// The context of the first hit, with the hits in it in bold.
class ContextDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                         .adjusted(margin, 0, -margin, 0);

        painter->save();
        painter->setClipRect(area);
        const bool selected = opt.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            opt.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        painter->setPen(
            opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        QFont bold = opt.font;
        bold.setBold(true);
        const auto draw = [&](qsizetype from, qsizetype to, const QFont &font) {
            if (to <= from || area.width() <= 0)
                return;
            const QString part = text.mid(from, to - from);
            painter->setFont(font);
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, part);
            area.setLeft(area.left() + QFontMetrics(font).horizontalAdvance(part));
        };
        qsizetype done = 0;
        for (const QVariant &v : index.data(HitsRole).toList()) {
            const QPoint hit = v.toPoint();
            const qsizetype start = std::clamp<qsizetype>(hit.x(), done, text.size());
            const qsizetype end = std::clamp<qsizetype>(hit.x() + hit.y(), start, text.size());
            draw(done, start, opt.font);
            draw(start, end, bold);
            done = end;
        }
        draw(done, text.size(), opt.font);
        painter->restore();
    }
};

} // namespace

SearchWindow::SearchWindow(QWidget *mainWindow, std::vector<SearchTopic> topics)
    : QDialog(mainWindow), m_mainWindow(mainWindow), m_index(std::move(topics))
{
    setObjectName(QStringLiteral("SearchWindow"));
    ui::windowTitle(this, QStringLiteral("Pretraga"));
    setModal(false);
    setSizeGripEnabled(true);

    auto *prompt = new QLabel(this);
    ui::caption(prompt, QStringLiteral("&Traži:"));
    queryField = new QLineEdit(this);
    queryField->setObjectName(QStringLiteral("queryField"));
    queryField->setClearButtonEnabled(true);
    ui::follow(queryField, [this] {
        queryField->setAccessibleName(ui::text(QStringLiteral("Traženi tekst")));
        queryField->setAccessibleDescription(ui::text(
            QStringLiteral("Reči iz gradiva, latinicom ili ćirilicom, sa kvačicama ili bez njih")));
        queryField->setPlaceholderText(
            ui::text(QStringLiteral("reči iz gradiva, latinicom ili ćirilicom")));
        // Qt's clear button has a picture and no text: give it a name to say.
        for (QToolButton *button : queryField->findChildren<QToolButton *>())
            button->setAccessibleName(ui::text(QStringLiteral("Obriši traženi tekst")));
    });
    prompt->setBuddy(queryField);

    resultList = new QTreeWidget(this);
    resultList->setObjectName(QStringLiteral("resultList"));
    resultList->setColumnCount(3);
    ui::follow(resultList, [this] {
        resultList->setAccessibleName(ui::text(QStringLiteral("Teme koje sadrže tražene reči")));
        resultList->setHeaderLabels({ui::text(QStringLiteral("Tema")),
                                     ui::text(QStringLiteral("Pogodaka")),
                                     ui::text(QStringLiteral("Odlomak"))});
    });
    resultList->setRootIsDecorated(false);
    resultList->setUniformRowHeights(true);
    resultList->setAlternatingRowColors(true);
    resultList->setAllColumnsShowFocus(true);
    // A long path keeps its first menu and its topic in view.
    resultList->setTextElideMode(Qt::ElideMiddle);
    resultList->setSelectionMode(QAbstractItemView::SingleSelection);
    resultList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultList->setItemDelegateForColumn(ContextColumn, new ContextDelegate(resultList));
    resultList->header()->setStretchLastSection(true);
    resultList->setColumnWidth(TopicColumn, 300);
    resultList->setColumnWidth(HitsColumn, 70);

    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    ui::accessibleName(statusLine, QStringLiteral("Stanje pretrage"));
    statusLine->setTextFormat(Qt::PlainText);
    statusLine->setWordWrap(true);

    showButton = new QPushButton(this);
    showButton->setObjectName(QStringLiteral("showButton"));
    ui::caption(showButton, QStringLiteral("&Prikaži"));
    ui::accessibleName(showButton, QStringLiteral("Prikaži temu"));
    showButton->setDefault(true);
    showButton->setEnabled(false);
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    ui::caption(closeButton, QStringLiteral("&Zatvori"));
    ui::accessibleName(closeButton, QStringLiteral("Zatvori pretragu"));

    auto *queryRow = new QHBoxLayout;
    queryRow->addWidget(prompt);
    queryRow->addWidget(queryField, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(statusLine, 1);
    buttonRow->addWidget(showButton);
    buttonRow->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(queryRow);
    layout->addWidget(resultList, 1);
    layout->addLayout(buttonRow);
    resize(720, 380);

    connect(queryField, &QLineEdit::textChanged, this, &SearchWindow::runQuery);
    // Enter anywhere in the window presses the default button "Prikaži".
    connect(showButton, &QPushButton::clicked, this, &SearchWindow::showSelected);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(resultList, &QTreeWidget::itemDoubleClicked, this, &SearchWindow::showSelected);
    connect(resultList, &QTreeWidget::itemSelectionChanged, this,
            [this] { showButton->setEnabled(!resultList->selectedItems().isEmpty()); });
    queryField->installEventFilter(this);
    if (m_mainWindow)
        m_mainWindow->installEventFilter(this);

    setTabOrder(queryField, resultList);
    setTabOrder(resultList, showButton);
    setTabOrder(showButton, closeButton);
    runQuery();
}

QString SearchWindow::query() const
{
    return queryField->text();
}

void SearchWindow::present()
{
    if (!m_placed) {
        m_placed = true;
        const QRect fitted = fitOnScreens(m_remembered, availableScreenAreas());
        if (!fitted.isEmpty())
            setFrame(fitted);
        else
            placeBesideMainWindow();
    }
    show();
    keepOnScreen();
    raise();
    activateWindow();
    queryField->setFocus(Qt::ShortcutFocusReason);
    queryField->selectAll();
}

void SearchWindow::placeAnew()
{
    m_placed = false;
    m_remembered = QRect();
    if (isVisible()) {
        m_placed = true;
        placeBesideMainWindow();
        keepOnScreen();
    }
}

void SearchWindow::keepOnScreen()
{
    // Once shown, the frame the window manager gave it is known: none of it may lie off the
    // screen, whatever the guess of its size was.
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect frame = frameGeometry();
    const QRect fitted = fitOnScreens(frame, {screen->availableGeometry()});
    if (!fitted.isEmpty() && fitted != frame)
        setFrame(fitted);
}

void SearchWindow::setFrame(const QRect &frame)
{
    resize(frame.size() - (frameGeometry().size() - size()));
    move(frame.topLeft());
}

void SearchWindow::showSelected()
{
    const QList<QTreeWidgetItem *> selected = resultList->selectedItems();
    if (selected.isEmpty())
        return;
    emit topicChosen(selected.first()->data(TopicColumn, FileRole).toString(), query());
}

void SearchWindow::setScript(transliteration::Script script)
{
    if (script == m_script)
        return;
    m_script = script;
    // The contexts, the topics' paths and the status line, all in the new script.
    runQuery();
}

void SearchWindow::setLexicon(transliteration::Lexicon *lexicon)
{
    if (lexicon == m_lexicon)
        return;
    m_lexicon = lexicon;
    if (m_script == transliteration::Script::Cyrillic && !query().isEmpty())
        runQuery();
}

void SearchWindow::runQuery()
{
    const QList<SearchResult> results = m_index.search(query());
    resultList->clear();
    QList<QTreeWidgetItem *> items;
    int hits = 0;
    for (const SearchResult &r : results) {
        auto *item = new QTreeWidgetItem;
        item->setText(TopicColumn, ui::text(r.paths.value(0), m_script));
        item->setData(TopicColumn, FileRole, r.file);
        if (r.paths.size() > 1)
            item->setToolTip(TopicColumn, ui::text(r.paths.join(u'\n'), m_script));
        item->setText(HitsColumn, QString::number(r.hits));
        item->setTextAlignment(HitsColumn, Qt::AlignRight | Qt::AlignVCenter);
        QString context = r.context;
        QList<searchfold::Range> contextHits = r.contextHits;
        convertContext(context, contextHits, m_script, m_lexicon);
        item->setText(ContextColumn, context);
        item->setToolTip(ContextColumn, context);
        QVariantList marks;
        for (const searchfold::Range &h : contextHits)
            marks << QPoint(int(h.start), int(h.length));
        item->setData(ContextColumn, HitsRole, marks);
        items << item;
        hits += r.hits;
    }
    resultList->addTopLevelItems(items);
    if (!items.isEmpty())
        resultList->setCurrentItem(items.first());
    showButton->setEnabled(!items.isEmpty());
    statusLine->setText(statusText(results.size(), hits));
}

QString SearchWindow::statusText(qsizetype topics, int hits) const
{
    QString text;
    if (searchfold::queryWords(query()).isEmpty())
        text = ui::text(QStringLiteral("Upišite reči koje tražite."));
    else if (topics == 0)
        text = ui::text(QStringLiteral("Nijedna tema ne sadrži sve tražene reči."));
    else
        text =
            ui::text(plural::counted(topics, "tema", "teme", "tema") + QStringLiteral(", ") +
                     plural::counted(hits, "pogodak", "pogotka", "pogodaka") + QStringLiteral("."));
    const QStringList &missing = m_index.unreadable();
    if (!missing.isEmpty()) {
        // Named here once, instead of an error box for every file on every search.
        const qsizetype shown = std::min<qsizetype>(missing.size(), 4);
        QString names = missing.first(shown).join(QStringLiteral(", "));
        if (missing.size() > shown)
            names += ui::text(QStringLiteral(" i još %1")).arg(missing.size() - shown);
        text += ui::text(QStringLiteral(" Nije pročitano: ")) + names + QStringLiteral(".");
        statusLine->setToolTip(missing.join(u'\n'));
    }
    return text;
}

void SearchWindow::placeBesideMainWindow()
{
    if (!m_mainWindow)
        return;
    const QScreen *screen = m_mainWindow->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect main = m_mainWindow->frameGeometry();
    // This window has no frame before it is first shown: take the main window's.
    const QSize frame = main.size() - m_mainWindow->size();
    const QSize wanted = size() + frame;
    const QSize least = QSize(400, 200) + frame;
    constexpr int Gap = 8;

    // Beside the main window, so the study text stays in view: in the free stretch of the
    // screen (right, below, left or above it) that holds the largest window, up to its size.
    const QRect free[] = {
        QRect(QPoint(main.right() + Gap, area.top()), area.bottomRight()),
        QRect(QPoint(area.left(), main.bottom() + Gap), area.bottomRight()),
        QRect(area.topLeft(), QPoint(main.left() - Gap, area.bottom())),
        QRect(area.topLeft(), QPoint(area.right(), main.top() - Gap)),
    };
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < 4; ++i) {
        const QSize fits = wanted.boundedTo(free[i].size());
        const qint64 fitsArea = qint64(fits.width()) * fits.height();
        if (fits.width() >= least.width() && fits.height() >= least.height() &&
            fitsArea > bestArea) {
            best = i;
            bestArea = fitsArea;
        }
    }
    if (best >= 0) {
        const QRect &room = free[best];
        QRect place(QPoint(0, 0), wanted.boundedTo(room.size()));
        // Lined up with the main window's top (beside it) or left edge (below or above).
        if (best % 2 == 0)
            place.moveTopLeft(
                {best == 0 ? room.left() : room.right() - place.width() + 1,
                 std::clamp(main.top(), room.top(), room.bottom() - place.height() + 1)});
        else
            place.moveTopLeft(
                {std::clamp(main.left(), room.left(), room.right() - place.width() + 1),
                 best == 1 ? room.top() : room.bottom() - place.height() + 1});
        resize(place.size() - frame);
        move(place.topLeft());
        return;
    }
    // No room beside it: over the main window, within the screen.
    QRect place(QPoint(0, 0), wanted.boundedTo(area.size()));
    place.moveCenter(main.center());
    place.moveLeft(std::clamp(place.left(), area.left(), area.right() - place.width() + 1));
    place.moveTop(std::clamp(place.top(), area.top(), area.bottom() - place.height() + 1));
    resize(place.size() - frame);
    move(place.topLeft());
}

bool SearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == queryField && event->type() == QEvent::KeyPress) {
        // The arrows walk the results without leaving the query.
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QApplication::sendEvent(resultList, key);
            return true;
        default:
            break;
        }
    } else if (watched == m_mainWindow) {
        // The window goes away with the main window (the test, minimising) and comes back
        // with it.
        if (event->type() == QEvent::Hide && isVisible()) {
            m_hiddenWithMainWindow = true;
            hide();
        } else if (event->type() == QEvent::Show && m_hiddenWithMainWindow) {
            m_hiddenWithMainWindow = false;
            show();
        }
    }
    return QDialog::eventFilter(watched, event);
}

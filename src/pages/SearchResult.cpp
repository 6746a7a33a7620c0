/*
 * Searches for files by name in a worker thread and counts the hits in a window. The window starts
 * the search as it is made; the thread reports each path and then the end by signals, which are
 * handled in the window's thread. Both share m_abort, which the window sets to stop the search.
 * The one button asks about stopping while the thread runs and shows a message afterwards.
 */
#include "pages/SearchResult.h"
#include "app/KestrovaFileEraser.h"
#include "app/SelectionWalk.h"
#include "pages/SearchThread.h"
#include "ui/FramelessWindow.h"
#include "ui/MassageBoxDlg.h"
#include "ui/Theme.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

void SearchThread::run()
{
    const PathRuleFacts facts = selectionwalk::factsFor(6);
    for (const QString &path : selectionwalk::findByName(facts, m_root, m_nameFilters, nullptr, &m_abort)) {
        if (m_abort)
            break;
        emit SearchingString(path);
        // Paces the reports: 200 paths take at least ten seconds.
        msleep(50);
    }
    // Emitted after an abort too, so the button's text changes in both cases.
    emit SearchingComplete();
}

SearchResult::SearchResult(QString root, QString pattern, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchResult"));
    resize(960, 590);
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(tr("Find Results"), this);
    header->setObjectName(QStringLiteral("HeaderWidget_label"));
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(5);
    m_tree->setHeaderLabels({tr("No"), tr("Name"), tr(" Folder"), tr(" File"), tr(" Size")});
    m_tree->setEnabled(false);
    m_confirm = new QPushButton(tr("Stop"), this);
    m_confirm->setObjectName(QStringLiteral("Confirm_Erase_Btn"));
    layout->addWidget(header);
    layout->addWidget(m_tree);
    layout->addWidget(m_confirm);
    connect(m_confirm, &QPushButton::clicked, this, &SearchResult::on_Confirm_Erase_Btn_clicked);

    m_thread = new SearchThread(this);
    m_thread->m_root = root;
    // The added ";" makes the list end with an empty entry: "*.txt;*.log" gives "*.txt", "*.log"
    // and "".
    m_thread->m_nameFilters = (pattern + u';').split(u';');
    ui::placeOnPrimaryScreen(this, 52);
    connect(m_thread, &SearchThread::SearchingString, this, &SearchResult::SearchFile);
    connect(m_thread, &SearchThread::SearchingComplete, this, &SearchResult::SearchComplete);
    // Comes last: run() reads the root and filters, and signals sent before the connections would
    // be lost.
    m_thread->start();
}

SearchResult::~SearchResult()
{
    // The thread is a child of the window and must have ended before it is deleted; wait() blocks
    // until then.
    m_thread->m_abort = true;
    m_thread->disconnect(this);
    m_thread->wait();
}

QString SearchResult::FormatSize(int64_t bytes)
{
    const float b = float(bytes);
    // Largest unit first, as the first that fits is taken: 1536 gives "1.50 KB", 1023 gives
    // "1023.00 B".
    const std::pair<float, const char *> units[] = {
        {1099511627776.0f, " TB"}, {1073741824.0f, " GB"}, {1048576.0f, " MB"}, {1024.0f, " KB"}};
    for (const auto &[size, unit] : units)
        if (b >= size)
            return QString::number(b / size, 'f', 2) + QLatin1String(unit);
    return QString::number(b, 'f', 2) + QStringLiteral(" B");
}

int SearchResult::AppendEraseItem(const ErasureItem &item)
{
    KestrovaFileEraser *s = KestrovaFileEraser::getInstance();
    ErasureItem *copy = s->AddErasureItem(item.m_category, item.m_hKey, item.m_path, item.m_size, item.m_kind,
                                          item.m_origin);
    // AddErasureItem takes neither of these two, so they are set on the new entry.
    copy->m_algorithm = item.m_algorithm;
    copy->m_verification = item.m_verification;
    return 1;
}

void SearchResult::SearchFile(QString) { ++m_found; }

void SearchResult::SearchComplete()
{
    m_confirm->setText(tr("Erase"));
}

void SearchResult::ProcessAbort()
{
    MassageBoxDlg box(tr("Stop Process"),
                      tr("<span style='color:%1; font-weight:bold;'>Stop Erasure</span><br>Do you want to stop the current process?")
                          .arg(theme::headlineColour()),
                      2, 6);
    if (box.exec() == MassageBoxDlg::ResultYes)
        m_thread->m_abort = true;
}

void SearchResult::on_Confirm_Erase_Btn_clicked()
{
    if (m_thread->isRunning()) {
        ProcessAbort();
        return;
    }
    // The result tree holds no rows, so there is never a selection to queue.
    MassageBoxDlg box(tr("Erase"), tr("Select an item to erase."), 0, 0);
    box.exec();
}

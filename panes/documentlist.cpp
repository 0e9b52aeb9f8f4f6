// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "panes/documentlist.h"

#include "session/config.h"
#include "session/tallixdoc.h"
#include "panes/panehost.h"
#include "resources/icons.h"
#include "resources/strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QThreadPool>

#include <algorithm>

namespace tallix {

namespace {

// Custom data roles start at Qt::UserRole. rebuild also uses UserRole + 10 for the active entry, +
// 11 for a collapsed header and + 12 for an open entry.
enum Role { KindRole = Qt::UserRole, PathRole, DateRole, SectionRole };
enum Kind { Header = 0, Entry = 1 };

// The list's rows: headers on the button face, entries with their name above their date.
class DocumentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A header is one line plus 8 pixels tall; an entry is two lines plus 6, or plus 14 when it is
    // the active document. With 16-pixel lines that gives 24, 38 and 46. The width of 100 is
    // nominal.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int line = option.fontMetrics.height();
        if (index.data(KindRole).toInt() == Header) {
            return {100, line + 8};
        }
        const bool tall = index.data(Qt::UserRole + 10).toBool();
        return {100, tall ? 2 * line + 14 : 2 * line + 6};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        p->save();
        const QRect r = option.rect;
        const QPalette &pal = option.palette;
        // A collapsed header is filled with the Mid colour instead of the Button colour, and its
        // caption takes one of two marker characters according to that state.
        if (index.data(KindRole).toInt() == Header) {
            const bool collapsed = index.data(Qt::UserRole + 11).toBool();
            p->fillRect(r, collapsed ? pal.color(QPalette::Mid) : pal.color(QPalette::Button));
            QFont bold = option.font;
            bold.setBold(true);
            p->setFont(bold);
            p->setPen(pal.color(QPalette::ButtonText));
            p->drawText(r.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        (collapsed ? QStringLiteral("\u25B8 ") : QStringLiteral("\u25BE ")) +
                            index.data(Qt::DisplayRole).toString());
            p->restore();
            return;
        }
        const bool open = index.data(Qt::UserRole + 12).toBool();
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
        QColor text = pal.color(QPalette::Text);
        // Open entries are drawn on the highlight colour; other entries under the mouse get a
        // slightly darkened alternate base. Hover needs the mouse tracking enabled in the
        // constructor.
        if (open) {
            p->fillRect(r, pal.color(QPalette::Highlight));
            text = pal.color(QPalette::HighlightedText);
        } else if (hovered) {
            p->fillRect(r, pal.color(QPalette::AlternateBase).darker(104));
        }
        const int line = option.fontMetrics.height();
        // The 24-pixel icon is centred vertically, 6 pixels from the left, and the text starts 36
        // pixels in.
        tallixIcon(IconId::CalculatorDocument).paint(p, QRect(r.left() + 6, r.top() + (r.height() - 24) / 2, 24, 24));
        const QRect textArea = r.adjusted(36, 3, -6, -3);
        p->setPen(text);
        QFont name = option.font;
        name.setBold(true);
        p->setFont(name);
        // The bold name fills the first line and is elided in the middle to fit. The date goes one
        // pixel below it, at alpha 170 of 255.
        p->drawText(
            QRect(textArea.left(), textArea.top(), textArea.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(name).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, textArea.width()));
        p->setFont(option.font);
        QColor dim = text;
        dim.setAlpha(170);
        p->setPen(dim);
        p->drawText(QRect(textArea.left(), textArea.top() + line + 1, textArea.width(), line),
                    Qt::AlignLeft | Qt::AlignVCenter, index.data(DateRole).toString());
        p->restore();
    }
};

// Scans run on worker threads; their results come back to the list through this object, which
// lives as long as the program, so a list closed in the meantime is simply not there any more.
class ScanMailbox : public QObject
{
public:
    // The object is created on first use and parented to the application, so it outlives every
    // list. rescan calls this on the list's thread before any worker starts, and queued calls to
    // the mailbox run there.
    static ScanMailbox &instance()
    {
        static auto *mailbox = new ScanMailbox(QCoreApplication::instance());
        return *mailbox;
    }

private:
    using QObject::QObject;
};

} // namespace

CDocumentListBox::CDocumentListBox(PaneHost *host, QWidget *parent)
    : QListWidget(parent), m_host(host), m_events(new FolderEvents(this)), m_rescanSoon(new QTimer(this))
{
    // The single-shot timer waits 150 ms, and start() restarts it, so a burst of folder events
    // ends in one scan 150 ms after the last event.
    m_rescanSoon->setSingleShot(true);
    m_rescanSoon->setInterval(150);
    connect(m_rescanSoon, &QTimer::timeout, this, &CDocumentListBox::rescan);
    connect(m_events, &FolderEvents::eventsRead, this, &CDocumentListBox::onFolderEvents);
    setObjectName(QStringLiteral("documentList"));
    setItemDelegate(new DocumentDelegate(this));
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    // The entries show open and active states through their own data flags, so item selection is
    // switched off. Rows of unequal height need per-pixel scrolling and non-uniform sizes.
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(false);
    m_folder = config().documentsFolderPath();
    // rebuild shows the headers straight away; the local entries follow when the background scan
    // delivers.
    rebuild();
    rescan();
}

QVector<DocumentListEntry> CDocumentListBox::externalDocuments() const
{
    QVector<DocumentListEntry> entries;
    if (!m_host) {
        return entries;
    }
    const QLocale locale;
    const QString local = QDir(m_folder).absolutePath();
    for (const CTallixDoc *doc : m_host->openDocuments()) {
        // Scratchpads, tutorials and documents without a path are never listed.
        if (doc->isScratchpad() || doc->isTutorial() || doc->pathName().isEmpty()) {
            continue;
        }
        // A document whose file is gone stays listed under the name it has: it is still open.
        const QFileInfo info(doc->pathName());
        // Only a file directly in the documents folder counts as local (case-insensitive
        // comparison); a file in a subfolder of it is listed as external.
        if (info.absolutePath().compare(local, Qt::CaseInsensitive) == 0) {
            continue;
        }
        // A file that no longer exists keeps an empty date.
        const QDate read = info.exists() ? info.lastRead().date() : QDate();
        entries.append({info.absolutePath(), info.fileName(),
                        read.isValid() ? locale.toString(read, QLocale::ShortFormat) : QString()});
    }
    return entries;
}

QStringList CDocumentListBox::openPaths() const
{
    QStringList open;
    if (m_host) {
        for (const CTallixDoc *doc : m_host->openDocuments()) {
            // The paths are lower-cased so that rebuild's comparisons ignore case.
            open.append(QFileInfo(doc->pathName()).absoluteFilePath().toLower());
        }
    }
    return open;
}

void CDocumentListBox::openDocumentsChanged()
{
    QVector<DocumentListEntry> external = externalDocuments();
    QStringList open = openPaths();
    // The list is rebuilt only when the external entries or the open paths differ from what it
    // last showed; rebuild records m_open.
    if (external == m_external && open == m_open) {
        return;
    }
    m_external = std::move(external);
    rebuild();
}

void CDocumentListBox::watchFolder(const QString &folder)
{
    // A watch that was dropped after its folder vanished (m_watch is -1) is added again even for
    // the same folder.
    if (folder == m_watchedFolder && m_watch >= 0) {
        return;
    }
    if (m_watch >= 0) {
        m_events->removeWatch(m_watch);
    }
    m_watchedFolder = folder;
    m_watch = folder.isEmpty() ? -1 : m_events->addFolder(folder);
}

void CDocumentListBox::onFolderEvents(const QList<RawFolderEvent> &events)
{
    bool concerned = false;
    for (const RawFolderEvent &event : events) {
        // -1: the kernel lost events, anything may have changed.
        if (event.watch == -1 || (m_watch >= 0 && event.watch == m_watch)) {
            concerned = true;
            if (event.watch == m_watch && event.name.isEmpty()) {
                // The folder itself went away (or was renamed): it is watched again once it is back.
                m_watch = -1;
            }
        }
    }
    if (concerned) {
        m_rescanSoon->start();
    }
}

void CDocumentListBox::rescan()
{
    // The folder is read from the settings again, since it may have changed, and the watch follows
    // it.
    m_rescanSoon->stop();
    m_folder = config().documentsFolderPath();
    watchFolder(m_folder);
    m_external = externalDocuments();
    // Each scan takes a new generation number, and only the latest one is applied. If two rescans
    // get 5 and 6, the result of 5 arrives, finds 6 and is dropped. m_scanning stays true until
    // the latest result arrives.
    const int generation = ++m_generation;
    m_scanning = true;
    const QString folder = m_folder;
    QPointer<CDocumentListBox> self(this);
    ScanMailbox *mailbox = &ScanMailbox::instance();
    // The worker touches only its copied folder string. Its result is queued to the mailbox and
    // applied there, and only if the QPointer shows the list still exists.
    QThreadPool::globalInstance()->start([folder, generation, self, mailbox] {
        QVector<DocumentListEntry> entries = scanFolder(folder);
        QMetaObject::invokeMethod(
            mailbox,
            [folder, generation, self, entries = std::move(entries)]() mutable {
                if (self && self->m_generation == generation) {
                    self->takeScan(folder, std::move(entries));
                }
            },
            Qt::QueuedConnection);
    });
}

void CDocumentListBox::takeScan(const QString &folder, QVector<DocumentListEntry> entries)
{
    m_scanning = false;
    m_folder = folder;
    // External entries are recomputed because open documents may have changed during the scan.
    m_external = externalDocuments();
    if (entries != m_local || count() == 0) {
        m_local = std::move(entries);
    }
    rebuild();
    // The signal comes after rebuild, so listeners see the new rows.
    emit refreshed();
}

void CDocumentListBox::rebuild()
{
    // clear() resets scrolling, so the position is saved and restored. Updates stay off while the
    // rows are refilled.
    const int scroll = verticalScrollBar()->value();
    setUpdatesEnabled(false);
    clear();
    const QStringList open = openPaths();
    m_open = open;
    const QString active = m_active ? QFileInfo(m_active->pathName()).absoluteFilePath().toLower() : QString();
    auto addSection = [&](int section, unsigned title, const QVector<DocumentListEntry> &entries) {
        auto *header = new QListWidgetItem(resourceString(title), this);
        header->setData(KindRole, Header);
        header->setData(SectionRole, section);
        header->setData(Qt::UserRole + 11, m_collapsed[section]);
        // A collapsed section keeps only its header.
        if (m_collapsed[section]) {
            return;
        }
        for (const DocumentListEntry &e : entries) {
            auto *item = new QListWidgetItem(e.fileName, this);
            const QString path = e.path();
            item->setData(KindRole, Entry);
            item->setData(PathRole, path);
            item->setData(DateRole, e.dateText);
            item->setData(Qt::UserRole + 10, path.toLower() == active);
            item->setData(Qt::UserRole + 12, open.contains(path.toLower()));
            item->setToolTip(QDir::toNativeSeparators(path));
        }
    };
    addSection(0, 40001, m_local);
    addSection(1, 40002, m_external);
    setUpdatesEnabled(true);
    verticalScrollBar()->setValue(scroll);
}

void CDocumentListBox::setActiveDocument(CTallixDoc *document)
{
    // m_active is a QPointer, so a document that has been destroyed leaves no row marked.
    m_active = document;
    m_external = externalDocuments();
    rebuild();
}

void CDocumentListBox::setCollapsed(int section, bool collapsed)
{
    if (section < 0 || section > 1) {
        return;
    }
    // Collapsing rebuilds from the cached entries. Expanding rescans, so the section's rows
    // reappear only when the background scan delivers.
    m_collapsed[section] = collapsed;
    if (collapsed) {
        rebuild();
    } else {
        rescan();
    }
}

// The action happens on press: a header toggles its section, and an entry is handed to the host by
// path. Other buttons and empty space get the default handling.
void CDocumentListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidgetItem *item = itemAt(event->position().toPoint());
    if (!item || event->button() != Qt::LeftButton) {
        QListWidget::mousePressEvent(event);
        return;
    }
    if (item->data(KindRole).toInt() == Header) {
        const int section = item->data(SectionRole).toInt();
        setCollapsed(section, !m_collapsed[section]);
        return;
    }
    if (m_host) {
        m_host->openDocumentFile(item->data(PathRole).toString());
    }
}

} // namespace tallix

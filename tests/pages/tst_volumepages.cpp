// The Erase Unused Space and Erase Volume pages and their cards: size texts read back, the used
// share, the grid, one tick at a time, a rebuild that clears it, cards of drives that cannot be
// erased shown disabled with the reason, and Erase Now's collection on each page with the exact
// byte counts of the volume, the confirmation and the second question of Erase Volume.
#include "FakeMachine.h"
#include "LoopMount.h"

#include "app/DriveList.h"
#include "app/ErasureList.h"
#include "app/KestrovaFileEraser.h"
#include "app/StoredSettings.h"
#include "app/Navigation.h"
#include "app/VolumeFacts.h"
#include "pages/DiskCardWidget.h"
#include "pages/EraseUnusedSpace.h"
#include "pages/EraseVolume.h"
#include "pages/KestrovaMain.h"
#include "pages/VolumeCards.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "ui/ErasureSummary.h"
#include "ui/MassageBoxDlg.h"
#include "ui_ErasureSummary.h"
#include "ui_KestrovaMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTextDocumentFragment>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QSignalSpy>
#include <QTest>

#include <tuple>

namespace {

constexpr qint64 kGiB = qint64(1) << 30;
constexpr qint64 kImageBytes = 8 * 1024 * 1024;

// Answers the modal windows of Erase Now while it lives: the confirmation with `confirm`
// (true: Proceed), each message box with the button of the next result of `boxResults`
// (its first button when none is left); keeps what they said.
class ModalAnswers {
public:
    ModalAnswers(bool confirm, QList<int> boxResults = {}) : m_confirm(confirm), m_results(std::move(boxResults))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    int confirmations = 0;
    QStringList boxTitles, boxTexts;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->property("answered").toBool())
            return;
        modal->setProperty("answered", true);
        if (auto *c = qobject_cast<ErasureSummary *>(modal)) {
            ++confirmations;
            QPushButton *b = m_confirm ? c->form()->next_btn : c->form()->pushButton_Cancel_2;
            QTimer::singleShot(0, b, &QPushButton::click);
        } else if (auto *box = qobject_cast<MassageBoxDlg *>(modal)) {
            boxTitles << box->title();
            boxTexts << box->text();
            const int result = m_results.isEmpty() ? box->buttons().first()->property("result").toInt() : m_results.takeFirst();
            for (QPushButton *b : box->buttons())
                if (b->property("result").toInt() == result)
                    QTimer::singleShot(0, b, &QPushButton::click);
        }
    }
    bool m_confirm;
    QList<int> m_results;
    QTimer m_timer;
};

// Translates the cards' size line in every context, as a catalogue would.
class SizeLineTranslator : public QTranslator {
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QLatin1String(source) == QLatin1String("%1 Free of %2") ? QStringLiteral("%1 frei von %2") : QString();
    }
    bool isEmpty() const override { return false; }
};

QString plain(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

// The size line, its number-unit pairs kept together by non-breaking spaces read as blanks.
QString sizeLine(DiskCardWidget *card)
{
    return plain(card->findChild<QLabel *>("label_size")->text()).replace(QChar(0x00A0), u' ');
}

int ticked(const QList<DiskCardWidget *> &cards)
{
    int n = 0;
    for (DiskCardWidget *c : cards)
        n += c->isChecked();
    return n;
}

DriveRecord record(const QString &root, const QString &total, const QString &free)
{
    DriveRecord d;
    d.m_root = root;
    d.m_label = QStringLiteral("Disk (%1)").arg(root.left(2));
    d.m_totalSizeText = total;
    d.m_freeSizeText = free;
    d.m_fileSystem = QStringLiteral("NTFS");
    return d;
}

} // namespace

class TestVolumePages : public QObject {
    Q_OBJECT
    FakeMachine m_machine;
    KestrovaFileEraser *m_service = nullptr;
    QPointer<KestrovaMain> m_window;

    DiskCardWidget *cardOf(const QList<DiskCardWidget *> &cards, QChar letter)
    {
        for (qsizetype i = 0; i < cards.size() && i < m_service->driveList().m_drives.size(); ++i)
            if (m_service->driveList().m_drives.at(i).m_root.at(0) == letter)
                return cards.at(i);
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // D: and E: hold data and have images for raw access; G: has no raw access.
        FakeMachine::Drive d{'D', "NTFS", "Data"};
        d.quota = 10 * kGiB;
        m_machine.addDrive(d);
        FakeMachine::Drive e{'E', "NTFS", "Backup"};
        e.quota = 4 * kGiB;
        m_machine.addDrive(e);
        m_machine.addDrive('G', "NTFS", "Plain");
        m_machine.setElevated(true);
        m_machine.install();
        m_machine.makeDir(m_machine.programDir() + "\\KVLOGFILE");
        for (QChar letter : {u'D', u'E'}) {
            const QString image = m_machine.dir() + "/" + letter + ".img";
            QFile f(image);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(kImageBytes));
            f.close();
            m_machine.setDriveRaw(letter, image);
        }
        m_machine.writeFile("D:\\data.bin", QByteArray(3 * 1024 * 1024, 'd'));
        m_machine.writeFile("E:\\data.bin", QByteArray(3 * 1024 * 1024, 'e'));
        m_service = KestrovaFileEraser::getInstance();
        m_service->RefreshDriveList();
    }
    void init()
    {
        m_service->storedSettings().m_theme = 0;
        m_service->storedSettings().m_languageIndex = 0;
        m_service->RefreshDriveList();
        // A listed drive that cannot be reached now.
        DriveRecord gone = record(QStringLiteral("N:\\"), "1.00 TB", "0.50 TB");
        m_service->driveList().m_drives.append(gone);
    }
    void cleanup()
    {
        delete m_window;
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sizeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("TB") << "1 TB" << (qint64(1) << 40);
        QTest::newRow("lower case") << "1 tb" << (qint64(1) << 40);
        QTest::newRow("blanks around") << "  1 TB  " << (qint64(1) << 40);
        QTest::newRow("two decimals") << "2.00 TB" << (qint64(1) << 41);
        QTest::newRow("MB") << "512.00 MB" << (qint64(1) << 29);
        QTest::newRow("GB truncated") << "465.76 GB" << qint64(465.76 * 1024 * 1024 * 1024);
        QTest::newRow("KB") << "1.5 KB" << qint64(1536);
        QTest::newRow("whole number") << "123" << qint64(123);
        QTest::newRow("bytes with a unit") << "1024.00 Bytes" << qint64(0);
        QTest::newRow("one letter unit") << "12 B" << qint64(0);
        QTest::newRow("no digits") << "GB" << qint64(0);
        QTest::newRow("words") << "unknown" << qint64(0);
        QTest::newRow("decimal comma") << "1,5 GB" << qint64(0);
    }
    void sizeTexts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, bytes);
        QCOMPARE(EraseUnusedSpace::ParseSizeString(text), bytes);
        QCOMPARE(EraseVolume::ParseSizeString(text), bytes);
    }

    void usedShare_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("free");
        QTest::addColumn<int>("percent");
        QTest::newRow("74.5 truncated") << "100.00 GB" << "25.50 GB" << 74;
        QTest::newRow("under one percent") << "931.51 GB" << "931.50 GB" << 0;
        QTest::newRow("no total") << "unknown" << "1.00 GB" << 0;
        QTest::newRow("full") << "1.00 TB" << "garbage" << 100;
    }
    void usedShare()
    {
        QFETCH(QString, total);
        QFETCH(QString, free);
        QFETCH(int, percent);
        QCOMPARE(volumecards::percentUsed(volumecards::parseSizeString(total), volumecards::parseSizeString(free)),
                 percent);
    }

    // Seven drives: rows 0, 0, 0, 1, 1, 1, 2 and columns 0, 1, 2, 0, 1, 2, 0, in list order.
    void gridPlaces()
    {
        QList<DriveRecord> drives;
        for (char c = 'P'; c < 'P' + 7; ++c)
            drives << record(QStringLiteral("%1:\\").arg(QChar::fromLatin1(c)), "100.00 GB", "25.50 GB");
        m_service->driveList().m_drives = drives;
        EraseUnusedSpace page;
        page.LoadVolumeCards();
        QCOMPARE(page.m_cards.size(), 7);
        const QList<QPoint> cells = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}};
        auto *grid = qobject_cast<QGridLayout *>(page.m_cards.first()->parentWidget()->layout());
        QVERIFY(grid);
        for (int i = 0; i < 7; ++i) {
            int row = -1, column = -1, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(page.m_cards.at(i)), &row, &column, &rs, &cs);
            QCOMPARE(QPoint(column, row), cells.at(i));
            QVERIFY(page.m_cards.at(i)->findChild<QLabel *>("label_title")->text().contains(drives.at(i).m_label));
            QCOMPARE(page.m_cards.at(i)->findChild<QProgressBar *>()->value(), 74);
        }
    }

    // One tick at a time, a click on the ticked box leaves none, a rebuild or a theme change
    // clears the tick; a disabled card takes none.
    void singleSelection()
    {
        EraseUnusedSpace page;
        page.resize(738, 520);
        page.show();
        page.ApplyTheme();
        DiskCardWidget *d = cardOf(page.m_cards, 'D'), *e = cardOf(page.m_cards, 'E'), *n = cardOf(page.m_cards, 'N');
        QVERIFY(d && e && n);
        QTest::mouseClick(d->m_checkBox, Qt::LeftButton);
        QVERIFY(d->isChecked());
        QSignalSpy checked(e, &DiskCardWidget::cardChecked);
        QTest::mouseClick(e->m_checkBox, Qt::LeftButton);
        QCOMPARE(checked.count(), 1);
        QVERIFY(e->isChecked() && !d->isChecked());
        QTest::mouseClick(e->m_checkBox, Qt::LeftButton);
        QCOMPARE(ticked(page.m_cards), 0);
        QCOMPARE(checked.count(), 1);   // unticking says nothing
        n->setChecked(true);
        QCOMPARE(ticked(page.m_cards), 0);

        cardOf(page.m_cards, 'D')->setChecked(true);
        page.LoadVolumeCards();
        QCOMPARE(ticked(page.m_cards), 0);
        cardOf(page.m_cards, 'D')->setChecked(true);
        m_service->storedSettings().m_theme = 1;
        page.ApplyTheme();
        QCOMPARE(ticked(page.m_cards), 0);
    }

    // Which cards are offered on which page, and why the others are not.
    void unavailableCards_data()
    {
        QTest::addColumn<bool>("wholeVolume");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("tokenProgram");   // the installation's Google Drive sign-in program
        // Free space is filled through the file system: no raw access is needed, also on C:.
        QTest::newRow("free space without raw access") << false << QChar('G') << "" << false;
        QTest::newRow("free space of C:") << false << QChar('C') << "" << false;
        QTest::newRow("free space of E:") << false << QChar('E') << "" << false;
        QTest::newRow("free space, not ready") << false << QChar('N') << "This drive is not ready." << false;
        QTest::newRow("volume C:") << true << QChar('C') << "The system volume cannot be erased as a whole." << false;
        QTest::newRow("volume without raw access") << true << QChar('G') << "No raw access to this volume." << false;
        QTest::newRow("volume with raw access") << true << QChar('E') << "" << false;
        QTest::newRow("volume, not ready") << true << QChar('N') << "This drive is not ready." << false;
        // Cloud accounts by their entry's kind: OneDrive through its folder; Dropbox free space,
        // a whole Dropbox account only with the installation's app key; Google Drive both ways
        // with the installation's sign-in program.
        const QString cloud = QStringLiteral("Cloud drives cannot be erased here.");
        QTest::newRow("free space of a OneDrive account") << false << QChar('O') << "" << false;
        QTest::newRow("whole OneDrive account") << true << QChar('O') << "" << false;
        QTest::newRow("OneDrive account, its folder gone") << true << QChar('W') << "This drive is not ready." << false;
        QTest::newRow("free space of a Dropbox account") << false << QChar('X') << "" << false;
        QTest::newRow("whole Dropbox account, no app key") << true << QChar('X') << cloud << false;
        const QString noTokenProgram = QStringLiteral("The Google Drive sign-in program is not installed.");
        QTest::newRow("free space of a Google Drive account") << false << QChar('Q') << "" << true;
        QTest::newRow("whole Google Drive account") << true << QChar('Q') << "" << true;
        QTest::newRow("free space of a Google Drive account, no sign-in program") << false << QChar('Q') << noTokenProgram << false;
        QTest::newRow("whole Google Drive account, no sign-in program") << true << QChar('Q') << noTokenProgram << false;
    }
    void unavailableCards()
    {
        QFETCH(bool, wholeVolume);
        QFETCH(QChar, letter);
        QFETCH(QString, reason);
        QFETCH(bool, tokenProgram);
        const QString program = m_machine.programDir() + "\\generate_token_json.exe";
        if (tokenProgram)
            m_machine.writeFile(program, "MZ");
        const auto removal = qScopeGuard([&] { platform::fs::deleteFile(program); });
        m_machine.makeDir("C:\\Users\\alice\\Cloud");
        for (const auto &[root, kind, folder] :
             {std::tuple{"O:\\", CloudDrive::OneDrive, "C:\\Users\\alice\\Cloud"},
              std::tuple{"W:\\", CloudDrive::OneDrive, "C:\\Users\\alice\\Gone"},
              std::tuple{"X:\\", CloudDrive::Dropbox, "C:\\Users\\alice\\Cloud"},
              std::tuple{"Q:\\", CloudDrive::GoogleDrive, ""}}) {
            DriveRecord entry = record(QString::fromLatin1(root), "5 GB", "4.00 GB");
            entry.m_cloud = kind;
            entry.m_cloudFolder = QString::fromLatin1(folder);
            entry.m_cloudAccount = QStringLiteral("ann@example.test");
            m_service->driveList().m_drives.append(entry);
        }
        EraseUnusedSpace freeSpace;
        EraseVolume volume;
        const QList<DiskCardWidget *> &cards = wholeVolume ? volume.m_cards : freeSpace.m_cards;
        wholeVolume ? volume.LoadVolumeCards() : freeSpace.LoadVolumeCards();
        DiskCardWidget *card = cardOf(cards, letter);
        QVERIFY(card);
        QCOMPARE(card->unavailableReason(), reason);
        QCOMPARE(card->isEnabled(), reason.isEmpty());
        QCOMPARE(card->m_checkBox->isHidden(), !reason.isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(card->findChild<QLabel *>("label_reason")->text(), reason);
    }

    // The free-space card tells how much its erasure cannot reach (a user's writes stop short of
    // the reserve for root), unless the raw overwrite of an ext2/3/4 volume of its own covers it.
    void unreachableNote_data()
    {
        QTest::addColumn<QString>("fileSystem");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<bool>("system");
        QTest::addColumn<qint64>("reserved");
        QTest::addColumn<QString>("note");
        QTest::newRow("ext4 without raw access") << "ext4" << false << false << qint64(16 << 20) << "16.00 MB reserved: not reachable";
        QTest::newRow("ext4 of its own, raw") << "ext4" << true << false << qint64(16 << 20) << "";
        QTest::newRow("system volume, raw") << "ext4" << true << true << qint64(16 << 20) << "16.00 MB reserved: not reachable";
        QTest::newRow("XFS, raw") << "XFS" << true << false << qint64(3 << 20) << "3.00 MB reserved: not reachable";
        QTest::newRow("nothing reserved") << "ext4" << false << false << qint64(0) << "";
    }
    void unreachableNote()
    {
        QFETCH(QString, fileSystem);
        QFETCH(bool, raw);
        QFETCH(bool, system);
        QFETCH(qint64, reserved);
        QFETCH(QString, note);
        DriveRecord d = record(QStringLiteral("E:\\"), "1.00 GB", "0.50 GB");
        d.m_fileSystem = fileSystem;
        VolumeFacts facts;
        facts.ready = facts.fileSystemOpens = true;
        facts.rawAccess = raw;
        facts.systemVolume = system;
        facts.reservedBytes = reserved;
        QCOMPARE(volumecards::unreachableNote(d, facts), note);
        DiskCardWidget card("E", "size", 0, QIcon());
        card.setNote(note);
        QCOMPARE(card.isAvailable(), true);
        QCOMPARE(card.findChild<QLabel *>("label_reason")->isHidden(), note.isEmpty());
    }

    // Every reason and note a card shows takes no more lines than the card leaves it, in every
    // language (the card keeps its size; a long translation ran past its bottom).
    void cardTextsWhole_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"EN", "JA", "FR", "DE", "ES", "IT", "DU"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void cardTextsWhole()
    {
        QFETCH(QString, code);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(KVF_CATALOGUE_DIR "/%1/LANG_%1.qm").arg(code)));
        QCoreApplication::installTranslator(&catalogue);
        const auto removal = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
        const char *const reasons[] = {
            "Cloud drives cannot be erased here.", "The Google Drive sign-in program is not installed.",
            "This drive is locked.", "This drive is not ready.",
            "The system volume cannot be erased as a whole.", "No raw access to this volume.",
            "This drive is no longer connected.",
        };
        QPixmap picture(46, 46);
        picture.fill(Qt::gray);
        const QString size = QStringLiteral("16.66 GB Free of 251.97 GB");   // the size line on two lines
        QStringList cut;
        for (int i = 0; i <= int(std::size(reasons)); ++i) {
            DiskCardWidget card(QStringLiteral("Local Disk (C:)"), size, 50, QIcon(picture));
            if (i < int(std::size(reasons)))
                card.setUnavailable(QCoreApplication::translate("DiskCardWidget", reasons[i]));
            else
                card.setNote(QCoreApplication::translate("DiskCardWidget", "%1 reserved: not reachable").arg("1023.99 MB"));
            card.show();
            QVERIFY(QTest::qWaitForWindowExposed(&card));
            const QLabel *label = card.findChild<QLabel *>("label_reason");
            QVERIFY(label->isVisible());
            if (label->heightForWidth(label->width()) > label->height() + 1 || label->geometry().bottom() >= card.height())
                cut << label->text();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // "Free of" follows the catalogue on Erase Unused Space and stays English on Erase Volume.
    void sizeLineTranslation()
    {
        SizeLineTranslator translator;
        QCoreApplication::installTranslator(&translator);
        EraseUnusedSpace freeSpace;
        EraseVolume volume;
        freeSpace.LoadVolumeCards();
        volume.LoadVolumeCards();
        QCoreApplication::removeTranslator(&translator);
        const DriveRecord &d = m_service->driveList().m_drives.at(1);
        QCOMPARE(sizeLine(freeSpace.m_cards.at(1)), d.m_freeSizeText + " frei von " + d.m_totalSizeText);
        QCOMPARE(sizeLine(volume.m_cards.at(1)), d.m_freeSizeText + " Free of " + d.m_totalSizeText);
    }

    // Erase Now on each volume page: the item of the ticked card's drive, with the volume's exact
    // bytes, then the confirmation; declined, nothing starts and the list stays.
    void eraseNowCollects_data()
    {
        QTest::addColumn<bool>("wholeVolume");
        QTest::newRow("unused space") << false;
        QTest::newRow("volume") << true;
    }
    void eraseNowCollects()
    {
        QFETCH(bool, wholeVolume);
        m_window = new KestrovaMain;
        KestrovaMain *w = m_window;
        w->show();
        wholeVolume ? w->on_pushButton_EraseVolume_2_clicked() : w->on_pushButton_EraseUnusedSpace_2_clicked();
        const QList<DiskCardWidget *> &cards = wholeVolume ? w->m_EraseVolume->m_cards : w->m_freespace->m_cards;
        const QChar letter = u'E';
        cardOf(cards, letter)->setChecked(true);

        uint64_t free = 0, total = 0, totalFree = 0;
        QVERIFY(platform::fs::diskFreeSpace(QStringLiteral("%1:\\").arg(letter), &free, &total, &totalFree));
        {
            ModalAnswers answers(false);
            QTest::mouseClick(w->form()->pushButton_EraseNow, Qt::LeftButton);
            QCOMPARE(answers.confirmations, 1);
            QVERIFY(answers.boxTexts.isEmpty());
        }
        const ErasureItem *item = m_service->erasureList().m_eraseListHead;
        QVERIFY(item && !item->m_next);
        QCOMPARE(item->m_path, QStringLiteral("%1:\\").arg(letter));
        if (wholeVolume) {
            QCOMPARE(item->m_category, QStringLiteral("Erase Volume"));
            QCOMPARE(item->m_kind, 56446);
            QCOMPARE(m_service->navigation().m_volumeTotalBytes, kImageBytes);   // what is overwritten: the whole volume
            QCOMPARE(m_service->navigation().m_volumeEraseBytes, kImageBytes);
            QCOMPARE(item->m_size, kImageBytes);
        } else {
            QCOMPARE(item->m_category, QStringLiteral("Unused Space"));
            QCOMPARE(item->m_kind, 598);
            QCOMPARE(m_service->navigation().m_volumeTotalBytes, qint64(total));
            QCOMPARE(m_service->navigation().m_volumeEraseBytes, qint64(free));
            QCOMPARE(item->m_size, qint64(free));
            QCOMPARE(qint64(total), 4 * kGiB);
            QVERIFY(qint64(free) == 4 * kGiB - 3 * 1024 * 1024);   // exact, not read back from "x.xx GB"
        }
        QCOMPARE(m_service->navigation().m_selectedVolumes, QStringList()); // emptied by the confirmation's end
        QCoreApplication::processEvents();   // an erasure posted to start later starts now
        QVERIFY(!w->findChild<QWidget *>("WipingWizard"));
        // The next Erase Now starts from empty lists: without a tick, only the message.
        for (DiskCardWidget *c : cards)
            c->setChecked(false);
        ModalAnswers again(false);
        QTest::mouseClick(w->form()->pushButton_EraseNow, Qt::LeftButton);
        QCOMPARE(again.confirmations, 0);
        QCOMPARE(again.boxTitles, QStringList{"Select to Erase"});
        QVERIFY(again.boxTexts.first().contains("No Volume Selected"));
        QVERIFY(again.boxTexts.first().contains(wholeVolume ? "Select a volume that is to be erased."
                                                            : "Select a volume to proceed with free space erasure."));
        QVERIFY(!m_service->erasureList().m_eraseListHead);
    }

    // Erase Volume asks a second time, naming the drive's letter, label and size, or a cloud
    // account's address and what becomes of its deleted files; Cancel there starts nothing.
    void eraseVolumeAsksTwice_data()
    {
        QTest::addColumn<int>("kind");   // CloudDrive: the machine's E:, or the account's entry
        QTest::addColumn<QStringList>("told");
        QTest::newRow("volume") << int(CloudDrive::Machine) << QStringList{"E:", "Backup (E:)", "8.00 MB"};
        QTest::newRow("OneDrive account") << int(CloudDrive::OneDrive)
                                          << QStringList{"ann@example.test", "deleted-files area"};
        QTest::newRow("Google Drive account")
            << int(CloudDrive::GoogleDrive)
            << QStringList{"Google Drive account ann@example.test", "permanently", "cannot be restored"};
    }
    void eraseVolumeAsksTwice()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, told);
        // The accounts as their clients record them (the drive list makes O: and G: of them).
        const QString program = m_machine.programDir() + "\\generate_token_json.exe";
        m_machine.writeFile(program, "MZ");
        m_machine.makeDir("C:\\Users\\alice\\Cloud");
        const QString oneDrive = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\OneDrive\\Accounts");
        const QString googleDrive = QStringLiteral("HKEY_CURRENT_USER\\Software\\Google\\DriveFS\\Accounts");
        m_machine.seedRegistry("[" + oneDrive + "\\Personal]\n\"UserEmail\"=\"ann@example.test\"\n"
                               "\"UserFolder\"=\"C:\\\\Users\\\\alice\\\\Cloud\"\n"
                               "[" + googleDrive + "\\118]\n\"UserEmail\"=\"ann@example.test\"\n");
        const auto removal = qScopeGuard([&] {
            platform::fs::deleteFile(program);
            for (const QString &key : {oneDrive, googleDrive})
                platform::Settings(key).remove(QString());
            m_service->RefreshDriveList();
        });
        m_window = new KestrovaMain;
        KestrovaMain *w = m_window;
        w->show();
        w->on_pushButton_EraseVolume_2_clicked();
        QChar letter = u'E';
        for (const DriveRecord &d : m_service->driveList().m_drives)
            if (kind != int(CloudDrive::Machine) && d.m_cloud == CloudDrive(kind))
                letter = d.m_root.at(0);
        DiskCardWidget *card = cardOf(w->m_EraseVolume->m_cards, letter);
        QVERIFY(card && card->isAvailable());
        // The Google Drive client recorded no storage figures here: the card says so.
        if (CloudDrive(kind) == CloudDrive::GoogleDrive)
            QCOMPARE(card->findChild<QLabel *>("label_size")->text(), QStringLiteral("Size not known"));
        card->setChecked(true);
        ModalAnswers answers(true, {MassageBoxDlg::ResultCancel});
        QTest::mouseClick(w->form()->pushButton_EraseNow, Qt::LeftButton);
        QCOMPARE(answers.confirmations, 1);
        QCOMPARE(answers.boxTitles, QStringList{"Erase Volume"});
        const QString text = QTextDocumentFragment::fromHtml(answers.boxTexts.first()).toPlainText();
        for (const QString &t : told)
            QVERIFY2(text.contains(t), qPrintable(text));
        QCoreApplication::processEvents();   // nothing posted to come later comes
        const QWidgetList shown = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(shown.begin(), shown.end(), [](QWidget *t) { return t->isVisible(); }), 1);
    }

    // The drive list is read again when a volume page is shown and at Erase Now: a file system
    // mounted while the program runs is offered, and a ticked card of one unmounted since starts
    // nothing and goes (a real loop mount as drive of the host's mount table; root only).
    void mountsComeAndGo()
    {
        if (!loopmount::isRoot())
            QSKIP("needs root to loop-mount an image");
        const QString image = m_machine.dir() + "/stick.img", mountDir = m_machine.dir() + "/stick";
        const QString table = m_machine.dir() + "/mounts";
        auto cleanUp = qScopeGuard([&] { QFile::remove(image); });
        QString error;
        QVERIFY2(loopmount::makeExt4Image(image, 16 * 1024 * 1024, &error), qPrintable(error));
        QVERIFY(QDir().mkpath(mountDir));
        auto writeTable = [&](const QByteArray &lines) {
            QFile f(table);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("/dev/kvfroot / ext4 rw 0 0\n" + lines);
        };
        writeTable({});
        m_machine.setHostDrives(table, m_machine.dir() + "/nosys", m_machine.dir() + "/nodev");
        m_machine.install();
        m_window = new KestrovaMain;
        KestrovaMain *w = m_window;
        w->show();
        w->on_pushButton_EraseUnusedSpace_2_clicked();
        const int before = int(w->m_freespace->m_cards.size());
        QStringList roots;
        for (DiskCardWidget *c : w->m_freespace->m_cards)
            roots << c->m_driveRoot;

        loopmount::Mount mount;
        if (!mount.mount(image, mountDir, &error))
            QSKIP(qPrintable("loop mount not available: " + error));
        QByteArray device;
        QCOMPARE(loopmount::run({"findmnt", "-n", "-o", "SOURCE", mountDir}, &device), 0);
        writeTable(device.trimmed() + ' ' + QFile::encodeName(mountDir) + " ext4 rw 0 0\n");
        w->on_pushButton_EraseVolume_2_clicked();
        w->on_pushButton_EraseUnusedSpace_2_clicked();   // shown again: the stick is offered
        const QList<DiskCardWidget *> &cards = w->m_freespace->m_cards;
        QCOMPARE(int(cards.size()), before + 1);
        DiskCardWidget *stick = nullptr;
        for (DiskCardWidget *c : cards)
            if (!roots.contains(c->m_driveRoot))
                stick = c;
        QVERIFY2(stick, "no card for the mounted stick");
        QVERIFY2(stick->isAvailable(), qPrintable(stick->unavailableReason()));
        stick->setChecked(true);

        // Pulled while its card is ticked: Erase Now tells, lists nothing, and the card is gone.
        QVERIFY2(mount.unmount(&error), qPrintable(error));
        writeTable({});
        {
            ModalAnswers gone(true);
            QTest::mouseClick(w->form()->pushButton_EraseNow, Qt::LeftButton);
            QCOMPARE(gone.confirmations, 0);
            QVERIFY2(gone.boxTexts.value(0).contains("This drive is no longer connected."),
                     qPrintable(gone.boxTexts.join('|')));
        }
        QVERIFY(!m_service->erasureList().m_eraseListHead);
        QVERIFY(m_service->navigation().m_selectedVolumes.isEmpty());
        QCOMPARE(int(w->m_freespace->m_cards.size()), before);
        QCOMPARE(ticked(w->m_freespace->m_cards), 0);
    }
};

QTEST_MAIN(TestVolumePages)
#include "tst_volumepages.moc"

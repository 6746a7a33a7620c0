#pragma once
#include <QWidget>

#include <cstdint>
#include <memory>

class QTabWidget;
class QTreeWidgetItem;
class TraceTickTrees;
namespace Ui { class Setting; }

// Program-wide flags of the Settings window, false at program start.
extern bool g_restartNoticeShown;   // the restart notice has been shown in this run
extern bool g_settingsResetUsed;    // Reset has been pressed in this run

// The Settings window: theme, interface language, erasure method and verification (the general
// panel), the trace selection (the trace trees of the Erase Traces page, whose every tick
// rewrites the selection file at once) and the exclusion list of files and
// folders that no erasure touches. The main window makes a new one each time its settings
// button is pressed:
//
//   auto *settings = new Setting(this);
//   settings->setWindowModality(Qt::ApplicationModal);
//   settings->setAttribute(Qt::WA_DeleteOnClose);
//   connect(settings, &Setting::themeChanged, this, &KestrovaMain::theme);
//   settings->show();
//
// A theme choice is applied and stored at once and then announced by themeChanged (the service
// and the registry already hold it); OK stores method, verification, theme and language and
// reloads the exclusion list; Reset stores the defaults; a language choice swaps the
// catalogues at once, and the restart notice that follows stores the language and ends the
// run, after which the program starts again in that language. Every edit of the exclusion list
// is saved at once and takes effect for the next erasure.
class Setting : public QWidget {
    Q_OBJECT
public:
    explicit Setting(QWidget *parent = nullptr);
    ~Setting() override;

    // Centred on the primary screen's full geometry.
    void CenterOnScreen();
    // Applies and stores the theme (index: 0 light, 1 dark) and emits themeChanged.
    void ApplyTheme(int index);
    // Calls the loader of the language the language box shows at index.
    void OnLanguageComboChanged(int index);

    // The exclusion list (the "Ignore File List" panel).
    void AddIgnoreItems();
    // Writes the table to the exclusion file; on failure the user is told and the table keeps
    // the edit. True when written.
    bool SaveIgnoreFileList();
    void OnIgnoreItemClicked(QTreeWidgetItem *item, int column);
    // "0 Bytes", "1023 Bytes", "1.50 KB", "1.00 MB", ... up to "PB".
    static QString FormatSize(int64_t bytes);

    // The trace selection panel: three trees built from the catalogue, ticks from the file.
    void FillTraceTrees();
    void UpdateTraceTabIcons(QTabWidget *tabWidget, int currentIndex);
    TraceTickTrees *traceTrees() const { return m_traceTrees; }
    Ui::Setting *form() const { return ui.get(); }

signals:
    void languageChanged();
    void themeChanged(int index);

public slots:
    void LoadEnglishLanguages();
    void LoadGermanLanguages();
    void LoadFrenchLanguages();
    void LoadItalianLanguages();
    void LoadSpanishLanguages();
    void LoadJapaneseLanguages();
    void LoadDucheLanguages();
    void on_pushButton_Genernal_clicked();
    void OnLanguageChangeCheckBoxUpdate();
    void comboboxItemChanged(QString AlgoText);
    void on_pushButton_IgnoreFileList_clicked();
    void on_pushButton_EraseTraces_clicked();
    void on_ok_btn_clicked();
    void on_pushButton_Reset_clicked();
    void on_AddBtn_clicked();
    void on_remove_Items_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Installs the catalogue pair of a language (0 English ... 6 Dutch) and sets its flag.
    void switchLanguage(int languageIndex);
    void retranslateTexts();
    void showRestartNotice();
    // The tab buttons' look with one of them selected (0 General, 1 Erase Traces, 2 Ignore File List).
    void selectTab(int tab);
    void setVerificationLocked(bool locked);
    void appendIgnoreRow(bool active, const QString &path);
    void renumberIgnoreRows();
    void setMarkIcon(QTreeWidgetItem *item, bool active);

    std::unique_ptr<Ui::Setting> ui;
    TraceTickTrees *m_traceTrees = nullptr;   // this window's trees; they go with the window
};

#pragma once
#include "ui/FramelessWindow.h"

#include <QString>

#include <memory>

namespace Ui { class ErasureSummary; }
class KestrovaFileEraser;

// The confirmation every interactive erasure passes through: "Confirm Erasure" with the sentence
// of the page (on Erase Unused Space the free space of the chosen volume), Cancel and Proceed.
// exec() gives 1 after Proceed and 0 after Cancel or any other close; Escape and Enter do
// nothing. It opens centred on the primary screen and can be dragged. Its end empties the
// service's selection lists.
class ErasureSummary : public ui::FramelessDialog {
    Q_OBJECT
public:
    explicit ErasureSummary(QWidget *parent = nullptr);
    ~ErasureSummary() override;

    // The two-line free-space sentence of a language index (English outside 1 to 6).
    static QString FreeSpaceSentence(int languageIndex);
    // The note told before the start when what is chosen lies on a copy-on-write file system
    // (the Files page tells it too).
    static QString CopyOnWriteNote();
    // Shows that note under the sentences; the dialog grows by its height. The constructor
    // calls it when an item of the service's list lies on such a file system.
    void ShowCopyOnWriteNote();

    // What the confirmed process will erase, from the service's list of the current page: the
    // number of items and their bytes, or the volume and its size ("" when nothing is listed).
    static QString SelectionStatement(const KestrovaFileEraser &service);

    Ui::ErasureSummary *form() const { return ui.get(); }

signals:
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_pushButton_close_clicked();
    void on_next_btn_clicked();
    void OnBtnCancel_clicked();

private:
    void layOutLabels(int languageIndex, int page);
    void shapeAndPlace();
    // Shows the statement in "label_selection" under the sentences, the dialog grown to hold it.
    void showSelection(const QString &statement);

    std::unique_ptr<Ui::ErasureSummary> ui;
};
